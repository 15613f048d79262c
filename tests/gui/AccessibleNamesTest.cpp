// A screen reader tells a window's boxes apart by their names: every box that holds a value is
// named after the caption the user sees beside it (its unit, its label, its frame's or its tab's
// title), as a screen reader reads that caption, and no two boxes side by side share a name. A
// list box, whose name is the item it shows, is described by its caption instead.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EveryDialogState.h"
#include "ParmsDialogTestSupport.h"
#include "ResultsTestSupport.h"
#include "estimator/frmCMRREst.h"
#include "graph/frmGraphOpt.h"
#include "help/HelpMenu.h"
#include "helpwindow/HelpWindow.h"
#include "input/frmVORNDesc.h"
#include "options/frmPath.h"
#include "options/frmSet.h"
#include "options/frmVORNOpts.h"
#include "results/frmPreview.h"
#include "services/AccessibleComboBoxes.h"
#include "services/AccessibleNames.h"
#include "tools/frmTextBrow.h"
#include "tools/frmUnits.h"
#include "tools/frmVORNCost.h"

namespace {

// What a screen reader hears the widget called.
std::string Heard(QWidget* w) {
    QAccessibleInterface* face = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return face ? face->text(QAccessible::Name).toStdString() : "(none)";
}

// What a screen reader tells the widget apart by: its name, or the description of a list box.
std::string KnownBy(QWidget* w) {
    QAccessibleInterface* face = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (!face) return "(none)";
    return face->text(qobject_cast<QComboBox*>(w) ? QAccessible::Description : QAccessible::Name).toStdString();
}

QWidget* Box(QWidget* window, const char* name) {
    auto* box = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// A box, a list, a table, a tree or a text view; the line edit of a list or spin box is a part of it.
bool HoldsAValue(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    if (qobject_cast<const QAbstractItemView*>(w))
        return !qobject_cast<const QHeaderView*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// Every box on show in Window has a name (a list box, a description), and none shares it with a
// box beside it (under the same parent). Seen gathers the boxes checked, over the pages of a window.
void ExpectNamedApart(QWidget& window, const char* title, std::set<const QWidget*>& seen) {
    std::map<const QWidget*, std::map<std::string, std::string>> namesUnder;  // parent: name, box
    for (QWidget* box : window.findChildren<QWidget*>()) {
        if (!HoldsAValue(box) || !box->isVisible()) continue;
        const std::string name = KnownBy(box);
        const std::string what = box->objectName().toStdString() + " (" + box->metaObject()->className() + ")";
        EXPECT_FALSE(name.empty()) << title << ": " << what << " has no name";
        auto [sibling, added] = namesUnder[box->parentWidget()].emplace(name, what);
        EXPECT_TRUE(added) << title << ": " << what << " and " << sibling->second << " are both called \"" << name << "\"";
        seen.insert(box);
    }
}

// The boxes of the window, and of each page of its tabs, are named apart; it has one at least.
void ExpectEveryBoxNamedApart(QWidget& window, const char* title) {
    std::set<const QWidget*> seen;
    ParmsDialogFixture::OnEveryPage(window, [&] { ExpectNamedApart(window, title, seen); });
    EXPECT_FALSE(seen.empty()) << title << ": no box on show";
}

struct Expected {
    const char* box;
    const char* name;
};

void ExpectNames(QWidget* window, const char* title, std::initializer_list<Expected> expected) {
    for (const Expected& e : expected) EXPECT_EQ(KnownBy(Box(window, e.box)), e.name) << title << ": " << e.box;
}

}  // namespace

TEST(AccessibleNames, ACaptionNamesABoxAsAScreenReaderReadsIt) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"Select &Drive:", "Select Drive"},   // mnemonic and colon
        {"P&rint && Save", "Print & Save"},   // "&&" stands for "&"
        {"Capacity\n(tons)", "Capacity (tons)"},  // a header of two lines
        {"X-coord: ", "X-coord"},
        {"Ratio a:b", "Ratio a:b"},
        {"Length units", "Length units"},
        {"Save &", "Save &"},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        Utilities::NameAfterCaption(box, QString::fromLatin1(c.caption));
        EXPECT_EQ(Heard(&box), c.name) << c.caption;
    }
}

