// The basic data of a line timetable: the lists of the dialog, the tidy spelling of validity texts and
// the checks of OK in their order with their messages and answers.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "timetable_window/editor/GrunddatenEingebenDaten.h"

namespace {

// ---- tidy validity texts ----

struct TBereinigungsFall {
    const char* Eingabe;
    const char* Ergebnis;
};

class GeltungszeitBereinigenTest : public ::testing::TestWithParam<TBereinigungsFall> {};

TEST_P(GeltungszeitBereinigenTest, GibtDieBereinigteSchreibweise) {
    EXPECT_EQ(GeltungszeitBereinigen(GetParam().Eingabe), GetParam().Ergebnis);
}

// "S2009" gets a blank after the letter, and "20091" ends in 1 and becomes "2009/1". "20093" stays
// as it is because its fifth character is neither 1 nor 2. A text that is already tidy, such as "W
// 08/09", or one that is empty comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GeltungszeitBereinigenTest,
    ::testing::Values(TBereinigungsFall{"S2009", "S 2009"}, TBereinigungsFall{"2009\\1", "2009/1"},
                      TBereinigungsFall{"20091", "2009/1"}, TBereinigungsFall{"20092", "2009/2"},
                      TBereinigungsFall{"J2", "J 2"}, TBereinigungsFall{"W2008", "W 2008"},
                      TBereinigungsFall{"W 08/09", "W 08/09"}, TBereinigungsFall{"20093", "20093"},
                      TBereinigungsFall{"00091", "00091"},
                      // Only the first, fourth and fifth characters are looked at.
                      TBereinigungsFall{"2a091", "2a09/1"}, TBereinigungsFall{"S", "S"},
                      TBereinigungsFall{"X2009", "X2009"}, TBereinigungsFall{"SA009", "SA009"},
                      // Seven characters: too long for the blank after the letter.
                      TBereinigungsFall{"S200912", "S200912"},
                      // Six characters get the blank; then seven, so no '/'.
                      TBereinigungsFall{"S20091", "S 20091"},
                      // Only the first backslash becomes '/'.
                      TBereinigungsFall{"2009\\1\\2", "2009/1\\2"}, TBereinigungsFall{"", ""}),
    [](const auto& info) { return TestFallName(info.index, info.param.Eingabe); });

// ---- lists ----

TEST(GrunddatenListen, VerkehrstageAusDenEinstellungenUndTarifdaten) {
    TErweiterteEinstellungen e;
    e.SetDefaults();
    // Numbers 1 to 3 take their names from VTageNamen by their number, so changing index 2 changes
    // the entry "2: …". After them the list jumps to number 8.
    e.VTageNamen[2] = "Samstag";
    const std::vector<TNummerEintrag> erwartet = {{1, "1: Montag bis Freitag"},
                                                  {2, "2: Samstag"},
                                                  {3, "3: Sonn- und Feiertag"},
                                                  {8, "8: RUR-Tarifdaten"}};
    EXPECT_EQ(GrunddatenVerkehrstage(&e), erwartet);
    // Without settings their defaults.
    EXPECT_EQ(GrunddatenVerkehrstage(nullptr)[1].Text, "2: Sonnabend");
    // EintragMitNummer gives the index of the entry with the number, or -1 when no entry has it.
    // There is no number 9 here.
    EXPECT_EQ(EintragMitNummer(GrunddatenVerkehrstage(&e), 9), -1);
}

TEST(GrunddatenListen, VerkehrsmittelUndSymbolformen) {
    const auto vm = GrunddatenVerkehrsmittel();
    // Fifteen means of transport, with an empty text at index 0. The last entry, at index 14, also
    // has the number 14.
    ASSERT_EQ(vm.size(), 15u);
    EXPECT_EQ(vm[0].Text, "");
    EXPECT_EQ(vm[5].Text, "Straßenbahn");
    EXPECT_EQ(vm[14].Text, "Fußweg");
    EXPECT_EQ(vm[14].Nummer, 14);
    const auto formen = GrunddatenSymbolformen();
    std::vector<int> nummern;
    for (const auto& f : formen) nummern.push_back(f.Nummer);
    // The symbol form numbers have a gap: 0 to 3, then 10 to 13. From the fifth entry on, index
    // and number differ, so number 12 sits at index 6 and number 4 is not there at all.
    EXPECT_EQ(nummern, (std::vector<int>{0, 1, 2, 3, 10, 11, 12, 13}));
    EXPECT_EQ(formen[3].Text, "\\Schiff/");
    EXPECT_EQ(formen[6].Text, "<Bus> invers");
    EXPECT_EQ(EintragMitNummer(formen, 12), 6);
    EXPECT_EQ(EintragMitNummer(formen, 4), -1);
}

