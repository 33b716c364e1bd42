// The version history of the update server: relevance of the updates after the installed revision, the
// text of their changes, and the texts of the button, the manual check and the HTTP status codes.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/zeit/DatumZeit.h"
#include "shell/update/UpdateHistory.h"

namespace {

// Puts the header row in front of the given rows, so the cases list data rows only, and parses
// them with LoadFromStream.
std::unique_ptr<TUpdateHistory> History(const std::string& zeilen) {
    auto h = std::make_unique<TUpdateHistory>();
    std::stringstream s("DATE;TIME;REV;REL;BEZ;LIN;TEXT\r\n" + zeilen);
    h->LoadFromStream(&s);
    return h;
}

// Three rows with REL 1, 3 and 0. The first TEXT holds two quoted items, which become two lines.
// The third row's TIME is just "9", which is read as 09:00.
const std::string Drei =
    "03.02.2026;08:30;2026.001;1;Erstes;;'Linie 5 neu' 'Fußnoten korrigiert'\r\n"
    "10.02.2026;14:05;2026.002;3;Zweites;510 R7;'Wichtige Korrektur'\r\n"
    "17.02.2026;9;2026.003;0;Drittes;;Kleinigkeit\r\n";

TEST(UpdateHistory, RelevanzNachInstallierterRevision) {
    struct Fall {
        const char* installiert;
        int relevanz;
        const char* bild;
    };
    const auto gelesen = History(Drei);
    const TUpdateHistory& h = *gelesen;
    // The relevance seen here is the highest REL among the rows after the installed revision. For
    // example, 2026.000 counts all of 1, 3 and 0 and gives 3. A revision newer than every row
    // gives 0.
    for (const Fall& f : {Fall{"2026.003", 0, "UPDATEGRAU"},  // equal to the last row
                          Fall{"2026.000", 3, "UPDATEROT"},   // unknown and smaller: every row
                          Fall{"2027.000", 0, "UPDATEGRAU"},  // unknown and greater: newer than all
                          Fall{"2026.001", 3, "UPDATEROT"},   // rows with REL 3 and 0 after it
                          Fall{"2026.002", 0, "UPDATEGRAU"}}) {
        EXPECT_EQ(h.RelevanzErmitteln(f.installiert), f.relevanz) << f.installiert;
        // The button image follows the relevance: 0 gives UPDATEGRAU, 3 gives UPDATEROT, and -1
        // gives UPDATE.
        EXPECT_STREQ(UpdateKnopfZustand(f.relevanz).Bild, f.bild) << f.installiert;
    }
    // An empty history yields -1, unknown relevance.
    EXPECT_EQ(TUpdateHistory().RelevanzErmitteln("2026.001"), -1);
    EXPECT_STREQ(UpdateKnopfZustand(-1).Bild, "UPDATE");
    EXPECT_EQ(History("01.01.2026;;A;1;;;\r\n02.01.2026;;B;2;;;\r\n")->RelevanzErmitteln("A"), 2);
    // A REL that cannot be read as a number counts as 0.
    EXPECT_EQ(History("01.01.2026;;A;1;;;\r\n02.01.2026;;B;keine;;;\r\n")->RelevanzErmitteln("A"), 0);
}

TEST(UpdateHistory, DetailsTextListetUpdatesNachDerVersion) {
    const auto gelesen = History(Drei);
    const TUpdateHistory& h = *gelesen;
    const TMyStringList letzte = h.DetailsText("2026.002");
    // Each listed update gives a heading, one indented line per TEXT item and a blank line: 1 + 1
    // + 1 = 3 for 2026.003.
    ASSERT_EQ(letzte.Count(), 3);
    // The date drops leading zeros (17.2.2026), while the time keeps them (09:00).
    EXPECT_EQ(letzte[0], "• Update 2026.003 (vom 17.2.2026, 09:00):");
    EXPECT_EQ(letzte[1], "   Kleinigkeit");
    EXPECT_EQ(letzte[2], "");
    const TMyStringList alle = h.DetailsText("2025.900");
    // All three updates are listed: 4 lines for the first, with two TEXT items, and 3 each for the
    // others, 10 in all.
    ASSERT_EQ(alle.Count(), 10);
    EXPECT_EQ(alle[0], "• Update 2026.001 (vom 3.2.2026, 08:30):");
    EXPECT_EQ(alle[1], "   Linie 5 neu");
    EXPECT_EQ(alle[2], "   Fußnoten korrigiert");
    EXPECT_EQ(alle[3], "");
    EXPECT_EQ(alle[4], "• Update 2026.002 (vom 10.2.2026, 14:05):");
    const TMyStringList neuer = h.DetailsText("2027.000");
    ASSERT_EQ(neuer.Count(), 1);
    // When the installed version is newer than the last row, a single line saying so replaces the
    // list.
    EXPECT_EQ(neuer[0], "Die vorhandene Version (2027.000) ist neuer als das Update (2026.003).");
}

TEST(UpdateHistory, ZeileLesenUndSchreiben) {
    const auto gelesen = History(Drei);
    const TUpdateHistory& h = *gelesen;
    ASSERT_EQ(h.Count(), 3);
    const TUpdateHistoryRec& r = *h.Rec(1);
    EXPECT_EQ(r.UpdateRevision, "2026.002");
    EXPECT_EQ(r.UpdateRelevanz, 3);
    EXPECT_EQ(r.UpdateBezeichnung, "Zweites");
    EXPECT_EQ(r.UpdateLinien.GetListText(), "510 R7");
    // UpdateZeit is the sum of the encoded date and time of day.
    EXPECT_DOUBLE_EQ(r.UpdateZeit, DatumKodieren(2026, 2, 10) + ZeitKodieren(14, 5));
    TUpdateHistory kopie;
    std::stringstream s;
    const_cast<TUpdateHistory&>(h).SaveToStream(&s);
    kopie.LoadFromStream(&s);
    ASSERT_EQ(kopie.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(kopie.Rec(i)->Equals(*h.Rec(i))) << i;
    // On saving, the time is written with seconds (14:05:00) while the other fields keep their
    // form, and reading it back gives equal records.
    EXPECT_NE(s.str().find("10.02.2026;14:05:00;2026.002;3;Zweites;510 R7;'Wichtige Korrektur'"),
              std::string::npos)
        << s.str();
    // A row without REV keeps the default revision.
    std::stringstream ohne("DATE;REL\r\n01.01.2026;2\r\n");
    kopie.LoadFromStream(&ohne);
    // Without a REV column a row keeps the default revision 0000.000.
    EXPECT_EQ(kopie.Rec(0)->UpdateRevision, "0000.000");
}

// How a row is read whatever the server's header: DATE and TIME in either order, a value missing at the
// end of the row, a column named twice, a column of another name.
TEST(UpdateHistory, ZeileNachKopfLesen) {
    struct TFall {
        const char* Text;
        TDateTime Zeit;
        const char* Revision;
        std::int32_t Relevanz;
    };
    const double tag = DatumKodieren(2026, 2, 10);
    const double uhr = ZeitKodieren(14, 5);
    // A REV column whose value is missing at the end of the row reads as "", unlike a missing
    // column, which keeps 0000.000. For columns named twice, the first one is used. An unknown
    // column such as XYZ is ignored, an unreadable DATE adds nothing to the time, and a missing
    // REL leaves -1.
    const TFall faelle[] = {
        {"DATE;TIME;REV;REL\r\n10.02.2026;14:05;2026.002;3\r\n", tag + uhr, "2026.002", 3},
        {"TIME;DATE;REV;REL\r\n14:05;10.02.2026;2026.002;3\r\n", tag + uhr, "2026.002", 3},
        {"DATE;REL;REV\r\n10.02.2026;2\r\n", tag, "", 2},
        {"REV;REL;REV;REL\r\n2026.001;1;2026.002;2\r\n", 0, "2026.001", 1},
        {"DATE;XYZ;TIME\r\nunlesbar;2026.009;14:05\r\n", uhr, "0000.000", -1},
    };
    for (const TFall& f : faelle) {
        TUpdateHistory h;
        std::stringstream s(f.Text);
        h.LoadFromStream(&s);
        ASSERT_EQ(h.Count(), 1) << f.Text;
        EXPECT_DOUBLE_EQ(h.Rec(0)->UpdateZeit, f.Zeit) << f.Text;
        EXPECT_EQ(h.Rec(0)->UpdateRevision, f.Revision) << f.Text;
        EXPECT_EQ(h.Rec(0)->UpdateRelevanz, f.Relevanz) << f.Text;
    }
}

TEST(UpdateHistory, TexteDerAbfrageUndDerStatuscodes) {
    // The results differ by relevance: 0 means the version is current, 3 is reported as high, and
    // -1 as well as an unknown value such as 7 give "unbekannt". Only -1 says that no update was
    // found.
    EXPECT_EQ(UpdateAbfrageErgebnis(0).Text, "Kein Update gefunden. Ihre Version ist aktuell.");
    EXPECT_EQ(UpdateAbfrageErgebnis(2).Farbe, 0x800000u);
    EXPECT_EQ(UpdateAbfrageErgebnis(3).Text, "Update gefunden. Relevanz: hoch");
    EXPECT_EQ(UpdateAbfrageErgebnis(-1).Text, "Kein Update gefunden. Relevanz: unbekannt");
    EXPECT_EQ(UpdateAbfrageErgebnis(7).Text, "Update gefunden. Relevanz: unbekannt");
    struct Fall {
        int code;
        const char* text;
    };
    // 300, 301 and 404 share one text. Codes without a text of their own, such as 302 and 0, give
    // "unbekannt".
    for (const Fall& f :
         {Fall{300, "Datei befindet sich nicht auf dem Server"},
          Fall{301, "Datei befindet sich nicht auf dem Server"},
          Fall{404, "Datei befindet sich nicht auf dem Server"}, Fall{400, "Ungültige Anfrage an den Server"},
          Fall{401, "Server akzepiert Update-Zugangsdaten nicht"}, Fall{403, "Zugriff verweigert"},
          Fall{408, "Zeitüberschreitung"}, Fall{410, "Datei verschwunden"},
          Fall{429, "Zuviele gleichzeitige Zugriffe"}, Fall{451, "Aus rechtlichen Gründen nicht verfügbar"},
          Fall{500, "Serverfehler"}, Fall{503, "Server (meist vorübergehend) nicht verfügbar"},
          Fall{302, "unbekannt"}, Fall{0, "unbekannt"}})
        EXPECT_EQ(UpdateStatusUrsache(f.code), f.text) << f.code;
}

}  // namespace
