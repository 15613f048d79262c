#pragma once
// A caption of one line of plain text. Qt's label measures its text three times for its size
// hints (as it would be laid out at its natural width, at no width and at any width, which
// only wrapped or rich text tells apart); a dialog of many captions spends a good part of its
// first open there. This label measures such text once, to the same size.
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

class OneLineLabel final : public QLabel {
public:
    explicit OneLineLabel(const QString& text = QString(), QWidget* parent = nullptr) : QLabel(text, parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Plain text, not empty, without wrapping, frame, margin, indent, picture, shortcut or
    // selection: the label whose hints are its text's one measure; any other takes the label's own.
    bool MeasuredOnce() const;
    QSize TextSize() const;

    // What the last measure depended on.
    struct Measure {
        QString text;
        QFont font;
        int flags = 0;
        int marginsWidth = 0;
        int marginsHeight = 0;
        bool operator==(const Measure&) const = default;
    };
    mutable Measure measure_;
    mutable QSize measured_;
};
