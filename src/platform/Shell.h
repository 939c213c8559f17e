#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Hands things over to the desktop, and knows the system's rules for naming them. Nothing here
// goes through a command interpreter: arguments reach the program exactly as given.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document, folder or URL (mailto: included) with the desktop's default application.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts a program that outlives this one.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // The path with the system's short form of the user's home folder spelled out, as a terminal
    // would; any other path unchanged.
    virtual QString expandHome(const QString& path) const = 0;
    // The program a bare name stands for, found where a terminal would look; empty when the name
    // is a path rather than a bare name, or when no such program exists.
    virtual QString findProgram(const QString& name) const = 0;
    // Whether the existing file at `path` is a program to start rather than a document to open.
    virtual bool isProgram(const QString& path) const = 0;
};
