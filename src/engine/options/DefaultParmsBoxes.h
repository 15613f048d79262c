#pragma once
// The default parameters of a new project as the options dialog shows them: one box per
// quantity and unit system, their captions, the linked pairs, the check on OK and the store.
#include <optional>
#include <string>
#include <vector>

#include "options/OptionsControls.h"
#include "options/OptionsFailure.h"
#include "project/Defaults.h"

namespace Options {

struct QuantityInfo {
    const char* Box;      // object name of the box array, such as "txtCMRR"
    const char* Caption;  // the label's caption before its unit suffix
    int UnitKind;         // the suffix's unit-label kind; -1 for a quantity without unit
    int Frame;            // 0 "Geology", 1 "Mining factors", 2 "Primary Support"
    bool Linked;          // both boxes show one variable and follow each other
    bool Numeric;         // keystroke filter and select-all on click
};

inline constexpr const char* FrameCaptions[] = {"Geology", "Mining factors", "Primary Support"};

const QuantityInfo& InfoOf(Quantity q);
// Object name of element Index of a box array: "txtCMRR_0".
std::string BoxName(Quantity q, int index);

// Box texts in the general number format and the captions with their unit suffixes.
void FillDefaultBoxes(DefaultBoxes& boxes, const DesignDefaults& d);

// After element Index of a linked pair changed, the other element takes its text. True when
// the other box changed (an unlinked quantity or an equal text changes nothing).
bool LinkPair(DefaultBoxes& boxes, Quantity q, int index);

// The range checks in their fixed order; the first failure, or nothing when all pass.
std::optional<OptionsFailure> CheckDefaultBoxes(const DefaultBoxes& boxes);

// The two warnings the user may accept, in order: a low CMRR, a stability factor below 1.
std::vector<OptionsWarning> DefaultBoxWarnings(const DefaultBoxes& boxes);

// Each default takes the leading number of its box; CMRR and bolts per row the nearest whole
// number (halves to even). Only for boxes that passed the check.
void StoreDefaultBoxes(const DefaultBoxes& boxes, DesignDefaults& d);

}  // namespace Options
