// Renders the program's scalable icon into the PNG sizes of the icon theme, for the package:
//   delk-render-icons ICON.svg OUTPUT-FOLDER SIZE...
// writes OUTPUT-FOLDER/<SIZE>x<SIZE>/apps/<name of ICON>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: delk-render-icons ICON.svg OUTPUT-FOLDER SIZE...\n", stderr);
        return 2;
    }
    // Set before the application object is built, so the tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // completeBaseName drops only the last suffix: "delk.icon.svg" gives "delk.icon.png".
    const QString name = QFileInfo(svg).completeBaseName() + QStringLiteral(".png");
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        // A size that is not a number converts to 0 and ends the run with status 2. Any sizes
        // before it are already written.
        if (size <= 0) return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // The image starts fully transparent, so areas the icon does not paint stay clear in the
        // PNG.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting is finished before save reads the image.
        painter.end();
        // %2 appears twice, so one arg fills both: size 48 gives "OUT/48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder + QLatin1Char('/') + name));
            return 1;
        }
    }
    return 0;
}
