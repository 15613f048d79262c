#include "shell/HistoryWindow.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "services/AccessibleNames.h"

namespace {

// The box shows line feeds; the history text keeps CR LF as the rest of the program does.
QString DisplayText(std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

HistoryWindow::HistoryWindow(HistoryModel& model, QWidget* parent) : QFrame(parent), model_(model) {
    setObjectName(QStringLiteral("txtMain"));
    // The frame an editor draws round itself, drawn here so the box looks the same before and
    // after its editor is built.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    model_.SetChangeListener([this] { Refresh(); });
}

HistoryWindow::~HistoryWindow() { model_.SetChangeListener({}); }

QPlainTextEdit* HistoryWindow::Editor() {
    if (editor_) return editor_;
    editor_ = new QPlainTextEdit(this);
    Utilities::NameAfterCaption(*editor_, QStringLiteral("History Window"));  // as the Utilities menu calls it
    editor_->setFrameStyle(QFrame::NoFrame);
    editor_->setReadOnly(true);
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setUndoRedoEnabled(false);
    QPalette colours = editor_->palette();
    colours.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    colours.setColor(QPalette::Text, Qt::black);
    editor_->setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    Refresh();
    return editor_;
}

void HistoryWindow::showEvent(QShowEvent* event) {
    Editor();
    if (heightStale_) FitFiveLines();
    QFrame::showEvent(event);
}

void HistoryWindow::SetTextFont(const QFont& font) {
    setFont(font);
    heightStale_ = true;
    if (isVisible()) FitFiveLines();
}

void HistoryWindow::FitFiveLines() {
    heightStale_ = false;
    setFixedHeight(QFontMetrics(font()).lineSpacing() * 5 + 2 * frameWidth() + 8);
}

void HistoryWindow::Refresh() {
    if (!editor_) return;  // the editor takes the whole text when it is built
    const std::string& text = model_.Text();
    if (text != shown_) {
        if (text.size() > shown_.size() && text.compare(0, shown_.size(), shown_) == 0) {
            // Only a new line at the end: append it rather than lay the whole text out again.
            QTextCursor end(editor_->document());
            end.movePosition(QTextCursor::End);
            end.insertText(DisplayText(std::string_view(text).substr(shown_.size())));
        } else {
            editor_->setPlainText(DisplayText(text));
        }
        shown_ = text;
    }
    // In every case the caret goes after the last character, so the newest line is in view.
    QTextCursor caret = editor_->textCursor();
    caret.movePosition(QTextCursor::End);
    editor_->setTextCursor(caret);
    editor_->ensureCursorVisible();
}
