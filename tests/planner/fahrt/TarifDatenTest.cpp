// The fare data of a journey: clearing, copying (also from no object), when the data count as present,
// the identities by which the print tray recognises a second copy of an advice, and the printing of the
// season-ticket and pupil-ticket advice into the page frame.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"
#include "planner/fahrt/TarifDaten.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"

namespace {

// A zone combination from the listed zone numbers.
std::unique_ptr<TTarifzonenKombination> Kombination(std::initializer_list<std::int32_t> zonen) {
    return std::make_unique<TTarifzonenKombination>(zonen);
}

// Sets a non-empty value in every field of all three parts.
void Fuellen(TTarifDaten& t) {
    t.EinzelTarifDaten.PreisEUR = 3.2;
    t.EinzelTarifDaten.Tasten = "[ 3 ]";
    t.EinzelTarifDaten.Meldung = "m";
    t.EinzelTarifDaten.QDPreisstufen = "3";
    t.EinzelTarifDaten.Preisbereich = 7;
    t.ZeitTarifDaten.Meldung = "z";
    t.ZeitTarifDaten.TarifzonenAnzahl = 2;
    t.ZeitTarifDaten.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105, 201}));
    t.ZeitTarifDaten.Zuschlagpflichtig = true;
    t.ZeitTarifDaten.InCCSperrzeit = true;
    t.ZeitTarifDaten.InFFSperrzeit = true;
    t.SchulerTarifDaten.Meldung = "s";
    t.SchulerTarifDaten.SchulerkartenArt = 3;
    t.SchulerTarifDaten.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({605}));
    t.SchulerTarifDaten.Kreise.AddValues({2, 4});
    t.SchulerTarifDaten.Zuschlagpflichtig = true;
}

// Checks every field of all three parts against its empty value, and that the whole counts as not
// present.
void ErwarteLeer(const TTarifDaten& t) {
    EXPECT_EQ(t.EinzelTarifDaten.PreisEUR, 0.0);
    EXPECT_EQ(t.EinzelTarifDaten.Tasten, "");
    EXPECT_EQ(t.EinzelTarifDaten.Meldung, "");
    EXPECT_EQ(t.EinzelTarifDaten.QDPreisstufen, "");
    EXPECT_EQ(t.EinzelTarifDaten.Preisbereich, 0);
    EXPECT_EQ(t.ZeitTarifDaten.Meldung, "");
    EXPECT_EQ(t.ZeitTarifDaten.TarifzonenAnzahl, 0);
    EXPECT_EQ(t.ZeitTarifDaten.TarifzonenKombinationen.Count(), 0);
    EXPECT_FALSE(t.ZeitTarifDaten.Zuschlagpflichtig);
    EXPECT_FALSE(t.ZeitTarifDaten.InCCSperrzeit);
    EXPECT_FALSE(t.ZeitTarifDaten.InFFSperrzeit);
    EXPECT_EQ(t.SchulerTarifDaten.Meldung, "");
    EXPECT_EQ(t.SchulerTarifDaten.SchulerkartenArt, 0);
    EXPECT_EQ(t.SchulerTarifDaten.TarifzonenKombinationen.Count(), 0);
    EXPECT_EQ(t.SchulerTarifDaten.Kreise.Count(), 0);
    EXPECT_FALSE(t.SchulerTarifDaten.Zuschlagpflichtig);
    EXPECT_FALSE(t.Vorhanden());
}

}  // namespace

TEST(TarifDatenTest, NeuIstLeerUndClearLeert) {
    TTarifDaten t;
    ErwarteLeer(t);
    Fuellen(t);
    EXPECT_TRUE(t.Vorhanden());
    t.Clear();
    ErwarteLeer(t);
}

