#pragma once

#include <QStringList>

// The time servers offered before the user has a list of their own: public NTP pool zones and
// servers run by time institutes and large operators, all answering SNTP. The first is the
// default server of a fresh installation.
QStringList BuiltInTimeServers();