TEST(GrunddatenEingebenDaten, ClearGibtDieVorgaben) {
    TGrunddatenEingebenDaten d;
    d.Linie = "R7H";
    d.Form = 11;
    d.SpecSymbol = 4;
    d.VMittel = 4;
    // Clear must give exactly a default-constructed object. The checks below pin its defaults:
    // Form 2, SpecSymbol -1 and Farbe 0.
    d.Clear();
    EXPECT_EQ(d, TGrunddatenEingebenDaten());
    EXPECT_EQ(d.Form, 2);
    EXPECT_EQ(d.SpecSymbol, -1);
    EXPECT_EQ(d.Farbe, 0);
    TGrunddatenEingebenDaten kopie;
    d.Linie = "X50H";
    d.Kurzverlauf = "Kurz";
    // Assign copies every compared field, so the copy equals the changed source afterwards.
    kopie.Assign(d);
    EXPECT_EQ(kopie, d);
}

// ---- checks of OK ----

// A complete, valid input (colours differ, validity unchanged).
TGrunddatenEingabe GueltigeEingabe() {
    // VTag, VMittel and Form are choices that the cases reset to "nothing chosen"; the other
    // fields are raw text read on OK. The validity "2026" equals the text the tests pass as filled
    // in, so no validity question comes up.
    TGrunddatenEingabe e;
    // Lower case here shows that the line and the external line are stored in upper case.
    e.Linie = "r7h";
    e.VTag = 1;
    e.Geltungszeit = "2026";
    e.LinFussnote = "0";
    e.ExtLinie = "r7";
    e.VMittel = 4;
    e.Form = 1;
    e.Farbe = "8";
    e.Farbe2 = "15";
    e.SpecSymbol = "-1";
    e.Verlauf = "@Rabenwald Hbf\\ - @Ostermünde Bahnhof\\";
    e.Kurzverlauf = "";
    e.AliasLinien = "RB7";
    return e;
}

TEST(GrunddatenUebernehmen, NimmtAlleFelderLinieUndExterneLinieGross) {
    // The valid input must raise no question at all.
    ModalAntworter antworter;
    TGrunddatenEingebenDaten d;
    const TEingabeErgebnis r = GrunddatenUebernehmen(GueltigeEingabe(), "2026", d);
    EXPECT_TRUE(r.Ok);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(d.Linie, "R7H");
    EXPECT_EQ(d.ExtLinie, "R7");
    EXPECT_EQ(d.VTag, 1);
    EXPECT_EQ(d.VMittel, 4);
    EXPECT_EQ(d.Form, 1);
    EXPECT_EQ(d.Farbe, 8);
    EXPECT_EQ(d.Farbe2, 15);
    EXPECT_EQ(d.SpecSymbol, -1);
    EXPECT_EQ(d.Verlauf, "@Rabenwald Hbf\\ - @Ostermünde Bahnhof\\");
    EXPECT_EQ(d.AliasLinien, "RB7");
}

// One case of the order of the checks: Aendern spoils the valid input, Meldung is the only message
// expected and Fokus is the field that must get the focus.
struct TPruefFall {
    const char* Name;
    std::function<void(TGrunddatenEingabe&)> Aendern;
    const char* Meldung;  // the first message shown
    int Fokus;
};

// This lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const TPruefFall& f) {
    return os << f.Name;
}

class GrunddatenPruefFolge : public ::testing::TestWithParam<TPruefFall> {};

// Every refusal shows its message, names its field and leaves the data alone; a later fault of the same
// input waits until the earlier one is mended.
TEST_P(GrunddatenPruefFolge, ErsterFehlerWirdGemeldet) {
    const TPruefFall& f = GetParam();
    ModalAntworter antworter(mrOk);
    TGrunddatenEingabe e = GueltigeEingabe();
    f.Aendern(e);
    TGrunddatenEingebenDaten d;
    // "ALT" shows afterwards that the refusal did not write into the data.
    d.Linie = "ALT";
    const TEingabeErgebnis r = GrunddatenUebernehmen(e, "2026", d);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Fokus, f.Fokus);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
    EXPECT_EQ(d.Linie, "ALT");
}

