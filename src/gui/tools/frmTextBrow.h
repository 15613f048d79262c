#pragma once
// The source-file viewer: pick a drive, a folder and a file through a name pattern, and view
// the file here in a read-only text view with a font of the user's choice, or in an external
// viewer that gets a copy of it. Its choices are kept in the [TextBrowse] settings.
#include <QDialog>
#include <QFont>

#include <functional>

#include "services/AppState.h"
#include "services/FontDialog.h"
#include "services/ShellServices.h"

class DocumentLauncher;
class QCheckBox;
class FolderPicker;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class frmTextBrow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 1700;

    using FontChooser = Utilities::FontChooser;  // empty: the real font dialog

    frmTextBrow(AppState& app, ShellServices& shell, DocumentLauncher& launcher, FontChooser chooseFont = {},
                QWidget* parent = nullptr);

    void Dir1_Change(const QString& folder);
    void Text2_Change();
    void File1_DblClick();
    void Check1_Click();
    void cmdSetFont_Click();

    QString Folder() const { return folder_; }
    // Chooses a file of the list by name; false when the list does not hold it.
    bool SelectFile(const QString& name);

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyBrowseFont();
    void SetViewerMode();
    void RefreshFiles();
    void ViewHere(const std::string& path);
    void ViewOutside(const std::string& path);

    AppState& app_;
    ShellServices& shell_;
    DocumentLauncher& launcher_;
    FontChooser chooseFont_;
    QString folder_;
    QStringList patterns_;
    bool closed_ = false;

    FolderPicker* lists_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* note_ = nullptr;
    QPlainTextEdit* view_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* cmdSetFont_ = nullptr;
};
