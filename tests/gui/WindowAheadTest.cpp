// A hidden window readied ahead: laid out at its size; given its native window and painting memory
// at its size, and once shown on the screen exactly as a window shown without them.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "services/WindowAhead.h"

namespace {

std::unique_ptr<QDialog> SmallDialog() {
    auto dialog = std::make_unique<QDialog>();
    auto* column = new QVBoxLayout(dialog.get());
    column->addWidget(new QLabel(QStringLiteral("Depth of cover (m):"), dialog.get()));
    column->addWidget(new QLineEdit(QStringLiteral("350"), dialog.get()));
    column->addWidget(new QCheckBox(QStringLiteral("Yield pillars"), dialog.get()));
    column->addWidget(new QPushButton(QStringLiteral("OK"), dialog.get()));
    dialog->resize(260, 180);
    return dialog;
}

QImage OnScreen(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ShownOnScreen(QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(30);  // its paints done
    return OnScreen(dialog);
}

}  // namespace

TEST(WindowAhead, AHiddenWindowIsLaidOutAtItsSize) {
    const auto dialog = SmallDialog();
    auto* edit = dialog->findChild<QLineEdit*>();
    LayOutAhead(*edit);  // not a window: nothing
    EXPECT_LT(edit->width(), 200);
    LayOutAhead(*dialog);
    EXPECT_GT(edit->width(), 200);  // the column's width, within the dialog's margins
    EXPECT_LE(edit->geometry().right(), 260);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->windowHandle(), nullptr);
}

TEST(WindowAhead, AHiddenWindowGetsItsNativeWindowAndMemoryAtItsSize) {
    const auto dialog = SmallDialog();
    ASSERT_EQ(dialog->windowHandle(), nullptr);
    PrepareSurfaceAhead(*dialog);
    ASSERT_NE(dialog->windowHandle(), nullptr);
    ASSERT_NE(dialog->backingStore(), nullptr);
    EXPECT_EQ(dialog->backingStore()->size(), QSize(260, 180));
    EXPECT_FALSE(dialog->isVisible());
}

TEST(WindowAhead, LeavesAloneWhatIsNotAHiddenTopLevelWindow) {
    const auto dialog = SmallDialog();
    QWidget* label = dialog->findChild<QLabel*>();
    PrepareSurfaceAhead(*label);
    EXPECT_EQ(label->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle(), nullptr);
}

// What the window's memory was filled with ahead never shows: the first frame covers it whole.
TEST(WindowAhead, TheWindowShowsAsOneShownWithoutIt) {
    const auto plain = SmallDialog();
    const QImage expected = ShownOnScreen(*plain);
    plain->hide();

    const auto ahead = SmallDialog();
    QPalette loud = ahead->palette();
    loud.setColor(QPalette::Window, Qt::magenta);  // what the memory is filled with ahead
    ahead->setPalette(loud);
    PrepareSurfaceAhead(*ahead);
    ahead->setPalette(plain->palette());
    EXPECT_EQ(ShownOnScreen(*ahead), expected);
}

// The layout and the surface each come in a turn of their own, and only while still wanted (a
// window shown or loaded meanwhile needs neither).
TEST(WindowAhead, ReadyAheadLaysOutThenMakesTheSurfaceWhileWanted) {
    const struct {
        const char* name;
        int wantedTurns;  // how many asks of Wanted answer yes
        bool laidOut, surface;
    } cases[] = {{"wanted throughout", 2, true, true}, {"not wanted once laid out", 1, true, false}, {"never wanted", 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = SmallDialog();
        int asked = 0;
        bool laidOut = false;
        ReadyAhead(*dialog, [&] { return asked++ < c.wantedTurns; }, [&] { laidOut = true; });
        EXPECT_FALSE(laidOut);  // not in this turn
        QTest::qWait(20);
        EXPECT_EQ(laidOut, c.laidOut);
        EXPECT_EQ(dialog->windowHandle() != nullptr, c.surface);
    }
}
