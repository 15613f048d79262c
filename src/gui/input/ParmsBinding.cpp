/*
 * Binds the widgets that the dialog's pages create to the fields of the parameters model, using
 * the model's name tables. Attach looks up every named child widget, pairs each one with its table
 * entry, connects its signals and copies the model into it. The Show methods copy model values
 * into the widgets. The connected lambdas copy user edits back into the model and call the
 * matching handler. The showing_ flag is set around every write the binding makes, so that signals
 * raised by those writes are not reported back as user changes. Attach can run again after a page
 * is built, and it binds only the widgets that are new.
 */
#include "input/ParmsBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "controls/GridControl.h"
#include "controls/OptionButtonArray.h"
#include "controls/TabControl.h"
#include "controls/TextLengthLimit.h"
#include "parms/ParmsControlNames.h"
#include "parms/ParmsModes.h"

namespace {

// A string_view need not end in a null, so the text is converted from its pointer and length
// rather than read up to a terminator.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// One table entry paired with the widget that shows it. The entry points into the model's static
// name table, not into the model.
template <typename T, typename W>
struct Bound {
    const Parms::NamedControl<T>* Entry;
    W* Widget;
};

// Linear search by name that returns the first match, or nullptr when the name is not bound yet,
// for example because its page has not been built.
template <typename T, typename W>
W* WidgetOf(const std::vector<Bound<T, W>>& bound, std::string_view name) {
    for (const auto& b : bound)
        if (b.Entry->Name == name) return b.Widget;
    return nullptr;
}

// Same search as WidgetOf, but it yields the table entry, whose Field gives the model member to
// read or write.
template <typename T, typename W>
const Parms::NamedControl<T>* EntryOf(const std::vector<Bound<T, W>>& bound, std::string_view name) {
    for (const auto& b : bound)
        if (b.Entry->Name == name) return b.Entry;
    return nullptr;
}

}  // namespace

// Everything bound so far. byName is filled once per name, and each typed vector holds one pair
// per model entry whose widget was found with the expected class.
struct ParmsBinding::Widgets {
    QHash<QString, QWidget*> byName;
    std::vector<Bound<std::string, QLineEdit>> texts;
    std::vector<Bound<std::string, QLabel>> readouts;
    std::vector<Bound<Parms::ComboBox, QComboBox>> combos;
    std::vector<Bound<Parms::CheckValue, QCheckBox>> checks;
    std::vector<Bound<Parms::OptionIndex, OptionButtonArray>> options;
    std::vector<Bound<Parms::BoltGrid, GridControl>> grids;
    // SSTab1 to SSTab3 in slots 0 to 2; a slot stays null until a tab widget with that name
    // exists.
    TabControl* tabs[3] = {};
    QPlainTextEdit* message = nullptr;
    // The last message text put into the box, kept so the next show compares against it instead of
    // the box's own copy.
    std::string messageShown;
};

ParmsBinding::ParmsBinding(QWidget* dialog, Parms::ParmsControls& model, Handlers handlers)
    : dialog_(dialog), model_(model), handlers_(std::move(handlers)), w_(std::make_unique<Widgets>()) {
    Attach();
}

ParmsBinding::~ParmsBinding() = default;

QWidget* ParmsBinding::Find(std::string_view name) const { return w_->byName.value(Q(name)); }

// Numbers 1, 2 and 3 map to slots 0, 1 and 2.
TabControl* ParmsBinding::Tab(int number) const { return w_->tabs[number - 1]; }

