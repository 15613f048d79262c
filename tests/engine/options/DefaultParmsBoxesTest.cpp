/*
 * Tests the boxes for the default design parameters. Each quantity has two text boxes, index 0 for
 * English units and 1 for metric, and each box has a caption with a unit suffix. FillDefaultBoxes
 * writes a DesignDefaults into the boxes. LinkPair copies a unit-free quantity's text into its
 * twin box, and CheckDefaultBoxes reports the first bad box with its message, page and focus.
 * DefaultBoxWarnings lists soft warnings, and StoreDefaultBoxes reads the texts back into a
 * DesignDefaults. The tests follow the dialog's order: fill, type, link, check, then store.
 */
#include "options/DefaultParmsBoxes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "OptionsTestSupport.h"

using namespace Options;

namespace {

// The texts and captions one quantity's English and metric boxes should show after filling.
struct Shown {
    Quantity q;
    const char* english;
    const char* metric;
    const char* captionEnglish;
    const char* captionMetric;
};

TEST(DefaultParmsBoxes, FillShowsTheBuiltInDefaultsWithTheirUnitSuffixes) {
    const Shown table[] = {
        {QCMRR, "45", "45", "Coal Mine Roof Rating", "Coal Mine Roof Rating"},
        {QDepthofCover, "400", "150", "Depth of Cover (ft)", "Depth of Cover (m)"},
        {QUnitWeight, "162", "25", "Unit Weight (pcf)", "Unit Weight (kN/m3)"},
        {QEntryWidth, "20", "6.2", "Entry Width (ft)", "Entry Width (m)"},
        {QActualSpan, "60", "20", "Actual Intersection Sum of Diagonals (ft)", "Actual Intersection Sum of Diagonals (m)"},
        {QStabilityFactor, "1", "1", "Stability Factor", "Stability Factor"},
        {QActualBoltLength, "6", "2", "Actual Bolt Length (ft)", "Actual Bolt Length (m)"},
        {QBoltDiameter, "0.75", "20", "Bolt Diameter (in)", "Bolt Diameter (mm)"},
        {QBoltGrade, "75", "520", "Bolt Grade (ksi)", "Bolt Grade (MPa)"},
        {QBoltUTS, "100", "690", "Bolt UTS (ksi)", "Bolt UTS (MPa)"},
        {QBoltsperRow, "4", "4", "Number of Bolts per Row", "Number of Bolts per Row"},
        {QRowSpacing, "4", "1.2", "Row Spacing (ft)", "Row Spacing (m)"},
    };
    DefaultBoxes boxes;
    // A default-constructed DesignDefaults holds the built-in values listed in the table.
    FillDefaultBoxes(boxes, DesignDefaults{});
    for (const Shown& row : table) {
        SCOPED_TRACE(InfoOf(row.q).Box);
        EXPECT_EQ(boxes.Text[row.q][0], row.english);
        EXPECT_EQ(boxes.Text[row.q][1], row.metric);
        EXPECT_EQ(boxes.Caption[row.q][0], row.captionEnglish);
        EXPECT_EQ(boxes.Caption[row.q][1], row.captionMetric);
    }
    // Filling again (the next opening) adds the suffix once, not twice.
    FillDefaultBoxes(boxes, DesignDefaults{});
    EXPECT_EQ(boxes.Caption[QDepthofCover][0], "Depth of Cover (ft)");
}

TEST(DefaultParmsBoxes, OnlyCmrrStabilityFactorAndBoltsPerRowFollowEachOther) {
    // Visits every quantity and both of its boxes. Only the three unit-free quantities copy a
    // change across.
    for (int q = 0; q < QuantityCount; ++q) {
        for (int index : {0, 1}) {
            DefaultBoxes boxes;
            FillDefaultBoxes(boxes, DesignDefaults{});
            boxes.Text[q][index] = "33";
            const bool linked = q == QCMRR || q == QStabilityFactor || q == QBoltsperRow;
            SCOPED_TRACE(BoxName(static_cast<Quantity>(q), index));
            // LinkPair reports whether it changed the twin box. A linked twin now reads "33", and
            // an unlinked twin keeps its own text.
            EXPECT_EQ(LinkPair(boxes, static_cast<Quantity>(q), index), linked);
            EXPECT_EQ(boxes.Text[q][1 - index] == "33", linked);
            // The second call finds both texts equal and returns false. An unlinked quantity
            // returns false anyway.
            EXPECT_FALSE(LinkPair(boxes, static_cast<Quantity>(q), index));  // equal text: no further change
        }
    }
}

// One typed box and the refusal it should cause.
struct CheckCase {
    Quantity q;
    int index;
    const char* text;
    const char* message;  // nullptr: passes
};

TEST(DefaultParmsBoxes, CheckRefusesEachBadBoxWithItsMessagePageAndFocus) {
    // Boundaries shown by the table: CMRR 99 passes and 100 fails. A bolts-per-row value of 2.5
    // passes but 0.5 fails. A blank UTS passes, but a blank entry width or stability factor fails.
    const CheckCase table[] = {
        {QStabilityFactor, 0, "0", "Invalid stability factor"},
        {QStabilityFactor, 0, "", "Invalid stability factor"},
        {QActualBoltLength, 0, "-2", "Invalid actual bolt length"},
        {QActualBoltLength, 1, "abc", "Invalid actual bolt length"},
        {QBoltDiameter, 0, "1e39", "Invalid bolt diameter"},
        {QBoltDiameter, 1, "0", "Invalid bolt diameter"},
        {QBoltGrade, 1, "0", "Invalid bolt grade"},
        {QBoltsperRow, 1, "0", "Invalid number of roof bolts per row"},
        {QBoltsperRow, 1, "0.5", "Invalid number of roof bolts per row"},  // would be stored as 0
        {QBoltsperRow, 1, "40000", "Invalid number of roof bolts per row"},
        {QBoltsperRow, 1, "2.5", nullptr},
        {QRowSpacing, 0, "0", "Invalid roof bolt row spacing"},
        {QCMRR, 0, "100", "Invalid CMRR"},
        {QCMRR, 1, "0", "Invalid CMRR"},
        {QCMRR, 0, "99", nullptr},
        {QDepthofCover, 1, "0", "Invalid depth of cover"},
        {QUnitWeight, 0, "0", "Invalid unit weight"},
        {QUnitWeight, 1, "-25", "Invalid unit weight"},
        {QActualSpan, 1, "0", "Invalid actual intersection span"},
        {QEntryWidth, 0, "", "Invalid entry width"},
        {QBoltUTS, 0, "", nullptr},  // a blank UTS is stored as 0
        {QBoltUTS, 0, "abc", "Invalid bolt UTS"},  // text is read whole or refused
        {QDepthofCover, 0, "1,250", "Invalid depth of cover"},
        {QRowSpacing, 1, "40(0", "Invalid roof bolt row spacing"},
        {QBoltUTS, 1, "1e39", "Invalid bolt UTS"},
    };
    for (const CheckCase& row : table) {
        DefaultBoxes boxes;
        FillDefaultBoxes(boxes, DesignDefaults{});
        boxes.Text[row.q][row.index] = row.text;
        // Copies a linked quantity's text to its twin, as the dialog does while typing, so both
        // boxes hold the bad text.
        if (InfoOf(row.q).Linked) LinkPair(boxes, row.q, row.index);
        SCOPED_TRACE(BoxName(row.q, row.index) + " = " + row.text);
        const auto failure = CheckDefaultBoxes(boxes);
        if (!row.message) {
            EXPECT_FALSE(failure.has_value());
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->Message, row.message);
        // A linked pair holds one text: its English box fails first.
        const int failing = InfoOf(row.q).Linked ? 0 : row.index;
        // English boxes sit on page 1 and metric boxes on page 2.
        EXPECT_EQ(failure->Page, failing == 0 ? 1 : 2);
        EXPECT_EQ(failure->Focus, BoxName(row.q, failing));
    }
}

TEST(DefaultParmsBoxes, TheFirstFailingCheckInOrderIsTheOneReported) {
    DefaultBoxes boxes;
    FillDefaultBoxes(boxes, DesignDefaults{});
    // Two bad boxes: the English entry width on page 1 and the metric bolt length on page 2. The
    // bolt length is reported, so checks run in a fixed order of quantities, not in page order.
    boxes.Text[QEntryWidth][0] = "0";
    boxes.Text[QActualBoltLength][1] = "0";
    const auto failure = CheckDefaultBoxes(boxes);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Message, "Invalid actual bolt length");
    EXPECT_EQ(failure->Page, 2);
    EXPECT_EQ(failure->Focus, "txtActualBoltLength_1");
}

