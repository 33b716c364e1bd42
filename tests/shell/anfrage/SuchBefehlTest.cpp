// The search command on the sample timetable system: the checks before a search, the time adjustment to
// the first departure, the search over a time range, the temporary footpaths of a street start and the
// input lock around a run (also when the run fails).
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/anfrage/SuchTreiber.h"
#include "shell/fahrt/WeitereSuche.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/linien/Linien.h"
#include "timetable/umsteigen/LinienTabelle.h"

namespace {

// The sample system loaded into the global objects; a request Rabenwald Marktplatz -> Ostermünde Hafen on
// a Wednesday in March from 8:00; the window's side recorded.
class SuchBefehlTest : public ::testing::Test {
protected:
    // Loaded first, freed last: every other member may use the global objects.
    BeispielGlobaleObjekte beispiel{BeispielVorlage()};

    void SetUp() override {
        PlanerUmgebungBinden(umgebung);
        umgebung.Geschwindigkeitsfaktor = 1.0;
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
        HaltestelleSetzen(*wunsch->Start, kMarktplatz);
        HaltestelleSetzen(*wunsch->Ziel, kHafen);
        wunsch->Zeit1 = wunsch->Zeit2 = 800;
        wunsch->Fahrttag.Datum = MittwochImMaerz();
        wunsch->Fahrttag.AusKalenderLaden(umgebung);
        altePumpe = EreignisPumpeSetzen([] {});
        TSuchBefehlFenster fenster;
        fenster.PanelAktualisieren = [this] { ++panel; };
        fenster.AktionenAktualisieren = [this] { ++aktionen; };
        fenster.EingabenSperren = [this] { ++sperren; };
        fenster.EingabenFreigeben = [this] { ++freigeben; };
        fenster.Ergebnis = [this]() -> TErgebnisAusgabe& { return ergebnis; };
        fenster.TreiberAnlegen = [this]() -> std::unique_ptr<TSuchTreiber> {
            if (Treiber) return Treiber();
            return std::make_unique<TStillerSuchTreiber>(umgebung);
        };
        fenster.OrteMerken = [this] { ++orteGemerkt; };
        befehl = std::make_unique<TSuchBefehl>(*wunsch, umgebung, fenster);
    }
    void TearDown() override {
        befehl.reset();
        EreignisPumpeSetzen(altePumpe);
        wunsch.reset();
    }

    static void HaltestelleSetzen(TOrt& ort, std::int32_t nr) {
        ort.Clear();
        ort.Kategorie = 1;
        ort.Nummer = nr;
    }
    // A street beside the stop: its coordinates and the stop with its lines as its one nearby stop, 4 minutes
    // away.
    void StrasseSetzen(TOrt& ort, std::int32_t nahe) {
        ort.Clear();
        ort.Kategorie = 2;
        ort.Satznummer = 1;
        ort.SetName("Teststraße");
        const THaltestelle* h = Haltestellen->GetHaltestelle(nahe);
        ASSERT_NE(h, nullptr);
        ort.SetX(h->X);
        ort.SetY(h->Y);
        auto eintrag = std::make_unique<TOrtsHaltestelle>();
        eintrag->Nummer = nahe;
        eintrag->Fussweg = 4;
        HaltestellenTabelle->GetLinien(nahe, eintrag->Linien);  // as the place chooser fills them
        ort.Haltestellen.Add(std::move(eintrag));
    }
    int ErsteAbfahrt(std::int32_t hst, int zeit) const {
        return ErsteLetzteZeitAnHaltestelle(umgebung, zeit, false, hst, wunsch->Sonderwunsche.get(),
                                            wunsch->NachtVTag(), wunsch->Fahrttag.VTag);
    }
    int LetzteAnkunft(std::int32_t hst, int zeit) const {
        return ErsteLetzteZeitAnHaltestelle(umgebung, zeit, true, hst, wunsch->Sonderwunsche.get(),
                                            wunsch->NachtVTag(), wunsch->Fahrttag.VTag);
    }

