<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Horvel</translation>
    </message>
    <message>
        <source>Horvel picture</source>
        <translation>Horvel-Bild</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Horvel version</source>
        <translation>Horvel-Version</translation>
    </message>
    <message>
        <source>For comments and bug reports, please write to:</source>
        <translation>Für Anmerkungen und Fehlerberichte schreiben Sie bitte an:</translation>
    </message>
    <message>
        <source>Mail the author</source>
        <translation>Dem Autor schreiben</translation>
    </message>
    <message>
        <source>Click to mail to...</source>
        <translation>Klicken, um eine E-Mail zu schreiben …</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Die neueste Version gibt es hier:</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Click to open web-site...</source>
        <translation>Klicken, um die Website zu öffnen …</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Horvel developers.
Free software under the GNU GPL, version 3 or later; no warranty.</source>
        <translation>Copyright © 2026 die Horvel-Entwickler.
Freie Software unter der GNU GPL, Version 3 oder später; ohne Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>&lt;Alarm Message!&gt;</source>
        <translation>&lt;Weckernachricht!&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source> Run this Alarm: </source>
        <translation> Diesen Wecker ausführen: </translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>Weck&amp;zeit</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Weckzeit</translation>
    </message>
    <message>
        <source>Alarm &amp;Date</source>
        <translation>Weck&amp;datum</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Weckdatum</translation>
    </message>
    <message>
        <source>Alarm Message (leave empty to disable MessageBox popup):</source>
        <translation>Weckernachricht (leer lassen, wenn kein Meldungsfenster erscheinen soll):</translation>
    </message>
    <message>
        <source>Execute command (type here multimedia filename to play with Alarm, i.e. *.WAV):</source>
        <translation>Befehl ausführen (hier eine Mediendatei eingeben, die der Wecker abspielt, z. B. *.WAV):</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>you may drag the file from the file manager into this field</source>
        <translation>Sie können die Datei aus der Dateiverwaltung in dieses Feld ziehen</translation>
    </message>
    <message>
        <source>Execute if overdue</source>
        <translation>Verpasste nachholen</translation>
    </message>
    <message>
        <source>Auto-closing message box</source>
        <translation>Meldung schließt sich selbst</translation>
    </message>
    <message>
        <source>Delete after execution</source>
        <translation>Nach Ausführung löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Applications (*.sh *.desktop *.AppImage)</source>
        <translation>Programme (*.sh *.desktop *.AppImage)</translation>
    </message>
    <message>
        <source>Documents (*.doc *.rtf *.xls *.txt *.pdf *.odt)</source>
        <translation>Dokumente (*.doc *.rtf *.xls *.txt *.pdf *.odt)</translation>
    </message>
    <message>
        <source>Internet files (*.htm *.html)</source>
        <translation>Internetdateien (*.htm *.html)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.mp3 *.mid *.WAV *.MP3 *.MID)</source>
        <translation>Klänge (*.wav *.mp3 *.mid *.WAV *.MP3 *.MID)</translation>
    </message>
</context>
<context>
    <name>AlarmInfo</name>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Just once</source>
        <translation>Nur einmal</translation>
    </message>
    <message>
        <source>Caption: </source>
        <translation>Nachricht: </translation>
    </message>
    <message>
        <source>Command line: </source>
        <translation>Befehlszeile: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Uhrzeit: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Dont use</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Caption: 	</source>
        <translation>Nachricht: 	</translation>
    </message>
    <message>
        <source>Command line: 	</source>
        <translation>Befehlszeile: 	</translation>
    </message>
    <message>
        <source>Time: 	</source>
        <translation>Uhrzeit: 	</translation>
    </message>
    <message>
        <source>Date: 	</source>
        <translation>Datum: 	</translation>
    </message>
    <message>
        <source>ExecuteIfOverdue: True</source>
        <translation>Verpasste nachholen: Ja</translation>
    </message>
    <message>
        <source>AutoClosingMessage: True</source>
        <translation>Meldung schließt sich selbst: Ja</translation>
    </message>
