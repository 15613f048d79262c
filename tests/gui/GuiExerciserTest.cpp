// The program used as a restless user would: long seeded random sequences of menu commands,
// toolbar buttons, dialogs opened and closed every way, Results, graphs, Change Input, saves and
// Exit, with every message box and file dialog answered at random. After every step the rules
// that keep projects apart are checked, and every page and graph on screen, previewed or sent to
// the printer is compared with what the engine makes: a results or graph window from the values
// of the last Results run, unchanged by the closing of its input dialog; the preview and the
// main window's prints from the project as it stands, page 1 only once the project has had a
// run. Now and then a box is a real one, and while it is open the buttons of the windows it blocks
// are pressed through the accessibility interface, as a screen reader presses them, and one of
// those windows is closed by code: a press does nothing and the close waits for the box. A
// failure prints the seed and the steps.
//
// A longer run by hand: DELK_EXERCISER_SEED=N DELK_EXERCISER_STEPS=M gui_tests --gtest_filter=GuiExerciser.ByHand
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "design/BoltingCost.h"
#include "design/GraphData.h"
#include "design/InputEcho.h"
#include "design/ResultsPages.h"
#include "design/ResultsRun.h"
#include "graph/frmGraph.h"
#include "input/frmQUILParm.h"
#include "input/frmVORNDesc.h"
#include "messages/History.h"
#include "parms/ProjectPages.h"
#include "project/ProjectFile.h"
#include "results/frmPreview.h"
#include "results/frmResTxtPlt.h"
#include "results/ResultsWindows.h"
#include "services/AppState.h"
#include "services/DocumentLauncher.h"
#include "services/FileDialogs.h"
#include "services/MainWindowHolds.h"
#include "services/QtMessageService.h"
#include "shell/frmMain.h"
#include "shell/StartUp.h"
#include "RecordingPrinter.h"
#include "ScreenSize.h"
#include "TestFiles.h"
#include "VisibleWindow.h"
#include "text/FormCaption.h"
#include "tools/frmVORNCost.h"

namespace fs = std::filesystem;

