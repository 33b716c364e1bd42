/*
 * Holds the state behind the timetable window: the working copy of one line plan, trip and row
 * marks, the header-row layout, the plan's stored state as read and a history, and it talks to the
 * window only through TFahrplanFensterSicht. Opening runs through LinienPlanOffnen, which asks
 * about saving, finds the plan in the store's index, reads it into a fresh copy and only then
 * replaces the working copy and refreshes the view. VarianteOffnen wraps opening so that the
 * cursor keeps its stop and time across plans. Saving checks the plan and then writes it inside
 * the store's write bracket only while the stored state still equals the expected one, asking
 * before it overwrites changes made elsewhere.
 */
#include "timetable_window/fenster/FahrplanFensterModell.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "fares/DynTarifPlan.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/auswahl/LinienAuswahl.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/AnmerkungenZurueckschreiben.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable_window/fenster/FahrplanSuche.h"
#include "timetable_window/fenster/ZeitenPruefung.h"

namespace {

// After a save: the plan's remarks, moved with its trips and rows, into the remarks table and its file.
void AnmerkungenSpeichern(TLinienPlan& plan) {
    // Nothing is written without a remarks table or when the write-back into the table reports
    // failure.
    if (!FahrplanAnmerkungen || !AnmerkungenZurueckschreiben(*FahrplanAnmerkungen, plan)) return;
    // The plan holds the remarks as the table does now (a remark for every type became its own).
    plan.AnmerkungenUbernehmen(FahrplanAnmerkungen);
    // The file lies in the data path below the program directory; "DATA\\" is used when there are
    // no extended settings.
    const std::string datei =
        ProgrammVerzeichnis +
        (ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string("DATA\\")) +
        TFahrplanAnmerkungen::Dateiname;
    if (!FahrplanAnmerkungen->SaveToFileRetry(datei))
        MyMessageDlg(
            "Die Fahrplananmerkungen (#BBB" + datei +
                "#bbb) wurden nicht gespeichert; sie passen nicht mehr zu den Fahrten des Fahrplans.",
            mdFehler, Knopf(mbOK), 0);
}

constexpr int NachtVerkehrsmittel = 12;

// The short name of a traffic-day type 1 to 6 (VTageAbk1..6).
std::string VTagAbk(int vtag) {
    // Only 1 to VTageAnzahl-1 index the abbreviations; any other value, or missing settings, gives
    // the number itself, e.g. 7 gives "7".
    if (ErweiterteEinstellungen && vtag >= 1 && vtag < TErweiterteEinstellungen::VTageAnzahl)
        return ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)];
    return std::to_string(vtag);
}

// The plan as the questions about saving name it, with the verb that follows.
std::string PlanSatzanfang(const TLinienPlan& plan) {
    // Day types 1-6 are named as a timetable for the day abbreviation, 8 and 9 as tariff data, and
    // all others by line and number, e.g. "Der Linienfahrplan #BBB12-7#bbb wurde".
    if (plan.VTag >= 1 && plan.VTag <= 6)
        return "Der Fahrplan der Linie #BBB" + plan.Linie + "#bbb für #BBB" + VTagAbk(plan.VTag) +
               "#bbb wurde";
    if (plan.VTag == 8 || plan.VTag == 9) return "Die Tarifdaten der Linie #BBB" + plan.Linie + "#bbb wurden";
    return "Der Linienfahrplan #BBB" + plan.Linie + "-" + std::to_string(plan.VTag) + "#bbb wurde";
}

// The store's data stream open for reading while the bracket lives, closed again when it was closed.
class TLeseStrom {
public:
    // Remembers whether the stream was already open, so a nested reader leaves an outer caller's
    // stream open; only the bracket that opened it closes it, also when an exception leaves the
    // scope.
    explicit TLeseStrom(TGesamtfahrplan& g) : FG(g), FWarOffen(g.GetStreamOffen()) {
        if (!FWarOffen) FG.OpenStream(GfpModusLesen);
    }
    ~TLeseStrom() {
        if (!FWarOffen) FG.CloseStream();
    }

private:
    TGesamtfahrplan& FG;
    bool FWarOffen;
};

}  // namespace

// Callers use a result >= 0 as the test for a usable time; -1 means the cell holds no time.
int GueltigeZeit(int wert) {
    const int zeit = ZeitOhneHaltMarke(wert);
    return IstZeitwert(zeit) ? zeit : -1;
}

// The working plan is created here, so the methods below dereference LinienPlan without a test.
TFahrplanFensterModell::TFahrplanFensterModell(TFahrplanFensterSicht& sicht)
    : LinienPlan(std::make_unique<TLinienPlan>(Haltestellen)), FSicht(sicht) {}

TFahrplanFensterModell::~TFahrplanFensterModell() = default;

// ---- modes ----------------------------------------------------------------------------------------------

void TFahrplanFensterModell::EditModusMerken(bool an) {
    FEditModus = an;
    // The mode is also stored in the extended settings when they exist.
    if (ErweiterteEinstellungen) ErweiterteEinstellungen->EditModus = an;
}

void TFahrplanFensterModell::GeandertSetzen(bool geaendert) {
    // Outside edit mode the Geandert flag is left as it is and the status always reads "Nur
    // Ansicht".
    if (FEditModus) {
        Geandert = geaendert;
        FSicht.StatusTextSetzen(geaendert ? "Geändert" : "");
    } else {
        FSicht.StatusTextSetzen("Nur Ansicht");
    }
}

