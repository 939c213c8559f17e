#include "info/AboutBox.h"

#include "HorvelVersion.h"
#include "info/LinkLabel.h"
#include "info/LinkOpener.h"

#include <QDialogButtonBox>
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
    big.setPointSizeF(big.pointSizeF() * 1.6);
    product->setFont(big);
    text->addWidget(product);
    text->addWidget(addLabel(QStringLiteral("Version"),
                             tr("Version %1").arg(QLatin1String(HORVEL_VERSION_FULL))));
    text->addSpacing(8);
    QLabel* legal = addLabel(QStringLiteral("Copyright"),
                             tr("Copyright © 2026 the Horvel developers.\nFree software under the "
                                "GNU GPL, version 3 or later; no warranty."));
    legal->setWordWrap(true);
    text->addWidget(legal);
    text->addSpacing(8);
    text->addWidget(addLink(QStringLiteral("MailLink"), QUrl(QStringLiteral("mailto:") + mail),
                            mail, tr("Mail the author")));
    text->addWidget(
        addLink(QStringLiteral("SiteLink"), QUrl(site, QUrl::StrictMode), site, tr("Web site")));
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
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

QLabel* AboutBox::addLabel(const QString& name, const QString& text) {
    // No accessible name: screen readers read the text itself.
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

LinkLabel* AboutBox::addLink(const QString& name, const QUrl& url, const QString& text,
                             const QString& accessibleName) {
    auto* link = new LinkLabel(url, text, this);
    link->setObjectName(name);
    link->setAccessibleName(accessibleName);
    connect(link, &LinkLabel::activated, this, [this](const QUrl& url) { OpenLink(m_shell, url); });
    return link;
}
