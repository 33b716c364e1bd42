// Binary stream records described by one field list: the bytes written, the round trip, and the error of
// a damaged record in the wording of its file kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/system/StromFelder.h"

namespace {

// A record with one field of each kind the stream helpers handle: a 32-bit integer, a 16-bit
// integer, a flag stored as one byte, a date held as a double, and a short text.
struct TProbe {
    std::int32_t Nummer = 0;
    std::int16_t Kurz = 0;
    bool Schalter = false;
    double Tag = 0;
    std::string Name;
};

// One field list serves both directions. With TStromSchreiber it writes the fields, with
// TStromLeser it fills them, in the same order, so the byte layout cannot drift between writing
// and reading. The names are what error messages report, and KurzText reserves four characters for
// Name.
template <class B, class R>
void ProbeFelder(B& b, R& p) {
    b.Int32(p.Nummer, "Nummer");
    b.Int16(p.Kurz, "Kurz");
    b.Byte(p.Schalter, "Schalter");
    b.Datum(p.Tag, "Tag");
    b.KurzText(p.Name, 4, "Name");
}

// The three parts of a damage message: prefix, suffix, and the word put after a missing field's
// name. The expected messages below show them joined, for example "Probe kaputt (Tag fehlt).".
constexpr TStromBeschaedigung kProbeBeschaedigt{"Probe kaputt (", ").", " fehlt"};

std::string Geschrieben(const TProbe& p) {
    TStromSchreiber s;
    ProbeFelder(s, p);
    std::ostringstream aus;
    s.Schreiben(aus, "probe.bin");
    return aus.str();
}

// The message of the error reading the bytes raises; empty when they read.
std::string LeseFehler(const std::string& bytes) {
    std::istringstream ein(bytes);
    TStromLeser l(ein, "probe.bin", kProbeBeschaedigt);
    TProbe p;
    try {
        ProbeFelder(l, p);
    } catch (const EInOutError& e) {
        // Every read error must carry the file name given to the reader.
        EXPECT_EQ(e.DateiName, "probe.bin");
        return e.Grund;
    }
    return {};
}

TEST(StromFelder, SchreibtFeldFuerFeldLittleEndian) {
    // 0x01020304 is written as 04 03 02 01 and -2 as FE FF, the least significant byte first. 1.0
    // is the IEEE double 3FF0000000000000, also written low byte first.
    const TProbe p{0x01020304, -2, true, 1.0, "Ulmstraße"};
    const std::string bytes = Geschrieben(p);
    // int32, int16, byte, 8-byte double, length byte and 4 characters (the name is cut).
    EXPECT_EQ(bytes, std::string("\x04\x03\x02\x01", 4) + "\xFE\xFF" + "\x01" +
                         std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8) + "\x04Ulms");
    // A shorter name: zeros behind it.
    EXPECT_EQ(Geschrieben(TProbe{0, 0, false, 0, "Ab"}).substr(15), std::string("\x02"
                                                                                "Ab\0\0",
                                                                                5));
}

TEST(StromFelder, RundreiseGibtDieWerteZurueck) {
    const TProbe p{-70000, 1234, true, 46000.25, "Weg"};
    std::istringstream ein(Geschrieben(p));
    TStromLeser l(ein, "probe.bin", kProbeBeschaedigt);
    TProbe gelesen;
    ProbeFelder(l, gelesen);
    EXPECT_EQ(gelesen.Nummer, p.Nummer);
    EXPECT_EQ(gelesen.Kurz, p.Kurz);
    EXPECT_EQ(gelesen.Schalter, p.Schalter);
    EXPECT_EQ(gelesen.Tag, p.Tag);
    EXPECT_EQ(gelesen.Name, p.Name);
}

TEST(StromFelder, BeschaedigterSatzNenntDasFeld) {
    const std::string gut = Geschrieben(TProbe{1, 2, false, 3.0, "Xy"});
    std::string langerName = gut;
    // A length byte of 5 exceeds the four-character slot, and the reader reports it as a bad
    // length.
    langerName[15] = 5;
    struct Fall {
        std::string bytes;
        const char* meldung;
    };
    // Nummer takes bytes 0 to 3, Kurz 4 to 5, Schalter 6, Tag 7 to 14 and Name 15 to 19. So a cut
    // at 3 falls inside Nummer, a cut at 6 leaves Schalter missing, and a cut at 10 falls inside
    // Tag. Dropping the last byte shortens the padded Name slot, even though "Xy" itself is
    // complete.
    const Fall faelle[] = {
        {gut, ""},
        {gut.substr(0, 3), "Probe kaputt (Nummer fehlt)."},
        {gut.substr(0, 6), "Probe kaputt (Schalter fehlt)."},
        {gut.substr(0, 10), "Probe kaputt (Tag fehlt)."},
        {gut.substr(0, gut.size() - 1), "Probe kaputt (Name fehlt)."},
        {langerName, "Probe kaputt (Name: Länge 5)."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(LeseFehler(f.bytes), f.meldung) << f.meldung;
}

// Anzahl reads a count and checks it against the bytes left: the count times the record size must
// fit into the rest, and a negative count is refused.
TEST(StromFelder, AnzahlMussInDenRestPassen) {
    struct Fall {
        std::int32_t anzahl;
        bool passt;
    };
    // Eight bytes follow the count: at most two records of four bytes.
    const Fall faelle[] = {{0, true}, {2, true}, {3, false}, {-1, false}};
    for (const Fall& f : faelle) {
        TStromSchreiber s;
        s.Int32(f.anzahl);
        s.Int32(0);
        s.Int32(0);
        std::ostringstream aus;
        s.Schreiben(aus, "probe.bin");
        std::istringstream ein(aus.str());
        TStromLeser l(ein, "probe.bin", kProbeBeschaedigt);
        if (f.passt) {
            EXPECT_EQ(l.Anzahl(4, "Anzahl"), f.anzahl);
            EXPECT_EQ(l.Int32("danach"), 0);  // the read position stays behind the count
        } else {
            try {
                l.Anzahl(4, "Anzahl");
                ADD_FAILURE() << f.anzahl;
            } catch (const EInOutError& e) {
                // The message carries the count as read, so the -1 case reads "Anzahl -1 passt
                // nicht zur Dateigröße".
                EXPECT_EQ(e.Grund, "Probe kaputt (Anzahl " + std::to_string(f.anzahl) +
                                       " passt nicht zur Dateigröße).");
            }
        }
    }
}

TEST(StromFelder, SchreibfehlerNenntDieDatei) {
    TStromSchreiber s;
    s.Int32(1);
    std::ostringstream aus;
    // With badbit set every write fails, so Schreiben must notice the failed stream and raise
    // "Schreibfehler" naming the file it was given.
    aus.setstate(std::ios::badbit);
    try {
        s.Schreiben(aus, "voll.bin");
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, "voll.bin");
        EXPECT_EQ(e.Grund, "Schreibfehler");
    }
}

}  // namespace
