// The drive and folder lists that the path chooser and the source-file viewer pick folders with.
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QIcon>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "Eventually.h"
#include "services/FolderPicker.h"

// The folders show the icons and types the model's own provider gives them, and so does the
// drive at the top; the model need not look up the files it reads in passing, which it never shows.
TEST(FolderPicker, FoldersKeepTheModelsOwnIconsAndTypes) {
    const QString theme = QIcon::themeName();
    const QStringList searchPaths = QIcon::themeSearchPaths();
    // A theme with folder icons, where one is installed, so that there are icons to compare.
    if (QDir(QStringLiteral("/usr/share/icons/Adwaita")).exists()) {
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString top = QDir(scratch.path()).canonicalPath();
    ASSERT_TRUE(QDir(top).mkpath(QStringLiteral("project/pages")));
    QFile notes(top + QStringLiteral("/project/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("roof bolts\n");
    notes.close();

    FolderPicker picker(QStringLiteral("Drive:"), QStringLiteral("Folder:"));
    auto* model = picker.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    ASSERT_TRUE(picker.ShowFolder(top + QStringLiteral("/project/pages")));
    // The folder list opens the folders above the one shown, and the model reads them.
    const auto read = [&] {
        for (const QList<QVariant>& signal : loaded)
            if (signal.value(0).toString() == top + QStringLiteral("/project")) return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(read, 5000));
    EXPECT_EQ(model->rowCount(model->index(top + QStringLiteral("/project"))), 1);  // the folder, not the file

    const QAbstractFileIconProvider ordinary;
    for (const QString& path : {QStringLiteral("/"), top, top + QStringLiteral("/project"),
                                top + QStringLiteral("/project/pages")}) {
        SCOPED_TRACE(path.toStdString());
        const QModelIndex index = model->index(path);
        ASSERT_TRUE(index.isValid());
        const QIcon shown = model->fileIcon(index);
        const QIcon expected = ordinary.icon(QFileInfo(path));
        EXPECT_EQ(shown.isNull(), expected.isNull());
        EXPECT_EQ(shown.name(), expected.name());
        EXPECT_EQ(shown.pixmap(16).toImage(), expected.pixmap(16).toImage());
        EXPECT_EQ(model->type(index), ordinary.type(QFileInfo(path)));
    }
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(searchPaths);
}

namespace {

// The folders the list shows below Folder, by name.
QStringList RowsBelow(const FolderPicker& picker, const QString& folder) {
    const QAbstractItemModel* list = picker.Folders()->model();
    QModelIndex at;
    for (const QString& step : QDir::cleanPath(folder).split(QLatin1Char('/'))) {
        const QString name = step.isEmpty() ? QStringLiteral("/") : step;
        QModelIndex next;
        for (int row = 0; row < list->rowCount(at) && !next.isValid(); ++row)
            if (list->index(row, 0, at).data().toString() == name) next = list->index(row, 0, at);
        if (!next.isValid()) return {QStringLiteral("<not shown>")};
        at = next;
    }
    QStringList names;
    for (int row = 0; row < list->rowCount(at); ++row) names << list->index(row, 0, at).data().toString();
    names.sort();
    return names;
}

}  // namespace

// Hidden folders stay out of the list, but those on the way to a folder it is asked to show come
// in, and stay while the list lives: a row it stood on never goes away under it.
TEST(FolderPicker, ShowsTheHiddenFoldersOnTheWayToItsFolderOnly) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString home = QDir(scratch.path()).canonicalPath();
    for (const char* sub :
         {"Documents", ".cache/brindlecap/Temp", ".cache/brindlecap/Help", ".projects/roof", ".secret"})
        ASSERT_TRUE(QDir(home).mkpath(QString::fromLatin1(sub)));

    FolderPicker picker(QStringLiteral("Drive:"), QStringLiteral("Folder:"));
    ASSERT_TRUE(picker.ShowFolder(home + QStringLiteral("/.projects/roof")));
    ASSERT_EVENTUALLY(
        (RowsBelow(picker, home) == QStringList{QStringLiteral(".projects"), QStringLiteral("Documents")}));

    const QString temp = home + QStringLiteral("/.cache/brindlecap/Temp");
    ASSERT_TRUE(picker.ShowFolder(temp));
    ASSERT_EVENTUALLY((RowsBelow(picker, home + QStringLiteral("/.cache/brindlecap")) ==
                       QStringList{QStringLiteral("Help"), QStringLiteral("Temp")}));
    const QStringList wayShown{QStringLiteral(".cache"), QStringLiteral(".projects"), QStringLiteral("Documents")};
    EXPECT_EQ(RowsBelow(picker, home), wayShown);
    EXPECT_EQ(picker.Folders()->currentIndex().data(QFileSystemModel::FilePathRole).toString(), temp);

    ASSERT_TRUE(picker.ShowFolder(home + QStringLiteral("/Documents")));
    EXPECT_EQ(RowsBelow(picker, home), wayShown);
    EXPECT_EQ(picker.CurrentFolder(), home + QStringLiteral("/Documents"));
}

// A volume mounted at a long path does not widen the picker, nor so the window it stands in.
TEST(FolderPicker, ALongMountPathDoesNotWidenIt) {
    FolderPicker plain(QStringLiteral("Select Drive:"), QStringLiteral("Select Folder:"));
    FolderPicker picker(QStringLiteral("Select Drive:"), QStringLiteral("Select Folder:"));
    picker.Drives()->addItem(QString(200, QLatin1Char('m')));
    EXPECT_EQ(picker.sizeHint().width(), plain.sizeHint().width());
    EXPECT_LE(picker.Drives()->sizeHint().width(), 400);
}
