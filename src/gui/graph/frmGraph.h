#pragma once
// The graph window: the curve of one parameter study on a chart, drawn with the graph
// settings, with the point under the mouse read out, printing, a picture copy, the export to a
// spreadsheet workbook and the graph options. One window, reused by the next graph.
#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/WorkbookParts.h"
#include "design/GraphData.h"
#include "settings/GraphSettings.h"

class QAction;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class GraphWindowHost;
class MainWindowAccess;

class frmGraph final : public QMainWindow {
    Q_OBJECT
public:
    frmGraph(MainWindowAccess& main, GraphWindowHost& host);
    ~frmGraph() override;

    // Sets the chart up for a graph type: the settings (reset to their defaults where due),
    // titles, grid lines, header.
    void GraphInit(int16_t graphType);
    // Draws the points as the curve, styled by the settings.
    void DrawCurve(const DELK::GraphPoints& points);
    // Copies the chart's header, titles, grid lines, legend and symbol size into the settings.
    void Form_Deactivate();
    // The graph options dialog's settings applied to the chart when that dialog closes.
    void ApplyOptions();

    // Menu handlers, by item index: File 0 Print, 2 Export, 4 Exit; Edit 0 Copy;
    // Options 0 Point ID, 1 Basic Options.
    void GraphFileItem_Click(int index);
    void GraphEditItem_Click(int index);
    void GraphOptionsItem_Click(int index);
    void ExportToExcel();
    // The point read-out for a mouse position in the chart view.
    void graph1_MouseMove(const QPoint& position);

    int16_t CurrentGraph() const { return currentGraph_; }
    QChartView* ChartView() const { return graph1_; }
    QAction* MenuItem(const char* name, int index) const;
    // The curve's points as the chart holds them (empty without a curve).
    std::vector<QPointF> CurvePoints() const;
    // The legend labels shown, in order.
    std::vector<std::string> LegendLabels() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    // Each from the graph settings given.
    void ApplyLook(const GraphSettings& g);
    void ApplyCurveStyle(const GraphSettings& g);
    void ApplySymbolSize(const GraphSettings& g);
    void DrawCurveWith(const DELK::GraphPoints& points, GraphSettings& g);
    void RemoveSeries();
    void SetLegend(const std::vector<std::string>& labels);
    void FitAxes();
    void PrintGraph();

    MainWindowAccess& main_;
    GraphWindowHost& host_;
    QChart* chart_ = nullptr;
    QChartView* graph1_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QLineSeries* line_ = nullptr;
    QScatterSeries* symbols_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* lblX_ = nullptr;
    QLabel* lblSF_ = nullptr;
    QLabel* lblCurve_ = nullptr;
    std::vector<std::string> legend_;
    int16_t currentGraph_ = 0;
    int16_t graphType_ = 0;
    int16_t symbolSize_ = 5;
    bool initialised_ = false;
    std::unique_ptr<WorkbookParts> workbook_;  // the spreadsheet writer, loaded on the first export
};
