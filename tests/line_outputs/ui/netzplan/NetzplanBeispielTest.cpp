// The plan viewer on the sample timetable system as the program opens it: the main window's items of
// "&Informationen" (one per information graphic) and "Übersicht Tarifringe", the place chooser's network-plan
// button choosing a stop by a click on the plan, and the stop's access and departure-areas plans in
// TZugangsplanForm.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "line_outputs/netzplan/NetzplanKoordinaten.h"
#include "line_outputs/ui/netzplan/NetzplanFensterAnmelden.h"
#include "line_outputs/ui/netzplan/NetzplanForm.h"
#include "line_outputs/ui/netzplan/ZugangsplanForm.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/haltestelle/StationsplanFenster.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/ui/FahrplanFensterAnmelden.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace fs = std::filesystem;

namespace {

// Copies the sample system per test and clears the line-output services, so the plan viewer is
// unregistered until a test registers it; TearDown restores the saved table.
class NetzplanBeispielTest : public ::testing::Test {
protected:
    void SetUp() override {
        BeispielKopieren(fs::path(programm.path().toStdString()));
        altLinien = LinienausgabeDienste();
        LinienausgabeDienste() = TLinienausgabeDienste();
    }
    void TearDown() override { LinienausgabeDienste() = altLinien; }

    // Runs the test body in the program with its main window and frees every plan window before
    // the run ends.
    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), [&](TMainForm& f) {
            imFenster(f);
            FensterFreigeben<TNetzplanForm>();
        });
    }

    // Builds and sends a synthetic mouse event synchronously; a move carries no button, a press
    // carries the left button in both fields, and a release names the left button while the
    // held-buttons field is empty, as Qt reports it after release.
    static void Maus(QWidget* w, QEvent::Type art, QPoint pos) {
        const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons knoepfe =
            art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
        QMouseEvent e(art, QPointF(pos), QPointF(w->mapToGlobal(pos)), knopf, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Keeps menu order and picks entries by the name prefix only, so the separator and other items
    // are skipped and index n matches graphic n.
    static std::vector<QAction*> GrafikEintraege(QMenu* menu) {
        std::vector<QAction*> r;
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith(QStringLiteral("MenuItemGrfInf"))) r.push_back(a);
        return r;
    }

    // Counts every top-level plan window, visible or not, to check that an item reuses an open
    // window instead of opening another.
    static int OffeneNetzplaene() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TNetzplanForm*>(w)) ++n;
        return n;
    }

    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    WartenAufgezeichnet warten;
    TLinienausgabeDienste altLinien;
};

