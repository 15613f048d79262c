#include "HistoryWindow.h"

#include <QScrollBar>
#include <QTextCursor>

namespace {

// The box shows line feeds; the history text keeps CR LF as the rest of the program does.
QString DisplayText(std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

HistoryWindow::HistoryWindow(HistoryModel& model, QWidget* parent) : QPlainTextEdit(parent), model_(model) {
    setObjectName(QStringLiteral("txtMain"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    model_.SetChangeListener([this] { Refresh(); });
    Refresh();
}

HistoryWindow::~HistoryWindow() { model_.SetChangeListener({}); }

void HistoryWindow::Refresh() {
    const std::string& text = model_.Text();
    if (text != shown_) {
        if (text.size() > shown_.size() && text.compare(0, shown_.size(), shown_) == 0) {
            // Only a new line at the end: append it rather than lay the whole text out again.
            QTextCursor end(document());
            end.movePosition(QTextCursor::End);
            end.insertText(DisplayText(std::string_view(text).substr(shown_.size())));
        } else {
            setPlainText(DisplayText(text));
        }
        shown_ = text;
    }
    // In every case the caret goes after the last character, so the newest line is in view.
    QTextCursor caret = textCursor();
    caret.movePosition(QTextCursor::End);
    setTextCursor(caret);
    ensureCursorVisible();
}
