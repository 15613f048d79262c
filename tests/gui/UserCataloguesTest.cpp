// The user's catalogues, from the settings file the program reads at start, are those the
// parameters dialog's Results designs with, and delk-report designs with the same ones.
#include <QPushButton>
#include <QString>

#include <filesystem>
#include <string>

#include "design/GraphData.h"
#include "input/frmQUILParm.h"
#include "MainWindowTestSupport.h"
#include "ReportProgram.h"
#include "text/NumberText.h"
#include "VisibleWindow.h"

namespace {

// Graph N's points as delk-report prints them.
std::string GraphText(const DELK::GraphPoints& points) {
    std::string text;
    for (int32_t i = 0; i < points.GraphPointCount; ++i)
        text += NumberText::FloatText(points.X[i]) + "," + NumberText::FloatText(points.Y[i]) + "\r\n";
    return text;
}

}  // namespace

// Primary bolts of a grade and an entry cable of a diameter that only the user's lists hold.
TEST_F(MainWindowTest, ResultsAndDelkReportDesignWithTheUsersCatalogues) {
    std::filesystem::create_directories(std::filesystem::path(IniPath()).parent_path());
    TestFiles::WriteBytes(IniPath(), TestFiles::ReadBytes(DELK_TEST_DATA "/settings/user_catalogues.INI"));
    Start();
    ASSERT_EQ(app->Cat.BoltGradeENG[6], 80);
    ASSERT_EQ(app->Set.ShowInputScreenOnLoad, 1);
    ASSERT_EQ(app->Set.PrintModuleHeader, 1);
    const std::string project = Path("projects/user_catalogues.qil");
    TestFiles::WriteBytes(project, TestFiles::ReadBytes(DELK_TEST_DATA "/settings/user_catalogues.qil"));
    ASSERT_TRUE(window->LoadProjFile(project));
    frmQUILParm* dialog = VisibleWindow<frmQUILParm>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("cmdresults"))->click();  // a refusal would show a box
    ASSERT_EQ(messages.Shown().size(), 0u);

    const QString file = QString::fromStdString(project);
    const struct {
        QStringList arguments;
        std::string window;
    } outputs[] = {
        {{"--page", "0", "--module-header", file}, app->Doc.OutBuf[0]},
        {{"--page", "1", "--module-header", file}, app->Doc.OutBuf[1]},
        {{"--graph", "0", file}, GraphText(DELK::CalcGraphData(0, app->Doc.WorkParms, app->Doc.UnitSystem))},
    };
    for (const auto& output : outputs) {
        const std::string what = output.arguments.join(' ').toStdString();
        ASSERT_FALSE(output.window.empty()) << what;
        const ReportRun run = RunReport(output.arguments, Path("home"), Path("conf"));
        EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err;
        EXPECT_EQ(run.err, "") << what;
        EXPECT_EQ(run.out, output.window) << what << ": delk-report's differs from the window's";
    }
    dialog->close();
}
