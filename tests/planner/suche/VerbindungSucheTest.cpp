// The pass loop of one connection search with scripted steps: which steps run in which pass, the rules
// that end the passes, the marks of the search window, the hints, skip and cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/VerbindungSuche.h"

namespace {

// Steps that follow a script and write down what the search asked of them.
class SkriptSchritte : public TVerbindungSucheSchritte {
public:
    bool Vorgabe = false;
    bool A = true;
    bool B = true;
    int Sicherheit = 50;
    bool NurUSAR = false;
    bool Vorbereitet = false;
    // Per pass b (1-based): the diagnosis code, ZuWenig, the journeys chaining adds.
    std::function<int(int)> Code = [](int) { return 0; };
    std::function<bool(int)> ZuWenig = [](int) { return true; };
    std::function<int(int)> NeueFahrten = [](int) { return 0; };
    std::function<void()> WaehrendAStern;

    std::vector<std::string> Protokoll;
    int Fahrten = 0;
    int Beendet = 0;
    int Grenze = -1;
    std::vector<double> Zeitgrenzen;         // the time limit each method-B pass was given (seconds)
    std::vector<double> Verkettungsgrenzen;  // the time limit each chaining was given
    std::function<void(int)> WaehrendPass;    // runs inside the method-B build of pass b

    bool OhneLinienvorgabe() const override { return !Vorgabe; }
    bool ASternVerwenden() const override { return A; }
    bool QdAlgorithmusVerwenden() const override { return B; }
    int SicherheitProzent() const override { return Sicherheit; }
    bool NurUSARAmAnfang() const override { return NurUSAR; }
    void SucheBeginnen() override { Protokoll.push_back("beginn"); }
    bool FertigeKombinationenPassen() const override { return Vorbereitet; }
    void ASternSuchen(TLinienKombination& ergebnis) override {
        Protokoll.push_back("A");
        if (WaehrendAStern) WaehrendAStern();
        if (Beendet == 0) {
            ergebnis.SetLinie(1, "5H");
            ergebnis.Anzahl = 1;
        }
    }
    int KombinationenSuchen(TLinienKombinationen&, int b, double zeitLimit, bool& zuWenig,
                            int kombiGrenze) override {
        Protokoll.push_back("B" + std::to_string(b));
        Zeitgrenzen.push_back(zeitLimit);
        if (WaehrendPass) WaehrendPass(b);
        pass_ = b;
        Grenze = kombiGrenze;
        zuWenig = ZuWenig(b);
        return Code(b);
    }
    void AusLinienvorgabe(TLinienKombinationen&) override { Protokoll.push_back("V"); }
    void Prufen(TLinienKombinationen&, const TLinienKombination& aStern, int) override {
        Protokoll.push_back(aStern.Anzahl > 0 ? "P+" + aStern.GetLinie(1) : "P");
    }
    void FahrtenBerechnen(double zeitLimit) override {
        Protokoll.push_back("F");
        Verkettungsgrenzen.push_back(zeitLimit);
        Fahrten += NeueFahrten(pass_);
    }
    int FahrtenAnzahl() const override { return Fahrten; }
    void SchrittBeenden() override { ++Beendet; }

private:
    int pass_ = 0;
};

// Records the marks; the best journey has as many legs as Beine gives for the journeys found.
class Aufzeichnung : public TVerbindungSucheAnzeige {
public:
    explicit Aufzeichnung(const SkriptSchritte& s) : schritte_(s) {}
    void StatusSetzen(TSuchStatus status, TSuchMarke marke) override { Status[status] = marke; }
    void PassMarkeSetzen(int n, TSuchMarke marke) override { Passmarken.emplace_back(n, marke); }
    void PassNummerZeigen(int b) override { PassNummern.push_back(b); }
    int ErgebnisZeigen() override { return schritte_.Fahrten > 0 ? Beine : 0; }
    bool HinweisZeigen(int hinweis) override {
        Hinweise.push_back(hinweis);
        return true;
    }

    int Beine = 1;
    TSuchMarke Status[3] = {smLeer, smLeer, smLeer};
    std::vector<std::pair<int, TSuchMarke>> Passmarken;
    std::vector<int> PassNummern;
    std::vector<int> Hinweise;

private:
    const SkriptSchritte& schritte_;
};

// Pumps no events; counts the pumps and can act at the n-th one.
class PumpeStellen {
public:
    PumpeStellen() {
        alt_ = EreignisPumpeSetzen([this] {
            ++Pumpen;
            if (Bei) Bei(Pumpen);
        });
    }
    ~PumpeStellen() { EreignisPumpeSetzen(std::move(alt_)); }
    int Pumpen = 0;
    std::function<void(int)> Bei;

private:
    TPumpFunktion alt_;
};

int Zaehle(const std::vector<std::string>& p, const std::string& was) {
    int n = 0;
    for (const auto& s : p)
        if (s.rfind(was, 0) == 0) ++n;
    return n;
}

}  // namespace

