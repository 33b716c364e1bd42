// The settings dialog as the user meets it: opened over the global settings, driven by clicks and
// keystrokes, answered through the modal seam. What it stores is compared through the settings' own
// registry form, so every value counts, not only those a test names.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "foundation/system/Text1252.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/ShellAntworter.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/ui/EinstellungenDialog.h"
#include "timetable/ui/HierHaltestelleWahl.h"

namespace {

// Four stops numbered 1 to 4, one record per CRLF line in the form number;;name. The 'Hier' tests
// refer to these numbers: 2 is the starting stop, 3 and 4 are picked, and 77 in a normalisation
// case lies outside the list.
const char* const Haltestellenliste = "1;;Rathaus\r\n2;;Markt\r\n3;;Bahnhof\r\n4;;Schule\r\n";
// A header row and three rows for tariff periods 1, 2 and 4, with period 3 left out.
// GeaenderteWerte picks combo index 2 and expects period 4, and the normalisation case that sets
// period 3 expects -1.
const char* const Fahrpreisliste =
    "TARIFSYS;TARIFPER;QDSTUFE;TASTE;PREIS;NAME\r\n"
    "ZMK;1;Stand;;0;ab 1.1.2025\r\n"
    "ZMK;2;Stand;;0;ab 1.1.2026\r\n"
    "ZMK;4;Stand;;0;ab 1.8.2026\r\n";

// Keys and clicks as the user gives them.
void Tippen(QLineEdit* edit, const QString& text) {
    // Focus, select-all and Delete clear the old content, so the typed text replaces it instead of
    // being appended. With empty text only the clearing happens, and RandLeer and GrauwertLeer
    // rely on that.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
// Every button press in the tests goes through Anklicken, so all of them reach the dialog the same
// way.
void Klicken(QAbstractButton* knopf) {
    Anklicken(knopf);
}

// Each test gets freshly created globals, default settings, and stop and fare lists read from a
// temp folder. The registry member provides the folder that Stand reads the saved settings back
// from.
class EinstellungenDialogTest : public ::testing::Test {
protected:
    EinstellungenDialogTest() {
        // The globals must exist before the lines below, because they all use
        // QuoradaEinstellungen, Haltestellen or Fahrpreise.
        GlobaleObjekteAnlegen();
        // Every test starts from the defaults. The normalisation and restart cases change single
        // values from this state.
        QuoradaEinstellungen->SetDefaults();
        ordner.Schreiben("LISTEN/HALT_1", Haltestellenliste);
        // The file is written as HALT_1 and loaded through the pattern HALT_? with a backslash
        // separator. The ? matches the single trailing digit.
        Haltestellen->LoadFromFile(ordner.Text() + "LISTEN\\HALT_?");
        ordner.Schreiben("LISTEN/FPREISE.LST", Fahrpreisliste);
        // The fares are read from the LISTEN folder into which FPREISE.LST was just written. The
        // tariff-period indices the tests use depend on these rows.
        Fahrpreise->AusListenordnerLaden(ordner.Text() + "LISTEN");
    }
    // The destructor body runs before registry and ordner are destroyed, so the globals are freed
    // while the temp folders still exist.
    ~EinstellungenDialogTest() override { GlobaleObjekteFreigeben(); }

    // Every stored value of the settings, in their registry form.
    std::string Stand() {
        const std::filesystem::path ablage = registry.Pfad();
        // Removing and recreating the folder drops everything from an earlier save. Without it, a
        // key that was no longer written would survive and hide a difference.
        std::filesystem::remove_all(ablage);
        std::filesystem::create_directories(ablage);
        // The settings are written under the name Test into the temp registry path read back
        // below.
        QuoradaEinstellungen->SaveToRegistry("Test");
        std::string alles;
        for (const auto& e : std::filesystem::recursive_directory_iterator(ablage)) {
            // Folders add nothing themselves; only the files inside them contribute.
            if (!e.is_regular_file()) continue;
            // Binary mode keeps line ends and non-ASCII bytes exactly as saved.
            std::ifstream in(e.path(), std::ios::binary);
            // Each file's name comes before its content, so a value that moves to another file
            // also changes the string.
            alles += e.path().filename().string() + "\n" +
                     std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return alles;
    }

    // Opens the dialog through EinstellungenBearbeiten; the function acts as the user on the shown dialog,
    // then the modal result is OK when the dialog accepted. Message boxes get the answer of meldung.
    bool Bearbeiten(const std::function<void(TEinstellungenDialog&)>& benutzer, bool& neustart,
                    int meldungsAntwort = mrOk) {
        // The responder answers every modal request made while EinstellungenBearbeiten runs.
        // Message boxes are recorded and answered with meldungsAntwort, a request for any other
        // dialog is cancelled, and the settings dialog is handed to benutzer.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art == TModalArt::Meldung || a.Art == TModalArt::EinfacheMeldung) {
                Meldungen.push_back(a.Text);
                return meldungsAntwort;
            }
            auto* dialog = qobject_cast<TEinstellungenDialog*>(a.Dialog);
            if (!dialog) return static_cast<int>(mrCancel);
            // The dialog is shown and pending events are processed, so the clicks and keystrokes
            // reach a visible, laid-out dialog.
            dialog->show();
            QApplication::processEvents();
            // A message box raised by these actions, such as a failed input check after OK, comes
            // back into this same responder and lands in Meldungen.
            benutzer(*dialog);
            // This records whether the dialog is still visible after the user's actions. The
            // bad-input cases expect it to be, because a failed check does not close it.
            OffenNachOK = dialog->isVisible();
            return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk)
                                                         : static_cast<int>(mrCancel);
        });
        // There is no parent window. neustart is the output flag that EinstellungenBearbeiten
        // sets, and its return value is the test's result.
        return EinstellungenBearbeiten(nullptr, neustart);
    }

    RegistryImTempOrdner registry;
    TempOrdner ordner;
    // These are the texts of the message boxes answered during Bearbeiten, in the order they came.
    // Tests that need a restart question or an input-check message compare against them.
    std::vector<std::string> Meldungen;
    bool OffenNachOK = false;
};

