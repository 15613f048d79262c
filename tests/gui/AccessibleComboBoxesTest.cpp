// The program's accessible interface for list boxes reads as Qt's own, by the item a box shows,
// and describes the box by the caption a text box in its place is named by; it opens its list,
// as a click does, only on a window no modal box blocks.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/AccessibleComboBoxes.h"

namespace {

// A list box of sizes, editable or not.
QComboBox* Sizes(QWidget* parent, bool editable) {
    auto* box = new QComboBox(parent);
    box->addItems({QStringLiteral("0.75"), QStringLiteral("0.875")});
    box->setEditable(editable);
    return box;
}

// Everything a screen reader reads of a list box but its description, as one text.
std::string ReadButTheDescription(QAccessibleInterface* face) {
    const QAccessible::State state = face->state();
    QStringList read{face->text(QAccessible::Name), face->text(QAccessible::Value),
                     face->text(QAccessible::Accelerator), QStringLiteral("role %1").arg(face->role()),
                     QStringLiteral("state %1").arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&state), sizeof state).toHex()))};
    for (int i = 0; i < face->childCount(); ++i)
        read << QStringLiteral("child of role %1 at %2").arg(face->child(i)->role()).arg(face->indexOfChild(face->child(i)));
    if (QAccessibleInterface* focus = face->focusChild()) read << QStringLiteral("focus in child of role %1").arg(focus->role());
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        read << QStringLiteral("labelled by ") + label->text(QAccessible::Name);
    if (QAccessibleActionInterface* actions = face->actionInterface())
        for (const QString& action : actions->actionNames()) read << action + QStringLiteral(": ") + actions->localizedActionDescription(action);
    return read.join(QStringLiteral(" | ")).toStdString();
}

std::string Text(QWidget* w, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(w)->text(kind).toStdString();
}

// Where a box's caption stands: its own accessible name, a caption whose buddy it is, a frame.
struct Placement {
    const char* name;
    std::function<void(QWidget* form, QWidget* box)> place;
};

const Placement placements[] = {
    {"own name", [](QWidget*, QWidget* box) { box->setAccessibleName(QStringLiteral("Grid Style")); }},
    {"caption", [](QWidget* form, QWidget* box) { (new QLabel(QStringLiteral("Select &Drive:"), form))->setBuddy(box); }},
    {"frame", [](QWidget* form, QWidget* box) { box->setParent(new QGroupBox(QStringLiteral("Roof Bolt Diameter (in)"), form)); }},
};

// Box in Form, with its caption where Placement puts it.
QComboBox* Placed(QWidget* form, QComboBox* box, const Placement& placement) {
    placement.place(form, box);
    return box;
}

// A list box without typing that holds the focus of its shown window.
QComboBox* Focused(QWidget* form) {
    QComboBox* box = Sizes(form, false);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    box->setFocus();
    return box;
}

}  // namespace

