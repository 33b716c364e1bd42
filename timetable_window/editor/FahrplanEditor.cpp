/*
 * Carries out the line-timetable editor's commands on the window's plan. Each command takes the
 * current cell from the view, fills a data object from the plan, runs its dialog through the
 * dialog interface and writes the confirmed values back. Confirmed edits set the plan's times
 * model to 1 and raise the model's changed flag, in most commands only when a value really
 * differs, and then refresh the view. Several commands repeat while the dialog asks for the next
 * trip or row and then offer to copy the changed fields to all marked trips or stops. The model
 * also records which field changed first.
 */
#include "timetable_window/editor/FahrplanEditor.h"

#include <charconv>
#include <limits>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/EditorZeitEingabeDaten.h"
#include "timetable_window/editor/FahrtAttributeEingebenDaten.h"
#include "timetable_window/editor/FussnoteEingebenDaten.h"
#include "timetable_window/editor/FussnoteErsetzenDaten.h"
#include "timetable_window/editor/GrunddatenEingebenDaten.h"
#include "timetable_window/editor/HStAttributeEingebenDaten.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"
#include "timetable_window/fenster/ZeitenPruefung.h"

namespace {

// A plan without a stop table gives the empty name; the static keeps the returned reference valid.
const std::string& EditorHStName(const TLinienPlan& plan, std::int32_t nr) {
    static const std::string leer;
    return plan.Haltestellen ? plan.Haltestellen->GetName(nr) : leer;
}

// The code of the first basic-data field whose new value differs from the plan, 0 when none does.
int ErstesGeaendertesGrundfeld(const TLinienPlan& plan, const TGrunddatenEingebenDaten& d) {
    // Fields are compared in a fixed order, so when both the line and a colour change, the line's
    // code is returned.
    if (d.Linie != plan.Linie) return gfLinie;
    if (d.VTag != plan.VTag) return gfVTag;
    if (d.Geltungszeit != plan.Geltungszeit) return gfGeltungszeit;
    if (d.LinFussnote != plan.LinFussnote) return gfFussnote;
    if (d.ExtLinie != plan.ExtLinie) return gfExtLinie;
    if (d.VMittel != plan.VMittel) return gfVMittel;
    if (d.Form != plan.Form) return gfForm;
    if (d.Farbe != plan.Farbe1) return gfFarbe;
    if (d.Farbe2 != plan.Farbe2) return gfFarbe2;
    if (d.SpecSymbol != plan.Symbol) return gfSpecSymbol;
    if (d.AliasLinien != plan.AliasLinien) return gfAliasLinien;
    if (d.Verlauf != plan.Verlauf) return gfVerlauf;
    if (d.Kurzverlauf != plan.KurzVerlauf) return gfKurzverlauf;
    return gfKeines;
}

// The code of the first trip-attribute field found different (FA footnote first, then the record, then
// the flag bits the dialog offers), 0 when none is.
int ErstesGeaendertesFahrtfeld(const TFahrtAttributeEingebenDaten& neu,
                               const TFahrtAttributeEingebenDaten& alt) {
    const TFahrtattribut& n = neu.Attribut;
    const TFahrtattribut& a = alt.Attribut;
    // The FA footnote is tested before the record's other fields, so its code 6 wins over codes 1
    // to 5.
    if (n.FussnoteFA != a.FussnoteFA) return 6;
    if (n.VMittel != a.VMittel) return 1;
    if (n.Linie != a.Linie) return 2;
    if (n.Zug != a.Zug) return 3;
    if (n.Kurs != a.Kurs) return 4;
    if (n.Kapazitat != a.Kapazitat) return 5;
    // Flag bits 16 and 32 are not compared; codes 7 to 12 follow the order of this list, so bit 64
    // gives 11.
    constexpr std::uint32_t bits[] = {1, 2, 4, 8, 64, 128};
    for (int i = 0; i < 6; ++i)
        if ((neu.Flags ^ alt.Flags) & bits[i]) return 7 + i;
    return 0;
}

// Compares the same six record fields that the copy to marked trips handles.
bool AttributGleich(const TFahrtattribut& a, const TFahrtattribut& b) {
    return a.VMittel == b.VMittel && a.Linie == b.Linie && a.Zug == b.Zug && a.Kurs == b.Kurs &&
           a.Kapazitat == b.Kapazitat && a.FussnoteFA == b.FussnoteFA;
}

// True only for the Yes button; any other answer counts as No.
bool JaGefragt(const std::string& frage) {
    return MyMessageDlg(frage, mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes;
}

bool IrgendeineFahrtMarkiert(const TFahrplanFensterModell& m) {
    // Scans the whole marking array up to MaxFahrten, not only the plan's trips.
    for (int f = 1; f <= TFahrplanFensterModell::MaxFahrten; ++f)
        if (m.FahrtMarkiert[static_cast<std::size_t>(f)]) return true;
    return false;
}

bool IrgendeineHStMarkiert(const TFahrplanFensterModell& m) {
    for (int h = 1; h <= TFahrplanFensterModell::MaxHSt; ++h)
        if (m.HStMarkiert[static_cast<std::size_t>(h)]) return true;
    return false;
}

}  // namespace

TFahrplanEditor::TFahrplanEditor(TFahrplanFensterModell& modell, TFahrplanFensterSicht& sicht,
                                 TFahrplanEditorDialoge& dialoge)
    : FModell(modell), FSicht(sicht), FDialoge(dialoge) {}

TLinienPlan& TFahrplanEditor::Plan() const {
    return FModell.Plan();
}

bool TFahrplanEditor::FahrtGueltig(int fahrt) const {
    return fahrt >= 1 && fahrt <= Plan().GetFahrtenAnzahl();
}

bool TFahrplanEditor::HStGueltig(int hst) const {
    return hst >= 1 && hst <= Plan().GetHStAnz();
}

void TFahrplanEditor::ExplizitSetzen() {
    Plan().SetZeitenModell(1);
}

// For edits that count as a change without a comparison: the flag and a full refresh in one step.
void TFahrplanEditor::Geaendert() {
    FModell.GeandertSetzen(true);
    FSicht.Aktualisieren();
}

// Moves along the input direction: direction 1 goes to the next trip, any other value to the next
// row; at the last trip or row the cursor stays.
void TFahrplanEditor::CursorWeiter(int fahrt, int hst) {
    if (FModell.Eingaberichtung == 1) {
        if (fahrt < Plan().GetFahrtenAnzahl()) FSicht.ZelleAnsteuern(fahrt + 1, hst, true);
    } else if (hst < Plan().GetHStAnz()) {
        FSicht.ZelleAnsteuern(fahrt, hst + 1, true);
    }
}

// ---- basic data ---------------------------------------------------------------------------------------

void TFahrplanEditor::GrunddatenBearbeiten(int fokus) {
    TLinienPlan& plan = Plan();
    TGrunddatenEingebenDaten d = GrunddatenAusPlan(plan);
    if (!FDialoge.Grunddaten(fokus, d)) return;
    // An empty external key is filled from the line key without its direction part before the
    // comparison, so this counts as a change of the external key.
    if (d.ExtLinie.empty()) d.ExtLinie = LinieOhneRichtung(d.Linie);
    FModell.GrunddatenFeld = ErstesGeaendertesGrundfeld(plan, d);
    if (d.Linie != plan.Linie || d.VTag != plan.VTag) FModell.LinieOderVTagGeandert = true;
    plan.Linie = d.Linie;
    plan.VTag = d.VTag;
    plan.Geltungszeit = d.Geltungszeit;
    plan.LinFussnote = d.LinFussnote;
    plan.ExtLinie = d.ExtLinie;
    plan.VMittel = d.VMittel;
    plan.Form = d.Form;
    plan.Farbe1 = d.Farbe;
    plan.Farbe2 = d.Farbe2;
    plan.Symbol = d.SpecSymbol;
    plan.Verlauf = d.Verlauf;
    plan.KurzVerlauf = d.Kurzverlauf;
    plan.AliasLinien = d.AliasLinien;
    // All fields are written back even when unchanged, and Geaendert marks the plan changed in any
    // case.
    ExplizitSetzen();
    Geaendert();
}

// ---- one time -----------------------------------------------------------------------------------------

void TFahrplanEditor::ZeitEingeben() {
    // Nothing happens outside edit mode or on an invalid cell.
    if (!FModell.IstEditModus()) return;
    const int fahrt = FSicht.AktuelleFahrt();
    const int hst = FSicht.AktuelleHSt();
    if (!FahrtGueltig(fahrt) || !HStGueltig(hst)) return;
    TLinienPlan& plan = Plan();
    TEditorZeitEingabeDaten d;
    d.Wert = plan.GetZeit(fahrt, hst);
    d.AllesMarkieren = true;
    if (!FDialoge.Zeit(fahrt, hst, d, ZeitEingabeTitel(plan, fahrt))) return;
    // The value from the dialog is checked again against the plan's type; a refused value leaves
    // the cell and the cursor as they were.
    if (!ZellenWertPruefen(plan.VTag, std::to_string(d.Wert), d.Wert)) return;
    ExplizitSetzen();
    // The plan is written only when the value differs, but the cell is redrawn and the cursor
    // moved either way.
    if (d.Wert != plan.GetZeit(fahrt, hst)) {
        plan.SetZeit(fahrt, hst, d.Wert);
        FModell.GeandertSetzen(true);
    }
    FDialoge.ZelleZeichnen(fahrt, hst);
    CursorWeiter(fahrt, hst);
}

// ---- stops --------------------------------------------------------------------------------------------

void TFahrplanEditor::HaltestellenEingeben(int hst) {
    // A given row other than the current one is made current first; 0 or an invalid row keeps the
    // current cell.
    if (hst > 0 && hst != FSicht.AktuelleHSt() && HStGueltig(hst))
        FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), hst, true);
    while (true) {
        TLinienPlan& plan = Plan();
        const int n = FSicht.AktuelleHSt();
        if (!HStGueltig(n)) return;
        int schritt = 0;
        // A result of 0 ends the command; schritt 1 goes on to the next row, -1 back to the
        // previous one, anything else stops after this row.
        const std::int32_t nr =
            FDialoge.Haltestelle("Haltestelle eingeben", std::to_string(n) + ". Hal&testelle", schritt,
                                 plan.HStNummer[static_cast<std::size_t>(n)]);
        if (nr == 0) return;
        ExplizitSetzen();
        // The connection-row mark follows the chosen stop's name kind (4) on every confirmation,
        // even when the number is unchanged.
        plan.SetAnschlusszeile(n, HaltestellenNamenArt(EditorHStName(plan, nr)) == 4);
        if (nr != plan.HStNummer[static_cast<std::size_t>(n)]) {
            FModell.GeandertSetzen(true);
            plan.HStNummer[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(nr);
            plan.ZugeordneteHStNummer[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(nr);
            // Both stop caches of the row are cleared so that neither refers to the previous
            // number.
            plan.HaltestelleCacheSetzen(n, nullptr);
            plan.ZweitHaltestelleCacheSetzen(n, nullptr);
        }
        bool weiter = false;
        if (schritt == 1) {
            // Stepping on from the last row appends a row while the plan has fewer than MaxHSt, so
            // entry can go on downward; at the limit the loop ends.
            if (n == plan.GetHStAnz() && plan.GetHStAnz() < TLinienPlan::MaxHSt) {
                plan.HStEinfugen(plan.GetHStAnz() + 1);
                FModell.GeandertSetzen(true);
                FSicht.Aktualisieren();
            }
            if (n < plan.GetHStAnz()) {
                FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), n + 1, true);
                weiter = true;
            }
        } else if (schritt == -1 && n > 1) {
            FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), n - 1, true);
            weiter = true;
        }
        // The view is refreshed and pending events are handled before the next dialog opens.
        FSicht.Aktualisieren();
        EreignissePumpen();
        if (!weiter) return;
    }
}

