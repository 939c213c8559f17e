<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>&lt;&lt; &amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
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
        <translation>E&amp;lemente:</translation>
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
        <translation>Zeitlimi&amp;t:</translation>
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
        <translation>Jede &amp;Stunde</translation>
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
        <translation>Beim &amp;Start synchronisieren</translation>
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
        <translation>Bild &amp;strecken</translation>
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
