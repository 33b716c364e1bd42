// The hour tables of a stop timetable: fingerprints byte for byte, duplicates and complementary
// footnotes, the carrying of late trips into the next morning with the early-trip codes, the hints and
// the attribute-line markers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/system/Fehler.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "stop_timetables/modell/AbZeitTabellen.h"
#include "tests/stop_timetables/FussnotenTestHilfe.h"

namespace {

struct TAb {
    int Minute;
    char Buchstabe = 'A';
    int Fussnote = 0;
    int FA = 0;
    int Fahrt = 0;
    int Herkunft = 0;
    int Flags = 0;
};

TAbfahrtsMinute& Anfuegen(TStundenZeile& zeile, const TAb& a) {
    auto m = std::make_unique<TAbfahrtsMinute>();
    m->Minute = a.Minute;
    m->Buchstabe = a.Buchstabe;
    m->Fussnote = a.Fussnote;
    m->FussnoteFA = a.FA;
    m->FussnoteFahrt = a.Fahrt;
    m->HerkunftVTag = a.Herkunft;
    m->Fahrtflags = a.Flags;
    TAbfahrtsMinute& ref = *m;
    zeile.Add(std::move(m));
    return ref;
}

// The departures of a row as "minute letter footnote/FA/whole-trip <origin", blank-separated.
std::string Zeile(const TStundenZeile& z) {
    std::string s;
    for (const TAbfahrtsMinute* m : z) {
        if (!s.empty()) s += ' ';
        s += std::to_string(m->Minute) + m->Buchstabe + std::to_string(m->Fussnote) + "/" +
             std::to_string(m->FussnoteFA) + "/" + std::to_string(m->FussnoteFahrt) + "<" +
             std::to_string(m->HerkunftVTag);
    }
    return s;
}

TEST(AbZeitTabellen, KennungenByteFuerByte) {
    TAbfahrtsMinute m;
    m.Minute = 7;
    m.Buchstabe = 'A';
    m.Fussnote = 12;
    m.Fahrtflags = FahrtflagNiederflur;
    EXPECT_EQ(m.Kennung(), "AM070650012000000001");
    m.Fahrtflags = FahrtflagDeaktiviert | FahrtflagAST;  // only the low floor counts
    EXPECT_EQ(m.Kennung(), "AM07065001200000000");
    m.Fussnote = 0;
    EXPECT_EQ(m.Kennung(), "AM07065");
    m.FussnoteFahrt = 3;
    m.Buchstabe = 'n';
    EXPECT_EQ(m.Kennung(), "AM07110000000000003");

    TAbZeitTabellen tabellen;
    TAbZeitTabelle& mofr = *tabellen.Tabelle(1);
    Anfuegen(mofr.Zeile(7), {7, 'A', 12, 0, 0, 0, FahrtflagNiederflur});
    EXPECT_EQ(mofr.Zeile(7).Kennung(), "SZ07AM070650012000000001");
    EXPECT_EQ(mofr.Zeile(25).Kennung(), "SZ01");  // the hour after midnight prints as 1

    std::string tab1 = "TAB1";
    for (int r = 0; r < 32; ++r)
        tab1 += r == 7 ? "SZ07AM070650012000000001"
                       : "SZ" + std::string(r % 24 < 10 ? "0" : "") + std::to_string(r % 24);
    EXPECT_EQ(mofr.Kennung(), tab1);
    EXPECT_EQ(tabellen.Kennung().substr(0, 2 + tab1.size()), "AZ" + tab1);
    EXPECT_EQ(tabellen.Kennung().substr(2 + tab1.size(), 6), "TAB2SZ");
    EXPECT_EQ(tabellen.Kennung().size(), 2 + tab1.size() + 2 * (4 + 32 * 4));
}

TEST(AbZeitTabellen, TabellenUndZeilenNachClear) {
    TAbZeitTabellen tabellen;
    ASSERT_EQ(tabellen.Count(), 3);
    EXPECT_EQ(tabellen.Tabelle(4), nullptr);
    const TAbZeitTabelle& so = *tabellen.Tabelle(3);
    EXPECT_EQ(so.Count(), 32);
    EXPECT_EQ(so.VTagNameEnglisch, "Sunday and Public Holiday");
    EXPECT_EQ(tabellen.Tabelle(1)->VTagNameEnglisch, "Monday to Friday");
    EXPECT_EQ(so.ErsteStunde, 3);
    EXPECT_EQ(so.Zeile(24).Stunde, 0);
    EXPECT_EQ(so.Zeile(31).Stunde, 7);
    EXPECT_EQ(so.Zeile(31).VTag, 3);
    TAbfahrtsMinute leer;
    EXPECT_EQ(leer.Buchstabe, 'A');
    EXPECT_EQ(leer.HerkunftVTag, 0);
}

TEST(AbZeitTabellen, IstLeerNurUeberDieGezeigtenZeilen) {
    TAbZeitTabelle t(1);
    Anfuegen(t.Zeile(2), {30});   // before 3 o'clock: not shown from hour 3 on
    Anfuegen(t.Zeile(27), {10});  // 3.10 of the next day: beyond the 24 rows 3..26
    EXPECT_TRUE(t.IstLeer());
    t.ErsteStunde = 0;
    EXPECT_FALSE(t.IstLeer());
    t.Clear(1);
    Anfuegen(t.Zeile(26), {59});
    EXPECT_FALSE(t.IstLeer());
}

TEST(AbZeitTabellen, DoppelteEntfernen) {
    struct TFall {
        const char* Name;
        TAb A, B;
        int Bleiben;
    };
    const TFall faelle[] = {
        {"gleich", {5, 'A', 3}, {5, 'A', 3}, 1},
        {"Fußnote einmal eingeschränkt, einmal ganze Fahrt", {5, 'A', 3, 0, 0}, {5, 'A', 0, 0, 3}, 1},
        {"umgekehrt", {5, 'A', 0, 0, 3}, {5, 'A', 3, 0, 0}, 1},
        {"andere Fußnote", {5, 'A', 3}, {5, 'A', 4}, 2},
        {"anderer Buchstabe", {5, 'A'}, {5, 'B'}, 2},
        {"andere Minute", {5}, {6}, 2},
        {"andere FA", {5, 'A', 0, 1}, {5, 'A', 0, 2}, 2},
        {"Niederflur zählt", {5, 'A', 0, 0, 0, 0, FahrtflagNiederflur}, {5}, 2},
        {"AST zählt nicht", {5, 'A', 0, 0, 0, 0, FahrtflagAST}, {5}, 1},
        {"Herkunft zählt nicht", {5, 'A', 0, 0, 0, 2}, {5}, 1},
        {"beide Plätze belegt", {5, 'A', 3, 0, 3}, {5, 'A', 0, 0, 3}, 2},
    };
    for (const TFall& f : faelle) {
        TStundenZeile z(8, 1);
        Anfuegen(z, f.A);
        Anfuegen(z, f.B);
        z.DoppelteEntfernen();
        EXPECT_EQ(z.Count(), f.Bleiben) << f.Name;
    }
}

TEST(AbZeitTabellen, KomplementaereFussnotenWerdenZusammengefasst) {
    TKomplFussnoten kompl;
    KombinationAnlegen(kompl, 20, {3, 4});
    KombinationAnlegen(kompl, 21, {7, 8});

    TStundenZeile z(8, 1);
    Anfuegen(z, {5, 'A', 3});
    Anfuegen(z, {5, 'A', 4});
    Anfuegen(z, {9, 'A', 3});  // alone at its minute: stays
    Anfuegen(z, {12, 'A', 0, 7});
    Anfuegen(z, {12, 'A', 0, 8});
    Anfuegen(z, {15, 'A', 3});
    Anfuegen(z, {15, 'B', 4});  // another letter: no pair
    z.FussnotenZusammenfassen(kompl);
    EXPECT_EQ(Zeile(z), "5A20/0/0<0 9A3/0/0<0 12A0/21/0<0 15A3/0/0<0 15B4/0/0<0");
}

// ---- carrying late trips ----

class SpaetfahrtenTest : public ::testing::Test {
protected:
    void SetUp() override { FruhFussnotenAnlegen(fussnoten); }
    void Ubertragen(int art) {
        einstellungen.SpatFahrtUbertragungsart = art;
        tabellen.SpatfahrtenUbertragen(einstellungen, fussnoten);
    }
    TStundenZeile& Z(int vtag, int r) { return tabellen.Tabelle(vtag)->Zeile(r); }