    static constexpr std::int32_t kMarktplatz = 2;
    static constexpr std::int32_t kHafen = 29;
    TPumpFunktion altePumpe;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    TErgebnisListe ergebnis;
    std::unique_ptr<TSuchBefehl> befehl;
    std::function<std::unique_ptr<TSuchTreiber>()> Treiber;
    int panel = 0, aktionen = 0, sperren = 0, freigeben = 0, orteGemerkt = 0;
};

int AbfahrtErsterFahrt(const TFahrt& f) { return f.TeilFahrten.GetItem(0)->TFStartzeit; }

TEST_F(SuchBefehlTest, GleicherStartUndZielWirdAbgelehnt) {
    HaltestelleSetzen(*wunsch->Ziel, kMarktplatz);
    ModalAntworter antworter;
    EXPECT_FALSE(befehl->SucheStarten());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Start- und Zielort sind identisch. Teilen Sie Ihren Fahrtwunsch in Hin- und Rückfahrt auf.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(sperren, 0);
    EXPECT_EQ(ergebnis.Fahrten.Count(), 0);
}

TEST_F(SuchBefehlTest, UeberHaltestelleGleichStartOderZiel) {
    struct TFall {
        std::int32_t uber;
        const char* text;
    };
    for (const TFall& f : {TFall{kMarktplatz, StartUberIdentischText}, TFall{kHafen, ZielUberIdentischText}}) {
        wunsch->UberHSt = f.uber;
        ModalAntworter antworter;
        EXPECT_FALSE(befehl->Pruefen()) << f.text;
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, f.text);
    }
}

TEST_F(SuchBefehlTest, UeberHaltestelleOhneVerfahrenAFragtUndSchaltetAEin) {
    wunsch->UberHSt = 5;
    DesktopEinstellungen->ASternVerwenden = false;
    {
        ModalAntworter abbrechen(mrCancel);
        EXPECT_FALSE(befehl->SucheStarten());
        ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
        EXPECT_EQ(abbrechen.Anfragen[0].Text, UberBrauchtSuchverfahrenAText);
        EXPECT_EQ(abbrechen.Anfragen[0].MeldungsArt, mdBestaetigung);
        EXPECT_FALSE(DesktopEinstellungen->ASternVerwenden);
        EXPECT_EQ(sperren, 0);
    }
    ModalAntworter ok(mrOk);
    EXPECT_TRUE(befehl->Pruefen());
    EXPECT_TRUE(DesktopEinstellungen->ASternVerwenden);
}

TEST_F(SuchBefehlTest, OhneVerfahrenWirdBEingeschaltet) {
    DesktopEinstellungen->ASternVerwenden = false;
    DesktopEinstellungen->QdAlgorithmusVerwenden = false;
    ModalAntworter antworter;
    EXPECT_TRUE(befehl->Pruefen());
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_TRUE(DesktopEinstellungen->QdAlgorithmusVerwenden);
    EXPECT_FALSE(DesktopEinstellungen->ASternVerwenden);
}

// The first departure of the day at the start is c; a request 31 minutes earlier moves to c, one 30 or 29
// minutes earlier stays.
TEST_F(SuchBefehlTest, ZeitWirdNurBeiMehrAls30MinutenAngepasst) {
    const int c = ErsteAbfahrt(kMarktplatz, 300);
    ASSERT_GE(HHMMZuMinuten(c), HHMMZuMinuten(300) + 31) << c;
    struct TFall {
        int vorher;
        bool angepasst;
    };
    for (const TFall& f : {TFall{31, true}, TFall{30, false}, TFall{29, false}}) {
        const int t = MinutenZuHHMM(HHMMZuMinuten(c) - f.vorher);
        wunsch->Zeit1 = wunsch->Zeit2 = t;
        panel = 0;
        EXPECT_EQ(befehl->ZeitAnpassen(), f.angepasst) << f.vorher;
        EXPECT_EQ(wunsch->Zeit1, f.angepasst ? c : t) << f.vorher;
        EXPECT_EQ(wunsch->Zeit2, wunsch->Zeit1) << f.vorher;
        EXPECT_EQ(panel, f.angepasst ? 1 : 0);
    }
    // A range keeps its later end; with a line preset nothing moves.
    wunsch->Zeit1 = MinutenZuHHMM(HHMMZuMinuten(c) - 60);
    wunsch->Zeit2 = 2000;
    EXPECT_TRUE(befehl->ZeitAnpassen());
    EXPECT_EQ(wunsch->Zeit1, c);
    EXPECT_EQ(wunsch->Zeit2, 2000);
    wunsch->Zeit1 = wunsch->Zeit2 = 300;
    wunsch->OhneLinienvorgabe = false;
    EXPECT_FALSE(befehl->ZeitAnpassen());
    EXPECT_EQ(wunsch->Zeit1, 300);
}