std::string TFahrplanFensterModell::ZeitText(int zeit) const {
    // View mode shows times past 2400 as clock times, e.g. 2515 as 115; both modes pad to three
    // digits, e.g. 5 as "005".
    if (!FEditModus && zeit >= 2400) zeit -= 2400;
    std::string text = std::to_string(zeit);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

// ---- header rows ----------------------------------------------------------------------------------------

bool TFahrplanFensterModell::FahrtlinienZeigen() const {
    // Edit mode shows every optional header row; otherwise, without editor settings or in
    // automatic mode, a row shows only when the plan has data for it, else the user's choice
    // decides. The three methods below follow the same rule.
    if (FEditModus) return true;
    const TEditorEinstellungen* e = EditorEinstellungen;
    if (!e || e->AnsichtFahrtAttrAutomatisch) return HatVMittel || HatLinie;
    return e->AnsichtFahrtlinien;
}

bool TFahrplanFensterModell::ZugnummernZeigen() const {
    if (FEditModus) return true;
    const TEditorEinstellungen* e = EditorEinstellungen;
    if (!e || e->AnsichtFahrtAttrAutomatisch) return HatZug;
    return e->AnsichtZugnummern;
}

bool TFahrplanFensterModell::KurseZeigen() const {
    if (FEditModus) return true;
    const TEditorEinstellungen* e = EditorEinstellungen;
    if (!e || e->AnsichtFahrtAttrAutomatisch) return HatKurs;
    return e->AnsichtKurse;
}

bool TFahrplanFensterModell::KapazitatenZeigen() const {
    if (FEditModus) return true;
    const TEditorEinstellungen* e = EditorEinstellungen;
    if (!e || e->AnsichtFahrtAttrAutomatisch) return HatKapazitat;
    return e->AnsichtKapazitaten;
}

void TFahrplanFensterModell::KopfzeilenBerechnen() {
    // Trip numbers and footnotes are fixed at rows 0 and 1; shown optional rows take 2, 3, ... in
    // the order of the calls below, and hidden ones keep -1. E.g. with only train numbers and
    // capacities shown they get rows 2 and 3 and KopfzeilenAnzahl becomes 2.
    ZeileFahrtnummern = 0;
    ZeileFussnoten = 1;
    ZeileFahrtlinien = ZeileZugnummern = ZeileKurse = ZeileKapazitaten = -1;
    ReserveZeilen.fill(-1);
    KopfzeilenAnzahl = 0;
    auto zeile = [this](bool zeigen, int& feld) {
        if (!zeigen) return;
        feld = 2 + KopfzeilenAnzahl;
        ++KopfzeilenAnzahl;
    };
    zeile(FahrtlinienZeigen(), ZeileFahrtlinien);
    zeile(ZugnummernZeigen(), ZeileZugnummern);
    zeile(KurseZeigen(), ZeileKurse);
    zeile(KapazitatenZeigen(), ZeileKapazitaten);
}

int TFahrplanFensterModell::NamensspaltenZeichen() const {
    // The width in characters is taken from the longest name among each row's stop and assigned
    // stop, with 30 as the minimum.
    int laengste = 30;
    const TLinienPlan& plan = *LinienPlan;
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst) {
        for (std::int32_t nummer : {plan.HStNummer[static_cast<std::size_t>(hst)],
                                    plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]}) {
            // Without a stop table every inner loop breaks at once and the minimum of 30 is used.
            if (!Haltestellen) break;
            if (const THaltestelle* h = Haltestellen->GetHaltestelle(nummer))
                laengste = std::max(laengste, static_cast<int>(h->Name.size()));
        }
    }
    // Rounds up to a multiple of 5: 31 gives 35, and 30 stays 30.
    return (laengste - 1) / 5 * 5 + 5;
}

// ---- marks ----------------------------------------------------------------------------------------------

bool TFahrplanFensterModell::IstFahrtMarkiert(int fahrt) const {
    // Numbers outside 1..MaxFahrten count as unmarked, so callers may pass 0 or any trip number.
    return fahrt >= 1 && fahrt <= MaxFahrten && FahrtMarkiert[static_cast<std::size_t>(fahrt)];
}

bool TFahrplanFensterModell::IstHStMarkiert(int hst) const {
    return hst >= 1 && hst <= MaxHSt && HStMarkiert[static_cast<std::size_t>(hst)];
}

std::vector<int> TFahrplanFensterModell::MarkierteZeilen() const {
    std::vector<int> zeilen;
    // Only rows 1 to the plan's stop count are returned, so marks on rows beyond it are ignored.
    for (int r = 1; r <= Plan().GetHStAnz(); ++r)
        if (HStMarkiert[static_cast<std::size_t>(r)]) zeilen.push_back(r);
    return zeilen;
}

void TFahrplanFensterModell::FahrtMarkierungUmschalten() {
    const int fahrt = FSicht.AktuelleFahrt();
    // XOR with true flips the mark; a current trip outside the array leaves all marks as they are.
    if (fahrt >= 1 && fahrt <= MaxFahrten) FahrtMarkiert[static_cast<std::size_t>(fahrt)] ^= true;
}

void TFahrplanFensterModell::HStMarkierungUmschalten() {
    const int hst = FSicht.AktuelleHSt();
    if (hst >= 1 && hst <= MaxHSt) HStMarkiert[static_cast<std::size_t>(hst)] ^= true;
}

void TFahrplanFensterModell::FahrtMarkierungenLoschen() {
    FahrtMarkiert.fill(false);
}

void TFahrplanFensterModell::HStMarkierungenLoschen() {
    HStMarkiert.fill(false);
}

