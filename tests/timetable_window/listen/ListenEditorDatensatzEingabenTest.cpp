// What the list editors' record dialogs show and take over, without the dialogs: the calendar letters of
// a special day, the clamped minutes of a transfer time, the line-information fields (positions, kinds of
// output, sticker values in the German format, one-line text), the boarding hints with their blank place,
// the logos that "<kein Logo>" empties, and the refusals that leave a record unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "foundation/druck/LogoRessourcen.h"
#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"

namespace {

// Builds the refusal text for a field that must hold an integer: the field name, two carriage
// returns, then the quoted input.
std::string GanzeZahlMeldung(const std::string& feld, const std::string& text) {
    return "Ungültige Eingabe für " + feld + ":\r\r'" + text + "' ist keine ganze Zahl.";
}

}  // namespace

TEST(KalenderbuchstabenBerechnen, NummerZuBuchstaben) {
    // The expected pairs follow group (n-1)/26+1 and letter 'A'+(n-1)%26: 27 gives 26/26+1 = 2 and
    // 'A'+0, so "2A"; 52 gives 2 and 'A'+25 = 'Z'. A leading space is accepted, and anything that
    // is not a whole number gives an empty text.
    const std::pair<const char*, const char*> faelle[] = {
        {"1", "1A"},  {"26", "1Z"}, {"27", "2A"}, {"52", "2Z"}, {"53", "3A"},
        {" 5", "1E"}, {"", ""},     {"x", ""},    {"1,5", ""},  {"-", ""},
    };
    for (const auto& [nummer, buchstaben] : faelle)
        EXPECT_EQ(KalenderbuchstabenBerechnen(nummer), buchstaben) << nummer;
    // Toward zero: 0 gives the group 1 and the character before 'A'; the extreme number does not overflow.
    EXPECT_EQ(KalenderbuchstabenBerechnen("0"), "1@");
    // Traced in a wider type: n-1 = -2147483649, divided by 26 with truncation is -82595524, plus
    // 1 gives -82595523; the remainder -25 gives 'A'-25, which is '('.
    EXPECT_EQ(KalenderbuchstabenBerechnen("-2147483648"), "-82595523(");
}

TEST(SondertagEingabe, ZeigtGespeicherteBuchstabenUndUebernimmtSie) {
    TSondertag tag;
    tag.STAG = 27;
    tag.KALB = "X";  // the sample stores single letters
    tag.NAME = "Rosenmontag";
    // The dialog shows the stored letters "X", not those computed from 27 ("2A").
    const TSondertagEingabe e = SondertagEingabeAnzeigen(tag);
    EXPECT_EQ(e.Nummer, "27");
    EXPECT_EQ(e.Kalenderbuchstaben, "X");
    ModalAntworter antworter(mrOk);
    TSondertagEingabe falsch = e;
    falsch.Nummer = "2a";
    // A non-integer number is refused with one message, and STAG keeps 27.
    EXPECT_FALSE(SondertagEingabeUebernehmen(falsch, tag));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, GanzeZahlMeldung("Nummer", "2a"));
    EXPECT_EQ(tag.STAG, 27);
    // Fields in order number, name, letters; the given letters are stored as they are, not
    // recomputed.
    TSondertagEingabe neu{"53", "Neu", "3A"};
    EXPECT_TRUE(SondertagEingabeUebernehmen(neu, tag));
    EXPECT_EQ(tag.STAG, 53);
    EXPECT_EQ(tag.KALB, "3A");
    EXPECT_EQ(tag.NAME, "Neu");
}

TEST(MinutenLesen, BegrenztUndBehaeltDenLetztenWert) {
    // Results are clamped to -1440..1440, a sign and surrounding spaces are accepted, and numbers
    // too large for an int still clamp; text that is not one integer returns the last value
    // unchanged.
    const struct {
        const char* Text;
        int Letzter;
        int Ergebnis;
    } faelle[] = {
        {"-5", 0, -5},
        {"1440", 0, 1440},
        {"1441", 0, 1440},
        {"-2000", 0, -1440},
        {"+12", 0, 12},
        {" 7 ", 0, 7},
        {"99999999999999", 3, 1440},
        {"-99999999999999", 3, -1440},
        {"abc", 17, 17},
        {"", 17, 17},
        {"-", 17, 17},
        {"1 2", 17, 17},
    };
    for (const auto& f : faelle) EXPECT_EQ(MinutenLesen(f.Text, f.Letzter), f.Ergebnis) << f.Text;
}

