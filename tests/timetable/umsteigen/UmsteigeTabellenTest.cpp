// The stop table HALTSTEL.TAB and the line table LINIEN.TAB: reading (also damaged files), lookups, the
// CSV export with its combined headways, and the temporary footpath lines F998 / F999 in the stop table,
// the line table and the stops' line lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/umsteigen/LinienTabelle.h"
#include "timetable/umsteigen/TemporaereFusswege.h"

namespace {

// ---- writers of the binary files ----

void Int16(std::string& s, int wert) {
    // Writes the value little-endian in two bytes in two's complement, e.g. -2 as FE FF and 0xFFFF
    // as FF FF.
    s += static_cast<char>(wert & 0xFF);
    s += static_cast<char>((wert >> 8) & 0xFF);
}

// A six-byte name field: a length byte, then the name padded with zero bytes to five characters,
// so a name may have at most five characters.
void Name(std::string& s, const std::string& name) {
    s += static_cast<char>(name.size());
    s += name;
    s.append(5 - name.size(), '\0');
}

// Hour masks as 12 bytes: types 1, 2, 3.
using Masken = std::vector<std::uint8_t>;
// Twelve bytes are four per day type, 32 hour bits each.
const Masken KeineStunden(12, 0);

// The record tail is four 16-bit headways (8 bytes) followed by the 12 mask bytes, 20 bytes in
// all.
void Tail(std::string& s, const std::vector<int>& takte, const Masken& masken) {
    for (int t : takte) Int16(s, t);
    for (std::uint8_t b : masken) s += static_cast<char>(b);
}

// One HALTSTEL.TAB record.
std::string HStRecord(int hst, const std::string& linie = "", int vm = 0,
                      const std::vector<int>& takte = {0, 0, 0, 0}, const Masken& masken = KeineStunden) {
    // Stop number (2), name field (6), mode (1) and tail (20) make 29 bytes; with the defaults it
    // gives the record that opens a stop.
    std::string s;
    Int16(s, hst);
    Name(s, linie);
    s += static_cast<char>(vm);
    Tail(s, takte, masken);
    return s;
}

// One LINIEN.TAB transfer-line record.
std::string UmstRecord(const std::string& linie, int vm, int umstHSt, const std::vector<int>& takte,
                       const Masken& masken) {
    // Name field (6), mode (1), transfer stop (2) and tail (20) also make 29 bytes, and the name
    // length byte is the record's first byte.
    std::string s;
    Name(s, linie);
    s += static_cast<char>(vm);
    Int16(s, umstHSt);
    Tail(s, takte, masken);
    return s;
}

// One LINIEN.TAB entry head followed by the records.
std::string LinEintrag(const std::string& linie, int vm, int fahrzeit, int gewicht,
                       const std::vector<std::string>& records, int anzahl = -1) {
    // The head is 13 bytes: name field, mode, travel time, weight and record count; passing anzahl
    // writes a count that differs from the records that follow.
    std::string s;
    Name(s, linie);
    s += static_cast<char>(vm);
    Int16(s, fahrzeit);
    Int16(s, gewicht);
    Int16(s, anzahl >= 0 ? anzahl : static_cast<int>(records.size()));
    for (const auto& r : records) s += r;
    return s;
}

// Masks with the bits of the given hours in the type (1..3).
Masken MitStunden(int vtag, const std::vector<int>& stunden) {
    // Sets bit h % 8 of byte 4 * (type - 1) + h / 8; e.g. type 3, hour 31 sets bit 7 of byte 11,
    // and hour 9 sets bit 1 of byte 9.
    Masken m(12, 0);
    for (int h : stunden)
        m[static_cast<std::size_t>(4 * (vtag - 1) + h / 8)] |= static_cast<std::uint8_t>(1 << (h % 8));
    return m;
}

// A readable snapshot of the stop table, to compare states.
std::string Abbild(const THaltestellenTabelle& tab) {
    // One line per entry: the stop number, then for each line its name, mode, first headway and
    // all twelve mask bytes, so any change to the table gives a different string.
    std::string s;
    for (int i = 0; i < tab.Count(); ++i) {
        const THStTabEintrag& e = *tab.Items(i);
        s += std::to_string(e.HStNummer) + ":";
        for (int k = 0; k < e.Linien.Count(); ++k) {
            const THStTabBedLinie& l = *e.Linien.Items(k);
            s += " " + l.Linie + "/" + std::to_string(l.Verkehrsmittel) + "/" + std::to_string(l.Takt[0]);
            for (const auto& m : l.Stunden)
                for (auto b : m) s += "." + std::to_string(b);
        }
        s += "\n";
    }
    return s;
}

std::string LinienText(const THaltestelle* hst) {
    if (!hst->Linien) return "<none>";
    return hst->Linien->CommaText();
}

// A small network: stops 1..6 with their line lists; HALTSTEL.TAB and LINIEN.TAB for it.
struct UmsteigeNetz {
    UmsteigeNetz() {
        tmp.Schreiben("HALT_1", "1;;Anger;;;1,2\r\n2;;Bahnhof;;;2\r\n3;;Dorf\r\n4;;Eck;;;5\r\n5;;Feld\r\n");
        haltestellen.LoadFromFile(tmp.Text() + "HALT_?");
        const Masken tag = MitStunden(1, {6, 7, 8});
        tmp.Schreiben("HALTSTEL.TAB", HStRecord(1) + HStRecord(1, "1", 11, {10, 20, 30, 3200}, tag) +
                                          HStRecord(1, "2", 5, {15, 15, 30, 3200}, tag) + HStRecord(2) +
                                          HStRecord(2, "2", 5, {15, 15, 30, 3200}, tag));
        tmp.Schreiben("LINIEN.TAB",
                      "LT03" + LinEintrag("1", 11, 20, 8, {UmstRecord("2", 5, 1, {15, 15, 30, 3200}, tag)}) +
                          LinEintrag("2", 5, 25, 4, {UmstRecord("1", 11, 1, {10, 20, 30, 3200}, tag)}) +
                          LinEintrag("5", 11, 30, 4, {}));
        hstTab.LoadFromFile(tmp.Text() + "HALTSTEL.TAB");
        linTab.LoadFromFile(tmp.Text() + "LINIEN.TAB");
    }
    // Place near stop 1 (lines 1, 2; walk 5) and stop 3 (no table entry, line 3; walk 12).
    void OrtFuellen(TOrtsHaltestellen& ort) const {
        auto a = std::make_unique<TOrtsHaltestelle>();
        a->Nummer = 1;
        a->Fussweg = 5;
        a->Linien.Add("2");
        a->Linien.Add("3");
        ort.Add(std::move(a));
        auto b = std::make_unique<TOrtsHaltestelle>();
        b->Nummer = 3;
        b->Fussweg = 12;
        b->Linien.Add("1");
        ort.Add(std::move(b));
    }
    TempOrdner tmp;
    THaltestellen haltestellen;
    THaltestellenTabelle hstTab;
    TLinienTabelle linTab;
};

}  // namespace

