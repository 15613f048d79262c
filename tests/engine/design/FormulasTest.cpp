#include "design/Formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "SampleProjects.h"

namespace {

using SampleProjects::BuiltInCatalogues;

// ---- Primary support ----

TEST(PrimaryFormulas, SuggestedAndMinimumSumOfDiagonals) {
    EXPECT_NEAR(DELK::CalcSuggestedSumDiagonals(50), 65.1, 1e-5);
    EXPECT_NEAR(DELK::CalcMinSumDiagonals(20, 0), 32.2843, 5e-5);
    // The metric margin is 4 m in feet; W is in feet in both systems.
    EXPECT_NEAR(DELK::CalcMinSumDiagonals(20, 1), 41.4076, 5e-5);
}

TEST(PrimaryFormulas, SuggestedPSUP) {
    // 4.95 ln 400 - 17.9 ln 30 + 36.4 = 5.17632 with a span factor of 1.
    const float p0 = 5.176316f;
    struct Case {
        const char* what;
        float SF, Iss, Is, H, CMRR;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"CMRR 20 is the floor", 1, 65.1f, 60, 400, 20, 3.0f},
        {"CMRR 20 before the depth test", 1, 65.1f, 60, -5, 20, 3.0f},
        {"CMRR 21 with no cover", 1, 54.08f, 60, 0, 21, 0.0f},
        {"negative cover", 1, 65.1f, 60, -1, 50, 0.0f},
        {"span factor 1", 1, 65.1f, 65.1f, 400, 50, p0},
        {"2.99 is raised to 3.0", 2.99f / p0, 65.1f, 65.1f, 400, 50, 3.0f},
        {"3.01 stays", 3.01f / p0, 65.1f, 65.1f, 400, 50, 3.01f},
        {"actual span below the suggested", 1, 65.1f, 60, 400, 50, 4.397049f},
        {"no suggested span", 1, 0, 60, 400, 50, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = DELK::CalcSuggestedPSUP(c.SF, c.Iss, c.Is, c.H, c.CMRR);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.expected, 2e-5);
        }
    }
}

TEST(PrimaryFormulas, SuggestedBoltLength) {
    struct Case {
        const char* what;
        float Is, H, CMRR;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"usual", 60, 400, 45, 4.898569f},
        {"no cover takes log factor 1", 100, 0, 10, 6.567807f},
        {"short results are raised to 4", 60, 0, 45, 4.0f},
        {"CMRR 100", 60, 400, 100, 4.0f},
        {"CMRR above 100", 60, 400, 101, std::nullopt},
        {"negative depth", 60, -10, 45, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = DELK::CalcSuggestedBoltLength(c.Is, c.H, c.CMRR);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.expected, 2e-5);
        }
    }
}

TEST(PrimaryFormulas, Log10) {
    EXPECT_EQ(Utilities::Log10(0), 1.0);
    EXPECT_NEAR(*Utilities::Log10(400), 2.60206, 1e-5);
    EXPECT_DOUBLE_EQ(*Utilities::Log10(100), 2.0);
    EXPECT_FALSE(Utilities::Log10(-1).has_value());
    EXPECT_FALSE(Utilities::Log10(std::nan("")).has_value());
}

// A 0.75 in bolt of grade 60 (ultimate 90) in a 20 ft entry, 4 per row on 4 ft rows, 6 ft long.
TEST(PrimaryFormulas, BoltPatternIndices) {
    const Catalogues c = BuiltInCatalogues();
    const double yieldKips = 26.50718;     // 0.5625 * 60 * pi / 4
    const double ultimateKips = 39.76078;  // 0.5625 * 90 * pi / 4
    const double psup = 6 * 4 * yieldKips / 80;
    const double prsup = 6 * 4 * ultimateKips / 80;
    for (int16_t basis : {0, 1}) {
        SCOPED_TRACE(basis);
        const float F = basis == 0 ? 60.0f : 90.0f;  // the same steel on either basis
        EXPECT_NEAR(*DELK::CalcActualPSUP(6, 4, 0.75f, F, 4, 20, basis, c), psup, 1e-4);
        EXPECT_NEAR(*DELK::CalcPRSUP(6, 4, 0.75f, F, 4, 20, basis, c), prsup, 1e-4);
        EXPECT_NEAR(*DELK::CalcRDI(6, 4, 0.75f, F, 4, 20, basis, c), 14.5 * prsup, 2e-3);
    }
}