// Values away from every default, each of which the dialog can show as it is.
void AlleWerteSetzen() {
    // Booleans are negated rather than set, so each one differs from its default whatever that
    // default is. The other values exist in the loaded lists: stop 3 and period 2.
    TGrundEinstellungen& g = QuoradaEinstellungen->Grund();
    TErweiterteEinstellungen& e = QuoradaEinstellungen->Erweitert();
    g.HaltestelleHier = 3;
    g.TarifPeriode = 2;
    g.SymbolName = "QDFAHREICON";
    g.LinienfarbenVerwenden = !g.LinienfarbenVerwenden;
    g.FlacheSpeedButtons = !g.FlacheSpeedButtons;
    g.HStWahlMitVXStrassen = !g.HStWahlMitVXStrassen;
    g.HStWahlMitUmlStrassen = !g.HStWahlMitUmlStrassen;
    g.HStWahlMitEinrichtungen = !g.HStWahlMitEinrichtungen;
    QuoradaEinstellungen->Editor().AktZeitBeimLaden = !QuoradaEinstellungen->Editor().AktZeitBeimLaden;
    g.Systemanimationen = !g.Systemanimationen;
    g.KatFarbenVerwenden = !g.KatFarbenVerwenden;
    g.UhrzeitNachDIN5008 = !g.UhrzeitNachDIN5008;
    QuoradaEinstellungen->Desktop().FensterInTaskLeiste =
        !QuoradaEinstellungen->Desktop().FensterInTaskLeiste;
    g.ZuletztBenutzteOrteMerken = !g.ZuletztBenutzteOrteMerken;
    g.UpdateQueryAtStartup = !g.UpdateQueryAtStartup;
    // The first test expects the stored form unchanged after an unchanged OK. So the rounded text
    // shown in the edit must not replace 1.25.
    g.PersFahrplanObererRand = 1.25;  // more decimals than the edit shows
    // A font that is not installed becomes Arial, as a normalisation case shows. The first test
    // therefore only passes where both of these fonts exist.
    e.SFSchriftart = "Courier New";
    e.EditorSchriftart = "Times New Roman";
    QuoradaEinstellungen->Editor().SchriftGroBe = 1;
    g.PersFahrplanKopfart = 3;
    g.PersFahrplanZusatz = "Fahrplan für Frau Müller";
    g.PersFahrplanVMSymbole = !g.PersFahrplanVMSymbole;
    // 35 lies inside the range 0 to 50 that the grey-value normalisation clamps to, so it is kept.
    e.GrauwertHintergrund = 35;
    QuoradaEinstellungen->Desktop().HStPlanMit0UhrBeginnenHinweisZeigen = true;
    QuoradaEinstellungen->Desktop().HStPlanHStAlsFussnoteHinweisZeigen = false;
    g.FAusgabeLangeKopierenMeldung = false;
    g.FAusgabeLangeKopierenTelviraMeldung = false;
    QuoradaEinstellungen->Stadtplan().OnlineHinweisZeigen = false;
    QuoradaEinstellungen->HStPlan().QRCodeURLAusfuhrenHinweisZeigen = false;
    g.FAusgabeMehrUmstZeitHinweisZeigen = false;
    g.TraveltainerMeldung = false;
    // The first test still expects 45 in the stored form, so an unchanged OK must not clamp it to
    // the up-down's range.
    e.StdUmsteigezeit = 45;  // beyond the up-down's range
    e.EwigeListeDateiname = "/home/nutzer/Ewige Liste.fbx";
    // An unchanged OK must store the full name, although the edit cannot hold all of it.
    e.VTageNamen[1] =
        "Werktage ohne Sonnabend und dazu ein sehr langer Zusatz";  // longer than the edit takes
    e.VTageNamen[2] = "Sonnabend";
    e.VTageNamen[3] = "Sonn- und Feiertag";
    e.VTageAbk[1] = "Mo-Fr";
    e.VTageAbk[2] = "Sa";
    e.VTageAbk[3] = "So";
    e.TraveltainerKey = "geheim-4711";
    // The folders mix forms on purpose: with a trailing backslash, a drive-like L:, and empty. The
    // first test expects all of them stored as given, so the backslash that DATEN receives is not
    // added to L: or to the empty folder.
    e.LFPPath = "FP2026\\";
    e.LSTPath = "L:";
    e.TABPath = "";
    e.DATPath = "D\\";
    e.STRPath = "S\\";
    e.LINPath = "LV\\";
    e.SystemFunktionen = true;
    // This is a non-default map address with coordinate placeholders. It is stored and compared
    // like every other value.
    QuoradaEinstellungen->Stadtplan().Adresse = "https://karte.example/?lat=$LAT&lon=$LON";
}

}  // namespace

