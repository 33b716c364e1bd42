// The page frame and the print loop without any window: geometry, line and page flow, the progress
// text and cancel, the selection, the preview's page choice and page ranges of a document.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckDokument.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"

namespace {

// A page image with the device resolution of the test.
QImage Seite(int dpi, int breite = 200, int hoehe = 200) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // The dots per inch are converted to dots per metre and rounded: 600 / 0.0254 = 23622.05 →
    // 23622, and 96 → 3779.53 → 3780.
    bild.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    bild.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    bild.fill(Qt::white);
    return bild;
}

// A print device that records the job: pages started and the job's end.
class TProtokollDrucker : public TDruckAusgabe {
public:
    // canvas_ is declared before enh_, so it is constructed first and enh_ receives the address of
    // a finished canvas.
    explicit TProtokollDrucker(QImage& bild) : canvas_(&bild), enh_(&canvas_) {}
    void SetTitle(const std::string& t) override { Titel = t; }
    void SetOrientation(int o) override { Orientierungen.push_back(o); }
    void SetCopies(int k) override { Kopien = k; }
    // BeginDoc counts the first page; NewPage adds only the pages after it.
    void BeginDoc() override { Seiten = 1; }
    void EndDoc() override { Beendet = true; }
    void Abort() override { Abgebrochen = true; }
    void NewPage() override { ++Seiten; }
    // The reported page size is fixed at 200 × 200, whatever the size of the image behind the
    // canvas.
    int PageWidth() const override { return 200; }
    int PageHeight() const override { return 200; }
    TEnhCanvas& DruckCanvas() override { return enh_; }

    std::string Titel;
    std::vector<int> Orientierungen;
    int Kopien = 0;
    int Seiten = 0;
    bool Beendet = false;
    bool Abgebrochen = false;

private:
    TCanvas canvas_;
    TEnhCanvas enh_;
};

class TFortschritt : public TDruckFortschritt {
public:
    void MeldungSetzen(const std::string& t) override { Meldungen.push_back(t); }
    bool IstAbgebrochen() const override { return Abgebrochen; }
    std::vector<std::string> Meldungen;
    bool Abgebrochen = false;
};

// An object that prints a number of lines, each a small dark mark at the line position.
class TZeilenObjekt : public TDruckObjekt {
public:
    explicit TZeilenObjekt(int zeilen, std::vector<int>* protokoll = nullptr, int nummer = 0)
        : zeilen_(zeilen), protokoll_(protokoll), nummer_(nummer) {}
    // Logs its number on entry. For each line it fills an 8 × 4 block ending at the current Y,
    // then calls NewLine, which may open a new page. As the last object it moves FrameBottom up to
    // the current Y before drawing the frame, so the frame closes under the last line.
    void Drucken(TPrintData& d, bool istLetztes) override {
        if (protokoll_) protokoll_->push_back(nummer_);
        for (int i = 0; i < zeilen_; ++i) {
            d.CurCanvas->Brush().Style = bsSolid;
            d.CurCanvas->Brush().Color = clBlack;
            d.CurCanvas->FillRect(TRect{d.X, d.Y - 4, d.X + 8, d.Y});
            d.NewLine();
        }
        if (istLetztes) {
            d.FrameBottom = d.Y;
            d.DrawPageFrame(false);
        }
    }

private:
    int zeilen_;
    std::vector<int>* protokoll_;
    int nummer_;
};

class DruckObjekteTest : public testing::Test {
protected:
    // Each test starts from default settings, which DruckKopfEinstellungenBinden ties to the print
    // objects.
    DruckObjekteTest() {
        grund.SetDefaults();
        erweitert.SetDefaults();
    }
    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
};

