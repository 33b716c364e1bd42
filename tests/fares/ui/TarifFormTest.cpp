// The ticket window "Ticketassistent" as a clerk meets it: opening (the fare table missing, a second
// opening, a first dialog cancelled), the painted answer with its kinds, counts and the hidden unnamed row,
// a search that misses fare rows, printing the answer to PDF and collecting it in the print tray.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <functional>

#include "fares/TarifAntwortBild.h"
#include "fares/TarifInfo.h"
#include "fares/ui/TarifEingabeDialog.h"
#include "fares/ui/TarifForm.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/OhneDrucker.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/XSitzung.h"
#include "tests/fares/TicketFahrpreise.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

std::string PdfText(const QString& pdf) {
    return AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

class TarifFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        GrundEinstellungen->TarifPeriode = 0;
        tabelle.Zeilen(0, Bereich9Preise(2.0, 5.0));
        Uebernehmen(tabelle);
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            if (a.Art == TModalArt::Dialog) {
                auto* dialog = qobject_cast<TTarifEingabeDialog*>(a.Dialog);
                if (!dialog || !dialogBedienen) return static_cast<int>(mrCancel);
                dialog->show();
                QApplication::processEvents();
                dialogBedienen(*dialog);
                return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk)
                                                             : static_cast<int>(mrCancel);
            }
            meldungen.push_back(a.Text);
            return antwort ? antwort(a) : static_cast<int>(mrOk);
        });
        pdf = DruckerAufPdf(druckOrdner);
        tray = TestDruckablage();
    }
    void TearDown() override {
        if (auto* f = Fenster()) delete f;
        tray.reset();
        antworter.reset();
        GlobaleObjekteFreigeben();
    }
    // The table becomes the program's fare table, read as the program reads it.
    static void Uebernehmen(TicketFahrpreise& t) {
        t.Laden();
        ::Fahrpreise->LoadFromFile(t.ordner.Text() + TFahrpreise::DateiName, "RUR");
    }
    static TTarifForm* Fenster() { return qobject_cast<TTarifForm*>(KomponenteSuchen("TarifForm")); }

    // The question 2 adults, 1 child, 2 trips in range 9 answered through the dialog.
    static void ZweiUndEins(TTarifEingabeDialog& d) {
        d.EditErwachsene->setValue(2);
        d.EditKinder->setValue(1);
        d.FahrtenAnzahlKnoepfe->button(1)->click();
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    }

    TicketFahrpreise tabelle;
    std::unique_ptr<ModalAntworter> antworter;
    std::function<void(TTarifEingabeDialog&)> dialogBedienen;
    std::function<int(TModalAnfrage&)> antwort;
    std::vector<std::string> meldungen;
    QTemporaryDir druckOrdner;
    QString pdf;
    std::unique_ptr<TDruckboxForm> tray;
};

std::vector<std::string> Texte(const std::vector<TTarifAntwortText>& antwort) {
    std::vector<std::string> t;
    for (const auto& a : antwort) t.push_back(a.Text);
    return t;
}

bool Enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

}  // namespace

// Without fares the window does not open.
TEST_F(TarifFormTest, OhneFahrpreiseKeinFenster) {
    ::Fahrpreise->Clear();
    TTarifEingabeDaten d;
    TarifFormOffnen(nullptr, true, &d);
    EXPECT_EQ(Fenster(), nullptr);
    EXPECT_EQ(meldungen,
              (std::vector<std::string>{"Die Einzelticket-Tarifauskunft ist nicht verfügbar. Es sind "
                                        "keine RUR-Fahrpreise vorhanden."}));
}

// A new window whose first dialog is cancelled goes again; an open window stays and runs the dialog again
// (restored when minimised), keeping its answer on "Abbrechen".
TEST_F(TarifFormTest, OeffnenAbbrechenUndZweitesOeffnen) {
    TTarifEingabeDaten d;
    d.Preisbereich = 9;
    TarifFormOffnen(nullptr, true, &d);
    QApplication::processEvents();
    EXPECT_EQ(Fenster(), nullptr) << "released after the cancelled first dialog";

    dialogBedienen = ZweiUndEins;
    TarifFormOffnen(nullptr, true, &d);
    TTarifForm* form = Fenster();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Daten.Erwachsene, 2);
    ASSERT_GT(form->Ergebnis.Count(), 0);
    const double summe = form->Ergebnis.Summe;
    form->showMinimized();
    dialogBedienen = [](TTarifEingabeDialog& dlg) { QTest::mouseClick(dlg.ButtonAbbrechen, Qt::LeftButton); };
    TarifFormOffnen(nullptr, true, &d);
    EXPECT_EQ(Fenster(), form);
    EXPECT_FALSE(form->isMinimized());
    EXPECT_DOUBLE_EQ(form->Ergebnis.Summe, summe);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(meldungen.empty());
}

