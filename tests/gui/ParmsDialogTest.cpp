#include <QScreen>
#include <QScrollBar>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

#include <vector>

#include "ParmsDialogTestSupport.h"
#include "parms/ParmsControlNames.h"
#include "parms/ParmsFields.h"
#include "parms/ParmsReadouts.h"
#include "parms/ParmsWiring.h"

namespace {

// The read-out caption the model holds for a label.
std::string ModelReadout(Parms::ParmsControls c, const char* label) {
    for (const auto& n : Parms::ReadoutLabels())
        if (n.Name == label) return n.Field(c);
    ADD_FAILURE() << label;
    return {};
}

std::string& ModelText(Parms::ParmsControls& c, const char* box) {
    for (const auto& n : Parms::TextBoxes())
        if (n.Name == box) return n.Field(c);
    static std::string none;
    ADD_FAILURE() << box;
    return none;
}

}  // namespace

TEST(ParmsDialog, OpeningFillsThePagesAndLogsOnce) {
    ParmsDialogFixture f;
    f.Open();
    EXPECT_EQ(f.app.Doc.InputFormOpen, -1);
    EXPECT_EQ(f.dialog->windowTitle(), "Parameters");
    EXPECT_EQ(f.Text("txtDepthofCover"), "400");
    EXPECT_EQ(f.Text("txtStabilityFactor"), "1.2");
    EXPECT_EQ(f.Find<QComboBox>("cmbSupportTypeSecInter")->currentText(), "Wood Post (6in)");
    EXPECT_EQ(f.Find<QTableWidget>("VSFlexGridPrimary")->currentRow() + 1, 7);  // stored row 6, header row 0
    EXPECT_EQ(f.Find<QTabWidget>("SSTab1")->currentIndex(), 0);
    // Read-outs are computed at opening.
    EXPECT_NE(f.Text("txtSugPSUP"), "---");
    EXPECT_NE(f.Text("txtStabFactorInter4"), "---");
    EXPECT_EQ(f.history.Text().find("Editing Project Parameters"), f.history.Text().rfind("Editing Project Parameters"));
    EXPECT_TRUE(f.HistoryHas("Editing Project Parameters"));
    EXPECT_EQ(f.titles.RangeErrorTitle, "Project Parameters: Range Error");
}

TEST(ParmsDialog, CaptionsCarryTheUnitsOfTheProject) {
    const struct {
        int16_t unitSystem, gradeBasis;
        const char* control;
        const char* caption;
    } cases[] = {
        {0, 0, "lblDepthofCover", "Depth of Cover (ft)"},
        {1, 0, "lblDepthofCover", "Depth of Cover (m)"},
        {0, 0, "fraBoltGradePrimary", "Roof Bolt Yield Grade (ksi)"},
        {0, 1, "fraBoltGradeSecInter", "Roof Bolt Ultimate Grade (ksi)"},
        {1, 0, "fraBoltDiameterSecEntry", "Roof Bolt Diameter (mm)"},
        {1, 0, "optCableCapModeSecEntry(0)", "Cable Diameter (mm)"},
        {0, 0, "optCableCapModeSecInter(1)", "Cable Capacity (tons)"},
        {1, 0, "lblRockLoadEntry2", "Rock Load (kN/m)"},
        {0, 0, "lblSupportCapInter4", "Support Capacity (tons)"},
    };
    for (const auto& k : cases) {
        ParmsDialogFixture f(SampleProjects::DialogExample(), k.unitSystem);
        f.app.Doc.GradeBasis = k.gradeBasis;
        f.Open();
        QWidget* w = f.Find(k.control);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        EXPECT_EQ(text.toStdString(), k.caption) << k.control;
    }
}

// Each keystroke runs the read-outs its box drives: the label shows what the model computes
// from the typed text, and that differs from what it showed before.
TEST(ParmsDialog, TypingUpdatesTheReadoutsItDrives) {
    const struct {
        const char* box;
        const char* typed;
        const char* label;
    } cases[] = {
        {"txtCMRR", "60", "txtSugPSUP"},
        {"txtDepthofCover", "900", "txtSugPSUP"},
        {"txtUnitWeight", "120", "txtRockLoadEntry1"},
        {"txtUnitWeight", "120", "txtRockLoadInter1"},
        {"txtActualSpanDiagonals", "70", "txtRockLoadInter1"},
        {"txtEntryWidth", "18", "txtActualPSUP"},
        {"txtEntryWidth", "18", "txtRockLoadEntry3"},
        {"txtBoltLengthPrimary", "8", "txtActualPSUP"},
        {"txtBoltsperRowPrimary", "6", "txtActualPSUP"},
        {"txtRockLoadHeight", "12", "txtRockLoadEntry1"},
        {"txtTrussCapacitySecEntry", "50", "txtSupportCapEntry2"},
        {"txtBoltsperRowSecEntry", "6", "txtStabFactorEntry3"},
        {"txtNumberSupPerRowSecEntry", "4", "txtSupportCapEntry4"},
        {"txtCableNumberSecInter", "4", "txtSupportCapInter1"},
        {"txtRockFallAngleXcut", "10", "txtRockLoadInter2"},
        {"txtSupportNumberSecInter", "8", "txtStabFactorInter4"},
    };
    for (const auto& k : cases) {
        ParmsDialogFixture f;
        f.Open();
        const std::string before = f.Text(k.label);
        // What the model gives for the typed text, computed beside the window.
        Parms::ParmsControls expected = f.dialog->Controls();
        ModelText(expected, k.box) = k.typed;
        Parms::RunReadoutsFor(k.box, Parms::ControlEvent::Change, expected,
                              {f.app.Doc.UnitSystem, f.app.Doc.GradeBasis, f.app.Cat});
        EXPECT_NE(ModelReadout(expected, k.label), before) << k.box << " -> " << k.label << ": a case that shows nothing";

        f.Type(k.box, k.typed);
        EXPECT_EQ(f.Text(k.box), k.typed);
        EXPECT_EQ(f.Text(k.label), ModelReadout(expected, k.label)) << k.box << " -> " << k.label;
    }
}

