// The console side of the modal seam that every command-line tool installs: a message box is written to
// stderr and answered without a window. Its answer never repeats a failed step: where the box's default
// would be "Wiederholen", it goes on ("Ignorieren") or stops ("Abbrechen"), and a box offering a choice
// says what it answered.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "foundation/druck/MyMessageDlg.h"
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

class KonsolenAntwort : public ::testing::TestWithParam<TKonsolenFall> {
protected:
    void SetUp() override {
        FAlt = ModalHandlerSetzen(nullptr);
        KonsolenMeldungenInstallieren();
    }
    void TearDown() override { ModalHandlerSetzen(std::move(FAlt)); }

private:
    TModalHandler FAlt;
};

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
