// The journey text record: upper-case keys in the order of their first write, the value forms, the
// stop keys of known and unknown stops, the coordinates, the footnote sections and the clipboard.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "foundation/system/Text1252.h"
#include "planner/fahrt/FahrtDatensatz.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/planner/fahrt/FahrtenboxTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/fussnoten/Fussnoten.h"

using namespace fahrtenbox_test;

namespace {

class FahrtDatensatz : public ::testing::Test {
protected:
    void SetUp() override {
        // Six test stops, numbered 1 to 6. Only stop 1 gets grid coordinates and an HStID, and
        // stop 2 ("Bf. Nord") gets a destination-display name; the footnotes and tariff data below
        // feed the record sections under test.
        haltestellen = TestHaltestellen({"A", "Bf. Nord", "C", "D", "E", "F"});
        THaltestelle* a = haltestellen->GetHaltestelle(1);
        a->X = 3562050;
        a->Y = 5931050;
        a->HStID = "VU-0001";
        haltestellen->GetHaltestelle(2)->Zielname = "Nordbahnhof";
        // The trip footnote 5 and the line footnote 7 have the same sections: the first with an
        // expression and both stops, the second with an expression and only a to-stop.
        for (const std::int32_t nummer : {5, 7}) {
            auto fn = std::make_unique<TFussnote>(0, &fussnoten);
            fn->FN = nummer;
            fn->TEXT = "Nicht am 24.12.";
            // "~1&2" is read with negation into ST1 and "3" without it into ST2, as NICHT1 = 1 and
            // NICHT2 = 0 show. VH2 = 0 leaves the second section with only a to-stop.
            BetriebstageTextLesen("~1&2", fn->ST1, fn->Negation1);
            fn->VH1 = 1;
            fn->BH1 = 2;
            BetriebstageTextLesen("3", fn->ST2, fn->Negation2);
            fn->VH2 = 0;
            fn->BH2 = 4;
            fussnoten.Add(std::unique_ptr<TQDSRec>(std::move(fn)));
        }
        // Rebuilt after adding, so FindFussnote and the record writer find numbers 5 and 7.
        fussnoten.IndexNeuAufbauen();
        erweitert.SetDefaults();
        umgebung.Haltestellen = haltestellen.get();
        umgebung.Fussnoten = &fussnoten;
        umgebung.Grundeinstellungen = &grund;
        umgebung.Erweitert = &erweitert;
        fahrt = VolleFahrt(haltestellen.get());
        // School card type 3 and districts 1 and 2 produce the Kreiskarte and district names
        // checked in the tariff test.
        fahrt->Tarifdaten.SchulerTarifDaten.SchulerkartenArt = 3;
        fahrt->Tarifdaten.SchulerTarifDaten.Kreise.Add(1);
        fahrt->Tarifdaten.SchulerTarifDaten.Kreise.Add(2);
    }

    // The record as (key, value) pairs in order.
    std::vector<TOptionsFileKey> Datensatz() {
        // An options file with no name collects the written keys in KeyList in the order they were
        // written.
        TOptionsFile datei("", false);
        FahrtDatensatzSchreiben(*fahrt, datei, umgebung);
        return datei.KeyList;
    }

    // Returns the first value under the key. A missing key records a non-fatal failure and yields
    // a marker, so the remaining checks still run.
    std::string Wert(const std::vector<TOptionsFileKey>& d, const std::string& key) {
        for (const TOptionsFileKey& e : d)
            if (e.Key == key) return e.Value;
        ADD_FAILURE() << "Schlüssel fehlt: " << key;
        return "<fehlt>";
    }
    static bool Hat(const std::vector<TOptionsFileKey>& d, const std::string& key) {
        return std::any_of(d.begin(), d.end(), [&](const TOptionsFileKey& e) { return e.Key == key; });
    }
    // The keys from the one given on, as many as asked for.
    static std::vector<std::string> KeysAb(const std::vector<TOptionsFileKey>& d, const std::string& key, int n) {
        // Starts at the first occurrence and stops after n keys or at the end; an absent key gives
        // an empty list.
        std::vector<std::string> keys;
        auto it = std::find_if(d.begin(), d.end(), [&](const TOptionsFileKey& e) { return e.Key == key; });
        for (; it != d.end() && static_cast<int>(keys.size()) < n; ++it) keys.push_back(it->Key);
        return keys;
    }

