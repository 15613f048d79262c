/*
 * Moves the description dialog's state between the document and DescriptionControls. Load fills
 * the controls, the window edits them, and Unload writes them back only when OKPressed is set.
 * When the unit system or strength basis changed, Unload starts a new project before writing
 * anything else. The text helpers convert line ends between the stored CR LF form and the box's LF
 * form, and they measure and cut box text by UTF-8 character.
 */
#include "parms/DescriptionDialog.h"

#include <algorithm>

#include "project/ProjectDescription.h"

namespace Description {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset just after the character that starts at Offset.
std::size_t NextCharacter(std::string_view s, std::size_t offset) {
    // Steps past the lead byte first, so offset must be below s.size(); a three-byte character at
    // 0 gives 3.
    ++offset;
    while (offset < s.size() && IsContinuationByte(s[offset])) ++offset;
    return offset;
}

// A box LF becomes CR LF when stored, so it counts 2.
std::size_t CharacterCost(char first) { return first == '\n' ? 2 : 1; }

}  // namespace

DescriptionControls Load(const Document& doc, Utilities::MessageTitles& titles, History& history) {
    Utilities::SetMessageTitles(titles, FormNumber);
    history.AddHistory(EditingLine);
    DescriptionControls c;
    c.OKPressed = false;
    c.Text1 = doc.ProjTitle;
    c.Text2 = BoxText(doc.ProjDescription);
    const bool locked = doc.ProjHasData == FlagTrue;
    // Only the current choice stays open once the project holds data.
    c.Option1Enabled = {!locked, !locked};
    c.Option1 = -1;
    if (doc.UnitSystem == 0 || doc.UnitSystem == 1) {
        c.Option1 = doc.UnitSystem;
        // Run as if clicked so that the Australian-table box's enabled state follows the stored
        // units.
        Option1_Click(c, c.Option1);
        c.Option1Enabled[static_cast<std::size_t>(doc.UnitSystem)] = true;
    }
    c.Option2Enabled = {!locked, !locked};
    c.Option2 = -1;
    if (doc.GradeBasis == 0 || doc.GradeBasis == 1) {
        c.Option2 = doc.GradeBasis;
        c.Option2Enabled[static_cast<std::size_t>(doc.GradeBasis)] = true;
    }
    // After the unit option: a stored 1 shows ticked even where the box is disabled.
    c.Check1 = doc.UseAUSTable;
    return c;
}

void Option1_Click(DescriptionControls& c, int16_t index) {
    if (index != 0) {
        c.Check1Enabled = true;
    } else {
        c.Check1 = 0;
        c.Check1Enabled = false;
    }
}

void Unload(const DescriptionControls& c, Document& doc, const DesignDefaults& defaults, const Catalogues& cat,
            History& history) {
    if (!c.OKPressed) {
        history.AddHistory(NotModifiedLine);
        return;
    }
    const auto startNewProject = [&] {
        DELK::FileNew(doc, defaults, cat, doc.UnitSystem, doc.GradeBasis, DELK::FileNewAfterUnitChange, history);
    };
    // No option chosen reads as the first one.
    const int16_t units = std::max<int16_t>(c.Option1, 0);
    if (units != doc.UnitSystem) {
        // Assigned before the call because FileNew is given doc.UnitSystem and doc.GradeBasis.
        doc.UnitSystem = units;
        startNewProject();
    }
    const int16_t basis = std::max<int16_t>(c.Option2, 0);
    // If both changed, FileNew runs twice, the second time with both new values.
    if (basis != doc.GradeBasis) {
        doc.GradeBasis = basis;
        startNewProject();
    }
    // The title is one line of the project file and of the report.
    doc.ProjTitle = Utilities::OneLine(c.Text1);
    doc.ProjDescription = StoredText(c.Text2);
    doc.UseAUSTable = c.Check1;
    history.AddHistory(ModifiedLine);
    doc.ProjSaved = FlagFalse;
    doc.ProjEmpty = FlagFalse;
    doc.ProjHasData = FlagTrue;
}

std::string BoxText(std::string_view stored) {
    std::string box;
    box.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\r') {
            // A CR LF pair or a lone CR becomes one LF: "a\r\nb\rc" gives "a\nb\nc".
            if (i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
            box += '\n';
        } else {
            box += stored[i];
        }
    }
    return box;
}

std::string StoredText(std::string_view box) {
    std::string stored;
    stored.reserve(box.size() + box.size() / 16);
    for (char ch : box) {
        if (ch == '\n') stored += "\r\n";
        else if (ch != '\r') stored += ch;
    }
    return stored;
}

std::size_t StoredLength(std::string_view box) {
    std::size_t n = 0;
    // Counts characters, not bytes: "é\n" is three bytes but counts 1 + 2 = 3.
    for (std::size_t i = 0; i < box.size(); i = NextCharacter(box, i)) n += CharacterCost(box[i]);
    return n;
}

FittedText FitToLimit(std::string_view before, std::string_view after, std::size_t maxLength) {
    if (StoredLength(after) <= maxLength) return {std::string(after), after.size()};
    // The shared beginning and end, on character boundaries, not overlapping.
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    while (prefix > 0 && prefix < after.size() && IsContinuationByte(after[prefix])) --prefix;
    std::size_t suffix = 0;
    // Bounding by shorter - prefix keeps head and tail from overlapping in either string.
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && IsContinuationByte(after[after.size() - suffix])) --suffix;

    const std::string_view head = after.substr(0, prefix);
    const std::string_view inserted = after.substr(prefix, after.size() - prefix - suffix);
    const std::string_view tail = after.substr(after.size() - suffix);
    const std::size_t kept = StoredLength(head) + StoredLength(tail);
    // When the kept text alone reaches the limit, the insertion is dropped whole and the result
    // can stay over maxLength.
    std::size_t budget = kept < maxLength ? maxLength - kept : 0;
    std::size_t end = 0;
    // Example: before "abc", after "abXYZc", max 4 gives head "ab", inserted "XYZ", tail "c", kept
    // 3 and budget 1. Only X fits, so the text becomes "abXc" with cursor 3.
    while (end < inserted.size() && CharacterCost(inserted[end]) <= budget) {
        budget -= CharacterCost(inserted[end]);
        end = NextCharacter(inserted, end);
    }
    FittedText fitted;
    fitted.Text.reserve(prefix + end + suffix);
    fitted.Text.append(head).append(inserted.substr(0, end)).append(tail);
    fitted.Cursor = prefix + end;
    return fitted;
}

}  // namespace Description