    TFussnoten fussnoten;
    THStPlanEinstellungen einstellungen;
    TAbZeitTabellen tabellen;
};

TEST_F(SpaetfahrtenTest, MoFrUm2430ErscheintInAllenDreiTabellen) {
    //   Mo-Fr  24.30 (row 24)  ->  0.30 of Mo-Fr, Sa, So (mode 1: a holiday may follow any weekday)
    Anfuegen(Z(1, 24), {30});
    Ubertragen(1);
    EXPECT_EQ(Zeile(Z(1, 0)), "30A901/0/0<1");  // code 1: after Monday to Friday
    EXPECT_EQ(Zeile(Z(2, 0)), "30A901/0/0<1");
    EXPECT_EQ(Zeile(Z(3, 0)), "30A901/0/0<1");
    EXPECT_EQ(Zeile(Z(1, 24)), "30A0/0/0<0");  // the late row itself stays
}

TEST_F(SpaetfahrtenTest, ZwillingeAmSonntag) {
    // Saturday and Sunday 24.30: on Sunday mornings the two combine under code 23.
    Anfuegen(Z(2, 24), {30});
    Anfuegen(Z(3, 24), {30});
    Ubertragen(1);
    EXPECT_EQ(Zeile(Z(3, 0)), "30A923/0/0<2");
    EXPECT_EQ(Zeile(Z(1, 0)), "30A903/0/0<3");  // Mondays: after Sunday
    EXPECT_EQ(Zeile(Z(2, 0)), "30A903/0/0<3");
}

TEST_F(SpaetfahrtenTest, PaareUndDreierInModus1) {
    // Mo-Fr and Saturday twins: code 1 on weekdays and Saturdays (after Mo-Fr), 12 on Sundays.
    Anfuegen(Z(1, 25), {10});
    Anfuegen(Z(2, 25), {10});
    // Mo-Fr and Sunday twins at 2.20: one of them dropped on weekdays and Saturdays, 13 on Sundays.
    Anfuegen(Z(1, 26), {20});
    Anfuegen(Z(3, 26), {20});
    // All three at 3.40: one departure without footnote everywhere.
    for (int v = 1; v <= 3; ++v) Anfuegen(Z(v, 27), {40});
    Ubertragen(1);
    EXPECT_EQ(Zeile(Z(3, 1)), "10A912/0/0<1");
    EXPECT_EQ(Zeile(Z(1, 1)), "10A901/0/0<1");
    EXPECT_EQ(Zeile(Z(2, 1)), "10A901/0/0<1");
    EXPECT_EQ(Zeile(Z(3, 2)), "20A913/0/0<1");
    EXPECT_EQ(Zeile(Z(1, 2)), "20A0/0/0<1");
    EXPECT_EQ(Zeile(Z(2, 2)), "20A0/0/0<1");
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(Zeile(Z(v, 3)), "40A0/0/0<1") << v;
}

TEST_F(SpaetfahrtenTest, Standardwoche) {
    //   mode 0: Mo-Fr -> Mo-Fr and Sa; Sa -> So; So -> Mo-Fr
    Anfuegen(Z(1, 24), {30});
    Anfuegen(Z(3, 24), {30});
    Anfuegen(Z(2, 24), {45});
    Ubertragen(0);
    EXPECT_EQ(Zeile(Z(1, 0)), "30A0/0/0<1");  // the Sunday twin dropped, no code for the pair
    EXPECT_EQ(Zeile(Z(2, 0)), "30A0/0/0<1");  // codes only in the Mo-Fr table
    EXPECT_EQ(Zeile(Z(3, 0)), "45A0/0/0<2");
    Z(1, 0).Clear(0);
    Anfuegen(Z(1, 0), {5, 'A', 0, 0, 0, 1});
    Anfuegen(Z(1, 0), {6, 'A', 0, 0, 0, 3});
    tabellen.Tabelle(2)->Clear(2);
    tabellen.Tabelle(3)->Clear(3);
    // A row holding only carried departures again (nothing late left to carry): single codes 101 and 110.
    for (int r = 24; r < 32; ++r) Z(1, r).Clear(r);
    Ubertragen(0);
    EXPECT_EQ(Zeile(Z(1, 0)), "5A1001/0/0<1 6A1010/0/0<3");
}

TEST_F(SpaetfahrtenTest, UebertragsFussnoteMinusEinsLaesstWeg) {
    TFussnote& f = FussnoteAnlegen(fussnoten, 40);
    f.ST1.Add(2);
    f.FMF = -2;  // keep as it is on Mo-Fr
    f.FSA = -1;  // not on Saturdays
    f.FSO = 41;  // footnote 41 on Sundays
    Anfuegen(Z(1, 24), {30, 'A', 40});
    Ubertragen(1);
    EXPECT_EQ(Zeile(Z(1, 0)), "30A40/0/0<1");
    EXPECT_EQ(Zeile(Z(2, 0)), "");
    EXPECT_EQ(Zeile(Z(3, 0)), "30A41/0/0<1");
}

TEST_F(SpaetfahrtenTest, EigeneFahrtWirdNichtNochmalsUebertragen) {
    Anfuegen(Z(2, 0), {30});   // Saturday runs at 0.30 itself
    Anfuegen(Z(1, 24), {30});  // Mo-Fr 24.30
    Ubertragen(1);
    EXPECT_EQ(Zeile(Z(2, 0)), "30A0/0/0<0");
    EXPECT_EQ(Zeile(Z(3, 0)), "30A901/0/0<1");
    // Another letter is another trip: it is carried.
    Z(1, 24).Clear(24);
    Z(3, 0).Clear(0);
    Z(1, 0).Clear(0);
    Anfuegen(Z(1, 24), {30, 'B'});
    Ubertragen(1);
    EXPECT_EQ(Zeile(Z(2, 0)), "30A0/0/0<0 30B901/0/0<1");
}

TEST_F(SpaetfahrtenTest, FehlenderFruehcodeBeendetDenAufbau) {
    TFussnoten ohne;
    FussnoteAnlegen(ohne, 5);
    Anfuegen(Z(1, 24), {30});
    einstellungen.SpatFahrtUbertragungsart = 1;
    try {
        tabellen.SpatfahrtenUbertragen(einstellungen, ohne);
        FAIL() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Keine Fußnote mit Früh-Funktionalität 1 gefunden. Spätfahrten können beim Übertrag auf einen "
            "anderen Verkehrstag keine passenden Fußnoten bekommen. Erstellung des Fahrplans im 0 "
            "Uhr-Format nicht möglich.");
    }
}

