/*
 * Builds the unit-conversion dialog: one tab per quantity, each with an input box above a column
 * of unit buttons paired with read-only output boxes. Typing in an input or choosing a unit calls
 * Recompute for that tab alone, which asks UnitCalculator for the text of every unit and fills the
 * outputs. controls_ is indexed by quantity, which is also the tab index because tabs are added in
 * quantity order. Input boxes select their text on focus and after a click, and switching tabs
 * moves focus to the new tab's input, except while loading_ is set.
 */
#include "tools/frmUnits.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/NumericInput.h"
#include "controls/OptionButtonArray.h"
#include "controls/TabControl.h"
#include "services/AccessibleNames.h"
#include "services/MsgBoxLog.h"
#include "services/WindowServices.h"

namespace {

constexpr int HelpContextUnits = 4500;
constexpr int HelpContextLoadGrad = 4300;
constexpr int HelpContextHelpButton = 5001;

// Control names of each tab, in tab order: frame, input box, option array, first output box.
struct TabNames {
    const char* frame;
    const char* input;
    const char* option;
    int firstOutput;
};
constexpr TabNames Names[UnitCalculator::QuantityCount] = {
    {"Frame2", "txtLength", "Option2", 7},
    {"Frame5", "txtLoad", "Option5", 21},
    {"Frame4", "txtLoadGrad", "Option4", 17},
    {"Frame1", "txtStress", "Option1", 2},
    {"Frame3", "txtStressGrad", "Option3", 12},
};

}  // namespace

frmUnits::frmUnits(ShellServices& shell, int initialTab, QWidget* parent) : QDialog(parent), shell_(shell) {
    setObjectName(QStringLiteral("frmUnits"));
    setWindowTitle(QStringLiteral("Unit Conversions"));
    setModal(true);
    setProperty("HelpContextID", HelpContextUnits);
    // SSTab1_Click does nothing while loading_ is set.
    loading_ = true;
    Utilities::SetMessageTitles(shell_.titles, 12);
    shell_.history.AddHistory("Loading Unit Conversion Form");

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // All five tabs in one row, whole: the dialog grows to fit them.
    tabs_->setElideMode(Qt::ElideNone);
    // Without scroll buttons a tab bar too narrow for its tabs would widen instead of scrolling.
    tabs_->tabBar()->setUsesScrollButtons(false);
    for (int q = 0; q < UnitCalculator::QuantityCount; ++q)
        tabs_->addTab(BuildTab(static_cast<UnitCalculator::Quantity>(q)),
                      QString::fromUtf8(UnitCalculator::Tabs()[q].TabCaption));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);  // Enter; Esc closes the dialog as well
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command3"));
    help->setProperty("HelpContextID", HelpContextHelpButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { Utilities::ShowHelpHint(shell_); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_);
    column->addLayout(buttons);

    // The first unit of every quantity; choosing it recomputes the tab from its "0".
    for (auto& c : controls_) c.units->SetIndex(0);
    // An initialTab outside 0 to QuantityCount minus 1 opens the first tab.
    tabs_->setCurrentIndex(initialTab >= 0 && initialTab < UnitCalculator::QuantityCount ? initialTab : 0);
    // The TabControl is attached only after the starting tab has been set.
    auto* sstab1 = new TabControl(tabs_);
    connect(sstab1, &TabControl::Click, this, [this, sstab1](int) { SSTab1_Click(sstab1->Tab()); });
    // Help comes before OK when tabbing.
    setTabOrder(help, ok);
    loading_ = false;
    adjustSize();
    Utilities::CenterForm(this);
    // Sets the first focus by hand, since the tab switch above happens while loading_ is set.
    controls_[tabs_->currentIndex()].input->setFocus();
}

