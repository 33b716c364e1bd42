/*
 * Resets, copies and stores the state of the search dialog. The constructor creates the history
 * list once, and it is reused from then on: Clear empties it, while Assign and loading copy into
 * it. Loading starts with Clear, so every missing value falls back to its default rather than to
 * the value held before.
 */
#include "settings/module/ListenEditorSuchenDaten.h"

#include "settings/ablage/MyRegistry.h"

// The history list has to exist before Clear, because Clear empties it.
TListenEditorSuchenDaten::TListenEditorSuchenDaten() : SuchTextHistory(std::make_unique<TMyStringList>()) {
    Clear();
}

void TListenEditorSuchenDaten::Clear() {
    SuchText.clear();
    SuchTextHistory->Clear();
    Bereich = BereichAlleSpalten;
    Beginn = BeginnAktuelleZelle;
    Richtung = RichtungVorwaerts;
    GrossKlein = false;
    GanzeZellen = false;
    SuchenUndAuflisten = false;
}

void TListenEditorSuchenDaten::Assign(const TListenEditorSuchenDaten& andere) {
    if (&andere == this) return;
    SuchText = andere.SuchText;
    SuchTextHistory->Assign(*andere.SuchTextHistory);
    Bereich = andere.Bereich;
    Beginn = andere.Beginn;
    Richtung = andere.Richtung;
    GrossKlein = andere.GrossKlein;
    GanzeZellen = andere.GanzeZellen;
    SuchenUndAuflisten = andere.SuchenUndAuflisten;
}

void TListenEditorSuchenDaten::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    reg.WriteString(prefix + "_SuchText", SuchText);
    reg.WriteInteger(prefix + "_Bereich", Bereich);
    reg.WriteInteger(prefix + "_Beginn", Beginn);
    reg.WriteInteger(prefix + "_Richtung", Richtung);
    reg.WriteBool(prefix + "_GrossKlein", GrossKlein);
    reg.WriteBool(prefix + "_GanzeZellen", GanzeZellen);
    reg.WriteBool(prefix + "_SuchenUndAuflisten", SuchenUndAuflisten);
    reg.WriteStringList(prefix + "_SuchTextHistory", SuchTextHistory.get());
}

void TListenEditorSuchenDaten::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    // Clear first, so each Read*Def call below falls back to the default, not to the previous
    // value.
    Clear();
    SuchText = reg.ReadStringDef(prefix + "_SuchText", SuchText);
    Bereich = reg.ReadIntegerDef(prefix + "_Bereich", Bereich);
    Beginn = reg.ReadIntegerDef(prefix + "_Beginn", Beginn);
    Richtung = reg.ReadIntegerDef(prefix + "_Richtung", Richtung);
    GrossKlein = reg.ReadBoolDef(prefix + "_GrossKlein", GrossKlein);
    GanzeZellen = reg.ReadBoolDef(prefix + "_GanzeZellen", GanzeZellen);
    SuchenUndAuflisten = reg.ReadBoolDef(prefix + "_SuchenUndAuflisten", SuchenUndAuflisten);
    // Read into a copy, so a history with a missing item stays empty rather than half read.
    TMyStringList history;
    const TMyStringList leer;
    // leer is the fallback, so a missing history list leaves the history empty.
    reg.ReadStringListDef(prefix + "_SuchTextHistory", &history, &leer);
    SuchTextHistory->Assign(history);
}