// ---- HALTSTEL.TAB ----

TEST(HaltestellenTabelle, OeffnenderDatensatzUndLinienJeHaltestelle) {
    TempOrdner tmp;
    const Masken so = MitStunden(3, {0, 9, 31});
    // The first record of stop 5 opens the stop, so its line X does not count; stop 7 has nothing
    // but its opening record.
    tmp.Schreiben("haltstel.tab", HStRecord(5, "X", 1, {1, 1, 1, 1}) +
                                      HStRecord(5, "1", 11, {10, 20, 30, 3200}, so) +
                                      HStRecord(5, "200", 4, {60, 60, 120, 3200}) + HStRecord(7, "Y"));
    THaltestellenTabelle tab;
    tab.LoadFromFile(tmp.Text() + "HALTSTEL.TAB");  // found whatever the letter case

    ASSERT_EQ(tab.Count(), 1);  // stop 7 has no serving line
    EXPECT_EQ(tab.FindEintrag(7), nullptr);
    const THStTabEintrag* e = tab.FindEintrag(5);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Linien.Count(), 2);
    const THStTabBedLinie& l = *e->Linien.Items(0);
    EXPECT_EQ(l.HStNummer, 5);
    EXPECT_EQ(l.Linie, "1");
    EXPECT_EQ(l.Verkehrsmittel, 11);
    EXPECT_EQ(l.Takt, (TTakte{10, 20, 30, 3200}));
    // Only set bits answer true: hour 8 and day type 1 have none, and hour 32 lies past the 32
    // hours of a mask.
    for (int h : {0, 9, 31}) EXPECT_TRUE(l.BedientInStunde(3, h)) << h;
    EXPECT_FALSE(l.BedientInStunde(3, 8));
    EXPECT_FALSE(l.BedientInStunde(1, 9));
    EXPECT_FALSE(l.BedientInStunde(3, 32));
    EXPECT_EQ(e->Linien.Items(1)->Linie, "200");
    EXPECT_EQ(e->Linien.IndexOf("200"), 1);
    // Names must match exactly, so 20 is not found through 200.
    EXPECT_EQ(e->Linien.Find("20"), nullptr);

    // GetLinien replaces the list's contents: alt is gone after the first call, and a stop without
    // an entry leaves the list empty.
    TMyStringList linien;
    linien.Add("alt");
    tab.GetLinien(5, linien);
    EXPECT_EQ(linien.GetCommaText(), "1,200");
    tab.GetLinien(7, linien);
    EXPECT_TRUE(linien.IsEmpty());

    // Emptying the table empties its index too.
    tab.Clear();
    EXPECT_EQ(tab.FindEintrag(5), nullptr);
}