// The painted answer: a supplement of three tickets shows "Pro Ticket (3 x)" and no count, one of a single
// ticket "1 x" and no kind; a row without a name is hidden but counted in the sum.
TEST_F(TarifFormTest, GemalteAntwort) {
    dialogBedienen = ZweiUndEins;
    TTarifEingabeDaten d;
    d.Preisbereich = 9;
    TarifFormOffnen(nullptr, true, &d);
    TTarifForm* form = Fenster();
    ASSERT_NE(form, nullptr);
    TicketFahrpreise zeilen;
    zeilen.Zeilen(0, {{"G10", 5.0, "Ganztagesticket Preisstufe 10"},
                      {"Z13", 1.2, "Zuschlag 1. Klasse"},
                      {"C13", 2.6, "Tageszuschlag"},
                      {"X", 0.5, ""}});
    const TFahrpreise& p = zeilen.Laden();
    auto zeile = [&](const char* stufe, int art, int faktor, int anzahl, double betrag) {
        auto z = std::make_unique<TTarifErgebnisZeile>();
        z->Art = static_cast<std::uint8_t>(art);
        z->Faktor = faktor;
        z->Anzahl = anzahl;
        z->Betrag = betrag;
        z->Fahrpreis = p.Find(stufe, 0);
        form->Ergebnis.Add(std::move(z));
    };
    form->Ergebnis.Clear();
    zeile("G10", 0, 1, 3, 15.0);
    zeile("Z13", 2, 3, 1, 3.6);
    zeile("C13", 2, 1, 1, 2.6);
    zeile("X", 0, 1, 1, 0.5);
    form->Ergebnis.Personen = 3;
    form->Ergebnis.Abschliessen();
    form->Daten.ErsteKlasse = true;
    const std::vector<std::string> texte = Texte(form->Antwort());
    EXPECT_TRUE(Enthaelt(texte, "Fahrten: 2 Fahrten (z. B. Hin/Rück)"));
    EXPECT_TRUE(Enthaelt(texte, "Preisbereich: 2 Ringe"));
    EXPECT_TRUE(Enthaelt(texte, "Mit SchnellBus / 1. Klasse"));
    EXPECT_TRUE(Enthaelt(texte, "Fahrgäste: 2 Erwachsene und 1 Kind"));
    EXPECT_TRUE(Enthaelt(texte, "Benötigte Tickets: "));
    EXPECT_TRUE(Enthaelt(texte, "Einmalig"));
    EXPECT_TRUE(Enthaelt(texte, "3 x"));
    EXPECT_TRUE(Enthaelt(texte, "Pro Ticket (3 x)"));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "1 x"), 1) << "the one-ticket supplement only";
    EXPECT_FALSE(Enthaelt(texte, "")) << "no text for the unnamed row";
    EXPECT_EQ(std::count(texte.begin(), texte.end(), " = "), 3) << "three lines shown";
    EXPECT_TRUE(Enthaelt(texte, "Summe: 21,70 " + TarifWaehrung()));
    EXPECT_TRUE(Enthaelt(texte, "Pro Person: 7,23 " + TarifWaehrung()));
    // The key box starts right of the unit price's closing bracket on every line (the unit price is the
    // text ending in ")" on the box's baseline), whatever the currency's width.
    {
        QImage bild(400, 100, QImage::Format_RGB32);
        TCanvas canvas(&bild);
        TEnhCanvas c(&canvas, ::SpecialCharacters);
        const std::vector<TTarifAntwortText> antwort = form->Antwort();
        TarifAntwortBeschreiben(c, form->Daten, form->Ergebnis, TTarifAntwortVorgaben{});  // sets the font
        int kaesten = 0;
        for (const TTarifAntwortText& kasten : antwort) {
            if (!kasten.Kasten) continue;
            ++kaesten;
            for (const TTarifAntwortText& a : antwort)
                if (!a.Kasten && a.Y == kasten.Y && !a.Text.empty() && a.Text.back() == ')') {
                    EXPECT_LE(a.X + c.EnhTextWidth(a.Text), kasten.KastenRechteck.Left) << a.Text;
                }
        }
        EXPECT_EQ(kaesten, 3);
    }
    // "&Farben verwenden" switches the colours off and on again.
    auto farbeVon = [&](const std::string& text) {
        for (const TTarifAntwortText& a : form->Antwort())
            if (a.Text == text) return a.Farbe;
        return TFarbe(-1);
    };
    EXPECT_TRUE(form->MenuItemFarbenVerwenden->isChecked());
    EXPECT_EQ(farbeVon("Mit SchnellBus / 1. Klasse"), TFarbe(0x000080));
    form->MenuItemFarbenVerwenden->trigger();
    EXPECT_FALSE(DesktopEinstellungen->TarifFarben);
    EXPECT_FALSE(form->MenuItemFarbenVerwenden->isChecked());
    EXPECT_EQ(farbeVon("Mit SchnellBus / 1. Klasse"), clWindowText);
    form->MenuItemFarbenVerwenden->trigger();
    EXPECT_TRUE(DesktopEinstellungen->TarifFarben);
    form->PanelAntwort->update();
    const QImage bild = Bildschirmfoto(*form, "TarifForm");
    EXPECT_GT(BildFarben(bild), 4);
}

