// The graph window's chart fills its background with a plain colour in place of the theme's
// gradient of that one colour: only such a gradient is replaced, and every pixel stays the
// theme's own, whole or in part, on screen or scaled for a page.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScatterSeries>
#include <QValueAxis>

#include <memory>

#include "graph/PlainChartBackground.h"

namespace {

QBrush Gradient(QGradient gradient, const QColor& from, const QColor& to) {
    gradient.setColorAt(0, from);
    gradient.setColorAt(0.4, from);
    gradient.setColorAt(1, to);
    return QBrush(gradient);
}

// A chart set up as the graph window sets up its own: square corners, titled axes and a curve
// with its points.
QChart* GraphLikeChart(bool plain) {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    if (plain) {
        EXPECT_TRUE(PlainChartBackground::Use(*chart));
    }
    chart->setTitle(QStringLiteral("Stability Factor vs Depth of Cover"));
    auto* x = new QValueAxis(chart);
    auto* y = new QValueAxis(chart);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    x->setTitleText(QStringLiteral("Depth of Cover (ft)"));
    y->setTitleText(QStringLiteral("Stability Factor"));
    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;
    for (int i = 0; i <= 10; ++i) {
        line->append(200 + 40 * i, 2.5 - 0.13 * i);
        points->append(200 + 40 * i, 2.5 - 0.13 * i);
    }
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{line, points}) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    x->setRange(200, 600);
    y->setRange(1, 2.6);
    return chart;
}

std::unique_ptr<QChartView> View(const QSize& size, bool plain) {
    auto view = std::make_unique<QChartView>(GraphLikeChart(plain));
    view->setRenderHint(QPainter::Antialiasing);
    view->resize(size);
    return view;
}

// The view on a page: scaled and at a fraction of a pixel, as printing may draw it.
QImage OnAPage(QChartView& view) {
    QImage page(1100, 900, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    view.render(&painter, QRectF(31.5, 20.25, 1000, 850));
    return page;
}

}  // namespace

TEST(PlainChartBackground, OnlyAGradientOfOneOpaqueColourIsOneColour) {
    const QColor white(Qt::white);
    const QColor grey(0xee, 0xee, 0xee);
    const struct {
        const char* what;
        QBrush brush;
        bool one;
    } brushes[] = {
        {"the theme's", QChart().backgroundBrush(), true},
        {"linear, one colour", Gradient(QLinearGradient(0, 0, 0, 1), grey, grey), true},
        {"radial, one colour", Gradient(QRadialGradient(0.5, 0.5, 0.5), white, white), true},
        {"two colours", Gradient(QLinearGradient(0, 0, 0, 1), white, grey), false},
        {"almost one colour", Gradient(QLinearGradient(0, 0, 0, 1), white, QColor(255, 255, 254)), false},
        {"translucent", Gradient(QLinearGradient(0, 0, 0, 1), QColor(255, 255, 255, 200), QColor(255, 255, 255, 200)), false},
        {"already plain", QBrush(white), false},
        {"none", QBrush(), false},
    };
    for (const auto& b : brushes) {
        SCOPED_TRACE(b.what);
        QColor colour;
        EXPECT_EQ(PlainChartBackground::OneColour(b.brush, colour), b.one);
        if (b.one) {
            EXPECT_EQ(colour.rgba(), b.brush.gradient()->stops().front().second.rgba());
        }
    }
    QChart changed;
    changed.setBackgroundBrush(Gradient(QLinearGradient(0, 0, 0, 1), white, grey));
    EXPECT_FALSE(PlainChartBackground::Use(changed));
    EXPECT_EQ(changed.backgroundBrush().style(), Qt::LinearGradientPattern);
}

TEST(PlainChartBackground, PaintsTheThemesOwnPixels) {
    const QSize sizes[] = {{820, 541}, {267, 267}, {613, 96}, {500, 11}, {431, 700}, {301, 333}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        auto themed = View(size, false);
        auto plain = View(size, true);
        EXPECT_EQ(plain->chart()->backgroundBrush().style(), Qt::SolidPattern);
        EXPECT_EQ(plain->grab().toImage(), themed->grab().toImage());
        // A part repainted alone, as the point read-out's updates do.
        const QRect part(37, 5, 200, size.height() - 9);
        EXPECT_EQ(plain->grab(part).toImage(), themed->grab(part).toImage());
        EXPECT_EQ(OnAPage(*plain), OnAPage(*themed));
    }
}
