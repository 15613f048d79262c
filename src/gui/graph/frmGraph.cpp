/*
 * Builds the graph window around a QChart with one line series and one scatter series holding the
 * same points, so lines and symbols can be shown or hidden apart. A graph is shown by GraphInit,
 * which applies the titles and grids from the shared graph settings and turns on the wait cursor,
 * and then DrawCurve, which builds, styles, labels and fits the curve and takes the wait cursor
 * down. The chart's look is copied back into those settings whenever the window loses activation
 * and before the options dialog opens; that dialog writes the settings and calls ApplyOptions when
 * it closes. Menu actions are found by names of the form array(index).
 */
#include "graph/frmGraph.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScatterSeries>
#include <QScreen>
#include <QSignalBlocker>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "graph/PlainChartBackground.h"
#include "graph/frmGraphOpt.h"
#include "services/AccessibleNames.h"
#include "services/ModalLoops.h"
#include "services/WorkbookParts.h"
#include "services/AppState.h"
#include "services/ErrorTail.h"
#include "services/FileDialogs.h"
#include "services/GraphParts.h"
#include "services/MainWindowAccess.h"
#include "services/MainWindowServices.h"
#include "services/MsgBoxLog.h"
#include "services/PrintParts.h"
#include "services/ShellServices.h"
#include "settings/ChartLook.h"
#include "text/NumberText.h"

namespace {

// Pixels of a point symbol per unit of the symbol-size setting.
constexpr double SymbolPixels = 1.2;
// The point read-out finds the nearest point within this many pixels.
constexpr double ReadoutReach = 3;
// The smallest window: 4000 twips at 15 twips a pixel.
constexpr int MinimumSide = 4000 / 15;
constexpr int HelpContextGraphs = 3510;  // the graphs and graph options page

// Reads c with red in the lowest byte, then green, then blue; the top byte is ignored. For example
// 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor WindowsColor(uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

void SetFontSize(QFont& font, int points) { font.setPointSize(points); }

// A read-out is named after its caption; what it shows a screen reader reads as its description.
void ShowReadout(QLabel* readout, const QString& shown) {
    readout->setText(shown);
    readout->setAccessibleDescription(shown);
}

}  // namespace

