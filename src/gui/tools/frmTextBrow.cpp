/*
 * Builds the source-file viewer: a folder picker sets folder_, the pattern box sets patterns_, and
 * either one refills the file list. Enter or a double click in that list opens the chosen file
 * either in the read-only view or, through a copy in the user's temp folder, in an external
 * viewer. Settings are read once in the constructor and written back once in done, guarded by
 * closed_. A missing or unreadable file goes through the shared error handler, whose answer
 * decides whether the read is tried again.
 */
#include "tools/frmTextBrow.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "files/FileIO.h"
#include "files/TextFileView.h"
#include "help/ReferenceDocuments.h"
#include "services/AccessibleNames.h"
#include "services/DocumentLauncher.h"
#include "services/ErrorTail.h"
#include "services/FolderPicker.h"
#include "services/MsgBoxLog.h"
#include "services/WindowServices.h"
#include "settings/TextBrowse.h"
#include "style/FontChoice.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The text of a file's bytes: UTF-8 when they are, else one character per byte.
QString Decoded(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The whole file is decoded first; hasError then tells whether any byte sequence was not
    // UTF-8.
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // A single invalid sequence sends the whole file through Latin-1, where each byte becomes one
    // character.
    if (utf8.hasError()) text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text;
}

// The patterns of a pattern text ("*.QIL;*.txt" or "*.QIL *.txt"); nothing when one of them
// is not a valid pattern.
std::optional<QStringList> Patterns(const QString& text) {
    // Any run of semicolons or white space separates patterns: "*.QIL; *.txt" gives "*.QIL" and
    // "*.txt".
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    // One invalid part rejects the whole text, not just that part.
    for (const QString& part : parts)
        if (!QRegularExpression(QRegularExpression::wildcardToRegularExpression(part)).isValid()) return std::nullopt;
    // A text of separators only gives no patterns; callers then fall back to "*".
    if (parts.isEmpty()) return std::nullopt;
    return parts;
}

}  // namespace

