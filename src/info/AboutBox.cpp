/*
 * Builds the About dialog: a picture on the left and, on the right, a column of labels, two link
 * labels, separators and the OK button. Each helper creates its widget as a child of the dialog,
 * so the dialog deletes them all. addLink routes every activation through OpenLink with the stored
 * shell, so a link never opens its address by itself. The fixed-size layout makes the dialog
 * exactly as large as its contents.
 */
#include "info/AboutBox.h"

#include "HorvelVersion.h"
#include "info/LinkLabel.h"
#include "info/LinkOpener.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

AboutBox::AboutBox(const QString& mail, const QString& site, Shell& shell, QWidget* parent)
    : QDialog(parent), m_shell(shell) {
    setWindowTitle(tr("About"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(QPixmap(QStringLiteral(":/info/about-side.png")));
    picture->setAccessibleName(tr("Horvel picture"));
    picture->setAlignment(Qt::AlignTop);

    auto* text = new QVBoxLayout;
    QLabel* product = addLabel(QStringLiteral("ProductName"), QStringLiteral("Horvel"));
    QFont big = product->font();
    big.setBold(true);
    // Enlarges the product name to 1.6 times the label's size, so 9 pt becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    product->setFont(big);
    text->addWidget(product);
    QLabel* version =
        addLabel(QStringLiteral("Version"), tr("Version: ") + QLatin1String(HORVEL_VERSION_FULL));
    version->setToolTip(tr("Horvel version"));
    text->addWidget(version);
    text->addWidget(addSeparator());
    text->addWidget(addLabel(QStringLiteral("MailLeadIn"),
                             tr("For comments and bug reports, please write to:")));
    LinkLabel* mailLink =
        addLink(QStringLiteral("MailLink"), QUrl(QStringLiteral("mailto:") + mail), mail,
                tr("Mail the author"));
    mailLink->setToolTip(tr("Click to mail to..."));
    text->addWidget(mailLink);
    text->addSpacing(8);
    text->addWidget(
        addLabel(QStringLiteral("SiteLeadIn"), tr("Download the latest version here:")));
    LinkLabel* siteLink =
        addLink(QStringLiteral("SiteLink"), QUrl(site, QUrl::StrictMode), site, tr("Web site"));
    siteLink->setToolTip(tr("Click to open web-site..."));
    text->addWidget(siteLink);
    text->addWidget(addSeparator());
    QLabel* legal = addLabel(QStringLiteral("Copyright"),
                             tr("Copyright © 2026 the Horvel developers.\nFree software under the "
                                "GNU GPL, version 3 or later; no warranty."));
    legal->setWordWrap(true);
    text->addWidget(legal);
    text->addWidget(addSeparator());
    text->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    text->addWidget(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addSpacing(12);
    layout->addLayout(text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OK starts with the focus, so Return closes the box at once and Tab moves on to the links.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

QLabel* AboutBox::addLabel(const QString& name, const QString& text) {
    // No accessible name: screen readers read the text itself.
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

QFrame* AboutBox::addSeparator() {
    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

LinkLabel* AboutBox::addLink(const QString& name, const QUrl& url, const QString& text,
                             const QString& accessibleName) {
    auto* link = new LinkLabel(url, text, this);
    link->setObjectName(name);
    link->setAccessibleName(accessibleName);
    // The lambda holds `this` and uses the shell reference, so the shell must outlive the dialog.
    connect(link, &LinkLabel::activated, this, [this](const QUrl& url) { OpenLink(m_shell, url); });
    return link;
}
