// The stop list: loading HALT_1, HALT_2, ..., the pseudo stops, lookups by number and name, flags, sort
// keys, file-name forms and the stop-list writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listen/LinienList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/HaltestellenSortname.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/StopListeSchreiben.h"

namespace {

// Writes a stop-list file: the lines (Windows texts) in the DOS code page, each ended by CR LF.
void HaltDateiSchreiben(const TempOrdner& tmp, const std::string& name,
                        const std::vector<std::string>& zeilen) {
    std::string inhalt;
    // Every line is converted to the DOS code page and ended with CR LF, as the loader expects.
    for (const auto& zeile : zeilen) inhalt += AnsiZuOem(zeile) + "\r\n";
    tmp.Schreiben(name, inhalt);
}

std::string Muster(const TempOrdner& tmp) {
    // The '?' makes the loader read HALT_1, HALT_2 and so on in turn.
    return tmp.Text() + "HALT_?";
}

// A list loaded from one HALT_1 with the lines.
struct HstListe {
    explicit HstListe(const std::vector<std::string>& zeilen) {
        HaltDateiSchreiben(tmp, "HALT_1", zeilen);
        hst.LoadFromFile(Muster(tmp));
    }
    TempOrdner tmp;
    THaltestellen hst;
};

// --- Loading -------------------------------------------------------------------------------------------

TEST(HaltestellenLaden, ZweiDateienNummernUndPseudoHaltestellen) {
    TempOrdner tmp;
    HaltDateiSchreiben(tmp, "HALT_1", {"1;;Alpha", "2;;Beta", "3;;Gamma"});
    HaltDateiSchreiben(tmp, "HALT_2", {"4;;Delta", "5;;Epsilon"});
    THaltestellen hst;
    hst.LoadFromFile(Muster(tmp));

    // The count of 8 is the placeholder at position 0, five stops, and the two pseudo stops 32001
    // and 32002, which are appended after the last file. Numbering runs on across files, so HALT_2
    // starts at 4.
    ASSERT_EQ(hst.Count(), 8);
    EXPECT_EQ(hst[0]->Nummer, 0);
    EXPECT_EQ(hst[0]->Name, "");
    const std::vector<std::string> namen = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    for (int nr = 1; nr <= 5; ++nr) {
        EXPECT_EQ(hst[nr]->Nummer, nr);
        EXPECT_EQ(hst.GetName(nr), namen[static_cast<std::size_t>(nr - 1)]);
    }
    EXPECT_EQ(hst[6]->Nummer, 32001);
    EXPECT_EQ(hst[6]->Name, "@Startpunkt");
    EXPECT_EQ(hst[7]->Nummer, 32002);
    EXPECT_EQ(hst[7]->Name, "@Zielpunkt");
    EXPECT_EQ(hst.GetName(32001), "@Startpunkt");
    EXPECT_EQ(hst.GetHaltestelle(32002), hst[7]);
    // For mode 11, the short name drops the leading '@'.
    EXPECT_EQ(hst.GetKurzname(11, 32002), "Zielpunkt");
    // Pseudo stops have name type 1, which still counts as a real stop.
    EXPECT_TRUE(hst.IstEchteHaltestelle(32001));
    EXPECT_EQ(hst[6]->X, -1);
    EXPECT_TRUE(hst.HatNummer(5));
    // Stop numbers are only those loaded, so 6 does not exist between 5 and 32001.
    EXPECT_FALSE(hst.HatNummer(6));
}

TEST(HaltestellenLaden, MusterOhneFragezeichenLiestEineDatei) {
    TempOrdner tmp;
    HaltDateiSchreiben(tmp, "HALT_1", {"1;;Alpha"});
    HaltDateiSchreiben(tmp, "HALT_2", {"2;;Beta"});
    THaltestellen hst;
    hst.LoadFromFile(tmp.Text() + "HALT_1");
    // Without '?', only the named file is read: the placeholder, one stop and the two pseudo stops
    // give 4. HALT_2 is ignored.
    EXPECT_EQ(hst.Count(), 4);
    EXPECT_FALSE(hst.HatNummer(2));
}

TEST(HaltestellenLaden, DateinameOhneRuecksichtAufGrossKlein) {
    TempOrdner tmp;
    HaltDateiSchreiben(tmp, "halt_1", {"1;;Alpha"});
    THaltestellen hst;
    hst.LoadFromFile(Muster(tmp));
    EXPECT_EQ(hst.GetName(1), "Alpha");
}

TEST(HaltestellenLaden, FehlendeErsteDateiMeldetUndLaesstPlatzhalter) {
    TempOrdner tmp;
    // Only HALT_2 exists. The series must start at HALT_1, so the load fails and the error names
    // HALT_1.
    HaltDateiSchreiben(tmp, "HALT_2", {"1;;Alpha"});
    THaltestellen hst;
    try {
        hst.LoadFromFile(Muster(tmp));
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Grund, "Haltestellenliste nicht gefunden.");
        EXPECT_EQ(e.DateiName, tmp.Text() + "HALT_1");
    }
    // After the failure, only the placeholder remains, and the global first fare-limit stop is
    // reset.
    EXPECT_EQ(hst.Count(), 1);
    EXPECT_EQ(ErsteZahlgrenzeHSt, -1);
    // Lookups keep working on the placeholder-only list.
    EXPECT_EQ(hst.GetName(1), "!<ungültige HSt-Nummer: 1>");
    EXPECT_EQ(hst.GetName(0), "");
}