TEST(UmsteigezeitEingabe, AnzeigenUndUebernehmen) {
    TUmsteigezeit zeit;
    zeit.AKT = true;
    zeit.NACHT = true;
    zeit.HST = 12;
    zeit.MIN = -5;
    zeit.LIN1.SetSpaceText("1,2");
    zeit.LIN2.SetSpaceText("S*");
    zeit.HSTNAME = "Bahnhof";
    // Line lists entered with commas are shown separated by spaces, and the stop number as text.
    TUmsteigezeitEingabe e = UmsteigezeitEingabeAnzeigen(zeit);
    EXPECT_EQ(e.Minuten, -5);
    EXPECT_EQ(e.Linien1, "1 2");
    EXPECT_EQ(e.Haltestelle, "12");
    ModalAntworter antworter(mrOk);
    e.Haltestelle = "";
    // An empty stop is no integer, so the record is refused with one message.
    EXPECT_FALSE(UmsteigezeitEingabeUebernehmen(e, zeit));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, GanzeZahlMeldung("Haltestelle", ""));
    e.Haltestelle = "7";
    e.Linien2 = "B*, T*";
    e.Nacht = false;
    e.Minuten = 1440;
    // 1440, the upper clamp bound, is stored as is, and "B*, T*" is stored as two entries.
    EXPECT_TRUE(UmsteigezeitEingabeUebernehmen(e, zeit));
    EXPECT_EQ(zeit.HST, 7);
    EXPECT_FALSE(zeit.NACHT);
    EXPECT_EQ(zeit.MIN, 1440);
    EXPECT_EQ(zeit.LIN2.GetSpaceText(), "B* T*");
}

TEST(LinienInfoEingabe, ListenInIhrerReihenfolge) {
    // Three positions and fourteen kinds of output: seven uppercase letters followed by the same
    // seven in lowercase, whose indices are those of the Verwendung flags.
    ASSERT_EQ(LinienInfoPositionen().size(), 3u);
    EXPECT_STREQ(LinienInfoPositionen()[0].Text, "Kopfnote (K)");
    EXPECT_STREQ(LinienInfoPositionen()[2].Text, "Aufkleber (A)");
    const auto& arten = LinienInfoFahrplanarten();
    ASSERT_EQ(arten.size(), 14u);
    std::string buchstaben;
    for (const TBuchstabenEintrag& a : arten) buchstaben.push_back(a.Buchstabe);
    EXPECT_EQ(buchstaben, "SRLIHKNsrlihkn");
    EXPECT_STREQ(arten[6].Text, "Alter Quorada-Haltestellenfahrplan (N)");
    EXPECT_STREQ(arten[10].Text, "Alle außer ISA-Export (i)");
    // The sticker fields are active only for position index 2, the sticker; the head note at 0 and
    // no selection at -1 disable them.
    EXPECT_TRUE(LinienInfoAufkleberAktiv(2));
    EXPECT_FALSE(LinienInfoAufkleberAktiv(0));
    EXPECT_FALSE(LinienInfoAufkleberAktiv(-1));
}

