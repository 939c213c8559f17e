#include "app/HotkeyEdit.h"

#include "app/HotkeyKeys.h"
#include "settings/ShortcutWords.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case 0:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// Keys that move the focus or close the dialog instead of being captured. None of them could be
// a hotkey as pressed (bare, or Shift+Tab).
bool PassesThrough(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & kChordModifiers;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modifiers == Qt::NoModifier;
    default:
        return false;
    }
}

bool Clears(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) &&
           !(event->modifiers() & kChordModifiers);
}

} // namespace

HotkeyEdit::HotkeyEdit(bool needsTwoModifiers, QWidget* parent)
    : QKeySequenceEdit(parent), m_needsTwoModifiers(needsTwoModifiers),
      m_line(findChild<QLineEdit*>()) {
    m_line->setPlaceholderText(tr("None"));
}

void HotkeyEdit::setWord(quint16 word) {
    m_word = word;
    m_line->setText(word ? ShortcutText(word) : QString());
}

// The base class would take Tab for itself and record up to four keys; this box takes one
// combination and leaves the focus keys to the dialog.
bool HotkeyEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (PassesThrough(key))
            return QWidget::event(event);
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(key);
            return true;
        }
    }
    return QKeySequenceEdit::event(event);
}

void HotkeyEdit::keyPressEvent(QKeyEvent* event) {
    if (PassesThrough(event)) {
        event->ignore();
        return;
    }
    event->accept();
    if (IsModifierKey(event->key()))
        return;
    if (Clears(event)) {
        setWord(0);
        emit wordChanged(0);
        return;
    }
    const QKeyCombination combination(event->modifiers(), Qt::Key(event->key()));
    const HotkeyKeys::Refusal refusal = HotkeyKeys::Check(combination, m_needsTwoModifiers);
    if (refusal != HotkeyKeys::Refusal::None) {
        emit refused(HotkeyKeys::RefusalText(refusal));
        return;
    }
    setWord(HotkeyKeys::Word(combination));
    emit wordChanged(m_word);
}

void HotkeyEdit::keyReleaseEvent(QKeyEvent* event) {
    event->accept(); // the base class would start its end-of-recording timer
}
