// The result window hands journeys of the sample system on, as a user meets it offscreen: the kept list,
// the collection dialog and the print tray (printed to PDF), printing a journey, the calendar-entry
// dialog with its checks and the mail through a stand-in program, and the launches of the fare and
// line-output windows through recording stand-ins of their slots.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <filesystem>

#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/fahrt/MailSenden.h"
#include "shell/fahrt/TarifEingabeAusAnzeige.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/dienste/TarifFensterDienste.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "shell/ui/fahrt/FahrtensammlungDialog.h"
#include "shell/ui/fahrt/ICalExportDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/OhneDrucker.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/FahrtenFixture.h"
#include "tests/shell/ui/BeispielSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"

namespace {

std::string T(const QString& text) {
    return QStringZuAnsi(text);
}

std::string PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

// What the fare and line-output slots received.
struct TAufgezeichnet {
    std::vector<TTarifEingabeDaten> Tarif;
    int Zeitkarten = 0;
    std::vector<std::vector<std::string>> Unternehmen;
    std::vector<std::vector<std::string>> Statistik;
    std::vector<TLinienskizzenAuftrag> Skizzen;
    std::vector<int> Grafiken;
};

class FahrtenWeitergabeFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        ::Haltestellen->LoadFromFile(beispiel.Ordner + "LISTEN\\HALT_?.LST");
        PlanerUmgebungBinden(umgebung);
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
        hbf = beispiel.Nummer("Rabenwald Hbf");
        bahnhof = beispiel.Nummer("Ostermünde Bahnhof");
        markt = beispiel.Nummer("Ostermünde Markt");
        ASSERT_GT(hbf, 0);
        ASSERT_GT(bahnhof, 0);
        ASSERT_GT(markt, 0);
        // Every request is recorded; the tests answer through antwort. The fixture's lines have no plans:
        // showing a journey reports each missing plan, which OK answers.
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            if (a.Text.rfind("Fahrplan der Linie ", 0) == 0) return static_cast<int>(mrOk);
            meldungen.push_back(a.Text);
            return antwort ? antwort(a) : static_cast<int>(mrOk);
        });
        pdf = DruckerAufPdf(druckOrdner);
        tray = TestDruckablage();
    }
    void TearDown() override {
        form.reset();
        tray.reset();
        TarifFensterDienste() = TTarifFensterDienste();
        LinienausgabeDienste() = TLinienausgabeDienste();
        antworter.reset();
        wunsch.reset();
        GlobaleObjekteFreigeben();
    }

    // The fare and line-output slots filled with recording stand-ins (before the window is made: the
    // window binds its commands when it is created).
    void DiensteAufzeichnen() {
        TTarifFensterDienste& t = TarifFensterDienste();
        t.TarifFormOffnen = [this](QWidget*, const TTarifEingabeDaten& e) { auf.Tarif.push_back(e); };
        t.ZeitkartenDialogZeigen = [this](QWidget*, const TZeitTarifDaten&, const TSchulerTarifDaten&) {
            ++auf.Zeitkarten;
        };
        t.TarifpunkteFormZeigen = [](QWidget*, const TTarifPunkte&) {};
        t.EntfernungsstatistikZeigen = [this](QWidget*, const std::vector<std::string>& z) {
            auf.Statistik.push_back(z);
        };
        t.VerkehrsunternehmenInfoZeigen = [this](QWidget*, const std::vector<std::string>& l) {
            auf.Unternehmen.push_back(l);
        };
        TLinienausgabeDienste& l = LinienausgabeDienste();
        l.LinienskizzenFormZeigen = [this](QWidget*, const TLinienskizzenAuftrag& a) {
            auf.Skizzen.push_back(a);
        };
        l.InfoGrafikZeigen = [this](int n) { auf.Grafiken.push_back(n); };
    }

    // The window after a search from Rabenwald Hbf to Ostermünde Markt on Saturday 14.3.2026: 7.05 line
    // 510 and line 512 over Ostermünde Bahnhof, 8.05 line 510 alone.
    void FensterMitFahrten() {
        form = std::make_unique<TFahrtenAusgabeForm>(umgebung);
        form->Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) {
            return std::string();
        };
        form->Ausgabe().Fahrtwunsch = wunsch.get();
        form->ListeWaehlen(false);
        TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
        fahrten.Add(FixtureFahrt({{"510H", hbf, bahnhof, 705, 725}, {"512R", bahnhof, markt, 730, 740}}));
        fahrten.Add(FixtureFahrt({{"510H", hbf, markt, 805, 840}}));
        for (int i = 0; i < fahrten.Count(); ++i) Vorbereiten(*fahrten.GetItem(i));
        fahrten.MaxTeilFahrtenBerechnen();
        form->resize(760, 460);
        form->show();
        form->NachSucheZeigen();
        QApplication::processEvents();
    }

    // Dated 14.3.2026 (a Monday-to-Friday type), from the stop Rabenwald Hbf to the stop Ostermünde Markt,
    // with a single fare of fare range 2 and a distance.
    void Vorbereiten(TFahrt& f) const {
        TFahrtDaten& d = f.FahrtDaten;
        d.VDatum = 46095;
        d.FDatum = 46096;
        d.VTagV = d.VTag = d.FTag = 1;
        f.Start = std::make_unique<TOrt>(::Haltestellen);
        f.Start->Kategorie = 1;
        f.Start->Nummer = f.TeilFahrten.First()->TFStartHSt;
        f.Ziel = std::make_unique<TOrt>(::Haltestellen);
        f.Ziel->Kategorie = 1;
        f.Ziel->Nummer = f.TeilFahrten.Last()->TFZielHSt;
        f.Tarifdaten.EinzelTarifDaten.PreisEUR = 2.4;
        f.Tarifdaten.EinzelTarifDaten.Preisbereich = 2;
        f.Distanz = 9000;
    }

    void Ausloesen(const char* name) {
        QAction* a = form->Aktion(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }

    BeispielSystem beispiel;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    std::unique_ptr<ModalAntworter> antworter;
    std::function<int(TModalAnfrage&)> antwort;
    std::vector<std::string> meldungen;
    QTemporaryDir druckOrdner;
    QString pdf;
    std::unique_ptr<TDruckboxForm> tray;
    std::unique_ptr<TFahrtenAusgabeForm> form;
    TAufgezeichnet auf;
    std::int32_t hbf = 0, bahnhof = 0, markt = 0;
};