// Every read-out shows what its inputs give at every moment: after any input changes, each
// read-out and the warnings box equal a fresh computation of all of them.
TEST(ParmsDialog, ReadoutsFollowEveryInput) {
    ParmsDialogFixture f;
    frmQUILParm& dialog = f.Open();
    const auto expectFresh = [&](const std::string& input) {
        Parms::ParmsControls fresh = dialog.Controls();
        Parms::CalcAllReadouts(fresh, {f.app.Doc.UnitSystem, f.app.Doc.GradeBasis, f.app.Cat});
        for (const auto& n : Parms::ReadoutLabels())
            EXPECT_EQ(f.Text(std::string(n.Name).c_str()), n.Field(fresh)) << input << " -> " << n.Name;
        QString warnings = QString::fromStdString(fresh.txtMessage);
        warnings.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(f.Find<QPlainTextEdit>("txtMessage")->toPlainText(), warnings) << input;
    };
    // The inputs once found stale, then every other kind: typed boxes, option buttons, check
    // boxes and combo texts, each changed as a user would.
    f.Type("txtEntryWidth", "18");
    expectFresh("txtEntryWidth");
    for (const char* button : {"optBoltOptionsPrimary(1)", "optBoltDiameterPrimary(1)", "optBoltGradePrimary(1)",
                               "optBoltOptionsSecEntry(1)", "optBoltOptionsSecInter(1)", "optBoltOptionsPrimary(0)"}) {
        f.Click(button);
        expectFresh(button);
    }
    for (const char* combo : {"cmbCableCapacitySecEntry", "cmbCableCapacitySecInter"}) {
        auto* box = f.Find<QComboBox>(combo);
        ParmsDialogFixture::ShowPageOf(box);
        f.Click(combo == std::string("cmbCableCapacitySecEntry") ? "optCableCapModeSecEntry(1)" : "optCableCapModeSecInter(1)");
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("31"));
        expectFresh(combo);
    }
    for (const Parms::NumericField& field : Parms::StoredNumericFields()) {
        auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(field.Name.data(), field.Name.size()));
        if (!box) continue;  // a combo's text, typed above
        ParmsDialogFixture::ShowPageOf(box);
        if (!box->isEnabled() || !box->isVisible()) continue;
        f.Type(std::string(field.Name).c_str(), "7");
        expectFresh(std::string(field.Name));
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const bool choice = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
        if (!choice) continue;
        ParmsDialogFixture::ShowPageOf(button);
        if (!button->isEnabled() || !button->isVisible()) continue;
        f.Click(button->objectName().toStdString().c_str());
        expectFresh(button->objectName().toStdString());
    }
}

TEST(ParmsDialog, NumericBoxesDiscardLettersAndLimitWhatIsTyped) {
    ParmsDialogFixture f;
    f.Open();
    f.Type("txtCMRR", "4x5");  // the letter is discarded
    EXPECT_EQ(f.Text("txtCMRR"), "45");
    f.Type("txtBoltLengthPrimary", "6a");  // every numeric box holds numbers only
    EXPECT_EQ(f.Text("txtBoltLengthPrimary"), "6");
    f.Type("txtDepthofCover", "40(0");  // "(" is a character, not an arrow key
    EXPECT_EQ(f.Text("txtDepthofCover"), "400");
    f.Type("txtDepthofCover", "123456789");  // seven characters at most
    EXPECT_EQ(f.Text("txtDepthofCover"), "1234567");
    f.Type("txtBoltsperRowPrimary", "12345");  // three
    EXPECT_EQ(f.Text("txtBoltsperRowPrimary"), "123");
    // A long paste into a limited box is cut to fit; an unlimited box keeps it all.
    QLineEdit* depth = f.Edit("txtDepthofCover");
    depth->selectAll();
    depth->insert(QString(300, QLatin1Char('9')));
    EXPECT_EQ(depth->text(), "9999999");
    QLineEdit* angle = f.Edit("txtTrussAngleSecEntry");
    angle->selectAll();
    angle->insert(QStringLiteral("45") + QString(298, QLatin1Char('0')));
    EXPECT_EQ(angle->text().size(), 300);
}

