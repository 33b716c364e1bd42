#pragma once
// TListenEditorSuchenDaten: the state of the list editors' search dialog, kept with the list-editor
// settings. The dialog works on a copy and copies it back on OK.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/MyStringList.h"

class TMyRegistry;

class TListenEditorSuchenDaten {
public:
    // Bereich: search all columns or only the current one.
    static constexpr std::int32_t BereichAktuelleSpalte = 0;
    static constexpr std::int32_t BereichAlleSpalten = 1;
    // Beginn: from the start or from the current cell on.
    static constexpr std::int32_t BeginnAnfang = 0;
    static constexpr std::int32_t BeginnAktuelleZelle = 1;
    // Richtung: forwards or backwards.
    static constexpr std::int32_t RichtungVorwaerts = 0;
    static constexpr std::int32_t RichtungRueckwaerts = 1;

    // Makes the history list, then Clear.
    TListenEditorSuchenDaten();
    TListenEditorSuchenDaten(const TListenEditorSuchenDaten&) = delete;
    TListenEditorSuchenDaten& operator=(const TListenEditorSuchenDaten&) = delete;

    std::string SuchText;                            // the text searched for
    std::unique_ptr<TMyStringList> SuchTextHistory;  // texts searched for before (owned)
    std::int32_t Bereich = BereichAlleSpalten;
    std::int32_t Beginn = BeginnAktuelleZelle;
    std::int32_t Richtung = RichtungVorwaerts;
    bool GrossKlein = false;          // match upper and lower case exactly
    bool GanzeZellen = false;         // the whole cell must match
    bool SuchenUndAuflisten = false;  // find all matches and list them

    // Every field, the history included, back to its default.
    void Clear();
    // Copies every field and the history.
    void Assign(const TListenEditorSuchenDaten& andere);

    // Values of the open key, named prefix + "_SuchText", "_Bereich", "_Beginn", "_Richtung",
    // "_GrossKlein", "_GanzeZellen", "_SuchenUndAuflisten"; the history as the string list
    // prefix + "_SuchTextHistory".
    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    // Clear, then reads the same values; a missing or unreadable value keeps its default.
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
};
