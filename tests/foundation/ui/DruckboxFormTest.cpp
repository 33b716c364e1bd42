// The print tray as a user meets it: adding with the copy question, printing a two-page job to a PDF
// (pages, continuation note, header once, the frame where the geometry puts it), unticking after the
// print, cancelling, printing one object alone, the header dialog, the automatic display, reordering,
// the preview and the page view. Screenshots go into the build folder.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include "foundation/druck/DruckDokument.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/AllgAnzeigeForm.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/DruckVorschauForm.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EmpfangerEingabeDialog.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/SeitenansichtForm.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"

namespace {

// A printable object of some lines of text; its identity is the sum of its text's bytes.
class TTextObjekt : public TDruckObjekt {
public:
    // frei is optional. When it is given, the destructor bumps it, so a test can count the objects
    // the tray has freed.
    TTextObjekt(std::string text, int zeilen, int* frei = nullptr)
        : text_(std::move(text)), zeilen_(zeilen), frei_(frei) {}
    ~TTextObjekt() override {
        if (frei_) ++*frei_;
    }
    // Kennung is a base-31 hash over the text's bytes in unsigned 32-bit arithmetic, where
    // overflow wraps instead of being undefined; the result is then cast to the signed field. For
    // example, "AB" gives 65 × 31 + 66 = 2081. Equal texts therefore get equal identities, which
    // is what makes the tray ask about copies.
    void KennungBerechnen() override {
        Kennung = 0;
        std::uint32_t k = 0;
        for (unsigned char c : text_) k = k * 31u + c;
        Kennung = static_cast<std::int32_t>(k);
    }
    // The frame's current canvas changes at page breaks (in preview), so it is asked for at every line.
    void Drucken(TPrintData& d, bool istLetztes) override {
        // Each of the zeilen_ lines is written at the current position and NewLine moves down, so
        // a long object can cross a page break inside this loop.
        for (int i = 1; i <= zeilen_; ++i) {
            d.CurCanvas->SetFont(d.Druckschrift(), 0, 10);
            d.CurCanvas->TextOut(d.X, d.Y, text_ + " Zeile " + std::to_string(i));
            d.NewLine();
        }
        // A rule across the frame, half a line above the next line's position, separates this
        // object from the following one.
        d.CurCanvas->MoveTo(d.FrameLeft, d.Y - d.LineHeight / 2);
        d.CurCanvas->LineTo(d.FrameRight, d.Y - d.LineHeight / 2);
        // Only the last object closes the frame: it sets the bottom to where its text ended, then
        // draws the frame.
        if (istLetztes) {
            d.FrameBottom = d.Y;
            d.DrawPageFrame(false);
        }
    }

private:
    std::string text_;
    int zeilen_;
    int* frei_;
};

// Overrides nothing, so every instance keeps the base class's identity. The first test relies on
// this to get the copy question for two of them.
class TOhneKennung : public TDruckObjekt {};

// Finds the Pages: field in pdfinfo's output and reads the number after its six characters, with
// stoi skipping the spaces. Returns -1 when the field is missing.
int PdfSeiten(const QString& pdf) {
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    const std::size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

// pdftotext with -f and -l set to the same page and - as output gives that page's text.
std::string PdfText(const QString& pdf, int seite) {
    return Ausfuehren(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                       QString::number(seite), pdf, QStringLiteral("-")});
}

class DruckboxTest : public testing::Test {
protected:
    // Each test starts from default settings and a tray bound to them. The printer that EnhPrinter
    // returns is pointed at an A4 portrait PDF in the temporary folder, which is where the print
    // tests read their results.
    DruckboxTest() {
        grund.SetDefaults();
        erweitert.SetDefaults();
        desktop.SetDefaults();
        pdf = ordner.filePath(QStringLiteral("druck.pdf"));
        QPrinter* p = EnhPrinter().Printer;
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setPageOrientation(QPageLayout::Portrait);
        tray = std::make_unique<TDruckboxForm>(nullptr,
                                               DruckablageEinstellungenBinden(grund, erweitert, desktop));
        // Automatic display is off, so adding objects leaves the tray hidden unless a test turns
        // it on.
        tray->CheckBoxAutoShow->setChecked(false);
    }
    ~DruckboxTest() override {
        // The tray goes first, freeing its objects while frei still exists; then the PDF is
        // removed.
        tray.reset();
        QFile::remove(pdf);
    }
    // Answers the copy question, the print dialog and the messages.
    static int Antwort(TModalAnfrage& a, int frage) {
        // The print dialog is always accepted; every other question gets the answer the test
        // passes in.
        if (a.Art == TModalArt::Drucken) return mrOk;
        return frage;
    }
    // One entry per list row, in row order: true while the row is ticked, false once it is
    // printed.
    std::vector<bool> Haken() const {
        std::vector<bool> h;
        for (int i = 0; i < tray->Liste->count(); ++i) h.push_back(tray->Angehakt(i));
        return h;
    }

    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
    TDesktopEinstellungen desktop;
    QTemporaryDir ordner;
    QString pdf;
    // Counts freed test objects; lives as long as the tray that frees them.
    int frei = 0;
    // Declared after frei, so even without the explicit reset it is destroyed before the counter.
    std::unique_ptr<TDruckboxForm> tray;
};

}  // namespace

