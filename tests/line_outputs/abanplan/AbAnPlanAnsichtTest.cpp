// What the plan window shows, without the window: columns and headers for one and for several stop points,
// the colour mode, the highlight of a clicked entry and of both halves of a split call, text colours, the
// cell texts, the footnote numbers, the status bar, both legends, the caption and the print hints.
#include "line_outputs/abanplan/AbAnPlanAnsicht.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/druck/Canvas.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "tests/line_outputs/abanplan/AbAnPlanTestNetz.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

using namespace AbAnPlanSpalte;

// Fixture for the view helpers. netz is declared first, so it is built before plan. The
// constructor body then gives the plan Markt as its stop and as its only stop point, the
// single-stop-point case that later tests widen by adding more.
class AbAnPlanAnsicht : public testing::Test {
protected:
    AbAnPlanAnsicht() {
        plan.Daten.HSt = AbAnPlanTestNetz::Markt;
        plan.Haltepunkte.Add(AbAnPlanTestNetz::Markt);
    }

    // Adds an entry calling at Markt. The time is in hhmm form (705 reads 07:05), origin and
    // destination are stop numbers with 0 for none, and art is one of the TAbAnPlanEintrag::Art
    // values. Ownership goes to the plan.
    TAbAnPlanEintrag& Neu(int zeit, int herkunft, int ziel, int art) {
        auto e = std::make_unique<TAbAnPlanEintrag>();
        e->Zeit = zeit;
        e->HerkunftNr = herkunft;
        e->ZielNr = ziel;
        e->Art = art;
        e->HaltepunktNr = AbAnPlanTestNetz::Markt;
        // The reference is taken before the move, which empties e. It points at the heap entry
        // itself, which moving the unique_ptr does not relocate, so it stays usable while the plan
        // holds the entry.
        TAbAnPlanEintrag& ref = *e;
        plan.Add(std::move(e));
        return ref;
    }

    AbAnPlanTestNetz netz;
    TAbAnPlan plan;
};

TEST_F(AbAnPlanAnsicht, SpaltenUndKoepfeMitEinemUndMitMehrerenHaltepunkten) {
    // Widths by column index from 0 to Anzahl - 1, so Anzahl is the column count; together they
    // add up to 774.
    const int breiten[] = {196, 40, 55, 16, 16, 55, 40, 228, 128};
    for (int c = 0; c < Anzahl; ++c) EXPECT_EQ(AbAnPlanSpaltenBreite(c, false), breiten[c]) << c;
    // With several stop points the two time columns grow by 16, from 55 to 71, while the direction
    // column keeps 228.
    EXPECT_EQ(AbAnPlanSpaltenBreite(Ankunft, true), 71);
    EXPECT_EQ(AbAnPlanSpaltenBreite(Abfahrt, true), 71);
    EXPECT_EQ(AbAnPlanSpaltenBreite(Richtung, true), 228);
    EXPECT_EQ(AbAnPlanKopfText(Herkunft, false), "aus Richtung");
    EXPECT_EQ(AbAnPlanKopfText(AnLinie, false), "Linie");
    EXPECT_EQ(AbAnPlanKopfText(Ankunft, false), "Ankunft");
    // Several stop points add "Hp" before the arrival header and after the departure header.
    EXPECT_EQ(AbAnPlanKopfText(Ankunft, true), "Hp / Ankunft");
    EXPECT_EQ(AbAnPlanKopfText(Abfahrt, false), "Abfahrt");
    EXPECT_EQ(AbAnPlanKopfText(Abfahrt, true), "Abfahrt / Hp");
    // The pair-mark column has no header at all.
    EXPECT_EQ(AbAnPlanKopfText(AnPaar, true), "");
    EXPECT_EQ(AbAnPlanKopfText(Richtung, false), "in Richtung");
    EXPECT_EQ(AbAnPlanKopfText(Hinweise, false), "Hinweise");
}