// Opening and pressing OK without changes must store the same registry form for every value set
// above. It must also raise no message and report no restart.
TEST_F(EinstellungenDialogTest, OeffnenUndOKOhneAenderungBehaeltJedenWert) {
    AlleWerteSetzen();
    const std::string vorher = Stand();
    // The flag starts true, so a call that never writes it would fail the check that follows.
    bool neustart = true;
    EXPECT_TRUE(Bearbeiten([](TEinstellungenDialog& d) { Klicken(d.ButtonOK); }, neustart));
    EXPECT_FALSE(neustart);
    EXPECT_TRUE(Meldungen.empty());
    EXPECT_EQ(Stand(), vorher);
}

// Both changes would be taken over on OK, and the folder change would even ask about a restart.
// After Cancel, nothing is stored, no message appears and the flag is false.
TEST_F(EinstellungenDialogTest, AbbrechenUebernimmtNichts) {
    const std::string vorher = Stand();
    bool neustart = true;
    EXPECT_FALSE(Bearbeiten(
        [](TEinstellungenDialog& d) {
            Klicken(d.CheckBoxLinienfarben);
            Tippen(d.EditPfad[0], QStringLiteral("ANDERS"));
            Klicken(d.ButtonAbbrechen);
        },
        neustart));
    EXPECT_FALSE(neustart);
    EXPECT_EQ(Stand(), vorher);
}

// The stated normalisations of a dialog confirmed without changes.
struct Normalisierung {
    const char* Name;
    std::function<void()> Setzen;
    std::function<void()> Pruefen;
};

class EinstellungenNormalisierung : public EinstellungenDialogTest,
                                    public ::testing::WithParamInterface<Normalisierung> {};

// Setzen runs after the fixture's defaults, so each case changes exactly one value before the
// dialog shows it.
TEST_P(EinstellungenNormalisierung, OKOhneAenderung) {
    GetParam().Setzen();
    bool neustart = false;
    EXPECT_TRUE(Bearbeiten([](TEinstellungenDialog& d) { Klicken(d.ButtonOK); }, neustart));
    GetParam().Pruefen();
}

// Worked cases: a missing font becomes Arial. Period 3 is not in the fare list, so it becomes -1.
// The grey value is clamped to 0 to 50, so 70 becomes 50 and -5 becomes 0. A folder gains a
// trailing backslash. Stop 77 is not among stops 1 to 4, so it becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EinstellungenNormalisierung,
    ::testing::Values(
        Normalisierung{"FehlendeSchriftWirdArial",
                       [] { QuoradaEinstellungen->Erweitert().SFSchriftart = "Gibt es nicht Sans"; },
                       [] { EXPECT_EQ(QuoradaEinstellungen->Erweitert().SFSchriftart, "Arial"); }},
        Normalisierung{"FehlendeTarifperiodeWirdMinusEins",
                       [] { QuoradaEinstellungen->Grund().TarifPeriode = 3; },
                       [] { EXPECT_EQ(QuoradaEinstellungen->Grund().TarifPeriode, -1); }},
        Normalisierung{"GrauwertUeber50WirdBegrenzt",
                       [] { QuoradaEinstellungen->Erweitert().GrauwertHintergrund = 70; },
                       [] { EXPECT_EQ(QuoradaEinstellungen->Erweitert().GrauwertHintergrund, 50); }},
        Normalisierung{"GrauwertUnter0WirdBegrenzt",
                       [] { QuoradaEinstellungen->Erweitert().GrauwertHintergrund = -5; },
                       [] { EXPECT_EQ(QuoradaEinstellungen->Erweitert().GrauwertHintergrund, 0); }},
        Normalisierung{"OrdnerBekommtBackslash",
                       [] {
                           // Two folders without the backslash show that the rule applies to more
                           // than one folder field.
                           QuoradaEinstellungen->Erweitert().DATPath = "DATEN";
                           QuoradaEinstellungen->Erweitert().LFPPath = "PLAENE";
                       },
                       [] {
                           EXPECT_EQ(QuoradaEinstellungen->Erweitert().DATPath, "DATEN\\");
                           EXPECT_EQ(QuoradaEinstellungen->Erweitert().LFPPath, "PLAENE\\");
                       }},
        Normalisierung{"UnbekannteHierHaltestelleWirdKeine",
                       [] { QuoradaEinstellungen->Grund().HaltestelleHier = 77; },
                       [] { EXPECT_EQ(QuoradaEinstellungen->Grund().HaltestelleHier, 0); }}),
    [](const ::testing::TestParamInfo<Normalisierung>& info) { return std::string(info.param.Name); });

// Bad input: the message of the input check, the dialog stays open, nothing is taken over.
struct Fehleingabe {
    const char* Name;
    // This is a pointer to a member of the dialog, so each case says which of the dialog's edits
    // receives its text.
    QLineEdit* TEinstellungenDialog::*Edit;
    const char* Text;
    const char* Meldung;
};

class EinstellungenFehleingabe : public EinstellungenDialogTest,
                                 public ::testing::WithParamInterface<Fehleingabe> {};

