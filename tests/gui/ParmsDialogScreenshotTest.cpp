// Pictures of every page of the parameters dialog, for a person to look at: written only when
// DELK_SCREENSHOT_DIR names a folder (under Xvfb at 1366 x 768).
#include <QDir>
#include <QScreen>
#include <QTabWidget>

#include "ParmsDialogTestSupport.h"

TEST(ParmsDialogScreenshots, EveryPageFitsTheScreen) {
    ParmsDialogFixture f;
    frmQUILParm& dialog = f.Open();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());

    const QString folder = qEnvironmentVariable("DELK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    auto* sstab1 = f.Find<QTabWidget>("SSTab1");
    for (int page = 0; page < 4; ++page) {
        sstab1->setCurrentIndex(page);
        const int inner = page == 2 ? 2 : page == 3 ? 3 : 0;
        const int innerPages = inner ? 4 : 1;
        for (int sub = 0; sub < innerPages; ++sub) {
            if (inner) f.Find<QTabWidget>(inner == 2 ? "SSTab2" : "SSTab3")->setCurrentIndex(sub);
            QApplication::processEvents();
            dialog.grab().save(QStringLiteral("%1/parms-%2-%3.png").arg(folder).arg(page).arg(sub));
        }
    }
}
