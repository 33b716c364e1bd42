// The street and facility files as the editors read and write them, and the record editor's take-over.
#include <gtest/gtest.h>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "shell/auswahl/StrasseEditFelder.h"
#include "shell/auswahl/StrassenEditData.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ShellTestSystem.h"

namespace {

// Fills every field, with umlauts in the address and police fields. The districts are given in the
// order 2, 1, and stops and minutes fill slots 0, 1 and 5 with empty slots between them, so the
// round trip also covers gaps.
std::unique_ptr<TStrassenEditData> Datensatz(const std::string& name) {
    auto d = std::make_unique<TStrassenEditData>();
    d->Name = name;
    d->Anschrift = "Große Straße 5";
    d->Polizei = "PK Ü";
    d->PLZ = "22765";
    d->X = 3561234;
    d->Y = 5934567;
    d->Stadtteile.Add(2);
    d->Stadtteile.Add(1);
    d->HSt = {2, 4, 0, 0, 0, 5};
    d->Minuten = {3, 7, 0, 0, 0, 12};
    return d;
}

class StrassenEditDataTest : public ::testing::Test {
protected:
    // The file of category 8, which the tests read back as STRASSEN/EIGENE.STR in the test folder.
    std::string Datei() const { return KategorieDateiName(8); }
    ShellTestSystem system;
};

TEST_F(StrassenEditDataTest, SchreibenUndLesenSindDieIdentitaetAuchMitUmlauten) {
    TStrassenEditDataList liste;
    liste.Add(Datensatz("Müllerstraße"));
    liste.Add(Datensatz("Öjendorfer Weg"));
    ASSERT_TRUE(liste.SaveToFile(Datei()));

    const std::string bytes = system.ordner.Lesen("STRASSEN/EIGENE.STR");
    // The file is made of 154-byte blocks: one header block and one per record, so two records
    // give 3 × 154 = 462 bytes.
    ASSERT_EQ(bytes.size(), 3u * 154);
    // The header block begins with a length byte of 5, followed by the five characters of the
    // format name.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x05STR02", 6));
    // Names are stored in the DOS code page: ü is 0x81, Ö is 0x99.
    EXPECT_EQ(bytes.substr(154, 4), std::string("\x0CM\x81l", 4));
    // Index 2 × 154 + 1 skips the third block's length byte and lands on the first letter of the
    // second name.
    EXPECT_EQ(static_cast<unsigned char>(bytes[2 * 154 + 1]), 0x99);

    TStrassenEditDataList gelesen;
    ASSERT_TRUE(gelesen.LoadFromFile(Datei()));
    ASSERT_EQ(gelesen.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TStrassenEditData& a = *liste.GetItem(i);
        const TStrassenEditData& b = *gelesen.GetItem(i);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Anschrift, a.Anschrift);
        EXPECT_EQ(b.Polizei, a.Polizei);
        EXPECT_EQ(b.PLZ, a.PLZ);
        EXPECT_EQ(b.X, a.X);
        EXPECT_EQ(b.Y, a.Y);
        EXPECT_EQ(b.HSt, a.HSt);
        EXPECT_EQ(b.Minuten, a.Minuten);
        // The reader always gives four district numbers.
        ASSERT_EQ(b.Stadtteile.Count(), 4);
        EXPECT_EQ(b.Stadtteile[0], 2);
        EXPECT_EQ(b.Stadtteile[1], 1);
        EXPECT_EQ(b.Stadtteile[3], 0);
    }
}

// An empty list still writes its 154-byte header, and reading it back succeeds with no records.
TEST_F(StrassenEditDataTest, LeereListeSchreibtNurDenKopf) {
    TStrassenEditDataList liste;
    ASSERT_TRUE(liste.SaveToFile(Datei()));
    EXPECT_EQ(system.ordner.Lesen("STRASSEN/EIGENE.STR").size(), 154u);
    TStrassenEditDataList gelesen;
    ASSERT_TRUE(gelesen.LoadFromFile(Datei()));
    EXPECT_EQ(gelesen.Count(), 0);
}

// The 45-character name comes back cut to 40 characters. Minutes of 65543 keep only their low 16
// bits: 65543 − 65536 = 7.
TEST_F(StrassenEditDataTest, LangeNamenWerdenGekuerztMinutenIn16Bit) {
    TStrassenEditDataList liste;
    auto d = Datensatz(std::string(45, 'x'));
    d->Minuten[0] = 65536 + 7;
    liste.Add(std::move(d));
    ASSERT_TRUE(liste.SaveToFile(Datei()));
    TStrassenEditDataList gelesen;
    ASSERT_TRUE(gelesen.LoadFromFile(Datei()));
    EXPECT_EQ(gelesen.GetItem(0)->Name, std::string(40, 'x'));
    EXPECT_EQ(gelesen.GetItem(0)->Minuten[0], 7);
}

