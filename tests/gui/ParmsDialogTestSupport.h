#pragma once
// The parameters dialog opened on a project of the test's own, with scripted message boxes:
// helpers to reach its widgets by object name and to type and click as a user does.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/frmQUILParm.h"
#include "SampleProjects.h"
#include "ScriptedShell.h"
#include "services/AppState.h"

struct ParmsDialogFixture : ScriptedShell {
    AppState app;
    QPointer<frmQUILParm> dialog;

    explicit ParmsDialogFixture(const ProjectRecord& record = SampleProjects::DialogExample(), int16_t unitSystem = 0) {
        app.Cat = SampleProjects::BuiltInCatalogues();
        app.Doc.ProjectParms = record;
        app.Doc.UnitSystem = unitSystem;
        history.SetDisplayHistoryWin(1);
    }
    ~ParmsDialogFixture() { delete dialog.data(); }

    // BeforeShow acts on the dialog made but not yet shown.
    frmQUILParm& Open(const std::function<void(frmQUILParm&)>& beforeShow = {}) {
        dialog = new frmQUILParm(app, services);
        if (beforeShow) beforeShow(*dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        EXPECT_TRUE(dialog->PagesBuilt());  // built as it is shown
        return *dialog;
    }

    template <typename W = QWidget>
    W* Find(const char* name) const {
        W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    std::string Text(const char* name) const {
        if (auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name))) return label->text().toStdString();
        return Edit(name)->text().toStdString();
    }

    // Brings up the pages (and inner pages) that hold the widget, as a user clicking the tabs.
    static void ShowPageOf(QWidget* widget) {
        for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget()) {
            QWidget* stack = w->parentWidget();
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
        }
    }

    // Shows Window, then each page of its tabs in turn, and looks at it each time.
    static void OnEveryPage(QWidget& window, const std::function<void()>& look) {
        window.show();
        QApplication::processEvents();
        look();
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                ShowPageOf(tabs->widget(page));
                QApplication::processEvents();
                look();
            }
        }
    }

    // Replaces the box's text by typing, as a user who selected it all would.
    void Type(const char* name, const QString& text) const {
        QLineEdit* edit = Edit(name);
        ShowPageOf(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void Click(const char* name) const {
        auto* button = Find<QAbstractButton>(name);
        ShowPageOf(button);
        // A check box or option button counts a click on its indicator, at its left end.
        const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          indicator ? QPoint(8, button->height() / 2) : button->rect().center());
    }
    void Page(const char* tabs, int page) const { Find<QTabWidget>(tabs)->setCurrentIndex(page); }

    // Takes the bolts from the manual selection, and for every choice of a value the standard
    // list or, when Manual, the typed box: run both ways, each box of a choice is on show once.
    void ChooseEverySource(bool manual) const {
        for (const char* option : {"optBoltOptionsPrimary(1)", "optBoltOptionsSecEntry(1)", "optBoltOptionsSecInter(1)"})
            Click(option);
        for (const char* option : {"optBoltDiameterPrimary", "optBoltGradePrimary", "optBoltDiameterSecEntry",
                                   "optBoltGradeSecEntry", "optBoltDiameterSecInter", "optBoltGradeSecInter",
                                   "optSupportTypeSecEntry", "optSupportTypeSecInter", "optCableCapacitySecEntry",
                                   "optCableCapacitySecInter"})
            Click((std::string(option) + (manual ? "(1)" : "(0)")).c_str());
    }

    bool HistoryHas(const std::string& line) const { return history.Text().find(line) != std::string::npos; }
};
