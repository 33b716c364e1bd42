// The trip and row clipboard of the editor: copied trips and rows live in a plan private to the window
// (FahrtenZwischenablage of the model), kept while the window lives and pasted into any plan it opens.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/FahrplanEditor.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"

namespace {

constexpr int Spatgrenze = 2400;  // a late trip has no time before midnight's 2400
constexpr int Fruhgrenze = 800;   // pasted as late, times before 8.00 move into the next day
constexpr int Spatfussnote = 56;  // the footnote of late trips
constexpr int Tag = 2400;         // 24 hours as hhmm

// The clipboard of the model, created empty (explicit model) when missing.
TLinienPlan& AblageLeeren(TFahrplanFensterModell& modell) {
    // The store is created only once, with the stop table of the plan open at that moment. Later
    // copies reuse it and clear it.
    if (!modell.FahrtenZwischenablage)
        modell.FahrtenZwischenablage = std::make_unique<TLinienPlan>(modell.Plan().Haltestellen);
    TLinienPlan& ablage = *modell.FahrtenZwischenablage;
    // Each copy command empties the store first. A copy that finds nothing to copy therefore still
    // leaves the store empty.
    ablage.SetZeitenModell(1);
    ablage.Clear();
    return ablage;
}

// True only when the trip has at least one time value and all of them are at least 2400. 2410 and
// 2430 qualify, 2350 and 2410 do not, and a trip without times is never late.
bool SpatFahrt(const TLinienPlan& plan, int fahrt) {
    bool zeit = false;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int wert = plan.GetZeit(fahrt, r);
        if (!IstZeitwert(wert)) continue;
        if (wert < Spatgrenze) return false;
        zeit = true;
    }
    return zeit;
}

// Rows of two plans are compared by stop and assigned stop only. The Haltepunkt and flags are
// ignored.
bool GleicheZeile(const TLinienPlan& a, int za, const TLinienPlan& b, int zb) {
    return a.HStNummer[static_cast<std::size_t>(za)] == b.HStNummer[static_cast<std::size_t>(zb)] &&
           a.ZugeordneteHStNummer[static_cast<std::size_t>(za)] ==
               b.ZugeordneteHStNummer[static_cast<std::size_t>(zb)];
}

void Fehler(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
}

const std::string KeineZeilen =
    "Es befinden sich keine Fahrplanzeilen in der Zwischenablage.\r\rVerwenden Sie zunächst den Befehl "
    "#BBBZeilen kopieren#bbb.";

std::string ZeilenAnzahlFehler(int anzahl) {
    return "Es müssen genauso viele Zeilen markiert sein, wie in der Zwischenablage enthalten sind (das sind "
           "#BBB" +
           std::to_string(anzahl) + "#bbb).";
}

// The two warnings about what a row paste does not take over.
void NichtUebernommenMelden(bool fussnoten, bool eigenschaften) {
    if (fussnoten)
        MyMessageDlg("Eingefügte Zeilen enthalten Fußnoten, die nicht übernommen werden.", mdWarnung,
                     Knopf(mbOK), 0);
    if (eigenschaften)
        MyMessageDlg("Eingefügte Zeilen enthalten Fahrteigenschaften, die nicht übernommen werden.",
                     mdWarnung, Knopf(mbOK), 0);
}

// Which plan row each store row goes to (0: none): row for row when the store begins with the plan's
// rows, else each store row holding a time to the next plan row with its stops after the last one found.
// Nothing when a store row with a time has no such row. Rows of the store beyond the plan get none.
std::optional<std::vector<int>> ZielZeilen(const TLinienPlan& ablage, const TLinienPlan& plan) {
    // Index 0 is unused, and entries stay 0 for store rows that get no target.
    std::vector<int> ziel(static_cast<std::size_t>(ablage.GetHStAnz()) + 1, 0);
    // For row-for-row matching, the store must have at least as many rows as the plan, and each
    // plan row must match the store row at the same index.
    bool gleich = ablage.GetHStAnz() >= plan.GetHStAnz();
    for (int r = 1; gleich && r <= plan.GetHStAnz(); ++r) gleich = GleicheZeile(ablage, r, plan, r);
    if (gleich) {
        for (int r = 1; r <= plan.GetHStAnz(); ++r) ziel[static_cast<std::size_t>(r)] = r;
        return ziel;
    }
    int zuletzt = 0;
    for (int s = 1; s <= ablage.GetHStAnz(); ++s) {
        bool belegt = false;
        // Only -1 counts as empty here, so a cell holding any other value makes the store row one
        // that needs a target.
        for (int f = 1; f <= ablage.GetFahrtenAnzahl() && !belegt; ++f) belegt = ablage.GetZeit(f, s) != -1;
        if (!belegt) continue;
        int treffer = 0;
        // The search starts after the last row found, so targets keep their order and no plan row
        // is used twice. For example, store rows A, X, B, C against plan rows A, B, C: if X holds
        // a time the result is nothing, and if X is empty the targets are 1, 0, 2, 3.
        for (int r = zuletzt + 1; r <= plan.GetHStAnz() && treffer == 0; ++r)
            if (GleicheZeile(ablage, s, plan, r)) treffer = r;
        if (treffer == 0) return std::nullopt;
        ziel[static_cast<std::size_t>(s)] = treffer;
        zuletzt = treffer;
    }
    return ziel;
}

