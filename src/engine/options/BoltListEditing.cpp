/*
 * Edits the bolt grade, UTS and diameter lists of three editors as list boxes, then writes them
 * back. Each editor and kind pair maps through ListOf to one catalogue list; the Australian grade
 * has none, and HasList rules it out everywhere. FillBoltList copies catalogue entries into a box,
 * and AddBolt and DeleteBolt change only the box's items. On OK, CheckBoltPairs is the check for
 * grade and UTS lists that no longer pair, and SaveBoltLists stores every box into the catalogues.
 */
#include "options/BoltListEditing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "options/CatalogueValues.h"
#include "text/NumberText.h"

namespace Options {
namespace {

constexpr std::array<const char*, KindCount> KindNames{"grade", "UTS", "diameter"};
constexpr std::array<const char*, KindCount> KindNamesCapital{"Grade", "UTS", "Diameter"};
constexpr std::array<const char*, KindCount> ListNames{"lstBoltGrade", "lstBoltUTS", "lstBoltDiam"};

// Folds editor and kind into one number so the switch below can case on both at once; constexpr
// lets it serve as a case label.
constexpr int Key(int editor, int kind) { return editor * KindCount + kind; }

// The catalogue list behind an editor's list; no entries for the Australian grade list.
template <class C>
CatalogueList<C> ListOf(C& cat, int editor, int kind) {
    switch (Key(editor, kind)) {
        case Key(EditorEnglish, KindGrade): return Ref<C>(cat.BoltGradeENG, cat.BoltGradeIndexENG);
        case Key(EditorEnglish, KindUTS): return Ref<C>(cat.BoltUTSENG, cat.BoltUTSIndexENG);
        case Key(EditorEnglish, KindDiameter): return Ref<C>(cat.BoltDiamENG, cat.BoltDiamIndexENG);
        case Key(EditorMetric, KindGrade): return Ref<C>(cat.BoltGradeMET, cat.BoltGradeIndexMET);
        case Key(EditorMetric, KindUTS): return Ref<C>(cat.BoltUTSMET, cat.BoltUTSIndexMET);
        case Key(EditorMetric, KindDiameter): return Ref<C>(cat.BoltDiamMET, cat.BoltDiamIndexMET);
        case Key(EditorAustralian, KindUTS): return Ref<C>(cat.BoltUTSMETAUS, cat.BoltUTSIndexMETAUS);
        case Key(EditorAustralian, KindDiameter):
            return Ref<C>(cat.BoltDiamMETAUS, cat.BoltDiamIndexMETAUS);
        // Any pair outside the table also gets an empty list here.
        default: return {};
    }
}

bool HasList(int editor, int kind) {
    return editor >= 0 && editor < EditorCount && kind >= 0 && kind < KindCount &&
           !(editor == EditorAustralian && kind == KindGrade);
}

// Only spaces and tabs count as blank; the empty string is blank too.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

int BoltListCapacity(int editor) {
    return editor == EditorAustralian ? Catalogues::AusListCapacity : Catalogues::ListCapacity;
}

std::string BoltListName(int editor, int kind) {
    // Kind indexes the name table without a check, so it must lie from 0 to KindCount less one.
    return std::string(ListNames[static_cast<std::size_t>(kind)]) + "_" + NumberText::IntText(editor);
}

void FillBoltList(OptionsControls& c, int editor, int kind) {
    if (!HasList(editor, kind)) return;
    ListBox& list = c.Bolts[static_cast<std::size_t>(editor)].Lists[static_cast<std::size_t>(kind)];
    // as_const makes ListOf deduce a const catalogue, so filling cannot write to the working copy.
    // The selection is cleared because the old index may not fit the new items.
    list.Items = EntryTexts(ListOf(std::as_const(c.Work), editor, kind));
    list.ListIndex = -1;
}

void ChooseBoltKind(BoltListEditor& e, int editor, int kind) {
    e.Kind = static_cast<OptionIndex>(kind);
    // Choosing the Australian grade kind leaves all three lists disabled, since that pair has no
    // list.
    for (int k = 0; k < KindCount; ++k) e.Lists[static_cast<std::size_t>(k)].Enabled = k == kind && HasList(editor, k);
}

int ChosenBoltKind(const BoltListEditor& e, int editor) {
    if (e.Kind >= 0) return e.Kind;
    // A negative Kind means no option is on. The Australian editor falls back to UTS because it
    // has no grade list.
    return editor == EditorAustralian ? KindUTS : KindGrade;
}

std::optional<std::string> AddBolt(BoltListEditor& e, int editor) {
    const int kind = ChosenBoltKind(e, editor);
    // A pair without a list returns no message and changes nothing.
    if (!HasList(editor, kind)) return std::nullopt;
    ListBox& list = e.Lists[static_cast<std::size_t>(kind)];
    const std::string kindName = KindNames[static_cast<std::size_t>(kind)];
    // The checks run in this order, so a blank box on a full list reports the blank box. The
    // duplicate test compares text, so "10" and "10.0" can both be listed.
    if (IsBlank(e.txtItem)) return "Please enter a value in the text box above.";
    if (!CatalogueNumber(e.txtItem)) return "Please enter a number in the text box above.";
    if (static_cast<int>(list.Items.size()) >= BoltListCapacity(editor))
        return "Maximum " + kindName + " entries have been reached. Please delete a value first";
    if (std::find(list.Items.begin(), list.Items.end(), e.txtItem) != list.Items.end())
        return std::string(KindNamesCapital[static_cast<std::size_t>(kind)]) + " entry exists. New value not added";
    list.Items.push_back(e.txtItem);
    return std::nullopt;
}

std::optional<std::string> DeleteBolt(BoltListEditor& e, int editor) {
    const int kind = ChosenBoltKind(e, editor);
    if (!HasList(editor, kind)) return std::nullopt;
    ListBox& list = e.Lists[static_cast<std::size_t>(kind)];
    if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size()))
        return "Please select a " + std::string(KindNames[static_cast<std::size_t>(kind)]) + " value to delete";
    list.Items.erase(list.Items.begin() + list.ListIndex);
    // The selection is cleared, not moved to a neighbouring entry.
    list.ListIndex = -1;
    return std::nullopt;
}

