/*
 * A dialog in which a format is built from pieces. Rows of sample, description and format on the
 * right are inserted into, or dragged onto, an ordered list of entries on the left, and the
 * entries can be removed, moved or cleared. Every edit goes through change(), which applies it to
 * m_pieces and then calls refreshDesigner(). refreshDesigner() rebuilds the entry list from
 * m_pieces, enables the buttons and shows the joined format applied to the clock's current time.
 * Drags carry one of two private MIME types: a row's format text in UTF-8, or an entry's row
 * number.
 */
#include "format/FormatDesigner.h"

#include "format/DateTimeFormatter.h"
#include "platform/Clock.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

// Only this dialog's drop handler reads these types; any other dropped data is accepted by the
// list but then ignored.
const QString FormatDesigner::PieceMimeType = QStringLiteral("application/x-horvel-format-piece");
const QString FormatDesigner::EntryMimeType = QStringLiteral("application/x-horvel-format-entry");

namespace {

enum ItemColumn { SampleColumn, DescriptionColumn, FormatColumn };

// The format list: accepts every drag held over it and hands drops to the dialog with the row
// under the pointer (-1 below the last entry).
class FormatDropList : public QListWidget {
public:
    using DropHandler = std::function<void(const QMimeData*, int)>;
    FormatDropList(DropHandler onDrop, QWidget* parent)
        : QListWidget(parent), m_onDrop(std::move(onDrop)) {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::CopyAction);
    }

protected:
    QStringList mimeTypes() const override { return {FormatDesigner::EntryMimeType}; }
    // Only the first dragged entry is carried, as its decimal row number.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        auto* mime = new QMimeData;
        if (!items.isEmpty())
            mime->setData(FormatDesigner::EntryMimeType, QByteArray::number(row(items.first())));
        return mime;
    }
    void dragEnterEvent(QDragEnterEvent* event) override { acceptCopy(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { acceptCopy(event); }
    void dropEvent(QDropEvent* event) override {
        // A copy, never a move: a move would have the view delete the dragged entry itself.
        acceptCopy(event);
        // indexAt() gives row -1 when the pointer is below the last entry, and that value is
        // passed on unchanged.
        m_onDrop(event->mimeData(), indexAt(event->position().toPoint()).row());
    }

private:
    // Forcing CopyAction on every enter, move and drop makes the list accept any drag without
    // checking its type.
    static void acceptCopy(QDropEvent* event) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

    DropHandler m_onDrop;
};

// The item list: rows are dragged out as their format.
class FormatItemList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    QStringList mimeTypes() const override { return {FormatDesigner::PieceMimeType}; }
    // The format column's text in UTF-8 is what dropped() reads back as the piece.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        auto* mime = new QMimeData;
        if (!items.isEmpty())
            mime->setData(FormatDesigner::PieceMimeType,
                          items.first()->text(FormatColumn).toUtf8());
        return mime;
    }
};

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// StrongFocus lets the button take focus by tab and by click; the hint also serves as the
// accessible name.
QToolButton* SmallButton(const QString& text, const QString& hint, const char* name,
                         QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// autoDefault is off so that a focused button does not become the default and take the Enter key
// from OK or Insert.
QPushButton* MiddleButton(const QString& text, const QString& hint, const char* name,
                          QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

} // namespace

FormatDesigner::FormatDesigner(QList<FormatItemRow> rows, const Clock& clock, FormatLocale locale,
                               QWidget* parent)
    : QDialog(parent), m_rows(std::move(rows)), m_clock(clock), m_locale(std::move(locale)) {
    setWindowTitle(tr("Date&Time format designer")); // titles show "&" as it is
    // Together with SetFixedSize on the layout, the dialog keeps the size its contents need.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    auto* instruction = new QLabel(
        tr("Drag items into Format field by a mouse to build your own Date'n'Time format."), this);
    instruction->setWordWrap(true);

    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("samplePanel"));
    m_sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_sample->setTextFormat(Qt::PlainText);
    m_sample->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* sampleLabel = new QLabel(tr("Sample:"), this);
    sampleLabel->setBuddy(m_sample);

    m_formatList =
        new FormatDropList([this](const QMimeData* mime, int row) { dropped(mime, row); }, this);
    m_formatList->setObjectName(QStringLiteral("formatList"));
    m_formatList->setFont(Bold(m_formatList->font()));
    // The filter makes the first entry current when the list gains focus with none current.
    m_formatList->installEventFilter(this);
    auto* formatLabel = new QLabel(tr("&Format:"), this);
    formatLabel->setBuddy(m_formatList);

    auto* clearButton = SmallButton(tr("C&lear"), tr("Clear format"), "clearButton", this);
    auto* defaultButton =
        SmallButton(tr("&Default"), tr("Set default format"), "defaultButton", this);

    m_insertButton = MiddleButton(tr("<< I&nsert"), tr("Insert"), "insertButton", this);
    m_removeButton = MiddleButton(tr("&Remove"), tr("Remove"), "removeButton", this);
    m_upButton = MiddleButton(tr("Move &up"), tr("Move up"), "upButton", this);
    m_downButton = MiddleButton(tr("Move d&own"), tr("Move down"), "downButton", this);

    m_itemList = new FormatItemList(this);
    m_itemList->setObjectName(QStringLiteral("itemList"));
    m_itemList->setFont(Bold(m_itemList->font()));
    m_itemList->setColumnCount(3);
    m_itemList->setHeaderLabels({tr("Sample"), tr("Description"), tr("Format")});
    m_itemList->headerItem()->setTextAlignment(DescriptionColumn,
                                               Qt::AlignRight | Qt::AlignVCenter);
    m_itemList->headerItem()->setTextAlignment(FormatColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_itemList->header()->setSectionsClickable(false);
    m_itemList->setColumnWidth(SampleColumn, 70);
    m_itemList->setColumnWidth(DescriptionColumn, 105);
    m_itemList->setColumnWidth(FormatColumn, 55);
    m_itemList->setRootIsDecorated(false);
    m_itemList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_itemList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_itemList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_itemList->setMouseTracking(true);
    m_itemList->setDragEnabled(true);
    m_itemList->setDragDropMode(QAbstractItemView::DragOnly);
    // Rows appear in the given order; their format column is what insert and drag use.
    for (const FormatItemRow& row : std::as_const(m_rows)) {
        auto* item = new QTreeWidgetItem(m_itemList, {row.sample, row.description, row.format});
        item->setTextAlignment(DescriptionColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(FormatColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_itemList->installEventFilter(this);
    auto* itemsLabel = new QLabel(tr("&Items:"), this);
    itemsLabel->setBuddy(m_itemList);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setDefault(true);

    // The shortcuts of the format list, for the whole dialog.
    auto addShortcut = [this](const QKeySequence& keys, auto slot) {
        // A QAction added to the dialog has the default window shortcut context, so these keys
        // work wherever focus is in the dialog.
        auto* action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    // These edits take no row; the dialog keeps m_pieces.current in step with the list's current
    // row through the currentRowChanged connection below.
    auto remove = [this] { change([](FormatPieceList& p) { p.remove(); }); };
    auto moveUp = [this] { change([](FormatPieceList& p) { p.moveUp(); }); };
    auto moveDown = [this] { change([](FormatPieceList& p) { p.moveDown(); }); };
    addShortcut(QKeySequence(Qt::Key_Delete), remove);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), moveUp);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), moveDown);

    connect(m_insertButton, &QPushButton::clicked, this, &FormatDesigner::insertSelectedItem);
    connect(m_itemList, &QTreeWidget::itemDoubleClicked, this, &FormatDesigner::insertSelectedItem);
    connect(m_removeButton, &QPushButton::clicked, this, remove);
    connect(m_upButton, &QPushButton::clicked, this, moveUp);
    connect(m_downButton, &QPushButton::clicked, this, moveDown);
    connect(clearButton, &QToolButton::clicked, this,
            [this] { change([](FormatPieceList& p) { p.clear(); }); });
    connect(defaultButton, &QToolButton::clicked, this,
            [this] { change([](FormatPieceList& p) { p.appendDefault(); }); });
    // Only user changes reach this: refreshDesigner() blocks the list's signals while it rebuilds,
    // so clearing the list does not reset current to -1.
    connect(m_formatList, &QListWidget::currentRowChanged, this,
            [this](int row) { m_pieces.current = row; });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* smallButtons = new QHBoxLayout;
    smallButtons->addWidget(clearButton);
    smallButtons->addWidget(defaultButton);
    smallButtons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(instruction);
    left->addWidget(sampleLabel);
    left->addWidget(m_sample);
    left->addWidget(formatLabel);
    left->addWidget(m_formatList);
    left->addLayout(smallButtons);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* button : {m_insertButton, m_removeButton, m_upButton, m_downButton})
        middle->addWidget(button);
    middle->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(itemsLabel);
    right->addWidget(m_itemList);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(middle);
    columns->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab runs from the entries through the small and middle buttons to the item list.
    setTabOrder(m_formatList, clearButton);
    setTabOrder(clearButton, defaultButton);
    setTabOrder(defaultButton, m_insertButton);
    setTabOrder(m_insertButton, m_removeButton);
    setTabOrder(m_removeButton, m_upButton);
    setTabOrder(m_upButton, m_downButton);
    setTabOrder(m_downButton, m_itemList);
    // Fills the entry list, the button states and the sample once every widget exists.
    refreshDesigner();
}

