/*
 * Builds and runs the settings dialog: the constructor loads a SettingsForm from app_.Set, copies
 * its fields into four framed groups of widgets and wires each control to its handler. Most
 * handlers only enable controls or show a note; the history font button writes into app_.Set at
 * once. OK runs ValidateSettings and sets ok_ only when every check passes. done then runs once,
 * and only if ok_ is set does it gather the widgets back into a form, store it, update the history
 * window and main form, and save the settings file.
 */
#include "options/frmSet.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/NumericInput.h"
#include "controls/OptionButtonArray.h"
#include "settings/TextBrowse.h"
#include "messages/MessageStyles.h"
#include "options/frmPath.h"
#include "services/FileDialogs.h"
#include "services/ModalLoops.h"
#include "services/MsgBoxLog.h"
#include "services/SettingsNotSaved.h"
#include "services/WindowServices.h"
#include "style/FontChoice.h"

using SettingsDialog::SettingsForm;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Check boxes are read back as the 0/1 numbers the SettingsForm fields hold.
int16_t CheckValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }
}  // namespace

// The box is parented to the dialog here; adding it to frame3's grid later reparents it into that
// frame.
QCheckBox* frmSet::AddCheck(const char* name, const char* caption, int16_t value) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    // Only a stored value of exactly 1 shows checked; 0, or any other number such as 2, shows
    // unchecked.
    box->setChecked(value == 1);
    return box;
}