const char* const Doppelt =
    "Diese Fahrt ist bereits in der \"Ewigen Liste\" enthalten.\rSoll sie nochmals hinein kopiert werden?";

}  // namespace

TEST_F(FahrtenWeitergabeFormTest, InDieEwigeListeUndLoeschen) {
    FensterMitFahrten();
    Ausloesen("MenuItemInEwigeListe");
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(form->Ausgabe().FahrtenEwigeListe.Count(), 1);
    EXPECT_NE(T(form->StatusPanel[1]->text()).find('E'), std::string::npos);
    antwort = [](TModalAnfrage&) { return static_cast<int>(mrNo); };
    Ausloesen("MenuItemInEwigeListe");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], Doppelt);
    EXPECT_EQ(form->Ausgabe().FahrtenEwigeListe.Count(), 1);

    // Removing the last journey of the search result shows the new last one.
    form->Ausgabe().AktFahrt = 1;
    form->FahrtZeigen(1);
    antwort = [](TModalAnfrage&) { return static_cast<int>(mrYes); };
    Ausloesen("MenuItemLoeschen");
    EXPECT_EQ(meldungen.back(),
              "Soll die angezeigte Verbindung aus der Liste \"Suchergebnis\" entfernt werden?");
    EXPECT_EQ(form->Ausgabe().Anzahl(), 1);
    EXPECT_EQ(form->Ausgabe().AktFahrt, 0);
    EXPECT_EQ(form->ListBoxFahrten->currentRow(), 0);
}

