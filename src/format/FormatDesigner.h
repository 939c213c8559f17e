#pragma once

#include "format/FormatLocale.h"
#include "format/FormatPieceList.h"
#include "format/FormatsFile.h"

#include <QDialog>

class Clock;
class QLabel;
class QListWidget;
class QMimeData;
class QPushButton;
class QTreeWidget;

// The "Date&Time format designer": a format built from pieces. The item list on the right holds
// the rows of formats.ini; their formats are inserted into the format list on the left (button,
// double click, Enter, or drag and drop), whose entries joined make the format.
//
// The Options dialog fills it with FormatItems, runs it, and on OK takes formatItems() into
// FormatItems and joinedFormat() into its format box.
class FormatDesigner : public QDialog {
    Q_OBJECT
public:
    FormatDesigner(QList<FormatItemRow> rows, const Clock& clock, FormatLocale locale,
                   QWidget* parent = nullptr);

    // Without rows there is nothing to design with: the Options dialog's "&Designer..." stays
    // disabled.
    bool hasItems() const { return !m_rows.isEmpty(); }

    void setFormatItems(const QStringList& items);
    QStringList formatItems() const { return m_pieces.entries; }
    QString joinedFormat() const { return m_pieces.joined(); }

    // Drags between the two lists carry one of these.
    static const QString PieceMimeType; // a row's format, from the item list
    static const QString EntryMimeType; // the selected entry of the format list

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs `edit` on the format list, then refreshes.
    template <typename Edit> void change(Edit edit);
    void insertSelectedItem();
    void dropped(const QMimeData* mime, int row);
    void refreshDesigner();

    QList<FormatItemRow> m_rows;
    const Clock& m_clock;
    FormatLocale m_locale;
    FormatPieceList m_pieces;

    QLabel* m_sample;
    QListWidget* m_formatList;
    QTreeWidget* m_itemList;
    QPushButton* m_insertButton;
    QPushButton* m_removeButton;
    QPushButton* m_upButton;
    QPushButton* m_downButton;
    QPushButton* m_okButton;
};