// Assign must replace what the target held and copy every part, combinations and districts
// included.
TEST(TarifDatenTest, AssignKopiertJedenTeilTief) {
    TTarifDaten quelle;
    Fuellen(quelle);
    TTarifDaten kopie;
    // A combination already in the copy, which Assign must replace; afterwards the count is 1.
    kopie.ZeitTarifDaten.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({999}));
    kopie.Assign(&quelle);

    EXPECT_EQ(kopie.EinzelTarifDaten.PreisEUR, 3.2);
    EXPECT_EQ(kopie.EinzelTarifDaten.Tasten, "[ 3 ]");
    EXPECT_EQ(kopie.EinzelTarifDaten.Meldung, "m");
    EXPECT_EQ(kopie.EinzelTarifDaten.QDPreisstufen, "3");
    EXPECT_EQ(kopie.EinzelTarifDaten.Preisbereich, 7);
    EXPECT_EQ(kopie.ZeitTarifDaten.Meldung, "z");
    EXPECT_EQ(kopie.ZeitTarifDaten.TarifzonenAnzahl, 2);
    ASSERT_EQ(kopie.ZeitTarifDaten.TarifzonenKombinationen.Count(), 1);
    EXPECT_TRUE(kopie.ZeitTarifDaten.TarifzonenKombinationen.Items(0)->IstGleich(
        quelle.ZeitTarifDaten.TarifzonenKombinationen.Items(0)));
    EXPECT_TRUE(kopie.ZeitTarifDaten.Zuschlagpflichtig);
    EXPECT_TRUE(kopie.ZeitTarifDaten.InCCSperrzeit);
    EXPECT_TRUE(kopie.ZeitTarifDaten.InFFSperrzeit);
    EXPECT_EQ(kopie.SchulerTarifDaten.Meldung, "s");
    EXPECT_EQ(kopie.SchulerTarifDaten.SchulerkartenArt, 3);
    ASSERT_EQ(kopie.SchulerTarifDaten.TarifzonenKombinationen.Count(), 1);
    EXPECT_EQ(kopie.SchulerTarifDaten.TarifzonenKombinationen.Items(0)->Get(0), 605);
    EXPECT_EQ(kopie.SchulerTarifDaten.Kreise, (TIntegerList{2, 4}));
    EXPECT_TRUE(kopie.SchulerTarifDaten.Zuschlagpflichtig);

    // The copy owns its own combinations and districts.
    quelle.ZeitTarifDaten.TarifzonenKombinationen.Items(0)->Put(0, 111);
    quelle.SchulerTarifDaten.Kreise.Put(0, 9);
    quelle.Clear();
    EXPECT_EQ(kopie.ZeitTarifDaten.TarifzonenKombinationen.Items(0)->Get(0), 105);
    EXPECT_EQ(kopie.SchulerTarifDaten.Kreise.Get(0), 2);
    EXPECT_EQ(kopie.SchulerTarifDaten.TarifzonenKombinationen.Count(), 1);

    // Copying onto itself keeps the content.
    kopie.ZeitTarifDaten.Assign(&kopie.ZeitTarifDaten);
    kopie.SchulerTarifDaten.Assign(&kopie.SchulerTarifDaten);
    EXPECT_EQ(kopie.ZeitTarifDaten.TarifzonenKombinationen.Count(), 1);
    EXPECT_EQ(kopie.SchulerTarifDaten.Kreise.Count(), 2);
}

// Assign with no source empties the whole, and each part's Assign does the same for that part.
TEST(TarifDatenTest, AssignOhneQuelleLeertJedenTeil) {
    TTarifDaten t;
    Fuellen(t);
    t.Assign(nullptr);
    ErwarteLeer(t);

    Fuellen(t);
    t.EinzelTarifDaten.Assign(nullptr);
    t.ZeitTarifDaten.Assign(nullptr);
    t.SchulerTarifDaten.Assign(nullptr);
    ErwarteLeer(t);
}

// ---- present ----

namespace {

// One case: how to fill the data, and whether each part should then count as present.
struct TVorhandenFall {
    std::string Name;
    std::function<void(TTarifDaten&)> Setzen;
    bool Einzel, Zeit, Schuler;
};

class TarifDatenVorhandenTest : public testing::TestWithParam<TVorhandenFall> {};

}  // namespace

// The whole counts as present when any part does.
TEST_P(TarifDatenVorhandenTest, JederTeilUndDasGanze) {
    TTarifDaten t;
    GetParam().Setzen(t);
    EXPECT_EQ(t.EinzelTarifDaten.Vorhanden(), GetParam().Einzel);
    EXPECT_EQ(t.ZeitTarifDaten.Vorhanden(), GetParam().Zeit);
    EXPECT_EQ(t.SchulerTarifDaten.Vorhanden(), GetParam().Schuler);
    EXPECT_EQ(t.Vorhanden(), GetParam().Einzel || GetParam().Zeit || GetParam().Schuler);
}

