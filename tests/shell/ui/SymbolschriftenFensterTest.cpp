// The windows on the sample with the program's own fonts installed as the main window installs them: the
// search window's status marks, the marks of the result window's journey list and the departure-area
// legend show their pictograms (screenshots kept), and look different without the fonts; a journey
// printed through the print dialog and shown in the print tray's preview keeps its symbols.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QRawFont>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <regex>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckVorschauForm.h"
#include "foundation/zeit/Datum.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/haltestelle/AbfahrtsbereichLegende.h"
#include "shell/haltestelle/Stationsplaene.h"
#include "shell/ui/anfrage/VerbindungSuchenForm.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "shell/ui/haltestelle/StationsplanFenster.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/ui/haltestelle/StationsplanFensterFaenger.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/AbBereichListe.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

class SymbolschriftenFensterTest : public ::testing::Test {
protected:
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};

    void SetUp() override {
        ASSERT_EQ(ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false),
                  "");
        ASSERT_TRUE(SymbolSchriftenBereit());
        wunsch = BeispielWunsch(umgebung);
        altePumpe = EreignisPumpeSetzen([this] {
            QCoreApplication::processEvents();
            if (BeimPumpen) BeimPumpen();
        });
    }
    void TearDown() override {
        EreignisPumpeSetzen(altePumpe);
        wunsch.reset();
    }

    void Suchen(TVerbindungSuchenForm& form) {
        form.Zurucksetzen();
        form.Fahrtwunsch = wunsch.get();
        form.AlteKombinationen = &alte;
        form.FertigeKombinationen = &fertige;
        form.Fahrten = &fahrten;
        form.show();
        form.Suchen(0, false);
    }

    // The result window filled with the journeys of the sample's request, as the search hands them over.
    bool ErgebnisFuellen(TFahrtenAusgabeForm& form) {
        {
            TVerbindungSuchenForm suche(umgebung);
            Suchen(suche);
        }
        if (fahrten.Count() < 2) return false;
        form.Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) {
            return std::string();
        };
        form.Ausgabe().Fahrtwunsch = wunsch.get();
        form.ListeWaehlen(false);
        for (int i = 0; i < fahrten.Count(); ++i)
            form.Ausgabe().FahrtenSuchergebnis.Add(fahrten.GetItem(i)->Clone());
        return true;
    }

    // The label shows its mark as a character of the marks font.
    static void ZeigtZeichen(const QLabel* label, TSuchMarke marke) {
        EXPECT_EQ(label->font().family(), AnsiZuQString(ZeichenSchriftName))
            << label->objectName().toStdString();
        ASSERT_EQ(label->text(), AnsiZuQString(std::string(1, static_cast<char>(marke))));
        EXPECT_TRUE(QRawFont::fromFont(label->font()).supportsCharacter(label->text().at(0)));
    }

    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    TFahrten fahrten;
    std::function<void()> BeimPumpen;

private:
    TPumpFunktion altePumpe;
};

}  // namespace

TEST_F(SymbolschriftenFensterTest, SuchfensterZeigtSeineMarkenInDerZeichenschrift) {
    TVerbindungSuchenForm form(umgebung);
    ZeigtZeichen(form.LabelLinienAnz[9], smOffen);
    bool fotografiert = false;
    BeimPumpen = [&] {
        if (!fotografiert && form.LabelPrufenStatus->text() == SuchMarkeText(smLaeuft) &&
            form.LabelLinienAnz[0]->text() != SuchMarkeText(smOffen) &&
            !form.LabelLinienAnz[0]->text().isEmpty()) {
            ZeigtZeichen(form.LabelSuchenStatus, smFertig);
            ZeigtZeichen(form.LabelPrufenStatus, smLaeuft);
            const QImage bild = Bildschirmfoto(form, "VerbindungSuchenForm_Symbole");
            EXPECT_GT(BildFarben(bild), 3);
            fotografiert = true;
        }
    };
    Suchen(form);
    EXPECT_TRUE(fotografiert);
    ZeigtZeichen(form.LabelRechnenStatus, smFertig);

    // Without the marks font the same marks are Unicode signs in the window's font.
    TmpFont3->Remove();
    EXPECT_EQ(SuchMarkeText(smFertig), QStringLiteral("\u2713"));
    SuchMarkeZeigen(form.LabelRechnenStatus, smFertig);
    EXPECT_NE(form.LabelRechnenStatus->font().family(), AnsiZuQString(ZeichenSchriftName));
    EXPECT_EQ(form.LabelRechnenStatus->text(), QStringLiteral("\u2713"));
}

