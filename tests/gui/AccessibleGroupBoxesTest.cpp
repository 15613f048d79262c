// A screen reader hears every frame by its own title, never by the frame around it: the
// program's accessible interface for frames reads as Qt's own otherwise, follows a title that
// changes, and is what every frame of the program's windows is heard through, in both unit systems.
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "EveryDialogState.h"
#include "ParmsDialogTestSupport.h"
#include "ResultsTestSupport.h"
#include "estimator/frmCMRREst.h"
#include "graph/frmGraphOpt.h"
#include "input/frmVORNDesc.h"
#include "options/frmPath.h"
#include "options/frmSet.h"
#include "options/frmVORNOpts.h"
#include "services/AccessibleGroupBoxes.h"
#include "services/AccessibleNames.h"
#include "tools/frmConvert.h"
#include "tools/frmUnits.h"
#include "tools/frmVORNCost.h"

namespace {

QAccessibleInterface* Face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

std::string Heard(QObject* o) { return Face(o)->text(QAccessible::Name).toStdString(); }

// The names of what Face's relations of kind Match lead to, as "name (relation)".
QStringList Related(QAccessibleInterface* face, QAccessible::Relation match) {
    QStringList related;
    for (const auto& [other, relation] : face->relations(match))
        related << QStringLiteral("%1 (%2)").arg(other->text(QAccessible::Name)).arg(int(relation));
    return related;
}

// Everything a screen reader reads of a frame but its name and its mnemonic key, as one text.
std::string ReadButTheName(QAccessibleInterface* face) {
    const QAccessible::State state = face->state();
    QStringList read{face->text(QAccessible::Description), face->text(QAccessible::Value),
                     QStringLiteral("role %1").arg(face->role()),
                     QStringLiteral("state %1").arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&state), sizeof state).toHex())),
                     QStringLiteral("%1 children").arg(face->childCount())};
    for (const auto& [other, relation] : face->relations())
        read << QStringLiteral("%1 %2 of role %3").arg(int(relation)).arg(QString::fromLatin1(other->object()->metaObject()->className())).arg(other->role());
    if (QAccessibleActionInterface* actions = face->actionInterface())
        for (const QString& action : actions->actionNames()) read << action + QStringLiteral(": ") + actions->keyBindingsForAction(action).join(QLatin1Char(','));
    return read.join(QStringLiteral(" | ")).toStdString();
}

// "Geology" around "Coal Mine Roof Rating", which holds a caption and a list box.
struct NestedFrames {
    QWidget form;
    QGroupBox* outer = new QGroupBox(QStringLiteral("Geology"), &form);
    QGroupBox* inner = new QGroupBox(QStringLiteral("Coal Mine Roof Rating"), outer);
    QLabel* caption = new QLabel(QStringLiteral("CMRR"), inner);
    QComboBox* list = new QComboBox(inner);
};

}  // namespace