// The second equal object triggers the copy warning with Yes and No buttons. No frees the new
// object at once, so frei is 1 and both lists keep one entry.
TEST_F(DruckboxTest, KopieFragtUndNeinGibtFrei) {
    tray->ObjektHinzufuegen("Tarifauskunft", 1, std::make_unique<TTextObjekt>("Tarif", 3, &frei),
                            "Tarifauskunft 1");
    // While alive, the answerer returns this code for every modal request and records each one.
    ModalAntworter nein(mrNo);
    tray->ObjektHinzufuegen("Tarifauskunft", 1, std::make_unique<TTextObjekt>("Tarif", 3, &frei),
                            "Tarifauskunft 2");
    ASSERT_EQ(nein.Anfragen.size(), 1u);
    EXPECT_EQ(nein.Anfragen[0].Text,
              "Diese Tarifauskunft ist bereits in der Druckablage enthalten.\rSoll sie nochmals hinein "
              "kopiert werden?");
    EXPECT_EQ(nein.Anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(nein.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    EXPECT_EQ(frei, 1);
    EXPECT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(tray->Objekte->Count(), 1);
    {
        ModalAntworter ja(mrYes);
        // The article follows the second argument: 1 gave Diese above, 0 gives Dieser here and 2
        // gives Dieses below.
        tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Tarif", 3, &frei), "Fahrt");
        ASSERT_EQ(ja.Anfragen.size(), 1u);
        EXPECT_EQ(ja.Anfragen[0].Text.substr(0, 12), "Dieser Fahrt");
    }
    EXPECT_EQ(tray->Liste->count(), 2);
    // A different object is no copy; two objects of a class without identity always are.
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Andere", 3), "Andere");
    tray->ObjektHinzufuegen("Objekt", 2, std::make_unique<TOhneKennung>(), "ohne");
    {
        ModalAntworter nein2(mrNo);
        tray->ObjektHinzufuegen("Objekt", 2, std::make_unique<TOhneKennung>(), "ohne 2");
        ASSERT_EQ(nein2.Anfragen.size(), 1u);
        EXPECT_EQ(nein2.Anfragen[0].Text.substr(0, 14), "Dieses Objekt ");
    }
    EXPECT_EQ(tray->Liste->count(), 4);
    // Every newly added entry starts ticked.
    EXPECT_EQ(Haken(), (std::vector<bool>{true, true, true, true}));
    tray->show();
    Bildschirmfoto(*tray, "Druckablage");
    EXPECT_EQ(tray->windowTitle(), AnsiZuQString("Druckablage - Quorada"));
}

TEST_F(DruckboxTest, ZweiSeitenInsPdfMitFortsetzungKopfEinmalUndRahmenAmRichtigenOrt) {
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Erste Fahrt", 40), "Erste Fahrt");
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Zweite Fahrt", 40), "Zweite Fahrt");
    ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
    // true shows the print dialog, which is the only request recorded. Compare Drucken(false)
    // below, which asks nothing.
    ASSERT_TRUE(tray->Drucken(true));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    // A finished print unticks every entry it printed.
    EXPECT_EQ(Haken(), (std::vector<bool>{false, false}));

    // Two objects of 40 lines each do not fit on one A4 page, so the job needs two.
    ASSERT_EQ(PdfSeiten(pdf), 2);
    const std::string seite1 = PdfText(pdf, 1), seite2 = PdfText(pdf, 2);
    // The header with the title appears on the first page only, and only the first page carries
    // the note pointing to the next.
    EXPECT_NE(seite1.find("weiter auf Seite 2"), std::string::npos) << seite1;
    // pdftotext writes UTF-8.
    const std::string titel = AnsiZuUtf8("Persönlicher Fahrplan");
    EXPECT_NE(seite1.find(titel), std::string::npos);
    EXPECT_EQ(seite2.find(titel), std::string::npos);
    EXPECT_EQ(seite2.find("weiter auf Seite"), std::string::npos);
    EXPECT_NE(seite2.find("Zweite Fahrt Zeile 40"), std::string::npos);

    // Page 1 rendered at 100 dpi: the frame's edges where the geometry says.
    const QString prefix = ordner.filePath(QStringLiteral("seite"));
    // Renders only page 1 at 100 dpi; pdftoppm names the file after the prefix, followed by
    // -1.png.
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf, prefix});
    const QImage bild(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(bild.isNull());
    bild.save(BildDatei("Druckablage_Seite1.png"));
    // The frame geometry in the job's print data is in device pixels measured from the printable
    // area. Adding pageRect's top left gives paper coordinates, and 100 / resolution scales them
    // to the image: at 600 dpi, a device distance of 600 becomes 100 image pixels.
    const TPrintData& d = *tray->Objekte->PrintData;
    QPrinter* p = EnhPrinter().Printer;
    const QRectF seite = p->pageRect(QPrinter::DevicePixel);
    const double faktor = 100.0 / p->resolution();
    const int erwartetLinks = static_cast<int>((seite.left() + d.FrameLeft) * faktor);
    const int erwartetRechts = static_cast<int>((seite.left() + d.FrameRight) * faktor);
    const int erwartetOben = static_cast<int>((seite.top() + d.FrameTop) * faktor);
    // Page 1 ended on the continuation, so its bottom edge is the full frame's.
    const int erwartetUnten = static_cast<int>((seite.top() + (d.UsableHeight - 1)) * faktor);
    // A pixel counts as ink when its gray value is below 200.
    auto dunkel = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 200; };
    const int mitteY = bild.height() / 2, mitteX = bild.width() / 2;
    int links = -1, rechts = -1, oben = -1, unten = -1;
    // Each edge is the first ink met when scanning inward from that side along the middle row or
    // column. The bottom edge is searched along the column at six tenths of the width instead.
    for (int x = 0; x < bild.width() && links < 0; ++x)
        if (dunkel(x, mitteY)) links = x;
    for (int x = bild.width() - 1; x >= 0 && rechts < 0; --x)
        if (dunkel(x, mitteY)) rechts = x;
    for (int y = 0; y < bild.height() && oben < 0; ++y)
        if (dunkel(mitteX, y)) oben = y;
    for (int y = bild.height() - 1; y >= 0 && unten < 0; --y)
        if (dunkel(bild.width() * 6 / 10, y)) unten = y;
    // Two pixels of tolerance allow for the truncation to int in the expected values.
    EXPECT_NEAR(links, erwartetLinks, 2);
    EXPECT_NEAR(rechts, erwartetRechts, 2);
    EXPECT_NEAR(oben, erwartetOben, 2);
    EXPECT_NEAR(unten, erwartetUnten, 2);
}