frmGraph::frmGraph(MainWindowAccess& main, GraphWindowHost& host) : QMainWindow(nullptr), main_(main), host_(host) {
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("Graph"));
    // Closing the window, by Exit or the close box, deletes it with its child widgets and the
    // workbook writer it loaded.
    setAttribute(Qt::WA_DeleteOnClose);
    // MinimumSide is 4000 / 15 = 266 pixels by integer division, so the window cannot shrink below
    // 266 x 266.
    setMinimumSize(MinimumSide, MinimumSide);
    // F1 anywhere in the window opens the graphs' page, which its options dialog shares.
    setProperty("HelpContextID", HelpContextGraphs);

    chart_ = new QChart;
    chart_->setBackgroundRoundness(0);
    // When the theme's background is not one opaque colour, Use leaves the gradient in place; its
    // result is not needed here.
    PlainChartBackground::Use(*chart_);  // the same pixels, filled without the engine's threads
    axisX_ = new QValueAxis(chart_);
    axisY_ = new QValueAxis(chart_);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QValueAxis* axis : {axisX_, axisY_}) {
        QPen pen = axis->linePen();
        pen.setWidth(2);
        pen.setColor(Qt::black);
        axis->setLinePen(pen);
        QFont font = axis->titleFont();
        SetFontSize(font, 10);
        axis->setTitleFont(font);
        // A 0 to 1 range, the same one FitAxes sets for an empty curve, until the first curve is
        // drawn.
        axis->setRange(0, 1);
    }
    QFont header = chart_->titleFont();
    SetFontSize(header, 15);
    header.setBold(true);
    chart_->setTitleFont(header);
    // The legend stays hidden until SetLegend has a label and a series to show it on.
    chart_->legend()->setVisible(false);

    graph1_ = new QChartView(chart_, this);
    graph1_->setObjectName(QStringLiteral("graph1"));
    graph1_->setRenderHint(QPainter::Antialiasing);
    graph1_->setMouseTracking(true);
    graph1_->viewport()->setMouseTracking(true);
    // Mouse moves reach eventFilter through the viewport, where graph1_MouseMove turns them into
    // the point read-out; tracking is on for both the view and its viewport so moves arrive
    // without a button held.
    graph1_->viewport()->installEventFilter(this);
    // The chart is watched only so that eventFilter can swallow its activation and deactivation
    // events.
    chart_->installEventFilter(this);

    frame1_ = new QGroupBox(QStringLiteral("Point ID"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* readout = new QHBoxLayout(frame1_);
    // Each pair is a caption label and an empty value label named after the caption, laid side by
    // side; the value label is returned so the read-out can fill it.
    auto addPair = [&](const char* caption, const char* labelName, const char* valueName) {
        auto* label = new QLabel(QString::fromLatin1(caption), frame1_);
        label->setObjectName(QString::fromLatin1(labelName));
        auto* value = new QLabel(frame1_);
        value->setObjectName(QString::fromLatin1(valueName));
        value->setMinimumWidth(80);
        Utilities::NameAfterCaption(*value, label->text());
        readout->addWidget(label);
        readout->addWidget(value);
        return value;
    };
    lblX_ = addPair("X-coord:", "Label1", "lblX");
    lblSF_ = addPair("Y-Coord:", "Label3", "lblSF");
    lblCurve_ = addPair("Curve:", "Label5", "lblCurve");
    readout->addStretch();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->addWidget(graph1_, 1);
    column->addWidget(frame1_);
    setCentralWidget(central);
    BuildMenus();

    // 820 x 600, or less on a smaller screen, leaving room for the window frame.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    // Worked example: with 1024 x 600 available the bound is 972 x 540, so the window opens at 820
    // x 540; on a larger screen it opens at 820 x 600.
    resize(QSize(820, 600).boundedTo(QSize(screen.width() * 19 / 20, screen.height() * 9 / 10)));
    CenterForm(*this);
}

frmGraph::~frmGraph() = default;

void frmGraph::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("GraphFile"));
    // Each action is named arrayName(index), such as GraphFileItem(2), which is how MenuItem finds
    // it, and its handler receives the same index.
    auto add = [this](QMenu* menu, const char* arrayName, int index, const char* caption, auto handler) {
        QAction* item = menu->addAction(QString::fromUtf8(caption));
        item->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(arrayName)).arg(index));
        connect(item, &QAction::triggered, this, [this, item, handler, index] {
            // A screen reader's press under a modal window does what a click does: nothing.
            if (Utilities::BlockedByModalWindow(*this)) {
                const QSignalBlocker quiet(item);
                // A checkable item has already toggled itself when triggered fires, so the toggle
                // is undone with the item's signals blocked, leaving its check mark as it was.
                if (item->isCheckable()) item->setChecked(!item->isChecked());
                return;
            }
            (this->*handler)(index);
        });
        return item;
    };
    // No action takes index 1 or 3; the separators sit there, so the handler's cases are 0, 2 and
    // 4.
    add(file, "GraphFileItem", 0, "&Print", &frmGraph::GraphFileItem_Click);
    file->addSeparator();
    add(file, "GraphFileItem", 2, "Export", &frmGraph::GraphFileItem_Click);
    file->addSeparator();
    add(file, "GraphFileItem", 4, "E&xit", &frmGraph::GraphFileItem_Click);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("GraphEdit"));
    add(edit, "GraphEditItem", 0, "Copy ", &frmGraph::GraphEditItem_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("GraphOptions"));
    // Checked at the start to match the read-out frame, which is visible when the window opens.
    QAction* pointId = add(options, "GraphOptionsItem", 0, "Point ID", &frmGraph::GraphOptionsItem_Click);
    pointId->setCheckable(true);
    pointId->setChecked(true);
    add(options, "GraphOptionsItem", 1, "Basic &Options", &frmGraph::GraphOptionsItem_Click);
}

