// The output commands of the timetable window offscreen: disabled while their outputs are not registered,
// enabled once they are; the running-time booklet printed to PDF; and, on the sample run as the program
// runs, a plan opened from the main window, changed in edit mode, saved and opened again, checked with
// qdtool, and the stop timetable of a row shown and printed once the stop timetables are registered.
// Screenshots of the windows, menus and stand-in views are kept.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <filesystem>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/EnhPrinter.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ausgaben/FahrplanAusgaben.h"
#include "timetable_window/ausgaben/HStPlanAnzeige.h"
#include "timetable_window/ui/FahrplanAusgabeBefehle.h"
#include "timetable_window/ui/FahrplanFensterAnmelden.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace fs = std::filesystem;

namespace {

// Converts a Qt string into the 1252 std::string that the title checks compare against.
std::string T(const QString& text) {
    return QStringZuAnsi(text);
}

// Closes every timetable window and answers any question asked while closing with No. Pending
// deferred deletes are then delivered, so the closed windows are destroyed before the next test or
// window count.
void AlleSchliessen() {
    ModalAntworter nein(mrNo);
    for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An output counts as enabled if its QAction is. A name with no action is looked up as a child
// tool button, and a name that matches neither counts as disabled.
bool Aktiv(TFahrplanForm& f, const char* name) {
    if (QAction* a = f.Aktion(name)) return a->isEnabled();
    auto* k = f.findChild<QToolButton*>(QString::fromLatin1(name));
    return k && k->isEnabled();
}

class Leer : public TDruckObjekt {};

// Stand-ins for every output slot; each only records that it ran.
void AlleAusgabenAnmelden(std::vector<std::string>& protokoll) {
    TFahrplanAusgabeDienste& d = FahrplanAusgabeDienste();
    d.HStPlanDialogAusfuhren = [&](THStPlanEinstellungen&, bool, std::int32_t, const std::string&, bool) {
        protokoll.push_back("HStPlanDialog");
        return true;
    };
    // Any filter warning is answered with OK.
    d.HStPlanFilterWarnung = [](const THStPlanEinstellungen&) { return static_cast<int>(mrOk); };
    d.HStPlaeneDrucken = [&](const THStPlanEinstellungen&, const TLinienPlan&, int, const std::vector<int>&,
                             bool, const std::vector<std::string>*, const std::string&,
                             int) { protokoll.push_back("HStPlaeneDrucken"); };
    d.AbAnPlanDialogAusfuhren = [](bool, TAbAnPlanEinstellungen&, TAbAnPlanAuftrag&) { return true; };
    d.AbAnPlanErstellen = [](const TAbAnPlanEinstellungen&, const TAbAnPlanAuftrag&,
                             const std::vector<int>&) { return std::unique_ptr<TAbAnPlanAusgabe>(); };
    d.AbAnPlanAnzeigen = [](std::unique_ptr<TAbAnPlanAusgabe>) {};
    d.KurzfahrplanLaden = [](const std::string&, int, int, const std::vector<int>&, int) {
        return std::unique_ptr<TDruckObjekt>(std::make_unique<Leer>());
    };
    d.BuchplanDialogAusfuehren = [](int) { return true; };
    d.BuchfahrplanLaden = [](const std::string&, int, const std::vector<int>&, const std::vector<int>&) {
        return std::unique_ptr<TBuchfahrplanAusgabe>();
    };
    d.ZwischenablageFormatWaehlen = [](int&) { return false; };
    d.FahrzeitheftTabelleLaden = [](const std::string&) {
        return std::unique_ptr<TFahrzeitheftTabelleAusgabe>();
    };
    // The graphic-timetable builder returns 1, and the error text for any code is "Fehler".
    // GrafischerFahrplanFehlerUndTagesdialog expects that text as the only message.
    d.BildfahrplanErstellen = [](const TKurstabelle&, const std::string&, int, const std::string&, int, int,
                                 const TSondertagesatz&,
                                 std::unique_ptr<TBildfahrplanAusgabe>&) { return 1; };
    d.BildfahrplanFehlerText = [](int) { return std::string("Fehler"); };
    d.LinienskizzeZeigen = [](const std::string&, int) {};
    // The stop-timetable view slot lives outside the services structure, so it is set here and
    // cleared separately.
    HStPlanAnzeigeSlot() = [&](const TLinienPlan&, int) { protokoll.push_back("HStPlanAnzeige"); };
}

// Resets the services and the view slot to empty. Commands of windows opened later are then
// disabled again.
void AlleAusgabenAbmelden() {
    FahrplanAusgabeDienste() = {};
    HStPlanAnzeigeSlot() = {};
}

// A booklet table that writes its name at its offset.
class TextTabelle : public TFahrzeitheftTabelleAusgabe {
public:
    explicit TextTabelle(std::string name) : name(std::move(name)) {}
    bool IstLeer() const override { return false; }
    // Prints the name at x 200 and y 200 + offset × 100: offset 0 gives y 200, offset 1 gives y
    // 300. Two tables on one page therefore appear in order.
    void Drucken(TEnhCanvas& canvas, int versatz) override { canvas.TextOut(200, 200 + versatz * 100, name); }
    std::string name;
};

// Saves a standard plan 5H for day 1 and points the desktop settings at it, so a new timetable
// window opens that plan. TearDown closes the windows before it unregisters the outputs.
class FahrplanAusgabeBefehleTest : public ::testing::Test {
protected:
    void SetUp() override {
        system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
        DesktopEinstellungen->EditorLinie = "5H";
        DesktopEinstellungen->EditorVTag = 1;
    }
    void TearDown() override {
        AlleSchliessen();
        AlleAusgabenAbmelden();
    }
    FahrplanTestSystem system;
};

}  // namespace

TEST_F(FahrplanAusgabeBefehleTest, BefehleSindGesperrtBisIhreAusgabenAngemeldetSind) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->resize(900, 420);
    // Row 1 is selected and MenuZustandeSetzen recomputes the enabled states before they are read.
    f->AktuelleHStSetzen(1);
    f->MenuZustandeSetzen(0);
    const char* const ausgaben[] = {"MenuItemHStPlanZeigen",
                                    "SpeedButtonHStPlanZeigen",
                                    "PopupItemHStPlanZeigen",
                                    "MenuItemHStPlanDrucken",
                                    "SpeedButtonHStPDrucken",
                                    "PopupItemHStPlanDrucken",
                                    "MenuItemKurzfahrplan",
                                    "MenuItemKurzPlanNachDruckbox",
                                    "MenuItemAbfahrtplanDrucken",
                                    "MenuItemAnkunftplanDrucken",
                                    "MenuItemAbAnPlanZeigen",
                                    "SpeedButtonAbAnPlanZeigen",
                                    "ActionAbfahrtsplaneMarkHSt",
                                    "MenuItemBedienHaufigkeit",
                                    "MenuItemBuchfahrplanDrucken",
                                    "MenuItemBuchfahrplanNachDruckBox",
                                    "MenuItemLinienfahrplanNachZwischenablageKopieren",
                                    "MenuItemFTDDrucken",
                                    "MenuItemFahrzeitHeft",
                                    "MenuItemBildfahrplan",
                                    "SpeedButtonBildfahrplan",
                                    "MenuItemLinienskizze",
                                    "SpeedButtonLinienskizze"};
    // No output slot is registered yet, so every listed command must be disabled.
    for (const char* name : ausgaben) EXPECT_FALSE(Aktiv(*f, name)) << name;
    // The plan's own export formats need nothing registered.
    EXPECT_TRUE(Aktiv(*f, "MenuItemBuchfahrplanExportieren"));
    // Without the fare windows no tariff points.
    EXPECT_FALSE(Aktiv(*f, "MenuItemTarifpunkte"));
    QMenu* drucken = f->findChild<QMenu*>(QStringLiteral("MenuDrucken"));
    ASSERT_NE(drucken, nullptr);
    EXPECT_EQ(T(drucken->title()), "&Drucken");
    EXPECT_EQ(T(f->findChild<QMenu*>(QStringLiteral("MenuExtras"))->title()), "E&xtras");
    // More than five colours in the screenshot shows that the window was actually drawn.
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_Ausgaben_nichtAngemeldet")), 5);