// Every failure shows its message (critical icon, the dialog's title), brings its page up and
// puts the focus in its control; nothing is stored and the dialog stays open.
TEST(ParmsDialog, ValidationFailureShowsItsMessageAndFocusesItsControl) {
    const struct {
        const char* box;
        const char* typed;
        const char* message;
        int page, subPage;
        const char* focus;
    } cases[] = {
        {"txtCMRR", "", "Invalid CMRR", 0, -1, "txtCMRR"},
        {"txtCMRR", "100", "Invalid CMRR", 0, -1, "txtCMRR"},
        {"txtDepthofCover", "1e39", "Invalid depth of cover", 0, -1, "txtDepthofCover"},
        {"txtDepthofCover", "-0", "Invalid depth of cover", 0, -1, "txtDepthofCover"},
        {"txtUnitWeight", "", "Invalid Unit Weight for Rock. Valid range 100-200 lbs/cf", 0, -1, "txtUnitWeight"},
        {"txtStabilityFactor", "0", "Invalid stability factor", 1, -1, "txtStabilityFactor"},
        {"txtBoltsperRowPrimary", "abc", "Invalid number of bolts per row", 1, -1, "txtBoltsperRowPrimary"},
        {"txtRockFallAngle", "61", "Invalid roof fall angle", 2, -1, "txtRockFallAngle"},
        {"txtTrussSpacingSecEntry", "", "Invalid truss spacing", 2, 1, "txtTrussSpacingSecEntry"},
        {"txtCableNumberSecInter", "0", "Invalid number", 3, 0, "txtCableNumberSecInter"},
        {"txtTrussAngleSecInter", "1e39", "Invalid truss member angle", 3, 1, "txtTrussAngleSecInter"},
    };
    for (const auto& k : cases) {
        for (const char* command : {"Command2", "cmdresults"}) {
            ParmsDialogFixture f;
            f.Open();
            const ProjectRecord before = f.app.Doc.ProjectParms;
            QSignalSpy results(f.dialog.data(), &frmQUILParm::resultsReady);
            f.Type(k.box, k.typed);
            f.Find<QTabWidget>("SSTab1")->setCurrentIndex(0);
            f.boxes.Answer(MsgBox::ResultOK);
            f.Click(command);
            ASSERT_EQ(f.boxes.Shown().size(), 1u) << k.box << " " << k.typed;
            const MessageBoxRequest& box = f.boxes.Shown()[0];
            EXPECT_NE(box.text.find(k.message), std::string::npos) << box.text;
            EXPECT_EQ(box.title, "Project Parameters: Range Error");
            EXPECT_EQ(box.style, MsgBox::Critical);
            ASSERT_TRUE(f.dialog) << "the dialog closed";
            EXPECT_TRUE(f.dialog->isVisible());
            EXPECT_EQ(f.Find<QTabWidget>("SSTab1")->currentIndex(), k.page) << k.box;
            if (k.subPage >= 0) {
                EXPECT_EQ(f.Find<QTabWidget>(k.page == 2 ? "SSTab2" : "SSTab3")->currentIndex(), k.subPage) << k.box;
            }
            EXPECT_EQ(f.dialog->focusWidget(), f.Find(k.focus)) << k.box;
            EXPECT_EQ(results.count(), 0);
            EXPECT_TRUE(f.app.Doc.ProjectParms == before);
            EXPECT_EQ(f.boxes.UnexpectedCount(), 0);
        }
    }
}

// A box left half typed on a page that is then switched off, or hidden by its page's mode,
// does not stop OK or Results: its section is not checked, and it is stored as it reads.
TEST(ParmsDialog, BoxesOutOfUseDoNotStopOkOrResults) {
    const struct {
        const char* box;
        const char* switchOff;
    } cases[] = {
        {"txtCableLengthSecEntry", "chkSecondSupEntries"},
        {"txtCableLengthSecEntry", "chkSecEntries(0)"},
        {"txtTrussNumberSecInter", "chkSecondSupInter"},
        {"txtBoltsperRowPrimary", "chkPrimSupport"},
        {"txtCableCapacitySecEntry", "optCableCapModeSecEntry(0)"},
    };
    for (const auto& k : cases) {
        for (const char* command : {"Command2", "cmdresults"}) {
            ParmsDialogFixture f;
            f.Open();
            QSignalSpy results(f.dialog.data(), &frmQUILParm::resultsReady);
            QSignalSpy unloaded(f.dialog.data(), &frmQUILParm::unloaded);
            f.Type(k.box, ".");
            f.Click(k.switchOff);
            EXPECT_FALSE(f.Find(k.box)->isEnabled() && f.Find(k.box)->isVisibleTo(f.dialog)) << k.box;
            f.Click(command);
            EXPECT_EQ(f.boxes.Shown().size(), 0u) << k.box << " " << k.switchOff << " " << command
                                                   << (f.boxes.Shown().empty() ? "" : ": " + f.boxes.Shown()[0].text);
            if (std::string(command) == "Command2") {
                EXPECT_EQ(unloaded.count(), 1) << k.box << " " << k.switchOff;
            } else {
                EXPECT_EQ(results.count(), 1) << k.box << " " << k.switchOff;
            }
        }
    }
    // The lone point reaches the record as the 0 it reads.
    ParmsDialogFixture f;
    f.Open();
    f.Type("txtCableLengthSecEntry", ".");
    f.Click("chkSecondSupEntries");
    f.Click("Command2");
    EXPECT_EQ(f.app.Doc.ProjectParms.SecEntry.CableLengthSecEntry, 0.0f);
    EXPECT_EQ(f.app.Doc.ProjectParms.General.SecondSupEntries, 0);
}