TEST(HaltestellenTabelle, GetrennteDatensaetzeEinerHaltestelleGebenZweiEintraege) {
    TempOrdner tmp;
    // Stop 5 comes in two blocks split by stop 6; they are kept as two entries, not merged.
    tmp.Schreiben("HALTSTEL.TAB", HStRecord(5) + HStRecord(5, "1") + HStRecord(6) + HStRecord(6, "9") +
                                      HStRecord(5) + HStRecord(5, "2"));
    THaltestellenTabelle tab;
    tab.LoadFromFile(tmp.Text() + "HALTSTEL.TAB");
    ASSERT_EQ(tab.Count(), 3);
    EXPECT_EQ(tab.FindEintrag(5), tab.Items(0));  // lookups find the first
    EXPECT_EQ(tab.FindEintrag(5)->Linien.Items(0)->Linie, "1");
}

TEST(HaltestellenTabelle, BeschaedigteDateiGibtEInOutErrorUndLeereTabelle) {
    struct Fall {
        const char* name;
        std::string bytes;
    };
    // Offset 2 of the second record, right after its 16-bit stop number, holds the name length
    // byte.
    std::string langerName = HStRecord(5) + HStRecord(5, "1");
    langerName[TabRecordGroesse + 2] = 6;  // length byte beyond five characters
    // A record cut after 20 of its 29 bytes, a file of one byte, and a name length of six each
    // make the file unreadable.
    const std::vector<Fall> faelle = {
        {"abgeschnitten", HStRecord(5) + HStRecord(5, "1").substr(0, 20)},
        {"nur ein Byte", std::string(1, '\x05')},
        {"Namenslaenge", langerName},
    };
    for (const auto& fall : faelle) {
        TempOrdner tmp;
        tmp.Schreiben("HALTSTEL.TAB", HStRecord(5) + HStRecord(5, "1"));
        THaltestellenTabelle tab;
        tab.LoadFromFile(tmp.Text() + "HALTSTEL.TAB");  // a good file first, so emptying shows
        ASSERT_NE(tab.FindEintrag(5), nullptr);
        try {
            tmp.Schreiben("HALTSTEL.TAB", fall.bytes);
            tab.LoadFromFile(tmp.Text() + "HALTSTEL.TAB");
            ADD_FAILURE() << fall.name << ": no error";
        } catch (const EInOutError& e) {
            EXPECT_NE(e.DateiName.find("HALTSTEL.TAB"), std::string::npos) << fall.name;
        }
        // After a failed load, the entries of the earlier good file are gone from both the list
        // and the lookup index.
        EXPECT_EQ(tab.Count(), 0) << fall.name;
        EXPECT_EQ(tab.FindEintrag(5), nullptr) << fall.name;
    }
}

TEST(HaltestellenTabelle, FehlendeDateiGibtEInOutError) {
    TempOrdner tmp;
    THaltestellenTabelle tab;
    EXPECT_THROW(tab.LoadFromFile(tmp.Text() + "HALTSTEL.TAB"), EInOutError);
    TLinienTabelle lin;
    EXPECT_THROW(lin.LoadFromFile(tmp.Text() + "LINIEN.TAB"), EInOutError);
}

