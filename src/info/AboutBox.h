#pragma once

#include <QDialog>

class LinkLabel;
class QFrame;
class QLabel;
class Shell;

// The About box: the program's name and version, the author's mail and web addresses, which open
// through the desktop, and the legal notice. OK and Esc close it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    // `mail` and `site` as the settings hold them.
    AboutBox(const QString& mail, const QString& site, Shell& shell, QWidget* parent = nullptr);

private:
    QLabel* addLabel(const QString& name, const QString& text);
    QFrame* addSeparator();
    LinkLabel* addLink(const QString& name, const QUrl& url, const QString& text,
                       const QString& accessibleName);

    Shell& m_shell;
};
