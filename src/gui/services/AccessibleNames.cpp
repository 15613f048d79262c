#include "services/AccessibleNames.h"

#include <QString>
#include <QWidget>

namespace Utilities {

QString WithoutMnemonic(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        read += caption[i];
    }
    return read;
}

void NameAfterCaption(QWidget& box, const QString& caption) {
    QString name = WithoutMnemonic(caption).simplified();
    if (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
    box.setAccessibleName(name);
}

}  // namespace Utilities
