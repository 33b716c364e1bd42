// What the footnote record dialog shows and takes over: its fixed lists, the replacement choices of the
// table, the fields of a footnote, the operating-day expressions, the previews and the checks in order.
#include <gtest/gtest.h>

#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable_window/listen/ListenEditorFussnotenEingabe.h"

namespace {

// Keeps only the visible texts of a choice list, in list order, so a whole list can be compared in
// one EXPECT_EQ. The item values are checked on their own where they matter.
std::vector<std::string> Texte(const TAuswahlListe& liste) {
    std::vector<std::string> t;
    for (const TAuswahlEintrag& e : liste) t.push_back(e.Text);
    return t;
}

// Builds the choice set the dialog functions take: a function list from three operating-day names,
// and the replacement list from the given table. With nullptr the replacement list holds only the
// three fixed entries.
TFussnotenAuswahl Auswahl(const TFussnoten* tabelle = nullptr) {
    TFussnotenAuswahl a;
    a.Funktionen = FussnotenFunktionsListe({"Montag bis Freitag", "Sonnabend", "Sonn- und Feiertag"});
    a.Ersatz = FussnotenErsatzListe(tabelle);
    return a;
}

// The fields of a default footnote with a number.
TFussnotenEingabe Felder(const std::string& nummer) {
    // Every other field stays empty, which the take-over accepts as the default (see
    // StandardwerteBleibenLeer). A case therefore changes only the fields it is about.
    TFussnotenEingabe e;
    e.Nummer = nummer;
    return e;
}

}  // namespace

// Each colour item shows its id in brackets, and its Wert carries that id; for example index 2 is
// "Rot (221)" with Wert 221.
TEST(ListenEditorFussnotenEingabe, FesteListen) {
    EXPECT_EQ(Texte(FussnotenFarbListe()),
              (std::vector<std::string>{"Standard (15)", "Weiß (220)", "Rot (221)", "Grün (222)",
                                        "Blau (223)", "Gelb (224)", "Zyan (225)", "Magenta (226)",
                                        "Orange (227)", "Gelbgrün (228)", "Zyanblau (229)"}));
    EXPECT_EQ(FussnotenFarbListe()[2].Wert, 221);
    // The letter list is plain text, headed by "<keiner>"; BuchstabeUndFarbe shows that entry
    // taken over as no letter.
    EXPECT_EQ(FussnotenBuchstabenListe(), (std::vector<std::string>{"<keiner>", "A", "B", "F", "K", "N", "S",
                                                                    "T", "U", "V", "W", "X", "Z"}));
    // The system's own spellings: "Verkahrstage", and no blank before the brackets of 13 and 23.
    const TAuswahlListe funktionen = FussnotenFunktionsListe({"N1", "N2", "N3"});
    // The function texts embed the three names passed in. A pair of days is numbered by its two
    // digits, so N1 and N3 give 13 and N2 and N3 give 23.
    EXPECT_EQ(Texte(funktionen),
              (std::vector<std::string>{
                  "keine (0)", "Nacht nach Verkehrstag N1 (1)", "Nacht nach Verkehrstag N2 (2)",
                  "Nacht nach Verkehrstag N3 (3)", "Nacht nach Verkahrstage N1 und N2 (12)",
                  "Nacht nach Verkehrstage N1 und N3(13)", "Nacht nach Verkehrstage N2 und N3(23)",
                  "Nicht Montag (101)", "Nur Montag (110)"}));
    // Texte drops the values, so they are collected and compared separately.
    std::vector<int> werte;
    for (const TAuswahlEintrag& e : funktionen) werte.push_back(e.Wert);
    EXPECT_EQ(werte, (std::vector<int>{0, 1, 2, 3, 12, 13, 23, 101, 110}));
    // The period list has only "keine (0)". Other periods are typed as numbers;
    // FelderEinerFussnote shows period 4 as "4".
    EXPECT_EQ(Texte(FussnotenPeriodenListe()), (std::vector<std::string>{"keine (0)"}));
}

// The replacement choices: the three fixed ones, then the table's footnotes that have a text.
TEST(ListenEditorFussnotenEingabe, ErsatzlisteAusDerTabelle) {
    // Without a table only the fixed entries exist, valued -2, -1 and 0.
    EXPECT_EQ(Texte(FussnotenErsatzListe(nullptr)),
              (std::vector<std::string>{"-2 <Fußnote unverändert>", "-1 <Fahrt nicht zeigen>",
                                        "0 <Fahrt ohne Fußnote>"}));
    // Footnote 8 has an empty text and gets no entry. The table order is kept, so 7 comes before
    // 3.
    TFussnoten tabelle;
    tabelle.Add(Fussnote(7, 'S', "Schultage"));
    tabelle.Add(Fussnote(8, 'X', ""));
    tabelle.Add(Fussnote(3, 0, "drei"));
    const TAuswahlListe liste = FussnotenErsatzListe(&tabelle);
    EXPECT_EQ(Texte(liste),
              (std::vector<std::string>{"-2 <Fußnote unverändert>", "-1 <Fahrt nicht zeigen>",
                                        "0 <Fahrt ohne Fußnote>", "7 (Schultage)", "3 (drei)"}));
    // A table entry's value is the footnote number; the fixed entries carry -2, -1 and 0 in that
    // order.
    EXPECT_EQ(liste[3].Wert, 7);
    EXPECT_EQ(liste[0].Wert, -2);
}