TEST(HaltestellenLaden, LeereEinzigeDateiGibtKeinePseudoHaltestellen) {
    TempOrdner tmp;
    tmp.Schreiben("HALT_1", "");
    THaltestellen hst;
    // The global is set to a non-default value first, to show that loading an empty file resets
    // it.
    ErsteZahlgrenzeHSt = 7;
    hst.LoadFromFile(Muster(tmp));
    // An empty single file gives only the placeholder; the pseudo stops are not added.
    EXPECT_EQ(hst.Count(), 1);
    EXPECT_EQ(ErsteZahlgrenzeHSt, -1);
    EXPECT_FALSE(hst.HatNummer(32001));
}

TEST(HaltestellenLaden, LeereZeileNimmtEineNummer) {
    HstListe l({"1;;Alpha", "", "3;;Gamma"});
    // The blank line still takes number 2: the placeholder, three lines and two pseudo stops give
    // 6.
    ASSERT_EQ(l.hst.Count(), 6);
    const THaltestelle* leer = l.hst.GetHaltestelle(2);
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->Name, "");
    EXPECT_EQ(leer->GetNamensTyp(), 2);
    EXPECT_FALSE(leer->IstEchteHaltestelle());
    EXPECT_FALSE(l.hst.IstEchteHaltestelle(2));
    EXPECT_EQ(l.hst.GetName(3), "Gamma");
}

TEST(HaltestellenLaden, ZeilenendenLFUndCR) {
    TempOrdner tmp;
    // A lone LF and a lone CR each end a line, and the last line is read without any line ending.
    tmp.Schreiben("HALT_1", "1;;Alpha\n2;;Beta\r3;;Gamma");
    THaltestellen hst;
    hst.LoadFromFile(Muster(tmp));
    EXPECT_EQ(hst.GetName(3), "Gamma");
    EXPECT_EQ(hst.GetName(32001), "@Startpunkt");
    EXPECT_EQ(hst.GetHaltestelle(32001), hst[4]);
}