TEST_F(SuchBefehlTest, AnkunftWirdAufDieLetzteAnkunftGelegt) {
    const int c = LetzteAnkunft(kHafen, 2959);
    ASSERT_TRUE(c >= 0 && c <= 2859) << c;
    wunsch->ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    wunsch->Zeit1 = wunsch->Zeit2 = MinutenZuHHMM(HHMMZuMinuten(c) + 31);
    EXPECT_TRUE(befehl->ZeitAnpassen());
    EXPECT_EQ(wunsch->Zeit1, c);
    EXPECT_EQ(wunsch->Zeit2, c);
    wunsch->Zeit1 = wunsch->Zeit2 = MinutenZuHHMM(HHMMZuMinuten(c) + 30);
    EXPECT_FALSE(befehl->ZeitAnpassen());
}

TEST_F(SuchBefehlTest, EinzelsucheFuelltDasErgebnisUndGibtDieSperreFrei) {
    ModalAntworter antworter;
    EXPECT_TRUE(befehl->SucheStarten());
    EXPECT_TRUE(antworter.Anfragen.empty());
    ASSERT_GT(ergebnis.Fahrten.Count(), 0);
    EXPECT_GE(AbfahrtErsterFahrt(*ergebnis.Fahrten.GetItem(0)), 800);
    EXPECT_EQ(sperren, 1);
    EXPECT_EQ(freigeben, 1);
    // No journey of a single search is marked for the collection.
    EXPECT_EQ(ergebnis.Fahrten.GetItem(0)->FahrtDaten.Flags & FahrtFlagSammlung, 0);
    // Start first, then the destination in the recently used places.
    const TZuletztBenutzteOrte& zuletzt = GrundEinstellungen->ZuletztBenutzteOrte;
    ASSERT_GE(zuletzt.Count(), 2);
    EXPECT_EQ(zuletzt.GetItem(0)->ObjNummer, kMarktplatz);
    EXPECT_EQ(zuletzt.GetItem(1)->ObjNummer, kHafen);
}

TEST_F(SuchBefehlTest, ZeitbereichGibtEineFahrtJeSchrittAufsteigendUndMarkiert) {
    wunsch->Zeit1 = 700;
    wunsch->Zeit2 = 900;
    ModalAntworter antworter;
    ASSERT_TRUE(befehl->SucheStarten());
    const TFahrten& f = ergebnis.Fahrten;
    ASSERT_GE(f.Count(), 2);
    for (int i = 0; i < f.Count(); ++i) {
        const int ab = AbfahrtErsterFahrt(*f.GetItem(i));
        EXPECT_GE(ab, 700) << i;
        EXPECT_LE(ab, 900) << i;
        EXPECT_NE(f.GetItem(i)->FahrtDaten.Flags & FahrtFlagSammlung, 0) << i;
        if (i > 0) {
            EXPECT_LT(AbfahrtErsterFahrt(*f.GetItem(i - 1)), ab) << i;
        }
    }
    EXPECT_EQ(f.MaxTeilFahrten, [&] {
        int m = 0;
        for (int i = 0; i < f.Count(); ++i) m = std::max(m, f.GetItem(i)->TeilFahrten.Count());
        return m;
    }());
    EXPECT_TRUE(antworter.Anfragen.empty());  // the range ended inside the operating day
    EXPECT_EQ(freigeben, 1);
}

