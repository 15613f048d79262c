#include "services/CursorAhead.h"

#include <QCursor>
#include <QWindow>

void LoadCursorAhead(Qt::CursorShape shape) {
    // A window never shown shows the cursor to no one.
    QWindow unseen;
    unseen.create();
    unseen.setCursor(shape);
}