TEST(VerbindungSuche, NurMethodeALaeuftGenauEinenPass) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    s.B = false;
    s.NeueFahrten = [](int) { return 1; };
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    EXPECT_EQ(suche.Suchen(0, false), 0);
    // A*, then method B with at most one line, the check with the A* combination, the chaining.
    EXPECT_EQ(s.Protokoll, (std::vector<std::string>{"beginn", "A", "B1", "P+5H", "F"}));
    EXPECT_TRUE(a.Passmarken.empty());
    EXPECT_EQ(a.Status[ssSuchen], smFertig);
    EXPECT_EQ(a.Status[ssPruefen], smFertig);
    EXPECT_EQ(a.Status[ssRechnen], smFertig);
}

TEST(VerbindungSuche, EineLinienvorgabeHatEinenPassOhnePassmarke) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    s.Vorgabe = true;
    s.ZuWenig = [](int) { return true; };
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    suche.Suchen(0, false);
    EXPECT_EQ(s.Protokoll, (std::vector<std::string>{"beginn", "V", "P", "F"}));
    EXPECT_TRUE(a.Passmarken.empty());
    EXPECT_TRUE(a.PassNummern.empty());
    EXPECT_EQ(suche.Passe(), 0);
}

TEST(VerbindungSuche, OhneFahrtEndetDieSucheNachPassFuenfzehn) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    suche.Suchen(0, false);
    EXPECT_EQ(Zaehle(s.Protokoll, "B"), 15);
    EXPECT_EQ(Zaehle(s.Protokoll, "A"), 1);  // method A only in the first pass
    EXPECT_EQ(suche.Passe(), 15);
    // The mark of pass b - 1 comes at the start of pass b: ten marks, then the running pass's number.
    ASSERT_EQ(a.Passmarken.size(), 10u);
    EXPECT_EQ(a.Passmarken.front(), std::make_pair(1, smNichtsNeues));
    EXPECT_EQ(a.PassNummern, (std::vector<int>{12, 13, 14, 15}));
}

TEST(VerbindungSuche, MitFahrtenEndetSieNachPassEinundfuenfzigAusserDieBesteNutztBLinien) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    s.NeueFahrten = [](int b) { return b == 1 ? 1 : 0; };
    Aufzeichnung a(s);
    a.Beine = 1;
    TVerbindungSuche suche(s, a);
    suche.Suchen(0, false);
    EXPECT_EQ(suche.Passe(), 51);
    // Pass 1 brought a journey, pass 2 none: the marks say so.
    ASSERT_GE(a.Passmarken.size(), 2u);
    EXPECT_EQ(a.Passmarken[0], std::make_pair(1, smNeueFahrten));
    EXPECT_EQ(a.Passmarken[1], std::make_pair(2, smNichtsNeues));

    // Without ZuWenig the passes end at once, except while the best journey uses exactly b lines.
    SkriptSchritte s2;
    s2.NeueFahrten = [](int) { return 1; };
    s2.ZuWenig = [](int) { return false; };
    Aufzeichnung a2(s2);
    a2.Beine = 1;
    TVerbindungSuche suche2(s2, a2);
    suche2.Suchen(0, false);
    EXPECT_EQ(suche2.Passe(), 2);  // pass 1: b = U goes on; pass 2: ZuWenig false ends
}

TEST(VerbindungSuche, BeiHundertProzentLaufenDiePasseBisZumAbbruch) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    s.Sicherheit = 100;
    s.ZuWenig = [](int) { return false; };
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    // The user presses "Suche abbrechen" while the search lets the window's events run.
    pumpe.Bei = [&](int n) {
        if (n == 4 * 70) suche.Abbrechen();
    };
    suche.Suchen(0, false);
    EXPECT_TRUE(suche.Abbruch());
    EXPECT_GT(suche.Passe(), 60);  // beyond the limits 15 and 50
    EXPECT_EQ(suche.KombiGrenze(), 160);
    EXPECT_GE(s.Beendet, 1);
}