void FormatDesigner::setFormatItems(const QStringList& items) {
    // Replaces all entries and leaves none current.
    m_pieces.entries = items;
    m_pieces.current = -1;
    refreshDesigner();
}

template <typename Edit> void FormatDesigner::change(Edit edit) {
    edit(m_pieces);
    refreshDesigner();
}

void FormatDesigner::insertSelectedItem() {
    const QTreeWidgetItem* item = m_itemList->currentItem();
    // Only a row that is both current and selected is inserted.
    if (!item || !item->isSelected())
        return;
    const QString format = item->text(FormatColumn);
    change([&format](FormatPieceList& p) { p.append(format); });
}

void FormatDesigner::dropped(const QMimeData* mime, int row) {
    // A piece from the item list is inserted at the drop row (-1 below the last entry); an entry
    // from the format list is moved there instead.
    if (mime->hasFormat(PieceMimeType)) {
        const QString format = QString::fromUtf8(mime->data(PieceMimeType));
        change([&](FormatPieceList& p) { p.insert(row, format); });
    } else if (mime->hasFormat(EntryMimeType)) {
        change([row](FormatPieceList& p) { p.moveTo(row); });
    }
}

void FormatDesigner::showEvent(QShowEvent* event) {
    // Refreshing before showing puts the current time into the sample each time the dialog opens.
    refreshDesigner();
    QDialog::showEvent(event);
}

