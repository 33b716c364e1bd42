/*
 * Reads the call-bus list against the timetable. Every entry's EINGELESEN is reset first. Then
 * each plan of day types 1 to 3 that the list names is read, and each trip of it is matched
 * against the entries with the same key and type; the trip's on-demand mark becomes whether any
 * entry matched. Plans whose marks changed are collected inside the read bracket and handed to
 * QLMPlaeneSchreiben once that block has ended. The field table maps the CSV columns to members,
 * with EINGELESEN going through its own reader.
 */
#include "survey/import/QLMAnrufFahrten.h"

#include <memory>
#include <vector>

#include "foundation/text/Zahltexte.h"
#include "survey/fahrten/QLMFahrtZeilen.h"
#include "survey/import/QLMPlaeneSchreiben.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// True only for a whole number equal to 1; "0", empty text and text that is not a number all give
// false.
void EingelesenLesen(TQLMAnrufFahrt& rec, const char*, const std::string& wert) {
    int zahl = 0;
    rec.Eingelesen = GanzeZahlLesen(wert, zahl) && zahl == 1;
}

// Whether the entry names the trip of the plan.
bool Passt(const TLinienPlan& plan, int fahrt, const TQLMAnrufFahrt& e) {
    const int fn1 = plan.GetFussnote1(fahrt);
    const int fna = plan.GetFussnoteFA(fahrt);
    // The two footnotes match in either order: a trip with footnote 1 = 3 and FA = 7 matches an
    // entry with Fussn1 7 and Fussn2 3.
    if (!((fn1 == e.Fussn1 && fna == e.Fussn2) || (fn1 == e.Fussn2 && fna == e.Fussn1))) return false;
    const int zeile = QLMErsteZeile(plan, fahrt);
    if (zeile < 1) return false;
    const int zeit = plan.GetZeit(fahrt, zeile);
    // A trip without a time at its first row never matches; otherwise the time is compared without
    // its halt marker.
    if (zeit < 0 || ZeitOhneHaltMarke(zeit) != e.AbZeit) return false;
    if (plan.Haltestellen == nullptr) return false;
    const std::string name =
        plan.Haltestellen->GetName(plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)]);
    // Only the timetable's name is cleaned before the comparison; AbHSt is compared as it was
    // read.
    return HaltestellenNameBereinigen(name, 1) == e.AbHSt;
}

}  // namespace

const std::array<TQDSFeld<TQLMAnrufFahrt>, 8> TQLMAnrufFahrt::Felder = {{
    {"LINIE", &TQLMAnrufFahrt::Linie},
    {"RICHTUNG", &TQLMAnrufFahrt::Richtung},
    {"VTAG", &TQLMAnrufFahrt::VTag},
    {"ABZEIT", &TQLMAnrufFahrt::AbZeit},
    {"ABHST", &TQLMAnrufFahrt::AbHSt},
    {"FUSSN1", &TQLMAnrufFahrt::Fussn1},
    {"FUSSN2", &TQLMAnrufFahrt::Fussn2},
    {"EINGELESEN", &TQLMAnrufFahrt::Eingelesen, &EingelesenLesen},
}};

TQLMAnrufFahrt::TQLMAnrufFahrt(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) { Clear(); }

void TQLMAnrufFahrt::Clear() {
    Linie.clear();
    Richtung.clear();
    VTag = 0;
    AbZeit = -1;
    AbHSt.clear();
    Fussn1 = 0;
    Fussn2 = 0;
    Eingelesen = false;
}

TQLMAnrufFahrtenliste::TQLMAnrufFahrtenliste(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TQLMAnrufFahrt>) {
    Header.SetSemicolonText("LINIE;RICHTUNG;VTAG;ABZEIT;ABHST;FUSSN1;FUSSN2;EINGELESEN");
}

TQLMAnrufFahrt* TQLMAnrufFahrtenliste::GetFahrt(int index) const {
    return dynamic_cast<TQLMAnrufFahrt*>(Items(index));
}

bool QLMAnrufFahrtenEinlesen(TGesamtfahrplan& gesamtfahrplan, TQLMAnrufFahrtenliste* liste) {
    if (liste == nullptr) return true;
    // Reset before the search, so that entries whose line and type have no readable plan end with
    // EINGELESEN false.
    for (int k = 0; k < liste->Count(); ++k) liste->GetFahrt(k)->Eingelesen = false;

    std::vector<std::unique_ptr<TLinienPlan>> geaendert;
    {
        // The bracket lives only for this block, so it has ended before the collected plans are
        // written.
        TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
        for (int i = 0; i < gesamtfahrplan.Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(i);
            if (eintrag.Temporar || eintrag.VTag < 1 || eintrag.VTag > 3) continue;
            // When the index holds a line and type more than once, only the first position is
            // handled, so each plan is read and changed once.
            if (gesamtfahrplan.Index.IndexOf(eintrag.Linie, eintrag.VTag) != i) continue;
            std::vector<TQLMAnrufFahrt*> eintraege;
            for (int k = 0; k < liste->Count(); ++k) {
                TQLMAnrufFahrt* e = liste->GetFahrt(k);
                if (e->Schluessel() == eintrag.Linie && e->VTag == eintrag.VTag) eintraege.push_back(e);
            }
            // Plans that the list does not name are never read and keep their marks.
            if (eintraege.empty()) continue;
            auto plan = std::make_unique<TLinienPlan>(gesamtfahrplan.Haltestellen);
            if (!gesamtfahrplan.LinienPlanLesen(eintrag.Linie, eintrag.VTag, *plan)) continue;
            bool aenderung = false;
            for (int fahrt = 1; fahrt <= plan->GetFahrtenAnzahl(); ++fahrt) {
                bool anruf = false;
                // Every matching entry is marked, not only the first, so duplicate entries for one
                // trip all become EINGELESEN.
                for (TQLMAnrufFahrt* e : eintraege) {
                    if (!Passt(*plan, fahrt, *e)) continue;
                    anruf = true;
                    e->Eingelesen = true;
                }
                // Only differing marks are set, so a plan whose marks already agree is not written
                // again.
                if (plan->IstASTFahrt(fahrt) == anruf) continue;
                plan->SetASTFahrt(fahrt, anruf);
                aenderung = true;
            }
            if (aenderung) geaendert.push_back(std::move(plan));
        }
    }
    return QLMPlaeneSchreiben(gesamtfahrplan, geaendert);
}
