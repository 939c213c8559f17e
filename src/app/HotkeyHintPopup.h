#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QFrame;

// The hotkey hint popup: a small borderless window under the clock that lists the hotkeys of the
// main commands and, when asked, a second panel with the quick-reminder hotkeys for a while. The
// captions are one per hotkey line.
class HotkeyHintPopup : public QWidget {
    Q_OBJECT

public:
    HotkeyHintPopup(const QStringList& mainCaptions, const QStringList& quickCaptions,
                    QWidget* parent = nullptr);

    // Opens the popup with its left edge at the clock's and its top 10 pixels below it.
    void ShowUnder(const QRect& clockGeometry, const QString& mainHotkeysText,
                   const QString& quickHotkeysText, bool showQuick);

    // What each panel lists, a line per hotkey: "caption|value".
    QStringList mainLines() const;
    QStringList quickLines() const;

    QFrame* mainPanel = nullptr;
    QFrame* quickPanel = nullptr;
    QTimer* quickPanelDelay = nullptr; // show the quick-reminder panel
    QTimer* quickPanelTime = nullptr;  // hide it again
    QTimer* closeDelay = nullptr;      // close the popup

signals:
    // The popup closed itself after its time.
    void expired();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QFrame* makePanel(const QColor& color, const QStringList& captions, QLabel*& captionLabel,
                      QLabel*& valueLabel);
    void fitPanels();

    QLabel* m_mainCaptions = nullptr;
    QLabel* m_mainValues = nullptr;
    QLabel* m_quickCaptions = nullptr;
    QLabel* m_quickValues = nullptr;
};
