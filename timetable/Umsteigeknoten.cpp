/*
 * Keeps the transfer-node table, whose rows give a node stop UHST and the stops ZHST belonging to
 * it, and maps any stop to its node through KnotenHSt. Cells are matched to fields by header name
 * when reading and writing, so column order in the file does not matter. Lookups use a map from
 * each ZHST stop to its row's UHST. IndexSicherstellen builds that map on demand, and Clear and
 * LoadFromFile drop it.
 */
#include "timetable/Umsteigeknoten.h"

#include <algorithm>

#include "foundation/Fehler.h"
#include "timetable/QDSZeilenPruefung.h"

TUmsteigeknotenRec::TUmsteigeknotenRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

void TUmsteigeknotenRec::Clear() {
    UHST = 0;
    ZHST.Clear();
    Lesefehler.clear();
}

void TUmsteigeknotenRec::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TUmsteigeknotenRec*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    UHST = q->UHST;
    ZHST.Assign(q->ZHST);
}

void TUmsteigeknotenRec::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    // Surplus cells or headers are ignored, and columns with other names are skipped.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        if (kopf[i] == "UHST") {
            GanzzahlSpalteLesen("UHST", werte[i], UHST, Lesefehler);
        } else if (kopf[i] == "ZHST") {
            try {
                ZHST.SetSpaceText(werte[i]);
            } catch (const EConvertError& e) {
                ZHST.Clear();
                // Records the message only if the row has no error yet, so the first error of the
                // row is kept.
                if (Lesefehler.empty()) Lesefehler = "ZHST: " + e.Message;
            }
        }
    }
}

void TUmsteigeknotenRec::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    for (const std::string& name : kopf) {
        if (name == "UHST")
            werte.Add(std::to_string(UHST));
        else if (name == "ZHST")
            werte.Add(ZHST.GetSpaceText());
        else
            werte.Add(std::string());
    }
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
    // Dropped first because IndexSicherstellen compares only row counts, and a newly loaded file
    // can have the same count.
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
    // Rebuilt when the index was invalidated or when Count no longer matches the count of the last
    // build.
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
    // With a row UHST 100, ZHST 101 102, KnotenHSt(102) gives 100; a stop that is in no list, e.g.
    // 7, gives 7.
    return it != FIndex.end() ? it->second : hst;
}
