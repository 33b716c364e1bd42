// Reading one VDV table file: the header, the records, the conversion of values, the warnings and the
// faults that leave a table empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "survey/vdv/QdVDVFahrtenTabellen.h"
#include "survey/vdv/QdVDVLinienTabellen.h"
#include "survey/vdv/QdVDVMengenTabellen.h"
#include "survey/vdv/QdVDVOrtTabellen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "tests/survey/vdv/VDVTestHilfen.h"

namespace {

// Each test gets a fresh temporary folder for its files.
class QdVDVTabelleTest : public ::testing::Test {
protected:
    // The message switches are reset because tests below tick checkboxes that turn them off.
    void SetUp() override { VDVMeldungenZuruecksetzen(); }
    TempOrdner ordner;
};

TEST_F(QdVDVTabelleTest, KopfZeilenNachArtUndReihenfolge) {
    // The header holds valid, malformed and repeated rows, all of which must be accepted without a
    // request.
    const std::string datei = VDVDatei(ordner, "menge_fgr.x10",
                                       {"mod; DD.MM.YYYY; HH:MM:SS; free",
                                        "mod; D; T",     // three fields: ignored
                                        "Mod; A; B; C",  // not lower case: ignored
                                        "src; \"Planung\"; \"01.02.2026\"; \"10:11:12\"",
                                        "chs; \"ISO-8859-1\"",
                                        "ver; \"1.4\"",
                                        "ver; \"1.5\"",  // a later row overwrites
                                        "dve; \"2.0\"",
                                        "fft; \"\"",
                                        "tbl; MENGE_FGR",
                                        "",  // an empty line gives no row: the header goes on
                                        "atr; BASIS_VERSION; FGR_NR",
                                        "atr; FGR_TEXT",  // two atr rows add up
                                        "frm; num[9.0]; num[3.0]",
                                        "frm; char[40]",
                                        "% comment",
                                        "rec; 1; 1; \"eins\"",
                                        "Rec; 1; 2; \"zwei\"",  // not a record
                                        "   rec; 1; 3; \"drei\"",
                                        "tbl; ANDERS",  // after the first rec: ignored
                                        "atr; XYZ",
                                        "end; 2",
                                        "eof; 1"});
    ModalAntworter antworter(mrOk);
    // A table can be read with no system behind it.
    TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
    // DateiLesen is used where no retry box is expected. The parameterised tests use
    // DateiLesenMitWiederholung.
    tabelle.DateiLesen(datei);

    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(tabelle.Zustand(), TQdVDVZustand::Gelesen);
    EXPECT_EQ(tabelle.Tabellenname, "MENGE_FGR");
    EXPECT_EQ(tabelle.DatumsFormat, "DD.MM.YYYY");
    EXPECT_EQ(tabelle.ZeitFormat, "HH:MM:SS");
    // The third field of the four-field mod row is kept as FreiFormat.
    EXPECT_EQ(tabelle.FreiFormat, "free");
    EXPECT_EQ(tabelle.Quelle, "Planung");
    EXPECT_EQ(tabelle.QuellDatum, "01.02.2026");
    EXPECT_EQ(tabelle.QuellZeit, "10:11:12");
    EXPECT_EQ(tabelle.Zeichensatz, "ISO-8859-1");
    // The second ver row overwrites the first.
    EXPECT_EQ(tabelle.FormatVersion, "1.5");
    EXPECT_EQ(tabelle.DatenVersion, "2.0");
    EXPECT_EQ(tabelle.DateiFormat, "");
    // The two atr rows and the two frm rows are each joined in order.
    EXPECT_EQ(tabelle.Attribute.GetSemicolonText(), "BASIS_VERSION;FGR_NR;FGR_TEXT");
    EXPECT_EQ(tabelle.Formate.GetSemicolonText(), "num[9.0];num[3.0];char[40]");
    // Two records remain: "Rec" is skipped and the leading blanks are accepted. The tbl and atr
    // rows after the first record change nothing, and "end; 2" matches.
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.Rec(0)->FGR_NR, 1);
    EXPECT_EQ(tabelle.Rec(0)->FGR_TEXT, "eins");
    // The second record is the one indented with blanks.
    EXPECT_EQ(tabelle.Rec(1)->FGR_NR, 3);
    EXPECT_EQ(tabelle.Rec(1)->BASIS_VERSION, 1);
}