// A default footnote shows empty colour, letter, function, period and replacements; OK keeps the values.
TEST(ListenEditorFussnotenEingabe, StandardwerteBleibenLeer) {
    // Only the number is set; every other field keeps the footnote's default.
    TFussnote f;
    f.FN = 12;
    const TFussnotenAuswahl a = Auswahl();
    const TFussnotenEingabe e = FussnotenEingabeAnzeigen(f, a);
    EXPECT_EQ(e.Nummer, "12");
    // Defaults show as empty fields, not as list items such as "Standard (15)".
    for (const std::string* feld : {&e.Buchstabe, &e.Farbe, &e.Text, &e.Sondertext, &e.Betriebstage1, &e.Von1,
                                    &e.Bis1, &e.Betriebstage2, &e.Von2, &e.Bis2, &e.Periode, &e.Funktion,
                                    &e.Ersatz[0], &e.Ersatz[1], &e.Ersatz[2]})
        EXPECT_EQ(*feld, "");
    // The target starts with foreign values (FN 99, colour 1, FMF 5). Equals then proves that
    // empty fields write the defaults back instead of leaving the old values.
    TFussnote zurueck;
    zurueck.FN = 99;
    zurueck.FARBEFG = 1;
    zurueck.FMF = 5;
    ASSERT_TRUE(FussnotenEingabeUebernehmen(e, a, zurueck));
    EXPECT_TRUE(zurueck.Equals(f));
}

// Values with an item show the item's text; others their number; the special text only when it differs.
TEST(ListenEditorFussnotenEingabe, FelderEinerFussnote) {
    TFussnoten tabelle;
    tabelle.Add(Fussnote(1, 'S', "Schultage"));
    const TFussnotenAuswahl a = Auswahl(&tabelle);
    TFussnote f;
    f.FN = 3;
    f.BU = 'Z';
    f.FARBEFG = 221;
    f.TEXT = "Text";
    f.SPECTEXT = "Sonder";
    // Fills the token list and the negation flag from the typed form. "~9" gives negation plus the
    // single token 9, shown back as "~ 9".
    BetriebstageTextLesen("~9", f.ST1, f.Negation1);
    f.VH1 = 1;
    f.BH1 = 21;
    f.PER = 4;
    // 12 is an item of the function list, so its text appears with the day names from Auswahl.
    f.FFF = 12;
    // FMF 1 matches the table's footnote, FSA -1 matches a fixed entry, and FSO 17 matches
    // nothing, so it is shown as its number.
    f.FMF = 1;
    f.FSA = -1;
    f.FSO = 17;
    const TFussnotenEingabe e = FussnotenEingabeAnzeigen(f, a);
    EXPECT_EQ(e.Buchstabe, "Z");
    EXPECT_EQ(e.Farbe, "Rot (221)");
    EXPECT_EQ(e.Sondertext, "Sonder");
    EXPECT_EQ(e.Betriebstage1, "~ 9");
    EXPECT_EQ(e.Von1, "1");
    EXPECT_EQ(e.Bis1, "21");
    // VH2 is left at its default, so Von2 stays empty.
    EXPECT_EQ(e.Von2, "");
    EXPECT_EQ(e.Periode, "4");
    EXPECT_EQ(e.Funktion, "Nacht nach Verkahrstage Montag bis Freitag und Sonnabend (12)");
    EXPECT_EQ(e.Ersatz[0], "1 (Schultage)");
    EXPECT_EQ(e.Ersatz[1], "-1 <Fahrt nicht zeigen>");
    EXPECT_EQ(e.Ersatz[2], "17");
    // Taking the fields over again gives the same footnote.
    TFussnote zurueck;
    ASSERT_TRUE(FussnotenEingabeUebernehmen(e, a, zurueck));
    EXPECT_TRUE(zurueck.Equals(f));
    // A colour without an item shows its number.
    f.FARBEFG = 7;
    EXPECT_EQ(FussnotenEingabeAnzeigen(f, a).Farbe, "7");
    // A special text equal to the text is not shown.
    f.SPECTEXT = "Text";
    EXPECT_EQ(FussnotenEingabeAnzeigen(f, a).Sondertext, "");
}

