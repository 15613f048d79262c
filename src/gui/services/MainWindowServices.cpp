#include "MainWindowServices.h"

#include <QWidget>

#include "ErrorTail.h"
#include "WindowServices.h"
#include "design/InputEcho.h"

void LoadInputEcho(AppState& app, int16_t mode) {
    DELK::LoadOutBuf0(app.Doc, app.Cat, app.Set.PrintModuleHeader, mode);
}

void CenterForm(QWidget& window) {
    Utilities::CenterForm(&window);
}