// Bad input in one edit must produce exactly one message with the given text. The dialog must stay
// open on the second page, and the earlier changes must not be stored.
TEST_P(EinstellungenFehleingabe, MeldungUndNichtsGespeichert) {
    const Fehleingabe& f = GetParam();
    const std::string vorher = Stand();
    // The flag starts true, so the check after the cancelled call shows that it was reset.
    bool neustart = true;
    bool tabGezeigt = false;
    EXPECT_FALSE(Bearbeiten(
        [&](TEinstellungenDialog& d) {
            Klicken(d.CheckBoxLinienfarben);               // a change that must not be stored
            Tippen(d.EditPfad[0], QStringLiteral("NEU"));  // nor may it ask about a restart
            Tippen(d.*f.Edit, AnsiZuQString(f.Text));
            Klicken(d.ButtonOK);
            // This is read right after OK, while the dialog is still open after the failed check.
            // Both edits used by the cases must end up on page index 1.
            tabGezeigt = d.PageControl->currentIndex() == 1;
        },
        neustart));
    EXPECT_TRUE(OffenNachOK);
    EXPECT_TRUE(tabGezeigt);
    // Exactly one message is allowed. A restart question caused by the folder change would be a
    // second one.
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen[0], f.Meldung);
    EXPECT_EQ(Stand(), vorher);
}

// The decimal separator is a comma, so 1.5 is rejected while 2,5 elsewhere gives 2.5. 12,5 is not
// a whole number. 99999999999 is larger than 2147483647, the largest 32-bit int, and is reported
// as not a whole number. Message lines are separated by \r\r.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EinstellungenFehleingabe,
    ::testing::Values(Fehleingabe{"RandKeineZahl", &TEinstellungenDialog::EditObererRand, "zwei",
                                  "Ungültige Eingabe für Oberer Rand:\r\r'zwei' ist keine Gleitkommazahl."},
                      Fehleingabe{"RandMitPunkt", &TEinstellungenDialog::EditObererRand, "1.5",
                                  "Ungültige Eingabe für Oberer Rand:\r\r'1.5' ist keine Gleitkommazahl."},
                      Fehleingabe{"RandLeer", &TEinstellungenDialog::EditObererRand, "",
                                  "Ungültige Eingabe für Oberer Rand:\r\r'' ist keine Gleitkommazahl."},
                      Fehleingabe{"GrauwertMitKomma", &TEinstellungenDialog::EditGrauwert, "12,5",
                                  "Ungültige Eingabe für Grauwert:\r\r'12,5' ist keine ganze Zahl."},
                      Fehleingabe{"GrauwertLeer", &TEinstellungenDialog::EditGrauwert, "",
                                  "Ungültige Eingabe für Grauwert:\r\r'' ist keine ganze Zahl."},
                      Fehleingabe{"GrauwertZuGross", &TEinstellungenDialog::EditGrauwert, "99999999999",
                                  "Ungültige Eingabe für Grauwert:\r\r'99999999999' ist keine ganze Zahl."}),
    [](const ::testing::TestParamInfo<Fehleingabe>& info) { return std::string(info.param.Name); });

TEST_F(EinstellungenDialogTest, GeaenderteWerteWerdenUebernommen) {
    // The edition that links to the passenger-information service offers its key.
    auto version = std::make_unique<TVersionsdaten>();
    version->TelviraAusgabe = 1;
    std::swap(Versionsdaten, version);
    bool neustart = true;
    EXPECT_TRUE(Bearbeiten(
        [](TEinstellungenDialog& d) {
            // A comma as the decimal separator, stored as 2.5.
            Tippen(d.EditObererRand, QStringLiteral("2,5"));
            Tippen(d.EditGrauwert, QStringLiteral("20"));
            // Choosing the letter header stores header kind 2.
            Klicken(d.RadioButtonKopfartBrief);
            // Index 2 is the third fare row, so the stored period is 4, not 2 or 3.
            d.ComboBoxTarifPeriode->setCurrentIndex(2);
            d.SpinEditUmsteigezeit->setValue(7);
            // EditVTag[1] is stored in VTageNamen[2]; the edits are numbered one below the
            // settings array.
            Tippen(d.EditVTag[1], QStringLiteral("Samstag"));
            Tippen(d.EditTraveltainerKey, QStringLiteral("neuer-key"));
            Tippen(d.EditPfad[3], QStringLiteral("DATEN"));
            // The button replaces the map address with TStadtplanEinstellungen::StandardAdresse.
            Klicken(d.ButtonOSMURL);
            Klicken(d.ButtonOK);
        },
        neustart));
    EXPECT_FALSE(neustart);
    EXPECT_TRUE(Meldungen.empty());  // the data folder alone needs no new start
    const TGrundEinstellungen& g = QuoradaEinstellungen->Grund();
    const TErweiterteEinstellungen& e = QuoradaEinstellungen->Erweitert();
    EXPECT_DOUBLE_EQ(g.PersFahrplanObererRand, 2.5);
    EXPECT_EQ(e.GrauwertHintergrund, 20);
    EXPECT_EQ(g.PersFahrplanKopfart, 2);
    EXPECT_EQ(g.TarifPeriode, 4);
    EXPECT_EQ(e.StdUmsteigezeit, 7);
    EXPECT_EQ(e.VTageNamen[2], "Samstag");
    EXPECT_EQ(e.TraveltainerKey, "neuer-key");
    EXPECT_EQ(e.DATPath, "DATEN\\");
    EXPECT_EQ(QuoradaEinstellungen->Stadtplan().Adresse, TStadtplanEinstellungen::StandardAdresse);
    // Only EXPECT checks come before this line, so the old version data are restored even when one
    // of them fails.
    std::swap(Versionsdaten, version);
}

// The fixture's own version data are not replaced here. The key edit, its label and the matching
// message checkbox are all disabled, and Cancel leaves the return value unused.
TEST_F(EinstellungenDialogTest, DienstschluesselNurInSeinerAusgabe) {
    bool neustart = false;
    Bearbeiten(
        [](TEinstellungenDialog& d) {
            EXPECT_FALSE(d.EditTraveltainerKey->isEnabled());
            EXPECT_FALSE(d.LabelTraveltainerKey->isEnabled());
            EXPECT_FALSE(d.CheckBoxTraveltainerMeldung->isEnabled());
            Klicken(d.ButtonAbbrechen);
        },
        neustart);
}