// The operating-day expression typed without blanks: "~1&-5" is negated with the tokens 1, and, -5;
// anything that is neither a symbol nor a whole number is ignored without a message.
TEST(ListenEditorFussnotenEingabe, BetriebstageAusdruck) {
    const TFussnotenAuswahl a = Auswahl();
    struct Fall {
        const char* Text;
        bool Negation;
        std::vector<int> Tokens;
        const char* Angezeigt;
    };
    // Traced through the second case: 1 gives 1, "&" gives 0, "(" gives 30000, 2 gives 2, "!"
    // gives 30002, 3 gives 3, and ")" gives 30001. In "4,abc 5" the comma and "abc" are dropped,
    // leaving 4 and 5. An empty text gives no tokens and no negation.
    const std::vector<Fall> faelle = {
        {"~1&-5", true, {1, 0, -5}, "~ 1 & -5"},
        {"1 & (2!3)", false, {1, 0, 30000, 2, 30002, 3, 30001}, "1 & ( 2 ! 3 )"},
        {"4,abc 5", false, {4, 5}, "4 5"},
        {"", false, {}, ""},
    };
    for (const Fall& fall : faelle) {
        TFussnotenEingabe e = Felder("1");
        e.Betriebstage2 = fall.Text;
        TFussnote f;
        // Records every modal request. An empty record proves that dropped parts of the expression
        // raise no message.
        ModalAntworter keine(mrOk);
        ASSERT_TRUE(FussnotenEingabeUebernehmen(e, a, f)) << fall.Text;
        EXPECT_TRUE(keine.Anfragen.empty());
        EXPECT_EQ(f.Negation2, fall.Negation) << fall.Text;
        std::vector<int> tokens;
        for (const std::int32_t t : f.ST2) tokens.push_back(t);
        EXPECT_EQ(tokens, fall.Tokens) << fall.Text;
        // Shown back with one blank between tokens and "~ " in front when negated, so "1 & (2!3)"
        // becomes "1 & ( 2 ! 3 )".
        EXPECT_EQ(FussnotenEingabeAnzeigen(f, a).Betriebstage2, fall.Angezeigt);
    }
}

TEST(ListenEditorFussnotenEingabe, BuchstabeUndFarbe) {
    const TFussnotenAuswahl a = Auswahl();
    struct Fall {
        const char* Buchstabe;
        char BU;
        const char* Farbe;
        int FARBEFG;
    };
    // Letters: "s" becomes 'S', "Xy" keeps only 'X', and "<keiner>" or an empty text give 0.
    // Colours: "221" and "Rot (221)" both give 221, "" and "Standard (15)" give 15, and " 7" with
    // a leading blank gives 7.
    const std::vector<Fall> faelle = {
        {"s", 'S', "221", 221},  {"ä", '\xC4', "Rot (221)", 221},
        {"<keiner>", 0, "", 15}, {"", 0, "Standard (15)", 15},
        {"Xy", 'X', " 7", 7},
    };
    for (const Fall& fall : faelle) {
        TFussnotenEingabe e = Felder("4");
        e.Buchstabe = fall.Buchstabe;
        e.Farbe = fall.Farbe;
        TFussnote f;
        ASSERT_TRUE(FussnotenEingabeUebernehmen(e, a, f)) << fall.Buchstabe;
        EXPECT_EQ(f.BU, fall.BU) << fall.Buchstabe;
        EXPECT_EQ(f.FARBEFG, fall.FARBEFG) << fall.Farbe;
        // The preview letter equals what OK stores, case by case.
        EXPECT_EQ(FussnotenVorschauBuchstabe(fall.Buchstabe), fall.BU) << fall.Buchstabe;
    }
}

