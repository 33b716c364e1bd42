// The console side of the modal seam that every command-line tool installs: a message box is written to
// stderr, as plain text without the box's mark-up, and answered without a window. Its answer never repeats
// a failed step: where the box's default would be "Wiederholen", it goes on ("Ignorieren") or stops
// ("Abbrechen"), and a box offering a choice says what it answered.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "tools/qdtool/KonsolenMeldungen.h"

namespace {

struct TKonsolenFall {
    const char* Name;
    std::uint16_t Knoepfe;
    int Antwort;
    const char* Ausgabe;  // what the console shows (UTF-8 or plain ASCII), after the message line
};

void PrintTo(const TKonsolenFall& fall, std::ostream* os) {
    *os << fall.Name;
}

// The console's answers installed for the test, the earlier handler put back after it.
template <class Fall>
class MitKonsolenMeldungen : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        FAlt = ModalHandlerSetzen(nullptr);
        KonsolenMeldungenInstallieren();
    }
    void TearDown() override { ModalHandlerSetzen(std::move(FAlt)); }

private:
    TModalHandler FAlt;
};

class KonsolenAntwort : public MitKonsolenMeldungen<TKonsolenFall> {};

}  // namespace

TEST_P(KonsolenAntwort, WiederholtNieUndSagtEs) {
    const TKonsolenFall& fall = GetParam();
    ::testing::internal::CaptureStderr();
    const int antwort = MyMessageDlg("Die Datei ist defekt.", mdFehler, fall.Knoepfe, 0);
    const std::string ausgabe = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(antwort, fall.Antwort);
    EXPECT_EQ(ausgabe, std::string("Fehler: Die Datei ist defekt.\n") + fall.Ausgabe);
    EXPECT_EQ(KonsolenFehlerAnzahl(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Knoepfe, KonsolenAntwort,
    ::testing::Values(
        // The reader's box of a damaged file: read again, or go on without it.
        TKonsolenFall{"WiederholenOderIgnorieren", Knopf(mbWiederholen) | Knopf(mbIgnorieren), mrIgnore,
                      "Antwort: Ignorieren\n"},
        TKonsolenFall{"WiederholenOderAbbrechen", Knopf(mbWiederholen) | Knopf(mbAbbrechen), mrCancel,
                      "Antwort: Abbrechen\n"},
        // Its leftmost button stops.
        TKonsolenFall{"AbbrechenWiederholenIgnorieren",
                      Knopf(mbAbbruch) | Knopf(mbWiederholen) | Knopf(mbIgnorieren), mrAbort,
                      "Antwort: Abbrechen\n"},
        // Nothing but "Wiederholen": the box is closed, as its close box does.
        TKonsolenFall{"NurWiederholen", Knopf(mbWiederholen), mrCancel, "Antwort: keine (geschlossen)\n"},
        // Other boxes keep their default button.
        TKonsolenFall{"AbbrechenOderIgnorieren", Knopf(mbAbbruch) | Knopf(mbIgnorieren), mrAbort,
                      "Antwort: Abbrechen\n"},
        TKonsolenFall{"JaNein", Knopf(mbJa) | Knopf(mbNein), mrYes, "Antwort: Ja\n"},
        TKonsolenFall{"NurOK", Knopf(mbOK), mrOk, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct TMarkupFall {
    const char* Name;
    const char* Text;     // the message as the box gets it
    const char* Ausgabe;  // the line the console shows (plain ASCII, the same in every locale)
};

void PrintTo(const TMarkupFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class KonsolenMarkup : public MitKonsolenMeldungen<TMarkupFall> {};

}  // namespace

// The console shows a message as plain text: what the box draws as bold, italic, colour or a line break is
// no longer there as its code; a symbol reads as the replacement text of the box's symbol table.
TEST_P(KonsolenMarkup, ZeigtDenTextOhneAuszeichnung) {
    const TMarkupFall& fall = GetParam();
    TSpecialCharacters tabelle;
    auto euro = std::make_unique<TSpecialCharacter>();
    euro->Number = 244;
    euro->ReplacementText = "EUR";
    tabelle.Add(std::move(euro));
    TMyMessageDlgInfo info;
    info.SpecialCharacters = &tabelle;
    ::testing::internal::CaptureStderr();
    MyMessageDlg(fall.Text, mdWarnung, Knopf(mbOK), 0, &info);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("Warnung: ") + fall.Ausgabe + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Texte, KonsolenMarkup,
    ::testing::Values(TMarkupFall{"Fett", "Attribut #BBBTELEFONNR#bbb fehlt in Tabelle #BBBPERSONAL#bbb.",
                                  "Attribut TELEFONNR fehlt in Tabelle PERSONAL."},
                      TMarkupFall{"StileUndTiefgestellt",
                                  "#IIIkursiv#iii, #UUUunter#uuu, #SSSdurch#sss, H#SUB2#subO",
                                  "kursiv, unter, durch, H2O"},
                      TMarkupFall{"Farben", "#FCLff0000rot#fcl und #BCL00ff00gelb hinterlegt#bcl",
                                  "rot und gelb hinterlegt"},
                      TMarkupFall{"Zeilenumbrueche", "Erste Zeile\r\rDritte#LBRVierte\r\nLetzte",
                                  "Erste Zeile\n\nDritte\nVierte\nLetzte"},
                      TMarkupFall{"SymbolMitErsatz", "Preis: 2,50 #244", "Preis: 2,50 EUR"},
                      // What is no code stays as written: a symbol without replacement, a path with digits
                      // after "\", a "#" before fewer than three digits or other letters.
                      TMarkupFall{"KeinCode", "#013 in C:\\123\\Daten, Nr. #12, #ABC",
                                  "#013 in C:\\123\\Daten, Nr. #12, #ABC"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The messages of exceptions, which the program shows in the same box, are plain on the console too.
TEST(KonsolenLauf, FehlermeldungOhneAuszeichnung) {
    ::testing::internal::CaptureStderr();
    const int ergebnis = KonsolenLauf([]() -> int {
        throw EInOutError("/daten/personal.x10", "Attribut #BBBNAME#bbb fehlt in Tabelle #BBBPERSONAL#bbb.");
    });
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Fehler in Datei \"/daten/personal.x10\": Attribut NAME fehlt in Tabelle PERSONAL.\n");
}