// Folders the loaded system depends on and the task-bar option ask about a new start; the answer is the
// caller's restart flag.
struct NeustartFall {
    const char* Name;
    // This acts on the dialog before OK. Frage says whether OK must ask the restart question.
    std::function<void(TEinstellungenDialog&)> Aendern;
    bool Frage;
};

class EinstellungenNeustart : public EinstellungenDialogTest,
                              public ::testing::WithParamInterface<NeustartFall> {};

// Each case runs twice, answered first with Yes and then with No. The defaults and recorded
// messages are reset between runs, so the second run starts like the first.
TEST_P(EinstellungenNeustart, FrageNurWennNoetig) {
    for (const int antwort : {static_cast<int>(mrYes), static_cast<int>(mrNo)}) {
        QuoradaEinstellungen->SetDefaults();
        Meldungen.clear();
        bool neustart = false;
        EXPECT_TRUE(Bearbeiten(
            [&](TEinstellungenDialog& d) {
                GetParam().Aendern(d);
                Klicken(d.ButtonOK);
            },
            neustart, antwort));
        if (GetParam().Frage) {
            ASSERT_EQ(Meldungen.size(), 1u);
            EXPECT_EQ(
                Meldungen[0],
                "Einige Änderungen werden erst bei einem Neustart von Quorada wirksam. Beenden Sie jetzt "
                "Quorada und starten Sie es dann neu.\rSoll Quorada jetzt beendet werden?");
            // The restart flag follows the answer: true only for Yes.
            EXPECT_EQ(neustart, antwort == mrYes);
        } else {
            EXPECT_TRUE(Meldungen.empty());
            EXPECT_FALSE(neustart);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EinstellungenNeustart,
    ::testing::Values(
        NeustartFall{"FahrplanordnerOhneBackslash",
                     [](TEinstellungenDialog& d) {
                         // The last character of the folder shown at first is dropped. This case
                         // still expects the restart question.
                         QString t = d.EditPfad[0]->text();
                         t.chop(1);
                         Tippen(d.EditPfad[0], t);
                     },
                     true},
        NeustartFall{"Listenordner",
                     [](TEinstellungenDialog& d) { Tippen(d.EditPfad[1], QStringLiteral("L2\\")); }, true},
        NeustartFall{"Tabellenordner",
                     [](TEinstellungenDialog& d) { Tippen(d.EditPfad[2], QStringLiteral("T2\\")); }, true},
        NeustartFall{"Taskleiste", [](TEinstellungenDialog& d) { Klicken(d.CheckBoxFensterInTaskLeiste); },
                     true},
        NeustartFall{"Datenordner",
                     [](TEinstellungenDialog& d) { Tippen(d.EditPfad[3], QStringLiteral("D2\\")); }, false},
        NeustartFall{"Strassenordner",
                     [](TEinstellungenDialog& d) { Tippen(d.EditPfad[4], QStringLiteral("S2\\")); }, false},
        NeustartFall{"Linienordner",
                     [](TEinstellungenDialog& d) { Tippen(d.EditPfad[5], QStringLiteral("L\\")); }, false}),
    [](const ::testing::TestParamInfo<NeustartFall>& info) { return std::string(info.param.Name); });

// Three messages are off at the start, so the button is enabled. Clicking it checks every message
// box and disables it. Unchecking one box enables it again, and checking it disables it once more.
// After OK, all eight flags are true.
TEST_F(EinstellungenDialogTest, AlleMeldungenWiederEinschalten) {
    QuoradaEinstellungen->Grund().FAusgabeLangeKopierenMeldung = false;
    QuoradaEinstellungen->HStPlan().QRCodeURLAusfuhrenHinweisZeigen = false;
    QuoradaEinstellungen->Desktop().HStPlanMit0UhrBeginnenHinweisZeigen = false;
    bool neustart = false;
    EXPECT_TRUE(Bearbeiten(
        [](TEinstellungenDialog& d) {
            EXPECT_TRUE(d.ButtonAlleMeldungenAktivieren->isEnabled());
            Klicken(d.ButtonAlleMeldungenAktivieren);
            // MeldungsBoxen is the dialog's set of message checkboxes. The object name in the
            // output tells which box stayed unchecked.
            for (QCheckBox* b : d.MeldungsBoxen())
                EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
            EXPECT_FALSE(d.ButtonAlleMeldungenAktivieren->isEnabled());
            Klicken(d.CheckBoxMehrUmstZeitHinweis);  // one off again
            EXPECT_TRUE(d.ButtonAlleMeldungenAktivieren->isEnabled());
            Klicken(d.CheckBoxMehrUmstZeitHinweis);
            EXPECT_FALSE(d.ButtonAlleMeldungenAktivieren->isEnabled());
            Klicken(d.ButtonOK);
        },
        neustart));
    const TGrundEinstellungen& g = QuoradaEinstellungen->Grund();
    EXPECT_TRUE(g.FAusgabeLangeKopierenMeldung);
    EXPECT_TRUE(g.FAusgabeLangeKopierenTelviraMeldung);
    EXPECT_TRUE(g.FAusgabeMehrUmstZeitHinweisZeigen);
    EXPECT_TRUE(g.TraveltainerMeldung);
    EXPECT_TRUE(QuoradaEinstellungen->Stadtplan().OnlineHinweisZeigen);
    EXPECT_TRUE(QuoradaEinstellungen->HStPlan().QRCodeURLAusfuhrenHinweisZeigen);
    EXPECT_TRUE(QuoradaEinstellungen->Desktop().HStPlanMit0UhrBeginnenHinweisZeigen);
    EXPECT_TRUE(QuoradaEinstellungen->Desktop().HStPlanHStAlsFussnoteHinweisZeigen);
}

// Starting from MAINICON, six clicks step through the symbols in the order given below and end on
// MAINICON again. Each symbol is shown once, and the saved name is unchanged.
TEST_F(EinstellungenDialogTest, SymbolSechsmalAendernZeigtJedesEinmal) {
    QuoradaEinstellungen->Grund().SymbolName = "MAINICON";
    bool neustart = false;
    std::vector<std::string> gezeigt;
    EXPECT_TRUE(Bearbeiten(
        [&](TEinstellungenDialog& d) {
            for (int i = 0; i < 6; ++i) {
                Klicken(d.ButtonSymbolAndern);
                gezeigt.push_back(d.SymbolName());
            }
            Klicken(d.ButtonOK);
        },
        neustart));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"QDBUSROTICON", "QDBUSSCHWARZICON", "QDFAHREICON",
                                                 "QDSCHNELLBAHNICON", "QDLEERICON", "MAINICON"}));
    EXPECT_EQ(QuoradaEinstellungen->Grund().SymbolName, "MAINICON");
}

