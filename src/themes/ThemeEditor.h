#pragma once

#include "settings/LookSettings.h"

#include <QDialog>

class ClockFontDialog;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The theme editor ("Theme"): edits a look and gives it back. The caller fills it with setLook,
// runs it modally and, on OK, takes look(). The font goes through the clock's font chooser and
// the border colour through the colour dialog; the other values are the dialog's own controls.
// A cancelled run keeps what was edited, so the next look() still returns it.
class ThemeEditor : public QDialog {
    Q_OBJECT
public:
    // pictureFolder: where the picture browsers start (the program folder).
    explicit ThemeEditor(const QString& pictureFolder, QWidget* parent = nullptr);

    void setLook(const LookSettings& look);
    LookSettings look() const;

signals:
    // Apply in the editor or in its font chooser: the running clock takes this font at once.
    void fontApplied(const QFont& font, const QColor& color);

private:
    void chooseFont();
    void chooseBorderColor();
    void browse(QLineEdit* edit, const QString& title);
    void updateSample();

    QString m_pictureFolder;
    LookSettings m_look; // the font, the colours and what no control shows
    ClockFontDialog* m_fontDialog;
    QCheckBox* m_bgCheck;
    QCheckBox* m_bgStretch;
    QLineEdit* m_bgEdit;
    QCheckBox* m_fgCheck;
    QCheckBox* m_fgStretch;
    QLineEdit* m_fgEdit;
    QButtonGroup* m_style;
    QSpinBox* m_shadowX;
    QSpinBox* m_shadowY;
    QLabel* m_sample;
};