namespace {

using Random = std::mt19937;

int Pick(Random& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

// Every box answered with one of its own buttons, at random; never Retry twice in a row, so a
// failing save cannot loop. Now and then the box is a real one (its choices made with a random
// of their own, so that the seeds' sequences stay as they were): while it is open, buttons of the
// windows it blocks are pressed through the accessibility interface and one of those windows
// is closed by code; none of them may act or go while the box is open. Then the box is answered
// with its button of the chosen answer.
class RandomAnswers final : public MessageService {
public:
    RandomAnswers(Random& random, unsigned seed) : random_(random), underBox_(seed + 7919) {}
    int32_t Show(const MessageBoxRequest& request) override {
        static const std::vector<int32_t> buttons[] = {
            {MsgBox::ResultOK},
            {MsgBox::ResultOK, MsgBox::ResultCancel},
            {3, MsgBox::ResultRetry, 5},
            {MsgBox::ResultYes, MsgBox::ResultNo, MsgBox::ResultCancel},
            {MsgBox::ResultYes, MsgBox::ResultNo},
            {MsgBox::ResultRetry, MsgBox::ResultCancel},
        };
        const auto& choices = buttons[std::min(request.style & 7, 5)];
        int32_t answer = choices[Pick(random_, static_cast<int>(choices.size()))];
        if (answer == MsgBox::ResultRetry && lastWasRetry_) answer = choices.back();
        lastWasRetry_ = answer == MsgBox::ResultRetry;
        log.push_back("box \"" + request.text.substr(0, 60) + "\" -> " + std::to_string(answer));
        if (Pick(underBox_, 3) != 0) return answer;
        QTimer::singleShot(0, [this, answer] { ActUnderTheBox(answer); });
        const int32_t shown = real_.Show(request);
        if (shown != answer) faults += "the real box answered " + std::to_string(shown) + ", not " + std::to_string(answer) + ". ";
        return answer;
    }
    std::vector<std::string> log;
    std::string faults;

private:
    // In the real box's loop: presses and a close under the box, looked at once a press would
    // have clicked (an accessible press clicks after 100 ms), then the answer.
    void ActUnderTheBox(int32_t answer) {
        QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!qobject_cast<QMessageBox*>(box.data())) {
            faults += "a real box is not the modal window. ";
            return;
        }
        std::vector<QPointer<QWidget>> blocked;
        std::vector<QAbstractButton*> buttons;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || Within(*window, *box)) continue;
            blocked.emplace_back(window);
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())  // a box's own are its children too
                if (button->window() == window && button->isVisible() && button->isEnabled()) buttons.push_back(button);
        }
        std::vector<QPointer<QAbstractButton>> pressed;
        for (int i = 0; i < 3 && !buttons.empty(); ++i) {
            QAbstractButton* button = buttons[Pick(underBox_, static_cast<int>(buttons.size()))];
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            if (!face || !face->actionInterface()) continue;
            const QStringList actions = face->actionInterface()->actionNames();
            if (actions.isEmpty()) continue;
            log.push_back("  under the box: pressed " + button->window()->objectName().toStdString() + " " +
                          button->objectName().toStdString() + " (" + button->text().toStdString() + ")");
            face->actionInterface()->doAction(actions.constFirst());
            pressed.emplace_back(button);
        }
        // A close by code of a window other than the main window, whose close ends the program.
        std::vector<QWidget*> closable;
        for (QWidget* window : blocked)
            if (window && !qobject_cast<frmMain*>(window)) closable.push_back(window);
        if (!closable.empty() && Pick(underBox_, 3) == 0) {
            QWidget* window = closable[Pick(underBox_, static_cast<int>(closable.size()))];
            log.push_back("  under the box: closed " + window->objectName().toStdString());
            window->close();
        }
        QTimer::singleShot(150, box.data(), [this, box, blocked, pressed, answer] {
            for (const QPointer<QWidget>& window : blocked)
                if (!window || !window->isVisible()) faults += "a window went under a box. ";
            if (QApplication::activeModalWidget() != box) faults += "a press under a box opened a window over it. ";
            for (const QPointer<QAbstractButton>& button : pressed)
                if (button && button->isDown()) faults += "a button under a box went down. ";
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->property("delkResult").toInt() == answer) return button->click();
            faults += "the real box has no button for " + std::to_string(answer) + ". ";
            box->close();
        });
    }

    static bool Within(const QWidget& window, const QWidget& owner) {
        for (const QWidget* w = &window; w; w = w->parentWidget())
            if (w == &owner) return true;
        return false;
    }

    Random& random_;
    Random underBox_;
    QtMessageService real_;
    bool lastWasRetry_ = false;
};

// Open picks a project of the scratch folder, Save As an existing or a new name; either may be
// cancelled. The printer dialog prints (to the recording printer) or is cancelled.
class RandomFileDialogs final : public FileDialogService {
public:
    RandomFileDialogs(Random& random, fs::path folder) : random_(random), folder_(std::move(folder)) {}
    std::optional<QString> GetFileName(QWidget*, const FileDialogRequest& request) override {
        if (Pick(random_, 6) == 0) return std::nullopt;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        fs::path chosen;
        if (request.mode == FileDialogRequest::Mode::Save && (files.empty() || Pick(random_, 2) == 0)) {
            chosen = folder_ / ("saved" + std::to_string(Pick(random_, 4)) + ".QIL");
        } else if (!files.empty()) {
            chosen = files[Pick(random_, static_cast<int>(files.size()))];
        } else {
            return std::nullopt;
        }
        log.push_back("file dialog -> " + chosen.filename().string());
        return QString::fromStdString(chosen.string());
    }
    bool ChoosePrinter(QWidget*, PrintParts&, bool) override {
        const bool chosen = Pick(random_, 3) != 0;
        log.push_back(std::string("printer dialog -> ") + (chosen ? "print" : "cancel"));
        return chosen;
    }
    std::vector<std::string> log;

private:
    Random& random_;
    fs::path folder_;
};

