#pragma once
// Conversion of the open project between the English and the metric unit system, in place:
// every length, diameter, strength, unit weight, capacity and capacity per length of the
// general, primary, entry and intersection parts, each rounded to its own number of decimals.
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
// other system; the caller asks only for the system the project is not in. On success the
// project takes ConvertedProjectName, UnitSystem := targetUnits (0 or 1), ProjSaved := 0,
// and the result is true. A value whose converted result does not fit a 32-bit float fails
// the whole conversion: the result is false and doc is exactly as it was. The cost part,
// counts, angles, stability factors, flags and texts are never touched.
bool ConvertProjectUnits(Document& doc, int16_t targetUnits);

// After ConvertProjectUnits: a choice from a standard list (a bolt's diameter and grade, a
// cable's diameter and capacity, "Standard Selection") takes the entry of the new unit system's
// list that is the same catalogue item, the entry within 0.5 % of the exact converted value (the
// rounding of the lists' nominal values: 0.75 in is 19.05 mm, listed as 19; 26.4 tons is
// 234.87 kN, listed as 235). A choice with no such entry keeps its converted value, so that the
// parameters dialog asks the user to choose; nothing is ever moved to a different item. A cable
// chosen by its diameter in an English project becomes, in metric (where cables are given by
// capacity), the standard capacity of the same cable.
// Before is the record as it was before the conversion.
void MatchCatalogueChoices(Document& doc, const ProjectRecord& before, const Catalogues& cat);

}  // namespace DELK
