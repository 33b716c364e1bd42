// What the stop-timetable dialog reads from its edit boxes and asks before it lets the user go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Datum.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "stop_timetables/dialog/HStPlanDialogEingaben.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "tests/common/ModalAntworter.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Fields that pass the check. A decimal comma ("0,50") and a plain integer ("1") are both
// accepted, and every field left empty here also passes, as the "Datum leer" case shows.
THStPlanTextfelder GueltigeFelder() {
    THStPlanTextfelder f;
    f.ObererRand = "0,50";
    f.LinkerRand = "1";
    f.Hohenskalierung = "100";
    return f;
}

// A desktop-settings object as the global one for the time of a test.
class DesktopFuerTest {
public:
    // Points the global desktop settings at this object for its lifetime and puts the previous
    // pointer back on destruction. Two instances must therefore be destroyed in reverse order of
    // creation.
    DesktopFuerTest() : alt_(DesktopEinstellungen) { DesktopEinstellungen = &eigene_; }
    ~DesktopFuerTest() { DesktopEinstellungen = alt_; }
    TDesktopEinstellungen* operator->() { return &eigene_; }

private:
    TDesktopEinstellungen* alt_;
    TDesktopEinstellungen eigene_;
};

// Each case breaks at most one field of otherwise valid input. A case with a Feld expects the
// check to fail with exactly one message containing "Ungültige Eingabe für " followed by that
// field's label. A case without one expects the check to pass with no message at all.
TEST(HStPlanDialogEingaben, FelderPruefen) {
    struct TFall {
        const char* Beschreibung;
        void (*Setzen)(THStPlanTextfelder&);
        const char* Feld;  // the field the error names; nullptr: no error
    };
    const TFall faelle[] = {
        {"alles gültig", [](THStPlanTextfelder&) {}, nullptr},
        {"Oberer Rand", [](THStPlanTextfelder& f) { f.ObererRand = "1.5x"; }, "Oberer Rand"},
        {"Linker Rand leer", [](THStPlanTextfelder& f) { f.LinkerRand = ""; }, "Linker Rand"},
        {"Höhenskalierung", [](THStPlanTextfelder& f) { f.Hohenskalierung = "hundert"; }, "Höhenskalierung"},
        {"Gültig von", [](THStPlanTextfelder& f) { f.GZeitVonBisVon = "31.2.2026"; }, "Gültig von"},
        {"Gültig ab", [](THStPlanTextfelder& f) { f.GZeitAb = "morgen"; }, "Gültig ab"},
        {"Zeitraum Ende", [](THStPlanTextfelder& f) { f.ZeitraumBis = "1.13.2026"; }, "Zeitraum Ende"},
        {"Datum leer", [](THStPlanTextfelder& f) { f.ZeitraumVon = ""; }, nullptr},
        {"Fußnotenliste", [](THStPlanTextfelder& f) { f.NurFussnoten = "3 x"; },
         "Nur Fahrten mit folgenden Fußnoten"},
    };
    for (const TFall& fall : faelle) {
        // Records every message the check shows and answers each with OK, so no dialog waits for a
        // user.
        ModalAntworter antworter(mrOk);
        THStPlanTextfelder f = GueltigeFelder();
        fall.Setzen(f);
        EXPECT_EQ(HStPlanTextfelderPruefen(f), fall.Feld == nullptr) << fall.Beschreibung;
        if (!fall.Feld) {
            EXPECT_TRUE(antworter.Anfragen.empty()) << fall.Beschreibung;
            continue;
        }
        ASSERT_EQ(antworter.Anfragen.size(), 1u) << fall.Beschreibung;
        EXPECT_NE(antworter.Anfragen[0].Text.find(std::string("Ungültige Eingabe für ") + fall.Feld),
                  std::string::npos)
            << antworter.Anfragen[0].Text;
    }
}

// A range such as "110-112" expands to every number in it, giving "0 110 111 112". A list field
// left empty stays an empty set. An empty date field stores 0 and overwrites the nonzero
// ZeitraumVon set before. "0,50" becomes 0.5.
TEST(HStPlanDialogEingaben, ListenMitBereichenUndLeereDaten) {
    THStPlanTextfelder f = GueltigeFelder();
    f.NurFussnoten = "0 110-112";
    f.NichtFussnoten = "4";
    f.GZeitAb = "3.5.2026";
    THStPlanDaten d;
    d.ZeitraumVon = 45000;
    HStPlanTextfelderSpeichern(f, d);
    EXPECT_EQ(d.NurFussnoten.GetSpaceText(), "0 110 111 112");
    EXPECT_EQ(d.NichtFussnoten.GetSpaceText(), "4");
    EXPECT_TRUE(d.OhneFussnoten.IsEmpty());
    EXPECT_EQ(d.ZeitraumVon, 0);
    EXPECT_EQ(d.GZeitAb, DatumAusText("3.5.2026"));
    EXPECT_DOUBLE_EQ(d.ObererRandCM, 0.5);
    EXPECT_DOUBLE_EQ(d.HohenskalierungProzent, 100);
}

