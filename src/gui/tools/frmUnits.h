#pragma once
// The unit calculator: a typed value of length, load, load gradient, stress or stress gradient
// shown in every unit of its quantity. Modal; it reads and writes no project data.
#include <QDialog>

#include <array>
#include <vector>

#include "services/ShellServices.h"
#include "tools/UnitCalculator.h"

class QLineEdit;
class QTabWidget;
class OptionButtonArray;

class frmUnits final : public QDialog {
    Q_OBJECT
public:
    // Opens on tab initialTab with the first unit of every quantity chosen and 0 everywhere.
    frmUnits(ShellServices& shell, int initialTab = 0, QWidget* parent = nullptr);

    // Recomputes the output boxes of one tab from its input text and chosen unit.
    void Recompute(UnitCalculator::Quantity q);

protected:
    // A click into an input box selects its whole text, so the next keystroke replaces it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct QuantityControls {
        QLineEdit* input = nullptr;
        OptionButtonArray* units = nullptr;
        std::vector<QLineEdit*> outputs;
    };
    QWidget* BuildTab(UnitCalculator::Quantity q);
    void SSTab1_Click(int tab);

    ShellServices& shell_;
    QTabWidget* tabs_ = nullptr;
    std::array<QuantityControls, UnitCalculator::QuantityCount> controls_;
    bool loading_ = false;
};
