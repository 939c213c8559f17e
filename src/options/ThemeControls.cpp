/*
 * Keeps the theme row: a combo box of the names the theme store holds, with New, Edit and Delete
 * all working through one theme editor. The editor's look is what store() puts into the settings,
 * and m_themeId supplies the theme name written over that look's own. Choosing, saving or deleting
 * a theme ends in followSelection, then tryChosenTheme, which reloads the look from the store and
 * emits themeChosen for the dialog's trial.
 */
#include "options/ThemeControls.h"

#include "options/OptionsHost.h"
#include "settings/Settings.h"
#include "themes/ThemeEditor.h"
#include "themes/ThemeNameOrder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

ThemeControls::ThemeControls(OptionsHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_store(host.folder()),
      m_editor(std::make_unique<ThemeEditor>(host.programFolder(), this)) {
    m_themeBox = new QComboBox(this);
    m_themeBox->setObjectName(QStringLiteral("ComboBox2"));
    m_themeBox->setMaxVisibleItems(10);
    m_themeBox->addItems(m_store.names());
    auto* label = new QLabel(tr("&Theme:"), this);
    label->setBuddy(m_themeBox);
    auto* newButton = new QPushButton(tr("&New..."), this);
    newButton->setObjectName(QStringLiteral("Button4"));
    m_editButton = new QPushButton(tr("&Edit..."), this);
    m_editButton->setObjectName(QStringLiteral("Button3"));
    m_editButton->setToolTip(tr("Click to modify selected Theme"));
    auto* deleteButton = new QPushButton(tr("Delete"), this);
    deleteButton->setObjectName(QStringLiteral("btDelete"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_themeBox, 1);
    layout->addWidget(newButton);
    layout->addWidget(m_editButton);
    layout->addWidget(deleteButton);

    // A name the list lacks gives index -1: no selection and a disabled Edit button.
    m_themeId = host.settings().look.theme_id;
    m_themeBox->setCurrentIndex(indexOf(m_themeId));
    m_editButton->setEnabled(m_themeBox->currentIndex() >= 0);
    // activated fires only on the user's choice, not on setCurrentIndex, so setting the selection
    // in code tries nothing.
    connect(m_themeBox, qOverload<int>(&QComboBox::activated), this, [this] {
        followSelection();
        tryChosenTheme();
    });
    connect(newButton, &QPushButton::clicked, this, [this] {
        // Nothing is saved unless the editor is accepted and then a name is typed; an empty name
        // ends it too.
        if (!runEditor())
            return;
        const QString name =
            QInputDialog::getText(this, tr("Save new theme"), tr("Type theme name to save:"));
        if (!name.isEmpty())
            NewTheme(name);
    });
    connect(m_editButton, &QPushButton::clicked, this, [this] {
        if (runEditor())
            EditTheme();
    });
    connect(deleteButton, &QPushButton::clicked, this, &ThemeControls::deleteTheme);
    connect(m_editor.get(), &ThemeEditor::fontApplied, this,
            [this](const QFont& font, const QColor& color) { m_host.applyClockFont(font, color); });
}

ThemeControls::~ThemeControls() = default;

QStringList ThemeControls::themeNames() const {
    QStringList names;
    for (int i = 0; i < m_themeBox->count(); ++i)
        names << m_themeBox->itemText(i);
    return names;
}

int ThemeControls::indexOf(const QString& name) const {
    return m_themeBox->findText(name, Qt::MatchFixedString); // without regard to case
}

void ThemeControls::loadLook(const Settings& settings) {
    m_editor->setLook(settings.look);
}

void ThemeControls::store(Settings& settings) const {
    settings.look = m_editor->look();
    // The chosen name replaces whatever theme_id the editor's look carried.
    settings.look.theme_id = m_themeId;
}

void ThemeControls::followSelection() {
    m_editButton->setEnabled(indexOf(m_themeBox->currentText()) >= 0);
    // After a deletion that empties the list, the current text is empty and m_themeId takes it.
    m_themeId = m_themeBox->currentText();
}

void ThemeControls::tryChosenTheme() {
    // The editor's look is replaced by the stored theme's, so edits not yet saved are dropped.
    m_editor->setLook(m_store.read(m_themeBox->currentText()));
    emit themeChosen();
}

bool ThemeControls::runEditor() {
    // The editor starts from the clock's font and colour; its other values stay as left.
    LookSettings look = m_editor->look();
    const LookSettings& clock = m_host.settings().look;
    look.setFont(clock.font());
    look.FColor = clock.FColor;
    look.Color = clock.Color;
    m_editor->setLook(look);
    return m_editor->exec() == QDialog::Accepted;
}

bool ThemeControls::SaveTheme(const QString& name) {
    const ThemeStore::Result result = m_store.write(name, m_editor->look());
    if (result == ThemeStore::Result::Done)
        return true;
    // A failed write is reported here, so callers only stop.
    QMessageBox::warning(this, tr("Theme"), ThemeStore::describe(result));
    return false;
}

void ThemeControls::NewTheme(const QString& name) {
    if (!SaveTheme(name) || indexOf(name) >= 0)
        return; // an existing theme is overwritten without changing the selection
    // In the order the file's themes are listed in, so Delete selects the right neighbour.
    const QStringList names = themeNames();
    // lower_bound needs the box already in ThemeNameBefore order: with [A, C], a new B goes in at
    // 1.
    const int at =
        int(std::lower_bound(names.begin(), names.end(), name, ThemeNameBefore) - names.begin());
    m_themeBox->insertItem(at, name);
    m_themeBox->setCurrentIndex(at);
    followSelection();
    tryChosenTheme();
}

void ThemeControls::EditTheme() {
    // Edit overwrites the selected theme under its own name; with no selection nothing is saved.
    if (m_themeBox->currentIndex() < 0 || !SaveTheme(m_themeBox->currentText()))
        return;
    followSelection();
    tryChosenTheme();
}

void ThemeControls::deleteTheme() {
    const int index = m_themeBox->currentIndex();
    if (index >= 0) {
        m_store.remove(m_themeBox->currentText());
        m_themeBox->removeItem(index);
        // The next neighbour takes the selection, or the last one when the end was deleted:
        // removing index 2 of 3 selects 1, and removing the only theme gives -1.
        m_themeBox->setCurrentIndex(qMin(index, m_themeBox->count() - 1));
    }
    // Run even when nothing was selected, so the editor is reloaded and the theme tried again.
    followSelection();
    tryChosenTheme();
}
