// Which archive entries may be unpacked: names that stay inside the target folder ("\" read as a
// separator), links that point inside it; absolute names, drive letters, "..", links out of the folder,
// hard links and special files are refused.
#include <gtest/gtest.h>

#include "updater/archiv/EintragsPruefung.h"

namespace {

// One row of the table: an entry name as the archive gives it, its kind, the link target (used
// only by the link rows), the expected refusal text and the expected path parts; every row with a
// non-empty Grund expects no parts.
struct TPruefFall {
    const char* Name;
    std::string Eintrag;
    TEintragsArt Art;
    std::string Link;
    std::string Grund;  // empty: taken
    std::vector<std::string> Teile;
};

class EintragsPruefung : public ::testing::TestWithParam<TPruefFall> {};

// EintragPruefen is called once per row, and both results are checked together: a taken entry must
// come back with an empty Grund and its cleaned parts, a refused one with its reason and an empty
// part list.
TEST_P(EintragsPruefung, NimmtOderLehntAb) {
    const TEintragsPruefung p = EintragPruefen(GetParam().Eintrag, GetParam().Art, GetParam().Link);
    EXPECT_EQ(p.Grund, GetParam().Grund);
    EXPECT_EQ(p.Teile, GetParam().Teile);
}

using A = TEintragsArt;
// Every link whose target does not stay inside the target folder is refused with this same text,
// whatever the way out (climbing, absolute, drive, empty).
const std::string Aus = "Verknüpfung aus dem Zielordner heraus abgelehnt";

// Parts drop "." and empty pieces, so "./neu//b.txt" gives {"neu", "b.txt"}, and "./" leaves
// nothing and is refused as nameless. A link target is resolved from the link's own folder: in
// "a/b", "../../x" climbs two levels back to the target and stays inside, while in "a" the same
// climb ends one level above it. "sub/../.." from the top level goes down and up again, then one
// level too far. "c:x" counts as a drive even without a separator.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EintragsPruefung,
    ::testing::Values(
        TPruefFall{"Datei", "quorada", A::Datei, "", "", {"quorada"}},
        TPruefFall{"UnterOrdner", "neu/ordner/b.txt", A::Datei, "", "", {"neu", "ordner", "b.txt"}},
        TPruefFall{"BackslashTrennt", "neu\\b.txt", A::Datei, "", "", {"neu", "b.txt"}},
        TPruefFall{"PunktUndDoppelteTrenner", "./neu//b.txt", A::Datei, "", "", {"neu", "b.txt"}},
        TPruefFall{"Umlaut", "Fahrpl\xC3\xA4ne.txt", A::Datei, "", "", {"Fahrpläne.txt"}},
        TPruefFall{"OrdnerMitSchlussTrenner", "daten/", A::Ordner, "", "", {"daten"}},
        TPruefFall{"Hoch", "../x", A::Datei, "", "Eintrag mit \"..\" abgelehnt", {}},
        TPruefFall{"HochMitBackslash", "..\\x", A::Datei, "", "Eintrag mit \"..\" abgelehnt", {}},
        TPruefFall{"HochInDerMitte", "a/../../x", A::Datei, "", "Eintrag mit \"..\" abgelehnt", {}},
        TPruefFall{"Absolut", "/abs/x", A::Datei, "", "Eintrag mit absolutem Pfad abgelehnt", {}},
        TPruefFall{
            "AbsolutMitBackslash", "\\abs\\x", A::Datei, "", "Eintrag mit absolutem Pfad abgelehnt", {}},
        TPruefFall{"Laufwerk", "C:\\x", A::Datei, "", "Eintrag mit Laufwerksangabe abgelehnt", {}},
        TPruefFall{"LaufwerkOhneTrenner", "c:x", A::Datei, "", "Eintrag mit Laufwerksangabe abgelehnt", {}},
        TPruefFall{"OhneName", "./", A::Datei, "", "Eintrag ohne Namen abgelehnt", {}},
        TPruefFall{"NichtDarstellbar",
                   "\xE2\x82\xAC\xE4\xB8\xAD.txt",
                   A::Datei,
                   "",
                   "Eintrag mit nicht darstellbarem Namen abgelehnt",
                   {}},
        TPruefFall{
            "HarteVerknuepfung", "quorada", A::HarteVerknuepfung, "", "Harte Verknüpfung abgelehnt", {}},
        TPruefFall{
            "Geraet", "dev/null", A::Sonder, "", "Sondereintrag (Gerät, Pipe oder Socket) abgelehnt", {}},
        TPruefFall{"LinkNebenan", "lnk", A::Verknuepfung, "quorada", "", {"lnk"}},
        TPruefFall{"LinkHochBisZumZiel", "a/b/lnk", A::Verknuepfung, "../../x", "", {"a", "b", "lnk"}},
        TPruefFall{"LinkHochHinaus", "a/lnk", A::Verknuepfung, "../../x", Aus, {}},
        TPruefFall{"LinkHochHinausMitBackslash", "lnk", A::Verknuepfung, "..\\x", Aus, {}},
        TPruefFall{"LinkAbsolut", "lnk", A::Verknuepfung, "/etc", Aus, {}},
        TPruefFall{"LinkLaufwerk", "lnk", A::Verknuepfung, "C:\\Windows", Aus, {}},
        TPruefFall{"LinkHochNachName", "lnk", A::Verknuepfung, "sub/../..", Aus, {}},
        TPruefFall{"LinkLeer", "lnk", A::Verknuepfung, "", Aus, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