// Numbers are shown with a decimal comma and two decimals, and an unset margin shows "0,00". A
// zero date shows as an empty field, and a set of numbers is joined by spaces.
TEST(HStPlanDialogEingaben, AnzeigeDerFelder) {
    THStPlanDaten d;
    d.ObererRandCM = 1.5;
    d.HohenskalierungProzent = 94.9;
    d.GZeitVonBisVon = DatumAusText("1.12.2026");
    d.OhneFussnoten.AddValues({7, 9});
    const THStPlanTextfelder f = HStPlanTextfelderAnzeigen(d);
    EXPECT_EQ(f.ObererRand, "1,50");
    EXPECT_EQ(f.LinkerRand, "0,00");
    EXPECT_EQ(f.Hohenskalierung, "94,90");
    EXPECT_EQ(f.GZeitVonBisVon, "1.12.2026");
    EXPECT_EQ(f.GZeitVonBisBis, "");
    EXPECT_EQ(f.OhneFussnoten, "7 9");
    // Four significant digits: a fifth one is rounded away.
    EXPECT_EQ(HStPlanMassText(1234.5678), "1235,00");
}

// Validity kind 2 needs a start and an end date and names the first one missing: with neither, the
// start is reported; with only the start, the end. Kind 3 needs its date, and kind 4 needs a free
// text. Mit0UhrBeginnen is off so that its warning cannot add a second message.
TEST(HStPlanDialogEingaben, GeltungszeitOhneDatumNenntDasErsteFehlende) {
    struct TFall {
        std::int32_t Art;
        TDateTime Von, Bis, Ab;
        std::string Frei;
        const char* Meldung;  // nullptr: no message
    };
    const TFall faelle[] = {
        {2, 0, 0, 0, "", "#BBBkein Anfangsdatum#bbb"},
        {2, 46000, 0, 0, "", "#BBBkein Enddatum#bbb"},
        {2, 46000, 46100, 0, "", nullptr},
        {3, 0, 0, 0, "",
         "Sie haben die Option #BBBGültig ab ...#bbb gewählt, aber #BBBkein Datum#bbb eingetragen."},
        {4, 0, 0, 0, "", "#BBBkeinen Text#bbb eingegeben."},
        {4, 0, 0, 0, "Sonderfahrplan", nullptr},
    };
    for (const TFall& fall : faelle) {
        ModalAntworter antworter(mrOk);
        THStPlanDaten d;
        d.Mit0UhrBeginnen = false;
        d.GZeitArt = fall.Art;
        d.GZeitVonBisVon = fall.Von;
        d.GZeitVonBisBis = fall.Bis;
        d.GZeitAb = fall.Ab;
        d.GZeitFrei = fall.Frei;
        EXPECT_EQ(HStPlanEingabenBestaetigen(d, false), fall.Meldung == nullptr) << fall.Art;
        if (!fall.Meldung) {
            EXPECT_TRUE(antworter.Anfragen.empty());
            continue;
        }
        ASSERT_EQ(antworter.Anfragen.size(), 1u) << fall.Art;
        // A missing date or text is reported as an error, not a warning.
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
        EXPECT_NE(antworter.Anfragen[0].Text.find(fall.Meldung), std::string::npos)
            << antworter.Anfragen[0].Text;
    }
}

// 95 and 105 themselves pass without a question, while 94.9 and 105.1 ask. Each value is run once
// answered Yes and once answered No. Only Yes lets a questioned value through, and the question
// offers Yes and No with the focus on No.
TEST(HStPlanDialogEingaben, HoehenskalierungFragtAusserhalbVon95Bis105) {
    struct TFall {
        double Wert;
        bool Frage;
    };
    for (const TFall fall :
         {TFall{94.9, true}, TFall{95, false}, TFall{100, false}, TFall{105, false}, TFall{105.1, true}}) {
        for (const int antwort : {static_cast<int>(mrYes), static_cast<int>(mrNo)}) {
            ModalAntworter antworter(antwort);
            THStPlanDaten d;
            d.Mit0UhrBeginnen = false;
            d.HohenskalierungProzent = fall.Wert;
            const bool weiter = HStPlanEingabenBestaetigen(d, false);
            ASSERT_EQ(antworter.Anfragen.size(), fall.Frage ? 1u : 0u) << fall.Wert;
            EXPECT_EQ(weiter, !fall.Frage || antwort == mrYes) << fall.Wert;
            if (!fall.Frage) continue;
            const TModalAnfrage& a = antworter.Anfragen[0];
            EXPECT_EQ(a.MeldungsArt, mdWarnung);
            EXPECT_EQ(a.Knoepfe, Knopf(mbJa) | Knopf(mbNein));
            EXPECT_EQ(a.FokusKnopf, mbNein);
            EXPECT_EQ(
                a.Text.rfind("Sie haben einen ungewöhnlichen Faktor für die Höhenskalierung eingegeben.", 0),
                0u);
        }
    }
}