    std::unique_ptr<THaltestellen> haltestellen;
    TFussnoten fussnoten;
    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrt> fahrt;
};

}  // namespace

TEST_F(FahrtDatensatz, SchluesselInGrossbuchstabenJederEinmal) {
    const auto d = Datensatz();
    // The full journey yields over 300 keys.
    ASSERT_GT(d.size(), 300u);
    std::vector<std::string> keys;
    for (const TOptionsFileKey& e : d) {
        EXPECT_EQ(e.Key.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << e.Key;
        keys.push_back(e.Key);
    }
    // Sorting and then looking for equal neighbours shows that every key is written exactly once.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFSTARTHST"), "1");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN_COUNT"), "2");
}

TEST_F(FahrtDatensatz, OrteReiseUndEntfernungenInDerReihenfolge) {
    const auto d = Datensatz();
    const std::vector<std::string> anfang = {
        "STARTORT_KATEGORIE", "STARTORT_KATEGORIE_TEXT", "STARTORT_OBJEKTNUMMER", "STARTORT_NAME",
        "STARTORT_XKOOR", "STARTORT_YKOOR", "STARTORT_LATETRS89", "STARTORT_LONETRS89",
        "ZIELORT_KATEGORIE", "ZIELORT_KATEGORIE_TEXT", "ZIELORT_OBJEKTNUMMER", "ZIELORT_NAME",
        "ZIELORT_XKOOR", "ZIELORT_YKOOR", "ZIELORT_LATETRS89", "ZIELORT_LONETRS89",
        "UBERHST_NUMMER", "UBERHST_NAME",
        "FAHRTDATEN_GESUMSTZEIT", "FAHRTDATEN_UMSTANVERSCHZUGEORDHSTANZ", "FAHRTDATEN_FUSSNOTENANZ",
        "FAHRTDATEN_NICHTMOBANZ", "FAHRTDATEN_NICHTFAHRRADANZ", "FAHRTDATEN_CHECKSUM", "FAHRTDATEN_FAHRZEIT",
        "FAHRTDATEN_FAHRZEIT_TEXT", "FAHRTDATEN_GZEIT", "FAHRTDATEN_VTAGV", "FAHRTDATEN_VTAG", "FAHRTDATEN_FTAG",
        "FAHRTDATEN_VTAGV_NAME", "FAHRTDATEN_VTAGV_NAMEABK", "FAHRTDATEN_VTAG_NAME", "FAHRTDATEN_VTAG_NAMEABK",
        "FAHRTDATEN_FTAG_NAME", "FAHRTDATEN_FTAG_NAMEABK", "FAHRTDATEN_VDATUM", "FAHRTDATEN_FDATUM",
        "FAHRTDATEN_VDATUM_TEXT", "FAHRTDATEN_FDATUM_TEXT", "FAHRTDATEN_TAGART", "FAHRTDATEN_TAGART_TEXT",
        "FAHRTDATEN_FLAGS", "DISTANZ", "DISTANZEXAKT", "DISTANZ_TEXT_METER", "DISTANZ_TEXT_KILOMETER",
        "LUFTLINIESTARTZIEL", "LUFTLINIESTARTZIEL_TEXT_METER", "LUFTLINIESTARTZIEL_TEXT_KILOMETER",
        "TARIFDATEN_EINZELTARIFDATEN_MELDUNG"};
    // The record opens with the places, the via stop, the journey data, the distances and the
    // first tariff key, in exactly this order.
    EXPECT_EQ(KeysAb(d, "STARTORT_KATEGORIE", static_cast<int>(anfang.size())), anfang);

    EXPECT_EQ(Wert(d, "STARTORT_KATEGORIE_TEXT"), "Haltestellen");
    EXPECT_EQ(Wert(d, "STARTORT_NAME"), "A");
    EXPECT_EQ(Wert(d, "STARTORT_XKOOR"), "3562050");
    EXPECT_EQ(Wert(d, "ZIELORT_KATEGORIE_TEXT"), "Straßen in Varnholm");
    EXPECT_EQ(Wert(d, "ZIELORT_OBJEKTNUMMER"), "42");
    EXPECT_EQ(Wert(d, "ZIELORT_NAME"), "Lindenallee 4");
    EXPECT_EQ(Wert(d, "UBERHST_NUMMER"), "3");
    EXPECT_EQ(Wert(d, "UBERHST_NAME"), "C");
    EXPECT_EQ(Wert(d, "FAHRTDATEN_CHECKSUM"), "-123456789");
    EXPECT_EQ(Wert(d, "FAHRTDATEN_FAHRZEIT_TEXT"), "1 h 25 min");
    EXPECT_EQ(Wert(d, "FAHRTDATEN_VTAG_NAME"), "Sonnabend");
    EXPECT_EQ(Wert(d, "FAHRTDATEN_VTAG_NAMEABK"), "Sa");
    // The day number 46092 is printed as 11.3.2026 without leading zeros, unlike the DATUM column
    // of a request.
    EXPECT_EQ(Wert(d, "FAHRTDATEN_VDATUM"), "46092");
    EXPECT_EQ(Wert(d, "FAHRTDATEN_VDATUM_TEXT"), "11.3.2026");
    EXPECT_EQ(Wert(d, "FAHRTDATEN_TAGART_TEXT"), "Spezieller Tag");
    EXPECT_EQ(Wert(d, "FAHRTDATEN_FLAGS"), "9");
    EXPECT_EQ(Wert(d, "DISTANZEXAKT"), "1");
    EXPECT_EQ(Wert(d, "DISTANZ_TEXT_METER"), "12345 m");
    // Distances use a decimal comma, so 12345 m becomes 12,345 km.
    EXPECT_EQ(Wert(d, "DISTANZ_TEXT_KILOMETER"), "12,345 km");
    EXPECT_EQ(Wert(d, "LUFTLINIESTARTZIEL_TEXT_KILOMETER"), "1,25 km");
}

TEST_F(FahrtDatensatz, KoordinatenMitSechsStellenOderMinusEins) {
    const auto d = Datensatz();
    // Known grid coordinates are converted to latitude and longitude with exactly six decimals; a
    // place without coordinates writes -1 for each of them.
    const std::regex sechsStellen(R"(\d+\.\d{6})");
    EXPECT_TRUE(std::regex_match(Wert(d, "STARTORT_LATETRS89"), sechsStellen)) << Wert(d, "STARTORT_LATETRS89");
    EXPECT_TRUE(std::regex_match(Wert(d, "STARTORT_LONETRS89"), sechsStellen)) << Wert(d, "STARTORT_LONETRS89");
    EXPECT_EQ(Wert(d, "ZIELORT_LATETRS89"), "-1");
    EXPECT_EQ(Wert(d, "ZIELORT_LONETRS89"), "-1");
    // A leg's start stop is the journey's start stop, so its converted latitude matches.
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFSTARTHST_LATETRS89"), Wert(d, "STARTORT_LATETRS89"));
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFZIELHST_XKOOR"), "-1");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFZIELHST_LATETRS89"), "-1");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFZIELHST_LONETRS89"), "-1");
}