TEST_F(DruckboxTest, NachDemDruckNochmalsFragtUndJaHaktAlleAn) {
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("A", 2), "A");
    {
        ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
        ASSERT_TRUE(tray->Drucken(false));
        // Drucken(false) prints without the dialog, so nothing is recorded.
        EXPECT_TRUE(antworter.Anfragen.empty());  // no print dialog asked for
    }
    EXPECT_EQ(Haken(), std::vector<bool>{false});
    {
        ModalAntworter nein(mrNo);
        // With every entry already printed, the tray asks again. No still returns true, prints
        // nothing and leaves the ticks as they were.
        EXPECT_TRUE(tray->Drucken(false));
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Text,
                  "Die Druckablage wurde bereits gedruckt.\rSollen nochmals alle Objekte gedruckt werden?");
        EXPECT_EQ(Haken(), std::vector<bool>{false});
    }
    ModalAntworter ja(mrYes);
    // Yes reticks all entries, prints them and unticks them again; the single object fits on one
    // page.
    EXPECT_TRUE(tray->Drucken(false));
    EXPECT_EQ(Haken(), std::vector<bool>{false});
    EXPECT_EQ(PdfSeiten(pdf), 1);
}

TEST_F(DruckboxTest, LeereAblageMeldetUndGibtWahr) {
    ModalAntworter ok(mrOk);
    // An empty tray only reports that it is empty and still returns true.
    EXPECT_TRUE(tray->Drucken(true));
    ASSERT_EQ(ok.Anfragen.size(), 1u);
    EXPECT_EQ(ok.Anfragen[0].Text, "Die Druckablage ist leer.");
}

