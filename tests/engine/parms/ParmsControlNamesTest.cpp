/*
 * Checks the parameter dialog's control-name tables. Names taken from all six tables must be
 * unique, and every stored numeric field must have a control of its name. Each table entry's Field
 * accessor must return the very member of ParmsControls that its name denotes. SplitElementName
 * must split "array(index)" names into the array name and the index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "parms/ParmsControlNames.h"
#include "parms/ParmsFields.h"

namespace {

// A set insert reports false on a repeated name, so each duplicate fails with that name. The
// generic lambda accepts whatever each table accessor returns, as long as its entries have a Name.
std::set<std::string> AllNames() {
    std::set<std::string> names;
    auto add = [&](auto span) {
        for (const auto& n : span) EXPECT_TRUE(names.insert(std::string(n.Name)).second) << n.Name;
    };
    add(Parms::TextBoxes());
    add(Parms::ReadoutLabels());
    add(Parms::ComboBoxes());
    add(Parms::CheckBoxes());
    add(Parms::OptionArrays());
    add(Parms::BoltGrids());
    return names;
}

}  // namespace

TEST(ParmsControlNames, EveryNameIsUniqueAndEveryStoredNumberHasItsBox) {
    const std::set<std::string> names = AllNames();
    for (const Parms::NumericField& field : Parms::StoredNumericFields())
        EXPECT_TRUE(names.count(std::string(field.Name))) << field.Name;
}

// Comparing addresses proves that Field returns a reference into c itself. A trailing digit in a
// name is one-based: "txtStabFactorInter3" reaches index 2. A parenthesised index is zero-based:
// "chkSecEntries(1)" reaches index 1.
TEST(ParmsControlNames, EachEntryReachesTheFieldOfItsName) {
    Parms::ParmsControls c;
    const struct {
        std::string_view name;
        const std::string* field;
    } texts[] = {{"txtCMRR", &c.txtCMRR}, {"txtSupportNumberSecInter", &c.txtSupportNumberSecInter}};
    for (const auto& t : texts) {
        for (const auto& n : Parms::TextBoxes()) {
            if (n.Name == t.name) { EXPECT_EQ(&n.Field(c), t.field) << t.name; }
        }
    }
    for (const auto& n : Parms::ReadoutLabels()) {
        if (n.Name == "txtStabFactorInter3") { EXPECT_EQ(&n.Field(c), &c.txtStabFactorInter[2]); }
    }
    for (const auto& n : Parms::CheckBoxes()) {
        if (n.Name == "chkSecEntries(1)") { EXPECT_EQ(&n.Field(c), &c.chkSecEntries[1]); }
    }
}

// Only a name ending in parenthesised digits is split. A missing closing parenthesis, a non-digit
// index or empty parentheses leave the whole name as the array, with index -1.
TEST(ParmsControlNames, ElementNamesSplitIntoArrayAndIndex) {
    const struct {
        std::string_view name;
        std::string_view array;
        int index;
    } cases[] = {
        {"chkSecInter(3)", "chkSecInter", 3},
        {"optCableCapModeSecEntry(0)", "optCableCapModeSecEntry", 0},
        {"txtCMRR", "txtCMRR", -1},
        {"bad(", "bad(", -1},
        {"bad(x)", "bad(x)", -1},
        {"bad()", "bad()", -1},
    };
    for (const auto& k : cases) {
        const Parms::ArrayElement e = Parms::SplitElementName(k.name);
        EXPECT_EQ(e.Array, k.array) << k.name;
        EXPECT_EQ(e.Index, k.index) << k.name;
    }
}