TEST(HaltestellenLaden, KaputteZeilenStuerzenNichtAb) {
    TempOrdner tmp;
    std::string inhalt = "1;;\"offenes Zitat\r\n";
    // The string has an explicit length of 20 bytes, so the embedded NUL and control bytes are
    // kept.
    inhalt += std::string("2;;A\0B;\x01\x02;;;;;;;;;;;;", 20) + "\r\n";
    inhalt += ";;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n";
    inhalt += std::string(5000, 'X') + "\r\n";
    tmp.Schreiben("HALT_1", inhalt);
    THaltestellen hst;
    hst.LoadFromFile(Muster(tmp));
    // The four broken lines still take numbers 1 to 4; with the placeholder and two pseudo stops
    // the count is 7. An unclosed quote runs to the end of the line, a line of only separators
    // gives an empty name, and a 5000-character line stays whole as the HStID.
    EXPECT_EQ(hst.Count(), 7);
    EXPECT_EQ(hst.GetName(1), "offenes Zitat");
    EXPECT_EQ(hst.GetName(3), "");
    EXPECT_EQ(hst.GetHStID(4), std::string(5000, 'X'));
}

TEST(HaltestellenLaden, MehrAls32000ZeilenWerdenAbgewiesen) {
    TempOrdner tmp;
    std::string viele;
    for (int i = 1; i <= 32000; ++i) viele += ";;H" + std::to_string(i) + "\r\n";
    tmp.Schreiben("HALT_1", viele);

    THaltestellen genau;
    genau.LoadFromFile(Muster(tmp));
    EXPECT_EQ(genau.GetName(32000), "H32000");
    EXPECT_EQ(genau.GetName(32001), "@Startpunkt");
    // Exactly 32000 lines are accepted: the placeholder, 32000 stops and 2 pseudo stops give
    // 32003.
    EXPECT_EQ(genau.Count(), 32003);

    tmp.Schreiben("HALT_2", ";;Zuviel\r\n");
    THaltestellen zuviel;
    try {
        zuviel.LoadFromFile(Muster(tmp));
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, tmp.Text() + "HALT_2");
        EXPECT_NE(e.Grund.find("Zeile 1 "), std::string::npos) << e.Grund;
        EXPECT_NE(e.Grund.find("höchstens 32000 Zeilen"), std::string::npos) << e.Grund;
    }
    EXPECT_EQ(zuviel.Count(), 1);
    EXPECT_EQ(zuviel.GetName(32001), "!<ungültige HSt-Nummer: 32001>");
}

TEST(HaltestellenLaden, NeuLadenErsetztDieListe) {
    TempOrdner tmp;
    HaltDateiSchreiben(tmp, "HALT_1", {"1;Z;Alpha", "2;;Beta"});
    THaltestellen hst;
    hst.LoadFromFile(Muster(tmp));
    HaltDateiSchreiben(tmp, "HALT_1", {"1;;Gamma"});
    // The second load replaces the list. The new file has no 'Z' flag, so the global first
    // fare-limit stop is expected at -1.
    hst.LoadFromFile(Muster(tmp));
    EXPECT_EQ(hst.Count(), 4);
    EXPECT_EQ(hst.GetName(1), "Gamma");
    EXPECT_EQ(hst.GetName(32001), "@Startpunkt");
    EXPECT_EQ(ErsteZahlgrenzeHSt, -1);
}

// --- One stop line -------------------------------------------------------------------------------------

TEST(HaltestelleZeile, AlleSpalten) {
    THaltestelle h;
    // Spaces around the fields are trimmed and the text is converted back from the DOS code page.
    // A numeric HStID also sets MasterID, the line codes are stored in upper case, and fields past
    // the ninth are ignored.
    h.ZeileLesen(
        AnsiZuOem("4711 ; TZU ; Hauptbahnhof Süd ; Hauptbahnhof Süd (Bahnsteig) ; Süd ; 5,12a ; "
                  "Zugang Süd.pdf;Tunnel.pdf;Übersicht.pdf;überzählig"));
    EXPECT_EQ(h.HStID, "4711");
    EXPECT_EQ(h.MasterID, 4711);
    EXPECT_EQ(h.Flags, "TZU");
    EXPECT_EQ(h.Name, "Hauptbahnhof Süd");
    EXPECT_EQ(h.Langname, "Hauptbahnhof Süd (Bahnsteig)");
    EXPECT_EQ(h.Zielname, "Süd");
    ASSERT_NE(h.Linien, nullptr);
    EXPECT_EQ(h.Linien->CommaText(), "5,12A");
    EXPECT_EQ(h.Zugangsplan, "Zugang Süd.pdf");
    EXPECT_EQ(h.Tunnelplan, "Tunnel.pdf");
    EXPECT_EQ(h.AbfahrtsbereichePlan, "Übersicht.pdf");
}