TEST_F(QdVDVTabelleTest, KurzeModZeileLaesstDieVorgabenUndLeerzeileBeendetDenKopf) {
    const std::string datei =
        VDVDatei(ordner, "menge_fgr.x10",
                 {"mod; DD.MM.YY; HH:MM", "tbl; MENGE_FGR", "atr; BASIS_VERSION; FGR_NR; FGR_TEXT",
                  "    ",  // a line of blanks ends the header
                  "ver; \"9\"", "rec; 1; 5; \"fünf\"", "end; 1"});
    ModalAntworter antworter(mrOk);
    TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
    tabelle.DateiLesen(datei);
    // A mod row of two fields leaves the default formats unchanged.
    EXPECT_EQ(tabelle.DatumsFormat, "DD.MM.YYYY");
    EXPECT_EQ(tabelle.ZeitFormat, "HH:MM:SS");
    EXPECT_EQ(tabelle.FreiFormat, "free");
    // The ver row after the blank line is no longer read as header, yet the record that follows is
    // still read.
    EXPECT_EQ(tabelle.FormatVersion, "");
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Rec(0)->FGR_TEXT, "fünf");
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(QdVDVTabelleTest, LeereGanzzahlBehaeltIhrenStartwertUnd64BitGenau) {
    const std::string datei =
        VDVDatei(ordner, "rec_frt.x10",
                 {"tbl; REC_FRT",
                  "atr; BASIS_VERSION; FRT_FID; FRT_START; LI_NR; FGR_NR; STR_LI_VAR; TAGESART_NR; LI_KU_NR; "
                  "FAHRTART_NR; UM_UID; FAHRT_TYP_NR; FAHRTENART",
                  "rec; 1; 2147483648; 100; 7; ; \"A\"; 1; 1; 1; 1; 1; \"N\"",
                  "rec; 1; 9007199254740993; 200; 7; 2; \"A\"; 1; 1; 1; 1; 1; \"N\"",
                  "rec; 1; -9223372036854775808; 300; 7; 2; \"A\"; 1; 1; 1; 1; 1; ", "end; 3"});
    ModalAntworter antworter(mrOk);
    TQdVDVFahrtenTabelle tabelle(nullptr);
    tabelle.DateiLesen(datei);
    ASSERT_EQ(tabelle.Count(), 3);
    EXPECT_EQ(tabelle.Rec(0)->FRT_FID, 2147483648LL);
    EXPECT_EQ(tabelle.Rec(1)->FRT_FID, 9007199254740993LL);
    // INT64_MIN is read exactly, so the full signed 64-bit range is accepted.
    EXPECT_EQ(tabelle.Rec(2)->FRT_FID, INT64_MIN);
    // The empty FGR_NR keeps its start value of 0.
    EXPECT_EQ(tabelle.Rec(0)->FGR_NR, 0);
    // The last value of the third row is empty after its ";": twelve fields, no truncation.
    EXPECT_EQ(tabelle.Rec(2)->FAHRTENART, "");

    const std::string datei2 = VDVDatei(
        ordner, "menge_fzg_typ.x10",
        {"tbl; MENGE_FZG_TYP",
         "atr; BASIS_VERSION; FZG_TYP_NR; FZG_LAENGE; FZG_TYP_SITZ; FZG_TYP_STEH; "
         "FZG_TYP_TEXT; SONDER_PLATZ; STR_FZG_TYP",
         "rec; 1; 4; ; 10; 20; \"Bus\"; ; \"B\"", "rec; 1; 5; 18; 10; 20; \"Bus\"; 2; \"G\"", "end; 2"});
    TQdVDVMengeFahrzeugTypTabelle typen(nullptr);
    typen.DateiLesen(datei2);
    ASSERT_EQ(typen.Count(), 2);
    // The empty FZG_LAENGE keeps its start value of 1, and the empty SONDER_PLATZ keeps 0.
    EXPECT_EQ(typen.Rec(0)->FZG_LAENGE, 1);
    EXPECT_EQ(typen.Rec(0)->SONDER_PLATZ, 0);
    EXPECT_EQ(typen.Rec(1)->FZG_LAENGE, 18);
}

