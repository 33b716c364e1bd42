/*
 * Defines the record and table of trip sections, read as semicolon text, and finds the section
 * that applies to one trip of a line plan. The search takes the trip's served rows in time order
 * and maps them to stops and short names. It then matches each section's start and end names
 * against the points where the trip moves on to another stop.
 */
#include "survey/fahrten/QLMAbschnitte.h"

#include <memory>
#include <vector>

#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

// Ties each column name to its member; the names are the ones set in the table's header text.
const std::array<TQDSFeld<TQLMAbschnitt>, 4> TQLMAbschnitt::Felder = {{
    {"LINIEN", &TQLMAbschnitt::Linien},
    {"ANFANG", &TQLMAbschnitt::Anfang},
    {"ENDE", &TQLMAbschnitt::Ende},
    {"CODE", &TQLMAbschnitt::Code},
}};

TQLMAbschnitt::TQLMAbschnitt(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TQLMAbschnitt::Clear() {
    Linien.Clear();
    Anfang.clear();
    Ende.clear();
    Code = 0;
}

TQLMAbschnitte::TQLMAbschnitte(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TQLMAbschnitt>) {
    Header.SetSemicolonText("LINIEN;ANFANG;ENDE;CODE");
}

TQLMAbschnitt* TQLMAbschnitte::GetAbschnitt(int index) const {
    return dynamic_cast<TQLMAbschnitt*>(Items(index));
}

void QLMAbschnittSuchen(const TLinienPlan& plan, int fahrt, const TQLMAbschnitte& abschnitte,
                        TIntegerList* codes, TIntegerListList& zeilenListen) {
    if (codes != nullptr) codes->Clear();
    zeilenListen.Clear();

    THStZeilen folge;
    const int n = plan.FahrtHStFolge(fahrt, false, folge);
    const std::string attributLinie = plan.GetAttribute(fahrt).Linie;
    // The trip's own line attribute wins; without one, the plan's line without its direction is
    // used.
    const std::string linie = !attributLinie.empty() ? attributLinie : LinieOhneRichtung(plan.Linie);

    // The stop and its short name of each served row.
    std::vector<std::int32_t> hst(static_cast<std::size_t>(n));
    std::vector<std::string> namen(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int zeile = folge.Zeilen[static_cast<std::size_t>(i)];
        hst[static_cast<std::size_t>(i)] = plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)];
        if (plan.Haltestellen != nullptr)
            namen[static_cast<std::size_t>(i)] =
                plan.Haltestellen->GetKurzname(plan.VMittel, hst[static_cast<std::size_t>(i)]);
    }
    // True when row i and the next row are at different stops, so repeated rows of one stop count
    // as one departure or arrival.
    const auto wechsel = [&](int i) {
        return hst[static_cast<std::size_t>(i)] != hst[static_cast<std::size_t>(i + 1)];
    };

    for (int a = 0; a < abschnitte.Count(); ++a) {
        const TQLMAbschnitt* abschnitt = abschnitte.GetAbschnitt(a);
        if (abschnitt == nullptr || !abschnitt->Linien.Contains(linie)) continue;
        int start = -1, ende = -1;
        for (int i = 0; i + 1 < n; ++i) {
            // A start needs a departure from a stop with the start name; start is overwritten by
            // each later match, so the last such departure counts.
            if (!wechsel(i) || namen[static_cast<std::size_t>(i)] != abschnitt->Anfang) continue;
            start = i;
            // The first later arrival at a stop of the end's name.
            for (int j = i + 1; j < n; ++j) {
                if (wechsel(j - 1) && namen[static_cast<std::size_t>(j)] == abschnitt->Ende) {
                    ende = j;
                    break;
                }
            }
        }
        // A section whose end is not found after its start is skipped, and the next section is
        // tried.
        if (start < 0 || ende < 0 || ende < start) continue;
        auto zeilen = std::make_unique<TIntegerList>();
        for (int i = start; i <= ende; ++i) zeilen->Add(folge.Zeilen[static_cast<std::size_t>(i)]);
        zeilenListen.Add(std::move(zeilen));
        if (codes != nullptr) codes->Add(abschnitt->Code);
        return;
    }
}