frmTextBrow::frmTextBrow(AppState& app, ShellServices& shell, DocumentLauncher& launcher, FontChooser chooseFont,
                         QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell), launcher_(launcher), chooseFont_(std::move(chooseFont)) {
    setObjectName(QStringLiteral("frmTextBrow"));
    setWindowTitle(QStringLiteral("View Source Files"));
    setProperty("HelpContextID", HelpContext);
    setSizeGripEnabled(true);

    lists_ = new FolderPicker(QStringLiteral("Select Drive:"), QStringLiteral("Select Folder:"), this);
    connect(lists_, &FolderPicker::FolderChanged, this, [this](const QString& folder) { Dir1_Change(folder); });

    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    // The filter lets Return and Enter in the list open the file.
    file1_->installEventFilter(this);
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });

    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    connect(text2_, &QLineEdit::textChanged, this, [this] { Text2_Change(); });

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label1_->setMinimumWidth(200);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblNote"));
    note_->setWordWrap(true);
    note_->hide();

    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("RichTextBox1"));
    view_->setReadOnly(true);  // nothing typed here is ever saved
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setMinimumSize(420, 300);

    check1_ = new QCheckBox(QStringLiteral("Use external viewer"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    connect(check1_, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    cmdSetFont_ = new QPushButton(QStringLiteral("Set &Font"), this);
    cmdSetFont_->setObjectName(QStringLiteral("cmdSetFont"));
    connect(cmdSetFont_, &QPushButton::clicked, this, [this] { cmdSetFont_Click(); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // OK does not become the default button when it takes focus, so Enter elsewhere does not close
    // the dialog through it.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* picker = new QWidget(this);
    auto* lists = new QVBoxLayout(picker);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(lists_, 3);
    // Each caption is its list's or box's buddy: a screen reader names them by it.
    auto* fileCaption = new QLabel(QStringLiteral("Select File:"), picker);
    fileCaption->setBuddy(file1_);
    Utilities::NameAfterCaption(*file1_, fileCaption->text());  // a list takes no name from a buddy
    lists->addWidget(fileCaption);
    lists->addWidget(file1_, 2);
    auto* patternRow = new QHBoxLayout;
    auto* patternCaption = new QLabel(QStringLiteral("Pattern:"), picker);
    patternCaption->setBuddy(text2_);
    patternRow->addWidget(patternCaption);
    patternRow->addWidget(text2_, 1);
    lists->addLayout(patternRow);

    auto* viewer = new QWidget(this);
    auto* viewColumn = new QVBoxLayout(viewer);
    viewColumn->setContentsMargins(0, 0, 0, 0);
    auto* current = new QHBoxLayout;
    current->addWidget(new QLabel(QStringLiteral("Current file:"), viewer));
    current->addWidget(label1_, 1);
    viewColumn->addLayout(current);
    auto* viewCaption = new QLabel(QStringLiteral("View of Selected File"), viewer);
    Utilities::NameAfterCaption(*view_, viewCaption->text());
    viewColumn->addWidget(viewCaption);
    viewColumn->addWidget(note_);
    viewColumn->addWidget(view_, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(picker);
    splitter->addWidget(viewer);
    // The viewer side takes any extra width when the dialog grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 700});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check1_);
    buttons->addWidget(cmdSetFont_);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addWidget(splitter, 1);
    column->addLayout(buttons);
    // Runs after every child is made; a widget added later would not get the help context.
    for (QWidget* w : findChildren<QWidget*>()) w->setProperty("HelpContextID", HelpContext);
    resize(1000, 620);

    // The load: pattern, folder, font, viewer choice.
    Settings& s = app_.Set;
    // The stored pattern is passed through BrowsePattern with the file extension before anything
    // reads it.
    s.BrowseDefaultFilter = TextBrowse::BrowsePattern(s.BrowseDefaultFilter, s.FileExtension);
    // An empty BrowseFolder starts in the data folder.
    const QString start = Q(s.BrowseFolder.empty() ? s.DataPath : s.BrowseFolder);
    // patterns_ is set before the folder is shown, since showing it fills the list with the
    // current patterns.
    patterns_ = Patterns(Q(s.BrowseDefaultFilter)).value_or(QStringList{QStringLiteral("*")});
    // When ShowFolder returns false, Dir1_Change is called directly so folder_ and the list still
    // follow the start folder.
    if (!lists_->ShowFolder(start)) Dir1_Change(start);
    // setText emits textChanged, so Text2_Change recomputes patterns_ and refills the list once
    // more.
    text2_->setText(Q(s.BrowseDefaultFilter));
    ApplyBrowseFont();
    // setChecked does not emit clicked, so the font button's state is set by hand on the next
    // line.
    check1_->setChecked(s.BrowseUseNotepad != 0);
    SetViewerMode();
    Utilities::CenterForm(this);
    // Focus goes to OK rather than to the list or pattern box.
    ok->setFocus();
}

void frmTextBrow::Dir1_Change(const QString& folder) {
    folder_ = folder;
    RefreshFiles();
}

void frmTextBrow::RefreshFiles() {
    file1_->clear();
    const QDir dir(folder_);
    // Only files are listed, hidden ones included, sorted by name without regard to case.
    const QStringList names = dir.entryList(patterns_, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    file1_->addItems(names);
}

void frmTextBrow::Text2_Change() {
    // An invalid or empty pattern lists every file rather than none.
    patterns_ = Patterns(text2_->text()).value_or(QStringList{QStringLiteral("*")});
    RefreshFiles();
}

bool frmTextBrow::SelectFile(const QString& name) {
    // The name must match exactly, case included.
    const auto found = file1_->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    file1_->setCurrentItem(found.first());
    return true;
}

bool frmTextBrow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == file1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is eaten so the dialog never sees it as a press of its default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            File1_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTextBrow::File1_DblClick() {
    // Clears any wait cursor an earlier view may have left.
    unsetCursor();
    QListWidgetItem* item = file1_->currentItem();
    // No current item: nothing is opened and the label keeps its text.
    if (!item) return;
    const std::string path = TextBrowse::FileInFolder(folder_.toStdString(), item->text().toStdString());
    // The label shows the full path before the read, even if the read then fails.
    label1_->setText(Q(path));
    if (check1_->isChecked()) {
        ViewOutside(path);
    } else {
        ViewHere(path);
    }
}

void frmTextBrow::ViewHere(const std::string& path) {
    // Loops only when the error handler answers 0; every other path returns.
    for (;;) {
        setCursor(Qt::WaitCursor);
        const TextFileView::ViewContent content = TextFileView::ReadForViewing(path);
        unsetCursor();
        // Hidden on each pass so an earlier file's truncation note does not stay under this one.
        note_->hide();
        switch (content.status) {
            case TextFileView::ViewStatus::Text:
                view_->setPlainText(Decoded(content.bytes));
                if (content.truncated) {
                    // The note compares the bytes shown with the file's full size.
                    note_->setText(Q(TextFileView::TruncatedNote(content.bytes.size(), content.fileSize)));
                    note_->show();
                }
                return;
            case TextFileView::ViewStatus::Binary:
                // Shown in the view itself: the file is not text, nothing is wrong.
                view_->setPlainText(Q(TextFileView::BinaryMessage(path)));
                return;
            case TextFileView::ViewStatus::Missing:
            case TextFileView::ViewStatus::Unreadable: {
                const int error = content.status == TextFileView::ViewStatus::Missing ? FileIO::FileNotFound
                                                                                      : FileIO::PathFileAccessError;
                if (Utilities::HandleError(shell_, error, true, path) != 0) return;  // retry on 0
                break;
            }
        }
    }
}

void frmTextBrow::ViewOutside(const std::string& path) {
    // The copy always has the same name in the user's temp folder, so each external view replaces
    // the last copy.
    const std::string copy = app_.Folders.UserTempFolder + std::string(TextBrowse::ViewerCopyName);
    setCursor(Qt::WaitCursor);
    const TextFileView::CopyResult copied = TextFileView::CopyTextFile(path, copy);
    unsetCursor();
    // The viewer starts only on a good copy: never on what an earlier view left there.
    if (copied.status == TextFileView::CopyStatus::SourceMissing) {
        Utilities::MsgBoxLog(shell_, TextFileView::SourceMissingMessage(path), MsgBox::OKOnly, shell_.titles.ErrorTitle);
        return;
    }
    if (copied.status == TextFileView::CopyStatus::SourceRefused) {
        Utilities::MsgBoxLog(shell_, copied.message, MsgBox::OKOnly, shell_.titles.ErrorTitle);
        return;
    }
    if (copied.status == TextFileView::CopyStatus::CopyFailed) {
        Utilities::MsgBoxLog(shell_, TextFileView::CopyFailedMessage(copy), MsgBox::OKOnly, shell_.titles.ErrorTitle);
        return;
    }
    // The ExternalEditor setting picks either the desktop's default program for the copy or a
    // named program given the copy's path as its one argument.
    const TextBrowse::ViewerLaunch launch = TextBrowse::ExternalViewerLaunch(app_.Set.ExternalEditor);
    const bool started = launch.desktopDefault ? launcher_.OpenDocument(Q(copy))
                                               : launcher_.StartProgram(Q(launch.program), {Q(copy)});
    // On failure the copy's path goes into the history and the message names the configured
    // viewer.
    if (!started) {
        shell_.history.AddHistory(HelpModule::NotOpenedNote(copy));
        Utilities::MsgBoxLog(shell_, TextBrowse::ShellFailedMessage(app_.Set.ExternalEditor), MsgBox::OKOnly,
                             shell_.titles.ErrorTitle);
    }
}

void frmTextBrow::Check1_Click() { SetViewerMode(); }

// The font applies only to the view here, so the button is greyed out while the external viewer is
// chosen.
void frmTextBrow::SetViewerMode() { cmdSetFont_->setEnabled(!check1_->isChecked()); }

void frmTextBrow::ApplyBrowseFont() {
    const Settings& s = app_.Set;
    // The named family is a fallback; the monospace hint asks for a fixed-pitch font should that
    // family be missing.
    QFont font = Utilities::FontFromSettings(s.BrowseFontName, s.BrowseFontSize, s.BrowseFontBold, s.BrowseFontItalic,
                                             QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    view_->setFont(font);
}

void frmTextBrow::cmdSetFont_Click() {
    const auto chosen = Utilities::ChooseFont(chooseFont_, view_->font(), this);
    if (!chosen) return;  // a cancelled dialog keeps the font
    Settings& s = app_.Set;
    // The chosen font is stored first and then read back through ApplyBrowseFont, so the view
    // shows what the settings hold.
    Utilities::StoreFontSettings(*chosen, s.BrowseFontName, s.BrowseFontSize, s.BrowseFontBold, s.BrowseFontItalic);
    ApplyBrowseFont();
}

void frmTextBrow::done(int result) {
    // closed_ keeps the settings from being saved twice should done be called again.
    if (!closed_) {
        closed_ = true;
        Settings& s = app_.Set;
        // The pattern text is stored as typed, even when it is not a valid pattern.
        s.BrowseDefaultFilter = text2_->text().toStdString();
        s.BrowseFolder = folder_.toStdString();
        s.BrowseUseNotepad = check1_->isChecked() ? 1 : 0;
        DELK::SaveSettings(SettingsSectionTextBrowse, app_.IniFile, s, app_.Graph, shell_.history);
    }
    QDialog::done(result);
}
