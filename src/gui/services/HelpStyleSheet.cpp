#include "services/HelpStyleSheet.h"

#include <QFile>

const QString& HelpStyleSheet() {
    static const QString sheet = [] {
        // The resource lives in a static library: nothing pulls it in unless something refers to it.
        Q_INIT_RESOURCE(delk_help_style);
        QFile css(QStringLiteral(":/help/style.css"));
        return css.open(QIODevice::ReadOnly) ? QString::fromUtf8(css.readAll()) : QString();
    }();
    return sheet;
}
