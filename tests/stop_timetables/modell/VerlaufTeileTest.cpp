// Route texts split into parts: emphasis, the end at an empty part, the dashes inside brackets, the
// shortening order, and the text forms written back.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/Codepage.h"
#include "stop_timetables/modell/VerlaufTeile.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

// Joins the parts with "|" and puts "@" before each emphasised part, so a whole list can be
// checked against one string. For example, the parts A, emphasised B and C give "A|@B|C".
std::string Teile(const TVerlaufTeile& t) {
    std::string s;
    for (const TVerlaufTeil* teil : t)
        s += (s.empty() ? "" : "|") + std::string(teil->Hervorgehoben ? "@" : "") + teil->Text;
    return s;
}

TEST(VerlaufTeile, AusTextLesen) {
    struct TFall {
        const char* Text;
        bool Komma, Striche;
        const char* Teile;
    };
    // In these cases a backslash separates parts, and a trailing backslash adds no empty part. An
    // empty part ends the reading, so "A\\B" keeps only A and a leading backslash gives nothing.
    // Only with the dash option does "(-X-)" lose its dashes. Only with the comma option does a
    // comma get a space after it.
    const TFall faelle[] = {
        {"A\\@B\\C", false, false, "A|@B|C"},
        {"A\\@B\\C\\", false, false, "A|@B|C"},
        {"A\\\\B", false, false, "A"},
        {"\\A\\B", false, false, ""},
        {"", false, false, ""},
        {"(-X-)", true, true, "(X)"},
        {"(-X-)", false, false, "(-X-)"},
        {"Markt,Nord\\Süd", true, false, "Markt, Nord|Süd"},
        {"Markt,Nord", false, false, "Markt,Nord"},
    };
    for (const TFall& f : faelle) {
        TVerlaufTeile t(f.Komma, f.Striche);
        // The list already holds an "alt" part before reading, and no expected string contains it.
        // This shows that reading throws away what the list held before.
        t.Add(std::make_unique<TVerlaufTeil>("alt", false));
        t.AusTextLesen(f.Text);
        EXPECT_EQ(Teile(t), f.Teile) << f.Text;
    }
}

// Parts are dropped from the inside, with the first and last kept. Going from five parts down, P2
// goes first, then P4, then the middle part P3.
TEST(VerlaufTeile, KurzenInnereZuerstVorneUndHintenImWechsel) {
    TVerlaufTeile t(false, false);
    t.AusTextLesen("P1\\P2\\P3\\P4\\P5");
    t.Kurzen(4);
    EXPECT_EQ(Teile(t), "P1|P3|P4|P5");  // P2
    t.AusTextLesen("P1\\P2\\P3\\P4\\P5");
    t.Kurzen(3);
    EXPECT_EQ(Teile(t), "P1|P3|P5");  // P2, P4
    t.AusTextLesen("P1\\P2\\P3\\P4\\P5");
    t.Kurzen(2);
    EXPECT_EQ(Teile(t), "P1|P5");  // P2, P4, P3
    // A limit above the current count leaves the list as it is.
    t.Kurzen(5);
    EXPECT_EQ(Teile(t), "P1|P5");
}

// Plain inner parts go first, then parts that are not emphasised, and the emphasised part goes
// last. Bracketed C outlives plain inner D.
TEST(VerlaufTeile, KurzenBehaeltHervorgehobeneUndGeklammerteAmLaengsten) {
    TVerlaufTeile t(false, false);
    t.AusTextLesen("A\\@B\\(C)\\D\\E");
    t.Kurzen(4);
    EXPECT_EQ(Teile(t), "A|@B|(C)|E");  // the plain inner part D first
    t.Kurzen(3);
    // No plain inner part left; pass 2 takes the parts not emphasised, from the front: A.
    EXPECT_EQ(Teile(t), "@B|(C)|E");
    t.Kurzen(1);
    // (C) from the front, then E from the back; the emphasised part goes last.
    EXPECT_EQ(Teile(t), "@B");
    t.Kurzen(0);
    EXPECT_EQ(Teile(t), "");
}