// The fixed-extra header kind enables the extra-text edit. The variable-extra kind disables both
// the edit and its label.
TEST_F(EinstellungenDialogTest, KopfartSchaltetDenFestenZusatztext) {
    bool neustart = false;
    Bearbeiten(
        [](TEinstellungenDialog& d) {
            Klicken(d.RadioButtonKopfartNormalMitFixZusatz);
            EXPECT_TRUE(d.EditZusatz->isEnabled());
            Klicken(d.RadioButtonKopfartNormalMitVarZusatz);
            EXPECT_FALSE(d.EditZusatz->isEnabled());
            EXPECT_FALSE(d.LabelZusatz->isEnabled());
            Klicken(d.ButtonAbbrechen);
        },
        neustart);
}

// The 'Hier' stop through the chooser request of the modal seam: the place the test puts into it.
struct HierFall {
    const char* Name;
    int Antwort;                      // modal result of the chooser
    int Kategorie;                    // kind of the chosen place
    std::int32_t Nummer;              // its number (a single stop)
    std::vector<std::int32_t> Halte;  // its stops (another kind of place)
    std::int32_t Erwartet;            // the 'Hier' stop afterwards
    bool Fehler;                      // "Sie müssen eine Haltestelle wählen."
};

class EinstellungenHier : public EinstellungenDialogTest, public ::testing::WithParamInterface<HierFall> {};

// This responder is set up directly rather than through Bearbeiten, because the chooser request
// has no dialog window. It must fill in the place passed to it and return the case's answer. The
// current 'Hier' stop is 2, so the chooser is given 2 in advance.
TEST_P(EinstellungenHier, WahlUeberDenHaltestellendialog) {
    const HierFall& f = GetParam();
    QuoradaEinstellungen->Grund().HaltestelleHier = 2;
    std::string titel;
    std::int32_t vorgabe = -1;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) {
            Meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        if (auto* dialog = qobject_cast<TEinstellungenDialog*>(a.Dialog)) {
            dialog->show();
            // This click starts the nested chooser request, which the last branch of this lambda
            // handles. Its result is known before the label is read.
            Klicken(dialog->BitBtnHStHier);
            EXPECT_EQ(QStringZuAnsi(dialog->LabelHStHierName->text()),
                      Haltestellen->GetLangname(11, f.Erwartet));
            Klicken(dialog->ButtonOK);
            return static_cast<int>(mrOk);
        }
        // The chooser: a request without a window that carries the place.
        titel = a.Titel;
        // The request carries the place as untyped data, prefilled with the current 'Hier' stop.
        // The test reads that number and then overwrites the place.
        auto* ort = static_cast<TOrt*>(a.Daten);
        vorgabe = ort->Nummer;
        // The place is cleared first, so only the case's kind, number and stops reach the dialog.
        ort->Clear();
        ort->Kategorie = f.Kategorie;
        ort->Nummer = f.Nummer;
        for (std::int32_t h : f.Halte) {
            auto oh = std::make_unique<TOrtsHaltestelle>();
            oh->Nummer = h;
            ort->Haltestellen.Add(std::move(oh));
        }
        return f.Antwort;
    });
    bool neustart = false;
    EXPECT_TRUE(EinstellungenBearbeiten(nullptr, neustart));
    EXPECT_EQ(titel, "Haltestelle \"Hier\" eingeben");
    EXPECT_EQ(vorgabe, 2);
    EXPECT_EQ(QuoradaEinstellungen->Grund().HaltestelleHier, f.Erwartet);
    EXPECT_EQ(Meldungen, f.Fehler ? std::vector<std::string>{"Sie müssen eine Haltestelle wählen."}
                                  : std::vector<std::string>{});
}

