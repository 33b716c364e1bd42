// The automatic times of the editor: a new trip's times from a model trip, its headway and running times.
#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/FahrplanEditor.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"
#include "timetable_window/fenster/ZeitenPruefung.h"

namespace {

// The nearest row above b in which the trip holds a value, 0 when there is none. In a timetable the
// destination marker is no time and counts as none: a running time is never measured from it.
int WertZeileDarueber(const TLinienPlan& plan, int fahrt, int b) {
    // For a plan with VTag 8 or 9 every stored value counts, ZielanzeigeMarke included; in other
    // plans the marker is skipped like an empty cell.
    const bool datenplan = plan.VTag == 8 || plan.VTag == 9;
    // The search runs upward from b - 1 to row 1, so for b = 1 the result is 0 at once.
    for (int r = b - 1; r >= 1; --r) {
        const int wert = plan.GetZeit(fahrt, r);
        if (wert != -1 && (datenplan || wert != ZielanzeigeMarke)) return r;
    }
    return 0;
}

// The minutes are added through HHMMZuMinuten and MinutenZuHHMM, not to the hhmm number itself.
int PlusMinuten(int hhmm, int minuten) {
    return MinutenZuHHMM(HHMMZuMinuten(hhmm) + minuten);
}

// The value of cell (a, b) after model trip m, with c the row above b where trip a holds its last value.
int NachModell(const TLinienPlan& plan, const TEditorParameter& parameter, int m, int a, int b, int c,
               bool zielanzeigeUebernehmen) {
    if (m < 1 || m > plan.GetFahrtenAnzahl()) return -1;
    const int wert = plan.GetZeit(m, b);
    if (wert == -1) return -1;
    // Only the reference-trip path passes true, so only there a marker in the model trip is copied
    // unchanged.
    if (zielanzeigeUebernehmen && wert == ZielanzeigeMarke) return ZielanzeigeMarke;
    // In the first row, or when trip a has no value above b, the result is the model's value plus
    // the headway Takt.
    if (b == 1 || c == 0) return PlusMinuten(wert, parameter.Takt);
    // The model trip's last value above b must lie in the same row c as trip a's. Otherwise the
    // running times are not comparable and the cell gets -1.
    if (WertZeileDarueber(plan, m, b) != c) return -1;
    // The result is trip a's value at c plus the model's running time from c to b. For example,
    // the model has 0810 at c and 0817 at b, and trip a has 0840 at c; the result is 0847.
    return PlusMinuten(plan.GetZeit(a, c), HHMMZuMinuten(wert) - HHMMZuMinuten(plan.GetZeit(m, c)));
}

}  // namespace

int AutomatischeZeit(const TLinienPlan& plan, int referenzfahrt, const TEditorParameter& parameter, int a,
                     int b) {
    if (a < 1 || a > plan.GetFahrtenAnzahl() || b < 1 || b > plan.GetHStAnz()) return -1;
    const int c = WertZeileDarueber(plan, a, b);
    // In VTag 8 or 9 plans the value comes from the row above. A column whose SpaltenDatenart is 1
    // counts up by one: 5 above gives 6, and 0 when nothing is above. Other columns repeat the
    // value above, or give -1 when nothing is above.
    if (plan.VTag == 8 || plan.VTag == 9) {
        const bool position = plan.SpaltenDatenart(a) == 1;
        if (c == 0) return position ? 0 : -1;
        return plan.GetZeit(a, c) + (position ? 1 : 0);
    }
    // The model is chosen in this order: the reference trip first, then the trip NormSpalteRel
    // columns away, then the nearest trip to the left with a value in row b.
    if (referenzfahrt > 0) return NachModell(plan, parameter, referenzfahrt, a, b, c, true);
    // The offset trip must be at least 1; one beyond the trip count gets -1 from NachModell.
    if (parameter.NormSpalteRel != 0 && a + parameter.NormSpalteRel > 0)
        return NachModell(plan, parameter, a + parameter.NormSpalteRel, a, b, c, false);
    if (a == 1) return -1;
    // A trip to the left whose last value above b is not in row c is passed over, and the search
    // goes on further left.
    for (int n = a - 1; n >= 1; --n) {
        const int wert = plan.GetZeit(n, b);
        if (wert == -1) continue;
        if (b == 1 || c == 0) return PlusMinuten(wert, parameter.Takt);
        if (WertZeileDarueber(plan, n, b) == c)
            return PlusMinuten(plan.GetZeit(a, c), HHMMZuMinuten(wert) - HHMMZuMinuten(plan.GetZeit(n, c)));
    }
    return -1;
}

