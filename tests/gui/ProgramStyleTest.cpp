/*
 * Compares ProgramStyle with a separate Fusion style from the style factory. The toolbar overflow
 * buttons must get chevrons that ProgramStyle draws itself. The kept standard icons and the group
 * box frames must match Fusion pixel for pixel. The icon test changes the global icon theme and
 * restores it when it ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <string>
#include <memory>

#include "style/KeptIcons.h"
#include "style/ProgramStyle.h"

TEST(ProgramStyle, OverflowButtonsCarryDrawnChevronsAndEverythingElseIsTheDesktopStyles) {
    ProgramStyle style;
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon chevron = style.standardIcon(icon);
        ASSERT_FALSE(chevron.isNull());
        // An icon that is not null can still be blank, so its 16-pixel picture is scanned for any
        // pixel with non-zero alpha, and the loops stop at the first one.
        const QImage picture = chevron.pixmap(16, 16).toImage();
        bool inked = false;
        for (int y = 0; y < picture.height() && !inked; ++y)
            for (int x = 0; x < picture.width() && !inked; ++x) inked = qAlpha(picture.pixel(x, y)) > 0;
        EXPECT_TRUE(inked);
    }
    // Icons other than the two chevrons still come from the underlying style; this one is only
    // checked to exist.
    EXPECT_FALSE(style.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

// The standard icons the style keeps (message boxes, file dialogs, dialog buttons) are Fusion's,
// looked up once for the icon theme in force and the direction asked for, and again for others.
TEST(ProgramStyle, KeptIconsAreFusionsOwnForTheirThemeAndDirection) {
    // Two distinct Fusion instances are used: this one as the reference, and a second one passed
    // to ProgramStyle, so the two never share a style object.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    QWidget widget, dark;
    // The dark widget swaps the background roles to black and the text roles to white, so an icon
    // chosen from the palette would differ between the two widgets.
    QPalette night = dark.palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) night.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) night.setColor(role, Qt::white);
    dark.setPalette(night);
    // The current theme name and search paths are saved so the end of the test can put them back.
    const QString theme = QIcon::themeName();
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const struct {
        QString theme;
        QStringList searchPaths;
    } themes[] = {{theme, searchPaths},
                  {QStringLiteral("Adwaita"), {QStringLiteral("/usr/share/icons")}},  // where installed
                  {QStringLiteral("hicolor"), {QStringLiteral("/usr/share/icons")}},
                  {QStringLiteral("Adwaita"), {QStringLiteral("/usr/share/icons")}}};
    QStyleOption leftToRight, rightToLeft;
    leftToRight.direction = Qt::LeftToRight;
    rightToLeft.direction = Qt::RightToLeft;
    // Counts icon and theme pairs, so the EXPECT_GT below fails if KeptIcons::All is empty and the
    // loops never ran.
    int kept = 0;
    for (const auto& t : themes) {
        SCOPED_TRACE(t.theme.toStdString());
        QIcon::setThemeSearchPaths(t.searchPaths);
        QIcon::setThemeName(t.theme);
        for (const auto icon : KeptIcons::All) {
            const int i = int(icon);
            ++kept;
            // A null option and a null widget are included, giving nine combinations per icon:
            // three options times three widgets.
            const QStyleOption* options[] = {nullptr, &leftToRight, &rightToLeft};
            const QWidget* widgets[] = {nullptr, &widget, &dark};
            for (const QStyleOption* option : options)
                for (const QWidget* on : widgets) {
                    SCOPED_TRACE(std::to_string(i) + (option ? option == &rightToLeft ? " right to left" : " left to right" : "") +
                                 (on ? on == &dark ? " on a dark widget" : " on a widget" : ""));
                    const QIcon mine = program.standardIcon(icon, option, on);
                    const QIcon own = fusion->standardIcon(icon, option, on);
                    // Matching names alone are not enough, so the pictures are also compared at 16
                    // and 32 pixels.
                    EXPECT_EQ(mine.name(), own.name());
                    for (const int size : {16, 32})
                        EXPECT_EQ(mine.pixmap(size).toImage(), own.pixmap(size).toImage()) << size;
                    // Asking again with the same arguments must give the same cache key, meaning
                    // the same icon data comes back.
                    EXPECT_EQ(program.standardIcon(icon, option, on).cacheKey(), mine.cacheKey());
                }
        }
    }
    EXPECT_GT(kept, 0);
    // There are only EXPECTs after the first ASSERT, so this restore is always reached and later
    // tests see the original theme.
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(searchPaths);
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
                 {"Tiny", false, {14, 14}},
                 {"", false, {13, 16}},
                 {"Roof Bolts", false, {517, 303}},
                 {"", true, {1001, 41}}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.title);
        // Each style gets a fresh group box with the same title, checkability and size, so nothing
        // left over from one rendering can affect the other.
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
