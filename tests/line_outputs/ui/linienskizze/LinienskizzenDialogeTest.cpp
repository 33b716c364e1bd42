// The two dialogs of the line-sketch window as the user meets them: the tariff-zone plan dialog (zones
// shown and typed, ring buttons replacing the text, blanks and commas splitting, the check of the modes,
// cancel) and the properties dialog (values shown, defaults restored, font sizes checked, a font that is not
// installed), each with a picture.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/ui/linienskizze/FahrtwunschlisteErstellenDialog.h"
#include "line_outputs/ui/linienskizze/LinienskizzenEigenschaftenDialog.h"
#include <QtWidgets/QRadioButton>
#include "line_outputs/ui/linienskizze/TarifzonenplanDialog.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"

namespace {

// Replaces the whole content of the edit the way a user would. Focus and select-all mark the old
// text, Delete removes it, and each character of the converted text is then sent as its own key
// press, so the edit's validator and text signals see real typing.
void SkTippen(QLineEdit* edit, const std::string& text) {
    edit->setFocus();
    edit->selectAll();
    // Without this Delete on the full selection, keyClicks would append to the old text rather
    // than replace it.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, AnsiZuQString(text));
}

// Runs a dialog of class D through the seam: handeln acts in it, then OK (or Abbrechen) is clicked; a
// message is recorded and answered with OK. Further OK clicks follow while the dialog stays open, up to
// two, so that a refused OK shows.
template <class D>
class SkDialogLauf {
public:
    // The answering lambda captures this, so the Meldungen and OffenNachOK it writes belong to
    // this object. The object must therefore outlive the edit call it serves, which is why each
    // test keeps lauf as a local for its whole body.
    explicit SkDialogLauf(std::function<void(D&)> handeln, bool abbrechen = false)
        : antworter([this, handeln, abbrechen](TModalAnfrage& a) {
              // Any request that is not a dialog, such as the message box of a refused OK, is
              // recorded and answered with OK. That way it never blocks and the dialog itself
              // stays open.
              if (a.Art != TModalArt::Dialog) {
                  Meldungen.push_back(a.Text);
                  return static_cast<int>(mrOk);
              }
              // The cast fails when the seam shows a dialog of another class. EXPECT_NE reports
              // this, and the Cancel returned below lets the call under test end instead of
              // waiting.
              auto* dialog = qobject_cast<D*>(a.Dialog);
              EXPECT_NE(dialog, nullptr);
              if (!dialog) return static_cast<int>(mrCancel);
              // Showing the dialog and processing events lays it out, so clicks and screenshots
              // hit widgets with real geometry.
              dialog->show();
              QApplication::processEvents();
              if (handeln) handeln(*dialog);
              // The click goes through the button's own slot, so the dialog's input checks run
              // exactly as for a user. With abbrechen set, the cancel button is clicked instead.
              QTest::mouseClick(abbrechen ? dialog->ButtonAbbrechen : dialog->ButtonOK, Qt::LeftButton);
              // Read straight after the click. A dialog whose check refused OK is still visible;
              // one that accepted or rejected is hidden.
              OffenNachOK = dialog->isVisible();
              // A dialog still open after a refused OK has not been accepted. Cancel is then
              // returned, and the edit function reports false, as OhneVerkehrsmittelBleibtOffen
              // expects.
              return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
          }) {}
    // Declared first, so it is constructed before Meldungen and OffenNachOK. The lambda only
    // touches them once a request arrives, after construction is complete.
    ModalAntworter antworter;
    // The text of every non-dialog request, in order of arrival. Tests compare it whole or check
    // its size and prefix.
    std::vector<std::string> Meldungen;
    // Stays false until a dialog has been run. It is true only when the dialog was still visible
    // after its button click.
    bool OffenNachOK = false;
};

// Zones are set from a blank-separated string and modes are appended one by one. For example,
// ("101 301", {11, 12}) gives the zones 101 and 301 and the modes 11 and 12.
TTarifzonenplanDaten SkDaten(const std::string& zonen, std::vector<int> vmittel) {
    TTarifzonenplanDaten d;
    d.Zonen.SetSpaceText(zonen);
    for (int v : vmittel) d.VMittel.Add(v);
    return d;
}

// Copies the zone list into a std::vector so that EXPECT_EQ can compare it and print it on
// failure.
std::vector<std::string> SkZonen(const TTarifzonenplanDaten& d) {
    return {d.Zonen.begin(), d.Zonen.end()};
}

TEST(TarifzonenplanDialog, ZeigtDatenUndUebernimmtGetippteZonen) {
    TTarifzonenplanDaten daten = SkDaten("101 301", {11, 12});
    SkDialogLauf<TTarifzonenplanDialog> lauf([](TTarifzonenplanDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Tarifzonenplan");
        EXPECT_EQ(QStringZuAnsi(d.EditTarifzonen->text()), "101 301");
        // Modes 11 and 12 arrive as the checked items 8 and 9. After item 9 is unchecked and item
        // 3 checked, the stored modes read "4 11", so item 3 stands for mode 4 and item 8 for mode
        // 11.
        ASSERT_EQ(d.CheckListBoxVMittel->count(), 10);
        EXPECT_EQ(QStringZuAnsi(d.CheckListBoxVMittel->item(6)->text()), "Hafenfähre");
        EXPECT_EQ(d.CheckListBoxVMittel->item(8)->checkState(), Qt::Checked);   // StadtBus
        EXPECT_EQ(d.CheckListBoxVMittel->item(9)->checkState(), Qt::Checked);   // NachtBus
        EXPECT_EQ(d.CheckListBoxVMittel->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(QStringZuAnsi(d.ButtonRingeAB->toolTip()), "Alle Tarifzonen in Varnholm AB");
        // The typed text mixes a comma and two blanks. The dialog splits on both and drops the
        // empty piece, leaving exactly 301 and 302.
        SkTippen(d.EditTarifzonen, "301,  302");
        d.CheckListBoxVMittel->item(9)->setCheckState(Qt::Unchecked);
        d.CheckListBoxVMittel->item(3)->setCheckState(Qt::Checked);
        Bildschirmfoto(d, "Linienskizze_Tarifzonenplan_Dialog");
    });
    // With a null parent, the call returns true only when the dialog was accepted, and only then
    // are the edited zones and modes written back.
    EXPECT_TRUE(TarifzonenplanBearbeiten(nullptr, daten));
    EXPECT_EQ(SkZonen(daten), (std::vector<std::string>{"301", "302"}));
    EXPECT_EQ(daten.VMittel.GetSpaceText(), "4 11");
}

TEST(TarifzonenplanDialog, RingknoepfeErsetzenDenText) {
    TTarifzonenplanDaten daten = SkDaten("000", {11});
    SkDialogLauf<TTarifzonenplanDialog> lauf([](TTarifzonenplanDialog& d) {
        // After the AB button, only the first eight characters are checked: the text starts with
        // 000 and 101.
        Anklicken(d.ButtonRingeAB);
        EXPECT_EQ(QStringZuAnsi(d.EditTarifzonen->text()).substr(0, 8), "000 101 ");
        Anklicken(d.ButtonRingC);
        // The C button replaces whatever AB wrote, so the edit then equals TarifzonenDerRinge(3,
        // 3) exactly and nothing of the earlier text remains.
        EXPECT_EQ(QStringZuAnsi(d.EditTarifzonen->text()), TarifzonenDerRinge(3, 3));
    });
    EXPECT_TRUE(TarifzonenplanBearbeiten(nullptr, daten));
    // This ring's list holds 20 zones starting with 601, and ZonenText names the stored list "Ring
    // C".
    ASSERT_EQ(daten.Zonen.Count(), 20);
    EXPECT_EQ(daten.Zonen[0], "601");
    EXPECT_EQ(daten.ZonenText(), "Ring C");
}

TEST(TarifzonenplanDialog, OhneVerkehrsmittelBleibtOffen) {
    TTarifzonenplanDaten daten = SkDaten("000", {11});
    SkDialogLauf<TTarifzonenplanDialog> lauf([](TTarifzonenplanDialog& d) {
        // Mode 11 is the only checked mode, so unchecking item 8 leaves none. OK is then refused
        // with the single message checked below.
        d.CheckListBoxVMittel->item(8)->setCheckState(Qt::Unchecked);
        SkTippen(d.EditTarifzonen, "101");
    });
    // False because the dialog was never accepted. The zone typed before the refused OK is not
    // stored, as the last check shows.
    EXPECT_FALSE(TarifzonenplanBearbeiten(nullptr, daten));
    EXPECT_EQ(lauf.Meldungen, (std::vector<std::string>{"Sie haben alle Verkehrsmittel deaktiviert."}));
    EXPECT_TRUE(lauf.OffenNachOK);
    EXPECT_EQ(SkZonen(daten), (std::vector<std::string>{"000"}));
}

TEST(TarifzonenplanDialog, AbbrechenLaesstDieDaten) {
    TTarifzonenplanDaten daten = SkDaten("000", {11});
    // The true argument makes the run click Abbrechen, so the typed zone is discarded.
    SkDialogLauf<TTarifzonenplanDialog> lauf([](TTarifzonenplanDialog& d) { SkTippen(d.EditTarifzonen, "101"); }, true);
    EXPECT_FALSE(TarifzonenplanBearbeiten(nullptr, daten));
    EXPECT_EQ(SkZonen(daten), (std::vector<std::string>{"000"}));
}

// A fixed font name. The tests expect the font box to list it, so it must be installed where they
// run.
std::string SkSchrift() {
    return "DejaVu Sans";
}

TEST(LinienskizzenEigenschaftenDialog, ZeigtUndUebernimmtDieWerte) {
    TLinienskizzenEigenschaften e;
    // Value 2 shows as "Brechpunkt", and the index 3 chosen later is stored as 3. Here the box
    // index and the stored value are the same number.
    e.Beschriftungsart = 2;
    e.Schriftart = SkSchrift();
    e.Schriftgrosse = 12;
    e.Rahmen = true;
    e.HStAbZOrder = 3;
    SkDialogLauf<TLinienskizzenEigenschaftenDialog> lauf([](TLinienskizzenEigenschaftenDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Einstellungen für grafischen Linienverlauf");
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxBeschriftungsart->currentText()), "Brechpunkt");
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxSchriftart->currentText()), SkSchrift());
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxSchriftgrosse->currentText()), "12");
        EXPECT_TRUE(d.CheckBoxRahmen->isChecked());
        // Stadtgrenze is not set in this test, yet it shows checked. This is the value of a
        // freshly constructed TLinienskizzenEigenschaften.
        EXPECT_TRUE(d.CheckBoxStadtgrenze->isChecked());
        EXPECT_EQ(d.SpinEditHStAbZOrder->value(), 3);
        Bildschirmfoto(d, "Linienskizze_Eigenschaften_Dialog");
        d.ComboBoxBeschriftungsart->setCurrentIndex(3);
        // The size box is editable, and OK reads the text typed into its line edit, not a list
        // selection.
        SkTippen(d.ComboBoxSchriftgrosse->lineEdit(), "9");
        Anklicken(d.CheckBoxGrossraum);
        // Zero is accepted by the spin box and stored as it is.
        d.SpinEditHStAbZOrder->setValue(0);
    });
    EXPECT_TRUE(LinienskizzenEigenschaftenBearbeiten(nullptr, e));
    EXPECT_TRUE(lauf.Meldungen.empty());
    EXPECT_EQ(e.Beschriftungsart, 3);
    EXPECT_EQ(e.Schriftgrosse, 9);
    EXPECT_TRUE(e.GroBraum);
    EXPECT_EQ(e.HStAbZOrder, 0);
    EXPECT_EQ(e.Schriftart, SkSchrift());
}

