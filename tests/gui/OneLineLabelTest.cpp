// A caption measured once has the size hints Qt's label gives the same caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <functional>

#include "controls/OneLineLabel.h"

namespace {

// A named change applied alike to both labels; the name shows up in failure traces.
struct Setting {
    const char* name;
    std::function<void(QLabel&)> apply;
};

// Builds a plain QLabel and a OneLineLabel from the same text, applies one setting to each, then
// compares both size hints. The trace gives the setting and the text of any mismatch.
void ExpectSameHints(const QString& text, const Setting& setting) {
    SCOPED_TRACE(testing::Message() << setting.name << ": \"" << text.toStdString() << '"');
    QLabel qt(text);
    OneLineLabel once(text);
    setting.apply(qt);
    setting.apply(once);
    EXPECT_EQ(once.sizeHint(), qt.sizeHint());
    EXPECT_EQ(once.minimumSizeHint(), qt.minimumSizeHint());
}

}  // namespace

TEST(OneLineLabel, HintsAreTheLabelsOwn) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 1.7);
    QLineEdit buddy;
    // The first ten settings change alignment, font, margins, minimum sizes or format. The last
    // seven switch on features that QLabel measures in its own way.
    const Setting settings[] = {
        {"plain", [](QLabel&) {}},
        {"right", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"centred", [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }},
        {"bottom", [](QLabel& l) { l.setAlignment(Qt::AlignBottom | Qt::AlignLeft); }},
        {"bold", [&](QLabel& l) { l.setFont(bold); }},
        {"large", [&](QLabel& l) { l.setFont(large); }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(3, 1, 7, 2); }},
        {"minimum size", [](QLabel& l) { l.setMinimumSize(120, 30); }},
        {"minimum width", [](QLabel& l) { l.setMinimumWidth(15); }},
        {"plain format", [](QLabel& l) { l.setTextFormat(Qt::PlainText); }},
        // The label's own measures: wrapped, framed, indented, with a margin or a shortcut,
        // rich or selectable.
        {"wrapped", [](QLabel& l) { l.setWordWrap(true); }},
        {"framed", [](QLabel& l) { l.setFrameShape(QFrame::Panel); l.setFrameShadow(QFrame::Sunken); }},
        {"indented", [](QLabel& l) { l.setIndent(9); }},
        {"margin", [](QLabel& l) { l.setMargin(4); }},
        {"buddy", [&](QLabel& l) { l.setBuddy(&buddy); }},
        {"rich", [](QLabel& l) { l.setTextFormat(Qt::RichText); }},
        {"selectable", [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
    };
    // The texts include an empty one, trailing spaces, an embedded newline, a mnemonic ampersand,
    // rich markup, a caption given as UTF-8 bytes and one wider than any column.
    const QString texts[] = {QString(),
                             QStringLiteral("CMRR"),
                             QStringLiteral("Depth of Cover (ft)"),
                             QStringLiteral("Pillar Stability Factor (ALPS)  "),
                             QStringLiteral("Bolt length\nand spacing"),
                             QStringLiteral("Yield &Strength"),
                             QStringLiteral("<b>Rock</b> load"),
                             QString::fromUtf8("\xd7\xa2\xd7\x95\xd7\x9e\xd7\xa7 (m)"),
                             QStringLiteral("Width of a very long caption that runs on and on past any ordinary column")};
    // Every setting is crossed with every text: 17 settings by 9 texts gives 153 comparisons.
    for (const Setting& setting : settings)
        for (const QString& text : texts) ExpectSameHints(text, setting);
}

// A new text, font or alignment is measured anew.
TEST(OneLineLabel, ChangesAreMeasuredAnew) {
    QLabel qt(QStringLiteral("Entry Width"));
    OneLineLabel once(QStringLiteral("Entry Width"));
    // The two labels agree before any change, so a later mismatch can only come from the change
    // itself.
    ASSERT_EQ(once.sizeHint(), qt.sizeHint());
    const std::function<void(QLabel&)> changes[] = {
        [](QLabel& l) { l.setText(QStringLiteral("Sum of the Intersection Diagonals")); },
        [](QLabel& l) {
            QFont font = l.font();
            font.setPointSizeF(font.pointSizeF() + 3);
            l.setFont(font);
        },
        [](QLabel& l) { l.setAlignment(Qt::AlignRight); },
        [](QLabel& l) { l.setContentsMargins(0, 0, 20, 0); },
        [](QLabel& l) { l.setText(QString()); },
    };
    // The changes build on each other and are never undone, so each comparison also shows whether
    // a hint measured under the earlier state was kept.
    for (const auto& change : changes) {
        change(qt);
        change(once);
        EXPECT_EQ(once.sizeHint(), qt.sizeHint());
        EXPECT_EQ(once.minimumSizeHint(), qt.minimumSizeHint());
    }
}
