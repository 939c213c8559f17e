#pragma once

#include <QKeySequenceEdit>

class QLineEdit;

// One hotkey capture box of the hotkeys page. It holds a shortcut word: a combination pressed in
// it replaces the word unless the hotkey's rule refuses it, in which case the word stays and
// refused() says why. Backspace or Delete alone clears it; Tab, Esc and Enter alone keep their
// usual meaning, so the dialog stays usable from the keyboard.
class HotkeyEdit : public QKeySequenceEdit {
    Q_OBJECT

public:
    // `needsTwoModifiers`: refuse a single modifier too, not only none or Shift alone.
    explicit HotkeyEdit(bool needsTwoModifiers, QWidget* parent = nullptr);

    quint16 word() const { return m_word; }
    // Shows the word as ShortcutText names it; 0 shows the box empty.
    void setWord(quint16 word);

signals:
    // The user set or cleared the hotkey.
    void wordChanged(quint16 word);
    void refused(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_needsTwoModifiers;
    quint16 m_word = 0;
    QLineEdit* m_line;
};
