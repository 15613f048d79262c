#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QStyle>
#include <QStyleFactory>

#include <functional>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "style/KeptIcons.h"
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

// The standard icons the style keeps (message boxes, file dialogs, dialog buttons) are Fusion's,
// looked up once for the icon theme in force and the direction asked for, and again for others.
TEST(ProgramStyle, KeptIconsAreFusionsOwnForTheirThemeAndDirection) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    QWidget widget, dark;
    QPalette night = dark.palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) night.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) night.setColor(role, Qt::white);
    dark.setPalette(night);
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
    int kept = 0;
    for (const auto& t : themes) {
        SCOPED_TRACE(t.theme.toStdString());
        QIcon::setThemeSearchPaths(t.searchPaths);
        QIcon::setThemeName(t.theme);
        for (const auto icon : KeptIcons::All) {
            const int i = int(icon);
            ++kept;
            const QStyleOption* options[] = {nullptr, &leftToRight, &rightToLeft};
            const QWidget* widgets[] = {nullptr, &widget, &dark};
            for (const QStyleOption* option : options)
                for (const QWidget* on : widgets) {
                    SCOPED_TRACE(std::to_string(i) + (option ? option == &rightToLeft ? " right to left" : " left to right" : "") +
                                 (on ? on == &dark ? " on a dark widget" : " on a widget" : ""));
                    const QIcon mine = program.standardIcon(icon, option, on);
                    const QIcon own = fusion->standardIcon(icon, option, on);
                    EXPECT_EQ(mine.name(), own.name());
                    for (const int size : {16, 32})
                        EXPECT_EQ(mine.pixmap(size).toImage(), own.pixmap(size).toImage()) << size;
                    EXPECT_EQ(program.standardIcon(icon, option, on).cacheKey(), mine.cacheKey());
                }
        }
    }
    EXPECT_GT(kept, 0);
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

// A group box's title, check box, frame and contents lie where Fusion puts them, asked again
// and after a change of anything they depend on.
TEST(ProgramStyle, GroupBoxPartsLieWhereFusionPutsThem) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    QGroupBox widget;
    QFont large = widget.font();
    large.setPointSizeF(large.pointSizeF() * 1.7);
    const auto box = [&](const char* title, const std::function<void(QStyleOptionGroupBox&)>& change) {
        QStyleOptionGroupBox option;
        option.initFrom(&widget);
        option.rect = QRect(0, 0, 300, 200);
        option.text = QString::fromUtf8(title);
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = Qt::AlignLeft;
        option.lineWidth = 1;
        change(option);
        return option;
    };
    const auto same = [](QStyleOptionGroupBox&) {};
    const std::vector<std::pair<const char*, QStyleOptionGroupBox>> boxes = {
        {"titled", box("Roof Bolts", same)},
        {"again", box("Roof Bolts", same)},
        {"other title", box("Cable Bolts", same)},
        {"untitled", box("", same)},
        {"checkable", box("Roof Bolts", [](auto& o) { o.subControls |= QStyle::SC_GroupBoxCheckBox; })},
        {"checkable, untitled", box("", [](auto& o) { o.subControls |= QStyle::SC_GroupBoxCheckBox; })},
        {"flat", box("Roof Bolts", [](auto& o) { o.features = QStyleOptionFrame::Flat; })},
        {"centred", box("Roof Bolts", [](auto& o) { o.textAlignment = Qt::AlignHCenter; })},
        {"right to left", box("Roof Bolts", [](auto& o) { o.direction = Qt::RightToLeft; })},
        {"moved and smaller", box("Roof Bolts", [](auto& o) { o.rect = QRect(17, 40, 120, 60); })},
        {"larger font", box("Roof Bolts", [&](auto& o) { o.fontMetrics = QFontMetrics(large); })},
        {"titled once more", box("Roof Bolts", same)},
    };
    for (const auto& [name, option] : boxes)
        for (const auto part : {QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox, QStyle::SC_GroupBoxFrame,
                                QStyle::SC_GroupBoxContents}) {
            SCOPED_TRACE(testing::Message() << name << ", part " << part);
            EXPECT_EQ(program.subControlRect(QStyle::CC_GroupBox, &option, part, &widget),
                      fusion->subControlRect(QStyle::CC_GroupBox, &option, part, &widget));
        }
}