// Price or message make the single-fare part present; zone count or message the season-ticket
// part; type or message the pupil part; keys, price stages, range, combinations, surcharge or
// districts alone do not.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TarifDatenVorhandenTest,
    testing::Values(
        TVorhandenFall{"leer", [](TTarifDaten&) {}, false, false, false},
        TVorhandenFall{"Preis", [](TTarifDaten& t) { t.EinzelTarifDaten.PreisEUR = 0.01; }, true, false, false},
        TVorhandenFall{"nur Tasten und Stufe",
                       [](TTarifDaten& t) {
                           t.EinzelTarifDaten.Tasten = "[ 1 ]";
                           t.EinzelTarifDaten.QDPreisstufen = "1";
                           t.EinzelTarifDaten.Preisbereich = 2;
                       },
                       false, false, false},
        TVorhandenFall{"Einzelmeldung", [](TTarifDaten& t) { t.EinzelTarifDaten.Meldung = "x"; }, true, false,
                       false},
        TVorhandenFall{"Zonenanzahl", [](TTarifDaten& t) { t.ZeitTarifDaten.TarifzonenAnzahl = 2; }, false,
                       true, false},
        TVorhandenFall{"nur Kombinationen",
                       [](TTarifDaten& t) {
                           t.ZeitTarifDaten.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105}));
                           t.ZeitTarifDaten.Zuschlagpflichtig = true;
                       },
                       false, false, false},
        TVorhandenFall{"Zeitmeldung", [](TTarifDaten& t) { t.ZeitTarifDaten.Meldung = "x"; }, false, true,
                       false},
        TVorhandenFall{"Schuelerart", [](TTarifDaten& t) { t.SchulerTarifDaten.SchulerkartenArt = 1; }, false,
                       false, true},
        TVorhandenFall{"nur Kreise", [](TTarifDaten& t) { t.SchulerTarifDaten.Kreise.Add(3); }, false, false,
                       false},
        TVorhandenFall{"Schuelermeldung", [](TTarifDaten& t) { t.SchulerTarifDaten.Meldung = "x"; }, false,
                       false, true}),
    [](const testing::TestParamInfo<TVorhandenFall>& info) { return TestFallName(info.index, info.param.Name); });

// ---- identities ----

TEST(TarifDatenKennungTest, ZeitkartenauskunftNachDerRechenvorschrift) {
    // Worked value: 170 + 315 + 603 + 915 + 1204 = 3207.
    TZeitTarifDaten z;
    z.Meldung = "ab";
    z.TarifzonenAnzahl = 3;
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105, 201}));
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({305, 401}));
    z.KennungBerechnen();
    // 2 + 21*3 + 2*2 + 101, then 3*105 + 0, 3*201 + 0, 3*305 + 1*0, 3*401 + 1*1.
    EXPECT_EQ(z.Kennung, 170 + 315 + 603 + 915 + 1204);

    TZeitTarifDaten leer;
    leer.KennungBerechnen();
    // With nothing set only the constant 101 remains.
    EXPECT_EQ(leer.Kennung, 101);
}

TEST(TarifDatenKennungTest, SchuelerkartenauskunftNachDerRechenvorschrift) {
    // Worked value: 163 + 15 + 42 + 315 = 535.
    TSchulerTarifDaten s;
    s.SchulerkartenArt = 2;
    s.Kreise.AddValues({3, 7});
    s.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105}));
    s.KennungBerechnen();
    // 0 + 17*2 + 2 + 3*1 + 124, then 3*5 + 7*6, then 3*105.
    EXPECT_EQ(s.Kennung, 163 + 15 + 42 + 315);

    TSchulerTarifDaten leer;
    leer.KennungBerechnen();
    // With nothing set only the constant 124 remains.
    EXPECT_EQ(leer.Kennung, 124);
}

// Same message, zone count and zones give the same identity; changing any one of them gives
// another.
TEST(TarifDatenKennungTest, GleicherInhaltGleicheKennungAndererInhaltAndere) {
    auto zeit = [](const std::string& meldung, std::uint8_t code, std::initializer_list<std::int32_t> zonen) {
        auto z = std::make_unique<TZeitTarifDaten>();
        z->Meldung = meldung;
        z->TarifzonenAnzahl = code;
        z->TarifzonenKombinationen.HinzufugenEindeutig(Kombination(zonen));
        z->KennungBerechnen();
        return z;
    };
    const auto a = zeit("Hinweis", 2, {605, 701});
    EXPECT_EQ(zeit("Hinweis", 2, {605, 701})->Kennung, a->Kennung);
    EXPECT_NE(zeit("Hinweis!", 2, {605, 701})->Kennung, a->Kennung);
    EXPECT_NE(zeit("Hinweis", 3, {605, 701})->Kennung, a->Kennung);
    EXPECT_NE(zeit("Hinweis", 2, {605, 702})->Kennung, a->Kennung);

    // Large zone numbers wrap without fault.
    TZeitTarifDaten gross;
    // 200 combinations with a zone of 2000000000, so the products exceed 32 bits.
    for (int i = 0; i < 200; ++i)
        gross.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({2000000000, i}));
    gross.KennungBerechnen();
    TZeitTarifDaten nochmal;
    // The same combinations computed again give the same wrapped value.
    nochmal.TarifzonenKombinationen.Assign(&gross.TarifzonenKombinationen);
    nochmal.KennungBerechnen();
    EXPECT_EQ(nochmal.Kennung, gross.Kennung);
}

