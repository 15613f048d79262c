#pragma once
// The font of report pages on screen: "Courier New" at 9 points, else the system's
// fixed-pitch font, so that the dot-padded report columns stay in line.
#include <QFont>

QFont ReportFont();
