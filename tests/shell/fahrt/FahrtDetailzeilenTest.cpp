// The row codes of the detail list, built from fixture journeys: points and transfers, the summary rows,
// footnotes, the note rows that the points or the window's ticks call for, place notes and fares, in
// their fixed order; and the transfer buttons of the rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtDetailzeilen.h"
#include "shell/fahrt/ListBoxButtons.h"
#include "tests/shell/FahrtenFixture.h"
#include "timetable/grund/HaltepunktBuchstabe.h"

namespace {

using Codes = std::vector<std::string>;

Codes CodesVon(const TFahrt& f, TDetailOptionen o = {}) { return DetailzeilenCodes(DetailDatenAusFahrt(f), o); }

}  // namespace

TEST(FahrtDetailzeilenTest, OhnePunkteKeineZeilen) {
    TFahrt leer;
    EXPECT_TRUE(CodesVon(leer).empty());
}

TEST(FahrtDetailzeilenTest, EineFahrtMitEinerTeilfahrtHatKeinenUmstieg) {
    const auto f = FixtureFahrt({{"5H", 1, 2, 805, 840}});
    EXPECT_EQ(CodesVon(*f), (Codes{"E", "P1", "P2", "D", "G"}));
}

TEST(FahrtDetailzeilenTest, ZweiTeilfahrtenMitFussnotenUndTarif) {
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"12R", 3, 2, 815, 845}});
    TTeilFahrt& t0 = *f->TeilFahrten.GetItem(0);
    TTeilFahrt& t1 = *f->TeilFahrten.GetItem(1);
    t0.TFLinFussnote = 7;
    t0.TFFussnote = 3;
    t1.TFFussnote = 3;                 // the same footnote counts once
    t1.TFFahrtAttribute.FussnoteFA = 9;
    t1.TFAnHStAttribute = 0x00010004;  // stop footnote 4 in the low 16 bits
    t0.TFAbHStAttribute = 0xFFFF;      // -1 as a signed number: no footnote
    f->Tarifdaten.EinzelTarifDaten.PreisEUR = 2.4;
    f->Tarifdaten.ZeitTarifDaten.TarifzonenAnzahl = 2;
    f->Tarifdaten.SchulerTarifDaten.Meldung = "RUR-Schülerkarten-Auskunft nicht möglich (keine Tarifzonen).";
    EXPECT_EQ(CodesVon(*f), (Codes{"E", "P1", "P2", "U2", "P3", "P4", "D", "G", "F1-7", "F2-3", "F3-9", "F4-4",
                                   "T", "Z", "S"}));
}

TEST(FahrtDetailzeilenTest, UmstiegeNachJederAnkunftAusserDerLetztenAuchMitZwischenhalten) {
    auto f = FixtureFahrt({{"7H", 1, 4, 800, 815}, {"Fuß", 4, 5, 815, 820}, {"12R", 5, 2, 825, 850}});
    // Two intermediate stops on the first leg, one on the last.
    for (int i = 0; i < 2; ++i) f->TeilFahrten.GetItem(0)->TFZwischenhalte.Add(std::make_unique<TZwischenhalt>());
    f->TeilFahrten.GetItem(2)->TFZwischenhalte.Add(std::make_unique<TZwischenhalt>());
    EXPECT_EQ(CodesVon(*f), (Codes{"E", "P1", "P2", "P3", "P4", "U4", "P5", "P6", "U6", "P7", "P8", "P9", "D", "G"}));
}