void TFahrplanFensterModell::AllesMarkieren() {
    // Each loop is capped by both the plan's count and the array limit.
    for (int f = 1; f <= std::min(LinienPlan->GetFahrtenAnzahl(), MaxFahrten); ++f)
        FahrtMarkiert[static_cast<std::size_t>(f)] = true;
    for (int h = 1; h <= std::min(LinienPlan->GetHStAnz(), MaxHSt); ++h)
        HStMarkiert[static_cast<std::size_t>(h)] = true;
}

void TFahrplanFensterModell::SpaltenMarkAnfang() {
    const int fahrten = LinienPlan->GetFahrtenAnzahl();
    const int aktuell = FSicht.AktuelleFahrt();
    // Finds the last marked trip; fahrten + 1 stands for none and fails the i <= fahrten test
    // below.
    int i = fahrten;
    while (i >= 1 && !IstFahrtMarkiert(i)) --i;
    if (i < 1) i = fahrten + 1;
    // A marked trip after the cursor becomes the end when the end is unset or lies before the
    // cursor. E.g. cursor 3, marks 6-8, MarkEnde 0: the end becomes 8 and trips 3-8 are marked;
    // with the cursor at 9 and MarkEnde 8, nothing is marked because the start then lies after the
    // end.
    if ((MarkEnde == 0 || MarkEnde < aktuell) && i <= fahrten && i > aktuell) MarkEnde = i;
    FahrtMarkierungenLoschen();
    MarkAnfang = aktuell;
    if (MarkEnde == 0) MarkEnde = aktuell;
    if (MarkEnde >= MarkAnfang)
        for (int f = std::max(1, MarkAnfang); f <= std::min({MarkEnde, fahrten, MaxFahrten}); ++f)
            FahrtMarkiert[static_cast<std::size_t>(f)] = true;
}

void TFahrplanFensterModell::SpaltenMarkEnde() {
    const int fahrten = LinienPlan->GetFahrtenAnzahl();
    const int aktuell = FSicht.AktuelleFahrt();
    // Mirror image of SpaltenMarkAnfang: the first marked trip before the cursor becomes the start
    // when the start is unset or lies after the cursor, and 0 stands for none.
    int i = 1;
    while (i <= fahrten && !IstFahrtMarkiert(i)) ++i;
    if (i > fahrten) i = 0;
    if ((MarkAnfang == 0 || MarkAnfang > aktuell) && i > 0 && i < aktuell) MarkAnfang = i;
    FahrtMarkierungenLoschen();
    MarkEnde = aktuell;
    if (MarkAnfang == 0) MarkAnfang = aktuell;
    if (MarkEnde >= MarkAnfang)
        for (int f = std::max(1, MarkAnfang); f <= std::min({MarkEnde, fahrten, MaxFahrten}); ++f)
            FahrtMarkiert[static_cast<std::size_t>(f)] = true;
}

char TFahrplanFensterModell::GleicheHStMarke(int hst) const {
    // Rows outside 1..MaxHSt give 0 (no mark).
    return hst >= 1 && hst <= MaxHSt ? FGleicheHStMarken[static_cast<std::size_t>(hst)] : 0;
}

void TFahrplanFensterModell::GleicheHaltestellenMarkieren(int hst) {
    // Marks are cleared first, so a row outside the plan leaves no marks but still becomes
    // ReferenzZeile.
    FGleicheHStMarken.fill(0);
    ReferenzZeile = hst;
    const TLinienPlan& plan = *LinienPlan;
    if (hst < 1 || hst > plan.GetHStAnz()) return;
    FGleicheHStMarken[static_cast<std::size_t>(hst)] = '0';
    const auto r = static_cast<std::size_t>(hst);
    for (int i = 1; i <= plan.GetHStAnz(); ++i) {
        if (i == hst) continue;
        const auto z = static_cast<std::size_t>(i);
        const bool ersteGleich = plan.HStNummer[z] == plan.HStNummer[r];
        const bool zweiteGleich = plan.ZugeordneteHStNummer[z] == plan.ZugeordneteHStNummer[r];
        // A row is marked only when its stop or its assigned stop equals that of the reference
        // row, which itself gets '0'.
        if (!ersteGleich && !zweiteGleich) continue;
        char marke = 0;
        // '5' when only the assigned stop matches and '4' when only the stop matches. When both
        // match, '3' is used if GetHaltepunkt differs; a directly adjacent row gets no mark;
        // otherwise '1' or '2' depending on whether GetHaltepunkt is non-zero.
        if (!ersteGleich) {
            marke = '5';
        } else if (!zweiteGleich) {
            marke = '4';
        } else {
            const char a = plan.GetHaltepunkt(i);
            const char b = plan.GetHaltepunkt(hst);
            if (a != b)
                marke = '3';
            else if (std::abs(i - hst) < 2)
                marke = 0;
            else
                marke = a != 0 ? '1' : '2';
        }
        FGleicheHStMarken[z] = marke;
    }
}

// ---- opening --------------------------------------------------------------------------------------------