</context>
<context>
    <name>AlarmNotifier</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Alarms and remainders</source>
        <translation>Wecker und Erinnerungen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Enable alarms </source>
        <translation>Wecker aktivieren </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Insert Item</source>
        <translation>Eintrag einfügen</translation>
    </message>
    <message>
        <source>Modify Item</source>
        <translation>Eintrag ändern</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu …</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Ändern …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Snooze for</source>
        <translation>&amp;Schlummern für</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>BusyIndicator</name>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Kalenderwochen anzeigen</translation>
    </message>
    <message>
        <source>European format</source>
        <translation>Europäisches Format</translation>
    </message>
    <message>
        <source>Go today</source>
        <translation>Gehe zu heute</translation>
    </message>
    <message>
        <source>Add new alarm...</source>
        <translation>Neuen Wecker hinzufügen …</translation>
    </message>
    <message>
        <source>Select Font...</source>
        <translation>Schriftart wählen …</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drag to resize</source>
        <translation>Ziehen, um die Größe zu ändern</translation>
    </message>
    <message>
        <source>Left date</source>
        <translation>Linkes Datum</translation>
    </message>
    <message>
        <source>Left calendar</source>
        <translation>Linker Kalender</translation>
    </message>
    <message>
        <source>Right date</source>
        <translation>Rechtes Datum</translation>
    </message>
    <message>
        <source>Right calendar</source>
        <translation>Rechter Kalender</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Click for options menu</source>
        <translation>Klicken für das Optionsmenü</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>ClockFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über …</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Velmont home page...</source>
        <translation>Velmont-Homepage …</translation>
    </message>
    <message>
        <source>Check for new version...</source>
        <translation>Nach neuer Version suchen …</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>5 min:</source>
        <translation>5 Min.:</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0 Min.</translation>
    </message>
    <message>
        <source>10 min:</source>
        <translation>10 Min.:</translation>
    </message>
    <message>
        <source>&amp;15 min</source>
        <translation>&amp;15 Min.</translation>
    </message>
    <message>
        <source>15 min:</source>
        <translation>15 Min.:</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 Min.</translation>
    </message>
    <message>
        <source>20 min:</source>
        <translation>20 Min.:</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>30 min:</source>
        <translation>30 Min.:</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 Min.</translation>
    </message>
    <message>
        <source>45 min:</source>
        <translation>45 Min.:</translation>
    </message>
    <message>
        <source>1 &amp;hour</source>
        <translation>1 &amp;Stunde</translation>
    </message>
    <message>
        <source>1 hour:</source>
        <translation>1 Stunde:</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Eigene …</translation>
    </message>
    <message>
        <source>New &amp;Timer...</source>
        <translation>Neuer &amp;Timer …</translation>
    </message>
    <message>
        <source>New Timer:</source>
        <translation>Neuer Timer:</translation>
    </message>
    <message>
        <source>Show Timers List</source>
        <translation>Timerliste anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Alarm...</source>
        <translation>&amp;Neuer Wecker …</translation>
    </message>
    <message>
        <source>New Alarm:</source>
        <translation>Neuer Wecker:</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Kalender …</translation>
    </message>
    <message>
        <source>To call a Calendar window quickly - just press Alt+Ctrl+C</source>
        <translation>Den Kalender rufen Sie am schnellsten mit Alt+Strg+C auf</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Kalender:</translation>
    </message>
    <message>
        <source>Via the Internet...</source>
        <translation>Über das Internet …</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Synchronisation:</translation>
    </message>
    <message>
        <source>Synchronize:</source>
        <translation>Synchronisieren:</translation>
    </message>
    <message>
        <source>Via the &amp;Control Panel...</source>
        <translation>Über die &amp;Systemeinstellungen …</translation>
    </message>
    <message>
        <source>Adjust Date/Time:</source>
        <translation>Datum/Uhrzeit einstellen:</translation>
    </message>
    <message>
        <source>DateTime:</source>
        <translation>Datum/Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen …</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>&amp;Lock position</source>
        <translation>Position &amp;sperren</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit:</source>
        <translation>Beenden:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>Schnell&amp;erinnerung</translation>
    </message>
    <message>
        <source>Adjust the time</source>
        <translation>Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Cancel snooze</source>
        <translation>Schlummern abbrechen</translation>
    </message>
