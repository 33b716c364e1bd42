// The ticket assistant's search over small fare tables: the candidates and the order in which the
// odometer tests their counts, the cheapest answer with its lines, the supplements and bicycle tickets,
// missing fare rows, and the wait window that lets the user stop a long search.
#include <gtest/gtest.h>

#include "fares/TarifEingabeDaten.h"
#include "fares/TarifSuchenFenster.h"
#include "fares/Ticketsuche.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/fares/TicketFahrpreise.h"

namespace {

using Zaehler = std::vector<std::int32_t>;

TTarifEingabeDaten Frage(int bereich, int fahrten, int erwachsene, int kinder) {
    TTarifEingabeDaten d;
    d.Preisbereich = static_cast<std::uint8_t>(bereich);
    d.Fahrten = fahrten;
    d.Erwachsene = erwachsene;
    d.Kinder = kinder;
    return d;
}

std::string Stufe(const TTarifErgebnisZeile& z) {
    return z.Fahrpreis ? z.Fahrpreis->QDSTUFE : std::string("(keine)");
}

class TicketsucheTest : public ::testing::Test {
protected:
    // Searches with the messages recorded (answered OK) and every tested combination recorded.
    bool Suchen(const TTarifEingabeDaten& d, int periode) {
        TTicketsuche suche(tabelle.Laden());
        suche.KombinationGeprueft = [this](const Zaehler& z) { geprueft.push_back(z); };
        const bool fertig = suche.Suchen(d, periode, ergebnis);
        for (int i = 0; i < suche.Kandidaten().Count(); ++i)
            kandidaten.push_back(
                Stufe(TTarifErgebnisZeile{0, 1, 0, 0, suche.Kandidaten().Items(i)->Fahrpreis}));
        return fertig;
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> m;
        for (const TModalAnfrage& a : antworter.Anfragen) m.push_back(a.Text);
        return m;
    }

    TicketFahrpreise tabelle;
    ModalAntworter antworter{mrOk};
    TTarifErgebnis ergebnis;
    std::vector<Zaehler> geprueft;
    std::vector<std::string> kandidaten;
};

}  // namespace