// The screen font of the properties, a stored font name that an installed font stands in for (as the defaults
// and the saved settings name them) in any letter case, shows as the box's selection and is kept by OK.
struct TSkSchriftFall {
    const char* Name;
    const char* Schriftart;  // the properties' font
    const char* Angezeigt;   // the box's selection
};

// Parameterised on TSkSchriftFall. Each case below runs the same dialog once.
class LinienskizzenEigenschaftenSchrift : public testing::TestWithParam<TSkSchriftFall> {};

// The box shows the installed font's own spelling, and OK stores that spelling. A stored "arial"
// therefore comes back as "Arial".
TEST_P(LinienskizzenEigenschaftenSchrift, ZeigtDieBildschirmschrift) {
    TLinienskizzenEigenschaften e;
    e.Schriftart = GetParam().Schriftart;
    std::string angezeigt;
    SkDialogLauf<TLinienskizzenEigenschaftenDialog> lauf([&](TLinienskizzenEigenschaftenDialog& d) {
        angezeigt = QStringZuAnsi(d.ComboBoxSchriftart->currentText());
        Bildschirmfoto(d, std::string("Linienskizze_Eigenschaften_Schrift_") + GetParam().Name);
    });
    EXPECT_TRUE(LinienskizzenEigenschaftenBearbeiten(nullptr, e));
    EXPECT_EQ(angezeigt, GetParam().Angezeigt);
    EXPECT_EQ(e.Schriftart, GetParam().Angezeigt);
}