void TFahrplanEditor::ZugeordneteHaltestelleEingeben(int hst) {
    // The same stop dialog for the assigned stop, shown once only; its schritt answer is ignored.
    if (hst > 0 && hst != FSicht.AktuelleHSt() && HStGueltig(hst))
        FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), hst, true);
    TLinienPlan& plan = Plan();
    const int n = FSicht.AktuelleHSt();
    if (!HStGueltig(n)) return;
    int schritt = 0;
    const std::int32_t nr =
        FDialoge.Haltestelle("Zugeordnete Haltestelle eingeben", "Zugeordnete Hal&testelle", schritt,
                             plan.ZugeordneteHStNummer[static_cast<std::size_t>(n)]);
    if (nr == 0) return;
    if (nr != plan.ZugeordneteHStNummer[static_cast<std::size_t>(n)]) {
        ExplizitSetzen();
        FModell.GeandertSetzen(true);
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(nr);
        // Unlike a new stop number, this leaves the row's first stop cache and its connection mark
        // alone.
        plan.ZweitHaltestelleCacheSetzen(n, nullptr);
    }
    FSicht.Aktualisieren();
}

// ---- footnotes ----------------------------------------------------------------------------------------

void TFahrplanEditor::FussnoteBearbeiten(int fahrt) {
    if (fahrt > 0 && fahrt != FSicht.AktuelleFahrt() && FahrtGueltig(fahrt))
        FSicht.ZelleAnsteuern(fahrt, FSicht.AktuelleHSt(), true);
    TLinienPlan& plan = Plan();
    while (true) {
        const int t = FSicht.AktuelleFahrt();
        if (!FahrtGueltig(t)) return;
        TFussnoteEingebenDaten d;
        d.FahrtNr = t;
        // The dialog starts from the trip's footnote 1; Naechste carries on with the next trip.
        d.Fussnote = plan.GetFussnote1(t);
        if (!FDialoge.Fussnote(d)) return;
        ExplizitSetzen();
        if (d.Fussnote != plan.GetFussnote1(t)) FModell.GeandertSetzen(true);
        // Written even when equal; only a real difference sets the changed flag.
        plan.SetFussnote1(t, d.Fussnote);
        FSicht.Aktualisieren();
        if (d.Naechste && t < plan.GetFahrtenAnzahl()) {
            FSicht.ZelleAnsteuern(t + 1, FSicht.AktuelleHSt(), true);
            continue;
        }
        // After the last dialog, the footnote just confirmed can go to all marked trips, the
        // current one included; each trip that differs marks the plan changed.
        if (IrgendeineFahrtMarkiert(FModell) &&
            JaGefragt("Fußnote #BBB" + std::to_string(d.Fussnote) +
                      "#bbb auch in alle anderen markierten Fahrten eintragen?")) {
            for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
                if (!FModell.FahrtMarkiert[static_cast<std::size_t>(f)]) continue;
                if (plan.GetFussnote1(f) != d.Fussnote) FModell.GeandertSetzen(true);
                plan.SetFussnote1(f, d.Fussnote);
            }
            FSicht.Aktualisieren();
        }
        return;
    }
}

