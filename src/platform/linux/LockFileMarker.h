#pragma once

#include "platform/SingleInstanceMarker.h"

#include <QLockFile>
#include <memory>

// The marker is a lock file in the user's runtime folder, held for the life of the process.
// QLockFile takes over the lock of a process that no longer runs.
class LockFileMarker final : public SingleInstanceMarker {
public:
    bool acquire(const QString& name) override;

private:
    std::unique_ptr<QLockFile> m_lock;
};