QWidget* frmUnits::BuildTab(UnitCalculator::Quantity q) {
    const UnitCalculator::QuantityTab& tab = UnitCalculator::Tabs()[q];
    const TabNames& names = Names[q];
    QuantityControls& c = controls_[q];

    auto* page = new QWidget;
    auto* frame = new QGroupBox(QString::fromUtf8(tab.FrameCaption), page);
    frame->setObjectName(QString::fromLatin1(names.frame));
    auto* grid = new QGridLayout(frame);
    // The output column takes the grid's spare width.
    grid->setColumnStretch(1, 1);

    c.input = new QLineEdit(QStringLiteral("0"), frame);
    c.input->setObjectName(QString::fromLatin1(names.input));
    Utilities::NameAfterCaption(*c.input, QString::fromUtf8(tab.TabCaption));  // the quantity it takes
    // The load gradient input alone has its own help context.
    c.input->setProperty("HelpContextID", q == UnitCalculator::LoadGrad ? HelpContextLoadGrad : HelpContextUnits);
    // Two filters: one selects all on focus, this dialog's selects all after a mouse click.
    c.input->installEventFilter(new SelectAllOnFocus(c.input));
    c.input->installEventFilter(this);
    grid->addWidget(c.input, 0, 0);  // above the column of unit buttons

    QList<QRadioButton*> buttons;
    QWidget* previous = c.input;
    // Unit u takes grid row u plus 1: its button in column 0, its output in column 1.
    for (std::size_t u = 0; u < tab.Units.size(); ++u) {
        auto* button = new QRadioButton(QString::fromUtf8(tab.Units[u]), frame);
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names.option)).arg(u));
        button->setProperty("HelpContextID", HelpContextUnits);
        auto* output = new QLineEdit(QStringLiteral("0"), frame);
        output->setObjectName(QStringLiteral("Text%1").arg(names.firstOutput + static_cast<int>(u)));
        output->setReadOnly(true);  // can be selected and copied, not edited
        Utilities::NameAfterCaption(*output, button->text());  // the unit it shows
        output->setProperty("HelpContextID", HelpContextUnits);
        // Wide enough for a long negative number in the box's font, plus 12 pixels.
        output->setMinimumWidth(output->fontMetrics().horizontalAdvance(QStringLiteral("-0.000123456789012345")) + 12);
        grid->addWidget(button, static_cast<int>(u) + 1, 0);
        grid->addWidget(output, static_cast<int>(u) + 1, 1);
        // Tab order runs input, first button, first output, second button, and so on.
        setTabOrder(previous, button);
        setTabOrder(button, output);
        previous = output;
        buttons.append(button);
        c.outputs.push_back(output);
    }
    // The array starts at unit 0; the constructor's SetIndex(0) then computes each tab from the
    // input's "0".
    c.units = new OptionButtonArray(buttons, 0, this);
    c.units->SetClickHandler([this, q](int) { Recompute(q); });
    // Both an edit and a unit choice recompute only this quantity.
    connect(c.input, &QLineEdit::textChanged, this, [this, q] { Recompute(q); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

void frmUnits::Recompute(UnitCalculator::Quantity q) {
    QuantityControls& c = controls_[q];
    const std::vector<std::string> texts =
        UnitCalculator::ConvertedTexts(q, Utilities::GetArrayIndex(*c.units), c.input->text().toStdString());
    // Stops at the shorter of the two lists; outputs beyond the texts keep their old text.
    for (std::size_t i = 0; i < texts.size() && i < c.outputs.size(); ++i)
        c.outputs[i]->setText(QString::fromStdString(texts[i]));
}

bool frmUnits::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // Any line edit this filter watches; only the input boxes install it.
        if (auto* input = qobject_cast<QLineEdit*>(watched)) {
            // After the line edit has placed its caret for the click.
            QMetaObject::invokeMethod(input, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUnits::SSTab1_Click(int tab) {
    // Ignored while building, and for tabs outside the quantities.
    if (loading_ || tab < 0 || tab >= UnitCalculator::QuantityCount) return;
    QLineEdit* input = controls_[tab].input;
    input->setFocus();
    input->selectAll();
}