// Nothing marked: nothing happens. Two marked: the dialog, one collection in the tray, printed with both
// journeys side by side.
TEST_F(FahrtenWeitergabeFormTest, FahrtensammlungInDieDruckablage) {
    FensterMitFahrten();
    EXPECT_FALSE(form->Aktion("MenuItemSammlungInDruckablage")->isEnabled());
    form->SammlungInDruckablageClick();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(tray->Liste->count(), 0);

    TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
    for (int i = 0; i < 2; ++i) fahrten.GetItem(i)->FahrtDaten.Flags |= FahrtFlagSammlung;
    form->Aktualisieren();
    bool dialog = false;
    antwort = [&](TModalAnfrage& a) {
        auto* d = qobject_cast<TFahrtensammlungDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrOk);
        dialog = true;
        EXPECT_EQ(T(d->windowTitle()), "Fahrtensammlung");
        EXPECT_FALSE(d->CheckBoxMitAbfahrtszeiten->isChecked());
        d->show();
        QApplication::processEvents();
        NichtsAbgeschnitten(d, "TFahrtensammlungDialog");
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "FahrtensammlungDialog")), 3);
        QTest::mouseClick(d->CheckBoxMitAbfahrtszeiten, Qt::LeftButton);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    };
    Ausloesen("MenuItemSammlungInDruckablage");
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(GrundEinstellungen->FAusgabeFrtSmlMitAbfahrtszeiten);
    ASSERT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(T(tray->Liste->item(0)->text()), "Fahrtensammlung");

    antwort = [](TModalAnfrage&) { return static_cast<int>(mrOk); };
    ASSERT_TRUE(tray->Drucken(false));
    const std::string text = PdfText(pdf);
    // Side by side: one printed line holds the departures of both journeys.
    bool nebeneinander = false;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string zeile = text.substr(anfang, ende - anfang);
        if (zeile.find("7.05") != std::string::npos && zeile.find("8.05") != std::string::npos)
            nebeneinander = true;
        anfang = ende + 1;
    }
    EXPECT_TRUE(nebeneinander) << text;
    EXPECT_NE(text.find("Rabenwald Hbf"), std::string::npos) << text;
}

TEST_F(FahrtenWeitergabeFormTest, FahrtDruckenUndInDieDruckablage) {
    FensterMitFahrten();
    antwort = [](TModalAnfrage& a) {
        return a.Art == TModalArt::Drucken ? static_cast<int>(mrOk) : static_cast<int>(mrOk);
    };
    Ausloesen("MenuItemFahrtDrucken");
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Rabenwald Hbf"), std::string::npos) << text;
    EXPECT_NE(text.find(AnsiZuUtf8("Ostermünde Markt")), std::string::npos) << text;
    EXPECT_EQ(tray->Liste->count(), 0);  // printed alone, not kept

    Ausloesen("MenuItemFahrtInDruckablage");
    ASSERT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(T(tray->Liste->item(0)->text()),
              "Verbindung: 7.05 - 7.40  Rabenwald Hbf  -->  Ostermünde Markt, 510  512  ");
}

// On a machine without a printer the tool button "Drucken", which prints the journey shown without asking,
// leads through the print dialog (its PDF printer): cancelled, nothing is printed and nothing said; answered
// with a PDF file, the journey is printed into it, as the menu command prints it.
TEST_F(FahrtenWeitergabeFormTest, FahrtDruckenVomKnopfOhneDruckerUeberDenDruckdialog) {
    FensterMitFahrten();
    if (!DruckerOhneDateiUndOhneDrucker()) GTEST_SKIP() << "auf diesem Rechner ist ein Drucker installiert";
    ASSERT_TRUE(form->SpeedButtonDrucken->isEnabled());
    EXPECT_NE(T(form->SpeedButtonDrucken->toolTip()).find("kein Drucker installiert"), std::string::npos)
        << T(form->SpeedButtonDrucken->toolTip());
    int dialoge = 0;
    antwort = [&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) ++dialoge;
        return static_cast<int>(mrCancel);
    };
    meldungen.clear();
    QTest::mouseClick(form->SpeedButtonDrucken, Qt::LeftButton);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(meldungen.size(), 1u) << "the print dialog, no message";
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(EnhPrinter().Printing());

    const QString datei = druckOrdner.filePath(QStringLiteral("fahrt_knopf.pdf"));
    std::string titel;
    antwort = [&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) titel = T(static_cast<QPrinter*>(a.Daten)->docName());
        return DruckdialogInDatei(a, datei);
    };
    meldungen.clear();
    QTest::mouseClick(form->SpeedButtonDrucken, Qt::LeftButton);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(titel, "Persönlicher Fahrplan");
    ASSERT_TRUE(QFile::exists(datei));
    const std::string text = PdfText(datei);
    EXPECT_NE(text.find("Rabenwald Hbf"), std::string::npos) << text;
    EXPECT_NE(text.find(AnsiZuUtf8("Ostermünde Markt")), std::string::npos) << text;
    EXPECT_EQ(tray->Liste->count(), 0);  // printed alone, not kept
    EXPECT_TRUE(EnhPrinter().Printer->outputFileName().isEmpty());
    Bildschirmfoto(*form, "FahrtenAusgabeForm_DruckenOhneDrucker");
}

