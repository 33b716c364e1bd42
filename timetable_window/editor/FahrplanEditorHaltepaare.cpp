// Stop pairs (arrival and departure row of one stop) and on-demand stops in the editor.
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/FahrplanEditor.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"

namespace {

// Where a trip's time values lie relative to the time in one row: the times are ordered by their stored
// value, and among equal values the upper row is the earlier one.
struct TZeitLage {
    bool Frueher = false;  // the trip has a time before this one
    bool Spaeter = false;  // and one after it
};

// The trip's value in row hst is compared with the time values of every other row, and cells
// without a time value are skipped. Equal values are ordered by row. With 500 in row 1 and 510 in
// rows 2 and 3, row 2 gets Frueher from row 1 and Spaeter from row 3. When only one row holds a
// time, both flags stay false.
TZeitLage ZeitLage(const TLinienPlan& plan, int fahrt, int hst) {
    TZeitLage lage;
    const int wert = plan.GetZeit(fahrt, hst);
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        if (r == hst) continue;
        const int w = plan.GetZeit(fahrt, r);
        if (!IstZeitwert(w)) continue;
        if (w < wert || (w == wert && r < hst)) lage.Frueher = true;
        if (w > wert || (w == wert && r > hst)) lage.Spaeter = true;
    }
    return lage;
}

// Rows i and i + 1 count as one stop's arrival and departure when the assigned stop number and the
// Haltepunkt match. HStNummer itself is not compared here.
bool IstPaar(const TLinienPlan& plan, int i) {
    return plan.ZugeordneteHStNummer[static_cast<std::size_t>(i)] ==
               plan.ZugeordneteHStNummer[static_cast<std::size_t>(i + 1)] &&
           plan.GetHaltepunkt(i) == plan.GetHaltepunkt(i + 1);
}

// Unlike IstPaar, this compares both HStNummer and ZugeordneteHStNummer and ignores the
// Haltepunkt.
bool IstDoppelt(const TLinienPlan& plan, int a, int b) {
    return plan.HStNummer[static_cast<std::size_t>(a)] == plan.HStNummer[static_cast<std::size_t>(b)] &&
           plan.ZugeordneteHStNummer[static_cast<std::size_t>(a)] ==
               plan.ZugeordneteHStNummer[static_cast<std::size_t>(b)];
}

// The stop pair in rows i and i + 1 holds a time only in its lower row. A trip whose only time stands
// here keeps it.
void NurUntenKorrigieren(TLinienPlan& plan, int f, int i) {
    const int l = i + 1;
    const TZeitLage lageUnten = ZeitLage(plan, f, l);
    // A time with nothing before and nothing after it is the trip's only time, and it stays where
    // it is.
    if (!lageUnten.Frueher && !lageUnten.Spaeter) return;
    // Only -1 counts as an empty upper row. If a time comes earlier, the arrival row takes the
    // lower row's value.
    if (plan.GetZeit(f, i) == -1 && lageUnten.Frueher) plan.SetZeit(f, i, plan.GetZeit(f, l));
    // If nothing comes later, the lower time is cleared, so at the trip's end only the upper
    // (arrival) row keeps a time. For example, 700 in row 3 and 720 only in row 6 of the pair 5/6
    // becomes 720 in row 5 and -1 in row 6.
    if (!lageUnten.Spaeter) plan.SetZeit(f, l, -1);
}

// Only in its upper row.
void NurObenKorrigieren(TLinienPlan& plan, int f, int i) {
    const int l = i + 1;
    const TZeitLage lageOben = ZeitLage(plan, f, i);
    // The lower row gets the upper time unless the pair is the trip's end (earlier times but none
    // later). Only a lower row holding -1 is filled.
    if (plan.GetZeit(f, l) == -1 && !(!lageOben.Spaeter && lageOben.Frueher))
        plan.SetZeit(f, l, plan.GetZeit(f, i));
    // With nothing earlier, the pair starts the trip and the upper row is cleared. For example,
    // 600 in the upper row and 610 further down becomes -1 above and 600 below.
    if (!lageOben.Frueher) plan.SetZeit(f, i, -1);
}

// The same time in both rows: the arrival goes at the trip's start, the departure at its end.
void GleicheZeitenKorrigieren(TLinienPlan& plan, int f, int i) {
    const int l = i + 1;
    const TZeitLage lageOben = ZeitLage(plan, f, i);
    const TZeitLage lageUnten = ZeitLage(plan, f, l);
    if (!lageUnten.Spaeter) plan.SetZeit(f, l, -1);
    if (!lageOben.Frueher) plan.SetZeit(f, i, -1);
    // A trip whose only times are this equal pair loses both. For example, 900/900: lageUnten has
    // no Spaeter, so the lower row is cleared, and lageOben has no Frueher, so the upper row is
    // cleared too. The user is warned about this.
    if (plan.GetZeit(f, i) == -1 && plan.GetZeit(f, l) == -1)
        MyMessageDlg("Auf Fahrt " + std::to_string(f) + " wurden alle Zeiten gelöscht.", mdWarnung,
                     Knopf(mbOK), 0);
}

// The times of trip f at the stop pair in rows i and i + 1.
void AufenthaltDerFahrtKorrigieren(TLinienPlan& plan, int f, int i) {
    const int l = i + 1;
    const int u = plan.GetZeit(f, i);
    const int w = plan.GetZeit(f, l);
    const bool mitOben = IstZeitwert(u);
    const bool mitUnten = IstZeitwert(w);
    // Neither row holds a time value, so this trip is left alone.
    if (!mitOben && !mitUnten) return;
    if (!mitOben) {
        NurUntenKorrigieren(plan, f, i);
    } else if (!mitUnten) {
        NurObenKorrigieren(plan, f, i);
    } else if (u == w) {
        GleicheZeitenKorrigieren(plan, f, i);
    } else if (!(ZeitLage(plan, f, l).Spaeter && ZeitLage(plan, f, i).Frueher)) {
        MyMessageDlg("Auf Fahrt " + std::to_string(f) + " sind zwei unterschiedliche " +
                         "Zeiten bei Aufenthalt am Anfang oder Ende der Fahrt eingetragen. " +
                         "Dies muss von Hand bearbeitet werden",
                     mdWarnung, Knopf(mbOK), 0);
    }
}

}  // namespace

