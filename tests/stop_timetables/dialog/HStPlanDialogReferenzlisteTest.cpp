// Resetting the reference list of differential printing: a missing file is reported and not created, a
// confirmed reset leaves zero bytes, Cancel and a failed write leave the file as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "stop_timetables/dialog/HStPlanDialogReferenzliste.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

// Header row plus one data row, each ending in CRLF. The Cancel and write-failure cases compare
// the file with this text character for character, so even an unchanged file with a different line
// ending would fail.
const std::string kInhalt = "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n510H;1001;A;1001;01.12.2026;10:00;x\r\n";

TEST(HStPlanDialogReferenzliste, FehlendeDateiWirdGemeldetUndNichtAngelegt) {
    TempOrdner ordner;
    const std::string name = ordner.Text() + "HStPDiffDruck.txt";
    // Answers every modal box with OK and records each request in Anfragen. Here the missing file
    // must end the call after the error box, before any question is shown.
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(HStPlanReferenzlisteZuruecksetzen(name));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Die Datei " + PfadFuerAnzeige(name) + " existiert nicht.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // Checks that the reset reported the missing file and did not create it as an empty one.
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "HStPDiffDruck.txt"));
}

TEST(HStPlanDialogReferenzliste, OKSchreibtNullBytes) {
    TempOrdner ordner;
    ordner.Schreiben("HStPDiffDruck.txt", kInhalt);
    const std::string name = ordner.Text() + "HStPDiffDruck.txt";
    // OK answers both boxes: the confirmation, which lets the reset go ahead, and the closing
    // information box.
    ModalAntworter antworter(mrOk);
    EXPECT_TRUE(HStPlanReferenzlisteZuruecksetzen(name));
    EXPECT_EQ(std::filesystem::file_size(ordner.Pfad() / "HStPDiffDruck.txt"), 0u);
    // Exactly two boxes, in order: the question at index 0 and the information at index 1.
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    const TModalAnfrage& frage = antworter.Anfragen[0];
    EXPECT_EQ(
        frage.Text,
        "Die Referenzliste für den Differenzdruck wird vollständig zurückgesetzt, d. h. alle Informationen "
        "über bereits gedruckte Fahrpläne werden gelöscht.\r\rDatei: " +
            PfadFuerAnzeige(name));
    // The question offers only OK and Cancel. The focus on Cancel means a bare Enter keeps the
    // list.
    EXPECT_EQ(frage.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
    EXPECT_EQ(frage.FokusKnopf, mbAbbrechen);
    EXPECT_EQ(antworter.Anfragen[1].Text, "Die Referenzliste wurde zurückgesetzt.");
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdInformation);
}

TEST(HStPlanDialogReferenzliste, AbbrechenLaesstDieDatei) {
    TempOrdner ordner;
    ordner.Schreiben("HStPDiffDruck.txt", kInhalt);
    // Cancel on the question must stop the reset before the file is touched.
    ModalAntworter antworter(mrCancel);
    EXPECT_FALSE(HStPlanReferenzlisteZuruecksetzen(ordner.Text() + "HStPDiffDruck.txt"));
    // Only the question is recorded; a Cancel gets no follow-up message.
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(ordner.Lesen("HStPDiffDruck.txt"), kInhalt);
}

TEST(HStPlanDialogReferenzliste, SchreibfehlerWirdGemeldetUndDateiBleibt) {
    TempOrdner ordner;
    ordner.Schreiben("HStPDiffDruck.txt", kInhalt);
    const std::string name = ordner.Text() + "HStPDiffDruck.txt";
    // Fails only the step that creates the file, with EACCES. Every other step gets 0, so the
    // error comes from the write itself and not from a check before it.
    DateiSchrittStoerung stoerung([](TDateiSchritt s, const std::filesystem::path&) {
        return s == TDateiSchritt::Anlegen ? EACCES : 0;
    });
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(HStPlanReferenzlisteZuruecksetzen(name));
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    // rfind with position 0 tests for a prefix. The system's error text after the blank line is
    // left unchecked, and the full message is printed on failure.
    EXPECT_EQ(antworter.Anfragen[1].Text.rfind(
                  "Fehler beim Schreiben der Datei " + PfadFuerAnzeige(name) + ": \r\r", 0),
              0u)
        << antworter.Anfragen[1].Text;
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdFehler);
    // The failed write must leave the old rows in place rather than an empty or partly written
    // file.
    EXPECT_EQ(ordner.Lesen("HStPDiffDruck.txt"), kInhalt);
}

}  // namespace