TEST_F(SymbolschriftenFensterTest, ErgebnisfensterMarkenAusDerZeichenschrift) {
    TFahrtenAusgabeForm form(umgebung);
    ASSERT_TRUE(ErgebnisFuellen(form));
    // The first journey marked for the collection, the second locked.
    form.Ausgabe().FahrtenSuchergebnis.GetItem(0)->FahrtDaten.Flags = FahrtFlagSammlung;
    form.Ausgabe().FahrtenSuchergebnis.GetItem(1)->FahrtDaten.Flags = FahrtFlagGesperrt;
    form.resize(760, 460);
    ModalAntworter antworter(mrOk);
    form.show();
    form.NachSucheZeigen();
    QApplication::processEvents();
    const QImage bild = Bildschirmfoto(form, "FahrtenAusgabeForm_Symbole");
    EXPECT_GT(BildFarben(bild), 5);

    // The marks column of the first two rows: a green and a red filled circle where the journeys are
    // marked and locked, small silver ones where they are not.
    const QImage liste = form.ListBoxFahrten->viewport()->grab().toImage();
    int gruen = 0, rot = 0, silber = 0;
    for (int zeile = 0; zeile < 2; ++zeile) {
        const QRect r = form.ListBoxFahrten->visualItemRect(form.ListBoxFahrten->item(zeile));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = 0; x < 40; ++x) {
                const QColor c = liste.pixelColor(x, y);
                gruen += c.green() > 100 && c.red() < 40 && c.blue() < 40;
                rot += c.red() > 200 && c.green() < 40 && c.blue() < 40;
                silber += c.red() > 150 && c.red() < 220 && c.red() == c.green() && c.green() == c.blue();
            }
    }
    EXPECT_GT(gruen, 15);
    EXPECT_GT(rot, 15);
    EXPECT_GT(silber, 4);
}

TEST_F(SymbolschriftenFensterTest, AbfahrtsbereichLegendeMitSymbolen) {
    const std::int32_t hbf = Haltestellen->NummerVonName("Rabenwald Hbf");
    ASSERT_GT(hbf, 0);
    const std::string daten = ProgrammVerzeichnis + "DATA\\";
    const QImage plan = StationsplanLaden(TPlanArt::Abfahrtsbereiche, hbf, *Haltestellen, daten);
    ASSERT_FALSE(plan.isNull());
    const auto eintraege = AbBereichEintraege(hbf, *AbBereichListe, *Haltestellen);
    ASSERT_FALSE(eintraege.empty());
    const QImage mit = AbfahrtsbereichePlanMitLegende(plan, eintraege);
    EXPECT_GT(mit.height(), plan.height());

    ModalAntworter antworter(mrOk);
    StationsplanFensterFaenger faenger;
    QWidget* form = AbfahrtsbereichePlanZeigen(hbf, daten);
    ASSERT_NE(form, nullptr);
    Bildschirmfoto(*form, "AbfahrtsbereichePlan_Symbole");
    EXPECT_TRUE(antworter.Anfragen.empty());
    form->close();

    // The areas are framed letter symbols in their colour; without the fonts the legend is drawn with
    // the substitutes and looks different.
    TmpFont1->Remove();
    TmpFont2->Remove();
    ASSERT_FALSE(SymbolSchriftenBereit());
    const QImage ohne = AbfahrtsbereichePlanMitLegende(plan, eintraege);
    ASSERT_EQ(ohne.width(), mit.width());
    EXPECT_NE(
        ohne.copy(0, plan.height(), ohne.width(), std::min(ohne.height(), mit.height()) - plan.height()),
        mit.copy(0, plan.height(), mit.width(), std::min(ohne.height(), mit.height()) - plan.height()));
}