TEST(PrimaryFormulas, SecondaryIndices) {
    EXPECT_NEAR(*DELK::CalcSecondaryPRSUP(6, 4, 20, 4, 20), 6.0, 1e-6);
    EXPECT_NEAR(*DELK::CalcBoltSRDI(6, 4, 20, 4, 20), 87.0, 1e-5);
    // The cable's 0.33 comes off its length: (10 - 0.33) * 2 * 50 / 100 = 9.67.
    EXPECT_NEAR(*DELK::CalcCableSRDI(10, 2, 50, 5, 20), 14.5 * 9.67, 1e-4);
}

TEST(PrimaryFormulas, ZeroSpacingOrWidthCannotBeComputed) {
    const Catalogues c = BuiltInCatalogues();
    for (auto [S, W] : {std::pair{0.0f, 20.0f}, std::pair{4.0f, 0.0f}}) {
        SCOPED_TRACE(S);
        EXPECT_FALSE(DELK::CalcActualPSUP(6, 4, 0.75f, 60, S, W, 0, c));
        EXPECT_FALSE(DELK::CalcRDI(6, 4, 0.75f, 60, S, W, 0, c));
        EXPECT_FALSE(DELK::CalcPRSUP(6, 4, 0.75f, 60, S, W, 0, c));
        EXPECT_FALSE(DELK::CalcSecondaryPRSUP(6, 4, 20, S, W));
        EXPECT_FALSE(DELK::CalcCableSRDI(10, 2, 50, S, W));
        EXPECT_FALSE(DELK::CalcBoltSRDI(6, 4, 20, S, W));
    }
}

TEST(PrimaryFormulas, ResultsTooLargeForAFloatCannotBeComputed) {
    EXPECT_FALSE(DELK::CalcSecondaryPRSUP(3e38f, 3e38f, 1, 1, 1));
    EXPECT_FALSE(DELK::CalcSuggestedPSUP(3e38f, 65.1f, 3e38f, 400, 50));
}

// The indices hold the capacity C and the intensity Q as floats before going on; a value kept
// in double instead lands one or two float steps away, so these figures are compared exactly.
TEST(PrimaryFormulas, IndicesHoldCapacityAndIntensityAsFloats) {
    const Catalogues c = BuiltInCatalogues();
    struct Case {
        const char* what;
        std::optional<float> got;
        float expected;  // double-free result: 1.7257283926 and so on
    };
    const Case cases[] = {
        // C = 0.625^2 * 60 * pi / 4 held as a float, then 2.5 * 3 * C / 80.
        {"actual PSUP", DELK::CalcActualPSUP(2.5f, 3, 0.625f, 60, 4, 20, 0, c),
         1.7257285118103027f},  // 1.7257283926 with C in double
        // C at the ultimate strength of grade 75 (100 ksi), Q held, times 14.5.
        {"RDI", DELK::CalcRDI(6, 4, 0.625f, 75, 4, 20, 0, c), 133.45631408691406f},  // 133.4563293
        {"roof-bolt SRDI", DELK::CalcBoltSRDI(2.5f, 2, 2.5f, 5, 6.2f),
         5.846774101257324f},  // 5.8467745781 with Q in double
        {"cable SRDI", DELK::CalcCableSRDI(10, 2, 26.4f, 5, 20),
         74.03352355957031f},  // 74.0335159302 with Q in double
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        ASSERT_TRUE(cs.got.has_value());
        EXPECT_EQ(*cs.got, cs.expected);
    }
}

// ---- Capacities ----

TEST(CapacityFormulas, BoltCapacities) {
    EXPECT_NEAR(DELK::BoltCapacity(60, 0.75f), 26.5072, 5e-5);
    EXPECT_NEAR(DELK::BoltCapacityKN(60, 0.75f), 117.9098, 5e-5);
    EXPECT_NEAR(DELK::BoltCapacityASTM(75, 0.75f, 0), 16.567, 5e-4);
    EXPECT_NEAR(DELK::BoltCapacityASTM(75, 0.75f, 1), 147.387, 5e-4);
    const Catalogues c = BuiltInCatalogues();
    EXPECT_NEAR(DELK::BoltCapacityFromGrade(75, 0.75f, c), DELK::BoltCapacity(100, 0.75f), 1e-9);
    EXPECT_NEAR(DELK::BoltCapacityFromUTS(100, 0.75f, c), DELK::BoltCapacity(75, 0.75f), 1e-9);
    EXPECT_NEAR(DELK::BoltCapacityFromGradeKN(60, 0.75f, c), DELK::BoltCapacityKN(90, 0.75f),
                1e-9);
}

