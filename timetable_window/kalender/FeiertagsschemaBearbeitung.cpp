/*
 * Holds the holiday scheme editor's state: the owned rule table, the file name, the changed flag
 * and the cursor Aktuell. The grid reads its texts from ZellText. The editing calls act on the
 * rule at Aktuell and set Geaendert, while Neu, Laden and Speichern clear it. KannBearbeiten
 * guards every edit, so an empty table or an out-of-range cursor makes them do nothing.
 */
#include "timetable_window/kalender/FeiertagsschemaBearbeitung.h"

#include <algorithm>
#include <filesystem>

#include "foundation/system/Pfade.h"

TFeiertagsschemaBearbeitung::TFeiertagsschemaBearbeitung() : Regeln(std::make_unique<TFeiertagDefs>()) {}

std::string TFeiertagsschemaBearbeitung::TgArtText(int wert) {
    // The texts follow the day types the rule gives (TgArtAnwenden): 3 Monday to Friday, 4 Saturday.
    switch (wert) {
        case 0:
            return "unverändert";
        case 1:
            return "Sonnabend (sonntags Sonn- und Feiertag)";
        case 2:
            return "Sonn- und Feiertag";
        case 3:
            return "Montag bis Freitag (auch sonnabends und sonntags)";
        case 4:
            return "Sonnabend (auch sonntags)";
        case 5:
            return "keiner";
        default:
            return "<unbekannt>";
    }
}

int TFeiertagsschemaBearbeitung::ZeilenAnzahl() const {
    // At least two rows, so the grid keeps a data row under its header even without rules.
    return std::max(2, Regeln->Count() + 1);
}

std::string TFeiertagsschemaBearbeitung::ZellText(int spalte, int zeile) const {
    if (zeile == 0) {
        static const char* const Kopf[] = {"", "Name", "Definition", "Verkehrstag",
                                           "Verkehrstag für Nachtbus am Vortag"};
        return spalte >= 0 && spalte < 5 ? Kopf[spalte] : "";
    }
    const int i = zeile - 1;
    // With no rules, row 1 column 1 shows the placeholder in that single empty data row.
    if (Regeln->Count() == 0) return zeile == 1 && spalte == 1 ? "<kein Feiertag definiert>" : "";
    if (i < 0 || i >= Regeln->Count()) return "";
    const TFeiertagDef* regel = Regeln->GetItem(i);
    if (spalte == 0) return " " + std::to_string(i + 1);
    if (spalte == 1) return regel->Name;
    // A rule without a name shows no definition and no day types.
    if (regel->Name.empty()) return "";
    switch (spalte) {
        case 2:
            return Regeln->RegelText(i);
        case 3:
            return TgArtText(regel->TgArt);
        case 4:
            return TgArtText(regel->TgArtV);
        default:
            return "";
    }
}

std::string TFeiertagsschemaBearbeitung::Titel() const {
    if (Dateiname.empty()) return "[unbenannt] - Feiertagsschemaeditor";
    const std::size_t p = Dateiname.find_last_of("\\/");
    return (p == std::string::npos ? Dateiname : Dateiname.substr(p + 1)) + " - Feiertagsschemaeditor";
}

bool TFeiertagsschemaBearbeitung::SpeichernUnterNoetig() const {
    return Dateiname.empty() || Dateiname == NeuerName;
}

void TFeiertagsschemaBearbeitung::Neu() {
    Regeln->Clear();
    Dateiname = NeuerName;
    Geaendert = false;
    Aktuell = 0;
}

void TFeiertagsschemaBearbeitung::Laden(const std::string& dateiname) {
    // Loads into a fresh table and replaces the old one only after LoadFromFile returns, so an
    // error passing out of it leaves the old rules, name and flags in place.
    auto regeln = std::make_unique<TFeiertagDefs>();
    regeln->LoadFromFile(dateiname);
    Regeln = std::move(regeln);
    Dateiname = dateiname;
    Geaendert = false;
    Aktuell = 0;
}

void TFeiertagsschemaBearbeitung::Speichern(const std::string& dateiname) {
    Regeln->SaveToFile(dateiname);
    Dateiname = dateiname;
    Geaendert = false;
}

bool TFeiertagsschemaBearbeitung::KannBearbeiten() const {
    return Regeln->Count() > 0 && Aktuell >= 0 && Aktuell < Regeln->Count();
}

bool TFeiertagsschemaBearbeitung::KannNachOben() const {
    return KannBearbeiten() && Aktuell > 0;
}

bool TFeiertagsschemaBearbeitung::KannNachUnten() const {
    return KannBearbeiten() && Aktuell < Regeln->Count() - 1;
}

TFeiertagDef* TFeiertagsschemaBearbeitung::AktuelleRegel() const {
    return KannBearbeiten() ? Regeln->GetItem(Aktuell) : nullptr;
}

void TFeiertagsschemaBearbeitung::Hinzufuegen(std::unique_ptr<TFeiertagDef> regel) {
    // The rule is given its table before it moves into the list as a TQDSRec, which then owns it.
    regel->Tabelle = Regeln.get();
    Regeln->Add(std::unique_ptr<TQDSRec>(regel.release()));
    Aktuell = Regeln->Count() - 1;
    Geaendert = true;
}

void TFeiertagsschemaBearbeitung::Entfernen() {
    if (!KannBearbeiten()) return;
    Regeln->FreeAndDelete(Aktuell);
    // Deleting the last of 3 rules (Aktuell 2) leaves Count 2, and Aktuell clamps to 1; with no
    // rules left it becomes 0.
    Aktuell = std::clamp(Aktuell, 0, std::max(0, Regeln->Count() - 1));
    Geaendert = true;
}

void TFeiertagsschemaBearbeitung::Verschieben(int richtung) {
    // A negative richtung needs a rule above, any other a rule below; the cursor follows the moved
    // rule.
    if (richtung < 0 ? !KannNachOben() : !KannNachUnten()) return;
    Regeln->Exchange(Aktuell, Aktuell + richtung);
    Aktuell += richtung;
    Geaendert = true;
}