TEST_F(DruckboxTest, AbgebrochenerDruckLaesstHakenUndAblageBenutzbar) {
    // Three objects of 35 lines each make two pages, so the job passes a page break that the
    // cancel below can hit.
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Erste", 35), "Erste");
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Zweite", 35), "Zweite");
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Dritte", 35), "Dritte");
    tray->show();
    int aufrufe = 0;
    bool fortschrittGesehen = false;
    // The installed function runs whenever the print pumps events. The previous function is
    // returned here and restored after the job.
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        auto* f = tray->findChild<TDBDruckForm*>();
        if (!f) return;
        // While the progress form is up, it must be usable and the tray's own widgets and menu
        // must be disabled.
        fortschrittGesehen = f->isVisible() && f->isEnabled() && !tray->centralWidget()->isEnabled() &&
                             !tray->menuBar()->isEnabled();
        // The user presses "Abbrechen" when page 2 starts.
        if (++aufrufe == 2) {
            // By the second pump call, the label already reads page 2.
            EXPECT_EQ(f->LabelText->text(), AnsiZuQString("Seite 2 wird gedruckt."));
            Bildschirmfoto(*f, "DBDruckForm");
            QTest::mouseClick(f->ButtonCancel, Qt::LeftButton);
        }
    });
    {
        ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
        // Cancelling makes Drucken return false, leaves all ticks set, enables the tray again and
        // removes the progress form.
        EXPECT_FALSE(tray->Drucken(true));
    }
    EreignisPumpeSetzen(alt);
    EXPECT_TRUE(fortschrittGesehen);
    EXPECT_EQ(Haken(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(tray->centralWidget()->isEnabled());
    EXPECT_TRUE(tray->menuBar()->isEnabled());
    EXPECT_EQ(tray->findChild<TDBDruckForm*>(), nullptr);
    // The tray works on: the next job prints everything and unticks.
    ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
    // The same tray then prints the whole job, unticks everything and writes both pages.
    EXPECT_TRUE(tray->Drucken(true));
    EXPECT_EQ(Haken(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(PdfSeiten(pdf), 2);
}

TEST_F(DruckboxTest, DruckdialogOhneOkGibtFalschUndLaesstHaken) {
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("A", 2), "A");
    ModalAntworter abbrechen(mrCancel);
    // Cancelling the print dialog returns false and keeps the tick.
    EXPECT_FALSE(tray->Drucken(true));
    EXPECT_EQ(Haken(), std::vector<bool>{true});
}

TEST_F(DruckboxTest, FehlerBeimDruckenBeendetDenAuftragUndGibtDieAblageFrei) {
    struct TFehlerObjekt : TDruckObjekt {
        void Drucken(TPrintData&, bool) override { throw EQdException("kaputt"); }
    };
    tray->ObjektHinzufuegen("Objekt", 2, std::make_unique<TFehlerObjekt>(), "kaputt");
    ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
    // The exception leaves Drucken, but the tray is enabled again, the printer has stopped, the
    // progress form is gone and the tick stays.
    EXPECT_THROW(tray->Drucken(true), EQdException);
    EXPECT_TRUE(tray->centralWidget()->isEnabled());
    EXPECT_FALSE(EnhPrinter().Printing());
    EXPECT_EQ(tray->findChild<TDBDruckForm*>(), nullptr);
    EXPECT_EQ(Haken(), std::vector<bool>{true});
}

TEST_F(DruckboxTest, EinzelobjektLaesstDieAnderenHakenStehen) {
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("A", 2), "A");
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("B", 2), "B");
    // Unticking row 1 beforehand shows that a single-object print does not touch the tray's ticks.
    tray->SetAngehakt(1, false);
    ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
    EXPECT_TRUE(
        tray->EinzelobjektDrucken(std::make_unique<TTextObjekt>("Einzeln", 3, &frei), true, "Kurzfahrplan"));
    EXPECT_EQ(frei, 1);
    EXPECT_EQ(Haken(), (std::vector<bool>{true, false}));
    EXPECT_EQ(tray->Liste->count(), 2);
    const std::string text = PdfText(pdf, 1);
    EXPECT_NE(text.find("Einzeln Zeile 3"), std::string::npos);
    // The page holds only the single object, not the tray's entries.
    EXPECT_EQ(text.find("A Zeile 1"), std::string::npos);
    EXPECT_NE(text.find("Kurzfahrplan"), std::string::npos);
}

TEST_F(DruckboxTest, KopfdatenDialogNachKopfart) {
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("A", 2), "A");
    // Header kind 1 with a stored addition prints it without asking.
    grund.PersFahrplanKopfart = 1;
    grund.PersFahrplanZusatz = "Gespeicherter Zusatz";
    {
        ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
        EXPECT_TRUE(tray->Drucken(false));
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_NE(PdfText(pdf, 1).find("Gespeicherter Zusatz"), std::string::npos);
    grund.PersFahrplanZusatz.clear();
    // Reticking everything avoids the already-printed question on the next Drucken(false).
    tray->AlleReaktivieren();
    {
        // With the addition now empty, the recipient dialog appears with the addition editable and
        // the sender not. What is typed there is stored in the settings and printed.
        ModalAntworter antworter([](TModalAnfrage& a) {
            auto* dialog = qobject_cast<TEmpfangerEingabeDialog*>(a.Dialog);
            if (!dialog) return static_cast<int>(mrOk);
            EXPECT_TRUE(dialog->EditZusatz->isEnabled());
            EXPECT_FALSE(dialog->EditAbsender->isEnabled());
            dialog->show();
            Bildschirmfoto(*dialog, "EmpfangerEingabeDialog");
            QTest::keyClicks(dialog->EditZusatz, QStringLiteral("Neuer Zusatz"));
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            // The dialog's own result after the OK click becomes the answer.
            return dialog->result();
        });
        EXPECT_TRUE(tray->Drucken(false));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
    }
    EXPECT_EQ(grund.PersFahrplanZusatz, "Neuer Zusatz");
    EXPECT_NE(PdfText(pdf, 1).find("Neuer Zusatz"), std::string::npos);
    // Kind 2 also asks; cancelling that question makes Drucken return false and keeps the tick.
    grund.PersFahrplanKopfart = 2;
    tray->AlleReaktivieren();
    ModalAntworter abbrechen(mrCancel);
    EXPECT_FALSE(tray->Drucken(false));
    EXPECT_EQ(Haken(), std::vector<bool>{true});
}

