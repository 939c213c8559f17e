#pragma once

#include <QLoggingCategory>

// Sounds passed over and commands refused silently, for bug reports.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