TEST_F(QdVDVTabelleTest, LinienOhneBereichsspalteLiegenInBereich1) {
    const std::string datei =
        VDVDatei(ordner, "rec_lid.x10",
                 {"tbl; REC_LID",
                  "atr; BASIS_VERSION; LI_NR; STR_LI_VAR; ROUTEN_NR; LI_RI_NR; LI_KUERZEL; LIDNAME; "
                  "ROUTEN_ART; LINIEN_CODE; TARIF_ZUSCHLAG; RBL_LINIE; UNTERLINIE; "
                  "TARIFGEMEINSCHAFT_DOM",
                  "rec; 1; 7; \"1\"; 1; 1; \"7\"; \"Ring\"; 1; 7; 0; 7; 0; 0",
                  "rec; 1; 7; \"2\"; 2; 2; \"7\"; \"Ring\"; 1; 7; 0; 7; 0; 0", "end; 2"});
    ModalAntworter antworter(mrOk);
    TQdVDVLinienTabelle linien(nullptr);
    linien.DateiLesen(datei);
    ASSERT_EQ(linien.Count(), 2);
    // With no BEREICH_NR column, every line lies in area 1.
    EXPECT_EQ(linien.LinieSuchen(7, "2")->BEREICH_NR, 1);
    EXPECT_EQ(linien.Rec(0)->BEREICH_NR, 1);
    // There is one warning for the whole file, not one per record.
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Attribut #BBBBEREICH_NR#bbb fehlt in Tabelle #BBBREC_LID#bbb.");
}

// ---- values that are no number of their column ----

struct TWertFall {
    const char* Tabelle;  // "REC_FRT", "LID_VERLAUF"
    const char* Spalte;
    const char* Wert;
};

// Each parameter puts one bad value into a file, which must then be rejected.
class QdVDVWertFehlerTest : public QdVDVTabelleTest, public ::testing::WithParamInterface<TWertFall> {};

// The bad value goes into LI_NR or LI_KNOTEN of the second record, on row 4 of the file (tbl, atr,
// rec, rec).
std::string LidVerlaufDatei(const TempOrdner& ordner, const std::string& spalte, const std::string& wert) {
    std::string li = "1", knoten = "1";
    (spalte == "LI_NR" ? li : knoten) = wert;
    return VDVDatei(ordner, "lid_verlauf.x10",
                    {"tbl; LID_VERLAUF",
                     "atr; BASIS_VERSION; LI_LFD_NR; LI_NR; STR_LI_VAR; ONR_TYP_NR; ORT_NR; ZNR_NR; ANR_NR; "
                     "EINFANGBEREICH; LI_KNOTEN; TARIF_KURZSTRECKE",
                     "rec; 1; 1; 1; \"1\"; 1; 1; 0; 0; 0; 1; 0",
                     "rec; 1; 2; " + li + "; \"1\"; 1; 2; 0; 0; 0; " + knoten + "; 0", "end; 2"});
}

// The bad value is put into FRT_FID of the second record, again on row 4.
std::string FrtDatei(const TempOrdner& ordner, const std::string& wert) {
    return VDVDatei(
        ordner, "rec_frt.x10",
        {"tbl; REC_FRT",
         "atr; BASIS_VERSION; FRT_FID; FRT_START; LI_NR; TAGESART_NR; LI_KU_NR; FAHRTART_NR; FGR_NR; "
         "STR_LI_VAR; UM_UID; FAHRT_TYP_NR; FAHRTENART",
         "rec; 1; 5; 100; 7; 1; 1; 1; 1; \"1\"; 1; 1; \"N\"",
         "rec; 1; " + wert + "; 100; 7; 1; 1; 1; 1; \"1\"; 1; 1; \"N\"", "end; 2"});
}

