#pragma once
// A drive list (the mounted volumes) above a folder list, following each other: the path
// chooser and the source-file viewer pick their folder with it.
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractFileIconProvider;
class QComboBox;
class QFileSystemModel;
class QModelIndex;
class QTreeView;
class ShownFolders;

class FolderPicker final : public QWidget {
    Q_OBJECT
public:
    // DriveLabel and FolderLabel caption the two lists.
    FolderPicker(const QString& driveLabel, const QString& folderLabel, QWidget* parent = nullptr);
    ~FolderPicker() override;

    // Moves both lists to Folder; false, and the lists stay, when it is not a readable folder.
    bool ShowFolder(const QString& folder);
    // The folder the folder list stands on.
    QString CurrentFolder() const { return current_; }

    QComboBox* Drives() const { return drive1_; }
    QTreeView* Folders() const { return dir1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user or the code moved the folder list.
    void FolderChanged(const QString& folder);

private:
    void Drive1_Change();
    // Opens the folders above Index (of the list) and scrolls it into view.
    void Reveal(const QModelIndex& index);
    // The row of the list that stands for Folder; invalid when it shows none.
    QModelIndex RowOf(const QString& folder) const;

    QString current_;
    bool revealPending_ = false;  // keep the current folder in view while the lists fill
    QComboBox* drive1_ = nullptr;
    QTreeView* dir1_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    ShownFolders* shown_ = nullptr;  // the folders of the model that the list shows
    std::unique_ptr<QAbstractFileIconProvider> icons_;  // the model's; goes after the model
};