TEST(LinienInfoEingabe, AnzeigenNachDeutscherRegel) {
    TLinienInfo info;
    info.POS = 'K';
    info.AL = 0.25;
    info.AT = 0;
    info.AW = 1;
    info.AH = 12.5;
    info.FPL.Add("L");
    info.FPL.Add("i");
    info.HST.SetSpaceText("3 4");
    info.LIN.SetSpaceText("1,2");
    // POS 'K' maps to index 0; sticker values show with a decimal comma and whole values without
    // decimals; the FPL entries "L" and "i" tick indices 2 and 10.
    const TLinienInfoEingabe e = LinienInfoEingabeAnzeigen(info);
    EXPECT_EQ(e.Position, 0);
    EXPECT_EQ(e.Aufkleber, (std::array<std::string, 4>{"0,25", "0", "1", "12,5"}));
    std::vector<bool> erwartet(14, false);
    erwartet[2] = true;
    erwartet[10] = true;
    EXPECT_EQ(e.Verwendung, erwartet);
    EXPECT_EQ(e.Haltestellen, "3 4");
    EXPECT_EQ(e.Linien, "1 2");
    info.POS = 'Q';
    // An unknown position letter shows as no selection.
    EXPECT_EQ(LinienInfoEingabeAnzeigen(info).Position, -1);
}

TEST(LinienInfoEingabe, UebernehmenInListenreihenfolge) {
    TLinienInfo info;
    TLinienInfoEingabe e = LinienInfoEingabeAnzeigen(info);
    e.Position = -1;
    e.Verwendung[10] = true;  // "Alle außer ISA-Export (i)" ticked first
    e.Verwendung[2] = true;   // "Linienfahrplan (L)"
    e.Aufkleber = {"1,5", "0", "2", "3"};
    e.Linien = "1\r\n2,3";
    e.Masten = "a b";
    e.Text = "erste\nzweite\r\ndritte";
    ModalAntworter antworter(mrOk);
    // No position selected is stored as 'F'; the ticked kinds are written in list order, so "L i"
    // although index 10 was set first.
    ASSERT_TRUE(LinienInfoEingabeUebernehmen(e, info));
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(info.POS, 'F');
    EXPECT_EQ(info.FPL.GetSpaceText(), "L i");
    // The sticker text "1,5" with its comma reads as 1.5.
    EXPECT_DOUBLE_EQ(info.AL, 1.5);
    EXPECT_DOUBLE_EQ(info.AH, 3);
    // Line breaks and commas both separate list entries, and each line break of the text, CRLF
    // included, becomes one space.
    EXPECT_EQ(info.LIN.GetSpaceText(), "1 2 3");
    EXPECT_EQ(info.MAST.GetSpaceText(), "a b");
    EXPECT_EQ(info.TEXT, "erste zweite dritte");
}

TEST(LinienInfoEingabe, AbweisungenLassenDenDatensatz) {
    TLinienInfo info;
    info.TEXT = "alt";
    const TLinienInfoEingabe gut = LinienInfoEingabeAnzeigen(info);
    // The sticker fields give a floating-point message naming the field, and "1.5" is refused for
    // its point; a bad stop list gives its own message without a field name.
    const struct {
        std::function<void(TLinienInfoEingabe&)> Aendern;
        std::string Meldung;
    } faelle[] = {
        // Checked even while the position disables the sticker fields.
        {[](TLinienInfoEingabe& e) { e.Aufkleber[0] = "x"; },
         "Ungültige Eingabe für Links:\r\r'x' ist keine Gleitkommazahl."},
        {[](TLinienInfoEingabe& e) { e.Aufkleber[3] = "1.5"; },
         "Ungültige Eingabe für Höhe:\r\r'1.5' ist keine Gleitkommazahl."},
        {[](TLinienInfoEingabe& e) { e.Haltestellen = "3 vier"; }, "'vier' ist kein gültiger Integerwert"},
    };
    for (const auto& f : faelle) {
        // Each case starts from the shown record with a new text, so the unchanged "alt" proves
        // nothing was written on refusal.
        TLinienInfoEingabe e = gut;
        e.Text = "neu";
        f.Aendern(e);
        ModalAntworter antworter(mrOk);
        EXPECT_FALSE(LinienInfoEingabeUebernehmen(e, info));
        ASSERT_EQ(antworter.Anfragen.size(), 1u) << f.Meldung;
        EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
        EXPECT_EQ(info.TEXT, "alt");
    }
}

