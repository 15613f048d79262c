/*
 * Builds the modal graph options dialog over a graph window, filling its editors from the shared
 * graph settings through GraphOptionsFrom and reading them back through Controls. Choosing the
 * default option resets the settings at once and refills the editors; which editors are enabled
 * depends on that choice and on the window's current graph. OK stores the editors into the
 * settings and saves them, and every close, OK or not, makes the graph window reapply the
 * settings.
 */
#include "graph/frmGraphOpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

#include "controls/DialogButtons.h"
#include "controls/NumericInput.h"
#include "controls/OptionButtonArray.h"
#include "graph/frmGraph.h"
#include "services/AccessibleNames.h"
#include "services/AppState.h"
#include "services/MainWindowAccess.h"
#include "services/MainWindowServices.h"
#include "services/MsgBoxLog.h"
#include "services/SettingsNotSaved.h"
#include "services/ShellServices.h"
#include "settings/Settings.h"

namespace {

constexpr int HelpContextGraphOptions = 3510;

QLineEdit* TitleBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->installEventFilter(new SelectAllOnFocus(box));
    box->setMinimumWidth(220);
    return box;
}

// Editable so the user can type, with NoInsert so typed text never becomes a new item;
// Combo_Change checks what was typed.
QComboBox* ListWithTyping(QWidget* parent, const char* name, const auto& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    return combo;
}

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmGraphOpt::frmGraphOpt(MainWindowAccess& main, frmGraph& graph) : QDialog(&graph), main_(main), graph_(graph) {
    setObjectName(QStringLiteral("frmGraphOpt"));
    setWindowTitle(QStringLiteral("Graph Parameters and Options"));
    setModal(true);
    setProperty("HelpContextID", HelpContextGraphOptions);

    auto* optionsFrame = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionDefault = new QRadioButton(QStringLiteral("Set default format parameters"), optionsFrame);
    optionDefault->setObjectName(QStringLiteral("Option1(0)"));
    auto* optionLast = new QRadioButton(QStringLiteral("Set format parameters to last used"), optionsFrame);
    optionLast->setObjectName(QStringLiteral("Option1(1)"));
    auto* optionRow = new QHBoxLayout(optionsFrame);
    optionRow->addWidget(optionDefault);
    optionRow->addWidget(optionLast);
    optionRow->addStretch();
    // option1_ indexes the two buttons in this order: 0 is default, 1 is last used.
    option1_ = std::make_unique<OptionButtonArray>(QList<QRadioButton*>{optionDefault, optionLast});

    auto* editors = new QGroupBox(QStringLiteral("Basic Formatting Parameters"), this);
    auto* grid = new QGridLayout(editors);
    text1_ = TitleBox(editors, QStringLiteral("Text1"));
    // Each caption is the buddy of the box beside it: a screen reader names the box by it.
    const auto caption = [editors](const char* text, QWidget* box) {
        auto* label = new QLabel(QString::fromLatin1(text), editors);
        label->setBuddy(box);
        return label;
    };
    grid->addWidget(caption("Graph Title", text1_), 0, 0);
    grid->addWidget(text1_, 0, 1, 1, 2);
    for (int i = 0; i <= GraphSettings::XTitleMax; ++i) {
        text2_[i] = TitleBox(editors, QStringLiteral("Text2(%1)").arg(i));
        // Five boxes to a column: boxes 0 to 4 go in rows 1 to 5 of column 1 and box 5 onward in
        // column 2, so box 7 sits in row 3, column 2.
        grid->addWidget(text2_[i], 1 + i % 5, 1 + i / 5);
    }
    // One title box a graph, under one caption: the first box is named by it, the others numbered.
    const auto numbered = [](QLabel* caption, auto& boxes) {
        // Box 0 is named by the caption as its buddy; box i from 1 on is named caption plus i + 1,
        // so the second X box is "X-axis Title 2".
        for (std::size_t i = 1; i < boxes.size(); ++i)
            Utilities::NameAfterCaption(*boxes[i], QStringLiteral("%1 %2").arg(caption->text()).arg(i + 1));
        return caption;
    };
    grid->addWidget(numbered(caption("X-axis Title", text2_[0]), text2_), 1, 0);
    for (int j = 0; j <= GraphSettings::YTitleMax; ++j) {
        text3_[j] = TitleBox(editors, QStringLiteral("Text3(%1)").arg(j));
        // The Y title boxes stack in column 1 from row 6.
        grid->addWidget(text3_[j], 6 + j, 1);
    }
    grid->addWidget(numbered(caption("Y-axis Title", text3_[0]), text3_), 6, 0);

    combo1_ = ListWithTyping(editors, "Combo1", VORNgraf::GridStyleItems);
    combo2_ = ListWithTyping(editors, "Combo2", VORNgraf::GraphStyleItems);
    check1_ = new QCheckBox(QStringLiteral("Curve Legend"), editors);
    check1_->setObjectName(QStringLiteral("Check1"));
    hScroll1_ = new QScrollBar(Qt::Horizontal, editors);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    // With a page step of 1, a click on the bar's track moves the size by one, as the arrows do.
    hScroll1_->setRange(VORNgraf::MinSymbolSize, VORNgraf::MaxSymbolSize);
    hScroll1_->setPageStep(1);
    hScroll1_->setMinimumWidth(120);
    label1_ = new QLabel(QStringLiteral("Symbol Size"), editors);
    label1_->setObjectName(QStringLiteral("Label1"));
    txtSS_ = new QLineEdit(editors);
    label1_->setBuddy(hScroll1_);  // the size is set on the bar; the box beside it shows it
    txtSS_->setObjectName(QStringLiteral("txtSS"));
    Utilities::NameAfterCaption(*txtSS_, label1_->text());  // it shows the size the bar sets
    txtSS_->setReadOnly(true);
    txtSS_->setMaximumWidth(40);
    auto* styles = new QFormLayout;
    styles->addRow(QStringLiteral("Grid Style"), combo1_);
    styles->addRow(QStringLiteral("Graph Style"), combo2_);
    styles->addRow(check1_);
    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(label1_);
    symbolRow->addWidget(hScroll1_, 1);
    symbolRow->addWidget(txtSS_);
    styles->addRow(symbolRow);
    auto* stylesRow = new QHBoxLayout;
    stylesRow->addLayout(styles);
    stylesRow->addStretch();
    grid->addLayout(stylesRow, 9, 1, 1, 2);

    // Help only says how to reach context help; the chart keeps its curve.
    const DialogButtons buttons = MakeDialogButtons(this, main_.Shell());
    auto* column = new QVBoxLayout(this);
    column->addWidget(optionsFrame);
    column->addWidget(editors);
    column->addLayout(buttons.row);

    connect(buttons.ok, &QPushButton::clicked, this, &frmGraphOpt::Command2_Click);
    // Changing the graph style shows or hides the symbol size caption and bar.
    connect(combo2_, &QComboBox::currentIndexChanged, this, [this] { UpdateSymbolControls(); });
    for (QComboBox* combo : {combo1_, combo2_})
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, combo] { Combo_Change(combo); });
    // The read-only box shows the bar's value, so the bar is the only way to set the size.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int value) { txtSS_->setText(QString::number(value)); });
    option1_->SetClickHandler([this](int index) { Option1_Click(index); });

    // Opening: the lists, then the starting point (which resets every setting to its default
    // when it is "default"), then the controls from the settings.
    const GraphSettings& g = main_.State().Graph;
    combo1_->setCurrentIndex(VORNgraf::GraphOptionsFrom(g).GridItem);
    combo2_->setCurrentIndex(VORNgraf::GraphOptionsFrom(g).StyleItem);
    // Any GraphSetParams other than 1 starts on the default option.
    Utilities::SetArrayIndex(main_.Shell(), *option1_, g.GraphSetParams == 1 ? 1 : 0);
    InitForm();
    adjustSize();
    CenterForm(*this);
}

