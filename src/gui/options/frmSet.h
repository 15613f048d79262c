#pragma once
// The settings dialog: default units, the data-file folder and extension, the history window,
// the recent-file list, start-up options and the external text viewer. OK checks and stores
// them and writes them to the settings file; Cancel keeps the settings as they were (the
// history font, which its button changes at once, excepted).
#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

#include "services/AppState.h"
#include "services/FontDialog.h"
#include "services/ShellServices.h"
#include "settings/SettingsForm.h"

class FileDialogService;
class OptionButtonArray;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmSet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 4100;
    static constexpr int16_t FormNo = 10;  // its messages' titles

    // What the dialog asks of the main window and of the desktop.
    struct Hooks {
        std::function<void()> applyMainFormOptions;  // history window, maximized, toolbar
        std::function<void()> applyTextFont;         // the history window's font
        // The font dialog: the chosen font, nothing when cancelled. Empty: the real dialog.
        Utilities::FontChooser chooseFont;
        // The path chooser: runs it on the path (changing it after Set Path). Empty: frmPath.
        std::function<void(QString&)> choosePath;
    };

    frmSet(AppState& app, ShellServices& shell, FileDialogService& dialogs, Hooks hooks, QWidget* parent = nullptr);

    bool OK() const { return ok_; }

    // Handlers, named after their controls.
    void chkDispHist_Click();
    void chkKeepRecentFL_Click();
    void chkShortNames_Click();
    void chkCopyExamples_Click();
    void Command5_Click();   // History Font
    void cmdSelect_Click();  // the external viewer program
    void cmdSetDefault_Click();
    void cmdSetPath_Click();
    void cmdOK_Click();
    bool ValidateSettings();

protected:
    void done(int result) override;

private:
    void UpdateShortNamesEnabled();
    SettingsDialog::SettingsForm Gather() const;
    QCheckBox* AddCheck(const char* name, const char* caption, int16_t value);

    AppState& app_;
    ShellServices& shell_;
    FileDialogService& dialogs_;
    Hooks hooks_;
    bool ok_ = false;
    bool loading_ = true;
    bool closed_ = false;

    OptionButtonArray* optUnits_ = nullptr;
    QLineEdit* text1_ = nullptr;  // extension
    QLineEdit* text2_ = nullptr;  // data path
    QLineEdit* text3_ = nullptr;  // history size
    QLineEdit* text4_ = nullptr;  // viewer
    QPushButton* command5_ = nullptr;
    QCheckBox* chkDispHist_ = nullptr;
    QCheckBox* chkKeepRecentFL_ = nullptr;
    QCheckBox* chkShortNames_ = nullptr;
    QCheckBox* chkShowDiscl_ = nullptr;
    QCheckBox* chkMaxMenu_ = nullptr;
    QCheckBox* chkEnableTB_ = nullptr;
    QCheckBox* chkLoadLastInputFile_ = nullptr;
    QCheckBox* chkUpdate_ = nullptr;
    QCheckBox* chkCopyExamples_ = nullptr;
};
