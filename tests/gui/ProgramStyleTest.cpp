#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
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
                 {"Tiny", false, {14, 14}},
                 {"", false, {13, 16}},
                 {"Roof Bolts", false, {517, 303}},
                 {"", true, {1001, 41}}};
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

// Tab pages and plain frames are drawn from pieces of Fusion's own drawing: the pixels must be
// the ones Fusion draws at every size, including sizes too small for the pieces.
TEST(ProgramStyle, TabPagesAndPlainFramesAreFusionsOwnPixels) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    const auto tabs = [](QTabWidget::TabPosition position) {
        return [position]() -> std::unique_ptr<QWidget> {
            auto widget = std::make_unique<QTabWidget>();
            widget->setTabPosition(position);
            widget->addTab(new QLabel(QStringLiteral("Geology")), QStringLiteral("Geology"));
            widget->addTab(new QWidget, QStringLiteral("Bolts"));
            return widget;
        };
    };
    const auto frame = [](QFrame::Shape shape, QFrame::Shadow shadow) {
        return [shape, shadow]() -> std::unique_ptr<QWidget> {
            auto widget = std::make_unique<QFrame>();
            widget->setFrameStyle(shape | shadow);
            return widget;
        };
    };
    const auto scrolled = []() -> std::unique_ptr<QWidget> {
        auto area = std::make_unique<QScrollArea>();
        area->setWidget(new QLabel(QStringLiteral("Roof span")));
        return area;
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        QSize size;
    } widgets[] = {{"tabs north", tabs(QTabWidget::North), {420, 500}},
                   {"tabs south", tabs(QTabWidget::South), {301, 257}},
                   {"tabs west", tabs(QTabWidget::West), {333, 211}},
                   {"tabs small", tabs(QTabWidget::North), {40, 40}},
                   {"styled panel", frame(QFrame::StyledPanel, QFrame::Sunken), {250, 400}},
                   {"box", frame(QFrame::Box, QFrame::Plain), {120, 130}},
                   {"tiny panel", frame(QFrame::StyledPanel, QFrame::Raised), {7, 7}},
                   {"scroll area", scrolled, {300, 460}}};
    for (const auto& w : widgets) {
        SCOPED_TRACE(w.name);
        auto picture = [&](QStyle* style, bool enabled) {
            std::unique_ptr<QWidget> widget = w.make();
            widget->setStyle(style);
            for (auto* child : widget->findChildren<QWidget*>()) child->setStyle(style);
            widget->setEnabled(enabled);
            widget->resize(w.size);
            return widget->grab().toImage();
        };
        for (const bool enabled : {true, false}) EXPECT_EQ(picture(&program, enabled), picture(fusion.get(), enabled));
    }
}

// Tall scroll bars are drawn in bands: the pixels must be Fusion's.
TEST(ProgramStyle, ScrollBarsAreFusionsOwnPixels) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    const struct {
        Qt::Orientation orientation;
        QSize size;
        int value;
        bool enabled;
    } bars[] = {{Qt::Vertical, {16, 500}, 0, true},   {Qt::Vertical, {17, 333}, 57, true},
                {Qt::Vertical, {16, 40}, 100, true},  {Qt::Vertical, {16, 41}, 100, true},
                {Qt::Vertical, {16, 300}, 40, false}, {Qt::Horizontal, {420, 16}, 30, true}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.size.height());
        auto picture = [&](QStyle* style) {
            QScrollBar bar(b.orientation);
            bar.setStyle(style);
            bar.setRange(0, 100);
            bar.setPageStep(20);
            bar.setValue(b.value);
            bar.setEnabled(b.enabled);
            bar.resize(b.size);
            return bar.grab().toImage();
        };
        EXPECT_EQ(picture(&program), picture(fusion.get()));
    }
    // Each band draws only the parts that reach into it, and a band along the bare groove or
    // the slider's middle is a copy of the one before: short and long sliders at every place,
    // their ends on and beside the bands' edges.
    const struct {
        int pageStep;
        int height;
    } sliders[] = {{9, 287}, {60, 287}, {150, 500}};
    for (const auto& s : sliders)
        for (int value = 0; value <= 100; value += 3) {
            SCOPED_TRACE(testing::Message() << "page step " << s.pageStep << ", height " << s.height << ", value " << value);
            auto picture = [&](QStyle* style) {
                QScrollBar bar(Qt::Vertical);
                bar.setStyle(style);
                bar.setRange(0, 100);
                bar.setPageStep(s.pageStep);
                bar.setValue(value);
                bar.resize(16, s.height);
                return bar.grab().toImage();
            };
            EXPECT_EQ(picture(&program), picture(fusion.get()));
        }
}
