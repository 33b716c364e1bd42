// The LFP record of a line timetable: writing and reading back every field, the older record versions,
// the version probe and its messages, damaged and short records, refused texts, the single plan file and
// the derivations of transport mode and external line name.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "settings/ablage/Programmstart.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanDatei.h"

namespace {

// A plan in the explicit model with the given times (rows x trips, -1 empty).
std::unique_ptr<TLinienPlan> PlanMitZeiten(int vtag, const std::vector<std::vector<int>>& zeilen) {
    // Counts are set before any SetZeit because SetZeit ignores cells outside the current counts.
    // The fixed line "123H" together with VTag 1 yields the single-file name "123H-1.LFP" that is
    // checked further down.
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = "123H";
    plan->VTag = vtag;
    const int hst = static_cast<int>(zeilen.size());
    // The trip count comes from the first row, so every row is expected to have the same length.
    // An empty row list gives a plan with no rows and no trips.
    const int fahrten = hst == 0 ? 0 : static_cast<int>(zeilen[0].size());
    plan->SetHStAnz(hst);
    plan->SetFahrtenAnzahl(fahrten);
    // Rows and trips are 1-based, while the vectors are 0-based. For example, with {{800, 900},
    // {805, 2510}}, trip 2 of row 2 reads zeilen[1][1] = 2510.
    for (int h = 1; h <= hst; ++h)
        for (int f = 1; f <= fahrten; ++f)
            plan->SetZeit(f, h, zeilen[static_cast<std::size_t>(h - 1)][static_cast<std::size_t>(f - 1)]);
    for (int h = 1; h <= hst; ++h) {
        // Stop numbers become 101, 102, … and assigned stop numbers 201, 202, …, so a reader that
        // swapped the two arrays would be caught. Index 0 of both arrays stays unused.
        plan->HStNummer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(100 + h);
        plan->ZugeordneteHStNummer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(200 + h);
    }
    return plan;
}

// WriteToStream reports success with 0. EXPECT rather than ASSERT lets the bytes written so far
// still be returned and compared.
std::string Schreiben(TLinienPlan& plan) {
    std::ostringstream out;
    EXPECT_EQ(WriteToStream(plan, out, "T.LFP"), 0);
    return out.str();
}

// The result of ReadFromStream is not checked here. Callers see failures as EInOutError, or as
// messages caught by a ModalAntworter.
std::unique_ptr<TLinienPlan> Lesen(const std::string& bytes) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    std::istringstream in(bytes);
    ReadFromStream(*plan, in, "T.LFP");
    return plan;
}

// ASSERT_EQ inside a void helper only leaves the helper. The cell loop is skipped when the counts
// differ, so no cell outside the plan is compared.
void ZeitenGleich(const TLinienPlan& a, const TLinienPlan& b) {
    ASSERT_EQ(a.GetHStAnz(), b.GetHStAnz());
    ASSERT_EQ(a.GetFahrtenAnzahl(), b.GetFahrtenAnzahl());
    for (int h = 1; h <= a.GetHStAnz(); ++h)
        for (int f = 1; f <= a.GetFahrtenAnzahl(); ++f)
            EXPECT_EQ(a.GetZeit(f, h), b.GetZeit(f, h)) << f << "/" << h;
}

// A plan with every field of the record set to something other than its default.
std::unique_ptr<TLinienPlan> VollerPlan() {
    // Time values 1xxxx, 2xxxx and 3xxxx carry the alighting, boarding and both marks, as laid out
    // in the model tests. 3201 is the destination marker, and -1 leaves trip 2 of row 2 empty.
    auto plan = PlanMitZeiten(1, {{800, 900, 3201}, {805, -1, 10912}, {20815, 915, 30920}});
    plan->ExtLinie = "123";
    plan->VMittel = 11;
    plan->Geltungszeit = "So 2026";
    plan->LinFussnote = 17;
    plan->Farbe1 = 301;
    // A negative colour checks that the field is stored signed.
    plan->Farbe2 = -5;
    plan->Form = 4;
    plan->Symbol = 1234;
    plan->Verlauf = "@Süd\\ - Große Straße - @Nördlingen Bf.\\";
    plan->KurzVerlauf = "Süd - Nördlingen";
    plan->AliasLinien = "123E,X123";
    // 0x0200 is the bit that gives stopping point 'a' in the stopping-point tests. Together with
    // 0x8000 it fills the 16-bit flag field beyond the low byte.
    plan->SetHStFlags(1, 0x8000 | 0x0200);
    plan->SetHStFlags(2, TLinienPlan::HStBedarfshaltestelle);
    plan->HStAttribute.SetAttribut(2, 0x00070005);
    plan->SetFussnote1(2, 42);
    // A negative footnote checks that footnotes are stored signed.
    plan->SetFussnote1(3, -3);
    // All eight bits are set, so any bit lost while writing or reading would show.
    plan->FahrtByte[1] = 0xFF;
    TFahrtattribut a;
    a.VMittel = 2;
    a.Linie = "S1";
    a.Zug = "RE 4711";
    a.Kurs = "Umlauf 9";
    a.Kapazitat = 120;
    a.FussnoteFA = 6;
    // Only trip 2 gets attributes. Trips 1 and 3 keep the default, and the written attribute run
    // covers trip 2 only.
    plan->SetAttribute(2, a);
    // The sign argument 1 stores the trip as +2, giving range {2, rows 1..3}. The next line uses
    // -1 and stores {-3, rows 2..2}. These two 4-byte ranges are why the counts block in the
    // damage test starts at 45 + 8.
    plan->BedarfHalte.EintragHinzufugen(1, 2, 1, 3);
    plan->BedarfHalte.EintragHinzufugen(-1, 3, 2, 2);
    return plan;
}

}  // namespace