// Each case spoils its own field and also a field checked later. The message expected is always
// the earlier one, which gives the order Verkehrstag, Verkehrsmittel, Symbolform, Farbe, 2. Farbe,
// Sonderzeichen, Fußnote.
INSTANTIATE_TEST_SUITE_P(
    Reihenfolge, GrunddatenPruefFolge,
    ::testing::Values(TPruefFall{"KeinVerkehrstag",
                                 [](TGrunddatenEingabe& e) {
                                     e.VTag.reset();
                                     e.VMittel.reset();
                                     e.Farbe = "x";
                                 },
                                 "Es ist kein gültiger Verkehrstag gewählt.", gfVTag},
                      TPruefFall{"KeinVerkehrsmittel",
                                 [](TGrunddatenEingabe& e) {
                                     e.VMittel.reset();
                                     e.Form.reset();
                                 },
                                 "Es ist kein gültiges Verkehrsmittel gewählt.", gfVMittel},
                      TPruefFall{"KeineSymbolform",
                                 [](TGrunddatenEingabe& e) {
                                     e.Form.reset();
                                     e.Farbe = "";
                                 },
                                 "Es ist keine gültige Symbolform gewählt.", gfForm},
                      TPruefFall{"FarbeVorZweiterFarbe",
                                 [](TGrunddatenEingabe& e) {
                                     e.Farbe = "rot";
                                     e.Farbe2 = "";
                                 },
                                 "Ungültige Eingabe für Farbe:\r\r'rot' ist keine ganze Zahl.", gfFarbe},
                      TPruefFall{"ZweiteFarbeVorSonderzeichen",
                                 [](TGrunddatenEingabe& e) {
                                     e.Farbe2 = "";
                                     e.SpecSymbol = "?";
                                 },
                                 "Ungültige Eingabe für 2. Farbe:\r\r'' ist keine ganze Zahl.", gfFarbe2},
                      TPruefFall{"SonderzeichenVorFussnote",
                                 [](TGrunddatenEingabe& e) {
                                     e.SpecSymbol = "1,5";
                                     e.LinFussnote = "";
                                 },
                                 "Ungültige Eingabe für Sonderzeichen:\r\r'1,5' ist keine ganze Zahl.",
                                 gfSpecSymbol},
                      TPruefFall{"LeereFussnote", [](TGrunddatenEingabe& e) { e.LinFussnote = ""; },
                                 "Ungültige Eingabe für Fußnote:\r\r'' ist keine ganze Zahl.", gfFussnote}),
    [](const auto& info) { return info.param.Name; });

