#pragma once
// The three bolt-list editors of the options dialog: which list is active, Add, Delete and
// Reset Default on the lists shown, the check that grade and UTS lists still pair, and the
// store into the catalogues on OK.
#include <optional>
#include <string>

#include "options/OptionsControls.h"
#include "options/OptionsFailure.h"
#include "project/Catalogues.h"

namespace Options {

// How many entries the catalogue behind an editor's lists holds: 10, the Australian ones 2.
int BoltListCapacity(int editor);

// Object name of a list of an editor: "lstBoltGrade_0", "lstBoltUTS_2", "lstBoltDiam_1".
std::string BoltListName(int editor, int kind);

// Refills one list from the dialog's working catalogues; a pair naming no list does nothing.
void FillBoltList(OptionsControls& c, int editor, int kind);

// The kind option of an editor: the chosen list is enabled, the others of that editor greyed.
void ChooseBoltKind(BoltListEditor& e, int editor, int kind);
// The chosen kind, or the editor's lowest one when no option is on.
int ChosenBoltKind(const BoltListEditor& e, int editor);

// Appends the new-value box's text to the active list. Refused with a message when the box is
// blank or not a number a catalogue holds, the list is full, or the same text is already
// listed.
std::optional<std::string> AddBolt(BoltListEditor& e, int editor);

// Removes the selected entry of the active list; a message when none is selected.
std::optional<std::string> DeleteBolt(BoltListEditor& e, int editor);

// Rebuilds the built-in lists of the editor's unit system in the working catalogues (the
// metric and Australian editors share one rebuild) and refills the active list from them.
void ResetDefaultBolt(OptionsControls& c, int editor);

// Entry i of a grade list pairs with entry i of the UTS list of the same unit system: lists of
// different lengths would leave grades without a strength. The first such editor, or nothing.
std::optional<OptionsFailure> CheckBoltPairs(const OptionsControls& c);

// Every list, the Australian ones too, into its catalogue: entry i the number of list entry i,
// the last index the count less one.
void SaveBoltLists(const OptionsControls& c, Catalogues& cat);

}  // namespace Options