</context>
<context>
    <name>CountdownNotices</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
</context>
<context>
    <name>FormatDesigner</name>
    <message>
        <source>Date&amp;Time format designer</source>
        <translation>Datums- und Zeitformat-Designer</translation>
    </message>
    <message>
        <source>Drag items into Format field by a mouse to build your own Date&apos;n&apos;Time format.</source>
        <translation>Ziehen Sie Elemente mit der Maus in das Feld „Format“, um Ihr eigenes Datums- und Zeitformat zu erstellen.</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear format</source>
        <translation>Format leeren</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Standardformat setzen</translation>
    </message>
    <message>
        <source>&lt;&lt; I&amp;nsert</source>
        <translation>&lt;&lt; E&amp;infügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move d&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation>Ele&amp;mente:</translation>
    </message>
</context>
<context>
    <name>FormatTemplateMenu</name>
    <message>
        <source>Quick templates</source>
        <translation>Schnellvorlagen</translation>
    </message>
    <message>
        <source>Date only</source>
        <translation>Nur Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Time only</source>
        <translation>Nur Uhrzeit</translation>
    </message>
    <message>
        <source>02:00 PM  Aug 1, 2000  Mon</source>
        <translation>02:00 PM  Aug 1, 2000  Mo</translation>
    </message>
    <message>
        <source>02:00 PM  August 1, Monday</source>
        <translation>02:00 PM  August 1, Motag</translation>
    </message>
    <message>
        <source>02:00 PM  08/01/2000  Mon</source>
        <translation>02:00 PM  08/01/2000  Mo</translation>
    </message>
    <message>
        <source>02:00:56 PM  Aug 1, 2000  Mon</source>
        <translation>02:00:56 PM  Aug 1, 2000  Mo</translation>
    </message>
    <message>
        <source>02:00:56 PM  August 1, Monday</source>
        <translation>02:00:56 PM  August 1, Motag</translation>
    </message>
    <message>
        <source>02:00:56 PM  08/01/2000  Mon</source>
        <translation>02:00:56 PM  08/01/2000  Mo</translation>
    </message>
    <message>
        <source>14:00  Aug 1, 2000  Mon</source>
        <translation>14:00  Aug 1, 2000  Mo</translation>
    </message>
    <message>
        <source>14:00  August 1, Monday</source>
        <translation>14:00  August 1, Motag</translation>
    </message>
    <message>
        <source>14:00  08/01/2000  Mon</source>
        <translation>14:00  08/01/2000  Mo</translation>
    </message>
    <message>
        <source>14:00:56  Aug 1, 2000  Mon</source>
        <translation>14:00:56  Aug 1, 2000  Mo</translation>
    </message>
    <message>
        <source>14:00:56  August 1, Monday</source>
        <translation>14:00:56  August 1, Motag</translation>
    </message>
    <message>
        <source>14:00:56  08/01/2000  Mon</source>
        <translation>14:00:56  08/01/2000  Mo</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Motag</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>02:00 PM</source>
        <translation>02:00 PM</translation>
    </message>
    <message>
        <source>02:00:56 PM</source>
        <translation>02:00:56 PM</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source> Refresh &amp;&amp; Priority: </source>
        <translation> Aktualisierung &amp;&amp; Priorität: </translation>
    </message>
    <message>
        <source>Clockface refresh interval:</source>
        <translation>Aktualisierungsintervall der Uhr:</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Am niedrigsten</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Niedriger</translation>
    </message>
    <message>
        <source>Normal  (Recommended)</source>
        <translation>Normal  (empfohlen)</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Am höchsten</translation>
    </message>
    <message>
        <source>TimeCritical</source>
        <translation>Zeitkritisch</translation>
    </message>
    <message>
        <source>Program priority:</source>
        <translation>Programmpriorität:</translation>
    </message>
    <message>
        <source> Miscellaneous: </source>
        <translation> Verschiedenes: </translation>
    </message>
    <message>
        <source>Show Tray icon</source>
        <translation>Symbol im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Options by OneClick in Tray</source>
        <translation>Optionen per Einfachklick im Infobereich</translation>
    </message>
    <message>
        <source>Flash Tray icon when Alarm</source>
        <translation>Symbol im Infobereich blinkt bei Wecker</translation>
    </message>
    <message>
        <source>Locked position</source>
        <translation>Position gesperrt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Ask an Alarm Message for quick reminders</source>
        <translation>Bei Schnellerinnerungen nach einer Nachricht fragen</translation>
    </message>
    <message>
        <source>Fast screen refresh</source>
        <translation>Schnelle Bildschirmaktualisierung</translation>
    </message>
    <message>
        <source>Recomended for Win98/2000 or installed IE4/5 with Active Desktop upgrade</source>
        <translation>Empfohlen für Win98/2000 oder installierten IE4/5 mit Active Desktop</translation>
    </message>
    <message>
        <source>Run at Windows Startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Show Hint with Hotkeys</source>
        <translation>Hinweis mit Tastenkürzeln anzeigen</translation>
    </message>
    <message>
        <source>Show Hotkeys for quick reminders</source>
        <translation>Tastenkürzel für Schnellerinnerungen anzeigen</translation>
    </message>
    <message>
        <source> Desktop anchors: </source>
        <translation> Verankerung am Bildschirm: </translation>
    </message>
    <message>
        <source>Left &amp;&amp; Top</source>
        <translation>Links &amp;&amp; oben</translation>
    </message>
    <message>
        <source>Left &amp;&amp; Bottom</source>
        <translation>Links &amp;&amp; unten</translation>
    </message>
    <message>
        <source>Right &amp;&amp; Top</source>
        <translation>Rechts &amp;&amp; oben</translation>
    </message>
    <message>
        <source>Right &amp;&amp; Bottom</source>
        <translation>Rechts &amp;&amp; unten</translation>
    </message>
    <message>
        <source>general</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>HotkeyKeys</name>
    <message>
        <source>This key cannot be part of a hotkey.</source>
        <translation>Diese Taste kann nicht Teil eines Tastenkürzels sein.</translation>
    </message>
    <message>
        <source>The Windows key cannot be part of a hotkey.</source>
        <translation>Die Windows-Taste kann nicht Teil eines Tastenkürzels sein.</translation>
    </message>
    <message>
        <source>A key alone cannot be a hotkey: add Ctrl or Alt.</source>
        <translation>Eine Taste allein kann kein Tastenkürzel sein: Strg oder Alt hinzunehmen.</translation>
    </message>
    <message>
        <source>Shift with a key cannot be a hotkey: add Ctrl or Alt.</source>
        <translation>Umschalt mit einer Taste kann kein Tastenkürzel sein: Strg oder Alt hinzunehmen.</translation>
    </message>
    <message>
        <source>This hotkey needs two of Shift, Ctrl and Alt, such as Shift+Ctrl.</source>
        <translation>Dieses Tastenkürzel braucht zwei von Umschalt, Strg und Alt, etwa Umschalt+Strg.</translation>
    </message>
