// The program's accessible interface for buttons reads to a screen reader as Qt's own does, and
// acts as Qt's own does on a window nothing blocks.
#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "Eventually.h"
#include "services/AccessibleButtons.h"

namespace {

// One kind of button, made alike twice.
struct ButtonCase {
    const char* name;
    // Builds a button under the given parent, so the same case can make a button for Qt's
    // interface and another for ours.
    std::function<QAbstractButton*(QWidget*)> make;
};

// Everything a screen reader reads of a button, as one text.
std::string Read(QAccessibleInterface* face) {
    std::string read = "name=" + face->text(QAccessible::Name).toStdString() +
                       " description=" + face->text(QAccessible::Description).toStdString() +
                       " accelerator=" + face->text(QAccessible::Accelerator).toStdString() +
                       " role=" + std::to_string(face->role());
    // The state's bytes are written out one by one, so any flag that differs between the two
    // interfaces makes the two texts differ.
    const QAccessible::State state = face->state();
    unsigned char bytes[sizeof state];
    std::memcpy(bytes, &state, sizeof state);
    read += " state=";
    for (unsigned char byte : bytes) read += std::to_string(byte) + ".";
    QAccessibleActionInterface* actions = face->actionInterface();
    // A button without an action interface reads "no actions", so a mismatch in whether actions
    // exist still shows up.
    if (!actions) return read + " no actions";
    // Each action is listed with its key bindings joined by commas, so both the set of actions and
    // their order must match.
    for (const QString& action : actions->actionNames())
        read += " action=" + action.toStdString() + "[" + actions->keyBindingsForAction(action).join(QLatin1Char(',')).toStdString() + "]";
    return read;
}

}  // namespace

TEST(AccessibleButtons, ReadAsQtsOwn) {
    const ButtonCase cases[] = {
        {"default push button", [](QWidget* p) { auto* b = new QPushButton(QStringLiteral("&OK"), p); b->setDefault(true); return b; }},
        {"push button with a shortcut", [](QWidget* p) { return new QPushButton(QStringLiteral("P&rint && Save"), p); }},
        {"named push button", [](QWidget* p) { auto* b = new QPushButton(QStringLiteral("Help"), p); b->setAccessibleName(QStringLiteral("Context help")); b->setAccessibleDescription(QStringLiteral("How to reach it")); return b; }},
        {"disabled push button", [](QWidget* p) { auto* b = new QPushButton(QStringLiteral("&Next Page"), p); b->setEnabled(false); return b; }},
        {"checked check box", [](QWidget* p) { auto* b = new QCheckBox(QStringLiteral("&Bold"), p); b->setChecked(true); return b; }},
        {"partly checked check box", [](QWidget* p) { auto* b = new QCheckBox(QStringLiteral("Mixed"), p); b->setTristate(true); b->setCheckState(Qt::PartiallyChecked); return b; }},
        {"chosen radio button", [](QWidget* p) { auto* b = new QRadioButton(QStringLiteral("feet, lbs"), p); b->setChecked(true); return b; }},
        {"tool button", [](QWidget* p) { auto* b = new QToolButton(p); b->setText(QStringLiteral("Open")); return b; }},
        {"checkable tool button", [](QWidget* p) { auto* b = new QToolButton(p); b->setText(QStringLiteral("Grid")); b->setCheckable(true); b->setAutoExclusive(true); return b; }},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget qtsForm, ourForm;  // apart, so that a chosen radio button leaves the other chosen
        // Our factory is removed first so the first button gets Qt's own interface. Each pass
        // reinstalls ours below, so this removal must come first in every pass.
        QAccessible::removeFactory(Utilities::AccessibleButtonFactory);
        QAbstractButton* qts = c.make(&qtsForm);
        QAccessibleInterface* qtsFace = QAccessible::queryAccessibleInterface(qts);
        ASSERT_NE(qtsFace, nullptr);
        // The install happens after Qt's interface has been created, so only the second button
        // gets ours.
        Utilities::InstallAccessibleButtons();
        QAbstractButton* ours = c.make(&ourForm);
        QAccessibleInterface* ourFace = QAccessible::queryAccessibleInterface(ours);
        ASSERT_NE(ourFace, nullptr);
        // Two buttons must give two separate interfaces, so the check below compares what each
        // reads and not one interface with itself.
        EXPECT_NE(ourFace, qtsFace);
        EXPECT_EQ(Read(ourFace), Read(qtsFace));
    }
}

// On a window nothing blocks, a press clicks and a toggle toggles, once each.
TEST(AccessibleButtons, ActOnAWindowNothingBlocks) {
    // Ours is installed without removing anything first, so every button below gets our interface.
    Utilities::InstallAccessibleButtons();
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* push = new QPushButton(QStringLiteral("OK"), &form);
    auto* tool = new QToolButton(&form);
    auto* box = new QCheckBox(QStringLiteral("Bold"), &form);
    for (QWidget* w : std::initializer_list<QWidget*>{push, tool, box}) layout->addWidget(w);
    int pushClicks = 0, toolClicks = 0;
    QObject::connect(push, &QPushButton::clicked, [&] { ++pushClicks; });
    QObject::connect(tool, &QToolButton::clicked, [&] { ++toolClicks; });
    // The form is shown and no modal box is open, so nothing blocks the presses below.
    form.show();
    QAccessible::queryAccessibleInterface(push)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessible::queryAccessibleInterface(tool)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The check box gets the toggle action rather than a press, and its checked state is read
    // directly below.
    QAccessible::queryAccessibleInterface(box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The push button's click is awaited before the other counts are read. Exactly one click each
    // confirms that a press is not delivered twice.
    ASSERT_EVENTUALLY(pushClicks == 1);
    EXPECT_EQ(toolClicks, 1);
    EXPECT_TRUE(box->isChecked());
}