frmSet::frmSet(AppState& app, ShellServices& shell, FileDialogService& dialogs, Hooks hooks, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell), dialogs_(dialogs), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("frmSet"));
    setWindowTitle(QStringLiteral("Settings"));
    setProperty("HelpContextID", HelpContext);
    // Message titles are set for this form's number before any handler can show a message.
    Utilities::SetMessageTitles(shell_.titles, FormNo);
    shell_.history.AddHistory("Editing Settings");
    // The form is read once, here; OK and done build a new one from the widgets with Gather rather
    // than editing this copy.
    const SettingsForm form = SettingsDialog::LoadSettingsForm(app_.Set);
    // While loading_ is set, the short-names and copy-examples handlers return without showing
    // their notes; it is cleared at the end of the constructor.
    loading_ = true;

    // Default units.
    auto* frame1 = new QGroupBox(QStringLiteral("Default units"), this);
    auto* units = new QVBoxLayout(frame1);
    QList<QRadioButton*> unitButtons;
    for (int i = 0; i < 2; ++i) {
        // UnitSystemSummary supplies the captions of the two unit choices, indices 0 and 1, which
        // Gather later reads back as DefaultUnits.
        auto* button = new QRadioButton(Q(std::string(SettingsDialog::UnitSystemSummary[i])), frame1);
        button->setObjectName(QStringLiteral("optUnits_%1").arg(i));
        units->addWidget(button);
        unitButtons << button;
    }
    optUnits_ = new OptionButtonArray(unitButtons, 0, this);

    // Data file options.
    auto* frame2 = new QGroupBox(QStringLiteral("Data file options"), this);
    auto* data = new QGridLayout(frame2);
    text2_ = new QLineEdit(Q(form.DataPath), frame2);
    text2_->setObjectName(QStringLiteral("Text2"));
    auto* cmdSetPath = new QPushButton(QStringLiteral("Set / Change Path"), frame2);
    cmdSetPath->setObjectName(QStringLiteral("cmdSetPath"));
    text1_ = new QLineEdit(frame2);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(SettingsDialog::ExtensionMaxLength);
    text1_->setMaximumWidth(70);
    // Connected before the loaded extension is set, so that text is upper-cased too.
    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Shown in capitals: the text is replaced by its upper-case form, the cursor kept.
        const QString upper = text.toUpper();
        // setText below emits textChanged again; that second call finds the text already
        // upper-case and stops here, so there is no loop. Typing "dat" shows "DAT".
        if (upper == text) return;
        // setText moves the cursor to the end, so its place is saved and put back to allow typing
        // in the middle.
        const int cursor = text1_->cursorPosition();
        text1_->setText(upper);
        text1_->setCursorPosition(cursor);
    });
    text1_->setText(Q(form.FileExtension));
    // Each caption is its box's buddy: a screen reader names the box by it.
    auto* pathCaption = new QLabel(QStringLiteral("Path:"), frame2);
    pathCaption->setBuddy(text2_);
    data->addWidget(pathCaption, 0, 0);
    data->addWidget(text2_, 0, 1, 1, 2);
    data->addWidget(cmdSetPath, 1, 2, Qt::AlignRight);
    auto* extensionCaption = new QLabel(QStringLiteral("Default extension for data files:"), frame2);
    extensionCaption->setBuddy(text1_);
    data->addWidget(extensionCaption, 1, 0);
    data->addWidget(text1_, 1, 1, Qt::AlignLeft);
    data->setColumnStretch(1, 1);

    // Miscellaneous options.
    auto* frame3 = new QGroupBox(QStringLiteral("Miscellaneous options"), this);
    auto* misc = new QGridLayout(frame3);
    chkDispHist_ = AddCheck("chkDispHist", "Display command history window", form.DisplayHistoryWin);
    text3_ = new QLineEdit(Q(form.MaxDisplaySize), frame3);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setMaximumWidth(90);
    // The size box is usable only while the history window option is on; chkDispHist_Click keeps
    // it in step afterwards.
    text3_->setEnabled(form.DisplayHistoryWin != 0);
    command5_ = new QPushButton(QStringLiteral("&History Font"), frame3);
    command5_->setObjectName(QStringLiteral("Command5"));
    chkKeepRecentFL_ = AddCheck("chkKeepRecentFL", "Keep recent filelist", form.KeepFileNames);
    chkShowDiscl_ = AddCheck("chkShowDiscl", "Show disclaimer at start-up", form.ShowDisclaim);
    chkMaxMenu_ = AddCheck("chkMaxMenu", "Maximize main menu at start-up", form.MaxMainMenu);
    chkEnableTB_ = AddCheck("chkEnableTB", "Enable toolbar", form.EnableMainMenuToolbar);
    chkShortNames_ = AddCheck("chkShortNames", "Short names in  file list", form.ShortRecentFiles);
    chkLoadLastInputFile_ = AddCheck("chkLoadLastInputFile", "Load last input file", form.LoadLastInputFile);
    chkUpdate_ = AddCheck("chkUpdate", "Check for updates", form.RemindAnnualUpdates);
    chkCopyExamples_ = AddCheck("chkCopyExamples", "Copy example files", form.CopyExampleFiles);
    misc->addWidget(chkDispHist_, 0, 0, 1, 2);
    auto* sizeRow = new QHBoxLayout;
    auto* sizeCaption = new QLabel(QStringLiteral("Size of command history window (chars)"), frame3);
    sizeCaption->setBuddy(text3_);
    sizeRow->addWidget(sizeCaption);
    sizeRow->addWidget(text3_);
    sizeRow->addStretch();
    sizeRow->addWidget(command5_);
    misc->addLayout(sizeRow, 1, 0, 1, 2);
    // The eight options are laid out in two columns of four, starting at grid row 2 under the
    // check box and the size row.
    QCheckBox* left[] = {chkKeepRecentFL_, chkShortNames_, chkShowDiscl_, chkMaxMenu_};
    QCheckBox* right[] = {chkEnableTB_, chkLoadLastInputFile_, chkUpdate_, chkCopyExamples_};
    for (int i = 0; i < 4; ++i) {
        misc->addWidget(left[i], 2 + i, 0);
        misc->addWidget(right[i], 2 + i, 1);
    }

    // External viewer.
    auto* frame4 = new QGroupBox(QStringLiteral("External text (ASCII) viewer"), this);
    auto* viewer = new QHBoxLayout(frame4);
    text4_ = new QLineEdit(Q(form.ExternalEditor), frame4);
    text4_->setObjectName(QStringLiteral("Text4"));
    auto* cmdSelect = new QPushButton(QStringLiteral("&Select"), frame4);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    auto* cmdSetDefault = new QPushButton(QStringLiteral("Reset Default"), frame4);
    cmdSetDefault->setObjectName(QStringLiteral("cmdSetDefault"));
    auto* viewerCaption = new QLabel(QStringLiteral("Viewer spec:"), frame4);
    viewerCaption->setBuddy(text4_);
    viewer->addWidget(viewerCaption);
    viewer->addWidget(text4_, 1);
    viewer->addWidget(cmdSelect);
    viewer->addWidget(cmdSetDefault);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);

    auto* column = new QVBoxLayout(this);
    column->addWidget(frame1);
    column->addWidget(frame2);
    column->addWidget(frame3);
    column->addWidget(frame4);
    column->addLayout(buttons);
    // Each child takes the form's help context first; the Help button is then given 5001, so this
    // order must be kept.
    for (QWidget* w : findChildren<QWidget*>()) w->setProperty("HelpContextID", HelpContext);
    cmdHelp->setProperty("HelpContextID", 5001);
    // The history size takes any text, as the other boxes do: OK reads the number it starts with.
    for (QLineEdit* edit : {text1_, text2_, text3_, text4_}) edit->installEventFilter(new SelectAllOnFocus(edit));

    connect(chkDispHist_, &QCheckBox::clicked, this, &frmSet::chkDispHist_Click);
    connect(chkKeepRecentFL_, &QCheckBox::clicked, this, &frmSet::chkKeepRecentFL_Click);
    connect(chkShortNames_, &QCheckBox::clicked, this, &frmSet::chkShortNames_Click);
    connect(chkCopyExamples_, &QCheckBox::clicked, this, &frmSet::chkCopyExamples_Click);
    connect(command5_, &QPushButton::clicked, this, &frmSet::Command5_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmSet::cmdSelect_Click);
    connect(cmdSetDefault, &QPushButton::clicked, this, &frmSet::cmdSetDefault_Click);
    connect(cmdSetPath, &QPushButton::clicked, this, &frmSet::cmdSetPath_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSet::cmdOK_Click);
    // Cancel goes through reject, so done still runs with ok_ false and only records "Settings Not
    // Modified".
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Utilities::ShowHelpHint(shell_); });

    // Tab goes down each frame and column as they stand on screen.
    QWidget* order[] = {optUnits_->Button(0), optUnits_->Button(1), text2_, text1_, cmdSetPath, chkDispHist_, text3_,
                        command5_, chkKeepRecentFL_, chkShortNames_, chkShowDiscl_, chkMaxMenu_, chkEnableTB_,
                        chkLoadLastInputFile_, chkUpdate_, chkCopyExamples_, text4_, cmdSelect, cmdSetDefault,
                        cmdOK, cmdCancel, cmdHelp};
    // Each pair links one widget to the next, chaining the Tab order through the whole list.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // The unit choice and the short-names enabling are set while loading_ is still on, so the
    // handlers that check it show no messages during start-up.
    Utilities::SetArrayIndex(shell_, *optUnits_, form.DefaultUnits);
    UpdateShortNamesEnabled();
    loading_ = false;
    Utilities::CenterForm(this);
}

