/*
 * Notes the user's system decimal point and switches only this process's C-library numeric
 * conversions to ".", logging each step under delk.decimal. The restore step changes nothing and
 * only logs.
 */
#include "services/DecimalSeparator.h"

#include <QLocale>
#include <QLoggingCategory>
#include <clocale>

namespace {
// Quiet unless asked for (QT_LOGGING_RULES="delk.decimal.info=true"): a normal start writes
// nothing on standard error.
Q_LOGGING_CATEGORY(lcDecimal, "delk.decimal", QtWarningMsg)
}

namespace Utilities {

void ForcePeriodDecimal(DecimalSeparatorState& state) {
    // Converted through UTF-8 with its length, so a separator of more than one byte is kept whole.
    const QByteArray point = QLocale::system().decimalPoint().toUtf8();
    state.UserDecimalSeparator.assign(point.constData(), static_cast<std::size_t>(point.size()));
    state.SavedDecimalSeparator = ".";
    // LC_NUMERIC "C" makes the C library's number reading and writing use "." for the whole
    // process.
    std::setlocale(LC_NUMERIC, "C");
    qCInfo(lcDecimal, "User decimal separator \"%s\" left unchanged; the program writes numbers with \".\"",
           state.UserDecimalSeparator.c_str());
}

void RestoreDecimalSeparator(const DecimalSeparatorState& state) {
    qCInfo(lcDecimal, "User decimal separator \"%s\" was not changed; nothing to restore",
           state.UserDecimalSeparator.c_str());
}

}  // namespace Utilities