TEST(DefaultParmsBoxes, WarningsForALowCmrrAndAStabilityFactorBelowOne) {
    struct Case {
        const char* cmrr;
        const char* sf;
        std::vector<std::string> focus;
    };
    // CMRR 35 gives no warning and 34 does, so the CMRR warning starts below 35. When both apply,
    // the CMRR warning comes first.
    const Case table[] = {
        {"45", "1", {}},
        {"30", "1", {"txtCMRR_0"}},
        {"35", "0.9", {"txtStabilityFactor_0"}},
        {"34", "0.5", {"txtCMRR_0", "txtStabilityFactor_0"}},
    };
    for (const Case& row : table) {
        DefaultBoxes boxes;
        FillDefaultBoxes(boxes, DesignDefaults{});
        boxes.Text[QCMRR][0] = row.cmrr;
        boxes.Text[QStabilityFactor][0] = row.sf;
        const auto warnings = DefaultBoxWarnings(boxes);
        ASSERT_EQ(warnings.size(), row.focus.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].Focus, row.focus[i]);
            // Warnings look only at the English boxes, so each one points at page 1.
            EXPECT_EQ(warnings[i].Page, 1);
        }
    }
    DefaultBoxes boxes;
    FillDefaultBoxes(boxes, DesignDefaults{});
    boxes.Text[QCMRR][0] = "30";
    // A CMRR warning asks whether to accept the value, while the stability factor warning does
    // not.
    EXPECT_EQ(DefaultBoxWarnings(boxes)[0].Message,
              "WARNING:  CMRR outside range of case history data base.  DELK may not be valid.  Accept Value ?");
    boxes.Text[QCMRR][0] = "45";
    boxes.Text[QStabilityFactor][0] = "0.9";
    EXPECT_EQ(DefaultBoxWarnings(boxes)[0].Message,
              "WARNING:  Stability Factor is less than 1.0 DELK is probably not valid.");
}