// A pasted time: pasted as early, times from 24.00 on move into the day before; pasted as late, times
// before 8.00 into the next day.
int EingefuegteZeit(int wert, bool fruh, bool spat) {
    // The two conditions cannot both hold for one value, because a time from 2400 on is never
    // below 800. So at most one shift applies even when both flags are set.
    if (fruh && IstZeitwert(wert) && wert >= Tag) return HHMMDifferenz(wert, Tag);
    if (spat && IstZeitwert(wert) && wert < Fruhgrenze) return HHMMSumme(wert, Tag);
    return wert;
}

// A stop whose departure row was not copied takes the time of its arrival row.
void AbfahrtAusAnkunftErganzen(TLinienPlan& plan, int fahrt) {
    // The rows are filled from top to bottom, so three rows of the same stop chain: row 4 takes
    // row 3's time, then row 5 takes row 4's. A row is only filled when it holds -1 and sits at
    // the same Haltepunkt as the row above.
    for (int r = 2; r <= plan.GetHStAnz() - 1; ++r) {
        const int oben = plan.GetZeit(fahrt, r - 1);
        if (plan.GetZeit(fahrt, r) == -1 && IstZeitwert(oben) && GleicheZeile(plan, r - 1, plan, r) &&
            plan.GetHaltepunkt(r - 1) == plan.GetHaltepunkt(r))
            plan.SetZeit(fahrt, r, oben);
    }
}

// The trip of the store whose time at the compared row makes the shortest transfer from (abfahrt: to)
// the time f within the window's limits, among those not yet given away; 0 when none fits.
int PassendeAblageFahrt(const TLinienPlan& ablage, int vergleich, int f, bool abfahrt,
                        const TAnschlusszeilenEinfugenDaten& daten, const std::vector<bool>& vergeben) {
    int gewaehlt = 0;
    int beste = 0;
    for (int s = 1; s <= ablage.GetFahrtenAnzahl(); ++s) {
        const int h = ablage.GetZeit(s, vergleich);
        if (vergeben[static_cast<std::size_t>(s)] || !IstZeitwert(h)) continue;
        // The difference is in minutes: the store time minus f for departures, and f minus the
        // store time for arrivals.
        const int differenz =
            abfahrt ? HHMMZuMinuten(h) - HHMMZuMinuten(f) : HHMMZuMinuten(f) - HHMMZuMinuten(h);
        // The window includes MinUmstZeit and excludes MaxUmstZeit.
        if (differenz < daten.MinUmstZeit || differenz >= daten.MaxUmstZeit) continue;
        // A strict comparison keeps the earlier store trip on a tie. For example, with f = 1000,
        // store times 1003 and 1008, and a window of 2 to 10, the differences are 3 and 8, and the
        // trip with 1003 is chosen.
        if (gewaehlt == 0 || differenz < beste) {
            gewaehlt = s;
            beste = differenz;
        }
    }
    return gewaehlt;
}

}  // namespace

// ---- trips ----------------------------------------------------------------------------------------------

