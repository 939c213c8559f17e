#pragma once

#include "platform/RunAtLogon.h"

#include <QMap>

// Keeps run-at-logon entries in memory, for tests and for systems without such a service.
class MemoryRunAtLogon final : public RunAtLogon {
public:
    void write(const QString& name, const QString& executablePath) override {
        m_entries[name] = executablePath;
    }
    void remove(const QString& name) override { m_entries.remove(name); }
    bool exists(const QString& name) const override { return m_entries.contains(name); }
    QString command(const QString& name) const { return m_entries.value(name); }

private:
    QMap<QString, QString> m_entries;
};
