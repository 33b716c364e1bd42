// The nine lists of the list editors: captions and cell texts on the sample's lists, the marker of an empty
// list, the cells that stay empty at their defaults, and the stop columns with references resolved.
#include <gtest/gtest.h>

#include "foundation/listen/MyStringList.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// The texts of a grid row, from the first data column on.
std::vector<std::string> Zeile(const TListenEditorModell& modell, int zeile) {
    // Column 0 holds the row number, so collection starts at 1. ZellText takes the column first,
    // then the grid row.
    std::vector<std::string> texte;
    for (int s = 1; s < modell.SpaltenAnzahl(); ++s) texte.push_back(modell.ZellText(s, zeile));
    return texte;
}

std::string Kopf(const TListenEditorModell& modell) {
    // Titles are joined by semicolons; column 0's empty title gives the leading ";".
    return modell.Spaltentitel.GetSemicolonText();
}

TListenEditorEinstellungen& Gemeinsam() {
    // One settings object serves every list editor. HaltestellenTextMitAufgeloestenVerweisen
    // switches VerweiseAuflosen through it.
    return QuoradaEinstellungen->ListenEditor();
}

}  // namespace

TEST(ListenEditorListen, DieFamilieHatNeunListenMitDateiUndTitel) {
    // Each entry is rendered as "file name=title", in the family's fixed order.
    std::vector<std::string> namen;
    for (const TListenEditorListe& l : ListenEditorListen())
        namen.push_back(std::string(l.Listenname) + "=" + l.Titel);
    EXPECT_EQ(namen, (std::vector<std::string>{
                         "UMSTZEIT=Umsteigezeiten", "SONDERTG=Sondertage", "FUSSNOTE=Fußnoten",
                         "KOMPLFN=Komplementäre Fußnoten", "LINVU=Linienverkehrsunternehmen",
                         "EINSTEIG=Einstiegshinweise", "EINHUMDR=Umdrehen von Einstiegshinweisen",
                         "EXPLUMST=Explizite Umsteigehaltestellen", "LININFO=Linieninformationstexte"}));
    // The lookup takes the file name in any case ("fussnote"), the title, or the name with ".LST".
    // "UMSTZEITEN" matches none of these and gives nullptr.
    ASSERT_NE(ListenEditorListeSuchen("fussnote"), nullptr);
    EXPECT_EQ(ListenEditorListeSuchen("fussnote")->Art, TListenEditorArt::Fussnoten);
    ASSERT_NE(ListenEditorListeSuchen("Komplementäre Fußnoten"), nullptr);
    EXPECT_EQ(ListenEditorListeSuchen("Komplementäre Fußnoten")->Art, TListenEditorArt::KomplFussnoten);
    ASSERT_NE(ListenEditorListeSuchen("LININFO.LST"), nullptr);
    EXPECT_EQ(ListenEditorListeSuchen("UMSTZEITEN"), nullptr);
    // The path is base folder, list folder, name and ".LST" joined as given, so both folders need
    // their trailing backslash.
    EXPECT_EQ(ListenEditorDateipfad("C:\\Q\\", "LISTEN\\", *ListenEditorListeSuchen("linvu")),
              "C:\\Q\\LISTEN\\LINVU.LST");
}