void TFahrplanEditor::FussnoteErsetzen(int art) {
    // art 2 works on the FA footnote, any other art on footnote 1; the proposed search value is
    // the current trip's, and the replacement starts at 0.
    const int t = FSicht.AktuelleFahrt();
    if (!FahrtGueltig(t)) return;
    TLinienPlan& plan = Plan();
    auto lesen = [&](int f) { return art == 2 ? plan.GetFussnoteFA(f) : plan.GetFussnote1(f); };
    TFussnoteErsetzenDaten d;
    d.SuchFussnote = lesen(t);
    d.ErsatzFussnote = 0;
    if (!FDialoge.FussnoteErsetzen(d)) return;
    ExplizitSetzen();
    bool geaendert = false;
    // Every trip of the plan holding the search footnote is changed, marked or not; equal search
    // and replacement values still count as a change.
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        if (lesen(f) != d.SuchFussnote) continue;
        if (art == 2)
            plan.SetFussnoteFA(f, d.ErsatzFussnote);
        else
            plan.SetFussnote1(f, d.ErsatzFussnote);
        geaendert = true;
    }
    if (geaendert) FModell.GeandertSetzen(true);
    FSicht.Aktualisieren();
}

// Swaps footnote 1 and the FA footnote of the current trip, then on request of every other marked
// trip; the loop skips the current trip so that it is not swapped back.
void TFahrplanEditor::FussnotenTauschen() {
    const int t = FSicht.AktuelleFahrt();
    if (!FahrtGueltig(t)) return;
    TLinienPlan& plan = Plan();
    ExplizitSetzen();
    auto tauschen = [&plan](int f) {
        const int eins = plan.GetFussnote1(f);
        plan.SetFussnote1(f, plan.GetFussnoteFA(f));
        plan.SetFussnoteFA(f, eins);
    };
    tauschen(t);
    if (IrgendeineFahrtMarkiert(FModell) &&
        JaGefragt("Fußnoten auch in allen anderen markierten Fahrten tauschen?"))
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
            if (f != t && FModell.FahrtMarkiert[static_cast<std::size_t>(f)]) tauschen(f);
    Geaendert();
}