TEST_F(FahrtDatensatz, OhneUeberHaltestelleDieWerteDesPlatzhalters) {
    // Without a via stop the placeholder supplies number 0 and an empty name.
    fahrt->UberHSt = 0;
    const auto d = Datensatz();
    EXPECT_EQ(Wert(d, "UBERHST_NUMMER"), "0");
    EXPECT_EQ(Wert(d, "UBERHST_NAME"), "");
}

TEST_F(FahrtDatensatz, HaltestellenSchluesselBekannterUndUnbekannterHaltestellen) {
    const auto d = Datensatz();
    const std::string k = "TEILFAHRTEN0_TFSTARTHST";
    // A stop key is followed by its names, VU number, grid coordinates and converted coordinates,
    // in that order.
    EXPECT_EQ(KeysAb(d, k, 10),
              (std::vector<std::string>{k, k + "_QDNAME", k + "_QDNAMEOV1", k + "_NAME", k + "_NAMELANG",
                                        k + "_VUNUMMER", k + "_XKOOR", k + "_YKOOR", k + "_LATETRS89",
                                        k + "_LONETRS89"}));
    EXPECT_EQ(Wert(d, k + "_VUNUMMER"), "VU-0001");
    // The rail mode drops the "Bf. " of the short and long name.
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFZIELHST_QDNAME"), "Bf. Nord");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFZIELHST_NAME"), "Nord");
    // The actual terminus lists its short name first.
    const std::string w = "TEILFAHRTEN0_TFWENDSTATION";
    EXPECT_EQ(KeysAb(d, w, 6), (std::vector<std::string>{w, w + "_NAME", w + "_QDNAME", w + "_QDNAMEOV1",
                                                          w + "_NAMELANG", w + "_VUNUMMER"}));
    // A number that is no stop: its invalid-number names and the placeholder's data.
    const std::string u = "TEILFAHRTEN1_TFZIELHST";
    EXPECT_EQ(Wert(d, u), "99");
    // The QDNAME form adds a leading "!" that the OV1 form lacks.
    EXPECT_EQ(Wert(d, u + "_QDNAME"), "!<ungültige HSt-Nummer: 99>");
    EXPECT_EQ(Wert(d, u + "_QDNAMEOV1"), "<ungültige HSt-Nummer: 99>");
    EXPECT_EQ(Wert(d, u + "_VUNUMMER"), "");
    EXPECT_EQ(Wert(d, u + "_XKOOR"), "-1");
    EXPECT_EQ(Wert(d, u + "_LATETRS89"), "-1");
    // An intermediate destination adds its destination-display name before the stop data.
    const std::string z = "TEILFAHRTEN0_TFZWISCHENZIELE0_HST";
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFZWISCHENZIELE_COUNT"), "1");
    EXPECT_EQ(KeysAb(d, z + "_NAMELANG", 3),
              (std::vector<std::string>{z + "_NAMELANG", z + "_NAMEZIEL", z + "_VUNUMMER"}));
}

