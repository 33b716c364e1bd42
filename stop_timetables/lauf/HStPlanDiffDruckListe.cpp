/*
 * Reads and writes the reference list's rows as semicolon-separated columns through the table
 * Felder, and finds the row of a built timetable. LIN, VUHST and DDS copy their member directly,
 * while QDHST, QDMAST, DAT and UHR go through the readers and writers here. Zeitpunkt counts days,
 * with the time of day as its fraction: DAT gives the whole days and UHR the fraction. The lookups
 * scan the rows in order and return the first match.
 */
#include "stop_timetables/lauf/HStPlanDiffDruckListe.h"

#include <cmath>

#include "foundation/zeit/DatumZeit.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

bool IstGrossbuchstabe(char c) {
    return c >= 'A' && c <= 'Z';
}

// The stop's identifier text from the stop list; empty when the stop is not there.
std::string IdentifikatorText(std::int32_t hst) {
    if (!Haltestellen) return {};
    const THaltestelle* h = Haltestellen->FindHaltestelle(hst);
    return h ? h->HStID : std::string();
}

void HStNummerLesen(THStPlanDiffDruckListeRec& rec, const char*, const std::string& wert) {
    // TextZuGanzzahl with default 0, so text that is not a number becomes stop 0.
    rec.HStNummer = TextZuGanzzahl(wert, 0);
}

void MastLesen(THStPlanDiffDruckListeRec& rec, const char*, const std::string& wert) {
    // Only the first character counts: "B2" reads as 'B', and "b" or an empty text as none.
    rec.Mast = !wert.empty() && IstGrossbuchstabe(wert[0]) ? wert[0] : 0;
}

std::string MastSchreiben(const THStPlanDiffDruckListeRec& rec) {
    return IstGrossbuchstabe(rec.Mast) ? std::string(1, rec.Mast) : std::string();
}

// DAT and UHR each replace their part of Zeitpunkt and keep the other, so that either order of the two
// columns gives the date plus the time of day.
void DatumLesen(THStPlanDiffDruckListeRec& rec, const char*, const std::string& wert) {
    // Example: with Zeitpunkt 45000.75, a date that reads as 45010 gives 45010.75. The old day is
    // the default, so invalid text keeps it.
    const double zeit = rec.Zeitpunkt - std::floor(rec.Zeitpunkt);
    rec.Zeitpunkt = std::floor(TextZuDatum(wert, std::floor(rec.Zeitpunkt))) + zeit;
}

void UhrzeitLesen(THStPlanDiffDruckListeRec& rec, const char*, const std::string& wert) {
    const double datum = std::floor(rec.Zeitpunkt);
    const double zeit = TextZuZeit(wert, rec.Zeitpunkt - datum);
    // Only the fraction of the result is used, e.g. 1.25 adds 0.25 to the day. The old time is the
    // default.
    rec.Zeitpunkt = datum + (zeit - std::floor(zeit));
}

std::string DatumSchreiben(const THStPlanDiffDruckListeRec& rec) {
    return QDSFeldDatumZuText(std::floor(rec.Zeitpunkt));
}

std::string UhrzeitSchreiben(const THStPlanDiffDruckListeRec& rec) {
    return ZeitZuText(rec.Zeitpunkt - std::floor(rec.Zeitpunkt));
}

}  // namespace

const std::array<TQDSFeld<THStPlanDiffDruckListeRec>, 7> THStPlanDiffDruckListeRec::Felder = {{
    {"LIN", &THStPlanDiffDruckListeRec::Linie},
    {"QDHST", &THStPlanDiffDruckListeRec::HStNummer, HStNummerLesen},
    {"QDMAST", &THStPlanDiffDruckListeRec::Mast, MastLesen, MastSchreiben},
    {"VUHST", &THStPlanDiffDruckListeRec::VUHST},
    {"DAT", &THStPlanDiffDruckListeRec::Zeitpunkt, DatumLesen, DatumSchreiben},
    {"UHR", &THStPlanDiffDruckListeRec::Zeitpunkt, UhrzeitLesen, UhrzeitSchreiben},
    {"DDS", &THStPlanDiffDruckListeRec::DDS},
}};

THStPlanDiffDruckListeRec::THStPlanDiffDruckListeRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {}

void THStPlanDiffDruckListeRec::Clear() {
    // Every column of Felder is copied from a default-constructed record. Zeitpunkt is listed
    // twice and gets the same value both times.
    static const THStPlanDiffDruckListeRec leer;
    QDSFelderKopieren<THStPlanDiffDruckListeRec>(*this, leer, Felder);
}

THStPlanDiffDruckListe::THStPlanDiffDruckListe()
    : TQDSTabelle(0, &QDSRecErzeugen<THStPlanDiffDruckListeRec>) {
    // A new list starts with this header, so its rows are written in the column order of
    // Kopfzeile.
    Header.SetSemicolonText(Kopfzeile);
}

THStPlanDiffDruckListeRec* THStPlanDiffDruckListe::Items(int index) const {
    return static_cast<THStPlanDiffDruckListeRec*>(TQDSTabelle::Items(index));
}

int THStPlanDiffDruckListe::IndexOfHStMast(const std::string& linie, std::int32_t hst, char mast) const {
    for (int i = 0; i < Count(); ++i) {
        const THStPlanDiffDruckListeRec* r = Items(i);
        // Exact matches only, a post of 0 included: a row with post 'A' never answers a lookup for
        // no post.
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
    // A stop with an identifier text is found by line and that text alone, so its number and post
    // do not take part.
    if (!id.empty()) return FindVUHSt(plan.LinieMitRichtung, id);
    // A post letter outside A..Z is stored as none, so it is looked up as none.
    return FindHStMast(plan.LinieMitRichtung, plan.HStNummer,
                       IstGrossbuchstabe(plan.Haltepunkt) ? plan.Haltepunkt : 0);
}
