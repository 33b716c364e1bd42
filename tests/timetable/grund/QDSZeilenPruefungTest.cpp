/*
 * Tests the QDS line helpers. One finds which line numbers of a file's content are data records;
 * the others read integer columns into a field and collect the reasons for failure in an error
 * string.
 */
#include "timetable/grund/QDSZeilenPruefung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ZeilenFall {
    const char* name;
    std::string inhalt;
    std::vector<int> zeilen;
};

TEST(QDSZeilenPruefung, DatensatzZeilenUeberspringenKopfKommentareUndLeerzeilen) {
    // Lines may end with CR, LF or CRLF; CR CR counts as two lines. The header, empty lines and
    // lines starting with % are counted but are not records.
    const std::vector<ZeilenFall> faelle = {
        {"nur Kopf", "A;B\r\n", {}},
        {"CRLF", "A;B\r\n1;2\r\n3;4\r\n", {2, 3}},
        {"Kommentar vor dem Kopf", "% Stand\r\nA;B\r\n1;2\r\n", {3}},
        {"Leerzeile und Kommentar", "A;B\r\n\r\n1;2\r\n%x\r\n3;4", {3, 5}},
        {"nur LF", "A;B\n1;2\n\n3;4\n", {2, 4}},
        {"nur CR", "A;B\r1;2\r3;4\r", {2, 3}},
        {"CR CR zaehlt zwei Zeilen", "A;B\r\r1;2", {3}},
    };
    for (const ZeilenFall& f : faelle)
        EXPECT_EQ(QDSDatensatzZeilen(f.inhalt, false), f.zeilen) << f.name;
}

TEST(QDSZeilenPruefung, GanzzahlSpalteNotiertNurDenErstenGrund) {
    std::int32_t feld = 7;
    std::string fehler;
    GanzzahlSpalteLesen("HST", "12", feld, fehler);
    EXPECT_EQ(feld, 12);
    EXPECT_EQ(fehler, "");
    // After the first failure later reasons are not added, not even for the empty value, and the
    // field keeps 12.
    GanzzahlSpalteLesen("HST", "1x", feld, fehler);
    GanzzahlSpalteLesen("MIN", "", feld, fehler);
    EXPECT_EQ(feld, 12);
    EXPECT_EQ(fehler, "HST '1x' ist keine ganze Zahl");
}

TEST(QDSZeilenPruefung, OptionaleGanzzahlSpalteLaesstLeerStillUndReihtGruendeAn) {
    std::int32_t feld = 7;
    std::string fehler;
    // An empty value leaves both the field and the error text untouched.
    OptionaleGanzzahlSpalteLesen("FN", "", feld, fehler);
    EXPECT_EQ(feld, 7);
    EXPECT_EQ(fehler, "");
    OptionaleGanzzahlSpalteLesen("FN", "-3", feld, fehler);
    EXPECT_EQ(feld, -3);
    OptionaleGanzzahlSpalteLesen("FN", "x", feld, fehler);
    // Unlike GanzzahlSpalteLesen, each failure is appended with "; ", and "2,5" is rejected.
    OptionaleGanzzahlSpalteLesen("PER", "2,5", feld, fehler);
    EXPECT_EQ(feld, -3);
    EXPECT_EQ(fehler, "FN 'x' ist keine ganze Zahl; PER '2,5' ist keine ganze Zahl");
}

}  // namespace
