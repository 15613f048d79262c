#pragma once
// Print parts that keep the pages each print job sends instead of printing them, so that a test
// can compare what would reach the paper with the pages it expects.
#include <QPrinter>

#include <memory>
#include <string>
#include <vector>

#include "printing/SystemPrinters.h"
#include "services/PrintParts.h"

class RecordingPrinter final : public PrintParts {
public:
    // The jobs sent, shared with the test: the parts themselves belong to the main window.
    using Jobs = std::vector<std::vector<std::string>>;
    explicit RecordingPrinter(std::shared_ptr<Jobs> jobs) : jobs_(std::move(jobs)) {}

    QPrinter& Printer() override { return *printer_; }
    bool ChoosePrinter(QWidget*, bool) override { return true; }
    void PrintToPdfFile(const QString&) override {}
    PrintResult PrintPages(const std::string&, const std::vector<std::string>& pages) override {
        jobs_->push_back(pages);
        return {};
    }

private:
    std::shared_ptr<Jobs> jobs_;
    // What a graph's print paints on: the tests' printers, never one of the machine.
    std::unique_ptr<QPrinter> printer_ = SystemPrinters::MakeDefaultPrinter();
};