TEST_F(NetzplanBeispielTest, InformationenJeGrafikUndTarifringe) {
    std::vector<std::string> meldungen;
    // Each modal request is answered with mrNo; message texts are kept so the last check can show
    // the first.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrNo);
    });
    Starten([&](TMainForm& f) {
        meldungen.clear();
        // The sample system has exactly two information graphics, which the item checks below rely
        // on.
        ASSERT_NE(InfoGrafiken, nullptr);
        ASSERT_EQ(InfoGrafiken->Count(), 2);
        QAction* ringe = f.findChild<QAction*>(QStringLiteral("ActionFahrkartenTarifringe"));
        ASSERT_NE(ringe, nullptr);

        // Before the viewer registers: the items are there, disabled.
        f.AktionenAktualisieren();
        // Items exist before registration but stay disabled.
        std::vector<QAction*> eintraege = GrafikEintraege(f.MenuInformationen);
        ASSERT_EQ(eintraege.size(), 2u);
        EXPECT_FALSE(eintraege[0]->isEnabled());
        EXPECT_FALSE(ringe->isEnabled());

        NetzplanFensterAnmelden();
        f.AktionenAktualisieren();
        // Refreshing twice checks that the items are rebuilt, not appended: the count must still
        // be 2.
        f.AktionenAktualisieren();  // built anew, not twice
        eintraege = GrafikEintraege(f.MenuInformationen);
        ASSERT_EQ(eintraege.size(), 2u);
        const QList<QAction*> alle = f.MenuInformationen->actions();
        // The graphic items must sit right after the separator NInfoGrafiken; for n = 1 the
        // expected position is trenner + 2.
        const auto trenner = alle.indexOf(f.NInfoGrafiken);
        ASSERT_GE(trenner, 0);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(eintraege[n]->objectName(), QStringLiteral("MenuItemGrfInf") + QString::number(n));
            EXPECT_EQ(alle.indexOf(eintraege[n]), trenner + 1 + n) << n;
            EXPECT_EQ(QStringZuAnsi(eintraege[n]->text()), InfoGrafiken->Items(n)->TITEL);
            EXPECT_TRUE(eintraege[n]->isEnabled());
        }
        EXPECT_EQ(QStringZuAnsi(eintraege[0]->text()), "Liniennetz Rabenwalder Land");
        EXPECT_EQ(QStringZuAnsi(eintraege[1]->text()), "Tarifringe Rabenwalder Land");

        // The network plan: the PNG with its hot spots.
        eintraege[0]->trigger();
        // The plan window is found by its name, the prefix plus the graphic index, here 0.
        auto* netz = qobject_cast<TNetzplanForm*>(KomponenteSuchen("InfoGrafikForm0"));
        ASSERT_NE(netz, nullptr);
        EXPECT_EQ(QStringZuAnsi(netz->windowTitle()), "Liniennetz Rabenwalder Land - Quorada");
        EXPECT_FALSE(netz->Bild().isNull());
        EXPECT_GT(netz->Koordinaten().Count(), 30);
        const TNetzplanKoordinate* markt =
            netz->Koordinaten().FindHSt(Haltestellen->NummerVonName("Rabenwald Marktplatz"));
        ASSERT_NE(markt, nullptr);
        EXPECT_EQ(markt->Name, "Rabenwald Marktplatz");
        // Events are processed so the plan widget is laid out before the hover is sent at the
        // stop's coordinates.
        QApplication::processEvents();
        // Moving the mouse onto a stop's hot spot sets the plan's tooltip to that stop's name.
        Maus(netz->ImageNetzplan, QEvent::MouseMove, QPoint(markt->X, markt->Y));
        EXPECT_EQ(QStringZuAnsi(netz->ImageNetzplan->toolTip()), "Rabenwald Marktplatz");
        Bildschirmfoto(netz, "Netzplan_Beispiel_Liniennetz");

        // "Übersicht Tarifringe" opens the ring plan (the JPEG), the item of its row finds it again.
        ASSERT_TRUE(ringe->isEnabled());
        ringe->trigger();
        // The tariff-ring item opens graphic 1, a plan with no hot spots at all.
        auto* ring = qobject_cast<TNetzplanForm*>(KomponenteSuchen("InfoGrafikForm1"));
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(QStringZuAnsi(ring->windowTitle()), "Tarifringe Rabenwalder Land - Quorada");
        EXPECT_EQ(ring->Bild().size(), QSize(800, 600));
        EXPECT_EQ(ring->Koordinaten().Count(), 0);
        // Triggering the graphic's own menu item must find the same window again, so there are
        // still only two plans open.
        eintraege[1]->trigger();
        EXPECT_EQ(KomponenteSuchen("InfoGrafikForm1"), ring);
        EXPECT_EQ(OffeneNetzplaene(), 2);
        QApplication::processEvents();
        Bildschirmfoto(ring, "Netzplan_Beispiel_Tarifringe");
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0]);
    });
}