TEST(ParmsDialog, ComboTextTypedByHandIsNotASelection) {
    ParmsDialogFixture f;
    f.Open();
    f.Click("optBoltOptionsSecEntry(1)");
    QComboBox* combo = f.Find<QComboBox>("cmbBoltDiameterSecEntry");
    ParmsDialogFixture::ShowPageOf(combo);
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "0.75");
    EXPECT_EQ(f.dialog->Controls().cmbBoltDiameterSecEntry.ListIndex, -1);
    f.boxes.Answer(MsgBox::ResultOK);
    f.Click("Command2");
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].text, "Roof bolt diameter NOT selected from available options");
    EXPECT_TRUE(f.dialog->focusWidget() == combo || f.dialog->focusWidget() == combo->lineEdit());
    // Choosing the item from the list is a selection.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(f.dialog->Controls().cmbBoltDiameterSecEntry.ListIndex, 1);
}

// A typed text is taken as it stands: no list completes it to one of its items.
TEST(ParmsDialog, ListsCompleteNothingTyped) {
    ParmsDialogFixture f;
    f.Open();
    const QList<QComboBox*> lists = f.dialog->findChildren<QComboBox*>();
    EXPECT_EQ(lists.size(), 12);
    for (QComboBox* list : lists) {
        EXPECT_TRUE(list->isEditable()) << list->objectName().toStdString();
        EXPECT_EQ(list->completer(), nullptr) << list->objectName().toStdString();
    }
    f.Click("optBoltOptionsSecEntry(1)");
    QComboBox* combo = f.Find<QComboBox>("cmbBoltDiameterSecEntry");
    ParmsDialogFixture::ShowPageOf(combo);
    ASSERT_GT(combo->count(), 1);
    const QString prefix = combo->itemText(1).left(1);
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), prefix);
    EXPECT_EQ(combo->lineEdit()->text(), prefix);
    EXPECT_EQ(f.dialog->Controls().cmbBoltDiameterSecEntry.Text, prefix.toStdString());
}

TEST(ParmsDialog, OptionArraysSwitchWhatIsInUse) {
    ParmsDialogFixture f;
    f.Open();
    auto visible = [&](const char* name) { return !f.Find(name)->isHidden(); };
    auto enabled = [&](const char* name) { return f.Find(name)->isEnabled(); };

    // Bolt source: the standard table or the manual frame.
    EXPECT_TRUE(visible("fraBoltOptionsPrimary1"));
    EXPECT_FALSE(visible("fraBoltOptionsPrimary0"));
    f.Click("optBoltOptionsPrimary(1)");
    EXPECT_FALSE(visible("fraBoltOptionsPrimary1"));
    EXPECT_TRUE(visible("fraBoltOptionsPrimary0"));
    // Diameter and grade: the list or the typed box; switching keeps both values.
    f.Click("optBoltDiameterPrimary(1)");
    EXPECT_TRUE(visible("txtBoltDiameterPrimary"));
    EXPECT_FALSE(visible("cmbBoltDiameterPrimary"));
    f.Click("optBoltDiameterPrimary(0)");
    EXPECT_TRUE(visible("cmbBoltDiameterPrimary"));
    EXPECT_EQ(f.Find<QComboBox>("cmbBoltDiameterPrimary")->currentText(), "0.75");
    EXPECT_EQ(f.Text("txtBoltDiameterPrimary"), "0.8");

    // Cable bolts by capacity: the diameter list off, the capacity frame on.
    f.Click("optCableCapModeSecInter(1)");
    EXPECT_FALSE(enabled("cmbCableDiamSecInter"));
    EXPECT_TRUE(enabled("fraCableSpecInter"));
    EXPECT_TRUE(visible("cmbCableCapacitySecInter"));
    f.Click("optCableCapacitySecInter(1)");
    EXPECT_TRUE(visible("txtCableCapacitySecInter"));
    EXPECT_FALSE(visible("cmbCableCapacitySecInter"));
    f.Click("optCableCapModeSecInter(0)");
    EXPECT_TRUE(enabled("cmbCableDiamSecInter"));
    EXPECT_FALSE(enabled("fraCableSpecInter"));
    EXPECT_FALSE(visible("txtCableCapacitySecInter"));

    // Standing support typed by hand: the list is emptied and off, name and capacity on.
    f.Click("optSupportTypeSecInter(1)");
    EXPECT_FALSE(enabled("cmbSupportTypeSecInter"));
    EXPECT_EQ(f.Find<QComboBox>("cmbSupportTypeSecInter")->currentText(), "");
    EXPECT_TRUE(enabled("txtSupportTypeSecInter"));
    EXPECT_TRUE(enabled("txtSupportCapSecInter"));
}