TEST_P(QdVDVWertFehlerTest, OeffnetDenWiederholenKastenUndLaesstDieTabelleLeer) {
    const TWertFall& f = GetParam();
    const bool frt = std::string(f.Tabelle) == "REC_FRT";
    const std::string datei = frt ? FrtDatei(ordner, f.Wert) : LidVerlaufDatei(ordner, f.Spalte, f.Wert);
    ModalAntworter antworter(mrIgnore);
    std::unique_ptr<TQdVDVTabelle> tabelle;
    if (frt)
        tabelle = std::make_unique<TQdVDVFahrtenTabelle>(nullptr);
    else
        tabelle = std::make_unique<TQdVDVLinienverlaufTabelle>(nullptr);
    // The box offers Wiederholen and Ignorieren. Answering mrIgnore leaves the table empty and
    // Fehlerhaft, so the valid first record is dropped too.
    tabelle->DateiLesenMitWiederholung(datei);

    EXPECT_EQ(tabelle->Count(), 0);
    EXPECT_EQ(tabelle->Zustand(), TQdVDVZustand::Fehlerhaft);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.MeldungsArt, mdFehler);
    EXPECT_EQ(a.Knoepfe, Knopf(mbWiederholen) | Knopf(mbIgnorieren));
    // Both tables put the bad value on row 4, so the row number is the same either way.
    EXPECT_EQ(a.Text, "Fehler beim Lesen der Datei " + PfadFuerAnzeige(datei) + ":\rZeile " +
                          (frt ? "4" : "4") + ", Spalte " + f.Spalte + ": '" + f.Wert +
                          "' ist keine gültige Zahl.");
}

// 2147483648 overflows a 32-bit LI_NR and 1.5 is not whole. 256 and -1 fall outside a byte for
// LI_KNOTEN, and 9223372036854775808 is one past the largest 64-bit FRT_FID.
INSTANTIATE_TEST_SUITE_P(
    Werte, QdVDVWertFehlerTest,
    ::testing::Values(TWertFall{"LID_VERLAUF", "LI_NR", "abc"},
                      TWertFall{"LID_VERLAUF", "LI_NR", "2147483648"},
                      TWertFall{"LID_VERLAUF", "LI_NR", "1.5"}, TWertFall{"LID_VERLAUF", "LI_KNOTEN", "256"},
                      TWertFall{"LID_VERLAUF", "LI_KNOTEN", "-1"}, TWertFall{"REC_FRT", "FRT_FID", "12x"},
                      TWertFall{"REC_FRT", "FRT_FID", "9223372036854775808"}),
    [](const auto& info) {
        // The index is included so that two cases with the same column still get distinct names.
        return TestFallName(info.index, std::string(info.param.Spalte) + " " + info.param.Wert);
    });

TEST_F(QdVDVTabelleTest, WiederholenLiestNeuUndEscapeLaesstDieTabelleLeer) {
    const std::string datei = FrtDatei(ordner, "x");
    int runde = 0;
    // While the box is open the answerer mends the file to 77. It asks for a retry the first time
    // and answers mrIgnore after that.
    ModalAntworter antworter([&](TModalAnfrage&) {
        // The user mends the file and retries.
        FrtDatei(ordner, "77");
        return ++runde == 1 ? mrRetry : mrIgnore;
    });
    TQdVDVFahrtenTabelle tabelle(nullptr);
    // The retry reads the mended file: one box, the state Gelesen and both records.
    tabelle.DateiLesenMitWiederholung(datei);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(tabelle.Zustand(), TQdVDVZustand::Gelesen);
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.Rec(1)->FRT_FID, 77);

    FrtDatei(ordner, "x");
    // mrCancel, as from Escape, ends like mrIgnore: the table is empty and Fehlerhaft, and the
    // records read on the earlier call are gone too.
    ModalAntworter escape(mrCancel);
    tabelle.DateiLesenMitWiederholung(datei);
    EXPECT_EQ(escape.Anfragen.size(), 1u);
    EXPECT_EQ(tabelle.Count(), 0);
    EXPECT_EQ(tabelle.Zustand(), TQdVDVZustand::Fehlerhaft);
}

