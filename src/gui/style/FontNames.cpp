#include "style/FontNames.h"

#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

namespace {

// The first of the candidates installed here. The installed families are compared by name:
// asking Qt whether it has a family first resolves the name through the font configuration's
// aliases, a costly look-up for every candidate, and an alias is no installed font anyway.
QString FirstInstalledFont(std::initializer_list<const char*> candidates) {
    const QStringList installed = QFontDatabase::families();
    for (const char* candidate : candidates) {
        const QLatin1String wanted(candidate);
        for (const QString& family : installed) {
            // A family that several foundries make is listed as "Family [Foundry]".
            const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            if (QStringView(family).left(foundry < 0 ? family.size() : foundry).compare(wanted, Qt::CaseInsensitive) == 0)
                return wanted;
        }
    }
    return {};
}

}  // namespace

namespace Utilities {

QString GetPrinterFontName() {
    if (QString listed = FirstInstalledFont({"Courier New", "Courier"}); !listed.isEmpty()) return listed;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QString GetScreenFontName() {
    if (QString listed = FirstInstalledFont({"Arial", "Courier New", "System", "Terminal"}); !listed.isEmpty())
        return listed;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace Utilities
