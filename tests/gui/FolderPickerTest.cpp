// The drive and folder lists that the path chooser and the source-file viewer pick folders with.
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QIcon>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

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
    auto* model = qobject_cast<QFileSystemModel*>(picker.Folders()->model());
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