// The calendar entry: the dialog preset from the settings, its checks in order, then the file saved and
// the mail handed to a stand-in of xdg-email.
TEST_F(FahrtenWeitergabeFormTest, AlsTerminSpeichernUndVersenden) {
    QTemporaryDir termine;
    DesktopEinstellungen->ICalOrdner = PfadZuText(std::filesystem::path(termine.path().toStdString()));
    DesktopEinstellungen->ICalEMailHistory.Add("zuletzt@example.org");
    std::vector<TProgrammAufruf> aufrufe;
    const TProgrammHandler altProgramm = ProgrammHandlerSetzen([&](const TProgrammAufruf& a) {
        aufrufe.push_back(a);
        return 0;
    });
    FensterMitFahrten();
    std::vector<std::string> fehler;
    antwort = [&](TModalAnfrage& a) {
        auto* d = qobject_cast<TICalExportDialog*>(a.Dialog);
        if (!d) {
            fehler.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        EXPECT_EQ(T(d->windowTitle()), "Verbindung als Termin für Kalender speichern");
        EXPECT_EQ(T(d->EditDateiname->text()), "20260314_RabenwaldHbf_OstermundeMarkt");
        // The folder as this system writes paths, and one that exists.
        EXPECT_EQ(T(d->EditOrdner->text()), termine.path().toStdString());
        EXPECT_EQ(d->EditOrdner->text().indexOf(QLatin1Char('\\')), -1);
        EXPECT_EQ(T(d->ComboBoxEMailAdresse->currentText()), "zuletzt@example.org");
        EXPECT_TRUE(d->RadioButtonSpeichern->isChecked());
        EXPECT_FALSE(d->ComboBoxEMailAdresse->isEnabled());
        d->show();
        QApplication::processEvents();
        NichtsAbgeschnitten(d, "TICalExportDialog");
        EXPECT_GT(BildFarben(Bildschirmfoto(*d, "ICalExportDialog")), 3);
        QTest::mouseClick(d->RadioButtonVersenden, Qt::LeftButton);
        EXPECT_TRUE(d->ComboBoxEMailAdresse->isEnabled());
        d->ComboBoxEMailAdresse->setEditText(QStringLiteral("fahrgast@beispiel"));
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        EXPECT_EQ(fehler, std::vector<std::string>{"Die E-Mail-Adresse ist ungültig"});
        EXPECT_TRUE(d->isVisible());
        d->ComboBoxEMailAdresse->setEditText(QStringLiteral("fahrgast@beispiel.de"));
        Bildschirmfoto(*d, "ICalExportDialog_Versenden");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    };
    Ausloesen("ActionICal");
    ProgrammHandlerSetzen(altProgramm);
    const std::filesystem::path datei =
        std::filesystem::path(termine.path().toStdString()) / "20260314_RabenwaldHbf_OstermundeMarkt.ics";
    ASSERT_TRUE(std::filesystem::exists(datei));
    ASSERT_EQ(aufrufe.size(), 1u);
    const std::vector<std::string>& arg = aufrufe[0].Argumente;
    ASSERT_GE(arg.size(), 8u);
    EXPECT_EQ(arg[2], AnsiZuUtf8("Termin: Rabenwald Hbf -> Ostermünde Markt"));
    EXPECT_EQ(arg[4].rfind("Lieber Fahrgast,\n\nanbei ein Termin aus Quorada", 0), 0u) << arg[4];
    EXPECT_EQ(arg[6], datei.string());
    EXPECT_EQ(arg[7], "fahrgast@beispiel.de");
    // The settings took the dialog's values: the recipient in front of the history.
    EXPECT_EQ(DesktopEinstellungen->ICalAktion, 2);
    EXPECT_EQ(DesktopEinstellungen->ICalEMailHistory.Get(0), "fahrgast@beispiel.de");
    EXPECT_EQ(DesktopEinstellungen->ICalEMailHistory.Get(1), "zuletzt@example.org");
}

// The checks of OK, each in its order: a minutes value that is no number first, then file name, folder,
// an existing folder, and the address only when sending.
TEST_F(FahrtenWeitergabeFormTest, DieChecksDesTerminDialogs) {
    QTemporaryDir ordner;
    const std::string vorhanden = PfadZuText(std::filesystem::path(ordner.path().toStdString()));
    struct TFall {
        const char* Minuten;
        const char* Datei;
        std::string Ordner;
        bool Versenden;
        const char* Adresse;
        std::string Meldung;  // empty: accepted
    };
    const TFall faelle[] = {
        {"x", "", "", false, "", "Alarm-Vorlauf"},
        {"20", "", "", false, "", "Es ist kein Dateiname eingegeben."},
        {"20", "a", "", false, "", "Es wurde kein Ordner gewählt."},
        {"20", "a", vorhanden + "\\fehlt", false, "", "Der gewählte Ordner existiert nicht."},
        {"20", "a", vorhanden, false, "ohne-punkt@x", ""},
        {"20", "a", vorhanden, true, "ohne-punkt@x", "Die E-Mail-Adresse ist ungültig"},
        {"20", "a", vorhanden, true, "ohne.at.x", "Die E-Mail-Adresse ist ungültig"},
        {"20", "a", vorhanden, true, "a@b.de", ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.Datei) + " " + f.Ordner + " " + f.Adresse);
        meldungen.clear();
        TICalExportDialog d;
        d.Fuellen();
        d.EditAlarmMinuten->setText(QString::fromLatin1(f.Minuten));
        d.EditDateiname->setText(QString::fromLatin1(f.Datei));
        d.EditOrdner->setText(AnsiZuQString(f.Ordner));
        (f.Versenden ? d.RadioButtonVersenden : d.RadioButtonSpeichern)->setChecked(true);
        d.ComboBoxEMailAdresse->setEditText(QString::fromLatin1(f.Adresse));
        EXPECT_EQ(d.WerteUebernehmen(), f.Meldung.empty());
        if (f.Meldung.empty()) {
            EXPECT_TRUE(meldungen.empty());
        } else {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_NE(meldungen[0].find(f.Meldung), std::string::npos) << meldungen[0];
        }
    }
}