// The kN capacity holds the kips as a float before converting; the metric strength rule holds
// each step as a float.
TEST(CapacityFormulas, HeldAsFloatsBetweenSteps) {
    EXPECT_DOUBLE_EQ(DELK::BoltCapacityKN(55, 0.875f), 147.11432463354654);  // not 147.1143317
    EXPECT_EQ(DELK::UTSToGradeMetric(407, BuiltInCatalogues()), 184.09275817871094f);  // not 184.0927734
}

TEST(CapacityFormulas, GradeAndStrengthConversions) {
    const Catalogues c = BuiltInCatalogues();
    struct Case {
        const char* what;
        float (*convert)(float, const Catalogues&);
        float in;
        float expected;
    };
    const Case cases[] = {
        {"grade 75", DELK::GradeToUTS, 75, 100},
        {"grade 100", DELK::GradeToUTS, 100, 125},
        {"grade 50 not listed", DELK::GradeToUTS, 50, 80},
        {"near 75 is not 75", DELK::GradeToUTS, 75.0001f, static_cast<float>(0.9 * 75.0001f + 35)},
        {"UTS 116", DELK::UTSToGrade, 116, 90},
        {"UTS 80 not listed", DELK::UTSToGrade, 80, 50},
        {"690 MPa", DELK::UTSToGradeMetric, 690, 520},
        {"500 MPa not listed", DELK::UTSToGradeMetric, 500, 287.42609f},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        EXPECT_NEAR(cs.convert(cs.in, c), cs.expected, 1e-4);
    }
}

TEST(CapacityFormulas, PairingFollowsTheEditedLists) {
    Catalogues c = BuiltInCatalogues();
    c.BoltUTSIndexENG = 2;  // the grade list is now longer than the UTS list
    EXPECT_EQ(DELK::GradeToUTS(75, c), 0);
    EXPECT_EQ(DELK::BoltCapacityFromGrade(75, 0.75f, c), 0);
    EXPECT_EQ(DELK::GradeToUTS(55, c), 85);

    c = BuiltInCatalogues();
    c.BoltGradeENG[4] = 75;  // a second grade 75: the first one's pair is used
    EXPECT_EQ(DELK::GradeToUTS(75, c), 100);

    c = BuiltInCatalogues();
    c.BoltGradeIndexMET = 1;
    EXPECT_EQ(DELK::UTSToGradeMetric(690, c), 0);
}

TEST(CapacityFormulas, DamagedLastIndexesStayInsideTheLists) {
    Catalogues c = BuiltInCatalogues();
    c.BoltGradeIndexENG = 30000;
    c.BoltUTSIndexENG = 30000;
    c.CableIndexMET = 500;
    EXPECT_EQ(DELK::GradeToUTS(75, c), 100);
    EXPECT_NEAR(DELK::GradeToUTS(1, c), 35.9, 1e-5);
    EXPECT_EQ(DELK::CableCapacityFromDiameter(31, 1, c), 880);
    c.CableIndexENG = -5;
    EXPECT_EQ(DELK::CableCapacityFromDiameter(0.6f, 0, c), 0);
}

TEST(CapacityFormulas, CableCapacityFromDiameter) {
    const Catalogues c = BuiltInCatalogues();
    struct Case {
        float diameter;
        int16_t units;
        float expected;
    };
    const Case cases[] = {
        {31, 1, 880},       // two rows of 31 mm: the last one wins
        {21.8f, 1, 590},
        {28, 1, 635},
        {0.6f, 0, 26.4f},
        {0.7f, 0, 35.7f},
        {0.65f, 0, 0},      // not in the list
        {31, 0, 0},         // an English project looks in the English list
        {15.2f, 2, 235},    // any nonzero unit system is metric
    };
    for (const Case& cs : cases)
        EXPECT_EQ(DELK::CableCapacityFromDiameter(cs.diameter, cs.units, c), cs.expected)
            << cs.diameter << " units " << cs.units;
    // A diameter read from text as a double matches the list's float.
    EXPECT_EQ(DELK::CableCapacityFromDiameter(static_cast<float>(0.6), 0, c), 26.4f);
}

// ---- Rock loads ----