// Scans the half-open rectangle clipped to the image, and the default x1 covers every column. A
// pixel counts as ink when its grey value is below 128.
bool HatTinte(const QImage& bild, int y0, int y1, int x0 = 0, int x1 = 1 << 20) {
    for (int y = std::max(0, y0); y < std::min(bild.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(bild.width(), x1); ++x)
            if (qGray(bild.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

TEST_F(DruckObjekteTest, RahmenAufA4Mit600dpi) {
    QImage bild = Seite(600);
    TCanvas c(&bild);
    TEnhCanvas ec(&c);
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(grund, erweitert));
    TPrintData& d = *objekte.PrintData;
    // Init takes the height first: FrameBottom is 7016 − 1, and FrameRight stays inside the width
    // of 4960.
    d.Init(ec, 7016, 4960);
    EXPECT_EQ(d.HUnit, 49);
    EXPECT_EQ(d.LineHeight, 107);
    EXPECT_EQ(d.FrameLeft, 392);
    EXPECT_EQ(d.FrameRight, 4617);
    EXPECT_EQ(d.FrameTop, 0);
    EXPECT_EQ(d.FrameBottom, 7015);
    EXPECT_EQ(d.X, 392);
    EXPECT_EQ(d.Y, 0);
    EXPECT_EQ(d.PageNo, 1);
    EXPECT_TRUE(d.ToPrinter());

    // A setting changed after binding still takes effect at the next Init. The margin moves both
    // frame edges: 354 down from the top, and 354 up from 7015.
    grund.PersFahrplanObererRand = 1.5;
    d.Init(ec, 7016, 4960);
    EXPECT_EQ(d.TopMargin, 354);
    EXPECT_EQ(d.FrameTop, 354);
    EXPECT_EQ(d.FrameBottom, 7015 - 354);
}

TEST_F(DruckObjekteTest, NeueZeileOeffnetNeueSeiteBeiWenigerAlsZweieinhalbZeilen) {
    QImage bild = Seite(600);
    TProtokollDrucker drucker(bild);
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(grund, erweitert));
    TPrintData& d = *objekte.PrintData;
    d.Init(drucker.DruckCanvas(), 7016, 4960);
    // The device is attached so that NewLine can call its NewPage; BeginDoc has already counted
    // page 1.
    d.Drucker = &drucker;
    drucker.BeginDoc();
    const int lh = d.LineHeight;
    // With LineHeight 107, 2½ lines is 2·107 + 53 = 267 and stays on page 1, while 2.4 lines is
    // 2568 / 10 = 256 and opens page 2. After the break Y sits one line below FrameTop.
    d.Y = d.FrameBottom - (2 * lh + lh / 2);
    d.NewLine();
    EXPECT_EQ(d.PageNo, 1);
    EXPECT_EQ(drucker.Seiten, 1);
    d.Y = d.FrameBottom - (24 * lh) / 10;
    d.NewLine();
    EXPECT_EQ(d.PageNo, 2);
    EXPECT_EQ(drucker.Seiten, 2);
    EXPECT_EQ(d.Y, d.FrameTop + lh);
}

TEST_F(DruckObjekteTest, FortschrittUndAbbruchAnSeitenwechseln) {
    QImage bild = Seite(96, 756, 1020);
    TProtokollDrucker drucker(bild);
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(grund, erweitert));
    TFortschritt fortschritt;
    std::vector<int> gedruckt;
    // Four objects of 40 lines each on a page 1020 pixels high at 96 dpi; object 2 is left
    // unselected.
    for (int i = 0; i < 4; ++i) {
        objekte.Add(std::make_unique<TZeilenObjekt>(40, &gedruckt, i));
        objekte.Items(i)->Ausgewaehlt = i != 2;
    }
    objekte.ProgressForm = &fortschritt;
    TPrintData& d = *objekte.PrintData;
    d.ProgressForm = &fortschritt;
    d.Init(drucker.DruckCanvas(), 1020, 756);
    d.Drucker = &drucker;
    // The user presses cancel while the second page starts.
    int aufrufe = 0;
    // EreignisPumpeSetzen returns the previous pump, which is put back after printing. The first
    // call of the new pump simulates the cancel button.
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        if (++aufrufe == 1) fortschritt.Abgebrochen = true;
    });
    objekte.KopfDrucken({});
    // Returns true when the user cancelled.
    const bool abgebrochen = objekte.AusgewaehlteDrucken();
    EreignisPumpeSetzen(alt);
    EXPECT_TRUE(abgebrochen);
    // Object 1 ran onto page 2, where the user pressed cancel, and finished; object 3 was skipped and 2
    // was not selected.
    EXPECT_EQ(gedruckt, (std::vector<int>{0, 1}));
    ASSERT_FALSE(fortschritt.Meldungen.empty());
    EXPECT_EQ(fortschritt.Meldungen[0], "Seite 2 wird gedruckt.");
}

TEST_F(DruckObjekteTest, OhneAuswahlWirdNichtsGedruckt) {
    QImage bild = Seite(96);
    TProtokollDrucker drucker(bild);
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(grund, erweitert));
    std::vector<int> gedruckt;
    objekte.Add(std::make_unique<TZeilenObjekt>(3, &gedruckt, 0));
    // Objects added without setting Ausgewaehlt are not printed. The call returns false and leaves
    // the log empty, even though no device is attached.
    objekte.PrintData->Init(drucker.DruckCanvas(), 200, 200);
    EXPECT_FALSE(objekte.AusgewaehlteDrucken());
    EXPECT_TRUE(gedruckt.empty());
}

TEST_F(DruckObjekteTest, LetztesAusgewaehltesSchliesstDenRahmen) {
    QImage bild = Seite(96, 756, 1020);
    TProtokollDrucker drucker(bild);
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(grund, erweitert));
    struct TLetztes : TDruckObjekt {
        std::vector<bool>* Protokoll;
        explicit TLetztes(std::vector<bool>* p) : Protokoll(p) {}
        // Logs the flag on each call: only the last selected object (index 1) gets true, and the
        // unselected third object is never called.
        void Drucken(TPrintData&, bool istLetztes) override { Protokoll->push_back(istLetztes); }
    };
    std::vector<bool> letztes;
    for (int i = 0; i < 3; ++i) {
        objekte.Add(std::make_unique<TLetztes>(&letztes));
        objekte.Items(i)->Ausgewaehlt = i < 2;
    }
    objekte.PrintData->Init(drucker.DruckCanvas(), 1020, 756);
    objekte.AusgewaehlteDrucken();
    EXPECT_EQ(letztes, (std::vector<bool>{false, true}));
}

