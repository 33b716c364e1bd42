// The stop list of stop-by-stop batch runs: from HALTSTEL.TAB and from the user's list file.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "stop_timetables/lauf/HStPlanHStListe.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"

namespace {

// Stops 1 "Altstadt" (identifier "AS1"), 2 "@Markt", 3 "Hafen A" and 4 "Hafen B" (both with the long
// name "Hafen", so equal sort names), 5 "Wiese" (no line serves it). Lines at the stops:
//   1: 5, 12H      2: 5, 7      3: 7      4: 510
class HStListeNetz {
public:
    HStListeNetz() {
        ordner.Schreiben("HALT_1.LST",
                         "AS1;;Altstadt\r\n;;@Markt\r\n;;Hafen A;Hafen\r\n;;Hafen B;Hafen\r\n;;Wiese\r\n");
        haltestellen.LoadFromFile(ordner.Text() + "HALT_1.LST");
        Eintrag(1, {"5", "12H"});
        Eintrag(2, {"5", "7"});
        Eintrag(3, {"7"});
        Eintrag(4, {"510"});
        tabelle.IndexAufbauen();
    }

    void Eintrag(std::int32_t hst, std::initializer_list<const char*> linien) {
        auto e = std::make_unique<THStTabEintrag>();
        e->HStNummer = hst;
        for (const char* l : linien) {
            auto linie = std::make_unique<THStTabBedLinie>();
            linie->HStNummer = hst;
            linie->Linie = l;
            e->Linien.Add(std::move(linie));
        }
        tabelle.Add(std::move(e));
    }

    // "number: keys" per entry.
    static std::vector<std::string> Text(const THStPlanHStListe& liste) {
        std::vector<std::string> ergebnis;
        for (const THStPlanHSt* e : liste)
            ergebnis.push_back(std::to_string(e->Nummer) + ": " + e->Linien.GetCommaText());
        return ergebnis;
    }