TEST(RockLoadFormulas, Entry) {
    struct Case {
        const char* what;
        float angle, W, g, h;
        float load, height;
        bool lowered;
    };
    const Case cases[] = {
        {"trapezoid", 30, 20, 162, 8, 9.9670f, 8, false},
        {"triangle", 30, 20, 162, 20, 14.0296f, 17.3205f, true},
        {"vertical sides", 0, 20, 162, 8, 12.96f, 8, false},
        {"vertical sides, no width", 0, -20, 162, 8, 0, 8, false},
        {"no height", 30, 20, 162, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = DELK::CalcRockLoadEntry(c.angle, c.W, c.g, c.h);
        EXPECT_NEAR(got.Load, c.load, 5e-5);
        EXPECT_NEAR(got.Height, c.height, 5e-5);
        EXPECT_EQ(got.HeightLowered, c.lowered);
    }
}

TEST(RockLoadFormulas, Intersection) {
    // Sum of diagonals 60 ft: r = 21.2132, t = 11.9756, 2259.88 cubic ft.
    EXPECT_NEAR(DELK::CalcRockLoadIntersection(30, 20, 60, 162, 8), 183.05, 5e-3);
    EXPECT_EQ(DELK::CalcRockLoadIntersection(30, 20, 60, 162, 20), 0);  // sides meet below h
    // The entry width is not read.
    EXPECT_EQ(DELK::CalcRockLoadIntersection(30, 20, 60, 162, 8),
              DELK::CalcRockLoadIntersection(30, 999, 60, 162, 8));
    // A negative volume of weightless rock is 0, not -0.
    EXPECT_FALSE(std::signbit(DELK::CalcRockLoadIntersection(30, 20, 60, 0, -1)));
    EXPECT_FALSE(std::signbit(DELK::CalcRockLoadEntry(30, 20, 0, -1).Load));
    // Vertical sides: a square prism of side r.
    EXPECT_NEAR(DELK::CalcRockLoadIntersection(0, 20, 60, 162, 8), 450.0 * 8 * 162 / 2000, 1e-3);
}

// An angle so small that it is 0 in radians as a float has vertical sides like 0 itself,
// instead of a tangent of 0 to divide by.
TEST(RockLoadFormulas, AngleThatIsZeroInRadiansHasVerticalSides) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    for (float angle : {tiny, -tiny}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(DELK::CalcMaxRockLoadHeightEntry(20, angle), 100.0);
        EXPECT_EQ(DELK::CalcMaxRockLoadHeightIntersection(150, 60, angle, angle), 100);
        EXPECT_EQ(DELK::CalcMaxRockLoadHeightIntersection(150, 60, 30, angle), 18.371172f);
        const auto noWidth = DELK::CalcRockLoadEntry(angle, -20, 162, 8);
        EXPECT_EQ(noWidth.Load, 0);
        EXPECT_EQ(noWidth.Height, 8);
        EXPECT_FALSE(noWidth.HeightLowered);
        EXPECT_EQ(DELK::CalcRockLoadEntry(angle, 20, 162, 8).Load,
                  DELK::CalcRockLoadEntry(0, 20, 162, 8).Load);
    }
}

TEST(RockLoadFormulas, MaximumHeights) {
    EXPECT_NEAR(DELK::CalcMaxRockLoadHeightEntry(20, 30), 17.3205, 5e-5);
    // Vertical sides never meet: the no-limit height instead of a division by zero.
    EXPECT_EQ(DELK::CalcMaxRockLoadHeightEntry(20, 0), 100.0);

    struct Case {
        const char* what;
        float h, Is, angleEntry, angleXcut;
        float expected;
    };
    const Case cases[] = {
        {"both 30", 50, 60, 30, 30, 18.3712f},
        {"h below the cap", 8, 60, 30, 30, 8},
        {"crosscut vertical", 50, 60, 30, 0, 18.3712f},
        {"entry vertical", 50, 60, 0, 30, 18.3712f},
        {"both vertical, h small", 8, 60, 0, 0, 8},
        {"both vertical, h large", 150, 60, 0, 0, 100},
        {"the steeper limit wins", 50, 60, 30, 45, 10.6066f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(DELK::CalcMaxRockLoadHeightIntersection(c.h, c.Is, c.angleEntry, c.angleXcut),
                    c.expected, 5e-5);
    }
    EXPECT_EQ(Utilities::MinSingle(1, 2), 1);
    EXPECT_EQ(Utilities::MinSingle(2, 1), 1);
}

}  // namespace
