#pragma once
// A graph's curves as a spreadsheet workbook (.xlsx): for curve s the columns 2s - 1 and 2s,
// headed "X-coord" and the curve's name, the points below them.
#include <string>
#include <vector>

struct WorkbookCurve {
    std::vector<float> X;
    std::vector<float> Y;
};

// Writes the workbook to Path; an empty text on success, else what went wrong.
std::string WriteGraphWorkbook(const std::string& path, const std::vector<WorkbookCurve>& curves,
                               const std::string& yHeader);
