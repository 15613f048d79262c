/*
 * Forwards the input-echo rebuild and window centring to the shared DELK and Utilities routines.
 */
#include "services/MainWindowServices.h"

#include <QWidget>

#include "design/InputEcho.h"
#include "services/ErrorTail.h"
#include "services/WindowServices.h"

void LoadInputEcho(AppState& app, int16_t mode) {
    DELK::LoadOutBuf0(app.Doc, app.Cat, app.Set.PrintModuleHeader, mode);
}

void CenterForm(QWidget& window) {
    Utilities::CenterForm(&window);
}