TEST(ParmsDialog, MetricProjectCannotGiveCablesByDiameter) {
    ParmsDialogFixture f(SampleProjects::DialogExample(), 1);
    f.Open();
    EXPECT_FALSE(f.Find("optCableCapModeSecEntry(0)")->isEnabled());
    EXPECT_FALSE(f.Find("optCableCapModeSecInter(0)")->isEnabled());
    EXPECT_FALSE(f.Find("cmbCableDiamSecInter")->isEnabled());
    EXPECT_EQ(f.app.Doc.ProjectParms.SecInter.CableCapModeSecInter, 1);
}

TEST(ParmsDialog, ChosenStandingSupportBringsItsCapacity) {
    ParmsDialogFixture f;
    f.Open();
    f.Click("optSupportTypeSecEntry(0)");
    QComboBox* list = f.Find<QComboBox>("cmbSupportTypeSecEntry");
    const int post = list->findText("Wood Post (6in)");
    ASSERT_GE(post, 0);
    list->setCurrentIndex(post);
    emit list->activated(post);
    EXPECT_EQ(f.Text("txtSupportCapSecEntry"), "22");
    EXPECT_EQ(f.dialog->Controls().txtSupportCapSecEntry, "22");
}

TEST(ParmsDialog, SwitchesTurnPagesOnAndOff) {
    ParmsDialogFixture f;
    f.Open();
    auto* sstab1 = f.Find<QTabWidget>("SSTab1");
    auto* sstab2 = f.Find<QTabWidget>("SSTab2");
    EXPECT_TRUE(sstab1->isTabEnabled(1));
    f.Click("chkPrimSupport");
    EXPECT_FALSE(sstab1->isTabEnabled(1));
    const std::string psup = f.Text("txtActualPSUP");
    f.Type("txtEntryWidth", "16");  // the primary read-out still follows its inputs
    EXPECT_NE(f.Text("txtActualPSUP"), psup);

    f.Click("chkSecEntries(2)");
    EXPECT_FALSE(sstab2->isTabEnabled(2));
    EXPECT_TRUE(sstab2->isTabEnabled(0));
    f.Click("chkSecEntries(0)");  // page 0 goes off like the others
    EXPECT_FALSE(sstab2->isTabEnabled(0));

    // The CMRR comes from the estimator while the manual box is unticked.
    f.Click("chkCMRRManual");
    EXPECT_FALSE(f.Find("txtCMRR")->isEnabled());
    EXPECT_TRUE(f.Find("cmdCMRR")->isEnabled());
    EXPECT_EQ(f.Text("txtCMRR"), "45");
}

// The Tab key goes round the page on show (and its inner page), the tab bars and the buttons,
// and reaches every input box of the page on the way.
TEST(ParmsDialog, TabKeyGoesRoundThePageOnShow) {
    const struct {
        int page;
        const char* start;
        const char* reached;
    } cases[] = {{0, "txtDepthofCover", "txtEntryWidth"},
                 {1, "txtStabilityFactor", "txtRowSpacingPrimary"},
                 {2, "txtRockLoadHeight", "txtCableRowSpacingSecEntry"},
                 {3, "txtRockLoadHeightInter", "txtCableNumberSecInter"}};
    for (const auto& k : cases) {
        ParmsDialogFixture f;
        f.Open();
        auto* sstab1 = f.Find<QTabWidget>("SSTab1");
        sstab1->setCurrentIndex(k.page);
        QWidget* page = sstab1->widget(k.page);
        f.Edit(k.start)->setFocus();
        bool reached = false;
        bool buttons = false;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            reached = reached || focus == f.Find(k.reached);
            buttons = buttons || focus == f.Find("Command2");
            const bool onPage = page->isAncestorOf(focus);
            const bool outsidePages = !sstab1->isAncestorOf(focus);
            const bool tabBar = qobject_cast<QTabBar*>(focus) != nullptr;
            EXPECT_TRUE(onPage || outsidePages || tabBar) << k.page << ": " << focus->objectName().toStdString();
        }
        EXPECT_TRUE(reached) << k.page;
        EXPECT_TRUE(buttons) << k.page;
    }
}