// A reminder with neither text nor sound is asked about: Cancel keeps the dialog open with everything as
// entered, Ignore accepts. The spin control stops at 720.
TEST_F(FahrtenWeitergabeFormTest, AlarmOhneTextUndTon) {
    QTemporaryDir ordner;
    TICalExportDialog d;
    d.Daten.Dateiname = "a";
    d.Daten.ICalOrdner = PfadZuText(std::filesystem::path(ordner.path().toStdString()));
    d.Daten.ICalAlarmText.clear();
    d.Daten.ICalAlarmAkustisch = false;
    d.Fuellen();
    antwort = [](TModalAnfrage&) { return static_cast<int>(mrCancel); };
    EXPECT_FALSE(d.WerteUebernehmen());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0],
              "Sie haben den Alarm aktiviert, aber weder einen Text eingegeben, noch den akustischen Alarm "
              "gewählt. Deshalb wird #BBBkein Alarm#bbb erzeugt.");
    EXPECT_TRUE(d.CheckBoxAlarm->isChecked());
    EXPECT_FALSE(d.CheckBoxAlarmAkustisch->isChecked());
    antwort = [](TModalAnfrage&) { return static_cast<int>(mrIgnore); };
    EXPECT_TRUE(d.WerteUebernehmen());

    d.EditAlarmMinuten->setText(QStringLiteral("715"));
    d.AlarmMinutenSchritt(1);
    d.AlarmMinutenSchritt(1);
    EXPECT_EQ(d.AlarmMinutenPosition(), 720);
    d.EditAlarmMinuten->setText(QStringLiteral("9999"));
    EXPECT_EQ(d.AlarmMinutenPosition(), 720);
}

// Unfilled slots leave their commands disabled.
TEST_F(FahrtenWeitergabeFormTest, OhneDiensteBleibenDieBefehleGesperrt) {
    FensterMitFahrten();
    for (const char* n :
         {"MenuItemTarifEinzel", "MenuItemTarifZeit", "MenuItemStreckentarifierung",
          "MenuItemEntfernungsstatistik", "MenuItemVUAlle", "MenuItemVULinie", "MenuItemLinienverlauf"})
        EXPECT_FALSE(form->Aktion(n)->isEnabled()) << n;
}

