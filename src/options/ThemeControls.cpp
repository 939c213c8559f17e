#include "options/ThemeControls.h"

#include "options/OptionsHost.h"
#include "settings/Settings.h"
#include "themes/ThemeEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

ThemeControls::ThemeControls(OptionsHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_store(host.folder()),
      m_editor(std::make_unique<ThemeEditor>(host.programFolder(), this)) {
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMaxVisibleItems(10);
    ComboBox2->addItems(m_store.names());
    auto* label = new QLabel(QStringLiteral("&Theme:"), this);
    label->setBuddy(ComboBox2);
    auto* newButton = new QPushButton(QStringLiteral("&New..."), this);
    newButton->setObjectName(QStringLiteral("Button4"));
    Button3 = new QPushButton(QStringLiteral("&Edit..."), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral("Click to modify selected Theme"));
    auto* deleteButton = new QPushButton(QStringLiteral("Delete"), this);
    deleteButton->setObjectName(QStringLiteral("btDelete"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(ComboBox2, 1);
    layout->addWidget(newButton);
    layout->addWidget(Button3);
    layout->addWidget(deleteButton);

    m_themeId = host.settings().theme_id;
    ComboBox2->setCurrentIndex(indexOf(m_themeId));
    Button3->setEnabled(ComboBox2->currentIndex() >= 0);
    connect(ComboBox2, qOverload<int>(&QComboBox::activated), this, [this] {
        ComboBox2Change();
        ComboBox2Click();
    });
    connect(newButton, &QPushButton::clicked, this, [this] {
        if (!runEditor())
            return;
        const QString name = QInputDialog::getText(this, QStringLiteral("Save new theme"),
                                                   QStringLiteral("Type theme name to save:"));
        if (!name.isEmpty())
            NewTheme(name);
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (runEditor())
            EditTheme();
    });
    connect(deleteButton, &QPushButton::clicked, this, &ThemeControls::btDeleteClick);
    connect(m_editor.get(), &ThemeEditor::fontApplied, this,
            [this](const QFont& font, const QColor& color) { m_host.applyClockFont(font, color); });
}

ThemeControls::~ThemeControls() = default;

QStringList ThemeControls::themeNames() const {
    QStringList names;
    for (int i = 0; i < ComboBox2->count(); ++i)
        names << ComboBox2->itemText(i);
    return names;
}

int ThemeControls::indexOf(const QString& name) const {
    return ComboBox2->findText(name, Qt::MatchFixedString); // without regard to case
}

void ThemeControls::loadLook(const Settings& settings) {
    m_editor->setLook(LookValues::FromSettings(settings));
}

void ThemeControls::store(Settings& settings) const {
    m_editor->look().storeInto(settings);
    settings.theme_id = m_themeId;
}

void ThemeControls::ComboBox2Change() {
    Button3->setEnabled(indexOf(ComboBox2->currentText()) >= 0);
    m_themeId = ComboBox2->currentText();
}

void ThemeControls::ComboBox2Click() {
    m_editor->setLook(m_store.read(ComboBox2->currentText()));
    emit themeChosen();
}

bool ThemeControls::runEditor() {
    // The editor starts from the clock's font and colour; its other values stay as left.
    LookValues look = m_editor->look();
    const LookValues clock = LookValues::FromSettings(m_host.settings());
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
    QMessageBox::warning(this, QStringLiteral("Theme"), ThemeStore::describe(result));
    return false;
}

void ThemeControls::NewTheme(const QString& name) {
    if (!SaveTheme(name) || indexOf(name) >= 0)
        return; // an existing theme is overwritten without changing the selection
    ComboBox2->addItem(name);
    ComboBox2->model()->sort(0);
    ComboBox2->setCurrentIndex(indexOf(name));
    ComboBox2Change();
    ComboBox2Click();
}

void ThemeControls::EditTheme() {
    if (ComboBox2->currentIndex() < 0 || !SaveTheme(ComboBox2->currentText()))
        return;
    ComboBox2Change();
    ComboBox2Click();
}

void ThemeControls::btDeleteClick() {
    const int index = ComboBox2->currentIndex();
    if (index >= 0) {
        m_store.remove(ComboBox2->currentText());
        ComboBox2->removeItem(index);
        ComboBox2->setCurrentIndex(qMin(index, ComboBox2->count() - 1));
    }
    ComboBox2Change();
    ComboBox2Click();
}