QAction* frmGraph::MenuItem(const char* name, int index) const {
    // Returns null when no action has that name and index.
    return findChild<QAction*>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
}

// ---------------------------------------------------------------------------------------------
// Drawing

void frmGraph::GraphInit(int16_t graphType) {
    QApplication::setOverrideCursor(Qt::WaitCursor);  // DrawCurve puts the pointer back
    // Both copies of the graph type are set together: currentGraph_ is what Form_Deactivate and
    // the options dialog use, graphType_ what the titles, legend, export and read-out use.
    currentGraph_ = graphType;
    graphType_ = graphType;
    AppState& app = main_.State();
    VORNgraf::GraphInit(app.Graph, graphType, app.Doc.UnitSystem);
    ApplyLook(app.Graph);
    // From here on Form_Deactivate copies the chart's state into the settings; before the first
    // graph it does nothing.
    initialised_ = true;
}

void frmGraph::ApplyLook(const GraphSettings& g) {
    const VORNgraf::ChartLook look = VORNgraf::ChartLookFor(g, graphType_);
    axisX_->setTitleText(FromStd(look.XTitle));
    axisY_->setTitleText(FromStd(look.YTitle));
    // The Y axis carries the horizontal grid lines and the X axis the vertical ones.
    axisY_->setGridLineVisible(look.HorizontalGrid);
    axisX_->setGridLineVisible(look.VerticalGrid);
    axisX_->setMinorGridLineVisible(false);
    axisY_->setMinorGridLineVisible(false);
    chart_->setTitle(FromStd(look.Header));
}

void frmGraph::DrawCurve(const DELK::GraphPoints& points) {
    DrawCurveWith(points, main_.State().Graph);
    // Undoes the wait cursor GraphInit set; nothing is restored when no cursor is overridden.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void frmGraph::DrawCurveWith(const DELK::GraphPoints& points, GraphSettings& g) {
    RemoveSeries();
    // The point read-out spoke of the previous curve.
    for (QLabel* readout : {lblX_, lblSF_, lblCurve_}) ShowReadout(readout, QString());
    // Writes into the shared settings: each graph this window draws is one curve.
    g.NumCurves = 1;
    // Both series get the same points: the line draws the curve, the scatter series its symbols,
    // so either can be hidden on its own.
    line_ = new QLineSeries;
    symbols_ = new QScatterSeries;
    QList<QPointF> data;
    data.reserve(points.GraphPointCount);
    for (int32_t p = 0; p < points.GraphPointCount; ++p) data.append(QPointF(points.X[p], points.Y[p]));
    line_->replace(data);
    symbols_->replace(data);
    // Series are added and attached before styling and labelling, since the legend has markers for
    // a series only once the chart holds it; FitAxes runs last, on the new points.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{line_, symbols_}) {
        chart_->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    ApplyCurveStyle(g);
    SetLegend(VORNgraf::LegendLabels(g, graphType_, VORNgraf::LegendSource::GraphWindow));
    FitAxes();
}

void frmGraph::RemoveSeries() {
    // The chart deletes the series it held, so the old pointers are cleared at once; code that
    // checks line_ or symbols_ then sees no curve.
    chart_->removeAllSeries();
    line_ = nullptr;
    symbols_ = nullptr;
}

void frmGraph::ApplySymbolSize(const GraphSettings& g) {
    // Kept even without a curve, for Form_Deactivate to copy back. For example a size of 5 gives
    // markers 6 pixels across.
    symbolSize_ = g.SymbolSize;
    if (symbols_) symbols_->setMarkerSize(symbolSize_ * SymbolPixels);
}

void frmGraph::ApplyCurveStyle(const GraphSettings& g) {
    const VORNgraf::ChartLook look = VORNgraf::ChartLookFor(g, graphType_);
    ApplySymbolSize(g);
    // Without a curve only the symbol size is taken.
    if (!line_ || !symbols_) return;
    const QColor colour = WindowsColor(look.Color);
    QPen pen(colour);
    pen.setWidth(3);
    pen.setStyle(Qt::SolidLine);
    line_->setPen(pen);
    line_->setVisible(look.Lines);
    symbols_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    symbols_->setColor(colour);
    symbols_->setBorderColor(colour);
    symbols_->setVisible(look.Symbols);
}