// A group box repainted in part (behind a button pressed inside it) leaves out its title where
// the repaint does not reach it: every part of the box must be Fusion's, title or not.
TEST(ProgramStyle, GroupBoxesRepaintedInPartAreFusionsOwnPixels) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    const struct {
        const char* title;
        bool checkable;
    } boxes[] = {{"Roof Bolts", false}, {"Roof Bolts", true}, {"", true}, {"", false}};
    std::vector<QRect> regions = {{40, 100, 90, 28}, {0, 0, 320, 303}, {60, 10, 30, 30}};
    for (int top = 0; top < 40; top += 3) regions.emplace_back(5, top, 120, 2);  // rows across the title
    for (int left = 0; left < 140; left += 7) regions.emplace_back(left, 0, 3, 40);  // columns across it
    for (const auto& b : boxes)
        for (const QRect& region : regions) {
            SCOPED_TRACE(testing::Message() << "'" << b.title << "'" << (b.checkable ? ", checkable" : "")
                                            << ", region " << region.x() << "," << region.y() << " "
                                            << region.width() << "x" << region.height());
            const auto picture = [&](QStyle* style) {
                QGroupBox box(QString::fromUtf8(b.title));
                box.setStyle(style);
                box.setCheckable(b.checkable);
                box.resize(317, 303);
                return box.grab(region).toImage();
            };
            EXPECT_EQ(picture(&program), picture(fusion.get()));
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

namespace {

// A cell's option as a view gives it, on a table of the style's own.
QStyleOptionViewItem CellOption(const QWidget& view, const QString& text, QStyleOptionViewItem::Position position,
                                QStyleOptionViewItem::ViewItemFeatures features, Qt::LayoutDirection direction,
                                const QRect& rect) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.text = text;
    option.decorationPosition = position;
    option.decorationSize = QSize(16, 16);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignCenter;
    option.features = features;
    option.direction = direction;
    option.rect = rect;
    return option;
}

}  // namespace

// A cell's check box, icon and text are placed where Fusion places them, for every way of
// placing the icon, with and without text.
TEST(ProgramStyle, ItemViewPartsLieWhereFusionPutsThem) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    QTableWidget view;
    using Item = QStyleOptionViewItem;
    const Item::Position positions[] = {Item::Left, Item::Right, Item::Top, Item::Bottom};
    const Item::ViewItemFeatures featureSets[] = {
        Item::HasDisplay, Item::HasDisplay | Item::HasDecoration, Item::HasDisplay | Item::HasCheckIndicator,
        Item::HasDisplay | Item::HasDecoration | Item::HasCheckIndicator, Item::HasDisplay | Item::WrapText,
        Item::HasDecoration, Item::None};
    const QString texts[] = {QString(), QStringLiteral("Sandstone"), QStringLiteral("Shale with\ncoal streaks"),
                             QStringLiteral("Interbedded sandstone and shale, thinly laminated")};
    const QRect rects[] = {{0, 0, 120, 22}, {37, 88, 40, 60}, {5, 5, 300, 12}};
    const QStyle::SubElement parts[] = {QStyle::SE_ItemViewItemCheckIndicator, QStyle::SE_ItemViewItemDecoration,
                                        QStyle::SE_ItemViewItemText, QStyle::SE_ItemViewItemFocusRect};
    std::vector<Item> options;
    for (const auto position : positions)
        for (const auto features : featureSets)
            for (const QString& text : texts)
                for (const QRect& rect : rects)
                    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft})
                        for (const bool wholeCellSelected : {true, false}) {
                            options.push_back(CellOption(view, text, position, features, direction, rect));
                            options.back().showDecorationSelected = wholeCellSelected;
                        }
    for (const Item& option : options)
        for (const auto part : parts) {
            SCOPED_TRACE(testing::Message() << "position " << option.decorationPosition << ", features "
                                            << option.features.toInt() << ", text '" << option.text.toStdString()
                                            << "', direction " << option.direction << ", rect " << option.rect.width()
                                            << ", whole cell selected " << option.showDecorationSelected << ", part "
                                            << part);
            EXPECT_EQ(program.subElementRect(part, &option, &view), fusion->subElementRect(part, &option, &view));
        }
}

