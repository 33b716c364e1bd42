// The departure list of the regional format: code letters of the column rows, the fingerprint, late
// trips carried into the next morning, merges, the window of shown departures and the hints.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "stop_timetables/modell/AbZeitTabellen.h"
#include "stop_timetables/modell/IhrBusAbfahrten.h"
#include "stop_timetables/modell/Kennbuchstaben.h"
#include "stop_timetables/modell/Kolonne.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/FussnotenTestHilfe.h"
#include "tests/stop_timetables/KolonneTestHilfe.h"

namespace {

TFahrtTyp BusTyp(char buchstabe, std::initializer_list<int> halte) {
    return TestFahrtTyp(buchstabe, halte, 3);
}

std::string Codes(const TKennbuchstaben& k) {
    std::string s;
    for (std::int32_t c : k.Codes) s += static_cast<char>(c);
    return s;
}

TEST(Kennbuchstaben, GleichBediensteHaltestellenTeilenEinenBuchstaben) {
    //   type A: 1 2 3 4, type B: 1 2 (ends at stop 2 on A's way)
    //   stops 1 and 2 are served alike with no end between them: one letter; B ends at 2, so 3 and 4 get
    //   the next letter.
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({BusTyp('B', {1, 2}), BusTyp('A', {1, 2, 3, 4})}, w), 0);
    TKennbuchstaben kb;
    kb.Vergeben(k);
    EXPECT_EQ(Codes(kb), "AABB");
    EXPECT_FALSE(kb.Uberlauf);

    TIntegerList liste;
    kb.FahrtVersorgen(k, 'B', liste);
    EXPECT_EQ(liste.GetSpaceText(), "65");  // a trip of type B serves the stops of letter A only
    liste.Clear();
    kb.FahrtVersorgen(k, 'A', liste);
    EXPECT_EQ(liste.GetSpaceText(), "65 66");

    kb.KolonneZusammenlegen(k);
    EXPECT_EQ(k.AnzahlLinienwege(), 1);
    EXPECT_EQ(k.Items(1)->Linienweg[1], 65);
    EXPECT_EQ(k.Items(3)->Linienweg[1], 66);
    EXPECT_EQ(k.Items(3)->Fahrzeit[1], 13);  // the highest minutes of the row
}

TEST(Kennbuchstaben, VerschiedeneWegeGebenVerschiedeneBuchstaben) {
    //   way 1 (A): 1 2 3; way 2 (B): 1 3, passing 2
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({BusTyp('B', {1, 3}), BusTyp('A', {1, 2, 3})}, w), 0);
    TKennbuchstaben kb;
    kb.Vergeben(k);
    // Stop 2 only on way 1; stop 3 is served as stop 1 is, with no end in between.
    EXPECT_EQ(Codes(kb), "ABA");
    TIntegerList liste;
    kb.FahrtVersorgen(k, 'B', liste);
    EXPECT_EQ(liste.GetSpaceText(), "65");
}

TEST(Kennbuchstaben, SiebenundvierzigsterBuchstabeWarntUndGehtWeiter) {
    TKolonne k;
    for (int i = 0; i < 47; ++i) {
        auto z = std::make_unique<TKolonnenzeile>();
        z->HStNummer = i + 1;
        z->Linienweg[1] = 'A';  // a type ends at every stop
        k.Add(std::move(z));
    }
    ModalAntworter antworter(mrOk);
    TKennbuchstaben kb;
    kb.Vergeben(k);
    ASSERT_EQ(kb.Codes.size(), 47u);
    EXPECT_EQ(kb.Codes.back(), 111);
    EXPECT_TRUE(kb.Uberlauf);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Für diesen Fahrplan werden mehr als die erlaubten 46 Kennbuchstaben benötigt. Eine korrekte "
              "Darstellung der bedienten Haltestellen ist daher nicht möglich.");

    TIhrBusAbfahrt a;
    a.VTag = 1;
    a.Zeit = 730;
    a.Kennbuchstaben.AddValues({65, 110, 111});
    EXPECT_EQ(a.Kennung(), "AB107300Av_");
}

