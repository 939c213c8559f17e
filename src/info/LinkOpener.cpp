#include "info/LinkOpener.h"

#include "platform/Shell.h"

bool OpenLink(Shell& shell, const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // A mailto: query could fill in a body or an attachment.
    const bool mail = scheme == QLatin1String("mailto") && !url.hasQuery();
    return (web || mail) && shell.openUrl(url);
}