// One adult, one trip: the single and the day ticket are the candidates; the six combinations come in the
// odometer's order, and of two equal prices the day ticket, found first, wins.
TEST_F(TicketsucheTest, EinErwachsenerEineFahrtInDerReihenfolgeDesZaehlwerks) {
    tabelle.Zeilen(0, Bereich9Preise(3.0, 3.0));
    ASSERT_TRUE(Suchen(Frage(9, 1, 1, 0), 0));
    EXPECT_EQ(kandidaten, (std::vector<std::string>{"10", "G10"}));
    EXPECT_EQ(geprueft, (std::vector<Zaehler>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    ASSERT_EQ(ergebnis.Count(), 1);
    EXPECT_EQ(Stufe(*ergebnis.Items(0)), "G10");
    EXPECT_EQ(ergebnis.Items(0)->Art, 0);
    EXPECT_EQ(ergebnis.Items(0)->Anzahl, 1);
    EXPECT_DOUBLE_EQ(ergebnis.Summe, 3.0);
    EXPECT_DOUBLE_EQ(ergebnis.ProPerson, 3.0);
    EXPECT_EQ(ergebnis.Stand, "Preisstand 1.1.2026");
    EXPECT_TRUE(Meldungen().empty());
}

// The cheaper of the two wins whichever comes first.
TEST_F(TicketsucheTest, DasGuenstigereTicketGewinnt) {
    struct Fall {
        double einzel, tag;
        const char* stufe;
        int art;
    };
    for (const Fall& f : {Fall{2.9, 3.0, "10", 1}, Fall{3.1, 3.0, "G10", 0}}) {
        TicketFahrpreise t;
        t.Zeilen(0, Bereich9Preise(f.einzel, f.tag));
        TTicketsuche suche(t.Laden());
        TTarifErgebnis e;
        ASSERT_TRUE(suche.Suchen(Frage(9, 1, 1, 0), 0, e));
        ASSERT_EQ(e.Count(), 1) << f.stufe;
        EXPECT_EQ(Stufe(*e.Items(0)), f.stufe);
        EXPECT_EQ(e.Items(0)->Art, f.art);
        EXPECT_DOUBLE_EQ(e.Summe, std::min(f.einzel, f.tag));
    }
}

// Two adults and three children on two trips: one day ticket carries an adult and the three children, so
// one day ticket and a single ticket per trip for the second adult are tested against two day tickets.
TEST_F(TicketsucheTest, ZweiErwachseneDreiKinderZweiFahrten) {
    tabelle.Zeilen(0, Bereich9Preise(2.0, 5.0));
    ASSERT_TRUE(Suchen(Frage(9, 2, 2, 3), 0));
    EXPECT_EQ(kandidaten, (std::vector<std::string>{"10", "K10", "G10"}));
    auto getestet = [this](const Zaehler& z) {
        return std::find(geprueft.begin(), geprueft.end(), z) != geprueft.end();
    };
    EXPECT_TRUE(getestet({0, 0, 2}));
    EXPECT_TRUE(getestet({2, 0, 1}));
    // 5 + 2 x 2.00 = 9.00 beats 2 x 5.00 and every mix of child tickets (1.00 per trip and child).
    ASSERT_EQ(ergebnis.Count(), 2);
    EXPECT_EQ(Stufe(*ergebnis.Items(0)), "10");
    EXPECT_EQ(ergebnis.Items(0)->Art, 1);
    EXPECT_EQ(ergebnis.Items(0)->Faktor, 2);
    EXPECT_EQ(ergebnis.Items(0)->Anzahl, 1);
    EXPECT_DOUBLE_EQ(ergebnis.Items(0)->Betrag, 4.0);
    EXPECT_EQ(Stufe(*ergebnis.Items(1)), "G10");
    EXPECT_EQ(ergebnis.Items(1)->Anzahl, 1);
    EXPECT_DOUBLE_EQ(ergebnis.Summe, 9.0);
    EXPECT_EQ(ergebnis.Personen, 5);
    EXPECT_DOUBLE_EQ(ergebnis.ProPerson, 1.8);
    // The odometer never tests a combination twice.
    std::vector<Zaehler> sortiert = geprueft;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(std::adjacent_find(sortiert.begin(), sortiert.end()), sortiert.end());
}

// More than five trips: no single tickets, only whole-day tickets; with the 9 o'clock rule the children's
// day and group tickets join.
TEST_F(TicketsucheTest, MehrAlsFuenfFahrtenNurTagestickets) {
    tabelle.Zeilen(0, Bereich9Preise(2.0, 5.0));
    ASSERT_TRUE(Suchen(Frage(9, 6, 2, 1), 0));
    EXPECT_EQ(kandidaten, (std::vector<std::string>{"G10"}));
    ASSERT_EQ(ergebnis.Count(), 1);
    EXPECT_EQ(ergebnis.Items(0)->Anzahl, 2);

    kandidaten.clear();
    TTarifEingabeDaten d = Frage(9, 6, 2, 1);
    d.UhrzeitTag = 1;
    ASSERT_TRUE(Suchen(d, 0));
    EXPECT_EQ(kandidaten, (std::vector<std::string>{"T10", "U10", "F10"}));
}

// Candidates by fare period and the 9 o'clock rule.
TEST_F(TicketsucheTest, KandidatenNachTarifperiode) {
    struct Fall {
        int periode, uhrzeitTag, kinder;
        std::vector<std::string> stufen;
    };
    const Fall faelle[] = {
        {0, 0, 0, {"10", "G10"}},
        {0, 1, 0, {"10", "T10", "U10", "F10"}},
        {0, 0, 1, {"10", "K10", "G10"}},
        {15, 0, 0, {"10", "G10", "U10"}},
        {20, 0, 1, {"10", "K10", "G10", "U10", "F10"}},
        {20, 1, 0, {"10", "G10", "U10", "F10"}},
    };
    for (const Fall& f : faelle) {
        TicketFahrpreise t;
        t.Zeilen(f.periode, Bereich9Preise(2.0, 5.0));
        TTicketsuche suche(t.Laden());
        TTarifEingabeDaten d = Frage(9, 1, 1, f.kinder);
        d.UhrzeitTag = f.uhrzeitTag;
        TTarifErgebnis e;
        ASSERT_TRUE(suche.Suchen(d, f.periode, e));
        std::vector<std::string> stufen;
        for (int i = 0; i < suche.Kandidaten().Count(); ++i)
            stufen.push_back(suche.Kandidaten().Items(i)->Fahrpreis->QDSTUFE);
        EXPECT_EQ(stufen, f.stufen) << "Periode " << f.periode << ", UhrzeitTag " << f.uhrzeitTag;
    }
}

// The levels of the ranges: the entry "10/20" turns to "20" from period 5 on; the supplement kinds.
TEST(TicketStufenTest, StufenNachPreisbereich) {
    struct Fall {
        int bereich, periode;
        const char *einzel, *kind, *tag, *kindTag;
        int einzelZ, kindZ, tagZ, kindTagZ;
    };
    const Fall faelle[] = {
        {1, 0, "3", "K10", "10", "10", 0, 13, 13, 13},   {2, 4, "7", "K10", "10", "10", 0, 13, 13, 13},
        {2, 5, "7", "K10", "20", "20", 0, 13, 13, 13},   {5, 0, "2", "K15", "13", "15", 13, 13, 13, 15},
        {8, 5, "20", "K10", "20", "20", 13, 13, 13, 13}, {11, 0, "14", "K15", "14", "15", 15, 15, 15, 15},
        {14, 0, "9", "K10", "10", "10", 13, 13, 13, 13}, {15, 20, "16", "K16", "16", "16", 15, 15, 15, 15},
    };
    for (const Fall& f : faelle) {
        TTicketStufen s;
        ASSERT_TRUE(TicketStufenFinden(f.bereich, f.periode, s)) << f.bereich;
        EXPECT_EQ(s.Einzel, f.einzel) << f.bereich;
        EXPECT_EQ(s.KindEinzel, f.kind) << f.bereich;
        EXPECT_EQ(s.Tag, f.tag) << f.bereich;
        EXPECT_EQ(s.KindTag, f.kindTag) << f.bereich;
        EXPECT_EQ(s.EinzelZuschlag, f.einzelZ) << f.bereich;
        EXPECT_EQ(s.KindZuschlag, f.kindZ) << f.bereich;
        EXPECT_EQ(s.TagZuschlag, f.tagZ) << f.bereich;
        EXPECT_EQ(s.KindTagZuschlag, f.kindTagZ) << f.bereich;
    }
    TTicketStufen s;
    EXPECT_FALSE(TicketStufenFinden(0, 0, s));
    EXPECT_FALSE(TicketStufenFinden(13, 0, s));
}

// First class: single tickets take the per-trip supplement; day tickets take it per trip before period 20
// and the day supplement C from period 20 on.
TEST_F(TicketsucheTest, ZuschlaegeDerErstenKlasse) {
    struct Fall {
        int periode;
        double einzel, tag;
        std::vector<std::string> stufen;
        int zuschlagFaktor;
    };
    const Fall faelle[] = {
        {0, 2.0, 9.0, {"10", "Z13"}, 2},  // two single tickets, one supplement each
        {20, 2.0, 9.0, {"10", "Z13"}, 2},
        {0, 9.0, 3.0, {"G10", "Z13"}, 1},  // one day ticket, supplemented per ticket
        {20, 9.0, 3.0, {"G10", "C13"}, 1},
    };
    for (const Fall& f : faelle) {
        TicketFahrpreise t;
        t.Zeilen(f.periode, Bereich9Preise(f.einzel, f.tag));
        TTicketsuche suche(t.Laden());
        TTarifEingabeDaten d = Frage(9, 2, 1, 0);
        d.ErsteKlasse = true;
        TTarifErgebnis e;
        ASSERT_TRUE(suche.Suchen(d, f.periode, e));
        std::vector<std::string> stufen;
        for (int i = 0; i < e.Count(); ++i) stufen.push_back(Stufe(*e.Items(i)));
        EXPECT_EQ(stufen, f.stufen) << f.periode;
        ASSERT_EQ(e.Count(), 2);
        EXPECT_EQ(e.Items(1)->Art, 2);
        EXPECT_EQ(e.Items(1)->Faktor, f.zuschlagFaktor);
        EXPECT_EQ(e.Items(1)->Anzahl, 1);
    }
}

// Ranges 1 to 3: the adult single ticket needs no supplement, the child single ticket a "13" one.
TEST_F(TicketsucheTest, KinderEinzelticketImStadtverkehrMitZuschlag) {
    tabelle.Zeilen(0, {{"3", 1.0, "Einzelticket Stadtverkehr"},
                       {"K10", 0.1, "Kinderticket"},
                       {"G10", 50.0, "Ganztagesticket"},
                       {"Z13", 0.2, "Zuschlag"},
                       {"Z15", 1.8, "Zuschlag 15"},
                       {"F", 3.5, "Fahrrad"}});
    TTarifEingabeDaten d = Frage(1, 1, 1, 1);
    d.ErsteKlasse = true;
    ASSERT_TRUE(Suchen(d, 0));
    ASSERT_EQ(ergebnis.Count(), 3);
    EXPECT_EQ(Stufe(*ergebnis.Items(0)), "3");
    EXPECT_EQ(Stufe(*ergebnis.Items(1)), "K10");
    EXPECT_EQ(Stufe(*ergebnis.Items(2)), "Z13");
    EXPECT_EQ(ergebnis.Items(2)->Faktor, 1);
    EXPECT_DOUBLE_EQ(ergebnis.Summe, 1.0 + 0.1 + 0.2);
}

// Bicycles on the R-Bahn: in period 0 one line per trip, later one line for the day.
TEST_F(TicketsucheTest, Fahrradtickets) {
    struct Fall {
        int periode, art, faktor, anzahl;
        double betrag;
    };
    for (const Fall& f : {Fall{0, 1, 3, 2, 6 * 3.5}, Fall{1, 0, 1, 2, 2 * 3.5}}) {
        TicketFahrpreise t;
        t.Zeilen(f.periode, Bereich9Preise(2.0, 50.0));
        TTicketsuche suche(t.Laden());
        TTarifEingabeDaten d = Frage(9, 3, 2, 0);
        d.RBahn = true;
        d.Fahrrader = 2;
        TTarifErgebnis e;
        ASSERT_TRUE(suche.Suchen(d, f.periode, e));
        ASSERT_EQ(e.Count(), 2) << f.periode;
        const TTarifErgebnisZeile& rad = *e.Items(1);
        EXPECT_EQ(Stufe(rad), "F");
        EXPECT_EQ(rad.Art, f.art) << f.periode;
        EXPECT_EQ(rad.Faktor, f.faktor) << f.periode;
        EXPECT_EQ(rad.Anzahl, f.anzahl) << f.periode;
        EXPECT_DOUBLE_EQ(rad.Betrag, f.betrag) << f.periode;
        EXPECT_DOUBLE_EQ(e.Summe, 6 * 2.0 + f.betrag);
    }
}

// Missing rows: a message per missing level, then the error; the answer stays empty.
TEST_F(TicketsucheTest, FehlendeZeilen) {
    struct Fall {
        std::vector<std::string> weglassen;
        int kinder;
        std::vector<std::string> meldungen;
        const char* fehler;
    };
    const Fall faelle[] = {
        {{"10", "G10"},
         0,
         {"Fahrpreis für Preisstufe 10 in Tarifperiode 20 nicht gefunden.",
          "Fahrpreis für Preisstufe G10 in Tarifperiode 20 nicht gefunden."},
         "In der Ticketliste fehlen Tickets."},
        {{"K10"},
         1,
         {"Fahrpreis für Preisbereich 9 in Tarifperiode 20 nicht gefunden."},
         "In der Ticketliste fehlen Tickets."},
        {{"C13", "F"},
         0,
         {"Fahrpreis für Preisstufe C13 in Tarifperiode 20 nicht gefunden.",
          "Fahrpreis für Preisstufe F in Tarifperiode 20 nicht gefunden."},
         "In der Ticketliste fehlen Upgrades."},
        // Kept as the tariff has it: without "Z13" every search stops, even without first class.
        {{"Z13"}, 0, {}, "In der Ticketliste fehlen Upgrades."},
    };
    for (const Fall& f : faelle) {
        std::vector<TTicketPreis> zeilen;
        for (const TTicketPreis& z : Bereich9Preise(2.0, 5.0))
            if (std::find(f.weglassen.begin(), f.weglassen.end(), z.Stufe) == f.weglassen.end())
                zeilen.push_back(z);
        TicketFahrpreise t;
        t.Zeilen(20, zeilen);
        ModalAntworter meldungen{mrOk};
        TTicketsuche suche(t.Laden());
        TTarifErgebnis e;
        e.Summe = 7;
        try {
            suche.Suchen(Frage(9, 1, 1, f.kinder), 20, e);
            ADD_FAILURE() << "kein Fehler: " << f.fehler;
        } catch (const EQdException& fehler) {
            EXPECT_EQ(fehler.Message, f.fehler);
        }
        std::vector<std::string> texte;
        for (const TModalAnfrage& a : meldungen.Anfragen) texte.push_back(a.Text);
        EXPECT_EQ(texte, f.meldungen) << f.fehler;
        EXPECT_EQ(e.Count(), 0);
        EXPECT_EQ(e.Summe, 0);
    }
}

// An empty fare table: nothing happens.
TEST_F(TicketsucheTest, LeereTabelle) {
    ASSERT_TRUE(Suchen(Frage(9, 1, 1, 0), 0));
    EXPECT_EQ(ergebnis.Count(), 0);
    EXPECT_TRUE(geprueft.empty());
    EXPECT_TRUE(Meldungen().empty());
}

TEST(TarifErgebnisTest, AbschliessenUndAssign) {
    TTarifErgebnis e;
    for (double b : {2.5, 4.0}) {
        auto z = std::make_unique<TTarifErgebnisZeile>();
        z->Betrag = b;
        e.Add(std::move(z));
    }
    e.Abschliessen();
    EXPECT_DOUBLE_EQ(e.Summe, 6.5);
    EXPECT_DOUBLE_EQ(e.ProPerson, 9999.99);
    e.Personen = 2;
    e.Stand = "Stand";
    e.Abschliessen();
    EXPECT_DOUBLE_EQ(e.ProPerson, 3.25);
    TTarifErgebnis kopie;
    kopie.Assign(e);
    EXPECT_EQ(kopie.Count(), 2);
    EXPECT_NE(kopie.Items(0), e.Items(0));
    EXPECT_EQ(kopie.Stand, "Stand");
    EXPECT_DOUBLE_EQ(kopie.Summe, 6.5);
    kopie.Clear();
    EXPECT_EQ(kopie.Stand, "");
    EXPECT_EQ(kopie.Personen, 0);
}

namespace {

// A wait window that records what the search does with it and presses "Abbrechen" when told to.
struct TTicketWarteProtokoll {
    int Gezeigt = 0, Animiert = 0, Gestoppt = 0, Verborgen = 0, Freigegeben = 0;
    bool AbbrechenBeimZeigen = false;
};

class TTicketWartefenster : public TTarifSuchenFenster {
public:
    explicit TTicketWartefenster(TTicketWarteProtokoll& p) : FP(p) {}
    void Zeigen() override {
        ++FP.Gezeigt;
        if (FP.AbbrechenBeimZeigen) FAbgebrochen = true;
    }
    void Verbergen() override { ++FP.Verborgen; }
    void AnimationStarten() override { ++FP.Animiert; }
    void AnimationStoppen() override { ++FP.Gestoppt; }
    void BesitzerFreigeben() override { ++FP.Freigegeben; }
    bool Abgebrochen() const override { return FAbgebrochen; }
    void Abbrechen() override { FAbgebrochen = true; }

private:
    TTicketWarteProtokoll& FP;
    bool FAbgebrochen = false;
};

class TicketsucheWartefensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        tabelle.Zeilen(0, Bereich9Preise(2.0, 5.0));
        alteFabrik = TarifSuchenFensterFabrikSetzen([this](const std::string& titel, QObject*) {
            titel_ = titel;
            return std::make_unique<TTicketWartefenster>(protokoll);
        });
    }
    void TearDown() override {
        TarifSuchenFensterFabrikSetzen(alteFabrik);
        UhrSetzen({});
    }
    TicketFahrpreise tabelle;
    TTicketWarteProtokoll protokoll;
    TTarifSuchenFensterFabrik alteFabrik;
    std::string titel_;
    ModalAntworter antworter{mrOk};
};

}  // namespace