TEST(FahrtDetailzeilenTest, HinweiszeilenInIhrerReihenfolge) {
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"12R", 3, 2, 815, 845}, {"20H", 2, 6, 850, 900}});
    TTeilFahrt& t0 = *f->TeilFahrten.GetItem(0);
    TTeilFahrt& t1 = *f->TeilFahrten.GetItem(1);
    TTeilFahrt& t2 = *f->TeilFahrten.GetItem(2);
    t0.TFFahrtByte = 0x40;                                    // telephone registration
    t0.TFLB = TTeilFahrt::LBWLAN;
    t1.TFLB = TTeilFahrt::LBFahrrad;
    t0.TFAbHB = HaltepunktBuchstabeBits('C');                 // departure area C
    t1.TFAbHB = HaltepunktBuchstabeBits('A') | TTeilFahrt::HBBedarfshalt;
    t2.TFAbHB = HaltepunktBuchstabeBits('C');                 // C again: once
    t2.TFAnHB = HaltepunktBuchstabeBits('B');                 // an arrival's letter does not count
    t1.TFKnappHinweis = TTeilFahrt::KnappGenau;
    t2.TFKnappHinweis = TTeilFahrt::KnappZuKurz;
    t1.TFStartGleis = "3";
    auto zh = std::make_unique<TZwischenhalt>();
    zh->ZHBedarfHaltAus = true;
    zh->ZHFahrzeugWechsel = true;
    t0.TFZwischenhalte.Add(std::move(zh));
    zh = std::make_unique<TZwischenhalt>();
    zh->ZHFahrzeugWechsel = true;
    zh->ZHFahrzeugWechselText = "Weiter mit Linie 20";
    t2.TFZwischenhalte.Add(std::move(zh));
    f->Start->Kategorie = 5;
    f->Start->SetName("Stadtbad");
    f->Start->Anschrift = "Eingang Badstraße";
    f->Ziel->Kategorie = 4;
    f->Ziel->SetName("Kreisklinik");
    f->Ziel->Anschrift = "Besuchereingang Nord";
    const Codes ohneHaken = {"E",  "P1", "P2", "P3", "U3", "P4", "P5", "U5", "P6", "P7", "P8", "D", "G", "N", "B",
                             "W",  "WWeiter mit Linie 20", "K", "M1", "M2", "I",
                             "AStadtbad: Eingang Badstraße", "AKreisklinik: Besuchereingang Nord"};
    EXPECT_EQ(CodesVon(*f), ohneHaken);
    TDetailOptionen alle;
    alle.Fahrradhinweise = alle.Abfahrtsbereiche = alle.Gleise = true;
    const Codes mitHaken = {"E",  "P1", "P2", "P3", "U3", "P4", "P5", "U5", "P6", "P7", "P8", "D", "G", "N", "B",
                            "W",  "WWeiter mit Linie 20", "K", "M1", "M2", "I", "R", "CA C", "L",
                            "AStadtbad: Eingang Badstraße", "AKreisklinik: Besuchereingang Nord"};
    EXPECT_EQ(CodesVon(*f, alle), mitHaken);
    // One letter only.
    t1.TFAbHB = TTeilFahrt::HBBedarfshalt;
    EXPECT_EQ(CodesVon(*f, alle)[22], "CC");
}

TEST(FahrtDetailzeilenTest, ArtUndNummerEinesCodes) {
    EXPECT_EQ(DetailzeilenArt("P12"), "P");
    EXPECT_EQ(DetailzeilenNummer("P12"), 12);
    EXPECT_EQ(DetailzeilenNummer("U3"), 3);
    EXPECT_EQ(DetailzeilenArt("M2"), "M2");
    EXPECT_EQ(DetailzeilenNummer("F1-7"), 0);
    EXPECT_EQ(DetailzeilenArt("WFahrzeugwechsel"), "W");
    EXPECT_EQ(DetailzeilenArt(""), "");
    EXPECT_EQ(DetailzeilenNummer("E"), 0);
}

TEST(ListBoxButtonsTest, KnoepfeJeZeileUndIhreFlags) {
    TListBoxButtons knoepfe;
    EXPECT_EQ(knoepfe.Letzter(), nullptr);
    EXPECT_EQ(knoepfe.ZuZeile(3), nullptr);
    for (int zeile : {3, 6, 6}) {
        auto b = std::make_unique<TListBoxButton>();
        EXPECT_EQ(b->Zeile, -1);
        b->Zeile = zeile;
        knoepfe.Add(std::move(b));
    }
    EXPECT_EQ(knoepfe.ZuZeile(6), knoepfe.GetItem(1));
    EXPECT_EQ(knoepfe.Letzter(), knoepfe.GetItem(2));
    const TListBoxButton& b = *knoepfe.GetItem(0);
    EXPECT_TRUE(b.Enthaelt(88, 1));
    EXPECT_TRUE(b.Enthaelt(101, 14));
    EXPECT_FALSE(b.Enthaelt(102, 5));
    EXPECT_FALSE(b.Enthaelt(87, 5));
    EXPECT_FALSE(b.Enthaelt(90, 15));
    knoepfe.FlagsSetzen(6);
    EXPECT_FALSE(knoepfe.GetItem(0)->Gedrueckt);
    EXPECT_TRUE(knoepfe.GetItem(1)->Gedrueckt && knoepfe.GetItem(1)->Gefangen);
    EXPECT_TRUE(knoepfe.GetItem(2)->Gefangen);
    knoepfe.FlagsSetzen(-1);
    EXPECT_FALSE(knoepfe.GetItem(1)->Gedrueckt || knoepfe.GetItem(2)->Gefangen);
}