TEST(HaltestellenTabelle, KombinierterTakt) {
    struct Fall {
        std::vector<std::int32_t> takte;
        int erwartet;
    };
    // Headways combine as the reciprocal of the summed frequencies: 10 and 15 give 1 / (1/10 +
    // 1/15) = 6, and 5 and 20 give 4. Values of 0, 3200 and 5000 add nothing, and with none left
    // the result is 999. Eight headways of 4 give 0.5, rounded to the even 0.
    const std::vector<Fall> faelle = {
        {{10, 15}, 6}, {{10, 3200}, 10}, {{3200, 5000}, 999},           {{}, 999},
        {{0, 0}, 999}, {{0, 20}, 20},    {{4, 4, 4, 4, 4, 4, 4, 4}, 0}, {{5, 20}, 4},
        {{2, 2}, 1},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(KombinierterTakt(fall.takte), fall.erwartet) << fall.takte.size();
    // 1 / (4 / 5) = 1.25 gives 1; 1 / (2 / 5) = 2.5 goes to the even neighbour 2.
    EXPECT_EQ(KombinierterTakt(std::vector<std::int32_t>{5, 5, 5, 5}), 1);
    EXPECT_EQ(KombinierterTakt(std::vector<std::int32_t>{5, 5}), 2);  // 2.5
}

TEST(HaltestellenTabelle, CsvExport) {
    UmsteigeNetz netz;
    TempOrdner tmp;
    // Stop 3 runs only on day type 3, so MF and SA show -; its SVZ headways 40 and 60 combine to
    // 24, and the name N 1 is quoted for its space. For stop 1, HVZ 10 and 15 give 6, NVZ 20 and
    // 15 give 8.57, rounded to 9, and SVZ 30 beside 3200 gives 30.
    tmp.Schreiben("HALTSTEL.TAB",
                  HStRecord(3) + HStRecord(3, "N 1", 12, {3200, 3200, 40, 3200}, MitStunden(3, {23})) +
                      HStRecord(3, "N2", 12, {3200, 3200, 60, 3200}, MitStunden(3, {1})) + HStRecord(1) +
                      HStRecord(1, "1", 11, {10, 20, 30, 3200}, MitStunden(1, {6})) +
                      HStRecord(1, "2", 5, {15, 15, 3200, 3200}, MitStunden(2, {6})));
    THaltestellenTabelle tab;
    tab.LoadFromFile(tmp.Text() + "HALTSTEL.TAB");
    // Rows follow the table order, stop 3 before stop 1, and the names come from the stop list
    // passed in.
    tab.SaveAsCSV(tmp.Text() + "hst.csv", &netz.haltestellen);
    EXPECT_EQ(tmp.Lesen("hst.csv"),
              "NUMMER;NAME;LINIEN;MF;SA;SO;TAKT_HVZ;TAKT_NVZ;TAKT_SVZ;TAKT_AVZ\r\n"
              "3;Dorf;'N 1' N2;-;-;SO;999;999;24;999\r\n"
              "1;Anger;1 2;MF;SA;-;6;9;30;999\r\n");
}

// ---- LINIEN.TAB ----

TEST(LinienTabelle, LesenUndFindLinie) {
    TempOrdner tmp;
    const Masken m = MitStunden(2, {10, 11});
    // Two entries are named 7; the transfer to 8 is at stop -2, stored as a signed 16-bit value.
    tmp.Schreiben("LINIEN.TAB", "LT03" +
                                    LinEintrag("7", 11, 20, 8,
                                               {UmstRecord("S1", 2, 300, {10, 20, 30, 40}, m),
                                                UmstRecord("8", 11, -2, {5, 5, 5, 5}, m)}) +
                                    LinEintrag("S1", 2, 15, 4, {}) + LinEintrag("7", 12, 1, 1, {}));
    TLinienTabelle tab;
    tab.LoadFromFile(tmp.Text() + "LINIEN.TAB");
    ASSERT_EQ(tab.Count(), 3);
    const TLinTabEintrag* e = tab.FindLinie("7");
    ASSERT_EQ(e, tab.Items(0));  // the first entry of the name
    EXPECT_EQ(e->Verkehrsmittel, 11);
    EXPECT_EQ(e->Fahrzeit, 20);
    EXPECT_EQ(e->Gewicht, 8);
    ASSERT_EQ(e->UmstLinien.Count(), 2);
    EXPECT_EQ(e->UmstLinien.GetLinie(0), "S1");
    EXPECT_EQ(e->UmstLinien.GetVerkehrsmittel(0), 2);
    EXPECT_EQ(e->UmstLinien.GetUmsteigeHSt(0), 300);
    EXPECT_EQ(e->UmstLinien.GetUmsteigeHSt(1), -2);
    EXPECT_EQ(e->UmstLinien.GetTakt(0), (TTakte{10, 20, 30, 40}));
    // The arguments are record index, day type and hour: record 0 runs only in hours 10 and 11 of
    // day type 2.
    EXPECT_TRUE(e->UmstLinien.BedientInStunde(1, 2, 11));
    EXPECT_FALSE(e->UmstLinien.BedientInStunde(1, 1, 11));
    EXPECT_EQ(e->UmstLinien.IndexOfLinie("8"), 1);
    // IndexOfLinie needs the whole name, so S does not find S1.
    EXPECT_EQ(e->UmstLinien.IndexOfLinie("S"), -1);
    EXPECT_EQ(tab.FindLinie("S1")->UmstLinien.Count(), 0);
    EXPECT_EQ(tab.FindLinie("9"), nullptr);

    // Freeing entries keeps the index current: the next entry of the name answers.
    tab.FreeAndDelete(0);
    EXPECT_EQ(tab.FindLinie("7"), tab.Items(1));
    EXPECT_EQ(tab.FindLinie("7")->Verkehrsmittel, 12);
    tab.Clear();
    EXPECT_EQ(tab.FindLinie("S1"), nullptr);
}

TEST(LinienTabelle, FalscheKennungGibtFormatmeldung) {
    // A wrong identifier, a file too short to hold one, and an empty file all give the same format
    // message.
    for (const std::string& bytes :
         {std::string("LT02") + LinEintrag("1", 1, 1, 1, {}), std::string("LT"), std::string()}) {
        TempOrdner tmp;
        tmp.Schreiben("LINIEN.TAB", bytes);
        TLinienTabelle tab;
        try {
            tab.LoadFromFile(tmp.Text() + "LINIEN.TAB");
            ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Grund, "Linientabelle hat ungültiges Format.");
            EXPECT_NE(e.DateiName.find("LINIEN.TAB"), std::string::npos);
        }
        EXPECT_EQ(tab.Count(), 0);
    }
}