// The line-timetable window's network-plan command and button open the plan of function 1.
TEST_F(NetzplanBeispielTest, NetzplanAusDemFahrplanfenster) {
    // Every modal request is answered with mrNo.
    ModalAntworter antworter(mrNo);
    // Both windows are registered before the start so the timetable window's plan command and
    // button are enabled.
    FahrplanFensterAnmelden();
    NetzplanFensterAnmelden();
    Starten([&](TMainForm& f) {
        ASSERT_TRUE(f.ActionFahrplane->isEnabled());
        f.ActionFahrplane->trigger();
        ASSERT_EQ(FahrplanfensterAnzahl(), 1);
        TFahrplanForm* fahrplan = FahrplanfensterListe().front();
        QAction* befehl = fahrplan->Aktion("MenuItemUSAPlan");
        ASSERT_NE(befehl, nullptr);
        EXPECT_EQ(QStringZuAnsi(befehl->text()), "&Liniennetzplan");
        ASSERT_TRUE(befehl->isEnabled());
        ASSERT_TRUE(fahrplan->SpeedButtonUSAPlan->isEnabled());
        // The button opens graphic 0; the command then reuses that window, so only one plan is
        // open.
        QTest::mouseClick(fahrplan->SpeedButtonUSAPlan, Qt::LeftButton);
        auto* netz = qobject_cast<TNetzplanForm*>(KomponenteSuchen("InfoGrafikForm0"));
        ASSERT_NE(netz, nullptr);
        EXPECT_TRUE(netz->isVisible());
        befehl->trigger();
        EXPECT_EQ(OffeneNetzplaene(), 1);
        fahrplan->close();
    });
    // The fixture restores only the line services, so the timetable-window services registered
    // here are reset by hand.
    FahrplanFensterDienste() = TFahrplanFensterDienste();
}

TEST_F(NetzplanBeispielTest, OrtswahlPerKlickAufDenPlan) {
    std::int32_t markt = -1;
    bool gezeigt = false;
    // The plan is shown as a modal dialog; non-plan dialogs and a missing stop are cancelled. The
    // click lands 2 pixels right of and 2 above the stop, checking that a near miss still picks
    // it, and the form's result after the click becomes the dialog's answer.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* form = qobject_cast<TNetzplanForm*>(a.Dialog);
        if (!form) return static_cast<int>(mrCancel);
        gezeigt = true;
        form->show();
        const TNetzplanKoordinate* k = form->Koordinaten().FindHSt(markt);
        if (!k) return static_cast<int>(mrCancel);
        Maus(form->ImageNetzplan, QEvent::MouseButtonPress, QPoint(k->X + 2, k->Y - 2));
        Maus(form->ImageNetzplan, QEvent::MouseButtonRelease, QPoint(k->X + 2, k->Y - 2));
        Bildschirmfoto(form, "Netzplan_Beispiel_Ortswahl");
        return form->result();
    });
    Starten([&](TMainForm&) {
        NetzplanFensterAnmelden();
        // The stop number is looked up inside the run, where the stops are loaded; the responder
        // reads it by reference when the plan opens.
        markt = Haltestellen->NummerVonName("Rabenwald Marktplatz");
        THaltestellenDialog dialog;
        dialog.Vorbereiten(0, "Ort", false);
        ASSERT_TRUE(dialog.ButtonUSAPlan->isEnabled());
        EXPECT_EQ(QStringZuAnsi(dialog.ButtonUSAPlan->text()), "Liniennetz&plan...");
        QTest::mouseClick(dialog.ButtonUSAPlan, Qt::LeftButton);
        EXPECT_TRUE(gezeigt);
        // The chosen entry must be the stop clicked on the plan.
        const THStWahlEintrag* gewaehlt = dialog.Liste().AktEintrag();
        ASSERT_NE(gewaehlt, nullptr);
        EXPECT_EQ(gewaehlt->Nummer, markt);
    });
}