namespace {

struct THinweisFall {
    std::string Name;
    std::string Code;
    bool Fokus;
    std::string Text;
};

std::ostream& operator<<(std::ostream& os, const THinweisFall& f) { return os << f.Name; }

class HinweiszeileTest : public ::testing::TestWithParam<THinweisFall> {};

}  // namespace

TEST_P(HinweiszeileTest, Text) {
    EXPECT_EQ(HinweiszeileText(GetParam().Code, GetParam().Fokus, nullptr), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, HinweiszeileTest,
    ::testing::Values(
        THinweisFall{"Ort", "AStadtbad: Eingang Badstraße", false, "Stadtbad: Eingang Badstraße"},
        THinweisFall{"Bedarf_Aussteigen", "B", false,
                     "#BBB#FCLff0000B#fcl#bbb  Hält nur bei Bedarf und nur zum Aussteigen, Haltewunsch dem Fahrer mitteilen."},
        THinweisFall{"Bedarf_Aussteigen_Fokus", "B", true,
                     "#BBBB#bbb  Hält nur bei Bedarf und nur zum Aussteigen, Haltewunsch dem Fahrer mitteilen."},
        THinweisFall{"Ein_Abfahrtsbereich", "CC", false, "#BBB#FCLdaa520C#fcl#bbb  Abfahrtsbereich"},
        THinweisFall{"Zwei_Abfahrtsbereiche", "CA C", false, "#BBB#FCLdaa520A C#fcl#bbb  Abfahrtsbereiche"},
        THinweisFall{"Fussnote_ohne_Tabelle", "F2-17", false, "#FCLff0000#BBB2#bbb  #fcl"},
        THinweisFall{"Fussnote_Fokus", "F2-17", true, "#BBB2#bbb  "},
        THinweisFall{"WLAN", "I", false, "#FCL000080WLAN#fcl  WLAN im Fahrzeug verfügbar."},
        THinweisFall{"Bedarfshalt", "K", false, "#BBB#FCL800080x#fcl#bbb  Hält nur bei Bedarf."},
        THinweisFall{"Gleise", "L", false,
                     "Änderung der angegebenen Gleise vorbehalten. Auf Lautsprecherdurchsagen achten."},
        THinweisFall{"Knapp", "M1", false, "#BBB#FCLffa500!#fcl#bbb  Knappe Umsteigezeit, bitte beeilen."},
        THinweisFall{"SehrKnapp", "M2", false, "#BBB#FCLff0000!#fcl#bbb  Sehr knappe Umsteigezeit, viel Glück!"},
        THinweisFall{"Telefon", "N", false,
                     "#BBB#FCLff8c00TEL#fcl#bbb  Diese Fahrt verkehrt nur nach telefonischer Anmeldung."},
        THinweisFall{"Fahrrad", "R", false,
                     "#BBB#FCL008080F#fcl#bbb  Fahrradmitnahme möglich, Beförderungsbedingungen und evtl. Sperrzeiten beachten."},
        THinweisFall{"Fahrzeugwechsel", "W", false,
                     "#BBB#FCLff0000U#fcl#bbb  Fahrzeugwechsel. Zur Weiterfahrt hier umsteigen."},
        THinweisFall{"Fahrzeugwechsel_Text", "WWeiter mit Linie 20", true, "#BBBU#bbb  Weiter mit Linie 20"}),
    [](const ::testing::TestParamInfo<THinweisFall>& info) { return info.param.Name; });

TEST(FahrtDetailzeilenTest, DieUmstiegszeile) {
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"12R", 3, 2, 815, 845}});
    TTeilFahrt& t1 = *f->TeilFahrten.GetItem(1);
    t1.TFMinUmstZeitOhneErh = 3;
    TDetailDaten d = DetailDatenAusFahrt(*f);
    EXPECT_EQ(UmstiegszeileText(d, 2, 0, false), " 5 min");
    // Shorter than the minimum: red, unless the transfer time was increased (green).
    t1.TFMinUmstZeitOhneErh = 8;
    d = DetailDatenAusFahrt(*f);
    EXPECT_EQ(UmstiegszeileText(d, 2, 0, false), "#FCLff0000 5 min#fcl");
    EXPECT_EQ(UmstiegszeileText(d, 2, 0, true), " 5 min");
    EXPECT_EQ(UmstiegszeileText(d, 2, 2, false), "#FCL008000 5 min#fcl");
    t1.TFKnappHinweis = TTeilFahrt::KnappZuKurz;
    d = DetailDatenAusFahrt(*f);
    EXPECT_EQ(UmstiegszeileText(d, 2, 2, false), "#FCL008000 5 min#fcl #BBB#FCLff0000!#fcl#bbb");
    EXPECT_EQ(UmstiegszeileText(d, 2, 2, true), " 5 min #BBB!#bbb");
    // Staying in the vehicle: no time, none needed, no text.
    t1.TFKnappHinweis = 0;
    t1.TFStartzeit = 810;
    t1.TFMinUmstZeitOhneErh = 0;
    d = DetailDatenAusFahrt(*f);
    EXPECT_EQ(UmstiegszeileText(d, 2, 0, false), "");
    // Outside the points: nothing.
    EXPECT_EQ(UmstiegszeileText(d, 4, 0, false), "");
}

