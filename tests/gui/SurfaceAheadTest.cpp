// A hidden window given its surface ahead: its native window and painting memory are ready at
// its size, and once shown it is on the screen exactly as a window shown without them.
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

#include "services/SurfaceAhead.h"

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

TEST(SurfaceAhead, AHiddenWindowGetsItsNativeWindowAndMemoryAtItsSize) {
    const auto dialog = SmallDialog();
    ASSERT_EQ(dialog->windowHandle(), nullptr);
    PrepareSurfaceAhead(*dialog);
    ASSERT_NE(dialog->windowHandle(), nullptr);
    ASSERT_NE(dialog->backingStore(), nullptr);
    EXPECT_EQ(dialog->backingStore()->size(), QSize(260, 180));
    EXPECT_FALSE(dialog->isVisible());
}

TEST(SurfaceAhead, LeavesAloneWhatIsNotAHiddenTopLevelWindow) {
    const auto dialog = SmallDialog();
    QWidget* label = dialog->findChild<QLabel*>();
    PrepareSurfaceAhead(*label);
    EXPECT_EQ(label->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle(), nullptr);
}

// What the window's memory was filled with ahead never shows: the first frame covers it whole.
TEST(SurfaceAhead, TheWindowShowsAsOneShownWithoutIt) {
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
