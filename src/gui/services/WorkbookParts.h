#pragma once
// A graph's curves as a spreadsheet workbook (.xlsx): for curve s the columns 2s - 1 and 2s,
// headed "X-coord" and the curve's name, the points below them. The writer lives in the module
// "workbook" with the spreadsheet library (see services/ModuleLoader.h), loaded on the first export, so
// that opening a graph does not load that library and those it brings.
#include <memory>
#include <string>
#include <vector>

#include "services/ShellServices.h"

struct WorkbookCurve {
    std::vector<float> X;
    std::vector<float> Y;
};

class WorkbookParts {
public:
    virtual ~WorkbookParts() = default;
    // Writes the workbook to Path; an empty text on success, else what went wrong.
    virtual std::string Write(const std::string& path, const std::vector<WorkbookCurve>& curves,
                              const std::string& yHeader) = 0;
};

// The workbook writer, the module loaded on the first call; null after the user was told why,
// when the module cannot be loaded.
std::unique_ptr<WorkbookParts> LoadWorkbookParts(ShellServices& shell, const std::string& title);

// The module's factory.
extern "C" WorkbookParts* delk_workbook_create();
