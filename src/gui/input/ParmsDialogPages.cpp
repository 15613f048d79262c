/*
 * Builds the parameters dialog's widget tree and gives each control the object name that
 * ParmsBinding finds it by. Build lays out the outer SSTab1 with the General page filled and three
 * empty scroll areas, and adds the command buttons underneath. BuildPage fills one of those empty
 * pages on demand, and after it the binding's Attach must run to bind the new widgets. The pages
 * are put together from small builders (edits, read-outs, combos, option arrays, bolt choices,
 * cable and support frames). Their names are joined from a base, a side ("Entry" or "Inter") and
 * an index, and the binding's tables expect those names.
 */
#include "input/ParmsDialogPages.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtMath>

#include <cmath>

#include "controls/OneLineLabel.h"
#include "services/AccessibleNames.h"

namespace ParmsDialogPages {

namespace {

// The object names are plain ASCII literals, so Latin-1 conversion keeps them exact.
QString Name(const char* name) { return QString::fromLatin1(name); }

// Returns the same pointer it is given, so a widget can be created, named and placed in one
// expression.
template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(Name(name));
    return widget;
}

QGroupBox* Frame(const char* name, const char* caption) {
    return Named(new QGroupBox(QString::fromLatin1(caption)), name);
}

QLineEdit* Edit(const char* name) {
    auto* edit = Named(new QLineEdit, name);
    // The width is capped at 110 pixels so that form fields stay compact inside their frames.
    edit->setMaximumWidth(110);
    return edit;
}

// A read-out: a sunken label that starts with "---".
QLabel* Readout(const char* name) {
    // "---" is shown until the binding first copies the model's text into the label.
    auto* label = Named(new QLabel(QStringLiteral("---")), name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(80);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// An editable list. It is given its line edit here rather than by setEditable, which would
// also make, for every box, a completer over the list that the binding then removes (a typed
// text is taken as it stands) and the popup list ahead of its first use: on the dialog's first
// open a dozen boxes spent a fifth of it on those. The box otherwise ends as setEditable leaves
// it, and its popup list, made when it is first needed, is the one an editable box gets.
QComboBox* Combo(const char* name) {
    auto* combo = Named(new QComboBox, name);
    // The line edit is parented to the box and takes the box's palette, so it matches the box's
    // colours.
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    // A line edit that has a completer is given no other: a stand-in held only while the box
    // takes the line edit.
    QCompleter standIn;
    edit->setCompleter(&standIn);
    combo->setLineEdit(edit);
    // The completer is taken off straight after setLineEdit, because standIn is destroyed when
    // this function returns.
    edit->setCompleter(nullptr);
    combo->adjustSize();
    // NoInsert keeps Enter from adding the typed text to the list. The list stays the one the
    // model fills.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Capped at 160 pixels. The support type list removes this cap again in SupportChoice.
    combo->setMaximumWidth(160);
    return combo;
}

// A labelled row; a label with an object name is one whose caption the opening completes. The
// caption is the field's buddy: a screen reader names the field by it.
void Row(QFormLayout* form, const char* labelName, const char* caption, QWidget* field) {
    // A label without a name cannot be reached by Find, so its caption stays fixed.
    auto* label = new OneLineLabel(QString::fromLatin1(caption));
    if (labelName) label->setObjectName(Name(labelName));
    label->setBuddy(field);
    form->addRow(label, field);
}

// The form becomes the parent's layout. For a form nested inside another layout, a bare
// QFormLayout is made instead.
QFormLayout* Form(QWidget* parent) {
    auto* form = new QFormLayout(parent);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

// The option buttons of one array, in index order, in `layout`.
void Options(QBoxLayout* layout, const char* array, std::initializer_list<const char*> captions) {
    // Buttons are named "array(0)", "array(1)" and so on, numbered from 0 with no gaps. The
    // binding's Attach looks them up in exactly that way and stops at the first missing index.
    int index = 0;
    for (const char* caption : captions) {
        auto* button = new QRadioButton(QString::fromLatin1(caption));
        button->setObjectName(QStringLiteral("%1(%2)").arg(Name(array)).arg(index++));
        layout->addWidget(button);
    }
}

// A page of SSTab1: a scroll area, filled now or later.
QWidget* Scrolled(QWidget* page) {
    auto* scroll = new QScrollArea;
    // A null page leaves the scroll area empty, and BuildPage later tells an unbuilt page by this
    // empty widget.
    if (page) scroll->setWidget(page);
    // A resizable widget lets the page take the full width of the tab and scroll only when it is
    // taller than the area.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes from the tabs straight to the page's first box
    return scroll;
}

QTableWidget* BoltGrid(const char* name) {
    // A minimum height of 150 pixels keeps several bolt rows visible before the grid scrolls.
    auto* grid = Named(new QTableWidget, name);
    grid->setMinimumHeight(150);
    return grid;
}

// The rock load of an entry, as the formula has it: a block standing on the entry width at the
// roof line, its sides rising inwards at the roof fall angle (measured from the vertical) up
// to the height of roof to be supported.
class RockLoadSketch final : public QWidget {
public:
    RockLoadSketch() {
        // A fixed 190 by 120 pixel widget named "Image1". Its drawing coordinates below assume
        // this size.
        setObjectName(QStringLiteral("Image1"));
        setFixedSize(190, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The load is a trapezoid: its base runs from x 35 to x 155 on the roof line at y 92, and
        // its top is 60 pixels higher at y 32, pulled in by 28 on each side.
        constexpr double left = 35, right = 155, roof = 92, top = 32, inset = 28;
        const QPolygonF load{{left, roof}, {right, roof}, {right - inset, top}, {left + inset, top}};
        p.setBrush(QColor(200, 190, 170));
        p.drawPolygon(load);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(5, roof), QPointF(185, roof));          // the roof line
        p.drawLine(QPointF(left, roof), QPointF(left, 118));      // the entry's ribs
        p.drawLine(QPointF(right, roof), QPointF(right, 118));
        p.drawText(QRectF(left, roof + 3, right - left, 18), Qt::AlignCenter, tr("entry width"));
        p.drawText(QRectF(20, 12, 150, 18), Qt::AlignCenter, tr("rock load height"));
        // The angle between the vertical and the rising side, at the left corner.
        p.setPen(Qt::DashLine);
        p.drawLine(QPointF(left, roof), QPointF(left, top));
        p.setPen(Qt::SolidLine);
        constexpr double radius = 24;
        // The rising side leans atan(28 / 60), about 25 degrees, from the vertical, so it sits
        // about 65 degrees above the horizontal. Qt arcs count counter-clockwise from three
        // o'clock in sixteenths of a degree, so this draws from about 1039 over a span of 400,
        // between the side and the dashed vertical.
        const double sideDegrees = 90 - qRadiansToDegrees(std::atan(inset / (roof - top)));
        p.drawArc(QRectF(left - radius, roof - radius, 2 * radius, 2 * radius), static_cast<int>(sideDegrees * 16),
                  static_cast<int>((90 - sideDegrees) * 16));
        p.drawText(QRectF(0, top + 8, left - 2, 18), Qt::AlignRight | Qt::AlignVCenter, tr("angle"));
    }
};

// ---- SSTab1 page 0 ------------------------------------------------------------------------

QWidget* GeneralPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* geology = Frame("fraGeology", "Geology");
    auto* geologyColumn = new QVBoxLayout(geology);
    auto* cmrr = Frame("fraCMRR", "Coal Mine Roof Rating");
    auto* cmrrRow = new QHBoxLayout(cmrr);
    // The CMRR check box, box and estimator button share one row. The binding enables txtCMRR and
    // cmdCMRR from the model.
    cmrrRow->addWidget(Named(new QCheckBox(QStringLiteral("CMRR manual setting ")), "chkCMRRManual"));
    auto* cmrrCaption = new OneLineLabel(QStringLiteral("CMRR"));
    QLineEdit* cmrrBox = Edit("txtCMRR");
    cmrrCaption->setBuddy(cmrrBox);
    cmrrRow->addWidget(cmrrCaption);
    cmrrRow->addWidget(cmrrBox);
    cmrrRow->addWidget(Named(new QPushButton(QStringLiteral("CMRR Estimator")), "cmdCMRR"));
    // Two named edits that stay hidden. Being hidden before the dialog is shown, they take no room
    // in the row.
    for (const char* hidden : {"txtRegion", "txtOption"}) {
        QLineEdit* edit = Edit(hidden);
        edit->setVisible(false);
        cmrrRow->addWidget(edit);
    }
    cmrrRow->addStretch();
    geologyColumn->addWidget(cmrr);
    // A bare form, because the frame's layout is already the column that holds both the CMRR frame
    // and this form.
    auto* geologyForm = new QFormLayout;
    geologyForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Row(geologyForm, "lblDepthofCover", "Depth of Cover", Edit("txtDepthofCover"));
    Row(geologyForm, "lblUnitWeight", "Unit Weight of Rock", Edit("txtUnitWeight"));
    geologyColumn->addLayout(geologyForm);
    column->addWidget(geology);

    auto* mining = Frame("fraMiningFactors", "Mining Factors");
    auto* miningForm = Form(mining);
    Row(miningForm, "lblActualSumofDiagonals", "Sum of the Diagonals", Edit("txtActualSpanDiagonals"));
    Row(miningForm, "lblEntryWidth", "Entry Width", Edit("txtEntryWidth"));
    column->addWidget(mining);

    auto* analysis = Frame("fraAnalysisOptions", "Analysis Options");
    auto* analysisColumn = new QVBoxLayout(analysis);
    // These three boxes switch the analyses on and off. The binding turns the secondary pages on
    // and off through the model's page flags.
    analysisColumn->addWidget(Named(new QCheckBox(QStringLiteral("Analysis of Primary Roof Bolts")), "chkPrimSupport"));
    analysisColumn->addWidget(
        Named(new QCheckBox(QStringLiteral("Analysis of Secondary Support: Entries")), "chkSecondSupEntries"));
    analysisColumn->addWidget(
        Named(new QCheckBox(QStringLiteral("Analysis of Secondary Support: Intersections")), "chkSecondSupInter"));
    column->addWidget(analysis);

    // Read-only, with Tab moving focus out instead of typing a tab character. Its text and
    // visibility come from the model through ShowReadouts.
    auto* message = Named(new QPlainTextEdit, "txtMessage");
    message->setReadOnly(true);
    message->setTabChangesFocus(true);
    message->setMinimumHeight(60);
    message->setMaximumHeight(90);
    column->addWidget(message);
    column->addStretch();
    return page;
}

// ---- Roof bolt choice, shared by the three bolt pages ---------------------------------------

// The diameter or grade frame: its source buttons, then the list and the typed box on one spot.
QGroupBox* BoltValueFrame(const char* frame, const char* caption, const char* options, const char* combo,
                          const char* text) {
    // Option index 0 is "Standard Selection" and index 1 is "Manual Input". The list and the typed
    // box are placed side by side, and ShowModes shows one of them and hides the other.
    auto* box = Frame(frame, caption);
    auto* column = new QVBoxLayout(box);
    auto* buttons = new QHBoxLayout;
    Options(buttons, options, {"Standard Selection", "Manual Input"});
    buttons->addStretch();
    column->addLayout(buttons);
    auto* spot = new QHBoxLayout;
    spot->addWidget(Combo(combo));
    spot->addWidget(Edit(text));
    spot->addStretch();
    column->addLayout(spot);
    return box;
}

// The callers fill this with positional initialisers, so their order of names must follow the
// order of these fields.
struct BoltNames {
    const char* selection;  // the frame of the source buttons, or nullptr
    const char* sourceArray;
    const char* tableFrame;
    const char* grid;
    const char* manualFrame;
    const char* diameterFrame;
    const char* diameterArray;
    const char* diameterCombo;
    const char* diameterText;
    const char* gradeFrame;
    const char* gradeArray;
    const char* gradeCombo;
    const char* gradeText;
};

// The source buttons, then the standard-table frame and the manual frame side by side.
void BoltChoice(QVBoxLayout* column, const BoltNames& n) {
    // The source option array: index 0 is the standard table and index 1 is manual selection.
    auto* selection = Frame(n.selection, "Roof Bolt Selection Options");
    auto* buttons = new QHBoxLayout(selection);
    Options(buttons, n.sourceArray, {"Select from Standard Table", "Manual Selection"});
    buttons->addStretch();
    column->addWidget(selection);

    auto* frames = new QHBoxLayout;
    auto* table = Frame(n.tableFrame, "Roof Bolt Standard Table Selection");
    QTableWidget* grid = BoltGrid(n.grid);
    Utilities::NameAfterCaption(*grid, table->title());  // a table is not named after its frame by itself
    (new QVBoxLayout(table))->addWidget(grid);
    auto* manual = Frame(n.manualFrame, "Roof Bolt Manual Selection");
    auto* manualRow = new QHBoxLayout(manual);
    manualRow->addWidget(BoltValueFrame(n.diameterFrame, "Roof Bolt Diameter", n.diameterArray,
                                        n.diameterCombo, n.diameterText));
    manualRow->addWidget(BoltValueFrame(n.gradeFrame, "Roof Bolt Yield Grade", n.gradeArray, n.gradeCombo,
                                        n.gradeText));
    // The manual frame is added before the table frame, so it sits on the left. Their names end in
    // 0 and 1 to match the source options.
    frames->addWidget(manual);
    frames->addWidget(table);
    column->addLayout(frames);
}

// ---- SSTab1 page 1 ------------------------------------------------------------------------

QWidget* PrimaryPage() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;

    auto* parameters = Frame("fraPrimarySupport", "Primary Support Parameters");
    auto* parametersColumn = new QVBoxLayout(parameters);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Rows with a null label name keep a fixed caption. The named ones can be recaptioned through
    // SetCaption.
    Row(form, nullptr, "Stability Factor", Edit("txtStabilityFactor"));
    Row(form, "lblBoltLengthPrimary", "Actual Roof Bolt Length", Edit("txtBoltLengthPrimary"));
    Row(form, nullptr, "Number of Roof Bolts per Row", Edit("txtBoltsperRowPrimary"));
    Row(form, "lblRowSpacingPrimary", "Roof Bolt Row Spacing", Edit("txtRowSpacingPrimary"));
    parametersColumn->addLayout(form);
    BoltChoice(parametersColumn,
               {"fraBoltSelectionPrimary", "optBoltOptionsPrimary", "fraBoltOptionsPrimary1", "VSFlexGridPrimary",
                "fraBoltOptionsPrimary0", "fraBoltDiameterPrimary", "optBoltDiameterPrimary", "cmbBoltDiameterPrimary",
                "txtBoltDiameterPrimary", "fraBoltGradePrimary", "optBoltGradePrimary", "cmbBoltGradePrimary",
                "txtBoltGradePrimary"});
    left->addWidget(parameters);
    left->addStretch();
    // The parameters column takes stretch factor 1, so extra width goes to it and the output
    // column keeps its natural width.
    row->addLayout(left, 1);

    auto* output = Frame("fraOutput", "Output");
    auto* outputForm = Form(output);
    Row(outputForm, nullptr, "Actual PSUP", Readout("txtActualPSUP"));
    Row(outputForm, nullptr, "Suggested PSUP", Readout("txtSugPSUP"));
    Row(outputForm, "lblSuggestBoltLength", "Suggested Minimum Roof Bolt Length", Readout("txtSuggestBoltLength"));
    Row(outputForm, "lblSugSumDiagonals", "Suggested Intersection Sum of the diagonals", Readout("txtSugSumDiagonals"));
    auto* right = new QVBoxLayout;
    right->addWidget(output);
    right->addStretch();
    row->addLayout(right);
    return page;
}

// ---- Secondary support pages ----------------------------------------------------------------

// "Output" of inner page `number` (1 to 4) of the entries ("Entry") or intersections ("Inter").
QGroupBox* OutputFrame(const char* side, int number) {
    // The output frame has no object name of its own. Only its labels and read-outs are named.
    auto* output = new QGroupBox(QStringLiteral("Output"));
    auto* form = Form(output);
    const QString n = QString::number(number);
    const QString s = QString::fromLatin1(side);
    const struct {
        const char* label;
        const char* caption;
        const char* readout;
    } rows[] = {{"lblRockLoad", "Rock Load", "txtRockLoad"},
                {"lblSupportCap", "Support Capacity", "txtSupportCap"},
                {nullptr, "Stability Factor", "txtStabFactor"}};
    for (const auto& r : rows) {
        auto* label = new OneLineLabel(QString::fromLatin1(r.caption));
        // Names are joined as base, side and page number. For example, the rock load read-out of
        // the third entries page becomes "txtRockLoadEntry3".
        if (r.label) label->setObjectName(QString::fromLatin1(r.label) + s + n);
        // The read-out is made with an empty name and named afterwards, because its name is built
        // at run time.
        auto* readout = Readout("");
        readout->setObjectName(QString::fromLatin1(r.readout) + s + n);
        label->setBuddy(readout);
        form->addRow(label, readout);
    }
    return output;
}

// An inner page: "Support Parameters" on the left, "Output" on the right.
QWidget* InnerPage(QWidget* parameters, const char* side, int number) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    // The parameters frame takes stretch factor 1, so the output column stays at its natural
    // width.
    row->addWidget(parameters, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(OutputFrame(side, number));
    right->addStretch();
    row->addLayout(right);
    return page;
}

// The frame's layout is a QVBoxLayout, which the callers static_cast to add rows and stretches.
// The form is returned through the reference so that the rows can be added to it next.
QGroupBox* Parameters(QFormLayout*& form) {
    auto* box = new QGroupBox(QStringLiteral("Support Parameters"));
    auto* column = new QVBoxLayout(box);
    form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    column->addLayout(form);
    return box;
}

// Cable capacity: the mode frame with the diameter list, the capacity frame with the listed or
// typed capacity.
void CableCapacity(QBoxLayout* column, const char* side) {
    const QString s = QString::fromLatin1(side);
    // Each name is kept in a local byte array so that its constData pointer stays valid through
    // the calls below.
    const QByteArray det = ("fraCableDet" + s).toLatin1();
    const QByteArray mode = ("optCableCapModeSec" + s).toLatin1();
    const QByteArray diam = ("cmbCableDiamSec" + s).toLatin1();
    const QByteArray sourceFrame = ("fraCableSpec" + s).toLatin1();
    const QByteArray capacity = ("optCableCapacitySec" + s).toLatin1();
    const QByteArray capCombo = ("cmbCableCapacitySec" + s).toLatin1();
    const QByteArray capText = ("txtCableCapacitySec" + s).toLatin1();

    auto* determination = Frame(det.constData(), "Capacity Determination");
    auto* detColumn = new QVBoxLayout(determination);
    // The mode buttons in a holder of their own: the arrow keys and Tab treat the buttons under
    // one parent as one group, and the capacity buttons below are under this frame too.
    auto* modesHolder = new QWidget;
    auto* modes = new QHBoxLayout(modesHolder);
    modes->setContentsMargins(0, 0, 0, 0);
    // Mode index 0 selects by cable diameter and index 1 by cable capacity. The binding can
    // disable index 0 through optCableCapModeSec…(0).
    Options(modes, mode.constData(), {"Cable Diameter", "Cable Capacity"});
    modes->addStretch();
    detColumn->addWidget(modesHolder);
    auto* diamRow = new QHBoxLayout;
    diamRow->addWidget(Combo(diam.constData()));  // described by its option's caption (frmQUILParm)
    diamRow->addStretch();
    detColumn->addLayout(diamRow);

    // The capacity frame is nested inside the determination frame, and the binding enables or
    // disables it as a whole.
    auto* capacitySource = Frame(sourceFrame.constData(), "Capacity Specification");
    auto* sourceColumn = new QVBoxLayout(capacitySource);
    auto* sources = new QHBoxLayout;
    Options(sources, capacity.constData(), {"Standard Selection", "Manual Input"});
    sources->addStretch();
    sourceColumn->addLayout(sources);
    auto* spot = new QHBoxLayout;
    spot->addWidget(Combo(capCombo.constData()));
    spot->addWidget(Edit(capText.constData()));
    spot->addStretch();
    sourceColumn->addLayout(spot);
    detColumn->addWidget(capacitySource);
    column->addWidget(determination);
}

// Standing supports: the source buttons, then the type list above the typed name.
void SupportChoice(QBoxLayout* column, const char* side) {
    const QString s = QString::fromLatin1(side);
    // This frame and the type frame below it are left unnamed; only the widgets inside them are
    // found by name.
    auto* selection = new QGroupBox(QStringLiteral("Support Selection"));
    auto* buttons = new QHBoxLayout(selection);
    const char* manualCaption = "Manual Input";
    // The temporary byte array lives to the end of this statement, and Options copies the name
    // into a QString before returning.
    Options(buttons, ("optSupportTypeSec" + s).toLatin1().constData(), {"Standard Selection", manualCaption});
    buttons->addStretch();
    column->addWidget(selection);
    auto* type = new QGroupBox(QStringLiteral("Support Type"));
    auto* typeColumn = new QVBoxLayout(type);
    // Catalogue names differ near their ends ("... 5' height", "... 7' height"): the list and
    // the box are as wide as the longest name, so that no two entries look alike.
    QComboBox* list = Combo(("cmbSupportTypeSec" + s).toLatin1().constData());
    list->setMaximumWidth(QWIDGETSIZE_MAX);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Aligned left, so that the list keeps its content width instead of being stretched across the
    // frame.
    typeColumn->addWidget(list, 0, Qt::AlignLeft);
    QLineEdit* name = Edit(("txtSupportTypeSec" + s).toLatin1().constData());
    name->setMaximumWidth(QWIDGETSIZE_MAX);
    // The typed name and the list share the frame: the list is named after it, the name box
    // after the choice it is for.
    Utilities::NameAfterCaption(*name, QString::fromLatin1(manualCaption));
    typeColumn->addWidget(name);
    column->addWidget(type);
}

QWidget* EntryPages() {
    // The four inner pages are added in a fixed order: cable, truss, roof bolts, standing
    // supports. This order matches the four "Support System" check boxes and the page indices 0 to
    // 3 that the binding switches on and off.
    auto* tabs = Named(new QTabWidget, "SSTab2");
    QFormLayout* f = nullptr;

    // f is overwritten by each Parameters call, so its rows must be added before the next frame is
    // started.
    QGroupBox* cable = Parameters(f);
    Row(f, "lblCableLengthSecEntry", "Cable Bolt Length", Edit("txtCableLengthSecEntry"));
    Row(f, nullptr, "Number of Bolts per Row", Edit("txtCableBoltsPerRowSecEntry"));
    Row(f, "lblCableRowSpacingSecEntry", "Cable Bolt Row Spacing", Edit("txtCableRowSpacingSecEntry"));
    // The capacity frames go below the form rows, inside the same column.
    CableCapacity(static_cast<QBoxLayout*>(cable->layout()), "Entry");
    static_cast<QBoxLayout*>(cable->layout())->addStretch();
    tabs->addTab(InnerPage(cable, "Entry", 1), QStringLiteral("Cable Bolts"));

    QGroupBox* truss = Parameters(f);
    Row(f, "lblTrussLengthMemberSecEntry", "Length of Angled Member", Edit("txtTrussLengthMemberSecEntry"));
    Row(f, nullptr, "Truss Angle (deg)", Edit("txtTrussAngleSecEntry"));
    Row(f, "lblTrussCapacitySecEntry", "Truss Capacity", Edit("txtTrussCapacitySecEntry"));
    Row(f, "lblTrussSpacingSecEntry", "Truss Spacing", Edit("txtTrussSpacingSecEntry"));
    static_cast<QBoxLayout*>(truss->layout())->addStretch();
    tabs->addTab(InnerPage(truss, "Entry", 2), QStringLiteral("Truss Bolts"));

    QGroupBox* bolts = Parameters(f);
    Row(f, "lblBoltLengthSecEntry", "Roof Bolt Length", Edit("txtBoltLengthSecEntry"));
    Row(f, nullptr, "Number of Bolts per Row", Edit("txtBoltsperRowSecEntry"));
    Row(f, "lblRowSpacingSecEntry", "Roof Bolt Row Spacing", Edit("txtRowSpacingSecEntry"));
    BoltChoice(static_cast<QVBoxLayout*>(bolts->layout()),
               {"fraBoltSelectionSecEntry", "optBoltOptionsSecEntry", "fraBoltOptionsSecEntry1", "VSFlexGridEntry",
                "fraBoltOptionsSecEntry0", "fraBoltDiameterSecEntry", "optBoltDiameterSecEntry",
                "cmbBoltDiameterSecEntry", "txtBoltDiameterSecEntry", "fraBoltGradeSecEntry", "optBoltGradeSecEntry",
                "cmbBoltGradeSecEntry", "txtBoltGradeSecEntry"});
    static_cast<QBoxLayout*>(bolts->layout())->addStretch();
    tabs->addTab(InnerPage(bolts, "Entry", 3), QStringLiteral("Roof Bolts"));

    QGroupBox* standing = Parameters(f);
    Row(f, "lblSupportCapSecEntry", "Support Capacity", Edit("txtSupportCapSecEntry"));
    Row(f, nullptr, "Number of Supports Per Row", Edit("txtNumberSupPerRowSecEntry"));
    Row(f, "lblSupportRowSpacingSecEntry", "Row Spacing", Edit("txtSupportRowSpacingSecEntry"));
    SupportChoice(static_cast<QBoxLayout*>(standing->layout()), "Entry");
    static_cast<QBoxLayout*>(standing->layout())->addStretch();
    tabs->addTab(InnerPage(standing, "Entry", 4), QStringLiteral("Standing Supports"));
    return tabs;
}

QWidget* InterPages() {
    // Same layout as SSTab2. The intersection pages ask for counts where the entry pages ask for a
    // number per row and a spacing.
    auto* tabs = Named(new QTabWidget, "SSTab3");
    QFormLayout* f = nullptr;

    QGroupBox* cable = Parameters(f);
    Row(f, "lblCableLengthSecInter", "Cable Bolt Length", Edit("txtCableLengthSecInter"));
    Row(f, nullptr, "Number of Cable Bolts", Edit("txtCableNumberSecInter"));
    CableCapacity(static_cast<QBoxLayout*>(cable->layout()), "Inter");
    static_cast<QBoxLayout*>(cable->layout())->addStretch();
    tabs->addTab(InnerPage(cable, "Inter", 1), QStringLiteral("Cable Bolts"));

    QGroupBox* truss = Parameters(f);
    Row(f, "lblTrussLengthMemberSecInter", "Length of Angled Member", Edit("txtTrussLengthMemberSecInter"));
    Row(f, nullptr, "Truss Angle (deg)", Edit("txtTrussAngleSecInter"));
    Row(f, "lblTrussCapacitySecInter", "Truss Capacity", Edit("txtTrussCapacitySecInter"));
    Row(f, nullptr, "Number of Trusses", Edit("txtTrussNumberSecInter"));
    static_cast<QBoxLayout*>(truss->layout())->addStretch();
    tabs->addTab(InnerPage(truss, "Inter", 2), QStringLiteral("Truss Bolts"));

    QGroupBox* bolts = Parameters(f);
    Row(f, "lblBoltLengthSecInter", "Roof Bolt Length", Edit("txtBoltLengthSecInter"));
    Row(f, nullptr, "Number of Roof Bolts", Edit("txtBoltNumberSecInter"));
    BoltChoice(static_cast<QVBoxLayout*>(bolts->layout()),
               {"fraBoltSelectionSecInter", "optBoltOptionsSecInter", "fraBoltOptionsSecInter1", "VSFlexGridInter",
                "fraBoltOptionsSecInter0", "fraBoltDiameterSecInter", "optBoltDiameterSecInter",
                "cmbBoltDiameterSecInter", "txtBoltDiameterSecInter", "fraBoltGradeSecInter", "optBoltGradeSecInter",
                "cmbBoltGradeSecInter", "txtBoltGradeSecInter"});
    static_cast<QBoxLayout*>(bolts->layout())->addStretch();
    tabs->addTab(InnerPage(bolts, "Inter", 3), QStringLiteral("Roof Bolts"));

    QGroupBox* standing = Parameters(f);
    Row(f, "lblSupportCapSecInter", "Support Capacity", Edit("txtSupportCapSecInter"));
    Row(f, nullptr, "Number of Supports", Edit("txtSupportNumberSecInter"));
    SupportChoice(static_cast<QBoxLayout*>(standing->layout()), "Inter");
    static_cast<QBoxLayout*>(standing->layout())->addStretch();
    tabs->addTab(InnerPage(standing, "Inter", 4), QStringLiteral("Standing Supports"));
    return tabs;
}

// The support-system switches of a secondary page.
QGroupBox* SupportSystems(const char* frame, const char* array) {
    // Boxes "array(0)" to "array(3)", captioned in the same order as the inner tabs of that side.
    auto* box = Frame(frame, "Support System");
    auto* column = new QVBoxLayout(box);
    const char* captions[] = {"Cable Bolts", "Truss Bolts", "Roof Bolts", "Standing Supports"};
    for (int i = 0; i < 4; ++i) {
        auto* check = new QCheckBox(QString::fromLatin1(captions[i]));
        check->setObjectName(QStringLiteral("%1(%2)").arg(Name(array)).arg(i));
        column->addWidget(check);
    }
    return box;
}

QWidget* EntriesPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* rock = Frame("fraRockLoadEntry", "Rock Load Parameters");
    auto* rockForm = Form(rock);
    Row(rockForm, "lblRockLoadHeight", "Rock Load Height", Edit("txtRockLoadHeight"));
    Row(rockForm, nullptr, "Roof Fall Angle (deg)", Edit("txtRockFallAngle"));
    top->addWidget(rock);
    top->addWidget(SupportSystems("fraSupportSystemEntry", "chkSecEntries"));
    // Only the entries page carries the rock load sketch; the intersections page has none.
    top->addWidget(new RockLoadSketch);
    top->addStretch();
    column->addLayout(top);
    column->addWidget(EntryPages());
    return page;
}

QWidget* IntersectionsPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* rock = Frame("fraRockLoadInter", "Rock Load Parameters");
    auto* rockForm = Form(rock);
    Row(rockForm, "lblRockLoadHeightInter", "Rock Load Height", Edit("txtRockLoadHeightInter"));
    Row(rockForm, nullptr, "Roof Fall Angle Entry (deg)", Edit("txtRockFallAngleEntry"));
    Row(rockForm, nullptr, "Roof Fall Angle Crosscut (deg)", Edit("txtRockFallAngleXcut"));
    top->addWidget(rock);
    top->addWidget(SupportSystems("fraSupportSystemInter", "chkSecInter"));
    top->addStretch();
    column->addLayout(top);
    column->addWidget(InterPages());
    return page;
}

}  // namespace

