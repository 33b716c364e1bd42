// The cell, row and trip commands of the editor: they change the grid of the working copy directly.
#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/FahrplanEditor.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"

namespace {

// The mark arrays are indexed 1..n like the trips and rows they follow.
template <std::size_t N>
void MarkenEinfuegen(std::array<bool, N>& marken, int p) {
    // Index 0 is unused; a p outside 1..N-1 leaves the marks unchanged.
    if (p < 1 || p >= static_cast<int>(N)) return;
    // Marks from p on move up one slot, the last one drops off, and slot p becomes unmarked for
    // the new trip or row.
    for (int i = static_cast<int>(N) - 1; i > p; --i)
        marken[static_cast<std::size_t>(i)] = marken[static_cast<std::size_t>(i - 1)];
    marken[static_cast<std::size_t>(p)] = false;
}

template <std::size_t N>
void MarkenLoeschen(std::array<bool, N>& marken, int p) {
    if (p < 1 || p >= static_cast<int>(N)) return;
    // Marks above p move down one slot, and the freed last slot is cleared.
    for (int i = p; i < static_cast<int>(N) - 1; ++i)
        marken[static_cast<std::size_t>(i)] = marken[static_cast<std::size_t>(i + 1)];
    marken[N - 1] = false;
}

}  // namespace

void TFahrplanEditor::FahrtMarkenEinfuegen(int p) {
    MarkenEinfuegen(FModell.FahrtMarkiert, p);
    // A reference trip at or after p moves right with its trip. With reference 5, inserting at 3
    // or at 5 makes it 6.
    if (FModell.Referenzfahrt > 0 && FModell.Referenzfahrt >= p) ++FModell.Referenzfahrt;
}

void TFahrplanEditor::FahrtMarkenLoeschen(int p) {
    MarkenLoeschen(FModell.FahrtMarkiert, p);
    // Deleting the reference trip clears it; a later reference moves left by one.
    if (FModell.Referenzfahrt == p)
        FModell.Referenzfahrt = 0;
    else if (FModell.Referenzfahrt > p)
        --FModell.Referenzfahrt;
}

void TFahrplanEditor::HStMarkenEinfuegen(int p) {
    MarkenEinfuegen(FModell.HStMarkiert, p);
}

void TFahrplanEditor::HStMarkenLoeschen(int p) {
    MarkenLoeschen(FModell.HStMarkiert, p);
}

// The indexes are not checked here; ZeilenVerschieben passes only rows it has already checked.
void TFahrplanEditor::HStMarkenTauschen(int a, int b) {
    std::swap(FModell.HStMarkiert[static_cast<std::size_t>(a)],
              FModell.HStMarkiert[static_cast<std::size_t>(b)]);
}

// ---- shifts and flags ---------------------------------------------------------------------------------

void TFahrplanEditor::FahrtVerschieben(int minuten) {
    const int t = FSicht.AktuelleFahrt();
    const int r = FSicht.AktuelleHSt();
    // The checks come before ExplizitSetzen, so an invalid cursor leaves the working copy as it
    // was.
    if (!FahrtGueltig(t) || !HStGueltig(r)) return;
    ExplizitSetzen();
    Plan().ZeitenVerschieben(t, r, minuten);
    Geaendert();
}

void TFahrplanEditor::HStFlagUmschalten(std::uint16_t maske) {
    const int r = FSicht.AktuelleHSt();
    if (!HStGueltig(r)) return;
    ExplizitSetzen();
    // The new state is the opposite of what HatHStFlag reports for the mask.
    Plan().SetHStFlag(r, maske, !Plan().HatHStFlag(r, maske));
    Geaendert();
}

void TFahrplanEditor::HStBuchstabeWechseln(bool vorwaerts) {
    const int r = FSicht.AktuelleHSt();
    if (!HStGueltig(r)) return;
    ExplizitSetzen();
    Plan().HStBuchstabeWechseln(r, vorwaerts);
    Geaendert();
}