// Cells asked for their size again get Fusion's size, and a cell that differs from an earlier
// one in anything its size depends on is measured anew.
TEST(ProgramStyle, ItemViewSizesAreFusionsOwn) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    QTableWidget view;
    using Item = QStyleOptionViewItem;
    const auto cell = [&](const char* text) {
        return CellOption(view, QString::fromUtf8(text), Item::Left, Item::HasDisplay, Qt::LeftToRight,
                          QRect(0, 0, 90, 20));
    };
    const auto with = [](Item option, const std::function<void(Item&)>& change) {
        change(option);
        return option;
    };
    QFont bold = view.font();
    bold.setBold(true);
    QFont large = view.font();
    large.setPointSizeF(large.pointSizeF() * 2);
    const Item plain = cell("Sandstone");
    const std::vector<std::pair<const char*, Item>> asked = {
        {"plain", plain},
        {"again", plain},
        {"elsewhere", with(plain, [](Item& o) { o.rect = QRect(50, 200, 300, 40); })},
        {"other text", cell("Shale")},
        {"no text", cell("")},
        {"bold", with(plain, [&](Item& o) { o.font = bold; })},
        {"large", with(plain, [&](Item& o) { o.font = large; })},
        {"large, no text", with(cell(""), [&](Item& o) { o.fontMetrics = QFontMetrics(large); })},
        {"icon", with(plain, [](Item& o) { o.features |= Item::HasDecoration; })},
        {"large icon", with(plain, [](Item& o) {
             o.features |= Item::HasDecoration;
             o.decorationSize = QSize(40, 40);
         })},
        {"icon above", with(plain, [](Item& o) {
             o.features |= Item::HasDecoration;
             o.decorationPosition = Item::Top;
         })},
        {"icon below", with(plain, [](Item& o) { o.decorationPosition = Item::Bottom; })},
        {"check box", with(plain, [](Item& o) { o.features |= Item::HasCheckIndicator; })},
        {"two lines", cell("Shale with\ncoal streaks")},
        {"wrapped", with(cell("Interbedded sandstone and shale"), [](Item& o) { o.features |= Item::WrapText; })},
        {"wrapped narrower", with(cell("Interbedded sandstone and shale"), [](Item& o) {
             o.features |= Item::WrapText;
             o.rect = QRect(0, 0, 50, 20);
         })},
        {"plain once more", plain},
    };
    for (const auto& [name, option] : asked) {
        SCOPED_TRACE(name);
        EXPECT_EQ(program.sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view),
                  fusion->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view));
    }
}

// Tables and trees of cells with and without icons, check boxes and selection look as Fusion
// draws them.
TEST(ProgramStyle, ItemViewsAreFusionsOwnPixels) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    QPixmap square(12, 12);
    square.fill(Qt::darkCyan);
    const auto table = [&](QStyle* style, Qt::LayoutDirection direction) {
        QTableWidget view(4, 3);
        view.setStyle(style);
        view.setLayoutDirection(direction);
        const char* names[] = {"Sandstone", "Shale", "Coal", "Interbedded sandstone and shale"};
        for (int r = 0; r < 4; ++r) {
            view.setItem(r, 0, new QTableWidgetItem(QString::number(r * 7)));
            view.item(r, 0)->setTextAlignment(Qt::AlignCenter);
            view.setItem(r, 1, new QTableWidgetItem(QString::fromUtf8(names[r])));
            view.setItem(r, 2, new QTableWidgetItem(QIcon(square), QStringLiteral("%1 MPa").arg(r * 12.5)));
        }
        view.item(1, 1)->setCheckState(Qt::Checked);
        view.item(2, 2)->setCheckState(Qt::Unchecked);
        view.resizeColumnsToContents();
        view.resizeRowsToContents();
        view.selectRow(2);
        view.resize(420, 200);
        return view.grab().toImage();
    };
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        EXPECT_EQ(table(&program, direction), table(fusion.get(), direction));
    }
    const auto tree = [&](QStyle* style) {
        QTreeWidget view;
        view.setStyle(style);
        view.setHeaderHidden(true);
        auto* top = new QTreeWidgetItem(&view, {QStringLiteral("Roof support design")});
        new QTreeWidgetItem(top, {QStringLiteral("Rock loads")});
        auto* bolts = new QTreeWidgetItem(top, {QStringLiteral("Roof bolts")});
        bolts->setIcon(0, QIcon(square));
        new QTreeWidgetItem(&view, {QStringLiteral("Stability factors")});
        view.expandAll();
        view.setCurrentItem(bolts);
        view.resize(260, 160);
        return view.grab().toImage();
    };
    EXPECT_EQ(tree(&program), tree(fusion.get()));
}