// Header and the first data row of each list of the sample, as the grid shows them.
TEST(ListenEditorListen, KopfUndErsteZeileDerBeispielListen) {
    ListenEditorBeispiel beispiel;
    struct Fall {
        TListenEditorArt Art;
        std::string Kopf;
        std::vector<std::string> ErsteZeile;
        // The data columns drawn in bold, by column index; KomplFussnoten and ExplizitUmsteigen
        // have none.
        std::vector<int> Fett;
    };
    // Several number and flag cells carry a leading blank, as in " 1", " X" or " R7", and the test
    // compares them with it.
    const std::vector<Fall> faelle = {
        {TListenEditorArt::Umsteigezeiten,
         ";Aktiv;Nachts;Hst.;Min.;Linien/Verkehrsmittel 1;Linien/Verkehrsmittel 2;Info",
         {"", "", " 1", " 30", "R7 T2 1 3 5 510 N1 9", "R7 T2 1 3 5 510 N1 9", "Rabenwald Hbf"},
         {3}},
        {TListenEditorArt::Sondertage, ";Kal.;Nr.;Name", {"A", " 1", "Montag"}, {2}},
        {TListenEditorArt::Fussnoten,
         ";Nr.;Buchst.;Fkt.;Früh MF;Früh SA;Früh SO;Farbe;ST 1;Von 1;Bis 1;ST 2;Von 2;Bis "
         "2;Per.;Text;Sondertext",
         {" 1", "S", "", "", "", "", "", "9", "", "", "", "", "", "1", "verkehrt nur an Schultagen", ""},  // period 1: Schulzeit
         {1}},
        {TListenEditorArt::KomplFussnoten,
         ";Kompl. Fußnoten;Fußnote;Bemerkung",
         {"1 2", "4", "Schulfahrt als Anruf-Sammeltaxi"},
         {}},
        {TListenEditorArt::LinienVerkehrsunternehmen, ";Linie;Unternehmen", {" R7", "LRB"}, {1}},
        {TListenEditorArt::Einstiegshinweise,
         ";Aktiv;Hst.;Ort;Ausstieg aus Linien;Umstieg in Linien;Info",
         {" X", "27", " V", "R7H", "-*", "Ausgang zur Stadt am Zuganfang"},
         {2, 3}},
        {TListenEditorArt::EinstiegshinweisUmdrehen, ";Aktiv;Linie;Strecke", {"X", "R7", "1 21 -25 27"}, {2}},
        {TListenEditorArt::ExplizitUmsteigen, ";Linien;Haltestellen", {"510 R7", "21"}, {}},
        {TListenEditorArt::LinienInfo,
         ";Aktiv;Fpl.;Pos.;Linien;Haltestellen;Mast;Text;Li.;Ob.;Br.;Hö.",
         {" X", " H", " K", "R7", "1", "", "Fahrräder im Mehrzweckabteil am Zugende", "", "", "", ""},
         {4}},
    };
    for (const Fall& fall : faelle) {
        const auto modell = beispiel.Modell(fall.Art);
        SCOPED_TRACE(modell->Titel);
        EXPECT_EQ(Kopf(*modell), fall.Kopf);
        // Grid row 1 is the first data row, and column 0 shows its 1-based record number.
        EXPECT_EQ(modell->ZellText(0, 1), "1");
        EXPECT_EQ(Zeile(*modell, 1), fall.ErsteZeile);
        EXPECT_EQ(modell->FetteSpalten, fall.Fett);
        // A freshly loaded model is never marked changed.
        EXPECT_FALSE(modell->Geaendert);
    }
}