// Missing fare rows: their messages, the error, an empty answer and the window enabled again.
TEST_F(TarifFormTest, FehlendeZeilenLeereAntwort) {
    std::vector<TTicketPreis> ohne;
    for (const TTicketPreis& z : Bereich9Preise(2.0, 5.0))
        if (z.Stufe != "G10" && z.Stufe != "10") ohne.push_back(z);
    TicketFahrpreise t;
    t.Zeilen(0, ohne);
    Uebernehmen(t);
    dialogBedienen = ZweiUndEins;
    TTarifEingabeDaten d;
    d.Preisbereich = 9;
    TarifFormOffnen(nullptr, true, &d);
    TTarifForm* form = Fenster();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(meldungen,
              (std::vector<std::string>{"Fahrpreis für Preisstufe 10 in Tarifperiode 0 nicht gefunden.",
                                        "Fahrpreis für Preisstufe G10 in Tarifperiode 0 nicht gefunden.",
                                        "In der Ticketliste fehlen Tickets."}));
    EXPECT_EQ(form->Ergebnis.Count(), 0);
    EXPECT_TRUE(form->isEnabled());
    const std::vector<std::string> texte = Texte(form->Antwort());
    EXPECT_TRUE(Enthaelt(texte, "Fahrgäste: 2 Erwachsene und 1 Kind")) << "the inputs stay";
    EXPECT_FALSE(Enthaelt(texte, "Benötigte Tickets: "));
}

// Printed to PDF: title, the question, the tickets and the disclaimer with the price list's date.
TEST_F(TarifFormTest, DruckenAlsPdf) {
    dialogBedienen = ZweiUndEins;
    TTarifEingabeDaten d;
    d.Preisbereich = 9;
    TarifFormOffnen(nullptr, true, &d);
    TTarifForm* form = Fenster();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->SpeedButtonDrucken, Qt::LeftButton);
    const std::string text = PdfText(pdf);
    for (const char* t : {"Tarifauskunft für 2 Fahrten (Hin- und Rückfahrt) im Bereich \"2 Tarifringe\"",
                          "Fahrt an Montagen bis Freitagen auch zwischen 6 und 9 Uhr",
                          "2 Erwachsene und 1 Kind unter 15 Jahren",
                          "Benötigte Tickets:", "RUR-Tarif, Preisstand 1.1.2026, Angaben ohne Gewähr"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    EXPECT_NE(text.find("Summe:"), std::string::npos);
    // The second class in print, with two blanks, from fare period 20 on; before, the SchnellBus text.
    form->Tarifperiode = 20;
    form->Drucken(false);
    // (pdftotext joins the two blanks; the printed text has them.)
    EXPECT_NE(PdfText(pdf).find("2. Klasse"), std::string::npos);
    EXPECT_EQ(TarifKlassenText(form->Daten, 20, true), "2.  Klasse");
    EXPECT_EQ(TarifKlassenText(form->Daten, 20, false), "2. Klasse");
    EXPECT_EQ(TarifKlassenText(form->Daten, 19, true), "Ohne SchnellBus / 1. Klasse");
    // The button prints without the print dialog; the menu asks.
    int dialoge = 0;
    antwort = [&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) ++dialoge;
        return static_cast<int>(mrOk);
    };
    form->MenuItemDrucken->trigger();
    EXPECT_EQ(dialoge, 1);
}

