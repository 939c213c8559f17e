/*
 * Builds the Alarms page, where the master switch alone is live: load and store carry
 * Settings::AlarmEnabled in and out of it, while the list, the three buttons and seven blank
 * labels are laid out disabled or empty.
 */
#include "AlarmsPage.h"

#include "Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

AlarmsPage::AlarmsPage(QWidget* parent) : QWidget(parent) {
    AlarmEnabledCheckBox = new QCheckBox(QStringLiteral("Enable alarms "), this);
    AlarmEnabledCheckBox->setObjectName(QStringLiteral("AlarmEnabledCheckBox"));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("ListBox1"));
    list->setAccessibleName(QStringLiteral("Alarms"));
    list->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (const QString& caption :
         {QStringLiteral("&New..."), QStringLiteral("&Modify..."), QStringLiteral("Delete")}) {
        // The buttons are kept only by the layout; no member points at them.
        auto* button = new QPushButton(caption, this);
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AlarmEnabledCheckBox);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    // Seven empty labels stand in the places of the selected alarm's info lines.
    for (int line = 0; line < 7; ++line)
        layout->addWidget(new QLabel(this));
}

void AlarmsPage::load(const Settings& s) {
    AlarmEnabledCheckBox->setChecked(s.AlarmEnabled);
}

void AlarmsPage::store(Settings& s) const {
    s.AlarmEnabled = AlarmEnabledCheckBox->isChecked();
}
