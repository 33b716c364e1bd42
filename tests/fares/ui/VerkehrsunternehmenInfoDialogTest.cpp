// The dialog "Verkehrsunternehmen" offscreen on a small operator table: one tab per operator, the fields
// and the commands enabled by content, the telephone and telefax copies (digits only; none gives the
// error and leaves the clipboard alone), "Alles kopieren", the print tray, and mail and home page through
// the shell (a field that is no address gives a message and nothing opens). Also the distance statistics.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <functional>

#include "fares/ui/EntfernungsstatistikDialog.h"
#include "fares/ui/VerkehrsunternehmenInfoDialog.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "settings/QuoradaEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/ShellAntworter.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Fixture with two operators in a local list: each test opens the dialog through Zeigen, acts on
// it inside the modal call, and finds in meldungen the texts of any messages the dialog asked for.
class VerkehrsunternehmenInfoDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The global objects are created before the defaults are set and freed in TearDown, so
        // each test starts from fresh globals.
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        // The first operator has the same mix of blanks, a dash and a bracketed note in telephone
        // and telefax, so the two copy commands can be compared on one text; its mail and home
        // page are usable addresses.
        Unternehmen("HVG", "Hafenverkehr GmbH", "040 12 34-5 (Taste 2)", "040 12 34-5 (Taste 2)",
                    "info@hafenverkehr.example", "www.hafenverkehr.example");
        // The second operator has a telephone text without any digit, an empty telefax, and mail
        // and home page fields that the dialog refuses.
        Unternehmen("OBB", "Ortsbus Beispiel", "Zentrale", "", "kein Mail", "javascript:alert(1)");
    }
    void TearDown() override { GlobaleObjekteFreigeben(); }

    void Unternehmen(const char* abk, const char* name, const char* tel, const char* fax, const char* mail,
                     const char* www) {
        // Street and place are the same for every operator; the abbreviation fills both VU and
        // ABK, and the list takes ownership of the operator.
        auto vu = std::make_unique<TVerkehrsunternehmen>();
        vu->VU = abk;
        vu->ABK = abk;
        vu->NAME = name;
        vu->STRASSE = "Kai 1";
        vu->ORT = "20457 Varnholm";
        vu->TEL = tel;
        vu->FAX = fax;
        vu->EMAIL = mail;
        vu->WWW = www;
        liste.Add(std::move(vu));
    }
    // The responder runs the test body while the modal dialog is shown, then answers mrCancel so
    // the call returns, which is reported as false; any other request is taken as a message, its
    // text stored and answered mrOk. The suffix ends up in the window title.
    void Zeigen(const std::function<void(TVerkehrsunternehmenInfoDialog&)>& im) {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (auto* d = qobject_cast<TVerkehrsunternehmenInfoDialog*>(a.Dialog)) {
                d->show();
                QApplication::processEvents();
                im(*d);
                return static_cast<int>(mrCancel);
            }
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        });
        EXPECT_FALSE(VerkehrsunternehmenInfoAnzeigen(nullptr, liste, " (Linie 510)"));
    }
    static std::string Ablage() { return QStringZuAnsi(QGuiApplication::clipboard()->text()); }

    TVerkehrsunternehmenListe liste;
    std::vector<std::string> meldungen;
};

}  // namespace