// ---- hints, hours, markers ----

TEST(AbZeitTabellen, Weiter0UhrHinweise) {
    TAbZeitTabellen tabellen;
    TWeiter0UhrHinweise hinweise;
    EXPECT_FALSE(tabellen.Weiter0UhrHinweiseErstellen(hinweise, 1));
    Anfuegen(tabellen.Tabelle(1)->Zeile(22), {15});
    Anfuegen(tabellen.Tabelle(1)->Zeile(19), {15});
    Anfuegen(tabellen.Tabelle(1)->Zeile(1), {5});
    Anfuegen(tabellen.Tabelle(2)->Zeile(23), {5});
    Anfuegen(tabellen.Tabelle(3)->Zeile(2), {5});
    ASSERT_TRUE(tabellen.Weiter0UhrHinweiseErstellen(hinweise, 1));
    ASSERT_EQ(hinweise.Count(), 2);
    EXPECT_EQ(hinweise.Hinweis(1)->Stunde, 22);
    EXPECT_EQ(hinweise.HinweisText(1), "evtl. weiter am Folgetag bei 1 Uhr");  // Saturday has none early
    EXPECT_EQ(hinweise.HinweisText(2), "weiter am Sonntag bei 2 Uhr");
    EXPECT_EQ(hinweise.IndexOf(3), -1);  // Sunday has no evening departure
    EXPECT_EQ(hinweise.HinweisText(3), "");
    EXPECT_TRUE(tabellen.Weiter0UhrHinweiseErstellen(hinweise, 0));
    EXPECT_EQ(hinweise.HinweisText(1), "weiter am Folgetag bei 1 Uhr");
}

