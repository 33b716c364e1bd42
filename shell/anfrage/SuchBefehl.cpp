/*
 * Carries out a connection search for the request in the main window. SucheStarten checks the
 * request, may move its time and records the places among the recently used ones. The run then
 * locks the inputs, rebuilds the temporary footpath lines of start and destination, and hands a
 * copy of the request to the result window. A driver is called once, or step by step over a time
 * range while the best journey of each step is collected. Afterwards the inputs and the result
 * window are released and either the journeys or a message is shown. Every hook except Ergebnis
 * and TreiberAnlegen is checked before it is called, and the constructor supplies a silent driver
 * when TreiberAnlegen is empty.
 */
#include "shell/anfrage/SuchBefehl.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/suche/VerbindungSuche.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/anfrage/SuchTreiber.h"
#include "shell/fahrt/WeitereSuche.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/AbgeleitetePlaene.h"
#include "timetable/umsteigen/LinienTabelle.h"
#include "timetable/umsteigen/TemporaereFusswege.h"

const char* const StartZielIdentischText =
    "Start- und Zielort sind identisch. Teilen Sie Ihren Fahrtwunsch in Hin- und Rückfahrt auf.";
const char* const StartUberIdentischText = "Starthaltestelle und #IIIüber#iii-Haltestelle sind identisch.";
const char* const ZielUberIdentischText = "Zielhaltestelle und #IIIüber#iii-Haltestelle sind identisch.";
const char* const UberBrauchtSuchverfahrenAText =
    "Für eine Verbindungssuche mit #IIIüber#iii-Haltestelle muss das Suchverfahren #BBBA#bbb aktiviert sein.";
const char* const KeineVerbindungenText =
    "Quorada hat keine Verbindungen gefunden.\r\rÜberprüfen Sie eventuell den Fahrtwunsch und die Sonderwünsche.";
const char* const BetriebstagEndeText = "Das Ende des Betriebstages ist erreicht.";
const char* const BetriebstagBeginnText = "Der Beginn des Betriebstages ist erreicht.";

namespace {

bool IstHaltestelle(const TOrt& ort) { return ort.Kategorie == 1; }

// Adds through a minute count, so 959 plus 1 becomes 1000 rather than 960.
int PlusMinuten(int hhmm, int minuten) { return MinutenZuHHMM(HHMMZuMinuten(hhmm) + minuten); }

// The place in the recently used places: stops by number, other places by record number.
void ZuletztBenutztMerken(const TOrt& ort) {
    // Without global settings, nothing is recorded.
    if (!GrundEinstellungen) return;
    GrundEinstellungen->ZuletztBenutzteOrte.AddRecent(IstHaltestelle(ort) ? ort.Nummer : ort.Satznummer,
                                                      ort.Kategorie, ort.GetName());
}

// The footpath line from a place that is no stop to its nearby stops, through the pseudo stop nummer.
void FusswegAnlegen(TOrt& ort, std::int32_t nummer, const std::string& linie) {
    // Points the place at the pseudo stop, moves that stop to the place's coordinates, and
    // registers the line in each global table that exists; absent tables are skipped.
    ort.Nummer = nummer;
    if (Haltestellen) {
        if (THaltestelle* pseudo = Haltestellen->GetHaltestelle(nummer)) {
            pseudo->X = ort.GetX();
            pseudo->Y = ort.GetY();
        }
    }
    const std::string geltungszeit = Versionsdaten ? Versionsdaten->Geltungszeit : std::string();
    if (Gesamtfahrplan) TemporarenFusswegAnlegen(*Gesamtfahrplan, nummer, linie, ort.Haltestellen, geltungszeit);
    if (Haltestellen) TemporareLinieEintragen(*Haltestellen, linie, &ort.Haltestellen);
    if (HaltestellenTabelle) HaltestellenTabelle->TemporarenFusswegEintragen(nummer, linie, &ort.Haltestellen);
    if (LinienTabelle) LinienTabelle->TemporarenFusswegAnlegen(linie, &ort.Haltestellen);
    if (Linienliste) Linienliste->TemporarenFusswegAnlegen(linie);
}

// One step of a time-range search found beste: the request's time s.Zeit1 moves past its departure
// (before its arrival for an arrival range). True when the range w is exhausted.
bool BereichWeiterschalten(const TFahrt& beste, const TFahrtwunsch& w, bool ankunft, TFahrtwunsch& s) {
    // A best journey with no legs ends the range, since there is no time to advance by.
    const int beine = beste.TeilFahrten.Count();
    const int vorher = s.Zeit1;
    if (beine == 0) return true;
    bool erschoepft;
    if (!ankunft) {
        const int ab = beste.TeilFahrten.GetItem(0)->TFStartzeit;
        // Departure range: the next step starts one minute after the best journey's first
        // departure (812 gives 813), and the range ends once that passes Zeit2.
        s.Zeit1 = PlusMinuten(ab, 1);
        erschoepft = s.Zeit1 > w.Zeit2;
    } else {
        const int an = beste.TeilFahrten.GetItem(beine - 1)->TFZielzeit;
        // Arrival range: the next step ends one minute before the best journey's last arrival, and
        // the range ends once that arrival lies before Zeit1.
        s.Zeit1 = PlusMinuten(an, -1);
        erschoepft = an < w.Zeit1;
    }
    // A step that does not move the time on would find the same journey again and again.
    return erschoepft || (ankunft ? s.Zeit1 >= vorher : s.Zeit1 <= vorher);
}

// The journeys collected over a time range become the result, by departure; the last one goes when it
// lies outside the range.
void BereichErgebnisBilden(TFahrten& gesammelt, TFahrten& ergebnis, const TFahrtwunsch& w, bool ankunft) {
    // Expects at least one journey; Laufen calls this only when gesammelt.Count() > 0.
    const TFahrt& letzte = *gesammelt.GetItem(gesammelt.Count() - 1);
    const int beine = letzte.TeilFahrten.Count();
    const bool ausserhalb =
        beine > 0 && (ankunft ? letzte.TeilFahrten.GetItem(beine - 1)->TFZielzeit < w.Zeit1
                              : letzte.TeilFahrten.GetItem(0)->TFStartzeit > w.Zeit2);
    // A journey outside the range also makes BereichWeiterschalten end the loop, so only the last
    // collected journey can lie outside.
    if (ausserhalb) gesammelt.FreeAndDelete(gesammelt.Count() - 1);
    ergebnis.Clear();
    while (gesammelt.Count() > 0) ergebnis.Add(gesammelt.Extract(0));
    ergebnis.Sort(TFahrten::NachAbfahrtAufsteigend, w, false);
    ergebnis.MaxTeilFahrtenBerechnen();
}

}  // namespace

