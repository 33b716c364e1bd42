/*
 * Reads and writes the rows of the differential-printing reference list, and finds the row that
 * belongs to a built stop timetable. Each record maps values to fields by their column names. The
 * date and the time share one double, Zeitpunkt: its whole part is the day and its fraction is the
 * time of day. The table takes its header from Kopfzeile, so written rows carry the columns in
 * that order. Lookups scan the rows in order and return the first match. Referenzzeile prefers the
 * identifier text from the global stop list and falls back to line, stop number and post.
 */
#include "stop_timetables/HStPlanDiffDruckListe.h"

#include <cmath>

#include "foundation/DatumZeit.h"
#include "foundation/Fehler.h"
#include "stop_timetables/Haltestellenfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/Haltestelle.h"
#include "timetable/Haltestellen.h"

namespace {

// Only ASCII 'A'..'Z' count, so a post written as 'a' or as a digit is read and written as none.
bool IstGrossbuchstabe(char c) {
    return c >= 'A' && c <= 'Z';
}

// The stop's identifier text from the stop list; empty when the stop is not there.
std::string IdentifikatorText(std::int32_t hst) {
    // Without a loaded stop list no stop has an identifier, so Referenzzeile always falls back to
    // number and post.
    if (!Haltestellen) return {};
    const THaltestelle* h = Haltestellen->FindHaltestelle(hst);
    return h ? h->HStID : std::string();
}

}  // namespace

THStPlanDiffDruckListeRec::THStPlanDiffDruckListeRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSExemplarRec(tag, tabelle) {
    // In a constructor the virtual call resolves to this class's Clear, so the fields start empty
    // whatever the base did.
    Clear();
}

void THStPlanDiffDruckListeRec::Clear() {
    Linie.clear();
    HStNummer = 0;
    Mast = 0;
    VUHST.clear();
    Zeitpunkt = 0;
    DDS.clear();
}

void THStPlanDiffDruckListeRec::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const THStPlanDiffDruckListeRec*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    Linie = q->Linie;
    HStNummer = q->HStNummer;
    Mast = q->Mast;
    VUHST = q->VUHST;
    Zeitpunkt = q->Zeitpunkt;
    DDS = q->DDS;
}

void THStPlanDiffDruckListeRec::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    // Clearing first means a column missing from the header keeps its default, not a value from an
    // earlier row; DAT and UHR then start from day 0, time 0.
    Clear();
    // Values beyond the header and header names beyond the values are ignored, so a short row
    // leaves its remaining fields cleared.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = kopf[i];
        const std::string& wert = werte[i];
        if (name == "LIN") {
            Linie = wert;
        } else if (name == "QDHST") {
            HStNummer = TextZuGanzzahl(wert, 0);
        } else if (name == "QDMAST") {
            // Only the first character is checked: "B2" gives 'B', while "b2" or an empty text
            // gives 0.
            Mast = !wert.empty() && IstGrossbuchstabe(wert[0]) ? wert[0] : 0;
        } else if (name == "VUHST") {
            VUHST = wert;
        } else if (name == "DAT") {
            // Replaces only the day and keeps the time fraction: Zeitpunkt 45000.75 with a date
            // parsing to 45001 becomes 45001.75. The floor drops any time part the parsed date
            // carries, and the current day is passed as the fallback.
            const double zeit = Zeitpunkt - std::floor(Zeitpunkt);
            Zeitpunkt = std::floor(TextZuDatum(wert, std::floor(Zeitpunkt))) + zeit;
        } else if (name == "UHR") {
            const double datum = std::floor(Zeitpunkt);
            // Replaces only the fraction: 45001.75 with a time of 0.5 becomes 45001.5. Taking off
            // floor(zeit) keeps a time of 1 or more from moving the day, so DAT and UHR may come
            // in either column order.
            const double zeit = TextZuZeit(wert, Zeitpunkt - datum);
            Zeitpunkt = datum + (zeit - std::floor(zeit));
        } else if (name == "DDS") {
            DDS = wert;
        }
    }
}

void THStPlanDiffDruckListeRec::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    // The list is rebuilt with one entry per header column, in header order.
    werte.Clear();
    for (int i = 0; i < kopf.Count(); ++i) {
        const std::string& name = kopf[i];
        std::string text;
        if (name == "LIN")
            text = Linie;
        else if (name == "QDHST")
            text = std::to_string(HStNummer);
        else if (name == "QDMAST")
            text = IstGrossbuchstabe(Mast) ? std::string(1, Mast) : std::string();
        else if (name == "VUHST")
            text = VUHST;
        else if (name == "DAT")
            text = QDSFeldDatumZuText(std::floor(Zeitpunkt));
        else if (name == "UHR")
            text = ZeitZuText(Zeitpunkt - std::floor(Zeitpunkt));
        else if (name == "DDS")
            text = DDS;
        // Every header column gets an entry, so werte lines up with kopf index by index.
        werte.Add(text);
    }
}

THStPlanDiffDruckListe::THStPlanDiffDruckListe()
    : TQDSTabelle(0, &QDSRecErzeugen<THStPlanDiffDruckListeRec>) {
    // Kopfzeile fixes the columns and their order for files written from this table.
    Header.SetSemicolonText(Kopfzeile);
}

THStPlanDiffDruckListeRec* THStPlanDiffDruckListe::Items(int index) const {
    // The unchecked downcast relies on the table's factory, QDSRecErzeugen for this record class.
    return static_cast<THStPlanDiffDruckListeRec*>(TQDSTabelle::Items(index));
}

int THStPlanDiffDruckListe::IndexOfHStMast(const std::string& linie, std::int32_t hst, char mast) const {
    // Null entries are skipped; with duplicate keys only the first row is ever found.
    for (int i = 0; i < Count(); ++i) {
        const THStPlanDiffDruckListeRec* r = Items(i);
        // The post is compared exactly, so a row with Mast 0 does not match a lookup for 'A'.
        if (r && r->Linie == linie && r->HStNummer == hst && r->Mast == mast) return i;
    }
    return -1;
}

THStPlanDiffDruckListeRec* THStPlanDiffDruckListe::FindHStMast(const std::string& linie, std::int32_t hst,
                                                               char mast) const {
    const int i = IndexOfHStMast(linie, hst, mast);
    return i < 0 ? nullptr : Items(i);
}

int THStPlanDiffDruckListe::IndexOfVUHSt(const std::string& linie, const std::string& vuhst) const {
    for (int i = 0; i < Count(); ++i) {
        const THStPlanDiffDruckListeRec* r = Items(i);
        // Stop number and post are not compared here; line and identifier text alone select the
        // row.
        if (r && r->Linie == linie && r->VUHST == vuhst) return i;
    }
    return -1;
}

THStPlanDiffDruckListeRec* THStPlanDiffDruckListe::FindVUHSt(const std::string& linie,
                                                             const std::string& vuhst) const {
    const int i = IndexOfVUHSt(linie, vuhst);
    return i < 0 ? nullptr : Items(i);
}

THStPlanDiffDruckListeRec* THStPlanDiffDruckListe::Referenzzeile(const THaltestellenfahrplan& plan) const {
    const std::string id = IdentifikatorText(plan.HStNummer);
    // A non-empty identifier decides alone: if no row carries it, the result is null and number
    // and post are not tried.
    if (!id.empty()) return FindVUHSt(plan.LinieMitRichtung, id);
    // A post letter outside A..Z is stored as none, so it is looked up as none.
    return FindHStMast(plan.LinieMitRichtung, plan.HStNummer,
                       IstGrossbuchstabe(plan.Haltepunkt) ? plan.Haltepunkt : 0);
}