TEST_F(FahrtDatensatz, TeilfahrtWerteUndIhreTexte) {
    const auto d = Datensatz();
    const std::string l = "TEILFAHRTEN0";
    // The track texts follow the groups of the actual stops.
    EXPECT_EQ(KeysAb(d, l + "_TFSTARTWHST_LONETRS89", 3),
              (std::vector<std::string>{l + "_TFSTARTWHST_LONETRS89", l + "_TFSTARTGLEIS", l + "_TFZIELWHST"}));
    EXPECT_EQ(Wert(d, l + "_TFZIELGLEIS"), "1a");
    EXPECT_EQ(Wert(d, l + "_TFLINIE_VMITTEL"), "R");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN1_TFLINIE_VMITTEL"), "F");
    // A time after midnight is kept as 2415 and written both as 24.15 Uhr and as 0.15 Uhr.
    EXPECT_EQ(Wert(d, l + "_TFZIELZEIT"), "2415");
    EXPECT_EQ(Wert(d, l + "_TFZIELZEIT_TEXT_24"), "24.15 Uhr");
    EXPECT_EQ(Wert(d, l + "_TFZIELZEIT_TEXT_00"), "0.15 Uhr");
    EXPECT_EQ(Wert(d, l + "_TFMINUMSTZEIT"), "-1");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN1_TFKNAPPHINWEIS"), "1");
    EXPECT_EQ(Wert(d, l + "_TFEINSTIEG"), "V");
    EXPECT_EQ(Wert(d, l + "_TFABHSTATTRIBUTE_FUSSNOTE"), "-1");
    EXPECT_EQ(Wert(d, l + "_TFANHSTATTRIBUTE_FUSSNOTE"), "9");
    EXPECT_EQ(Wert(d, l + "_TFANBEDHALTAUS"), "1");
    EXPECT_EQ(Wert(d, l + "_TFZWISCHENHALTE_COUNT"), "2");
    EXPECT_EQ(Wert(d, l + "_TFZWISCHENHALTE0_ZHZEIT_TEXT_00"), "0.00 Uhr");
    EXPECT_EQ(Wert(d, l + "_TFZWISCHENHALTE1_ZHHSTATTR_FUSSNOTE"), "5");
    EXPECT_EQ(Wert(d, l + "_TFZWISCHENHALTE1_ZHFAHRZEUGWECHSELTEXT"), "Weiter mit Bus 12");
    // The trip attributes come last.
    EXPECT_EQ(KeysAb(d, l + "_TFFAHRTATTRIBUTE_VMITTEL", 7),
              (std::vector<std::string>{l + "_TFFAHRTATTRIBUTE_VMITTEL", l + "_TFFAHRTATTRIBUTE_LINIE",
                                        l + "_TFFAHRTATTRIBUTE_ZUG", l + "_TFFAHRTATTRIBUTE_KURS",
                                        l + "_TFFAHRTATTRIBUTE_KAPAZITAT", l + "_TFFAHRTATTRIBUTE_FUSSNOTEFA",
                                        "TEILFAHRTEN1_TFSTARTHST"}));
    EXPECT_EQ(Wert(d, l + "_TFFAHRTATTRIBUTE_FUSSNOTEFA"), "-3");
}

