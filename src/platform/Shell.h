#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Hands things over to the desktop. Nothing here goes through a command interpreter: arguments
// reach the program exactly as given.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document, folder or URL (mailto: included) with the desktop's default application.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts a program that outlives this one.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};