void TFahrplanEditor::FahrtenKopieren() {
    const TLinienPlan& plan = Plan();
    // The stop numbers of every row are copied, so the store mirrors the whole stop sequence of
    // the plan.
    TLinienPlan& ablage = AblageLeeren(FModell);
    ablage.SetHStAnz(plan.GetHStAnz());
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        ablage.HStNummer[static_cast<std::size_t>(r)] = plan.HStNummer[static_cast<std::size_t>(r)];
        ablage.ZugeordneteHStNummer[static_cast<std::size_t>(r)] =
            plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
    }
    int n = 0;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        if (!FModell.FahrtMarkiert[static_cast<std::size_t>(f)]) continue;
        // Marked trips are packed into 1..n in plan order. Gaps between marked trips do not carry
        // over.
        ablage.SetFahrtenAnzahl(++n);
        for (int r = 1; r <= plan.GetHStAnz(); ++r) ablage.SetZeit(n, r, plan.GetZeit(f, r));
        ablage.SetFussnote1(n, plan.GetFussnote1(f));
        ablage.FahrtByte[static_cast<std::size_t>(n)] = plan.FahrtByte[static_cast<std::size_t>(f)];
        ablage.SetAttribute(n, plan.GetAttribute(f));
    }
    if (n > 0)
        FDialoge.KurzMeldung(std::to_string(n) + " Fahrten in die Zwischenablage kopiert.");
    else
        Fehler(
            "Markieren Sie zunächst die zu kopierenden Fahrten mit dem Befehl #BBBFahrt (Spalte) "
            "markieren#bbb.");
}

void TFahrplanEditor::SpatfahrtenKopieren(bool nur56) {
    const TLinienPlan& plan = Plan();
    // Earlier marks are dropped, so only late trips (with footnote 56 when nur56 is set) are
    // marked and copied. The view is refreshed so the marks show before the copy.
    FModell.FahrtMarkierungenLoschen();
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
        if (SpatFahrt(plan, f) && (!nur56 || plan.GetFussnote(f) == Spatfussnote))
            FModell.FahrtMarkiert[static_cast<std::size_t>(f)] = true;
    FSicht.Aktualisieren();
    FahrtenKopieren();
}

void TFahrplanEditor::FahrtenEinfugen(bool fruh, bool spat, bool fussnote56, bool ohneFussnote) {
    const TLinienPlan* ablage = FModell.FahrtenZwischenablage.get();
    // The store is shared with the row commands. A store filled by ZeilenKopieren holds as many
    // trips as the plan had, so it passes this check.
    if (!ablage || ablage->GetFahrtenAnzahl() == 0) {
        Fehler(
            "Es befinden sich keine Fahrten in der Zwischenablage.\r\rVerwenden Sie zunächst den Befehl "
            "#BBBFahrten kopieren#bbb.");
        return;
    }
    TLinienPlan& plan = Plan();
    const int anzahl = ablage->GetFahrtenAnzahl();
    // The limit is checked before anything moves or the plan is touched.
    if (plan.GetFahrtenAnzahl() + anzahl > TLinienPlan::MaxFahrten) {
        Fehler("Der Fahrplan enthält zuviele Fahrten.");
        return;
    }
    // For an early paste the cursor is moved to trip 1, so AktuelleFahrt below yields 1 and the
    // trips go in front.
    if (fruh) FSicht.ZelleAnsteuern(1, FSicht.AktuelleHSt(), true);

    // The store itself stays as it is, so a refused paste leaves it whole.
    const std::optional<std::vector<int>> ziel = ZielZeilen(*ablage, plan);
    if (!ziel) {
        Fehler("Die Haltestellenfolge aus der Zwischenablage ist in diesem Fahrplan nicht enthalten.");
        return;
    }

    ExplizitSetzen();
    // Values outside the plan are clamped. A current trip of 0 inserts at 1, and anything past the
    // end appends after the last trip.
    const int p = std::clamp(FSicht.AktuelleFahrt(), 1, plan.GetFahrtenAnzahl() + 1);
    // All empty columns are inserted first at consecutive positions, and the marks shift along
    // with them. Only then are the columns filled from store trips 1..anzahl.
    for (int k = 0; k < anzahl; ++k) {
        plan.FahrtEinfugen(p + k);
        FahrtMarkenEinfuegen(p + k);
    }
    for (int k = 1; k <= anzahl; ++k) {
        const int q = p + k - 1;
        for (int s = 1; s <= ablage->GetHStAnz(); ++s) {
            const int r = (*ziel)[static_cast<std::size_t>(s)];
            // Store rows without a target (0) are skipped, so their times are dropped.
            if (r != 0) plan.SetZeit(q, r, EingefuegteZeit(ablage->GetZeit(k, s), fruh, spat));
        }
        AbfahrtAusAnkunftErganzen(plan, q);
        // ohneFussnote wins over everything else. fussnote56 only applies when VTag is 1 or 3;
        // otherwise, like with no flag, the store's footnote is taken.
        if (ohneFussnote)
            plan.SetFussnote1(q, 0);
        else if (fussnote56 && (plan.VTag == 1 || plan.VTag == 3))
            plan.SetFussnote1(q, Spatfussnote);
        else
            plan.SetFussnote1(q, ablage->GetFussnote1(k));
        plan.FahrtByte[static_cast<std::size_t>(q)] = ablage->FahrtByte[static_cast<std::size_t>(k)];
        plan.SetAttribute(q, ablage->GetAttribute(k));
    }
    // The marks are cleared after the paste, including those shifted by FahrtMarkenEinfuegen.
    FModell.FahrtMarkierungenLoschen();
    Geaendert();
}

