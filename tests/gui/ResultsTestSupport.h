#pragma once
// A started program with the pages and the work copy of a results run, as the parameters
// dialog's Results leaves them, and the results and graph windows of its main window.
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "design/ResultsRun.h"
#include "graph/frmGraph.h"
#include "MainWindowTestSupport.h"
#include "results/frmResTxtPlt.h"
#include "results/ResultsWindows.h"
#include "SampleProjects.h"

class ResultsWindowTest : public MainWindowTest {
protected:
    void TearDown() override {
        // The results and graph windows go with the main window; a graph window still open
        // would otherwise enable it once more on the way out.
        MainWindowTest::TearDown();
    }

    // A results run of Work: the pages rebuilt and the work copy filled.
    void RunResults(const ProjectRecord& work = SampleProjects::EnglishExample()) {
        app->Doc.ProjectParms = work;
        const DELK::ResultsRunOutcome run = DELK::RunResults(app->Doc, work, app->Cat, 1);
        ASSERT_TRUE(run.ok) << run.message;
    }

    ResultsWindows& Host() { return ResultsWindows::Of(*window); }

    frmResTxtPlt* OpenResults() {
        RunResults();
        return ShowResults(*window);
    }

    template <typename T = QPushButton>
    T* Control(QWidget* w, const char* name) {
        T* control = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static std::string Shown(frmResTxtPlt* results) {
        return results->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText().toStdString();
    }

    // A page as the box shows it: its lines ended by LF.
    static std::string AsShown(std::string page) {
        std::string shown;
        for (char c : page)
            if (c != '\r') shown += c;
        return shown;
    }

    std::vector<std::string> HistoryLines() const {
        std::vector<std::string> lines;
        const std::string& text = app->HistoryText.Text();
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const std::size_t dot = line.find(". ");
            lines.push_back(dot == std::string::npos ? line : line.substr(dot + 2));
            if (end == std::string::npos) break;
            start = end + 2;
        }
        return lines;
    }

    // Whether the history's last lines are these, in order.
    bool HistoryEndsWith(const std::vector<std::string>& last) const {
        const std::vector<std::string> lines = HistoryLines();
        if (lines.size() < last.size()) return false;
        return std::equal(last.begin(), last.end(), lines.end() - static_cast<std::ptrdiff_t>(last.size()));
    }
};
