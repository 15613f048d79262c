#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include "style/ProgramStyle.h"

TEST(ProgramStyle, OverflowButtonsCarryDrawnChevronsAndEverythingElseIsTheDesktopStyles) {
    ProgramStyle style;
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon chevron = style.standardIcon(icon);
        ASSERT_FALSE(chevron.isNull());
        const QImage picture = chevron.pixmap(16, 16).toImage();
        bool inked = false;
        for (int y = 0; y < picture.height() && !inked; ++y)
            for (int x = 0; x < picture.width() && !inked; ++x) inked = qAlpha(picture.pixel(x, y)) > 0;
        EXPECT_TRUE(inked);
    }
    EXPECT_FALSE(style.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

// Group box frames come from the program's copy of Fusion's frame picture: the pixels must be
// Fusion's own, wherever the box puts its frame.
TEST(ProgramStyle, GroupBoxFramesAreFusionsOwnPixels) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    const struct {
        const char* title;
        bool checkable;
        QSize size;
    } boxes[] = {{"Geology", false, {240, 120}},
                 {"", false, {200, 60}},
                 {"", true, {200, 60}},
                 {"Analysis Options", true, {320, 200}},
                 {"Tiny", false, {14, 14}}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.title);
        auto picture = [&](QStyle* style) {
            QGroupBox box(QString::fromLatin1(b.title));
            box.setCheckable(b.checkable);
            box.setStyle(style);
            box.resize(b.size);
            return box.grab().toImage();
        };
        const QImage expected = picture(fusion.get());
        EXPECT_EQ(picture(&program), expected);
    }
}