TEST_F(AbAnPlanAnsicht, FarbmodusAnUndAus) {
    // With colour on, arrivals get a pale red background and departures a pale green one. Full
    // red, green and blue are the arrival, departure and pair highlights.
    const TAbAnPlanFarben an = AbAnPlanFarbenSetzen(true);
    EXPECT_EQ(an.AnHintergrund, PaletteRGB(255, 240, 240));
    EXPECT_EQ(an.AbHintergrund, PaletteRGB(230, 255, 230));
    EXPECT_EQ(an.AnHervorhebung, PaletteRGB(255, 0, 0));
    EXPECT_EQ(an.AbHervorhebung, PaletteRGB(0, 255, 0));
    EXPECT_EQ(an.PaarHervorhebung, PaletteRGB(0, 0, 255));
    const TAbAnPlanFarben aus = AbAnPlanFarbenSetzen(false);
    // Without colour every background is the window colour and every highlight is the window text
    // colour.
    EXPECT_EQ(aus.AnHintergrund, clWindow);
    EXPECT_EQ(aus.AbHintergrund, clWindow);
    EXPECT_EQ(aus.AnHervorhebung, clWindowText);
    EXPECT_EQ(aus.PaarHervorhebung, clWindowText);
    // The text colour is chosen by the background: white on the blue and red highlights, black on
    // the green highlight and the pale backgrounds. The two window colours swap each other.
    EXPECT_EQ(AbAnPlanTextFarbe(an.PaarHervorhebung), clWhite);
    EXPECT_EQ(AbAnPlanTextFarbe(an.AnHervorhebung), clWhite);
    EXPECT_EQ(AbAnPlanTextFarbe(an.AbHervorhebung), clBlack);
    EXPECT_EQ(AbAnPlanTextFarbe(an.AnHintergrund), clBlack);
    EXPECT_EQ(AbAnPlanTextFarbe(clWindow), clWindowText);
    EXPECT_EQ(AbAnPlanTextFarbe(clWindowText), clWindow);
}