// ---- writing and reading back ------------------------------------------------------------------------

TEST(LinienPlanDatei, SchreibenUndLesenErhaeltJedesFeld) {
    auto plan = VollerPlan();
    const std::string bytes = Schreiben(*plan);
    // The five-character version text is followed by the mode byte. 0 there means the profile
    // model, even though the plan was built in the explicit model (GetZeitenModell() == 1).
    ASSERT_EQ(bytes.substr(0, 6), std::string("LFP10\0", 6));
    auto gelesen = Lesen(bytes);

    // The reader leaves the plan in the profile model. Times are therefore compared through
    // GetZeit, which works in both models.
    EXPECT_EQ(gelesen->GetZeitenModell(), 0);
    EXPECT_EQ(gelesen->Linie, "123H");
    EXPECT_EQ(gelesen->ExtLinie, "123");
    EXPECT_EQ(gelesen->VMittel, 11);
    EXPECT_EQ(gelesen->VTag, 1);
    EXPECT_EQ(gelesen->Geltungszeit, "So 2026");
    EXPECT_EQ(gelesen->LinFussnote, 17);
    EXPECT_EQ(gelesen->Farbe1, 301);
    EXPECT_EQ(gelesen->Farbe2, -5);
    EXPECT_EQ(gelesen->Form, 4);
    EXPECT_EQ(gelesen->Symbol, 1234);
    EXPECT_EQ(gelesen->Verlauf, plan->Verlauf);
    EXPECT_EQ(gelesen->KurzVerlauf, plan->KurzVerlauf);
    EXPECT_EQ(gelesen->AliasLinien, "123E,X123");
    // The source is explicit and the copy is profile-based. ZeitenGleich compares cell by cell
    // through GetZeit, so marks and empty cells must survive the conversion.
    ZeitenGleich(*plan, *gelesen);
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(gelesen->GetHStFlags(h), plan->GetHStFlags(h)) << h;
        EXPECT_EQ(gelesen->HStAttribute.GetAttribut(h), plan->HStAttribute.GetAttribut(h)) << h;
        EXPECT_EQ(gelesen->HStNummer[static_cast<std::size_t>(h)], 100 + h);
        EXPECT_EQ(gelesen->ZugeordneteHStNummer[static_cast<std::size_t>(h)], 200 + h);
    }
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(gelesen->GetFussnote1(f), plan->GetFussnote1(f)) << f;
        EXPECT_EQ(gelesen->FahrtByte[static_cast<std::size_t>(f)],
                  plan->FahrtByte[static_cast<std::size_t>(f)]);
        EXPECT_EQ(gelesen->GetAttribute(f), plan->GetAttribute(f)) << f;
    }
    // The ranges are compared in stored order, so the reader must keep the written order as well
    // as the values.
    EXPECT_EQ(gelesen->BedarfHalte.Eintraege(), plan->BedarfHalte.Eintraege());

    // Writing what was read gives the same bytes again.
    EXPECT_EQ(Schreiben(*gelesen), bytes);
}

TEST(LinienPlanDatei, RoutentexteStehenImDOSZeichensatzUndKommenUnveraendertZurueck) {
    auto plan = VollerPlan();
    std::string bytes = Schreiben(*plan);
    // Route texts are written in the DOS code page. Because the text holds umlauts, finding the
    // converted form and not finding the Windows form shows that the conversion took place.
    EXPECT_NE(bytes.find(AnsiZuOem(plan->Verlauf)), std::string::npos);
    EXPECT_EQ(bytes.find(plan->Verlauf), std::string::npos);
    // Three read–write rounds show that each direction converts exactly once. A double conversion
    // would change the umlauts on the second round.
    for (int i = 0; i < 3; ++i) {
        auto gelesen = Lesen(bytes);
        EXPECT_EQ(gelesen->Verlauf, "@Süd\\ - Große Straße - @Nördlingen Bf.\\");
        EXPECT_EQ(gelesen->KurzVerlauf, "Süd - Nördlingen");
        bytes = Schreiben(*gelesen);
    }
}

TEST(LinienPlanDatei, LeereFahrtenAmEndeWerdenNichtGespeichert) {
    // Trips 2 and 3 are empty in every row. Only trip 1 is written, and its footnote must stay
    // with it.
    auto plan = PlanMitZeiten(1, {{800, -1, -1}, {810, -1, -1}});
    plan->SetFussnote1(1, 5);
    auto gelesen = Lesen(Schreiben(*plan));
    EXPECT_EQ(gelesen->GetFahrtenAnzahl(), 1);
    EXPECT_EQ(gelesen->GetZeit(1, 2), 810);
    EXPECT_EQ(gelesen->GetFussnote1(1), 5);
}

