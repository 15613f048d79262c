#include "controls/TextLengthLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "text/NumericBoxText.h"

namespace {

// Cuts the characters just inserted before the cursor until the text fits (a deletion is never
// cut further) and, for a numeric box, refuses an edit that would leave text the box may not
// hold, unless the text plainly means a number (grouped digits), which it is cleaned to. Text
// set from code passes untouched while `fromCode` is set.
class TypedTextRule final : public QValidator {
public:
    explicit TypedTextRule(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& pos) const override {
        if (fromCode) return Acceptable;
        if (numbers != Numbers::Any && !Holds(input)) {
            // Grouped digits are cleaned before the length limit counts them.
            const auto cleaned = Utilities::UngroupedNumberText(input.toStdString());
            if (!cleaned) return Invalid;  // refused whole: the box keeps its text
            pos -= static_cast<int>(input.left(pos).count(QLatin1Char(',')));
            input = QString::fromStdString(*cleaned);
            pos = std::clamp(pos, 0, static_cast<int>(input.size()));
        }
        const qsizetype excess = maxLength > 0 ? input.size() - maxLength : 0;
        const qsizetype inserted = input.size() - last.size();
        if (excess > 0 && inserted > 0) {
            const qsizetype cut = std::min({excess, inserted, static_cast<qsizetype>(pos)});
            input.remove(pos - cut, cut);
            pos -= static_cast<int>(cut);
        }
        return numbers == Numbers::Any || Holds(input) ? Acceptable : Invalid;
    }

    bool Holds(const QString& input) const {
        return Utilities::NumericBoxMayHold(input.toStdString());
    }

    enum class Numbers { Any, Plain };
    bool fromCode = false;
    int maxLength = 0;         // 0: no limit
    Numbers numbers = Numbers::Any;
    QString last;  // the text before the edit being checked
};

// The line edit's rule, made on first use.
TypedTextRule* RuleOf(QLineEdit* edit) {
    if (auto* rule = const_cast<TypedTextRule*>(dynamic_cast<const TypedTextRule*>(edit->validator()))) return rule;
    auto* rule = new TypedTextRule(edit);
    rule->last = edit->text();
    QObject::connect(edit, &QLineEdit::textChanged, rule, [rule](const QString& text) { rule->last = text; });
    edit->setValidator(rule);
    return rule;
}

}  // namespace

namespace Utilities {

void LimitTypedLength(QLineEdit* edit, int maxLength) {
    if (maxLength <= 0) return;
    RuleOf(edit)->maxLength = maxLength;
}

void HoldToNumbers(QLineEdit* edit) {
    RuleOf(edit)->numbers = TypedTextRule::Numbers::Plain;
}

void SetTextFromCode(QLineEdit* edit, const QString& text) {
    auto* rule = const_cast<TypedTextRule*>(dynamic_cast<const TypedTextRule*>(edit->validator()));
    if (rule) rule->fromCode = true;
    edit->setText(text);
    if (rule) rule->fromCode = false;
}

}  // namespace Utilities
