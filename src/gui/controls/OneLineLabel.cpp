/*
 * Replaces QLabel's size hints with a single cached measure of the text whenever the label
 * qualifies. Both hints polish the label first, then ask MeasuredOnce whether the plain path
 * applies, and otherwise defer to QLabel. TextSize keeps the last inputs and their result in
 * mutable members, so a measure is redone only after the text, font, alignment flags or margins
 * change.
 */
#include "controls/OneLineLabel.h"

#include <QFontMetrics>
#include <QMovie>
#include <QPicture>
#include <QPixmap>
#include <QStyle>
#include <QTextDocument>

bool OneLineLabel::MeasuredOnce() const {
    const QString caption = text();
    // AutoText counts as plain only when Qt's markup heuristic finds none; rich text keeps
    // QLabel's own hints.
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(caption));
    const auto selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    // A '&' may be a shortcut mark and a set indent changes placement, so either sends the label
    // to QLabel's hints.
    return plain && !caption.isEmpty() && !wordWrap() && frameWidth() == 0 && margin() == 0 && indent() < 0 &&
           !caption.contains(QLatin1Char('&')) && !(textInteractionFlags() & selectable) && pixmap().isNull() &&
           picture().isNull() && !movie();
}

QSize OneLineLabel::TextSize() const {
    const QString caption = text();
    const QMargins margins = contentsMargins();
    // The label places its text by the text's own direction, and measures it without centring
    // (which would round).
    const Qt::LayoutDirection direction = caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const Measure now{caption, font(), flags, margins.left() + margins.right(), margins.top() + margins.bottom()};
    if (!(now == measure_)) {
        measure_ = now;
        // Only the margin-free width is offered, and one unwrapped line fits inside this
        // rectangle.
        measured_ = fontMetrics().boundingRect(0, 0, 2000 - now.marginsWidth, 2000, flags, caption).size();
    }
    // Margins go back on; for example, a measure of 80x16 with margins 4+4 and 2+2 gives 88x20,
    // then it is raised to minimumSize.
    return (measured_ + QSize(now.marginsWidth, now.marginsHeight)).expandedTo(minimumSize());
}

QSize OneLineLabel::sizeHint() const {
    ensurePolished();
    // Polishing first lets the style's font and margins reach the measure.
    return MeasuredOnce() ? TextSize() : QLabel::sizeHint();
}

QSize OneLineLabel::minimumSizeHint() const {
    ensurePolished();
    // Text that does not wrap needs the same room at any width.
    return MeasuredOnce() ? TextSize() : QLabel::minimumSizeHint();
}
