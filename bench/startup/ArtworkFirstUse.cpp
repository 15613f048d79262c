// What the main window's pictures cost the first time a process draws them: the logo as the
// program keeps it (colour-index runs) against the same logo as a PNG among the resources, and
// the drawn toolbar icons against icons of the desktop's theme (QIcon::fromTheme) with bundled
// PNG fallbacks. First use is the point (image plugins are looked up and loaded once per
// process), so each way runs in a fresh process of its own:
//   artwork_first_use [RUNS]            every way RUNS times (default 21): median and range, ms
//   artwork_first_use --way WAY         one way once (for valgrind --tool=callgrind)
// WAY: none, logo-runs, logo-png, icons-drawn, icons-theme (theme Adwaita), icons-fallback.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "style/Artwork.h"

namespace {

const char* const Ways[] = {"none", "logo-runs", "logo-png", "icons-drawn", "icons-theme", "icons-fallback"};

int Threads() { return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// Draws the pictures of Way on Canvas as the window's first paint would.
void Draw(const QString& way, QImage& canvas) {
    QPainter p(&canvas);
    if (way == QLatin1String("logo-runs")) {
        p.drawPixmap(0, 0, Artwork::Logo());
    } else if (way == QLatin1String("logo-png")) {
        p.drawPixmap(0, 0, QPixmap(QStringLiteral(":/bench/logo.png")));
    } else if (way == QLatin1String("icons-drawn")) {
        for (int i = 0; i < 5; ++i) p.drawPixmap(i * 24, 0, Artwork::ToolbarIcon(Artwork::ToolImage(i)).pixmap(24, 24));
    } else if (way.startsWith(QLatin1String("icons-"))) {
        if (way == QLatin1String("icons-theme")) QIcon::setThemeName(QStringLiteral("Adwaita"));
        const char* const names[] = {"document-open", "document-save", "document-print", "x-office-document",
                                     "document-properties"};
        for (int i = 0; i < 5; ++i) {
            const QIcon icon = QIcon::fromTheme(QString::fromLatin1(names[i]), QIcon(QStringLiteral(":/bench/icon.png")));
            p.drawPixmap(i * 24, 0, icon.pixmap(24, 24));
        }
    }
}

int RunOne(int argc, char** argv, const QString& way) {
    QApplication app(argc, argv);
    QImage canvas(600, 400, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    const int threadsBefore = Threads();
    QElapsedTimer timer;
    timer.start();
    Draw(way, canvas);
    std::printf("%.3f %d\n", double(timer.nsecsElapsed()) / 1e6, Threads() - threadsBefore);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--way") return RunOne(argc, argv, QString::fromLatin1(argv[2]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QString self = QString::fromLocal8Bit(argv[0]);
    std::printf("%-15s %9s %9s %9s %s\n", "way", "median", "min", "max", "threads started");
    for (const char* way : Ways) {
        std::vector<double> ms;
        int threads = 0;
        for (int i = 0; i < runs; ++i) {
            QProcess run;
            run.start(self, {QStringLiteral("--way"), QString::fromLatin1(way)});
            run.waitForFinished(-1);
            const QList<QByteArray> fields = run.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() != 2) return 1;
            ms.push_back(fields[0].toDouble());
            threads = std::max(threads, fields[1].toInt());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-15s %9.3f %9.3f %9.3f %d\n", way, ms[ms.size() / 2], ms.front(), ms.back(), threads);
    }
    return 0;
}
