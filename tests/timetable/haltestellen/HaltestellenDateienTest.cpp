// The stop side files: coordinates and support points, support-point routes, break points, tariff data,
// stored distances and external master ids, and the coordinate and distance operations of the stop list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/ExterneMasterIDs.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenAbstaende.h"
#include "timetable/haltestellen/HaltestellenBrechpunkte.h"
#include "timetable/haltestellen/HaltestellenKoordinaten.h"
#include "timetable/haltestellen/StutzpunktStrecken.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/linien/Linien.h"

namespace {

// --- fixture writers -----------------------------------------------------------------------------------

std::string Int32(std::int32_t wert) {
    // Writes the value as four bytes with the least significant byte first: 1 gives 01 00 00 00.
    // The value is cast to unsigned first, so -1 gives four 0xFF bytes and never relies on
    // shifting a negative number.
    std::string b;
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return b;
}

// One counted group of a tariff record. Anzahl is written exactly as given and is not tied to the
// size of Werte, so a test can write a count that does not match its values.
struct Gruppe {
    std::int32_t Anzahl;
    std::vector<std::int32_t> Werte;  // filled up with -1 to four
};

// Always 20 bytes: the count, then exactly four value slots. Missing values are padded with -1 and
// any value past the fourth is dropped, so {2, {1, 101}} becomes 2, 1, 101, -1, -1.
std::string GruppeBytes(const Gruppe& g) {
    std::string b = Int32(g.Anzahl);
    for (std::size_t i = 0; i < 4; ++i) b += Int32(i < g.Werte.size() ? g.Werte[i] : -1);
    return b;
}

// One 84-byte record of "HStTarif.dat".
std::string TarifDatensatz(std::int32_t nummer, const Gruppe& bereiche, const Gruppe& zonen,
                           const Gruppe& ringe, const Gruppe& kreise) {
    // 4 bytes of number plus four groups of 20 bytes gives the 84 bytes of a record.
    return Int32(nummer) + GruppeBytes(bereiche) + GruppeBytes(zonen) + GruppeBytes(ringe) +
           GruppeBytes(kreise);
}

// The header is as long as one record: the format number, then 80 filler bytes.
std::string TarifKopf(std::int32_t format) {
    return Int32(format) + std::string(80, '\xAB');
}

// One 16-byte record of "HStAbst.dat".
std::string AbstandDatensatz(char buchstabe, std::int32_t von, std::int32_t nach, std::int32_t entfernung) {
    // Letter, three filler bytes, then from-stop, to-stop and distance, each as a 4-byte value: 1
    // + 3 + 12 = 16 bytes.
    return std::string(1, buchstabe) + std::string(3, '\x7F') + Int32(von) + Int32(nach) + Int32(entfernung);
}

// Only the first byte carries the format, as one unsigned byte. The other 15 bytes are filler, so
// AbstandKopf(2) differs from AbstandKopf(1) only in that byte.
std::string AbstandKopf(std::uint8_t format) {
    std::string kopf(16, 'x');
    kopf[0] = static_cast<char>(format);
    return kopf;
}

// One route record of "StutzPkt.dat".
std::string StreckenDatensatz(const std::string& linien, const std::vector<std::int32_t>& punkte) {
    // The length of the line-key text is stored as one byte, followed by the text, the point count
    // as a 4-byte value and the points. For example, ("12", {7, 950, 8}) gives 1 + 2 + 4 + 12 = 19
    // bytes. An empty key with no points gives a record with a zero length and a zero count.
    std::string b(1, static_cast<char>(linien.size()));
    b += linien + Int32(static_cast<std::int32_t>(punkte.size()));
    for (auto p : punkte) b += Int32(p);
    return b;
}

// The line list of the tests, set as the global one while it lives: U1 is mode 1, S3 mode 2, F1 mode 14;
// every other line is unknown and so mode 11.
struct TestLinien {
    // The list is filled completely before the global pointer is switched to it, so lookups never
    // see a half-built list.
    TestLinien() {
        for (auto [name, modus] :
             std::vector<std::pair<std::string, int>>{{"U1", 1}, {"S3", 2}, {"F1", 14}}) {
            auto rec = std::make_unique<TLinienlisteRec>();
            rec->LINIE = name;
            rec->EXTLIN = name;
            rec->VMITTEL = static_cast<std::uint8_t>(modus);
            liste.LinieHinzufugen(std::move(rec));
        }
        // The previous global list is kept so that the destructor can put it back. Nested or
        // following tests then see what they saw before.
        alt = Linienliste;
        Linienliste = &liste;
    }
    ~TestLinien() { Linienliste = alt; }
    // The global points at this object's own member liste. A copy would leave two objects
    // restoring the same pointer, and the global could end up pointing at a destroyed list.
    TestLinien(const TestLinien&) = delete;
    TestLinien& operator=(const TestLinien&) = delete;

    // This is the list the global Linienliste points to while this object lives.
    TLinienliste liste;
    // This is the global list as it was before construction, restored by the destructor.
    TLinienliste* alt = nullptr;
};

// A stop list of n stops named "H1".."Hn" in a temporary folder (stop-list files in LISTEN\, side files
// in DATA\).
struct Netz {
    // Line i is "i;;Hi", so the stop at line i gets number i and HStID i. With the default of 20
    // stops, numbers such as 17 exist, while 99, 900 and 4711 are not stops.
    explicit Netz(int n = 20) {
        std::string inhalt;
        for (int i = 1; i <= n; ++i) inhalt += std::to_string(i) + ";;H" + std::to_string(i) + "\r\n";
        // The file is written with a forward slash but loaded through the backslash form of the
        // path. The '?' in the pattern makes the loader read HALT_1, HALT_2 and so on; only HALT_1
        // exists here.
        tmp.Schreiben("LISTEN/HALT_1", inhalt);
        hst.LoadFromFile(tmp.Text() + "LISTEN\\HALT_?");
    }
    // This gives the backslash path that the loaders receive. It is also the file name the tests
    // expect an EInOutError to carry.
    std::string Daten(const std::string& name) const { return tmp.Text() + "DATA\\" + name; }
    void Schreiben(const std::string& name, const std::string& bytes) const {
        tmp.Schreiben("DATA/" + name, bytes);
    }

