/*
 * Builds report page 0 by writing the project record section by section into one Writer held in a
 * Page, which also carries the unit system, strength basis and catalogues the lines need.
 * InputEchoPage and InputEchoDescriptionAt both begin with WriteHead, so the offset the second
 * returns is the length of the head the first writes before the description. The geology block is
 * always written; the primary and the two secondary blocks follow only when their analysis flag is
 * exactly 1. Each secondary block lists only the systems whose flag is 1. LoadOutBuf0 re-flows the
 * description before the page is built from it.
 */
#include "design/InputEcho.h"

#include <string_view>

#include "design/Formulas.h"
#include "design/HeldValues.h"
#include "design/ReportPage.h"
#include "project/ProjectDescription.h"
#include "text/UnitLabels.h"
#include "text/Utilities.h"

namespace DELK {
namespace {

using HeldValues::Narrow;
using ReportPage::General;
using ReportPage::Patterned;
using ReportPage::Writer;
using UnitLabels::DegreeSuffix;
using UnitLabels::UnitLabel;

// Width at which the project file name line is wrapped in the module header.
constexpr int16_t ModuleHeaderWidth = 70;
constexpr int StressKind = 1;  // " (psi)" or " (MPa)": the module header's unit line only
// Printed as the choice text whenever a value was entered by hand rather than picked from a table.
constexpr std::string_view ManualSelection = "Manual Selection";
// Labels for the four analysis flags, printed by position, so a flag array must keep this order.
constexpr std::string_view SystemFlagLabels[4] = {
    "Evaluation of Cable Bolt Systems", "Evaluation of Truss Systems",
    "Evaluation of Roof Bolt Systems", "Evaluation of Standing Support Systems"};

// State of one page under construction, passed by reference through every writer so that all lines
// land in the same text.
struct Page {
    Writer w;
    int units;        // unit-label system, 0 English, 1 metric
    // Kept apart from units: units picks the labels, while metric decides whether capacities are
    // converted to inches and ksi before the formulas.
    bool metric;
    // A value of 1 means stored grades are ultimate strengths. It adds a note line and turns the
    // grade into a yield grade before the capacities are computed.
    int16_t gradeBasis;
    const Catalogues& catalogues;

