// The program's accessible interface for list boxes names a list box as Qt names a text box in its
// place, reads otherwise as Qt's own, and opens its list, as a click does, only on a window no
// modal box blocks.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

// Everything a screen reader reads of a list box but its name, as one text.
std::string ReadButTheName(QAccessibleInterface* face) {
    const QAccessible::State state = face->state();
    QStringList read{face->text(QAccessible::Value), face->text(QAccessible::Description),
                     face->text(QAccessible::Accelerator), QStringLiteral("role %1").arg(face->role()),
                     QStringLiteral("state %1").arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&state), sizeof state).toHex()))};
    for (int i = 0; i < face->childCount(); ++i)
        read << QStringLiteral("child of role %1 at %2").arg(face->child(i)->role()).arg(face->indexOfChild(face->child(i)));
    if (QAccessibleActionInterface* actions = face->actionInterface())
        for (const QString& action : actions->actionNames()) read << action + QStringLiteral(": ") + actions->localizedActionDescription(action);
    return read.join(QStringLiteral(" | ")).toStdString();
}

std::string Name(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString(); }

}  // namespace

TEST(AccessibleComboBoxes, ReadAsQtsOwnButForTheName) {
    const struct {
        const char* name;
        std::function<QComboBox*(QWidget*)> make;
    } cases[] = {
        {"list box", [](QWidget* p) { return Sizes(p, false); }},
        {"list box with typing", [](QWidget* p) { return Sizes(p, true); }},
        {"disabled list box", [](QWidget* p) { auto* b = Sizes(p, false); b->setEnabled(false); return b; }},
        {"empty list box", [](QWidget* p) { return new QComboBox(p); }},
        {"open list box", [](QWidget* p) { auto* b = Sizes(p, false); p->show(); b->showPopup(); return b; }},
        {"described list box", [](QWidget* p) { auto* b = Sizes(p, true); b->setAccessibleDescription(QStringLiteral("Bolt sizes")); return b; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget qtsForm, ourForm;
        QAccessible::removeFactory(Utilities::AccessibleComboBoxFactory);
        QAccessibleInterface* qtsFace = QAccessible::queryAccessibleInterface(c.make(&qtsForm));
        ASSERT_NE(qtsFace, nullptr);
        const std::string qtsRead = ReadButTheName(qtsFace);  // before the other list opens and closes this one
        Utilities::InstallAccessibleComboBoxes();
        QAccessibleInterface* ourFace = QAccessible::queryAccessibleInterface(c.make(&ourForm));
        ASSERT_NE(ourFace, nullptr);
        EXPECT_NE(ourFace, qtsFace);
        EXPECT_EQ(ReadButTheName(ourFace), qtsRead);
    }
}

// Named by its own name, the caption whose buddy it is or its frame's title, as a text box in its
// place is; by the item it shows only when it has none of these.
TEST(AccessibleComboBoxes, NamedAsATextBoxInItsPlaceIsNamed) {
    Utilities::InstallAccessibleComboBoxes();
    const struct {
        const char* name;
        std::function<void(QWidget* form, QWidget* box)> place;
    } cases[] = {
        {"own name", [](QWidget*, QWidget* box) { box->setAccessibleName(QStringLiteral("Grid Style")); }},
        {"caption", [](QWidget* form, QWidget* box) { (new QLabel(QStringLiteral("Select &Drive:"), form))->setBuddy(box); }},
        {"frame", [](QWidget* form, QWidget* box) { box->setParent(new QGroupBox(QStringLiteral("Roof Bolt Diameter (in)"), form)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool editable : {false, true}) {
            QWidget textForm, listForm;
            auto* text = new QLineEdit(QStringLiteral("0.75"), &textForm);
            c.place(&textForm, text);
            QComboBox* list = Sizes(&listForm, editable);
            c.place(&listForm, list);
            EXPECT_FALSE(Name(text).empty());
            EXPECT_EQ(Name(list), Name(text)) << (editable ? "with typing" : "without typing");
        }
    }
    QWidget form;
    EXPECT_EQ(Name(Sizes(&form, false)), "0.75");
    QComboBox* typed = Sizes(&form, true);
    typed->setEditText(QStringLiteral("0.8"));
    EXPECT_EQ(Name(typed), "0.8");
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
