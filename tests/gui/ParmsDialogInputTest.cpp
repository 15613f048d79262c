// Whatever is typed ends either in a value the project file reads back as stored, or in the
// box's own message with the focus in the box.
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QTableWidget>

#include "ParmsDialogTestSupport.h"
#include "TestFiles.h"
#include "project/Defaults.h"
#include "parms/ParmsCommands.h"
#include "parms/ParmsLoad.h"
#include "project/ProjectFile.h"

namespace {

// Saves the project and opens it again: the reopened project writes the same file, and the
// typed field comes back as it was stored.
void ExpectReadBackAsStored(const Document& stored, const Catalogues& cat, float (*field)(const ProjectRecord&)) {
    TestFiles::ScratchFolder folder("parms-dialog");
    Document saved = stored;
    NullHistory none;
    const std::string path = (folder.path / "typed.rbp").string();
    ASSERT_TRUE(DELK::FileSave(saved, path, none).ok);
    Document reopened;
    ASSERT_TRUE(DELK::FileOpen(reopened, path, DesignDefaults{}, cat, 0, 0, none).ok);
    EXPECT_EQ(DELK::ProjectFileText(reopened), DELK::ProjectFileText(saved));
    EXPECT_EQ(field(reopened.ProjectParms), field(stored.ProjectParms));
}

}  // namespace

TEST(ParmsDialogInput, TypedTextEndsStoredOrReported) {
    const struct {
        const char* box;
        const char* typed;
        float (*stored)(const ProjectRecord&);  // nullptr: a message is expected
        float value;
        const char* message;
    } cases[] = {
        // Characters that would not leave a number are refused as they are typed: the box holds,
        // and OK stores, what it shows.
        {"txtTrussLengthMemberSecInter", "12,5", [](const ProjectRecord& r) { return r.SecInter.TrussLengthMemberSecInter; }, 125, nullptr},
        {"txtTrussAngleSecEntry", "45abc", [](const ProjectRecord& r) { return r.SecEntry.TrussAngleSecEntry; }, 45, nullptr},
        {"txtCableLengthSecInter", " 1 6", [](const ProjectRecord& r) { return r.SecInter.CableLengthSecInter; }, 1, nullptr},
        {"txtDepthofCover", "40(0", [](const ProjectRecord& r) { return r.General.DepthofCover; }, 400, nullptr},
        {"txtDepthofCover", "1e38", [](const ProjectRecord& r) { return r.General.DepthofCover; }, 1e38f, nullptr},
        {"txtDepthofCover", "1e39", nullptr, 0, "Invalid depth of cover"},
        {"txtDepthofCover", "-0", nullptr, 0, "Invalid depth of cover"},
        {"txtRockFallAngleXcut", "61", nullptr, 0, "Invalid roof fall angle for crosscut"},
        {"txtRockFallAngleXcut", "", [](const ProjectRecord& r) { return r.SecInter.RockFallAngleXcut; }, 0, nullptr},
        {"txtTrussLengthMemberSecEntry", "abc", nullptr, 0, "Invalid truss member length"},
        {"txtCableLengthSecEntry", "1e39", nullptr, 0, "Invalid cable length"},
    };
    for (const auto& k : cases) {
        ParmsDialogFixture f;
        f.Open();
        f.Type(k.box, k.typed);
        if (k.message) f.boxes.Answer(MsgBox::ResultOK);
        f.Click("Command2");
        if (k.stored) {
            EXPECT_TRUE(f.boxes.Shown().empty()) << k.box << " '" << k.typed << "': " << f.boxes.Shown()[0].text;
            EXPECT_EQ(k.stored(f.app.Doc.ProjectParms), k.value) << k.box << " '" << k.typed << "'";
            ExpectReadBackAsStored(f.app.Doc, f.app.Cat, k.stored);
        } else {
            ASSERT_EQ(f.boxes.Shown().size(), 1u) << k.box << " '" << k.typed << "'";
            EXPECT_EQ(f.boxes.Shown()[0].text, k.message);
            ASSERT_TRUE(f.dialog);
            EXPECT_EQ(f.dialog->focusWidget(), f.Find(k.box));
            EXPECT_EQ(f.app.Doc.ProjSaved, FlagTrue);
        }
    }
}

TEST(ParmsDialogInput, OutOfRangeOptionOpensWithTheInternalErrorAndNoButtonOn) {
    ProjectRecord record = SampleProjects::DialogExample();
    record.Primary.BoltOptionsPrimary = 5;
    ParmsDialogFixture f(record);
    f.boxes.Answer(MsgBox::ResultOK);
    f.Open();
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].text, "Internal Error: SetArrayIndex. Check input/form data.");
    EXPECT_FALSE(f.Find<QRadioButton>("optBoltOptionsPrimary(0)")->isChecked());
    EXPECT_FALSE(f.Find<QRadioButton>("optBoltOptionsPrimary(1)")->isChecked());
}

TEST(ParmsDialogInput, BoltGridsAreChosenFromNeverTypedInto) {
    ParmsDialogFixture f;
    f.Open();
    auto* grid = f.Find<QTableWidget>("VSFlexGridEntry");
    ParmsDialogFixture::ShowPageOf(grid);
    f.Click("optBoltOptionsSecEntry(0)");
    grid->setFocus();
    const QString before = grid->item(1, 1)->text();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClicks(grid, "x");
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->item(1, 1)->text(), before);
}