QPushButton* Button(QWidget* window, const char* name) {
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

void PressKey(QWidget* window, Qt::Key key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

// Closes whatever modal dialog is up, by OK (Enter), Esc or its close box, at random; a dialog
// that will not close after many tries is rejected.
class ModalCloser {
public:
    // Looks at a modal window before it is acted on; may act on it itself (true), as a user
    // would through what the window offers beyond its buttons.
    using Look = std::function<bool(QWidget& modal)>;

    explicit ModalCloser(Random& random) : random_(random) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    }
    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }
    void SetLook(Look look) { look_ = std::move(look); }
    std::vector<std::string> log;

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        tries_ = modal == last_ ? tries_ + 1 : 0;
        last_ = modal;
        const std::string name = modal->objectName().toStdString();
        if (std::getenv("DELK_EXERCISER_TRACE")) std::fprintf(stderr, "  modal %s (%s)\n", name.c_str(), modal->metaObject()->className());
        if (look_ && look_(*modal)) return;
        if (tries_ > 40) {
            QPointer<QWidget> target(modal);
            QTimer::singleShot(0, [target] {
                if (auto* dialog = qobject_cast<QDialog*>(target.data())) dialog->reject();
                else if (target) target->close();
            });
            log.push_back("  modal " + name + " rejected");
            tries_ = 0;
            return;
        }
        // Acted on from a queued call: an action that opens a further modal window runs its
        // own event loop, in which this timer must go on firing.
        QPointer<QWidget> target(modal);
        const int how = Pick(random_, 4);
        if (how == 3) {  // one of its buttons: Next Form, Results, Change Input, Select, ...
            std::vector<QPushButton*> buttons;
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
            if (buttons.empty()) return;
            QPointer<QPushButton> button(buttons[Pick(random_, static_cast<int>(buttons.size()))]);
            log.push_back("  modal " + name + ": button " + button->text().toStdString());
            QTimer::singleShot(0, [button] {
                if (button && button->isVisible()) button->click();
            });
            return;
        }
        log.push_back("  modal " + name + (how == 0 ? ": Enter" : how == 1 ? ": Esc" : ": close box"));
        QTimer::singleShot(0, [target, how] {
            if (!target || !target->isVisible()) return;
            if (how == 0) PressKey(target, Qt::Key_Return);
            else if (how == 1) PressKey(target, Qt::Key_Escape);
            else target->close();
        });
    }

    Random& random_;
    Look look_;
    QTimer timer_;
    QWidget* last_ = nullptr;
    int tries_ = 0;
};

class Exerciser {
public:
    Exerciser(unsigned seed, fs::path folder)
        : seed_(seed), random_(seed), folder_(std::move(folder)), answers_(random_, seed),
          dialogs_(random_, folder_ / "projects"), closer_(random_) {
        fs::create_directories(folder_ / "docs");
        fs::create_directories(folder_ / "app");
        fs::create_directories(folder_ / "projects");
        for (const auto& entry : fs::directory_iterator(fs::path(DELK_TEST_DATA) / "reports"))
            if (entry.path().extension() == ".qil")
                fs::copy_file(entry.path(), folder_ / "projects" / (entry.path().stem().string() + ".QIL"));
        fs::copy_file(fs::path(DELK_TEST_DATA) / "projectfile" / "damaged_truncated.qil",
                      folder_ / "projects" / "damaged.QIL");
        options_.programName = "DELK";
        options_.appFolder = (folder_ / "app").string() + "/";
        options_.documentsFolder = (folder_ / "docs").string();
        options_.screenFontName = "DejaVu Sans";
        options_.disclaimer = [this] { return DisclaimerAnswer{Pick(random_, 4) != 0, false}; };
        options_.launcher = &launcher_;
        options_.update = UpdateCheck::UpdateLocation{};  // no update server, whatever the build names
        closer_.SetLook([this](QWidget& modal) { return LookAtModal(modal); });
    }

