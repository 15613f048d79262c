#pragma once
// One location map of the CMRR estimator: the SVG drawn as a widget of the map's own size shows
// it, with the same painter settings, into a picture that is then copied to the screen. Nothing
// is read or drawn before the map is first painted, except for the map the window opens on:
// its drawing (mostly the text of the map, set in fonts that nothing else uses) costs more
// than building and painting the rest of the window, so it is drawn on a worker thread while
// the window is built, or before the window is asked for (DrawAheadOfWindow).
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <future>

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
    // A map drawn on a worker thread before its window was made; letting it go waits for it.
    class Drawing {
    public:
        bool Started() const { return picture_.valid(); }

    private:
        friend class MapPicture;
        Setting setting_;
        std::future<QImage> picture_;
    };

    MapPicture(const QString& file, const QSize& size, QWidget* parent = nullptr);
    ~MapPicture() override;

    // Starts drawing the map on a worker thread for the first paint, or takes the picture over
    // from AHEAD when that is this map drawn with this map's settings.
    void DrawAhead(Drawing* ahead = nullptr);

    // Starts drawing map FILE of SIZE as a map in a window yet to be made will show it: with
    // the application's font and palette and the primary screen's pixel ratio and resolution.
    static Drawing DrawAheadOfWindow(const QString& file, const QSize& size);

    // What the widget paints, drawn on the calling thread.
    QImage Draw() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Setting Current() const;
    static QImage Draw(const Setting& setting);
    static std::future<QImage> DrawOnWorker(const Setting& setting);

    QString file_;
    QSize size_;
    Setting drawn_;
    QImage picture_;
    std::future<QImage> ahead_;
    Setting aheadSetting_;
};