    TempOrdner tmp;
    THaltestellen hst;
};

// The EInOutError of the call: its reason; empty when nothing was raised.
template <class F>
std::string EinAusFehler(F&& aufruf, const std::string& erwarteteDatei) {
    try {
        aufruf();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, erwarteteDatei);
        return e.Grund;
    }
    return {};
}

// --- Coordinates and support points ----------------------------------------------------------------------

TEST(HaltestellenKoordinaten, DatensatzHinUndZurueck) {
    // Each case writes a 12-byte record, reads it back as three little-endian 4-byte values and
    // expects Entschluesseln to return the same number and position. The cases include negative
    // numbers and values near the 32-bit limits.
    for (auto [nr, x, y] : std::vector<std::array<std::int32_t, 3>>{
             {1, 3500000, 5900000}, {-12, 1, 2}, {32002, 0, -1}, {-32002, 2147000000, -2147000000}}) {
        const std::string d = HStKoor::Datensatz(nr, x, y);
        ASSERT_EQ(d.size(), 12u);
        // Reads four bytes from the highest address down, shifting each one in, so the byte at pos
        // ends up lowest. This matches the byte order that Int32 writes.
        auto lesen = [&d](int pos) {
            std::uint32_t u = 0;
            for (int i = 3; i >= 0; --i)
                u = (u << 8) | static_cast<std::uint8_t>(d[static_cast<std::size_t>(pos + i)]);
            return static_cast<std::int32_t>(u);
        };
        const HStKoor::TPunkt p = HStKoor::Entschluesseln(lesen(0), lesen(4), lesen(8));
        EXPECT_EQ(p.Nummer, nr);
        EXPECT_EQ(p.X, x);
        EXPECT_EQ(p.Y, y);
    }
}

