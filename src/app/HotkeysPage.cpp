/*
 * Builds the hotkeys page of the Options dialog: a check box, a scrolled grid with a label and a
 * HotkeyEdit for each hotkey command, advice text, and a line for refusals. load fills the
 * controls from the settings, and store, hotkeysEnabled and hotkeyWords read them back, so the
 * settings change only when they are called. A refused key shows its reason until that box's word
 * next changes or the page is loaded again.
 */
#include "app/HotkeysPage.h"

#include "app/CommandTable.h"
#include "app/HotkeyEdit.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Sets the label's text colour to navy through its palette; the heading, the captions and the
// advice all use it.
void MakeNavy(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    label->setPalette(palette);
}

} // namespace

HotkeysPage::HotkeysPage(QWidget* parent) : QWidget(parent) {
    m_enableBox = new QCheckBox(tr("Enable hotkeys"), this);
    m_enableBox->setObjectName(QStringLiteral("cbEnableHotkeys"));

    m_refusalLabel = new QLabel(this);
    m_refusalLabel->setObjectName(QStringLiteral("refusalLabel"));
    m_refusalLabel->setWordWrap(true);

    auto* group = new QGroupBox(tr(" Hotkeys: "), this);
    auto* scroll = new QScrollArea(group);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes from box to box; the area follows the focus
    auto* rows = new QWidget(scroll);
    auto* grid = new QGridLayout(rows);
    // The grid row is counted apart from the hotkey index, so from the heading on, hotkey n sits
    // on row n + 1.
    int row = 0;
    for (int n = 0; n < HotkeyCount; ++n) {
        // The quick reminders are grouped under a heading of their own.
        if (n == CommandTable::MainHotkeyCount) {
            auto* heading = new QLabel(tr("Quick reminders:"), rows);
            MakeNavy(heading);
            grid->addWidget(heading, row++, 0, 1, 2);
        }
        const CommandInfo& command = *CommandTable::hotkeyCommand(n);
        auto* label = new QLabel(CommandTable::text(command.hotkeyCaption), rows);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MakeNavy(label);
        // The Options hotkey alone must use two modifiers.
        auto* edit = new HotkeyEdit(command.id == Command::Options, rows);
        // Object names count from 1, so index 0 is HotKey1.
        edit->setObjectName(QStringLiteral("HotKey%1").arg(n + 1));
        // The buddy lets the label's mnemonic move the focus to its box.
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
        m_labels[size_t(n)] = label;
        m_edits[size_t(n)] = edit;
        connect(edit, &HotkeyEdit::refused, this,
                [this, n](const QString& reason) { ShowRefusal(n, reason); });
        // A new word clears the refusal line and this box's description, so that a stale reason
        // does not stay beside an accepted key.
        connect(edit, &HotkeyEdit::wordChanged, this, [this, edit] {
            m_refusalLabel->clear();
            edit->setAccessibleDescription(QString());
        });
    }
    grid->setColumnStretch(1, 1);
    scroll->setWidget(rows);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(scroll);

    auto* advice = new QLabel(
        tr("You can access any Horvel feature from other applications via hotkeys. It is "
           "recommended to setup hotkeys using Shift+Ctrl or Alt+Ctrl combinations to avoid "
           "conflicts with some programs."),
        this);
    advice->setWordWrap(true);
    MakeNavy(advice);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enableBox);
    layout->addWidget(group, 1);
    layout->addWidget(advice);
    layout->addWidget(m_refusalLabel);
}

void HotkeysPage::load(const Settings& settings) {
    m_enableBox->setChecked(settings.hotkeys.HotKeys);
    for (int n = 0; n < HotkeyCount; ++n)
        m_edits[size_t(n)]->setWord(quint16(settings.hotkeys.HotKeyTable[size_t(n)]));
    // Once the words are set, any refusal left over from an earlier showing of the dialog is
    // cleared.
    for (HotkeyEdit* edit : m_edits)
        edit->setAccessibleDescription(QString());
    m_refusalLabel->clear();
}

void HotkeysPage::store(Settings& settings) {
    settings.hotkeys.HotKeys = hotkeysEnabled();
    settings.hotkeys.HotKeyTable = hotkeyWords();
}

bool HotkeysPage::hotkeysEnabled() const {
    return m_enableBox->isChecked();
}

HotkeyWords HotkeysPage::hotkeyWords() const {
    // The array starts zero-initialized, and each entry is then filled from its box in command
    // order.
    HotkeyWords words{};
    for (int n = 0; n < HotkeyCount; ++n)
        words[size_t(n)] = m_edits[size_t(n)]->word();
    return words;
}

// Told beside the boxes, and to screen readers through the box's description, so that a
// refused key is not taken for a key that did nothing.
void HotkeysPage::ShowRefusal(int index, const QString& reason) {
    QString caption = m_labels[size_t(index)]->text();
    caption.chop(1); // the colon
    // Puts the caption before the reason, in the form "caption: reason", so the line says which
    // box refused.
    m_refusalLabel->setText(tr("%1: %2").arg(caption, reason));
    m_edits[size_t(index)]->setAccessibleDescription(reason);
}