// HStAuswahl 5 asks whether to go on only when nurUebernehmen is false. With the answer No the
// check then returns false. With nurUebernehmen true it asks nothing and returns true.
TEST(HStPlanDialogEingaben, AlleHaltestellenNurBeiOKGefragt) {
    for (const bool nurUebernehmen : {false, true}) {
        ModalAntworter antworter(mrNo);
        THStPlanDaten d;
        d.Mit0UhrBeginnen = false;
        d.HStAuswahl = 5;
        EXPECT_EQ(HStPlanEingabenBestaetigen(d, nurUebernehmen), nurUebernehmen);
        ASSERT_EQ(antworter.Anfragen.size(), nurUebernehmen ? 0u : 1u);
        if (!nurUebernehmen) {
            EXPECT_NE(antworter.Anfragen[0].Text.find("#BBBmehrere tausend Seiten#bbb"), std::string::npos);
        }
    }
}

// The flag in the test's own desktop settings decides whether the warning is shown at all. It is
// set again before each block because a ticked box clears it.
TEST(HStPlanDialogEingaben, NullUhrWarnungMitAbschaltbox) {
    DesktopFuerTest desktop;
    THStPlanDaten d;
    d.Mit0UhrBeginnen = true;

    // Switched off in the desktop settings: no question.
    desktop->HStPlanMit0UhrBeginnenHinweisZeigen = false;
    {
        ModalAntworter antworter(mrCancel);
        EXPECT_TRUE(HStPlanEingabenBestaetigen(d, false));
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    // Switched on: OK with the box ticked goes on and switches the warning off.
    desktop->HStPlanMit0UhrBeginnenHinweisZeigen = true;
    {
        // Ticks the dialog's checkbox and then answers OK, as a user would.
        ModalAntworter antworter([](TModalAnfrage& a) {
            a.CheckBoxHaken = true;
            return static_cast<int>(mrOk);
        });
        EXPECT_TRUE(HStPlanEingabenBestaetigen(d, false));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        const TModalAnfrage& a = antworter.Anfragen[0];
        EXPECT_EQ(a.CheckBoxText, "&Diese Warnung in Zukunft nicht mehr zeigen");
        EXPECT_EQ(a.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
        EXPECT_EQ(a.Text.rfind("Sie haben die Option #BBBMit 0 Uhr beginnen#bbb aktiviert.", 0), 0u);
        EXPECT_FALSE(desktop->HStPlanMit0UhrBeginnenHinweisZeigen);
    }
    // Cancel without the tick: stays, and the warning stays on.
    desktop->HStPlanMit0UhrBeginnenHinweisZeigen = true;
    {
        // Cancel stops the check, and without the tick the warning stays switched on for next
        // time.
        ModalAntworter antworter(mrCancel);
        EXPECT_FALSE(HStPlanEingabenBestaetigen(d, false));
        EXPECT_TRUE(desktop->HStPlanMit0UhrBeginnenHinweisZeigen);
    }
}

TEST(HStPlanDialogEingaben, NullUhrHinweisAlsInformation) {
    // The paragraphs of the hint are separated by carriage returns, two for a blank line.
    const std::string text = HStPlanMit0UhrHinweis(true);
    EXPECT_EQ(
        text.rfind("Wenn Sie die Option #BBBMit 0 Uhr beginnen#bbb verwenden wollen, beachten Sie bitte "
                   "folgende Punkte:\r\rJede Fahrt",
                   0),
        0u);
    EXPECT_NE(text.find("(z. B. \"Nur in Nächten nach Sonn- und Feiertagen\").\r\r"), std::string::npos);
    EXPECT_NE(text.find("also die Option \"Mit 0 Uhr beginnen\" #BBBnicht#bbb zu aktivieren."),
              std::string::npos);
}

// The hint is shown while the flag is set. OK without the tick leaves the flag set, OK with the
// tick clears it, and the third call then shows nothing.
TEST(HStPlanDialogEingaben, HaltestellenAlsFussnoteHinweisAbschaltbar) {
    DesktopFuerTest desktop;
    desktop->HStPlanHStAlsFussnoteHinweisZeigen = true;
    {
        ModalAntworter antworter(mrOk);
        HStPlanHStAlsFussnoteHinweis();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].CheckBoxText, "Diesen Hinweis nicht mehr zeigen");
        EXPECT_TRUE(desktop->HStPlanHStAlsFussnoteHinweisZeigen);
    }
    {
        ModalAntworter antworter([](TModalAnfrage& a) {
            a.CheckBoxHaken = true;
            return static_cast<int>(mrOk);
        });
        HStPlanHStAlsFussnoteHinweis();
        EXPECT_FALSE(desktop->HStPlanHStAlsFussnoteHinweisZeigen);
    }
    ModalAntworter antworter(mrOk);
    HStPlanHStAlsFussnoteHinweis();
    EXPECT_TRUE(antworter.Anfragen.empty());
}

}  // namespace