// From the tabs, Tab runs through the page's own controls first and reaches the command
// buttons after them; every option group on the way takes the focus.
TEST(ParmsDialog, TabRunsThroughThePageBeforeTheButtons) {
    const struct {
        int page;
        int innerPage;
        std::vector<const char*> inOrder;
    } cases[] = {{0, -1, {"chkCMRRManual", "txtDepthofCover", "chkSecondSupInter", "cmdresults"}},
                 {1, -1, {"txtStabilityFactor", "optBoltOptionsPrimary(0)", "VSFlexGridPrimary", "cmdresults"}},
                 {2, 0, {"txtRockLoadHeight", "txtCableRowSpacingSecEntry", "optCableCapModeSecEntry(0)",
                         "optCableCapacitySecEntry(0)", "txtCableCapacitySecEntry", "cmdresults"}},
                 {3, 0, {"txtRockLoadHeightInter", "txtCableNumberSecInter", "optCableCapModeSecInter(0)",
                         "cmbCableDiamSecInter", "cmdresults"}}};
    for (const auto& k : cases) {
        ParmsDialogFixture f;
        f.Open();
        auto* sstab1 = f.Find<QTabWidget>("SSTab1");
        sstab1->setCurrentIndex(k.page);
        if (k.innerPage >= 0) f.Page(k.page == 2 ? "SSTab2" : "SSTab3", k.innerPage);
        sstab1->tabBar()->setFocus();
        std::size_t next = 0;
        for (int i = 0; i < 40 && next < k.inOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            if (focus == f.Find(k.inOrder[next])) ++next;
            // the buttons only once the page's controls are behind
            if (next < k.inOrder.size() - 1) {
                EXPECT_NE(focus, f.Find("cmdresults")) << k.page << " before " << k.inOrder[next];
            }
        }
        EXPECT_EQ(next, k.inOrder.size()) << k.page << ": " << (next < k.inOrder.size() ? k.inOrder[next] : "");
    }
}

TEST(ParmsDialog, OkStoresTheValuesAndMarksTheProjectChanged) {
    ParmsDialogFixture f;
    f.Open();
    QSignalSpy unloaded(f.dialog.data(), &frmQUILParm::unloaded);
    f.Type("txtDepthofCover", "650");
    f.Type("txtTrussAngleSecInter", "40");
    f.Click("Command2");
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(f.app.Doc.ProjectParms.General.DepthofCover, 650.0f);
    EXPECT_EQ(f.app.Doc.ProjectParms.SecInter.TrussAngleSecInter, 40.0f);
    EXPECT_EQ(f.app.Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(f.app.Doc.ProjHasData, FlagTrue);
    EXPECT_EQ(f.app.Doc.InputFormOpen, 0);
    EXPECT_TRUE(f.HistoryHas("Project Parameters Modified"));
    EXPECT_EQ(f.boxes.Shown().size(), 0u);
}

TEST(ParmsDialog, EnterPressesOk) {
    ParmsDialogFixture f;
    f.Open();
    f.Type("txtDepthofCover", "700");
    QTest::keyClick(f.Edit("txtDepthofCover"), Qt::Key_Return);
    EXPECT_EQ(f.app.Doc.ProjectParms.General.DepthofCover, 700.0f);
}

// Cancel, Escape and the close box leave the record as it was, bit for bit, and the project
// as saved as it was.
TEST(ParmsDialog, CancelLeavesTheRecordUnchanged) {
    for (int way = 0; way < 3; ++way) {
        ParmsDialogFixture f;
        const ProjectRecord before = f.app.Doc.ProjectParms;
        f.Open();
        f.Type("txtDepthofCover", "650");
        f.Click("optBoltOptionsPrimary(1)");
        f.Click("chkSecEntries(1)");
        if (way == 0) f.Click("Command1");
        else if (way == 1) QTest::keyClick(f.dialog.data(), Qt::Key_Escape);
        else f.dialog->close();
        EXPECT_TRUE(f.app.Doc.ProjectParms == before) << way;
        EXPECT_EQ(f.app.Doc.ProjSaved, FlagTrue) << way;
        EXPECT_EQ(f.app.Doc.InputFormOpen, 0) << way;
        EXPECT_TRUE(f.HistoryHas("Project Parameters Not Modified")) << way;
    }
}

TEST(ParmsDialog, ResultsWritesThePagesFromTheDialogWithoutCommitting) {
    ParmsDialogFixture f;
    const ProjectRecord before = f.app.Doc.ProjectParms;
    f.Open();
    QSignalSpy results(f.dialog.data(), &frmQUILParm::resultsReady);
    f.Type("txtDepthofCover", "650");
    f.Click("cmdresults");
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(f.app.Doc.MaxOutPage, 1);
    EXPECT_NE(f.app.Doc.OutBuf[0].find("650"), std::string::npos);
    EXPECT_FALSE(f.app.Doc.OutBuf[1].empty());
    EXPECT_TRUE(f.app.Doc.ProjectParms == before);
    EXPECT_EQ(f.app.Doc.WorkParms.General.DepthofCover, 650.0f);
    EXPECT_EQ(f.app.Doc.ProjSaved, FlagTrue);
    EXPECT_TRUE(f.dialog->isVisible());
    f.Click("cmdresults");  // again: both pages rebuilt
    EXPECT_EQ(results.count(), 2);
    f.Click("Command1");
    EXPECT_TRUE(f.app.Doc.ProjectParms == before);
    EXPECT_TRUE(f.HistoryHas("Project Parameters Not Modified"));
}

// The pages out of sight are built as the dialog is shown, and the dialog is as wide as its
// widest page needs before it reaches the screen: the user never sees it change its size, and
// no page scrolls sideways where the screen has room. They are bound to the model.
TEST(ParmsDialog, ShowsAtItsSizeWithEveryPageBuilt) {
    ParmsDialogFixture f;
    f.dialog = new frmQUILParm(f.app, f.services);
    frmQUILParm& dialog = *f.dialog;
    EXPECT_FALSE(dialog.PagesBuilt());
    dialog.show();
    EXPECT_TRUE(dialog.PagesBuilt());
    const QRect shown = dialog.geometry();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.geometry(), shown);
    const bool screenWide = dialog.frameGeometry().width() >= dialog.screen()->availableGeometry().width();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(page));
        ASSERT_TRUE(scroll && scroll->widget()) << "page " << page;
        if (!screenWide) {
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "page " << page;
        }
    }
    EXPECT_EQ(dialog.geometry(), shown);
    EXPECT_EQ(f.Edit("txtBoltLengthSecInter")->text().toStdString(),
              ModelText(const_cast<Parms::ParmsControls&>(dialog.Controls()), "txtBoltLengthSecInter"));
}

