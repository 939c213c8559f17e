#pragma once

#include <QDialog>
#include <vector>

class OptionsHost;
class OptionsPage;
class QButtonGroup;
class QPushButton;
class QStackedWidget;

// The Options dialog: a bar of page buttons beside a stack of the pages registered with it, and
// OK, Cancel, Help and Apply. It edits its pages only; Apply hands the edited settings to the
// running clock. Made once and shown again and again: each showing loads the pages anew.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    // The pages stand in the page bar in this order; the dialog takes them over.
    OptionsDialog(OptionsHost& host, const std::vector<OptionsPage*>& pages,
                  QWidget* parent = nullptr);
    ~OptionsDialog() override;

    int pageCount() const { return int(m_pages.size()); }
    int indexOf(const OptionsPage& page) const;
    int currentPage() const { return m_page; }
    void showPage(int page);
    // Ctrl+Tab and Shift+Ctrl+Tab: the next or previous page, wrapping around.
    void showNextPage();
    void showPreviousPage();

    // Takes every page into the settings and the running clock, then saves.
    void apply();
    // A chosen theme tried on the clock: every page as far as it goes with a theme, not saved.
    void tryTheme();
    // Enter applies instead of closing, while a field that is edited in place has the focus.
    void setApplyByEnter(bool applyByEnter);
    // Cancel (the button or Esc): each page puts back what it changed beside the settings. The
    // close box closes without this.
    void cancel();
    // The lists the pages keep, as the program ends.
    void SaveLists();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makePageBar();
    void apply(bool themeTrial);

    OptionsHost& m_host;
    std::vector<OptionsPage*> m_pages;
    QStackedWidget* m_stack;
    QButtonGroup* m_pageButtons;
    QPushButton* m_ok;
    QPushButton* m_apply;
    int m_page = 0;
};