// Form 0 joins the parts with " - ". Form 2 is the same text converted by AnsiZuOem. Forms 3 and 4
// give HTML with entities, en dashes and <b> around emphasised parts. Form 8 joins with ";" and
// drops the emphasis. Form 9 writes the stored form with backslashes and "@".
TEST(VerlaufTeile, AlsTextFormate) {
    TVerlaufTeile t(false, false);
    t.AusTextLesen("Kühlenbrück\\@Markt & Hafen\\Nord");
    EXPECT_EQ(t.AlsText(0, false), "Kühlenbrück - Markt & Hafen - Nord");
    EXPECT_EQ(t.AlsText(2, false), AnsiZuOem("Kühlenbrück") + " - Markt & Hafen - Nord");
    EXPECT_EQ(t.AlsText(2, false).substr(0, 2), "K\x81");  // ü in code page 850
    EXPECT_EQ(t.AlsText(3, false), "K&uuml;hlenbr&uuml;ck &ndash; <b>Markt &amp; Hafen</b> &ndash; Nord");
    EXPECT_EQ(t.AlsText(4, false), t.AlsText(3, false));
    EXPECT_EQ(t.AlsText(8, false), "Kühlenbrück;Markt & Hafen;Nord");
    EXPECT_EQ(t.AlsText(9, false), "Kühlenbrück\\@Markt & Hafen\\Nord");
}

// Form 9 gives back exactly the text that was read, and reading that output again gives the same
// parts.
TEST(VerlaufTeile, AlsTextNeunGibtDenTextZurueck) {
    for (const char* text : {"A\\@B\\C", "@Rabenwald Hbf\\Kühlenbrück\\@Nordheim", "Nur eins"}) {
        TVerlaufTeile t(false, false);
        t.AusTextLesen(text);
        EXPECT_EQ(t.AlsText(9, false), text);
        TVerlaufTeile wieder(false, false);
        wieder.AusTextLesen(t.AlsText(9, false));
        EXPECT_EQ(Teile(wieder), Teile(t));
    }
}

// Forms 5 and 10 run the part through BahnSymboleHtml and join with an HTML en dash. In these two
// calls, BahnSymboleHtml gets the same flag that was passed to AlsText.
TEST(VerlaufTeile, AlsTextHtmlMitBahnsymbolen) {
    TVerlaufTeile t(false, false);
    t.AusTextLesen("S-Bahnhof\\Nord");
    EXPECT_EQ(t.AlsText(5, true), BahnSymboleHtml("S-Bahnhof", true) + " &ndash; Nord");
    EXPECT_EQ(t.AlsText(10, false), BahnSymboleHtml("S-Bahnhof", false) + " &ndash; Nord");
}

TEST(VerlaufTeile, AlsEnhTextUndAssign) {
    TVerlaufTeile t(false, false);
    t.AusTextLesen("A\\@B");
    // Parts are joined by SonderzeichenText(30) with a space on each side, and the emphasised part
    // is wrapped in #BBB…#bbb. Each part text goes through BahnSymboleEinfuegen.
    EXPECT_EQ(t.AlsEnhText(false, true, 0, 0), BahnSymboleEinfuegen("A", false, true, 0, 0) + " " +
                                                   SonderzeichenText(30) + " #BBB" +
                                                   BahnSymboleEinfuegen("B", false, true, 0, 0) + "#bbb");
    // Assign copies the parts but not the options of the copy. Changing the source afterwards
    // leaves the copy unchanged, and Assign(nullptr) empties the list.
    TVerlaufTeile kopie(true, true);
    kopie.Assign(&t);
    EXPECT_EQ(Teile(kopie), "A|@B");
    EXPECT_TRUE(kopie.KommaLeerzeichen);  // options stay
    t.Items(0)->Text = "X";
    EXPECT_EQ(Teile(kopie), "A|@B");
    kopie.Assign(nullptr);
    EXPECT_TRUE(kopie.IsEmpty());
}

}  // namespace
