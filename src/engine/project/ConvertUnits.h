#pragma once
// Conversion of the open project between the English and the metric unit system, in place:
// every length, diameter, strength, unit weight, capacity and capacity per length of the
// general, primary, entry and intersection parts, and the cost inputs' lengths, production and
// advance rate, each rounded to its own number of decimals.
#include <cstdint>
#include <string>
#include <string_view>

#include "project/Catalogues.h"
#include "project/Document.h"

namespace DELK {

// The name a converted project takes: its folder, then "Metric_" (target 1) or "English_"
// (any other target), then its old file name with its extension.
std::string ConvertedProjectName(std::string_view projFileName, int16_t targetUnits);

// Converts doc.ProjectParms to targetUnits (1 metric, any other value English) from the
// other system; the caller asks only for the system the project is not in. Each cable first
// becomes the one the design uses: from metric it is given by its capacity whatever its flag
// says; to metric an English cable given by its diameter becomes the standard capacity of that
// diameter's row of the English cable list in `catalogues`, typed in (a diameter of no row
// stays as it is). On success the project takes ConvertedProjectName, UnitSystem :=
// targetUnits (0 or 1), ProjSaved := 0, and the result is true. A value whose converted result
// does not fit a 32-bit float fails the whole conversion: the result is false and doc is
// exactly as it was. Of the cost part, the row spacing and the advance per shift convert as
// lengths (ft, m), the clean production from tons to tonnes and the advance rate from tons per
// foot to tonnes per metre, each to one decimal; its dollar amounts, counts, hours, years and
// flags, and the record's counts, angles, stability factors, other flags and texts are never
// touched.
bool ConvertProjectUnits(Document& doc, int16_t targetUnits, const Catalogues& catalogues);

}  // namespace DELK
