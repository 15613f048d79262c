#include "design/GraphData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SampleProjects.h"
#include "design/Formulas.h"
#include "text/NumberText.h"

namespace {

using DELK::CalcGraphData;
using DELK::GraphPoints;

// The English design example with the values a case changes.
struct Project {
    int16_t units = 0;
    int16_t CMRR = 45;
    float cover = 400;
    float SF = 1.0f;
    float diagonals = 60;
    float width = 20;
    float height = 8;
    float angle = 30;
    float weight = 162;
};

ProjectRecord Record(const Project& p) {
    ProjectRecord r = SampleProjects::EnglishExample();
    r.General.CMRR = p.CMRR;
    r.General.DepthofCover = p.cover;
    r.General.UnitWeight = p.weight;
    r.General.ActualSpanDiagonals = p.diagonals;
    r.General.EntryWidth = p.width;
    r.Primary.StabilityFactor = p.SF;
    r.SecEntry.RockLoadHeight = p.height;
    r.SecEntry.RockFallAngle = p.angle;
    return r;
}

// A metric project: 150 m of cover, 18 m of diagonals, a 6 m entry, 2.4 m rock-load height.
constexpr Project Metric150{
    .units = 1, .cover = 150, .diagonals = 18, .width = 6, .height = 2.4f, .weight = 25};

std::string Text(float v) { return NumberText::FloatText(v); }

std::string Xs(const GraphPoints& g) {
    std::string all;
    for (float x : g.X) all += (all.empty() ? "" : " ") + Text(x);
    return all;
}

// The worked cases: graph, project, point count, first and last X, and every X where the
// single-precision loop decides the ending.
TEST(GraphData, WorkedCases) {
    struct Case {
        const char* what;
        int16_t graph;
        Project project;
        int32_t count;
        std::string firstX, lastX;
        std::string allX;  // empty: not checked
    };
    const Case cases[] = {
        {"CMRR 45 at 400 ft: the cover limit ends the axis at 51", 0, {.CMRR = 45}, 9, "35", "51",
         "35 37 39 41 43 45 47 49 51"},
        {"CMRR 25: one point at 35", 0, {.CMRR = 25}, 1, "35", "35", "35"},
        {"cover 400 ft", 1, {}, 11, "200", "600", "200 240 280 320 360 400 440 480 520 560 600"},
        {"cover 150 m, stored in metres", 1, Metric150, 11, "75", "225", ""},
        {"SF 1.0: the float sum of 0.1 passes 1.5 before the last pass", 2, {.SF = 1.0f}, 10, "0.5", "1.4",
         "0.5 0.6 0.7 0.8000001 0.9000001 1 1.1 1.2 1.3 1.4"},
        {"SF 1.5: all eleven points", 2, {.SF = 1.5f}, 11, "0.75", "2.25", ""},
        {"sum of diagonals 60 ft: the upper bound gets no point", 3, {}, 4, "50", "68", "50 56 62 68"},
        {"width 20 ft, angle 10: heights 2 to 56 ft", 4, {.width = 20, .angle = 10}, 109, "2", "56", ""},
        {"graph 8 always runs 40 to 80 ft", 8, {.diagonals = 45}, 81, "40", "80", ""},
        // 45 degrees held in radians as a float lies just above a quarter of pi: the roof fall
        // of a 16 ft entry closes just below 8 ft, so the heights end at 7 ft.
        {"width 16 ft, angle 45: heights 2 to 7 ft", 4, {.width = 16, .angle = 45}, 11, "2", "7", ""},
        {"SF 1.2: the float sum of 0.12 reaches 1.8", 2, {.SF = 1.2f}, 11, "0.6", "1.8", ""},
        {"angle 0: graph 6 has one point at 0", 6, {.angle = 0}, 1, "0", "0", "0"},
        {"angle 0: graph 9 has one point at 0", 9, {.angle = 0}, 1, "0", "0", "0"},
        {"graph 6 stores degrees in a metric project", 6, Metric150, 61, "15", "45", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphPoints g = CalcGraphData(c.graph, Record(c.project), c.project.units);
        EXPECT_EQ(g.GraphType, c.graph);
        EXPECT_TRUE(g.Message.empty()) << g.Message;
        ASSERT_EQ(g.GraphPointCount, c.count);
        ASSERT_EQ(g.X.size(), static_cast<size_t>(c.count));
        ASSERT_EQ(g.Y.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(Text(g.X.front()), c.firstX);
        EXPECT_EQ(Text(g.X.back()), c.lastX);
        if (!c.allX.empty()) {
            EXPECT_EQ(Xs(g), c.allX);
        }
    }
}

TEST(GraphData, MetricCoverPointsLieOnTheMetreSteps) {
    const GraphPoints g = CalcGraphData(1, Record(Metric150), 1);
    ASSERT_EQ(g.GraphPointCount, 11);
    for (int i = 0; i < 11; ++i) EXPECT_NEAR(g.X[i], 75 + 15 * i, 1e-3) << i;
}

// Y of a point is the formula's value at that X, converted for display in a metric project.
TEST(GraphData, PointValuesAndConversions) {
    const ProjectRecord english = Record({});
    const GraphPoints psup = CalcGraphData(0, english, 0);
    ASSERT_EQ(psup.GraphPointCount, 9);
    // CMRR 45 is point 6, with the suggested sum of diagonals of the project's CMRR.
    EXPECT_EQ(psup.Y[5], *DELK::CalcSuggestedPSUP(1, DELK::CalcSuggestedSumDiagonals(45), 60, 400, 45));
    // The suggested sum of diagonals stays that of CMRR 45 while the CMRR varies.
    EXPECT_EQ(psup.Y[0], *DELK::CalcSuggestedPSUP(1, DELK::CalcSuggestedSumDiagonals(45), 60, 400, 35));

    const GraphPoints entry = CalcGraphData(5, english, 0);
    ASSERT_GT(entry.GraphPointCount, 0);
    // 14 ft wide (0.7 W), 8 ft high, 30 degrees, 162 pcf.
    const double t = std::tan(30 * 0.017453292519943278);
    const double top = 14 - 2 * 8 * t;
    EXPECT_NEAR(entry.Y[0], (top + 14) / 2 * 8 * 162 / 2000, 1e-4);

    const Project metric = Metric150;
    const GraphPoints m5 = CalcGraphData(5, Record(metric), 1);
    Project same = metric;  // the same project in feet and pcf
    same.units = 0;
    same.cover = static_cast<float>(150 * 3.280839895013123);
    same.diagonals = static_cast<float>(18 * 3.280839895013123);
    same.width = static_cast<float>(6 * 3.280839895013123);
    same.height = static_cast<float>(2.4f * 3.280839895013123);
    same.weight = static_cast<float>(25 * 6.3663022639200495);
    const GraphPoints e5 = CalcGraphData(5, Record(same), 0);
    ASSERT_EQ(m5.GraphPointCount, e5.GraphPointCount);
    EXPECT_NEAR(m5.X[0], e5.X[0] / 3.280839895013123, 1e-5);
    EXPECT_NEAR(m5.Y[0], e5.Y[0] * 8.896443 * 3.280839895013123, 1e-3);
    const GraphPoints m8 = CalcGraphData(8, Record(metric), 1);
    const GraphPoints e8 = CalcGraphData(8, Record(same), 0);
    EXPECT_EQ(Text(m8.X[0]), Text(static_cast<float>(40 / 3.280839895013123)));
    EXPECT_NEAR(m8.Y[10], e8.Y[10] * 8.896443, 1e-3);
    // PSUP and the stability factor are never converted.
    EXPECT_EQ(CalcGraphData(2, Record(metric), 1).Y, CalcGraphData(2, Record(same), 0).Y);
}

// Graph 5 keeps a height that a narrower width lowered, for every wider width after it.
TEST(GraphData, EntryWidthSweepKeepsTheLoweredHeight) {
    Project p;
    p.width = 20;
    p.angle = 45;
    p.height = 8;  // the narrowest entry, 14 ft, closes at 7 ft
    const GraphPoints g = CalcGraphData(5, Record(p), 0);
    ASSERT_GT(g.GraphPointCount, 2);
    for (int i = 0; i < g.GraphPointCount; ++i) {
        const double W = g.X[i];
        // With h held at 7 ft: a trapezoid of top W - 14.
        const double expected = ((W - 14) + W) / 2 * 7 * 162 / 2000;
        EXPECT_NEAR(g.Y[i], expected, 1e-3) << "width " << W;
    }
}

TEST(GraphData, ZeroHeightGivesZeroLoads) {
    for (int16_t graph : {5, 6, 8, 9}) {
        Project p;
        p.height = 0;
        const GraphPoints g = CalcGraphData(graph, Record(p), 0);
        ASSERT_GT(g.GraphPointCount, 0) << graph;
        for (float y : g.Y) EXPECT_EQ(y, 0.0f) << graph;
    }
}

// Ranges without a point and inputs no check would let through: no points, and a message
// that says why; never a NaN or an infinity.
TEST(GraphData, NoCurveAndTheReason) {
    struct Case {
        const char* what;
        int16_t graph;
        Project project;
        std::string reason;  // a part of the message
    };
    const Case cases[] = {
        {"CMRR 64 at 400 ft: N is 0", 0, {.CMRR = 64}, "the roof rating lies above the range the cover allows: "
                                                        "at a depth of cover of 400 ft the CMRR axis ends at 51, "
                                                        "below its start at 54."},
        {"CMRR 90 at 400 ft", 0, {.CMRR = 90}, "above the range the cover allows"},
        {"CMRR 22: N is 0", 0, {.CMRR = 22}, "the roof rating lies below the range of the graph: the CMRR axis "
                                             "starts at 35 and would end at 32 (CMRR + 10)."},
        {"a CMRR of 150, altered by hand", 0, {.CMRR = 150}, "the roof rating lies above the range of the graph: "
                                                              "the CMRR axis ends at 100 and would start at 140"},
        {"a very shallow cover", 0, {.CMRR = 45, .cover = 1}, "above the range the cover allows"},
        {"a negative cover", 0, {.cover = -5}, "negative depth of cover"},
        {"angle 0 in graph 4", 4, {.angle = 0}, "the sides of a roof fall never meet"},
        {"a roof fall closing below 2 ft", 4, {.width = 2, .angle = 45}, "the range of the rock-load height runs from 2 ft to 0 ft, so it holds no point."},
        {"a tiny angle", 4, {.angle = 1e-6f}, "would need more than 10000 points"},
        {"a cover of 1e38 m", 1, {.units = 1, .cover = 1e38f}, "too large"},
        {"a width of 1e30 ft", 5, {.width = 1e30f}, "would need more than 10000 points"},
        {"a width of 0", 4, {.width = 0}, "holds no point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphPoints g = CalcGraphData(c.graph, Record(c.project), c.project.units);
        EXPECT_EQ(g.GraphPointCount, 0);
        EXPECT_TRUE(g.X.empty() && g.Y.empty());
        EXPECT_EQ(g.Message.rfind("No curve: ", 0), 0u) << g.Message;
        EXPECT_NE(g.Message.find(c.reason), std::string::npos) << g.Message;
    }
    EXPECT_FALSE(CalcGraphData(10, Record({}), 0).Message.empty());
    EXPECT_FALSE(CalcGraphData(-1, Record({}), 0).Message.empty());
}

// A range whose upper bound lies below its lower one, with room for a point or more, holds
// no point: the graph opens with an empty curve and nothing to say.
TEST(GraphData, AnEmptyRangeGivesAnEmptyCurveWithoutAMessage) {
    struct Case {
        const char* what;
        int16_t graph;
        Project project;
    };
    const Case cases[] = {
        {"CMRR 23: 35 to 33, N is 1", 0, {.CMRR = 23}},
        {"CMRR 24: 35 to 34, N is 2", 0, {.CMRR = 24}},
        {"CMRR 62 at 400 ft: 52 to 51, N is 2", 0, {.CMRR = 62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphPoints g = CalcGraphData(c.graph, Record(c.project), c.project.units);
        EXPECT_EQ(g.GraphType, c.graph);
        EXPECT_EQ(g.GraphPointCount, 0);
        EXPECT_TRUE(g.X.empty() && g.Y.empty());
        EXPECT_EQ(g.Message, "");
    }
}

// Any project, however altered by hand: every graph ends, with finite points or none, and a
// graph with points carries no message.
TEST(GraphData, EveryGraphEndsWithFinitePointsOrAMessage) {
    const float odd[] = {0.0f, -1.0f, 1e-30f, 1e30f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 90.0f, 180.0f};
    for (float v : odd) {
        for (int field = 0; field < 7; ++field) {
            Project p;
            float* fields[] = {&p.cover, &p.SF, &p.diagonals, &p.width, &p.height, &p.angle, &p.weight};
            *fields[field] = v;
            for (int16_t graph = 0; graph < DELK::GraphTypeCount; ++graph) {
                const GraphPoints g = CalcGraphData(graph, Record(p), 0);
                EXPECT_LE(g.GraphPointCount, DELK::GraphPointLimit + 1);
                if (g.GraphPointCount > 0) {
                    EXPECT_EQ(g.Message, "") << graph << " " << field << " " << v;
                }
                for (int i = 0; i < g.GraphPointCount; ++i)
                    ASSERT_TRUE(std::isfinite(g.X[i]) && std::isfinite(g.Y[i])) << graph << " " << field << " " << v;
            }
        }
    }
}

TEST(GraphData, ListNames) {
    ASSERT_EQ(DELK::GraphListEntries().size(), 10u);
    EXPECT_EQ(DELK::GraphListEntries()[0], "Suggested PSUP vs CMRR");
    EXPECT_EQ(DELK::GraphListEntries()[9], "Rock Load vs Roof Fall Angle (Intersections)");
}

}  // namespace
