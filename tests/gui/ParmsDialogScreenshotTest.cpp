// Pictures of every page of the parameters dialog, for a person to look at: written only when
// DELK_SCREENSHOT_DIR names a folder (under Xvfb at 1366 x 768).
#include <QDir>
#include <QScreen>
#include <QTabWidget>

#include "ParmsDialogTestSupport.h"
#include "project/Defaults.h"

namespace {

// A new project as File New makes it, in the unit system given.
ProjectRecord NewProject(int16_t unitSystem) {
    Document doc;
    NullHistory none;
    DELK::FileNew(doc, DesignDefaults{}, SampleProjects::BuiltInCatalogues(), unitSystem, 0, DELK::FileNewFromMenu, none);
    return doc.ProjectParms;
}

void Pictures(ParmsDialogFixture& f, const QString& name) {
    frmQUILParm& dialog = *f.dialog;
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
            dialog.grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(folder, name).arg(page).arg(sub));
        }
    }
}

}  // namespace

TEST(ParmsDialogScreenshots, EveryPageFitsTheScreen) {
    const struct {
        const char* name;
        ProjectRecord record;
        int16_t unitSystem;
    } projects[] = {{"english-full", SampleProjects::DialogExample(), 0}, {"english-new", NewProject(0), 0}, {"metric-new", NewProject(1), 1}};
    for (const auto& p : projects) {
        ParmsDialogFixture f(p.record, p.unitSystem);
        f.Open();
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(f.dialog->frameGeometry().width(), screen.width());
        EXPECT_LE(f.dialog->frameGeometry().height(), screen.height());
        Pictures(f, QString::fromLatin1(p.name));
    }
}
