#pragma once
// The parameters dialog's widgets bound to its model, field by field through the model's name
// tables: what the model holds is shown in the widgets, and what the user changes in a widget is
// copied into the model. The binding decides nothing; it only copies.
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "parms/ParmsControlNames.h"
#include "parms/ParmsControls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class GridControl;
class OptionButtonArray;
class TabControl;

class ParmsBinding {
public:
    // What the user changed, named as the model names it (arrays without their index).
    struct Handlers {
        std::function<void(std::string_view name)> TextChanged;             // a text box, by typing or code
        std::function<void(std::string_view name)> ComboTyped;              // a combo's edit text, by typing
        std::function<void(std::string_view name)> ComboChosen;             // a combo's list item
        std::function<void(std::string_view name, int index)> CheckClicked; // index -1 for a plain box
        std::function<void(std::string_view name)> OptionClicked;
        std::function<void(std::string_view name)> GridRowChosen;
        std::function<void(int tabControl)> TabClicked;                     // 1, 2 or 3
    };

    // Binds the widgets under `dialog` (Attach). Nothing is reported while the binding itself
    // shows the model.
    ParmsBinding(QWidget* dialog, Parms::ParmsControls& model, Handlers handlers);
    ~ParmsBinding();

    // Finds the named widgets not bound yet (those of a page built since), connects them to the
    // handlers and shows the model in them.
    void Attach();

    // The whole model into the widgets: lists and grids, values, choices, pages and read-outs.
    void ShowAll();
    void ShowReadouts();
    // Which controls the option arrays put in use, and the CMRR box and button.
    void ShowModes();
    // Which pages can be selected, and the selected ones.
    void ShowPages();
    // One field of the model into its widget; a text box's change is reported as a user's is.
    void ShowText(std::string_view name);
    void ShowCombo(std::string_view name);
    void ShowCheck(std::string_view name);

    // Captions by object name; an option button as "name(index)".
    void SetCaption(std::string_view control, const QString& text);

    QWidget* Find(std::string_view name) const;
    TabControl* Tab(int number) const;  // 1 SSTab1, 2 SSTab2, 3 SSTab3; nullptr before its page is built

private:
    struct Widgets;
    void ConnectText(const Parms::NamedControl<std::string>* entry, QLineEdit* edit);
    void ConnectCombo(const Parms::NamedControl<Parms::ComboBox>* entry, QComboBox* combo);
    void ConnectCheck(const Parms::NamedControl<Parms::CheckValue>* entry, QCheckBox* check);
    void ConnectOptions(const Parms::NamedControl<Parms::OptionIndex>* entry, OptionButtonArray* array);
    void ConnectGrid(const Parms::NamedControl<Parms::BoltGrid>* entry, GridControl* grid);
    void ShowGrid(std::string_view name);
    void ShowOption(std::string_view name);

    QWidget* dialog_;
    Parms::ParmsControls& model_;
    Handlers handlers_;
    std::unique_ptr<Widgets> w_;
    bool showing_ = false;  // the binding is writing widgets: report nothing
};
