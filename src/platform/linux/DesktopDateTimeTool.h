#pragma once

#include "platform/DateTimeSettingsTool.h"

// Picks the date and time settings of the desktop named in XDG_CURRENT_DESKTOP, a list separated
// by colons with the most specific name first, among the programs installed on the search path.
// An unknown desktop has none: starting another desktop's tool could pull in half of it.
class DesktopDateTimeTool final : public DateTimeSettingsTool {
public:
    // `desktops` as XDG_CURRENT_DESKTOP spells it; an empty `searchPath` looks on PATH.
    explicit DesktopDateTimeTool(QString desktops, QStringList searchPath = {});

    Command find() const override;

private:
    QString m_desktops;
    QStringList m_searchPath;
};