void ParmsBinding::Attach() {
    // findChildren searches the whole tree, so widgets inside pages built later are reached on a
    // later Attach. An object name that is already in the map keeps its first widget, and unnamed
    // widgets are ignored.
    for (QWidget* child : dialog_->findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !w_->byName.contains(child->objectName()))
            w_->byName.insert(child->objectName(), child);

    // The previous value is saved and restored rather than cleared, so an Attach made while the
    // binding is already showing leaves the flag set.
    const bool wasShowing = showing_;
    showing_ = true;
    for (const auto& e : Parms::TextBoxes()) {
        // Entries that are already bound are skipped; this is what lets Attach run once per newly
        // built page without connecting any signal twice.
        if (WidgetOf(w_->texts, e.Name)) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(Find(e.Name))) {
            w_->texts.push_back({&e, edit});
            ConnectText(w_->texts.back().Entry, edit);
            ShowText(e.Name);
        }
    }
    for (const auto& e : Parms::ReadoutLabels()) {
        if (WidgetOf(w_->readouts, e.Name)) continue;
        // Read-outs are only shown and never report anything, so nothing is connected for them.
        if (auto* label = qobject_cast<QLabel*>(Find(e.Name))) w_->readouts.push_back({&e, label});
    }
    for (const auto& e : Parms::ComboBoxes()) {
        if (WidgetOf(w_->combos, e.Name)) continue;
        if (auto* combo = qobject_cast<QComboBox*>(Find(e.Name))) {
            w_->combos.push_back({&e, combo});
            ConnectCombo(&e, combo);
            ShowCombo(e.Name);
        }
    }
    for (const auto& e : Parms::CheckBoxes()) {
        if (WidgetOf(w_->checks, e.Name)) continue;
        if (auto* check = qobject_cast<QCheckBox*>(Find(e.Name))) {
            w_->checks.push_back({&e, check});
            ConnectCheck(&e, check);
            ShowCheck(e.Name);
        }
    }
    for (const auto& e : Parms::OptionArrays()) {
        if (WidgetOf(w_->options, e.Name)) continue;
        QList<QRadioButton*> buttons;
        // The buttons are looked up as "name(0)", "name(1)" and so on, and the search stops at the
        // first missing index. An array therefore needs buttons numbered from 0 with no gaps.
        for (int i = 0;; ++i) {
            auto* button = qobject_cast<QRadioButton*>(Find(std::string(e.Name) + "(" + std::to_string(i) + ")"));
            if (!button) break;
            buttons.append(button);
        }
        if (buttons.isEmpty()) continue;
        // The array is parented to the dialog, so it is destroyed with the dialog.
        auto* array = new OptionButtonArray(buttons, 0, dialog_);
        w_->options.push_back({&e, array});
        ConnectOptions(&e, array);
        ShowOption(e.Name);
    }
    for (const auto& e : Parms::BoltGrids()) {
        if (WidgetOf(w_->grids, e.Name)) continue;
        if (auto* table = qobject_cast<QTableWidget*>(Find(e.Name))) {
            auto* grid = new GridControl(table);
            w_->grids.push_back({&e, grid});
            ConnectGrid(&e, grid);
            ShowGrid(e.Name);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (w_->tabs[i]) continue;
        // The tab widgets are found as "SSTab1" to "SSTab3". The handler is given the 1-based
        // number, and clicks made while the binding sets the tab are not reported.
        if (auto* tabs = qobject_cast<QTabWidget*>(Find("SSTab" + std::to_string(i + 1)))) {
            w_->tabs[i] = new TabControl(tabs);
            QObject::connect(w_->tabs[i], &TabControl::Click, dialog_, [this, i](int) {
                if (!showing_) handlers_.TabClicked(i + 1);
            });
        }
    }
    if (!w_->message) w_->message = qobject_cast<QPlainTextEdit*>(Find("txtMessage"));
    ShowModes();
    ShowPages();
    ShowReadouts();
    showing_ = wasShowing;
}

void ParmsBinding::ConnectText(const Parms::NamedControl<std::string>* entry, QLineEdit* edit) {
    // textChanged also fires when code sets the text. While showing_ is clear, a programmatic
    // change is therefore reported just as typing is.
    QObject::connect(edit, &QLineEdit::textChanged, dialog_, [this, entry](const QString& text) {
        if (showing_) return;
        entry->Field(model_) = text.toStdString();
        handlers_.TextChanged(entry->Name);
    });
}

