/*
 * Fills the list editors' record dialogs from a record and writes checked field texts back into
 * it. Each ...Anzeigen copies a record into display texts: lists are joined with GetSpaceText,
 * numbers go through std::to_string or ZahlAllgemeinText, and stored letters become list positions
 * through BuchstabenPosition. Each ...Uebernehmen runs every check that can refuse, and parses
 * number lists into local lists, before its first assignment to the record, so a refusal changes
 * nothing. The fixed choice lists are function-local statics returned by reference, and their item
 * order is what the dialogs' position indices refer to.
 */
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"

#include <algorithm>
#include <cstdint>

#include "foundation/druck/LogoRessourcen.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// The number of a text that GanzeZahlPruefen has accepted.
int GepruefteZahl(const std::string& text) {
    int zahl = 0;
    // The read's result is ignored because every caller has already run GanzeZahlPruefen on the
    // same text.
    GanzeZahlLesen(text, zahl);
    return zahl;
}

}  // namespace

// Linear search that returns the first match, so the order of the list decides ties.
int BuchstabenPosition(const std::vector<TBuchstabenEintrag>& liste, char buchstabe) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].Buchstabe == buchstabe) return static_cast<int>(i);
    return -1;
}

std::string ZeilenumbruecheAlsLeerzeichen(const std::string& text) {
    std::string ergebnis;
    // The result is never longer than the input, because a "\r\n" pair shrinks to one blank.
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Example: "a\r\n\nb" gives "a  b", one blank for the "\r\n" pair and one for the lone
        // "\n".
        if (text[i] == '\r') {
            ergebnis.push_back(' ');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            ergebnis.push_back(' ');
        } else {
            ergebnis.push_back(text[i]);
        }
    }
    return ergebnis;
}

bool ZahlenlisteLesen(const std::string& text, TIntegerList& liste) {
    TIntegerList gelesen;
    // The items are parsed into a local list, so on an EConvertError the caller's list keeps its
    // old contents.
    try {
        gelesen.SetSpaceText(ZeilenumbruecheAlsLeerzeichen(text));
    } catch (const EConvertError& e) {
        MyMessageDlg(e.Message, mdFehler, Knopf(mbOK), 0);
        return false;
    }
    liste = gelesen;
    return true;
}

void WortlisteLesen(const std::string& text, TMyStringList& liste) {
    // There is no failure path here, so the target list is filled in place.
    liste.SetSpaceText(ZeilenumbruecheAlsLeerzeichen(text));
}

// ---- line information ----

const std::vector<TBuchstabenEintrag>& LinienInfoPositionen() {
    // This list is built once, on the first call, and the reference stays valid afterwards; its
    // index order is what TLinienInfoEingabe::Position counts.
    static const std::vector<TBuchstabenEintrag> liste = {
        {"Kopfnote (K)", 'K'},
        {"Fußnote (F)", 'F'},
        {"Aufkleber (A)", 'A'},
    };
    return liste;
}

const std::vector<TBuchstabenEintrag>& LinienInfoFahrplanarten() {
    // Entry i of TLinienInfoEingabe::Verwendung belongs to item i of this list, so reordering the
    // items changes which boxes map to which letters.
    static const std::vector<TBuchstabenEintrag> liste = {
        {"Stadtfahrplan (S)", 'S'},
        {"Regionalfahrplan (R)", 'R'},
        {"Linienfahrplan (L)", 'L'},
        {"ISA-Export (I)", 'I'},
        {"Alter RUR-Haltestellenfahrplan (H)", 'H'},
        {"Alter QKB-Haltestellenfahrplan (K)", 'K'},
        {"Alter Quorada-Haltestellenfahrplan (N)", 'N'},
        {"Alle außer Stadtfahrplan (s)", 's'},
        {"Alle außer Regionalfahrplan (r)", 'r'},
        {"Alle außer Linienfahrplan (l)", 'l'},
        {"Alle außer ISA-Export (i)", 'i'},
        {"Alle außer Alter RUR-Haltestellenfahrplan (h)", 'h'},
        {"Alle außer Alter QKB-Haltestellenfahrplan (k)", 'k'},
        {"Alle außer Alter Quorada-Haltestellenfahrplan (n)", 'n'},
    };
    return liste;
}

bool LinienInfoAufkleberAktiv(int position) {
    // This compares against the index of 'A', which is 2 here, so the -1 that means "no position"
    // gives false.
    return position == BuchstabenPosition(LinienInfoPositionen(), 'A');
}

