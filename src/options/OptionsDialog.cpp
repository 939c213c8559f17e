/*
 * Builds the Options dialog around the pages it is given. Each page's widget goes under its title
 * into a stacked widget, and a page bar of checkable buttons switches the stack through showPage;
 * each button's id is its page's index. m_page tracks the shown page, and Ctrl+Tab stepping counts
 * from it. Each showing loads every page from the host's settings, and each hiding tells them.
 * Apply copies the host's settings, lets every page store into the copy and hands it back; a theme
 * trial does the same through storeForTrial, without saving.
 */
#include "options/OptionsDialog.h"

#include "options/OptionsHost.h"
#include "options/OptionsPage.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A page under its title.
QWidget* Titled(const QString& title, QWidget* page) {
    // The frame has no parent here; adding it to the stack takes it over.
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    if (!title.isEmpty()) {
        auto* label = new QLabel(title, frame);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    // Stretch 1 gives the page all the height the title does not need.
    layout->addWidget(page, 1);
    return frame;
}

} // namespace

OptionsDialog::OptionsDialog(OptionsHost& host, const std::vector<OptionsPage*>& pages,
                             QWidget* parent)
    : QDialog(parent), m_host(host), m_pages(pages) {
    setWindowTitle(tr("Options"));
    // The pages, the buttons, then the page bar: the order Tab goes through them.
    m_stack = new QStackedWidget(this);
    // Stack indexes equal the indexes in m_pages, which the page bar's button ids and indexOf rely
    // on.
    for (OptionsPage* page : m_pages)
        m_stack->addWidget(Titled(page->title(), page->widget()));

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    m_ok->setDefault(true);
    // apply runs before accept, so the clock has the settings before the dialog hides and its
    // pages get hidden().
    connect(m_ok, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::cancel);
    connect(help, &QPushButton::clicked, this, [this] { m_host.openHelp(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { apply(); });
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, [this] { m_host.openHelp(); });
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, &OptionsDialog::showNextPage);
    // Ctrl+Shift+Tab reaches the shortcuts as Tab on X11 (its keymap gives the unshifted key) and
    // as Backtab where the event is taken as it is.
    auto* previous = new QShortcut(this);
    previous->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    connect(previous, &QShortcut::activated, this, &OptionsDialog::showPreviousPage);

    auto* top = new QHBoxLayout;
    top->addWidget(makePageBar());
    top->addWidget(m_stack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    showPage(0);
}

OptionsDialog::~OptionsDialog() = default;

QWidget* OptionsDialog::makePageBar() {
    auto* bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(bar);
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    font.setBold(true);
    font.setUnderline(true);
    for (int index = 0; index < pageCount(); ++index) {
        const OptionsPage& page = *m_pages[size_t(index)];
        auto* button = new QToolButton(bar);
        button->setText(page.caption());
        button->setToolTip(page.hint());
        button->setAccessibleName(page.hint());
        button->setIcon(page.icon());
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(font);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        m_pageButtons->addButton(button, index);
        layout->addWidget(button);
    }
    // A caption wider than the bar (in a translation) widens every button alike.
    int width = 53;
    for (QAbstractButton* button : m_pageButtons->buttons())
        width = qMax(width, button->sizeHint().width());
    for (QAbstractButton* button : m_pageButtons->buttons())
        button->setFixedSize(width, 53);
    layout->addStretch(1);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &OptionsDialog::showPage);
    return bar;
}

int OptionsDialog::indexOf(const OptionsPage& page) const {
    const auto it = std::find(m_pages.begin(), m_pages.end(), &page);
    // Compared by pointer, so a page that was not registered gives -1.
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

void OptionsDialog::showPage(int page) {
    // An index out of range is ignored and leaves the current page shown.
    if (page < 0 || page >= m_stack->count())
        return;
    m_page = page;
    // The button is checked here too, so the bar follows pages shown by keyboard or by callers,
    // not only by clicks.
    m_pageButtons->button(page)->setChecked(true);
    m_stack->setCurrentIndex(page);
    // The keyboard goes on into the page: its first field takes the focus.
    const QList<QWidget*> fields = m_stack->currentWidget()->findChildren<QWidget*>();
    for (QWidget* field : fields) {
        // The first enabled child, in the order findChildren lists them, that accepts Tab focus
        // gets it; a page with none leaves the focus where it was.
        if ((field->focusPolicy() & Qt::TabFocus) && field->isEnabled()) {
            field->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void OptionsDialog::showNextPage() {
    showPage((m_page + 1) % m_stack->count());
}

void OptionsDialog::showPreviousPage() {
    // Adding the count before subtracting keeps the value non-negative: with 4 pages, page 0 goes
    // to (0+4-1)%4 = 3.
    showPage((m_page + m_stack->count() - 1) % m_stack->count());
}

void OptionsDialog::showEvent(QShowEvent* event) {
    // Loading before the base showEvent fills the controls from the clock's current settings
    // before the dialog appears.
    for (OptionsPage* page : m_pages)
        page->load(m_host.settings());
    QDialog::showEvent(event);
}

void OptionsDialog::hideEvent(QHideEvent* event) {
    // Each page is told: the Interface page, for one, stops its sample timer.
    for (OptionsPage* page : m_pages)
        page->hidden();
    QDialog::hideEvent(event);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    // QKeySequence::Cancel is Esc; left to QDialog, Esc would reject without the pages' cancel.
    if (event->matches(QKeySequence::Cancel)) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OptionsDialog::cancel() {
    for (OptionsPage* page : m_pages)
        page->cancel();
    reject();
}

void OptionsDialog::setApplyByEnter(bool applyByEnter) {
    // The two buttons swap being default, so Enter triggers exactly one of them.
    m_apply->setDefault(applyByEnter);
    m_ok->setDefault(!applyByEnter);
}

void OptionsDialog::SaveLists() {
    for (OptionsPage* page : m_pages)
        page->saveAtExit();
}

void OptionsDialog::apply() {
    apply(false);
}

void OptionsDialog::tryTheme() {
    apply(true);
}

void OptionsDialog::apply(bool themeTrial) {
    // A copy of the clock's settings, so fields that no page stores keep their current values.
    Settings edited = m_host.settings();
    for (OptionsPage* page : m_pages) {
        if (themeTrial)
            page->storeForTrial(edited);
        else
            page->store(edited);
    }
    m_host.ApplyOptions(edited, !themeTrial);
}