// Name (the item shown), value, children, the child typing goes to, labels, states and actions
// as Qt's own; the description too where the box has no caption to give.
TEST(AccessibleComboBoxes, ReadAsQtsOwn) {
    const struct {
        const char* name;
        std::function<QComboBox*(QWidget*)> make;
        bool captioned;
    } cases[] = {
        {"list box", [](QWidget* p) { return Sizes(p, false); }, false},
        {"list box with typing", [](QWidget* p) { return Sizes(p, true); }, false},
        {"disabled list box", [](QWidget* p) { auto* b = Sizes(p, false); b->setEnabled(false); return b; }, false},
        {"empty list box", [](QWidget* p) { return new QComboBox(p); }, false},
        {"open list box", [](QWidget* p) { auto* b = Sizes(p, false); p->show(); b->showPopup(); return b; }, false},
        {"focused list box", Focused, false},
        {"described list box", [](QWidget* p) { auto* b = Sizes(p, true); b->setAccessibleDescription(QStringLiteral("Bolt sizes")); return b; }, false},
        {"named list box", [](QWidget* p) { return Placed(p, Sizes(p, false), placements[0]); }, true},
        {"captioned list box", [](QWidget* p) { return Placed(p, Sizes(p, false), placements[1]); }, true},
        {"captioned empty list box", [](QWidget* p) { return Placed(p, new QComboBox(p), placements[1]); }, true},
        {"framed list box with typing", [](QWidget* p) { return Placed(p, Sizes(p, true), placements[2]); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget qtsForm, ourForm;
        QAccessible::removeFactory(Utilities::AccessibleComboBoxFactory);
        QAccessibleInterface* qtsFace = QAccessible::queryAccessibleInterface(c.make(&qtsForm));
        ASSERT_NE(qtsFace, nullptr);
        const std::string qtsRead = ReadButTheDescription(qtsFace);  // before the other list opens and closes this one
        const QString qtsDescription = qtsFace->text(QAccessible::Description);
        Utilities::InstallAccessibleComboBoxes();
        QAccessibleInterface* ourFace = QAccessible::queryAccessibleInterface(c.make(&ourForm));
        ASSERT_NE(ourFace, nullptr);
        EXPECT_NE(ourFace, qtsFace);
        EXPECT_EQ(ReadButTheDescription(ourFace), qtsRead);
        if (!c.captioned) {
            EXPECT_EQ(ourFace->text(QAccessible::Description), qtsDescription);
        }
    }
}

// Described by its own name, the caption whose buddy it is or its frame's title, as a text box in
// its place is named; named by the item it shows.
TEST(AccessibleComboBoxes, DescribedByTheCaptionATextBoxInItsPlaceIsNamedBy) {
    Utilities::InstallAccessibleComboBoxes();
    for (const Placement& c : placements) {
        SCOPED_TRACE(c.name);
        for (const bool editable : {false, true}) {
            SCOPED_TRACE(editable ? "with typing" : "without typing");
            QWidget textForm, listForm;
            auto* text = new QLineEdit(QStringLiteral("0.75"), &textForm);
            c.place(&textForm, text);
            QComboBox* list = Sizes(&listForm, editable);
            c.place(&listForm, list);
            EXPECT_FALSE(Text(text, QAccessible::Name).empty());
            EXPECT_EQ(Text(list, QAccessible::Description), Text(text, QAccessible::Name));
            EXPECT_EQ(Text(list, QAccessible::Name), "0.75");
        }
    }
    QWidget form;
    QComboBox* described = Placed(&form, Sizes(&form, false), placements[0]);
    described->setAccessibleDescription(QStringLiteral("Bolt sizes"));
    EXPECT_EQ(Text(described, QAccessible::Description), "Bolt sizes") << "its own description first";
}

// A new item, chosen with Down or typed, is the box's new name; its caption stays its description.
TEST(AccessibleComboBoxes, ANewItemIsTheNewName) {
    Utilities::InstallAccessibleComboBoxes();
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "with typing" : "without typing");
        QWidget form;
        QComboBox* list = Placed(&form, Sizes(&form, editable), placements[1]);
        (new QVBoxLayout(&form))->addWidget(list);
        form.show();
        EXPECT_EQ(Text(list, QAccessible::Name), "0.75");
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(Text(list, QAccessible::Name), "0.875");
        if (editable) {
            QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
            EXPECT_EQ(Text(list, QAccessible::Name), "0.87");
        }
        EXPECT_EQ(Text(list, QAccessible::Description), "Select Drive:");
    }
}

// A screen reader's press opens the list and closes it again, as a click does; while a modal box
// blocks its window, or while it is disabled, the press does nothing.
TEST(AccessibleComboBoxes, APressOpensTheListOnlyWhereAClickWould) {
    Utilities::InstallAccessibleComboBoxes();
    QWidget form;
    QComboBox* list = Sizes(&form, false);
    (new QVBoxLayout(&form))->addWidget(list);
    form.show();
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(list)->actionInterface();
    ASSERT_NE(actions, nullptr);
    for (const QString& action : {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}) {
        SCOPED_TRACE(action.toStdString());
        actions->doAction(action);
        EXPECT_TRUE(list->view()->isVisible());
        actions->doAction(action);
        EXPECT_FALSE(list->view()->isVisible());
    }
    {
        QDialog box;
        box.setModal(true);
        box.show();
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_FALSE(list->view()->isVisible()) << "opened under a modal box";
    }
    list->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(list->view()->isVisible()) << "opened while disabled";
}