TEST(VerbindungSuche, UeberspringenWaehrendASternGehtMitMethodeBWeiter) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    s.ZuWenig = [](int) { return false; };
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    s.WaehrendAStern = [&] { suche.Uberspringen(); };
    suche.Suchen(0, false);
    EXPECT_EQ(s.Beendet, 1);
    EXPECT_FALSE(suche.Abbruch());
    // The A* search gave nothing; method B, the check and the chaining still ran.
    EXPECT_EQ(s.Protokoll, (std::vector<std::string>{"beginn", "A", "B1", "P", "F"}));
}

TEST(VerbindungSuche, AbbrechenInDerPruefungBeendetOhneVerkettung) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    // Pumps of pass 1: after A*, before method B, before the check (cancel here), before the chaining.
    pumpe.Bei = [&](int n) {
        if (n == 3) suche.Abbrechen();
    };
    suche.Suchen(0, false);
    EXPECT_EQ(s.Protokoll, (std::vector<std::string>{"beginn", "A", "B1"}));
}

TEST(VerbindungSuche, DiagnoseOeffnetDenHinweisAusserStill) {
    PumpeStellen pumpe;
    for (const bool still : {false, true}) {
        SkriptSchritte s;
        s.B = false;
        s.Code = [](int) { return 6; };
        Aufzeichnung a(s);
        TVerbindungSuche suche(s, a);
        EXPECT_EQ(suche.Suchen(0, still), 6);
        EXPECT_EQ(a.Hinweise, still ? std::vector<int>{} : std::vector<int>{32}) << "still " << still;
    }
}

TEST(VerbindungSuche, NurSchnellbahnAmAnfangLaesstMethodeBAus) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    s.NurUSAR = true;
    s.Code = [](int) { return 1; };
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    EXPECT_EQ(suche.Suchen(0, false), 0);
    EXPECT_EQ(Zaehle(s.Protokoll, "B"), 0);
    // Without method B, ZuWenig counts as false: one pass.
    EXPECT_EQ(suche.Passe(), 1);
}

TEST(VerbindungSuche, VorbereiteteKombinationenWerdenZuerstVerkettet) {
    PumpeStellen pumpe;
    SkriptSchritte s;
    s.Vorbereitet = true;
    s.B = false;
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    suche.Suchen(0, false);
    EXPECT_EQ(s.Protokoll, (std::vector<std::string>{"beginn", "F", "A", "B1", "P+5H", "F"}));
}

TEST(VerbindungSuche, KombiGrenzeAusDerSuchgenauigkeit) {
    PumpeStellen pumpe;
    for (const auto& [prozent, grenze] :
         std::vector<std::pair<int, int>>{{50, 80}, {100, 160}, {33, 53}, {1, 2}}) {
        SkriptSchritte s;
        s.Sicherheit = prozent;
        s.B = false;
        Aufzeichnung a(s);
        TVerbindungSuche suche(s, a);
        suche.Suchen(0, false);
        EXPECT_EQ(suche.KombiGrenze(), grenze) << prozent << " %";
        EXPECT_EQ(s.Grenze, grenze) << prozent << " %";
    }
}

// Each value of a list of time limits is the expected one, within the rounding of the clock's day fractions.
::testing::AssertionResult AlleEtwa(const std::vector<double>& grenzen, std::size_t anzahl, double wert) {
    if (grenzen.size() != anzahl)
        return ::testing::AssertionFailure() << grenzen.size() << " Grenzen statt " << anzahl;
    for (std::size_t i = 0; i < grenzen.size(); ++i)
        if (std::abs(grenzen[i] - wert) > 0.01)
            return ::testing::AssertionFailure() << "Grenze " << i << ": " << grenzen[i] << " statt " << wert;
    return ::testing::AssertionSuccess();
}

// A clock of the seam that stands still unless a test moves it.
class FesteUhr {
public:
    FesteUhr() {
        alt_ = UhrSetzen([this] { return Jetzt; });
    }
    ~FesteUhr() { UhrSetzen(std::move(alt_)); }
    void Sekunden(double s) { Jetzt += s / 86400.0; }
    double Jetzt = 46000.5;

private:
    TUhrFunktion alt_;
};

// Without time passing, every build of method B in every pass gets the whole limit the search started with,
// whether the search is at one time or one of a time range (the driver does not tell them apart).
TEST(VerbindungSuche, ZeitgrenzeErreichtJedenPassDerMethodeB) {
    PumpeStellen pumpe;
    FesteUhr uhr;
    for (const int limit : {10, 20, 3}) {
        SkriptSchritte s;
        Aufzeichnung a(s);
        TVerbindungSuche suche(s, a);
        suche.Suchen(limit, true);
        EXPECT_TRUE(AlleEtwa(s.Zeitgrenzen, 15, limit)) << limit << " s";
    }
}