TEST_F(FahrtenWeitergabeFormTest, StartsMitDenDiensten) {
    DiensteAufzeichnen();
    FensterMitFahrten();
    // The fare range of the shown journey, the other values reset (7.05 on a weekday: the peak).
    Ausloesen("MenuItemTarifEinzel");
    ASSERT_EQ(auf.Tarif.size(), 1u);
    TTarifEingabeDaten erwartet;
    erwartet.Preisbereich = 2;
    EXPECT_EQ(auf.Tarif[0], erwartet);
    // No fare level: the fare window opens with the reset input.
    form->AnzeigeFahrt->Tarifdaten.EinzelTarifDaten.Preisbereich = 0;
    form->TarifEinzelClick();
    ASSERT_EQ(auf.Tarif.size(), 2u);
    EXPECT_EQ(auf.Tarif[1], TTarifEingabeDaten());

    // The operators of all lines, and of the selected point's line (caption with the line).
    Ausloesen("MenuItemVUAlle");
    ASSERT_EQ(auf.Unternehmen.size(), 1u);
    EXPECT_EQ(auf.Unternehmen[0], (std::vector<std::string>{"510", "512"}));
    const std::vector<std::string> codes = form->ListBoxFahrt->Codes();
    const int p3 = static_cast<int>(std::find(codes.begin(), codes.end(), "P3") - codes.begin());
    form->ListBoxFahrt->setCurrentRow(p3);
    QApplication::processEvents();
    EXPECT_EQ(T(form->Aktion("MenuItemVULinie")->text()), "V&erkehrsunternehmen (Linie 512)");
    Ausloesen("MenuItemVULinie");
    ASSERT_EQ(auf.Unternehmen.size(), 2u);
    EXPECT_EQ(auf.Unternehmen[1], std::vector<std::string>{"512"});

    // A row that is no point: no line.
    const int d = static_cast<int>(std::find(codes.begin(), codes.end(), "D") - codes.begin());
    form->ListBoxFahrt->setCurrentRow(d);
    QApplication::processEvents();
    EXPECT_FALSE(form->Aktion("MenuItemVULinie")->isEnabled());
    form->VerkehrsunternehmenLinieClick();
    EXPECT_EQ(meldungen.back(),
              "Es ist keine Linie ausgewählt, für die die Verkehrsunternehmen gezeigt werden könnten.");

    Ausloesen("MenuItemEntfernungsstatistik");
    ASSERT_EQ(auf.Statistik.size(), 1u);
    EXPECT_FALSE(auf.Statistik[0].empty());

    Ausloesen("MenuItemLinienverlauf");
    ASSERT_EQ(auf.Skizzen.size(), 1u);
    const TLinienskizzenAuftrag& s = auf.Skizzen[0];
    ASSERT_EQ(s.Teile.size(), 2u);
    EXPECT_EQ(s.Teile[0].Linie, "510H");
    EXPECT_EQ(s.Teile[0].Teile, 1);
    EXPECT_EQ(s.Teile[1].Linie, "512R");
    EXPECT_EQ(s.Teile[1].Teile, 2);
    EXPECT_EQ(s.Untertitel[0].rfind("Abfahrt 7.05, Ankunft 7.40, ", 0), 0u) << s.Untertitel[0];
}

// A night bus leg's plan: at 25:30 the following night's day type, at 11:00 the preceding night's.
TEST_F(FahrtenWeitergabeFormTest, NachtbusImLinienverlauf) {
    DiensteAufzeichnen();
    FensterMitFahrten();
    TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
    auto nacht = FixtureFahrt({{"N1H", hbf, bahnhof, 1100, 1120}, {"N2H", bahnhof, markt, 2530, 2550}});
    for (int i = 0; i < 2; ++i) nacht->TeilFahrten.GetItem(i)->TFLinie_VMittel = 12;
    Vorbereiten(*nacht);
    TFahrtDaten& d = nacht->FahrtDaten;
    d.VTagV = 3;
    d.VTag = 1;
    d.FTag = 2;
    fahrten.Clear();
    fahrten.Add(std::move(nacht));
    fahrten.MaxTeilFahrtenBerechnen();
    form->NachSucheZeigen();
    QApplication::processEvents();
    Ausloesen("MenuItemLinienverlauf");
    ASSERT_EQ(auf.Skizzen.size(), 1u);
    ASSERT_EQ(auf.Skizzen[0].Teile.size(), 2u);
    EXPECT_EQ(auf.Skizzen[0].Teile[0].Verkehrstag, 3);
    EXPECT_EQ(auf.Skizzen[0].Teile[1].Verkehrstag, 2);
}

