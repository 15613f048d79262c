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
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "AppState.h"
#include "SampleProjects.h"
#include "ScriptedShell.h"
#include "frmQUILParm.h"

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

    frmQUILParm& Open() {
        dialog = new frmQUILParm(app, services);
        dialog->show();
        QApplication::setActiveWindow(dialog);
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

    // Replaces the box's text by typing, as a user who selected it all would.
    void Type(const char* name, const QString& text) const {
        QLineEdit* edit = Edit(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void Click(const char* name) const { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }
    void Page(const char* tabs, int page) const { Find<QTabWidget>(tabs)->setCurrentIndex(page); }

    bool HistoryHas(const std::string& line) const { return history.Text().find(line) != std::string::npos; }
};
