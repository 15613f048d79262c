// A screen reader tells a window's boxes apart by their names: every box that holds a value is
// named after the caption the user sees beside it (its unit, its label, its frame's or its tab's
// title), as a screen reader reads that caption, and no two boxes side by side share a name.
#include <QAccessible>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

#include "services/AccessibleNames.h"

namespace {

// What a screen reader hears the widget called.
std::string Heard(QWidget* w) {
    QAccessibleInterface* face = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return face ? face->text(QAccessible::Name).toStdString() : "(none)";
}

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