// ---- faults of a whole file ----

struct TDateiFehlerFall {
    // Name serves as the test name, Zeilen as the file's lines and Meldung as the expected cause
    // after the path.
    const char* Name;
    std::vector<std::string> Zeilen;
    const char* Meldung;
};

class QdVDVDateiFehlerTest : public QdVDVTabelleTest,
                             public ::testing::WithParamInterface<TDateiFehlerFall> {};

TEST_P(QdVDVDateiFehlerTest, IstEineUrsacheImWiederholenKasten) {
    const TDateiFehlerFall& f = GetParam();
    std::string inhalt;
    // The lines are joined with CR LF and written with Schreiben, so each byte in Zeilen reaches
    // the file as given.
    for (const std::string& z : f.Zeilen) inhalt += z + "\r\n";
    ordner.Schreiben("menge_fgr.x10", inhalt);
    const std::string datei = ordner.Text() + "menge_fgr.x10";
    ModalAntworter antworter(mrIgnore);
    TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
    tabelle.DateiLesenMitWiederholung(datei);
    EXPECT_EQ(tabelle.Count(), 0);
    EXPECT_EQ(tabelle.Zustand(), TQdVDVZustand::Fehlerhaft);
    // Only the last request is checked, because an earlier one may be a warning.
    ASSERT_FALSE(antworter.Anfragen.empty());
    const TModalAnfrage& letzte = antworter.Anfragen.back();
    EXPECT_EQ(letzte.MeldungsArt, mdFehler);
    EXPECT_EQ(letzte.Text, "Fehler beim Lesen der Datei " + PfadFuerAnzeige(datei) + ":\r" + f.Meldung);
}

const std::string kKopf = "tbl; MENGE_FGR";
const std::string kAtr = "atr; BASIS_VERSION; FGR_NR; FGR_TEXT";

