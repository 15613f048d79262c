#include "services/QtMessageService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "services/ModalLoops.h"

namespace {

// The width a title bar's own buttons and margins take beside the title.
constexpr int TitleBarButtonsRoom = 140;

QMessageBox::StandardButton StandardButtonFor(int32_t result) {
    switch (result) {
    case MsgBox::ResultCancel: return QMessageBox::Cancel;
    case MsgBox::ResultAbort: return QMessageBox::Abort;
    case MsgBox::ResultRetry: return QMessageBox::Retry;
    case MsgBox::ResultIgnore: return QMessageBox::Ignore;
    case MsgBox::ResultYes: return QMessageBox::Yes;
    case MsgBox::ResultNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon QtIcon(MsgBox::Icon icon) {
    switch (icon) {
    case MsgBox::Icon::Critical: return QMessageBox::Critical;
    case MsgBox::Icon::Question: return QMessageBox::Question;
    case MsgBox::Icon::Exclamation: return QMessageBox::Warning;
    case MsgBox::Icon::Information: return QMessageBox::Information;
    case MsgBox::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int32_t QtMessageService::Show(const MessageBoxRequest& request) {
    QWidget* owner = QApplication::activeWindow();
    if (!owner) owner = parent_;
    QMessageBox box(QtIcon(MsgBox::IconOf(request.style)), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    // A box sized to a short text would cut its title in the title bar ("Project P... nge
    // Error"): the box is at least as wide as the title, with room for the bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtonsRoom;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    // F1 while the box is shown opens the help page of its context.
    if (request.context != 0) box.setProperty("HelpContextID", static_cast<int>(request.context));
    for (int32_t result : MsgBox::Buttons(request.style))
        box.addButton(StandardButtonFor(result))->setProperty("delkResult", result);
    box.setDefaultButton(StandardButtonFor(MsgBox::DefaultResult(request.style)));
    box.setEscapeButton(box.button(StandardButtonFor(MsgBox::EscapeResult(request.style))));
    Utilities::ExecModal(box);
    if (QAbstractButton* clicked = box.clickedButton()) {
        const QVariant result = clicked->property("delkResult");
        if (result.isValid()) return result.toInt();
    }
    return MsgBox::EscapeResult(request.style);
}
