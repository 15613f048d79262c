#pragma once
// The liability disclaimer that the user must accept to go on. Refusing it, with its button or
// its close box, ends the dialog refused; the caller decides how the program ends.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmDisclaimer final : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Tag = "Disclaimer";
    static constexpr int HelpContext = 5020;

    // ExecutableName: the name of the running program, shown in capitals in the caption.
    explicit frmDisclaimer(const QString& executableName, QWidget* parent = nullptr);

    bool Accepted() const { return accepted_; }
    // The "do not show again" box was ticked when the user accepted.
    bool DoNotShowAgain() const;

    void Command1_Click();      // Accept and Continue
    void cmdNoAccept_Click();   // Do not Accept and Exit

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Esc counts as refusing

private:
    bool accepted_ = false;
    QLabel* lblDisclaimer_ = nullptr;
    QCheckBox* chkShow_ = nullptr;
};