TEST(HaltestelleZeile, LinienSpalteUndZitate) {
    THaltestelle h;
    // A non-numeric HStID leaves MasterID at 0, and quotes keep a ';' inside the name. Langname
    // and Zielname fall back to Name when their fields are empty. The line column may also be
    // separated by spaces, and "X234567" is expected to be cut to "X2345".
    h.ZeileLesen(AnsiZuOem("de:02000:10950;;\"Markt; Ost\";;;5 12a s1 X234567"));
    EXPECT_EQ(h.HStID, "de:02000:10950");
    EXPECT_EQ(h.MasterID, 0);
    EXPECT_EQ(h.Name, "Markt; Ost");
    EXPECT_EQ(h.GetLangname(), "Markt; Ost");
    EXPECT_EQ(h.GetZielname(), "Markt; Ost");
    ASSERT_NE(h.Linien, nullptr);
    EXPECT_EQ(h.Linien->CommaText(), "5,12A,S1,X2345");
    // Line lookup compares against the stored upper-case codes, so "12a" is not found.
    EXPECT_TRUE(h.HatLinie("12A"));
    EXPECT_FALSE(h.HatLinie("12a"));
    EXPECT_FALSE(h.HatLinie("7"));

    THaltestelle ohne;
    ohne.ZeileLesen("1;;Name");
    // Without a line column, no line list is created at all, and HatLinie is false.
    EXPECT_EQ(ohne.Linien, nullptr);
    EXPECT_FALSE(ohne.HatLinie("5"));
    EXPECT_EQ(ohne.Langname, "");
    EXPECT_EQ(ohne.Tunnelplan, "");
}

TEST(HaltestelleZeile, NamensTypen) {
    // The name type follows the first character: none or '|' is 0, '@' is 1, '!', '?' or an empty
    // name is 2, '^' is 3 and '*' is 4. Only types 0 and 1 count as real stops.
    const std::vector<std::pair<std::string, int>> faelle = {
        {"Alpha", 0},  {"|Alpha", 0}, {"@Start", 1}, {"!Alt", 2},
        {"?Frage", 2}, {"", 2},       {"^Ziel", 3},  {"*Umst", 4},
    };
    for (const auto& [name, typ] : faelle) {
        SCOPED_TRACE(name);
        THaltestelle h;
        h.Name = name;
        EXPECT_EQ(h.GetNamensTyp(), typ);
        EXPECT_EQ(h.IstEchteHaltestelle(), typ < 2);
    }
}

TEST(HaltestelleZeile, Flags) {
    THaltestelle h;
    // Each flag is one letter found anywhere in Flags, and a letter not used as a flag, such as
    // 'x', is ignored.
    h.Flags = "xWTB";
    EXPECT_TRUE(h.HatTaxistand());
    EXPECT_TRUE(h.HatFlagW());
    EXPECT_TRUE(h.HatVMittelB());
    EXPECT_FALSE(h.HatStadtRadStation());
    EXPECT_FALSE(h.IstZahlgrenze());
    EXPECT_FALSE(h.HatVMittelU());
    h.Flags = "LOUSARHZ";
    EXPECT_TRUE(h.HatStadtRadStation() && h.HatFlagO() && h.HatVMittelU() && h.HatVMittelS() &&
                h.HatVMittelA() && h.HatVMittelR() && h.HatVMittelH() && h.IstZahlgrenze());
    EXPECT_FALSE(h.HatTaxistand());
}