</context>
<context>
    <name>HotkeysPage</name>
    <message>
        <source>Enable hotkeys</source>
        <translation>Tastenkürzel aktivieren</translation>
    </message>
    <message>
        <source> Hotkeys: </source>
        <translation> Tastenkürzel: </translation>
    </message>
    <message>
        <source>Quick reminders:</source>
        <translation>Schnellerinnerungen:</translation>
    </message>
    <message>
        <source>You can access any Horvel feature from other applications via hotkeys. It is recommended to setup hotkeys using Shift+Ctrl or Alt+Ctrl combinations to avoid conflicts with some programs.</source>
        <translation>Mit Tastenkürzeln erreichen Sie jede Funktion von Horvel auch aus anderen Programmen. Verwenden Sie am besten Kombinationen mit Umschalt+Strg oder Alt+Strg, um Konflikte mit anderen Programmen zu vermeiden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>hotkeys</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>System hotkeys</source>
        <translation>Systemweite Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>InterfacePage</name>
    <message>
        <source> Time and Date format: </source>
        <translation> Zeit- und Datumsformat: </translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Click to access menu with format templates</source>
        <translation>Klicken für das Menü mit Formatvorlagen</translation>
    </message>
    <message>
        <source>&amp;Designer...</source>
        <translation>Desi&amp;gner …</translation>
    </message>
    <message>
        <source>Click to easy setup Date &amp; Time format</source>
        <translation>Klicken, um das Datums- und Zeitformat bequem einzurichten</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Blink colon</source>
        <translation>Doppelpunkt blinkt</translation>
    </message>
    <message>
        <source>interface</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Interface settings</source>
        <translation>Einstellungen der Anzeige</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>InternetPage</name>
    <message>
        <source>Time-&amp;server:</source>
        <translation>Zeit&amp;server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Default value is 37</source>
        <translation>Standardwert ist 37</translation>
    </message>
    <message>
        <source>Time&amp;out:</source>
        <translation>Zeitli&amp;mit:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Synchronize now</source>
        <translation>Jetzt s&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>Click to run synchronization right now</source>
        <translation>Klicken, um sofort zu synchronisieren</translation>
    </message>
    <message>
        <source>Use S&amp;NTP protocol</source>
        <translation>S&amp;NTP-Protokoll verwenden</translation>
    </message>
    <message>
        <source>&amp;Enable scheduled synchronization</source>
        <translation>Geplante Synchronisation &amp;aktivieren</translation>
    </message>
    <message>
        <source> When: </source>
        <translation> Wann: </translation>
    </message>
    <message>
        <source>Every &amp;hour</source>
        <translation>Jede St&amp;unde</translation>
    </message>
    <message>
        <source>Every &amp;day</source>
        <translation>Jeden &amp;Tag</translation>
    </message>
    <message>
        <source>Every week (on Monday)</source>
        <translation>Jede Woche (montags)</translation>
    </message>
    <message>
        <source>Every month (on 1st day)</source>
        <translation>Jeden Monat (am 1. Tag)</translation>
    </message>
    <message>
        <source> At: </source>
        <translation> Um: </translation>
    </message>
    <message>
        <source>Time to run synchronization:</source>
        <translation>Uhrzeit der Synchronisation:</translation>
    </message>
    <message>
        <source>Synchronize a&amp;t startup</source>
        <translation>Beim Pro&amp;grammstart synchronisieren</translation>
    </message>
    <message>
        <source>internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Adjust time via Internet</source>
        <translation>Uhrzeit über das Internet stellen</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Download a newer version of Horvel from the web site %1. Click OK to open browser.</source>
        <translation>Eine neuere Version von Horvel gibt es auf der Website %1. Klicken Sie auf OK, um den Browser zu öffnen.</translation>
    </message>
    <message>
        <source>No newer version available yet.</source>
        <translation>Es gibt noch keine neuere Version.</translation>
    </message>
    <message>
        <source>Internal server error. Please, retry later.</source>
        <translation>Interner Serverfehler. Bitte versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>Error connecting to host. Make sure the Internet connection is available and try again.</source>
        <translation>Fehler beim Verbinden mit dem Server. Prüfen Sie die Internetverbindung und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Update checker</source>
        <translation>Suche nach Aktualisierungen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Double-Click on calendar to add new Alarm!</source>
        <translation>Doppelklick auf den Kalender fügt einen neuen Wecker hinzu!</translation>
    </message>