TLinienInfoEingabe LinienInfoEingabeAnzeigen(const TLinienInfo& info) {
    TLinienInfoEingabe e;
    e.Aktiv = info.AKTIV;
    // A POS letter that is not in the list gives -1, shown as no choice.
    e.Position = BuchstabenPosition(LinienInfoPositionen(), info.POS);
    for (const TBuchstabenEintrag& art : LinienInfoFahrplanarten())
        e.Verwendung.push_back(info.FPL.Contains(std::string(1, art.Buchstabe)));
    e.Aufkleber = {ZahlAllgemeinText(info.AL), ZahlAllgemeinText(info.AT), ZahlAllgemeinText(info.AW),
                   ZahlAllgemeinText(info.AH)};
    e.Linien = info.LIN.GetSpaceText();
    e.Haltestellen = info.HST.GetSpaceText();
    e.Masten = info.MAST.GetSpaceText();
    e.Text = info.TEXT;
    return e;
}

bool LinienInfoEingabeUebernehmen(const TLinienInfoEingabe& e, TLinienInfo& info) {
    // The field names go into the refusal message of the first sticker value that is no real
    // number.
    static const std::array<const char*, 4> felder = {"Links", "Oben", "Breite", "Höhe"};
    std::array<double, 4> werte{};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        // All four sticker values are checked and read before any field of info changes.
        if (!GleitkommazahlPruefen(e.Aufkleber[i], felder[i])) return false;
        GleitkommazahlLesen(e.Aufkleber[i], werte[i]);
    }
    TIntegerList haltestellen;
    // The stops are parsed before the first assignment, so a bad item still leaves info untouched.
    if (!ZahlenlisteLesen(e.Haltestellen, haltestellen)) return false;

    info.AKTIV = e.Aktiv;
    const auto& positionen = LinienInfoPositionen();
    // Example: Position 2 stores 'A', while -1 or any index past the end stores 'F'.
    info.POS = e.Position >= 0 && e.Position < static_cast<int>(positionen.size())
                   ? positionen[static_cast<std::size_t>(e.Position)].Buchstabe
                   : 'F';
    // FPL is rebuilt from scratch, so only the ticked kinds remain; if Verwendung is shorter than
    // the list, the missing tail counts as unticked.
    info.FPL.Clear();
    const auto& arten = LinienInfoFahrplanarten();
    for (std::size_t i = 0; i < arten.size() && i < e.Verwendung.size(); ++i)
        if (e.Verwendung[i]) info.FPL.Add(std::string(1, arten[i].Buchstabe));
    info.AL = werte[0];
    info.AT = werte[1];
    info.AW = werte[2];
    info.AH = werte[3];
    WortlisteLesen(e.Linien, info.LIN);
    info.HST = haltestellen;
    WortlisteLesen(e.Masten, info.MAST);
    // "Zeile1\r\nZeile2" is stored as "Zeile1 Zeile2".
    info.TEXT = ZeilenumbruecheAlsLeerzeichen(e.Text);
    return true;
}

// ---- boarding hints ----

const std::vector<TBuchstabenEintrag>& EinstiegshinweisOrte() {
    static const std::vector<TBuchstabenEintrag> liste = {
        {"vorne aussteigen (V)", 'V'},
        {"in der Mitte aussteigen (M)", 'M'},
        {"hinten aussteigen (H)", 'H'},
    };
    return liste;
}

TEinstiegshinweisEingabe EinstiegshinweisEingabeAnzeigen(const TEinstiegshinweis& hinweis) {
    TEinstiegshinweisEingabe e;
    e.Aktiv = hinweis.AKT;
    // A stored blank, or any letter outside the list, gives -1.
    e.Ort = BuchstabenPosition(EinstiegshinweisOrte(), hinweis.ORT);
    e.Haltestelle = std::to_string(hinweis.HST);
    e.AusLinien = hinweis.AUSLIN.GetSpaceText();
    e.EinLinien = hinweis.EINLIN.GetSpaceText();
    e.Bemerkung = hinweis.INFO;
    return e;
}

bool EinstiegshinweisEingabeUebernehmen(const TEinstiegshinweisEingabe& e, TEinstiegshinweis& hinweis) {
    if (!GanzeZahlPruefen(e.Haltestelle, "Haltestelle")) return false;
    hinweis.AKT = e.Aktiv;
    const auto& orte = EinstiegshinweisOrte();
    // No choice, or an out-of-range index, stores ' ', which BuchstabenPosition maps back to -1
    // when shown.
    hinweis.ORT = e.Ort >= 0 && e.Ort < static_cast<int>(orte.size())
                      ? orte[static_cast<std::size_t>(e.Ort)].Buchstabe
                      : ' ';
    hinweis.HST = GepruefteZahl(e.Haltestelle);
    WortlisteLesen(e.AusLinien, hinweis.AUSLIN);
    WortlisteLesen(e.EinLinien, hinweis.EINLIN);
    hinweis.INFO = e.Bemerkung;
    return true;
}

