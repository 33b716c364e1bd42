/*
 * Counts the calls of a departure and arrival plan in consecutive time intervals at one stop, and
 * can smooth the counts. Zaehlen clears the earlier result and takes the stop and the day data
 * from the plan. It then builds intervals of Intervall minutes from VonZeit until BisZeit,
 * scanning every plan entry for each interval. It also collects the lines, footnotes and modes of
 * the selected kinds of entry. MaxWert and the CSV output read the finished intervals.
 */
#include "line_outputs/bedienung/HStBedienungshaufigkeiten.h"

#include <cmath>
#include <vector>

#include "foundation/tabellen/CsvDokument.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "planner/anfrage/Fahrttag.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/linien/Linien.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrten.h"

namespace {

constexpr int MinutenProTag = 1440;
constexpr int Sechs = 600;
constexpr int Mitternacht = 2400;

// hhmm plus minutes.
int PlusMinuten(int hhmm, int minuten) { return MinutenZuHHMM(HHMMZuMinuten(hhmm) + minuten); }

// Adds s only when it is not yet in the list.
void StringEinmal(TMyStringList& liste, const std::string& s) {
    if (liste.IndexOf(s) < 0) liste.Add(s);
}

}  // namespace

std::string BedienungshaeufigkeitWertText(double wert) {
    // Whole values in range print without decimals (3.0 gives "3"), while smoothed means such as
    // 2.5 go through ZahlAllgemeinText.
    if (wert == std::floor(wert) && std::fabs(wert) < 2e9) return std::to_string(static_cast<long long>(wert));
    return ZahlAllgemeinText(wert);
}

void THStBedienungshaufigkeiten::Zaehlen(const TAbAnPlan& plan,
                                         const THStBedienungshaufigkeitenEinstellungen& e) {
    Clear();
    LinienListe.Clear();
    FussnotenListe.Clear();
    VMittelListe.Clear();
    ZugeordneteHaltestellen.Clear();
    // Without a WHSt, the plan's own stop is used together with its stop points.
    if (plan.WHSt() < 1) {
        Haltestelle = plan.HSt();
        ZugeordneteHaltestellen.AddList(plan.Haltepunkte);
    } else {
        Haltestelle = plan.WHSt();
    }
    AllgemeinerTag = plan.Daten.AllgTag;
    if (!AllgemeinerTag && plan.Daten.Fahrttag) {
        Tag = plan.Daten.Fahrttag->Datum;
        Folgetag = Tag + 1;
        TagesartTag = plan.Daten.Fahrttag->VTag;
        TagesartNacht = plan.Daten.Fahrttag->VTagFolgenacht;
    } else {
        // On a general day or with no trip day, both dates are 0 and both day types take the
        // plan's first traffic-day type, or 0 when it has none.
        Tag = Folgetag = 0;
        TagesartTag = TagesartNacht = plan.VTage().Count() > 0 ? plan.VTage()[0] : 0;
    }

    // A non-positive length would never reach the end; the dialog refuses it, one interval stays.
    const int laenge = e.Intervall;
    int t = e.VonZeit;
    // The do-while yields at least one interval even when VonZeit is not before BisZeit.
    do {
        auto iv = std::make_unique<THStBedienungshaufigkeit>();
        iv->Von = t;
        // Going through minutes carries the hour: 0745 plus 30 gives 0815.
        iv->Bis = PlusMinuten(t, laenge);
        for (int i = 0; i < plan.Count(); ++i) {
            const TAbAnPlanEintrag& x = *plan.Eintrag(i);
            // Intervals are half-open, so an entry exactly at Bis belongs to the next interval.
            if (x.Zeit < iv->Von || x.Zeit >= iv->Bis) continue;
            const bool an = x.HatAnkunft(), ab = x.HatAbfahrt();
            // Only the selected kinds feed the lists, but every kind is counted below.
            if ((e.MitDurch && an && ab) || (e.MitAb && ab && !an) || (e.MitAn && an && !ab)) {
                StringEinmal(LinienListe, LinieOhneRichtung(x.LinieRichtung));
                for (std::int32_t fn : {x.LinienFussnote, x.Fussnote1, x.Fussnote2, x.HStFussnote()})
                    FussnotenListe.AddUnique(fn);
                VMittelListe.AddUnique(x.VMittel);
            }
            // A departure-only entry with a Partner counts as through, and an arrival-only entry
            // with a Partner is not counted, so a split call counts once.
            if (an && ab)
                ++iv->Durchfahrend;
            else if (ab)
                ++(x.Partner ? iv->Durchfahrend : iv->Beginnend);
            else if (an && !x.Partner)
                ++iv->Endend;
        }
        // With MitAb and MitDurch set, 2 beginning, 1 ending and 3 through give a Wert of 5.
        iv->Wert = (e.MitAb ? iv->Beginnend : 0) + (e.MitAn ? iv->Endend : 0) +
                   (e.MitDurch ? iv->Durchfahrend : 0);
        Add(std::move(iv));
        // Each interval starts at the previous interval's Bis.
        t = PlusMinuten(t, laenge);
    } while (t < e.BisZeit && laenge > 0);

    if (e.Glatten) Glatten(e.GlattenIntervallMin);

    // Exchange sort in the line list's order, as the line choosers show the lines.
    if (Linienliste) {
        // This is an exchange sort that uses the line list's own order.
        for (int j = 0; j < LinienListe.Count(); ++j)
            for (int k = j + 1; k < LinienListe.Count(); ++k)
                if (Linienliste->VergleicheNachSortierung(LinienListe[j], LinienListe[k]) > 0)
                    LinienListe.Exchange(j, k);
    }
    FussnotenListe.Sort();
    VMittelListe.Sort();
}