// On every tab the input box is named after its quantity and each result box after the unit
// whose button stands beside it.
TEST(AccessibleNames, TheUnitCalculatorsBoxesAreNamedAfterTheirQuantityAndUnits) {
    const struct {
        Expected input;
        std::vector<Expected> results;
    } tabs[] = {
        {{"txtLength", "Length"}, {{"Text7", "in"}, {"Text8", "ft"}, {"Text9", "cm"}, {"Text10", "m"}}},
        {{"txtLoad", "Load"}, {{"Text21", "lbsF"}, {"Text22", "tonsF (short)"}, {"Text23", "kN"}, {"Text24", "MN"}, {"Text25", "kips"}}},
        {{"txtLoadGrad", "Load Grad"}, {{"Text17", "lbsF/in"}, {"Text18", "lbsF/ft"}, {"Text19", "kN/m"}, {"Text20", "MN/m"}}},
        {{"txtStress", "Stress"}, {{"Text2", "psi"}, {"Text3", "ksi"}, {"Text4", "psf"}, {"Text5", "Pa"}, {"Text6", "MPa"}}},
        {{"txtStressGrad", "Stress Grad"}, {{"Text12", "psi/in"}, {"Text13", "psi/ft"}, {"Text14", "Pa/m"}, {"Text15", "MPa/m"}}},
    };
    ScriptedShell shell;
    frmUnits units(shell.services);
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.input.box);
        EXPECT_EQ(Heard(Box(&units, t.input.box)), t.input.name);
        for (const Expected& result : t.results) EXPECT_EQ(Heard(Box(&units, result.box)), result.name) << result.box;
    }
    ExpectEveryBoxNamedApart(units, "unit calculator");
}

// The lists, trees, tables and text views of the dialogs named after the caption beside them,
// their list boxes described by it; in every dialog no two boxes side by side share a name.
TEST(AccessibleNames, TheDialogsListsTablesAndTextViewsAreNamedAfterTheirCaptions) {
    Utilities::InstallAccessibleComboBoxes();
    EveryDialogState state("accessible-names");
    AppState& app = state.app;
    ScriptedShell& shell = state.shell;
    QString chosen = QDir::homePath();
    const struct {
        const char* title;
        std::function<QWidget*()> make;
        std::initializer_list<Expected> expected;
    } windows[] = {
        {"path chooser",
         [&] { return new frmPath(chosen, {chosen, QDir::homePath(), QString()}, shell.services); },
         {{"Drive1", "Drive"}, {"Dir1", "Folder"}}},
        {"source viewer",
         [&] { return new frmTextBrow(app, shell.services, state.launcher); },
         {{"Drive1", "Select Drive"}, {"Dir1", "Select Folder"}, {"File1", "Select File"}, {"RichTextBox1", "View of Selected File"}}},
        {"options",
         [&] {
             auto* options = new frmVORNOpts(app, shell.services);
             options->Form_Load();
             options->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);  // makes the lists and grids
             return options;
         },
         {{"lstBoltGrade_0", "Bolt Grade"}, {"lstBoltUTS_1", "Bolt UTS"}, {"lstBoltDiam_2", "Bolt Dia"},
          {"VSFlexGridEng", "Cable bolt capacity (tons) and diameter (in) specifications"},
          {"VSFlexGridStand", "Standing Support Specifications"}}},
        {"estimator", [&] { return new frmCMRREst(app, shell.services); }, {{"VSFlexGrid1", "Rock type"}}},
        {"settings", [&] { return new frmSet(app, shell.services, state.dialogs, {}); }, {}},
        {"description", [&] { return new frmVORNDesc(app, shell.services); }, {}},
        {"cost", [&] { return new frmVORNCost(app, shell.services, nullptr); }, {}},
    };
    for (const auto& w : windows) {
        std::unique_ptr<QWidget> window(w.make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ExpectNames(window.get(), w.title, w.expected);
        ExpectEveryBoxNamedApart(*window, w.title);
        window->hide();
    }
}

// The edit box over a catalogue grid's cell is named after the cell's column.
TEST(AccessibleNames, TheOptionsGridsEditBoxIsNamedAfterItsColumn) {
    EveryDialogState state("accessible-names-grid");
    frmVORNOpts options(state.app, state.shell.services);
    options.Form_Load();
    options.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(3);
    options.show();
    auto* grid = options.findChild<QTableWidget*>(QStringLiteral("VSFlexGridStand"));
    ASSERT_NE(grid, nullptr);
    for (int col = 1; col < grid->columnCount(); ++col) {  // the first column, the row's number, takes no edit
        grid->setCurrentCell(0, col);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* edit = Box(&options, "txtStand");
        ASSERT_TRUE(edit->isVisible()) << "column " << col;
        EXPECT_EQ(Heard(edit), grid->horizontalHeaderItem(col)->text().simplified().toStdString()) << "column " << col;
        QTest::keyClick(edit, Qt::Key_Escape);
    }
}

// The bolt tables named, and the list boxes described, after their frames or the option beside
// them, in either unit system.
TEST(AccessibleNames, TheParametersDialogsTablesAndListsAreNamedAfterTheirCaptions) {
    Utilities::InstallAccessibleComboBoxes();
    for (const int16_t unitSystem : {0, 1}) {
        SCOPED_TRACE(unitSystem == 0 ? "English" : "metric");
        ParmsDialogFixture f(SampleProjects::DialogExample(), unitSystem);
        frmQUILParm& dialog = f.Open();
        const char* diameter = unitSystem == 0 ? "Roof Bolt Diameter (in)" : "Roof Bolt Diameter (mm)";
        const char* cable = unitSystem == 0 ? "Cable Diameter (in)" : "Cable Diameter (mm)";
        ExpectNames(&dialog, "parameters",
                    {{"VSFlexGridPrimary", "Roof Bolt Standard Table Selection"},
                     {"VSFlexGridEntry", "Roof Bolt Standard Table Selection"},
                     {"VSFlexGridInter", "Roof Bolt Standard Table Selection"},
                     {"cmbBoltDiameterPrimary", diameter},
                     {"cmbCableDiamSecEntry", cable},
                     {"cmbCableDiamSecInter", cable},
                     {"cmbCableCapacitySecInter", "Capacity Specification"},
                     {"cmbSupportTypeSecInter", "Support Type"}});
        for (const bool manual : {false, true}) {
            f.ChooseEverySource(manual);
            ExpectEveryBoxNamedApart(dialog, "parameters");
        }
    }
}

