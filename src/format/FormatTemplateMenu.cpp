/*
 * Builds a drop-down menu of date and time formats for a line edit. It has a submenu of quick
 * templates, a "Date only" submenu with Day, Month and Year pieces, and a "Time only" submenu.
 * Each action stores its format as its data, tooltip and status tip. Triggering an action calls
 * choose(), which inserts that format at the edit's cursor. A quick template first emits
 * quickTemplateChosen() and empties the edit, so it replaces the whole format instead of adding to
 * it.
 */
#include "format/FormatTemplateMenu.h"

#include <QLineEdit>

namespace {

// One menu entry. The caption is a source text that is shown through tr(), and the format is the
// Latin-1 text that gets inserted. separatorBefore puts a separator line above the entry.
struct Template {
    const char* caption;
    const char* format;
    bool separatorBefore = false;
};

// Captions show what each format gives on 1 August 2000 at 14:00:56 in an English locale; a
// translation gives its own names of the day and the month. A menu here has one column: a
// separator stands where a second would start (the 24-hour templates, "Mon", "Aug").
const Template QuickTemplates[] = {
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00 PM  Aug 1, 2000  Mon"), "t mmm d, yyy  ddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00 PM  August 1, Monday"), "t mmmm d, dddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00 PM  08/01/2000  Mon"), "t mm/dd/yyy  ddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00:56 PM  Aug 1, 2000  Mon"),
     "tt mmm d, yyy  ddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00:56 PM  August 1, Monday"), "tt mmmm d, dddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00:56 PM  08/01/2000  Mon"), "tt mm/dd/yyy  ddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "14:00  Aug 1, 2000  Mon"), "hh:mm  mmm d, yyy  ddd",
     true},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "14:00  August 1, Monday"), "hh:mm  mmmm d, dddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "14:00  08/01/2000  Mon"), "hh:mm  mm/dd/yyy  ddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "14:00:56  Aug 1, 2000  Mon"),
     "hh:mm:ss  mmm d, yyy  ddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "14:00:56  August 1, Monday"),
     "hh:mm:ss  mmmm d, dddd"},
    {QT_TRANSLATE_NOOP("FormatTemplateMenu", "14:00:56  08/01/2000  Mon"),
     "hh:mm:ss  mm/dd/yyy  ddd"},
};

const Template DayPieces[] = {{"1", "d"},
                              {"01", "dd"},
                              {QT_TRANSLATE_NOOP("FormatTemplateMenu", "Mon"), "ddd", true},
                              {QT_TRANSLATE_NOOP("FormatTemplateMenu", "Monday"), "dddd"}};
const Template MonthPieces[] = {{"8", "m"},
                                {"08", "mm"},
                                {QT_TRANSLATE_NOOP("FormatTemplateMenu", "Aug"), "mmm", true},
                                {QT_TRANSLATE_NOOP("FormatTemplateMenu", "August"), "mmmm"}};
const Template YearPieces[] = {{"99", "y"}, {"1999", "yyy"}};
const Template TimePieces[] = {{QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00 PM"), "t"},
                               {QT_TRANSLATE_NOOP("FormatTemplateMenu", "02:00:56 PM"), "tt"},
                               {"14:00", "hh:mm", true},
                               {"14:00:56", "hh:mm:ss"}};

} // namespace

void InsertFormatText(QLineEdit* editor, const QString& format) {
    // The trailing space keeps this format apart from the next one inserted. Deselecting and
    // moving the cursor to the end makes the next insertion land after all existing text, even
    // when this one went into the middle or replaced a selection.
    editor->insert(format + QLatin1Char(' '));
    editor->deselect();
    editor->setCursorPosition(int(editor->text().size()));
}

FormatTemplateMenu::FormatTemplateMenu(QLineEdit* editor, QWidget* parent)
    : QMenu(parent), m_editor(editor) {
    setToolTipsVisible(true);
    // `quick` is captured separately for each action, so one helper builds both the replacing
    // quick templates and the appending pieces. `templates` is any of the arrays below.
    auto addItems = [this](QMenu* menu, const auto& templates, bool quick) {
        for (const Template& t : templates) {
            if (t.separatorBefore)
                menu->addSeparator();
            QAction* action = menu->addAction(tr(t.caption));
            const QString format = QString::fromLatin1(t.format);
            action->setData(format);
            action->setToolTip(format);
            action->setStatusTip(format);
            connect(action, &QAction::triggered, this,
                    [this, action, quick] { choose(action, quick); });
        }
        menu->setToolTipsVisible(true);
    };

    addItems(addMenu(tr("Quick templates")), QuickTemplates, true);
    addSeparator();
    QMenu* dateOnly = addMenu(tr("Date only"));
    addItems(dateOnly->addMenu(tr("Day")), DayPieces, false);
    addItems(dateOnly->addMenu(tr("Month")), MonthPieces, false);
    addItems(dateOnly->addMenu(tr("Year")), YearPieces, false);
    addItems(addMenu(tr("Time only")), TimePieces, false);
}

QList<QAction*> FormatTemplateMenu::formatActions() const {
    QList<QAction*> found;
    // findChildren also searches the submenus. Only template actions carry data, while submenu and
    // separator actions do not, so this filter returns exactly the format entries.
    for (QAction* action : findChildren<QAction*>())
        if (action->data().isValid())
            found << action;
    return found;
}

void FormatTemplateMenu::choose(QAction* action, bool quick) {
    if (quick) {
        // The signal goes out before the editor is cleared, so a receiver still sees the old text.
        emit quickTemplateChosen();
        m_editor->clear();
    }
    InsertFormatText(m_editor, action->data().toString());
}