</context>
<context>
    <name>SecondsText</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ShortcutWords</name>
    <message>
        <source>(none)</source>
        <translation>(keins)</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Umschalt+</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Strg+</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
</context>
<context>
    <name>SoundFileDialog</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.mid *.rmi *.mp3)</source>
        <translation>Klangdateien (*.wav *.mid *.rmi *.mp3)</translation>
    </message>
</context>
<context>
    <name>SoundsPage</name>
    <message>
        <source>sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Sound options</source>
        <translation>Klangeinstellungen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Time proportional</source>
        <translation>Der Uhrzeit entsprechend oft</translation>
    </message>
    <message>
        <source>24 hours format (only for play!!!)</source>
        <translation>24-Stunden-Format (nur zum Abspielen!)</translation>
    </message>
    <message>
        <source>Repeat delay:</source>
        <translation>Pause zwischen Schlägen:</translation>
    </message>
    <message>
        <source> Play sound </source>
        <translation> Klang abspielen </translation>
    </message>
    <message>
        <source>Every hour (file name):</source>
        <translation>Jede Stunde (Dateiname):</translation>
    </message>
    <message>
        <source>Every 30 min (file name):</source>
        <translation>Alle 30 Min. (Dateiname):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Getting Time from the Internet</source>
        <translation>Uhrzeit aus dem Internet holen</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Verbinde mit %1 …</translation>
    </message>
    <message>
        <source>Data error #</source>
        <translation>Datenfehler #</translation>
    </message>
    <message>
        <source>Time out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Winsock error #</source>
        <translation>Socket-Fehler #</translation>
    </message>
    <message>
        <source>Receive error</source>
        <translation>Empfangsfehler</translation>
    </message>
    <message>
        <source>Host name resolve error</source>
        <translation>Servername konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>The difference is greate than 30 minutes. It is probably incorrect time returned by the server or you have incorrect regional settings. Try to change the server or correct regional settings via the control panel.</source>
        <translation>Der Unterschied beträgt mehr als 30 Minuten. Vermutlich hat der Server eine falsche Uhrzeit geliefert, oder die Regionaleinstellungen sind falsch. Wählen Sie einen anderen Server oder korrigieren Sie die Regionaleinstellungen in den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>Unable to set system time. System error [%1]. Make sure you have enough rights to change the system time.</source>
        <translation>Die Systemzeit konnte nicht gestellt werden. Systemfehler [%1]. Stellen Sie sicher, dass Sie die Systemzeit ändern dürfen.</translation>
    </message>
    <message>
        <source>Time synchronized! The correction time was </source>
        <translation>Uhrzeit synchronisiert! Die Korrektur betrug </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ThemeControls</name>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu …</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten …</translation>
    </message>
    <message>
        <source>Click to modify selected Theme</source>
        <translation>Klicken, um das gewählte Design zu ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save new theme</source>
        <translation>Neues Design speichern</translation>
    </message>
    <message>
        <source>Type theme name to save:</source>
        <translation>Name des neuen Designs:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>ThemeEditor</name>
    <message>
        <source>Path to picture</source>
        <translation>Pfad zum Bild</translation>
    </message>
    <message>
        <source> file</source>
        <translation>-Datei</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Browse for picture...</source>
        <translation>Bild auswählen …</translation>
    </message>
    <message>
        <source>Browse for %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Font sample</source>
        <translation>Schriftbeispiel</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart …</translation>
    </message>
    <message>
        <source>Click to select Font (Name, Color, Style)</source>
        <translation>Klicken, um die Schriftart zu wählen (Name, Farbe, Stil)</translation>
    </message>
    <message>
        <source>Border &amp;color...</source>
        <translation>Rand&amp;farbe …</translation>
    </message>
    <message>
        <source>Click to select color of border</source>
        <translation>Klicken, um die Farbe des Rands zu wählen</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>&amp;Outline</source>
        <translation>&amp;Umriss</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>Scha&amp;tten</translation>
    </message>
    <message>
        <source>Size of shadow width in pixels</source>
        <translation>Waagerechter Versatz des Schattens in Pixeln</translation>
    </message>
    <message>
        <source>Size of shadow height in pixels</source>
        <translation>Senkrechter Versatz des Schattens in Pixeln</translation>
    </message>
    <message>
        <source>Shadow &amp;X distance:</source>
        <translation>Schatten&amp;abstand X:</translation>
    </message>
    <message>
        <source>Shadow &amp;Y distance:</source>
        <translation>Schattenabstand &amp;Y:</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Enable &amp;background picture</source>
        <translation>H&amp;intergrundbild verwenden</translation>
    </message>
    <message>
        <source>&amp;Stretch picture</source>
        <translation>Bild str&amp;ecken</translation>
    </message>
    <message>
        <source>Foreground picture</source>
        <translation>Vordergrundbild</translation>
    </message>
    <message>
        <source>Enable fo&amp;reground picture</source>
        <translation>&amp;Vordergrundbild verwenden</translation>
    </message>
    <message>
        <source>Stretch &amp;picture</source>
        <translation>Bild stre&amp;cken</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Open background picture</source>
        <translation>Hintergrundbild öffnen</translation>
    </message>
    <message>
        <source>Open foreground picture</source>
        <translation>Vordergrundbild öffnen</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Randfarbe</translation>
    </message>
