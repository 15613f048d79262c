// The estimator's location maps: drawn into a picture, on the window's thread or ahead on a
// worker, they give the pixels of the SVG drawn straight on a widget of the map's size. Run in a
// process of their own, as CTest runs them: text that a thread drew before in other sizes can
// leave that thread's fonts drawing the maps' text a shade differently from a new thread.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include "estimator/MapPicture.h"

static void InitMaps() { Q_INIT_RESOURCE(delk_input); }

namespace {

constexpr QSize MapSize(631, 473);

// The SVG drawn on the widget itself, as the SVG widget draws it.
class DirectMap final : public QWidget {
public:
    explicit DirectMap(const QString& file) : renderer_(file) {
        renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
        setFixedSize(MapSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        renderer_.render(&painter);
    }

private:
    QSvgRenderer renderer_;
};

QString MapFile(int location) { return QStringLiteral(":/maps/location%1.svg").arg(location); }

QImage Grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST(EstimatorMap, EveryMapGivesThePixelsOfTheSvgDrawnOnTheWidget) {
    InitMaps();
    for (int location = 0; location < 6; ++location) {
        DirectMap direct(MapFile(location));
        const QImage expected = Grab(direct);
        ASSERT_FALSE(expected.isNull());

        MapPicture here(MapFile(location), MapSize);
        EXPECT_EQ(here.size(), MapSize);
        EXPECT_EQ(Grab(here), expected) << "drawn on the window's thread, location " << location;

        MapPicture ahead(MapFile(location), MapSize);
        ahead.DrawAhead();
        EXPECT_EQ(Grab(ahead), expected) << "drawn ahead, location " << location;
    }
}

// A map drawn ahead with settings that changed before its paint (here its font, which the
// SVG's text starts from) is drawn again with the new ones.
TEST(EstimatorMap, DrawnAheadWithAnotherFontIsDrawnAgain) {
    InitMaps();
    DirectMap direct(MapFile(2));
    const QImage before = Grab(direct);
    QFont font = direct.font();
    font.setPointSize(font.pointSize() + 7);
    font.setItalic(true);
    direct.setFont(font);
    ASSERT_NE(Grab(direct), before);  // the font shows in the map
    MapPicture ahead(MapFile(2), MapSize);
    ahead.DrawAhead();
    ahead.setFont(font);
    EXPECT_EQ(Grab(ahead), Grab(direct));
}

// A map drawn before its window was made goes to the map of that file and those settings alone;
// any other draws its own and leaves it.
TEST(EstimatorMap, DrawnAheadOfItsWindowIsTakenOverOnlyByTheSameMap) {
    InitMaps();
    MapPicture::Drawing ahead = MapPicture::DrawAheadOfWindow(MapFile(3), MapSize);
    ASSERT_TRUE(ahead.Started());

    MapPicture otherFile(MapFile(1), MapSize);
    otherFile.DrawAhead(&ahead);
    MapPicture otherSize(MapFile(3), QSize(400, 300));
    otherSize.DrawAhead(&ahead);
    MapPicture otherFont(MapFile(3), MapSize);
    QFont font = otherFont.font();
    font.setPointSize(font.pointSize() + 3);
    otherFont.setFont(font);
    otherFont.DrawAhead(&ahead);
    EXPECT_TRUE(ahead.Started());

    DirectMap direct(MapFile(3));
    MapPicture same(MapFile(3), MapSize);
    same.DrawAhead(&ahead);
    EXPECT_FALSE(ahead.Started());
    EXPECT_EQ(Grab(same), Grab(direct));
    DirectMap directOther(MapFile(1));
    EXPECT_EQ(Grab(otherFile), Grab(directOther));
}