frmGraphOpt::~frmGraphOpt() = default;

void frmGraphOpt::InitForm() {
    const VORNgraf::GraphOptionsControls c = VORNgraf::GraphOptionsFrom(main_.State().Graph);
    text1_->setText(FromStd(c.Title));
    // The XTitles and YTitles are read at the same indexes as the boxes, one title per box.
    for (std::size_t i = 0; i < text2_.size(); ++i) text2_[i]->setText(FromStd(c.XTitles[i]));
    for (std::size_t j = 0; j < text3_.size(); ++j) text3_[j]->setText(FromStd(c.YTitles[j]));
    check1_->setChecked(c.Legend == 1);
    UpdateSymbolControls();
    combo1_->setCurrentIndex(c.GridItem);
    combo2_->setCurrentIndex(c.StyleItem);
    UpdateSymbolControls();
    // Setting the bar fires valueChanged, which fills txtSS_; the setText below also covers a
    // value equal to the bar's current one, which fires nothing.
    hScroll1_->setValue(c.SymbolSize);
    txtSS_->setText(QString::number(hScroll1_->value()));
}

void frmGraphOpt::UpdateSymbolControls() {
    // The combo2_ index is taken as the graph style number that SymbolControlsVisible judges.
    const bool visible = VORNgraf::SymbolControlsVisible(static_cast<int16_t>(combo2_->currentIndex()));
    label1_->setVisible(visible);
    hScroll1_->setVisible(visible);
}

