#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QListWidget;

// The clock's font chooser: family, style, size, strikeout, underline and colour, with a sample
// and an Apply button that hands the choice to the running clock without closing.
class ClockFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClockFontDialog(QWidget* parent = nullptr);

    void setCurrentFont(const QFont& font); // a larger point size is shown as MaxPointSize
    // A size being typed counts once it is committed: Enter, leaving the box, Apply or OK.
    QFont currentFont() const;
    void setCurrentColor(const QColor& color);
    QColor currentColor() const;

    // Larger glyphs no longer fit the clock window.
    static constexpr int MaxPointSize = 24;

    void accept() override;

signals:
    // Apply pressed: the running clock takes the font and colour at once; the dialog stays open.
    void applied(const QFont& font, const QColor& color);

private:
    void commitSize();
    void showSize();
    void updateSample();

    QFont m_font; // keeps what the dialog does not edit
    int m_pointSize = 10;
    QFontComboBox* m_familyBox;
    QListWidget* m_styleList;
    QComboBox* m_sizeBox;
    QCheckBox* m_strikeOutBox;
    QCheckBox* m_underlineBox;
    QComboBox* m_colorBox;
    QLabel* m_sampleLabel;
};