// The cases are a record short of fields, an end count that disagrees, no atr row, an unsupported
// character set, and bytes that are not UTF-8 under a UTF-8 declaration.
INSTANTIATE_TEST_SUITE_P(
    Dateien, QdVDVDateiFehlerTest,
    ::testing::Values(TDateiFehlerFall{"KurzeZeile",
                                       {kKopf, kAtr, "rec; 1; 1; \"a\"", "rec; 1; 2", "end; 2"},
                                       "Zeile 4: 2 statt 3 Felder."},
                      TDateiFehlerFall{"EndeZaehltAnders",
                                       {kKopf, kAtr, "rec; 1; 1; \"a\"", "end; 2"},
                                       "Die Datei ist unvollständig: 1 statt 2 Datensätze."},
                      TDateiFehlerFall{"OhneAttributzeile",
                                       {kKopf, "rec; 1; 1; \"a\"", "end; 1"},
                                       "Die Datei hat keine Attributzeile (atr)."},
                      TDateiFehlerFall{"FremderZeichensatz",
                                       {"chs; \"UTF-16\"", kKopf, kAtr, "rec; 1; 1; \"a\"", "end; 1"},
                                       "Zeichensatz UTF-16 wird nicht unterstützt."},
                      TDateiFehlerFall{"KeinUtf8",
                                       {"chs; \"UTF8\"", kKopf, kAtr,
                                        "rec; 1; 1; \"K\xFChlenbr\xFC"
                                        "ck\"",
                                        "end; 1"},
                                       "Die Datei ist nicht UTF-8-kodiert."}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- character sets ----

TEST_F(QdVDVTabelleTest, Utf8WirdUmgewandelt) {
    // lesen writes a one-record file with the given chs and text and returns its FGR_TEXT, or an
    // empty string when the count isn't 1.
    const auto lesen = [&](const std::string& chs, const std::string& text) {
        const std::string datei =
            VDVDatei(ordner, "menge_fgr.x10",
                     {"chs; \"" + chs + "\"", kKopf, kAtr, "rec; 1; 1; \"" + text + "\"", "end; 1"});
        TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
        tabelle.DateiLesen(datei);
        EXPECT_EQ(tabelle.Count(), 1) << chs;
        return tabelle.Count() == 1 ? tabelle.Rec(0)->FGR_TEXT : std::string();
    };
    ModalAntworter antworter(mrOk);
    const std::string iso = lesen("ISO8859-1", "Kühlenbrück");
    EXPECT_EQ(iso, "Kühlenbrück");
    // The spellings UTF8, utf-8 and UTF-8 are all accepted, and the decoded text must equal the
    // ISO8859-1 reading.
    EXPECT_EQ(lesen("UTF8",
                    "K\xC3\xBChlenbr\xC3\xBC"
                    "ck"),
              iso);
    EXPECT_EQ(lesen("utf-8",
                    "K\xC3\xBChlenbr\xC3\xBC"
                    "ck \xE2\x82\xAC"),
              "Kühlenbrück €");
    // ASCII text passes through unchanged.
    EXPECT_EQ(lesen("ASCII", "Kuehlenbrueck"), "Kuehlenbrueck");
    // A character without a Windows-1252 form.
    EXPECT_EQ(lesen("UTF-8",
                    "\xC5\x81"
                    "odz"),
              "?odz");
    // None of the character sets above raises a request.
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// ---- warnings ----

TEST_F(QdVDVTabelleTest, FehlendeDateiNenntIhrenPfad) {
    ModalAntworter antworter(mrOk);
    TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
    const std::string datei = ordner.Text() + "menge_fgr.x10";
    tabelle.DateiLesenMitWiederholung(datei);
    // A missing file gives the state Fehlt and a warning rather than an error.
    EXPECT_EQ(tabelle.Zustand(), TQdVDVZustand::Fehlt);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Datei #BBB" + PfadFuerAnzeige(datei) + "#bbb nicht gefunden.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
    EXPECT_EQ(antworter.Anfragen[0].CheckBoxText, "Diese Meldung nicht mehr zeigen");
}

TEST_F(QdVDVTabelleTest, FehlendesAttributEinmalJeSpalteUndDatei) {
    const std::string datei = VDVDatei(
        ordner, "menge_fgr.x10", {"tbl; FGR_MENGE", "atr; BASIS_VERSION", "rec; 1", "rec; 2", "end; 2"});
    ModalAntworter antworter(mrOk);
    TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
    tabelle.DateiLesen(datei);
    ASSERT_EQ(tabelle.Count(), 2);
    // The rows are still read, and the missing columns keep their start values.
    EXPECT_EQ(tabelle.Rec(1)->BASIS_VERSION, 2);
    EXPECT_EQ(tabelle.Rec(1)->FGR_NR, 0);
    // There are two missing columns and two records but only two warnings: one per column, not per
    // record.
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    // The name of the tbl row is used in the warning, whatever it says.
    EXPECT_EQ(antworter.Anfragen[0].Text, "Attribut #BBBFGR_NR#bbb fehlt in Tabelle #BBBFGR_MENGE#bbb.");
    EXPECT_EQ(antworter.Anfragen[1].Text, "Attribut #BBBFGR_TEXT#bbb fehlt in Tabelle #BBBFGR_MENGE#bbb.");
    EXPECT_EQ(antworter.Anfragen[1].CheckBoxText, "Diese Meldung nicht mehr zeigen");
}

TEST_F(QdVDVTabelleTest, JedesHakenfeldSchaltetNurSeineArtAb) {
    const std::string datei = VDVDatei(ordner, "menge_fgr.x10", {kKopf, "atr; BASIS_VERSION", "end; 0"});
    // This answerer ticks every checkbox it is shown.
    ModalAntworter antworter([](TModalAnfrage& a) {
        a.CheckBoxHaken = true;
        return mrOk;
    });
    TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
    tabelle.DateiLesen(datei);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);  // the second missing column passes silently
    // The tick turned off the column warnings, so reading the file again stays silent.
    EXPECT_FALSE(MeldungAttributZeigen);
    tabelle.DateiLesen(datei);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);

    tabelle.DateiLesen(ordner.Text() + "fehlt.x10");
    tabelle.DateiLesen(ordner.Text() + "fehlt_auch.x10");
    // Of the two missing files only the first warns; it is ticked, so the second is silent.
    ASSERT_EQ(antworter.Anfragen.size(), 2u);  // the file warning had its own switch
    EXPECT_FALSE(MeldungDateiZeigen);
    // The running-time switch is not touched by either tick.
    EXPECT_TRUE(MeldungFahrzeitZeigen);
}

TEST_F(QdVDVTabelleTest, OhneTblUndEndeWirdMitWarnungGelesen) {
    // The file has neither a tbl row nor an end row.
    const std::string datei = VDVDatei(ordner, "menge_fgr.x10", {kAtr, "rec; 1; 4; \"vier\""});
    ModalAntworter antworter(mrOk);
    TQdVDVFahrzeitgruppenTabelle tabelle(nullptr);
    tabelle.DateiLesen(datei);
    EXPECT_EQ(tabelle.Zustand(), TQdVDVZustand::Gelesen);
    // Without a tbl row, the name falls back to the table's own name, MENGE_FGR.
    EXPECT_EQ(tabelle.Tabellenname, "MENGE_FGR");
    ASSERT_EQ(tabelle.Count(), 1);
    // One warning is raised for the missing tbl row and one for the missing end row.
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Die Datei #BBB" + PfadFuerAnzeige(datei) +
                                              "#bbb hat keine Tabellenzeile (tbl); sie wird als Tabelle "
                                              "#BBBMENGE_FGR#bbb gelesen.");
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Die Datei #BBB" + PfadFuerAnzeige(datei) +
                  "#bbb hat keine Endezeile (end); sie ist vielleicht unvollständig.");
}

