#pragma once
// The project description dialog's model: the title, the description, the unit system, the
// bolt-strength basis and the Australian-table box, filled from the document when the dialog
// opens and written back when it closes after OK. The window only shows this state.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "messages/History.h"
#include "messages/MessageTitles.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"

namespace Description {

inline constexpr int16_t FormNumber = 1;  // its message titles: "Project Description: "
inline constexpr std::size_t MaxDescriptionLength = 1000;  // characters, a line end counting 2
inline constexpr const char* EditingLine = "Editing Project Description";
inline constexpr const char* ModifiedLine = "Project Description Modified";
inline constexpr const char* NotModifiedLine = "Project Description Not Modified";

struct DescriptionControls {
    std::string Text1;  // title
    std::string Text2;  // description as the box holds it: lines joined by LF
    int16_t Option1 = -1;  // unit system: 0 "feet, lbs", 1 "meters, kN"; -1 none chosen
    std::array<bool, 2> Option1Enabled{true, true};
    int16_t Option2 = -1;  // strength basis: 0 yield, 1 ultimate
    std::array<bool, 2> Option2Enabled{true, true};
    int16_t Check1 = 0;  // "Use AUS Standard Table"
    bool Check1Enabled = true;
    bool OKPressed = false;
};

// The dialog opens: its message titles, the history line, the controls filled from doc. In a
// project holding data only the current unit system and strength basis are enabled.
DescriptionControls Load(const Document& doc, Utilities::MessageTitles& titles, History& history);

// A unit option chosen by the user or by the loading: metric enables the Australian-table box,
// English unticks and disables it.
void Option1_Click(DescriptionControls& c, int16_t index);

// The dialog closes. After OK (or Next Form): a changed unit system and then a changed
// strength basis each start a new project in the new system; then the title, description and
// Australian-table box are stored, the project counts as changed and holding data. Otherwise
// nothing is stored. Either way one history line says which.
void Unload(const DescriptionControls& c, Document& doc, const DesignDefaults& defaults, const Catalogues& cat,
            History& history);

// The description between the document's form (lines joined by CR LF, or a lone CR or LF)
// and the text box's (lines joined by LF).
std::string BoxText(std::string_view stored);
std::string StoredText(std::string_view box);

// Characters of a box text as the document counts them: a line end counts 2 (CR LF).
std::size_t StoredLength(std::string_view box);

// The box after an edit that may have gone over the limit: the inserted part (what After has
// beyond the text it shares with Before at both ends) is cut at its end until the whole fits
// MaxLength; text that was there before is never cut. Cursor is the byte offset just after
// what was kept of the insertion.
struct FittedText {
    std::string Text;
    std::size_t Cursor = 0;
};
FittedText FitToLimit(std::string_view before, std::string_view after, std::size_t maxLength = MaxDescriptionLength);

}  // namespace Description