// ---- attributes ---------------------------------------------------------------------------------------

void TFahrplanEditor::FahrtattributeBearbeiten(int fahrt, int fokus) {
    if (fahrt > 0 && fahrt != FSicht.AktuelleFahrt() && FahrtGueltig(fahrt))
        FSicht.ZelleAnsteuern(fahrt, FSicht.AktuelleHSt(), true);
    TLinienPlan& plan = Plan();
    // neu and alt outlive the loop: afterwards they hold the last trip's dialog result and its
    // values before the dialog, which decide what is copied.
    TFahrtAttributeEingebenDaten neu;
    TFahrtAttributeEingebenDaten alt;
    bool bearbeitet = false;
    while (true) {
        const int t = FSicht.AktuelleFahrt();
        if (!FahrtGueltig(t)) break;
        neu.Clear();
        neu.FahrtNr = t;
        neu.Attribut = plan.GetAttribute(t);
        neu.Flags = plan.FahrtByte[static_cast<std::size_t>(t)];
        alt = neu;
        // A cancel in any dialog of the chain ends the command without the copy question, even
        // after earlier trips were saved.
        if (!FDialoge.FahrtAttribute(fokus, neu)) return;
        bearbeitet = true;
        ExplizitSetzen();
        // Example: only the capacity and flag bit 2 changed; the capacity is tested first, so the
        // code is 5.
        FModell.FahrtattributFeld = ErstesGeaendertesFahrtfeld(neu, alt);
        if (!AttributGleich(neu.Attribut, alt.Attribut) || neu.Flags != alt.Flags)
            FModell.GeandertSetzen(true);
        plan.SetAttribute(t, neu.Attribut);
        plan.FahrtByte[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(neu.Flags);
        FSicht.Aktualisieren();
        if (neu.Naechste && t < plan.GetFahrtenAnzahl()) {
            FSicht.ZelleAnsteuern(t + 1, FSicht.AktuelleHSt(), true);
            continue;
        }
        break;
    }
    // The copy is offered only when at least one dialog was confirmed and some trip is marked.
    if (!bearbeitet || !IrgendeineFahrtMarkiert(FModell) ||
        !JaGefragt("Werte aus geänderten Feldern auch in alle anderen markierten Fahrten eintragen?"))
        return;
    const TFahrtattribut& n = neu.Attribut;
    const TFahrtattribut& a = alt.Attribut;
    // Example: alt flags 0x05 and neu 0x03 give 0x06, so bits 2 and 4 take the edited trip's state
    // (2 set, 4 cleared) in each marked trip, while bit 1 stays as each trip has it.
    const auto bits = static_cast<std::uint8_t>(neu.Flags ^ alt.Flags);
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        if (!FModell.FahrtMarkiert[static_cast<std::size_t>(f)]) continue;
        TFahrtattribut z = plan.GetAttribute(f);
        bool geaendert = false;
        // Only fields that differ between the last dialog's result and its starting values are
        // written; the others keep each trip's own value.
        auto setzen = [&geaendert](auto& ziel, const auto& wert, bool anwenden) {
            if (!anwenden) return;
            ziel = wert;
            geaendert = true;
        };
        setzen(z.VMittel, n.VMittel, n.VMittel != a.VMittel);
        setzen(z.Linie, n.Linie, n.Linie != a.Linie);
        setzen(z.Zug, n.Zug, n.Zug != a.Zug);
        setzen(z.Kurs, n.Kurs, n.Kurs != a.Kurs);
        setzen(z.Kapazitat, n.Kapazitat, n.Kapazitat != a.Kapazitat);
        setzen(z.FussnoteFA, n.FussnoteFA, n.FussnoteFA != a.FussnoteFA);
        // The record is written back even when nothing was applied; the changed flag follows
        // geaendert.
        plan.SetAttribute(f, z);
        if (bits) {
            std::uint8_t& byte = plan.FahrtByte[static_cast<std::size_t>(f)];
            byte = static_cast<std::uint8_t>((byte & ~bits) | (neu.Flags & bits));
            geaendert = true;
        }
        if (geaendert) FModell.GeandertSetzen(true);
    }
    FSicht.Aktualisieren();
}

