#pragma once
// One location map of the CMRR estimator: the SVG drawn, at the map's first paint, as a widget
// of the map's own size shows it, into a picture that is kept while the map is on show (the
// text of the map, set in fonts nothing else uses, costs more to draw than the rest of the
// window) and copied to the screen at every paint.
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

class MapPicture final : public QWidget {
    Q_OBJECT

    // How the map is drawn: what a painter on the widget would use.
    struct Setting {
        QString file;
        QSize size;
        qreal ratio = 1;
        int dpiX = 96;
        int dpiY = 96;
        QFont font;
        QColor background;
        bool operator==(const Setting& other) const;
    };

public:
    MapPicture(const QString& file, const QSize& size, QWidget* parent = nullptr);
    // What the widget paints, drawn afresh.
    QImage Draw() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Setting Current() const;
    static QImage Draw(const Setting& setting);

    QString file_;
    QSize size_;
    Setting drawn_;
    QImage picture_;
};