TEST(LinienTabelle, BeschaedigteDateiGibtEInOutErrorOhneEintraege) {
    const std::string gut = LinEintrag("1", 11, 1, 1, {UmstRecord("2", 5, 1, {1, 1, 1, 1}, KeineStunden)});
    // Offset 17 lies past the 4 identifier bytes and the 13-byte entry head, at the first byte of
    // the transfer record.
    std::string langerName = "LT03" + gut;
    langerName[4 + 13] = 9;  // name length of the transfer record
    // The cut head keeps 7 of its 13 bytes, and the cut record keeps the head and 10 of its 29
    // bytes; the count of 3 promises two records that are not there, and 0xFFFF is written as FF
    // FF.
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"Kopf abgeschnitten", "LT03" + gut + gut.substr(0, 7)},
        {"Record abgeschnitten", "LT03" + gut + gut.substr(0, 13 + 10)},
        {"Zaehler zu gross",
         "LT03" + LinEintrag("1", 11, 1, 1, {UmstRecord("2", 5, 1, {1, 1, 1, 1}, KeineStunden)}, 3)},
        {"Zaehler negativ", "LT03" + LinEintrag("1", 11, 1, 1, {}, 0xFFFF)},
        {"Namenslaenge", langerName},
    };
    for (const auto& [name, bytes] : faelle) {
        TempOrdner tmp;
        tmp.Schreiben("LINIEN.TAB", bytes);
        TLinienTabelle tab;
        try {
            tab.LoadFromFile(tmp.Text() + "LINIEN.TAB");
            ADD_FAILURE() << name << ": no error";
        } catch (const EInOutError& e) {
            EXPECT_NE(e.DateiName.find("LINIEN.TAB"), std::string::npos) << name;
        }
        // Whatever the damage, no partial entries remain.
        EXPECT_EQ(tab.Count(), 0) << name;
        EXPECT_EQ(tab.FindLinie("1"), nullptr) << name;
    }
}