TEST(HaltestellenKoordinaten, StopsUndStuetzpunkte) {
    Netz n;
    // Numbers 1, 2, 3, 12 and 32001 are stops of the list, so they are expected to set the stop's
    // X and Y. The numbers -12 and 900 are not stops, so they are expected to become support
    // points, in file order.
    n.Schreiben("HStKoor.dat", HStKoor::Datensatz(1, 1000, 1000) + HStKoor::Datensatz(2, 1003, 1004) +
                                   HStKoor::Datensatz(12, 5000, 6000) + HStKoor::Datensatz(-12, 5100, 6100) +
                                   HStKoor::Datensatz(900, 7000, 8000) + HStKoor::Datensatz(3, 0, 1004) +
                                   HStKoor::Datensatz(32001, 42, 43));
    // A support point placed before the load shows that loading replaces the support-point list
    // rather than appending to it.
    n.hst.Stutzpunkte.Add(std::make_unique<TStutzpunkt>(77, 1, 1));  // emptied by the load
    n.hst.LoadKoordinaten(n.Daten("HStKoor.dat"));

    EXPECT_EQ(n.hst.GetHaltestelle(1)->X, 1000);
    EXPECT_EQ(n.hst.GetHaltestelle(1)->Y, 1000);
    EXPECT_EQ(n.hst.GetHaltestelle(32001)->X, 42);
    ASSERT_EQ(n.hst.Stutzpunkte.Count(), 2);
    EXPECT_EQ(n.hst.Stutzpunkte[0]->Nummer, -12);
    EXPECT_EQ(n.hst.Stutzpunkte[1]->Nummer, 900);
    EXPECT_EQ(n.hst.Stutzpunkte.FindNummer(77), nullptr);

    std::int32_t x = 0, y = 0;
    n.hst.GetKoordinaten(12, 1, x, y);  // rail mode: the rail position -12 wins
    EXPECT_EQ(x, 5100);
    EXPECT_EQ(y, 6100);
    // Mode 11 is not a rail mode, so the stop's own position is used.
    n.hst.GetKoordinaten(12, 11, x, y);
    EXPECT_EQ(x, 5000);
    EXPECT_EQ(y, 6000);
    // Asking for -12 directly finds the support point itself.
    n.hst.GetKoordinaten(-12, 11, x, y);
    EXPECT_EQ(x, 5100);
    n.hst.GetKoordinaten(900, 11, x, y);
    EXPECT_EQ(x, 7000);
    EXPECT_EQ(y, 8000);
    // An unknown number sets both outputs to -1, overwriting whatever values they held before.
    n.hst.GetKoordinaten(4711, 11, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_FALSE(n.hst.HatKoordinaten(4711, 11));
    EXPECT_FALSE(n.hst.HatKoordinaten(5, 11));  // a stop without a record keeps -1
    EXPECT_FALSE(n.hst.HatKoordinaten(3, 11));  // x = 0
    EXPECT_TRUE(n.hst.HatKoordinaten(1, 11));
}

TEST(HaltestellenKoordinaten, FehlendeUndBeschaedigteDatei) {
    Netz n;
    // The reason text shows the path in its display form, while DateiName keeps the path as
    // passed.
    EXPECT_EQ(EinAusFehler([&] { n.hst.LoadKoordinaten(n.Daten("HStKoor.dat")); }, n.Daten("HStKoor.dat")),
              "Datei " + PfadFuerAnzeige(n.Daten("HStKoor.dat")) + " nicht gefunden.");

    // One complete 12-byte record followed by 5 stray bytes: a length that is not a whole number
    // of records counts as damage.
    n.Schreiben("HStKoor.dat", HStKoor::Datensatz(1, 1000, 1000) + std::string(5, '\0'));
    const std::string grund =
        EinAusFehler([&] { n.hst.LoadKoordinaten(n.Daten("HStKoor.dat")); }, n.Daten("HStKoor.dat"));
    EXPECT_NE(grund.find("unvollständig oder beschädigt"), std::string::npos) << grund;
    EXPECT_EQ(n.hst.GetHaltestelle(1)->X, -1);  // nothing of the damaged file was taken
}

TEST(HaltestellenKoordinaten, Luftlinie) {
    TestLinien linien;
    Netz n;
    n.Schreiben("HStKoor.dat", HStKoor::Datensatz(1, 1000, 1000) + HStKoor::Datensatz(2, 1003, 1004) +
                                   HStKoor::Datensatz(3, 0, 1004) + HStKoor::Datensatz(4, 1001, 1001) +
                                   HStKoor::Datensatz(-4, 1000, 1003));
    n.hst.LoadKoordinaten(n.Daten("HStKoor.dat"));
    // From (1000,1000) to (1003,1004): dx = 3 and dy = 4, so the straight line is 5. The result is
    // the same in both directions.
    EXPECT_EQ(n.hst.GetLuftlinie(1, "5", "5", 2), 5);
    EXPECT_EQ(n.hst.GetLuftlinie(2, "5", "5", 1), 5);
    // Stop 3 has x = 0, which counts as having no coordinates. Stop 99 is not a stop at all. Both
    // give -1.
    EXPECT_EQ(n.hst.GetLuftlinie(1, "5", "5", 3), -1);
    EXPECT_EQ(n.hst.GetLuftlinie(1, "5", "5", 99), -1);
    // 1.414... rounds to 1; for line U1 (mode 1) stop 4 stands at its rail position, 3 away
    EXPECT_EQ(n.hst.GetLuftlinie(1, "5", "5", 4), 1);
    // The line text "U1H" is expected to resolve to line U1 (mode 1), so stop 4 uses its rail
    // position -4 at (1000,1003). The distance from stop 1 is then 3.
    EXPECT_EQ(n.hst.GetLuftlinie(1, "5", "U1H", 4), 3);
}

// --- Support-point routes ------------------------------------------------------------------------------

TEST(StutzpunktStrecken, LadenUndPunkteZwischen) {
    TestLinien linien;
    Netz n;
    n.Schreiben("StutzPkt.dat", StreckenDatensatz("12,13", {5, 900, 901, 7, 8}) +
                                    StreckenDatensatz("12", {7, 950, 8}) +
                                    StreckenDatensatz("U*", {1, 960, 2}) + StreckenDatensatz("", {}));
    TStutzpunktStrecken strecken;
    strecken.LoadFromFile(n.Daten("StutzPkt.dat"));
    ASSERT_EQ(strecken.Count(), 4);
    // Line keys are stored wrapped in commas, so a key can be matched whole, as in ",12,". An
    // empty key becomes ",,".
    EXPECT_EQ(strecken[0]->Linien, ",12,13,");
    EXPECT_EQ(strecken[3]->Linien, ",,");
    EXPECT_EQ(strecken[3]->Punkte.Count(), 0);

    // The output list starts with a stale 99 to show that PunkteZwischen replaces its contents.
    TIntegerList punkte{99};
    // Stop 7 comes before stop 5 in the wanted direction, so the route 5, 900, 901, 7 is walked
    // backwards from 7 to 5. Line "12H" matches the key 12.
    strecken.PunkteZwischen("12H", 7, punkte, 5);
    EXPECT_EQ(punkte, (TIntegerList{7, 901, 900, 5}));
    strecken.PunkteZwischen("13", 5, punkte, 7);
    EXPECT_EQ(punkte, (TIntegerList{5, 900, 901, 7}));
    // adjacent in the first route: the next route gives the way
    strecken.PunkteZwischen("12R", 7, punkte, 8);
    EXPECT_EQ(punkte, (TIntegerList{7, 950, 8}));
    // a line of mode 1 finds the route of the pattern "U*"; a bus line does not
    strecken.PunkteZwischen("U1H", 2, punkte, 1);
    EXPECT_EQ(punkte, (TIntegerList{2, 960, 1}));
    // "1" is a bus line, so the "U*" pattern does not apply and no route is found: the result is
    // emptied, not left as before.
    strecken.PunkteZwischen("1", 2, punkte, 1);
    EXPECT_TRUE(punkte.IsEmpty());
    // "1" must not match inside ",12,"
    strecken.PunkteZwischen("1", 5, punkte, 7);
    EXPECT_TRUE(punkte.IsEmpty());
}

TEST(StutzpunktStrecken, AbgebrochenerDatensatz) {
    Netz n;
    TStutzpunktStrecken strecken;
    // One complete record. Each damaged tail below is appended after it, so every file has one
    // good record before the damage.
    const std::string ganz = StreckenDatensatz("12", {5, 900, 7});
    const std::vector<std::string> kaputt = {
        ganz.substr(0, ganz.size() - 2),                    // points cut
        std::string(1, '\x05') + "12",                      // line keys cut
        std::string(1, '\x02') + "12" + Int32(-3),          // negative count
        std::string(1, '\x02') + "12" + Int32(1000000000),  // count far beyond the file
        std::string(1, '\x02') + "12" + "\x01\x00",         // count cut
    };
    // The same object is loaded again each time. A count of 1 after each failure shows that every
    // load starts from an empty list and keeps only the records read before the damage.
    for (const auto& rest : kaputt) {
        n.Schreiben("StutzPkt.dat", ganz + rest);
        const std::string grund =
            EinAusFehler([&] { strecken.LoadFromFile(n.Daten("StutzPkt.dat")); }, n.Daten("StutzPkt.dat"));
        EXPECT_NE(grund.find("unvollständig oder beschädigt"), std::string::npos) << grund;
        ASSERT_EQ(strecken.Count(), 1);  // the route read before stays
        EXPECT_EQ(strecken[0]->Punkte, (TIntegerList{5, 900, 7}));
    }
    // A missing file raises an error with a non-empty reason and leaves the list empty.
    EXPECT_FALSE(
        EinAusFehler([&] { strecken.LoadFromFile(n.Daten("fehlt.dat")); }, n.Daten("fehlt.dat")).empty());
    EXPECT_EQ(strecken.Count(), 0);
}

// --- Distances -----------------------------------------------------------------------------------------

TEST(HaltestellenAbstaende, LadenUndEntfernung) {
    TestLinien linien;
    Netz n;
    n.Schreiben("HStKoor.dat", HStKoor::Datensatz(1, 1000, 1000) + HStKoor::Datensatz(2, 1003, 1004) +
                                   HStKoor::Datensatz(5, 2000, 1000) + HStKoor::Datensatz(900, 2000, 2000) +
                                   HStKoor::Datensatz(7, 1000, 2000));
    n.hst.LoadKoordinaten(n.Daten("HStKoor.dat"));
    // Records: B 1→2 is 777, U 1→2 is 555, B from the non-stop 4711, and a second B 1→2 of 999.
    n.Schreiben("HStAbst.dat", AbstandKopf(1) + AbstandDatensatz('B', 1, 2, 777) +
                                   AbstandDatensatz('U', 1, 2, 555) + AbstandDatensatz('B', 4711, 2, 1) +
                                   AbstandDatensatz('B', 1, 2, 999));
    n.hst.LoadAbstande(n.Daten("HStAbst.dat"));
    ASSERT_NE(n.hst.GetHaltestelle(1)->Abstaende, nullptr);
    // Stop 1 keeps three entries, including the duplicate; the record from 4711 has no stop to go
    // to.
    EXPECT_EQ(n.hst.GetHaltestelle(1)->Abstaende->Count(), 3);
    // Entries are stored only at the from-stop, so stop 2 gets no table.
    EXPECT_EQ(n.hst.GetHaltestelle(2)->Abstaende, nullptr);

    bool exakt = false;
    // Line "5" is unknown, so its mode is 11 and its letter is B. The first B entry, 777, wins
    // over the later 999.
    EXPECT_EQ(n.hst.GetEntfernung(1, "5", exakt, true, nullptr, "5", 2), 777);
    EXPECT_TRUE(exakt);
    // "U1H" resolves to line U1 (mode 1), which picks the U entry, 555.
    EXPECT_EQ(n.hst.GetEntfernung(1, "U1H", exakt, true, nullptr, "U1H", 2), 555);
    EXPECT_TRUE(exakt);
    // without the table: straight line
    EXPECT_EQ(n.hst.GetEntfernung(1, "5", exakt, false, nullptr, "5", 2), 5);
    EXPECT_FALSE(exakt);
    // a = b without a table entry
    EXPECT_EQ(n.hst.GetEntfernung(2, "5", exakt, true, nullptr, "5", 2), 0);
    EXPECT_TRUE(exakt);
    // no stop a
    EXPECT_EQ(n.hst.GetEntfernung(4711, "5", exakt, true, nullptr, "5", 2), -1);
    EXPECT_FALSE(exakt);
    // a leg without coordinates
    EXPECT_EQ(n.hst.GetEntfernung(1, "5", exakt, false, nullptr, "5", 3), -1);

    // along the support points of the route: 5 -> 900 -> 7 is 1000 + 1000
    TStutzpunktStrecken strecken;
    n.Schreiben("StutzPkt.dat", StreckenDatensatz("5", {5, 900, 7}));
    strecken.LoadFromFile(n.Daten("StutzPkt.dat"));
    // The route runs 5 (2000,1000) → 900 (2000,2000) → 7 (1000,2000), and the legs add up to 1000
    // + 1000. A distance summed along support points is not flagged exact.
    EXPECT_EQ(n.hst.GetEntfernung(5, "5H", exakt, true, &strecken, "5H", 7), 2000);
    EXPECT_FALSE(exakt);
    // different lines: straight
    EXPECT_EQ(n.hst.GetEntfernung(5, "5H", exakt, true, &strecken, "6", 7), 1414);
}

TEST(HaltestellenAbstaende, FormatLeerUndBeschaedigt) {
    Netz n;
    // A first successful load makes the clearing by the following loads visible.
    n.Schreiben("HStAbst.dat", AbstandKopf(1) + AbstandDatensatz('B', 1, 2, 777));
    n.hst.LoadAbstande(n.Daten("HStAbst.dat"));
    ASSERT_NE(n.hst.GetHaltestelle(1)->Abstaende, nullptr);

    n.Schreiben("HStAbst.dat", "");
    n.hst.LoadAbstande(n.Daten("HStAbst.dat"));
    EXPECT_EQ(n.hst.GetHaltestelle(1)->Abstaende, nullptr);  // emptied, nothing read

    // The header byte says format 2, so the load fails. The old entries are already gone, because
    // clearing comes before the header check.
    n.Schreiben("HStAbst.dat", AbstandKopf(2) + AbstandDatensatz('B', 1, 2, 777));
    EXPECT_EQ(EinAusFehler([&] { n.hst.LoadAbstande(n.Daten("HStAbst.dat")); }, n.Daten("HStAbst.dat")),
              "Ungültiges (veraltetes) Dateiformat der Haltestellenabstände-Datei " + n.Daten("HStAbst.dat") +
                  ". \rErwartetes Format: 1, Format der Datei: 2.");
    EXPECT_EQ(n.hst.GetHaltestelle(1)->Abstaende, nullptr);

    // The record is cut after 9 of its 16 bytes.
    n.Schreiben("HStAbst.dat", AbstandKopf(1) + AbstandDatensatz('B', 1, 2, 777).substr(0, 9));
    const std::string grund =
        EinAusFehler([&] { n.hst.LoadAbstande(n.Daten("HStAbst.dat")); }, n.Daten("HStAbst.dat"));
    EXPECT_NE(grund.find("unvollständig oder beschädigt"), std::string::npos) << grund;
    EXPECT_EQ(n.hst.GetHaltestelle(1)->Abstaende, nullptr);

    EXPECT_EQ(EinAusFehler([&] { n.hst.LoadAbstande(n.Daten("fehlt.dat")); }, n.Daten("fehlt.dat")),
              "Datei " + PfadFuerAnzeige(n.Daten("fehlt.dat")) + " nicht gefunden.");
}

// --- Tariff data ---------------------------------------------------------------------------------------

TEST(HaltestellenTarifdaten, Laden) {
    Netz n;
    const Gruppe leer{0, {}};
    // Three records after the format-1 header. Stop 3 gets all four groups, 4711 is not a stop and
    // is passed over, and stop 5 gets four zones.
    n.Schreiben("HStTarif.dat", TarifKopf(1) +
                                    TarifDatensatz(3, {2, {1, 101}}, {1, {101}}, {1, {1}}, {1, {4}}) +
                                    TarifDatensatz(4711, {1, {9}}, leer, leer, leer) +
                                    TarifDatensatz(5, leer, {4, {1, 2, 3, 4}}, leer, leer));
    THaltestelle* drei = n.hst.GetHaltestelle(3);
    // An existing tariff point is reused, not replaced, so fields outside the file's data survive
    // the load.
    drei->Tarifpunkt = std::make_unique<TTarifPunkt>();
    drei->Tarifpunkt->Zahlgrenze = 17;  // kept: the loader overwrites numbers and groups only
    n.hst.LoadTarifdaten(n.Daten("HStTarif.dat"));

    const TTarifPunkt& p = *drei->Tarifpunkt;
    EXPECT_EQ(p.Nummer, 3);
    // The number from the record is also used as the display number.
    EXPECT_EQ(p.AnzeigeNummer, 3);
    EXPECT_EQ(p.Zahlgrenze, 17);
    EXPECT_EQ(p.Tarifbereiche.Anzahl, 2);
    // Slots past the count keep the -1 padding from the file.
    EXPECT_EQ(p.Tarifbereiche.Werte, (std::array<std::int32_t, 4>{1, 101, -1, -1}));
    EXPECT_EQ(p.Tarifzonen.Werte[0], 101);
    EXPECT_EQ(p.Kreise.Werte[0], 4);
    ASSERT_NE(n.hst.GetHaltestelle(5)->Tarifpunkt, nullptr);
    EXPECT_EQ(n.hst.GetHaltestelle(5)->Tarifpunkt->Tarifzonen.Anzahl, 4);
    // A stop without a record keeps a null tariff point.
    EXPECT_EQ(n.hst.GetHaltestelle(1)->Tarifpunkt, nullptr);

    // An empty file leaves the loaded tariff data in place, unlike the distance table, which an
    // empty file clears.
    n.Schreiben("HStTarif.dat", "");
    n.hst.LoadTarifdaten(n.Daten("HStTarif.dat"));
    EXPECT_EQ(drei->Tarifpunkt->Tarifbereiche.Anzahl, 2);
}

TEST(HaltestellenTarifdaten, FormatUndBeschaedigteDatei) {
    Netz n;
    const Gruppe leer{0, {}};
    n.Schreiben("HStTarif.dat", TarifKopf(2) + TarifDatensatz(3, {1, {1}}, leer, leer, leer));
    EXPECT_EQ(EinAusFehler([&] { n.hst.LoadTarifdaten(n.Daten("HStTarif.dat")); }, n.Daten("HStTarif.dat")),
              "Ungültiges (veraltetes) Dateiformat der Haltestellentarifdatei " + n.Daten("HStTarif.dat") +
                  ". \rErwartetes Format: 1, Format der Datei: 2.");
    EXPECT_EQ(n.hst.GetHaltestelle(3)->Tarifpunkt, nullptr);

    // The damaged cases are a record cut after 50 bytes, a group count of 5 that exceeds the four
    // slots, a negative count, and a header cut to 3 bytes. The first record of each case is
    // complete, yet nothing is expected to be taken.
    const std::vector<std::string> kaputt = {
        TarifKopf(1) + TarifDatensatz(3, {1, {1}}, leer, leer, leer).substr(0, 50),
        TarifKopf(1) + TarifDatensatz(3, {1, {1}}, leer, leer, leer) +
            TarifDatensatz(4, {5, {1}}, leer, leer, leer),
        TarifKopf(1) + TarifDatensatz(3, {1, {1}}, leer, leer, leer) +
            TarifDatensatz(4, leer, leer, leer, {-1, {}}),
        Int32(1).substr(0, 3),
    };
    for (const auto& datei : kaputt) {
        n.Schreiben("HStTarif.dat", datei);
        const std::string grund =
            EinAusFehler([&] { n.hst.LoadTarifdaten(n.Daten("HStTarif.dat")); }, n.Daten("HStTarif.dat"));
        EXPECT_NE(grund.find("unvollständig oder beschädigt"), std::string::npos) << grund;
        EXPECT_EQ(n.hst.GetHaltestelle(3)->Tarifpunkt, nullptr);  // nothing of a damaged file is taken
    }
    EXPECT_EQ(EinAusFehler([&] { n.hst.LoadTarifdaten(n.Daten("fehlt.dat")); }, n.Daten("fehlt.dat")),
              "Datei " + PfadFuerAnzeige(n.Daten("fehlt.dat")) + " nicht gefunden.");
}

// --- Break points --------------------------------------------------------------------------------------

TEST(HaltestellenBrechpunkte, Laden) {
    Netz n;
    // For stop 17 with letter U, "ABC" is expected even though "Kopfzeile" comes first. The first
    // text for a letter stays, so this shows that the file's first line is passed over. Spaces
    // around fields are trimmed, text after a comma is dropped, and quoted text is taken without
    // the rest of the field. Lines without a text, without a letter, with an unknown stop or with
    // a non-numeric stop add nothing. From "Tram", only the first character counts as the letter.
    n.Schreiben("BRP.DAT",
                "17;U;Kopfzeile\r\n"
                " 17 ; U ; ABC,XYZ\r\n"
                "17;U;Zweite\r\n"
                "17;B;'Am Markt' Nord\r\n"
                "3;S\r\n"
                "3;;Leer\r\n"
                "4711;U;Unbekannt\r\n"
                "x;U;Keine Zahl\r\n"
                "5;Tram;Strab\r\n");
    // Break points set before the load show that loading frees them for stops absent from the
    // file.
    n.hst.GetHaltestelle(2)->SetBrechpunkt('U', "alt");
    n.hst.LoadBrechpunkte(n.Daten("BRP.DAT"));

    const THaltestelle* h17 = n.hst.GetHaltestelle(17);
    ASSERT_NE(h17->Brechpunkte, nullptr);
    // The entries are the U entry and the B entry; the second U line was ignored.
    EXPECT_EQ(h17->Brechpunkte->Count(), 2);
    EXPECT_EQ(h17->GetBrechpunkt(1), "ABC");
    EXPECT_EQ(h17->GetBrechpunkt(11), "Am Markt");
    EXPECT_EQ(h17->GetBrechpunkt(7), "Am Markt");  // every mode without a letter of its own is 'B'
    // Mode 2 has no entry and no fallback to B here, so the result is empty.
    EXPECT_EQ(h17->GetBrechpunkt(2), "");
    EXPECT_EQ(n.hst.GetHaltestelle(5)->GetBrechpunkt(5), "Strab");
    EXPECT_EQ(n.hst.GetHaltestelle(3)->Brechpunkte, nullptr);
    EXPECT_EQ(n.hst.GetHaltestelle(2)->Brechpunkte, nullptr);  // freed by the load
}

TEST(HaltestellenBrechpunkte, SetBrechpunktErsterBleibt) {
    THaltestelle h;
    // Empty text does not create the break-point list at all.
    h.SetBrechpunkt('U', "");
    EXPECT_EQ(h.Brechpunkte, nullptr);
    h.SetBrechpunkt('U', "Erster");
    // A second text for the same letter is ignored; the first stays.
    h.SetBrechpunkt('U', "Zweiter");
    h.SetBrechpunkt('H', "Fähre");
    EXPECT_EQ(h.GetBrechpunkt(1), "Erster");
    // The letter H serves both mode 8 and mode 9. A mode with bit 0x80 set is expected to be
    // looked up as the mode without it.
    EXPECT_EQ(h.GetBrechpunkt(8), "Fähre");
    EXPECT_EQ(h.GetBrechpunkt(9), "Fähre");
    EXPECT_EQ(h.GetBrechpunkt(9 | 0x80), "Fähre");
}

TEST(HaltestellenBrechpunkte, FehlendeDateiMeldetDasDokument) {
    Netz n;
    n.hst.GetHaltestelle(2)->SetBrechpunkt('U', "alt");
    ModalAntworter antworter;
    // A missing break-point file does not throw. It is reported through one modal request, which
    // ModalAntworter records, and the old break points are still freed.
    n.hst.LoadBrechpunkte(n.Daten("BRP.DAT"));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(n.hst.GetHaltestelle(2)->Brechpunkte, nullptr);
}

// --- External master ids -------------------------------------------------------------------------------

TEST(ExterneMasterIDs, Laden) {
    Netz n;
    // The "%" line and the header line are not records. Stops are matched by HSTNR, and the
    // HSTNAME column is not compared, so stop 2 gets 9002 even though its name differs.
    n.Schreiben("ExtMID.txt",
                "% Master-IDs\r\n"
                "MID;HSTNR;HSTNAME\r\n"
                "9001;1;H1\r\n"
                "9002;2;irgendwas\r\n"
                "9999;0;Null\r\n"
                "9998;4711;Unbekannt\r\n"
                "kaputt;3;H3\r\n");
    EXPECT_EQ(n.hst.GetHaltestelle(4)->MasterID, 4);  // from the numeric HStID
    n.hst.LoadExterneMasterIDs(n.Daten("ExtMID.txt"));
    EXPECT_EQ(n.hst.GetHaltestelle(1)->MasterID, 9001);
    EXPECT_EQ(n.hst.GetHaltestelle(2)->MasterID, 9002);
    // A MID that is not a number gives 0.
    EXPECT_EQ(n.hst.GetHaltestelle(3)->MasterID, 0);
    // Stop 4 has no line in the file, yet it loses the 4 it had from its HStID: the load resets
    // every MasterID before reading.
    EXPECT_EQ(n.hst.GetHaltestelle(4)->MasterID, 0);
    // The record with HSTNR 0 is expected to leave the placeholder at position 0 at 0.
    EXPECT_EQ(n.hst.GetHaltestelle(0)->MasterID, 0);
}

TEST(ExterneMasterIDs, RecordUndTabelle) {
    TExterneMasterIDListe liste;
    // The default header lists the columns in this order, independent of the order a file uses.
    EXPECT_EQ(liste.Header.GetSemicolonText(), "HSTNAME;HSTNR;MID");
    TExterneMasterID a;
    TMyStringList kopf;
    kopf.SetSemicolonText("MID;FREMD;HSTNAME;HSTNR");
    TMyStringList werte;
    werte.SetSemicolonText("12x;egal;Markt;7");
    // Fields are found by header name, not by position, so the extra FREMD column and the shuffled
    // order do not matter. "12x" is not a whole number and gives 0.
    a.ReadFields(werte, kopf);
    EXPECT_EQ(a.MID, 0);
    EXPECT_EQ(a.HStNr, 7);
    EXPECT_EQ(a.HStName, "Markt");
    TExterneMasterID b;
    b.Assign(a);
    EXPECT_EQ(b.HStNr, 7);
    EXPECT_EQ(b.HStName, "Markt");
    // Writing fills each column by its header name, and the unknown FREMD column comes out empty.
    b.WriteFields(werte, kopf);
    EXPECT_EQ(werte.GetSemicolonText(), "0;;Markt;7");
    b.Clear();
    EXPECT_EQ(b.HStNr, 0);
    EXPECT_TRUE(b.HStName.empty());
}

// --- Tariff points -------------------------------------------------------------------------------------

TEST(TarifPunkt, ClearUndAssign) {
    TTarifPunkt p;
    // Zahlgrenze and both Teilstrecken start at -1, not 0, and each group starts with a count of 0
    // and all four slots at -1.
    EXPECT_EQ(p.Zahlgrenze, -1);
    EXPECT_EQ(p.Teilstrecke1, -1);
    EXPECT_EQ(p.Teilstrecke2, -1);
    EXPECT_EQ(p.Nummer, 0);
    EXPECT_EQ(p.Kreise.Anzahl, 0);
    EXPECT_EQ(p.Kreise.Werte, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(p.Preisbereiche, nullptr);

    p.Nummer = 4;
    p.AnzeigeNummer = 5;
    p.Reserve = 6;
    p.Zahlgrenze = 7;
    p.Teilstrecke1 = 8;
    p.Teilstrecke2 = 9;
    p.Tarifzonen.Anhaengen(101);
    // PreisbereicheHolen creates the Preisbereiche object on first use; it was null just before.
    p.PreisbereicheHolen().Preisbereich = 3;
    auto eintrag = std::make_unique<TTarPktPreisbereichUbersichtUmstiegInBusPreisbereich>();
    eintrag->Preisbereich = 2;
    eintrag->Bezeichnung = "Bus";
    eintrag->Kennzeichen = 1;
    p.Preisbereiche->UmstiegInBusPreisbereiche.Add(std::move(eintrag));

    TTarifPunkt q;
    // Assign copies deeply: q gets its own Preisbereiche object with a copy of the list entries.
    q.Assign(p);
    EXPECT_EQ(q.Nummer, 4);
    EXPECT_EQ(q.AnzeigeNummer, 5);
    EXPECT_EQ(q.Reserve, 6);
    EXPECT_EQ(q.Zahlgrenze, 7);
    EXPECT_EQ(q.Teilstrecke2, 9);
    EXPECT_EQ(q.Tarifzonen, p.Tarifzonen);
    ASSERT_NE(q.Preisbereiche, nullptr);
    EXPECT_NE(q.Preisbereiche.get(), p.Preisbereiche.get());
    EXPECT_EQ(q.Preisbereiche->Preisbereich, 3);
    ASSERT_EQ(q.Preisbereiche->UmstiegInBusPreisbereiche.Count(), 1);
    EXPECT_EQ(q.Preisbereiche->UmstiegInBusPreisbereiche[0]->Bezeichnung, "Bus");

    TTarifPunkt ohne;
    // Assigning from a point without Preisbereiche drops q's object instead of keeping it.
    q.Assign(ohne);
    EXPECT_EQ(q.Preisbereiche, nullptr);
    EXPECT_EQ(q.Zahlgrenze, -1);

    // Unlike Assign, Clear keeps the Preisbereiche object and only empties it.
    p.Clear();
    EXPECT_EQ(p.Tarifzonen.Anzahl, 0);
    EXPECT_EQ(p.Reserve, 0);
    ASSERT_NE(p.Preisbereiche, nullptr);  // kept, cleared
    EXPECT_EQ(p.Preisbereiche->Preisbereich, 0);
    EXPECT_EQ(p.Preisbereiche->UmstiegInBusPreisbereiche.Count(), 0);
}

TEST(TarifPunkt, SetText) {
    TTarifPunkt p;
    p.Zahlgrenze = 3;
    const std::string kreis = KreisKuerzel(3);
    p.SetText("R01,City,XYZ;" + kreis + ",??;101 102,310,abc,99999");
    EXPECT_EQ(p.Zahlgrenze, -1);
    EXPECT_EQ(p.Tarifbereiche.Anzahl, 2);
    EXPECT_EQ(p.Tarifbereiche.Werte[0], 1);
    EXPECT_EQ(p.Tarifbereiche.Werte[1], 101);
    EXPECT_EQ(p.Kreise.Anzahl, 1);
    EXPECT_EQ(p.Kreise.Werte[0], 3);
    EXPECT_EQ(p.Tarifzonen.Anzahl, 3);
    EXPECT_EQ(p.Tarifzonen.Werte, (std::array<std::int32_t, 4>{101, 102, 310, -1}));
    EXPECT_EQ(p.Tarifringe.Anzahl, 2);
    EXPECT_EQ(p.Tarifringe.Werte, (std::array<std::int32_t, 4>{1, 2, -1, -1}));

    // only the first four items of a field count
    p.SetText("R01,R02,R03,R04,R05");
    EXPECT_EQ(p.Tarifbereiche.Anzahl, 4);
    EXPECT_EQ(p.Tarifbereiche.Werte[3], 4);
    // a zone outside the rings brings no ring
    p.SetText(";;1300");
    EXPECT_EQ(p.Tarifzonen.Anzahl, 1);
    EXPECT_EQ(p.Tarifringe.Anzahl, 0);
}

TEST(TarifPunkt, TarifGleich) {
    TTarifPunkt a;
    TTarifPunkt b;
    a.Tarifzonen.Anhaengen(101);
    a.Tarifzonen.Anhaengen(102);
    b.Tarifzonen.Anhaengen(102);
    b.Tarifzonen.Anhaengen(101);
    // Values are compared regardless of their order in the slots.
    EXPECT_TRUE(a.TarifGleich(b));
    b.Tarifzonen.Anzahl = 1;  // counts are not compared
    EXPECT_TRUE(a.TarifGleich(b));
    b.Zahlgrenze = 2;
    // Zahlgrenze takes part in the comparison.
    EXPECT_FALSE(a.TarifGleich(b));
    b.Zahlgrenze = -1;
    b.Kreise.Anhaengen(5);
    EXPECT_FALSE(a.TarifGleich(b));
    TTarifPunkt c;
    TTarifPunkt d;
    c.Tarifringe.Anhaengen(1);
    // Ring 1 twice against ring 1 once: values are compared as a collection with repeats, not as a
    // set.
    c.Tarifringe.Anhaengen(1);
    d.Tarifringe.Anhaengen(1);
    EXPECT_FALSE(c.TarifGleich(d));  // repeated values count
}

TEST(TarifPunkt, Verbinden) {
    TTarifPunkt aktuell;
    TTarifPunkt vorher;
    vorher.Tarifzonen.Anhaengen(101);
    vorher.Tarifzonen.Anhaengen(102);
    vorher.Tarifzonen.Anhaengen(103);
    aktuell.Tarifzonen.Anhaengen(102);
    aktuell.Tarifzonen.Anhaengen(201);
    aktuell.Tarifzonen.Anhaengen(202);
    aktuell.Kreise.Anhaengen(4);
    aktuell.Zahlgrenze = 9;

    // The global is saved here and restored at the end, so the following tests see the value they
    // expect.
    const std::int32_t alt = ErsteZahlgrenzeHSt;
    ErsteZahlgrenzeHSt = -1;
    TTarifPunkt p;
    p.Nummer = 5;
    // Without a first fare-limit stop, the result is emptied: its number becomes 0 and its zones
    // return to -1.
    p.Verbinden(aktuell, vorher);
    EXPECT_EQ(p.Nummer, 0);
    EXPECT_EQ(p.Tarifzonen.Werte[0], -1);

    ErsteZahlgrenzeHSt = 42;
    p.Verbinden(aktuell, vorher);
    // The number comes from the global first fare-limit stop, Zahlgrenze is reset, and the group
    // counts stay 0 even though the slots are filled.
    EXPECT_EQ(p.Nummer, 42);
    EXPECT_EQ(p.AnzeigeNummer, 42);
    EXPECT_EQ(p.Zahlgrenze, -1);
    EXPECT_EQ(p.Tarifzonen.Anzahl, 0);
    // previous 1, current 1, previous 2, current 2, ...; 102 only once; at most four
    EXPECT_EQ(p.Tarifzonen.Werte, (std::array<std::int32_t, 4>{101, 102, 201, 103}));
    // The current point's circle 4 is taken, because the previous point has none.
    EXPECT_EQ(p.Kreise.Werte, (std::array<std::int32_t, 4>{4, -1, -1, -1}));
    EXPECT_EQ(p.Kreise.Anzahl, 0);

    // the target may be one of the two points
    aktuell.Verbinden(aktuell, vorher);
    // Writing into one of the two source points is expected to give the same result as writing
    // into a separate object.
    EXPECT_EQ(aktuell.Tarifzonen.Werte, (std::array<std::int32_t, 4>{101, 102, 201, 103}));
    ErsteZahlgrenzeHSt = alt;
}

}  // namespace