TEST(FahrtDetailzeilenTest, DieFahrzeitzeileUndDieDistanzinfo) {
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"12R", 3, 2, 815, 905}});
    TDetailDaten d = DetailDatenAusFahrt(*f);
    std::vector<std::string> info = {"alt"};
    EXPECT_EQ(FahrzeitzeileText(d, *f, info), "Fahrzeit: 1 h 15 min");
    EXPECT_EQ(info, std::vector<std::string>{"alt"});
    f->Distanz = 12350;
    f->LuftLinieStartZiel = 10000;
    EXPECT_EQ(FahrzeitzeileText(d, *f, info), "Fahrzeit: 1 h 15 min,  Distanz: 12,3 km");
    ASSERT_GE(info.size(), 5u);
    EXPECT_EQ(info[0], "Distanz: 12,3 km");
    EXPECT_EQ(info[1], "Geschwindigkeit: 9,9 km/h");
    EXPECT_EQ(info[2], "Luftlinie Start - Ziel: 10,0 km");
    EXPECT_EQ(info[3], "Umwegfaktor: 1,24");
    EXPECT_EQ(info[8], "Geschwindigkeit = Distanz / Fahrzeit");
    f->DistanzExakt = true;
    f->LuftLinieStartZiel = -1;
    EXPECT_EQ(FahrzeitzeileText(d, *f, info), "Fahrzeit: 1 h 15 min,  Weglänge: 12,35 km");
    EXPECT_EQ(info[2], "Luftlinie Start - Ziel: ---");
    EXPECT_EQ(info[3], "Umwegfaktor: ---");
}

TEST(FahrtDetailzeilenTest, DieGueltigkeitszeile) {
    const std::vector<std::string> namen = {"--", "Montag - Freitag", "Samstag", "Sonntag"};
    const std::vector<std::string> abk = {"--", "Mo-Fr", "Sa", "So"};
    auto f = FixtureFahrt({{"5H", 1, 2, 805, 840}});
    TFahrtDaten& d = f->FahrtDaten;
    d.VDatum = 46092;  // 11.3.2026
    d.FDatum = 46093;
    d.VTagV = 1;
    d.VTag = 1;
    d.FTag = 1;
    d.GZeit = "2026";
    // The period "2026" says nothing the date does not: no stray ", 2026"; another label is kept.
    EXPECT_EQ(GueltigkeitszeileText(*f, namen, abk), "Gültig am 11.3.2026 (Montag - Freitag)");
    d.GZeit = "JFP-B";
    EXPECT_EQ(GueltigkeitszeileText(*f, namen, abk), "Gültig am 11.3.2026 (Montag - Freitag), JFP-B");
    d.GZeit.clear();
    EXPECT_EQ(GueltigkeitszeileText(*f, namen, abk), "Gültig am 11.3.2026 (Montag - Freitag)");
    d.GZeit = "2026";
    d.TagArt = 1;
    EXPECT_EQ(GueltigkeitszeileText(*f, namen, abk), "Gültig für Montag - Freitag, 2026");
    f->TeilFahrten.GetItem(0)->TFZielzeit = 2415;
    d.FTag = 2;
    EXPECT_EQ(GueltigkeitszeileText(*f, namen, abk), "Gültig in Nächten von \"Montag - Freitag\" auf \"Samstag\", 2026");
    d.TagArt = 0;
    EXPECT_EQ(GueltigkeitszeileText(*f, namen, abk),
              "Gültig in der Nacht 11.3.2026 auf 12.3.2026 (Mo-Fr auf Sa)");
    // A night bus before noon after a night of another day type.
    f->TeilFahrten.GetItem(0)->TFZielzeit = 140;
    f->TeilFahrten.GetItem(0)->TFStartzeit = 110;
    f->TeilFahrten.GetItem(0)->TFLinie_VMittel = 12;
    d.VTagV = 3;
    EXPECT_EQ(GueltigkeitszeileText(*f, namen, abk), "Gültig am 11.3.2026 (So | Mo-Fr)");
}