// The journey printed from the result window through the print dialog into a PDF file, as a user prints
// it: the heading's arrow between start and destination and the symbols of the legs are drawn in the
// symbol font, which the file embeds. Put into the print tray, the journey's preview draws the same
// symbols: its page is not the one drawn without the symbol table, from the heading's line on.
TEST_F(SymbolschriftenFensterTest, FahrtImDruckUndInDerVorschauMitPfeil) {
    TFahrtenAusgabeForm form(umgebung);
    ASSERT_TRUE(ErgebnisFuellen(form));
    const auto tray = TestDruckablage();
    form.show();
    {
        ModalAntworter antworter(mrOk);
        form.NachSucheZeigen();
    }
    QApplication::processEvents();
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("fahrt.pdf"));
    ASSERT_TRUE(DurchDenDruckdialogInDatei([&] { form.Aktion("MenuItemFahrtDrucken")->trigger(); }, pdf));
    EXPECT_TRUE(PdfEingebetteteSchriften(pdf).contains("OPNVSymbole"))
        << Ausfuehren(QStringLiteral("pdffonts"), {pdf});
    const std::string text =
        AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(std::regex_search(text, std::regex("Rabenwald Marktplatz +[^ \\n]+ +Ostermünde Hafen")))
        << text.substr(0, 400);
    EXPECT_FALSE(PdfSeiteAlsBild(pdf, "Fahrt_Druckdialog", 70).isNull());

    form.Aktion("MenuItemFahrtInDruckablage")->trigger();
    ASSERT_EQ(tray->Liste->count(), 1);
    QImage mit, ohne;
    TPrintData rahmen;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* v = qobject_cast<TDruckVorschauForm*>(a.Dialog);
            if (!v) return static_cast<int>(mrCancel);
            v->show();
            mit = v->Bild.copy();
            Bildschirmfoto(*v, "Druckvorschau_Fahrt");
            // The same page without the symbol table, paged away and back.
            DrucksymboltabelleSetzen(nullptr);
            QTest::mouseClick(v->ButtonNachsteSeite, Qt::LeftButton);
            QTest::mouseClick(v->ButtonVorigeSeite, Qt::LeftButton);
            DrucksymboltabelleSetzen(SpecialCharacters);
            ohne = v->Bild.copy();
            rahmen = *v->Objekte->PrintData;
            return static_cast<int>(mrOk);
        });
        QTest::mouseClick(tray->SpeedButtonVorschau, Qt::LeftButton);
    }
    ASSERT_FALSE(mit.isNull());
    ASSERT_EQ(mit.size(), ohne.size());
    ASSERT_GT(rahmen.LineHeight, 0);
    int ersteAndere = -1;
    for (int y = 0; y < mit.height() && ersteAndere < 0; ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                ersteAndere = y;
                break;
            }
    ASSERT_GE(ersteAndere, 0) << "the preview draws no symbols";
    // The journey's heading is the first line under the rule that closes the page head; the first symbol
    // of the page, the arrow, stands in it.
    auto regel = [&](int y) {
        int dunkel = 0;
        for (int x = rahmen.FrameLeft; x < rahmen.FrameRight; ++x) dunkel += qGray(mit.pixel(x, y)) < 128;
        return dunkel > (rahmen.FrameRight - rahmen.FrameLeft) * 9 / 10;
    };
    int kopfRegel = rahmen.FrameTop;
    while (kopfRegel < mit.height() && regel(kopfRegel)) ++kopfRegel;   // the frame's top edge
    while (kopfRegel < mit.height() && !regel(kopfRegel)) ++kopfRegel;  // the page head
    EXPECT_GT(ersteAndere, kopfRegel);
    EXPECT_LT(ersteAndere, kopfRegel + 2 * rahmen.LineHeight);
}
