/*
 * Turns Help menu items and F1 presses into help pages, documents and dialogs. The help window is
 * made on first need through help parts loaded at that moment; while they cannot be loaded, the
 * contents, index and context calls do nothing. F1 reaches an event filter installed on the whole
 * application in the constructor and removed in the destructor. The filter takes the topic from
 * the HelpContextID property of a menu action or widget. The disclaimer item is the only path that
 * can ask the caller to end the program.
 */
#include "help/HelpMenu.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include "help/frmDisclaimer.h"
#include "help/frmResource.h"
#include "help/ProgramTexts.h"
#include "help/ReferenceDocuments.h"
#include "helpwindow/HelpWindow.h"
#include "services/DocumentLauncher.h"
#include "services/HelpParts.h"
#include "services/ModalLoops.h"
#include "services/MsgBoxLog.h"
#include "text/Utilities.h"

namespace {
// The numbers are menu positions; any value between or beyond them, such as 3, 5 or 8, falls to
// the default case and does nothing.
constexpr int16_t ItemContents = 0, ItemIndex = 1, ItemManual = 2, ItemResources = 4, ItemDisclaimer = 6,
                  ItemAbout = 10;

// Only a bare F1 counts, so Shift+F1 or Ctrl+F1 pass on. Both event types match because the key is
// first claimed at the override stage and then handled as a press.
bool IsF1(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}
}  // namespace

// The walk stops at the first widget that is a window, so a dialog's controls never take the topic
// of the window behind the dialog. A value of 0 counts as none: a button without an ID in a dialog
// carrying 5040 gives 5040.
int HelpContextOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant context = w->property("HelpContextID");
        if (context.isValid() && context.toInt() != 0) return context.toInt();
        if (w->isWindow()) break;
    }
    return 0;
}

HelpMenu::HelpMenu(AppState& app, ShellServices& shell, QWidget* owner)
    : QObject(owner), app_(app), shell_(shell), owner_(owner) {
    // It is installed on the application, not on the owner, so F1 is seen in every window and
    // dialog.
    qApp->installEventFilter(this);
}

HelpMenu::~HelpMenu() {
    // The filter is removed only while the application object still exists.
    if (qApp) qApp->removeEventFilter(this);
    // Through its base: the window's own code is in the help module.
    delete static_cast<QMainWindow*>(window_.data());
}

QString HelpMenu::HelpFile() const {
    return QString::fromStdString(app_.Folders.DocFolder) + QLatin1String(HelpFileName);
}

// A launcher given through SetLauncher wins; otherwise one desktop launcher is made on first use
// and kept for the object's life.
DocumentLauncher& HelpMenu::Launcher() {
    if (launcher_) return *launcher_;
    if (!ownLauncher_) ownLauncher_ = std::make_unique<QtDocumentLauncher>();
    return *ownLauncher_;
}

QString HelpMenu::CollectionFile() const {
    return QString::fromStdString(app_.Folders.HelpCacheFolder) + QStringLiteral("DELK.qhc");
}

// A failed load leaves parts_ null and is tried again on the next call. After the window is
// destroyed, the QPointer reads null and a new window is made.
HelpWindow* HelpMenu::EnsureWindow() {
    if (!window_) {
        if (!parts_) parts_ = LoadHelpParts(shell_, app_.ProgramTitle);
        if (!parts_) return nullptr;
        window_ = parts_->NewWindow(HelpFile(), CollectionFile());
    }
    return window_;
}

void HelpMenu::HelpShowContents() {
    if (HelpWindow* window = EnsureWindow()) parts_->ShowContents(*window);
}
void HelpMenu::HelpShowIndex() {
    if (HelpWindow* window = EnsureWindow()) parts_->ShowIndex(*window);
}
void HelpMenu::HelpShowContext(int context) {
    if (HelpWindow* window = EnsureWindow()) parts_->ShowContext(*window, context);
}

void HelpMenu::HelpClose() {
    if (window_) window_->close();
}