// ---- the list ----

TIhrBusAbfahrt& Abfahrt(TIhrBusAbfahrten& liste, int vtag, int zeit, int fussnote = 0,
                        std::initializer_list<std::int32_t> codes = {65}) {
    auto a = std::make_unique<TIhrBusAbfahrt>();
    a->VTag = vtag;
    a->Zeit = zeit;
    a->Fussnote = fussnote;
    for (std::int32_t c : codes) a->Kennbuchstaben.Add(c);
    TIhrBusAbfahrt& ref = *a;
    liste.Add(std::move(a));
    return ref;
}

std::string Liste(const TIhrBusAbfahrten& l) {
    std::string s;
    for (const TIhrBusAbfahrt* a : l)
        s += (s.empty() ? "" : " ") + std::to_string(a->VTag) + ":" + std::to_string(a->Zeit) + "/" +
             std::to_string(a->Fussnote) + "<" + std::to_string(a->HerkunftVTag);
    return s;
}

TEST(IhrBusAbfahrten, Kennung) {
    TIhrBusAbfahrten l;
    TIhrBusAbfahrt& a = Abfahrt(l, 2, 905, 0, {65, 66, 73});
    a.Fahrtflags = FahrtflagNiederflur;
    EXPECT_EQ(a.Kennung(), "AB209051ABJ");
    a.PlanFussnote = 7;
    a.Fahrtflags = 0;
    EXPECT_EQ(a.Kennung(), "AB20905" + std::string(12, '0') + "0007" + "0ABJ");
    Abfahrt(l, 3, 40, 12);
    EXPECT_EQ(l.Kennung(), "TAB" + a.Kennung() + "AB30040" + "0012" + std::string(12, '0') + "0A");
    TIhrBusAbfahrt leer;
    EXPECT_EQ(leer.Zeit, -1);
}

class IhrBusSpaetfahrten : public ::testing::Test {
protected:
    void SetUp() override {
        FruhFussnotenAnlegen(fussnoten);
        KombinationAnlegen(kompl, 20, {3, 4});
        einstellungen.Mit0UhrBeginnen = true;
        einstellungen.SpatFahrtUbertragungsart = 1;
    }
    void Abschliessen(bool nachtBus = false) {
        liste.ErsteStunde = TIhrBusAbfahrten::ErsteStundeFur(einstellungen, nachtBus);
        liste.Abschliessen(einstellungen, nachtBus, hinweise, fussnoten, kompl);
    }

    TFussnoten fussnoten;
    TKomplFussnoten kompl;
    THStPlanEinstellungen einstellungen;
    TIhrBusAbfahrten liste;
    TWeiter0UhrHinweise hinweise;
};

TEST_F(IhrBusSpaetfahrten, SonnabendUm2440StehtAmSonntagUm040) {
    Abfahrt(liste, 2, 2440);
    Abschliessen();
    EXPECT_EQ(Liste(liste), "2:2440/0<0 3:40/902<2");  // code 2: in the night after Saturday
    EXPECT_EQ(liste.ErsteStunde, 0);
    EXPECT_FALSE(liste.IstImZeitfenster(0));  // the late entry itself is outside 0.00 to 23.59
    EXPECT_TRUE(liste.IstImZeitfenster(1));
    EXPECT_EQ(liste.AnzahlImZeitfenster(), 1);
    EXPECT_EQ(liste.AnzahlImZeitfensterVTag(2), 0);
    EXPECT_EQ(liste.AnzahlImZeitfensterVTag(3), 1);
    EXPECT_EQ(hinweise.HinweisText(2), "weiter am Sonntag bei 0 Uhr");
    EXPECT_EQ(hinweise.Hinweis(2)->Stunde, 23);
    liste.AusserhalbEntfernen();
    EXPECT_EQ(Liste(liste), "3:40/902<2");
}