TEST_F(VerkehrsunternehmenInfoDialogTest, NummernUndTexte) {
    Zeigen([&](TVerkehrsunternehmenInfoDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Verkehrsunternehmen (Linie 510)");
        ASSERT_EQ(d.TabControl->count(), 2);
        EXPECT_EQ(QStringZuAnsi(d.TabControl->tabText(0)), "HVG");
        EXPECT_EQ(QStringZuAnsi(d.MemoAnschrift->toPlainText()), "Hafenverkehr GmbH\nKai 1\n20457 Varnholm");
        EXPECT_EQ(QStringZuAnsi(d.EditTelefon->text()), "040 12 34-5 (Taste 2)");
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "VerkehrsunternehmenInfoDialog")), 4);
        NichtsAbgeschnitten(&d, "Verkehrsunternehmen");
        // The telephone copy keeps only the digits before the bracket: "040 12 34-5 (Taste 2)"
        // gives "04012345".
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonTelefonKopieren")), Qt::LeftButton);
        EXPECT_EQ(Ablage(), "04012345");
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonTelefaxKopieren")), Qt::LeftButton);
        // The telefax copy of the same text also keeps the bracketed 2, giving "040123452".
        EXPECT_EQ(Ablage(), "040123452");
        d.ActionAnschriftKopieren->trigger();
        // The memo shows the address with line feeds; the copy joins its three lines with carriage
        // return and line feed.
        EXPECT_EQ(Ablage(), "Hafenverkehr GmbH\r\nKai 1\r\n20457 Varnholm");
        d.ActionAllesKopieren->trigger();
        // "Alles kopieren" is compared with the list's own KontaktTexte rather than with a fixed
        // text.
        EXPECT_EQ(Ablage(), liste.KontaktTexte());
        EXPECT_TRUE(meldungen.empty());

        // The second operator: no telephone digits, no telefax.
        d.TabControl->setCurrentIndex(1);
        EXPECT_EQ(QStringZuAnsi(d.EditTelefon->text()), "Zentrale");
        // With an empty telefax both the action and its button are disabled.
        EXPECT_FALSE(d.ActionTelefaxKopieren->isEnabled());
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("ButtonTelefaxKopieren"))->isEnabled());
        // A known text on the clipboard shows afterwards that the failed copy left it as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        d.ActionTelefonKopieren->trigger();
        // "Zentrale" has no digit, so the copy gives exactly one message.
        EXPECT_EQ(meldungen,
                  std::vector<std::string>{"Das Feld #BBBTelefon#bbb enthält keine gültige Telefonnummer."});
        EXPECT_EQ(Ablage(), "vorher");
    });
}

TEST_F(VerkehrsunternehmenInfoDialogTest, MailUndHomepageUeberDieShell) {
    ShellAntworter shell;
    Zeigen([&](TVerkehrsunternehmenInfoDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonEMailSchreiben")), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonHomepage")), Qt::LeftButton);
        ASSERT_EQ(shell.Anfragen.size(), 2u);
        EXPECT_EQ(shell.Anfragen[0].Datei, "mailto:info@hafenverkehr.example");
        EXPECT_EQ(shell.Anfragen[1].Datei, "http://www.hafenverkehr.example");
        // Fields that are no addresses: a message each, nothing opens.
        d.TabControl->setCurrentIndex(1);
        d.ActionEMailSchreiben->trigger();
        d.ActionHomepage->trigger();
        // Neither refused field reaches the shell: the count stays at the two requests of the
        // first operator, and each gives its own message, in the order triggered.
        EXPECT_EQ(shell.Anfragen.size(), 2u);
        EXPECT_EQ(meldungen, (std::vector<std::string>{
                                 "Das Feld #BBBE-Mail#bbb enthält keine gültige E-Mail-Adresse.",
                                 "Das Feld #BBBHomepage#bbb enthält keine gültige Internetadresse."}));
    });
}

TEST_F(VerkehrsunternehmenInfoDialogTest, AllesInDieDruckablage) {
    QTemporaryDir ordner;
    // Printing goes to a PDF in the temporary folder, and the tray exists before the dialog opens,
    // so the tray action below adds to it.
    DruckerAufPdf(ordner);
    std::unique_ptr<TDruckboxForm> tray = TestDruckablage();
    Zeigen([&](TVerkehrsunternehmenInfoDialog& d) { d.ActionAllesDruckablage->trigger(); });
    // One tray object holds all operators; its list text names both abbreviations in list order.
    ASSERT_EQ(tray->Objekte->Count(), 1);
    EXPECT_EQ(QStringZuAnsi(tray->Liste->item(0)->text()), "Verkehrsunternehmen: HVG OBB");
}

TEST_F(VerkehrsunternehmenInfoDialogTest, Entfernungsstatistik) {
    // gesehen proves that the responder really met the statistics dialog; otherwise the checks
    // inside would never run and the test would still pass.
    bool gesehen = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TEntfernungsstatistikDialog*>(a.Dialog)) {
            gesehen = true;
            d->show();
            QApplication::processEvents();
            EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Entfernungsstatistik");
            EXPECT_EQ(QStringZuAnsi(d->Memo->toPlainText()), "Gesamtstrecke: 12,4 km\nLuftlinie: 9,8 km");
            EXPECT_TRUE(d->Memo->isReadOnly());
            EXPECT_GT(BildFarben(Bildschirmfoto(*d, "EntfernungsstatistikDialog")), 3);
        }
        return static_cast<int>(mrCancel);
    });
    // The two lines passed in appear in the read-only memo joined by a line feed; the call gives
    // false after Cancel.
    EXPECT_FALSE(EntfernungsstatistikZeigen(nullptr, {"Gesamtstrecke: 12,4 km", "Luftlinie: 9,8 km"}));
    EXPECT_TRUE(gesehen);
}