// Only item 6 can return EndProgram, when the disclaimer is refused.
HelpMenu::Outcome HelpMenu::DoHelpMenuItem(int16_t index) {
    switch (index) {
        case ItemContents: HelpShowContents(); break;
        case ItemIndex: HelpShowIndex(); break;
        case ItemManual: ShowManual(); break;
        case ItemResources: ShowResourceFiles(); break;
        case ItemDisclaimer:
            if (!ShowDisclaimer()) return Outcome::EndProgram;
            break;
        case ItemAbout: ShowAbout(); break;
        default: break;
    }
    return Outcome::Done;
}

// A missing manual only gets a message box. A manual that exists but fails to open also writes its
// path to the history.
void HelpMenu::ShowManual() {
    const std::string path = app_.Folders.DocFolder + HelpModule::ManualFileName;
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        Utilities::MsgBoxLog(shell_, HelpModule::ManualNotAvailableMessage(), MsgBox::OKOnly);
        return;
    }
    if (!Launcher().OpenDocument(QString::fromStdString(path))) {
        shell_.history.AddHistory(HelpModule::NotOpenedNote(path));
        Utilities::MsgBoxLog(shell_, HelpModule::OpenFailedMessage, MsgBox::OKOnly);
    }
}

void HelpMenu::ShowResourceFiles() {
    // The dialog lives on the stack and this call returns only once it has closed.
    frmResource window(app_.Folders.DocFolder, app_.Folders.DataFolder, Launcher(), shell_.messages, owner_);
    Utilities::ExecModal(window);
}

void HelpMenu::ShowAbout() {
    // Shown directly, not logged.
    const QString date = QLocale().toString(
        QDate(HelpModule::ProgramRevisionDate.year, HelpModule::ProgramRevisionDate.month, HelpModule::ProgramRevisionDate.day),
        QStringLiteral("dd-MMM-yyyy"));
    MessageBoxRequest box;
    box.text = HelpModule::AboutText(app_.ProgramName, Utilities::GetVersionString(true), date.toStdString());
    box.style = MsgBox::Information;
    box.title = HelpModule::AboutTitle(app_.ProgramName);
    box.helpFile = HelpFile().toStdString();
    box.context = AboutContext;
    shell_.messages.Show(box);
}

DisclaimerAnswer HelpMenu::AskDisclaimer() {
    // A presenter set for tests replaces the dialog entirely.
    if (presenter_) return presenter_();
    // The owner is the parent only while it is visible, so a disclaimer asked for before the main
    // window shows stands on its own.
    frmDisclaimer window(QString::fromStdString(app_.ProgramName), owner_ && owner_->isVisible() ? owner_ : nullptr);
    Utilities::ExecModal(window);
    return {window.Accepted(), window.DoNotShowAgain()};
}

bool HelpMenu::ShowDisclaimer() {
    const DisclaimerAnswer answer = AskDisclaimer();
    // A refusal returns without touching the settings.
    if (!answer.accepted) return false;
    if (answer.doNotShowAgain) {
        app_.Set.ShowDisclaim = 0;
        // Only the general section is written, and it is written at once, so the choice holds even
        // if the program later ends abnormally.
        DELK::SaveSettings(SettingsSectionGeneral, app_.IniFile, app_.Set, app_.Graph, app_.HistoryText);
    }
    return true;
}

bool HelpMenu::eventFilter(QObject* watched, QEvent* event) {
    // Any other event, and any event for a non-widget, passes on untouched.
    if (!IsF1(event) || !watched->isWidgetType()) return false;
    int context = 0;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        // An open menu: its highlighted item's topic, else the contents.
        if (QAction* item = menu->activeAction()) context = item->property("HelpContextID").toInt();
        // With no topic on either action, context stays 0 and goes to HelpShowContext as it is.
        if (!context) context = menu->menuAction()->property("HelpContextID").toInt();
    } else {
        // The control the key went to, then its window.
        auto* widget = static_cast<QWidget*>(watched);
        context = HelpContextOf(widget);
        // Without a topic the main window's own F1 item opens the contents; any other window
        // without one opens them here.
        if (!context && widget->window() == owner_) return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override also keeps F1 from firing any shortcut bound to it.
        event->accept();  // the key comes back as a key press, handled below
        return true;
    }
    // Open menus close first, so that the help page is not hidden behind them.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    HelpShowContext(context);
    return true;
}
