#pragma once

#include "platform/RunAtLogon.h"

// The run-at-logon entry is a desktop entry in the user's XDG autostart folder, named after the
// entry in lower case ("Horvel" -> horvel.desktop).
class XdgAutostart final : public RunAtLogon {
public:
    void write(const QString& name, const QString& executablePath) override;
    void remove(const QString& name) override;
    bool exists(const QString& name) const override;

    static QString entryPath(const QString& name);
    // The Exec value that starts the program without arguments, quoted as desktop entries need.
    static QString execLine(const QString& executablePath);
};