void Build(QWidget* dialog) {
    // The column becomes the dialog's own layout, so the dialog must have none yet.
    auto* column = new QVBoxLayout(dialog);
    // The order of the tabs gives the page numbers 0 to 3 that BuildPage and the binding use. Only
    // page 0 is filled here, and the others wait for BuildPage.
    auto* tabs = Named(new QTabWidget, "SSTab1");
    tabs->addTab(Scrolled(GeneralPage()), QStringLiteral("General"));
    tabs->addTab(Scrolled(nullptr), QStringLiteral("Primary Support: Roof Bolts"));
    tabs->addTab(Scrolled(nullptr), QStringLiteral("Secondary Support: Entries"));
    tabs->addTab(Scrolled(nullptr), QStringLiteral("Secondary Support: Intersections"));
    column->addWidget(tabs, 1);

    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
    } commands[] = {{"cmdresults", "Results"}, {"Command5", "&Copy Clip"}, {"Command1", "Cancel"},
                    {"Command2", "OK"},        {"Command3", "Help"},       {"cmdView", "&View"}};
    // The stretch comes first, so the command buttons sit at the right. The "&" in a caption gives
    // its Alt-key shortcut.
    buttons->addStretch();
    for (const auto& c : commands) buttons->addWidget(Named(new QPushButton(QString::fromLatin1(c.caption)), c.name));
    column->addLayout(buttons);
}

bool BuildPage(QWidget* dialog, int page) {
    // No SSTab1, or an index with no page, ends in a null scroll area and a false result.
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    auto* scroll = tabs ? qobject_cast<QScrollArea*>(tabs->widget(page)) : nullptr;
    // An already filled page returns false, so building twice does nothing. Page 0 is filled by
    // Build and therefore always ends here. For example, the first BuildPage(dialog, 2) returns
    // true and a second call returns false.
    if (!scroll || scroll->widget()) return false;
    switch (page) {
        case 1: scroll->setWidget(PrimaryPage()); break;
        case 2: scroll->setWidget(EntriesPage()); break;
        case 3: scroll->setWidget(IntersectionsPage()); break;
        default: return false;
    }
    // True means new widgets exist; the binding's Attach then finds, connects and shows them.
    return true;
}

}  // namespace ParmsDialogPages