// Description, value, role, states, children, relations and actions as Qt's own.
TEST(AccessibleGroupBoxes, ReadAsQtsOwnButForTheName) {
    const struct {
        const char* name;
        std::function<QGroupBox*(NestedFrames&)> frame;
    } cases[] = {
        {"frame", [](NestedFrames& f) { return f.outer; }},
        {"frame in a frame", [](NestedFrames& f) { return f.inner; }},
        {"untitled frame in a frame", [](NestedFrames& f) { f.inner->setTitle({}); return f.inner; }},
        {"frame with a tip", [](NestedFrames& f) { f.inner->setToolTip(QStringLiteral("From the core log")); return f.inner; }},
        {"checkable frame", [](NestedFrames& f) { f.inner->setCheckable(true); return f.inner; }},
        {"checked frame", [](NestedFrames& f) { f.inner->setCheckable(true); f.inner->setChecked(true); return f.inner; }},
        {"disabled frame", [](NestedFrames& f) { f.inner->setEnabled(false); return f.inner; }},
        {"frame on show", [](NestedFrames& f) { (new QVBoxLayout(&f.form))->addWidget(f.outer); f.form.show(); return f.outer; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each made after its factory is in place: a frame may take its interface as it is made.
        QAccessible::removeFactory(Utilities::AccessibleGroupBoxFactory);
        auto qts = std::make_unique<NestedFrames>();
        QAccessibleInterface* qtsFace = Face(c.frame(*qts));
        const std::string qtsRead = ReadButTheName(qtsFace);
        Utilities::InstallAccessibleGroupBoxes();
        auto ours = std::make_unique<NestedFrames>();
        QAccessibleInterface* ourFace = Face(c.frame(*ours));
        EXPECT_NE(typeid(*ourFace), typeid(*qtsFace));
        EXPECT_EQ(ReadButTheName(ourFace), qtsRead);
    }
}

// By its own accessible name, else its own title as read out, never the frame around it; its
// mnemonic key is its title's.
TEST(AccessibleGroupBoxes, HeardByItsOwnTitle) {
    const struct {
        const char* name;
        std::function<void(NestedFrames&)> change;
        const char* outer;
        const char* inner;
        const char* innerKey;
    } cases[] = {
        {"titles", [](NestedFrames&) {}, "Geology", "Coal Mine Roof Rating", ""},
        {"mnemonic and colon", [](NestedFrames& f) { f.inner->setTitle(QStringLiteral("&Roof && Floor:")); }, "Geology", "Roof & Floor", "Alt+R"},
        {"own name", [](NestedFrames& f) { f.inner->setAccessibleName(QStringLiteral("CMRR")); }, "Geology", "CMRR", ""},
        {"untitled", [](NestedFrames& f) { f.inner->setTitle({}); }, "Geology", "", ""},
        {"untitled around", [](NestedFrames& f) { f.outer->setTitle({}); }, "", "Coal Mine Roof Rating", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NestedFrames f;
        c.change(f);
        EXPECT_EQ(Heard(f.outer), c.outer);
        EXPECT_EQ(Heard(f.inner), c.inner);
        EXPECT_EQ(Face(f.inner)->text(QAccessible::Accelerator).toStdString(), c.innerKey);
    }
}

// A new title is heard at once, through the interface made before, and by what the frame labels.
TEST(AccessibleGroupBoxes, ANewTitleIsHeardAtOnce) {
    NestedFrames f;
    f.inner->setTitle(QStringLiteral("Roof Bolt Diameter"));
    QAccessibleInterface* frame = Face(f.inner);
    QAccessibleInterface* list = Face(f.list);
    EXPECT_EQ(Related(list, QAccessible::Label), QStringList{QStringLiteral("Roof Bolt Diameter (%1)").arg(int(QAccessible::Label))});
    f.inner->setTitle(QStringLiteral("Roof Bolt Diameter (mm)"));
    EXPECT_EQ(Face(f.inner), frame);
    EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Roof Bolt Diameter (mm)");
    EXPECT_EQ(Related(list, QAccessible::Label), QStringList{QStringLiteral("Roof Bolt Diameter (mm) (%1)").arg(int(QAccessible::Label))});
    EXPECT_EQ(list->text(QAccessible::Description).toStdString(), "Roof Bolt Diameter (mm)");
}

// A screen reader's toggle of a checkable frame is a click on its check box; while a modal box
// blocks its window, or while it is disabled, it does nothing.
TEST(AccessibleGroupBoxes, AToggleIsAClickWhereAClickWouldBe) {
    NestedFrames f;
    f.outer->setCheckable(true);
    (new QVBoxLayout(&f.form))->addWidget(f.outer);
    f.form.show();
    QSignalSpy clicks(f.outer, &QGroupBox::clicked);
    QAccessibleActionInterface* actions = Face(f.outer)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(f.outer->isChecked());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toBool(), false);
    {
        QDialog box;
        box.setModal(true);
        box.show();
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(f.outer->isChecked()) << "toggled under a modal box";
    }
    f.outer->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(f.outer->isChecked()) << "toggled while disabled";
    EXPECT_EQ(clicks.size(), 1);
}

namespace {

// Every frame of Window, on every page of its tabs, is heard by its own title; it has one at least.
void ExpectFramesHeardByTheirTitles(QWidget& window, const std::string& title, bool framed = true) {
    ParmsDialogFixture::OnEveryPage(window, [] {});  // builds the pages that are built when shown
    const QList<QGroupBox*> frames = window.findChildren<QGroupBox*>();
    EXPECT_EQ(frames.isEmpty(), !framed) << title << (framed ? ": no frame" : ": frames to check");
    for (QGroupBox* frame : frames)
        EXPECT_EQ(Heard(frame), Utilities::CaptionAsName(frame->title()).toStdString())
            << title << ": " << frame->objectName().toStdString();
}

}  // namespace

// The parameters dialog's frames, those whose title carries a unit included, in both unit systems.
TEST(AccessibleGroupBoxes, TheParametersDialogsFramesAreHeardByTheirTitles) {
    for (const int16_t unitSystem : {0, 1}) {
        const char* units = unitSystem == 0 ? "English" : "metric";
        SCOPED_TRACE(units);
        ParmsDialogFixture f(SampleProjects::DialogExample(), unitSystem);
        frmQUILParm& dialog = f.Open();
        ExpectFramesHeardByTheirTitles(dialog, std::string("parameters, ") + units);
        EXPECT_EQ(Heard(f.Find("fraCMRR")), "Coal Mine Roof Rating");
        EXPECT_EQ(Heard(f.Find("fraBoltDiameterPrimary")), unitSystem == 0 ? "Roof Bolt Diameter (in)" : "Roof Bolt Diameter (mm)");
        EXPECT_EQ(Heard(f.Find("fraBoltGradePrimary")), unitSystem == 0 ? "Roof Bolt Yield Grade (ksi)" : "Roof Bolt Yield Grade (MPa)");
    }
}

TEST(AccessibleGroupBoxes, TheDialogsFramesAreHeardByTheirTitles) {
    EveryDialogState state("accessible-frames");
    const std::set<std::string> frameless = {"disclaimer", "resource files", "source viewer"};
    for (const auto& w : EveryDialog(state)) {
        std::unique_ptr<QWidget> window(w.make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ExpectFramesHeardByTheirTitles(*window, w.name, !frameless.count(w.name));
        window->hide();
    }
}

class AccessibleGroupBoxesOfMain : public ResultsWindowTest {};

TEST_F(AccessibleGroupBoxesOfMain, TheGraphWindowsFramesAreHeardByTheirTitles) {
    Start();
    window->show();
    ASSERT_NE(OpenResults(), nullptr);
    frmGraph* graph = Host().ShowGraph(3);
    ASSERT_NE(graph, nullptr);
    ExpectFramesHeardByTheirTitles(*graph, "graph");
    frmGraphOpt options(*window, *graph);
    ExpectFramesHeardByTheirTitles(options, "graph options");
}