// The same limit bounds every chaining, the one of the combinations prepared before the passes too, so that
// no step of a search runs without it.
TEST(VerbindungSuche, ZeitgrenzeErreichtJedeVerkettung) {
    PumpeStellen pumpe;
    FesteUhr uhr;
    for (const bool vorbereitet : {false, true}) {
        SkriptSchritte s;
        s.Vorbereitet = vorbereitet;
        Aufzeichnung a(s);
        TVerbindungSuche suche(s, a);
        suche.Suchen(7, true);
        EXPECT_TRUE(AlleEtwa(s.Verkettungsgrenzen, vorbereitet ? 16u : 15u, 7)) << vorbereitet;
    }
    SkriptSchritte ohne;
    Aufzeichnung a(ohne);
    TVerbindungSuche suche(ohne, a);
    suche.Suchen(0, true);
    EXPECT_TRUE(AlleEtwa(ohne.Verkettungsgrenzen, 15, 0));
}

// The limit holds for the whole search, not for each pass: passes of 4 seconds each under a limit of 10
// get 10, 6 and 2 seconds, the chainings what is left after them (a millisecond once the time is up), and
// no fourth pass starts. Without a limit the same passes run on.
TEST(VerbindungSuche, EineZeitgrenzeFuerDieGanzeSuche) {
    PumpeStellen pumpe;
    FesteUhr uhr;
    SkriptSchritte s;
    s.WaehrendPass = [&uhr](int) { uhr.Sekunden(4); };
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    suche.Suchen(10, true);
    ASSERT_EQ(s.Zeitgrenzen.size(), 3u);
    EXPECT_NEAR(s.Zeitgrenzen[0], 10, 0.01);
    EXPECT_NEAR(s.Zeitgrenzen[1], 6, 0.01);
    EXPECT_NEAR(s.Zeitgrenzen[2], 2, 0.01);
    ASSERT_EQ(s.Verkettungsgrenzen.size(), 3u);
    EXPECT_NEAR(s.Verkettungsgrenzen[0], 6, 0.01);
    EXPECT_NEAR(s.Verkettungsgrenzen[1], 2, 0.01);
    EXPECT_NEAR(s.Verkettungsgrenzen[2], 0.001, 1e-6);
    EXPECT_EQ(suche.Passe(), 3);

    SkriptSchritte ohne;
    ohne.WaehrendPass = [&uhr](int) { uhr.Sekunden(4); };
    Aufzeichnung b(ohne);
    TVerbindungSuche ohneGrenze(ohne, b);
    ohneGrenze.Suchen(0, true);
    EXPECT_EQ(ohneGrenze.Passe(), 15);
}

TEST(VerbindungSuche, HinweiseDerDiagnosecodes) {
    const std::vector<std::pair<int, int>> faelle = {{0, 0},  {1, 21},  {4, 24}, {5, 31}, {8, 34},
                                                     {9, 41}, {12, 44}, {13, 0}, {-1, 0}};
    for (const auto& [code, hinweis] : faelle) EXPECT_EQ(SuchHinweis(code), hinweis) << "Code " << code;
}

namespace {

// Writes down the end of the search too; its chaining can be made to fail.
class EndeSchritte : public SkriptSchritte {
public:
    bool VerkettungScheitert = false;
    void SucheBeenden() override { Protokoll.push_back("ende"); }
    void FahrtenBerechnen(double zeitLimit) override {
        SkriptSchritte::FahrtenBerechnen(zeitLimit);
        if (VerkettungScheitert) throw std::runtime_error("Verkettung gescheitert");
    }
};

}  // namespace

// The steps hear of the end of a search after its last step, also when a step throws.
TEST(VerbindungSuche, DieSchritteErfahrenDasEndeDerSuche) {
    PumpeStellen pumpe;
    EndeSchritte s;
    s.B = false;
    Aufzeichnung a(s);
    TVerbindungSuche suche(s, a);
    suche.Suchen(0, false);
    EXPECT_EQ(s.Protokoll, (std::vector<std::string>{"beginn", "A", "B1", "P+5H", "F", "ende"}));
    s.Protokoll.clear();
    s.VerkettungScheitert = true;
    EXPECT_THROW(suche.Suchen(0, false), std::runtime_error);
    EXPECT_EQ(s.Protokoll, (std::vector<std::string>{"beginn", "A", "B1", "P+5H", "F", "ende"}));
}