// Edits the rows one after another, then offers to copy the changed parts to the marked stops.
void TFahrplanEditor::HStAttributeBearbeiten(int hst, int fokus) {
    if (hst > 0 && hst != FSicht.AktuelleHSt() && HStGueltig(hst))
        FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), hst, true);
    THStAttributeEingebenDaten neu;
    THStAttributeEingebenDaten alt;
    if (!HStAttributeNacheinanderBearbeiten(fokus, neu, alt)) return;
    if (!IrgendeineHStMarkiert(FModell) ||
        !JaGefragt("Werte aus geänderten Feldern auch in alle anderen markierten Haltestellen eintragen?"))
        return;
    GeaenderteHStAttributeUebertragen(neu, alt);
}

// Returns false on a cancel even after earlier rows were saved, so the caller then skips the copy
// question.
bool TFahrplanEditor::HStAttributeNacheinanderBearbeiten(int fokus, THStAttributeEingebenDaten& neu,
                                                         THStAttributeEingebenDaten& alt) {
    TLinienPlan& plan = Plan();
    bool bearbeitet = false;
    while (true) {
        const int n = FSicht.AktuelleHSt();
        if (!HStGueltig(n)) break;
        neu.Clear();
        neu.Zeile = n;
        neu.Attribut = plan.HStAttribute.GetAttribut(n);
        neu.Flags = plan.GetHStFlags(n);
        neu.HStName = plan.Haltestellen
                          ? plan.Haltestellen->GetLangname(
                                plan.VMittel, plan.ZugeordneteHStNummer[static_cast<std::size_t>(n)])
                          : std::string();
        alt = neu;
        if (!FDialoge.HStAttribute(fokus, neu)) return false;
        bearbeitet = true;
        ExplizitSetzen();
        // The field code is 1 when the attribute's footnote changed, otherwise 2 when flag bit 1
        // changed, otherwise 0.
        const bool unten = HStFussnote(neu.Attribut) != HStFussnote(alt.Attribut);
        FModell.HStAttributFeld = unten ? 1 : ((neu.Flags ^ alt.Flags) & 1) != 0 ? 2 : 0;
        if (neu.Attribut != alt.Attribut || neu.Flags != alt.Flags) FModell.GeandertSetzen(true);
        plan.HStAttribute.SetAttribut(n, neu.Attribut);
        plan.SetHStFlags(n, neu.Flags);
        FSicht.Aktualisieren();
        // The chain ends at the last row; unlike the stop entry, no row is appended.
        if (!neu.Naechste || n >= plan.GetHStAnz()) break;
        FSicht.ZelleAnsteuern(FSicht.AktuelleFahrt(), n + 1, true);
    }
    return bearbeitet;
}