TEST_F(AbAnPlanAnsicht, GeteilterHaltLeuchtetMitBeidenHaelftenInDerPaarfarbe) {
    // A split call: the arrival half at 07:05 has no destination, the departure half at 07:08 has
    // no origin, and the two are linked both ways through Partner.
    TAbAnPlanEintrag& ankunft = Neu(705, 1, 0, TAbAnPlanEintrag::ArtFrueher);
    TAbAnPlanEintrag& abfahrt = Neu(708, 0, 6, TAbAnPlanEintrag::ArtSpaeter);
    ankunft.Partner = &abfahrt;
    abfahrt.Partner = &ankunft;
    TAbAnPlanEintrag& andere = Neu(710, 1, 0, TAbAnPlanEintrag::ArtEinzeln);
    const TAbAnPlanFarben f = AbAnPlanFarbenSetzen(true);
    // A colour that none of the rules yields, so the out-of-range case below shows that the passed
    // cell colour comes back.
    const TFarbe zelle = PaletteRGB(1, 2, 3);
    // The arrival half clicked: its arrival side and the departure side of the other half.
    for (int c = Herkunft; c <= AnPaar; ++c) {
        // The arguments after the column are the clicked entry and its partner. These loops rely
        // on the arrival columns running from Herkunft to AnPaar and the departure columns from
        // AbPaar to Richtung.
        EXPECT_EQ(AbAnPlanZellFarbe(f, ankunft, c, &ankunft, &abfahrt, zelle), f.PaarHervorhebung) << c;
        // The departure half's arrival-side cells are not lit; they keep the arrival background.
        EXPECT_EQ(AbAnPlanZellFarbe(f, abfahrt, c, &ankunft, &abfahrt, zelle), f.AnHintergrund) << c;
    }
    for (int c = AbPaar; c <= Richtung; ++c) {
        EXPECT_EQ(AbAnPlanZellFarbe(f, abfahrt, c, &ankunft, &abfahrt, zelle), f.PaarHervorhebung) << c;
        EXPECT_EQ(AbAnPlanZellFarbe(f, ankunft, c, &ankunft, &abfahrt, zelle), f.AbHintergrund) << c;
    }
    // The same from the other half.
    EXPECT_EQ(AbAnPlanZellFarbe(f, ankunft, Ankunft, &abfahrt, &ankunft, zelle), f.PaarHervorhebung);
    // Swapping clicked and partner gives the same result, so clicking either half lights both.
    EXPECT_EQ(AbAnPlanZellFarbe(f, abfahrt, Abfahrt, &abfahrt, &ankunft, zelle), f.PaarHervorhebung);
    // A single arrival clicked: the arrival highlight; the others keep their side's background.
    EXPECT_EQ(AbAnPlanZellFarbe(f, andere, Ankunft, &andere, nullptr, zelle), f.AnHervorhebung);
    // Only the clicked entry's arrival side is lit; its departure cell keeps the departure
    // background.
    EXPECT_EQ(AbAnPlanZellFarbe(f, andere, Abfahrt, &andere, nullptr, zelle), f.AbHintergrund);
    EXPECT_EQ(AbAnPlanZellFarbe(f, ankunft, Ankunft, &andere, nullptr, zelle), f.AnHintergrund);
    // A call with both, clicked: the pair colour on both sides, the footnote column with the departure side.
    TAbAnPlanEintrag& beide = Neu(720, 1, 6, TAbAnPlanEintrag::ArtBeide);
    // An ArtBeide entry clicked without a partner lights both sides and Hinweise in the pair
    // colour.
    EXPECT_EQ(AbAnPlanZellFarbe(f, beide, Herkunft, &beide, nullptr, zelle), f.PaarHervorhebung);
    EXPECT_EQ(AbAnPlanZellFarbe(f, beide, Richtung, &beide, nullptr, zelle), f.PaarHervorhebung);
    EXPECT_EQ(AbAnPlanZellFarbe(f, beide, Hinweise, &beide, nullptr, zelle), f.PaarHervorhebung);
    // Otherwise Hinweise goes with the departure side. When unclicked, and for a split half even
    // when clicked, it keeps the departure background.
    EXPECT_EQ(AbAnPlanZellFarbe(f, beide, Hinweise, &andere, nullptr, zelle), f.AbHintergrund);
    EXPECT_EQ(AbAnPlanZellFarbe(f, ankunft, Hinweise, &ankunft, &abfahrt, zelle), f.AbHintergrund);
    // Anzahl is one past the last column, so no rule applies and the given cell colour is
    // returned.
    EXPECT_EQ(AbAnPlanZellFarbe(f, beide, Anzahl, &beide, nullptr, zelle), zelle);
    // Pair marks: both sides for a call with both, one side for each half.
    TFarbe farbe = 0;
    // The return value is the mark's character code, with 0 for none. The mark colour is written
    // through farbe: dark blue for a call with both, dark red for the arrival half, dark green for
    // the departure half.
    EXPECT_EQ(AbAnPlanPaarZeichen(beide, AnPaar, farbe), 30);
    EXPECT_EQ(farbe, PaletteRGB(0, 0, 128));
    EXPECT_EQ(AbAnPlanPaarZeichen(ankunft, AnPaar, farbe), 36);
    EXPECT_EQ(farbe, PaletteRGB(128, 0, 0));
    // The arrival half has no mark in the departure pair column; farbe is not checked after a 0
    // return.
    EXPECT_EQ(AbAnPlanPaarZeichen(ankunft, AbPaar, farbe), 0);
    EXPECT_EQ(AbAnPlanPaarZeichen(abfahrt, AbPaar, farbe), 36);
    EXPECT_EQ(farbe, PaletteRGB(0, 128, 0));
}

// A footnote number in its own colour where that reads on its cell (white without a colour of its own),
// else in the cell's text colour.
struct TFussnotenFarbFall {
    // Used as the parameter's printed form and as the generated test name.
    const char* Name;
    std::int32_t Farbe;  // the footnote's colour id; 0: none of its own
    int Hintergrund;     // 0 departure background, 1 departure highlight, 2 pair highlight, 3 window colour
    int Erwartet;        // 0 the footnote's own colour, 1 the cell's text colour
};

// Lets GoogleTest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const TFussnotenFarbFall& fall, std::ostream* os) {
    *os << fall.Name;
}

// Parameterised over the cases below, and keeps the plan and store of the base fixture.
class AbAnPlanFussnotenLesbar : public AbAnPlanAnsicht,
                                public testing::WithParamInterface<TFussnotenFarbFall> {};