    std::vector<std::string> protokoll;
    AlleAusgabenAnmelden(protokoll);
    // MenuZustandeSetzen is called again so the enabled states reflect the registrations just
    // made.
    f->MenuZustandeSetzen(0);
    for (const char* name : ausgaben) EXPECT_TRUE(Aktiv(*f, name)) << name;
    // Pops the menu up at a point inside the window so it is drawn for its screenshot. It is
    // hidden afterwards so it does not stay open for the steps that follow.
    drucken->popup(f->mapToGlobal(QPoint(60, 20)));
    QApplication::processEvents();
    EXPECT_GT(BildFarben(Bildschirmfoto(drucken, "FahrplanForm_MenuDrucken")), 3);
    drucken->hide();
    QMenu* extras = f->findChild<QMenu*>(QStringLiteral("MenuExtras"));
    extras->popup(f->mapToGlobal(QPoint(120, 20)));
    QApplication::processEvents();
    EXPECT_GT(BildFarben(Bildschirmfoto(extras, "FahrplanForm_MenuExtras")), 3);
    extras->hide();

    // The last row: no boarding, so no stop or short timetables, while the line outputs stay enabled.
    f->AktuelleHStSetzen(3);
    f->MenuZustandeSetzen(0);
    EXPECT_FALSE(Aktiv(*f, "MenuItemHStPlanDrucken"));
    EXPECT_FALSE(Aktiv(*f, "MenuItemKurzfahrplan"));
    EXPECT_TRUE(Aktiv(*f, "MenuItemAbfahrtplanDrucken"));
    EXPECT_TRUE(Aktiv(*f, "MenuItemBuchfahrplanDrucken"));