bool TFahrplanFensterModell::PlanLesen(const std::string& linie, int vtag, TLinienPlan& ziel,
                                       TPlanStand& stand) {
    // Without a store nothing is read; an EInOutError gives false with no message here, and
    // LinienPlanOffnen reports the failure.
    if (!Gesamtfahrplan) return false;
    TGesamtfahrplan& g = *Gesamtfahrplan;
    try {
        // The bracket keeps the store open for reading only for this call, including the early
        // returns and the exception path.
        TLeseStrom strom(g);
        if (vtag == 8) {
            // The store builds the tariff data plans of the dynamic-tariff lines through the fare logic.
            if (!g.DynTarifPlanAnleger) DynTarifPlanAnlegerAnmelden(g);
            const std::shared_ptr<TLinienPlan> plan =
                g.LinienPlanHolenOderAnlegen(linie, vtag, TarifzonenErganzungen, BesondereLinien);
            if (!plan) {
                MyMessageDlg("Die dynamische Erzeugung des Tarifplans ist fehlgeschlagen.", mdFehler,
                             Knopf(mbOK), 0);
                return false;
            }
            ziel.Assign(*plan);
            // stand records what the store holds under this key, which Speichern later compares
            // with the stored state before it writes.
            stand = g.GespeicherterStand(linie, vtag);
            return true;
        }
        if (!g.LinienPlanLesen(linie, vtag, ziel)) return false;
        stand = g.GespeicherterStand(linie, vtag);
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

bool TFahrplanFensterModell::LinienPlanOffnen(const std::string& linie, int vtag, const std::string& suchtext,
                                              bool typenZuerst, std::int32_t* gewaehlteHSt) {
    // The chosen-stop output is reset first, so callers see 0 on every early return.
    if (gewaehlteHSt) *gewaehlteHSt = 0;
    // If the save question is cancelled or the save fails, nothing else changes.
    if (!SpeichernAbfragen()) return false;
    FahrtHervorhebung.Clear();
    Referenzfahrt = 0;

    TPlanAnfrage anfrage;
    // A given line and day type skip the dialog; otherwise the dialog is prefilled with the
    // current line without its direction, its day type and the stop under the cursor.
    if (!linie.empty() && vtag != 0) {
        anfrage = PlanAnfrage(linie, vtag);
    } else {
        TLinieOffnenDaten daten;
        daten.Linie = LinieOhneRichtung(LinienPlan->Linie);
        daten.VTag = LinienPlan->VTag;
        const int hst = FSicht.AktuelleHSt();
        const std::int32_t vorher = hst >= 1 && hst <= LinienPlan->GetHStAnz()
                                        ? LinienPlan->HStNummer[static_cast<std::size_t>(hst)]
                                        : 0;
        daten.HSt = vorher;
        daten.Eingabe = suchtext;
        if (!FSicht.LinieOffnenDialog(daten)) {
            FSicht.Aktualisieren();
            return false;
        }
        // The stop is reported only when the user picked a different one in the dialog.
        if (gewaehlteHSt && daten.HSt != vorher) *gewaehlteHSt = daten.HSt;
        // The dialog's choice becomes a request using the calendar and the current date and time.
        anfrage = DialogPlanAnfrage(daten.Linie, daten.VTag, QuoradaKalender, JetztDatumZeit());
    }

    // What other programs have saved since the store read its files is shown, not an older plan.
    try {
        if (Gesamtfahrplan) Gesamtfahrplan->FremdeAenderungenLaden();
    } catch (const EQdException& e) {
        // A failure here aborts the open with the exception's message and leaves the current plan
        // in place.
        FSicht.Aktualisieren();
        MyMessageDlg(e.Message, mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // The key found in the index, not the request, is what gets read below.
    const TPlanSuchErgebnis suche =
        PlanSuchen(anfrage.Linie, anfrage.Reihenfolge, typenZuerst, GesamtfahrplanSuchIndex());
    if (!suche.Gefunden) {
        FSicht.Aktualisieren();
        MyMessageDlg(
            "Keinen Fahrplan der Linie " + LinieOhneRichtung(anfrage.Linie) + " im Gesamtfahrplan gefunden.",
            mdWarnung, Knopf(mbOK), 0);
        return false;
    }

    // Only a plan read completely replaces the working copy, its marks and the history.
    auto neu = std::make_unique<TLinienPlan>(Haltestellen);
    TPlanStand stand;
    if (!PlanLesen(suche.Linie, suche.VTag, *neu, stand)) {
        // Day type 8 gets no message here; PlanLesen reports a failed build of that plan itself.
        if (suche.VTag != 8)
            MyMessageDlg("Der geforderte Linienfahrplan (" + suche.Linie + " " + std::to_string(suche.VTag) +
                             ") konnte nicht geöffnet werden.",
                         mdFehler, Knopf(mbOK), 0);
        FSicht.Aktualisieren();
        return false;
    }
    // From here the open has succeeded: marks, mark range and today's validity are reset.
    FahrtMarkierungenLoschen();
    HStMarkierungenLoschen();
    MarkAnfang = MarkEnde = 0;
    FahrtGultigkeiten.Clear();
    // The outgoing plan and cursor go into the history, which must happen before Assign overwrites
    // Linie and VTag.
    History.Add(LinienPlan->Linie, LinienPlan->VTag, FSicht.AktuelleFahrt(), FSicht.AktuelleHSt());
    LinienPlan->Assign(*neu);
    neu.reset();
    // The stored state as read is kept for the conflict check in Speichern.
    FGelesenerStand = std::move(stand);

    TLinienPlan& plan = *LinienPlan;
    // These steps need the new plan in place; the Has flags set below feed KopfzeilenBerechnen,
    // which must run before the view sets up its header rows.
    plan.FettMarkierungVorgeben();
    plan.UZZeitenBerechnen();
    if (DesktopEinstellungen && DesktopEinstellungen->EditorHeutigeFahrtenKennzeichnen)
        HeutigeFahrtenErmitteln();
    plan.AnmerkungenUbernehmen(FahrplanAnmerkungen);
    HatLinie = plan.HatLinie();
    HatVMittel = plan.HatVMittel();
    HatZug = plan.HatZug();
    HatKurs = plan.HatKurs();
    HatKapazitat = plan.HatKapazitat();
    KopfzeilenBerechnen();
    FSicht.KopfzeilenEinrichten();
    FSicht.Aktualisieren();
    // A freshly read plan starts unchanged.
    GeandertSetzen(false);

    // Hints comparing the request with the plan that was opened appear only after the view is
    // refreshed.
    for (const std::string& hinweis : PlanOeffnenHinweise(anfrage, plan.Linie, plan.VTag))
        MyMessageDlg(hinweis, mdInformation, Knopf(mbOK), 0);
    return true;
}

TFahrplanFensterModell::TPosition TFahrplanFensterModell::PositionMerken(bool mitHaltestellen) const {
    TPosition p;
    const TLinienPlan& plan = *LinienPlan;
    const int fahrt = FSicht.AktuelleFahrt();
    const int hst = FSicht.AktuelleHSt();
    // Without a valid current row the default position is returned.
    if (hst < 1 || hst > plan.GetHStAnz()) return p;
    const int zeit = GueltigeZeit(plan.GetZeit(fahrt, hst));
    // Takes the time at the cursor; if the cell has none, the mean of the nearest earlier and
    // later times in the same row is used, or whichever of the two exists, e.g. 800 and 830 give
    // 815.
    if (zeit >= 0) {
        p.Zeit = zeit;
    } else {
        int frueher = -1, spaeter = -1;
        for (int f = std::min(fahrt - 1, plan.GetFahrtenAnzahl()); f >= 1 && frueher < 0; --f)
            frueher = GueltigeZeit(plan.GetZeit(f, hst));
        for (int f = std::max(fahrt + 1, 1); f < plan.GetFahrtenAnzahl() && spaeter < 0; ++f)
            spaeter = GueltigeZeit(plan.GetZeit(f, hst));
        if (frueher >= 0 && spaeter >= 0)
            p.Zeit = (frueher + spaeter) / 2;
        else if (frueher >= 0)
            p.Zeit = frueher;
        else if (spaeter >= 0)
            p.Zeit = spaeter;
    }
    // The stop and its existing neighbours are kept for the scoring in ZeileDerPosition.
    if (mitHaltestellen) {
        p.HSt = plan.HStNummer[static_cast<std::size_t>(hst)];
        if (hst > 1) p.Vorher = plan.HStNummer[static_cast<std::size_t>(hst - 1)];
        if (hst < plan.GetHStAnz()) p.Nachher = plan.HStNummer[static_cast<std::size_t>(hst + 1)];
    }
    return p;
}

void TFahrplanFensterModell::PositionWiederherstellen(int code, const TPosition& position) {
    const TLinienPlan& plan = *LinienPlan;
    if (plan.GetHStAnz() < 1) return;
    const int zeile = ZeileDerPosition(code, position);
    // Trip 1 is used for codes 8 and 9 and for a tariff-data plan (VTag 8 or 9) reached by any
    // code other than 1-6 and 17; otherwise the trip at the current clock time is used when the
    // setting asks for it, else the trip matching the kept time.
    const bool datenplan = plan.VTag == 8 || plan.VTag == 9;
    const bool mitVTagVariante = code >= 1 && code <= 6;
    int fahrt = 1;
    if (code == 8 || code == 9 || (datenplan && !mitVTagVariante && code != 17)) {
        fahrt = 1;
    } else if (EditorEinstellungen && EditorEinstellungen->AktZeitBeimLaden) {
        int dummy = 0;
        fahrt = AktuelleFahrtSuchen(zeile, dummy);
    } else {
        fahrt = FahrtZurZeit(zeile, position.Zeit);
        SucheVorwarts = !SucheVorwarts;
    }
    FSicht.ZelleAnsteuern(fahrt, zeile, false);
}

// The row that best matches the kept stop and its neighbours (the stop counts 2, each neighbour 1; in
// the opposite direction the neighbours swap); of two equal stop rows the second. Row 1 without a kept
// stop.
int TFahrplanFensterModell::ZeileDerPosition(int code, const TPosition& position) const {
    const TLinienPlan& plan = *LinienPlan;
    const int zeilen = plan.GetHStAnz();
    auto nummer = [&](int hst) -> std::int32_t {
        return hst >= 1 && hst <= zeilen ? plan.HStNummer[static_cast<std::size_t>(hst)] : -1;
    };
    int zeile = 1;
    if (position.HSt == 0) return zeile;
    // Code 14 opens the opposite direction, so the kept predecessor is looked for after a row and
    // the successor before it.
    const bool umgekehrt = code == 14;
    int besteWertung = 0;
    for (int i = 1; i <= zeilen; ++i) {
        int wertung = nummer(i) == position.HSt ? 2 : 0;
        const std::int32_t davor = nummer(i - 1);
        const std::int32_t danach = nummer(i + 1);
        if (position.Vorher != 0 && (umgekehrt ? danach : davor) == position.Vorher) ++wertung;
        if (position.Nachher != 0 && (umgekehrt ? davor : danach) == position.Nachher) ++wertung;
        // Only a strictly higher score replaces the best row, so among equal scores the first row
        // wins. E.g. kept stop 40 between 39 and 41: a row with 40 between 39 and 41 scores 4, and
        // one with only 39 above it scores 3.
        if (wertung > besteWertung) {
            besteWertung = wertung;
            zeile = i;
        }
    }
    // When the best row is followed by a row of the same stop, the later of the two is used.
    if (besteWertung >= 1 && zeile < zeilen && nummer(zeile + 1) == nummer(zeile)) ++zeile;
    return zeile;
}

// The trip whose time at the row is the first at or after the kept time (searching forwards) or the last
// at or before it (backwards); else the last trip with a time the scan passed, else trip 1.
int TFahrplanFensterModell::FahrtZurZeit(int zeile, int zeit) const {
    const TLinienPlan& plan = *LinienPlan;
    const int fahrten = plan.GetFahrtenAnzahl();
    // E.g. times 700, 730, 800 and a kept time of 745: forwards gives the 800 trip, backwards the
    // 730 trip; with 900 kept, forwards finds no match and returns the last trip that has a time.
    const int erste = SucheVorwarts ? 1 : fahrten;
    const int schritt = SucheVorwarts ? 1 : -1;
    int zuletzt = 0;  // the last trip with a valid time the scan passed
    for (int f = erste; f >= 1 && f <= fahrten; f += schritt) {
        const int wert = GueltigeZeit(plan.GetZeit(f, zeile));
        if (wert < 0) continue;
        zuletzt = f;
        if (SucheVorwarts ? wert >= zeit : wert <= zeit) return f;
    }
    return zuletzt != 0 ? zuletzt : 1;
}

void TFahrplanFensterModell::VarianteOffnen(int code, const std::string& suchtext) {
    // Codes 15 and 16 keep no position; for code 14 the stop and its neighbours are kept only when
    // the cursor is below row 1.
    const bool mitPosition = code != 15 && code != 16;
    TPosition position;
    if (mitPosition) position = PositionMerken(code != 14 || FSicht.AktuelleHSt() > 1);

    const std::string linie = LinienPlan->Linie;
    const int vtag = LinienPlan->VTag;
    bool geoeffnet = false;
    if (code == 0) {
        std::int32_t gewaehlt = 0;
        geoeffnet = LinienPlanOffnen("", 0, suchtext, true, &gewaehlt);
        // A stop picked in the dialog replaces the kept one without neighbours, so the restore
        // looks for that stop alone.
        if (gewaehlt != 0) {
            position.HSt = gewaehlt;
            position.Vorher = position.Nachher = 0;
        }
    } else if ((code >= 1 && code <= 6) || code == 8 || code == 9) {
        geoeffnet = LinienPlanOffnen(linie, code, "", true);
    } else if (code == 14) {
        // A line without a direction has no opposite plan, so nothing happens.
        if (!LinieHatRichtung(linie)) return;
        geoeffnet = LinienPlanOffnen(LinieGegenrichtung(linie), vtag, "", false);
    } else if (code == 15 || code == 16) {
        // Code 15 steps forward in the index and 16 steps back; the position is not restored.
        NachbarplanOeffnen(code == 15 ? 1 : -1);
        return;
    } else if (code == 17) {
        if (AnschlussLinie.empty()) return;
        geoeffnet = LinienPlanOffnen(AnschlussLinie, vtag, "", true);
    } else if (code >= 20 && code <= 41) {
        // Codes 20 to 41 select speed-dial entries 0 to 21.
        geoeffnet = KurzwahllinieOeffnen(code - 20);
    } else {
        return;
    }
    // The position is restored only when a plan was actually opened.
    if (geoeffnet) PositionWiederherstellen(code, position);
}

// The next (+1) or previous (-1) plan of the overall timetable's index, kept within its ends; its first
// plan when the current one is not in it.
void TFahrplanFensterModell::NachbarplanOeffnen(int richtung) {
    // An empty or missing index opens nothing.
    if (!Gesamtfahrplan || Gesamtfahrplan->Index.Count() == 0) return;
    const TGesamtfahrplanIndex& index = Gesamtfahrplan->Index;
    const int pos = index.IndexOf(LinienPlan->Linie, LinienPlan->VTag);
    int ziel = 0;
    // E.g. at the last of 10 entries, +1 stays at index 9 and opens the same plan again.
    if (pos >= 0) ziel = std::clamp(pos + richtung, 0, index.Count() - 1);
    const TGesamtfahrplanIndexEintrag& eintrag = index.GetEintrag(ziel);
    LinienPlanOffnen(eintrag.Linie, eintrag.VTag, "", false);
}

// The n-th line of the speed-dial list, on the current day type (type 1 for none).
bool TFahrplanFensterModell::KurzwahllinieOeffnen(int n) {
    // An entry beyond the list, or an empty one, opens nothing and returns false.
    if (!EditorEinstellungen || n >= EditorEinstellungen->Kurzwahllinienliste.Count()) return false;
    const std::string kurzwahl = EditorEinstellungen->Kurzwahllinienliste[n];
    if (kurzwahl.empty()) return false;
    const int vtag = LinienPlan->VTag;
    // Day type 0 is replaced by 1.
    return LinienPlanOffnen(kurzwahl, vtag == 0 ? 1 : vtag, "", true);
}

int TFahrplanFensterModell::AktuelleFahrtSuchen(int hst, int& ergebnisHSt) const {
    const TLinienPlan& plan = *LinienPlan;
    int jetzt = AktuelleUhrzeit(false);
    // Clock times below 300 are raised by 2400 so they compare with the plan's times past 2400,
    // e.g. 130 becomes 2530; plans of NachtVerkehrsmittel are compared unchanged.
    if (jetzt < 300 && plan.VMittel != NachtVerkehrsmittel) jetzt += 2400;
    // With hst 0, each trip is judged at its first row that has a time, else at row 1.
    auto zeileDerFahrt = [&](int fahrt) {
        if (hst != 0) return hst;
        for (int r = 1; r <= plan.GetHStAnz(); ++r)
            if (GueltigeZeit(plan.GetZeit(fahrt, r)) >= 0) return r;
        return 1;
    };
    const int fahrten = plan.GetFahrtenAnzahl();
    for (int f = 1; f < fahrten; ++f) {
        const int r = zeileDerFahrt(f);
        const int zeit = GueltigeZeit(plan.GetZeit(f, r));
        if (zeit >= 0 && zeit >= jetzt) {
            ergebnisHSt = r;
            return f;
        }
    }
    // When no trip is found at or after now, the last trip (at least 1) is returned with its row.
    const int letzte = std::max(fahrten, 1);
    ergebnisHSt = zeileDerFahrt(letzte);
    return letzte;
}

void TFahrplanFensterModell::FahrtZeigen(const std::string& linie, int vtag,
                                         const std::vector<std::vector<std::int32_t>>& teilfahrten, int hst,
                                         int fahrt) {
    // A plan other than the requested one is opened first; if that is refused or fails, the second
    // test reports it and nothing is highlighted.
    if (LinienPlan->Linie != linie || LinienPlan->VTag != vtag) LinienPlanOffnen(linie, vtag, "", false);
    if (LinienPlan->Linie != linie || LinienPlan->VTag != vtag) {
        MyMessageDlg("Der geforderte Linienfahrplan (" + linie + " " + std::to_string(vtag) +
                         ") konnte nicht geöffnet werden.",
                     mdFehler, Knopf(mbOK), 0);
        return;
    }
    FahrtHervorhebung.Clear();
    // Each partial trip becomes its own integer list in the highlight, in the given order.
    for (const std::vector<std::int32_t>& teil : teilfahrten) {
        auto liste = std::make_unique<TIntegerList>();
        for (std::int32_t wert : teil) liste->Add(wert);
        FahrtHervorhebung.Add(std::move(liste));
    }
    const TLinienPlan& plan = *LinienPlan;
    // The target is capped from above by the trip and row counts, each taken as at least 1.
    FSicht.ZelleAnsteuern(std::min(std::max(1, plan.GetFahrtenAnzahl()), fahrt),
                          std::min(std::max(1, plan.GetHStAnz()), hst), false);
}

void TFahrplanFensterModell::HeutigeFahrtenErmitteln() {
    // Old results are dropped first, so a missing calendar or footnote table leaves no trip marked
    // for today.
    FahrtGultigkeiten.Clear();
    if (!QuoradaKalender || !Fussnoten) return;
    std::unique_ptr<TKalenderTagesListe> kalender;
    try {
        // A calendar without a file name, or one that fails to read, is passed on as null instead
        // of aborting.
        if (!QuoradaKalender->Dateiname().empty()) kalender = QuoradaKalender->AlleZeilenLesen();
    } catch (const EQdException&) {
        kalender.reset();
    }
    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    ::HeutigeFahrtenErmitteln(FahrtGultigkeiten, *LinienPlan, kalender.get(), JetztDatumZeit(),
                              Versionsdaten ? Versionsdaten->Geltungszeit : std::string(), *Fussnoten,
                              umgebung);
}

bool TFahrplanFensterModell::HeutigeFahrtenKennzeichnenUmschalten() {
    // Missing settings count as the feature being on, so the toggle then clears the results and
    // returns false.
    const bool war = !DesktopEinstellungen || DesktopEinstellungen->EditorHeutigeFahrtenKennzeichnen;
    if (DesktopEinstellungen) DesktopEinstellungen->EditorHeutigeFahrtenKennzeichnen = !war;
    if (war)
        FahrtGultigkeiten.Clear();
    else
        HeutigeFahrtenErmitteln();
    return !war;
}

// ---- saving ---------------------------------------------------------------------------------------------

bool TFahrplanFensterModell::Speichern() {
    TLinienPlan& plan = *LinienPlan;
    // The key text, e.g. "12-3", is used only in the messages.
    const std::string schluessel = plan.Linie + "-" + std::to_string(plan.VTag);
    if (plan.Linie.empty()) {
        MyMessageDlg(
            "Der Fahrplan kann nicht gespeichert werden, da er #BBBkeine Linienbezeichnung#bbb enthält.",
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    if (plan.VTag == 0) {
        MyMessageDlg("Der Fahrplan kann nicht gespeichert werden, da #BBBkein Verkehrstag#bbb angegeben ist.",
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // The store as the files hold it now, with what other programs have saved since it read them; and
    // what a write may replace without asking: the plan as this window read it or, under another key,
    // what the store holds of that key now.
    TPlanStand erwartet = FGelesenerStand;
    try {
        if (Gesamtfahrplan) {
            Gesamtfahrplan->FremdeAenderungenLaden();
            // A plan being saved under a key other than the one it was read with expects the
            // store's current state of that key, so a plan already stored there is not taken for a
            // foreign change.
            if (erwartet.Linie != plan.Linie || erwartet.VTag != plan.VTag)
                erwartet = Gesamtfahrplan->GespeicherterStand(plan.Linie, plan.VTag);
        }
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Speichern des Fahrplans #BBB" + schluessel + "#bbb:\r\r" + e.Message,
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    const int pos = Gesamtfahrplan ? Gesamtfahrplan->Index.IndexOf(plan.Linie, plan.VTag) : -1;
    // A temporary index entry under this key blocks the save outright.
    if (pos >= 0 && Gesamtfahrplan->Index.GetEintrag(pos).Temporar) {
        MyMessageDlg(
            "Es gibt bereits einen Fahrplan #BBB" + schluessel +
                "#bbb im Gesamtfahrplan als virtuelle Linie, der vermutlich temporär vom Programm angelegt "
                "wurde. Ein Fahrplan kann unter dieser Bezeichnung nicht gespeichert werden, da sie für "
                "interne Zwecke reserviert ist.",
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // An existing plan under the key is asked about only after the line or day type was changed in
    // this window.
    if (LinieOderVTagGeandert && pos >= 0) {
        const int antwort =
            MyMessageDlg("Es gibt bereits einen Linienfahrplan #BBB" + schluessel + "#bbb.\r\r" +
                             "Soll der vorhandene Linienfahrplan #BBBüberschrieben#bbb werden?",
                         mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0);
        // Any answer other than yes stops the save.
        if (antwort != mrYes) return false;
    }
    // Trips without times must not keep a footnote, a trip byte or attributes, whatever was answered above.
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt) {
        if (!plan.IstFahrtLeer(fahrt)) continue;
        if (plan.GetFussnote(fahrt) != 0 || plan.FahrtByte[static_cast<std::size_t>(fahrt)] != 0 ||
            !plan.IstLeer(fahrt)) {
            MyMessageDlg("Spalte " + std::to_string(fahrt) +
                             " enthält Fußnote, FahrtByte oder Fahrtattribut, aber #BBBkeine Zeiten#bbb.",
                         mdFehler, Knopf(mbOK), 0);
            return false;
        }
    }
    // A time no clock shows is never stored; times running backwards along a trip only when the user
    // says so.
    const TPlanZelle ungueltig = ErsteUngueltigeZeit(plan);
    if (ungueltig.Gefunden()) {
        MyMessageDlg(std::string(UngueltigeUhrzeitText) + "\r\rSpalte " + std::to_string(ungueltig.Fahrt) +
                         ", Zeile " + std::to_string(ungueltig.HSt) + ": #BBB" +
                         std::to_string(plan.GetZeit(ungueltig.Fahrt, ungueltig.HSt)) +
                         "#bbb\r\rDer Fahrplan wurde nicht gespeichert.",
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    const TPlanZelle rueckwaerts = ErsteRueckwaertsZeit(plan);
    if (rueckwaerts.Gefunden() &&
        MyMessageDlg("Die Zeiten der Fahrt in Spalte " + std::to_string(rueckwaerts.Fahrt) +
                         " sind #BBBnicht aufsteigend#bbb (Zeile " + std::to_string(rueckwaerts.HSt) +
                         ").\r\rSoll der Fahrplan trotzdem gespeichert werden?",
                     mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return false;
    try {
        if (!Gesamtfahrplan)
            throw EInOutError(GesamtfahrplanDatenName, "Der Gesamtfahrplan ist nicht geladen.");
        TGesamtfahrplan& g = *Gesamtfahrplan;
        // The store's write bracket drops the temporary plans, opens the data for writing (reading the
        // files again when another program has changed them) and, whatever happens, opens them for
        // reading again at the end. A stored plan that is not the expected one is written over only after
        // the question, asked outside the bracket; a change made while it is open is asked about again.
        TPlanStand geschrieben;
        // When the bracket fails for a reason other than a mismatch, fremd stays empty and the
        // save ends without a question.
        for (;;) {
            std::optional<TPlanStand> fremd;
            const bool ok = g.SchreibKlammer([&] {
                TPlanStand jetzt = g.GespeicherterStand(plan.Linie, plan.VTag);
                if (jetzt != erwartet) {
                    fremd = std::move(jetzt);
                    return false;
                }
                if (!g.LinienPlanSchreiben(plan))
                    throw EInOutError(g.GetDatenDatei(),
                                      "Der Linienfahrplan konnte nicht geschrieben werden.");
                // The state after the write becomes the expected state for the next save from this
                // window.
                geschrieben = g.GespeicherterStand(plan.Linie, plan.VTag);
                return true;
            });
            if (ok) break;
            if (!fremd || !FremdeAenderungenUeberschreiben()) return false;
            // On yes the foreign state becomes the expected one and the write is tried again.
            erwartet = std::move(*fremd);
        }
        FGelesenerStand = std::move(geschrieben);
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Speichern des Fahrplans #BBB" + schluessel + "#bbb:\r\r" + e.Message,
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // Remarks are written only after the plan itself is stored; if that write fails, the save
    // still counts as done.
    AnmerkungenSpeichern(*LinienPlan);
    GeandertSetzen(false);
    LinieOderVTagGeandert = false;
    return true;
}

bool TFahrplanFensterModell::SpeichernAbfragen() {
    // There is nothing to ask in view mode or when nothing has changed.
    if (!FEditModus || !Geandert) return true;
    const std::string text =
        PlanSatzanfang(*LinienPlan) + " geändert.\r\rMöchten Sie die Änderungen speichern?";
    TMyMessageDlgInfo info;
    // Cancel has the focus, so a stray Enter neither saves nor discards.
    info.FocusButton = mbAbbrechen;
    const int antwort =
        MyMessageDlg(text, mdWarnung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0, &info);
    // Yes returns the save's result, No returns true, and any other answer returns false.
    if (antwort == mrYes) return Speichern();
    return antwort == mrNo;
}

bool TFahrplanFensterModell::FremdeAenderungenUeberschreiben() const {
    TMyMessageDlgInfo info;
    // No has the focus, so the default leaves the stored foreign changes in place.
    info.FocusButton = mbNein;
    return MyMessageDlg(PlanSatzanfang(*LinienPlan) +
                            " inzwischen von einem anderen Programm oder Fenster im Gesamtfahrplan geändert."
                            "\r\rSollen diese Änderungen mit Ihren #BBBüberschrieben#bbb werden?\r\r"
                            "Bei „Nein“ wird nicht gespeichert; Ihre Änderungen bleiben im Fenster.",
                        mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0, &info) == mrYes;
}