TEST(LinienTabelle, EintragKopierenUndLeeren) {
    UmsteigeNetz netz;
    TLinTabEintrag kopie;
    kopie.Assign(*netz.linTab.FindLinie("1"));
    EXPECT_EQ(kopie.Linie, "1");
    EXPECT_EQ(kopie.Fahrzeit, 20);
    ASSERT_EQ(kopie.UmstLinien.Count(), 1);
    EXPECT_EQ(kopie.UmstLinien.GetLinie(0), "2");
    // Clear empties the copy's name, mode and transfer lines.
    kopie.Clear();
    EXPECT_EQ(kopie.Linie, "");
    EXPECT_EQ(kopie.Verkehrsmittel, 0);
    EXPECT_EQ(kopie.UmstLinien.Count(), 0);
    EXPECT_EQ(netz.linTab.FindLinie("1")->UmstLinien.Count(), 1);  // the source is untouched
}

TEST(LinienTabelle, EigenheitenAusDenLiniengruppen) {
    UmsteigeNetz netz;
    netz.linTab.TemporarenFusswegAnlegen("F998", nullptr);  // temporary entries get no record
    TBesondereLinien gruppen;
    gruppen.Aussenlinien.Add("1");
    gruppen.SchnelleLinien.Add("1");
    gruppen.ZentraleLinien.Add("5");
    auto v = std::make_unique<TVerbindungsLinie>();
    v->Linien1.Add("1");
    v->Verbinder.Add("2");
    v->Linien2.Add("5");
    gruppen.Verbindungslinien.Add(std::move(v));
    auto z = std::make_unique<TZubringerlinie>();
    z->Zubringer.Add("5");
    z->Linien.Add("1");
    gruppen.Zubringerlinien.Add(std::move(z));

    TLinienEigenheiten eigenheiten;
    eigenheiten.Aufbauen(&netz.linTab, &gruppen);
    ASSERT_EQ(eigenheiten.Count(), 3);
    struct Fall {
        const char* linie;
        int flags;
        int vm;
    };
    for (const Fall& f : {Fall{"1", 1 + 8, 11}, Fall{"2", 2, 5}, Fall{"5", 4 + 16, 11}}) {
        const TLinienEigenheit* e = eigenheiten.FindLinie(f.linie);
        ASSERT_NE(e, nullptr) << f.linie;
        EXPECT_EQ(e->Flags, f.flags) << f.linie;
        EXPECT_EQ(e->Verkehrsmittel, f.vm) << f.linie;
    }
    EXPECT_EQ(eigenheiten.FindLinie("F998"), nullptr);

    // Without groups nothing is built, and the earlier properties are dropped.
    eigenheiten.Aufbauen(&netz.linTab, nullptr);
    EXPECT_EQ(eigenheiten.Count(), 0);
}

// ---- temporary footpaths ----

TEST(TemporaererFussweg, StopListe) {
    UmsteigeNetz netz;
    TOrtsHaltestellen ort;
    netz.OrtFuellen(ort);
    THaltestelle* anger = netz.haltestellen.GetHaltestelle(1);
    THaltestelle* dorf = netz.haltestellen.GetHaltestelle(3);
    ASSERT_EQ(LinienText(anger), "1,2");
    ASSERT_EQ(LinienText(dorf), "<none>");

    // Each footpath appends its name, then those of the place's lines for that stop that the list
    // lacks, then # as a marker: Anger gains 3 but not 2, and Dorf gets a new list.
    TemporareLinieEintragen(netz.haltestellen, "F998", &ort);
    EXPECT_EQ(LinienText(anger), "1,2,F998,3,#");
    EXPECT_EQ(LinienText(dorf), "F998,1,#");
    TemporareLinieEintragen(netz.haltestellen, "F999", &ort);
    EXPECT_EQ(LinienText(anger), "1,2,F998,3,#,F999,#");

    TemporareLinieEntfernen(netz.haltestellen, "F998");
    EXPECT_EQ(LinienText(anger), "1,2,F999,#");
    TemporareLinieEntfernen(netz.haltestellen, "F999");
    EXPECT_EQ(LinienText(anger), "1,2");
    EXPECT_EQ(LinienText(dorf), "<none>");  // created and freed again

    // An empty name does nothing.
    TemporareLinieEintragen(netz.haltestellen, "", &ort);
    EXPECT_EQ(LinienText(anger), "1,2");
}

TEST(TemporaererFussweg, OrtMitDoppelterHaltestelleWirdGanzEntfernt) {
    UmsteigeNetz netz;
    TOrtsHaltestellen ort;
    netz.OrtFuellen(ort);
    netz.OrtFuellen(ort);  // every stop twice
    TemporareLinieEintragen(netz.haltestellen, "F998", &ort);
    // One removal still clears both stops completely.
    TemporareLinieEntfernen(netz.haltestellen, "F998");
    EXPECT_EQ(LinienText(netz.haltestellen.GetHaltestelle(1)), "1,2");
    EXPECT_EQ(LinienText(netz.haltestellen.GetHaltestelle(3)), "<none>");
}