TEST(EinstiegshinweisEingabe, LeererOrtUndListen) {
    TEinstiegshinweis hinweis;
    hinweis.ORT = ' ';
    hinweis.HST = 5;
    hinweis.AUSLIN.SetSpaceText("1H,2R");
    // A blank place shows as no selection and is stored back as a blank.
    TEinstiegshinweisEingabe e = EinstiegshinweisEingabeAnzeigen(hinweis);
    EXPECT_EQ(e.Ort, -1);
    EXPECT_EQ(e.AusLinien, "1H 2R");
    e.EinLinien = "-*,S*";
    ASSERT_TRUE(EinstiegshinweisEingabeUebernehmen(e, hinweis));
    EXPECT_EQ(hinweis.ORT, ' ');
    EXPECT_EQ(hinweis.EINLIN.GetSpaceText(), "-* S*");
    // Index 2 of the place list stores 'H'.
    e.Ort = 2;
    ASSERT_TRUE(EinstiegshinweisEingabeUebernehmen(e, hinweis));
    EXPECT_EQ(hinweis.ORT, 'H');
    ModalAntworter antworter(mrOk);
    e.Haltestelle = "";
    // Refused with one message; HST keeps 5.
    EXPECT_FALSE(EinstiegshinweisEingabeUebernehmen(e, hinweis));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, GanzeZahlMeldung("Haltestelle", ""));
    EXPECT_EQ(hinweis.HST, 5);
}

TEST(EinstiegshinweisUmdrehenEingabe, MarkierteHaltestelleBleibt) {
    TEinstiegshinweisUmdrehenRec regel;
    regel.LINIE = "RB1";
    regel.HST.SetSpaceText("4 -7 9");
    TEinstiegshinweisUmdrehenEingabe e = EinstiegshinweisUmdrehenEingabeAnzeigen(regel);
    // The negative stop -7 is kept as it is, so the rule survives a round trip unchanged.
    EXPECT_EQ(e.Strecke, "4 -7 9");
    TEinstiegshinweisUmdrehenRec zurueck;
    ASSERT_TRUE(EinstiegshinweisUmdrehenEingabeUebernehmen(e, zurueck));
    EXPECT_TRUE(zurueck.Equals(regel));
    e.Strecke = "1, 2 3,4";
    // Commas and spaces mixed still separate the entries.
    ASSERT_TRUE(EinstiegshinweisUmdrehenEingabeUebernehmen(e, zurueck));
    EXPECT_EQ(zurueck.HST.GetSpaceText(), "1 2 3 4");
    ModalAntworter antworter(mrOk);
    e.Strecke = "1 x";
    EXPECT_FALSE(EinstiegshinweisUmdrehenEingabeUebernehmen(e, zurueck));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    // One bad entry refuses the whole route and leaves the previous list.
    EXPECT_EQ(antworter.Anfragen[0].Text, "'x' ist kein gültiger Integerwert");
    EXPECT_EQ(zurueck.HST.GetSpaceText(), "1 2 3 4");
}

TEST(HStPlanVULinieEingabe, KeinLogoWirdLeer) {
    const std::vector<std::string> seiten = HStPlanSeitenlogoListe();
    // The side logo list is "<kein Logo>" followed by every name of LogoNamen, in the same order.
    ASSERT_EQ(seiten.size(), LogoNamen().size() + 1);
    EXPECT_EQ(seiten.front(), "<kein Logo>");
    EXPECT_TRUE(std::equal(LogoNamen().begin(), LogoNamen().end(), seiten.begin() + 1));
    // The settings' default logos and the sample's operators are offered, so OK keeps them.
    for (const char* name : {"Quorada", "Bus", "KBG", "LRB", "RVB"})
        EXPECT_NE(std::find(seiten.begin(), seiten.end(), name), seiten.end()) << name;
    // The info logo list offers only "<kein Logo>" and INFOLINE.
    EXPECT_EQ(HStPlanInfologoListe(), (std::vector<std::string>{"<kein Logo>", "INFOLINE"}));
    THStPlanVULinie zeile;
    zeile.LOGOLINKS = "RVB";
    zeile.LINIEN.SetSpaceText("1,2");
    THStPlanVULinieEingabe e = HStPlanVULinieEingabeAnzeigen(zeile);
    EXPECT_EQ(e.Linien, "1 2");
    EXPECT_EQ(e.LogoLinks, "RVB");
    // An empty logo shows as empty text, not as "<kein Logo>".
    EXPECT_EQ(e.LogoInfo, "");
    e.LogoLinks = "<kein Logo>";
    e.LogoRechts = "Unbekannt";
    e.LogoInfo = "INFOLINE";
    e.TextUnten = "Fußzeile";
    // Nothing is checked: "<kein Logo>" is stored as empty and an unknown name as typed.
    HStPlanVULinieEingabeUebernehmen(e, zeile);
    EXPECT_EQ(zeile.LOGOLINKS, "");
    EXPECT_EQ(zeile.LOGORECHTS, "Unbekannt");
    EXPECT_EQ(zeile.LOGOINFO, "INFOLINE");
    EXPECT_EQ(zeile.TEXTUNTEN, "Fußzeile");
}