void TFahrplanEditor::FahrtBitUmschalten(std::uint8_t bit) {
    const int t = FSicht.AktuelleFahrt();
    if (!FahrtGueltig(t)) return;
    ExplizitSetzen();
    // XOR flips the given bits of the current trip's FahrtByte.
    Plan().FahrtByte[static_cast<std::size_t>(t)] ^= bit;
    Geaendert();
}

// ---- trips --------------------------------------------------------------------------------------------

void TFahrplanEditor::SpalteEinfugen() {
    TLinienPlan& plan = Plan();
    // When the plan is full the command does nothing.
    if (plan.GetFahrtenAnzahl() >= TLinienPlan::MaxFahrten) return;
    ExplizitSetzen();
    const int t = FSicht.AktuelleFahrt();
    // The insert point is clamped into 1..trip count. A cursor beyond the last trip inserts before
    // the last, and an empty plan inserts at 1.
    const int p = std::max(1, std::min(t, plan.GetFahrtenAnzahl()));
    plan.FahrtEinfugen(p);
    FahrtMarkenEinfuegen(p);
    Geaendert();
}

void TFahrplanEditor::SpalteLoschen() {
    const int t = FSicht.AktuelleFahrt();
    const int r = FSicht.AktuelleHSt();
    if (!FahrtGueltig(t)) return;
    // This is read before FahrtMarkenLoeschen, because that call clears the reference trip when it
    // is t.
    const bool referenz = FModell.Referenzfahrt == t;
    FahrtMarkenLoeschen(t);
    ExplizitSetzen();
    Plan().FahrtLoschen(t);
    Geaendert();
    // Only after the reference trip is deleted is the cursor set again to the same cell.
    if (referenz) FSicht.ZelleAnsteuern(t, r, true);
}

void TFahrplanEditor::SpalteTauschen(bool nachLinks) {
    const int t = FSicht.AktuelleFahrt();
    if (!FahrtGueltig(t)) return;
    // The neighbour must exist, so the first trip cannot go left and the last cannot go right.
    const int u = nachLinks ? t - 1 : t + 1;
    if (!FahrtGueltig(u)) return;
    ExplizitSetzen();
    Plan().FahrtenTauschen(t, u);
    std::swap(FModell.FahrtMarkiert[static_cast<std::size_t>(t)],
              FModell.FahrtMarkiert[static_cast<std::size_t>(u)]);
    Geaendert();
    // The cursor follows the moved trip to its new column.
    FSicht.ZelleAnsteuern(u, FSicht.AktuelleHSt(), true);
}

// ---- rows ---------------------------------------------------------------------------------------------

void TFahrplanEditor::ZeileEinfugen() {
    TLinienPlan& plan = Plan();
    // When the row limit is reached the command does nothing.
    if (plan.GetHStAnz() >= TLinienPlan::MaxHSt) return;
    ExplizitSetzen();
    const int p = std::max(1, std::min(FSicht.AktuelleHSt(), plan.GetHStAnz()));
    plan.HStEinfugen(p);
    HStMarkenEinfuegen(p);
    Geaendert();
}

void TFahrplanEditor::ZeileDuplizieren() {
    TLinienPlan& plan = Plan();
    // The command needs at least one row and room for one more.
    if (plan.GetHStAnz() >= TLinienPlan::MaxHSt || plan.GetHStAnz() < 1) return;
    ExplizitSetzen();
    const int r = std::max(1, std::min(FSicht.AktuelleHSt(), plan.GetHStAnz()));
    // An empty row is inserted at r, which pushes the original down to q = r + 1; its stop
    // numbers, flags and attribute are then copied back into r.
    plan.HStEinfugen(r);
    HStMarkenEinfuegen(r);
    const int q = r + 1;
    plan.HStNummer[static_cast<std::size_t>(r)] = plan.HStNummer[static_cast<std::size_t>(q)];
    plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)] =
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(q)];
    // The stop caches of the new row are set to nullptr, not copied from q.
    plan.HaltestelleCacheSetzen(r, nullptr);
    plan.ZweitHaltestelleCacheSetzen(r, nullptr);
    plan.SetHStFlags(r, plan.GetHStFlags(q));
    plan.HStAttribute.SetAttribut(r, plan.HStAttribute.GetAttribut(q));
    // Only VTag 8 or 9 plans copy the values of every trip; other plans leave the times to
    // AufenthaltKorrigieren.
    if (plan.VTag == 8 || plan.VTag == 9) {
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) plan.SetZeit(f, r, plan.GetZeit(f, q));
        Geaendert();
    } else {
        AufenthaltKorrigieren();
    }
    // The cursor ends on r + 1, the original row.
    FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), r + 1, true);
}

