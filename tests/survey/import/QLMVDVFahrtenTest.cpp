// The trip list "VDVFahrten.csv" of a VDV 452 export.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "survey/import/QLMVDVFahrten.h"
#include "survey/vdv/QdVDVSystem.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/survey/vdv/VDVTestHilfen.h"

namespace fs = std::filesystem;

namespace {

class QLMVDVFahrtenTest : public ::testing::Test {
protected:
    void SetUp() override {
        VDVMeldungenZuruecksetzen();
        fs::copy(fs::path(QdVDVTestOrdner) / "export_kompakt", tmp.Pfad(), fs::copy_options::recursive);
        // The header records are shared by every table this fixture writes.
        const std::string kopf = "mod;DD.MM.YYYY;HH:MM:SS;free\r\nsrc;\"Quorada-Test\";\"14.12.2026\";\"21:00:00\"\r\n"
                                 "chs;\"ISO8859-1\"\r\nver;\"1.4\"\r\nifv;\"1.4\"\r\ndve;\"1.4\"\r\nfft;\"\"\r\n";
        tmp.Schreiben("rec_frt.x10",
                      kopf +
                          "tbl;REC_FRT\r\n"
                          "atr;BASIS_VERSION;FRT_FID;FRT_START;LI_NR;TAGESART_NR;LI_KU_NR;FAHRTART_NR;FGR_NR;"
                          "STR_LI_VAR;UM_UID;FAHRT_TYP_NR;FAHRTENART\r\n"
                          "frm;num[9.0];num[20.0];num[6.0];num[6.0];num[3.0];num[4.0];num[2.0];num[3.0];char[6];"
                          "num[6.0];num[2.0];char[8]\r\n"
                          "rec;1;5001;23400;10;1;1;1;1;\"1\";501;1;\"N\"\r\n"
                          "rec;1;5002;23400;99;1;1;1;1;\"1\";502;1;\"N\"\r\n"
                          "rec;1;5003;90600;10;2;1;1;1;\"2\";503;1;\"N\"\r\n"
                          "rec;1;5004;30000;20;3;1;1;1;\"1\";504;1;\"N\"\r\n"
                          "rec;1;5005;30000;20;9;1;1;1;\"1\";505;1;\"N\"\r\n"
                          "end;5\r\neof;1\r\n");
        // Line 20 has the direction number 0.
        std::string lid = tmp.Lesen("rec_lid.x10");
        // The record must be found as written. On npos, replace throws std::out_of_range.
        const std::string alt = "rec;1;20;\"1\";1;1;2;";
        lid.replace(lid.find(alt), alt.size(), "rec;1;20;\"1\";1;0;2;");
        tmp.Schreiben("rec_lid.x10", lid);
    }

    TempOrdner tmp;
};

TEST_F(QLMVDVFahrtenTest, ZeilenLueckenUndRichtung) {
    ModalAntworter antworten(mrOk);
    TQdVDVSystem system;
    system.Laden(tmp.Text());
    EXPECT_EQ(QLMVDVFehlendeTabellen(system), "");
    int ausgelassen = -1;
    const TMyStringList z = QLMVDVFahrtenZeilen(system, ausgelassen);
    std::vector<std::string> zeilen;
    for (int i = 0; i < z.Count(); ++i) zeilen.push_back(z[i]);
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          "INDEX;FRT_FID;LI_KUERZEL;LI_RI_NR;TAGESART_TEXT;ZEIT;ORT_NAME;ORT_NR;LINIE;RICHTUNG;VTAG;"
                          "ABZEIT;ABHST;FUSSN1;FUSSN2",
                          "1;5001;\"10\";1;\"Montag - Freitag\";06:30:00;Rabenwald, Hbf;101;\"10\";H;;630;;;",
                          "3;5003;\"10\";2;\"Samstag\";01:10:00;Ostermünde, Hafen;104;\"10\";R;;2510;;;",
                          "4;5004;\"20\";0;\"Sonn- und Feiertag\";08:20:00;Rabenwald, Hbf;101;\"20\";R;;820;;;"}));
    EXPECT_EQ(ausgelassen, 2);  // no line variant (99), no day type (9)
    TMyStringList felder;
    // Splitting the row yields all 15 fields, the trailing empty ones included.
    felder.SetTableLine(zeilen[1]);
    EXPECT_EQ(felder.Count(), 15);
}

TEST_F(QLMVDVFahrtenTest, FehlendeTabellenWerdenGenannt) {
    fs::remove(tmp.Pfad() / "rec_ort.x10");
    fs::remove(tmp.Pfad() / "menge_tagesart.x10");
    ModalAntworter antworten(mrOk);
    TQdVDVSystem system;
    system.Laden(tmp.Text());
    // Both missing tables are named in one text. The order is fixed and differs from the order in
    // which they were removed.
    EXPECT_EQ(QLMVDVFehlendeTabellen(system), "MENGE_TAGESART, REC_ORT");
}

}  // namespace
