/*
 * Thin wrappers that pass the main window's requests on to the page printer, the report builder
 * and the window utilities.
 */
#include "MainWindowServices.h"

#include <QPrinter>
#include <QWidget>

#include "ErrorTail.h"
#include "PagePrinter.h"
#include "WindowServices.h"
#include "design/InputEcho.h"

// Stops at the first nonzero error number. If the second text fails with N, the later texts and
// End are skipped, and N comes back with its run-time error text.
PrintResult PrintPages(QPrinter& printer, const AppState& app, const std::vector<std::string>& pages) {
    PagePrinter page(printer, app.ProgramName);
    int32_t failed = page.PrintOut(PagePrinter::Begin);
    for (const auto& text : pages) {
        if (failed == 0) failed = page.PrintOut(PagePrinter::Text, text);
    }
    if (failed == 0) failed = page.PrintOut(PagePrinter::End);
    if (failed == 0) return {};
    return {false, failed, Utilities::RunTimeErrorText(failed)};
}

void LoadInputEcho(AppState& app, int16_t mode) {
    DELK::LoadOutBuf0(app.Doc, app.Cat, app.Set.PrintModuleHeader, mode);
}

void CenterForm(QWidget& window) {
    Utilities::CenterForm(&window);
}