// ---- rows -----------------------------------------------------------------------------------------------

void TFahrplanEditor::ZeilenKopieren() {
    const TLinienPlan& plan = Plan();
    TLinienPlan& ablage = AblageLeeren(FModell);
    // With no marked rows, the current row is marked and copied, and it stays marked afterwards.
    if (FModell.MarkierteZeilen().empty() && HStGueltig(FSicht.AktuelleHSt()))
        FModell.HStMarkiert[static_cast<std::size_t>(FSicht.AktuelleHSt())] = true;
    // Row copies always carry every trip of the plan, in its own numbering.
    ablage.SetFahrtenAnzahl(plan.GetFahrtenAnzahl());
    int n = 0;
    // The rows are packed into 1..n in the order MarkierteZeilen returns them.
    for (int r : FModell.MarkierteZeilen()) {
        ablage.SetHStAnz(++n);
        ablage.HStNummer[static_cast<std::size_t>(n)] = plan.HStNummer[static_cast<std::size_t>(r)];
        ablage.ZugeordneteHStNummer[static_cast<std::size_t>(n)] =
            plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
        ablage.SetHStFlags(n, plan.GetHStFlags(r));
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) ablage.SetZeit(f, n, plan.GetZeit(f, r));
    }
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        // The footnotes and trip bytes are stored here only so that the paste commands can warn
        // that they are not taken over.
        ablage.SetFussnote1(f, plan.GetFussnote(f));
        ablage.FahrtByte[static_cast<std::size_t>(f)] = plan.FahrtByte[static_cast<std::size_t>(f)];
    }
    FDialoge.KurzMeldung(std::to_string(n) + " Zeilen in die Zwischenablage kopiert.");
}

const TLinienPlan* TFahrplanEditor::ZeilenablageFurMarkierte(std::vector<int>& zeilen) {
    const TLinienPlan* ablage = FModell.FahrtenZwischenablage.get();
    if (!ablage || ablage->GetHStAnz() == 0) {
        Fehler(KeineZeilen);
        return nullptr;
    }
    // ExplizitSetzen runs before the row count is checked, so even a refused paste has already
    // called it.
    ExplizitSetzen();
    zeilen = FModell.MarkierteZeilen();
    // The marked row count must equal the store's row count. With 3 rows in the store and 2
    // marked, the error names 3.
    if (static_cast<int>(zeilen.size()) != ablage->GetHStAnz()) {
        Fehler(ZeilenAnzahlFehler(ablage->GetHStAnz()));
        return nullptr;
    }
    return ablage;
}

void TFahrplanEditor::ZeilenEinfugen() {
    std::vector<int> zeilen;
    const TLinienPlan* ablage = ZeilenablageFurMarkierte(zeilen);
    if (!ablage) return;
    TLinienPlan& plan = Plan();
    auto name = [&plan](std::int32_t nr) {
        return plan.Haltestellen ? plan.Haltestellen->GetName(nr) : std::string();
    };
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const int r = zeilen[k];
        const int s = static_cast<int>(k) + 1;
        // An empty plan row (stop 0) and a matching row pass silently. Each mismatch asks once,
        // and any answer but yes stops the paste before a time is written.
        if (plan.HStNummer[static_cast<std::size_t>(r)] == 0 || GleicheZeile(*ablage, s, plan, r)) continue;
        const std::string frage =
            "Haltestellen oder zugeordnete Haltestellen in der Zwischenablage unterscheiden sich von den "
            "markierten Haltestellen:\r\rH: #BBB" +
            name(ablage->HStNummer[static_cast<std::size_t>(s)]) + "#bbb und #BBB" +
            name(plan.HStNummer[static_cast<std::size_t>(r)]) + "#bbb\rZ: #BBB" +
            name(ablage->ZugeordneteHStNummer[static_cast<std::size_t>(s)]) + "#bbb und #BBB" +
            name(plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)]) + "#bbb\r\rTrotzdem fortfahren?";
        if (MyMessageDlg(frage, mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes) return;
    }
    const int anzahl = ablage->GetFahrtenAnzahl();
    // The plan grows to the store's trip count but never shrinks. Plan trips beyond that count get
    // -1 in the pasted rows.
    if (plan.GetFahrtenAnzahl() < anzahl) plan.SetFahrtenAnzahl(anzahl);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const int r = zeilen[k];
        const int s = static_cast<int>(k) + 1;
        // Only an empty row takes the stop, assigned stop and flags from the store. A filled row
        // keeps its own stops even after the user accepted a mismatch.
        if (plan.HStNummer[static_cast<std::size_t>(r)] == 0) {
            plan.HStNummer[static_cast<std::size_t>(r)] = ablage->HStNummer[static_cast<std::size_t>(s)];
            plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)] =
                ablage->ZugeordneteHStNummer[static_cast<std::size_t>(s)];
            plan.SetHStFlags(r, ablage->GetHStFlags(s));
        }
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
            plan.SetZeit(f, r, f <= anzahl ? ablage->GetZeit(f, s) : -1);
    }
    bool fussnoten = false;
    bool eigenschaften = false;
    // The footnotes and trip bytes of all store trips are only checked so the user can be warned.
    // The plan's own values stay unchanged.
    for (int f = 1; f <= anzahl; ++f) {
        fussnoten = fussnoten || ablage->GetFussnote1(f) != 0;
        eigenschaften = eigenschaften || ablage->FahrtByte[static_cast<std::size_t>(f)] != 0;
    }
    NichtUebernommenMelden(fussnoten, eigenschaften);
    Geaendert();
}

