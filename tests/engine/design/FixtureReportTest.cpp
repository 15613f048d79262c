// Whole report pages of the fixture projects: each file opened as File, Open does, a results
// run on the project's own values, and both pages compared byte for byte with the expected
// texts (worked out line by line from the page rules, CR LF included).
#include <gtest/gtest.h>

#include <string>

#include "SampleProjects.h"
#include "TestFiles.h"
#include "design/ResultsRun.h"
#include "files/FileIO.h"
#include "messages/History.h"
#include "project/Defaults.h"
#include "project/ProjectFile.h"

namespace {

std::string DataPath(const std::string& name)
{
    return std::string(DELK_TEST_DATA) + "/reports/" + name;
}

const char* const kFixtures[] = {
    "english_yield", "english_ultimate", "metric", "australian", "flags_off",
    "only_cable", "only_truss", "only_roofbolt", "only_standing",
};

class FixturePages : public testing::TestWithParam<const char*> {};

TEST_P(FixturePages, MatchTheExpectedTexts)
{
    const std::string name = GetParam();
    const Catalogues& catalogues = SampleProjects::BuiltInCatalogues();
    Document doc;
    NullHistory history;
    const DELK::ProjectFileResult opened =
        DELK::FileOpen(doc, DataPath(name + ".qil"), DesignDefaults{}, catalogues, 0, 0, history);
    ASSERT_TRUE(opened.ok) << opened.message;

    const ProjectRecord project = doc.ProjectParms;
    const DELK::ResultsRunOutcome run = DELK::RunResults(doc, doc.ProjectParms, catalogues, 0);
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_EQ(doc.OutBuf[0], TestFiles::ReadBytes(DataPath(name + ".page0.txt")));
    EXPECT_EQ(doc.OutBuf[1], TestFiles::ReadBytes(DataPath(name + ".page1.txt")));
    EXPECT_EQ(doc.ProjectParms, project);
}

INSTANTIATE_TEST_SUITE_P(Reports, FixturePages, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