// The estimator opens on the location and rock type kept in the project, and its OK hands the
// rating back to the dialog.
TEST(ParmsDialog, EstimatorOpensOnTheProjectsLocation) {
    ParmsDialogFixture f;
    f.app.Doc.ProjectParms.General.CMRRManual = 0;
    f.app.Doc.CMRRRegionSel = 2;
    f.app.Doc.CMRRRockTypeSel = 3;
    f.Open();
    QTimer::singleShot(0, [] {
        QWidget* estimator = QApplication::activeModalWidget();
        ASSERT_NE(estimator, nullptr);
        EXPECT_EQ(estimator->findChild<QStackedWidget*>()->currentWidget()->objectName(), "Picture1_2");
        estimator->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    });
    f.Click("cmdCMRR");
    EXPECT_EQ(f.Text("txtRegion"), "2");
    EXPECT_EQ(f.app.Doc.CMRRRockTypeSel, 3);
    EXPECT_NE(f.app.Doc.CMRREstResult, 0);
}

// The estimator is modal over the dialog; whatever titles it set, this dialog's are in force
// again when it closes, and a "Manual Setting" row ticks the manual box.
TEST(ParmsDialog, EstimatorAnswerAndTheDialogsTitlesAfterIt) {
    ParmsDialogFixture f;
    f.app.Doc.ProjectParms.General.CMRRManual = 0;
    f.Open();
    ASSERT_TRUE(f.Find("cmdCMRR")->isEnabled());

    // Presses the estimator's button Name once the estimator is open.
    const auto closeEstimatorWith = [](const char* name) {
        QTimer::singleShot(0, [name] {
            QWidget* estimator = QApplication::activeModalWidget();
            ASSERT_NE(estimator, nullptr);
            ASSERT_EQ(estimator->objectName(), "frmCMRREst");
            estimator->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
        });
    };

    // Cancelled: nothing changes.
    Utilities::SetMessageTitles(f.titles, 5);
    closeEstimatorWith("Command1");
    f.Click("cmdCMRR");
    EXPECT_EQ(f.titles.RangeErrorTitle, "Project Parameters: Range Error");
    EXPECT_EQ(f.app.Doc.CMRREstResult, 0);
    EXPECT_EQ(f.Find<QCheckBox>("chkCMRRManual")->isChecked(), false);
    EXPECT_EQ(f.Text("txtCMRR"), "45");

    // OK on the "Manual Setting" row: the CMRR is typed by hand from now on.
    f.app.Doc.CMRRRegionSel = 4;
    f.app.Doc.CMRRRockTypeSel = 6;
    closeEstimatorWith("Command2");
    f.Click("cmdCMRR");
    EXPECT_TRUE(f.Find<QCheckBox>("chkCMRRManual")->isChecked());
    EXPECT_TRUE(f.Find("txtCMRR")->isEnabled());
    EXPECT_FALSE(f.Find("cmdCMRR")->isEnabled());
    EXPECT_EQ(f.Text("txtRegion"), "4");
    EXPECT_EQ(f.Text("txtCMRR"), "45");

    // A later validation box carries the dialog's own title.
    f.Type("txtCMRR", "0");
    f.boxes.Answer(MsgBox::ResultOK);
    f.Click("Command2");
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].title, "Project Parameters: Range Error");
}

TEST(ParmsDialog, GridRowChosenByClickOrKeyboardRunsThePrimaryReadout) {
    ParmsDialogFixture f;
    f.Open();
    auto* grid = f.Find<QTableWidget>("VSFlexGridPrimary");
    ParmsDialogFixture::ShowPageOf(grid);
    const std::string psup = f.Text("txtActualPSUP");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);  // row 1, a 0.625 in smooth bar of grade 55
    EXPECT_EQ(f.dialog->Controls().VSFlexGridPrimary.Row, 1);
    EXPECT_NE(f.Text("txtActualPSUP"), psup);
    const QRect cell = grid->visualRect(grid->model()->index(6, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.dialog->Controls().VSFlexGridPrimary.Row, 7);
    EXPECT_EQ(f.Text("txtActualPSUP"), psup);
}