TEST(LinienPlanDatei, SchreibenStelltDasZeitenmodellWiederHer) {
    // Writing stores the plan in the profile model (mode byte 0), yet the caller's plan must come
    // back in the explicit model with unchanged cells.
    auto plan = PlanMitZeiten(1, {{800, 900}, {805, 2510}});
    ASSERT_EQ(plan->GetZeitenModell(), 1);
    Schreiben(*plan);
    EXPECT_EQ(plan->GetZeitenModell(), 1);
    EXPECT_EQ(plan->GetZeit(2, 2), 2510);
    EXPECT_EQ(plan->GetZeit(1, 1), 800);
}

TEST(LinienPlanDatei, NichtSortiertWirdBeimSchreibenGesetzt) {
    // Row 1 runs 810 then 805, which is not ascending over the trips. Row 2 runs 815 then 820 but
    // has the not-sorted flag set by hand. Writing recomputes the flag for every row, also on the
    // source plan: it sets it on row 1 and clears it on row 2.
    auto plan = PlanMitZeiten(1, {{810, 805}, {815, 820}});
    plan->SetHStFlag(2, TLinienPlan::HStNichtSortiert, true);
    auto gelesen = Lesen(Schreiben(*plan));
    EXPECT_FALSE(plan->IstSortiert(1));
    EXPECT_TRUE(plan->IstSortiert(2));
    EXPECT_FALSE(gelesen->IstSortiert(1));
    EXPECT_TRUE(gelesen->IstSortiert(2));

    // With VTag 8 the values are running numbers, not times. Writing therefore clears the flag on
    // every row even though row 1 (9, 3) descends, and the values are kept as they are.
    auto datenplan = PlanMitZeiten(8, {{9, 3}, {1, 2}});
    datenplan->SetHStFlag(2, TLinienPlan::HStNichtSortiert, true);
    auto gelesenerDatenplan = Lesen(Schreiben(*datenplan));
    EXPECT_TRUE(gelesenerDatenplan->IstSortiert(1));
    EXPECT_TRUE(gelesenerDatenplan->IstSortiert(2));
    EXPECT_EQ(gelesenerDatenplan->GetZeit(1, 1), 9);
}

TEST(LinienPlanDatei, LeererPlanUndPlanOhneZeilen) {
    // A plan without rows or trips still writes a complete record. Header fields such as Linie and
    // the default Symbol -1 come back.
    TLinienPlan leer(nullptr);
    leer.Linie = "1H";
    leer.VTag = 2;
    auto gelesen = Lesen(Schreiben(leer));
    EXPECT_EQ(gelesen->GetHStAnz(), 0);
    EXPECT_EQ(gelesen->GetFahrtenAnzahl(), 0);
    EXPECT_EQ(gelesen->Linie, "1H");
    EXPECT_EQ(gelesen->Symbol, -1);
}

TEST(LinienPlanDatei, ZweiSaetzeHintereinander) {
    auto a = PlanMitZeiten(1, {{800}});
    auto b = PlanMitZeiten(3, {{900, 1000}});
    b->Linie = "7R";
    std::stringstream s;
    // The two-argument form is used here. Both records go into one stream, one after the other.
    ASSERT_EQ(WriteToStream(*a, s), 0);
    ASSERT_EQ(WriteToStream(*b, s), 0);
    s.seekg(0);
    TLinienPlan plan(nullptr);
    // Each read must stop exactly at the end of its own record, so the second call starts at "7R".
    // The peek at the end shows that nothing was left unread.
    ReadFromStream(plan, s, "X");
    EXPECT_EQ(plan.Linie, "123H");
    // The same plan object is reused, so the second read must replace the first record's rows and
    // trips, not add to them.
    ReadFromStream(plan, s, "X");
    EXPECT_EQ(plan.Linie, "7R");
    EXPECT_EQ(plan.GetZeit(2, 1), 1000);
    EXPECT_EQ(s.peek(), std::char_traits<char>::eof());
}

// ---- refused texts and numbers ------------------------------------------------------------------------

TEST(LinienPlanDatei, ZuLangeTexteWerdenVerweigertStattGekuerzt) {
    // Capture-less lambdas convert to the plain function pointer held in setzen.
    struct Fall {
        const char* name;
        void (*setzen)(TLinienPlan&);
    };
    // Each case passes one field's limit: 6 characters for Linie and ExtLinie, 8 for Geltungszeit,
    // over 255 for the three length-byte texts, 40000 for a 16-bit colour and 256 for the byte
    // VTag. The fields are refused instead of truncated.
    const Fall faelle[] = {
        {"Linie", [](TLinienPlan& p) { p.Linie = "123456"; }},
        {"ExtLinie", [](TLinienPlan& p) { p.ExtLinie = "ABCDEF"; }},
        {"Geltungszeit", [](TLinienPlan& p) { p.Geltungszeit = "12345678"; }},
        {"Verlauf", [](TLinienPlan& p) { p.Verlauf = std::string(300, 'x'); }},
        {"KurzVerlauf", [](TLinienPlan& p) { p.KurzVerlauf = std::string(256, 'y'); }},
        {"AliasLinien", [](TLinienPlan& p) { p.AliasLinien = std::string(256, 'z'); }},
        {"Farbe1", [](TLinienPlan& p) { p.Farbe1 = 40000; }},
        {"VTag", [](TLinienPlan& p) { p.VTag = 256; }},
    };
    for (const Fall& fall : faelle) {
        auto plan = PlanMitZeiten(1, {{800}});
        fall.setzen(*plan);
        std::ostringstream out;
        // The limits are checked before any output, so a refused plan writes no bytes at all and
        // stays in the explicit model.
        EXPECT_THROW(WriteToStream(*plan, out), ERangeError) << fall.name;
        EXPECT_TRUE(out.str().empty()) << fall.name;
        EXPECT_EQ(plan->GetZeitenModell(), 1) << fall.name;
    }
    // These values are exactly at the limits (255 characters and 7 characters), so they must be
    // accepted and read back at full length.
    auto passt = PlanMitZeiten(1, {{800}});
    passt->Verlauf = std::string(255, 'x');
    passt->Geltungszeit = "1234567";
    EXPECT_EQ(Lesen(Schreiben(*passt))->Verlauf.size(), 255u);
}