TEST(ParmsDialogInput, HelpTellsHowToGetHelpAndCopyClipTakesAPicture) {
    ParmsDialogFixture f;
    f.Open();
    f.boxes.Answer(MsgBox::ResultOK);
    f.Click("Command3");
    EXPECT_EQ(f.boxes.Shown().size(), 1u);
    QApplication::clipboard()->clear();
    f.boxes.Answer(MsgBox::ResultOK);  // the capture may say so
    f.Click("Command5");
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// The pages of a results run in the dialog are the pages the report tool writes from the
// saved project: the tool opens the file and takes the dialog's own path.
TEST(ParmsDialogInput, SavedProjectGivesTheResultsPagesOfTheDialog) {
    TestFiles::ScratchFolder folder("parms-dialog-report");
    const std::string path = (folder.path / "design.rbp").string();
    ParmsDialogFixture f;
    f.app.Doc.ProjFileName = path;
    f.Open();
    f.Type("txtDepthofCover", "650");
    f.Type("txtTrussCapacitySecInter", "25");
    f.Click("cmdresults");
    const std::array<std::string, 2> shown{f.app.Doc.OutBuf[0], f.app.Doc.OutBuf[1]};
    f.Click("Command2");
    NullHistory none;
    ASSERT_TRUE(DELK::FileSave(f.app.Doc, path, none).ok);

    Document doc;
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    ASSERT_TRUE(DELK::FileOpen(doc, path, DesignDefaults{}, cat, 0, 0, none).ok);
    Parms::ParmsOpening opening = Parms::OpenParms(doc, cat, none);
    const Parms::ResultsOutcome report = Parms::PressResults(opening.Controls, doc, cat, f.app.Set.PrintModuleHeader);
    ASSERT_TRUE(report.PagesWritten);
    EXPECT_EQ(doc.OutBuf[0], shown[0]);
    EXPECT_EQ(doc.OutBuf[1], shown[1]);
}

// The length limit holds for typing only: a longer stored value is shown whole, takes no more
// characters, and can still be shortened.
TEST(ParmsDialogInput, StoredTextLongerThanTheLimitIsShownWhole) {
    ProjectRecord record = SampleProjects::DialogExample();
    record.General.DepthofCover = 1234.567f;  // eight characters in a box of seven
    ParmsDialogFixture f(record);
    f.Open();
    QLineEdit* depth = f.Edit("txtDepthofCover");
    EXPECT_EQ(depth->text(), "1234.567");
    depth->setFocus();
    depth->end(false);
    QTest::keyClick(depth, Qt::Key_1);
    EXPECT_EQ(depth->text(), "1234.567");
    QTest::keyClick(depth, Qt::Key_Backspace);
    EXPECT_EQ(depth->text(), "1234.56");
    QTest::keyClick(depth, Qt::Key_8);  // seven is the limit for what is typed
    EXPECT_EQ(depth->text(), "1234.56");
}

// A paste is taken whole or refused whole: a long paste is cut to the box's limit, grouped
// digits lose their commas, and text that is not a number leaves the box as it was (a combo's
// text is no number box: its own check speaks on OK).
TEST(ParmsDialogInput, PastedTextEndsStoredOrReported) {
    static const char* const Unchanged = "(unchanged)";
    const struct {
        const char* box;
        QString pasted;
        const char* shown;    // the box's text after the paste; nullptr: the pasted text
        const char* message;  // nullptr: OK stores it
    } cases[] = {
        {"txtDepthofCover", QString(300, QLatin1Char('9')), "9999999", nullptr},
        {"txtDepthofCover", QStringLiteral("1,250"), "1250", nullptr},
        {"txtDepthofCover", QStringLiteral("abc1234"), Unchanged, nullptr},
        {"txtCMRR", QStringLiteral("abc"), Unchanged, nullptr},
        {"txtCMRR", QStringLiteral("1,5"), Unchanged, nullptr},
        {"txtRockFallAngle", QString(300, QLatin1Char('9')), nullptr, "Invalid roof fall angle"},
        {"txtBoltNumberSecInter", QString(300, QLatin1Char('x')), Unchanged, nullptr},
        {"cmbBoltDiameterSecEntry", QString(300, QLatin1Char('7')), nullptr, "Roof bolt diameter NOT selected from available options"},
    };
    for (const auto& k : cases) {
        ParmsDialogFixture f;
        f.Open();
        QWidget* box = f.Find(k.box);
        ParmsDialogFixture::ShowPageOf(box);
        auto* combo = qobject_cast<QComboBox*>(box);
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << k.box;
        edit->setFocus();
        edit->selectAll();
        const QString before = edit->text();
        QApplication::clipboard()->setText(k.pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        if (k.shown == Unchanged) EXPECT_EQ(edit->text(), before) << k.box;
        else if (k.shown) EXPECT_EQ(edit->text().toStdString(), k.shown) << k.box;
        else EXPECT_EQ(edit->text(), k.pasted) << k.box;
        if (k.message) f.boxes.Answer(MsgBox::ResultOK);
        f.Click("Command2");
        if (k.message) {
            ASSERT_EQ(f.boxes.Shown().size(), 1u) << k.box;
            EXPECT_EQ(f.boxes.Shown()[0].text, k.message);
            EXPECT_TRUE(box->hasFocus()) << k.box;
        } else {
            EXPECT_TRUE(f.boxes.Shown().empty()) << k.box;
            EXPECT_EQ(f.app.Doc.ProjSaved, FlagFalse) << k.box;
        }
    }
}
