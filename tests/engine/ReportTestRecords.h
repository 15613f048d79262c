#pragma once
// Records and documents the report tests start from.
#include <string>
#include <vector>

#include "Catalogues.h"
#include "Document.h"
#include "ProjectRecord.h"

namespace ReportTest {

inline Catalogues BuiltInCatalogues()
{
    Catalogues c;
    DELK::InitCatalogues(c);
    return c;
}

// The English example of the design page: CMRR 45, 400 ft of cover, a 60 ft sum of diagonals,
// a 20 ft entry, stability factor 1.0, 6 ft bolts of 0.75 in at 75 ksi, 4 per row at 4 ft.
inline ProjectRecord EnglishExample()
{
    ProjectRecord r;
    GeneralParms& g = r.General;
    g.CMRR = 45;
    g.CMRRRegion = 0;
    g.CMRRRockType = 2;
    g.DepthofCover = 400;
    g.UnitWeight = 162;
    g.ActualSpanDiagonals = 60;
    g.EntryWidth = 20;
    g.PrimSupport = 1;

    PrimaryParms& p = r.Primary;
    p.StabilityFactor = 1.0f;
    p.BoltLengthPrimary = 6;
    p.BoltOptionsPrimary = 1;
    p.BoltDiameterOptPrimary = 0;
    p.BoltDiameterStdPrimary = 0.75f;
    p.BoltGradeOptPrimary = 0;
    p.BoltGradeStdPrimary = 75;
    p.BoltsperRowPrimary = 4;
    p.RowSpacingPrimary = 4;

    SecEntryParms& e = r.SecEntry;
    e.RockLoadHeight = 8;
    e.RockFallAngle = 30;
    e.CableLengthSecEntry = 10;
    e.CableDiamSecEntry = 0.6f;
    e.CableBoltsPerRowSecEntry = 2;
    e.CableRowSpacingSecEntry = 8;
    e.BoltLengthSecEntry = 6;
    e.BoltOptionsSecEntry = 1;
    e.BoltDiameterStdSecEntry = 0.75f;
    e.BoltGradeStdSecEntry = 75;
    e.BoltsperRowSecEntry = 4;
    e.RowSpacingSecEntry = 4;

    SecInterParms& s = r.SecInter;
    s.RockLoadHeightInter = 8;
    s.RockFallAngleEntry = 30;
    s.RockFallAngleXcut = 30;
    s.CableLengthSecInter = 10;
    s.BoltLengthSecInter = 6;
    s.BoltOptionsSecInter = 1;
    s.BoltDiameterStdSecInter = 0.75f;
    s.BoltGradeStdSecInter = 75;
    return r;
}

// Lines of a page without their CR LF, for tests that look at a few lines.
inline std::vector<std::string> Lines(const std::string& page)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = page.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(page.substr(start));
            break;
        }
        lines.push_back(page.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline bool HasLine(const std::string& page, const std::string& line)
{
    for (const std::string& l : Lines(page))
        if (l == line) return true;
    return false;
}

}  // namespace ReportTest