TEST(FahrtDetailzeilenTest, EinWeiterfahrendesFahrzeugIstKeinUmstieg) {
    // Line 5 arrives at stop 3 and the same trip departs from there again: the vehicle goes on.
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"5H", 3, 2, 810, 845}, {"12R", 2, 6, 850, 900}});
    TDetailDaten d = DetailDatenAusFahrt(*f);
    EXPECT_FALSE(FaehrtWeiter(d, 1));
    EXPECT_FALSE(FaehrtWeiter(d, 2));  // an arrival
    EXPECT_TRUE(FaehrtWeiter(d, 3));
    EXPECT_FALSE(FaehrtWeiter(d, 5));  // line 12 after line 5
    EXPECT_FALSE(FaehrtWeiter(d, 9));
    // Another trip, another footnote or another stop: a real transfer.
    f->TeilFahrten.GetItem(1)->TFFahrtNr = 2;
    EXPECT_FALSE(FaehrtWeiter(DetailDatenAusFahrt(*f), 3));
    f->TeilFahrten.GetItem(1)->TFFahrtNr = 1;
    f->TeilFahrten.GetItem(1)->TFFussnote = 4;
    EXPECT_FALSE(FaehrtWeiter(DetailDatenAusFahrt(*f), 3));
    f->TeilFahrten.GetItem(1)->TFFussnote = 0;
    f->TeilFahrten.GetItem(1)->TFStartHSt = 7;
    EXPECT_FALSE(FaehrtWeiter(DetailDatenAusFahrt(*f), 3));
}

// 5 from stop 1 over stop 3, the via stop, to stop 2 on one trip: the passenger stays seated. The via stop
// is a stop the ride passes: no transfer row follows its arrival, and when the bus leaves at the minute it
// arrives, the stop has one row (the arrival's) and the departure none. When the bus waits there, both
// rows show, still without a transfer. From the journey and from its display model alike.
TEST(FahrtDetailzeilenTest, AnDerUeberHaltestelleBleibtDerFahrgastSitzen) {
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"5H", 3, 2, 810, 845}});
    f->UberHSt = 3;
    auto beide = [](TFahrt& fahrt) {
        TAnzeigeFahrt anzeige{TAnzeigeFahrtUmgebung()};
        anzeige.AusFahrt(fahrt, nullptr);
        return std::vector<TDetailDaten>{DetailDatenAusFahrt(fahrt),
                                         DetailDatenAusAnzeigeFahrt(anzeige, fahrt)};
    };
    for (const TDetailDaten& d : beide(*f)) {
        EXPECT_EQ(DetailzeilenCodes(d, {}), (Codes{"E", "P1", "P2", "P4", "D", "G"}));
        EXPECT_TRUE(FaehrtDurch(d, 2));
        EXPECT_TRUE(FaehrtDurchOhneAufenthalt(d, 2));
        EXPECT_FALSE(FaehrtDurch(d, 1));
        EXPECT_FALSE(FaehrtDurch(d, 3));
        EXPECT_FALSE(FaehrtDurch(d, 4));
    }
    f->TeilFahrten.GetItem(1)->TFStartzeit = 812;
    for (const TDetailDaten& d : beide(*f)) {
        EXPECT_EQ(DetailzeilenCodes(d, {}), (Codes{"E", "P1", "P2", "P3", "P4", "D", "G"}));
        EXPECT_TRUE(FaehrtDurch(d, 2));
        EXPECT_FALSE(FaehrtDurchOhneAufenthalt(d, 2));
    }
    // Another trip of the line there is a change of vehicle with its transfer row.
    f->TeilFahrten.GetItem(1)->TFFahrtNr = 2;
    for (const TDetailDaten& d : beide(*f)) {
        EXPECT_EQ(DetailzeilenCodes(d, {}), (Codes{"E", "P1", "P2", "U2", "P3", "P4", "D", "G"}));
        EXPECT_FALSE(FaehrtDurch(d, 2));
    }
}