class AccessibleNamesOfMain : public ResultsWindowTest {};

// The results window's page and list of graphs, the graph window's point read-out (named after
// its captions, what it shows its description), the graph options' boxes, the main window's
// history and the print preview's page.
TEST_F(AccessibleNamesOfMain, ResultsGraphsAndHistoryAreNamedAfterTheirCaptions) {
    Start();
    window->show();
    frmResTxtPlt* results = OpenResults();
    results->findChild<QPushButton*>(QStringLiteral("cmdGraph"))->click();
    ExpectNames(results, "results", {{"RichTextBox1", "Calculation Results"}, {"lstGraphs", "Generate Graphs"}});
    ExpectEveryBoxNamedApart(*results, "results");

    frmGraph* graph = Host().ShowGraph(3);
    ExpectNames(graph, "graph", {{"lblX", "X-coord"}, {"lblSF", "Y-Coord"}, {"lblCurve", "Curve"}});
    graph->resize(800, 600);
    QApplication::processEvents();
    QChart* chart = graph->ChartView()->chart();
    const QPointF point = graph->CurvePoints()[1];
    graph->graph1_MouseMove(graph->ChartView()->mapFromScene(chart->mapToScene(chart->mapToPosition(point, chart->series().value(0)))));
    for (const Expected& readout : {Expected{"lblX", "X-coord"}, Expected{"lblSF", "Y-Coord"}, Expected{"lblCurve", "Curve"}}) {
        auto* label = graph->findChild<QLabel*>(QString::fromLatin1(readout.box));
        ASSERT_FALSE(label->text().isEmpty()) << readout.box;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description), label->text()) << readout.box;
        EXPECT_EQ(Heard(label), readout.name) << "named after its caption while it shows a point";
    }
    ASSERT_EQ(Host().ShowGraph(4), graph);  // another graph clears the read-out and what it says
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Box(graph, "lblX"))->text(QAccessible::Description).isEmpty());

    frmGraphOpt options(*window, *graph);
    ExpectNames(&options, "graph options",
                {{"Text1", "Graph Title"}, {"Text2(0)", "X-axis Title"}, {"Text2(9)", "X-axis Title 10"},
                 {"Text3(0)", "Y-axis Title"}, {"Text3(2)", "Y-axis Title 3"}, {"Combo1", "Grid Style"},
                 {"Combo2", "Graph Style"}, {"txtSS", "Symbol Size"}});
    ExpectEveryBoxNamedApart(options, "graph options");

    results->close();
    app->Set.DisplayHistoryWin = 1;
    window->ApplyMainFormOptions();
    EXPECT_EQ(Heard(Box(window.get(), "txtMain")->findChild<QPlainTextEdit*>()), "History Window");
    ExpectEveryBoxNamedApart(*window, "main window");

    ScriptedShell shell;
    frmPreview preview("page 0\r\n", shell.services, {}, {});
    ExpectNames(&preview, "print preview", {{"RichTextBox1", "Print Preview"}});
    ExpectEveryBoxNamedApart(preview, "print preview");
}

class AccessibleNamesOfHelp : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        options.appFolder = DELK_HELP_DIR;  // where the build put the compiled help
    }
};

// The contents tree, the index list and the search box are named after their tabs, the page
// after the window.
TEST_F(AccessibleNamesOfHelp, TheHelpWindowsTreeListsAndPageAreNamedAfterTheirCaptions) {
    Start();
    window->Help().HelpShowContents();
    HelpWindow* help = window->Help().Window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Heard(help->Engine().contentWidget()), "Contents");
    EXPECT_EQ(Heard(help->findChild<HelpBrowser*>()), "Brindlecap Help");
    help->Tabs()->setCurrentIndex(HelpWindow::IndexTab);
    EXPECT_EQ(Heard(help->Engine().indexWidget()), "Index");
    help->Tabs()->setCurrentIndex(HelpWindow::SearchTab);
    QHelpSearchEngine* search = help->Engine().searchEngine();
    EXPECT_EQ(Heard(search->queryWidget()->findChild<QLineEdit*>()), "Search");
    EXPECT_EQ(Heard(search->resultWidget()->findChild<QTextBrowser*>()), "Search results");
    ExpectEveryBoxNamedApart(*help, "help");
}
