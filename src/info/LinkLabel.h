#pragma once

#include <QLabel>
#include <QUrl>

// An address shown as a link. A click activates it, and so do Return, Enter and Space once Tab
// has brought the focus to it: a plain label's keyboard links take extra Tabs to enter and leave.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QUrl& url, const QString& text, QWidget* parent = nullptr);

signals:
    void activated(const QUrl& url);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_url;
};
