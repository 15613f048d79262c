#pragma once
// A whole program started in a private folder: its own documents, configuration and cache
// folders (so the settings file and data folder are the test's), scripted message boxes and file dialogs.
#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "project/ProjectFile.h"
#include "services/AppState.h"
#include "settings/DesignDefaultsIni.h"
#include "services/DocumentLauncher.h"
#include "services/FileDialogs.h"
#include "services/ScriptedMessageService.h"
#include "shell/frmMain.h"
#include "shell/StartUp.h"
#include "TestFiles.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        QDir(tmp_.path()).mkpath(QStringLiteral("docs"));
        QDir(tmp_.path()).mkpath(QStringLiteral("app"));
        QDir(tmp_.path()).mkpath(QStringLiteral("projects"));
        options.programName = "DELK";
        options.appFolder = Path("app/");
        options.documentsFolder = Path("docs");
        options.configFolder = Path("conf");
        options.cacheFolder = Path("cache");
        options.screenFontName = "DejaVu Sans";
        // The disclaimer is accepted unless a test shows the real one; documents never leave.
        options.disclaimer = [] { return DisclaimerAnswer{true, false}; };
        options.launcher = &launcher;
        // No update server, whatever location the build was given; the update tests name their own.
        options.update = UpdateCheck::UpdateLocation{};
    }

    void TearDown() override {
        if (window) {
            // Leave without questions: the project counts as saved.
            app->Doc.ProjSaved = FlagTrue;
            window->close();
        }
        EXPECT_EQ(messages.UnexpectedCount(), 0) << "a message box nobody expected was shown";
    }

    std::string Path(const std::string& relative) const { return tmp_.path().toStdString() + "/" + relative; }
    std::string IniPath() const { return Path("conf/brindlecap/DELK.INI"); }

    void Start() {
        app = std::make_unique<AppState>();
        window = StartProgram(*app, messages, dialogs, options);
    }

    // Writes the settings of a first start, then lets Change adjust them before the real start.
    template <typename Change>
    void PrepareSettings(Change change) {
        AppState scratch;
        PrepareProgramState(scratch, options);
        change(scratch.Set);
        NullHistory none;
        DELK::SaveSettings(AllSettingsSections, scratch.IniFile, scratch.Set, scratch.Graph, none);
    }

    // Lets Change adjust the built-in catalogues and writes them into the settings file, as the
    // options dialog does, before the real start.
    template <typename Change>
    void PrepareCatalogues(Change change) {
        AppState scratch;
        PrepareProgramState(scratch, options);
        change(scratch.Cat);
        ASSERT_TRUE(VORNUtils::SaveDesignDefaults({DesignDefaultsBoltLists, DesignDefaultsSupports}, scratch.IniFile,
                                                  scratch.Defaults, scratch.Cat)
                        .ok);
    }

    // History lines logged from now on: switch the history window on.
    void LogHistory() {
        app->Set.DisplayHistoryWin = 1;
        app->HistoryText.SetDisplayHistoryWin(1);
        window->ApplyMainFormOptions();
    }

    // A project file with the title Title, written by the program's own save.
    std::string WriteProject(const std::string& relative, const std::string& title) {
        Document doc;
        DELK::FileNew(doc, DesignDefaults{}, app ? app->Cat : Catalogues{}, 0, 0, DELK::FileNewAtStartUp, none_);
        doc.ProjTitle = title;
        const std::string path = Path(relative);
        EXPECT_TRUE(DELK::FileSave(doc, path, none_).ok) << path;
        return path;
    }

    std::string Caption() const { return window->windowTitle().toStdString(); }

    static bool Contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    std::vector<std::string> RecentCaptions() const {
        std::vector<std::string> captions;
        for (int i = 1; i <= 4; ++i) {
            QAction* item = window->MenuItem("mnuFileArray", i);
            if (item && item->isVisible()) captions.push_back(item->text().toStdString());
        }
        return captions;
    }

    void Trigger(const char* name, int index) {
        QAction* item = window->MenuItem(name, index);
        ASSERT_NE(item, nullptr) << name << index;
        ASSERT_TRUE(item->isEnabled()) << name << index;
        item->trigger();
    }

    QTemporaryDir tmp_;
    StartUpOptions options;
    ScriptedMessageService messages;
    ScriptedFileDialogService dialogs;
    ScriptedDocumentLauncher launcher;
    std::unique_ptr<AppState> app;
    std::unique_ptr<frmMain> window;
    NullHistory none_;
};