// A range that reaches past the last journey of the day: the steps end without a journey.
TEST_F(SuchBefehlTest, ZeitbereichBisTagesendeMeldetDasEndeDesBetriebstages) {
    const int letzte = LetzteAnkunft(kHafen, 2959);  // the last time a line reaches the destination
    ASSERT_TRUE(letzte > 600 && letzte <= 2959) << letzte;
    wunsch->Zeit1 = MinutenZuHHMM(HHMMZuMinuten(letzte) - 180);
    wunsch->Zeit2 = 2959;
    ModalAntworter antworter;
    ASSERT_TRUE(befehl->SucheStarten());
    EXPECT_GT(ergebnis.Fahrten.Count(), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Das Ende des Betriebstages ist erreicht.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
}

// A driver that answers each step from a script: a journey departing at ab and arriving at an, or none
// (ab < 0); then its code.
class TSkriptTreiber : public TSuchTreiber {
public:
    struct TSchritt {
        int ab, an, code;
    };
    explicit TSkriptTreiber(std::vector<TSchritt> schritte, std::vector<int>* zeiten)
        : FSchritte(std::move(schritte)), FZeiten(zeiten) {}
    int Suchen(TFahrtwunsch& w, TAlteKombinationenListe&, TFertigeKombinationen&, TFahrten& fahrten,
               TErgebnisAusgabe&, int) override {
        FZeiten->push_back(w.Zeit1);
        if (FSchritt >= FSchritte.size()) return 0;
        const TSchritt s = FSchritte[FSchritt++];
        if (s.ab >= 0) {
            auto f = std::make_unique<TFahrt>();
            auto t = std::make_unique<TTeilFahrt>();
            t->TFStartzeit = s.ab;
            t->TFZielzeit = s.an;
            f->TeilFahrten.Add(std::move(t));
            fahrten.Add(std::move(f));
        }
        return s.code;
    }
    bool Abbruch() const override { return false; }

private:
    std::vector<TSchritt> FSchritte;
    std::size_t FSchritt = 0;
    std::vector<int>* FZeiten;
};

struct TMeldungsFall {
    const char* Name;
    int Zeit1, Zeit2, Art;
    std::vector<TSkriptTreiber::TSchritt> Schritte;
    std::vector<int> Suchzeiten;  // the first time of each step's request
    std::vector<int> Abfahrten;   // the journeys of the result
    const char* Meldung;          // nullptr: none
    TMeldungsArt MeldungsArt = mdInformation;  // the kind of the message, when there is one
};

std::ostream& operator<<(std::ostream& os, const TMeldungsFall& f) { return os << f.Name; }

class SuchBefehlMeldungen : public SuchBefehlTest, public ::testing::WithParamInterface<TMeldungsFall> {};

TEST_P(SuchBefehlMeldungen, SchritteUndMeldung) {
    const TMeldungsFall& f = GetParam();
    std::vector<int> zeiten;
    Treiber = [&] { return std::make_unique<TSkriptTreiber>(f.Schritte, &zeiten); };
    wunsch->Zeit1 = f.Zeit1;
    wunsch->Zeit2 = f.Zeit2;
    wunsch->ZeitArt = static_cast<std::uint8_t>(f.Art);
    wunsch->OhneLinienvorgabe = false;  // no time adjustment
    ModalAntworter antworter;
    ASSERT_TRUE(befehl->SucheStarten());
    EXPECT_EQ(zeiten, f.Suchzeiten);
    std::vector<int> abfahrten;
    for (int i = 0; i < ergebnis.Fahrten.Count(); ++i) abfahrten.push_back(AbfahrtErsterFahrt(*ergebnis.Fahrten.GetItem(i)));
    EXPECT_EQ(abfahrten, f.Abfahrten);
    if (f.Meldung) {
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, f.MeldungsArt);
        EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbOK));
    } else {
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(freigeben, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SuchBefehlMeldungen,
    ::testing::Values(
        TMeldungsFall{"EinzelOhneFahrtWarnt", 800, 800, 0, {{-1, 0, 0}}, {800}, {}, KeineVerbindungenText,
                      mdWarnung},
        TMeldungsFall{"EinzelMitHinweisDesTreibers", 800, 800, 0, {{-1, 0, 22}}, {800}, {}, nullptr},
        TMeldungsFall{"EinzelMitFahrt", 800, 800, 0, {{810, 900, 0}}, {800}, {810}, nullptr},
        // Departures 7:00-8:00: steps from the last departure + 1 minute; 8:05 lies outside and is dropped.
        TMeldungsFall{"BereichBisAusserhalb", 700, 800, 0, {{710, 750, 0}, {740, 820, 0}, {805, 850, 0}},
                      {700, 711, 741}, {710, 740}, nullptr},
        TMeldungsFall{"BereichEndeDesBetriebstages", 2300, 2959, 0, {{2310, 2350, 0}, {2500, 2540, 0}, {-1, 0, 0}},
                      {2300, 2311, 2501}, {2310, 2500}, BetriebstagEndeText, mdInformation},
        TMeldungsFall{"BereichOhneFahrtWarnt", 2300, 2959, 0, {{-1, 0, 0}}, {2300}, {}, KeineVerbindungenText,
                      mdWarnung},
        // Arrivals 4:00-6:00: the search starts at the end; each step before the last arrival - 1 minute.
        TMeldungsFall{"AnkunftBereichBeginnDesBetriebstages", 400, 600, 1, {{500, 550, 0}, {420, 450, 0}, {-1, 0, 0}},
                      {600, 549, 449}, {420, 500}, BetriebstagBeginnText, mdInformation}),
    [](const ::testing::TestParamInfo<TMeldungsFall>& i) { return std::string(i.param.Name); });

// The command's texts are the user's own words: each constant holds exactly this text.
TEST(SuchBefehlTexte, KonstantenHabenDenWortlaut) {
    struct TFall {
        const char* Name;
        const char* Konstante;
        const char* Wortlaut;
    };
    const TFall faelle[] = {
        {"StartZielIdentischText", StartZielIdentischText,
         "Start- und Zielort sind identisch. Teilen Sie Ihren Fahrtwunsch in Hin- und Rückfahrt auf."},
        {"StartUberIdentischText", StartUberIdentischText,
         "Starthaltestelle und #IIIüber#iii-Haltestelle sind identisch."},
        {"ZielUberIdentischText", ZielUberIdentischText,
         "Zielhaltestelle und #IIIüber#iii-Haltestelle sind identisch."},
        {"UberBrauchtSuchverfahrenAText", UberBrauchtSuchverfahrenAText,
         "Für eine Verbindungssuche mit #IIIüber#iii-Haltestelle muss das Suchverfahren #BBBA#bbb "
         "aktiviert sein."},
        {"KeineVerbindungenText", KeineVerbindungenText,
         "Quorada hat keine Verbindungen gefunden.\r\rÜberprüfen Sie eventuell den Fahrtwunsch und die "
         "Sonderwünsche."},
        {"BetriebstagEndeText", BetriebstagEndeText, "Das Ende des Betriebstages ist erreicht."},
        {"BetriebstagBeginnText", BetriebstagBeginnText, "Der Beginn des Betriebstages ist erreicht."},
    };
    for (const TFall& f : faelle) {
        ASSERT_NE(f.Konstante, nullptr) << f.Name;
        EXPECT_EQ(std::string(f.Konstante), std::string(f.Wortlaut)) << f.Name;
    }
}

TEST_F(SuchBefehlTest, StrassenstartLegtF998AnUndDieNaechsteSucheEntferntIhn) {
    const THaltestelle* marktplatz = Haltestellen->GetHaltestelle(kMarktplatz);
    ASSERT_NE(marktplatz, nullptr);
    ASSERT_FALSE(marktplatz->HatLinie(StartFussweg));
    ASSERT_EQ(HaltestellenTabelle->FindEintrag(THaltestellen::StartpunktNummer), nullptr);
    ASSERT_EQ(LinienTabelle->FindLinie(StartFussweg), nullptr);
    ASSERT_FALSE(Linienliste->Contains(StartFussweg));

    StrasseSetzen(*wunsch->Start, kMarktplatz);
    ModalAntworter antworter;
    ASSERT_TRUE(befehl->SucheStarten());
    EXPECT_EQ(wunsch->Start->Nummer, THaltestellen::StartpunktNummer);
    EXPECT_TRUE(marktplatz->HatLinie(StartFussweg));
    EXPECT_NE(HaltestellenTabelle->FindEintrag(THaltestellen::StartpunktNummer), nullptr);
    EXPECT_NE(LinienTabelle->FindLinie(StartFussweg), nullptr);
    EXPECT_TRUE(Linienliste->Contains(StartFussweg));
    EXPECT_EQ(LinienTabelle->FindLinie(ZielFussweg), nullptr);
    ASSERT_GT(ergebnis.Fahrten.Count(), 0);
    // The journey begins on foot.
    EXPECT_EQ(ergebnis.Fahrten.GetItem(0)->TeilFahrten.GetItem(0)->VMittel(), 14);

    HaltestelleSetzen(*wunsch->Start, kMarktplatz);
    ASSERT_TRUE(befehl->SucheStarten());
    EXPECT_FALSE(marktplatz->HatLinie(StartFussweg));
    EXPECT_EQ(HaltestellenTabelle->FindEintrag(THaltestellen::StartpunktNummer), nullptr);
    EXPECT_EQ(LinienTabelle->FindLinie(StartFussweg), nullptr);
    EXPECT_TRUE(LinienTabelle->TemporareEintraege().Count() == 0);
    EXPECT_FALSE(Linienliste->Contains(StartFussweg));
}

TEST_F(SuchBefehlTest, StrassenzielLegtF999An) {
    StrasseSetzen(*wunsch->Ziel, kHafen);
    ModalAntworter antworter;
    ASSERT_TRUE(befehl->SucheStarten());
    EXPECT_EQ(wunsch->Ziel->Nummer, THaltestellen::ZielpunktNummer);
    EXPECT_TRUE(Haltestellen->GetHaltestelle(kHafen)->HatLinie(ZielFussweg));
    EXPECT_NE(HaltestellenTabelle->FindEintrag(THaltestellen::ZielpunktNummer), nullptr);
    EXPECT_NE(LinienTabelle->FindLinie(ZielFussweg), nullptr);
    EXPECT_EQ(LinienTabelle->FindLinie(StartFussweg), nullptr);
}

// A driver that fails in the middle of a run.
class TFehlerTreiber : public TSuchTreiber {
public:
    int Suchen(TFahrtwunsch&, TAlteKombinationenListe&, TFertigeKombinationen&, TFahrten&, TErgebnisAusgabe&,
               int) override {
        throw std::runtime_error("Lesefehler");
    }
    bool Abbruch() const override { return false; }
};

// An onward journey back to the request's start is searched as the return journey: places swapped, the
// journeys' line sequences ready in reverse order for the swapped route, and the window remembers the new
// places so that the mirrored line preset stays on. Later journeys remember nothing.
TEST_F(SuchBefehlTest, WeiterfahrtZumStartIstRueckfahrtMitUmgekehrtenKombinationen) {
    ModalAntworter antworter;
    ASSERT_TRUE(befehl->SucheStarten());
    ASSERT_GT(ergebnis.Fahrten.Count(), 0);
    const TFahrt& hin = *ergebnis.Fahrten.GetItem(0);
    const int beine = hin.TeilFahrten.Count();
    const std::string letzteLinie = hin.TeilFahrten.GetItem(beine - 1)->TFLinie;

    TOrt start(Haltestellen), ziel(Haltestellen), weiter(Haltestellen);
    start.Assign(wunsch->Start.get());
    ziel.Assign(wunsch->Ziel.get());
    weiter.Assign(wunsch->Start.get());
    TWeitereSuche suche;
    suche.Code = SucheWeiterfahrt;
    suche.SuchZeit = 1700;
    suche.Start = &start;
    suche.Ziel = &ziel;
    suche.WeiterfahrtZiel = &weiter;
    Treiber = [] { return std::make_unique<TFehlerTreiber>(); };  // the state before the run is what counts
    EXPECT_THROW(befehl->WeitereSucheAusfuehren(suche), std::runtime_error);
    EXPECT_EQ(wunsch->Start->Nummer, kHafen);
    EXPECT_EQ(wunsch->Ziel->Nummer, kMarktplatz);
    EXPECT_EQ(orteGemerkt, 1);
    const TFertigeKombinationen& k = befehl->FertigeKombinationen;
    ASSERT_GT(k.Count(), 0);
    EXPECT_TRUE(k.Kenndaten.Passt(wunsch->Start.get(), wunsch->Ziel.get(), *wunsch->Sonderwunsche));
    EXPECT_EQ(k.Kombination(0)->GetLinie(1).substr(0, letzteLinie.size()), letzteLinie);

    suche.Code = SucheSpaeter;
    suche.SuchZeit = -1;
    EXPECT_THROW(befehl->WeitereSucheAusfuehren(suche), std::runtime_error);
    EXPECT_EQ(orteGemerkt, 1);
}

// The day of a shown journey for a further search: the journey's own day data and, for a dated day, the
// special days of the calendar for its date; a day type without a date asks no calendar.
TEST_F(SuchBefehlTest, FahrttagUebernehmenAusDerFahrt) {
    ModalAntworter antworter;
    ASSERT_TRUE(befehl->SucheStarten());
    ASSERT_GT(ergebnis.Fahrten.Count(), 0);
    TFahrttag tag;
    FahrttagUebernehmen(tag, *ergebnis.Fahrten.GetItem(0), umgebung);
    const TFahrttag& w = wunsch->Fahrttag;
    EXPECT_EQ(tag.Datum, w.Datum);
    EXPECT_EQ(tag.FolgeDatum, w.FolgeDatum);
    EXPECT_EQ(tag.VTagVornacht, w.VTagVornacht);
    EXPECT_EQ(tag.VTag, w.VTag);
    EXPECT_EQ(tag.VTagFolgenacht, w.VTagFolgenacht);
    EXPECT_EQ(tag.Geltungszeit, w.Geltungszeit);
    EXPECT_FALSE(tag.NurTagesart);
    EXPECT_TRUE(tag.Sondertage[0] == w.Sondertage[0]);
    EXPECT_TRUE(tag.Sondertage[1] == w.Sondertage[1]);

    TFahrt typ;
    typ.FahrtDaten.TagArt = 1;
    typ.FahrtDaten.VTag = 2;
    typ.FahrtDaten.GZeit = "Sommer 2026";
    TFahrttag sa;
    FahrttagUebernehmen(sa, typ, umgebung);
    EXPECT_TRUE(sa.NurTagesart);
    EXPECT_EQ(sa.VTag, 2);
    EXPECT_EQ(sa.Datum, 0);
    EXPECT_EQ(sa.Geltungszeit, "Sommer ");
    EXPECT_EQ(sa.Sondertage[0].Count(), 0);
}

TEST_F(SuchBefehlTest, FehlerInDerSucheGibtDieSperreFrei) {
    Treiber = [] { return std::make_unique<TFehlerTreiber>(); };
    ModalAntworter antworter;
    EXPECT_THROW(befehl->SucheStarten(), std::runtime_error);
    EXPECT_EQ(sperren, 1);
    EXPECT_EQ(freigeben, 1);
    EXPECT_GE(aktionen, 1);
}

}  // namespace

