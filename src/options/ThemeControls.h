#pragma once

#include "settings/LookSettings.h"
#include "themes/ThemeStore.h"

#include <QWidget>
#include <memory>

class OptionsHost;
class QComboBox;
class QPushButton;
class ThemeEditor;
struct Settings;

// The theme row of the Interface page: the sorted theme list, New, Edit and Delete, and the theme
// editor that holds the look being edited. Choosing a theme puts its look into the editor and
// asks the dialog to try it on the clock.
class ThemeControls : public QWidget {
    Q_OBJECT

public:
    ThemeControls(OptionsHost& host, QWidget* parent = nullptr);
    ~ThemeControls() override;

    // The editor takes the clock's look, each time the dialog is shown.
    void loadLook(const Settings& settings);
    // The look being edited, and the theme name, for Apply.
    void store(Settings& settings) const;

    QStringList themeNames() const;
    // The steps of choosing, New, Edit and Delete; New and Edit run the editor first.
    void tryChosenTheme();
    void NewTheme(const QString& name);
    void EditTheme();
    void deleteTheme();

signals:
    // A theme was chosen: the dialog applies it without saving.
    void themeChosen();

private:
    void followSelection();
    bool runEditor();
    bool SaveTheme(const QString& name);
    int indexOf(const QString& name) const;

    OptionsHost& m_host;
    ThemeStore m_store;
    std::unique_ptr<ThemeEditor> m_editor;
    QComboBox* m_themeBox;
    QPushButton* m_editButton;
    QString m_themeId;
};
