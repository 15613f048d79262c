#pragma once
// The font of report pages on screen: the report font (Utilities::GetPrinterFontName) at 9
// points, so that the dot-padded report columns stay in line.
#include <QFont>

QFont ReportFont();