    const std::string& Unit(int kind) const { return UnitLabel(units, kind); }
};

// The bolt's source, its diameter and grade as stored, and their two capacities.
struct BoltFields {
    // A value of 1 is the manual choice; any other value reads the standard-table fields.
    int16_t source;
    // A reference into the record, so a BoltFields lives only as long as the call that builds it.
    const std::string& tableDescription;
    float tableDiameter;
    float tableGrade;
    // Nonzero picks the typed diameter, 0 the one from the list; gradeOption does the same for the
    // grade.
    int16_t diameterOption;
    float diameterFromList;
    float diameterTyped;
    int16_t gradeOption;
    float gradeFromList;
    float gradeTyped;
};

// Yield and ultimate capacity lines of a bolt from its stored diameter and grade: metric
// values in inches and ksi first, an ultimate strength turned into its yield grade.
void WriteCapacities(Page& p, float diameter, float grade)
{
    float d = diameter;
    float g = grade;
    if (p.metric) {
        // Millimetres to inches, e.g. 16 mm gives about 0.63 in.
        d = Narrow(d / 25.4);
        // MPa to ksi: times 10^6 gives pascals, which are then divided by 6894.757293 pascals per
        // psi and by 1000; e.g. 400 MPa gives about 58.0 ksi.
        g = Narrow(g * 1000000.0 / 6894.757293 / 1000.0);
    }
    // The conversion has already run, so UTSToGrade always receives a ksi value.
    const float yieldGrade = p.gradeBasis == 1 ? UTSToGrade(g, p.catalogues) : g;
    const std::string& force = p.Unit(UnitLabels::Capacity);
    // The same diameter and grade give whole-number kilonewton values in metric, and otherwise
    // values halved and shown to one decimal. A value that is not finite prints as "--".
    if (p.metric) {
        p.w.Value("Roof Bolt Yield Capacity", Patterned(BoltCapacityKN(yieldGrade, d), "0"), force);
        p.w.Value("Roof Bolt Ultimate Capacity",
                  Patterned(BoltCapacityFromGradeKN(yieldGrade, d, p.catalogues), "0"), force);
    } else {
        p.w.Value("Roof Bolt Yield Capacity", Patterned(BoltCapacity(yieldGrade, d) / 2, "0.0"), force);
        p.w.Value("Roof Bolt Ultimate Capacity",
                  Patterned(BoltCapacityFromGrade(yieldGrade, d, p.catalogues) / 2, "0.0"), force);
    }
}

// The bolt lines shared by the primary block and the secondary roof-bolt blocks.
void WriteBolt(Page& p, const BoltFields& b)
{
    if (p.gradeBasis == 1) p.w.Line("Roof Bolt Grade specified as Ultimate Strength");
    float diameter;
    float grade;
    // A manual entry prints no description, and diameter and grade each come from their own typed
    // or list field.
    if (b.source == 1) {
        p.w.Choice("Roof Bolt Option", ManualSelection);
        diameter = b.diameterOption != 0 ? b.diameterTyped : b.diameterFromList;
        grade = b.gradeOption != 0 ? b.gradeTyped : b.gradeFromList;
    } else {
        p.w.Choice("Roof Bolt Option", "Select from Standard Table");
        p.w.Choice("Bolt Description", b.tableDescription);
        diameter = b.tableDiameter;
        grade = b.tableGrade;
    }
    // Diameter and grade are echoed as stored, in the project's units; WriteCapacities converts
    // only its own copies.
    p.w.Value("Roof Bolt Diameter", General(diameter), p.Unit(UnitLabels::Diameter));
    p.w.Value("Roof Bolt Grade", General(grade), p.Unit(UnitLabels::Strength));
    WriteCapacities(p, diameter, grade);
}

void WriteModuleHeader(Page& p, const Document& doc)
{
    p.w.Line("DELK module build: " + Utilities::GetVersionString(true));
    // Raw rather than Line, so the wrapped text is appended as WrapText returns it, with no CR LF
    // added here.
    p.w.Raw(Utilities::WrapText("Project File: " + doc.ProjFileName, ModuleHeaderWidth));
    p.w.Blank();
    // The length label is followed directly by the stress label on one line, e.g. the length label
    // then " (psi)".
    p.w.Line("Input Units: " + p.Unit(UnitLabels::Length) + p.Unit(StressKind));
    p.w.Blank();
}

void WriteGeology(Page& p, const GeneralParms& g, const Catalogues& c)
{
    p.w.Line("[GEOLOGY PARAMETERS]");
    p.w.Value("CMRR", General(g.CMRR));
    // Both bounds are checked before the catalogue tables are indexed, so a region or row out of
    // range leaves its line out instead of reading past the arrays.
    const bool regionKnown = g.CMRRRegion >= 0 && g.CMRRRegion < Catalogues::RegionCount;
    const bool rowKnown = g.CMRRRockType >= 0 && g.CMRRRockType < Catalogues::RockTypeRows;
    // Only exactly 1 means manual; any other value looks the names up. CMRR itself is printed in
    // either case.
    if (g.CMRRManual == 1) {
        p.w.Choice("CMRR Region", ManualSelection);
        p.w.Choice("CMRR Rock Type", ManualSelection);
    } else {
        if (regionKnown) p.w.Choice("CMRR Region", c.CMRRRegionName[g.CMRRRegion]);
        // A location or row outside the table (an edited file) names no rock type: the
        // line is left out, as the region line is.
        if (regionKnown && rowKnown)
            p.w.Choice("CMRR Rock Type", c.RockTypeName[g.CMRRRegion][g.CMRRRockType]);
    }
    p.w.Value("Depth of Cover", General(g.DepthofCover), p.Unit(UnitLabels::Length));
    p.w.Value("Unit Weight of Rock", General(g.UnitWeight), p.Unit(UnitLabels::UnitWeight));
    p.w.Blank(2);

    p.w.Line("[MINING PARAMETERS]");
    p.w.Value("Sum of Intersection Diagonals", General(g.ActualSpanDiagonals), p.Unit(UnitLabels::Length));
    p.w.Value("Entry Width", General(g.EntryWidth), p.Unit(UnitLabels::Length));
    p.w.Blank(2);

    p.w.Line("[ROOF SUPPORT ANALYSIS OPTIONS]");
    // Each flag prints YES only for 1, and the same fields decide whether the primary and
    // secondary blocks are written.
    p.w.Flag("Analysis of Primary Roof Bolts", g.PrimSupport);
    p.w.Flag("Analysis of Secondary Support: Entries", g.SecondSupEntries);
    p.w.Flag("Analysis of Secondary Support: Intersections", g.SecondSupInter);
    p.w.Blank(2);
}

void WritePrimary(Page& p, const PrimaryParms& b)
{
    p.w.Line("[PRIMARY SUPPORT - ROOF BOLTS]");
    p.w.Value("Roof Bolt Length", General(b.BoltLengthPrimary), p.Unit(UnitLabels::Length));
    p.w.Value("Number of Roof Bolts per Row", General(b.BoltsperRowPrimary));
    p.w.Value("Roof Bolt Row Spacing", General(b.RowSpacingPrimary), p.Unit(UnitLabels::Length));
    p.w.Value("Target Stability Factor", General(b.StabilityFactor));
    // Braced initialisation follows BoltFields' member order, so the ten fields must be listed in
    // exactly that order; swapping two floats would still compile.
    WriteBolt(p, {b.BoltOptionsPrimary, b.BoltTableDescPrimary, b.BoltTableDiamPrimary,
                  b.BoltTableGradePrimary, b.BoltDiameterOptPrimary, b.BoltDiameterStdPrimary,
                  b.BoltDiameterPrimary, b.BoltGradeOptPrimary, b.BoltGradeStdPrimary,
                  b.BoltGradePrimary});
    p.w.Blank(2);
}

// The cable's capacity when it is given by capacity (typed or from the list), else its diameter.
void WriteCableSize(Page& p, int16_t mode, int16_t capacityOption, float typed, float fromList, float diameter)
{
    // Nonzero mode means the cable is given by capacity, and then a nonzero capacityOption picks
    // the typed capacity over the list value.
    if (mode != 0)
        p.w.Value("Cable Bolt Capacity", General(capacityOption != 0 ? typed : fromList), p.Unit(UnitLabels::Capacity));
    else
        p.w.Value("Cable Bolt Diameter", General(diameter), p.Unit(UnitLabels::Diameter));
}

void WriteSystemFlags(Page& p, const std::array<int16_t, 4>& flags)
{
    for (int i = 0; i < 4; ++i) p.w.Flag(SystemFlagLabels[i], flags[i]);
    p.w.Blank();
}

void WriteEntries(Page& p, const SecEntryParms& e)
{
    const std::string& length = p.Unit(UnitLabels::Length);
    p.w.Line("[SECONDARY ENTRY SUPPORT]");
    p.w.Value("Rock Load Height", General(e.RockLoadHeight), length);
    p.w.Value("Rock Fall Angle", General(e.RockFallAngle), DegreeSuffix);
    p.w.Blank();
    p.w.Line("[SECONDARY ENTRY SUPPORT ANALYSIS OPTIONS]");
    WriteSystemFlags(p, e.SecEntriesSys);

    // Each system block is written only when its flag is exactly 1, always in the order cables,
    // trusses, roof bolts, standing supports.
    if (e.SecEntriesSys[CableBolts] == 1) {
        p.w.Line("[SECONDARY ENTRY SUPPORT - CABLE BOLTS]");
        p.w.Value("Cable Bolt Length", General(e.CableLengthSecEntry), length);
        WriteCableSize(p, e.CableCapModeSecEntry, e.CableCapacityOptSecEntry, e.CableCapacitySecEntry,
                       e.CableCapacityStdSecEntry, e.CableDiamSecEntry);
        p.w.Value("Number of Cable Bolts per Row", General(e.CableBoltsPerRowSecEntry));
        p.w.Value("Cable Bolt Row Spacing", General(e.CableRowSpacingSecEntry), length);
        p.w.Blank();
    }
    if (e.SecEntriesSys[TrussBolts] == 1) {
        p.w.Line("[SECONDARY ENTRY SUPPORT - TRUSSES]");
        p.w.Value("Length of Angled Truss Member", General(e.TrussLengthMemberSecEntry), length);
        p.w.Value("Truss Angle", General(e.TrussAngleSecEntry), DegreeSuffix);
        p.w.Value("Truss Capacity", General(e.TrussCapacitySecEntry), p.Unit(UnitLabels::Capacity));
        p.w.Value("Truss Spacing", General(e.TrussSpacingSecEntry), length);
        p.w.Blank();
    }
    // Here the count and spacing come before the length; the bolt size lines then follow from
    // WriteBolt.
    if (e.SecEntriesSys[RoofBolts] == 1) {
        p.w.Line("[SECONDARY ENTRY SUPPORT - ROOF BOLTS]");
        p.w.Value("Number of Roof Bolts per Row", General(e.BoltsperRowSecEntry));
        p.w.Value("Roof Bolt Row Spacing", General(e.RowSpacingSecEntry), length);
        p.w.Value("Roof Bolt Length", General(e.BoltLengthSecEntry), length);
        WriteBolt(p, {e.BoltOptionsSecEntry, e.BoltTableDescSecEntry, e.BoltTableDiamSecEntry,
                      e.BoltTableGradeSecEntry, e.BoltDiameterOptSecEntry, e.BoltDiameterStdSecEntry,
                      e.BoltDiameterSecEntry, e.BoltGradeOptSecEntry, e.BoltGradeStdSecEntry,
                      e.BoltGradeSecEntry});
        p.w.Blank();
    }
    if (e.SecEntriesSys[StandingSupports] == 1) {
        p.w.Line("[SECONDARY ENTRY SUPPORT - STANDING SUPPORTS]");
        p.w.Line("Standing Support Type: " + e.SupportTypeSecEntry);
        p.w.Value("Standing Support Capacity", General(e.SupportCapSecEntry), p.Unit(UnitLabels::Capacity));
        p.w.Value("Number of Standing Supports per Row", General(e.NumberSupPerRowSecEntry));
        p.w.Value("Standing Support Row Spacing", General(e.SupportRowSpacingSecEntry), length);
        p.w.Blank();
    }
}

void WriteIntersections(Page& p, const SecInterParms& s)
{
    const std::string& length = p.Unit(UnitLabels::Length);
    p.w.Blank();
    p.w.Line("[SECONDARY INTERSECTION SUPPORT]");
    p.w.Value("Rock Load Height", General(s.RockLoadHeightInter), length);
    p.w.Value("Rock Fall Angle (Entry)", General(s.RockFallAngleEntry), DegreeSuffix);
    p.w.Value("Rock Fall Angle (Crosscut)", General(s.RockFallAngleXcut), DegreeSuffix);
    p.w.Blank();
    p.w.Line("[SECONDARY INTERSECTION SUPPORT ANALYSIS OPTIONS]");
    WriteSystemFlags(p, s.SecInterSys);

    // Intersections give counts of cables, trusses, bolts and supports instead of per-row numbers
    // with a row spacing.
    if (s.SecInterSys[CableBolts] == 1) {
        p.w.Line("[SECONDARY INTERSECTION SUPPORT - CABLE BOLTS]");
        p.w.Value("Cable Bolt Length", General(s.CableLengthSecInter), length);
        WriteCableSize(p, s.CableCapModeSecInter, s.CableCapacityOptSecInter, s.CableCapacitySecInter,
                       s.CableCapacityStdSecInter, s.CableDiamSecInter);
        p.w.Value("Number of Cable Bolts", General(s.CableNumberSecInter));
        p.w.Blank();
    }
    if (s.SecInterSys[TrussBolts] == 1) {
        p.w.Line("[SECONDARY INTERSECTION SUPPORT - TRUSSES]");
        p.w.Value("Length of Angled Truss Member", General(s.TrussLengthMemberSecInter), length);
        p.w.Value("Truss Angle", General(s.TrussAngleSecInter), DegreeSuffix);
        p.w.Value("Truss Capacity", General(s.TrussCapacitySecInter), p.Unit(UnitLabels::Capacity));
        p.w.Value("Number of Trusses", General(s.TrussNumberSecInter));
        p.w.Blank();
    }
    if (s.SecInterSys[RoofBolts] == 1) {
        p.w.Line("[SECONDARY INTERSECTION SUPPORT - ROOF BOLTS]");
        p.w.Value("Roof Bolt Length", General(s.BoltLengthSecInter), length);
        p.w.Value("Number of Roof Bolts", General(s.BoltNumberSecInter));
        WriteBolt(p, {s.BoltOptionsSecInter, s.BoltTableDescSecInter, s.BoltTableDiamSecInter,
                      s.BoltTableGradeSecInter, s.BoltDiameterOptSecInter, s.BoltDiameterStdSecInter,
                      s.BoltDiameterSecInter, s.BoltGradeOptSecInter, s.BoltGradeStdSecInter,
                      s.BoltGradeSecInter});
        p.w.Blank();
    }
    if (s.SecInterSys[StandingSupports] == 1) {
        p.w.Line("[SECONDARY INTERSECTION SUPPORT - STANDING SUPPORTS]");
        p.w.Line("Standing Support Type: " + s.SupportTypeSecInter);
        p.w.Value("Standing Support Capacity", General(s.SupportCapSecInter), p.Unit(UnitLabels::Capacity));
        p.w.Value("Number of Standing Supports", General(s.SupportNumberSecInter));
        p.w.Blank();
    }
}

// The page's lines before the description.
void WriteHead(Page& p, const Document& doc, int16_t printModuleHeader)
{
    // Only exactly 1 adds the module header. Both page builders call WriteHead, so the head is
    // identical in the page and in the offset computation.
    if (printModuleHeader == 1) WriteModuleHeader(p, doc);
    p.w.Line("[PROJECT TITLE]");
    p.w.Line(doc.ProjTitle);
    p.w.Blank();
    p.w.Line("[PROJECT DESCRIPTION]");
}

Page PageFor(const Document& doc, const Catalogues& catalogues, std::size_t extra)
{
    // Any nonzero UnitSystem is metric and selects label system 1.
    const bool metric = doc.UnitSystem != 0;
    // extra is added to the Writer's reserve, so long project texts do not make the page grow.
    return Page{Writer{extra}, metric ? 1 : 0, metric, doc.GradeBasis, catalogues};
}

}  // namespace

std::string InputEchoPage(const Document& doc, const Catalogues& catalogues, int16_t printModuleHeader)
{
    // The title and description may be megabytes long: the page is sized for them once.
    Page p = PageFor(doc, catalogues, doc.ProjFileName.size() + doc.ProjTitle.size() + doc.ProjDescription.size());
    const ProjectRecord& r = doc.ProjectParms;

    // The description is written right after WriteHead; InputEchoDescriptionAt depends on nothing
    // being written between them.
    WriteHead(p, doc, printModuleHeader);
    p.w.Line(doc.ProjDescription);
    p.w.Blank();
    WriteGeology(p, r.General, catalogues);
    if (r.General.PrimSupport == 1) WritePrimary(p, r.Primary);
    if (r.General.SecondSupEntries == 1) WriteEntries(p, r.SecEntry);
    if (r.General.SecondSupInter == 1) WriteIntersections(p, r.SecInter);
    return p.w.Take();
}

std::size_t InputEchoDescriptionAt(const Document& doc, const Catalogues& catalogues, int16_t printModuleHeader)
{
    // The reserve leaves out the description, which this function never writes.
    Page p = PageFor(doc, catalogues, doc.ProjFileName.size() + doc.ProjTitle.size());
    WriteHead(p, doc, printModuleHeader);
    // The head's length in bytes is the description's offset; e.g. a head of 60 bytes puts the
    // description at offset 60.
    return p.w.Text().size();
}

void LoadOutBuf0(Document& doc, const Catalogues& catalogues, int16_t printModuleHeader,
                 int16_t mode, int16_t, int16_t)
{
    // A nonzero mode leaves both the description and OutBuf[0] as they are.
    if (mode != 0) return;
    // The description is re-flowed first and in place, so the stored description and the page
    // carry the same re-flowed text.
    Utilities::ReformatDescription(doc.ProjDescription);
    doc.OutBuf[0] = InputEchoPage(doc, catalogues, printModuleHeader);
}

}  // namespace DELK