    ~Exerciser() {
        closer_.Start();
        if (window_ && window_->isVisible()) {
            // Leave without questions; a dialog still loaded is cancelled first.
            for (int i = 0; i < 10 && window_->Holds().Held(); ++i) CloseModeless();
            app_->Doc.ProjSaved = FlagTrue;
            window_->close();
        }
        closer_.Stop();
        window_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs Steps steps; an empty text when every rule held, else the seed, the steps and the fault.
    std::string Run(int steps) {
        Restart();
        for (int step = 0; step < steps; ++step) {
            Snapshot before = Take();
            const std::string action = Step();
            journal_.push_back(std::to_string(step) + ": " + action);
            for (auto* log : {&answers_.log, &dialogs_.log, &closer_.log}) {
                for (const auto& line : *log) journal_.push_back("    " + line);
                log->clear();
            }
            CheckPages("after the step");
            if (const std::string fault = Check(before) + pageFaults_ + answers_.faults; !fault.empty()) return Report(fault);
            if (!window_->isVisible()) Restart();  // the program ended: start it again
        }
        return {};
    }

private:
    struct Snapshot {
        std::map<fs::path, std::string> files;
        std::string projectBytes;  // what saving the open project would write
    };

    void Restart() {
        lastRun_.reset();
        window_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_ = std::make_unique<AppState>();
        closer_.Start();
        window_ = StartProgram(*app_, answers_, dialogs_, options_);
        closer_.Stop();
        if (!window_) {  // the disclaimer was refused at start
            journal_.push_back("start: disclaimer refused");
            return Restart();
        }
        ResultsWindows::Of(*window_).SetDesktopOpener([](const QString&) { return false; });
        window_->SetPrintPartsLoader([this] { return std::make_unique<RecordingPrinter>(jobs_); });
        journal_.push_back("start");
    }

    std::string SavedBytes(const Document& doc) {
        Document copy = doc;
        NullHistory none;
        const fs::path scratch = folder_ / "serialized.tmp";
        if (!DELK::FileSave(copy, scratch.string(), none).ok) return "<unsavable>";
        std::string bytes = TestFiles::ReadBytes(scratch);
        fs::remove(scratch);
        return bytes;
    }

    Snapshot Take() {
        Snapshot s;
        for (const auto& entry : fs::directory_iterator(folder_ / "projects"))
            s.files[entry.path()] = TestFiles::ReadBytes(entry.path());
        s.projectBytes = SavedBytes(app_->Doc);
        return s;
    }

    // One thing a user does, chosen among what the windows on screen allow.
    std::string Step() {
        std::vector<std::pair<std::string, std::function<void()>>> choices;
        frmMain& main = *window_;
        if (main.isEnabled()) {
            struct Item { const char* menu; int index; };
            static const Item items[] = {
                {"mnuFileItem", 0}, {"mnuFileItem", 1}, {"mnuFileItem", 1}, {"mnuFileItem", 2}, {"mnuFileItem", 3},
                {"mnuFileItem", 6},
                {"mnuFileItem", 7}, {"mnuFileItem", 9}, {"mnuFileItem", 11}, {"mnuEditItem", 0}, {"mnuEditItem", 1},
                {"mnuEditItem", 1}, {"mnuEditItem", 2}, {"mnuUtilItem", 0}, {"mnuUtilItem", 1}, {"mnuUtilItem", 2},
                {"mnuUtilItem", 3}, {"mnuHelpItem", 6}, {"mnuHelpItem", 10}, {"mnuFileArray", 1}, {"mnuFileArray", 2},
            };
            for (const Item& item : items) {
                QAction* action = main.MenuItem(item.menu, item.index);
                if (!action || !action->isVisible() || !action->isEnabled()) continue;
                choices.push_back({std::string(item.menu) + "(" + std::to_string(item.index) + ") " +
                                       action->text().toStdString(),
                                   [action] { action->trigger(); }});
            }
            for (int button = 1; button <= 5; ++button) {
                auto* action = main.findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(button));
                choices.push_back({"toolbar " + std::to_string(button), [action] { action->trigger(); }});
            }
        }
        choices.push_back({"main window close box", [&main] { main.close(); }});
        if (frmQUILParm* parms = VisibleWindow<frmQUILParm>()) AddDialogSteps(choices, parms, "parameters", true);
        if (frmVORNCost* cost = VisibleWindow<frmVORNCost>()) AddDialogSteps(choices, cost, "cost", false);
        if (frmResTxtPlt* results = VisibleWindow<frmResTxtPlt>()) {
            for (const char* name : {"Command1", "cmdChangeInput", "Command4", "Command5", "Command2", "Command3",
                                      "Command6", "Command7"})
                choices.push_back({std::string("results ") + name, [results, name] { Button(results, name)->click(); }});
            choices.push_back({"results close box", [results] { results->close(); }});
            choices.push_back({"results Esc", [results] { PressKey(results, Qt::Key_Escape); }});
            const int graph = Pick(random_, 10);
            choices.push_back({"graph " + std::to_string(graph),
                               [this, graph] { ResultsWindows::Of(*window_).ShowGraph(static_cast<int16_t>(graph)); }});
        }
        if (frmGraph* graph = VisibleWindow<frmGraph>()) {
            choices.push_back({"graph close box", [graph] { static_cast<QWidget*>(graph)->close(); }});
            struct Item { const char* menu; int index; };
            for (const Item item : {Item{"GraphFileItem", 2}, Item{"GraphFileItem", 4}, Item{"GraphOptionsItem", 0},
                                    Item{"GraphOptionsItem", 1}}) {
                QAction* action = graph->MenuItem(item.menu, item.index);
                choices.push_back({"graph " + action->text().toStdString(), [action] { action->trigger(); }});
            }
        }

        auto& [name, act] = choices[Pick(random_, static_cast<int>(choices.size()))];
        if (std::getenv("DELK_EXERCISER_TRACE")) std::fprintf(stderr, "step: %s\n", name.c_str());
        closer_.Start();
        act();
        closer_.Stop();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return name;
    }

