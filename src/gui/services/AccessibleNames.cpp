/*
 * Turns a caption that carries "&" mnemonic marks into the text a screen reader speaks, into the
 * name a control is given, and into its Alt key.
 */
#include "services/AccessibleNames.h"

#include <QKeySequence>
#include <QString>
#include <QWidget>

namespace Utilities {

QString WithoutMnemonic(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" consumes itself and keeps the next character, so "A&&B" reads "A&B". A "&" in the
        // last place has nothing after it and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        read += caption[i];
    }
    return read;
}

QString CaptionAsName(const QString& caption) {
    QString name = WithoutMnemonic(caption).simplified();
    // "Select &Drive :" becomes "Select Drive :" and then "Select Drive", with the space before
    // the colon trimmed as well.
    if (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
    return name;
}

QString MnemonicKey(const QString& caption) {
    // The loop stops one short of the end, so a trailing "&" names no key. "&&" is skipped as a
    // pair, so "A&&&B" gives Alt and "B".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[i + 1];
        ++i;
    }
    return {};
}

void NameAfterCaption(QWidget& box, const QString& caption) { box.setAccessibleName(CaptionAsName(caption)); }

}  // namespace Utilities