// ---- printing ----

namespace {

// A print device that counts the pages started.
class TSeitenZaehler : public TDruckAusgabe {
public:
    // Draws into the given image, so the tests can look for ink in its pixels.
    explicit TSeitenZaehler(QImage& bild) : canvas_(&bild), enh_(&canvas_) {}
    void SetTitle(const std::string&) override {}
    void SetOrientation(int) override {}
    void SetCopies(int) override {}
    // BeginDoc counts the first page.
    void BeginDoc() override { Seiten = 1; }
    void EndDoc() override {}
    void Abort() override {}
    void NewPage() override { ++Seiten; }
    // The page is exactly the image: 827 by 1169 pixels.
    int PageWidth() const override { return bild_breite; }
    int PageHeight() const override { return bild_hoehe; }
    TEnhCanvas& DruckCanvas() override { return enh_; }

    int Seiten = 0;
    static constexpr int bild_breite = 827;
    static constexpr int bild_hoehe = 1169;

private:
    // Declared before enh_, so it exists when enh_ is given its address.
    TCanvas canvas_;
    TEnhCanvas enh_;
};

// A print state bound to default settings, drawing on a white image through the counting device,
// with the document already begun.
class TarifDatenDruckTest : public testing::Test {
protected:
    // Members are built in declaration order: grund and erweitert before kopf, which binds them,
    // and bild before drucker, which draws into it.
    TarifDatenDruckTest()
        : kopf(DruckKopfEinstellungenBinden(grund, erweitert)),
          bild(TSeitenZaehler::bild_breite, TSeitenZaehler::bild_hoehe, QImage::Format_RGB32),
          drucker(bild) {
        bild.setDotsPerMeterX(3937);
        bild.setDotsPerMeterY(3937);
        bild.fill(Qt::white);
        grund.SetDefaults();
        erweitert.SetDefaults();
        d.Einstellungen = &kopf;
        // Init takes the page height before the width.
        d.Init(drucker.DruckCanvas(), TSeitenZaehler::bild_hoehe, TSeitenZaehler::bild_breite);
        d.Drucker = &drucker;
        drucker.BeginDoc();
    }

    // True when every pixel between the frame edges, two pixels in, is darker than mid-grey, that
    // is, a drawn rule crosses the line.
    bool TinteInZeile(int y) const {
        for (int x = d.FrameLeft + 2; x < d.FrameRight - 2; ++x)
            if (qGray(bild.pixel(x, y)) >= 128) return false;
        return true;
    }

    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
    TDruckKopfEinstellungen kopf;
    QImage bild;
    TSeitenZaehler drucker;
    TPrintData d;
};

}  // namespace

// Both orders of the same four zones and an empty combination all name the same area, so it is
// printed once and the heading is in the singular.
TEST(TarifDatenDruckZeilenTest, GleicheGeltungsbereicheEinmalUndEinzahl) {
    TZeitTarifDaten z;
    // Three combinations that all need a ticket for the whole core area.
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105, 205, 305, 405}));
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({405, 305, 205, 105}));
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({}));
    EXPECT_EQ(z.Geltungsbereiche(), (std::vector<std::string>{"Varnholm AB"}));
    EXPECT_EQ(z.DruckZeilen(),
              (std::vector<std::string>{
                  "Für die Verbindung, zu der diese Zeitkartenauskunft gehört, benötigen Sie eine",
                  "Zeitkarte, die folgenden örtlichen Geltungsbereich einschließt:", "Varnholm AB"}));
}