void TFahrplanEditor::ZeileLoschen() {
    const int r = FSicht.AktuelleHSt();
    if (!HStGueltig(r)) return;
    // The marks move before the row itself is deleted, both at index r.
    HStMarkenLoeschen(r);
    ExplizitSetzen();
    Plan().HStLoschen(r);
    Geaendert();
}

void TFahrplanEditor::ZeilenVerschieben(bool nachOben) {
    TLinienPlan& plan = Plan();
    const int r = FSicht.AktuelleHSt();
    const int anzahl = plan.GetHStAnz();
    // Moving up needs r of at least 2; moving down needs r below the last row.
    if (!HStGueltig(r) || (nachOben && r < 2) || (!nachOben && r >= anzahl)) return;
    ExplizitSetzen();
    const int richtung = nachOben ? -1 : 1;
    auto markiert = [this](int h) { return FModell.HStMarkiert[static_cast<std::size_t>(h)]; };
    // An unmarked current row swaps with its neighbour. A marked one moves the whole unbroken run
    // of marked rows around it.
    if (!markiert(r)) {
        plan.HStTauschen(r, r + richtung);
        HStMarkenTauschen(r, r + richtung);
    } else {
        int erste = r;
        int letzte = r;
        while (erste > 1 && markiert(erste - 1)) --erste;
        while (letzte < anzahl && markiert(letzte + 1)) ++letzte;
        // A block already at the edge stays put, though ExplizitSetzen has already run.
        if ((nachOben && erste == 1) || (!nachOben && letzte == anzahl)) return;
        if (nachOben) {
            // Swapping from the top of the block down lets each row pass the one above. With rows
            // 3-5 marked, the old row 2 ends up at 5.
            for (int h = erste; h <= letzte; ++h) {
                plan.HStTauschen(h, h - 1);
                HStMarkenTauschen(h, h - 1);
            }
        } else {
            // Moving down goes from the bottom of the block so that no row is swapped twice.
            for (int h = letzte; h >= erste; --h) {
                plan.HStTauschen(h, h + 1);
                HStMarkenTauschen(h, h + 1);
            }
        }
    }
    Geaendert();
    // The cursor follows the current row by one step.
    FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), r + richtung, true);
}

// ---- cells --------------------------------------------------------------------------------------------

void TFahrplanEditor::ZellenVerschiebenAlle(bool vertikal, bool einfuegen) {
    TLinienPlan& plan = Plan();
    const int t = FSicht.AktuelleFahrt();
    const int r = FSicht.AktuelleHSt();
    if (!FahrtGueltig(t) || !HStGueltig(r)) return;
    bool behandelt = false;
    if (vertikal) {
        // The current trip is always marked and so always treated; the mark stays set afterwards.
        FModell.FahrtMarkiert[static_cast<std::size_t>(t)] = true;
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
            if (!FModell.FahrtMarkiert[static_cast<std::size_t>(f)]) continue;
            if (einfuegen)
                plan.ZelleVertikalEinfugen(f, r);
            else
                plan.ZelleVertikalLoschen(f, r);
            behandelt = true;
        }
    } else {
        // In the same way the current row joins the marked rows and stays marked.
        FModell.HStMarkiert[static_cast<std::size_t>(r)] = true;
        for (int h = 1; h <= plan.GetHStAnz(); ++h) {
            if (!FModell.HStMarkiert[static_cast<std::size_t>(h)]) continue;
            if (einfuegen)
                plan.ZelleHorizontalEinfugen(t, h);
            else
                plan.ZelleHorizontalLoschen(t, h);
            behandelt = true;
        }
    }
    if (behandelt) FModell.GeandertSetzen(true);
    FSicht.Aktualisieren();
}