// A party of more than 8 adults sees the window at once, animated or not as the setting says; stopping it
// keeps the best answer so far and warns.
TEST_F(TicketsucheWartefensterTest, GrosseGruppeSiehtDasFensterSofortUndKannAbbrechen) {
    for (const bool animationen : {true, false}) {
        protokoll = TTicketWarteProtokoll();
        protokoll.AbbrechenBeimZeigen = true;
        antworter.Anfragen.clear();
        TTicketsuche suche(tabelle.Laden());
        suche.Animationen = animationen;
        TTarifErgebnis e;
        EXPECT_FALSE(suche.Suchen(Frage(9, 2, 9, 0), 0, e));
        EXPECT_EQ(titel_, "Fahrkarten suchen");
        EXPECT_EQ(protokoll.Gezeigt, 1);
        EXPECT_EQ(protokoll.Animiert, animationen ? 1 : 0);
        EXPECT_GE(protokoll.Verborgen, 1);
        EXPECT_GE(protokoll.Gestoppt, 1);
        EXPECT_EQ(protokoll.Freigegeben, 1);
        // The cancel is read after the first combination tested.
        EXPECT_EQ(suche.Kombinationen(), 1);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(
            antworter.Anfragen[0].Text,
            "Sie haben die Suche abgebrochen.\rDas folgende Ergebnis ist nicht\runbedingt die günstigste "
            "Möglichkeit.");
    }
}