void ParmsBinding::ConnectCombo(const Parms::NamedControl<Parms::ComboBox>* entry, QComboBox* combo) {
    // A typed text is taken as it stands, with no list item chosen.
    combo->setCompleter(nullptr);
    // textEdited fires only for typing. Typed text is stored as it stands, with ListIndex -1 to
    // mark that no list item backs it. This needs an editable box, because lineEdit() is used.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, dialog_, [this, entry](const QString& text) {
        if (showing_) return;
        Parms::ComboBox& m = entry->Field(model_);
        m.Text = text.toStdString();
        m.ListIndex = -1;
        handlers_.ComboTyped(entry->Name);
    });
    // activated fires only for a user's choice. The model takes both the index and that item's
    // text, so Text and ListIndex agree.
    QObject::connect(combo, &QComboBox::activated, dialog_, [this, entry, combo](int index) {
        if (showing_ || index < 0) return;
        Parms::ComboBox& m = entry->Field(model_);
        m.ListIndex = static_cast<int16_t>(index);
        m.Text = combo->itemText(index).toStdString();
        handlers_.ComboChosen(entry->Name);
    });
}

void ParmsBinding::ConnectCheck(const Parms::NamedControl<Parms::CheckValue>* entry, QCheckBox* check) {
    QObject::connect(check, &QCheckBox::toggled, dialog_, [this, entry](bool on) {
        if (showing_) return;
        entry->Field(model_) = on ? 1 : 0;
        // The box's name is split into the array name and the element index before reporting.
        const Parms::ArrayElement element = Parms::SplitElementName(entry->Name);
        handlers_.CheckClicked(element.Array, element.Index);
    });
}

void ParmsBinding::ConnectOptions(const Parms::NamedControl<Parms::OptionIndex>* entry, OptionButtonArray* array) {
    array->SetClickHandler([this, entry](int index) {
        if (showing_) return;
        entry->Field(model_) = static_cast<Parms::OptionIndex>(index);
        handlers_.OptionClicked(entry->Name);
    });
}

void ParmsBinding::ConnectGrid(const Parms::NamedControl<Parms::BoltGrid>* entry, GridControl* grid) {
    auto chosen = [this, entry, grid] {
        // Click and RowColChange can both arrive for one choice. Comparing with the model's row
        // makes the handler run once per real change of row.
        if (showing_ || entry->Field(model_).Row == grid->Row()) return;
        entry->Field(model_).Row = grid->Row();
        handlers_.GridRowChosen(entry->Name);
    };
    QObject::connect(grid, &GridControl::Click, dialog_, chosen);
    QObject::connect(grid, &GridControl::RowColChange, dialog_, chosen);
}

void ParmsBinding::ShowAll() {
    const bool wasShowing = showing_;
    showing_ = true;
    // Each Show method also sets showing_ itself, because each of them is public and can be called
    // alone.
    for (const auto& b : w_->texts) ShowText(b.Entry->Name);
    for (const auto& b : w_->combos) ShowCombo(b.Entry->Name);
    for (const auto& b : w_->checks) ShowCheck(b.Entry->Name);
    for (const auto& b : w_->options) ShowOption(b.Entry->Name);
    for (const auto& b : w_->grids) ShowGrid(b.Entry->Name);
    ShowModes();
    ShowPages();
    ShowReadouts();
    showing_ = wasShowing;
}

void ParmsBinding::ShowText(std::string_view name) {
    const auto* entry = EntryOf(w_->texts, name);
    QLineEdit* edit = WidgetOf(w_->texts, name);
    if (!entry || !edit) return;
    const QString text = Q(entry->Field(model_));
    // Writing only when the text differs avoids a textChanged signal and a handler call for an
    // unchanged value.
    if (edit->text() != text) Utilities::SetTextFromCode(edit, text);
}

void ParmsBinding::ShowCombo(std::string_view name) {
    const auto* entry = EntryOf(w_->combos, name);
    QComboBox* combo = WidgetOf(w_->combos, name);
    if (!entry || !combo) return;
    const Parms::ComboBox& m = entry->Field(model_);
    const bool wasShowing = showing_;
    showing_ = true;
    // The list is rebuilt only when its length differs from the model's list; a list with the same
    // count but different items is left as it is.
    if (combo->count() != static_cast<int>(m.List.size())) {
        combo->clear();
        for (const std::string& item : m.List) combo->addItem(Q(item));
    }
    // A ListIndex of -1 clears the selection, and the edit text is then set from m.Text.
    combo->setCurrentIndex(m.ListIndex);
    if (combo->currentText() != Q(m.Text)) combo->setEditText(Q(m.Text));
    showing_ = wasShowing;
}

