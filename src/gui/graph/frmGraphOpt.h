#pragma once
// The graph options dialog: header and axis titles, grid and graph style, legend and symbol
// size, starting from the defaults or from the settings last used. OK saves [Graph] (a box says
// when the settings file refuses it; they stay in use); closing, however it closes, applies the
// settings to the graph window's chart. Modal.
#include <QDialog>

#include <array>
#include <memory>

#include "settings/GraphOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class OptionButtonArray;
class frmGraph;
class MainWindowAccess;

class frmGraphOpt final : public QDialog {
    Q_OBJECT
public:
    frmGraphOpt(MainWindowAccess& main, frmGraph& graph);
    ~frmGraphOpt() override;

    // Fills the controls from the settings.
    void InitForm();
    void UpdateSymbolControls();
    void Option1_Click(int index);
    void Command2_Click();  // OK

    void done(int result) override;

private:
    void Combo_Change(QComboBox* combo);
    VORNgraf::GraphOptionsControls Controls() const;
    void ApplyEnabling(int index);

    MainWindowAccess& main_;
    frmGraph& graph_;
    bool okPressed_ = false;

    std::unique_ptr<OptionButtonArray> option1_;
    QLineEdit* text1_ = nullptr;
    std::array<QLineEdit*, GraphSettings::XTitleMax + 1> text2_{};
    std::array<QLineEdit*, GraphSettings::YTitleMax + 1> text3_{};
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* txtSS_ = nullptr;
};