TEST_P(AbAnPlanFussnotenLesbar, AufDerZelle) {
    const TFussnotenFarbFall& fall = GetParam();
    // Colour-table rows of id and RGB. They are added to the system colours so that the ids used
    // by the cases resolve through FarbTabellen.
    const struct {
        std::int32_t Id;
        int R, G, B;
    } farben[] = {{1, 0, 0, 0}, {221, 230, 30, 30}, {223, 60, 110, 230}, {224, 250, 220, 0}};
    for (const auto& f : farben) {
        auto rec = std::make_unique<TQDSFarbe>();
        rec->FARBE = f.Id;
        rec->R = f.R;
        rec->G = f.G;
        rec->B = f.B;
        FarbTabellen->SystemFarben.Add(std::move(rec));
    }
    // Footnote 7 with the case's foreground colour id; 0 leaves it without a colour of its own.
    TFussnote& fn = FussnoteAnlegen(*Fussnoten, 7);
    fn.FARBEFG = fall.Farbe;
    const TAbAnPlanFarben f = AbAnPlanFarbenSetzen(true);
    // Indexed by TFussnotenFarbFall::Hintergrund, in the order its field comment lists.
    const TFarbe gruende[] = {f.AbHintergrund, f.AbHervorhebung, f.PaarHervorhebung, clWindow};
    const TFarbe grund = gruende[fall.Hintergrund];
    // The expected own colour is the table colour for an id above 0 and white otherwise. In
    // OhneFarbeAufHellgruen, for example, white is the candidate, and on the pale green background
    // the cell's text colour is expected instead.
    const TFarbe eigene = fall.Farbe > 0 ? FarbTabellen->Farbe(fall.Farbe, 0) : clWhite;
    EXPECT_EQ(AbAnPlanFussnotenFarbe(7, 0, grund), fall.Erwartet == 0 ? eigene : AbAnPlanTextFarbe(grund));
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbAnPlanFussnotenLesbar,
                         testing::Values(TFussnotenFarbFall{"RotAufHellgruen", 221, 0, 0},
                                         TFussnotenFarbFall{"GelbAufHellgruen", 224, 0, 1},
                                         TFussnotenFarbFall{"OhneFarbeAufHellgruen", 0, 0, 1},
                                         TFussnotenFarbFall{"OhneFarbeAufFensterfarbe", 0, 3, 1},
                                         TFussnotenFarbFall{"SchwarzAufBlau", 1, 2, 1},
                                         TFussnotenFarbFall{"BlauAufGruen", 223, 1, 0},
                                         TFussnotenFarbFall{"SchwarzAufFensterfarbe", 1, 3, 0}),
                         [](const testing::TestParamInfo<TFussnotenFarbFall>& i) {
                             // GoogleTest needs names made of letters, digits and underscores, and
                             // every Name here is.
                             return std::string(i.param.Name);
                         });

TEST_F(AbAnPlanAnsicht, TexteDerZellenUndHaltepunktBuchstaben) {
    // A comma with no blank after it in the name comes out as ", " in the direction text below.
    Haltestellen->GetHaltestelle(6)->Name = "Ende,Süd";
    TAbAnPlanEintrag& e = Neu(705, 1, 6, TAbAnPlanEintrag::ArtBeide);
    // Intermediate destination 3 adds " ü. Bahnhof" after the destination.
    e.ZwischenzielNr = 3;
    // Compared with the store's own name lookup rather than with a fixed text.
    EXPECT_EQ(AbAnPlanHerkunftText(e), Haltestellen->GetZielname(0, 1));
    EXPECT_EQ(AbAnPlanRichtungText(e), "Ende, Süd ü. Bahnhof");
    // With VMittel 2 the order turns round: intermediate destination, " - ", then destination.
    e.VMittel = 2;
    EXPECT_EQ(AbAnPlanRichtungText(e), "Bahnhof - Ende, Süd");
    TAbAnPlanEintrag& ankunft = Neu(710, 1, 0, TAbAnPlanEintrag::ArtEinzeln);
    // A missing destination or a missing origin gives an empty text; the last entry passes 0 as
    // its kind.
    EXPECT_EQ(AbAnPlanRichtungText(ankunft), "");
    EXPECT_EQ(AbAnPlanHerkunftText(Neu(711, 0, 6, 0)), "");

    // One stop point: no letters. Several: A for the first other stop point.
    ankunft.HaltepunktNr = 4;
    EXPECT_FALSE(plan.MehrereHaltepunkte());
    EXPECT_EQ(AbAnPlanHaltepunktBuchstabe(plan, ankunft), "");
    // The list is now Markt, 5, 4. Letters go by position among the other stop points, so 4, the
    // second one, is "B", and an entry at Markt itself gets none.
    plan.Haltepunkte.Add(5);
    plan.Haltepunkte.Add(4);
    EXPECT_EQ(AbAnPlanHaltepunktBuchstabe(plan, ankunft), "B");
    EXPECT_EQ(AbAnPlanHaltepunktBuchstabe(plan, e), "");
}