// A file marked with the older format name fails to load. It shows one error dialog offering
// Retry, Cancel and Ignore, and with Cancel LoadFromFile returns false. The text names the display
// path and both format names.
TEST_F(StrassenEditDataTest, FalscheKennungBietetWiederholenAbbrechenIgnorieren) {
    system.StrDatei(8, {ShellTestSystem::Satz("Ziel")}, "STR01");
    ModalAntworter antworter(mrCancel);
    TStrassenEditDataList liste;
    EXPECT_FALSE(liste.LoadFromFile(Datei()));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.MeldungsArt, mdFehler);
    EXPECT_EQ(a.Knoepfe, Knopf(mbWiederholen) | Knopf(mbAbbrechen) | Knopf(mbIgnorieren));
    EXPECT_NE(a.Text.find("Fehler beim Lesen aus Datei \"" + PfadFuerAnzeige(Datei()) + "\":\r"),
              std::string::npos);
    EXPECT_NE(a.Text.find("Ungültiges Dateiformat \"STR01\", erwartet wird \"STR02\"."), std::string::npos);
}

// Ignore after a read error, then saving: the user is asked first; No keeps the damaged file as it was.
TEST_F(StrassenEditDataTest, IgnorierenDannSpeichernFragtVorDemUeberschreiben) {
    system.StrDatei(8, {ShellTestSystem::Satz("Ziel A"), ShellTestSystem::Satz("Ziel B")}, "STR01");
    const std::string vorher = system.ordner.Lesen("STRASSEN/EIGENE.STR");
    // Runs the whole sequence twice: once answering No to the overwrite question and once
    // answering Yes.
    for (int antwortAufFrage : {static_cast<int>(mrNo), static_cast<int>(mrYes)}) {
        SCOPED_TRACE(antwortAufFrage);
        // The read error is the dialog with Ignore, the overwrite question is the one with Yes,
        // and every other dialog gets Ok.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Knoepfe & Knopf(mbIgnorieren)) return static_cast<int>(mrIgnore);
            if (a.Knoepfe & Knopf(mbJa)) return antwortAufFrage;
            return static_cast<int>(mrOk);
        });
        bool editorLief = false;
        const bool gespeichert =
            OrtsartDateiBearbeiten(8, [&](TStrassenEditDataList& liste, const std::string& name) {
                editorLief = true;
                EXPECT_EQ(name, "Eigene Ziele");
                // After Ignore the editor is still called, with an empty list marked as read
                // incompletely.
                EXPECT_TRUE(liste.Unvollstaendig);
                EXPECT_EQ(liste.Count(), 0);
                return true;
            });
        EXPECT_TRUE(editorLief);
        ASSERT_GE(antworter.Anfragen.size(), 2u);
        // The second dialog is the warning that the file was not read completely, shown before
        // saving.
        EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdWarnung);
        EXPECT_NE(antworter.Anfragen[1].Text.find("nicht vollständig gelesen"), std::string::npos);
        if (antwortAufFrage == mrNo) {
            EXPECT_FALSE(gespeichert);
            // With No nothing is written: the damaged file stays byte for byte as it was.
            EXPECT_EQ(system.ordner.Lesen("STRASSEN/EIGENE.STR"), vorher);
        } else {
            EXPECT_TRUE(gespeichert);
            // With Yes the empty list the editor returned is saved, leaving only the 154-byte
            // header, and the last dialog reports the save.
            EXPECT_EQ(system.ordner.Lesen("STRASSEN/EIGENE.STR").size(), 154u);
            EXPECT_NE(antworter.Anfragen.back().Text.find("Die Änderungen wurden in der Datei "),
                      std::string::npos);
        }
    }
}

TEST_F(StrassenEditDataTest, BearbeitenAbgebrochenSpeichertNicht) {
    system.StrDatei(8, {ShellTestSystem::Satz("Ziel A")});
    const std::string vorher = system.ordner.Lesen("STRASSEN/EIGENE.STR");
    // The editor empties the list but returns false, so nothing is saved and the file stays the
    // same.
    EXPECT_FALSE(OrtsartDateiBearbeiten(8, [](TStrassenEditDataList& liste, const std::string&) {
        liste.Clear();
        return false;
    }));
    EXPECT_EQ(system.ordner.Lesen("STRASSEN/EIGENE.STR"), vorher);
}