// Distinct areas are printed in the order added, with the plural heading; the same two zones in
// another order print as a separate area.
TEST(TarifDatenDruckZeilenTest, MehrereGeltungsbereicheInReihenfolgeUndMehrzahl) {
    TZeitTarifDaten z;
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({605, 701}));
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105}));
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({701, 605}));
    EXPECT_EQ(z.DruckZeilen(),
              (std::vector<std::string>{
                  "Für die Verbindung, zu der diese Zeitkartenauskunft gehört, benötigen Sie eine",
                  "Zeitkarte, die einen der folgenden örtlichen Geltungsbereiche einschließt:",
                  "Tarifzonen 605 701", "Tarifzone 105  + 1 angrenzende Tarifzone", "Tarifzonen 701 605"}));

    // With no combinations only the two heading lines remain, in the plural form.
    TZeitTarifDaten ohne;
    EXPECT_EQ(ohne.DruckZeilen().size(), 2u);
    EXPECT_EQ(ohne.DruckZeilen()[1],
              "Zeitkarte, die einen der folgenden örtlichen Geltungsbereiche einschließt:");
}

// Five lines (heading, two request lines, two areas), then back by two thirds of a line for the
// rule, then on by one; with h = 20, lround(13.2) = 13, the rule is at y0 + 87 and Y ends at y0 +
// 107.
TEST_F(TarifDatenDruckTest, ZeitkartenauskunftRueckt) {
    TZeitTarifDaten z;
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({605, 701}));
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105}));
    const int h = d.LineHeight;
    ASSERT_GT(h, 0);
    d.Y = d.FrameTop + 3 * h;
    const int y0 = d.Y;
    z.Drucken(d, false);
    // Heading, two request lines and two areas, then back by two thirds of a line and on by one.
    const int linie = y0 + 5 * h - static_cast<int>(std::lround(0.66 * h));
    EXPECT_EQ(d.Y, linie + h);
    EXPECT_EQ(drucker.Seiten, 1);
    EXPECT_TRUE(TinteInZeile(linie));
    // The font style is back to normal afterwards.
    EXPECT_EQ(d.CurCanvas->Font().Style, 0);
    // Not the last item, so the frame still ends at the bottom of the page.
    EXPECT_EQ(d.FrameBottom, TSeitenZaehler::bild_hoehe - 1);
}

// As the last item, the frame's bottom moves up to the rule.
TEST_F(TarifDatenDruckTest, AlsLetztesSchliesstDerRahmenAnDerLinie) {
    TZeitTarifDaten z;
    z.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({605}));
    const int h = d.LineHeight;
    d.Y = d.FrameTop + 2 * h;
    const int y0 = d.Y;
    z.Drucken(d, true);
    // One area: heading, two request lines and the area make four lines.
    const int linie = y0 + 4 * h - static_cast<int>(std::lround(0.66 * h));
    EXPECT_EQ(d.FrameBottom, linie);
    EXPECT_EQ(d.Y, linie + h);
}

// The advice needs nine free lines: exactly nine fit on the page, one pixel less starts a new one.
TEST_F(TarifDatenDruckTest, NeueSeiteWennKeineNeunZeilenMehrFrei) {
    const int h = d.LineHeight;
    TZeitTarifDaten z;
    d.Y = d.FrameBottom - 9 * h;
    z.Drucken(d, false);
    EXPECT_EQ(drucker.Seiten, 1);

    d.Y = d.FrameBottom - 9 * h + 1;
    z.Drucken(d, false);
    EXPECT_EQ(drucker.Seiten, 2);
    // The heading stands in the first line of the new page.
    const int linie = d.FrameTop + h + 3 * h - static_cast<int>(std::lround(0.66 * h));
    EXPECT_EQ(d.Y, linie + h);
}

// Printing pupil data shows an information message, yet still draws the rule one line down and
// closes the frame there.
TEST_F(TarifDatenDruckTest, SchuelerkartenauskunftMeldetDassDerInhaltFehlt) {
    TSchulerTarifDaten s;
    s.SchulerkartenArt = 1;
    s.TarifzonenKombinationen.HinzufugenEindeutig(Kombination({105}));
    ModalAntworter antworter(mrOk);
    const int h = d.LineHeight;
    d.Y = d.FrameTop + 2 * h;
    const int y0 = d.Y;
    s.Drucken(d, true);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Schülerkartenauskunft.Print noch nicht implementiert.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    // One line down, less two thirds of a line.
    const int linie = y0 + h - static_cast<int>(std::lround(0.66 * h));
    EXPECT_TRUE(TinteInZeile(linie));
    EXPECT_EQ(d.FrameBottom, linie);
    EXPECT_EQ(d.Y, linie + h);
}