// ---- version probe -----------------------------------------------------------------------------------

TEST(LinienPlanDatei, ErsteByteUnterAWirdMitVersionsfehlerAbgewiesen) {
    // ModalAntworter records each message that would be shown, with its text, kind and buttons, so
    // the messages can be checked without a dialog.
    ModalAntworter antworter;
    // The first byte, 0x01, lies below 'A', so the record cannot start with a version text. The
    // explicit length 9 is needed because the literal contains control bytes.
    std::istringstream in(std::string("\x01\x02\x03\x04\x05rest", 9));
    TLinienPlan plan(nullptr);
    plan.Linie = "alt";
    ReadFromStream(plan, in, "X");
    // After the failed probe the stream is put back to the start. The plan is cleared: "alt"
    // becomes empty.
    EXPECT_EQ(in.tellg(), 0);
    EXPECT_EQ(plan.Linie, "");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbOK));
    // The message shows the five bytes read as hex pairs.
    EXPECT_NE(antworter.Anfragen[0].Text.find("(Hex.: 01 02 03 04 05)"), std::string::npos);
}

TEST(LinienPlanDatei, UnbekannteKennungZeigtSieMitHexcodes) {
    ModalAntworter antworter;
    // "LFP11" has the right form but is newer than the highest known version, LFP10.
    std::istringstream in("LFP11xxxxxxxxxxxxxxxxxxxxxxxxxx");
    TLinienPlan plan(nullptr);
    ReadFromStream(plan, in, "X");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const std::string& text = antworter.Anfragen[0].Text;
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the corrupt-or-format sentence.
    EXPECT_EQ(text.rfind("Die Fahrplandaten sind korrupt oder liegen in einem Format vor", 0), 0u);
    // Lines of the message are separated by '\r'. The #BBB…#bbb pairs are passed through unchanged
    // inside the text.
    EXPECT_NE(text.find("Gelesene Versionskennung der Fahrplandatei: LFP11 (Hex.: 4C 46 50 31 31)\r"
                        "Vom Programm erwartete Versionskennung: LFP10 oder älter\r"),
              std::string::npos);
    EXPECT_NE(
        text.find("\"C:\\Program Files\", sondern z. B. in den Ordner \"C:\\Quorada\" installiert wird."),
        std::string::npos);
    EXPECT_NE(text.find("oder älter\rIhre Programmversion: Quorada "), std::string::npos);
    EXPECT_NE(text.find("\r\rIn seltenen Fällen kann auch die Fahrplandatei defekt sein.\r\rTritt dieser Fehler "
                        "unter #BBBWindows 7#bbb auf, so lässt er sich umgehen, wenn Quorada #BBBnicht#bbb in "
                        "den vorgegebenen Order \"C:\\Program Files\""),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("\"C:\\Quorada\" installiert wird.")) << text;
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbOK));
    // A rejected version leaves the plan without rows.
    EXPECT_EQ(plan.GetHStAnz(), 0);
}

TEST(LinienPlanDatei, FehlendeKennungZeigtZweiMeldungen) {
    ModalAntworter antworter;
    // "LF" is shorter than a version text. The read failure is reported first, then the same
    // corrupt-or-format message as for an unknown identifier.
    std::istringstream in("LF");
    TLinienPlan plan(nullptr);
    ReadFromStream(plan, in, "X");
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Fehler beim Lesen der Versionsinfo (ReadFromStream). Eventuell ist die Fahrplandatei leer oder "
        "defekt.");
    EXPECT_NE(antworter.Anfragen[1].Text.find("korrupt"), std::string::npos);
}

TEST(LinienPlanDatei, VersionsprobeErkenntAlleZehnKennungen) {
    for (int v = 1; v <= 10; ++v) {
        char kennung[8];
        // "%02d" yields LFP01 … LFP10. Kennung keeps the text exactly as read.
        std::snprintf(kennung, sizeof kennung, "LFP%02d", v);
        std::istringstream in(kennung);
        const TLFPVersion gelesen = LFPVersionLesen(in);
        EXPECT_EQ(gelesen.Version, v);
        EXPECT_EQ(gelesen.Kennung, kennung);
    }
    // A wrong prefix gives version 0, even with valid digits.
    std::istringstream in("LFX10");
    EXPECT_EQ(LFPVersionLesen(in).Version, 0);
}

// ---- damaged and short records -----------------------------------------------------------------------