TEST_F(DruckboxTest, AutomatischeAnzeigeUeberDieUhr) {
    double jetzt = 46000.0;
    // The clock counts days, so one millisecond is 1 / 86,400,000 of a day. The test moves the
    // clock by hand.
    const TUhrFunktion alt = UhrSetzen([&] { return jetzt; });
    tray->CheckBoxAutoShow->setChecked(true);
    tray->hide();
    // With automatic display on, adding an object shows the hidden tray, marks it as shown
    // automatically and starts the timer.
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("A", 2), "A");
    EXPECT_TRUE(tray->isVisible());
    EXPECT_TRUE(tray->AutoGezeigt);
    EXPECT_TRUE(tray->TimerAutoShow->isActive());
    const double ms = 1.0 / 86400000.0;
    // 1,500 ms after showing, the tray stays visible; at 1,600 ms the timer hides it and stops
    // itself, so the limit lies between the two.
    jetzt += 1500 * ms;
    tray->TimerAutoShowTimer();
    EXPECT_TRUE(tray->isVisible());
    jetzt += 100 * ms;
    tray->TimerAutoShowTimer();
    EXPECT_FALSE(tray->isVisible());
    EXPECT_FALSE(tray->TimerAutoShow->isActive());

    // A mouse movement over the list keeps it open.
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("B", 2), "B");
    ASSERT_TRUE(tray->isVisible());
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    // A mouse move over the list's viewport clears AutoGezeigt, so even 2,000 ms later the timer
    // leaves the tray open.
    QApplication::sendEvent(tray->Liste->viewport(), &bewegung);
    EXPECT_FALSE(tray->AutoGezeigt);
    jetzt += 2000 * ms;
    tray->TimerAutoShowTimer();
    EXPECT_TRUE(tray->isVisible());
    // Restores the clock for later tests.
    UhrSetzen(alt);
}

TEST_F(DruckboxTest, VerschiebenUndLoeschenMitAuswahl) {
    for (const char* t : {"A", "B", "C"})
        tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>(t, 1), t);
    tray->SetAngehakt(2, false);
    tray->Liste->setCurrentRow(0);
    // On the top row, Up is disabled and its menu item does nothing; on the bottom row, Down
    // behaves the same way.
    EXPECT_FALSE(tray->SpeedButtonNachOben->isEnabled());
    tray->MenuItemNachObenClick();
    EXPECT_EQ(tray->Liste->item(0)->text(), QStringLiteral("A"));
    tray->Liste->setCurrentRow(2);
    EXPECT_FALSE(tray->MenuItemNachUnten->isEnabled());
    tray->MenuItemNachUntenClick();
    EXPECT_EQ(tray->Liste->item(2)->text(), QStringLiteral("C"));
    // Up on row 2 swaps C with B. C's cleared tick moves with it, giving true, false, true, and
    // the selection follows it to row 1.
    QTest::mouseClick(tray->SpeedButtonNachOben, Qt::LeftButton);
    EXPECT_EQ(tray->Liste->item(1)->text(), QStringLiteral("C"));
    EXPECT_EQ(Haken(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(tray->Liste->currentRow(), 1);
    // Objects moved with their entries.
    tray->Objekte->Items(1)->KennungBerechnen();
    TTextObjekt c("C", 1);
    c.KennungBerechnen();
    EXPECT_EQ(tray->Objekte->Items(1)->Kennung, c.Kennung);
    // The item is enabled because C is unticked, that is, printed.
    EXPECT_TRUE(tray->MenuItemGedruckteLoschen->isEnabled());
    tray->Liste->setCurrentRow(2);
    // Deleting B, the last row, leaves A and C with the selection on the new last row. Removing
    // printed entries then drops C.
    tray->MenuItemObjektLoschenClick();
    EXPECT_EQ(tray->Liste->count(), 2);
    EXPECT_EQ(tray->Liste->currentRow(), 1);
    tray->GedruckteLoeschen();
    EXPECT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(tray->Liste->item(0)->text(), QStringLiteral("A"));
    tray->AlleLoeschen();
    EXPECT_EQ(tray->Objekte->Count(), 0);
    // Removing from an empty tray is a no-op.
    tray->ObjektEntfernen(0);  // nothing there
    // An empty tray disables printing, and the tooltip keeps its fixed start followed by a
    // parenthesis.
    EXPECT_FALSE(tray->MenuItemDrucken->isEnabled());
    EXPECT_TRUE(tray->SpeedButtonDrucken->toolTip().startsWith(AnsiZuQString("Druckablage drucken (")));
}

TEST_F(DruckboxTest, GedruckteObjekteAbfragen) {
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("A", 1), "A");
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("B", 1), "B");
    // With nothing printed there is nothing to ask about, and the answer is true.
    EXPECT_TRUE(tray->GedruckteObjekteAbfragen());
    tray->SetAngehakt(0, false);
    {
        ModalAntworter abbrechen(mrCancel);
        // Cancel returns false.
        EXPECT_FALSE(tray->GedruckteObjekteAbfragen());
        ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
        EXPECT_EQ(abbrechen.Anfragen[0].Art, TModalArt::EinfacheMeldung);
        EXPECT_EQ(abbrechen.Anfragen[0].Text,
                  "Sollen die alten, bereits gedruckten Objekte\raus der Druckablage gelöscht werden?");
    }
    {
        ModalAntworter nein(mrNo);
        // No keeps the printed object and reticks it, returning true.
        EXPECT_TRUE(tray->GedruckteObjekteAbfragen());
        EXPECT_EQ(Haken(), (std::vector<bool>{true, true}));
    }
    tray->SetAngehakt(0, false);
    ModalAntworter ja(mrYes);
    // Yes deletes the printed entry A, leaving B.
    EXPECT_TRUE(tray->GedruckteObjekteAbfragen());
    EXPECT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(tray->Liste->item(0)->text(), QStringLiteral("B"));
}