void THStBedienungshaufigkeiten::Glatten(int w) {
    std::vector<int> start(Count()), ende(Count());
    for (int i = 0; i < Count(); ++i) {
        start[i] = HHMMZuMinuten(Items(i)->Von);
        ende[i] = HHMMZuMinuten(Items(i)->Bis);
    }
    // With w=60 and s=480, an interval lies in the window when it starts at 420 or later and ends
    // before 540.
    auto imFenster = [&](int i, int s) { return start[i] >= s - w && ende[i] < s + w; };
    for (int j = 0; j < Count(); ++j) {
        THStBedienungshaufigkeit& iv = *Items(j);
        const int s = start[j];
        double summe = 0;
        int anzahl = 0;
        for (int i = 0; i < Count(); ++i) {
            // Before 0600 the window is also tried a day later, and from 2400 a day earlier, so
            // 0130 and 2530 smooth together.
            if (imFenster(i, s) || (iv.Von < Sechs && imFenster(i, s + MinutenProTag)) ||
                (iv.Von >= Mitternacht && imFenster(i, s - MinutenProTag))) {
                summe += Items(i)->Wert;
                ++anzahl;
            }
        }
        // Means are kept in Geglattet and copied afterwards, so each window reads only unsmoothed
        // values.
        iv.Geglattet = anzahl > 0 ? summe / anzahl : 0;
    }
    for (int j = 0; j < Count(); ++j) Items(j)->Wert = Items(j)->Geglattet;
}

std::int32_t THStBedienungshaufigkeiten::MaxWert() const {
    double m = 0;
    for (int i = 0; i < Count(); ++i) m = std::max(m, Items(i)->Wert);
    // The maximum is rounded to the nearest whole number, and is 0 when there are no intervals.
    return Count() == 0 ? 0 : static_cast<std::int32_t>(std::lround(m));
}

std::unique_ptr<TCSVDocument> THStBedienungshaufigkeiten::AlsCSV() const {
    auto csv = std::make_unique<TCSVDocument>();
    csv->AddRow("VON;BIS;ANZ");
    for (int i = 0; i < Count(); ++i) {
        const THStBedienungshaufigkeit& iv = *Items(i);
        csv->AddRow(GleichzeitigeFahrtenZeitText(iv.Von) + ";" + GleichzeitigeFahrtenZeitText(iv.Bis) + ";" +
                    BedienungshaeufigkeitWertText(iv.Wert));
    }
    return csv;
}

void THStBedienungshaufigkeiten::CSVSpeichern(const std::string& dateiName) const {
    AlsCSV()->SaveToFile(dateiName);
}