// Short names apply only to the recent-file list, so the box is usable only while that list is
// kept.
void frmSet::UpdateShortNamesEnabled() { chkShortNames_->setEnabled(chkKeepRecentFL_->isChecked()); }

void frmSet::chkDispHist_Click() {
    // The size box and the history font button both follow the history window option.
    const bool on = chkDispHist_->isChecked();
    text3_->setEnabled(on);
    command5_->setEnabled(on);
}

void frmSet::chkKeepRecentFL_Click() { UpdateShortNamesEnabled(); }

void frmSet::chkShortNames_Click() {
    // The note is shown when the box is clicked in either direction, but never during loading.
    if (loading_) return;
    Utilities::MsgBoxLog(shell_, "Option will take effect upon restarting this program", MsgBox::OKOnly,
                         shell_.titles.MessageTitle);
}

void frmSet::chkCopyExamples_Click() {
    // The note appears only when the option is switched on, not when it is switched off.
    if (loading_ || !chkCopyExamples_->isChecked()) return;
    Utilities::MsgBoxLog(shell_,
                         "When this option is enabled, every time the program runs, it will try to copy the example "
                         "files from the install directory to the " +
                             app_.Folders.UserFolder +
                             " directory. The modified files will not be overridden, but missing files will be "
                             "replaced. ",
                         MsgBox::OKOnly);
}

void frmSet::Command5_Click() {
    // The font is stored in app_.Set and applied through the hook at once, so Cancel does not undo
    // it.
    Settings& s = app_.Set;
    const QFont preset = Utilities::FontFromSettings(s.DisplayFontName, s.DisplayFontSize, s.DisplayFontBold,
                                                     s.DisplayFontItalic);
    const auto chosen = Utilities::ChooseFont(hooks_.chooseFont, preset, this);
    if (!chosen) return;  // a cancelled dialog keeps the preset values
    Utilities::StoreFontSettings(*chosen, s.DisplayFontName, s.DisplayFontSize, s.DisplayFontBold, s.DisplayFontItalic);
    if (hooks_.applyTextFont) hooks_.applyTextFont();
}

void frmSet::cmdSelect_Click() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = QStringLiteral("Select External Editor");
    // Both filters match every file; the second is preselected.
    request.filters = {QStringLiteral("All Files (*)"), QStringLiteral("Editor Programs (*)")};
    request.selectedFilter = request.filters[1];
    const QString current = text4_->text().trimmed();
    // The dialog opens in the current viewer's folder only when the box holds an absolute path;
    // otherwise the folder is left to the file dialog.
    if (QFileInfo(current).isAbsolute()) request.initialFolder = QFileInfo(current).absolutePath();
    const auto chosen = dialogs_.GetFileName(this, request);
    if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).isFile()) return;  // silently unchanged
    text4_->setText(QFileInfo(*chosen).absoluteFilePath());
}

void frmSet::cmdSetDefault_Click() { text4_->setText(Q(std::string(TextBrowse::DesktopViewerText))); }