// Each case's Name serves both as the test name and as the suffix of its screenshot file.
INSTANTIATE_TEST_SUITE_P(Faelle, LinienskizzenEigenschaftenSchrift,
                         testing::Values(TSkSchriftFall{"Standard", "Arial", "Arial"},
                                         TSkSchriftFall{"Kleinbuchstaben", "arial", "Arial"},
                                         TSkSchriftFall{"TimesNewRoman", "Times New Roman",
                                                        "Times New Roman"}),
                         [](const auto& i) { return std::string(i.param.Name); });

TEST(LinienskizzenEigenschaftenDialog, KommazahlAlsSchriftgroesseWirdAbgelehnt) {
    TLinienskizzenEigenschaften e;
    SkDialogLauf<TLinienskizzenEigenschaftenDialog> lauf([](TLinienskizzenEigenschaftenDialog& d) {
        // "9,5" is not an integer size, so OK is refused with a message and the dialog stays open.
        SkTippen(d.ComboBoxSchriftgrosse->lineEdit(), "9,5");
        // Toggling the frame shows that a refused OK stores nothing: Rahmen stays false after the
        // run.
        Anklicken(d.CheckBoxRahmen);
    });
    EXPECT_FALSE(LinienskizzenEigenschaftenBearbeiten(nullptr, e));
    ASSERT_EQ(lauf.Meldungen.size(), 1u);
    // rfind at position 0 checks for a prefix. Only the start of the message is fixed; the rest is
    // printed on failure.
    EXPECT_EQ(lauf.Meldungen[0].rfind("Ungültige Eingabe für Schriftgröße:", 0), 0u) << lauf.Meldungen[0];
    EXPECT_TRUE(lauf.OffenNachOK);
    EXPECT_FALSE(e.Rahmen);
    // 10 is the size of a default-constructed TLinienskizzenEigenschaften, left unchanged by the
    // refused OK.
    EXPECT_EQ(e.Schriftgrosse, 10);
}

