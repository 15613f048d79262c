#pragma once
// The project parameters dialog: the open project's design data on four pages, with the live
// read-outs following every keystroke. Modeless; the main window stays disabled while it is
// open. Everything it decides comes from the parameters model (src/engine/parms): the window
// copies its widgets into the model, calls it, and shows what comes back.
#include <QDialog>

#include <memory>

#include "parms/ParmsControls.h"
#include "parms/ParmsValidation.h"
#include "services/AppState.h"
#include "services/ShellServices.h"

class EstimatorParts;
class ParmsBinding;

class frmQUILParm final : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog on the open project (the opening's internal-error messages, if any, are
    // shown once the dialog is filled). Show it with show(); it deletes itself when it closes.
    frmQUILParm(AppState& app, ShellServices& shell, QWidget* parent = nullptr);
    ~frmQUILParm() override;

    const Parms::ParmsControls& Controls() const { return c_; }

    // Pages 1 to 3 are built as the dialog is first shown (or before, when they are needed);
    // then what needs them all follows, and they count as built.
    void EnsurePagesBuilt();
    bool PagesBuilt() const { return pagesBuilt_; }

    // The command buttons.
    void cmdresults_Click();  // Results
    void Command2_Click();    // OK
    void Command1_Click();    // Cancel
    void Command3_Click();    // Help
    void Command5_Click();    // Copy Clip
    void cmdCMRR_Click();     // CMRR Estimator

signals:
    // A Results run has written report pages 0 and 1 for the results window.
    void resultsReady();
    // The close handler has run (committed on OK, logged, InputFormOpen cleared).
    void unloaded();
    // The project's saved and empty flags may have changed while the dialog stays open.
    void projectFlagsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape and the close box are Cancel
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    // The size the pages are laid out for, within the screen, centred on it.
    void FitToScreen();
    void Form_Load();
    void Form_Unload();
    void ApplyCaptions();
    // Length limits, keystroke filters and select-on-focus for the text boxes built so far.
    void SetUpTextBoxes();
    // Grows the dialog so that no page needs to scroll sideways, where the screen has room.
    void WidenForPages();

    // What a user's change runs in the model.
    void TextChanged(std::string_view name);
    void ComboChanged(std::string_view name, bool chosen);
    void CheckClicked(std::string_view array, int index);
    void OptionClicked(std::string_view name);
    void GridRowChosen(std::string_view name);
    void TabClicked(int tabControl);
    void RunReadouts(std::string_view control, bool click);

    // Each failure's box, then its page, sub-page and control; true when there were none.
    bool ShowFailures(const std::vector<Parms::ParmsFailure>& failures);

    AppState& app_;
    ShellServices& shell_;
    Parms::ParmsControls c_;
    std::unique_ptr<ParmsBinding> binding_;
    std::unique_ptr<EstimatorParts> estimator_;  // loaded on the first need
    bool pagesBuilt_ = false;
    bool unloaded_ = false;
};