TEST_F(AbAnPlanAnsicht, FussnotenZahlenStatuszeileUndLegenden) {
    FussnoteAnlegen(*Fussnoten, 5).TEXT = "nur an Schultagen";
    // The leading "@" does not appear in the status text below.
    FussnoteAnlegen(*Fussnoten, 12).TEXT = "@nicht am 24.12.";
    FussnoteAnlegen(*Fussnoten, 123).TEXT = "Rufbus";
    // Padding shrinks as digits grow: one digit gets two blanks on each side, two digits get one,
    // three digits get none.
    EXPECT_EQ(AbAnPlanFussnotenZahl(5), "  5  ");
    EXPECT_EQ(AbAnPlanFussnotenZahl(12), " 12 ");
    EXPECT_EQ(AbAnPlanFussnotenZahl(123), "123");

    TAbAnPlanEintrag& e = Neu(705, 1, 6, TAbAnPlanEintrag::ArtBeide);
    e.LinienFussnote = 5;
    e.Fussnote2 = 12;
    // The order is LinienFussnote, Fussnote2, then HStAttribut once it is set. An entry without
    // any of them gives an empty status text.
    EXPECT_EQ(AbAnPlanEintragFussnoten(e), (std::vector<std::int32_t>{5, 12}));
    // Each number-and-text pair is joined to the next with three blanks.
    EXPECT_EQ(AbAnPlanStatusText(&e), "5: nur an Schultagen   12: nicht am 24.12.");
    e.HStAttribut = 123;
    EXPECT_EQ(AbAnPlanEintragFussnoten(e), (std::vector<std::int32_t>{5, 12, 123}));
    EXPECT_EQ(AbAnPlanStatusText(&Neu(706, 1, 6, 1)), "");
    EXPECT_EQ(AbAnPlanStatusText(nullptr), "");

    // Added in falling order, but the legend lists them rising. It right-aligns the numbers with
    // leading blanks: four for 5, two for 12, none for 123.
    plan.Fussnoten.Add(123);
    plan.Fussnoten.Add(12);
    plan.Fussnoten.Add(5);
    EXPECT_EQ(AbAnPlanFussnotenLegende(plan),
              "In diesem Plan verwendete Fußnoten:\r\r"
              "    5: nur an Schultagen\r"
              "  12: nicht am 24.12.\r"
              "123: Rufbus\r"
              "\rSchwarze Fußnoten beziehen sich auf die Fahrt\r"
              "Dunkelblaue Fußnoten beziehen sich auf die Haltestelle (Markt)");

    // Stop points 5 and 4 get A and B in list order, not number order, under the names Hafen and
    // Schule.
    plan.Haltepunkte.Add(5);
    plan.Haltepunkte.Add(4);
    EXPECT_EQ(AbAnPlanHaltepunktLegende(plan),
              "Von Markt abweichende Haltepunkte:\r\rA  Hafen\rB  Schule\r");
}

TEST_F(AbAnPlanAnsicht, TitelTagUndDruckhinweise) {
    // The title is named after HSt until WHSt is set, which then takes its place.
    EXPECT_EQ(AbAnPlanFensterTitel(plan), "Ankunft-/Abfahrtplan Markt - Quorada");
    plan.Daten.WHSt = 5;
    EXPECT_EQ(AbAnPlanFensterTitel(plan), "Ankunft-/Abfahrtplan Hafen - Quorada");
    plan.Daten.AllgTag = false;
    // A single calendar day with one traffic-day type. The day text shows day and month as "9.
    // 6.", and its text colour must differ from its background.
    plan.Daten.Datum = DatumKodieren(2026, 6, 9);
    plan.Daten.VTage.Add(1);
    TFarbe text = 0, grund = 0;
    EXPECT_EQ(AbAnPlanVTagText(plan, text, grund), "9. 6.");
    EXPECT_NE(text, grund);
    // The flag picks the arrival or the departure plan, and the suffix is appended as given.
    EXPECT_EQ(AbAnPlanDruckHinweis(false, " auf (PDF)"), "Abfahrtplan drucken auf (PDF)");
    EXPECT_EQ(AbAnPlanDruckHinweis(true, ""), "Ankunftplan drucken");
}

}  // namespace
