#include "project/ConvertUnits.h"

#include <cmath>
#include <optional>
#include <utility>

#include "project/Units.h"
#include "text/NumberText.h"

namespace DELK {

namespace {

enum class Kind { Length, Diameter, Strength, UnitWeight, Capacity, CapacityPerLength, Production, ProductionPerLength };

// Short tons to tonnes, and metres per foot: the cost inputs' production is in tons (tonnes in a
// metric project) and its advance rate in tons per foot (tonnes per metre).
constexpr double TonnesPerTon = 0.90718474;
constexpr double MPerFt = 0.3048;

// The field of one part of the record, reached through the record.
using FieldRef = float& (*)(ProjectRecord&);
template <auto Part, auto Field>
float& At(ProjectRecord& r) {
    return (r.*Part).*Field;
}

struct Converted {
    FieldRef field;
    Kind kind;
    int toMetricDecimals;
    int toEnglishDecimals;
};

constexpr auto G = &ProjectRecord::General;
constexpr auto P = &ProjectRecord::Primary;
constexpr auto E = &ProjectRecord::SecEntry;
constexpr auto I = &ProjectRecord::SecInter;
constexpr auto C = &ProjectRecord::Cost;

// The 60 converted fields with the decimals each keeps in either direction.
constexpr Converted Fields[] = {
    {At<G, &GeneralParms::DepthofCover>, Kind::Length, 2, 1},
    {At<G, &GeneralParms::EntryWidth>, Kind::Length, 2, 1},
    {At<G, &GeneralParms::ActualSpanDiagonals>, Kind::Length, 2, 1},
    {At<P, &PrimaryParms::BoltLengthPrimary>, Kind::Length, 2, 2},
    {At<E, &SecEntryParms::BoltLengthSecEntry>, Kind::Length, 2, 2},
    {At<I, &SecInterParms::BoltLengthSecInter>, Kind::Length, 1, 2},
    {At<P, &PrimaryParms::RowSpacingPrimary>, Kind::Length, 1, 1},
    {At<E, &SecEntryParms::RockLoadHeight>, Kind::Length, 1, 1},
    {At<E, &SecEntryParms::CableLengthSecEntry>, Kind::Length, 1, 1},
    {At<E, &SecEntryParms::CableRowSpacingSecEntry>, Kind::Length, 1, 1},
    {At<E, &SecEntryParms::TrussLengthMemberSecEntry>, Kind::Length, 1, 1},
    {At<E, &SecEntryParms::TrussSpacingSecEntry>, Kind::Length, 1, 1},
    {At<E, &SecEntryParms::RowSpacingSecEntry>, Kind::Length, 1, 1},
    {At<E, &SecEntryParms::SupportRowSpacingSecEntry>, Kind::Length, 1, 1},
    {At<I, &SecInterParms::RockLoadHeightInter>, Kind::Length, 1, 1},
    {At<I, &SecInterParms::CableLengthSecInter>, Kind::Length, 1, 1},
    {At<I, &SecInterParms::TrussLengthMemberSecInter>, Kind::Length, 1, 1},

    {At<P, &PrimaryParms::BoltTableDiamPrimary>, Kind::Diameter, 2, 2},
    {At<P, &PrimaryParms::BoltDiameterStdPrimary>, Kind::Diameter, 2, 2},
    {At<P, &PrimaryParms::BoltDiameterPrimary>, Kind::Diameter, 2, 2},
    {At<E, &SecEntryParms::CableDiamSecEntry>, Kind::Diameter, 2, 2},
    {At<E, &SecEntryParms::BoltTableDiamSecEntry>, Kind::Diameter, 2, 2},
    {At<E, &SecEntryParms::BoltDiameterStdSecEntry>, Kind::Diameter, 2, 2},
    {At<E, &SecEntryParms::BoltDiameterSecEntry>, Kind::Diameter, 2, 2},
    {At<I, &SecInterParms::CableDiamSecInter>, Kind::Diameter, 2, 2},
    {At<I, &SecInterParms::BoltTableDiamSecInter>, Kind::Diameter, 2, 2},
    {At<I, &SecInterParms::BoltDiameterStdSecInter>, Kind::Diameter, 2, 2},
    {At<I, &SecInterParms::BoltDiameterSecInter>, Kind::Diameter, 2, 2},

    {At<P, &PrimaryParms::BoltTableGradePrimary>, Kind::Strength, 0, 0},
    {At<P, &PrimaryParms::BoltGradeStdPrimary>, Kind::Strength, 0, 0},
    {At<P, &PrimaryParms::BoltGradePrimary>, Kind::Strength, 0, 0},
    {At<E, &SecEntryParms::BoltTableGradeSecEntry>, Kind::Strength, 0, 0},
    {At<E, &SecEntryParms::BoltGradeStdSecEntry>, Kind::Strength, 0, 0},
    {At<E, &SecEntryParms::BoltGradeSecEntry>, Kind::Strength, 0, 0},
    {At<I, &SecInterParms::BoltTableGradeSecInter>, Kind::Strength, 0, 0},
    {At<I, &SecInterParms::BoltGradeStdSecInter>, Kind::Strength, 0, 0},
    {At<I, &SecInterParms::BoltGradeSecInter>, Kind::Strength, 0, 0},

    {At<G, &GeneralParms::UnitWeight>, Kind::UnitWeight, 2, 2},

    {At<E, &SecEntryParms::CableCapacityStdSecEntry>, Kind::Capacity, 1, 2},
    {At<I, &SecInterParms::CableCapacityStdSecInter>, Kind::Capacity, 2, 2},
    {At<E, &SecEntryParms::CableCapacitySecEntry>, Kind::Capacity, 1, 1},
    {At<E, &SecEntryParms::TrussCapacitySecEntry>, Kind::Capacity, 1, 1},
    {At<E, &SecEntryParms::SupportCapSecEntry>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::CableCapacitySecInter>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::TrussCapacitySecInter>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::SupportCapSecInter>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::RockLoadInter>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::SupportCapInter1>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::SupportCapInter2>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::SupportCapInter3>, Kind::Capacity, 1, 1},
    {At<I, &SecInterParms::SupportCapInter4>, Kind::Capacity, 1, 1},

    {At<E, &SecEntryParms::RockLoadEntry>, Kind::CapacityPerLength, 1, 1},
    {At<E, &SecEntryParms::SupportCapEntry1>, Kind::CapacityPerLength, 1, 1},
    {At<E, &SecEntryParms::SupportCapEntry2>, Kind::CapacityPerLength, 1, 1},
    {At<E, &SecEntryParms::SupportCapEntry3>, Kind::CapacityPerLength, 1, 1},
    {At<E, &SecEntryParms::SupportCapEntry4>, Kind::CapacityPerLength, 1, 1},

    // The cost inputs that carry a unit, to one decimal as the row spacings; their dollar
    // amounts, counts, hours and years have none.
    {At<C, &CostParms::RowSpacing>, Kind::Length, 1, 1},
    {At<C, &CostParms::AdvanceShift>, Kind::Length, 1, 1},
    {At<C, &CostParms::AdvanceRate>, Kind::ProductionPerLength, 1, 1},
    {At<C, &CostParms::CleanProduction>, Kind::Production, 1, 1},
};
static_assert(std::size(Fields) == 60);

// The operations of each kind, applied left to right as written.
double ToMetric(Kind kind, double v) {
    switch (kind) {
        case Kind::Length: return v / Units::FtPerM;
        case Kind::Diameter: return v * Units::MmPerIn;
        case Kind::Strength: return v * 6894.757293 / 1000000 * 1000;
        case Kind::UnitWeight: return v / Units::PcfPerKNm3;
        case Kind::Capacity: return v * Units::KNPerTon;
        case Kind::CapacityPerLength: return v * Units::KNPerTon * Units::FtPerM;
        case Kind::Production: return v * TonnesPerTon;
        case Kind::ProductionPerLength: return v * TonnesPerTon / MPerFt;
    }
    return v;
}

double ToEnglish(Kind kind, double v) {
    switch (kind) {
        case Kind::Length: return v * Units::FtPerM;
        case Kind::Diameter: return v / Units::MmPerIn;
        case Kind::Strength: return v / (6894.757293 / 1000000 * 1000);
        case Kind::UnitWeight: return v * Units::PcfPerKNm3;
        case Kind::Capacity: return v / Units::KNPerTon;
        case Kind::CapacityPerLength: return v / 29.187805118110234;
        case Kind::Production: return v / TonnesPerTon;
        case Kind::ProductionPerLength: return v / (TonnesPerTon / MPerFt);
    }
    return v;
}

// To `decimals` places, a value exactly half-way going to the even neighbour.
double RoundDecimals(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return NumberText::RoundHalfEven(v * scale) / scale;
}

// The standard capacity of the English cable list's row of this diameter, the last such row
// as the design reads it; nothing when no row has it.
std::optional<float> EnglishCableCapacity(float diameter, const Catalogues& c) {
    std::optional<float> capacity;
    const int last = LastUsableIndex(c.CableIndexENG, Catalogues::ListCapacity);
    for (int row = 0; row <= last; ++row)
        if (c.CableDiamENG[static_cast<std::size_t>(row)] == diameter) capacity = c.CableCapENG[static_cast<std::size_t>(row)];
    return capacity;
}

// One cable of the design, whether the entry's or the intersection's.
struct Cable {
    int16_t& mode;  // 0 by its diameter, 1 by its capacity
    int16_t& option;  // 0 the standard capacity, 1 the typed one
    float diameter;
    float& typedCapacity;
};

// Before the fields convert, each cable becomes the one the design uses. A metric design takes
// its cables by capacity whatever the stored flag says (the parameters dialog sets it when it
// opens), so from metric the capacity is carried. Metric cables are given by capacity, so an
// English cable given by its diameter becomes its list row's capacity, typed in, and converts
// as a typed capacity does.
void CarryDesignedCables(ProjectRecord& r, bool toMetric, const Catalogues& c) {
    for (Cable cable : {Cable{r.SecEntry.CableCapModeSecEntry, r.SecEntry.CableCapacityOptSecEntry,
                              r.SecEntry.CableDiamSecEntry, r.SecEntry.CableCapacitySecEntry},
                        Cable{r.SecInter.CableCapModeSecInter, r.SecInter.CableCapacityOptSecInter,
                              r.SecInter.CableDiamSecInter, r.SecInter.CableCapacitySecInter}}) {
        if (!toMetric) {
            cable.mode = 1;
            continue;
        }
        if (cable.mode != 0) continue;
        const std::optional<float> capacity = EnglishCableCapacity(cable.diameter, c);
        if (!capacity) continue;
        cable.mode = 1;
        cable.option = 1;
        cable.typedCapacity = *capacity;
    }
}

}  // namespace

std::string ConvertedProjectName(std::string_view projFileName, int16_t targetUnits) {
    const std::size_t slash = projFileName.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::string name(projFileName.substr(0, nameStart));
    name += targetUnits == 1 ? "Metric_" : "English_";
    name += projFileName.substr(nameStart);
    return name;
}

bool ConvertProjectUnits(Document& doc, int16_t targetUnits, const Catalogues& catalogues) {
    const bool toMetric = targetUnits == 1;
    ProjectRecord converted = doc.ProjectParms;
    CarryDesignedCables(converted, toMetric, catalogues);
    for (const Converted& f : Fields) {
        float& field = f.field(converted);
        const double value = toMetric ? ToMetric(f.kind, field) : ToEnglish(f.kind, field);
        const std::optional<float> held =
            NumberText::ToFloat(RoundDecimals(value, toMetric ? f.toMetricDecimals : f.toEnglishDecimals));
        if (!held) return false;
        field = *held;
    }
    doc.ProjectParms = std::move(converted);
    doc.ProjFileName = ConvertedProjectName(doc.ProjFileName, targetUnits);
    doc.UnitSystem = toMetric ? 1 : 0;
    doc.ProjSaved = FlagFalse;
    return true;
}

}  // namespace DELK