TEST_F(FahrtDatensatz, ZeitenNachDIN5008) {
    // DIN 5008 replaces the dot with a colon and writes the hour with two digits.
    grund.UhrzeitNachDIN5008 = true;
    const auto d = Datensatz();
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFSTARTZEIT_TEXT_24"), "23:50 Uhr");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN1_TFZIELZEIT_TEXT_00"), "00:55 Uhr");
}

// The to-stop alone opens the second section's stops of a trip footnote, not of a line footnote.
TEST_F(FahrtDatensatz, FussnotenAbschnitte) {
    // Pins the parsed ST1 before the record is compared with its space-separated text.
    ASSERT_EQ(fussnoten.FindFussnote(5)->ST1.Count(), 3);  // 1 & 2
    const auto d = Datensatz();
    for (const std::string f : {"TEILFAHRTEN0_TFFUSSNOTE", "TEILFAHRTEN0_TFLINFUSSNOTE"}) {
        EXPECT_EQ(Wert(d, f + "_TEXT"), "Nicht am 24.12.");
        EXPECT_EQ(Wert(d, f + "_NICHT1"), "1");
        EXPECT_EQ(Wert(d, f + "_BETRIEBSTAGE1"), fussnoten.FindFussnote(5)->ST1.GetSpaceText());
        EXPECT_EQ(Wert(d, f + "_VONHST1"), "1");
        EXPECT_EQ(Wert(d, f + "_BISHST1"), "2");
        EXPECT_EQ(Wert(d, f + "_NICHT2"), "0");
        EXPECT_EQ(Wert(d, f + "_BETRIEBSTAGE2"), "3");
    }
    // The trip footnote writes VONHST2 even though it is 0, while the line footnote leaves out
    // both stop keys of the second section.
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFFUSSNOTE_VONHST2"), "0");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN0_TFFUSSNOTE_BISHST2"), "4");
    EXPECT_FALSE(Hat(d, "TEILFAHRTEN0_TFLINFUSSNOTE_VONHST2"));
    EXPECT_FALSE(Hat(d, "TEILFAHRTEN0_TFLINFUSSNOTE_BISHST2"));
    // No footnote: number and empty text, no sections.
    EXPECT_EQ(Wert(d, "TEILFAHRTEN1_TFFUSSNOTE"), "0");
    EXPECT_EQ(Wert(d, "TEILFAHRTEN1_TFFUSSNOTE_TEXT"), "");
    EXPECT_FALSE(Hat(d, "TEILFAHRTEN1_TFFUSSNOTE_NICHT1"));
}