void TFahrplanEditor::AnschlusszeilenEinfugen(bool abfahrt) {
    AnschlusszeilenEinfugenDaten.RefZeileFurVariante(abfahrt);
    std::vector<int> zeilen;
    const TLinienPlan* ablage = ZeilenablageFurMarkierte(zeilen);
    if (!ablage) return;
    TLinienPlan& plan = Plan();
    for (int r : zeilen)
        if (!plan.IstAnschlusszeile(r)) {
            Fehler("Die markierten Zeilen müssen Anschlusszeilen sein.");
            return;
        }
    TAnschlusszeilenEinfugenDaten& daten = AnschlusszeilenEinfugenDaten;
    if (!FDialoge.Anschlusszeilen(abfahrt, daten)) return;
    // For departures the first marked row is used, for arrivals the last, each shifted by
    // RefZeile. For example, marked rows 10 to 12 with RefZeile -1 give reference row 9 for
    // departures and 11 for arrivals.
    const int bezug = (abfahrt ? zeilen.front() : zeilen.back()) + daten.RefZeile;
    if (bezug < 1 || bezug > plan.GetHStAnz()) {
        Fehler("Die Bezugszeile (" + std::to_string(bezug) + ") liegt außerhalb des Fahrplans.");
        return;
    }
    // A departure is matched against the store's first row, and an arrival against its last row.
    const int vergleich = abfahrt ? 1 : ablage->GetHStAnz();
    std::vector<bool> vergeben(static_cast<std::size_t>(ablage->GetFahrtenAnzahl()) + 1, false);
    bool fussnoten = false;
    bool eigenschaften = false;
    const int n = plan.GetFahrtenAnzahl();
    // Departures walk the trips from last to first, arrivals from first to last. Each store trip
    // can be used only once, so this order decides which plan trip gets it when two could.
    for (int i = 0; i < n; ++i) {
        const int d = abfahrt ? n - i : i + 1;
        // The marked rows are cleared for every trip before matching. A trip without a reference
        // time or a fitting store trip ends up with these rows empty.
        for (int r : zeilen) plan.SetZeit(d, r, -1);
        const int f = plan.GetZeit(d, bezug);
        if (!IstZeitwert(f)) continue;
        const int gewaehlt = PassendeAblageFahrt(*ablage, vergleich, f, abfahrt, daten, vergeben);
        if (gewaehlt == 0) continue;
        vergeben[static_cast<std::size_t>(gewaehlt)] = true;
        // Store row k + 1 goes to the k-th marked row, in the same order ZeilenKopieren packed
        // them.
        for (std::size_t k = 0; k < zeilen.size(); ++k)
            plan.SetZeit(d, zeilen[k], ablage->GetZeit(gewaehlt, static_cast<int>(k) + 1));
        fussnoten = fussnoten || ablage->GetFussnote1(gewaehlt) != 0;
        eigenschaften = eigenschaften || ablage->FahrtByte[static_cast<std::size_t>(gewaehlt)] != 0;
    }
    FModell.FahrtMarkierungenLoschen();
    NichtUebernommenMelden(fussnoten, eigenschaften);
    Geaendert();
}