void TFahrplanEditor::ReferenzfahrtUmschalten() {
    const int t = FSicht.AktuelleFahrt();
    // Setting needs a valid current trip; clearing needs nothing.
    if (FModell.Referenzfahrt == 0) {
        if (FahrtGueltig(t)) FModell.Referenzfahrt = t;
    } else {
        FModell.Referenzfahrt = 0;
    }
    FSicht.Aktualisieren();
}

void TFahrplanEditor::ZeitAutomatisch(bool aendern) {
    ExplizitSetzen();
    TLinienPlan& plan = Plan();
    const int t = FSicht.AktuelleFahrt();
    const int r = FSicht.AktuelleHSt();
    if (!FahrtGueltig(t) || !HStGueltig(r)) return;
    // With aendern an empty cell stays empty, but the cursor still moves on.
    if (!aendern || plan.GetZeit(t, r) != -1) {
        const int neu = AutomatischeZeit(plan, FModell.Referenzfahrt, EditorParameter, t, r);
        // A value that ZellenZeitGueltig rejects is shown with its number. Nothing is stored and
        // the cursor stays.
        if (!ZellenZeitGueltig(plan.VTag, neu)) {
            MyMessageDlg(std::string(UngueltigeUhrzeitText) + "\r\r#BBB" + std::to_string(neu) + "#bbb",
                         mdFehler, Knopf(mbOK), 0);
            return;
        }
        plan.SetZeit(t, r, neu);
    }
    FModell.GeandertSetzen(true);
    FDialoge.ZelleZeichnen(t, r);
    CursorWeiter(t, r);
}

void TFahrplanEditor::ZeitenAutomatisch(bool aendern) {
    // Runs only with Eingaberichtung 0; otherwise it does nothing, not even ExplizitSetzen.
    if (FModell.Eingaberichtung != 0) return;
    ExplizitSetzen();
    TLinienPlan& plan = Plan();
    const int a = FSicht.AktuelleFahrt();
    const int erste = FSicht.AktuelleHSt();
    if (!FahrtGueltig(a) || !HStGueltig(erste)) return;
    std::vector<int> geaendert;
    // Each row reads the plan as this loop leaves it. So a value just written in a row above
    // becomes the base for the running time of the rows below.
    for (int r = erste; r <= plan.GetHStAnz(); ++r) {
        const int alt = plan.GetZeit(a, r);
        if (aendern && alt == -1) continue;
        const int neu = AutomatischeZeit(plan, FModell.Referenzfahrt, EditorParameter, a, r);
        // Unchanged or rejected values are skipped without a message.
        if (neu == alt || !ZellenZeitGueltig(plan.VTag, neu)) continue;
        plan.SetZeit(a, r, neu);
        geaendert.push_back(r);
    }
    // Cells are redrawn only after all rows are computed, with Warten(7) between them to show the
    // progress.
    for (int r : geaendert) {
        FDialoge.ZelleZeichnen(a, r);
        Warten(7);
    }
    if (!geaendert.empty()) FModell.GeandertSetzen(true);
    // The plan grows up to the target trip, never beyond its 750 trips.
    const int ziel = a + EditorParameter.Uebersprung;
    // For example, at trip 10 of 10 with Uebersprung 1, an empty trip 11 is appended.
    if (ziel > plan.GetFahrtenAnzahl()) {
        const int bis = std::min(ziel, TLinienPlan::MaxFahrten);
        while (plan.GetFahrtenAnzahl() < bis) plan.FahrtEinfugen(plan.GetFahrtenAnzahl() + 1);
        FModell.GeandertSetzen(true);
        FSicht.Aktualisieren();
    }
    // AutoZeileOben is clamped into 1..row count before the cursor moves to the target trip.
    FSicht.ZelleAnsteuern(ziel, std::clamp(EditorParameter.AutoZeileOben, 1, plan.GetHStAnz()), true);
}