TEST(HaltestelleZeile, ClearGibtOwnedObjekteFrei) {
    THaltestelle h;
    // Reading the line creates a line list, and SetBrechpunkt creates break points, so Clear has
    // owned objects to free.
    h.ZeileLesen("12;Z;Name;Lang;Ziel;5");
    h.Nummer = 3;
    h.X = 5;
    h.SetBrechpunkt('U', "Text");
    h.Clear();
    EXPECT_EQ(h.Nummer, 0);
    // X and Y return to -1, not 0, which marks them as having no coordinates.
    EXPECT_EQ(h.X, -1);
    EXPECT_EQ(h.Y, -1);
    EXPECT_EQ(h.MasterID, 0);
    EXPECT_TRUE(h.Name.empty() && h.Langname.empty() && h.Flags.empty() && h.HStID.empty());
    EXPECT_EQ(h.Linien, nullptr);
    EXPECT_EQ(h.Brechpunkte, nullptr);
}

TEST(HaltestelleZeile, Dateiname) {
    // A leading '!' is dropped, and umlauts and accents are folded to plain letters, with 'ß'
    // becoming "ss". Punctuation is removed and each run of separators becomes one '_'. Letters
    // with no plain form, as in "Ærø", are dropped entirely.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Bf. Nordstadt / Ost", "Bf_Nordstadt_Ost"},
        {"!Straße-Süd, Öl_Weg", "Strasse_Sud_Ol_Weg"},
        {"Café (Nord) 12", "Cafe_Nord_12"},
        {"Ærø", "ro"},
    };
    for (const auto& [name, datei] : faelle) {
        THaltestelle h;
        h.Name = name;
        EXPECT_EQ(h.GetDateiname(), datei) << name;
    }
}

// --- Names by number ----------------------------------------------------------------------------------

TEST(HaltestellenNamen, UngueltigeNummer) {
    HstListe l({"1;;Alpha"});
    // An unknown number gives a marker text starting with '!'. The short name drops that '!' like
    // any control character.
    EXPECT_EQ(l.hst.GetName(99999), "!<ungültige HSt-Nummer: 99999>");
    EXPECT_EQ(l.hst.GetName(-3), "!<ungültige HSt-Nummer: -3>");
    EXPECT_EQ(l.hst.GetKurzname(1, 99999), "<ungültige HSt-Nummer: 99999>");
    EXPECT_EQ(l.hst.GetLangname(11, 99999), "!<ungültige HSt-Nummer: 99999>");
    EXPECT_EQ(l.hst.GetZielname(1, 99999), "!<ungültige HSt-Nummer: 99999>");
    // For an unknown number, plan files and HStID come back empty rather than as marker text.
    EXPECT_EQ(l.hst.GetZugangsplan(99999), "");
    EXPECT_EQ(l.hst.GetTunnelplan(99999), "");
    EXPECT_EQ(l.hst.GetAbfahrtsbereichePlan(99999), "");
    EXPECT_EQ(l.hst.GetHStID(99999), "");
    EXPECT_FALSE(l.hst.IstEchteHaltestelle(99999));
    EXPECT_EQ(l.hst.GetHaltestelle(99999), nullptr);
}

TEST(HaltestellenNamen, GetNameLiefertVerweisOhneKopie) {
    HstListe l({"1;;Alpha", "2;;Beta"});
    // GetName returns a reference to the stop's own Name, not a copy.
    EXPECT_EQ(&l.hst.GetName(2), &l.hst[2]->Name);
    EXPECT_EQ(&l.hst.GetName(32002), &l.hst[4]->Name);
    const std::string& a = l.hst.GetName(70000);
    const std::string& b = l.hst.GetName(-1);
    // For an unknown number, calling again with the same number returns the same reference.
    EXPECT_EQ(&l.hst.GetName(70000), &a);
    EXPECT_EQ(a, "!<ungültige HSt-Nummer: 70000>");
    EXPECT_EQ(b, "!<ungültige HSt-Nummer: -1>");
    const TCustomHaltestellen& basis = l.hst;
    EXPECT_EQ(basis.GetName(1), "Alpha");  // virtual
}