TEST_F(NetzplanBeispielTest, ZugangsplanUndAbfahrtsbereicheImPlanfenster) {
    std::vector<TModalArt> arten;
    // Print requests get mrOk so printing goes ahead, all others mrNo; each request's kind is
    // recorded so the print step can check it raised exactly one.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        arten.push_back(a.Art);
        return static_cast<int>(a.Art == TModalArt::Drucken ? mrOk : mrNo);
    });
    Starten([&](TMainForm&) {
        // The station-plan windows are available only once the plan viewer has registered.
        EXPECT_FALSE(StationsplanFensterVorhanden());
        NetzplanFensterAnmelden();
        ASSERT_TRUE(StationsplanFensterVorhanden());
        ASSERT_NE(DesktopEinstellungen, nullptr);
        const std::int32_t hbf = Haltestellen->NummerVonName("Rabenwald Hbf");
        const std::string daten = ProgrammVerzeichnis + "DATA\\";
        // A QPointer turns null when the window is deleted, which the close check below relies on.
        QPointer<TZugangsplanForm> zugang = qobject_cast<TZugangsplanForm*>(ZugangsplanZeigen(hbf, daten));
        ASSERT_TRUE(zugang);
        EXPECT_EQ(zugang->objectName(), QStringLiteral("ZugangsplanForm"));
        EXPECT_EQ(QStringZuAnsi(zugang->windowTitle()), "Zugangsplan Rabenwald Hbf - Quorada");
        EXPECT_EQ(zugang->SymbolName(), "QDZUGANGSPLANICON");
        EXPECT_EQ(zugang->HilfeKontext(), 452);
        EXPECT_TRUE(zugang->SpeedButtonHilfe->isVisible());
        EXPECT_EQ(zugang->Druckausrichtung, 1);
        EXPECT_EQ(zugang->Bild().size(), QSize(640, 420));
        EXPECT_TRUE(zugang->isVisible());
        QApplication::processEvents();
        Bildschirmfoto(zugang.data(), "ZugangsplanForm_Beispiel");
        // Closing frees the window and keeps its place in the access-plan record.
        zugang->move(40, 50);
        zugang->close();
        // The test expects close to schedule deletion; delivering the posted deferred deletes runs
        // it now, so the pointer is null and the moved position has been stored.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(zugang);
        EXPECT_EQ(DesktopEinstellungen->ZgPlanForm.GetBounds().Left, 40);

        // Searches every stop for the departure-areas plan "ABB-MARKT", skipping empty entries;
        // markt stays -1 if none matches, which the next assertion catches.
        std::int32_t markt = -1;
        for (int i = 0; i < Haltestellen->Count(); ++i)
            if (Haltestellen->Items(i) && Haltestellen->Items(i)->AbfahrtsbereichePlan == "ABB-MARKT")
                markt = Haltestellen->Items(i)->Nummer;
        ASSERT_GT(markt, 0);
        QPointer<TZugangsplanForm> bereiche =
            qobject_cast<TZugangsplanForm*>(AbfahrtsbereichePlanZeigen(markt, daten));
        ASSERT_TRUE(bereiche);
        EXPECT_EQ(bereiche->HilfeKontext(), 453);
        EXPECT_EQ(bereiche->Druckausrichtung, 0);
        ASSERT_TRUE(bereiche->OnDrucken);
        EXPECT_GT(bereiche->Bild().height(), 360);  // the plan and its legend
        QApplication::processEvents();
        Bildschirmfoto(bereiche.data(), "AbfahrtsbereicheForm_Beispiel");
        // Printing runs the shell's print of the plan with its legend, portrait.
        QTemporaryDir pdfOrdner;
        // The returned path is the PDF whose title and page size are read with pdfinfo after
        // printing.
        const QString pdf = DruckerAufPdf(pdfOrdner);
        arten.clear();
        QTest::mouseClick(bereiche->SpeedButtonDrucken, Qt::LeftButton);
        ASSERT_EQ(arten.size(), 1u);
        EXPECT_EQ(arten[0], TModalArt::Drucken);
        const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_EQ(PdfFeld(info, "Title"), "Abfahrtsbereiche ABB-MARKT");
        // A4 is 595 points wide, so a page size beginning with 595 shows the portrait layout.
        EXPECT_EQ(PdfFeld(info, "Page size").find("595"), 0u) << PdfFeld(info, "Page size");
        bereiche->close();
    });
}

}  // namespace
