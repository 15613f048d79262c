#include "services/WorkbookParts.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <system_error>

#include "text/NumberText.h"

namespace {

std::string WriteGraphWorkbook(const std::string& path, const std::vector<WorkbookCurve>& curves,
                               const std::string& yHeader) {
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook) return "the file cannot be created";
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_error failed = LXW_NO_ERROR;
    for (std::size_t s = 0; s < curves.size() && failed == LXW_NO_ERROR; ++s) {
        const auto xColumn = static_cast<lxw_col_t>(2 * s);
        const auto yColumn = static_cast<lxw_col_t>(2 * s + 1);
        const WorkbookCurve& curve = curves[s];
        for (std::size_t p = 0; p < curve.X.size() && p < curve.Y.size() && failed == LXW_NO_ERROR; ++p) {
            const auto row = static_cast<lxw_row_t>(p + 1);
            // The decimal the program shows for the float, not the float's binary expansion.
            failed = worksheet_write_number(sheet, row, xColumn, NumberText::FloatDecimal(curve.X[p]), nullptr);
            if (failed == LXW_NO_ERROR)
                failed = worksheet_write_number(sheet, row, yColumn, NumberText::FloatDecimal(curve.Y[p]), nullptr);
        }
        if (failed == LXW_NO_ERROR) failed = worksheet_write_string(sheet, 0, xColumn, "X-coord", nullptr);
        if (failed == LXW_NO_ERROR) failed = worksheet_write_string(sheet, 0, yColumn, yHeader.c_str(), nullptr);
    }
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int why = errno;
    if (failed != LXW_NO_ERROR) return lxw_strerror(failed);
    // The file is made only now; where it cannot be, the system's reason, not the writer's guess
    // of a permissions error (a read-only file system or a folder gone is no such thing).
    if (closed == LXW_ERROR_CREATING_XLSX_FILE && why != 0) return std::generic_category().message(why);
    if (closed != LXW_NO_ERROR) return lxw_strerror(closed);
    return {};
}

class XlsxWorkbookParts final : public WorkbookParts {
public:
    std::string Write(const std::string& path, const std::vector<WorkbookCurve>& curves,
                      const std::string& yHeader) override {
        return WriteGraphWorkbook(path, curves, yHeader);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) WorkbookParts* delk_workbook_create() { return new XlsxWorkbookParts; }