    template <typename Dialog>
    void AddDialogSteps(std::vector<std::pair<std::string, std::function<void()>>>& choices, Dialog* dialog,
                        const std::string& what, bool typing) {
        if (typing) choices.push_back({what + " cmdCMRR", [dialog] { Button(dialog, "cmdCMRR")->click(); }});
        for (const char* button : {"Command2", "Command1", "cmdresults", "cmdresults"})
            choices.push_back({what + " " + button, [dialog, button] { Button(dialog, button)->click(); }});
        choices.push_back({what + " Esc", [dialog] { PressKey(dialog, Qt::Key_Escape); }});
        choices.push_back({what + " close box", [dialog] { dialog->close(); }});
        if (!typing) return;
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : dialog->template findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly()) boxes.push_back(box);
        if (boxes.empty()) return;
        QLineEdit* box = boxes[Pick(random_, static_cast<int>(boxes.size()))];
        const std::string digits = std::to_string(Pick(random_, 2000));
        choices.push_back({what + " types " + digits + " into " + box->objectName().toStdString(), [box, digits] {
                               box->setFocus();
                               box->selectAll();
                               QTest::keyClicks(box, QString::fromStdString(digits));
                           }});
    }

    // A modal window about to be acted on: its pages checked; over the cost dialog's results
    // window, now and then a graph asked for, as its list of graphs would.
    bool LookAtModal(QWidget& modal) {
        if (!window_) return false;
        if (qobject_cast<QMessageBox*>(&modal)) return true;  // a real box answers itself
        CheckPages("in " + modal.objectName().toStdString());
        auto* results = qobject_cast<frmResTxtPlt*>(&modal);
        if (!results || Pick(random_, 5) != 0) return false;
        const int graphType = Pick(random_, 10);
        closer_.log.push_back("  modal frmResTxtPlt: graph " + std::to_string(graphType));
        QPointer<frmResTxtPlt> target(results);
        QTimer::singleShot(0, [this, target, graphType] {
            if (!target || !target->isVisible()) return;
            frmGraph* graph = ResultsWindows::Of(*window_).ShowGraph(static_cast<int16_t>(graphType));
            if (graph && static_cast<QWidget*>(graph)->parentWidget() != target.data())
                pageFaults_ += "the graph window opened behind the modal results window. ";
        });
        return true;
    }

    static std::string AsShown(const std::string& page) {
        std::string shown;
        for (char c : page)
            if (c != '\r') shown += c;
        return shown;
    }

    static std::string BoxText(QWidget* window) {
        return window->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText().toStdString();
    }

    // Every page and graph on screen, and every print job sent since the last look, against the
    // pages the engine makes. A results or graph window shows the last Results run: with the
    // parameters dialog open, of the values of its work copy; with the cost dialog open, the
    // project's input echo and graphs and the cost page. Once the dialog is closed, the windows
    // keep what they showed of that run. The preview and the main window's prints are of the
    // project as it stands: page 0, and page 1 beside it only when the project has had a run.
    void CheckPages(const std::string& when) {
        frmResTxtPlt* results = VisibleWindow<frmResTxtPlt>();
        frmGraph* graph = VisibleWindow<frmGraph>();
        frmPreview* preview = VisibleWindow<frmPreview>();
        const bool costOpen = VisibleWindow<frmVORNCost>() != nullptr;
        const bool parmsOpen = VisibleWindow<frmQUILParm>() != nullptr;
        if (!results && !graph && !preview && jobs_->empty() && !costOpen && !parmsOpen) return;
        std::ostringstream fault;
        const Document& doc = app_->Doc;
        const int16_t header = app_->Set.PrintModuleHeader;
        const Parms::ProjectPages project = Parms::MakeProjectPages(doc, app_->Cat, header);
        if (costOpen) {
            lastRun_ = LastRun{std::array<std::string, 2>{project.InputEcho,
                                                          DELK::BoltingCostPage(DELK::ComputeBoltingCost(doc.WorkParms.Cost), doc.UnitSystem)},
                               doc.WorkParms};
        } else if (parmsOpen) {
            Document run = doc;
            const ProjectRecord work = doc.WorkParms;
            lastRun_ = LastRun{std::nullopt, work};
            if (DELK::RunResults(run, work, app_->Cat, header).ok)
                lastRun_->pages = std::array<std::string, 2>{run.OutBuf[0], run.OutBuf[1]};
        }
        Document echoed = doc;
        DELK::LoadOutBuf0(echoed, app_->Cat, header, 0);
        const bool hadRun = !doc.OutBuf[1].empty();
        std::vector<std::vector<std::string>> printable{{echoed.OutBuf[0]}};
        if (hadRun && project.Made()) printable.push_back({project.InputEcho, project.Design});

        if (results) {
            ++counts_.resultsPages;
            if (costOpen) ++counts_.modalResults;
            const int16_t page = results->CurPage();
            const auto* pages = lastRun_ && lastRun_->pages ? &*lastRun_->pages : nullptr;
            if (!pages) fault << "the results window is open on values that fail their checks. ";
            else if (page < 0 || page > 1 || BoxText(results) != AsShown((*pages)[page]))
                fault << "the results window's page " << page << " is not that of its run. ";
            if (pages) {
                printable.push_back({(*pages)[page < 0 || page > 1 ? 0 : page]});
                printable.push_back({(*pages)[0] + (*pages)[1]});
            }
        }
        if (graph) {
            ++counts_.graphs;
            if (!lastRun_) {
                fault << "a graph window is open with no run. ";
            } else {
                const DELK::GraphPoints points =
                    DELK::CalcGraphData(graph->CurrentGraph(), lastRun_->graphFrom, doc.UnitSystem);
                std::vector<QPointF> expected;
                for (int32_t i = 0; i < points.GraphPointCount; ++i) expected.emplace_back(points.X[i], points.Y[i]);
                if (graph->CurvePoints() != expected)
                    fault << "graph " << graph->CurrentGraph() << " does not show the points of its run. ";
            }
        }
        if (preview) ++counts_.previews;
        counts_.printJobs += static_cast<long>(jobs_->size());
        if (preview && BoxText(preview) != AsShown(echoed.OutBuf[0]))
            fault << "the print preview is not page 0 of the project. ";
        for (const auto& job : *jobs_)
            if (std::find(printable.begin(), printable.end(), job) == printable.end())
                fault << "a print job of " << job.size() << " page(s) is not what the engine makes. ";
        jobs_->clear();
        if (!fault.str().empty()) pageFaults_ += when + ": " + fault.str();
    }

    void CloseModeless() {
        if (auto* results = VisibleWindow<frmResTxtPlt>()) results->close();
        if (auto* parms = VisibleWindow<frmQUILParm>()) Button(parms, "Command1")->click();
        if (auto* cost = VisibleWindow<frmVORNCost>()) Button(cost, "Command1")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string Check(const Snapshot& before) {
        std::ostringstream fault;
        const bool ended = !window_->isVisible();
        const int inputDialogs = (VisibleWindow<frmQUILParm>() != nullptr) + (VisibleWindow<frmVORNCost>() != nullptr) +
                                 (VisibleWindow<frmVORNDesc>() != nullptr);
        const bool resultsOpen = VisibleWindow<frmResTxtPlt>() != nullptr;
        if (inputDialogs > 1) fault << inputDialogs << " input dialogs are loaded. ";
        if (ended) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) fault << "the program ended but " << w->objectName().toStdString() << " is open. ";
        } else {
            if (window_->isEnabled() == (inputDialogs > 0 || resultsOpen))
                fault << "the main window is " << (window_->isEnabled() ? "enabled" : "disabled") << " with "
                      << inputDialogs << " input dialog(s) and the results window " << (resultsOpen ? "open" : "closed")
                      << ". ";
            if ((app_->Doc.InputFormOpen != 0) != (VisibleWindow<frmQUILParm>() || VisibleWindow<frmVORNCost>()))
                fault << "InputFormOpen is " << app_->Doc.InputFormOpen << ". ";
            const std::string caption = window_->windowTitle().toStdString();
            const std::string expected = Utilities::FormCaptionText(frmMain::Tag, app_->Doc.ProjFileName,
                                                                    app_->Doc.ProjSaved != FlagFalse);
            // Until the first file command the caption is the window's own tag.
            const bool startUpCaption = caption == frmMain::Tag && expected == std::string(frmMain::Tag) + ": Untitled";
            if (caption != expected && !startUpCaption) fault << "the caption is \"" << caption << "\", not \"" << expected << "\". ";
        }
        const QRect screen(0, 0, 1366, 768);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !screen.contains(w->frameGeometry()))
                fault << w->objectName().toStdString() << " lies partly off a 1366 x 768 screen ("
                      << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
                      << w->frameGeometry().width() << "x" << w->frameGeometry().height() << "). ";
        CheckFiles(before, fault);
        return fault.str();
    }

    // A project file changes only by a save of the open project, as it stood before or after the
    // step, and what was saved reads back to the same project.
    void CheckFiles(const Snapshot& before, std::ostringstream& fault) {
        const std::string afterPath = app_->Doc.ProjFileName;
        std::string afterBytes;
        for (const auto& [path, bytes] : before.files)
            if (!fs::exists(path)) fault << path.filename().string() << " was removed. ";
        for (const auto& entry : fs::directory_iterator(folder_ / "projects")) {
            const fs::path& path = entry.path();
            const std::string bytes = TestFiles::ReadBytes(path);
            const auto old = before.files.find(path);
            if (old != before.files.end() && old->second == bytes) continue;
            if (afterBytes.empty()) afterBytes = SavedBytes(app_->Doc);
            // Saved before the step's open or new (under any name the save dialog gave), or by
            // the step's own save.
            const bool savedBefore = bytes == before.projectBytes;
            const bool savedAfter = path.string() == afterPath && bytes == afterBytes;
            if (!savedBefore && !savedAfter) {
                fault << path.filename().string() << " changed, but not by a save of the open project. ";
                continue;
            }
            Document reread;
            NullHistory none;
            const DELK::ProjectFileResult read =
                DELK::FileOpen(reread, path.string(), app_->Defaults, app_->Cat, 0, 0, none);
            if (!read.ok || SavedBytes(reread) != bytes)
                fault << path.filename().string() << " does not read back to what was saved. ";
        }
    }

    std::string Report(const std::string& fault) const {
        std::ostringstream out;
        out << "seed " << seed_ << ": " << fault << "\nsteps:\n";
        for (const auto& line : journal_) out << "  " << line << "\n";
        return out.str();
    }

    unsigned seed_;
    Random random_;
    fs::path folder_;
    RandomAnswers answers_;
    RandomFileDialogs dialogs_;
    ModalCloser closer_;
    ScriptedDocumentLauncher launcher_;
    StartUpOptions options_;
    std::unique_ptr<AppState> app_;
    std::unique_ptr<frmMain> window_;
    std::vector<std::string> journal_;
    std::shared_ptr<RecordingPrinter::Jobs> jobs_ = std::make_shared<RecordingPrinter::Jobs>();
    std::string pageFaults_;  // found while a step ran
    // What the last Results run made, as seen while its input dialog was open: its two pages
    // (none when its values fail their checks) and the values its graphs are drawn from.
    struct LastRun {
        std::optional<std::array<std::string, 2>> pages;
        ProjectRecord graphFrom;
    };
    std::optional<LastRun> lastRun_;
    // How often the page rule had something to compare, for a run by hand to tell.
    struct Counts {
        long resultsPages = 0, graphs = 0, previews = 0, printJobs = 0, modalResults = 0;
    } counts_;