</context>
<context>
    <name>ThemeStore</name>
    <message>
        <source>A theme name must not be empty, begin or end with a blank, or contain brackets or line breaks.</source>
        <translation>Ein Designname darf nicht leer sein, nicht mit einem Leerzeichen beginnen oder enden und keine eckigen Klammern oder Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>The file themes.ini cannot be read as a list of themes, so it was left as it is.</source>
        <translation>Die Datei themes.ini lässt sich nicht als Liste von Designs lesen; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file themes.ini could not be written.</source>
        <translation>Die Datei themes.ini konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TimerEditor</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source> Timer mode: </source>
        <translation> Timer-Modus: </translation>
    </message>
    <message>
        <source>&amp;Countdown</source>
        <translation>&amp;Countdown</translation>
    </message>
    <message>
        <source>&amp;Stopwatch</source>
        <translation>&amp;Stoppuhr</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Start &amp;from:</source>
        <translation>Starten &amp;ab:</translation>
    </message>
    <message>
        <source>Start from</source>
        <translation>Starten ab</translation>
    </message>
    <message>
        <source>(HH:MM:SS)</source>
        <translation>(HH:MM:SS)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TimersModel</name>
    <message>
        <source>%1d %2</source>
        <translation>%1 T. %2</translation>
    </message>
</context>
<context>
    <name>TimersWindow</name>
    <message numerus="yes">
        <source>Fast alarm message after %n minutes!</source>
        <translation>
            <numerusform>Schnellerinnerung nach %n Minute!</numerusform>
            <numerusform>Schnellerinnerung nach %n Minuten!</numerusform>
        </translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Quick reminders</source>
        <translation>Schnellerinnerungen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start/Pause</source>
        <translation>Start/Pause</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>New timer / Popup menu</source>
        <translation>Neuer Timer / Menü</translation>
    </message>
    <message>
        <source>Edit timer</source>
        <translation>Timer bearbeiten</translation>
    </message>
    <message>
        <source>Delete timer</source>
        <translation>Timer löschen</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Hide timers list</source>
        <translation>Timerliste ausblenden</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Type here Message text for alarm:</source>
        <translation>Nachricht für die Erinnerung eingeben:</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Horvel (Double-click to call Options)</source>
        <translation>Horvel (Doppelklick öffnet die Optionen)</translation>
    </message>
</context>
<context>
    <name>UpdateWaitPanel</name>
    <message>
        <source>Update checker</source>
        <translation>Suche nach Aktualisierungen</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Warte auf Verbindung …</translation>
    </message>
</context>
</TS>
