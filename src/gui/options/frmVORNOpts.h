#pragma once
// The options dialog: program options, the default parameters of a new project (English and
// metric), the bolt lists and the cable and standing-support catalogues. The controls are
// bound to the options model, which checks OK and stores everything or nothing when the
// dialog closes. Shown modally by the Utilities menu.
#include <QDialog>

#include <array>
#include <memory>

#include "options/OptionsControls.h"
#include "options/OptionsFailure.h"
#include "services/AppState.h"
#include "services/ShellServices.h"

class CatalogueGridView;
class OptionButtonArray;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class TabControl;

class frmVORNOpts final : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 4200;

    frmVORNOpts(AppState& app, ShellServices& shell, QWidget* parent = nullptr);
    ~frmVORNOpts() override;

    // Fills every control from the settings, the defaults and the catalogues; page 0 shown.
    void Form_Load();

    // The checks of OK with their messages and warnings; true when the dialog may store.
    bool CheckOptions();
    // Ends an open edit of a grid, writing its text into its cell.
    void DoSetGridValue(int grid);

    // Buttons and the tab control.
    void Command2_Click();  // OK
    void Command1_Click();  // Cancel
    void Command3_Click();  // Help
    void SSTab1_Click(int previousTab);
    // Only the controls of the page on show take part in the Tab order.
    void SetTabStops();
    // Makes the bolt lists and the catalogue grids, which are on pages out of sight when
    // the dialog opens: until then stand-ins of their size hold their places. Runs when a page
    // is first chosen or a control needs them.
    void MakeViews();

    const Options::OptionsControls& Controls() const { return c_; }
    QTabWidget* Tabs() const { return SSTab1_; }

protected:
    void done(int result) override;

private:
    QWidget* BuildProgramPage();
    QWidget* BuildDefaultsPage(int unit);
    QWidget* BuildSupportsPage();
    QWidget* BuildDefaultBoxes(int unit);
    QWidget* BuildBoltEditor(int editor);
    QWidget* BuildGridFrame(int grid, const char* caption);

    void ShowBoltEditor(int editor);
    void BoltKindClicked(int editor, int kind);
    void AddBolt(int editor);
    void DeleteBolt(int editor);
    void ResetDefaultBolt(int editor);
    void AddGridRow(int grid);
    void DeleteGridRows(int grid);
    void ResetDefaultGrid(int grid);
    // Shows a refused check's page and puts the focus on the named control or grid cell.
    void ShowFailure(int16_t page, const std::string& focus, int row = -1, int col = -1);
    void Form_Unload();
    QWidget* StandIn(QWidget* parent);
    QListWidget* MakeBoltList(int editor, int kind, QWidget* parent);
    static int BoltListHeight(const QWidget& list, int editor);
    void PutInPlace(QWidget* standIn, QWidget* view);
    // Column widths and size of a grid once its model is shown.
    void FitGrid(int grid);
    // The parts of the load that the dialog's size depends on, then that size and place.
    void ShowCaptions();
    void FitGrids();
    void FitDialog();
    static int CableGridRows(int grid);  // in view without scrolling

    AppState& app_;
    ShellServices& shell_;
    Options::OptionsControls c_;
    bool loading_ = false;
    bool unloaded_ = false;

    QTabWidget* SSTab1_ = nullptr;
    TabControl* tabs_ = nullptr;
    std::array<QCheckBox*, 4> checks_{};  // Check1, Check2, Check3, chkOffice
    OptionButtonArray* optStrength_ = nullptr;
    std::array<std::array<QLineEdit*, 2>, Options::QuantityCount> boxes_{};
    std::array<std::array<QLabel*, 2>, Options::QuantityCount> labels_{};
    std::array<OptionButtonArray*, Options::EditorCount> boltKinds_{};
    std::array<std::array<QListWidget*, Options::KindCount>, Options::EditorCount> boltLists_{};
    std::array<QLineEdit*, Options::EditorCount> txtItem_{};
    std::array<CatalogueGridView*, Options::GridCount> grids_{};  // the standing supports' once made
    // The views' stand-ins until MakeViews.
    std::array<std::array<QWidget*, Options::KindCount>, Options::EditorCount> boltListStandIns_{};
    std::array<QWidget*, Options::GridCount> gridStandIns_{};
    bool viewsMade_ = false;
};