void frmGraph::SetLegend(const std::vector<std::string>& labels) {
    legend_ = labels;
    // One label per curve, on the series that is on show.
    QXYSeries* named = line_ && line_->isVisible() ? static_cast<QXYSeries*>(line_) : symbols_;
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{line_, symbols_}) {
        if (!series) continue;
        // Only the first label is used; the other series gets an empty name and hidden markers.
        const bool labelled = series == named && !labels.empty();
        series->setName(labelled ? FromStd(labels.front()) : QString());
        for (QLegendMarker* marker : chart_->legend()->markers(series)) marker->setVisible(labelled);
    }
    // Shown only with a label and a series to carry it; LegendLabels reads this visibility back.
    chart_->legend()->setVisible(!labels.empty() && named);
    chart_->legend()->setAlignment(Qt::AlignBottom);
}

void frmGraph::FitAxes() {
    const std::vector<QPointF> points = CurvePoints();
    if (points.empty()) {
        axisX_->setRange(0, 1);
        axisY_->setRange(0, 1);
        return;
    }
    double xMin = points.front().x(), xMax = xMin, yMin = points.front().y(), yMax = yMin;
    for (const QPointF& p : points) {
        xMin = std::min(xMin, p.x());
        xMax = std::max(xMax, p.x());
        yMin = std::min(yMin, p.y());
        yMax = std::max(yMax, p.y());
    }
    // A flat range is widened around its value: all values 5 gives 4.5 to 5.5, all values 0 gives
    // -1 to 1, so an axis never has a zero span.
    auto widen = [](double& lo, double& hi) {
        if (hi > lo) return;
        const double margin = lo == 0 ? 1 : std::abs(lo) * 0.1;
        lo -= margin;
        hi += margin;
    };
    widen(xMin, xMax);
    widen(yMin, yMax);
    axisX_->setRange(xMin, xMax);
    axisY_->setRange(yMin, yMax);
    // The ranges are then moved to round tick values, which can widen them further.
    axisX_->applyNiceNumbers();
    axisY_->applyNiceNumbers();
}

std::vector<QPointF> frmGraph::CurvePoints() const {
    std::vector<QPointF> points;
    // The line series is read because it holds the same points as the symbols.
    if (!line_) return points;
    const QList<QPointF> held = line_->points();
    points.assign(held.begin(), held.end());
    return points;
}

std::vector<std::string> frmGraph::LegendLabels() const {
    // A hidden legend means no labels, whatever legend_ still holds.
    return chart_->legend()->isVisible() ? legend_ : std::vector<std::string>{};
}

// ---------------------------------------------------------------------------------------------
// Settings copied back and the options applied

void frmGraph::Form_Deactivate() {
    // Before the first GraphInit the chart holds only placeholders, which must not overwrite the
    // settings.
    if (!initialised_) return;
    VORNgraf::ChartState state;
    state.SymbolSize = symbolSize_;
    // HasLegend follows the legend's visibility, not whether labels were ever given.
    state.HasLegend = !LegendLabels().empty();
    state.Header = chart_->title().toStdString();
    state.XTitle = axisX_->titleText().toStdString();
    state.YTitle = axisY_->titleText().toStdString();
    state.HorizontalGrid = axisY_->isGridLineVisible();
    state.VerticalGrid = axisX_->isGridLineVisible();
    // Filed under currentGraph_, the graph the chart was set up for.
    VORNgraf::CopyChartState(main_.State().Graph, currentGraph_, state);
}

void frmGraph::ApplyOptions() {
    const GraphSettings& g = main_.State().Graph;
    ApplySymbolSize(g);
    ApplyLook(g);
    // With this setting off, the legend is cleared but the curve keeps its previous colour and its
    // line and symbol visibility.
    if (g.CurveLegend == 1) {
        // The curve takes the new style, and carries one label.
        ApplyCurveStyle(g);
        SetLegend(VORNgraf::LegendLabels(g, graphType_, VORNgraf::LegendSource::OptionsDialog));
    } else {
        SetLegend({});
    }
}

