#pragma once

#include <QWidget>
#include <array>

struct Settings;
class HotkeyEdit;
class QCheckBox;
class QLabel;

// The Options dialog's hotkeys page: "Enable hotkeys" and a capture box for each of the 14
// hotkey commands. It edits its controls only; Apply takes the flag and the words from it,
// unregisters the old hotkeys and registers these.
class HotkeysPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int HotkeyCount = 14;
    using HotkeyWords = std::array<int, HotkeyCount>; // as Settings::HotKeyTable, 0 = none

    explicit HotkeysPage(QWidget* parent = nullptr);

    // At every activation of the dialog: the flag and the 14 words from the settings.
    void LoadHotkeysPage(const Settings& settings);

    bool hotkeysEnabled() const;
    HotkeyWords hotkeyWords() const;

private:
    void ShowRefusal(int index, const QString& reason);

    QCheckBox* m_enableBox;
    std::array<HotkeyEdit*, HotkeyCount> m_edits{};
    std::array<QLabel*, HotkeyCount> m_labels{};
    QLabel* m_refusalLabel;
};