// The default driver holds a pointer to the environment that FUmgebung refers to, so that
// environment must outlive every driver created.
TSuchBefehl::TSuchBefehl(TFahrtwunsch& fahrtwunsch, const TPlanerUmgebung& umgebung, TSuchBefehlFenster fenster)
    : FFahrtwunsch(fahrtwunsch), FUmgebung(umgebung), FFenster(std::move(fenster)) {
    if (!FFenster.TreiberAnlegen) {
        const TPlanerUmgebung* u = &FUmgebung;
        FFenster.TreiberAnlegen = [u] { return std::make_unique<TStillerSuchTreiber>(*u); };
    }
}

TSuchBefehl::~TSuchBefehl() = default;

// Refuses, each with an error message, identical start and destination, and an über stop equal to
// a start or destination that is a stop. Without desktop settings, the checks end there. With an
// über stop but A* off, the user is asked to switch A* on, and Cancel refuses. If neither A* nor
// the Qd algorithm is on, the Qd algorithm is switched on, so at least one of the two is active.
bool TSuchBefehl::Pruefen() {
    TFahrtwunsch& w = FFahrtwunsch;
    if (w.Start->IstGleich(w.Ziel.get(), false)) {
        MyMessageDlg(StartZielIdentischText, mdFehler, Knopf(mbOK), 0);
        return false;
    }
    if (w.UberHSt > 0 && IstHaltestelle(*w.Start) && w.Start->Nummer == w.UberHSt) {
        MyMessageDlg(StartUberIdentischText, mdFehler, Knopf(mbOK), 0);
        return false;
    }
    if (w.UberHSt > 0 && IstHaltestelle(*w.Ziel) && w.Ziel->Nummer == w.UberHSt) {
        MyMessageDlg(ZielUberIdentischText, mdFehler, Knopf(mbOK), 0);
        return false;
    }
    TDesktopEinstellungen* desktop = FUmgebung.Desktop;
    if (!desktop) return true;
    if (w.UberHSt > 0 && !desktop->ASternVerwenden) {
        if (MyMessageDlg(UberBrauchtSuchverfahrenAText, mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
            return false;
        desktop->ASternVerwenden = true;
    }
    if (!desktop->ASternVerwenden && !desktop->QdAlgorithmusVerwenden) desktop->QdAlgorithmusVerwenden = true;
    return true;
}

bool TSuchBefehl::ZeitAnpassen() {
    TFahrtwunsch& w = FFahrtwunsch;
    // A line preset leaves the time untouched.
    if (!w.OhneLinienvorgabe) return false;
    // Zeit1 >= Zeit2 means a single time, and both bounds move to the found time; a range keeps
    // its other bound unless the new time would cross it. For example, a departure request of 600
    // with first departure 645 moves to 645, while 620 would stay.
    const bool einzeln = w.Zeit1 >= w.Zeit2;
    const int nacht = w.NachtVTag();
    const int vtag = w.Fahrttag.VTag;
    bool geaendert = false;
    // Only a start (or, for arrival, a destination) that is a stop is looked up; other places keep
    // their time.
    if (w.ZeitArt == TFahrtwunsch::ZeitArtAbfahrt && IstHaltestelle(*w.Start)) {
        const int c =
            ErsteLetzteZeitAnHaltestelle(FUmgebung, w.Zeit1, false, w.Start->Nummer, w.Sonderwunsche.get(),
                                         nacht, vtag, w.Fahrttag.VTagVornacht);
        if (IstZeitwert(c) && HHMMZuMinuten(c) - HHMMZuMinuten(w.Zeit1) > 30) {
            w.Zeit1 = c;
            w.Zeit2 = einzeln ? c : std::max(c, w.Zeit2);
            geaendert = true;
        }
    } else if (w.ZeitArt == TFahrtwunsch::ZeitArtAnkunft && IstHaltestelle(*w.Ziel)) {
        const int c =
            ErsteLetzteZeitAnHaltestelle(FUmgebung, w.Zeit2, true, w.Ziel->Nummer, w.Sonderwunsche.get(),
                                         nacht, vtag, w.Fahrttag.VTagVornacht);
        if (IstZeitwert(c) && HHMMZuMinuten(w.Zeit2) - HHMMZuMinuten(c) > 30) {
            w.Zeit2 = c;
            w.Zeit1 = einzeln ? c : std::min(c, w.Zeit1);
            geaendert = true;
        }
    }
    if (geaendert && FFenster.PanelAktualisieren) FFenster.PanelAktualisieren();
    return geaendert;
}

bool TSuchBefehl::SucheStarten() {
    if (!Pruefen()) return false;
    // ZeitAnpassen refreshes the panel itself when the time changed, so its result is not needed
    // here.
    ZeitAnpassen();
    if (GrundEinstellungen && GrundEinstellungen->ZuletztBenutzteOrteMerken) {
        ZuletztBenutztMerken(*FFahrtwunsch.Ziel);
        ZuletztBenutztMerken(*FFahrtwunsch.Start);
    }
    SucheAusfuehren();
    return true;
}

// Removes both pseudo footpath lines from every table that exists, then builds them again only for
// a start or destination that is no stop, so no line of an earlier search stays behind.
void TSuchBefehl::FusswegeVorbereiten(TFahrtwunsch& wunsch) {
    for (const char* linie : {StartFussweg, ZielFussweg}) {
        if (HaltestellenTabelle) HaltestellenTabelle->TemporarenFusswegEntfernen(linie);
        if (Haltestellen) TemporareLinieEntfernen(*Haltestellen, linie);
        if (Linienliste) Linienliste->LinieEntfernen(linie);
    }
    if (LinienTabelle) LinienTabelle->TemporareEintraegeLoeschen();
    if (!IstHaltestelle(*wunsch.Start)) FusswegAnlegen(*wunsch.Start, THaltestellen::StartpunktNummer, StartFussweg);
    if (!IstHaltestelle(*wunsch.Ziel)) FusswegAnlegen(*wunsch.Ziel, THaltestellen::ZielpunktNummer, ZielFussweg);
}

void TSuchBefehl::SucheAusfuehren() {
    // The exception is rethrown after the window is unlocked; if Ergebnis itself throws, there is
    // no result window to release.
    if (FFenster.EingabenSperren) FFenster.EingabenSperren();
    TErgebnisAusgabe* ausgabe = nullptr;
    try {
        ausgabe = &FFenster.Ergebnis();
        Laufen(*ausgabe);
    } catch (...) {
        // An unexpected error ends the run: the window stays usable.
        if (ausgabe) ausgabe->Freigeben();
        if (FFenster.EingabenFreigeben) FFenster.EingabenFreigeben();
        if (FFenster.AktionenAktualisieren) FFenster.AktionenAktualisieren();
        throw;
    }
}

void TSuchBefehl::Laufen(TErgebnisAusgabe& ausgabe) {
    const TFahrtwunsch& w = FFahrtwunsch;
    TFahrten gesammelt;  // the best journey of each step of a time range
    FusswegeVorbereiten(FFahrtwunsch);
    // Order matters: the footpaths first set the request's place numbers, and only then is the
    // search request s made from it.
    TFahrtwunsch& s = SuchFahrtwunschErneuern(ausgabe);

    ausgabe.SucheBeginnen();
    ausgabe.Vorbereiten();
    // A range needs Zeit1 < Zeit2; equal or reversed times mean a single search.
    const bool bereich = w.Zeit1 < w.Zeit2;
    const bool ankunft = w.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
    ausgabe.ChronologischSetzen(bereich);
    // An arrival range works backwards, so its first step ends at the range's end Zeit2.
    if (bereich && ankunft) s.Zeit1 = s.Zeit2;
    TFahrten& ergebnis = ausgabe.Suchergebnis();

    std::unique_ptr<TSuchTreiber> treiber = FFenster.TreiberAnlegen();
    int code = 0;
    int n = 0;
    bool erschoepft = false;
    do {
        EreignissePumpen();
        ausgabe.FahrtwunschSetzen(s);
        if (bereich) {
            // In a range, each step starts from an empty list; only its best journey is kept, as a
            // clone in gesammelt.
            ergebnis.Clear();
            ausgabe.GezeigteVergessen();
        }
        const int zeitLimit = SuchZeitLimit(FUmgebung.Geschwindigkeitsfaktor);
        code = treiber->Suchen(s, AlteKombinationen, FertigeKombinationen, ergebnis, ausgabe, zeitLimit);
        n = ergebnis.Count();
        if (bereich && n > 0) {
            const TFahrt& beste = *ergebnis.GetItem(0);
            gesammelt.Add(beste.Clone());
            erschoepft = BereichWeiterschalten(beste, w, ankunft, s);
        }
    } while (bereich && n > 0 && !erschoepft && !treiber->Abbruch());

    if (bereich && gesammelt.Count() > 0) {
        BereichErgebnisBilden(gesammelt, ergebnis, w, ankunft);
        ausgabe.NachSucheZeigen();
    }
    // leer is taken after BereichErgebnisBilden, so a range with collected journeys is not empty
    // even when its final step found none.
    const bool leer = ergebnis.Count() == 0;
    treiber.reset();
    if (FFenster.EingabenFreigeben) FFenster.EingabenFreigeben();
    if (FFenster.AktionenAktualisieren) FFenster.AktionenAktualisieren();
    ausgabe.Freigeben();
    // n counts only the last step. A range whose final step found nothing gives a message instead:
    // no connections if nothing was collected, otherwise the end (or, for arrival, the beginning)
    // of the operating day. A nonzero driver code suppresses the message.
    if (n > 0) {
        ausgabe.Zeigen();
    } else if (code == 0) {
        if (!bereich || leer)
            MyMessageDlg(KeineVerbindungenText, mdWarnung, Knopf(mbOK), 0);
        else
            MyMessageDlg(ankunft ? BetriebstagBeginnText : BetriebstagEndeText, mdInformation, Knopf(mbOK), 0);
    }
    if (bereich) ausgabe.AlleMarkieren();
    ausgabe.MehrUmstZeitFahrtWaehlen();
}

bool TSuchBefehl::WeitereSucheAusfuehren(const TWeitereSuche& suche) {
    // The combinations are built from the current result before the request's time changes; the
    // code tells whether this is a return journey, for which the places are remembered before the
    // panel refresh and the normal start.
    const int code = WeitereSucheOrteUebernehmen(FFahrtwunsch, suche);
    const bool rueckfahrt = code == SucheRueckfahrt;
    FFenster.Ergebnis().Suchergebnis().KombinationenBilden(rueckfahrt, FFahrtwunsch, FertigeKombinationen);
    WeitereSucheZeitUebernehmen(FFahrtwunsch, suche, code);
    if (rueckfahrt && FFenster.OrteMerken) FFenster.OrteMerken();
    if (FFenster.PanelAktualisieren) FFenster.PanelAktualisieren();
    return SucheStarten();
}

TFahrtwunsch& TSuchBefehl::SuchFahrtwunschErneuern(TErgebnisAusgabe& ausgabe) {
    // The result window still points at the previous copy: hand it the new one before that one is freed.
    auto neu = std::make_unique<TFahrtwunsch>(&FUmgebung);
    neu->Assign(FFahrtwunsch);
    ausgabe.FahrtwunschSetzen(*neu);
    FSuchFahrtwunsch = std::move(neu);
    return *FSuchFahrtwunsch;
}

void TSuchBefehl::EwigeListeZeigen() {
    TErgebnisAusgabe& ausgabe = FFenster.Ergebnis();
    SuchFahrtwunschErneuern(ausgabe);
    ausgabe.EwigeListeZeigen();
}