TEST(TemporaererFussweg, HaltestellenTabelle) {
    UmsteigeNetz netz;
    TOrtsHaltestellen ort;
    netz.OrtFuellen(ort);
    const std::string vorher = Abbild(netz.hstTab);

    // Creates the pseudo stop 32001 and adds F998 to the existing entry of stop 1; stop 3 has no
    // entry, and stop 2 is not in the place.
    netz.hstTab.TemporarenFusswegEintragen(32001, "F998", &ort);
    const THStTabEintrag* pseudo = netz.hstTab.FindEintrag(32001);
    ASSERT_NE(pseudo, nullptr);
    ASSERT_EQ(pseudo->Linien.Count(), 1);
    for (const THStTabBedLinie* l :
         {pseudo->Linien.Items(0), netz.hstTab.FindEintrag(1)->Linien.Find("F998")}) {
        // Both are a footpath (mode 14) with zero headways that runs in every hour of all three
        // day types.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Linie, "F998");
        EXPECT_EQ(l->Verkehrsmittel, 14);
        EXPECT_EQ(l->Takt, (TTakte{0, 0, 0, 0}));
        for (int vtag = 1; vtag <= 3; ++vtag)
            for (int h = 0; h < 32; ++h) EXPECT_TRUE(l->BedientInStunde(vtag, h));
    }
    EXPECT_EQ(pseudo->Linien.Items(0)->HStNummer, 32001);
    EXPECT_EQ(netz.hstTab.FindEintrag(3), nullptr);  // a nearby stop without entry gets none
    EXPECT_EQ(netz.hstTab.FindEintrag(2)->Linien.Find("F998"), nullptr);

    netz.hstTab.TemporarenFusswegEintragen(32002, "F999", &ort);
    // Entering the same line again replaces it instead of doubling it.
    netz.hstTab.TemporarenFusswegEintragen(32001, "F998", &ort);
    EXPECT_EQ(netz.hstTab.FindEintrag(1)->Linien.Count(), 4);

    netz.hstTab.TemporarenFusswegEntfernen("F998");
    netz.hstTab.TemporarenFusswegEntfernen("F999");
    // Removing both footpaths restores the table exactly and drops the pseudo entries.
    EXPECT_EQ(Abbild(netz.hstTab), vorher);
    EXPECT_EQ(netz.hstTab.FindEintrag(32001), nullptr);
    EXPECT_EQ(netz.hstTab.FindEintrag(1), netz.hstTab.Items(0));
}

