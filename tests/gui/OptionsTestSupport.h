#pragma once
// The options dialog opened on a settings file of the test's own, with scripted message boxes.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/AppState.h"
#include "ScriptedShell.h"
#include "TestFiles.h"
#include "options/frmVORNOpts.h"
#include "settings/IniStartup.h"

struct OptionsFixture {
    TestFiles::ScratchFolder folder{"options-gui"};
    ScriptedShell shell;
    AppState app;
    std::unique_ptr<frmVORNOpts> dialog;

    // MakeViews false: the bolt lists and the catalogue grids wait for a page to be chosen.
    explicit OptionsFixture(bool makeViews = true) {
        app.IniFile = folder.File("DELK.INI");
        DELK::InitCatalogues(app.Cat);
        SettingsEnvironment env;
        env.DataFolder = folder.path.string() + "/";
        NullHistory none;
        DELK::OpenSettingsFile(app.IniFile, env, app.Set, app.Graph, app.Defaults, app.Cat, none);
        app.HistoryText.SetDisplayHistoryWin(1);
        shell.history.SetDisplayHistoryWin(1);
        dialog = std::make_unique<frmVORNOpts>(app, shell.services);
        dialog->Form_Load();
        if (makeViews) dialog->MakeViews();  // as when a page is chosen
    }

    template <class T = QWidget>
    T* Find(const char* name) const {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    std::string Text(const char* name) const { return Find<QLineEdit>(name)->text().toStdString(); }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    QTableWidget* Grid(const char* name) { return Find<QTableWidget>(name); }
};