public:
    std::string Seen() const {
        std::ostringstream out;
        out << counts_.resultsPages << " results pages (" << counts_.modalResults << " over the cost dialog), "
            << counts_.graphs << " graphs, " << counts_.previews << " previews and " << counts_.printJobs
            << " print jobs compared";
        return out.str();
    }
};

std::string RunExerciser(unsigned seed, int steps, std::string* seen = nullptr) {
    TestFiles::ScratchFolder folder("exerciser");
    Exerciser exerciser(seed, folder.path);
    std::string fault = exerciser.Run(steps);
    if (seen) *seen = exerciser.Seen();
    return fault;
}

}  // namespace

class GuiExerciser : public ::testing::TestWithParam<unsigned> {};

TEST_P(GuiExerciser, EveryRuleHoldsAfterEveryStep) {
    REQUIRE_1366_BY_768_SCREEN();
    const std::string fault = RunExerciser(GetParam(), 600);
    EXPECT_TRUE(fault.empty()) << fault;
}

// Each of these seeds once found a fault, and keeps it found: 1 (the main window given back by the
// results window while the parameters dialog was loaded), 1 to 5 (the estimator's OK left the
// caption without its "*").
INSTANTIATE_TEST_SUITE_P(Seeds, GuiExerciser, ::testing::Values(1u, 2u, 3u, 4u, 5u));

TEST(GuiExerciserByHand, ByHand) {
    const char* seed = std::getenv("DELK_EXERCISER_SEED");
    const char* steps = std::getenv("DELK_EXERCISER_STEPS");
    if (!seed || !steps) GTEST_SKIP() << "set DELK_EXERCISER_SEED and DELK_EXERCISER_STEPS to run";
    REQUIRE_1366_BY_768_SCREEN();
    std::string seen;
    const std::string fault =
        RunExerciser(static_cast<unsigned>(std::strtoul(seed, nullptr, 10)), std::atoi(steps), &seen);
    std::printf("seed %s, %s steps: %s\n", seed, steps, seen.c_str());
    EXPECT_TRUE(fault.empty()) << fault;
}