// ---------------------------------------------------------------------------------------------
// Menus

void frmGraph::GraphFileItem_Click(int index) {
    switch (index) {
        case 0: PrintGraph(); break;
        case 2:
            // The question is asked only while AskOfficeInstall is 0; any answer but Yes stops the
            // export.
            if (main_.State().Set.AskOfficeInstall == 0 &&
                Utilities::MsgBoxLog(main_.Shell(),
                                     "This option will only work if a spreadsheet application is installed on this "
                                     "computer. Proceed?",
                                     MsgBox::YesNo) != MsgBox::ResultYes)
                return;
            ExportToExcel();
            break;
        case 4: close(); break;
        default: break;
    }
}

void frmGraph::PrintGraph() {
    PrintParts* printing = main_.Printing();
    // Without a printing service the menu item does nothing.
    if (!printing) return;
    QPrinter& printer = printing->Printer();
    // A false from ChoosePrinter is treated as a cancel: the main window's cursor is reset and
    // HandleError receives DialogCancelled.
    if (!main_.Dialogs().ChoosePrinter(this, *printing, false)) {
        main_.Window().unsetCursor();
        Utilities::HandleError(main_.Shell(), Utilities::RunTimeError::DialogCancelled, true);
        return;  // cancelled: nothing printed, nothing said
    }
    main_.Shell().history.AddHistory("Printing Graph");
    QPainter painter;
    if (!painter.begin(&printer)) return;  // the chart's print errors are not reported
    const QRect page = painter.viewport();
    // The chart at its on-screen proportions, as large as the page allows.
    QSize size = graph1_->size();
    // Worked example: an 800 x 600 view on a 4800 x 6400 page scales to 4800 x 3600, drawn from
    // the page's top-left corner.
    size.scale(page.size(), Qt::KeepAspectRatio);
    graph1_->render(&painter, QRectF(QPointF(page.left(), page.top()), size));
    painter.end();
}

void frmGraph::GraphEditItem_Click(int index) {
    if (index != 0) return;
    // Copies what the chart view shows, at its on-screen size, as an image.
    QApplication::clipboard()->setImage(graph1_->grab().toImage());
}

void frmGraph::GraphOptionsItem_Click(int index) {
    if (index == 0) {
        QAction* item = MenuItem("GraphOptionsItem", 0);
        // Qt has already flipped the check mark when this runs, so the frame follows the new
        // state.
        frame1_->setVisible(item->isChecked());
        return;
    }
    if (index != 1) return;
    // The chart's current look is copied into the settings first, so the dialog opens on what the
    // chart shows.
    Form_Deactivate();
    frmGraphOpt options(main_, *this);
    // The dialog's done calls ApplyOptions on this window, whether it closes by OK or not.
    Utilities::ExecModal(options);
}