bool FormatDesigner::eventFilter(QObject* watched, QEvent* event) {
    // Focus arriving with no current entry makes the first entry current, so Delete and the moves
    // have a target.
    if (watched == m_formatList && event->type() == QEvent::FocusIn && m_pieces.current < 0 &&
        !m_pieces.entries.isEmpty()) {
        m_pieces.current = 0;
        refreshDesigner();
    } else if (watched == m_itemList && event->type() == QEvent::FocusIn) {
        m_insertButton->setDefault(true); // Enter inserts the selected row
    } else if (watched == m_itemList && event->type() == QEvent::FocusOut) {
        // Leaving the item list gives the Enter key back to OK.
        m_insertButton->setDefault(false);
        m_okButton->setDefault(true);
    }
    return QDialog::eventFilter(watched, event);
}

void FormatDesigner::refreshDesigner() {
    // Blocked so that clearing and refilling emit no currentRowChanged that would overwrite
    // m_pieces.current.
    const QSignalBlocker blocker(m_formatList);
    m_formatList->clear();
    m_formatList->addItems(m_pieces.entries);
    m_formatList->setCurrentRow(m_pieces.current);

    const int count = int(m_pieces.entries.size());
    // Remove needs one entry; the moves need two.
    m_removeButton->setEnabled(count > 0);
    m_upButton->setEnabled(count > 1);
    m_downButton->setEnabled(count > 1);

    const QString format = m_pieces.joined();
    // An empty format shows no sample, rather than the "c" output FormatDateTime() would give for
    // it.
    m_sample->setText(
        format.isEmpty()
            ? QString()
            : FormatDateTime(format, DateTimeValues::FromQDateTime(m_clock.now()), m_locale));
}
