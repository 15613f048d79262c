/*
 * Runs the options dialog from load to close without a window. LoadOptions and ReadOptions build
 * an OptionsControls from the settings, the defaults and a working copy of the catalogues. PressOK
 * ends open grid edits and runs CheckOptions. StoreOptions computes new settings, defaults and
 * catalogues from the controls alone. CloseOptions applies them only when OKPressed is set, then
 * SaveOptionsFile writes the settings file. The caller's settings, defaults and catalogues stay
 * untouched until that close.
 */
#include "options/OptionsDialog.h"

#include "options/BoltListEditing.h"
#include "options/CatalogueGrids.h"
#include "options/DefaultParmsBoxes.h"
#include "settings/DesignDefaultsIni.h"
#include "settings/GraphSettings.h"

namespace Options {
namespace {

// The order in which open edits are ended and the grids checked.
constexpr int EndEditOrder[] = {GridStand, GridCableEng, GridCableMet};
// Grids are checked in this order, so a failing English cable cell is reported before any other
// grid's.
constexpr int CheckOrder[] = {GridCableEng, GridCableMet, GridStand};

// Maps "no option button on" (-1) to 0, so the stored strength index is never negative.
int16_t ArrayIndex(OptionIndex option) { return option < 0 ? int16_t{0} : option; }

}  // namespace

OptionsControls LoadOptions(const Settings& s, const DesignDefaults& d, const Catalogues& cat,
                            Utilities::MessageTitles& titles, History& history) {
    Utilities::SetMessageTitles(titles, OptionsFormNo);
    history.AddHistory(EditingHistoryLine);
    return ReadOptions(s, d, cat);
}

OptionsControls ReadOptions(const Settings& s, const DesignDefaults& d, const Catalogues& cat) {
    OptionsControls c;
    c.OKPressed = false;
    c.Check1 = s.ShowInputScreenOnLoad;
    c.Check2 = s.ViewChildWindow;
    c.Check3 = s.PrintModuleHeader;
    c.chkOffice = s.AskOfficeInstall;
    FillDefaultBoxes(c.Defaults, d);
    // The bolt lists and grids below are filled from Work, not from cat, so this copy must come
    // before those fills.
    c.Work = cat;
    for (int editor = 0; editor < EditorCount; ++editor) {
        c.Bolts[static_cast<std::size_t>(editor)].txtItem.clear();
        for (int kind = 0; kind < KindCount; ++kind) FillBoltList(c, editor, kind);
    }
    c.optStrength = s.DefaultSteelStrength;
    // Each editor opens on one of its lists; the Australian editor has no grade list, so it opens
    // on UTS.
    ChooseBoltKind(c.Bolts[EditorEnglish], EditorEnglish, KindGrade);
    ChooseBoltKind(c.Bolts[EditorMetric], EditorMetric, KindGrade);
    ChooseBoltKind(c.Bolts[EditorAustralian], EditorAustralian, KindUTS);
    for (int grid = 0; grid < GridCount; ++grid) FillGrid(c, grid);
    c.Tab = PageProgram;
    return c;
}

OptionsCheck CheckOptions(const OptionsControls& c) {
    OptionsCheck check;
    check.Failure = CheckDefaultBoxes(c.Defaults);
    // Each later check runs only while no earlier one failed, so just the first failure is
    // reported.
    if (!check.Failure) check.Failure = CheckBoltPairs(c);
    for (int grid : CheckOrder)
        if (!check.Failure) check.Failure = CheckGrid(c.Grids[static_cast<std::size_t>(grid)], grid);
    // Warnings are gathered only when every check passed.
    if (!check.Failure) check.Warnings = DefaultBoxWarnings(c.Defaults);
    return check;
}

OptionsCheck PressOK(OptionsControls& c) {
    // Each open edit's text goes into its own cell before the checks read the cells; otherwise a
    // value still in an edit box would go unchecked and unstored.
    for (int grid : EndEditOrder) DoSetGridValue(c.Grids[static_cast<std::size_t>(grid)]);
    return CheckOptions(c);
}

StoredOptions StoreOptions(const OptionsControls& c, const Settings& s, const DesignDefaults& d, const Catalogues& cat) {
    // Starts from copies of the current values, so anything the controls do not cover keeps its
    // value.
    StoredOptions out{s, d, cat};
    out.Set.DefaultSteelStrength = ArrayIndex(c.optStrength);
    out.Set.ShowInputScreenOnLoad = c.Check1;
    out.Set.ViewChildWindow = c.Check2;
    out.Set.PrintModuleHeader = c.Check3;
    out.Set.AskOfficeInstall = c.chkOffice;
    StoreDefaultBoxes(c.Defaults, out.Defaults);
    // A Reset Default rebuilt the cables' third column too, which no grid shows.
    out.Cat.CableUTSENG = c.Work.CableUTSENG;
    out.Cat.CableUTSMET = c.Work.CableUTSMET;
    SaveBoltLists(c, out.Cat);
    // Each grid writes its part of the catalogues into out.Cat after the bolt lists are saved.
    for (int grid = 0; grid < GridCount; ++grid) SaveGrid(c.Grids[static_cast<std::size_t>(grid)], grid, out.Cat);
    return out;
}

UtilINI::IniFileResult SaveOptionsFile(const std::string& iniPath, Settings& s, const DesignDefaults& d,
                                       const Catalogues& cat, History& history) {
    history.AddHistory("Saving default settings to file: " + iniPath);
    UtilINI::IniFile ini;
    auto result = UtilINI::LoadIniFile(iniPath, ini);
    if (!result.ok) return result;  // never overwrite a file we could not read
    const GraphSettings graphNotWritten;
    DELK::WriteSettings(ini, SettingsSectionOptions, s, graphNotWritten);
    // All three design-default sections go into the same in-memory file before one save.
    for (int16_t section : {DesignDefaultsParms, DesignDefaultsBoltLists, DesignDefaultsSupports})
        VORNUtils::SaveDesignDefaults(section, ini, d, cat);
    // When nothing changed, the file is not written and the load result is returned.
    if (!ini.Modified()) return result;
    return UtilINI::SaveIniFile(iniPath, ini);
}

UtilINI::IniFileResult CloseOptions(const OptionsControls& c, Settings& s, DesignDefaults& d, Catalogues& cat,
                                    const std::string& iniPath, History& history) {
    if (!c.OKPressed) {
        history.AddHistory(NotModifiedHistoryLine);
        // An empty result means nothing was written.
        return {};
    }
    // Everything is computed from the controls first, then the settings, defaults and catalogues
    // are replaced one after another.
    StoredOptions stored = StoreOptions(c, s, d, cat);
    s = std::move(stored.Set);
    d = stored.Defaults;
    cat = std::move(stored.Cat);
    return SaveOptionsFile(iniPath, s, d, cat, history);
}

}  // namespace Options
