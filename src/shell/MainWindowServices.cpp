#include "MainWindowServices.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include "ErrorTail.h"

int16_t HandleFailure(ShellServices& shell, int errorNumber, const std::string& detail) {
    (void)detail;
    return Utilities::HandleError(shell, errorNumber, true);
}

// A plain stand-in for the shared page printer (header, margins and page breaks come with it).
PrintResult PrintPages(QPrinter& printer, const AppState& app, const std::vector<std::string>& pages) {
    (void)app;
    QPainter painter;
    if (!painter.begin(&printer)) return {false, Utilities::RunTimeError::PrinterError, "Printer error"};
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(font);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double line = painter.fontMetrics().lineSpacing();
    double y = line * 3;
    for (const auto& text : pages) {
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            painter.drawText(QPointF(page.width() * 0.08, y), QString::fromStdString(text.substr(start, end - start)));
            y += line;
            if (y > page.height() - line * 4) {
                printer.newPage();
                y = line * 3;
            }
        }
    }
    painter.end();
    return {};
}

// A stand-in for the input-echo page until the report pages are in.
void LoadInputEcho(AppState& app, int16_t mode) {
    if (mode != 0) return;
    app.Doc.OutBuf[0] = "[PROJECT TITLE]\r\n" + app.Doc.ProjTitle + "\r\n\r\n";
}

void CenterForm(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    window.move(std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
                std::max(area.top(), area.top() + (area.height() - frame.height()) / 2));
}
