#pragma once
// What the main window and the print preview ask of the shared services, in one place: the
// page printer, the input-echo page and window centring.
#include <cstdint>
#include <string>
#include <vector>

#include "AppState.h"

class QPrinter;
class QWidget;

struct PrintResult {
    bool ok = true;
    int errorNumber = 0;
    std::string message;
};

// Prints the page texts as one document on the printer: begin, each text, end.
PrintResult PrintPages(QPrinter& printer, const AppState& app, const std::vector<std::string>& pages);

// Rebuilds report page 0 (the input echo) when Mode is 0.
void LoadInputEcho(AppState& app, int16_t mode);

// Centres the window on its screen.
void CenterForm(QWidget& window);