// A stop of kind 1 gives 4. Cancel keeps 2. A place of kind 2 takes its first stop, so {3, 1}
// gives 3. A kind-2 place without stops keeps 2 and shows the message.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EinstellungenHier,
    ::testing::Values(HierFall{"Haltestelle", mrOk, 1, 4, {}, 4, false},
                      HierFall{"Abbrechen", mrCancel, 1, 4, {}, 2, false},
                      HierFall{"StrasseNimmtErsteHaltestelle", mrOk, 2, 0, {3, 1}, 3, false},
                      HierFall{"StrasseOhneHaltestellen", mrOk, 2, 0, {}, 2, true}),
    [](const ::testing::TestParamInfo<HierFall>& info) { return std::string(info.param.Name); });

TEST_F(EinstellungenDialogTest, HierHaltestelleWirdZumUmsteigeknoten) {
    QuoradaEinstellungen->Grund().HaltestelleHier = 2;
    THierHaltestelleDienste dienste;
    // Replacement services: the chooser returns stop 4 without a modal request, and the knot
    // mapping turns 4 into 1 and leaves every other stop as it is.
    dienste.OrtWaehlen = [](QWidget*, const std::string&, TWindowData&, TOrt& ort) {
        ort.Kategorie = 1;
        ort.Nummer = 4;
        return true;
    };
    dienste.UmsteigeknotenErsetzen = [](std::int32_t hst) { return hst == 4 ? 1 : hst; };
    // The old services are kept and put back after the dialog closes, so later tests see them
    // again.
    THierHaltestelleDienste alt = HierHaltestelleDiensteSetzen(std::move(dienste));
    bool neustart = false;
    EXPECT_TRUE(Bearbeiten(
        [](TEinstellungenDialog& d) {
            Klicken(d.BitBtnHStHier);
            // The chosen stop 4 is replaced by knot 1, both in the dialog and in the label.
            EXPECT_EQ(d.HierHaltestelle(), 1);
            EXPECT_EQ(QStringZuAnsi(d.LabelHStHierName->text()), Haltestellen->GetLangname(11, 1));
            Klicken(d.ButtonOK);
        },
        neustart));
    HierHaltestelleDiensteSetzen(std::move(alt));
    EXPECT_EQ(QuoradaEinstellungen->Grund().HaltestelleHier, 1);
}

// The key is shown in password mode, so the displayed text differs from it. No label anywhere in
// the dialog may contain the key text.
TEST_F(EinstellungenDialogTest, DienstschluesselNurVerdeckt) {
    QuoradaEinstellungen->Erweitert().TraveltainerKey = "geheim-4711";
    bool neustart = false;
    Bearbeiten(
        [](TEinstellungenDialog& d) {
            EXPECT_EQ(d.EditTraveltainerKey->echoMode(), QLineEdit::Password);
            EXPECT_NE(d.EditTraveltainerKey->displayText(), QStringLiteral("geheim-4711"));
            for (const QLabel* l : d.findChildren<QLabel*>())
                EXPECT_FALSE(l->text().contains(QStringLiteral("geheim"))) << l->objectName().toStdString();
            Klicken(d.ButtonAbbrechen);
        },
        neustart);
}

TEST_F(EinstellungenDialogTest, EwigeListeUndStadtplanLinks) {
    // The shell responder records the open requests for the two map links, so no page is actually
    // opened.
    ShellAntworter shell;
    bool neustart = false;
    std::string titel, filter, vorgabe;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // The file dialog request is given the current name in advance. The responder records
        // title, filter and that name, then answers with a new path.
        if (a.Art == TModalArt::DateiOeffnen) {
            titel = a.Titel;
            filter = a.Filter;
            vorgabe = a.DateiName;
            a.DateiName = "/daten/neu.fbx";
            return static_cast<int>(mrOk);
        }
        auto* d = qobject_cast<TEinstellungenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        Klicken(d->ButtonEwigeListeSuchen);
        // The links are labels, not buttons, so they get a plain mouse click.
        QTest::mouseClick(d->LabelOSMOrg, Qt::LeftButton);
        QTest::mouseClick(d->LabelOSMDe, Qt::LeftButton);
        Klicken(d->ButtonOK);
        return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    });
    QuoradaEinstellungen->Erweitert().EwigeListeDateiname = "/alt.fbx";
    EXPECT_TRUE(EinstellungenBearbeiten(nullptr, neustart));
    EXPECT_EQ(titel, "Ewige Liste suchen");
    EXPECT_EQ(filter, "Quorada-Fahrtenbox (*.fbx)|*.fbx|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(vorgabe, "/alt.fbx");
    EXPECT_EQ(QuoradaEinstellungen->Erweitert().EwigeListeDateiname, "/daten/neu.fbx");
    // There are exactly two shell requests, in click order: first the .org page, then the .de
    // page.
    ASSERT_EQ(shell.Anfragen.size(), 2u);
    EXPECT_EQ(shell.Anfragen[0].Datei, "https://www.openstreetmap.org");
    EXPECT_EQ(shell.Anfragen[1].Datei, "https://www.openstreetmap.de");
}