TEinstiegshinweisUmdrehenEingabe EinstiegshinweisUmdrehenEingabeAnzeigen(
    const TEinstiegshinweisUmdrehenRec& regel) {
    // The braced values follow the member order Aktiv, Linie, Strecke.
    return {regel.AKT, regel.LINIE, regel.HST.GetSpaceText()};
}

bool EinstiegshinweisUmdrehenEingabeUebernehmen(const TEinstiegshinweisUmdrehenEingabe& e,
                                                TEinstiegshinweisUmdrehenRec& regel) {
    TIntegerList strecke;
    // The stretch is parsed into a local list, so a refused item leaves the rule unchanged.
    if (!ZahlenlisteLesen(e.Strecke, strecke)) return false;
    regel.AKT = e.Aktiv;
    regel.LINIE = e.Linie;
    regel.HST = strecke;
    return true;
}

// ---- stop-timetable logos and footers ----

std::vector<std::string> HStPlanSeitenlogoListe() {
    // KeinLogo comes first so that item 0 is "no logo"; the names of LogoNamen follow in their own
    // order.
    std::vector<std::string> liste = {KeinLogo};
    for (const std::string& name : LogoNamen()) liste.push_back(name);
    return liste;
}

std::vector<std::string> HStPlanInfologoListe() {
    return {KeinLogo, InfoLogoName};
}

THStPlanVULinieEingabe HStPlanVULinieEingabeAnzeigen(const THStPlanVULinie& zeile) {
    return {zeile.LINIEN.GetSpaceText(),
            zeile.LOGOLINKS,
            zeile.LOGOINFO,
            zeile.LOGORECHTS,
            zeile.TEXTOBEN,
            zeile.TEXTUNTEN};
}

void HStPlanVULinieEingabeUebernehmen(const THStPlanVULinieEingabe& e, THStPlanVULinie& zeile) {
    // Only the exact KeinLogo text becomes empty; an empty field also stays empty.
    const auto logo = [](const std::string& text) { return text == KeinLogo ? std::string() : text; };
    WortlisteLesen(e.Linien, zeile.LINIEN);
    zeile.LOGOLINKS = logo(e.LogoLinks);
    zeile.LOGOINFO = logo(e.LogoInfo);
    zeile.LOGORECHTS = logo(e.LogoRechts);
    zeile.TEXTOBEN = e.TextOben;
    zeile.TEXTUNTEN = e.TextUnten;
}

// ---- transfer times ----

int MinutenLesen(const std::string& text, int letzterWert) {
    // Only blanks are trimmed; a text of nothing but blanks keeps the last value.
    std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return letzterWert;
    const std::size_t ende = text.find_last_not_of(' ');
    bool negativ = false;
    // At most one sign is taken, so a lone "-" leaves anfang past ende and keeps the last value.
    if (text[anfang] == '+' || text[anfang] == '-') {
        negativ = text[anfang] == '-';
        ++anfang;
    }
    if (anfang > ende) return letzterWert;
    std::int64_t wert = 0;
    for (std::size_t i = anfang; i <= ende; ++i) {
        // Any other character, including an inner blank as in "1 2", keeps the last value.
        if (text[i] < '0' || text[i] > '9') return letzterWert;
        // Beyond the limit the value stays clamped, however many digits follow.
        wert = std::min<std::int64_t>(wert * 10 + (text[i] - '0'), MindestzeitGrenze + 1);
    }
    // Example: "-99999" stops at 1441 in the loop, is negated to -1441 and clamped to -1440; "+30"
    // gives 30. The 64-bit sum cannot overflow, because it never exceeds 1441 * 10 + 9.
    if (negativ) wert = -wert;
    return static_cast<int>(std::clamp<std::int64_t>(wert, -MindestzeitGrenze, MindestzeitGrenze));
}

TUmsteigezeitEingabe UmsteigezeitEingabeAnzeigen(const TUmsteigezeit& zeit) {
    TUmsteigezeitEingabe e;
    e.Aktiv = zeit.AKT;
    e.Nacht = zeit.NACHT;
    e.Haltestelle = std::to_string(zeit.HST);
    e.Linien1 = zeit.LIN1.GetSpaceText();
    e.Linien2 = zeit.LIN2.GetSpaceText();
    e.Minuten = zeit.MIN;
    e.Bemerkung = zeit.HSTNAME;
    return e;
}