int TFahrplanEditor::PartnerAbfragen(int a, int b, bool oben) {
    const TLinienPlan& plan = Plan();
    // The flags are compared with the HStNichtSortiert bit masked out, so a difference in that bit
    // alone still counts as equal.
    const bool flagsGleich =
        ((plan.GetHStFlags(a) ^ plan.GetHStFlags(b)) & ~TLinienPlan::HStNichtSortiert) == 0;
    // Matching flags and attributes answer mrYes without a dialog. Otherwise the answer of the
    // yes/no/cancel dialog is returned as it is.
    if (flagsGleich && plan.HStAttribute.IstGleich(a, b)) return mrYes;
    return MyMessageDlg(
        std::string("Eigenschaften stimmen nicht mit der ") + (oben ? "darüber" : "darunter") +
            " liegenden Haltestelle überein. Trotzdem löschen und dabei als gleich betrachten?",
        mdWarnung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0);
}

void TFahrplanEditor::DoppelteZeileLoschen() {
    TLinienPlan& plan = Plan();
    const int a = FSicht.AktuelleHSt();
    if (!HStGueltig(a)) return;
    int oben = 0;
    int unten = 0;
    if (a > 1 && IstDoppelt(plan, a, a - 1)) {
        const int antwort = PartnerAbfragen(a, a - 1, true);
        // Any answer other than yes or no, such as cancel, aborts the whole command before
        // anything changes, even if the upper partner was already accepted.
        if (antwort != mrYes && antwort != mrNo) return;
        if (antwort == mrYes) oben = a - 1;
    }
    if (a < plan.GetHStAnz() && IstDoppelt(plan, a, a + 1)) {
        const int antwort = PartnerAbfragen(a, a + 1, false);
        if (antwort != mrYes && antwort != mrNo) return;
        if (antwort == mrYes) unten = a + 1;
    }
    if (oben == 0 && unten == 0) return;
    ExplizitSetzen();
    for (int partner : {oben, unten}) {
        if (partner == 0) continue;
        // A partner takes the deleted row's time only where it holds -1, so its own entries win.
        // When both partners are accepted, both are filled.
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
            if (plan.GetZeit(f, partner) == -1) plan.SetZeit(f, partner, plan.GetZeit(f, a));
    }
    // The row marks are removed while a still names the row that plan.HStLoschen removes next.
    HStMarkenLoeschen(a);
    plan.HStLoschen(a);
    Geaendert();
}

void TFahrplanEditor::AufenthaltKorrigieren() {
    ExplizitSetzen();
    TLinienPlan& plan = Plan();
    // The loop stops one row short of the last, so row i + 1 always exists.
    for (int i = 1; i < plan.GetHStAnz(); ++i) {
        if (!IstPaar(plan, i)) continue;
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) AufenthaltDerFahrtKorrigieren(plan, f, i);
    }
    Geaendert();
}

void TFahrplanEditor::BedarfHalteSetzen(int vorzeichen) {
    TLinienPlan& plan = Plan();
    const int t = FSicht.AktuelleFahrt();
    if (!FahrtGueltig(t)) return;
    ExplizitSetzen();
    // Whether entries existed is read before this trip's entries of this sign are removed. That
    // way the message at the end only appears when the command emptied the list.
    const bool hatte = plan.BedarfHalte.Count() > 0;
    plan.BedarfHalte.EintrageLoschen(vorzeichen, t);
    int h = 1;
    // Each run of consecutive marked rows becomes one entry from h to bis. Marks on rows 2, 3, 4
    // and 7 give the entries (2, 4) and (7, 7). With no marked rows, the trip's entries of this
    // sign are simply removed.
    while (h <= plan.GetHStAnz()) {
        if (!FModell.HStMarkiert[static_cast<std::size_t>(h)]) {
            ++h;
            continue;
        }
        int bis = h;
        while (bis < plan.GetHStAnz() && FModell.HStMarkiert[static_cast<std::size_t>(bis + 1)]) ++bis;
        plan.BedarfHalte.EintragHinzufugen(vorzeichen, t, h, bis);
        h = bis + 1;
    }
    Geaendert();
    if (hatte && plan.BedarfHalte.Count() == 0)
        FDialoge.KurzMeldung("Fahrplan enthält keine Nur-Einstieg- oder Nur-Ausstieg-Halte mehr.");
}

void TFahrplanEditor::ZeitmarkenZuBedarfHalten() {
    TLinienPlan& plan = Plan();
    // The user is only asked when entries already exist, and anything other than mrOk cancels
    // before anything is converted.
    if (plan.BedarfHalte.Count() > 0 &&
        MyMessageDlg("Vorhandene Bedarfshalte (nur zum Aussteigen oder nur zum Einsteigen) werden gelöscht. "
                     "Uhrzeiten mit 10000er Zeiten werden zu Nur-Ausstieg-Halten, 20000er Uhrzeiten zu "
                     "Nur-Einstieg-Halten.",
                     mdWarnung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return;
    ExplizitSetzen();
    plan.ZeitenZuBedarfHalte();
    // Normalisieren runs on the entries that ZeitenZuBedarfHalte just produced.
    plan.BedarfHalte.Normalisieren();
    Geaendert();
}