void TFahrplanEditor::GeaenderteHStAttributeUebertragen(const THStAttributeEingebenDaten& neu,
                                                       const THStAttributeEingebenDaten& alt) {
    TLinienPlan& plan = Plan();
    // The low half of the attribute is copied only when the footnote changed, and only the changed
    // flag bits are copied; everything else stays as each stop has it.
    const bool fussnote = HStFussnote(neu.Attribut) != HStFussnote(alt.Attribut);
    const auto bits = static_cast<std::uint16_t>(neu.Flags ^ alt.Flags);
    for (int h = 1; h <= plan.GetHStAnz(); ++h) {
        if (!FModell.HStMarkiert[static_cast<std::size_t>(h)]) continue;
        if (fussnote) {
            // Keeps the stop's high 16 bits and takes the low 16 from the edited row: 0x00120005
            // with a new 0x00340007 becomes 0x00120007.
            const auto a = static_cast<std::uint32_t>(plan.HStAttribute.GetAttribut(h));
            plan.HStAttribute.SetAttribut(
                h, static_cast<std::int32_t>((a & 0xFFFF0000u) |
                                             (static_cast<std::uint32_t>(neu.Attribut) & 0xFFFFu)));
        }
        if (bits)
            plan.SetHStFlags(h,
                             static_cast<std::uint16_t>((plan.GetHStFlags(h) & ~bits) | (neu.Flags & bits)));
        if (fussnote || bits) FModell.GeandertSetzen(true);
    }
    FSicht.Aktualisieren();
}

