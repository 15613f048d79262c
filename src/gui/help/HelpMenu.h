#pragma once
// The Help menu's commands and the program's help: the help window with its contents, index
// and context pages, F1 in every window, the PDF manual, the reference documents, the
// disclaimer and the About box.
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

#include "helpwindow/HelpWindow.h"
#include "services/AppState.h"
#include "services/ShellServices.h"

class DocumentLauncher;
class HelpParts;
class QWidget;

// The user's answer to the disclaimer.
struct DisclaimerAnswer {
    bool accepted = false;
    bool doNotShowAgain = false;  // the box was ticked
};

class HelpMenu final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* HelpFileName = "DELK.qch";
    static constexpr int AboutContext = 1000;

    HelpMenu(AppState& app, ShellServices& shell, QWidget* owner);
    ~HelpMenu() override;

    // What a Help menu item leaves the caller to do.
    enum class Outcome { Done, EndProgram };
    // Carries out Help menu item Index (0 contents, 1 index, 2 manual, 4 reference documents,
    // 6 disclaimer, 10 About); separators and any other index do nothing. Item 8 is not here.
    Outcome DoHelpMenuItem(int16_t index);

    // Shows the disclaimer and keeps "do not show again" in the settings file. False when the
    // user refused it.
    bool ShowDisclaimer();

    void HelpShowContents();
    void HelpShowIndex();
    void HelpShowContext(int context);
    // Closes the help window.
    void HelpClose();
    void ShowManual();
    void ShowResourceFiles();
    void ShowAbout();

    // The help file: the shipped documents folder and HelpFileName.
    QString HelpFile() const;
    HelpWindow* Window() const { return window_; }

    // The program that opens documents and starts viewers.
    DocumentLauncher& Launcher();

    // Seams for tests: the program that opens documents, and the disclaimer's answer.
    void SetLauncher(DocumentLauncher* launcher) { launcher_ = launcher; }
    void SetDisclaimerPresenter(std::function<DisclaimerAnswer()> presenter) { presenter_ = std::move(presenter); }

protected:
    // F1: the page of the context of the open menu's item, the focused control or its window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The help window, made when first needed; null when the help module cannot be loaded.
    HelpWindow* EnsureWindow();
    QString CollectionFile() const;
    DisclaimerAnswer AskDisclaimer();

    AppState& app_;
    ShellServices& shell_;
    QWidget* owner_;
    std::unique_ptr<HelpParts> parts_;
    QPointer<HelpWindow> window_;
    std::unique_ptr<DocumentLauncher> ownLauncher_;
    DocumentLauncher* launcher_ = nullptr;
    std::function<DisclaimerAnswer()> presenter_;
};

// The help context of a widget: its own HelpContextID, or its nearest parent's; 0 for none.
int HelpContextOf(const QWidget* widget);