    TempOrdner ordner;
    THaltestellen haltestellen;
    THaltestellenTabelle tabelle;
};

using Eintraege = std::vector<std::string>;

// Entries only appear for stops that HaltestelleHinzufugen finds with at least one line: stop 1
// qualifies, while 0, the line-less 5 and the unknown 9 add nothing. The expected text shows each
// plain line key widened: "5" becomes 5, 5H and 5R, while "12H", which already carries a suffix,
// stays alone.
TEST(HStPlanHStListe, HaltestelleHinzufuegenErweitertDieSchluessel) {
    HStListeNetz netz;
    THStPlanHStListe liste(&netz.haltestellen, &netz.tabelle);
    liste.HaltestelleHinzufugen(1);
    liste.HaltestelleHinzufugen(0);
    liste.HaltestelleHinzufugen(5);  // no lines
    liste.HaltestelleHinzufugen(9);  // no such stop
    EXPECT_EQ(HStListeNetz::Text(liste), (Eintraege{"1: 5,5H,5R,12H"}));
    // Stops added this way take their identifier and sort name from the stop file, unlike stops
    // read from a list file.
    EXPECT_EQ(liste.Items(0)->HStID, "AS1");
    EXPECT_FALSE(liste.Items(0)->Sortiername.empty());
}

TEST(HStPlanHStListe, AlleHaltestellenNachSchlusseln) {
    struct TFall {
        const char* Name;
        std::vector<std::string> Schlussel;
        bool AlleLinien;
        Eintraege Erwartet;
    };
    const TFall faelle[] = {
        {"alle Linien aller Haltestellen",
         {},
         true,
         {"1: 5,5H,5R,12H", "2: 5,5H,5R,7,7H,7R", "3: 7,7H,7R", "4: 510,510H,510R"}},
        {"alle Linien der Haltestellen der Linie 5", {"5H"}, true, {"1: 5,5H,5R,12H", "2: 5,5H,5R,7,7H,7R"}},
        {"nur die Schlüssel", {"7R", "5"}, false, {"1: 5,5H,5R", "2: 7R,5,5H,5R", "3: 7R"}},
        {"keine Schlüssel, nicht alle Linien", {}, false, {}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // A fresh network per case keeps entries from one case out of the next.
        HStListeNetz netz;
        THStPlanHStListe liste(&netz.haltestellen, &netz.tabelle);
        TMyStringList schlussel;
        for (const std::string& s : fall.Schlussel) schlussel.Add(s);
        liste.AlleHaltestellenHinzufugen(&schlussel, fall.AlleLinien);
        EXPECT_EQ(HStListeNetz::Text(liste), fall.Erwartet);
    }
}

// Each case writes one list-file line ending in CRLF. "Markt" misses because the stop file stores
// "@Markt". Without quotes, only the first key after the name counts, so 510 is lost. Quotes carry
// several keys. A key with a suffix such as 12R is not widened. Wiese yields nothing because no
// line serves it.
TEST(HStPlanHStListe, ListendateiLesen) {
    struct TFall {
        const char* Name;
        const char* Zeile;
        Eintraege Erwartet;
    };
    const TFall faelle[] = {
        {"nur der Name nimmt die Linien aus HALTSTEL.TAB", "Altstadt", {"1: 5,5H,5R,12H"}},
        {"Name ohne Steuerzeichen wird übergangen", "Markt,7", {}},
        {"Name mit Steuerzeichen", "@Markt,7", {"2: 7,7H,7R"}},
        {"ohne Anführungszeichen zählt der erste Schlüssel", "Altstadt 5,510", {"1: 5,5H,5R"}},
        {"in Anführungszeichen mehrere Schlüssel", "Altstadt,\"5,510\"", {"1: 5,5H,5R,510,510H,510R"}},
        {"Name mit Leerzeichen in Anführungszeichen", "\"Hafen A\",12R", {"3: 12R"}},
        {"Kommentar und Leerzeile", "% Altstadt\r\n\r\nWiese", {}},
        {"unbekannte Haltestelle", "Nirgendwo,5", {}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        HStListeNetz netz;
        netz.ordner.Schreiben("LISTE.TXT", std::string(fall.Zeile) + "\r\n");
        THStPlanHStListe liste(&netz.haltestellen, &netz.tabelle);
        // No expected result contains stop 4, so loading leaves only what the file names.
        liste.HaltestelleHinzufugen(4);  // emptied by reading
        liste.LoadFromFile(netz.ordner.Text() + "LISTE.TXT");
        EXPECT_EQ(HStListeNetz::Text(liste), fall.Erwartet);
        // Stops read from the file keep HStID and Sortiername empty, whereas HaltestelleHinzufugen
        // fills both.
        for (const THStPlanHSt* e : liste) {
            EXPECT_TRUE(e->HStID.empty());
            EXPECT_TRUE(e->Sortiername.empty());
        }
    }
}

// The error for a missing list file must carry the file's name, so a user can see which path
// failed.
TEST(HStPlanHStListe, FehlendeDateiNenntIhrenNamen) {
    HStListeNetz netz;
    THStPlanHStListe liste(&netz.haltestellen, &netz.tabelle);
    try {
        liste.LoadFromFile(netz.ordner.Text() + "FEHLT.TXT");
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("FEHLT.TXT"), std::string::npos) << e.what();
    }
}

TEST(HStPlanHStListe, SortierenNachSortiernamenDannNummer) {
    HStListeNetz netz;
    THStPlanHStListe liste(&netz.haltestellen, &netz.tabelle);
    // The stops are added out of order, so the result cannot simply be the insertion order.
    for (const std::int32_t n : {4, 2, 3, 1}) liste.HaltestelleHinzufugen(n);
    liste.Sortieren();
    std::vector<std::int32_t> nummern;
    for (const THStPlanHSt* e : liste) nummern.push_back(e->Nummer);
    // Altstadt, Hafen (3 before 4: equal sort names), Markt.
    EXPECT_EQ(nummern, (std::vector<std::int32_t>{1, 3, 4, 2}));
    // Stops 3 and 4 share the sort name "Hafen", so here the number decides, which puts 3 before
    // 4.
    EXPECT_EQ(liste.Items(1)->Sortiername, liste.Items(2)->Sortiername);
}

}  // namespace