void ResetDefaultBolt(OptionsControls& c, int editor) {
    if (editor < 0 || editor >= EditorCount) return;
    if (editor == EditorEnglish) {
        DELK::InitBoltTablesENG(c.Work);
    } else {
        DELK::InitBoltTablesMET(c.Work);
    }
    // Only the chosen kind's list is refilled.
    FillBoltList(c, editor, ChosenBoltKind(c.Bolts[static_cast<std::size_t>(editor)], editor));
}

std::optional<OptionsFailure> CheckBoltPairs(const OptionsControls& c) {
    // The Australian editor is not checked, since it has no grade list to pair.
    for (int editor : {EditorEnglish, EditorMetric}) {
        const BoltListEditor& e = c.Bolts[static_cast<std::size_t>(editor)];
        const auto grades = e.Lists[KindGrade].Items.size();
        const auto strengths = e.Lists[KindUTS].Items.size();
        if (grades == strengths) continue;
        // The failure points at the longer list: 5 grades against 4 UTS values names that editor's
        // grade list, on its own page.
        return OptionsFailure{"The bolt grade and bolt UTS lists must hold the same number of entries, since "
                              "each grade pairs with the UTS in the same place (now " +
                                  NumberText::IntText(static_cast<long long>(grades)) + " grades and " +
                                  NumberText::IntText(static_cast<long long>(strengths)) + " UTS values)",
                              static_cast<int16_t>(editor == EditorEnglish ? PageEnglish : PageMetric),
                              BoltListName(editor, grades > strengths ? KindGrade : KindUTS)};
    }
    return std::nullopt;
}

void SaveBoltLists(const OptionsControls& c, Catalogues& cat) {
    // Every pair that has a list is stored, not only the chosen kind.
    for (int editor = 0; editor < EditorCount; ++editor)
        for (int kind = 0; kind < KindCount; ++kind)
            if (HasList(editor, kind))
                StoreEntries(c.Bolts[static_cast<std::size_t>(editor)].Lists[static_cast<std::size_t>(kind)].Items,
                             ListOf(cat, editor, kind));
}

}  // namespace Options
