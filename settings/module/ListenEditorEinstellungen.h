#pragma once
// The settings of the list editors: TListenEditorIndivEinstellungen (the remembered window, column
// widths and message-list height of one list editor) and TListenEditorEinstellungen (the search state,
// the twelve editors of the timetable system's lists and the resolve-references flag).
//
// Stored form, each value under prefix + "_" + name: "_VerweiseAuflosen", the search state under
// prefix + "_SuchenDaten" (registry only), then each editor under prefix + "_" + its name, whose values
// are "_FormData" (the window record in its per-key form), "_ColWidths" (integer list) and
// "_MeldungenHeight". Reads keep the current value of anything missing or unreadable.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "settings/ablage/WindowData.h"
#include "settings/module/ListenEditorSuchenDaten.h"

class TMyRegistry;
class TOptionsFile;

class TListenEditorIndivEinstellungen {
public:
    static constexpr std::int32_t StandardMeldungenHeight = 81;

    TListenEditorIndivEinstellungen() = default;
    TListenEditorIndivEinstellungen(const TListenEditorIndivEinstellungen&) = delete;
    TListenEditorIndivEinstellungen& operator=(const TListenEditorIndivEinstellungen&) = delete;

    TWindowData FormData;       // empty rectangle, state 0
    TIntegerList ColWidths;     // from the first non-fixed column on
    std::int32_t MeldungenHeight = StandardMeldungenHeight;  // pixels

    void SetDefaults();
    void Assign(const TListenEditorIndivEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};

class TListenEditorEinstellungen {
public:
    static constexpr int EditorAnzahl = 12;

    TListenEditorEinstellungen() = default;
    TListenEditorEinstellungen(const TListenEditorEinstellungen&) = delete;
    TListenEditorEinstellungen& operator=(const TListenEditorEinstellungen&) = delete;

    TListenEditorSuchenDaten SuchenDaten;
    TListenEditorIndivEinstellungen Verkehrsunternehmen, LinienVU, LinienInfo, Sondertage, Fussnoten,
        ExplizitUmsteigen, KomplFussnoten, Einstiegshinweise, HStPlanVULinien, Farben,
        EinstiegshinweisUmdrehen, Umsteigezeiten;
    bool VerweiseAuflosen = false;  // the list editors' "&Verweise auflösen"

    // The twelve editors with their stored names ("_Verkehrsunternehmen", ...), in storage order.
    std::array<std::pair<const char*, TListenEditorIndivEinstellungen*>, EditorAnzahl> Editoren();

    void SetDefaults();
    void Assign(const TListenEditorEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix);
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix);
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