TEST_F(DruckboxTest, VorschauBlaettertDurchZweiSeiten) {
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Erste Fahrt", 40), "Erste");
    tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TTextObjekt>("Zweite Fahrt", 40), "Zweite");
    bool gezeigt = false;
    // The preview is the only dialog expected here; any other gets Cancel. The checks below read
    // the preview bitmap using the print data's coordinates as its pixel coordinates.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* v = qobject_cast<TDruckVorschauForm*>(a.Dialog);
        if (!v) return static_cast<int>(mrCancel);
        gezeigt = true;
        v->show();
        const TPrintData& d = *v->Objekte->PrintData;
        // Counts pixels with gray below 128 in the half-open rectangle from x0 to x1 and from y0
        // to y1.
        auto tinte = [&](int x0, int x1, int y0, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (qGray(v->Bild.pixel(x, y)) < 128) ++n;
            return n;
        };
        // The continuation note sits right above the frame's bottom on the right.
        const int notiz = tinte(d.FrameRight - 30 * d.HUnit, d.FrameRight - 2,
                                d.UsableHeight - 1 - d.LineHeight, d.UsableHeight - 3);
        const int kopf = tinte(d.FrameRight - 30 * d.HUnit, d.FrameRight - 2, d.FrameTop + 2,
                               d.FrameTop + 2 * d.LineHeight);
        EXPECT_EQ(v->Seite, 1);
        EXPECT_GT(notiz, 0);
        EXPECT_GT(kopf, 0);
        Bildschirmfoto(*v, "Druckvorschau_Seite1");
        // Keys and the wheel move the page under the window.
        QScrollBar* senkrecht = v->ScrollBox1->verticalScrollBar();
        QScrollBar* waagerecht = v->ScrollBox1->horizontalScrollBar();
        EXPECT_GT(senkrecht->maximum(), 0);
        // PageDown moves by one viewport height, capped at the maximum. Ctrl+Home and Ctrl+End
        // jump to the ends, Down moves one single step, and Alt+Down is ignored.
        QTest::keyClick(v, Qt::Key_PageDown);
        EXPECT_EQ(senkrecht->value(), std::min(senkrecht->maximum(), v->ScrollBox1->viewport()->height()));
        QTest::keyClick(v, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(senkrecht->value(), 0);
        QTest::keyClick(v, Qt::Key_Down);
        EXPECT_EQ(senkrecht->value(), senkrecht->singleStep());
        QTest::keyClick(v, Qt::Key_Down, Qt::AltModifier);  // other combinations are left alone
        EXPECT_EQ(senkrecht->value(), senkrecht->singleStep());
        QTest::keyClick(v, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(senkrecht->value(), senkrecht->maximum());
        // One wheel notch up (angle delta 120) from the bottom moves up by two single steps.
        QWheelEvent rad(QPointF(10, 10), v->ScrollBox1->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v->ScrollBox1->viewport(), &rad);
        EXPECT_EQ(senkrecht->value(), senkrecht->maximum() - 2 * senkrecht->singleStep());
        QTest::keyClick(v, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(waagerecht->value(), 0);
        // Previous on page 1 stays on page 1.
        QTest::mouseClick(v->ButtonVorigeSeite, Qt::LeftButton);
        EXPECT_EQ(v->Seite, 1);
        QTest::mouseClick(v->ButtonNachsteSeite, Qt::LeftButton);
        EXPECT_EQ(v->Seite, 2);
        EXPECT_EQ(tinte(d.FrameRight - 30 * d.HUnit, d.FrameRight - 2, d.FrameTop + 2,
                        d.FrameTop + 2 * d.LineHeight),
                  0);
        EXPECT_GT(tinte(0, TDruckVorschauForm::BildBreite, d.FrameTop, d.FrameTop + 3 * d.LineHeight), 0);
        Bildschirmfoto(*v, "Druckvorschau_Seite2");
        // Paging past the job's last page gives a third, blank page.
        QTest::mouseClick(v->ButtonNachsteSeite, Qt::LeftButton);
        EXPECT_EQ(v->Seite, 3);
        EXPECT_EQ(tinte(0, TDruckVorschauForm::BildBreite, 0, TDruckVorschauForm::BildHoehe), 0);
        return static_cast<int>(mrOk);
    });
    // The preview runs modally through the answerer and prints nothing, so both ticks stay.
    tray->MenuItemVorschauClick();
    EXPECT_TRUE(gezeigt);
    // The preview leaves the entries as they were.
    EXPECT_EQ(Haken(), (std::vector<bool>{true, true}));
}

