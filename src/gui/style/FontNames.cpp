#include "style/FontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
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

constexpr const char* PackagedFixedFont = "DejaVu Sans Mono";

// The family the font system gives when asked for Wanted as a fixed-pitch font, when what it
// gives is fixed-pitch: a name or alias may lead to a font that is not (an alias such as
// "monospace" can name a family the font configuration does not mark as monospaced).
QString FixedPitchFamilyGiven(const QString& wanted) {
    QFont font(wanted);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    const QFontInfo given(font);
    return given.fixedPitch() ? given.family() : QString();
}

}  // namespace

namespace Utilities {

QString GetPrinterFontName() {
    const QString wanted[] = {QStringLiteral("Courier New"), QStringLiteral("Courier"),
                              QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                              QLatin1String(PackagedFixedFont)};
    for (const QString& name : wanted)
        if (QString given = FixedPitchFamilyGiven(name); !given.isEmpty()) return given;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family)) return family;
    return QLatin1String(PackagedFixedFont);
}

QString GetScreenFontName() {
    if (QString listed = FirstInstalledFont({"Arial", "Courier New", "System", "Terminal"}); !listed.isEmpty())
        return listed;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace Utilities
