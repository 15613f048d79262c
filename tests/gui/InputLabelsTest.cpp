// A screen reader names every input box by the caption beside it: in every dialog, each text
// box, list box with typing and spin box whose nearest neighbour on its left is a caption has
// that caption's text as its accessible name (not its frame's title, as it had without).
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Eventually.h"
#include "ParmsDialogTestSupport.h"
#include "ResultsTestSupport.h"
#include "SampleProjects.h"
#include "EveryDialogState.h"
#include "ScratchAppState.h"
#include "ScriptedShell.h"
#include "TestFiles.h"
#include "estimator/frmCMRREst.h"
#include "graph/frmGraph.h"
#include "graph/frmGraphOpt.h"
#include "help/frmDisclaimer.h"
#include "help/frmResource.h"
#include "input/frmVORNDesc.h"
#include "options/frmPath.h"
#include "options/frmSet.h"
#include "options/frmVORNOpts.h"
#include "project/Defaults.h"
#include "services/DocumentLauncher.h"
#include "services/FileDialogs.h"
#include "services/FolderPicker.h"
#include "tools/frmConvert.h"
#include "tools/frmTextBrow.h"
#include "tools/frmUnits.h"
#include "tools/frmVORNCost.h"
#include "updates/frmUpdate.h"

namespace {

bool IsInput(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QAbstractSlider*>(w))
        return true;
    // A combo box's or spin box's own line edit is part of it.
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
           !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
}

// A widget a user sees as one thing on the screen: a caption, a box, a button, a list.
bool IsLeaf(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || IsInput(w) || w->inherits("QAbstractButton") ||
           w->inherits("QAbstractItemView") || (w->inherits("QAbstractScrollArea") && !w->inherits("QScrollArea"));
}

QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The caption a person reads as an input's: the nearest thing on its left, on its line, when
// that is a caption.
const QLabel* CaptionBeside(const QWidget* input) {
    const QRect box = InWindow(input);
    const QWidget* nearest = nullptr;
    int nearestRight = -1;
    for (const QWidget* w : input->window()->findChildren<QWidget*>()) {
        if (w == input || !w->isVisible() || !IsLeaf(w) || w->isAncestorOf(input) || input->isAncestorOf(w)) continue;
        const QRect r = InWindow(w);
        if (r.right() >= box.left() || r.top() > box.center().y() || r.bottom() < box.center().y()) continue;
        if (r.right() > nearestRight) {
            nearest = w;
            nearestRight = r.right();
        }
    }
    return qobject_cast<const QLabel*>(nearest);
}

QString Stripped(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Every input on show whose caption is beside it, and the name it is announced by.
void ExpectInputsNamedByTheirCaptions(QWidget& window, const char* name, std::set<const QWidget*>& seen) {
    for (QWidget* input : window.findChildren<QWidget*>()) {
        if (!IsInput(input) || !input->isVisible() || seen.count(input)) continue;
        const QLabel* caption = CaptionBeside(input);
        if (!caption || caption->text().trimmed().isEmpty()) continue;
        seen.insert(input);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(input);
        ASSERT_NE(face, nullptr);
        // A list box's name is what it shows; its caption names it as its label.
        const bool list = qobject_cast<QComboBox*>(input) != nullptr;
        QString announced = list ? QString() : face->text(QAccessible::Name);
        if (list)
            for (const auto& [label, relation] : face->relations(QAccessible::Label))
                if (label->object() == caption) announced = label->text(QAccessible::Name);
        EXPECT_EQ(announced.toStdString(), Stripped(caption->text()).toStdString())
            << name << ": " << input->objectName().toStdString() << " (" << input->metaObject()->className() << ")";
    }
}

// Shows the window and each page of its tabs in turn, and checks every input on show; a window
// with boxes beside captions has one at least.
void ExpectEveryInputNamed(QWidget& window, const char* name, bool captioned = true) {
    std::set<const QWidget*> seen;
    ParmsDialogFixture::OnEveryPage(window, [&] { ExpectInputsNamedByTheirCaptions(window, name, seen); });
    EXPECT_EQ(!seen.empty(), captioned) << name << ": " << seen.size() << " captioned inputs";
    window.hide();
}

}  // namespace

TEST(InputLabels, EveryInputIsNamedByTheCaptionBesideIt) {
    EveryDialogState state("input-labels");
    AppState& app = state.app;
    ScriptedShell& shell = state.shell;
    ScriptedFileDialogService& dialogs = state.dialogs;
    ScriptedDocumentLauncher& launcher = state.launcher;

    const struct {
        const char* name;
        std::function<QWidget*()> make;
        bool captioned = true;  // has boxes beside captions
    } windows[] = {
        {"disclaimer", [] { return new frmDisclaimer(QStringLiteral("delk")); }, false},
        {"resource files", [&] { return new frmResource("/nowhere/", "/nowhere/", launcher, shell.boxes); }, false},
        {"path chooser",
         [&] {
             static QString chosen;
             chosen = QString::fromStdString(app.Set.DataPath);
             return new frmPath(chosen, {chosen, QDir::homePath(), QString()}, shell.services);
         },
         false},
        {"estimator", [&] { return new frmCMRREst(app, shell.services); }, false},
        {"unit calculator", [&] { return new frmUnits(shell.services); }, false},
        {"file conversion", [&] { return new frmConvert(app, shell.services); }, false},
        {"settings", [&] { return new frmSet(app, shell.services, dialogs, {}); }},
        {"source viewer", [&] { return new frmTextBrow(app, shell.services, launcher); }},
        {"description", [&] { return new frmVORNDesc(app, shell.services); }},
        {"options",
         [&] {
             auto* options = new frmVORNOpts(app, shell.services);
             options->Form_Load();
             return options;
         }},
        {"cost", [&] { return new frmVORNCost(app, shell.services, nullptr); }},
    };
    for (const auto& w : windows) {
        std::unique_ptr<QWidget> window(w.make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ExpectEveryInputNamed(*window, w.name, w.captioned);
    }
    QNetworkAccessManager network;
    frmUpdate updates(app, shell.services, network, {});
    ExpectEveryInputNamed(updates, "program updates", false);
}

TEST(InputLabels, EveryParametersInputIsNamedByTheCaptionBesideIt) {
    for (const int16_t unitSystem : {0, 1}) {
        ParmsDialogFixture f(SampleProjects::DialogExample(), unitSystem);
        // Every source of a choice in use, so that each of its boxes is on show once.
        for (const bool manual : {false, true}) {
            frmQUILParm& dialog = f.dialog ? *f.dialog : f.Open();
            f.ChooseEverySource(manual);
            ExpectEveryInputNamed(dialog, "parameters");
        }
    }
}

class InputLabelsOfGraphs : public ResultsWindowTest {};

TEST_F(InputLabelsOfGraphs, GraphOptionsInputsAreNamedByTheirCaptions) {
    Start();
    window->show();
    OpenResults();
    frmGraph* graph = Host().ShowGraph(3);
    frmGraphOpt options(*window, *graph);
    ExpectEveryInputNamed(options, "graph options");
}

TEST(InputLabels, FolderPickerListsAreNamedByTheirCaptions) {
    FolderPicker picker(QStringLiteral("Drives:"), QStringLiteral("Folders:"));
    picker.show();
    QApplication::processEvents();
    auto* drives = picker.findChild<QComboBox*>();
    ASSERT_NE(drives, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(drives);
    bool labelled = false;
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        labelled = labelled || label->text(QAccessible::Name) == QStringLiteral("Drives:");
    EXPECT_TRUE(labelled);
}