// Button panels are drawn a few columns wide and their middle stretched: the pixels must be
// Fusion's at every width, in every state, for the combo box's panel as well, and when drawn
// again from the panel kept.
TEST(ProgramStyle, ButtonPanelsAreFusionsOwnPixels) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    const struct {
        const char* state;
        std::function<void(QPushButton&)> set;
    } states[] = {{"plain", [](QPushButton&) {}},
                  {"default", [](QPushButton& b) { b.setDefault(true); }},
                  {"pressed", [](QPushButton& b) { b.setDown(true); }},
                  {"checked", [](QPushButton& b) {
                       b.setCheckable(true);
                       b.setChecked(true);
                   }},
                  {"disabled", [](QPushButton& b) { b.setEnabled(false); }},
                  {"flat", [](QPushButton& b) { b.setFlat(true); }},
                  {"flat pressed", [](QPushButton& b) {
                       b.setFlat(true);
                       b.setDown(true);
                   }}};
    const QSize sizes[] = {{4, 4}, {12, 24}, {13, 24}, {14, 24}, {15, 30}, {40, 30}, {75, 30}, {141, 32}, {333, 60}};
    for (const auto& s : states)
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << s.state << ", " << size.width() << " by " << size.height());
            auto picture = [&](QStyle* style) {
                QWidget window;
                auto* button = new QPushButton(QStringLiteral("&Next Page"), &window);
                button->setStyle(style);
                s.set(*button);
                button->setGeometry(QRect(QPoint(3, 5), size));
                window.resize(size + QSize(10, 10));
                return window.grab().toImage();
            };
            const QImage expected = picture(fusion.get());
            EXPECT_EQ(picture(&program), expected);
            EXPECT_EQ(picture(&program), expected) << "drawn again from the panel kept";
        }
    for (const int width : {30, 90, 257}) {
        SCOPED_TRACE(width);
        auto picture = [&](QStyle* style) {
            QComboBox box;
            box.setStyle(style);
            box.addItems({QStringLiteral("Sandstone"), QStringLiteral("Shale")});
            box.resize(width, 26);
            return box.grab().toImage();
        };
        EXPECT_EQ(picture(&program), picture(fusion.get()));
    }
}

// A cell's text, drawn from the one layout that finds it fits, lies where Fusion draws it, in
// every state and alignment, on a painter clipped beforehand too; text that must be shortened
// or spans lines is Fusion's own drawing.
TEST(ProgramStyle, ItemViewCellsAreFusionsOwnPixels) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    QTableWidget view;
    using Item = QStyleOptionViewItem;
    const QStyle::State states[] = {QStyle::State_Enabled | QStyle::State_Active,
                                    QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected,
                                    QStyle::State_Enabled | QStyle::State_Selected,
                                    QStyle::State_None,
                                    QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus,
                                    QStyle::State_Enabled | QStyle::State_Editing};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                        Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignTop};
    const QString texts[] = {QStringLiteral("Sandstone"), QStringLiteral("12.5"),
                             QStringLiteral("Interbedded sandstone and shale, thinly laminated"),
                             QStringLiteral("Shale with") + QChar::LineSeparator + QStringLiteral("coal streaks")};
    const QRect cells[] = {{3, 2, 160, 22}, {0, 0, 90, 9}};
    const QRect clips[] = {{}, {20, 0, 40, 30}};
    for (const auto state : states)
        for (const auto alignment : alignments)
            for (const QString& text : texts)
                for (const QRect& cell : cells)
                    for (const QRect& clip : clips)
                        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                            SCOPED_TRACE(testing::Message() << "state " << state.toInt() << ", alignment "
                                                            << alignment.toInt() << ", text '" << text.toStdString()
                                                            << "', cell " << cell.width() << "x" << cell.height()
                                                            << ", clipped " << !clip.isNull() << ", direction "
                                                            << direction);
                            Item option = CellOption(view, text, Item::Left, Item::HasDisplay, direction, cell);
                            option.showDecorationSelected = true;
                            option.state = state;
                            option.displayAlignment = alignment;
                            // Each group's colours its own, so that the text's colour tells the group.
                            option.palette.setColor(QPalette::Inactive, QPalette::Text, Qt::darkRed);
                            option.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::yellow);
                            option.palette.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGreen);
                            const auto picture = [&](QStyle* style) {
                                QImage image(170, 30, QImage::Format_ARGB32_Premultiplied);
                                image.fill(Qt::white);
                                QPainter painter(&image);
                                if (!clip.isNull()) painter.setClipRect(clip);
                                style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &view);
                                return image;
                            };
                            EXPECT_EQ(picture(&program), picture(fusion.get()));
                        }
}