TEST(AbZeitTabellen, StundenSammeln) {
    TAbZeitTabellen tabellen;
    Anfuegen(tabellen.Tabelle(1)->Zeile(25), {1});
    Anfuegen(tabellen.Tabelle(2)->Zeile(1), {1});
    Anfuegen(tabellen.Tabelle(3)->Zeile(13), {1});
    tabellen.StundenSammeln();
    EXPECT_EQ(tabellen.Stunden.GetSpaceText(), "1 13");
}

TEST(FahrtAttrLinien, MarkierungenUndSuche) {
    const std::string erwartet = "*\xB0'\"\x98^abcdefghijknpqrstuvxyz";
    for (int i = 0; i < 28; ++i) EXPECT_EQ(TFahrtAttrLinien::Markierung(i), erwartet.substr(i, 1)) << i;
    EXPECT_EQ(TFahrtAttrLinien::Markierung(28), "");  // the 29th line
    EXPECT_EQ(TFahrtAttrLinien::Markierung(-1), "");

    TFahrtAttrLinien linien;
    EXPECT_EQ(linien.HinzufugenWennNeu("510", 6), 0);
    EXPECT_EQ(linien.HinzufugenWennNeu("R7", 2), 1);
    EXPECT_EQ(linien.HinzufugenWennNeu("510", 6), 0);
    EXPECT_EQ(linien.IndexOf("510", 7), -1);
    EXPECT_FALSE(linien.Enthalt("r7", 2));
    EXPECT_EQ(linien.Hinzufugen("510", 6), 2);
}

}  // namespace
