#pragma once
// TBPVEinstellungen: the school-transport statistics: the school, pupil and group lists, the job list and
// result folder, the last filter page, the export of timetables with occupancy numbers, the column widths
// of the three list editors and the selection of the selective statistic.
//
// Stored form, each value under prefix + "_" + name in this order: "SchulenFilename", "SchulerFilename",
// "JobDatum" (date), "FahrtwunschlisteFilename", "ErgebnisDir", "FilterTabSheet", "GruppenFilename",
// "BesetzFplExportDir", "BesetzFplExportAbsolut", the three "...EditorColWidths" (integer lists) and the
// selective statistic under prefix + "_SelektiveStatistikDaten". The options file leaves out the pupil
// list, the job date, the job list and the result folder. Reads keep the current value of anything
// missing or unreadable.
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"

class TMyRegistry;
class TOptionsFile;

class TBPVEinstellungen {
public:
    TBPVEinstellungen() { SetDefaults(); }
    TBPVEinstellungen(const TBPVEinstellungen&) = delete;
    TBPVEinstellungen& operator=(const TBPVEinstellungen&) = delete;

    std::string SchulenFilename;
    std::string SchulerFilename;
    TDateTime JobDatum = 0;
    std::string FahrtwunschlisteFilename;
    std::string ErgebnisDir;
    std::string FilterTabSheet;
    std::string GruppenFilename;
    std::string BesetzFplExportDir;
    bool BesetzFplExportAbsolut = true;
    TIntegerList GruppenEditorColWidths;
    TIntegerList SchulenEditorColWidths;
    TIntegerList SchulerEditorColWidths;
    TBPVSelektiveStatistikDaten SelektiveStatistikDaten;

    void SetDefaults();
    // Copies every value, the three column-width lists and the selective statistic.
    void Assign(const TBPVEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