void ParmsBinding::ShowCheck(std::string_view name) {
    QCheckBox* check = WidgetOf(w_->checks, name);
    const auto* entry = EntryOf(w_->checks, name);
    if (!entry || !check) return;
    const bool wasShowing = showing_;
    showing_ = true;
    check->setChecked(entry->Field(model_) == 1);
    showing_ = wasShowing;
}

void ParmsBinding::ShowOption(std::string_view name) {
    OptionButtonArray* array = WidgetOf(w_->options, name);
    const auto* entry = EntryOf(w_->options, name);
    if (!entry || !array) return;
    const bool wasShowing = showing_;
    showing_ = true;
    array->SetIndex(entry->Field(model_));
    showing_ = wasShowing;
}

void ParmsBinding::ShowGrid(std::string_view name) {
    GridControl* grid = WidgetOf(w_->grids, name);
    const auto* entry = EntryOf(w_->grids, name);
    if (!entry || !grid) return;
    const Parms::BoltGrid& m = entry->Field(model_);
    const bool wasShowing = showing_;
    showing_ = true;
    // The rows are refilled, and the columns sized, only when the row count differs or the grid
    // does not have 4 columns; otherwise only the chosen row is shown.
    if (grid->Rows() != static_cast<int>(m.Rows.size()) || grid->Cols() != 4) {
        grid->SetCols(4);
        grid->SetRows(static_cast<int>(m.Rows.size()));
        // These widths are in twips (the total is converted with PixelsFromTwips).
        const int widths[] = {300, 2200, 600, 600};
        for (int col = 0; col < 4; ++col) grid->SetColWidth(col, widths[col]);
        for (int row = 0; row < static_cast<int>(m.Rows.size()); ++row)
            for (int col = 0; col < 4; ++col) grid->SetTextMatrix(row, col, Q(m.Rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
        // The designed widths at least, wider where this machine's font needs it.
        QTableWidget* table = grid->Widget();
        table->resizeColumnsToContents();
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        int width = 0;
        for (int col = 0; col < 4; ++col) {
            // Each column gets the larger of its designed width and its content width plus 60. For
            // example, a name column whose content measures 2500 gets 2560 instead of 2200.
            const int twips = std::max(widths[col], grid->ColWidth(col) + 60);
            grid->SetColWidth(col, twips);
            width += grid->ColWidth(col);
        }
        // The minimum width is the sum of the columns plus 480 twips of margin, converted to
        // pixels.
        table->setMinimumWidth(GridControl::PixelsFromTwips(table, width + 480));
        table->horizontalHeader()->setStretchLastSection(true);
    }
    grid->SetRow(m.Row);
    showing_ = wasShowing;
}

void ParmsBinding::ShowReadouts() {
    for (const auto& b : w_->readouts) {
        const QString text = Q(b.Entry->Field(model_));
        if (b.Widget->text() != text) b.Widget->setText(text);
    }
    if (w_->message) {
        // The box keeps its own line ends: compare with what was put in last.
        if (w_->messageShown != model_.txtMessage) {
            w_->messageShown = model_.txtMessage;
            w_->message->setPlainText(Q(model_.txtMessage));
        }
        // The box is shown or hidden on every call, even when the text is unchanged.
        w_->message->setVisible(model_.txtMessageVisible);
    }
}

void ParmsBinding::ShowModes() {
    const Parms::InputModes m = Parms::ModesOf(model_);
    auto show = [this](const char* name, bool on) {
        // Widgets are found by name, so controls on pages that are not built yet are skipped
        // without error.
        if (QWidget* w = Find(name)) w->setVisible(on);
    };
    auto enable = [this](std::string_view name, bool on) {
        if (QWidget* w = Find(name)) w->setEnabled(on);
    };
    // One row for each bolt source (Primary, Entry, Inter). The list and the typed box of a value
    // share one spot, so exactly one of each pair is shown.
    const struct {
        const Parms::BoltSourceModes& modes;
        const char* table;
        const char* manual;
        const char* diameterList;
        const char* diameterBox;
        const char* gradeList;
        const char* gradeBox;
    } bolts[] = {
        {m.Primary, "fraBoltOptionsPrimary1", "fraBoltOptionsPrimary0", "cmbBoltDiameterPrimary",
         "txtBoltDiameterPrimary", "cmbBoltGradePrimary", "txtBoltGradePrimary"},
        {m.Entry, "fraBoltOptionsSecEntry1", "fraBoltOptionsSecEntry0", "cmbBoltDiameterSecEntry",
         "txtBoltDiameterSecEntry", "cmbBoltGradeSecEntry", "txtBoltGradeSecEntry"},
        {m.Inter, "fraBoltOptionsSecInter1", "fraBoltOptionsSecInter0", "cmbBoltDiameterSecInter",
         "txtBoltDiameterSecInter", "cmbBoltGradeSecInter", "txtBoltGradeSecInter"},
    };
    for (const auto& b : bolts) {
        show(b.table, b.modes.StandardTableShown);
        show(b.manual, b.modes.ManualShown);
        show(b.diameterList, b.modes.DiameterListShown);
        show(b.diameterBox, !b.modes.DiameterListShown);
        show(b.gradeList, b.modes.GradeListShown);
        show(b.gradeBox, !b.modes.GradeListShown);
    }
    const struct {
        const Parms::CableModes& modes;
        const char* side;
        bool diameterModeEnabled;
    } cables[] = {{m.CableEntry, "Entry", model_.optCableCapModeSecEntry0Enabled},
                  {m.CableInter, "Inter", model_.optCableCapModeSecInter0Enabled}};
    for (const auto& c : cables) {
        const std::string s = c.side;
        enable("cmbCableDiamSec" + s, c.modes.DiameterListEnabled);
        enable("fraCableSpec" + s, c.modes.CapacityFrameEnabled);
        show(("cmbCableCapacitySec" + s).c_str(), c.modes.CapacityListShown);
        show(("txtCableCapacitySec" + s).c_str(), c.modes.CapacityBoxShown);
        enable("optCableCapModeSec" + s + "(0)", c.diameterModeEnabled);
    }
    const struct {
        const Parms::SupportModes& modes;
        const char* side;
    } supports[] = {{m.SupportEntry, "Entry"}, {m.SupportInter, "Inter"}};
    for (const auto& s : supports) {
        const std::string side = s.side;
        enable("cmbSupportTypeSec" + side, s.modes.ListEnabled);
        enable("txtSupportTypeSec" + side, s.modes.NameBoxEnabled);
        enable("txtSupportCapSec" + side, s.modes.CapacityBoxEnabled);
    }
    enable("txtCMRR", model_.txtCMRREnabled);
    enable("cmdCMRR", model_.cmdCMRREnabled);
}

void ParmsBinding::ShowPages() {
    const bool wasShowing = showing_;
    showing_ = true;
    // Pages are indexed 0 to 3 in each array, in the order the tab widget holds them.
    const std::array<bool, 4>* pagesOn[] = {&model_.SSTab1PageOn, &model_.SSTab2PageOn, &model_.SSTab3PageOn};
    int16_t* selected[] = {&model_.SSTab1Tab, &model_.SSTab2Tab, &model_.SSTab3Tab};
    for (int t = 0; t < 3; ++t) {
        if (!w_->tabs[t]) continue;
        const std::array<bool, 4>& on = *pagesOn[t];
        for (int page = 0; page < 4; ++page) w_->tabs[t]->SetPageOn(page, on[static_cast<std::size_t>(page)]);
        // A page switched off is never brought up; the tab control moves off it by itself.
        if (*selected[t] >= 0 && *selected[t] < 4 && on[static_cast<std::size_t>(*selected[t])]) w_->tabs[t]->SetTab(*selected[t]);
        *selected[t] = static_cast<int16_t>(w_->tabs[t]->Tab());
    }
    showing_ = wasShowing;
}

void ParmsBinding::SetCaption(std::string_view control, const QString& text) {
    // Labels, group boxes and buttons are tried in that order. For an unknown name or any other
    // widget class, nothing changes.
    QWidget* widget = Find(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget)) frame->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
}
