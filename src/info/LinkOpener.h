#pragma once

#include <QUrl>

class Shell;

// Opens a web page (http, https) or a new mail (mailto: with an address only); anything else
// opens nothing, whatever a setting says. Returns whether the address was handed over.
bool OpenLink(Shell& shell, const QUrl& url);