bool UmsteigezeitEingabeUebernehmen(const TUmsteigezeitEingabe& e, TUmsteigezeit& zeit) {
    if (!GanzeZahlPruefen(e.Haltestelle, "Haltestelle")) return false;
    zeit.AKT = e.Aktiv;
    zeit.NACHT = e.Nacht;
    zeit.HST = GepruefteZahl(e.Haltestelle);
    WortlisteLesen(e.Linien1, zeit.LIN1);
    WortlisteLesen(e.Linien2, zeit.LIN2);
    // Minuten is already a number, read while typing by MinutenLesen, so nothing is checked here.
    zeit.MIN = e.Minuten;
    zeit.HSTNAME = e.Bemerkung;
    return true;
}

// ---- special days ----

std::string KalenderbuchstabenBerechnen(const std::string& nummer) {
    int n = 0;
    // Both the text test and the read must succeed, otherwise the letters are empty.
    if (!IstGanzeZahl(nummer) || !GanzeZahlLesen(nummer, n)) return {};
    // The 64-bit type keeps n - 1 from overflowing at the smallest int. Examples: 1 gives "1A", 26
    // gives "1Z", 27 gives "2A".
    const std::int64_t vorher = static_cast<std::int64_t>(n) - 1;
    // C++ division and remainder truncate toward zero, as the rule asks.
    return std::to_string(vorher / 26 + 1) + static_cast<char>(65 + vorher % 26);
}

TSondertagEingabe SondertagEingabeAnzeigen(const TQDSSondertag& tag) {
    // The stored KALB is shown as it is, not recomputed from STAG.
    return {std::to_string(tag.STAG), tag.NAME, tag.KALB};
}

bool SondertagEingabeUebernehmen(const TSondertagEingabe& e, TQDSSondertag& tag) {
    if (!GanzeZahlPruefen(e.Nummer, "Nummer")) return false;
    // KALB is not derived from the number here; it takes the letter field as typed.
    tag.STAG = GepruefteZahl(e.Nummer);
    tag.KALB = e.Kalenderbuchstaben;
    tag.NAME = e.Name;
    return true;
}

// ---- complementary footnotes ----

TKomplFussnoteEingabe KomplFussnoteEingabeAnzeigen(const TKomplFussnote& fussnote) {
    return {fussnote.KOMPL.GetSpaceText(), std::to_string(fussnote.FN), fussnote.TEXT};
}

bool KomplFussnoteEingabeUebernehmen(const TKomplFussnoteEingabe& e, TKomplFussnote& fussnote) {
    // The number is checked before the list is parsed, and both happen before any field of the
    // footnote changes.
    if (!GanzeZahlPruefen(e.Fussnote, "Fußnote")) return false;
    TIntegerList kompl;
    if (!ZahlenlisteLesen(e.Kompl, kompl)) return false;
    fussnote.KOMPL = kompl;
    fussnote.FN = GepruefteZahl(e.Fussnote);
    fussnote.TEXT = e.Bemerkung;
    return true;
}

// ---- line operators ----

TLinienVerkehrsunternehmenEingabe LinienVerkehrsunternehmenEingabeAnzeigen(
    const TLinienVerkehrsunternehmen& zeile) {
    return {zeile.LINIE, zeile.VU.GetSpaceText()};
}

void LinienVerkehrsunternehmenEingabeUebernehmen(const TLinienVerkehrsunternehmenEingabe& e,
                                                 TLinienVerkehrsunternehmen& zeile) {
    // There are no checks, so this transfer cannot be refused and returns nothing.
    zeile.LINIE = e.Linie;
    WortlisteLesen(e.Unternehmen, zeile.VU);
}

// ---- explicit transfer stops ----

TExplizitUmsteigenEingabe ExplizitUmsteigenEingabeAnzeigen(const TExplizitUmsteigenRec& zeile) {
    return {zeile.LINIEN.GetSpaceText(), zeile.HST.GetSpaceText()};
}

bool ExplizitUmsteigenEingabeUebernehmen(const TExplizitUmsteigenEingabe& e, TExplizitUmsteigenRec& zeile) {
    TIntegerList haltestellen;
    // The stops are parsed first, so a refused item leaves both LINIEN and HST unchanged.
    if (!ZahlenlisteLesen(e.Haltestellen, haltestellen)) return false;
    WortlisteLesen(e.Linien, zeile.LINIEN);
    zeile.HST = haltestellen;
    return true;
}
