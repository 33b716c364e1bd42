// The holiday scheme editor without its window: the grid texts of the rules, the title, when saving needs
// the save dialog, and moving and removing rules.
#include <gtest/gtest.h>

#include "tests/common/TempOrdner.h"
#include "timetable_window/kalender/FeiertagsschemaBearbeitung.h"

namespace {

// Builds a date rule (fdaDatum) for day tag of month monat. TgArt and TgArtV are the day types
// that the grid shows in columns 3 and 4 through TgArtText.
std::unique_ptr<TFeiertagDef> SchemaRegel(const std::string& name, int tag, int monat, int tgArt,
                                          int tgArtV) {
    auto r = std::make_unique<TFeiertagDef>();
    r->Name = name;
    r->DefArt = fdaDatum;
    r->DTag = tag;
    r->DMon = monat;
    r->TgArt = tgArt;
    r->TgArtV = tgArtV;
    return r;
}

TEST(FeiertagsschemaBearbeitung, LeeresUndNeuesSchema) {
    TFeiertagsschemaBearbeitung s;
    // Without a file name the title says "[unbenannt]" and saving needs the save dialog. The grid
    // has a header row plus one placeholder row reporting that no holiday is defined.
    EXPECT_EQ(s.Titel(), "[unbenannt] - Feiertagsschemaeditor");
    EXPECT_TRUE(s.SpeichernUnterNoetig());
    EXPECT_EQ(s.ZeilenAnzahl(), 2);
    EXPECT_EQ(s.ZellText(1, 1), "<kein Feiertag definiert>");
    EXPECT_EQ(s.ZellText(0, 1), "");
    EXPECT_EQ(s.ZellText(4, 0), "Verkehrstag für Nachtbus am Vortag");
    EXPECT_FALSE(s.KannBearbeiten());
    // Neu gives the schema a numbered default name, but saving still needs the dialog, and the
    // schema does not count as changed.
    s.Neu();
    EXPECT_EQ(s.Dateiname, "Feiertagsschema1.fts");
    EXPECT_EQ(s.Titel(), "Feiertagsschema1.fts - Feiertagsschemaeditor");
    EXPECT_TRUE(s.SpeichernUnterNoetig());
    EXPECT_FALSE(s.Geaendert);
}

TEST(FeiertagsschemaBearbeitung, ZeilenDerRegeln) {
    TFeiertagsschemaBearbeitung s;
    s.Hinzufuegen(SchemaRegel("Neujahr", 1, 1, 2, 0));
    s.Hinzufuegen(SchemaRegel("", 1, 5, 2, 2));
    s.Hinzufuegen(SchemaRegel("Sonder", 3, 10, 3, 9));
    // Each Hinzufuegen marks the schema changed. The row count is one header row plus one row per
    // rule: 1 + 3 = 4.
    EXPECT_TRUE(s.Geaendert);
    EXPECT_EQ(s.ZeilenAnzahl(), 4);
    // Column 0 shows the rule number right-aligned to two characters. Column 2 is the rule's own
    // RegelText.
    EXPECT_EQ(s.ZellText(0, 1), " 1");
    EXPECT_EQ(s.ZellText(1, 1), "Neujahr");
    EXPECT_EQ(s.ZellText(2, 1), s.Regeln->RegelText(0));
    EXPECT_FALSE(s.ZellText(2, 1).empty());
    EXPECT_EQ(s.ZellText(3, 1), "Sonn- und Feiertag");
    EXPECT_EQ(s.ZellText(4, 1), "unverändert");
    // A rule without a name shows only its number.
    EXPECT_EQ(s.ZellText(0, 2), " 2");
    // A rule without a name leaves columns 1 to 4 empty, even though its day types are set.
    for (int spalte = 1; spalte <= 4; ++spalte) EXPECT_EQ(s.ZellText(spalte, 2), "") << spalte;
    EXPECT_EQ(s.ZellText(3, 3), "Montag bis Freitag (auch sonnabends und sonntags)");
    // TgArtV 9 is outside the known day types, so column 4 shows "<unbekannt>".
    EXPECT_EQ(s.ZellText(4, 3), "<unbekannt>");
}

TEST(FeiertagsschemaBearbeitung, TexteDerTagesarten) {
    const char* const texte[] = {"unverändert",
                                 "Sonnabend (sonntags Sonn- und Feiertag)",
                                 "Sonn- und Feiertag",
                                 "Montag bis Freitag (auch sonnabends und sonntags)",
                                 "Sonnabend (auch sonntags)",
                                 "keiner"};
    // Day types 0 to 5 each have a text. Any other value, such as -1, gives "<unbekannt>".
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TFeiertagsschemaBearbeitung::TgArtText(i), texte[i]);
    EXPECT_EQ(TFeiertagsschemaBearbeitung::TgArtText(-1), "<unbekannt>");
    // The texts name the day type the rule gives.
    EXPECT_EQ(TgArtAnwenden(3, 2), 1);
    EXPECT_EQ(TgArtAnwenden(4, 1), 2);
}

TEST(FeiertagsschemaBearbeitung, VerschiebenUndEntfernen) {
    TFeiertagsschemaBearbeitung s;
    for (const char* name : {"A", "B", "C"}) s.Hinzufuegen(SchemaRegel(name, 1, 1, 2, 2));
    // Geaendert is cleared so that the following steps show which moves mark a change.
    s.Geaendert = false;
    s.Aktuell = 0;
    EXPECT_FALSE(s.KannNachOben());
    EXPECT_TRUE(s.KannNachUnten());
    // The first rule cannot move up, so this call changes nothing and leaves Geaendert false.
    s.Verschieben(-1);
    EXPECT_FALSE(s.Geaendert);
    // Moving down swaps A and B. The selection follows A to index 1, and the change is marked.
    s.Verschieben(1);
    EXPECT_EQ(s.Aktuell, 1);
    EXPECT_EQ(s.ZellText(1, 2), "A");
    EXPECT_EQ(s.ZellText(1, 1), "B");
    EXPECT_TRUE(s.Geaendert);
    s.Aktuell = 2;
    EXPECT_FALSE(s.KannNachUnten());
    // Removing the last of three rules moves the selection to the new last rule, index 1.
    s.Entfernen();
    EXPECT_EQ(s.Regeln->Count(), 2);
    EXPECT_EQ(s.Aktuell, 1);
}

TEST(FeiertagsschemaBearbeitung, SpeichernUndLadenErgebenDasselbeSchema) {
    TempOrdner ordner;
    TFeiertagsschemaBearbeitung s;
    s.Hinzufuegen(SchemaRegel("Tag der Arbeit", 1, 5, 2, 1));
    s.Hinzufuegen(SchemaRegel("Heiligabend", 24, 12, 1, 0));
    // Saving under a name clears Geaendert and the need for the save dialog. The title then shows
    // only the file name, without the folder.
    s.Speichern(ordner.Text() + "schema.fts");
    EXPECT_FALSE(s.Geaendert);
    EXPECT_FALSE(s.SpeichernUnterNoetig());
    EXPECT_EQ(s.Titel(), "schema.fts - Feiertagsschemaeditor");
    TFeiertagsschemaBearbeitung t;
    t.Laden(ordner.Text() + "schema.fts");
    ASSERT_EQ(t.Regeln->Count(), 2);
    // Loading the saved file into a fresh editor gives the same rules in the same order.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(t.Regeln->GetItem(i)->Equals(*s.Regeln->GetItem(i))) << i;
}

}  // namespace