// The checks run in the dialog's order; the first refusal names its field, and nothing is taken over.
TEST(ListenEditorFussnotenEingabe, PruefungenInIhrerReihenfolge) {
    const TFussnotenAuswahl a = Auswahl();
    struct Fall {
        std::function<void(TFussnotenEingabe&)> Setzen;
        std::string Meldung;
        TModalArt Art;
    };
    // Message for a field that is not a whole number: field name, two "\r", then the quoted input.
    const auto ganz = [](const char* feld, const char* text) {
        return std::string("Ungültige Eingabe für ") + feld + ":\r\r'" + text + "' ist keine ganze Zahl.";
    };
    // Most cases also spoil the field checked next, so the message proves the order: Nummer,
    // Farbe, Früh-Funktion, Früh-MF, Früh-SA, Früh-SO, Von/Bis 1, Von/Bis 2, then Periode. Periode
    // is last, with its own text and TModalArt::Meldung.
    const std::vector<Fall> faelle = {
        {[](TFussnotenEingabe& e) { e.Nummer = ""; }, ganz("Nummer", ""), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) {
             e.Nummer = "x";
             e.Farbe = "rot";
         },
         ganz("Nummer", "x"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) {
             e.Farbe = "rot";
             e.Funktion = "f";
         },
         ganz("Farbe", "rot"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) {
             e.Funktion = "f";
             e.Ersatz[0] = "m";
         },
         ganz("Früh-Funktion", "f"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) {
             e.Ersatz[0] = "m";
             e.Ersatz[1] = "s";
         },
         ganz("Früh-MF", "m"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) { e.Ersatz[1] = "s"; }, ganz("Früh-SA", "s"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) {
             e.Ersatz[2] = "o";
             e.Von1 = "v";
         },
         ganz("Früh-SO", "o"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) {
             e.Von1 = "v1";
             e.Bis1 = "b";
         },
         ganz("Von-Haltestelle 1", "v1"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) { e.Bis1 = "b1"; }, ganz("Bis-Haltestelle 1", "b1"),
         TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) {
             e.Von2 = "v2";
             e.Periode = "p";
         },
         ganz("Von-Haltestelle 2", "v2"), TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) { e.Bis2 = "b2"; }, ganz("Bis-Haltestelle 2", "b2"),
         TModalArt::EinfacheMeldung},
        {[](TFussnotenEingabe& e) { e.Periode = "p"; }, "'p' ist kein gültiger Integerwert",
         TModalArt::Meldung},
    };
    // FN 42 and an empty TEXT after a refusal prove that nothing is written, not even the fields
    // that passed before the failing one.
    for (const Fall& fall : faelle) {
        TFussnotenEingabe e = Felder("5");
        e.Text = "bleibt";
        fall.Setzen(e);
        TFussnote f;
        f.FN = 42;
        ModalAntworter antworten(mrOk);
        EXPECT_FALSE(FussnotenEingabeUebernehmen(e, a, f)) << fall.Meldung;
        // Exactly one message: checking stops at the first refusal.
        ASSERT_EQ(antworten.Anfragen.size(), 1u) << fall.Meldung;
        EXPECT_EQ(antworten.Anfragen[0].Text, fall.Meldung);
        EXPECT_EQ(antworten.Anfragen[0].Art, fall.Art);
        EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdFehler);
        EXPECT_EQ(f.FN, 42);
        EXPECT_EQ(f.TEXT, "");
    }
    // Items of the lists are no typed texts: they pass.
    TFussnotenEingabe e = Felder("5");
    // An item text gives its value: "Blau (223)" gives 223 and "-1 <Fahrt nicht zeigen>" gives -1.
    // " 12" passes as a number despite the leading blank.
    e.Farbe = "Blau (223)";
    e.Funktion = "Nur Montag (110)";
    e.Periode = "keine (0)";
    e.Ersatz[0] = "-1 <Fahrt nicht zeigen>";
    e.Von1 = " 12";
    TFussnote f;
    ASSERT_TRUE(FussnotenEingabeUebernehmen(e, a, f));
    EXPECT_EQ(f.FARBEFG, 223);
    EXPECT_EQ(f.FFF, 110);
    EXPECT_EQ(f.PER, 0);
    EXPECT_EQ(f.FMF, -1);
    EXPECT_EQ(f.VH1, 12);
}

// The number preview takes the colour of the chosen id from the colour tables; an id without a colour
// and a typed text that is no number preview white.
TEST(ListenEditorFussnotenEingabe, VorschauFarbe) {
    const TAuswahlListe farben = FussnotenFarbListe();
    TFarbTabellen tabellen;
    // Only id 221 has an entry in the system colours. The listed item 222 has none and previews
    // white, as does unreadable text.
    auto rot = std::make_unique<TQDSFarbe>();
    rot->FARBE = 221;
    rot->R = 200;
    rot->G = 10;
    rot->B = 20;
    tabellen.SystemFarben.Add(std::move(rot));
    const TFarbe weiss = PaletteRGB(255, 255, 255);
    EXPECT_EQ(FussnotenVorschauFarbe("Rot (221)", farben, &tabellen), PaletteRGB(200, 10, 20));
    EXPECT_EQ(FussnotenVorschauFarbe("221", farben, &tabellen), PaletteRGB(200, 10, 20));
    EXPECT_EQ(FussnotenVorschauFarbe("222", farben, &tabellen), weiss);
    EXPECT_EQ(FussnotenVorschauFarbe("rot", farben, &tabellen), weiss);
    // Without colour tables even a known id previews white.
    EXPECT_EQ(FussnotenVorschauFarbe("221", farben, nullptr), weiss);
    // FussnotenFarbId maps empty text to the default 15, an item text to its value, and text that
    // is no number to nullopt.
    EXPECT_EQ(FussnotenFarbId("", farben), 15);
    EXPECT_EQ(FussnotenFarbId("Zyan (225)", farben), 225);
    EXPECT_EQ(FussnotenFarbId("rot", farben), std::nullopt);
}