// ---- small settings -----------------------------------------------------------------------------------

void TFahrplanEditor::EingaberichtungWechseln() {
    // Toggles between 0 and 1; any other value also becomes 0.
    FModell.Eingaberichtung = FModell.Eingaberichtung == 0 ? 1 : 0;
}

void TFahrplanEditor::ParameterBearbeiten() {
    // The dialog edits a copy, so the stored parameters change only on OK.
    TEditorParameter p = EditorParameter;
    if (FDialoge.Parameter(p)) EditorParameter = p;
}

// ---- in-place editing ---------------------------------------------------------------------------------

std::string TFahrplanEditor::ZellenText(int fahrt, int hst) const {
    // The plan's raw value as decimal text, -1 included.
    return std::to_string(Plan().GetZeit(fahrt, hst));
}

bool TFahrplanEditor::ZellenTextSetzen(int fahrt, int hst, const std::string& text) {
    if (!FahrtGueltig(fahrt) || !HStGueltig(hst)) return false;
    // Spaces around the number are ignored and one leading '+' is allowed; an all-blank text gives
    // -1.
    std::size_t anfang = text.find_first_not_of(' ');
    std::size_t ende = text.find_last_not_of(' ');
    long long zahl = -1;
    if (anfang != std::string::npos) {
        const char* erstes = text.data() + anfang;
        const char* letztes = text.data() + ende + 1;
        if (*erstes == '+') ++erstes;
        const auto [p, fehler] = std::from_chars(erstes, letztes, zahl);
        // A number too large for long long becomes its maximum; any other parse failure or
        // trailing text, as in " 12x", gives -1, and ZellenWertPruefen then decides on the text
        // and this value.
        if (fehler == std::errc::result_out_of_range) {
            zahl = std::numeric_limits<long long>::max();
        } else if (fehler != std::errc() || p != letztes) {
            zahl = -1;
        }
    }
    // A refused value leaves the cell unchanged and returns false.
    if (!ZellenWertPruefen(Plan().VTag, text, zahl)) return false;
    TLinienPlan& plan = Plan();
    ExplizitSetzen();
    // The times model is set even when the value equals the old one; only a real difference marks
    // the plan changed.
    if (plan.GetZeit(fahrt, hst) != static_cast<int>(zahl)) {
        plan.SetZeit(fahrt, hst, static_cast<int>(zahl));
        FModell.GeandertSetzen(true);
    }
    return true;
}