void TFahrplanEditor::ZellenVertikalEinfugen() {
    ZellenVerschiebenAlle(true, true);
}

void TFahrplanEditor::ZellenVertikalLoschen() {
    ZellenVerschiebenAlle(true, false);
}

void TFahrplanEditor::ZellenHorizontalEinfugen() {
    ZellenVerschiebenAlle(false, true);
}

void TFahrplanEditor::ZellenHorizontalLoschen() {
    ZellenVerschiebenAlle(false, false);
}

void TFahrplanEditor::ZeitenZumNachbarn(bool anheben) {
    TLinienPlan& plan = Plan();
    const int t = FSicht.AktuelleFahrt();
    if (!FahrtGueltig(t)) return;
    FModell.FahrtMarkiert[static_cast<std::size_t>(t)] = true;
    bool bewegt = false;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        if (!FModell.FahrtMarkiert[static_cast<std::size_t>(f)]) continue;
        // The window counts as changed only when ZeitenAnheben or ZeitenAbsenken reports a move
        // for some trip.
        if (anheben ? plan.ZeitenAnheben(f) : plan.ZeitenAbsenken(f)) bewegt = true;
    }
    if (bewegt) FModell.GeandertSetzen(true);
    FSicht.Aktualisieren();
}

void TFahrplanEditor::ZeitenAnheben() {
    ZeitenZumNachbarn(true);
}

void TFahrplanEditor::ZeitenAbsenken() {
    ZeitenZumNachbarn(false);
}

void TFahrplanEditor::ZielanzeigeUndNachRechts() {
    TLinienPlan& plan = Plan();
    const int t = FSicht.AktuelleFahrt();
    const int r = FSicht.AktuelleHSt();
    if (!FahrtGueltig(t) || !HStGueltig(r)) return;
    // Without a Haltestellen table the name is empty.
    const std::string name = plan.Haltestellen
                                 ? plan.Haltestellen->GetName(plan.HStNummer[static_cast<std::size_t>(r)])
                                 : std::string();
    // The command is allowed only in rows whose name HaltestellenNamenArt classes as 3.
    if (HaltestellenNamenArt(name) != 3) {
        MyMessageDlg(
            "Dieser Befehl kann nur in Zeilen verwendet werden, in der statt einer Haltestelle eine "
            "besondere Zielanzeige eingetragen ist.",
            mdFehler, Knopf(mbOK), 0);
        return;
    }
    ExplizitSetzen();
    // The window is marked changed only when the cell did not hold the marker already.
    const bool war = plan.GetZeit(t, r) == ZielanzeigeMarke;
    plan.SetZeit(t, r, ZielanzeigeMarke);
    if (!war) FModell.GeandertSetzen(true);
    FSicht.Aktualisieren();
    // The cursor moves right only when a trip exists there; on the last trip it stays.
    if (t < plan.GetFahrtenAnzahl()) FSicht.ZelleAnsteuern(t + 1, r, true);
}

void TFahrplanEditor::ZeitLoschenUndNachRechts() {
    TLinienPlan& plan = Plan();
    const int t = FSicht.AktuelleFahrt();
    const int r = FSicht.AktuelleHSt();
    if (!FahrtGueltig(t) || !HStGueltig(r)) return;
    ExplizitSetzen();
    // Clearing an already empty cell does not mark the window changed.
    const bool hatteWert = plan.GetZeit(t, r) != -1;
    plan.SetZeit(t, r, -1);
    if (hatteWert) FModell.GeandertSetzen(true);
    FSicht.Aktualisieren();
    if (t < plan.GetFahrtenAnzahl()) FSicht.ZelleAnsteuern(t + 1, r, true);
}
