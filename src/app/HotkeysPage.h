#pragma once

#include "options/OptionsPage.h"
#include "settings/HotkeyWords.h"

#include <QWidget>
#include <array>

class HotkeyEdit;
class QCheckBox;
class QLabel;

// The Options dialog's hotkeys page: "Enable hotkeys" and a capture box for each hotkey command,
// labelled as the command table says. It edits its controls only; Apply takes the flag and the
// words from it, unregisters the old hotkeys and registers these.
class HotkeysPage : public QWidget, public OptionsPage {
    Q_OBJECT

public:
    explicit HotkeysPage(QWidget* parent = nullptr);

    QString caption() const override { return tr("hotkeys"); }
    QString hint() const override { return tr("System hotkeys"); }
    QIcon icon() const override { return QIcon(QStringLiteral(":/icons/options/hotkeys.png")); }
    QString title() const override { return QString(); }
    QWidget* widget() override { return this; }
    // At every showing of the dialog: the flag and the words from the settings.
    void load(const Settings& settings) override;
    void store(Settings& settings) override;

    bool hotkeysEnabled() const;
    HotkeyWords hotkeyWords() const;

private:
    void ShowRefusal(int index, const QString& reason);

    QCheckBox* m_enableBox;
    std::array<HotkeyEdit*, HotkeyCount> m_edits{};
    std::array<QLabel*, HotkeyCount> m_labels{};
    QLabel* m_refusalLabel;
};
