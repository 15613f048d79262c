#include "estimator/MapPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "style/WindowCanvas.h"

MapPicture::MapPicture(const QString& file, const QSize& size, QWidget* parent)
    : QWidget(parent), file_(file), size_(size) {
    setFixedSize(size);
}

bool MapPicture::Setting::operator==(const Setting& other) const {
    return file == other.file && size == other.size && ratio == other.ratio && dpiX == other.dpiX &&
           dpiY == other.dpiY && font == other.font && font.resolveMask() == other.font.resolveMask() &&
           background == other.background;
}

MapPicture::Setting MapPicture::Current() const {
    Setting s;
    s.file = file_;
    s.size = size_;
    s.ratio = devicePixelRatioF();
    s.dpiX = logicalDpiX();
    s.dpiY = logicalDpiY();
    s.font = font();
    s.background = palette().color(QPalette::Window);
    return s;
}

QImage MapPicture::Draw() const { return Draw(Current()); }

QImage MapPicture::Draw(const Setting& s) {
    // Opaque, like the window's backing store, so that text and edges blend the same way; the
    // map's background rectangle covers it whole, over the window's colour as on the screen.
    QImage image = WindowCanvas(s.size, QImage::Format_RGB32, s.ratio, s.dpiX, s.dpiY);
    image.fill(s.background);
    QPainter painter(&image);
    painter.setFont(s.font);
    QSvgRenderer renderer(s.file);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // The bounds a painter on the widget gives: the widget's rectangle.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(s.size)));
    return image;
}

void MapPicture::paintEvent(QPaintEvent*) {
    const Setting now = Current();
    if (picture_.isNull() || !(drawn_ == now)) {
        picture_ = Draw(now);
        drawn_ = now;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void MapPicture::hideEvent(QHideEvent* event) {
    // A map out of sight gives its picture back; it is drawn again when next shown.
    picture_ = QImage();
    QWidget::hideEvent(event);
}