TEST(KomplFussnoteEingabe, LeereListeUndAbweisungen) {
    TKomplFussnote fn;
    fn.FN = 9;
    fn.KOMPL.SetSpaceText("1 2");
    TKomplFussnoteEingabe e = KomplFussnoteEingabeAnzeigen(fn);
    EXPECT_EQ(e.Kompl, "1 2");
    EXPECT_EQ(e.Fussnote, "9");
    e.Kompl = "";
    // An empty list is accepted and stores an empty KOMPL.
    ASSERT_TRUE(KomplFussnoteEingabeUebernehmen(e, fn));
    EXPECT_TRUE(fn.KOMPL.IsEmpty());
    // With both fields bad only the footnote message appears, so the footnote number is checked
    // before the list.
    const struct {
        const char* Kompl;
        const char* Fussnote;
        std::string Meldung;
    } faelle[] = {
        {"1 2", "", GanzeZahlMeldung("Fußnote", "")},
        {"x 2", "y", GanzeZahlMeldung("Fußnote", "y")},
        {"1 x", "3", "'x' ist kein gültiger Integerwert"},
    };
    for (const auto& f : faelle) {
        ModalAntworter antworter(mrOk);
        EXPECT_FALSE(KomplFussnoteEingabeUebernehmen({f.Kompl, f.Fussnote, "neu"}, fn));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
        EXPECT_EQ(fn.FN, 9);
        // KOMPL stays empty from the accepted step above, so no part of a refused input is stored.
        EXPECT_TRUE(fn.KOMPL.IsEmpty());
    }
}

TEST(LinienVerkehrsunternehmenEingabe, OhnePruefung) {
    TLinienVerkehrsunternehmen zeile;
    // Fields are line and operators; the line is stored untrimmed and the operators are split at
    // the comma.
    LinienVerkehrsunternehmenEingabeUebernehmen({" 12 ", "RVB,KBG"}, zeile);
    EXPECT_EQ(zeile.LINIE, " 12 ");
    EXPECT_EQ(LinienVerkehrsunternehmenEingabeAnzeigen(zeile).Unternehmen, "RVB KBG");
}

TEST(ExplizitUmsteigenEingabe, HaltestellenlisteWirdGeprueft) {
    TExplizitUmsteigenRec zeile;
    // Fields are lines, then stops; both lists accept commas.
    ASSERT_TRUE(ExplizitUmsteigenEingabeUebernehmen({"1, 2", "4,5 6"}, zeile));
    EXPECT_EQ(ExplizitUmsteigenEingabeAnzeigen(zeile).Haltestellen, "4 5 6");
    EXPECT_EQ(ExplizitUmsteigenEingabeAnzeigen(zeile).Linien, "1 2");
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(ExplizitUmsteigenEingabeUebernehmen({"3", "4 Bf"}, zeile));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "'Bf' ist kein gültiger Integerwert");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // The valid line "3" is not stored either, since a refusal keeps the whole record.
    EXPECT_EQ(zeile.LINIEN.GetSpaceText(), "1 2");
}