TEST(HaltestellenNamen, KurzLangUndZielnamenNachModus) {
    HstListe l({"1;;U-Hauptbahnhof Süd;;;;Zug.pdf;Tun.pdf;Ab.pdf",
                "2;;!Bf. Nordstadt;Bf. Nordstadt (alt);U-Nord", "3;;*Umsteigen"});
    // The short name drops the control character for every mode. Which prefix is dropped as well
    // depends on the mode: here "U-" is dropped for modes 1 and 4, "Bf. " for mode 2, and both are
    // kept for mode 11.
    EXPECT_EQ(l.hst.GetKurzname(1, 1), "Hauptbahnhof Süd");
    EXPECT_EQ(l.hst.GetKurzname(4, 1), "Hauptbahnhof Süd");
    EXPECT_EQ(l.hst.GetKurzname(11, 1), "U-Hauptbahnhof Süd");
    EXPECT_EQ(l.hst.GetName(2), "!Bf. Nordstadt");
    EXPECT_EQ(l.hst.GetKurzname(11, 2), "Bf. Nordstadt");
    EXPECT_EQ(l.hst.GetKurzname(2, 2), "Nordstadt");
    EXPECT_EQ(l.hst.GetLangname(11, 2), "Bf. Nordstadt (alt)");
    EXPECT_EQ(l.hst.GetLangname(3, 2), "Nordstadt (alt)");
    EXPECT_EQ(l.hst.GetLangname(5, 1), "U-Hauptbahnhof Süd");
    EXPECT_EQ(l.hst.GetZielname(11, 2), "U-Nord");
    EXPECT_EQ(l.hst.GetZielname(1, 2), "Nord");
    // Stop 3 has no target name, so the name without its '*' is used.
    EXPECT_EQ(l.hst.GetZielname(11, 3), "Umsteigen");
    EXPECT_EQ(l.hst.GetZugangsplan(1), "Zug.pdf");
    EXPECT_EQ(l.hst.GetTunnelplan(1), "Tun.pdf");
    EXPECT_EQ(l.hst.GetAbfahrtsbereichePlan(1), "Ab.pdf");
    EXPECT_EQ(l.hst.GetHStID(2), "2");
}

// --- Lookups by name -----------------------------------------------------------------------------------

TEST(HaltestellenSuche, NummerVonNameUndHStID) {
    HstListe l(
        {"A1;;!Markt", "A2;;Markt", "A3;;U-Markt", "A4;;markt", "A2;;Markt", "A6;Z;Bf. Zentrum", "A7;Z;Ost"});
    EXPECT_EQ(l.hst.NummerVonName("Markt"), 2);
    EXPECT_EQ(l.hst.NummerVonName("!Markt"), 1);
    EXPECT_EQ(l.hst.NummerVonName("MARKT"), -1);
    EXPECT_EQ(l.hst.NummerVonName("@Startpunkt"), 32001);
    // '!Markt' is no real stop, so the first real one is 2; the search text's control character is dropped
    EXPECT_EQ(l.hst.NummerVonNameOhneSteuerzeichen("Markt"), 2);
    EXPECT_EQ(l.hst.NummerVonNameOhneSteuerzeichen("*Markt"), 2);
    EXPECT_EQ(l.hst.NummerVonNameOhneSteuerzeichen("Startpunkt"), 32001);
    // prefixes are dropped on both sides; any kind counts
    EXPECT_EQ(l.hst.NummerVonNameOhnePrafix("Markt"), 1);
    EXPECT_EQ(l.hst.NummerVonNameOhnePrafix("S-U-Markt"), 1);
    EXPECT_EQ(l.hst.NummerVonNameOhnePrafix("bf. Zentrum"), 6);
    EXPECT_EQ(l.hst.NummerVonNameOhnePrafix("Nirgendwo"), -1);
    EXPECT_EQ(l.hst.NummerVonHStID("A2"), 2);
    EXPECT_EQ(l.hst.NummerVonHStID("A9"), -1);
    EXPECT_EQ(l.hst.ErsteZahlgrenze(), 6);
    EXPECT_EQ(ErsteZahlgrenzeHSt, 6);
}