// The passenger-information service refuses in its order: no point, no train number, no key, a future
// date (No opens nothing).
TEST_F(FahrtenWeitergabeFormTest, TraveltainerVerweigertInDieserFolge) {
    FensterMitFahrten();
    ShellAntworter shell;
    const std::vector<std::string> codes = form->ListBoxFahrt->Codes();
    const int d = static_cast<int>(std::find(codes.begin(), codes.end(), "D") - codes.begin());
    form->ListBoxFahrt->setCurrentRow(d);
    form->TraveltainerClick();
    EXPECT_EQ(meldungen.back(), "Es ist keine Fahrt ausgewählt, die im Traveltainer gezeigt werden könnte.");
    form->ListBoxFahrt->setCurrentRow(0);
    form->TraveltainerClick();
    EXPECT_EQ(meldungen.back(), "Die markierte Fahrt hat keine Fahrtnummer.");
    form->Ausgabe().Aktuelle()->TeilFahrten.GetItem(0)->TFFahrtAttribute.Zug = "4711";
    form->Ausgabe().AngezeigteFahrtKennung = 0;
    form->FahrtZeigen(0);
    form->ListBoxFahrt->setCurrentRow(0);
    ErweiterteEinstellungen->TraveltainerKey.clear();
    form->TraveltainerClick();
    EXPECT_EQ(meldungen.back().rfind("Es ist #BBBkein Key#bbb für die MD5-Hash-Berechnung vorhanden.", 0), 0u)
        << meldungen.back();
    ErweiterteEinstellungen->TraveltainerKey = "geheim";
    const TUhrFunktion altUhr = UhrSetzen([] { return 46090.5; });  // five days before the journey
    antwort = [](TModalAnfrage&) { return static_cast<int>(mrNo); };
    form->TraveltainerClick();
    EXPECT_EQ(meldungen.back(),
              "Die Fahrt liegt in der Zukunft. Soll der Traveltainer trotzdem gestartet werden?");
    EXPECT_TRUE(shell.Anfragen.empty());
    UhrSetzen(altUhr);
}

// "&Kopieren": the journey's text on the clipboard, the long message with its check box; ticked, the next
// copy shows the short notice instead. "&Ausschneiden" asks to remove the journey as well.
TEST_F(FahrtenWeitergabeFormTest, KopierenUndAusschneiden) {
    FensterMitFahrten();
    const WartenAufgezeichnet warten;
    antwort = [](TModalAnfrage& a) {
        EXPECT_EQ(a.CheckBoxText, "&Diese ausführliche Meldung künftig nicht mehr zeigen");
        a.CheckBoxHaken = true;
        return static_cast<int>(mrOk);
    };
    Ausloesen("MenuItemKopieren");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("Die angezeigte Verbindung wurde als Text in die Zwischenablage kopiert", 0),
              0u);
    EXPECT_FALSE(GrundEinstellungen->FAusgabeLangeKopierenMeldung);
    const std::string text = QStringZuAnsi(QGuiApplication::clipboard()->text());
    EXPECT_EQ(
        text.rfind("ab   " + std::string(17, ' ') + "Rabenwald Hbf   7.05 Uhr   510 Ostermünde Bahnhof\r\n",
                   0),
        0u)
        << text;
    EXPECT_NE(text.find("Fahrzeit: 35 min\r\n"), std::string::npos) << text;
    Ausloesen("MenuItemKopieren");
    EXPECT_EQ(meldungen.size(), 1u);  // the short notice is no message box
    EXPECT_EQ(warten.Wartezeiten, std::vector<int>{3000});

    antwort = [](TModalAnfrage&) { return static_cast<int>(mrYes); };
    Ausloesen("MenuItemAusschneiden");
    ASSERT_EQ(meldungen.size(), 2u);
    const std::string ende =
        "\r\rSoll diese Verbindung jetzt aus der Liste \"Suchergebnis\" entfernt werden?";
    EXPECT_EQ(meldungen[1].substr(meldungen[1].size() - ende.size()), ende);
    EXPECT_EQ(form->Ausgabe().Anzahl(), 1);
}