// A source switch recomputes the read-outs at once, on the primary page as on the secondary
// pages: they never wait for the next input.
TEST(ParmsDialog, SourceSwitchesRecomputeTheirReadoutsAtOnce) {
    ParmsDialogFixture f;
    f.Open();
    const std::string cable = f.Text("txtSupportCapEntry1");
    f.Click("optCableCapacitySecEntry(0)");  // the listed 26.4 in place of the typed 27
    EXPECT_NE(f.Text("txtSupportCapEntry1"), cable);
    f.Click("optCableCapacitySecEntry(1)");
    EXPECT_EQ(f.Text("txtSupportCapEntry1"), cable);

    const std::string psup = f.Text("txtActualPSUP");
    f.Click("optBoltOptionsPrimary(1)");  // a 0.75 in bar of the typed 72.5 ksi in place of the table's
    const std::string manual = f.Text("txtActualPSUP");
    EXPECT_NE(manual, psup);
    f.Type("txtBoltLengthPrimary", "6");  // the same length, typed again: nothing was stale
    EXPECT_EQ(f.Text("txtActualPSUP"), manual);
}

TEST(ParmsDialog, FocusSelectsTheWholeTextExceptInFourIntersectionBoxes) {
    const struct {
        const char* box;
        bool selected;
    } cases[] = {{"txtCMRR", true}, {"txtBoltLengthSecEntry", true}, {"txtBoltLengthSecInter", false}};
    for (const auto& k : cases) {
        ParmsDialogFixture f;
        f.Open();
        QLineEdit* edit = f.Edit(k.box);
        ParmsDialogFixture::ShowPageOf(edit);
        edit->deselect();
        f.Find("Command3")->setFocus();
        edit->setFocus(Qt::MouseFocusReason);  // the Tab key selects every box, as the platform does
        QApplication::processEvents();
        EXPECT_EQ(edit->hasSelectedText() && edit->selectedText() == edit->text(), k.selected) << k.box;
    }
}

// One box per failing section, in order; the last one's page and control are left in front.
TEST(ParmsDialog, EveryFailingSectionShowsItsOwnBox) {
    ParmsDialogFixture f;
    f.Open();
    f.Type("txtDepthofCover", "0");
    f.Type("txtRowSpacingPrimary", "0");
    f.Type("txtSupportNumberSecInter", "0");
    for (int i = 0; i < 3; ++i) f.boxes.Answer(MsgBox::ResultOK);
    f.Click("Command2");
    ASSERT_EQ(f.boxes.Shown().size(), 3u);
    EXPECT_EQ(f.boxes.Shown()[0].text, "Invalid depth of cover");
    EXPECT_EQ(f.boxes.Shown()[1].text, "Invalid roof bolt row spacing");
    EXPECT_EQ(f.boxes.Shown()[2].text, "Invalid number of standing supports in intersection");
    EXPECT_EQ(f.Find<QTabWidget>("SSTab1")->currentIndex(), 3);
    EXPECT_EQ(f.Find<QTabWidget>("SSTab3")->currentIndex(), 3);
    EXPECT_EQ(f.dialog->focusWidget(), f.Find("txtSupportNumberSecInter"));
    EXPECT_TRUE(f.HistoryHas("Project Parameters: Range Error: Invalid roof bolt row spacing"));
}

TEST(ParmsDialog, WarningsBoxShowsWhileTheDiagonalsExceedTheSuggestion) {
    ParmsDialogFixture f;
    f.Open();
    auto* warnings = f.Find<QPlainTextEdit>("txtMessage");
    EXPECT_TRUE(warnings->isHidden());
    f.Type("txtActualSpanDiagonals", "70");
    EXPECT_FALSE(warnings->isHidden());
    EXPECT_EQ(warnings->toPlainText(), QString::fromStdString(f.dialog->Controls().txtMessage).replace("\r\n", "\n"));
    EXPECT_FALSE(warnings->toPlainText().isEmpty());
    f.Type("txtActualSpanDiagonals", "60");
    EXPECT_TRUE(warnings->isHidden());
}

// The rock-load sketch stands on the entry width and narrows upwards, as the formula's block
// does: its fill is wider just above the roof line than just below the top.
TEST(ParmsDialog, RockLoadSketchNarrowsUpwardsFromTheEntryWidth) {
    ParmsDialogFixture f;
    f.Open();
    QWidget* sketch = f.Find("Image1");
    ParmsDialogFixture::ShowPageOf(sketch);
    const QImage image = sketch->grab().toImage();
    const QColor fill(200, 190, 170);
    const auto filledWidth = [&](int y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == fill ? 1 : 0;
        return n;
    };
    const int nearRoof = filledWidth(image.height() * 70 / 100);
    const int nearTop = filledWidth(image.height() * 32 / 100);
    EXPECT_GT(nearTop, 0);
    EXPECT_GT(nearRoof, nearTop + 20) << "near the roof " << nearRoof << " px, near the top " << nearTop << " px";
}

// Standing-support names that differ only near their ends are shown whole in the list's box.
TEST(ParmsDialog, StandingSupportNamesAreShownWhole) {
    ParmsDialogFixture f;
    f.Open();
    for (const char* name : {"cmbSupportTypeSecEntry", "cmbSupportTypeSecInter"}) {
        auto* combo = f.Find<QComboBox>(name);
        ParmsDialogFixture::ShowPageOf(combo);
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        ASSERT_GT(combo->count(), 1) << name;
        EXPECT_GE(combo->lineEdit()->width(), widest) << name;
    }
}