// Without any printer the button "Dr" (printing without the dialog) shows the print dialog all the same:
// cancelled, nothing is printed and nothing said, the window stays open; answered with a PDF file, the
// answer is printed into it.
TEST_F(TarifFormTest, DruckenOhneDruckerUeberDenDruckdialog) {
    dialogBedienen = ZweiUndEins;
    TTarifEingabeDaten d;
    d.Preisbereich = 9;
    TarifFormOffnen(nullptr, true, &d);
    TTarifForm* form = Fenster();
    ASSERT_NE(form, nullptr);
    if (!DruckerOhneDateiUndOhneDrucker()) GTEST_SKIP() << "auf diesem Rechner ist ein Drucker installiert";
    meldungen.clear();
    int dialoge = 0;
    antwort = [&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) ++dialoge;
        return static_cast<int>(mrCancel);
    };
    EXPECT_NO_THROW(QTest::mouseClick(form->SpeedButtonDrucken, Qt::LeftButton));
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(meldungen.size(), 1u) << "the print dialog, no message";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(EnhPrinter().Printing());
    Bildschirmfoto(*form, "TarifFormOhneDrucker");

    const QString datei = druckOrdner.filePath(QStringLiteral("tarif.pdf"));
    antwort = [&](TModalAnfrage& a) { return DruckdialogInDatei(a, datei); };
    QTest::mouseClick(form->SpeedButtonDrucken, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_NE(PdfText(datei).find("Tarifauskunft"), std::string::npos) << PdfText(datei);
    EXPECT_FALSE(EnhPrinter().Printing());
}

// The same on a real X display under a window manager (Xvfb and openbox), where the print system of the
// platform answers instead of the offscreen one: the test program runs the case as a child there.
TEST(TarifFormMitFensterverwaltung, DruckenOhneDruckerUnterOpenbox) {
    XSitzung x;
    if (!x.Verfuegbar) GTEST_SKIP() << x.Grund;
    const std::string ausgabe = x.TestsAlsKind(QStringLiteral("TarifFormTest.DruckenOhneDrucker*"));
    EXPECT_EQ(ausgabe.find("SKIPPED"), std::string::npos) << ausgabe;
}

// Collected in the print tray with its list text; the same question and answer again make the tray ask.
TEST_F(TarifFormTest, InDieDruckablage) {
    dialogBedienen = ZweiUndEins;
    TTarifEingabeDaten d;
    d.Preisbereich = 9;
    TarifFormOffnen(nullptr, true, &d);
    TTarifForm* form = Fenster();
    ASSERT_NE(form, nullptr);
    form->MenuItemInDruckablage->trigger();
    ASSERT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(QStringZuAnsi(tray->Liste->item(0)->text()),
              "Tarifauskunft: 2 Fahrten in 2 Ringe vor 9.00 Uhr, 2 Erw. + 1 K., 0 F., ohne SchnellBus/1.Kl., "
              "ohne R-Bahn");
    EXPECT_TRUE(meldungen.empty());
    antwort = [](TModalAnfrage&) { return static_cast<int>(mrNo); };
    QTest::mouseClick(form->SpeedButtonInDruckablage, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("bereits in der Druckablage"), std::string::npos) << meldungen[0];
    EXPECT_EQ(tray->Liste->count(), 1);
    EXPECT_TRUE(form->MenuItemDruckablageDrucken->isEnabled());
}

// The identity of a print object, by its formula.
TEST(TarifInfoTest, KennungNachFormel) {
    struct Fall {
        int a, c, b, bereich, fahrten, uhrzeit;
        bool erste, rbahn;
        double summe, proPerson;
    };
    const Fall faelle[] = {{1, 0, 0, 9, 1, 0, false, false, 5.0, 5.0},
                           {2, 3, 1, 10, 6, 1, true, true, 21.7, 4.34}};
    for (const Fall& f : faelle) {
        TTarifInfo info;
        info.Daten.Erwachsene = f.a;
        info.Daten.Kinder = f.c;
        info.Daten.Fahrrader = f.b;
        info.Daten.Preisbereich = static_cast<std::uint8_t>(f.bereich);
        info.Daten.Fahrten = f.fahrten;
        info.Daten.UhrzeitTag = f.uhrzeit;
        info.Daten.ErsteKlasse = f.erste;
        info.Daten.RBahn = f.rbahn;
        info.Ergebnis.Summe = f.summe;
        info.Ergebnis.ProPerson = f.proPerson;
        info.KennungBerechnen();
        const long long erwartet = 6LL * f.a * f.a + 2 * f.bereich + 4 * f.fahrten + 8 * (f.uhrzeit + 3) +
                                   16 * (f.erste + 1) + 32 * (f.rbahn + 1) + 13LL * f.c * f.c +
                                   14LL * f.b * f.b + std::llround(f.summe * 100) +
                                   std::llround(f.proPerson * 1000);
        EXPECT_EQ(info.Kennung, erwartet);
    }
}