// --- Sort keys -----------------------------------------------------------------------------------------

TEST(HaltestellenSortname, Schluessel) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Bf. Nordstadt", " NORDSTADT"},
        {"Nordstadt", "NORDSTADT"},
        {"BF. Nordstadt", "BF. NORDSTADT"},
        {"U-S-Hauptbahnhof", " HAUPTBAHNHOF"},
        {"Linie 7", "LINIE 007"},
        {"Gleis 12, Süd", "GLEIS 012  SUD"},
        {"Weg 1234", "WEG 123004"},
        {"^U-Bahn", "^A^U BAHN"},
        {"^Bahnhof", "^B^BAHNHOF"},
        {"!Alt", "}ALT"},
        {"*Umsteigen", "}UMSTEIGEN"},
        {"?Unbekannt", "~UNBEKANNT"},
        {"@Startpunkt", "STARTPUNKT"},
        {"|Markt", "MARKT"},
        {"Straße Ærø Çelik Éa Ñu Ó", "STRASE ARO CELIK EA NU O"},
        {"Ölmühle", "OLMUHLE"},
        {"Crèpe", "CRèPE"},
    };
    for (const auto& [name, schluessel] : faelle) {
        THaltestelle h;
        h.Name = name;
        EXPECT_EQ(h.GetSortiername(), schluessel) << name;
    }
}

TEST(HaltestellenSortname, LangnameZaehltUndWirdGemerkt) {
    THaltestelle h;
    h.Name = "!X";
    h.Langname = "Linie 7";
    // The name "!X" is not a real stop, so the key is built from Langname.
    EXPECT_EQ(h.GetSortiername(), "LINIE 007");
    h.Langname = "anders";
    EXPECT_EQ(h.GetSortiername(), "LINIE 007");  // cached
    THaltestelle leer;
    EXPECT_EQ(leer.GetSortiername(), "");

    // The base class builds its key differently: it keeps "BF.", keeps 'Ü' and turns the hyphen
    // into a space.
    TCustomHaltestelle basis;
    basis.Name = "Bf. Süd-Ost";
    EXPECT_EQ(basis.GetSortiername(), "BF. SÜD OST");
}

TEST(HaltestellenSortname, IndexOrdnung) {
    HstListe l({";;Zoo", ";;?Frage", ";;!Alt", ";;Bf. Nordstadt", ";;Nordstadt", ";;Allee 10", ";;Allee 9",
                ";;Ärzteweg", ";;Bahnhof"});
    const TIntegerList* index = l.hst.SortnameIndex();
    ASSERT_NE(index, nullptr);
    // The index holds one position for every entry, the placeholder and the pseudo stops included.
    ASSERT_EQ(index->Count(), l.hst.Count());
    std::vector<std::string> reihenfolge;
    for (int pos : *index) reihenfolge.push_back(l.hst[pos]->Name);
    // The placeholder's empty key comes first, and the leading space of "Bf. Nordstadt" sorts it
    // before the letters. Padding puts "Allee 9" (009) before "Allee 10" (010), and the folded
    // "Ärzteweg" falls among the A names. "!Alt" ('}') and "?Frage" ('~') come last.
    const std::vector<std::string> erwartet = {"",           "Bf. Nordstadt", "Allee 9",   "Allee 10",
                                               "Ärzteweg",   "Bahnhof",       "Nordstadt", "@Startpunkt",
                                               "@Zielpunkt", "Zoo",           "!Alt",      "?Frage"};
    EXPECT_EQ(reihenfolge, erwartet);
}

