#include "controls/TextLengthLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// Cuts the characters just inserted before the cursor until the text fits (a deletion is never
// cut further); text set from code passes untouched while `fromCode` is set.
class LengthLimit final : public QValidator {
public:
    LengthLimit(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}

    State validate(QString& input, int& pos) const override {
        if (fromCode) return Acceptable;
        const qsizetype excess = input.size() - maxLength_;
        const qsizetype inserted = input.size() - last.size();
        if (excess > 0 && inserted > 0) {
            const qsizetype cut = std::min({excess, inserted, static_cast<qsizetype>(pos)});
            input.remove(pos - cut, cut);
            pos -= static_cast<int>(cut);
        }
        return Acceptable;
    }

    bool fromCode = false;
    QString last;  // the text before the edit being checked

private:
    int maxLength_;
};

}  // namespace

namespace Utilities {

void LimitTypedLength(QLineEdit* edit, int maxLength) {
    if (maxLength <= 0) return;
    auto* limit = new LengthLimit(maxLength, edit);
    limit->last = edit->text();
    QObject::connect(edit, &QLineEdit::textChanged, limit, [limit](const QString& text) { limit->last = text; });
    edit->setValidator(limit);
}

void SetTextFromCode(QLineEdit* edit, const QString& text) {
    auto* limit = dynamic_cast<const LengthLimit*>(edit->validator());
    if (limit) const_cast<LengthLimit*>(limit)->fromCode = true;
    edit->setText(text);
    if (limit) const_cast<LengthLimit*>(limit)->fromCode = false;
}

}  // namespace Utilities