// Without a browser each map link says which page could not be opened; the dialog stays open.
TEST_F(EinstellungenDialogTest, StadtplanLinkOhneBrowserWirdGemeldet) {
    // With SE_ERR_NOASSOC every shell request fails as if no program were associated. Each link
    // click must then raise one error-type message while the dialog stays open.
    ShellAntworter shell(SE_ERR_NOASSOC);
    std::vector<std::string> meldungen;
    bool offen = true;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) {
            meldungen.push_back(a.Text);
            EXPECT_EQ(a.MeldungsArt, mdFehler);
            return static_cast<int>(mrOk);
        }
        auto* d = qobject_cast<TEinstellungenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        // The last page is made current, so the screenshot shows the links after both failures.
        d->PageControl->setCurrentIndex(d->PageControl->count() - 1);
        QTest::mouseClick(d->LabelOSMOrg, Qt::LeftButton);
        QTest::mouseClick(d->LabelOSMDe, Qt::LeftButton);
        offen = d->isVisible();
        Bildschirmfoto(*d, "EinstellungenStadtplanOhneBrowser");
        Klicken(d->ButtonAbbrechen);
        return static_cast<int>(mrCancel);
    });
    bool neustart = false;
    EinstellungenBearbeiten(nullptr, neustart);
    EXPECT_EQ(shell.Anfragen.size(), 2u);
    EXPECT_TRUE(offen);
    ASSERT_EQ(meldungen.size(), 2u);
    // rfind with position 0 checks whether the message starts with this text.
    EXPECT_EQ(meldungen[0].rfind("Die Seite von OpenStreetMap konnte nicht geöffnet werden:\r\rhttps://www.openstreetmap.org", 0), 0u)
        << meldungen[0];
    EXPECT_NE(meldungen[1].find("https://www.openstreetmap.de"), std::string::npos) << meldungen[1];
}

// With every value set away from its default, each of the six pages is shown in turn. For each
// page the test takes a screenshot and requires at least three visible controls, nothing cut off,
// and the page's bottom-right corner inside the dialog.
TEST_F(EinstellungenDialogTest, BildJederSeite) {
    AlleWerteSetzen();
    bool neustart = false;
    Bearbeiten(
        [](TEinstellungenDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellungen von Quorada"));
            const char* namen[] = {"Allgemein", "Fahrplaene", "Meldungen",
                                   "Erweitert", "System",     "Stadtplan"};
            ASSERT_EQ(d.PageControl->count(), 6);
            for (int i = 0; i < d.PageControl->count(); ++i) {
                d.PageControl->setCurrentIndex(i);
                // Events are processed so the switched-to page is laid out before the screenshot
                // and the geometry checks.
                QApplication::processEvents();
                QWidget* seite = d.PageControl->widget(i);
                const QImage bild = Bildschirmfoto(d, std::string("EinstellungenDialog_") + namen[i]);
                EXPECT_FALSE(bild.isNull());
                // A page shows its own controls, inside the window and not cut.
                int sichtbar = 0;
                // isVisibleTo(seite) counts a control as visible relative to its page, independent
                // of the dialog window.
                for (QWidget* w : seite->findChildren<QWidget*>()) sichtbar += w->isVisibleTo(seite) ? 1 : 0;
                EXPECT_GE(sichtbar, 3) << namen[i];
                NichtsAbgeschnitten(seite, namen[i]);
                EXPECT_TRUE(d.rect().contains(seite->mapTo(&d, seite->rect().bottomRight()))) << namen[i];
            }
            Klicken(d.ButtonAbbrechen);
        },
        neustart);
}

// Each control, found by object name anywhere in the dialog, must carry its help context in the
// HilfeKontext property.
TEST_F(EinstellungenDialogTest, HilfekontexteDerSteuerelemente) {
    const std::vector<std::pair<const char*, int>> kontexte = {
        {"BitBtnHStHier", 703},
        {"CheckBoxHStWahlMitVXStrassen", 704},
        {"CheckBoxHStWahlMitUmlStrassen", 705},
        {"CheckBoxHStWahlMitEinrichtungen", 706},
        {"CheckBoxLinienfarben", 707},
        {"CheckBoxKatFarben", 708},
        {"CheckBoxFlacheSpeedButtons", 709},
        {"CheckBoxSystemanimationen", 710},
        {"RadioButtonKopfartNormal", 711},
        {"RadioButtonKopfartNormalMitFixZusatz", 712},
        {"RadioButtonKopfartBrief", 713},
        {"RadioButtonKopfartNormalMitVarZusatz", 722},
        {"EditZusatz", 714},
        {"CheckBoxPersFahrplanVMSymbole", 715},
        {"EditObererRand", 716},
        {"CheckBoxUhrzeitDIN5008", 717},
        {"CheckBoxFensterInTaskLeiste", 718},
        {"ButtonSymbolAndern", 719},
        {"CheckBoxAktZeitBeimLaden", 720},
        {"ComboBoxTarifPeriode", 721},
        {"EditVTag1", 740},
        {"EditVTag3", 742},
        {"EditVTagAbk1", 743},
        {"EditVTagAbk3", 745},
        {"SpinEditUmsteigezeit", 750},
        {"ComboBoxSFSchriftart", 752},
        {"ComboBoxEditorSchriftart", 753},
        {"EditGrauwert", 754},
        {"EditEwigeListe", 755},
        {"ButtonEwigeListeSuchen", 756},
        {"EditLFPPath", 760},
        {"EditLSTPath", 761},
        {"EditTABPath", 762},
        {"EditDATPath", 763},
        {"EditSTRPath", 764},
        {"EditLINPath", 765},
        {"CheckBoxSystemFunktionen", 766},
        {"EditTraveltainerKey", 780},
    };
    // The dialog is built directly, without the modal seam and without being shown. Reading
    // properties needs neither.
    TEinstellungenDialog dialog(nullptr);
    for (const auto& [name, kontext] : kontexte) {
        const QWidget* w = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        // ASSERT stops at the first missing control, so a renamed control is reported by name and
        // not as a wrong context.
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->property("HilfeKontext").toInt(), kontext) << name;
    }
}