TEST(DefaultParmsBoxes, StoreTakesEveryBoxTheUnitWeightsIncluded) {
    DefaultBoxes boxes;
    FillDefaultBoxes(boxes, DesignDefaults{});
    boxes.Text[QCMRR] = {"37.5", "37.5"};
    boxes.Text[QBoltsperRow] = {"2.5", "2.5"};
    boxes.Text[QUnitWeight] = {"150", "23.5"};
    boxes.Text[QBoltUTS] = {"abc", "700x"};
    boxes.Text[QDepthofCover] = {"650", "200"};
    DesignDefaults d;
    StoreDefaultBoxes(boxes, d);
    // Whole-number fields round half to even. CMRR 37.5 becomes 38, bolts per row 2.5 becomes 2,
    // and 3.5 becomes 4 further down.
    EXPECT_EQ(d.DefaultCMRR, 38);
    EXPECT_EQ(d.DefaultNumberBoltsPerRow, 2);
    EXPECT_EQ(d.DefaultENGUnitWeight, 150.0f);
    EXPECT_EQ(d.DefaultMETUnitWeight, 23.5f);
    // Storing reads a leading number: "abc" becomes 0 and "700x" becomes 700. Checking refuses
    // both texts, so this only matters when store runs without a check.
    EXPECT_EQ(d.DefaultENGBoltUTS, 0.0f);
    EXPECT_EQ(d.DefaultMETBoltUTS, 700.0f);
    // The English and metric depth of cover are stored from their own boxes and are not converted
    // from each other.
    EXPECT_EQ(d.DefaultENGDepthofCover, 650.0f);
    EXPECT_EQ(d.DefaultMETDepthofCover, 200.0f);
    boxes.Text[QBoltsperRow] = {"3.5", "3.5"};
    StoreDefaultBoxes(boxes, d);
    EXPECT_EQ(d.DefaultNumberBoltsPerRow, 4);
}

}  // namespace