// Colour 15 in both fields raises two warnings one after the other: first that the colours are
// equal, then that the colour is white. Either warning can refuse the input.
TEST(GrunddatenUebernehmen, FarbeFuenfzehnUndZweiteFarbeFuenfzehnWarnenNacheinander) {
    TGrunddatenEingabe e = GueltigeEingabe();
    e.Farbe = "15";
    e.Farbe2 = "15";
    {
        // "OK" on the first warning, "Ignorieren" on the second: taken over.
        ModalAntworter antworter([](TModalAnfrage& a) {
            // The responder picks its answer by the buttons offered: only the white-colour warning
            // offers Ignorieren.
            return static_cast<int>(a.Knoepfe & Knopf(mbIgnorieren) ? mrIgnore : mrOk);
        });
        TGrunddatenEingebenDaten d;
        EXPECT_TRUE(GrunddatenUebernehmen(e, "2026", d).Ok);
        ASSERT_EQ(antworter.Anfragen.size(), 2u);
        const TModalAnfrage& gleich = antworter.Anfragen[0];
        EXPECT_EQ(gleich.Text, "Farbe und 2. Farbe sind gleich. Dadurch wird die Liniennummer unsichtbar.");
        EXPECT_EQ(gleich.MeldungsArt, mdWarnung);
        EXPECT_EQ(gleich.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
        // Abbrechen has the focus, so pressing Enter on the warning refuses rather than accepts.
        EXPECT_EQ(gleich.FokusKnopf, mbAbbrechen);
        const TModalAnfrage& weiss = antworter.Anfragen[1];
        EXPECT_EQ(
            weiss.Text,
            "Sie haben als Linienfarbe 15 (Weiß) eingetragen. Dadurch wird die Linie meistens nicht zu sehen "
            "sein. Sie sollten stattdessen eine inverse Symbolform wählen.");
        EXPECT_EQ(weiss.Knoepfe, Knopf(mbAbbrechen) | Knopf(mbIgnorieren));
        EXPECT_EQ(weiss.FokusKnopf, mbAbbrechen);
        EXPECT_EQ(d.Farbe, 15);
        EXPECT_EQ(d.Farbe2, 15);
    }
    {
        // "Abbrechen" on the first warning: refused at once, the second is not asked.
        ModalAntworter antworter(mrCancel);
        TGrunddatenEingebenDaten d;
        const TEingabeErgebnis r = GrunddatenUebernehmen(e, "2026", d);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    {
        // "OK", then "Abbrechen" on the white colour: refused with the colour to mend.
        ModalAntworter antworter([](TModalAnfrage& a) {
            return static_cast<int>(a.Knoepfe & Knopf(mbIgnorieren) ? mrCancel : mrOk);
        });
        TGrunddatenEingebenDaten d;
        const TEingabeErgebnis r = GrunddatenUebernehmen(e, "2026", d);
        EXPECT_FALSE(r.Ok);
        // A refusal at the white warning sends the focus to the colour field.
        EXPECT_EQ(r.Fokus, gfFarbe);
        EXPECT_EQ(antworter.Anfragen.size(), 2u);
    }
}

// Gefuellt is the validity text the dialog was filled with, Getippt is the text now in the field,
// and Ergebnis is the validity expected in the data afterwards.
struct TGeltungsFall {
    const char* Name;
    const char* Gefuellt;
    const char* Getippt;
    int Antwort;  // answer to the question; mrNone: no question expected
    bool Ok;
    const char* Ergebnis;
};

std::ostream& operator<<(std::ostream& os, const TGeltungsFall& f) {
    return os << f.Name;
}

class GeltungszeitFrage : public ::testing::TestWithParam<TGeltungsFall> {};

TEST_P(GeltungszeitFrage, NurEinGeaenderterTextWirdHinterfragt) {
    const TGeltungsFall& f = GetParam();
    // With no question expected, the responder answers Cancel, so a question that comes up anyway
    // also turns into a refusal.
    ModalAntworter antworter(f.Antwort == mrNone ? mrCancel : f.Antwort);
    TGrunddatenEingabe e = GueltigeEingabe();
    e.Geltungszeit = f.Getippt;
    TGrunddatenEingebenDaten d;
    // "vorher" shows that Abbrechen leaves the stored validity untouched.
    d.Geltungszeit = "vorher";
    const TEingabeErgebnis r = GrunddatenUebernehmen(e, f.Gefuellt, d);
    EXPECT_EQ(r.Ok, f.Ok);
    EXPECT_EQ(d.Geltungszeit, f.Ergebnis);
    if (f.Antwort == mrNone) {
        EXPECT_TRUE(antworter.Anfragen.empty());
        return;
    }
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& frage = antworter.Anfragen[0];
    // The question quotes the typed text and its cleaned form, each between #BBB and #bbb.
    EXPECT_EQ(frage.Text, "Soll statt der eingegebenen Geltungszeit #BBB" + std::string(f.Getippt) +
                              "#bbb die in der Schreibweise bereinigte Form #BBB" +
                              GeltungszeitBereinigen(f.Getippt) + "#bbb verwendet werden?");
    EXPECT_EQ(frage.MeldungsArt, mdBestaetigung);
    EXPECT_EQ(frage.Knoepfe, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen));
    if (!f.Ok) {
        EXPECT_EQ(r.Fokus, gfGeltungszeit);
    }
}

// A question comes only when the typed text differs from the filled one and cleaning changes it.
// "Ja" stores the cleaned form, "Nein" keeps the typed text, and "Abbrechen" refuses with the
// focus on the validity field.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GeltungszeitFrage,
    ::testing::Values(
        TGeltungsFall{"JaNimmtDieBereinigteForm", "2026", "S2009", mrYes, true, "S 2009"},
        TGeltungsFall{"NeinBehaeltDieEingabe", "2026", "S2009", mrNo, true, "S2009"},
        TGeltungsFall{"AbbrechenLaesstDenDialogOffen", "2026", "2009\\1", mrCancel, false, "vorher"},
        TGeltungsFall{"UnveraendertWirdNichtGefragt", "S2009", "S2009", mrNone, true, "S2009"},
        TGeltungsFall{"SaubereSchreibweiseOhneFrage", "2026", "W 08/09", mrNone, true, "W 08/09"},
        TGeltungsFall{"NichtsZuBereinigenOhneFrage", "2026", "20093", mrNone, true, "20093"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