TEST_F(DruckObjekteTest, VorschauZeigtNurDieGewaehlteSeite) {
    QImage seite = Seite(96, 756, 1020);
    QImage neben = Seite(96, 756, 1020);
    TCanvas sc(&seite), nc(&neben);
    TEnhCanvas seitenCanvas(&sc), nebenCanvas(&nc);
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(grund, erweitert));
    objekte.Add(std::make_unique<TZeilenObjekt>(80));
    objekte.Items(0)->Ausgewaehlt = true;
    TPrintData& d = *objekte.PrintData;
    // For the preview, pages other than PreviewPage go to the hidden DummyCanvas. CurCanvas starts
    // there, so page 1 is drawn off-screen, and the 80 lines at 96 dpi run onto page 2.
    d.Init(seitenCanvas, 1020, 756);
    d.DummyCanvas = &nebenCanvas;
    d.Preview = true;
    d.PreviewPage = 2;
    d.CurCanvas = &nebenCanvas;
    EXPECT_FALSE(d.ToPrinter());
    objekte.KopfDrucken({});
    objekte.AusgewaehlteDrucken();
    // Ending both canvases finishes their painting before the pixels are read.
    sc.End();
    nc.End();
    // The header's product label (right, first lines of page 1) is on the hidden bitmap only; the lines
    // of page 2 (left) on the shown one.
    const int kopfUnten = d.FrameTop + 3 * d.LineHeight;
    // The right-hand band is 30 HUnits wide and stops 2 pixels short of FrameRight, so the frame
    // line itself is not counted as ink.
    const int rechts0 = d.FrameRight - 30 * d.HUnit, rechts1 = d.FrameRight - 2;
    EXPECT_TRUE(HatTinte(neben, d.FrameTop + 2, kopfUnten, rechts0, rechts1));
    EXPECT_FALSE(HatTinte(seite, d.FrameTop + 2, kopfUnten, rechts0, rechts1));
    // The column from X to X + 8 matches the width of TZeilenObjekt's marks.
    EXPECT_TRUE(HatTinte(seite, d.FrameTop + 2, 1020, d.X, d.X + 8));
    // The run ends on page 2, so no third page is started.
    EXPECT_EQ(d.PageNo, 2);
}

TEST_F(DruckObjekteTest, FusszeileNenntStandOderFragezeichen) {
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(grund, erweitert));
    const std::string fuss = objekte.FusszeileText();
    // With default settings no stand is known, and the footer shows question marks in its place.
    EXPECT_NE(fuss.find("???"), std::string::npos);
    EXPECT_NE(fuss.find("Angaben ohne Gewähr"), std::string::npos);
}

namespace {

class TDreiSeiten : public TDruckDokument {
public:
    // Declares three pages with orientation 1; SeiteZeichnen only logs the page numbers it is
    // asked to draw.
    void Vorbereiten() override {
        Seitenzahl = 3;
        Orientierung = 1;
    }
    void SeiteZeichnen(TEnhCanvas&, int seite) override { Gezeichnet.push_back(seite); }
    std::vector<int> Gezeichnet;
};

}  // namespace

TEST_F(DruckObjekteTest, DokumentDrucktDieSeitenbereiche) {
    struct Fall {
        int Erste, Letzte;
        std::vector<int> Seiten;
    };
    // A last page of 0 means "to the end", a last page past the end is cut to 3, and a negative
    // first page becomes 1. A first page past the end draws nothing.
    const Fall faelle[] = {{0, 0, {1, 2, 3}}, {0, 99, {1, 2, 3}}, {2, 0, {2, 3}},
                           {2, 2, {2}},       {-5, 1, {1}},       {4, 0, {}}};
    for (const Fall& f : faelle) {
        QImage bild = Seite(600);
        TProtokollDrucker drucker(bild);
        TDreiSeiten dokument;
        dokument.Drucken(drucker, "Titel", 2, f.Erste, f.Letzte);
        EXPECT_EQ(dokument.Gezeichnet, f.Seiten) << f.Erste << ".." << f.Letzte;
        // Even an empty range leaves one page, counted by BeginDoc, because NewPage runs only
        // between pages that are drawn.
        EXPECT_EQ(drucker.Seiten, std::max<int>(1, static_cast<int>(f.Seiten.size())));
        EXPECT_TRUE(drucker.Beendet);
        EXPECT_EQ(drucker.Titel, "Titel");
        EXPECT_EQ(drucker.Kopien, 2);
        // SetOrientation is called with the document's value before the job and with 0 after it.
        EXPECT_EQ(drucker.Orientierungen, (std::vector<int>{1, 0}));  // landscape for the job, portrait after
        // MetricMapping stays switched on in the device's canvas after Drucken.
        EXPECT_TRUE(drucker.DruckCanvas().MetricMapping);
    }
}