namespace {

// The page count comes from SeitenVorgabe, and each drawn page number is recorded in Gezeichnet in
// order.
class TDreiSeitenDokument : public TDruckDokument {
public:
    void Vorbereiten() override {
        Seitenzahl = SeitenVorgabe;
        Titel = "Gleichzeitige Fahrten";
    }
    void SeiteZeichnen(TEnhCanvas& c, int seite) override {
        Gezeichnet.push_back(seite);
        c.SetFont("Arial", 0, 24);
        c.TextOut(200, 300, "Seite " + std::to_string(seite) + " von " + std::to_string(Seitenzahl));
        c.Rectangle(100, 100, 1900, 2700);
    }
    int SeitenVorgabe = 3;
    std::vector<int> Gezeichnet;
};

}  // namespace

TEST_F(DruckboxTest, SeitenansichtZeigtUndDrucktDreiSeiten) {
    TDreiSeitenDokument dokument;
    bool gezeigt = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) return static_cast<int>(mrOk);
        auto* s = qobject_cast<TSeitenansichtForm*>(a.Dialog);
        if (!s) return static_cast<int>(mrCancel);
        gezeigt = true;
        s->show();
        // A portrait page gives a 629 by 881 bitmap.
        EXPECT_EQ(s->Bild.width(), 629);
        EXPECT_EQ(s->Bild.height(), 881);
        EXPECT_EQ(s->Seite, 1);
        EXPECT_FALSE(s->SpeedButtonPrevPage->isEnabled());
        EXPECT_TRUE(s->SpeedButtonNextPage->isEnabled());
        Bildschirmfoto(*s, "Seitenansicht_Seite1");
        QTest::mouseClick(s->SpeedButtonNextPage, Qt::LeftButton);
        QTest::mouseClick(s->SpeedButtonNextPage, Qt::LeftButton);
        EXPECT_EQ(s->Seite, 3);
        // On the last page, Next is disabled and the popup's Previous is enabled.
        EXPECT_FALSE(s->SpeedButtonNextPage->isEnabled());
        EXPECT_TRUE(s->PopupItemPrevPage->isEnabled());
        // Printing from the view goes through the print dialog, answered OK above, and prints all
        // pages.
        s->PopupItemPrint->trigger();
        return static_cast<int>(mrOk);
    });
    SeitenansichtZeigen(dokument);
    ASSERT_TRUE(gezeigt);
    // Pages 1 to 3 were shown, then printed all three.
    EXPECT_EQ(dokument.Gezeichnet, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(PdfSeiten(pdf), 3);
    EXPECT_NE(PdfText(pdf, 3).find("Seite 3 von 3"), std::string::npos);
    EXPECT_EQ(EnhPrinter().Orientation(), 0);
}

TEST_F(DruckboxTest, SeitenansichtOhneSeiten) {
    TDreiSeitenDokument dokument;
    dokument.SeitenVorgabe = 0;
    TSeitenansichtForm ansicht(nullptr);
    ansicht.DokumentZeigen(dokument);
    // With no pages, the view sits on page -1, both buttons are off and no page is drawn.
    EXPECT_EQ(ansicht.Seite, -1);
    EXPECT_FALSE(ansicht.SpeedButtonPrevPage->isEnabled());
    EXPECT_FALSE(ansicht.SpeedButtonNextPage->isEnabled());
    EXPECT_TRUE(dokument.Gezeichnet.empty());
    // Portrait: the page bitmap and the window from the screen's size.
    EXPECT_EQ(ansicht.Bild.width(), 629);
    EXPECT_EQ(ansicht.Bild.height(), 881);
    const QSize schirm = BildschirmGroesse();
    const int balken = ansicht.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Width and height follow the bitmap but are capped at 90 % of the screen. On a 1920 by 1080
    // screen, the height is min(909, 972) + 4 = 913, and the width is 629 plus the scrollbar and
    // 4.
    EXPECT_EQ(ansicht.width(), std::min(629, RundenInt(schirm.width() * 0.9)) + balken + 4);
    EXPECT_EQ(ansicht.height(), std::min(881 + 28, RundenInt(schirm.height() * 0.9)) + 4);
    dokument.Orientierung = 1;
    // Format 1 swaps the bitmap to landscape, 881 by 629.
    ansicht.FormatSetzen(1);
    EXPECT_EQ(ansicht.Bild.width(), 881);
    EXPECT_EQ(ansicht.Bild.height(), 629);
}