// --- Writer --------------------------------------------------------------------------------------------

TEST(StopListeSchreiben, SchreibtZeilenformatZurueck) {
    HstListe l({"1;TZ;Süd", "de:1:2;;Markt;Markt am Dom;Dom;5,12a;Zug.pdf", ";;;", "4;;%Prozent;;;;;;Ab.pdf",
                "5;;Lang;Lang;Lang"});
    StopListeSchreiben(l.tmp.Text() + "HALT_NEU", l.hst);
    // Trailing empty fields are dropped and line codes come back in upper case. The all-empty line
    // ";;;" becomes an empty line, and a name starting with '%' is quoted. Langname and Zielname
    // that equal Name are left out, as for stop 5. The placeholder and the pseudo stops are not
    // written.
    const std::string erwartet = AnsiZuOem("1;TZ;Süd") + "\r\n" +
                                 "de:1:2;;Markt;Markt am Dom;Dom;5,12A;Zug.pdf\r\n" + "\r\n" +
                                 "4;;\"%Prozent\";;;;;;Ab.pdf\r\n" + "5;;Lang\r\n";
    EXPECT_EQ(l.tmp.Lesen("HALT_NEU"), erwartet);

    // read back, the stops are the same
    THaltestellen wieder;
    wieder.LoadFromFile(l.tmp.Text() + "HALT_NEU");
    ASSERT_EQ(wieder.Count(), l.hst.Count());
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wieder[i]->Name, l.hst[i]->Name);
        EXPECT_EQ(wieder[i]->GetLangname(), l.hst[i]->GetLangname());
        EXPECT_EQ(wieder[i]->GetZielname(), l.hst[i]->GetZielname());
        EXPECT_EQ(wieder[i]->HStID, l.hst[i]->HStID);
        EXPECT_EQ(wieder[i]->Flags, l.hst[i]->Flags);
        EXPECT_EQ(wieder[i]->AbfahrtsbereichePlan, l.hst[i]->AbfahrtsbereichePlan);
    }
}

TEST(StopListeSchreiben, VonHandAufgebauteListe) {
    // How a generator writes a stop list: placeholder at position 0, then the stops in number order.
    TempOrdner tmp;
    THaltestellen hst;
    // The placeholder must go in first, so that each stop sits at the position of its number.
    hst.Add(std::make_unique<THaltestelle>());
    auto stop = std::make_unique<THaltestelle>();
    stop->Nummer = 1;
    stop->HStID = "100";
    stop->Name = "Öhlweg";
    stop->Zielname = "Ölweg Süd";
    stop->Linien = std::make_unique<TLinienList>();
    // The space-separated "5 12" is written back comma-separated, as "5,12".
    stop->Linien->SetCommaText("5 12");
    hst.Add(std::move(stop));
    StopListeSchreiben(tmp.Text() + "HALT_1", hst);
    EXPECT_EQ(tmp.Lesen("HALT_1"), AnsiZuOem("100;;Öhlweg;;Ölweg Süd;5,12") + "\r\n");

    THaltestellen wieder;
    wieder.LoadFromFile(Muster(tmp));
    EXPECT_EQ(wieder.GetName(1), "Öhlweg");
    EXPECT_EQ(wieder.GetZielname(11, 1), "Ölweg Süd");
    // MasterID is derived again from the numeric HStID when the file is read back.
    EXPECT_EQ(wieder[1]->MasterID, 100);
    EXPECT_TRUE(wieder[1]->HatLinie("12"));
}

TEST(StopListeSchreiben, FehlerBeimAnlegenNenntDieDatei) {
    HstListe l({"1;;A"});
    // The folder "fehlt" does not exist, so the file cannot be created, and the error is expected
    // to name the full path.
    const std::string pfad = l.tmp.Text() + "fehlt\\HALT_1";
    try {
        StopListeSchreiben(pfad, l.hst);
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, pfad);
    }
}

}  // namespace
