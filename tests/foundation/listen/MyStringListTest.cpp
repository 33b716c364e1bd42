// The string list: exact lookups and the one-line text forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "tests/common/TempOrdner.h"

namespace {

using Texte = std::vector<std::string>;

// Builds a list holding the given texts in order.
TMyStringList Liste(const Texte& texte) {
    TMyStringList l;
    for (const auto& t : texte) l.Add(t);
    return l;
}

struct SchreibFall {
    Texte liste;
    std::string text;
};

struct LeseFall {
    std::string text;
    Texte liste;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Ordinary list work and lookups

TEST(MyStringList, IndexOfIstExaktUndBeachtetGrossKlein) {
    // Lookups compare exactly, so case and a trailing blank both count.
    TMyStringList l = Liste({"HALLO", "Welt", "hallo "});
    EXPECT_EQ(l.IndexOf("hallo"), -1);
    EXPECT_EQ(l.IndexOf("HALLO"), 0);
    EXPECT_EQ(l.IndexOf("hallo "), 2);
    EXPECT_FALSE(l.Contains("welt"));
    EXPECT_TRUE(l.Contains("Welt"));
}

TEST(MyStringList, IndexOfFromMitStartpositionen) {
    TMyStringList l = Liste({"a", "b", "a", "c"});
    // A negative start is treated as 0. A start at or past Count returns -1 rather than throwing.
    EXPECT_EQ(l.IndexOfFrom("a", -5), 0);
    EXPECT_EQ(l.IndexOfFrom("a", 1), 2);
    EXPECT_EQ(l.IndexOfFrom("a", 3), -1);
    EXPECT_EQ(l.IndexOfFrom("a", 4), -1);
    EXPECT_EQ(l.IndexOfFrom("a", 100), -1);
}

TEST(MyStringList, AddUniqueRemoveReverse) {
    TMyStringList l;
    // Uses the same exact compare: "X" is added next to "x", and the second "x" is skipped.
    l.AddUnique("x");
    l.AddUnique("X");
    l.AddUnique("x");
    EXPECT_EQ(l.Items(), (Texte{"x", "X"}));

    // Skips texts already present and also repeats within the source, so the second "y" is not
    // added.
    l.AddUniqueStrings(Liste({"y", "x", "y", "z"}));
    EXPECT_EQ(l.Items(), (Texte{"x", "X", "y", "z"}));

    // Returns the index of the removed entry, or -1 when the text is absent.
    EXPECT_EQ(l.Remove("X"), 1);
    EXPECT_EQ(l.Remove("X"), -1);
    EXPECT_EQ(l.Items(), (Texte{"x", "y", "z"}));

    l.Reverse();
    EXPECT_EQ(l.Items(), (Texte{"z", "y", "x"}));
}

TEST(MyStringList, FirstLastSetLastUndBereichsfehler) {
    TMyStringList l;
    EXPECT_TRUE(l.IsEmpty());
    // On an empty list, First, Last, SetLast and Get all throw EListError.
    EXPECT_THROW(l.First(), EListError);
    EXPECT_THROW(l.Last(), EListError);
    EXPECT_THROW(l.SetLast("x"), EListError);
    EXPECT_THROW(l.Get(0), EListError);

    // Trace from a, b, d: Insert at 3 (equal to Count) appends e. Exchange 0 and 3 gives e, b, d,
    // a, and Delete 1 leaves e, d, a. Insert at 4 and Delete at 3 fall outside the list.
    l = Liste({"a", "b", "c"});
    EXPECT_EQ(l.First(), "a");
    EXPECT_EQ(l.Last(), "c");
    l.SetLast("d");
    EXPECT_EQ(l[2], "d");
    EXPECT_THROW(l.Delete(3), EListError);
    EXPECT_THROW(l.Insert(4, "x"), EListError);
    EXPECT_THROW(l.Exchange(0, -1), EListError);
    l.Insert(3, "e");
    l.Exchange(0, 3);
    l.Delete(1);
    EXPECT_EQ(l.Items(), (Texte{"e", "d", "a"}));
}

TEST(MyStringList, SortiertAlphabetischOhneGrossKlein) {
    // "ä" sorts after "a" and before "b", and "Österreich" sorts after "Ost".
    TMyStringList l = Liste({"b", "A", "Zug", "ä", "a", "Österreich", "Ost"});
    l.Sort();
    // "A" and "a" are equal under the sort and keep their order
    EXPECT_EQ(l.Items(), (Texte{"A", "a", "ä", "b", "Ost", "Österreich", "Zug"}));
}

// ---------------------------------------------------------------------------------------------------
// Semicolon form and table-line form: writing

TEST(MyStringList, SemikolonformSchreiben) {
    // Fields are joined by ';'. A field is quoted when it has a leading or trailing blank, ';',
    // '"', a tab or a NUL, or when it is the only field and is empty. Inner quotes are doubled,
    // two empty fields give a bare ";", and an empty list gives "".
    const std::vector<SchreibFall> faelle = {
        {{}, ""},
        {{""}, "\"\""},
        {{"", ""}, ";"},
        {{"a", "b", "c"}, "a;b;c"},
        {{"a", "", "b"}, "a;;b"},
        {{"a b", "x"}, "a b;x"},
        {{" a"}, "\" a\""},
        {{"a "}, "\"a \""},
        {{"d;e"}, "\"d;e\""},
        {{"x\"y"}, "\"x\"\"y\""},
        {{"tab\there"}, "\"tab\there\""},
        {{std::string("n\0ll", 4)}, std::string("\"n\0ll\"", 6)},
        {{"%b", "ä"}, "%b;ä"},  // '%' is quoted only in the table-line form
    };
    for (const auto& f : faelle) EXPECT_EQ(Liste(f.liste).GetSemicolonText(), f.text) << f.text;
}

TEST(MyStringList, TabellenzeileSchreibenQuotiertProzentUndEndetMitSemikolon) {
    // A field starting with '%' is quoted, while "a%" is not. An empty last field leaves a
    // trailing ';', and a single empty field is written as "".
    EXPECT_EQ(Liste({"a", "%b", " c", "d;e", ""}).GetTableLine(), "a;\"%b\";\" c\";\"d;e\";");
    EXPECT_EQ(Liste({""}).GetTableLine(), "\"\"");
    EXPECT_EQ(Liste({"a%", "b"}).GetTableLine(), "a%;b");
}

// ---------------------------------------------------------------------------------------------------
// Semicolon form and table-line form: reading

TEST(MyStringList, SemikolonformLesen) {
    // Blank-only input gives no fields, and a trailing ';' adds none. Unquoted fields lose leading
    // blanks but keep trailing ones. Text after a closing quote becomes the next field ("cd"), and
    // an unclosed quote runs to the end. Tab and NUL separate fields, and a final CR LF is
    // dropped.
    const std::vector<LeseFall> faelle = {
        {"", {}},
        {"   ", {}},
        {"a;", {"a"}},
        {"a;b;c", {"a", "b", "c"}},
        {"a;;b", {"a", "", "b"}},
        {";a", {"", "a"}},
        {"  a b  ;  c", {"a b  ", "c"}},
        {"\"x\"\"y\";z", {"x\"y", "z"}},
        {"\"ab\"cd;e", {"ab", "cd", "e"}},
        {"\"a;b\" ; c", {"a;b", "c"}},
        {"\"offen", {"offen"}},
        {"a\tb", {"a", "b"}},
        {"a;b\r\n", {"a", "b"}},
        {"\"\"", {""}},
        {std::string("a\0b", 3), {"a", "b"}},
    };
    // The list starts with old entries and is reused for every case, so each call must replace the
    // previous contents rather than add to them.
    TMyStringList l = Liste({"alt", "alt", "alt", "alt", "alt", "alt"});
    for (const auto& f : faelle) {
        l.SetSemicolonText(f.text);
        EXPECT_EQ(l.Items(), f.liste) << f.text;
    }
}

TEST(MyStringList, TabellenzeileLesen) {
    // Unlike the semicolon form, empty text gives one empty field and a trailing ';' gives an
    // empty last field. Fields are trimmed of blanks and tabs at both ends, and text after a
    // closing quote up to the next ';' is dropped ("Rest").
    const std::vector<LeseFall> faelle = {
        {"", {""}},
        {"a;", {"a", ""}},
        {"a", {"a"}},
        {";;", {"", "", ""}},
        {"  a  ;\tb c \t", {"a", "b c"}},
        {"\"x;y\" Rest;z", {"x;y", "z"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"\"%b\";\" c\"", {"%b", " c"}},
        {"\"offen", {"offen"}},
        {"\"\"", {""}},
        {"a;\"b\"", {"a", "b"}},
        {"a;\"b\";", {"a", "b", ""}},
        {"a;b\r", {"a", "b"}},
    };
    TMyStringList l = Liste({"alt", "alt", "alt", "alt", "alt"});
    for (const auto& f : faelle) {
        l.SetTableLine(f.text);
        EXPECT_EQ(l.Items(), f.liste) << f.text;
    }
}

TEST(MyStringList, TabellenzeileUndSemikolonformRundreise) {
    const std::vector<Texte> listen = {
        {"a", "%b", " c", "d;e", ""},    {"", "x", ""},
        {"\"", "\"\"", "a\"b\"c", ";;"}, {"Fahrpläne", "€ 1,50", "  ", "\t", "%"},
        {"ein Wort", "x ", " y"},
    };
    for (const auto& texte : listen) {
        TMyStringList l;
        // The table line brings every list back exactly, including empty, blank and '%' fields.
        l.SetTableLine(Liste(texte).GetTableLine());
        EXPECT_EQ(l.Items(), texte) << Liste(texte).GetTableLine();
        // the semicolon form loses only an empty last field
        Texte ohneLetztes = texte;
        // Only a trailing empty field in a list of two or more is lost; a lone empty field
        // survives because it is written quoted.
        if (ohneLetztes.size() > 1 && ohneLetztes.back().empty()) ohneLetztes.pop_back();
        l.SetSemicolonText(Liste(texte).GetSemicolonText());
        EXPECT_EQ(l.Items(), ohneLetztes) << Liste(texte).GetSemicolonText();
    }
}

// ---------------------------------------------------------------------------------------------------
// Blank form and comma text

TEST(MyStringList, LeerzeichenformSchreiben) {
    // Fields are joined by blanks, and a field holding a blank is quoted. An empty field is
    // written as nothing, which leaves two blanks. '"' and ',' are not quoted.
    EXPECT_EQ(Liste({"a", "b c", "", "d"}).GetSpaceText(), "a \"b c\"  d");
    EXPECT_EQ(Liste({"x\"y", "a,b"}).GetSpaceText(), "x\"y a,b");
    EXPECT_EQ(Liste({}).GetSpaceText(), "");
}

TEST(MyStringList, KommatextLesen) {
    // Both readers give the same result. A comma or blanks separate fields, and blanks around a
    // comma merge with it. Two commas give an empty field, and "1," gives an empty last field, but
    // "1, " does not.
    const std::vector<LeseFall> faelle = {
        {"", {}},
        {"  \t ", {}},
        {"1,2", {"1", "2"}},
        {"1 2", {"1", "2"}},
        {"1, 2", {"1", "2"}},
        {"1 ,\t2", {"1", "2"}},
        {"1,,2", {"1", "", "2"}},
        {"1,", {"1", ""}},
        {"1, ", {"1"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"a \"\"b\"\"\" c", {"a \"b\"", "c"}},
        {"\"offen", {"offen"}},
        {std::string("a\0b", 3), {"a", "b"}},
    };
    TMyStringList l = Liste({"alt"});
    for (const auto& f : faelle) {
        l.SetSpaceText(f.text);
        EXPECT_EQ(l.Items(), f.liste) << f.text;
        l.SetCommaText(f.text);
        EXPECT_EQ(l.Items(), f.liste) << f.text;
    }
}

TEST(MyStringList, KommatextSchreibenUndRundreise) {
    // Fields holding a blank, quote or comma are quoted, with inner quotes doubled. An empty field
    // between others is written as nothing, and a lone empty field as "".
    EXPECT_EQ(Liste({"a", "b c", "", "x\"y", "p,q"}).GetCommaText(), "a,\"b c\",,\"x\"\"y\",\"p,q\"");
    EXPECT_EQ(Liste({""}).GetCommaText(), "\"\"");
    EXPECT_EQ(Liste({}).GetCommaText(), "");
    const std::vector<Texte> listen = {{"a", "b c", "", "x\"y", "p,q"}, {""}, {"a", ""}, {"", "\t"}};
    for (const auto& texte : listen) {
        TMyStringList l;
        l.SetCommaText(Liste(texte).GetCommaText());
        EXPECT_EQ(l.Items(), texte) << Liste(texte).GetCommaText();
    }
}

// ---------------------------------------------------------------------------------------------------
// List form

TEST(MyStringList, ListenformSchreiben) {
    // Fields are joined by blanks. Fields with a blank, comma, tab or apostrophe get single
    // quotes, with apostrophes doubled. A lone empty field gives "", and '"' and '%' stay
    // unquoted.
    const std::vector<SchreibFall> faelle = {
        {{}, ""},
        {{""}, ""},
        {{"a", "b"}, "a b"},
        {{"a", "", "b"}, "a  b"},
        {{"it's"}, "'it''s'"},
        {{"a b", "x,y", "t\tab"}, "'a b' 'x,y' 't\tab'"},
        {{"x\"y", "%"}, "x\"y %"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Liste(f.liste).GetListText(), f.text) << f.text;
}

TEST(MyStringList, ListenformLesen) {
    // Each blank or comma is a separator of its own, so two blanks or ", " produce an empty field,
    // and so does a separator at either end. Text after a closing quote up to the next separator
    // is dropped ("cd"), and a lone tab gives two empty fields.
    const std::vector<LeseFall> faelle = {
        {"", {}},
        {"a b", {"a", "b"}},
        {"a  b", {"a", "", "b"}},
        {"a,b", {"a", "b"}},
        {"a, b", {"a", "", "b"}},
        {"a ", {"a", ""}},
        {" a", {"", "a"}},
        {"'it''s' x", {"it's", "x"}},
        {"'a b'", {"a b"}},
        {"'ab'cd e", {"ab", "e"}},
        {"'offen", {"offen"}},
        {"a\tb", {"a", "b"}},
        {"\t", {"", ""}},
        {std::string("a\0b", 3), {"a", "b"}},
    };
    TMyStringList l = Liste({"alt", "alt"});
    for (const auto& f : faelle) {
        l.SetListText(f.text);
        EXPECT_EQ(l.Items(), f.liste) << f.text;
    }
}

TEST(MyStringList, ListenformRundreiseAusserEinzelnemLeertext) {
    const std::vector<Texte> listen = {
        {"a", "", "b"}, {"", "a"}, {"a", ""}, {"", ""}, {"it's", "a b", "x,y", "'", "''"}, {"t\tab", "ä"}};
    for (const auto& texte : listen) {
        TMyStringList l;
        l.SetListText(Liste(texte).GetListText());
        EXPECT_EQ(l.Items(), texte) << Liste(texte).GetListText();
    }
    TMyStringList l;
    // A list holding one empty text writes "", which reads back as an empty list.
    l.SetListText(Liste({""}).GetListText());
    EXPECT_TRUE(l.IsEmpty());
}

// ---------------------------------------------------------------------------------------------------
// Multi-line text and file

TEST(MyStringList, TextMitZeilenumbruechen) {
    // Every line ends with CR LF, the last one included. A bare CR also ends a line, so "c\r\r\n"
    // yields "c" followed by an empty line.
    EXPECT_EQ(Liste({"a", "", "b"}).GetText(), "a\r\n\r\nb\r\n");
    TMyStringList l;
    l.SetText("a\nb\r\nc\r\r\nd\r\n");
    EXPECT_EQ(l.Items(), (Texte{"a", "b", "c", "", "d"}));
    l.SetText("");
    EXPECT_TRUE(l.IsEmpty());
}

TEST(MyStringList, SaveToFileSchreibtCrLfUndMeldetFehlerMitDateiname) {
    TempOrdner tmp;
    // Creates the "liste" folder. The file is then named in upper case with a backslash and read
    // back as liste/neu.txt.
    tmp.Schreiben("liste/x.txt", "");
    Liste({"Fahrpläne", "b"}).SaveToFile(tmp.Text() + "LISTE\\neu.txt");
    EXPECT_EQ(tmp.Lesen("liste/neu.txt"), "Fahrpläne\r\nb\r\n");  // Windows-1252 bytes

    // The folder "fehlt" is never created, so the write fails with EInOutError. The error carries
    // the name as given, and its message contains the display form of the path.
    const std::string falsch = tmp.Text() + "fehlt\\neu.txt";
    try {
        Liste({"a"}).SaveToFile(falsch);
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, falsch);
        EXPECT_NE(std::string(e.what()).find(PfadFuerAnzeige(falsch)), std::string::npos);
    }
}