TEST_F(StrassenEditDataTest, MehrAls32700DatensaetzeWerdenAbgewiesen) {
    TStrassenEditDataList liste;
    // Default records are enough here, because only their number is checked: one more than
    // StrMaxDatensaetze makes the write throw.
    for (int i = 0; i < StrMaxDatensaetze + 1; ++i) liste.Add(std::make_unique<TStrassenEditData>());
    EXPECT_THROW(liste.Schreiben(Datei()), EInOutError);

    std::vector<TStrDatensatz> saetze(StrMaxDatensaetze + 1, ShellTestSystem::Satz("x"));
    system.StrDatei(8, saetze);
    TStrassenEditDataList gelesen;
    // The try block lets the test read the exception's message, which must name the limit of
    // 32700; if Lesen does not throw, FAIL ends the test.
    try {
        gelesen.Lesen(Datei());
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.Message.find("höchstens 32700"), std::string::npos) << e.Message;
    }
}

// ---- the record editor's take-over ----

TStrasseEditFelder GueltigeFelder() {
    // The smallest input that is accepted: a name, a stop in slot 0 and its walk of 4 minutes.
    // Each rejection case changes exactly one of these.
    TStrasseEditFelder f;
    f.Name = "Sportplatz";
    f.HSt = {2, 0, 0, 0, 0, 0};
    f.MinutenText = {"4", "", "", "", "", ""};
    return f;
}

// X without Y stores both coordinates as -1, silently, with no dialog shown.
TEST(StrasseEditFelder, XOhneYWirdZuMinusEins) {
    TStrasseEditFelder f = GueltigeFelder();
    f.XText = "1000";
    TStrassenEditData d;
    ModalAntworter antworter(mrOk);
    ASSERT_TRUE(f.Uebernehmen(d));
    EXPECT_EQ(d.X, -1);
    EXPECT_EQ(d.Y, -1);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST(StrasseEditFelder, BeidePositivWerdenGespeichertBezirkeOhneNullen) {
    TStrasseEditFelder f = GueltigeFelder();
    f.XText = "3560000";
    f.YText = "5930000";
    // The zero indices are dropped, so 0, 2, 0, 1 becomes the districts 2 and 1, in their order.
    f.StadtteilIndex = {0, 2, 0, 1};
    TStrassenEditData d;
    ASSERT_TRUE(f.Uebernehmen(d));
    EXPECT_EQ(d.X, 3560000);
    EXPECT_EQ(d.Y, 5930000);
    ASSERT_EQ(d.Stadtteile.Count(), 2);
    EXPECT_EQ(d.Stadtteile[0], 2);
    EXPECT_EQ(d.Stadtteile[1], 1);
    EXPECT_EQ(d.Minuten[0], 4);
}

struct TAblehnungsFall {
    const char* Name;
    std::function<void(TStrasseEditFelder&)> Aendern;
    const char* Meldung;
};

class StrasseEditFelderAblehnung : public ::testing::TestWithParam<TAblehnungsFall> {};

// Each case breaks one field: Uebernehmen then returns false and shows exactly one dialog with the
// case's text.
TEST_P(StrasseEditFelderAblehnung, ZeigtDieMeldungUndLehntAb) {
    TStrasseEditFelder f = GueltigeFelder();
    GetParam().Aendern(f);
    TStrassenEditData d;
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(f.Uebernehmen(d));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, GetParam().Meldung);
}

// A stop only in slot 3 counts as no stop. Walks are allowed from 0 to 120 minutes, and the
// message counts slots from 1, so slot 2 is called the 3rd walk. A postcode that is not a whole
// number is quoted back in the message.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StrasseEditFelderAblehnung,
    ::testing::Values(
        TAblehnungsFall{
            "OhneName", [](TStrasseEditFelder& f) { f.Name.clear(); },
            "Sie müssen einen Namen für dieses Ziel eingeben, um es später aus der Liste auswählen "
            "zu können."},
        TAblehnungsFall{"NurPlatzVier", [](TStrasseEditFelder& f) { f.HSt = {0, 0, 0, 2, 0, 0}; },
                        "Sie müssen mindestens eine Haltestelle auswählen, die in der Nähe des Ziels liegt."},
        TAblehnungsFall{
            "Fussweg121", [](TStrasseEditFelder& f) { f.MinutenText[2] = "121"; },
            "Ungültiger Wert für die Dauer des 3. Fußwegs. Gültige Werte sind 0 bis 120 Minuten."},
        TAblehnungsFall{
            "FusswegNegativ", [](TStrasseEditFelder& f) { f.MinutenText[0] = "-1"; },
            "Ungültiger Wert für die Dauer des 1. Fußwegs. Gültige Werte sind 0 bis 120 Minuten."},
        TAblehnungsFall{"PostleitzahlKeineZahl", [](TStrasseEditFelder& f) { f.PLZ = "22a"; },
                        "Ungültige Eingabe für Postleitzahl:\r\r'22a' ist keine ganze Zahl."}),
    [](const ::testing::TestParamInfo<TAblehnungsFall>& info) { return std::string(info.param.Name); });

}  // namespace