// An empty list shows one row numbered 1 with "<leer>" in its marker column and nothing else.
TEST(ListenEditorListen, LeereListeZeigtLeerInIhrerMarkierungsspalte) {
    ListenEditorTestSystem system;
    struct Fall {
        TListenEditorArt Art;
        int Spalte;
        const char* Titel;
    };
    const std::vector<Fall> faelle = {
        {TListenEditorArt::Umsteigezeiten, 3, "Hst."},
        {TListenEditorArt::Sondertage, 2, "Nr."},
        {TListenEditorArt::Fussnoten, 1, "Nr."},
        {TListenEditorArt::KomplFussnoten, 1, "Kompl. Fußnoten"},
        {TListenEditorArt::LinienVerkehrsunternehmen, 1, "Linie"},
        {TListenEditorArt::Einstiegshinweise, 2, "Hst."},
        {TListenEditorArt::EinstiegshinweisUmdrehen, 2, "Linie"},
        {TListenEditorArt::ExplizitUmsteigen, 1, "Linien"},
        {TListenEditorArt::LinienInfo, 4, "Linien"},
    };
    for (const Fall& fall : faelle) {
        // An empty table written by its own writer: the header line only.
        auto leer = ListenEditorModellErzeugen(fall.Art, nullptr, nullptr);
        system.Schreiben(*leer->Tabelle, fall.Art);
        const auto modell = system.Modell(fall.Art);
        SCOPED_TRACE(modell->Titel);
        // The table is empty yet the grid has one data row, so the marker has a row to appear in.
        EXPECT_EQ(modell->Tabelle->Count(), 0);
        EXPECT_EQ(modell->DatenZeilen(), 1);
        EXPECT_EQ(modell->ZellText(0, 1), "1");
        EXPECT_EQ(modell->Spaltentitel[fall.Spalte], fall.Titel);
        for (int s = 1; s < modell->SpaltenAnzahl(); ++s)
            EXPECT_EQ(modell->ZellText(s, 1), s == fall.Spalte ? "<leer>" : "") << "Spalte " << s;
        // On an empty list every index outside the table gives the marker, not only the first row.
        EXPECT_EQ(modell->ZellenText(fall.Spalte, 5), "<leer>");
    }
    // A list with records shows nothing beyond its end, not even in the marker column.
    system.FussnotenSchreiben(1);
    const auto fussnoten = system.Modell(TListenEditorArt::Fussnoten);
    // ZellenText takes a record index, not a grid row. With one record, indexes 1 and -1 are
    // outside it and give "".
    EXPECT_EQ(fussnoten->ZellenText(1, 1), "");
    EXPECT_EQ(fussnoten->ZellenText(1, -1), "");
}

