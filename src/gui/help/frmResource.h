#pragma once
// The reference documents: one button per document, opened with the desktop's PDF viewer; a
// document that is not there is named with its full path.
#include <QDialog>

#include <string>

class DocumentLauncher;
class MessageService;

class frmResource final : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 5040;

    // AppFolder and DataFolder end with "/": the shipped documents lie in the one, the
    // documents the user adds in the other.
    frmResource(std::string appFolder, std::string dataFolder, DocumentLauncher& launcher, MessageService& messages,
                QWidget* parent = nullptr);

    void cmdView_Click(int index);

private:
    std::string appFolder_;
    std::string dataFolder_;
    DocumentLauncher& launcher_;
    MessageService& messages_;
};
