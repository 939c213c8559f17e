#pragma once

#include <QString>

// "0.5 sec": the text beside a track bar of tenths or thousandths of a second.
QString SecondsText(double seconds);