TEST(LinienskizzenEigenschaftenDialog, StandardUndNichtInstallierteSchrift) {
    TLinienskizzenEigenschaften e;
    e.Beschriftungsart = 0;
    e.Schriftart = "Gibt Es Nicht";
    e.Stadtgrenze = false;
    e.HStAbZOrder = 2;
    SkDialogLauf<TLinienskizzenEigenschaftenDialog> lauf([](TLinienskizzenEigenschaftenDialog& d) {
        // A font name the box does not list leaves it with no selection, index -1.
        EXPECT_EQ(d.ComboBoxSchriftart->currentIndex(), -1);
        // Standard resets every widget: font Arial, labelling Name, city border on, stop order 5,
        // size 10. OK then stores these values.
        Anklicken(d.ButtonStandard);
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxSchriftart->currentText()), "Arial");
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxBeschriftungsart->currentText()), "Name");
        EXPECT_TRUE(d.CheckBoxStadtgrenze->isChecked());
        EXPECT_EQ(d.SpinEditHStAbZOrder->value(), 5);
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxSchriftgrosse->currentText()), "10");
    });
    EXPECT_TRUE(LinienskizzenEigenschaftenBearbeiten(nullptr, e));
    // The labelling "Name" is stored as 1, although 0 was shown at the start.
    EXPECT_EQ(e.Beschriftungsart, 1);
    EXPECT_TRUE(e.Stadtgrenze);
    EXPECT_EQ(e.HStAbZOrder, 5);
    EXPECT_EQ(e.Schriftart, "Arial");
}

