/*
 * Reads the transfer-node list with per-line checks and answers which node stop a stop belongs to.
 * The answer comes from a lazily built hash map from member stop to node stop. The map is rebuilt
 * on the next KnotenHSt after IndexVerwerfen, or when the row count differs from the count it was
 * built for.
 */
#include "timetable/umsteigen/Umsteigeknoten.h"

#include "timetable/grund/QDSZeilenPruefung.h"

const std::array<TQDSFeld<TUmsteigeknotenRec>, 2> TUmsteigeknotenRec::Felder = {{
    {"UHST", &TUmsteigeknotenRec::UHST, &GanzzahlSpalte<&TUmsteigeknotenRec::UHST>},
    {"ZHST", &TUmsteigeknotenRec::ZHST, &GanzzahllisteSpalteErsterGrund<&TUmsteigeknotenRec::ZHST>},
}};

TUmsteigeknotenRec::TUmsteigeknotenRec(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TUmsteigeknotenRec::Clear() {
    UHST = 0;
    ZHST.Clear();
    Lesefehler.clear();
}

TUmsteigeknoten::TUmsteigeknoten(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TUmsteigeknotenRec>) {
    Header.SetSemicolonText("UHST;ZHST");
    DOSKonvertierung = true;
}

void TUmsteigeknoten::Clear() {
    IndexVerwerfen();
    TQDSTabelle::Clear();
}

std::int32_t TUmsteigeknoten::LoadFromFile(const std::string& dateiName) {
    IndexVerwerfen();
    return QDSTabelleZeilengeprueftLaden<TUmsteigeknotenRec>(*this, dateiName);
}

TUmsteigeknotenRec* TUmsteigeknoten::Items(int index) const {
    if (index >= Count()) return dynamic_cast<TUmsteigeknotenRec*>(First());
    return dynamic_cast<TUmsteigeknotenRec*>(TQDSTabelle::Items(index));
}

void TUmsteigeknoten::IndexVerwerfen() const {
    FIndex.clear();
    FIndexGueltig = false;
}

void TUmsteigeknoten::IndexSicherstellen() const {
    // A changed row count alone triggers a rebuild; rows changed in place while the count stays
    // the same are only picked up after IndexVerwerfen.
    if (FIndexGueltig && FIndexAnzahl == Count()) return;
    FIndex.clear();
    for (const TQDSRec* rec : *this) {
        const auto* knoten = dynamic_cast<const TUmsteigeknotenRec*>(rec);
        if (!knoten) continue;
        for (const std::int32_t hst : knoten->ZHST) FIndex.emplace(hst, knoten->UHST);  // the first row wins
    }
    FIndexAnzahl = Count();
    FIndexGueltig = true;
}

std::int32_t TUmsteigeknoten::KnotenHSt(std::int32_t hst) const {
    IndexSicherstellen();
    const auto it = FIndex.find(hst);
    // A stop that belongs to no group maps to itself: KnotenHSt(1200) with no row listing 1200
    // gives 1200.
    return it != FIndex.end() ? it->second : hst;
}
