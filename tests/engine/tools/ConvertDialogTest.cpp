#include "tools/ConvertDialog.h"

#include <gtest/gtest.h>

#include "SampleProjects.h"

using namespace Convert;

TEST(ConvertDialog, OpensOnlyForASavedProjectWithData) {
    const struct {
        uint8_t empty;
        uint8_t saved;
        std::optional<std::string> refusal;
    } cases[] = {
        {FlagTrue, FlagTrue, EmptyMessage},
        {FlagTrue, FlagFalse, EmptyMessage},
        {FlagFalse, FlagFalse, UnsavedMessage},
        {FlagFalse, FlagTrue, std::nullopt},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.ProjEmpty = c.empty;
        doc.ProjSaved = c.saved;
        EXPECT_EQ(RefusalMessage(doc), c.refusal);
    }
}

TEST(ConvertDialog, OffersTheOtherSystemAndReportsTheOutcome) {
    EXPECT_EQ(OfferedTarget(0), 1);
    EXPECT_EQ(OfferedTarget(1), 0);

    Document doc;
    doc.ProjectParms = SampleProjects::EnglishExample();
    doc.ProjFileName = "/p/A.QIL";
    EXPECT_EQ(PressConvert(doc, OfferedTarget(doc.UnitSystem), SampleProjects::BuiltInCatalogues()), CompletedMessage);
    EXPECT_EQ(doc.ProjFileName, "/p/Metric_A.QIL");

    doc.ProjectParms.General.DepthofCover = 3e38f;
    EXPECT_EQ(PressConvert(doc, OfferedTarget(doc.UnitSystem), SampleProjects::BuiltInCatalogues()), FailedMessage);
    EXPECT_EQ(doc.UnitSystem, 1);
    EXPECT_EQ(doc.ProjFileName, "/p/Metric_A.QIL");
}
