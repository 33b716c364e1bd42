#pragma once
// TFeiertagsschemaBearbeitung: what the holiday scheme editor "Feiertagsschemaeditor" shows and does,
// without its window: the rules being edited, the scheme file, the changed flag, the grid texts and the
// moving and removing of rules. A new scheme is named "Feiertagsschema1.fts" and is always saved through
// the save dialog.
#include <memory>
#include <string>

#include "timetable/kalender/FeiertagDefs.h"

class TFeiertagsschemaBearbeitung {
public:
    static constexpr const char* NeuerName = "Feiertagsschema1.fts";

    TFeiertagsschemaBearbeitung();

    std::unique_ptr<TFeiertagDefs> Regeln;
    std::string Dateiname;  // empty before the first "Neu..." or "Öffnen..."
    bool Geaendert = false;
    int Aktuell = 0;  // the rule of the cursor (0-based)

    // The text of a day-type change in the grid.
    static std::string TgArtText(int wert);
    // The grid: one header row, one row per rule (at least two rows).
    int ZeilenAnzahl() const;
    std::string ZellText(int spalte, int zeile) const;
    // "<name without folder or [unbenannt]> - Feiertagsschemaeditor".
    std::string Titel() const;
    // Saving goes through the save dialog: no file yet or the new scheme's name.
    bool SpeichernUnterNoetig() const;

    void Neu();
    // Loads the file (errors pass on); not changed.
    void Laden(const std::string& dateiname);
    // Saves to the file (errors pass on) and makes it the scheme's file; not changed.
    void Speichern(const std::string& dateiname);

    bool KannBearbeiten() const;
    bool KannNachOben() const;
    bool KannNachUnten() const;
    void Hinzufuegen(std::unique_ptr<TFeiertagDef> regel);
    void Entfernen();
    void Verschieben(int richtung);
    TFeiertagDef* AktuelleRegel() const;
};