TEST(TemporaererFussweg, LinienTabelle) {
    UmsteigeNetz netz;
    TOrtsHaltestellen ort;
    netz.OrtFuellen(ort);
    const TLinTabEintrag* tabelle1 = netz.linTab.FindLinie("1");
    const TLinTabEintrag* tabelle2 = netz.linTab.FindLinie("2");

    // The footpath entry gets mode 14 and lists the lines of the nearby stops as its transfer
    // lines.
    netz.linTab.TemporarenFusswegAnlegen("F998", &ort);
    const TLinTabEintrag* fuss = netz.linTab.FindLinie("F998");
    ASSERT_NE(fuss, nullptr);
    EXPECT_EQ(fuss->Verkehrsmittel, 14);
    EXPECT_EQ(fuss->Fahrzeit, 7);
    EXPECT_EQ(fuss->Gewicht, 2);
    // The lines of the nearby stops, each once, in order of first appearance.
    ASSERT_EQ(fuss->UmstLinien.Count(), 3);
    EXPECT_EQ(fuss->UmstLinien.GetLinie(0), "2");
    EXPECT_EQ(fuss->UmstLinien.GetLinie(1), "3");
    EXPECT_EQ(fuss->UmstLinien.GetLinie(2), "1");
    // Its transfer records have stop 0, zero headways and every hour set.
    EXPECT_EQ(fuss->UmstLinien.GetUmsteigeHSt(0), 0);
    EXPECT_EQ(fuss->UmstLinien.GetTakt(0), (TTakte{0, 0, 0, 0}));
    EXPECT_EQ(fuss->UmstLinien.GetStunden(0), VolleStundenMasken());

    // Lines of the table that meet the footpath are shadowed by copies listing it; line 3 has no entry.
    const TLinTabEintrag* kopie1 = netz.linTab.FindLinie("1");
    // The lookup for 1 now gives a copy with F998 appended, while the original keeps its one
    // transfer line.
    ASSERT_NE(kopie1, tabelle1);
    ASSERT_EQ(kopie1->UmstLinien.Count(), 2);
    EXPECT_EQ(kopie1->UmstLinien.GetLinie(1), "F998");
    EXPECT_EQ(kopie1->UmstLinien.GetVerkehrsmittel(1), 14);
    EXPECT_EQ(tabelle1->UmstLinien.Count(), 1);
    EXPECT_EQ(netz.linTab.FindLinie("3"), nullptr);
    EXPECT_EQ(netz.linTab.FindLinie("5"), netz.linTab.Items(2));  // not near the place

    // A second footpath builds on the first copy.
    netz.linTab.TemporarenFusswegAnlegen("F999", &ort);
    const TLinTabEintrag* kopie2 = netz.linTab.FindLinie("2");
    // The copy of 2 made for F998 gets F999 appended, giving 1, F998 and F999.
    ASSERT_EQ(kopie2->UmstLinien.Count(), 3);
    EXPECT_EQ(kopie2->UmstLinien.GetLinie(1), "F998");
    EXPECT_EQ(kopie2->UmstLinien.GetLinie(2), "F999");
    EXPECT_EQ(netz.linTab.TemporareEintraege().Count(), 4);  // F998, F999, copies of 1 and 2

    // Deleting the temporary entries makes the lookups find the original entries again, which kept
    // their own transfer lists.
    netz.linTab.TemporareEintraegeLoeschen();
    EXPECT_EQ(netz.linTab.FindLinie("1"), tabelle1);
    EXPECT_EQ(netz.linTab.FindLinie("2"), tabelle2);
    EXPECT_EQ(netz.linTab.FindLinie("F998"), nullptr);
    EXPECT_EQ(tabelle2->UmstLinien.Count(), 1);
}

TEST(TemporaererFussweg, AlleDreiStrukturenKehrenZurueck) {
    UmsteigeNetz netz;
    TOrtsHaltestellen start;
    netz.OrtFuellen(start);
    TOrtsHaltestellen ziel;
    auto z = std::make_unique<TOrtsHaltestelle>();
    z->Nummer = 2;
    z->Fussweg = 3;
    z->Linien.Add("2");
    ziel.Add(std::move(z));
    const std::string tabVorher = Abbild(netz.hstTab);

    // Two rounds show that, after cleaning up, the same footpaths can be entered again with the
    // same result.
    for (int suche = 0; suche < 2; ++suche) {
        TemporareLinieEintragen(netz.haltestellen, "F998", &start);
        TemporareLinieEintragen(netz.haltestellen, "F999", &ziel);
        netz.hstTab.TemporarenFusswegEintragen(32001, "F998", &start);
        netz.hstTab.TemporarenFusswegEintragen(32002, "F999", &ziel);
        netz.linTab.TemporarenFusswegAnlegen("F998", &start);
        netz.linTab.TemporarenFusswegAnlegen("F999", &ziel);
        EXPECT_EQ(LinienText(netz.haltestellen.GetHaltestelle(2)), "2,F999,#");

        TemporareLinieEntfernen(netz.haltestellen, "F998");
        TemporareLinieEntfernen(netz.haltestellen, "F999");
        netz.hstTab.TemporarenFusswegEntfernen("F998");
        netz.hstTab.TemporarenFusswegEntfernen("F999");
        netz.linTab.TemporareEintraegeLoeschen();

        EXPECT_EQ(LinienText(netz.haltestellen.GetHaltestelle(1)), "1,2");
        EXPECT_EQ(LinienText(netz.haltestellen.GetHaltestelle(2)), "2");
        EXPECT_EQ(LinienText(netz.haltestellen.GetHaltestelle(3)), "<none>");
        EXPECT_EQ(Abbild(netz.hstTab), tabVorher);
        EXPECT_EQ(netz.linTab.FindLinie("2"), netz.linTab.Items(1));
        EXPECT_EQ(netz.linTab.FindLinie("2")->UmstLinien.Count(), 1);
        EXPECT_EQ(netz.linTab.TemporareEintraege().Count(), 0);
    }
}