    // The menu item runs the dialog, the tool button shows at once.
    f->AktuelleHStSetzen(1);
    f->MenuZustandeSetzen(0);
    f->Aktion("MenuItemHStPlanZeigen")->trigger();
    QTest::mouseClick(f->SpeedButtonHStPlanZeigen, Qt::LeftButton);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"HStPlanDialog", "HStPlanAnzeige", "HStPlanAnzeige"}));
}

TEST_F(FahrplanAusgabeBefehleTest, GrafischerFahrplanFehlerUndTagesdialog) {
    std::vector<std::string> protokoll;
    AlleAusgabenAnmelden(protokoll);
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    std::vector<std::string> meldungen;
    bool tagesdialog = false;
    // The day-properties dialog is shown, photographed and answered with OK. Every other modal
    // text is collected in meldungen.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = qobject_cast<QDialog*>(a.Dialog)) {
            tagesdialog = T(d->windowTitle()) == "Eigenschaften des Tages";
            d->show();
            QApplication::processEvents();
            Bildschirmfoto(d, "FahrplanForm_Bildfahrplan_Tag");
            return static_cast<int>(mrOk);
        }
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    f->Aktion("MenuItemBildfahrplan")->trigger();
    EXPECT_TRUE(tagesdialog);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Fehler"}));
    // After the error message the window must be enabled again.
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(FahrplanAusgabeBefehleTest, FahrzeitheftImPdfZweiTabellenJeSeiteHochformat) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    // The line chooser opens with the booklet's caption over the window; cancelling ends the command.
    FahrplanTestSystem::Linie("5", 11);
    // A booklet-table loader is set. The chooser is cancelled below, so the command ends before
    // anything is loaded.
    FahrplanAusgabeDienste().FahrzeitheftTabelleLaden = [](const std::string&) {
        return std::unique_ptr<TFahrzeitheftTabelleAusgabe>();
    };
    f->MenuZustandeSetzen(0);
    std::string titel;
    {
        // The responder is scoped to this block, so modals later in the test are not answered by
        // it.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* dialog = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
            if (!dialog) return static_cast<int>(mrOk);
            titel = T(dialog->windowTitle());
            EXPECT_TRUE(dialog->Mehrfachauswahl());
            dialog->show();
            QApplication::processEvents();
            Bildschirmfoto(dialog, "FahrplanForm_Fahrzeitheft_Linien");
            return static_cast<int>(mrCancel);
        });
        f->Aktion("MenuItemFahrzeitHeft")->trigger();
        // Exactly one request, the line chooser; cancelling it asks nothing further.
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    EXPECT_EQ(titel, "Linien für Fahrzeitheft wählen");

    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("fahrzeitheft.pdf"));
    // The shared printer is set to PDF output, A4 and landscape. The page-size check below expects
    // portrait despite this setting.
    QPrinter* p = EnhPrinter().Printer;
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pdf);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageOrientation(QPageLayout::Landscape);
    std::vector<std::unique_ptr<TFahrzeitheftTabelleAusgabe>> tabellen;
    for (const char* name : {"Tabelle Null", "Tabelle Eins", "Tabelle Zwei"})
        tabellen.push_back(std::make_unique<TextTabelle>(name));
    // Three tables at two per page: page 1 carries Null and Eins, page 2 carries Zwei.
    EXPECT_TRUE(f->AusgabeBefehle->Ausgaben().FahrzeitheftDrucken(tabellen));
    EXPECT_TRUE(f->isEnabled());
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    // Takes the value after "Key:" in the pdfinfo output, with leading spaces skipped, up to the
    // end of that line. A missing key gives an empty string.
    auto wert = [&info](const std::string& schluessel) {
        const std::size_t p = info.find(schluessel + ":");
        if (p == std::string::npos) return std::string();
        const std::size_t a = info.find_first_not_of(' ', p + schluessel.size() + 1);
        return info.substr(a, info.find('\n', a) - a);
    };
    EXPECT_EQ(wert("Title"), "Fahrtzeitheft") << info;
    EXPECT_EQ(wert("Pages"), "2") << info;
    // Portrait although the printer was set to landscape: the width comes first.
    EXPECT_EQ(wert("Page size").rfind("595 x 842", 0), 0u) << info;
    // Extracts the text of page n alone (-f n -l n) to standard output.
    auto seite = [&](int n) {
        return Ausfuehren(QStringLiteral("pdftotext"),
                          {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n),
                           pdf, QStringLiteral("-")});
    };
    const std::string eins = seite(1);
    EXPECT_NE(eins.find("Tabelle Null"), std::string::npos);
    EXPECT_NE(eins.find("Tabelle Eins"), std::string::npos);
    EXPECT_LT(eins.find("Tabelle Null"), eins.find("Tabelle Eins"));
    EXPECT_EQ(eins.find("Tabelle Zwei"), std::string::npos);
    EXPECT_NE(seite(2).find("Tabelle Zwei"), std::string::npos);
    // The page picture of page 1.
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                QStringLiteral("-singlefile"), pdf, BildDatei("Fahrzeitheft_Seite1")});
}