void frmGraphOpt::Option1_Click(int index) {
    // Choosing default resets the shared graph settings at once, before OK, and refills the
    // editors from them; choosing last used leaves settings and editors as they are.
    if (index == 0) {
        VORNgraf::ApplySetParams(main_.State().Graph, 0, main_.State().Doc.UnitSystem);
        InitForm();
    }
    ApplyEnabling(index);
}

void frmGraphOpt::ApplyEnabling(int index) {
    // The option chosen and the window's current graph decide which editors are usable.
    const VORNgraf::GraphOptionsEnabling e = VORNgraf::EnablingFor(static_cast<int16_t>(index), graph_.CurrentGraph());
    // One flag enables or disables these editors together; each title box has its own flag.
    for (QWidget* editor : std::initializer_list<QWidget*>{text1_, combo1_, combo2_, check1_, txtSS_, label1_, hScroll1_})
        editor->setEnabled(e.Editors);
    for (std::size_t i = 0; i < text2_.size(); ++i) text2_[i]->setEnabled(e.XTitles[i]);
    for (std::size_t j = 0; j < text3_.size(); ++j) text3_[j]->setEnabled(e.YTitles[j]);
}

void frmGraphOpt::Combo_Change(QComboBox* combo) {
    // Typing leaves no item chosen unless the text is an item's.
    if (combo->findText(combo->currentText(), Qt::MatchExactly) >= 0) return;
    Utilities::MsgBoxLog(main_.Shell(), "Please select a valid entry", MsgBox::OKOnly);
    // Going through -1 makes the return to 0 a change, so the typed text is replaced by the first
    // item's and, for combo2_, the symbol controls follow.
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(0);
}

VORNgraf::GraphOptionsControls frmGraphOpt::Controls() const {
    VORNgraf::GraphOptionsControls c;
    // SetParams is read from the option buttons, 0 for default or 1 for last used.
    c.SetParams = static_cast<int16_t>(Utilities::GetArrayIndex(*option1_));
    c.Title = text1_->text().toStdString();
    for (std::size_t i = 0; i < text2_.size(); ++i) c.XTitles[i] = text2_[i]->text().toStdString();
    for (std::size_t j = 0; j < text3_.size(); ++j) c.YTitles[j] = text3_[j]->text().toStdString();
    // A combo with no item chosen reads as item 0.
    c.GridItem = static_cast<int16_t>(std::max(0, combo1_->currentIndex()));
    c.StyleItem = static_cast<int16_t>(std::max(0, combo2_->currentIndex()));
    c.Legend = check1_->isChecked() ? 1 : 0;
    c.SymbolSize = static_cast<int16_t>(hScroll1_->value());
    return c;
}

void frmGraphOpt::Command2_Click() {
    okPressed_ = true;  // every input is accepted as typed
    accept();
}

void frmGraphOpt::done(int result) {
    AppState& app = main_.State();
    // Taken once: a close asked for while the box below is up saves nothing twice.
    if (std::exchange(okPressed_, false)) {
        // The settings are stored and then saved; TellIfNotSaved is handed the result of the save.
        VORNgraf::StoreGraphOptions(app.Graph, Controls());
        TellIfNotSaved(main_.Shell(), app, "The graph options",
                       DELK::SaveSettings(SettingsSectionGraph, app.IniFile, app.Set, app.Graph, main_.Shell().history));
    }
    // Runs on every close, Cancel too, so the chart picks up settings changed before OK, such as a
    // reset to defaults, even when the dialog is cancelled.
    graph_.ApplyOptions();
    QDialog::done(result);
}