TEST_F(FahrtDatensatz, TarifWerte) {
    // Price range 5 selects the range names checked below; the EUR price uses a point in the plain
    // value and a comma in the text.
    fahrt->Tarifdaten.EinzelTarifDaten.Preisbereich = 5;
    auto kombination = std::make_unique<TTarifzonenKombination>();
    kombination->Add(605);
    kombination->Add(701);
    // HinzufugenEindeutig takes over the combination, whose zones the record writes separated by
    // spaces.
    fahrt->Tarifdaten.ZeitTarifDaten.TarifzonenKombinationen.HinzufugenEindeutig(std::move(kombination));
    const auto d = Datensatz();
    const std::string e = "TARIFDATEN_EINZELTARIFDATEN_";
    EXPECT_EQ(Wert(d, e + "PREISEUR"), "2.50");
    EXPECT_EQ(Wert(d, e + "PREISEUR_TEXT"), "2,50 EUR");
    EXPECT_EQ(Wert(d, e + "PREISBEREICH_NAME"), "Nahbereich (über 3 Ringe)");
    EXPECT_EQ(Wert(d, e + "PREISBEREICH_NAMELANG"), "Nahbereich (über 3 Ringe hinweg)");
    const std::string z = "TARIFDATEN_ZEITTARIFDATEN_";
    EXPECT_EQ(Wert(d, z + "TARIFZONENKOMBINATIONEN_COUNT"), "1");
    EXPECT_EQ(Wert(d, z + "TARIFZONENKOMBINATIONEN0"), "605 701");
    EXPECT_TRUE(Hat(d, z + "TARIFZONENKOMBINATIONEN0_TARIFZONENANGABEFURZEITKARTEN"));
    EXPECT_EQ(Wert(d, z + "TARIFZONENANZAHL_NAMELANG"), "keine");
    const std::string s = "TARIFDATEN_SCHULERTARIFDATEN_";
    EXPECT_EQ(Wert(d, s + "SCHULERKARTENART_NAMELANG"), "Kreiskarte");
    EXPECT_EQ(Wert(d, s + "TARIFZONENKOMBINATIONEN_COUNT"), "0");
    // The school tariff lists districts 1 and 2 separated by spaces, with their short names in the
    // same order.
    EXPECT_EQ(Wert(d, s + "KREISE"), "1 2");
    EXPECT_EQ(Wert(d, s + "KREISE_NAMEN"), "QS ALW");
    EXPECT_EQ(Wert(d, s + "KREISE_NAMENLANG"), "Quorstadt \"Landkreis Altwald\"");
}

