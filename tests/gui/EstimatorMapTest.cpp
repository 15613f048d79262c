// The estimator's location maps: drawn into a kept picture, they give the pixels of the SVG
// drawn straight on a widget of the map's size.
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

        MapPicture map(MapFile(location), MapSize);
        EXPECT_EQ(map.size(), MapSize);
        EXPECT_EQ(Grab(map), expected) << "location " << location;
        EXPECT_EQ(Grab(map), expected) << "painted again from its picture, location " << location;
    }
}

// A map whose settings changed after its picture was drawn (here its font, which the SVG's
// text starts from) is drawn again with the new ones.
TEST(EstimatorMap, AKeptPictureIsDrawnAgainForAnotherFont) {
    InitMaps();
    DirectMap direct(MapFile(2));
    const QImage before = Grab(direct);
    QFont font = direct.font();
    font.setPointSize(font.pointSize() + 7);
    font.setItalic(true);
    direct.setFont(font);
    ASSERT_NE(Grab(direct), before);  // the font shows in the map
    MapPicture map(MapFile(2), MapSize);
    ASSERT_EQ(Grab(map), before);
    map.setFont(font);
    EXPECT_EQ(Grab(map), Grab(direct));
}