// ---- the sample, end to end ----

TEST(FahrplanAusgabenBeispiel, FahrplanAendernSpeichernWiederOeffnenUndHaltestellenfahrplan) {
    // The registry is kept in a temporary folder, and the sample system is copied into a temporary
    // program folder.
    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    const fs::path ordner = fs::path(programm.path().toStdString());
    BeispielKopieren(ordner);
    // Waiting becomes a no-op for the run; the previous wait function is restored at the end.
    const TWarteFunktion altWarten = WartenSetzen([](int) {});
    FahrplanFensterAnmelden();
    const QString qdtool = QString::fromStdString((TestBauOrdner() / "tools" / "qdtool").string());
    const QString system = QString::fromStdString(ordner.string());
    // The check output before any change is kept for comparison with the check after saving.
    const std::string pruefungVorher = Ausfuehren(qdtool, {QStringLiteral("check"), system});
    std::vector<std::string> meldungen;
    // The line chooser gets "510" typed and OK clicked, and its own result is returned. Any other
    // plain message is recorded, and the list must be empty at the end.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
            dialog->show();
            QApplication::processEvents();
            dialog->EditLinie->clear();
            QTest::keyClicks(dialog->EditLinie, QStringLiteral("510"));
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return dialog->result();
        }
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    int zeile = 0;
    int fahrt = 0;
    int neueZeit = 0;
    int vtag = 0;
    std::vector<std::string> angezeigt;
    QTemporaryDir druckOrdner;
    const QString pdf = druckOrdner.filePath(QStringLiteral("haltestellenfahrplan.pdf"));
    // Runs with the program's main window. A failing ASSERT in this lambda returns only from the
    // lambda, so the checks after the run still execute.
    const auto imFenster = [&](TMainForm& hauptfenster) {
        ASSERT_TRUE(hauptfenster.ActionFahrplane->isEnabled());
        hauptfenster.ActionFahrplane->trigger();
        ASSERT_EQ(FahrplanfensterAnzahl(), 1);
        TFahrplanForm* f = FahrplanfensterListe().front();
        f->resize(980, 560);
        f->Aktion("MenuItemOffnen")->trigger();
        // Typing 510 in the chooser opens the plan 510H.
        ASSERT_EQ(f->Modell().Plan().Linie, "510H");
        vtag = f->Modell().Plan().VTag;
        // Edit mode, one time a minute later, saved.
        QTest::mouseClick(f->SpeedButtonEditModus, Qt::LeftButton);
        ASSERT_TRUE(f->IstEditModus());
        const TLinienPlan& plan = f->Modell().Plan();
        // Times are hhmm integers. The search starts at row 2 and takes the first trip and row
        // whose time is valid, before 23:00 and with minutes below 58, and whose next stop is more
        // than a minute later and before 24:00. For example, 1412 with 1420 next gives 1413, so
        // the order of stops stays intact.
        for (int h = 2; h < plan.GetHStAnz() && fahrt == 0; ++h)
            for (int t = 1; t <= plan.GetFahrtenAnzahl() && fahrt == 0; ++t) {
                const int zeit = plan.GetZeit(t, h);
                const int danach = plan.GetZeit(t, h + 1);
                if (zeit >= 0 && zeit < 2300 && zeit % 100 < 58 && danach > zeit + 1 && danach < 2400) {
                    zeile = h;
                    fahrt = t;
                    neueZeit = zeit + 1;
                }
            }
        ASSERT_GT(fahrt, 0);
        f->Modell().Plan().SetZeit(fahrt, zeile, neueZeit);
        // Marks the plan as changed before saving.
        f->GeandertSetzen(true);
        f->Aktion("ActionSpeichern")->trigger();
        EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_510_Editor_gespeichert")), 5);
        f->close();
        // Deferred deletes are delivered so the closed window is gone and the count reaches 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(FahrplanfensterAnzahl(), 0);

        // A new window opens the saved plan with the new time.
        TFahrplanForm* g = FahrplanfensterNeu(nullptr);
        ASSERT_NE(g, nullptr);
        g->resize(980, 560);
        ASSERT_EQ(g->Modell().Plan().Linie, "510H");
        EXPECT_EQ(g->Modell().Plan().GetZeit(fahrt, zeile), neueZeit);

        // The stop timetable stays disabled until the stop timetables register.
        g->AktuelleHStSetzen(1);
        g->MenuZustandeSetzen(0);
        EXPECT_FALSE(g->Aktion("MenuItemHStPlanZeigen")->isEnabled());
        EXPECT_FALSE(g->Aktion("MenuItemHStPlanDrucken")->isEnabled());
        HStPlanAnzeigeSlot() = [&](const TLinienPlan& p, int hst) {
            const std::string name =
                Haltestellen->GetName(p.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]);
            angezeigt.push_back(name);
            QLabel sicht(AnsiZuQString("Haltestellenfahrplan " + p.ExtLinie + " ab " + name));
            sicht.setObjectName(QStringLiteral("HStPlanForm"));
            sicht.resize(420, 80);
            sicht.show();
            QApplication::processEvents();
            Bildschirmfoto(&sicht, "FahrplanForm_510_Haltestellenfahrplan");
        };
        FahrplanAusgabeDienste().HStPlaeneDrucken = [&](const THStPlanEinstellungen&, const TLinienPlan& p,
                                                        int hst, const std::vector<int>&, bool,
                                                        const std::vector<std::string>*, const std::string&,
                                                        int) {
            QPdfWriter schreiber(pdf);
            schreiber.setTitle(QStringLiteral("Haltestellenfahrplan"));
            QPainter maler(&schreiber);
            maler.drawText(
                QPointF(300, 600),
                AnsiZuQString("Haltestellenfahrplan " + p.ExtLinie + " ab " +
                              Haltestellen->GetName(p.ZugeordneteHStNummer[static_cast<std::size_t>(hst)])));
        };
        g->MenuZustandeSetzen(0);
        EXPECT_TRUE(g->Aktion("MenuItemHStPlanZeigen")->isEnabled());
        EXPECT_TRUE(g->Aktion("MenuItemHStPlanDrucken")->isEnabled());
        g->Aktion("MenuItemHStPlanZeigen")->trigger();
        g->Aktion("MenuItemHStPlanDrucken")->trigger();
        // The view must have been shown once, for the stop of row 1, found through
        // ZugeordneteHStNummer[1].
        const std::string ersteHSt = Haltestellen->GetName(g->Modell().Plan().ZugeordneteHStNummer[1]);
        EXPECT_EQ(angezeigt, (std::vector<std::string>{ersteHSt}));
        EXPECT_GT(BildFarben(Bildschirmfoto(g, "FahrplanForm_510_WiederGeoeffnet")), 5);
        AlleSchliessen();
    };
    // Runs the program on the copied folder and hands its main window to imFenster.
    QuoradaImTestAusfuehren(ordner, imFenster);
    // Global slots, the wait function and the window services are restored, so later tests start
    // unregistered.
    AlleAusgabenAbmelden();
    WartenSetzen(altWarten);
    FahrplanFensterDienste() = TFahrplanFensterDienste();
    EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0]);

    // qdtool reads the saved time and finds the system as sound as before.
    ASSERT_GT(fahrt, 0);
    const std::string planText =
        Ausfuehren(qdtool, {QStringLiteral("plan"), system, QStringLiteral("510H"), QString::number(vtag)});
    // Formats neueZeit as h.mm: 1413 gives "14.13" and 905 gives "9.05".
    const std::string zeit = std::to_string(neueZeit / 100) + "." + (neueZeit % 100 < 10 ? "0" : "") +
                             std::to_string(neueZeit % 100);
    EXPECT_NE(planText.find(zeit), std::string::npos) << zeit << "\n" << planText;
    const std::string pruefungNachher = Ausfuehren(qdtool, {QStringLiteral("check"), system});
    EXPECT_FALSE(pruefungNachher.empty());
    EXPECT_EQ(pruefungNachher.find("FEHLER"), std::string::npos) << pruefungNachher;
    // Saving one time must leave the qdtool check output exactly as it was before the change.
    EXPECT_EQ(pruefungNachher, pruefungVorher);
    const std::string text = Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_NE(text.find("Haltestellenfahrplan 510 ab"), std::string::npos) << text;
}
