#include "project/ConvertUnits.h"

#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "project/Units.h"
#include "text/NumberText.h"

namespace DELK {

namespace {

enum class Kind { Length, Diameter, Strength, UnitWeight, Capacity, CapacityPerLength };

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

// The 56 converted fields with the decimals each keeps in either direction.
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
};
static_assert(std::size(Fields) == 56);

// The operations of each kind, applied left to right as written.
double ToMetric(Kind kind, double v) {
    switch (kind) {
        case Kind::Length: return v / Units::FtPerM;
        case Kind::Diameter: return v * Units::MmPerIn;
        case Kind::Strength: return v * 6894.757293 / 1000000 * 1000;
        case Kind::UnitWeight: return v / Units::PcfPerKNm3;
        case Kind::Capacity: return v * Units::KNPerTon;
        case Kind::CapacityPerLength: return v * Units::KNPerTon * Units::FtPerM;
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
    }
    return v;
}

// To `decimals` places, a value exactly half-way going to the even neighbour.
double RoundDecimals(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return NumberText::RoundHalfEven(v * scale) / scale;
}

// A field chosen from a standard list, and the list of the unit system it is in.
struct Choice {
    FieldRef field;
    Kind kind;
    enum class ListOf { BoltDiameter, BoltGrade, CableDiameter, CableCapacity } list;
    int toMetricDecimals;  // as the conversion rounds the field
};

constexpr Choice Choices[] = {
    {At<P, &PrimaryParms::BoltDiameterStdPrimary>, Kind::Diameter, Choice::ListOf::BoltDiameter, 2},
    {At<E, &SecEntryParms::BoltDiameterStdSecEntry>, Kind::Diameter, Choice::ListOf::BoltDiameter, 2},
    {At<I, &SecInterParms::BoltDiameterStdSecInter>, Kind::Diameter, Choice::ListOf::BoltDiameter, 2},
    {At<P, &PrimaryParms::BoltGradeStdPrimary>, Kind::Strength, Choice::ListOf::BoltGrade, 0},
    {At<E, &SecEntryParms::BoltGradeStdSecEntry>, Kind::Strength, Choice::ListOf::BoltGrade, 0},
    {At<I, &SecInterParms::BoltGradeStdSecInter>, Kind::Strength, Choice::ListOf::BoltGrade, 0},
    {At<E, &SecEntryParms::CableDiamSecEntry>, Kind::Diameter, Choice::ListOf::CableDiameter, 2},
    {At<I, &SecInterParms::CableDiamSecInter>, Kind::Diameter, Choice::ListOf::CableDiameter, 2},
    {At<E, &SecEntryParms::CableCapacityStdSecEntry>, Kind::Capacity, Choice::ListOf::CableCapacity, 1},
    {At<I, &SecInterParms::CableCapacityStdSecInter>, Kind::Capacity, Choice::ListOf::CableCapacity, 2},
};

// The entries of the list the parameters dialog offers for a choice in the given units.
std::span<const float> ListFor(Choice::ListOf list, const Catalogues& c, bool english, int16_t gradeBasis) {
    const auto entries = [](const Catalogues::List& l, int16_t last) {
        return std::span<const float>(l.data(), static_cast<std::size_t>(LastUsableIndex(last, Catalogues::ListCapacity) + 1));
    };
    switch (list) {
        case Choice::ListOf::BoltDiameter:
            return english ? entries(c.BoltDiamENG, c.BoltDiamIndexENG) : entries(c.BoltDiamMET, c.BoltDiamIndexMET);
        case Choice::ListOf::BoltGrade:
            if (gradeBasis != 0)
                return english ? entries(c.BoltUTSENG, c.BoltUTSIndexENG) : entries(c.BoltUTSMET, c.BoltUTSIndexMET);
            return english ? entries(c.BoltGradeENG, c.BoltGradeIndexENG) : entries(c.BoltGradeMET, c.BoltGradeIndexMET);
        case Choice::ListOf::CableDiameter:
            return english ? entries(c.CableDiamENG, c.CableIndexENG) : entries(c.CableDiamMET, c.CableIndexMET);
        case Choice::ListOf::CableCapacity:
            return english ? entries(c.CableCapENG, c.CableIndexENG) : entries(c.CableCapMET, c.CableIndexMET);
    }
    return {};
}

}  // namespace

// A metric project gives its cables by capacity: an English cable chosen by its diameter is the
// cable of that row of the English lists, and its standard capacity is that row's.
void CableByDiameterToCapacity(int16_t& mode, int16_t& option, float diameter, float& capacity, const Catalogues& c) {
    if (mode != 0) return;
    const int last = LastUsableIndex(c.CableIndexENG, Catalogues::ListCapacity);
    for (int row = 0; row <= last; ++row) {
        if (c.CableDiamENG[static_cast<std::size_t>(row)] != diameter) continue;
        capacity = c.CableCapENG[static_cast<std::size_t>(row)];
        mode = 1;
        option = 0;
        return;
    }
}

void MatchCatalogueChoices(Document& doc, const ProjectRecord& before, const Catalogues& cat) {
    const bool english = doc.UnitSystem != 1;
    ProjectRecord original = before;
    ProjectRecord source = before;
    if (!english) {
        SecEntryParms& e = source.SecEntry;
        SecInterParms& x = source.SecInter;
        CableByDiameterToCapacity(e.CableCapModeSecEntry, e.CableCapacityOptSecEntry, e.CableDiamSecEntry,
                                  e.CableCapacityStdSecEntry, cat);
        CableByDiameterToCapacity(x.CableCapModeSecInter, x.CableCapacityOptSecInter, x.CableDiamSecInter,
                                  x.CableCapacityStdSecInter, cat);
        for (auto [from, to] : {std::pair{&e.CableCapModeSecEntry, &doc.ProjectParms.SecEntry.CableCapModeSecEntry},
                                std::pair{&e.CableCapacityOptSecEntry, &doc.ProjectParms.SecEntry.CableCapacityOptSecEntry},
                                std::pair{&x.CableCapModeSecInter, &doc.ProjectParms.SecInter.CableCapModeSecInter},
                                std::pair{&x.CableCapacityOptSecInter, &doc.ProjectParms.SecInter.CableCapacityOptSecInter}})
            *to = *from;
    }
    for (const Choice& choice : Choices) {
        const double exact = english ? ToEnglish(choice.kind, choice.field(source)) : ToMetric(choice.kind, choice.field(source));
        const float* nearest = nullptr;
        for (const float& entry : ListFor(choice.list, cat, english, doc.GradeBasis))
            if (!nearest || std::abs(entry - exact) < std::abs(*nearest - exact)) nearest = &entry;
        if (nearest && std::abs(*nearest - exact) <= 0.005 * std::abs(exact)) {
            choice.field(doc.ProjectParms) = *nearest;
        } else if (!english && choice.field(source) != choice.field(original)) {
            // A cable's capacity taken from its diameter's row, converted as the field converts.
            if (const auto held = NumberText::ToFloat(RoundDecimals(exact, choice.toMetricDecimals)))
                choice.field(doc.ProjectParms) = *held;
        }
    }
}

std::string ConvertedProjectName(std::string_view projFileName, int16_t targetUnits) {
    const std::size_t slash = projFileName.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::string name(projFileName.substr(0, nameStart));
    name += targetUnits == 1 ? "Metric_" : "English_";
    name += projFileName.substr(nameStart);
    return name;
}

bool ConvertProjectUnits(Document& doc, int16_t targetUnits) {
    const bool toMetric = targetUnits == 1;
    ProjectRecord converted = doc.ProjectParms;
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