TEST(LinienPlanDatei, AbgeschnittenerSatzGibtEinAusgabefehlerMitDateiname) {
    ModalAntworter antworter;
    // Every prefix from the bare five-byte identifier up to one byte short must throw. Since the
    // identifier is always complete, no message is shown (see the check at the end).
    const std::string bytes = Schreiben(*VollerPlan());
    for (std::size_t laenge = 5; laenge < bytes.size(); ++laenge) {
        std::istringstream in(bytes.substr(0, laenge));
        TLinienPlan plan(nullptr);
        try {
            ReadFromStream(plan, in, "PLAENE\\ALLE-LFP.GFP");
            ADD_FAILURE() << "kein Fehler bei Länge " << laenge;
        } catch (const EInOutError& e) {
            // The file name given to ReadFromStream travels in the exception, so the caller can
            // name the damaged file.
            EXPECT_EQ(e.DateiName, "PLAENE\\ALLE-LFP.GFP");
        }
    }
    // The end given by the caller counts, even when the stream holds more bytes.
    std::istringstream in(bytes + "folgender Satz");
    TLinienPlan plan(nullptr);
    // The fourth argument sets where the record ends. One byte before the real end already fails,
    // although the stream holds the full record and more.
    EXPECT_THROW(ReadFromStream(plan, in, "X", static_cast<std::int64_t>(bytes.size()) - 1), EInOutError);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST(LinienPlanDatei, BeschaedigteZaehlerGebenAusgabefehler) {
    const std::string gut = Schreiben(*VollerPlan());
    // In the version-10 layout, as built by AltSatz, the header takes 45 bytes: identifier, mode,
    // Linie, VTag, Geltungszeit, row count, range count, ExtLinie, VMittel, five 16-bit values and
    // one 32-bit value. Each on-demand range then adds 4 bytes.
    const std::size_t zaehler = 45 + 4 * 2;  // counts block after two on-demand ranges
    struct Fall {
        const char* name;
        std::size_t stelle;
        std::string bytes;
    };
    // Offsets follow the same layout. Byte 21 is the row count; bytes 6 and 13 are length bytes.
    // From the counts block, +2 is the trip count, +4 the flag rows, +6 the first footnoted trip,
    // +18 the trip-attribute count and +23 the row-attribute count. For example, the row-attribute
    // run starting at row 2 with count 3 would reach row 4 of 3.
    const Fall faelle[] = {
        {"151 Zeilen", 21, std::string("\x97", 1)},
        {"Linie Länge 6", 6, std::string("\x06", 1)},
        {"Geltungszeit Länge 8", 13, std::string("\x08", 1)},
        {"negative Bereichszahl", 22, std::string("\xFF\xFF", 2)},
        {"751 Fahrten", zaehler + 2, std::string("\xEF\x02", 2)},
        {"Merkmale für 4 Zeilen", zaehler + 4, std::string("\x04\x00", 2)},
        {"Fußnotenlauf hinter 750", zaehler + 6, std::string("\xEE\x02", 2)},
        {"Attributlauf hinter T", zaehler + 18, std::string("\x03\x00", 2)},
        {"Zeilenattributlauf hinter HStAnz", zaehler + 23, std::string("\x03\x00", 2)},
        {"Profilnummer 0", gut.size() - 4 * 3, std::string("\x00\x00", 2)},
    };
    // Each case changes one field of a good record, so the exception can only come from that
    // field.
    for (const Fall& fall : faelle) {
        std::string bytes = gut;
        bytes.replace(fall.stelle, fall.bytes.size(), fall.bytes);
        std::istringstream in(bytes);
        TLinienPlan plan(nullptr);
        EXPECT_THROW(ReadFromStream(plan, in, "X"), EInOutError) << fall.name;
    }
}

TEST(LinienPlanDatei, ZufaelligVeraenderteBytesFuehrenNieZumAbsturz) {
    ModalAntworter antworter;
    const std::string gut = Schreiben(*VollerPlan());
    // A fixed seed with a linear congruential step makes the 2000 rounds repeat exactly on every
    // run.
    std::uint32_t zufall = 12345;
    int fehler = 0;
    for (int runde = 0; runde < 2000; ++runde) {
        std::string bytes = gut;
        for (int i = 0; i < 3; ++i) {
            zufall = zufall * 1103515245u + 12345u;
            // Positions start at 6, leaving identifier and mode intact. Every round therefore
            // reaches the record body instead of stopping at the version probe.
            const std::size_t stelle = 6 + (zufall >> 8) % (bytes.size() - 6);
            bytes[stelle] = static_cast<char>(zufall >> 24);
        }
        std::istringstream in(bytes);
        TLinienPlan plan(nullptr);
        try {
            ReadFromStream(plan, in, "X");
            // A damaged record either throws EInOutError or yields a plan within 150 rows and 750
            // trips. At least one round overall must hit a checked field.
            EXPECT_LE(plan.GetHStAnz(), 150);
            EXPECT_LE(plan.GetFahrtenAnzahl(), 750);
        } catch (const EInOutError&) {
            ++fehler;
        }
    }
    EXPECT_GT(fehler, 0);
}

// ---- older record versions ---------------------------------------------------------------------------

namespace {

// Emits a record of an older version byte by byte, in that version's layout.
class AltSatz {
public:
    // The builder writes the same content for each version: line "T7H", 2 rows and 1 trip with
    // times 800 and 805. Only the layout differs by version.
    explicit AltSatz(int version) : v(version) {}

    std::string Bauen() {
        char kennung[8];
        std::snprintf(kennung, sizeof kennung, "LFP%02d", v);
        b = kennung;
        Byte(0);  // mode
        // Version 1 holds Linie in a 4-character field; later versions use 5 characters.
        KurzString("T7H", v == 1 ? 4 : 5);
        Byte(1);                // VTag
        KurzString("WS26", 7);  // Geltungszeit
        Byte(2);                // HStAnz
        // The on-demand range count is absent in version 1, a byte in versions 2 to 6 and 16 bits
        // from version 7.
        if (v >= 7)
            Int16(1);
        else if (v >= 2)
            Byte(1);
        // ExtLinie and VMittel are stored from version 6 on. Older versions derive them from
        // Linie, so "T7H" gives "7" and 5.
        if (v >= 6) {
            KurzString("X7", 5);
            Byte(3);
        }
        // Colours, form, symbol and line footnote are stored from version 8 on. Older records keep
        // the plan defaults 8, 15, 0, -1 and 0.
        if (v >= 8) {
            Int16(21);
            Int16(22);
            Int16(3);
            Int16(7);
            Int16(9);
            Int32(0);
        }
        // One range: trip 1, rows 1 to 2.
        if (v >= 2) {  // range: trip 1, rows 1..2
            Int16(1);
            Byte(1);
            Byte(2);
        }
        const std::string verlauf = AnsiZuOem("@Süd\\ - Nord");
        const std::string kurz = AnsiZuOem("Süd");
        // From version 7 the counts are 16-bit and grouped, with both text lengths after them.
        // Before that, the counts are bytes and the route-text length sits between T and F.
        if (v >= 7) {
            Int16(1);  // P
            Int16(1);  // T
            Int16(2);  // F
            Int16(1);  // footnotes: first, count
            Int16(1);
            Int16(1);  // trip flags: first, count
            Int16(1);
            Byte(static_cast<int>(verlauf.size()));
            Byte(static_cast<int>(kurz.size()));
            if (v == 10) {
                Int16(1);  // trip attributes
                Int16(1);
                Byte(2);   // alias length
                Int16(2);  // row attributes: row 2
                Int16(1);
                Int32(0);
            }
        } else {
            Byte(1);  // P
            Byte(1);  // T
            Byte(static_cast<int>(verlauf.size()));
            Byte(2);  // F
            Int16(1);
            Int16(1);
            Int16(1);
            Int16(1);
            if (v >= 4) Byte(static_cast<int>(kurz.size()));
        }
        b += verlauf;
        if (v >= 4) b += kurz;
        if (v == 10) b += "A1";
        // Row flags are 16-bit from version 9. Older records keep only the low byte, so row 1
        // reads 0x0002 instead of 0x0102.
        if (v >= 9) {
            Int16(0x0102);
            Int16(0x0004);
        } else {
            Byte(0x02);
            Byte(0x04);
        }
        if (v == 10) Int32(0x00050003);
        // The footnote of each trip is 16-bit from version 5 and a byte before. 200 fits both.
        if (v >= 5)
            Int16(200);
        else
            Byte(200);
        Byte(64);
        if (v == 10) {
            Byte(2);
            KurzString("S1", 5);
            KurzString("RE 4711", 10);
            KurzString("K9", 10);
            Int16(120);
            Int16(6);
        }
        Int16(11);
        Int16(12);
        // Assigned stop numbers are stored from version 3. Older records copy the stop numbers, so
        // rows read 11 and 12.
        if (v >= 3) {
            Int16(21);
            Int16(22);
        }
        // Profile offsets 0 and 5 with start 480 minutes (8 × 60) give 800 and 805.
        Int16(0);  // profile: offsets 0 and 5
        Int16(5);
        if (v >= 7)
            Int16(1);
        else
            Byte(1);
        Int16(480);  // start 8:00
        return b;
    }

private:
    void Byte(int x) { b.push_back(static_cast<char>(x)); }
    // Values are written little-endian, low byte first.
    void Int16(int x) {
        Byte(x & 0xFF);
        Byte((x >> 8) & 0xFF);
    }
    void Int32(std::int32_t x) {
        for (int i = 0; i < 4; ++i) Byte((x >> (8 * i)) & 0xFF);
    }
    // The length byte is followed by the text and zero padding up to n. The text must not be
    // longer than n.
    void KurzString(const std::string& s, int n) {
        Byte(static_cast<int>(s.size()));
        b += s;
        b.append(static_cast<std::size_t>(n) - s.size(), '\0');
    }
    int v;
    std::string b;
};

}  // namespace

TEST(LinienPlanDatei, AeltereVersionenWerdenWieBeschriebenGelesen) {
    for (int v = 1; v <= 10; ++v) {
        SCOPED_TRACE("LFP" + std::to_string(v));
        const std::string bytes = AltSatz(v).Bauen();
        // "REST" after the record checks that reading stops exactly at the record's end.
        std::istringstream in(bytes + "REST");
        TLinienPlan plan(nullptr);
        ReadFromStream(plan, in, "X");
        EXPECT_EQ(static_cast<std::size_t>(in.tellg()), bytes.size());

        EXPECT_EQ(plan.Linie, "T7H");
        EXPECT_EQ(plan.VTag, 1);
        EXPECT_EQ(plan.Geltungszeit, "WS26");
        EXPECT_EQ(plan.Verlauf, "@Süd\\ - Nord");
        EXPECT_EQ(plan.KurzVerlauf, v >= 4 ? "Süd" : "");
        EXPECT_EQ(plan.AliasLinien, v == 10 ? "A1" : "");
        ASSERT_EQ(plan.GetHStAnz(), 2);
        ASSERT_EQ(plan.GetFahrtenAnzahl(), 1);
        EXPECT_EQ(plan.GetZeit(1, 1), 800);
        EXPECT_EQ(plan.GetZeit(1, 2), 805);
        EXPECT_EQ(plan.GetFussnote1(1), 200);
        EXPECT_EQ(plan.FahrtByte[1], 64);
        EXPECT_EQ(plan.GetHStFlags(1), v >= 9 ? 0x0102 : 0x0002);
        EXPECT_EQ(plan.GetHStFlags(2), 0x0004);
        EXPECT_EQ(plan.HStNummer[1], 11);
        EXPECT_EQ(plan.HStNummer[2], 12);
        // Versions below 3 have no assigned numbers, so the reader copies 11 and 12.
        EXPECT_EQ(plan.ZugeordneteHStNummer[1], v >= 3 ? 21 : 11);
        EXPECT_EQ(plan.ZugeordneteHStNummer[2], v >= 3 ? 22 : 12);
        EXPECT_EQ(plan.BedarfHalte.Count(), v >= 2 ? 1 : 0);
        if (v >= 6) {
            EXPECT_EQ(plan.ExtLinie, "X7");
            EXPECT_EQ(plan.VMittel, 3);
        } else {
            EXPECT_EQ(plan.ExtLinie, "7");
            EXPECT_EQ(plan.VMittel, 5);
        }
        EXPECT_EQ(plan.Farbe1, v >= 8 ? 21 : 8);
        EXPECT_EQ(plan.Farbe2, v >= 8 ? 22 : 15);
        EXPECT_EQ(plan.Form, v >= 8 ? 3 : 0);
        EXPECT_EQ(plan.Symbol, v >= 8 ? 7 : -1);
        EXPECT_EQ(plan.LinFussnote, v >= 8 ? 9 : 0);
        EXPECT_EQ(plan.HStAttribute.GetAttribut(2), v == 10 ? 0x00050003 : 0);
        EXPECT_EQ(plan.GetAttribute(1).Zug, v == 10 ? "RE 4711" : "");
        EXPECT_EQ(plan.GetFussnoteFA(1), v == 10 ? 6 : 0);
    }
}

TEST(LinienPlanDatei, VersionEinsHatHoechstensVierZeichenImLiniennamen) {
    std::string bytes = AltSatz(1).Bauen();
    // Byte 6 is Linie's length byte, after the five-character identifier and the mode byte. A
    // length of 5 exceeds version 1's four-character field.
    bytes[6] = 5;  // length byte 5 in a string[4]
    std::istringstream in(bytes);
    TLinienPlan plan(nullptr);
    EXPECT_THROW(ReadFromStream(plan, in, "X"), EInOutError);
}

// ---- derivations for versions 1 to 5 ------------------------------------------------------------------

TEST(LinienPlanDatei, VerkehrsmittelUndExterneLinieAusLinie) {
    struct Fall {
        const char* linie;
        int vmittel;
        const char* ext;
    };
    // In every case the external name drops the last character. "T7H", "L5R" and "VX1H" also lose
    // their first letter.
    const Fall faelle[] = {
        {"T7H", 5, "7"},       {"L5R", 11, "5"},      {"P6H", 11, "P6"},     {"P8P9H", 11, "P8P9"},
        {"1234H", 13, "1234"}, {"123H", 11, "123"},   {"12H", 6, "12"},      {"169BH", 11, "169B"},
        {"269AR", 11, "269A"}, {"3510H", 11, "3510"}, {"3521H", 13, "3521"}, {"47H", 11, "47"},
        {"42H", 7, "42"},      {"52R", 7, "52"},      {"53R", 8, "53"},      {"691H", 11, "691"},
        {"612H", 12, "612"},   {"AEH", 11, "AE"},     {"AXH", 3, "AX"},      {"BGEH", 4, "BGE"},
        {"ECJH", 9, "ECJ"},    {"EXH", 10, "EX"},     {"NSBH", 4, "NSB"},    {"N1H", 12, "N1"},
        {"VX1H", 11, "X1"},    {"H", 11, ""},         {"WSTR", 4, "WST"},    {"X9H", 10, "X9"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(VerkehrsmittelAusLinie(f.linie), f.vmittel) << f.linie;
        EXPECT_EQ(ExtLinieAusLinie(f.linie), f.ext) << f.linie;
    }
}

// Every rule of the mode table once, with the line that falls through to the next rule of its first
// character.
TEST(LinienPlanDatei, VerkehrsmittelJederRegelDerTabelle) {
    struct Fall {
        const char* linie;
        int vmittel;
    };
    const Fall faelle[] = {
        {"1H", 6},     {"12H", 6},    {"169BH", 11}, {"1234H", 13}, {"123H", 11}, {"2H", 6},    {"22H", 6},
        {"268AH", 11}, {"269AH", 11}, {"269BH", 11}, {"2690H", 13}, {"222H", 11}, {"3H", 6},    {"35H", 7},
        {"3500H", 11}, {"3520H", 11}, {"3521H", 13}, {"3499H", 13}, {"350H", 11}, {"4H", 6},    {"47H", 11},
        {"42H", 7},    {"4540H", 11}, {"4541H", 13}, {"444H", 11},  {"5H", 6},    {"52H", 7},   {"53H", 8},
        {"568AH", 11}, {"569AH", 11}, {"569BH", 11}, {"5555H", 13}, {"555H", 11}, {"6H", 6},    {"66H", 9},
        {"691H", 11},  {"612H", 12},  {"6666H", 11}, {"7H", 6},     {"77H", 9},   {"777H", 11}, {"8H", 6},
        {"88H", 11},   {"9H", 6},     {"99H", 11},   {"9999H", 13}, {"999H", 11}, {"AEH", 11},  {"AXH", 3},
        {"BBBBH", 13}, {"BGEH", 4},   {"BXH", 11},   {"EVBH", 4},   {"EBOH", 3},  {"ECJH", 9},  {"EXH", 10},
        {"FXH", 9},    {"HXH", 9},    {"GGGGH", 13}, {"GEH", 4},    {"GXH", 11},  {"M1H", 14},  {"NSBH", 4},
        {"N1H", 12},   {"R1H", 4},    {"S1H", 2},    {"T1H", 5},    {"U1H", 1},   {"WSTH", 4},  {"W1H", 11},
        {"X1H", 10},   {"Z1H", 11},   {"a1H", 11},
    };
    for (const Fall& f : faelle) EXPECT_EQ(VerkehrsmittelAusLinie(f.linie), f.vmittel) << f.linie;
}

TEST(LinienPlanDatei, RegionalausgabeEntscheidetNachDemErstenBuchstaben) {
    // Versionsdaten is global. It is replaced for this test and restored at the end; the EXPECT
    // checks do not abort, so the restore is always reached.
    auto vorher = std::move(Versionsdaten);
    Versionsdaten = std::make_unique<TVersionsdaten>();
    // With the output switch at 1, the first letter alone decides. "12H" gives 11 instead of 6,
    // and "NSBH" gives 12 instead of 4.
    Versionsdaten->TelviraAusgabe = 1;
    EXPECT_EQ(VerkehrsmittelAusLinie("I5H"), 4);
    EXPECT_EQ(VerkehrsmittelAusLinie("M1H"), 14);
    EXPECT_EQ(VerkehrsmittelAusLinie("12H"), 11);
    for (const auto& [linie, vm] : {std::pair<const char*, int>{"R1H", 4},
                                    {"N1H", 12},
                                    {"S1H", 2},
                                    {"T1H", 5},
                                    {"U1H", 1},
                                    {"X1H", 11},
                                    {"NSBH", 12},
                                    {"H", 11}})
        EXPECT_EQ(VerkehrsmittelAusLinie(linie), vm) << linie;
    Versionsdaten->TelviraAusgabe = 0;
    EXPECT_EQ(VerkehrsmittelAusLinie("12H"), 6);
    Versionsdaten = std::move(vorher);
}

// ---- single plan file --------------------------------------------------------------------------------

TEST(LinienPlanDatei, EinzeldateiTraegtDenSchluesselAlsNamen) {
    TempOrdner tmp;
    auto plan = VollerPlan();
    // The file name is GetLinieVTag() plus ".LFP". A bare drive "C:" is joined without a
    // backslash; a folder name gets one.
    EXPECT_EQ(LFPDateiName(*plan, "C:"), "C:123H-1.LFP");
    EXPECT_EQ(LFPDateiName(*plan, "PLAENE"), "PLAENE\\123H-1.LFP");
    ASSERT_TRUE(SaveToLFPFile(*plan, PfadZuText(tmp.Pfad())));
    const std::string bytes = tmp.Lesen("123H-1.LFP");
    auto gelesen = Lesen(bytes);
    EXPECT_EQ(gelesen->Verlauf, plan->Verlauf);
    ZeitenGleich(*plan, *gelesen);
    // The file size equals the record written to a stream, so the file holds exactly one record.
    std::ifstream in(tmp.Pfad() / "123H-1.LFP", std::ios::binary);
    in.seekg(0, std::ios::end);
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), bytes.size());
}

TEST(LinienPlanDatei, EinzeldateiMitUngueltigemNamenWirdVerweigert) {
    TempOrdner tmp;
    auto plan = PlanMitZeiten(1, {{800}});
    // VTag 0 makes the key text empty, so no file name can be formed.
    plan->VTag = 0;  // no key text
    EXPECT_THROW(SaveToLFPFile(*plan, tmp.Text()), ERangeError);
    plan->VTag = 1;
    // A key with a path part is refused before any file is created. The folder is still empty
    // after both refusals.
    plan->Linie = "..\\x";
    EXPECT_THROW(SaveToLFPFile(*plan, tmp.Text()), ERangeError);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Pfad()));
    // A folder that does not exist fails while writing, with EInOutError instead of ERangeError.
    EXPECT_THROW(SaveToLFPFile(*PlanMitZeiten(1, {{800}}), tmp.Text() + "fehlt\\"), EInOutError);
}