namespace {

// A symbol table of one symbol, 30, drawn as the "@" of "Courier New" (Liberation Mono here), that is the
// printouts' table while it lives.
struct TDruckSymbole {
    TDruckSymbole() {
        auto z = std::make_unique<TSpecialCharacter>();
        z->Number = 30;
        z->CharCode = '@';
        z->SymbolFontName = "Courier New";
        Tabelle.Add(std::move(z));
        // Registers the table globally, so every drawing made while this struct exists can use
        // symbol 30.
        DrucksymboltabelleSetzen(&Tabelle);
    }
    TSpecialCharacters Tabelle;
};

// The #030 reference is expected to print as symbol 30's character, so the text reads Start @
// Ziel.
constexpr const char* kSymbolZeile = "Start #030 Ziel";

// Checks that the printed file embeds the symbol's font and gives its character back between the words.
void SymbolGedruckt(const QString& pdf) {
    // pdffonts' listing is shown when the font is missing.
    EXPECT_TRUE(PdfEingebetteteSchriften(pdf).contains("LiberationMono"))
        << Ausfuehren(QStringLiteral("pdffonts"), {pdf});
    EXPECT_NE(PdfText(pdf, 1).find("Start @ Ziel"), std::string::npos) << PdfText(pdf, 1);
}

class TSymbolDokument : public TDruckDokument {
public:
    void Vorbereiten() override {
        Seitenzahl = 1;
        Titel = "Symbole";
    }
    void SeiteZeichnen(TEnhCanvas& c, int) override {
        c.SetFont("Arial", 0, 24);
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
        // EnhTextOut is the call these tests expect to turn the reference into the symbol.
        c.EnhTextOut(200, 300, kSymbolZeile);
    }
};

class TSymbolObjekt : public TDruckObjekt {
public:
    void Drucken(TPrintData& d, bool istLetztes) override {
        d.CurCanvas->SetFont(d.Druckschrift(), 0, 10);
        d.CurCanvas->SetTextAlign(TA_LEFT | TA_BASELINE);
        d.CurCanvas->EnhTextOut(d.X, d.Y, kSymbolZeile);
        d.NewLine();
        d.AbschlussLinie(istLetztes);
    }
};

}  // namespace

// The page view draws a page's symbols with the printouts' table, and so does its print: the view shows
// more ink than the same page without the table, and the file embeds the symbol's font.
TEST_F(DruckboxTest, SeitenansichtUndIhrDruckZeichnenDieSymbole) {
    TDruckSymbole symbole;
    TSymbolDokument dokument;
    int mit = 0, ohne = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) return static_cast<int>(mrOk);
        auto* s = qobject_cast<TSeitenansichtForm*>(a.Dialog);
        if (!s) return static_cast<int>(mrCancel);
        s->show();
        // Ink is measured with the table set and the page is printed. The page is then drawn again
        // without the table for comparison, and the table is put back before returning.
        mit = BildTinte(s->Bild);
        Bildschirmfoto(*s, "Seitenansicht_Symbole");
        s->PopupItemPrint->trigger();
        DrucksymboltabelleSetzen(nullptr);
        s->DokumentZeigen(dokument);
        ohne = BildTinte(s->Bild);
        DrucksymboltabelleSetzen(&symbole.Tabelle);
        return static_cast<int>(mrOk);
    });
    SeitenansichtZeigen(dokument);
    EXPECT_GT(mit, ohne);
    SymbolGedruckt(pdf);
}

// The print tray's preview and its print draw an object's symbols with the printouts' table.
TEST_F(DruckboxTest, VorschauUndDruckDerAblageZeichnenDieSymbole) {
    TDruckSymbole symbole;
    tray->ObjektHinzufuegen("Symbole", 0, std::make_unique<TSymbolObjekt>(), "Symbole");
    int mit = 0, ohne = 0;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* v = qobject_cast<TDruckVorschauForm*>(a.Dialog);
            if (!v) return static_cast<int>(mrCancel);
            v->show();
            mit = BildTinte(v->Bild);
            DrucksymboltabelleSetzen(nullptr);
            // Paging away and back redraws page 1, now without the table.
            QTest::mouseClick(v->ButtonNachsteSeite, Qt::LeftButton);
            QTest::mouseClick(v->ButtonVorigeSeite, Qt::LeftButton);
            ohne = BildTinte(v->Bild);
            // The table is restored before the print below, which must embed the symbol's font.
            DrucksymboltabelleSetzen(&symbole.Tabelle);
            return static_cast<int>(mrOk);
        });
        tray->MenuItemVorschauClick();
    }
    EXPECT_GT(mit, ohne);
    {
        ModalAntworter antworter([](TModalAnfrage& a) { return Antwort(a, mrOk); });
        // Prints through the menu item, with the print dialog accepted.
        tray->MenuItemDrucken->trigger();
    }
    SymbolGedruckt(pdf);
}

TEST(AllgAnzeigeForm, ZeigtBitteWarten) {
    TAllgAnzeigeForm form(nullptr);
    form.show();
    const QImage bild = Bildschirmfoto(form, "AllgAnzeigeForm");
    EXPECT_EQ(form.LabelMitte->text(), AnsiZuQString("Bitte warten..."));
    // The label shows the wait text, and the form is 241 pixels wide.
    EXPECT_EQ(form.width(), 241);
    EXPECT_FALSE(bild.isNull());
}