// A journey split at its via stop where the same trip goes on at the same minute: the chaining gives the
// second leg the via stop's transfer time and a very-tight hint, but staying in the vehicle is no
// transfer: no waiting time, no "!" and no "Sehr knappe Umsteigezeit" row, from the journey and from the
// display model alike. A real transfer of the same shape keeps its warning.
TEST(FahrtDetailzeilenTest, DurchfahrenDerUeberHaltestelleIstKeinKnapperUmstieg) {
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"5H", 3, 2, 810, 845}});
    f->UberHSt = 3;
    TTeilFahrt* zweite = f->TeilFahrten.GetItem(1);
    zweite->TFMinUmstZeit = 4;
    zweite->TFMinUmstZeitOhneErh = 4;
    zweite->TFKnappHinweis = TTeilFahrt::KnappZuKurz;
    const Codes ohneWarnung = {"E", "P1", "P2", "P4", "D", "G"};
    EXPECT_EQ(CodesVon(*f), ohneWarnung);
    EXPECT_EQ(UmstiegszeileText(DetailDatenAusFahrt(*f), 2, 0, false), "");
    TAnzeigeFahrt anzeige{TAnzeigeFahrtUmgebung()};
    anzeige.AusFahrt(*f, nullptr);
    EXPECT_FALSE(anzeige.HatKnappHinweis2());
    const TDetailDaten ausAnzeige = DetailDatenAusAnzeigeFahrt(anzeige, *f);
    EXPECT_EQ(DetailzeilenCodes(ausAnzeige, {}), ohneWarnung);
    EXPECT_EQ(UmstiegszeileText(ausAnzeige, 2, 0, false), "");

    // Another trip of the same line at the same stop and minute is a change of vehicle.
    zweite->TFFahrtNr = 2;
    const Codes umstieg = CodesVon(*f);
    EXPECT_NE(std::find(umstieg.begin(), umstieg.end(), "M2"), umstieg.end());
    const std::string text = UmstiegszeileText(DetailDatenAusFahrt(*f), 2, 0, true);
    EXPECT_NE(text.find("#BBB!#bbb"), std::string::npos) << text;
}

TEST(FahrtDetailzeilenTest, DieZeilenAusDemAnzeigemodellWieAusDerFahrt) {
    // The display model's points of a journey of two legs, the first with an intermediate stop shown,
    // with a footnote, a telephone trip and a single-ticket fare.
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"12R", 3, 2, 815, 845}});
    f->TeilFahrten.GetItem(0)->TFZwischenhalte.Add(std::make_unique<TZwischenhalt>());
    f->TeilFahrten.GetItem(1)->TFFussnote = 6;
    f->TeilFahrten.GetItem(1)->TFFahrtByte = 0x40;
    f->Tarifdaten.EinzelTarifDaten.PreisEUR = 2.2;
    TAnzeigeFahrt anzeige{TAnzeigeFahrtUmgebung()};
    const int arten[] = {1, 2, 3, 1, 3};
    for (int i = 0; i < 5; ++i) {
        auto p = std::make_unique<TFahrtPunkt>();
        p->Art = arten[i];
        if (i == 3) {
            p->Fussnote = 6;
            p->FahrtByte = 0x40;
        }
        ASSERT_TRUE(anzeige.Einfugen(i + 1, std::move(p)));
    }
    anzeige.TeilFahrtenAnzahl = 2;
    anzeige.FussnotenSammeln();
    anzeige.Tarifdaten.EinzelTarifDaten.PreisEUR = 2.2;
    const Codes erwartet = {"E", "P1", "P2", "P3", "U3", "P4", "P5", "D", "G", "F1-6", "N", "T"};
    EXPECT_EQ(DetailzeilenCodes(DetailDatenAusAnzeigeFahrt(anzeige, *f), {}), erwartet);
    EXPECT_EQ(CodesVon(*f), erwartet);
}