namespace {

// A driver that notes the time limit of every search it is given and finds nothing.
class TGrenzenTreiber : public TSuchTreiber {
public:
    explicit TGrenzenTreiber(std::vector<int>& grenzen) : FGrenzen(grenzen) {}
    int Suchen(TFahrtwunsch&, TAlteKombinationenListe&, TFertigeKombinationen&, TFahrten&, TErgebnisAusgabe&,
               int zeitLimit) override {
        FGrenzen.push_back(zeitLimit);
        return 0;
    }
    bool Abbruch() const override { return false; }

private:
    std::vector<int>& FGrenzen;
};

}  // namespace

// Method B gets its time limit for a search at one time as for a search over a time range, and the
// limit follows the machine-speed factor: a slow machine (factor 0.5) more seconds, a fast one fewer.
TEST_F(SuchBefehlTest, ZeitgrenzeAuchFuerEinenZeitpunktNachGeschwindigkeit) {
    std::vector<int> grenzen;
    Treiber = [&] { return std::make_unique<TGrenzenTreiber>(grenzen); };
    wunsch->OhneLinienvorgabe = false;  // no time adjustment
    ModalAntworter antworter;
    for (const double faktor : {1.0, 0.5, 4.0}) {
        umgebung.Geschwindigkeitsfaktor = faktor;
        wunsch->Zeit1 = wunsch->Zeit2 = 800;
        ASSERT_TRUE(befehl->SucheStarten());
        wunsch->Zeit2 = 900;  // a time range
        ASSERT_TRUE(befehl->SucheStarten());
    }
    EXPECT_EQ(grenzen, (std::vector<int>{10, 10, 20, 20, 3, 3}));
}
