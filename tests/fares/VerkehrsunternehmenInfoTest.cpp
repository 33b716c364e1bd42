// The operator information's logic: the digits of telephone and telefax fields, the operators of lines
// (a shared operator once), the caption suffix and the message without operators, and the mail and home
// page addresses built with their fixed scheme (a field that is no address gives none).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fares/VerkehrsunternehmenInfo.h"
#include "timetable/linien/Linien.h"

namespace {

// One case of NummerZiffern: the field text, whether digit collection stops at the first opening
// parenthesis, and the digits expected.
struct TZiffernFall {
    const char* Feld;
    bool BisKlammer;
    const char* Ziffern;
};

class NummerZiffernTest : public ::testing::TestWithParam<TZiffernFall> {};

}  // namespace

TEST_P(NummerZiffernTest, Ziffern) {
    EXPECT_EQ(NummerZiffern(GetParam().Feld, GetParam().BisKlammer), GetParam().Ziffern);
}

// With BisKlammer true, digits stop at the first "(": "040 12 34-5 (Taste 2)" gives 04012345, and
// "(0 40) 12 34" gives nothing because the parenthesis comes first. With false, every digit
// counts, so the same fields give 040123452 and 0401234. A field without digits, or an empty
// field, gives an empty string.
INSTANTIATE_TEST_SUITE_P(Felder, NummerZiffernTest,
                         ::testing::Values(TZiffernFall{"040 12 34-5 (Taste 2)", true, "04012345"},
                                           TZiffernFall{"040 12 34-5 (Taste 2)", false, "040123452"},
                                           TZiffernFall{"(0 40) 12 34", true, ""},
                                           TZiffernFall{"(0 40) 12 34", false, "0401234"},
                                           TZiffernFall{"Zentrale", true, ""}, TZiffernFall{"", false, ""}));

namespace {

// One address case: the raw field and the full address expected, or an empty string when the field
// must give no address.
struct TAdressFall {
    const char* Feld;
    const char* Adresse;
};

class MailtoAdresseTest : public ::testing::TestWithParam<TAdressFall> {};
class HomepageAdresseTest : public ::testing::TestWithParam<TAdressFall> {};

}  // namespace

TEST_P(MailtoAdresseTest, Adresse) {
    EXPECT_EQ(MailtoAdresse(GetParam().Feld), GetParam().Adresse);
}

// Surrounding spaces are trimmed and "mailto:" is put in front. A field gives nothing if it has
// any of these: a "?" or "&" suffix, an inner space, a second "@", an empty part before "@", a
// host without a dot, a host starting with "-", a quote, or trailing text after ";".
INSTANTIATE_TEST_SUITE_P(
    Felder, MailtoAdresseTest,
    ::testing::Values(TAdressFall{"info@rvb-rabenwald.example", "mailto:info@rvb-rabenwald.example"},
                      TAdressFall{"  fahrplan.service+web@kbg.example ",
                                  "mailto:fahrplan.service+web@kbg.example"},
                      TAdressFall{"info@rvb.example?subject=x", ""},
                      TAdressFall{"info@rvb.example&body=x", ""}, TAdressFall{"info rvb@rvb.example", ""},
                      TAdressFall{"a@b@rvb.example", ""}, TAdressFall{"@rvb.example", ""},
                      TAdressFall{"info@localhost", ""}, TAdressFall{"info@-rvb.example", ""},
                      TAdressFall{"in\"fo@rvb.example", ""}, TAdressFall{"info@rvb.example; rm -rf /", ""},
                      TAdressFall{"", ""}));

TEST_P(HomepageAdresseTest, Adresse) {
    EXPECT_EQ(HomepageAdresse(GetParam().Feld), GetParam().Adresse);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, HomepageAdresseTest,
    ::testing::Values(TAdressFall{"www.rvb-rabenwald.example", "http://www.rvb-rabenwald.example"},
                      TAdressFall{"www.rvb.example/fahrplan/linie_510",
                                  "http://www.rvb.example/fahrplan/linie_510"},
                      TAdressFall{"https://www.rvb.example", "http://www.rvb.example"},
                      TAdressFall{"HTTP://www.rvb.example/", "http://www.rvb.example/"},
                      TAdressFall{"javascript:alert(1)", ""}, TAdressFall{"file:///etc/passwd", ""},
                      TAdressFall{"www.rvb.example/a b", ""}, TAdressFall{"www.rvb.example/?x=\"y\"", ""},
                      TAdressFall{"-www.rvb.example", ""}, TAdressFall{"rvb", ""},
                      TAdressFall{"www..rvb.example", ""}, TAdressFall{"", ""}));

// One line takes the singular "Linie" and two take the plural "Linien". Both captions start with a
// space so they can be appended to a heading, and the message lists the lines after a colon.
TEST(VerkehrsunternehmenInfoTest, ZusatzUndMeldung) {
    EXPECT_EQ(VerkehrsunternehmenZusatz({"510"}), " (Linie 510)");
    EXPECT_EQ(VerkehrsunternehmenZusatz({"510", "512"}), " (Linien 510 512)");
    EXPECT_EQ(KeineVerkehrsunternehmenText({"510", "512"}),
              "Es sind keine Informationen über Verkehrsunternehmen verfügbar (Linien: 510 512).");
}

TEST(VerkehrsunternehmenInfoTest, UnternehmenDerLinienJeEinmal) {
    TLinienliste liste;
    // Builds one line record with the same name for LINIE and EXTLIN plus the given operator
    // codes, then hands ownership to the list.
    auto linie = [&](const char* name, std::vector<std::string> vu) {
        auto rec = std::make_unique<TLinienlisteRec>();
        rec->LINIE = name;
        rec->EXTLIN = name;
        for (std::string& v : vu) rec->Verkehrsunternehmen.Add(std::move(v));
        liste.LinieHinzufugen(std::move(rec));
    };
    linie("510", {"RVB"});
    linie("512", {"RVB", "KBG"});
    linie("600", {});
    const TMyStringList codes = VerkehrsunternehmenDerLinien(&liste, {"510", "512", "600", "999"});
    ASSERT_EQ(codes.Count(), 2);
    EXPECT_EQ(codes[0], "RVB");
    EXPECT_EQ(codes[1], "KBG");
    EXPECT_EQ(VerkehrsunternehmenDerLinien(&liste, {"600"}).Count(), 0);
    EXPECT_EQ(VerkehrsunternehmenDerLinien(nullptr, {"510"}).Count(), 0);
}
