#pragma once
// The path chooser: a drive list (the mounted volumes), a folder list and four preset roots.
// It starts on the folder it is handed, its "Current" preset chosen, and, after "Set Path",
// hands back the chosen folder with a final "/"; Cancel hands back what it was given.
#include <QDialog>
#include <QString>

#include "services/ShellServices.h"

class FolderPicker;
class OptionButtonArray;

class frmPath final : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 4100;
    static constexpr int CurrentOption = 2;

    // The folders of the presets "User home", "Application " and "User temporary": the data
    // folder, the program's folder and the temporary folder. "Current" is the folder handed in.
    struct Roots {
        QString dataFolder, appFolder, tempFolder;
    };

    // ChosenPath: the folder handed in and, after Set Path, the folder chosen.
    frmPath(QString& chosenPath, Roots roots, ShellServices& shell, QWidget* parent = nullptr);

    void Option1_Click(int index);
    void Command2_Click();  // Set Path
    // The folder the folder list stands on.
    QString CurrentFolder() const;

protected:
    void done(int result) override;

private:
    QString& chosenPath_;
    Roots roots_;
    ShellServices& shell_;
    bool ok_ = false;
    OptionButtonArray* options_ = nullptr;
    FolderPicker* lists_ = nullptr;
};
