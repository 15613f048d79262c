// A screen reader tells a window's boxes apart by their names: every box that holds a value is
// named after the caption the user sees beside it (its unit, its label, its frame's or its tab's
// title), as a screen reader reads that caption, and no two boxes side by side share a name.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ParmsDialogTestSupport.h"
#include "ScriptedShell.h"
#include "services/AccessibleNames.h"
#include "tools/frmUnits.h"

namespace {

// What a screen reader hears the widget called.
std::string Heard(QWidget* w) {
    QAccessibleInterface* face = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return face ? face->text(QAccessible::Name).toStdString() : "(none)";
}

QWidget* Box(QWidget* window, const char* name) {
    auto* box = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// A box, a list, a table, a tree or a text view; the line edit of a list or spin box is a part of it.
bool HoldsAValue(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    if (qobject_cast<const QAbstractItemView*>(w))
        return !qobject_cast<const QHeaderView*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// Every box on show in Window has a name, and none shares its name with a box beside it (under
// the same parent). Seen gathers the boxes checked, over the pages of a window.
void ExpectNamedApart(QWidget& window, const char* title, std::set<const QWidget*>& seen) {
    std::map<const QWidget*, std::map<std::string, std::string>> namesUnder;  // parent: name, box
    for (QWidget* box : window.findChildren<QWidget*>()) {
        if (!HoldsAValue(box) || !box->isVisible()) continue;
        const std::string name = Heard(box);
        const std::string what = box->objectName().toStdString() + " (" + box->metaObject()->className() + ")";
        EXPECT_FALSE(name.empty()) << title << ": " << what << " has no name";
        auto [sibling, added] = namesUnder[box->parentWidget()].emplace(name, what);
        EXPECT_TRUE(added) << title << ": " << what << " and " << sibling->second << " are both called \"" << name << "\"";
        seen.insert(box);
    }
}

// The boxes of the window, and of each page of its tabs, are named apart; it has one at least.
void ExpectEveryBoxNamedApart(QWidget& window, const char* title) {
    std::set<const QWidget*> seen;
    ParmsDialogFixture::OnEveryPage(window, [&] { ExpectNamedApart(window, title, seen); });
    EXPECT_FALSE(seen.empty()) << title << ": no box on show";
}

struct Expected {
    const char* box;
    const char* name;
};

}  // namespace

TEST(AccessibleNames, ACaptionNamesABoxAsAScreenReaderReadsIt) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"Select &Drive:", "Select Drive"},   // mnemonic and colon
        {"P&rint && Save", "Print & Save"},   // "&&" stands for "&"
        {"Capacity\n(tons)", "Capacity (tons)"},  // a header of two lines
        {"X-coord: ", "X-coord"},
        {"Ratio a:b", "Ratio a:b"},
        {"Length units", "Length units"},
        {"Save &", "Save &"},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        Utilities::NameAfterCaption(box, QString::fromLatin1(c.caption));
        EXPECT_EQ(Heard(&box), c.name) << c.caption;
    }
}

// On every tab the input box is named after its quantity and each result box after the unit
// whose button stands beside it.
TEST(AccessibleNames, TheUnitCalculatorsBoxesAreNamedAfterTheirQuantityAndUnits) {
    const struct {
        Expected input;
        std::vector<Expected> results;
    } tabs[] = {
        {{"txtLength", "Length"}, {{"Text7", "in"}, {"Text8", "ft"}, {"Text9", "cm"}, {"Text10", "m"}}},
        {{"txtLoad", "Load"}, {{"Text21", "lbsF"}, {"Text22", "tonsF (short)"}, {"Text23", "kN"}, {"Text24", "MN"}, {"Text25", "kips"}}},
        {{"txtLoadGrad", "Load Grad"}, {{"Text17", "lbsF/in"}, {"Text18", "lbsF/ft"}, {"Text19", "kN/m"}, {"Text20", "MN/m"}}},
        {{"txtStress", "Stress"}, {{"Text2", "psi"}, {"Text3", "ksi"}, {"Text4", "psf"}, {"Text5", "Pa"}, {"Text6", "MPa"}}},
        {{"txtStressGrad", "Stress Grad"}, {{"Text12", "psi/in"}, {"Text13", "psi/ft"}, {"Text14", "Pa/m"}, {"Text15", "MPa/m"}}},
    };
    ScriptedShell shell;
    frmUnits units(shell.services);
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.input.box);
        EXPECT_EQ(Heard(Box(&units, t.input.box)), t.input.name);
        for (const Expected& result : t.results) EXPECT_EQ(Heard(Box(&units, result.box)), result.name) << result.box;
    }
    ExpectEveryBoxNamedApart(units, "unit calculator");
}