TEST_F(FahrtDatensatz, TextZeilenEndenMitCRLFUndKommenInDieZwischenablage) {
    // Each key is written as KEY=value, and every line, the last included, ends in CRLF.
    const std::string text = FahrtDatensatzText(*fahrt, umgebung);
    EXPECT_EQ(text.rfind("STARTORT_KATEGORIE=1\r\nSTARTORT_KATEGORIE_TEXT=Haltestellen\r\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.find("\r\nTEILFAHRTEN0_TFSTARTHST=1\r\n"), std::string::npos);
    FahrtDatensatzKopieren(*fahrt, umgebung);
    // The clipboard holds the text converted from the ANSI bytes into a QString, so the expected
    // value is converted the same way.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AnsiZuQString(text));
}

TEST_F(FahrtDatensatz, KopienDerTeilfahrtenGebenDenselbenDatensatz) {
    const std::string original = FahrtDatensatzText(*fahrt, umgebung);
    // A clone copies every leg at once (Kopie); Assign overwrites every value of a leg already in use.
    auto klon = fahrt->Clone();
    EXPECT_EQ(FahrtDatensatzText(*klon, umgebung), original);
    // Each leg overwritten with the other one gives the record of the journey whose legs trade places.
    auto ueberschrieben = fahrt->Clone();
    auto getauscht = fahrt->Clone();
    // Swapping the two leg pointers of a second clone gives the reference for the overwritten
    // journey.
    getauscht->TeilFahrten.Exchange(0, 1);
    for (int i = 0; i < 2; ++i) {
        TTeilFahrt& teil = *ueberschrieben->TeilFahrten[i];
        teil.Assign(*fahrt->TeilFahrten[1 - i]);
        // Assigning a leg to itself must leave it unchanged.
        teil.Assign(teil);
    }
    EXPECT_EQ(FahrtDatensatzText(*ueberschrieben, umgebung), FahrtDatensatzText(*getauscht, umgebung));
    EXPECT_NE(FahrtDatensatzText(*ueberschrieben, umgebung), original);
    // Assigning each leg its own original back restores the first record.
    for (int i = 0; i < 2; ++i) ueberschrieben->TeilFahrten[i]->Assign(*fahrt->TeilFahrten[i]);
    EXPECT_EQ(FahrtDatensatzText(*ueberschrieben, umgebung), original);

    // The copies own their intermediate stops and destinations.
    TTeilFahrt& erste = *fahrt->TeilFahrten[0];
    // Changing an intermediate stop, an intermediate destination and the line of the original
    // changes its record but neither copy's, so neither copy shares those lists with it.
    erste.TFZwischenhalte[0]->ZHZeit = 2359;
    erste.TFZwischenZiele.Put(0, 6);
    erste.TFLinie = "R8";
    EXPECT_NE(FahrtDatensatzText(*fahrt, umgebung), original);
    EXPECT_EQ(FahrtDatensatzText(*klon, umgebung), original);
    EXPECT_EQ(FahrtDatensatzText(*ueberschrieben, umgebung), original);
}

TEST(Zwischenhalte, KopieUndAssignLassenFehlendeHalteAus) {
    TZwischenhalte halte;
    auto halt = std::make_unique<TZwischenhalt>();
    halt->ZHHSt = 4;
    halt->ZHFahrzeugWechselText = "Wagenwechsel";
    halte.Add(std::move(halt));
    // A null entry sits between the two stops.
    halte.Add(static_cast<TZwischenhalt*>(nullptr));
    halte.Add(std::make_unique<TZwischenhalt>());
    // Both the copy constructor and assignment drop the null entry, leaving two: the copied stop
    // and the empty third one (ZHHSt 0).
    TZwischenhalte kopie(halte);
    TZwischenhalte zugewiesen;
    // A prior entry shows that assignment replaces the contents instead of appending to them.
    zugewiesen.Add(std::make_unique<TZwischenhalt>());
    zugewiesen = halte;
    for (const TZwischenhalte* liste : {&kopie, &zugewiesen}) {
        ASSERT_EQ(liste->Count(), 2);
        // Different pointers show that each entry is a fresh copy.
        EXPECT_NE(liste->GetItem(0), halte.GetItem(0));
        EXPECT_EQ(liste->GetItem(0)->ZHHSt, 4);
        EXPECT_EQ(liste->GetItem(0)->ZHFahrzeugWechselText, "Wagenwechsel");
        EXPECT_EQ(liste->GetItem(1)->ZHHSt, 0);
    }
}