// A small party's search shows the window only once it has run two seconds by the seam's clock; a search
// that ends earlier never shows it.
TEST_F(TicketsucheWartefensterTest, KleineGruppeNachZweiSekunden) {
    TTicketsuche suche(tabelle.Laden());
    TTarifErgebnis e;
    double jetzt = 46000.0;
    UhrSetzen([&] { return jetzt; });
    EXPECT_TRUE(suche.Suchen(Frage(9, 5, 8, 8), 0, e));
    EXPECT_EQ(protokoll.Gezeigt, 0);
    EXPECT_GT(e.Count(), 0);

    // Each reading of the clock is three seconds later: the window comes at the first look after 100 steps.
    UhrSetzen([&] { return jetzt += 3.0 / 86400.0; });
    protokoll.AbbrechenBeimZeigen = true;
    EXPECT_FALSE(suche.Suchen(Frage(9, 5, 8, 8), 0, e));
    EXPECT_EQ(protokoll.Gezeigt, 1);
    EXPECT_EQ(suche.Kombinationen(), 100);
    // The best answer of the combinations tested until then stays.
    EXPECT_GT(e.Count(), 0);
    EXPECT_EQ(protokoll.Freigegeben, 1);
}

// Errors before the enumeration leave no window behind.
TEST_F(TicketsucheWartefensterTest, FehlerZeigtKeinFenster) {
    TicketFahrpreise ohneTag;
    ohneTag.Zeilen(0, {{"10", 2.0, "Einzel"}});
    TTicketsuche suche(ohneTag.Laden());
    TTarifErgebnis e;
    EXPECT_THROW(suche.Suchen(Frage(9, 1, 20, 0), 0, e), EQdException);
    EXPECT_EQ(protokoll.Gezeigt, 0);
}