// ---- records ----

TEST_F(QdVDVTabelleTest, ZuweisenKopiertUndPrueftDieKlasse) {
    TQdVDVMengeFahrzeugTypRec a(nullptr, nullptr);
    a.BASIS_VERSION = 3;
    a.FZG_TYP_NR = 9;
    a.FZG_TYP_TEXT = "Gelenkbus";
    TQdVDVMengeFahrzeugTypRec b(nullptr, nullptr);
    // A fresh vehicle-type record starts with FZG_LAENGE 1.
    EXPECT_EQ(b.FZG_LAENGE, 1);
    b.Zuweisen(a);
    EXPECT_EQ(b.BASIS_VERSION, 3);
    EXPECT_EQ(b.FZG_TYP_NR, 9);
    EXPECT_EQ(b.FZG_TYP_TEXT, "Gelenkbus");
    // Leeren restores the start values: 0 for numbers, 1 for FZG_LAENGE and an empty text.
    b.Leeren();
    EXPECT_EQ(b.FZG_TYP_NR, 0);
    EXPECT_EQ(b.FZG_LAENGE, 1);
    EXPECT_EQ(b.FZG_TYP_TEXT, "");

    TQdVDVOrtRec ort(nullptr, nullptr);
    // Assigning a record of another class throws EConvertError, whose message names both classes.
    try {
        b.Zuweisen(ort);
        FAIL() << "no EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "TQdVDVOrtRec kann nicht zu TQdVDVMengeFahrzeugTypRec zugewiesen werden");
    }
}

}  // namespace