TEST(LinienskizzenEigenschaftenDialog, NichtInstallierteSchriftBleibtBeiOK) {
    TLinienskizzenEigenschaften e;
    e.Schriftart = "Gibt Es Nicht";
    SkDialogLauf<TLinienskizzenEigenschaftenDialog> lauf([](TLinienskizzenEigenschaftenDialog& d) {
        // Without Standard, the empty selection does not overwrite the stored name. OK keeps the
        // unknown font and still stores the other widgets, such as the frame.
        EXPECT_EQ(d.ComboBoxSchriftart->currentIndex(), -1);
        Anklicken(d.CheckBoxRahmen);
    });
    EXPECT_TRUE(LinienskizzenEigenschaftenBearbeiten(nullptr, e));
    EXPECT_EQ(e.Schriftart, "Gibt Es Nicht");
    EXPECT_TRUE(e.Rahmen);
}

TEST(FahrtwunschlisteErstellenDialog, ZeigtPrueftUndUebernimmt) {
    TFahrtwunschlisteErstellenDaten daten;
    SkDialogLauf<TFahrtwunschlisteErstellenDialog> lauf([](TFahrtwunschlisteErstellenDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Fahrtwunschliste erstellen");
        EXPECT_TRUE(d.EditStartNr->text().isEmpty());
        EXPECT_TRUE(d.EditDatum->text().isEmpty());
        // A fresh dialog has an empty start number and date, the time 7.00 and departure selected.
        EXPECT_EQ(QStringZuAnsi(d.EditSZZeit->text()), "7.00");
        EXPECT_TRUE(d.RadioButtonAbfahrt->isChecked());
        SkTippen(d.EditStartNr, "12");
        SkTippen(d.EditDatum, "10.12.2026");
        SkTippen(d.EditSZZeit, "8.15");
        Anklicken(d.RadioButtonAnkunft);
        Bildschirmfoto(d, "Linienskizze_Fahrtwunschliste_Dialog");
    });
    EXPECT_TRUE(FahrtwunschlisteBearbeiten(nullptr, daten));
    EXPECT_TRUE(lauf.Meldungen.empty());
    EXPECT_EQ(daten.StartNr, 12);
    EXPECT_EQ(daten.Datum, DatumKodieren(2026, 12, 10));
    // "8.15" is stored as 815, that is hours times 100 plus minutes.
    EXPECT_EQ(daten.Zeit, 815);
    // Choosing arrival is stored as Zeitart 1.
    EXPECT_EQ(daten.Zeitart, 1);
}

struct TSkFahrtwunschFehler {
    const char* Name;
    const char* Nr;
    const char* Datum;
    const char* Zeit;
    // A part of the expected message that names the refused field. It is searched with find, not
    // compared whole.
    const char* Feld;
};

class SkizzeFahrtwunschlisteFehler : public testing::TestWithParam<TSkFahrtwunschFehler> {};

TEST_P(SkizzeFahrtwunschlisteFehler, HaeltDenDialogOffen) {
    TFahrtwunschlisteErstellenDaten daten;
    SkDialogLauf<TFahrtwunschlisteErstellenDialog> lauf([](TFahrtwunschlisteErstellenDialog& d) {
        SkTippen(d.EditStartNr, GetParam().Nr);
        SkTippen(d.EditDatum, GetParam().Datum);
        SkTippen(d.EditSZZeit, GetParam().Zeit);
    });
    EXPECT_FALSE(FahrtwunschlisteBearbeiten(nullptr, daten));
    ASSERT_EQ(lauf.Meldungen.size(), 1u);
    EXPECT_NE(lauf.Meldungen[0].find(GetParam().Feld), std::string::npos) << lauf.Meldungen[0];
    EXPECT_TRUE(lauf.OffenNachOK);
    // StartNr stays 0 even in the cases where the number itself was valid, so nothing is stored
    // until every field passes.
    EXPECT_EQ(daten.StartNr, 0);
}

// Each case spoils exactly one field: a letter in the number, the 31st of February, and a time
// written as a word.
INSTANTIATE_TEST_SUITE_P(Faelle, SkizzeFahrtwunschlisteFehler,
                         testing::Values(TSkFahrtwunschFehler{"Nummer", "12a", "10.12.2026", "8.15", "Nummer der Starthaltestelle"},
                                         TSkFahrtwunschFehler{"Datum", "12", "31.2.2026", "8.15", "Datum"},
                                         TSkFahrtwunschFehler{"Uhrzeit", "12", "10.12.2026", "acht", "Uhrzeit"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
