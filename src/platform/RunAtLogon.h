#pragma once

#include <QString>

// The entry that starts a program when the user logs on.
class RunAtLogon {
public:
    virtual ~RunAtLogon() = default;
    // Writes (or rewrites) the entry `name` that starts `executablePath` without arguments.
    virtual void write(const QString& name, const QString& executablePath) = 0;
    virtual void remove(const QString& name) = 0;
    virtual bool exists(const QString& name) const = 0;
};