void frmSet::cmdSetPath_Click() {
    // The chooser edits a copy of the box's text, so the box changes only after the chooser
    // returns.
    QString chosenPath = text2_->text();
    // A set choosePath hook replaces frmPath completely.
    if (hooks_.choosePath) {
        hooks_.choosePath(chosenPath);
    } else {
        // "User temporary" is the folder of the program's temporary files (Temp/ in the cache),
        // not the help collection's cache beside it.
        const frmPath::Roots roots{Q(app_.Folders.DataFolder), Q(app_.Folders.AppFolder),
                                   Q(app_.Folders.UserTempFolder)};
        frmPath chooser(chosenPath, roots, shell_, this);
        Utilities::ExecModal(chooser);
    }
    text2_->setText(chosenPath);  // unchanged when the chooser was cancelled
}

bool frmSet::ValidateSettings() {
    // The path is first given its trailing separator and written back, so both the isDir check and
    // the stored DataPath use that form.
    text2_->setText(Q(SettingsDialog::DataPathWithSeparator(text2_->text().toStdString())));
    // The checks run in order (path, history size, extension); the first one that fails moves
    // focus to its box and stops the rest.
    if (!QFileInfo(text2_->text()).isDir()) {
        Utilities::MsgBoxLog(shell_, SettingsDialog::InvalidPathMessage, MsgBox::Critical, shell_.titles.ErrorTitle);
        text2_->setFocus();
        return false;
    }
    // Here the history size text is range-checked between MinHistorySize and MaxHistorySize; when
    // the check fails, focus goes back to the size box.
    if (!Utilities::CheckRange(shell_, text3_->text().toStdString(), SettingsDialog::MinHistorySize,
                               SettingsDialog::MaxHistorySize, SettingsDialog::HistorySizeField)) {
        text3_->setFocus();
        return false;
    }
    if (!SettingsDialog::ExtensionIsValid(text1_->text().toStdString())) {
        Utilities::MsgBoxLog(shell_, SettingsDialog::InvalidExtensionMessage, MsgBox::Critical,
                             shell_.titles.InvalidCharTitle);
        text1_->setFocus();
        return false;
    }
    return true;
}

void frmSet::cmdOK_Click() {
    // A failed check leaves the dialog open with ok_ still false.
    if (!ValidateSettings()) return;
    // ok_ must be set before accept, because accept calls done, which reads it.
    ok_ = true;
    accept();
}

SettingsForm frmSet::Gather() const {
    // Gather rebuilds a form from the widgets' current state; done uses it only when ok_ is set.
    SettingsForm f;
    // The index of the chosen unit button becomes DefaultUnits.
    f.DefaultUnits = static_cast<int16_t>(Utilities::GetArrayIndex(*optUnits_));
    f.DisplayHistoryWin = CheckValue(chkDispHist_);
    f.MaxDisplaySize = text3_->text().toStdString();
    f.KeepFileNames = CheckValue(chkKeepRecentFL_);
    f.ShowDisclaim = CheckValue(chkShowDiscl_);
    f.MaxMainMenu = CheckValue(chkMaxMenu_);
    f.EnableMainMenuToolbar = CheckValue(chkEnableTB_);
    f.ShortRecentFiles = CheckValue(chkShortNames_);
    f.LoadLastInputFile = CheckValue(chkLoadLastInputFile_);
    f.RemindAnnualUpdates = CheckValue(chkUpdate_);
    f.CopyExampleFiles = CheckValue(chkCopyExamples_);
    f.DataPath = text2_->text().toStdString();
    f.FileExtension = text1_->text().toStdString();
    f.ExternalEditor = text4_->text().toStdString();
    return f;
}

void frmSet::done(int result) {
    // The unload: runs once, whether OK, Cancel, Esc or the close box ends the dialog.
    if (!closed_) {
        closed_ = true;
        if (ok_) {
            // The form is stored into app_.Set first, because the history window and the main-form
            // hook both read app_.Set.
            SettingsDialog::StoreSettingsForm(Gather(), app_.Set);
            app_.HistoryText.SetDisplayHistoryWin(app_.Set.DisplayHistoryWin);
            app_.HistoryText.SetMaxDisplaySize(app_.Set.MaxDisplaySize);
            if (hooks_.applyMainFormOptions) hooks_.applyMainFormOptions();
            shell_.history.AddHistory("Settings Modified");
            // The settings are written to the settings file last; TellIfNotSaved gets the result
            // of that save.
            TellIfNotSaved(shell_, app_, "The settings",
                           DELK::SaveSettings(SettingsSectionGeneral, app_.IniFile, app_.Set, app_.Graph, shell_.history));
        } else {
            shell_.history.AddHistory("Settings Not Modified");
        }
    }
    QDialog::done(result);
}
