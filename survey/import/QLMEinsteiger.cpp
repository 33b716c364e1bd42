/*
 * Puts survey boarding counts into the train-number texts of bus trips. QLMEinsteigerEinlesen
 * first pads every document's rows. Then, inside a read bracket, it reads each plan of types 1 to
 * 6, skips plans of other modes, and builds each trip's text with Zahltext: the middle time of the
 * trip's first and last stop times is looked up in its line's row through QLMEinsteigerZahl. After
 * the bracket it asks once before overwriting train numbers that are not whole numbers, then
 * writes the changed plans with QLMPlaeneSchreiben.
 */
#include "survey/import/QLMEinsteiger.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/tabellen/CsvDokument.h"
#include "foundation/text/Zahltexte.h"
#include "survey/fahrten/QLMFahrtZeilen.h"
#include "survey/fahrten/QLMZeitschichten.h"
#include "survey/import/QLMPlaeneSchreiben.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

bool IstBusModus(int vmittel) {
    return vmittel == 6 || vmittel == 7 || vmittel == 10 || vmittel == 11 || vmittel == 12 || vmittel == 13;
}

bool IstGanzeZahl(const std::string& text) {
    int zahl = 0;
    return GanzeZahlLesen(text, zahl);
}

// The train-number text of the trip from the row, "" when it gets no count.
std::string Zahltext(const TLinienPlan& plan, int fahrt, const TCSVDocument& dokument, int zeile) {
    const int erste = QLMErsteZeile(plan, fahrt);
    const int letzte = QLMLetzteZeile(plan, fahrt);
    if (erste < 1 || letzte < 1) return {};
    const int ab = plan.GetZeit(fahrt, erste);
    const int an = plan.GetZeit(fahrt, letzte);
    if (ab < 0 || an < 0) return {};
    // Halt markers are removed before the times are averaged. For example, 0745 and 0815 give the
    // middle time 0800, which is looked up from hour 8.
    const int zahl = QLMEinsteigerZahl(dokument, zeile, QLMMittelzeit(ZeitOhneHaltMarke(ab), ZeitOhneHaltMarke(an)));
    if (zahl < 0) return {};
    // At most ten characters of the count are kept.
    return std::to_string(zahl).substr(0, 10);
}

}  // namespace

void QLMZeilenAuffuellen(TCSVDocument& dokument) {
    for (int i = 0; i < dokument.Count(); ++i) {
        TMyStringList* zeile = dokument.Rows(i);
        if (zeile == nullptr) continue;
        while (zeile->Count() < QLMEinsteigerFelder) zeile->Add(std::string());
    }
}

int QLMEinsteigerZahl(const TCSVDocument& dokument, int zeile, int mittelzeit) {
    const TMyStringList* felder = dokument.Rows(zeile);
    if (felder == nullptr) return -1;
    const auto feld = [&](int stunde) {
        int zahl = -1;
        // Field k holds hour k + 4, so hour 5 is field 1 and hour 24 is field 20. Empty,
        // non-numeric and negative values all count as missing.
        if (stunde < 5 || stunde > 24) return -1;
        const int k = stunde - 4;
        if (k >= felder->Count() || !GanzeZahlLesen((*felder)[k], zahl)) return -1;
        return zahl;
    };
    // The search widens around the middle hour. For middle time 0830 it tries the hours 8, 9, 7,
    // 10, 6, 11 and so on. Hours outside 5 to 24 just yield -1 until both ends have left that
    // range.
    int a = mittelzeit / 100;
    int b = a + 1;
    while (!(a < 5 && b > 24)) {
        int zahl = feld(a);
        if (zahl < 0) zahl = feld(b);
        if (zahl >= 0) return zahl;
        --a;
        ++b;
    }
    return -1;
}

bool QLMEinsteigerEinlesen(TGesamtfahrplan& gesamtfahrplan, std::array<TCSVDocument*, 6> dokumente) {
    for (TCSVDocument* d : dokumente)
        if (d != nullptr) QLMZeilenAuffuellen(*d);

    std::vector<std::unique_ptr<TLinienPlan>> geaendert;
    int ersetzt = 0;
    {
        TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
        for (int i = 0; i < gesamtfahrplan.Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(i);
            if (eintrag.Temporar || eintrag.VTag < 1 || eintrag.VTag > 6) continue;
            if (gesamtfahrplan.Index.IndexOf(eintrag.Linie, eintrag.VTag) != i) continue;
            auto plan = std::make_unique<TLinienPlan>(gesamtfahrplan.Haltestellen);
            if (!gesamtfahrplan.LinienPlanLesen(eintrag.Linie, eintrag.VTag, *plan)) continue;
            if (!IstBusModus(plan->VMittel)) continue;
            const int fahrten = plan->GetFahrtenAnzahl();
            // Texts start empty, so the train-number texts of trips whose line has no row are
            // cleared.
            std::vector<std::string> texte(static_cast<std::size_t>(fahrten) + 1);
            const TCSVDocument* dokument = dokumente[static_cast<std::size_t>(plan->VTag - 1)];
            // Row 0 is the header, so a document needs at least two rows.
            if (dokument != nullptr && dokument->Count() > 1) {
                const std::string linie = LinieOhneRichtung(plan->Linie);
                for (int z = 1; z < dokument->Count(); ++z) {
                    const TMyStringList* felder = dokument->Rows(z);
                    // Field 0 is compared with the line without its direction. Each matching row
                    // overwrites every trip's text, so the last matching row wins.
                    if (felder == nullptr || felder->Count() == 0 || (*felder)[0] != linie) continue;
                    for (int f = 1; f <= fahrten; ++f)
                        texte[static_cast<std::size_t>(f)] = Zahltext(*plan, f, *dokument, z);
                }
            }
            bool aenderung = false;
            for (int f = 1; f <= fahrten; ++f) {
                TFahrtattribut attribut = plan->GetAttribute(f);
                const std::string& neu = texte[static_cast<std::size_t>(f)];
                if (attribut.Zug == neu) continue;
                // Only non-empty texts that are not whole numbers are counted; numeric texts are
                // replaced without asking.
                if (!attribut.Zug.empty() && !IstGanzeZahl(attribut.Zug)) ++ersetzt;
                attribut.Zug = neu;
                plan->SetAttribute(f, attribut);
                aenderung = true;
            }
            if (aenderung) geaendert.push_back(std::move(plan));
        }
    }
    // When nothing changed, the function returns true without asking and without writing.
    if (geaendert.empty()) return true;
    // Any answer other than Yes returns false, and nothing is written.
    if (ersetzt > 0 && MyMessageDlg("Die Einsteigerzahlen ersetzen in " + std::to_string(ersetzt) +
                                        " Busfahrten eine Zugnummer. Trotzdem einlesen?",
                                    mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return false;
    return QLMPlaeneSchreiben(gesamtfahrplan, geaendert);
}
