#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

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
