#pragma once
// What the main window and the print preview ask of the shared services, in one place: the
// outcome of a print, the input-echo page and window centring.
#include <cstdint>
#include <string>
#include <vector>

#include "services/AppState.h"

class QWidget;

struct PrintResult {
    bool ok = true;
    int errorNumber = 0;
    std::string message;
};

// Rebuilds report page 0 (the input echo) when Mode is 0.
void LoadInputEcho(AppState& app, int16_t mode);

// Centres the window on its screen.
void CenterForm(QWidget& window);