// Footnote cells that stay empty while their value is the default: colour 15 empty, 221 shown.
TEST(ListenEditorListen, FussnotenZeigenNurAbweichendeZahlen) {
    ListenEditorTestSystem system;
    TFussnoten tabelle;
    // Footnote 7 keeps every default; footnote 8 sets each numeric field; footnote 9 has a special
    // text equal to its text.
    tabelle.Add(Fussnote(7, 0, "Standard"));
    auto f = Fussnote(8, 'R', "rot");
    f->FARBEFG = 221;
    f->FFF = 12;
    f->FMF = 0;
    f->FSA = -1;
    f->FSO = 7;
    f->PER = 3;
    f->SPECTEXT = "besonders";
    tabelle.Add(std::move(f));
    auto gleich = Fussnote(9, 0, "gleich");
    gleich->SPECTEXT = "gleich";
    tabelle.Add(std::move(gleich));
    system.Schreiben(tabelle, TListenEditorArt::Fussnoten);
    const auto modell = system.Modell(TListenEditorArt::Fussnoten);
    struct Fall {
        int Spalte;
        const char* Standard;
        const char* Gesetzt;
    };
    // Each case gives a column, its text for footnote 7 in row 1, and its text for footnote 8 in
    // row 2. FMF 0 shows as "0", so 0 is not its empty default. The colour shows as the bare
    // number "221", unlike the dialog's item text.
    const std::vector<Fall> faelle = {
        {1, " 7", " 8"},         {2, "", "R"},          {3, "", "12"},  {4, "", "0"},
        {5, "", "-1"},           {6, "", "7"},          {7, "", "221"}, {14, "", "3"},
        {15, "Standard", "rot"}, {16, "", "besonders"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(modell->ZellText(fall.Spalte, 1), fall.Standard) << "Spalte " << fall.Spalte;
        EXPECT_EQ(modell->ZellText(fall.Spalte, 2), fall.Gesetzt) << "Spalte " << fall.Spalte;
    }
    // A special text equal to the text is not shown again.
    EXPECT_EQ(modell->ZellText(16, 3), "");
}

// The display form of the operating days and the stop ends of both sections.
TEST(ListenEditorListen, FussnotenAbschnitteInAnzeigeform) {
    ListenEditorTestSystem system;
    TFussnoten tabelle;
    auto f = Fussnote(5, 'A', "Abschnitte");
    BetriebstageTextLesen("1&(2!3)", f->ST1, f->Negation1);
    f->VH1 = 11;
    f->BH1 = 12;
    BetriebstageTextLesen("~4&-5", f->ST2, f->Negation2);
    f->VH2 = 13;
    tabelle.Add(std::move(f));
    system.Schreiben(tabelle, TListenEditorArt::Fussnoten);
    const auto modell = system.Modell(TListenEditorArt::Fussnoten);
    // The grid spaces an expression differently from the dialog: "1 & (2 !3 )" here against "1 & (
    // 2 ! 3 )".
    EXPECT_EQ(modell->ZellText(8, 1), "1 & (2 !3 )");
    EXPECT_EQ(modell->ZellText(9, 1), "11");
    EXPECT_EQ(modell->ZellText(10, 1), "12");
    // The negated second section is shown bracketed, with the byte written here as \x96 before the
    // bracket and before the 5.
    EXPECT_EQ(modell->ZellText(11, 1),
              "\x96[4 & \x96"
              "5]");
    EXPECT_EQ(modell->ZellText(12, 1), "13");
    // BH2 is unset, so the cell is empty.
    EXPECT_EQ(modell->ZellText(13, 1), "");
}

// The column colours of the footnote list follow the basic setting for line colours.
TEST(ListenEditorListen, FussnotenSpaltenfarbenNachGrundeinstellung) {
    ListenEditorTestSystem system;
    GrundEinstellungen->LinienfarbenVerwenden = true;
    auto mit = ListenEditorModellErzeugen(TListenEditorArt::Fussnoten, nullptr, nullptr);
    const TFarbe blau = PaletteRGB(0, 0, 128), gruen = PaletteRGB(0, 128, 0), rot = PaletteRGB(128, 0, 0);
    // The 17 columns are: 0 to 3 without colour, the three Früh columns (4 to 6) blue, Farbe (7)
    // none, ST/Von/Bis 1 (8 to 10) green, ST/Von/Bis 2 (11 to 13) red, and Per., Text and
    // Sondertext none.
    const std::vector<TFarbe> erwartet = {clNone, clNone, clNone, clNone, blau, blau,   blau,   clNone, gruen,
                                          gruen,  gruen,  rot,    rot,    rot,  clNone, clNone, clNone};
    for (int s = 0; s < static_cast<int>(erwartet.size()); ++s)
        EXPECT_EQ(mit->Spaltenfarbe(s), erwartet[s]) << s;
    // An index past the last column gives clNone rather than failing.
    EXPECT_EQ(mit->Spaltenfarbe(40), clNone);
    GrundEinstellungen->LinienfarbenVerwenden = false;
    auto ohne = ListenEditorModellErzeugen(TListenEditorArt::Fussnoten, nullptr, nullptr);
    for (int s = 0; s < ohne->SpaltenAnzahl(); ++s) EXPECT_EQ(ohne->Spaltenfarbe(s), clNone) << s;
}

// Line information: the sizes only for a box placed by its position ("A"), with a decimal comma.
TEST(ListenEditorListen, LinienInfoGroessenNurBeiPositionA) {
    ListenEditorTestSystem system;
    TLinienInfos tabelle;
    // Three records with the same sizes, differing only in position; the one at 'K' is inactive.
    for (const char pos : {'F', 'K', 'A'}) {
        auto info = std::make_unique<TLinienInfo>();
        info->POS = pos;
        info->AL = 1.5;
        info->AT = 2;
        info->AW = 0.25;
        info->AH = 4;
        info->AKTIV = pos != 'K';
        info->FPL.Add("H");
        info->FPL.Add("A");
        info->MAST.Add("B");
        info->MAST.Add("C");
        tabelle.Add(std::move(info));
    }
    system.Schreiben(tabelle, TListenEditorArt::LinienInfo);
    const auto modell = system.Modell(TListenEditorArt::LinienInfo);
    // Row 1 (position F): the flag " X", the timetables " H A", the masts "B C", and empty size
    // columns.
    EXPECT_EQ(Zeile(*modell, 1),
              (std::vector<std::string>{" X", " H A", " F", "", "", "B C", "", "", "", "", ""}));
    EXPECT_EQ(Zeile(*modell, 2)[0], "");
    // The inactive record at 'K' shows an empty active column.
    EXPECT_EQ(Zeile(*modell, 2)[2], " K");
    const std::vector<std::string> a = Zeile(*modell, 3);
    // Skipping seven columns lands on Li., Ob., Br. and Hö. 1.5 shows as "1,5", 0.25 as "0,25" and
    // 2 as "2".
    EXPECT_EQ(std::vector<std::string>(a.begin() + 7, a.end()),
              (std::vector<std::string>{"1,5", "2", "0,25", "4"}));
}

// The cells of the smaller lists, each column once.
TEST(ListenEditorListen, ZellenDerUebrigenListen) {
    ListenEditorTestSystem system;
    {
        TUmsteigezeiten tabelle;
        auto r = std::make_unique<TUmsteigezeit>();
        // AKT false shows "", NACHT true " N", and stop 0 a single blank. The quoted LIN2 entry
        // with a blank comes back in double quotes.
        r->AKT = false;
        r->NACHT = true;
        r->HST = 0;
        r->MIN = 12;
        r->LIN1.SetListText("U* 5");
        r->LIN2.SetListText("'A B'");
        r->HSTNAME = "Bemerkung";
        tabelle.Add(std::move(r));
        system.Schreiben(tabelle, TListenEditorArt::Umsteigezeiten);
        EXPECT_EQ(Zeile(*system.Modell(TListenEditorArt::Umsteigezeiten), 1),
                  (std::vector<std::string>{"", " N", " ", " 12", "U* 5", "\"A B\"", "Bemerkung"}));
    }
    {
        TEinstiegshinweise tabelle;
        auto r = std::make_unique<TEinstiegshinweis>();
        r->AKT = false;
        r->HST = 42;
        // A blank location shows as two blanks.
        r->ORT = ' ';
        r->INFO = "ohne Ort";
        tabelle.Add(std::move(r));
        system.Schreiben(tabelle, TListenEditorArt::Einstiegshinweise);
        EXPECT_EQ(Zeile(*system.Modell(TListenEditorArt::Einstiegshinweise), 1),
                  (std::vector<std::string>{"", "42", "  ", "", "", "ohne Ort"}));
    }
    {
        TEinstiegshinweisUmdrehen tabelle;
        auto r = std::make_unique<TEinstiegshinweisUmdrehenRec>();
        r->AKT = false;
        r->LINIE = "S3";
        // Stops are joined by blanks and keep their signs: "4 -5 6".
        r->HST.AddValues({4, -5, 6});
        tabelle.Add(std::move(r));
        system.Schreiben(tabelle, TListenEditorArt::EinstiegshinweisUmdrehen);
        EXPECT_EQ(Zeile(*system.Modell(TListenEditorArt::EinstiegshinweisUmdrehen), 1),
                  (std::vector<std::string>{"", "S3", "4 -5 6"}));
    }
    {
        TLinienVerkehrsunternehmenListe tabelle;
        auto r = std::make_unique<TLinienVerkehrsunternehmen>();
        // A numeric line name gets a leading blank, " 510". The operators are joined by blanks.
        r->LINIE = "510";
        r->VU.Add("RVB");
        r->VU.Add("LRB");
        tabelle.Add(std::move(r));
        system.Schreiben(tabelle, TListenEditorArt::LinienVerkehrsunternehmen);
        EXPECT_EQ(Zeile(*system.Modell(TListenEditorArt::LinienVerkehrsunternehmen), 1),
                  (std::vector<std::string>{" 510", "RVB LRB"}));
    }
    {
        TSondertage tabelle;
        auto r = std::make_unique<TSondertag>();
        r->KALB = "Xy";
        r->STAG = 17;
        r->NAME = "Kirmes";
        tabelle.Add(std::move(r));
        system.Schreiben(tabelle, TListenEditorArt::Sondertage);
        EXPECT_EQ(Zeile(*system.Modell(TListenEditorArt::Sondertage), 1),
                  (std::vector<std::string>{"Xy", " 17", "Kirmes"}));
    }
}

// With references resolved a stop number gives the stop's first break-point text for bus, U-, S-, A-,
// R-Bahn, ferry (in that order); a stop without one keeps its number.
TEST(ListenEditorListen, HaltestellenTextMitAufgeloestenVerweisen) {
    ListenEditorBeispiel beispiel;
    const THaltestellen* h = Haltestellen;
    struct Fall {
        const char* Name;
        const char* Text;
    };
    const std::vector<Fall> faelle = {
        {"Rabenwald Hbf", "RWZOB"},       // bus before R-Bahn
        {"Kühlenbrück Bahnhof", "KBBF"},  // R-Bahn only
        {"Ostermünde Hafen", "OMHAF"},    // ferry only
    };
    for (const Fall& fall : faelle) {
        const std::int32_t nr = h->NummerVonName(fall.Name);
        ASSERT_GT(nr, 0) << fall.Name;
        EXPECT_EQ(HaltestellenText(h, nr, true), fall.Text) << fall.Name;
        // Without resolving, the number is shown as plain text with no leading blank.
        EXPECT_EQ(HaltestellenText(h, nr, false), std::to_string(nr)) << fall.Name;
    }
    const std::int32_t heidekrug = h->NummerVonName("Heidekrug");
    // Heidekrug has no break-point text and keeps its number. 0 gives "" in both modes. An unknown
    // number (31999) and a missing stop table both keep the number.
    EXPECT_EQ(HaltestellenText(h, heidekrug, true), std::to_string(heidekrug));
    EXPECT_EQ(HaltestellenText(h, 0, true), "");
    EXPECT_EQ(HaltestellenText(h, 0, false), "");
    EXPECT_EQ(HaltestellenText(h, 31999, true), "31999");
    EXPECT_EQ(HaltestellenText(nullptr, 7, true), "7");

    // The transfer-time list: the flag is shared by every list editor.
    const auto modell = beispiel.Modell(TListenEditorArt::Umsteigezeiten);
    // The model holds the table through its base type; the cast reads the transfer records' HST.
    const auto* tabelle = static_cast<const TUmsteigezeiten*>(modell->Tabelle.get());
    int mitText = -1, ohneText = -1;
    // Finds the first record at Rabenwald Hbf and the first whose stop is empty in all three
    // break-point slots queried. Each may be any record of the sample.
    for (int i = 0; i < tabelle->Count(); ++i) {
        const std::int32_t hst = tabelle->Items(i)->HST;
        if (hst == h->NummerVonName("Rabenwald Hbf") && mitText < 0) mitText = i;
        if (h->GetHaltestelle(hst) && h->GetHaltestelle(hst)->GetBrechpunkt(11).empty() &&
            h->GetHaltestelle(hst)->GetBrechpunkt(4).empty() &&
            h->GetHaltestelle(hst)->GetBrechpunkt(9).empty() && ohneText < 0)
            ohneText = i;
    }
    ASSERT_GE(mitText, 0);
    ASSERT_GE(ohneText, 0);
    // In this column ZellenText puts a blank before the text, whether resolved (" RWZOB") or a
    // number.
    Gemeinsam().VerweiseAuflosen = true;
    EXPECT_EQ(modell->ZellenText(3, mitText), " RWZOB");
    EXPECT_EQ(modell->ZellenText(3, ohneText), " " + std::to_string(tabelle->Items(ohneText)->HST));
    // The switch flips the shared setting, so this model shows the number again and every other
    // editor follows the setting.
    modell->VerweiseAufloesenUmschalten();
    EXPECT_FALSE(Gemeinsam().VerweiseAuflosen);
    EXPECT_EQ(modell->ZellenText(3, mitText), " " + std::to_string(h->NummerVonName("Rabenwald Hbf")));
    // Boarding hints never resolve their stops.
    Gemeinsam().VerweiseAuflosen = true;
    const auto hinweise = beispiel.Modell(TListenEditorArt::Einstiegshinweise);
    // The boarding-hint stop column shows the number "27" although resolving is on.
    EXPECT_EQ(hinweise->ZellenText(2, 0), "27");
}