void frmGraph::ExportToExcel() {
    ShellServices& shell = main_.Shell();
    // The writer's module loads on the first export (a box says why when it cannot).
    if (!workbook_) workbook_ = LoadWorkbookParts(shell, main_.State().ProgramTitle);
    // workbook_ keeps a loaded writer for later exports; a failed load is tried again on the next
    // export.
    if (!workbook_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<WorkbookCurve> curves;
    // Without a curve the workbook is written with no curves and the final message counts 0.
    if (line_) {
        WorkbookCurve curve;
        for (const QPointF& p : CurvePoints()) {
            // The chart holds each float of the graph as a double; this gives the float back.
            curve.X.push_back(static_cast<float>(p.x()));
            curve.Y.push_back(static_cast<float>(p.y()));
        }
        curves.push_back(std::move(curve));
    }
    const std::string& exportFolder = main_.State().Folders.ExportFolder;
    const QDir folder(exportFolder.empty() ? QDir::tempPath() : QString::fromStdString(exportFolder));
    const QString stem = QStringLiteral("Graph %1 %2").arg(graphType_).arg(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
    QString path = folder.filePath(stem + QStringLiteral(".xlsx"));
    // An existing name gets " (2)", " (3)" and so on before the extension until the path is free,
    // so no earlier export is overwritten.
    for (int n = 2; QFileInfo::exists(path); ++n) path = folder.filePath(stem + QStringLiteral(" (%1).xlsx").arg(n));

    const std::string failed = workbook_->Write(path.toStdString(), curves, VORNgraf::CurveName(graphType_));
    // The wait cursor is taken down before any message box is shown.
    QApplication::restoreOverrideCursor();
    if (!failed.empty()) {
        Utilities::MsgBoxLog(shell, "The workbook could not be written to " + path.toStdString() + ": " + failed,
                             MsgBox::OKOnly + MsgBox::Critical);
        return;
    }
    // A failed open still leaves the workbook written, so the export message below follows in both
    // cases.
    if (!host_.OpenWithDesktop(path))
        Utilities::MsgBoxLog(shell,
                             "No application is set up to open spreadsheet files (.xlsx) on this computer. "
                             "The workbook was written to: " + path.toStdString(),
                             MsgBox::OKOnly + MsgBox::Information);
    const std::size_t n = curves.size();
    Utilities::MsgBoxLog(shell, "Exported " + std::to_string(n) + (n == 1 ? " Curve" : " Curves") + " to " + path.toStdString(),
                         MsgBox::OKOnly);
}

// ---------------------------------------------------------------------------------------------
// Point read-out and window events

void frmGraph::graph1_MouseMove(const QPoint& position) {
    // The viewport position goes to scene coordinates and then into the chart's own coordinates,
    // which plotArea uses.
    const QPointF inChart = chart_->mapFromScene(graph1_->mapToScene(position));
    // Off the plot area or without a curve the cursor goes back to normal; the read-out keeps the
    // last point it showed.
    if (!chart_->plotArea().contains(inChart) || !line_) {
        graph1_->viewport()->unsetCursor();
        return;
    }
    double best = -1;
    QPointF nearest;
    // Distances are measured in pixels between the mouse and each point's on-screen position, so
    // the nearest point is nearest as drawn, whatever the axis scales.
    for (const QPointF& p : CurvePoints()) {
        const QPointF at = chart_->mapToPosition(p, line_);
        const double distance = std::hypot(at.x() - inChart.x(), at.y() - inChart.y());
        if (best < 0 || distance < best) {
            best = distance;
            nearest = p;
        }
    }
    // Only a point within ReadoutReach pixels is read out: one 2.9 pixels away is shown, one 3.1
    // pixels away is not.
    if (best < 0 || best > ReadoutReach) {
        graph1_->viewport()->unsetCursor();
        return;
    }
    // Values are written with the ##0.00 pattern, and the curve is named from the graph type.
    ShowReadout(lblSF_, FromStd(NumberText::Format(nearest.y(), "##0.00")));
    ShowReadout(lblX_, FromStd(NumberText::Format(nearest.x(), "##0.00")));
    ShowReadout(lblCurve_, FromStd(VORNgraf::CurveName(graphType_)));
    graph1_->viewport()->setCursor(Qt::CrossCursor);
}

bool frmGraph::eventFilter(QObject* watched, QEvent* event) {
    // The chart draws the same whether its window is active or not, but a graphics widget repaints
    // itself and everything on it when its window is activated or deactivated: at the window's first
    // open that painted the whole chart a second time, just after its first frame.
    if (watched == chart_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        return true;
    // The move is handled here and still passed on, so the chart view gets it too.
    if (watched == graph1_->viewport() && event->type() == QEvent::MouseMove)
        graph1_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QMainWindow::eventFilter(watched, event);
}

bool frmGraph::event(QEvent* event) {
    // Every loss of activation, such as another window coming forward, copies the chart's state
    // into the settings; the event then goes on as usual.
    if (event->type() == QEvent::WindowDeactivate) Form_Deactivate();
    return QMainWindow::event(event);
}