TEST_F(IhrBusSpaetfahrten, ZwillingeUndEigeneFahrten) {
    // Mo-Fr and Sunday 24.40: Mo-Fr mornings drop the twin, Sunday mornings get code 13.
    Abfahrt(liste, 1, 2440);
    Abfahrt(liste, 3, 2440);
    // Saturday runs at 0.40 itself: nothing is carried onto it.
    Abfahrt(liste, 2, 40);
    Abschliessen();
    EXPECT_EQ(Liste(liste), "1:40/0<1 1:2440/0<0 2:40/0<0 3:40/913<1 3:2440/0<0");
}

TEST_F(IhrBusSpaetfahrten, AndereCodeBuchstabenSindKeineZwillinge) {
    Abfahrt(liste, 2, 2440, 0, {65});
    Abfahrt(liste, 3, 40, 0, {66});
    Abschliessen();
    EXPECT_EQ(Liste(liste), "2:2440/0<0 3:40/902<2 3:40/0<0");  // letters "65" before "66"
}

TEST_F(IhrBusSpaetfahrten, OhneNullUhrFormatUndNachtbus) {
    einstellungen.Mit0UhrBeginnen = false;
    Abfahrt(liste, 2, 2440);
    Abschliessen();
    EXPECT_EQ(Liste(liste), "2:2440/0<0");
    EXPECT_EQ(liste.ErsteStunde, 3);
    EXPECT_TRUE(liste.IstImZeitfenster(0));  // 3.00 to 26.59

    einstellungen.Mit0UhrBeginnen = true;
    liste.Clear();
    Abfahrt(liste, 2, 2330);
    Abfahrt(liste, 2, 2400);
    Abfahrt(liste, 2, 4759);
    Abfahrt(liste, 2, 4800);
    Abschliessen(true);  // a night bus: no carrying, the window from 24.00
    EXPECT_EQ(liste.ErsteStunde, 24);
    EXPECT_EQ(Liste(liste), "2:2330/0<0 2:2400/0<0 2:4759/0<0 2:4800/0<0");
    EXPECT_FALSE(liste.IstImZeitfenster(0));
    EXPECT_TRUE(liste.IstImZeitfenster(1));
    EXPECT_TRUE(liste.IstImZeitfenster(2));
    EXPECT_FALSE(liste.IstImZeitfenster(3));
}

TEST_F(IhrBusSpaetfahrten, DoppelteUndKombinierteFussnoten) {
    einstellungen.Mit0UhrBeginnen = false;
    Abfahrt(liste, 1, 905, 3);
    Abfahrt(liste, 1, 905, 4);
    Abfahrt(liste, 1, 810, 3);
    Abfahrt(liste, 1, 810, 3);
    Abfahrt(liste, 1, 810, 3).Fahrtflags = FahrtflagAST;  // all flags count here
    Abfahrt(liste, 1, 700, 4, {65, 66});
    Abfahrt(liste, 1, 700, 3, {65});  // other code letters: no pair
    Abschliessen();
    EXPECT_EQ(Liste(liste), "1:700/3<0 1:700/4<0 1:810/3<0 1:810/3<0 1:905/20<0");
    EXPECT_EQ(liste.Items(3)->Fahrtflags, FahrtflagAST);
}

TEST(IhrBusAbfahrten, Reihenfolge) {
    TIhrBusAbfahrten l;
    Abfahrt(l, 2, 600);
    Abfahrt(l, 1, 900);
    Abfahrt(l, 1, 600, 0, {66});
    Abfahrt(l, 1, 600, 0, {65, 70});
    Abfahrt(l, 1, 600, 0, {65});
    Abfahrt(l, 1, 600, 0, {7});
    l.Sortieren();
    std::string s;
    for (const TIhrBusAbfahrt* a : l)
        s += std::to_string(a->VTag) + ":" + std::to_string(a->Zeit) + "[" + a->KennbuchstabenText() + "] ";
    // Fewer letters first, then the letters as text ("65" before "66" before "7").
    EXPECT_EQ(s, "1:600[65] 1:600[66] 1:600[7] 1:600[65 70] 1:900[65] 2:600[65] ");
}

}  // namespace
