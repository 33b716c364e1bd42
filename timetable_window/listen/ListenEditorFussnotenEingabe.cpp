/*
 * Builds the footnote dialog's choice lists and converts between a TFussnote and the dialog's
 * field texts. Each choice item pairs a shown text with a value. AuswahlText turns a value into a
 * text for display, and AuswahlPosition and AuswahlWert turn a field text back into a value,
 * reading a typed whole number when no item matches. Default values (StandardFarbe, 0,
 * KeinUebertrag) are shown as empty fields, and empty fields read back as those defaults.
 * FussnotenEingabeUebernehmen runs every check before its first assignment, so the reads that
 * follow work on texts that have already been accepted.
 */
#include "timetable_window/listen/ListenEditorFussnotenEingabe.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

// This is the first item of the letter list; FussnotenVorschauBuchstabe reads it back as no letter
// (0).
constexpr const char* KeinBuchstabe = "<keiner>";

// The caller supplies the opening bracket, so Eintrag("Rot (", 221) gives "Rot (221)".
std::string Eintrag(const std::string& text, std::int32_t wert) {
    return text + std::to_string(wert) + ")";
}

// The text of a number field, empty for its default.
std::string ZahlOderLeer(std::int32_t wert, std::int32_t vorgabe) {
    // Example: ZahlOderLeer(0, 0) gives "", and ZahlOderLeer(17, 0) gives "17".
    return wert == vorgabe ? std::string() : std::to_string(wert);
}

// The value of a drop-down field: the default when empty, an item's value, else the typed number (the
// checks have made sure it is one).
std::int32_t AuswahlWert(const std::string& text, const TAuswahlListe& liste, std::int32_t vorgabe) {
    if (text.empty()) return vorgabe;
    // An exact item text wins over reading a number, so "Rot (221)" gives 221 and "230" gives 230.
    const int pos = AuswahlPosition(liste, text);
    if (pos >= 0) return liste[static_cast<std::size_t>(pos)].Wert;
    int zahl = vorgabe;
    GanzeZahlLesen(text, zahl);
    return zahl;
}

std::int32_t ZahlWert(const std::string& text) {
    int zahl = 0;
    GanzeZahlLesen(text, zahl);
    return zahl;
}

// A typed (not chosen) text of a drop-down field must be a whole number.
bool EingetipptPruefen(const std::string& text, const TAuswahlListe& liste, const std::string& feld) {
    // Short-circuit evaluation means GanzeZahlPruefen, and so its message, runs only for a text
    // that is neither empty nor an item.
    return text.empty() || AuswahlPosition(liste, text) >= 0 || GanzeZahlPruefen(text, feld);
}

}  // namespace

int AuswahlPosition(const TAuswahlListe& liste, const std::string& text) {
    // The match is on the exact full text, so "rot (221)" or "Rot" is not an item.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].Text == text) return static_cast<int>(i);
    return -1;
}

std::string AuswahlText(const TAuswahlListe& liste, std::int32_t wert) {
    // A value without an item, for example 230, is shown as "230", which AuswahlWert reads back as
    // a typed number.
    for (const TAuswahlEintrag& e : liste)
        if (e.Wert == wert) return e.Text;
    return std::to_string(wert);
}

TAuswahlListe FussnotenFarbListe() {
    TAuswahlListe liste;
    // "Standard" stands for 15 and the named colours for 220 to 229.
    const std::pair<const char*, std::int32_t> farben[] = {
        {"Standard (", 15}, {"Weiß (", 220},     {"Rot (", 221},      {"Grün (", 222},
        {"Blau (", 223},    {"Gelb (", 224},     {"Zyan (", 225},     {"Magenta (", 226},
        {"Orange (", 227},  {"Gelbgrün (", 228}, {"Zyanblau (", 229},
    };
    for (const auto& [name, wert] : farben) liste.push_back({Eintrag(name, wert), wert});
    return liste;
}

std::vector<std::string> FussnotenBuchstabenListe() {
    return {KeinBuchstabe, "A", "B", "F", "K", "N", "S", "T", "U", "V", "W", "X", "Z"};
}

TAuswahlListe FussnotenFunktionsListe(const std::array<std::string, 3>& n) {
    // The spellings are the system's own ("Verkahrstage"; no blank before the bracket of 13 and 23).
    return {
        {Eintrag("keine (", 0), 0},
        {Eintrag("Nacht nach Verkehrstag " + n[0] + " (", 1), 1},
        {Eintrag("Nacht nach Verkehrstag " + n[1] + " (", 2), 2},
        {Eintrag("Nacht nach Verkehrstag " + n[2] + " (", 3), 3},
        {Eintrag("Nacht nach Verkahrstage " + n[0] + " und " + n[1] + " (", 12), 12},
        {Eintrag("Nacht nach Verkehrstage " + n[0] + " und " + n[2] + "(", 13), 13},
        {Eintrag("Nacht nach Verkehrstage " + n[1] + " und " + n[2] + "(", 23), 23},
        {Eintrag("Nicht Montag (", 101), 101},
        {Eintrag("Nur Montag (", 110), 110},
    };
}

TAuswahlListe FussnotenPeriodenListe() {
    return {{Eintrag("keine (", 0), 0}};
}

TAuswahlListe FussnotenErsatzListe(const TFussnoten* tabelle) {
    // The fixed items come first, so AuswahlText and AuswahlPosition find them before any table
    // footnote with the same value or text.
    TAuswahlListe liste = {
        {"-2 <Fußnote unverändert>", TFussnote::KeinUebertrag},
        {"-1 <Fahrt nicht zeigen>", -1},
        {"0 <Fahrt ohne Fußnote>", 0},
    };
    // Without a table only the three fixed items are offered.
    if (!tabelle) return liste;
    for (int i = 0; i < tabelle->Count(); ++i) {
        const auto* f = dynamic_cast<const TFussnote*>(tabelle->Items(i));
        // Table entries that are not TFussnote objects, and footnotes with an empty TEXT, are left
        // out.
        if (!f || f->TEXT.empty()) continue;
        liste.push_back({std::to_string(f->FN) + " (" + f->TEXT + ")", f->FN});
    }
    return liste;
}

TFussnotenEingabe FussnotenEingabeAnzeigen(const TFussnote& f, const TFussnotenAuswahl& auswahl) {
    TFussnotenEingabe e;
    e.Nummer = std::to_string(f.FN);
    // A BU of 0 is shown as an empty field rather than a NUL character.
    e.Buchstabe = f.BU ? std::string(1, f.BU) : std::string();
    e.Farbe = f.FARBEFG == TFussnote::StandardFarbe ? std::string() : AuswahlText(auswahl.Farben, f.FARBEFG);
    e.Text = f.TEXT;
    const std::string sonder = f.GetSpecTextOderText();
    // The special-text field is filled only when GetSpecTextOderText returns something other than
    // TEXT, so an equal special text reads back as empty.
    e.Sondertext = sonder != f.TEXT ? sonder : std::string();
    e.Betriebstage1 = BetriebstageTextSchreiben(f.ST1, f.Negation1);
    e.Von1 = ZahlOderLeer(f.VH1, 0);
    e.Bis1 = ZahlOderLeer(f.BH1, 0);
    e.Betriebstage2 = BetriebstageTextSchreiben(f.ST2, f.Negation2);
    e.Von2 = ZahlOderLeer(f.VH2, 0);
    e.Bis2 = ZahlOderLeer(f.BH2, 0);
    e.Periode = f.PER == 0 ? std::string() : AuswahlText(auswahl.Perioden, f.PER);
    e.Funktion = f.FFF == 0 ? std::string() : AuswahlText(auswahl.Funktionen, f.FFF);
    const std::array<std::int32_t, 3> ersatz = {f.FMF, f.FSA, f.FSO};
    // Each of FMF, FSA and FSO is shown empty when it holds KeinUebertrag, and otherwise as its
    // item text or its number.
    for (std::size_t i = 0; i < ersatz.size(); ++i)
        e.Ersatz[i] =
            ersatz[i] == TFussnote::KeinUebertrag ? std::string() : AuswahlText(auswahl.Ersatz, ersatz[i]);
    return e;
}

std::optional<std::int32_t> FussnotenFarbId(const std::string& farbText, const TAuswahlListe& farben) {
    // An empty field means StandardFarbe; a typed text such as "abc" gives nullopt.
    if (farbText.empty()) return TFussnote::StandardFarbe;
    const int pos = AuswahlPosition(farben, farbText);
    if (pos >= 0) return farben[static_cast<std::size_t>(pos)].Wert;
    int zahl = 0;
    if (!GanzeZahlLesen(farbText, zahl)) return std::nullopt;
    return zahl;
}

TFarbe FussnotenVorschauFarbe(const std::string& farbText, const TAuswahlListe& farben,
                              const TFarbTabellen* farbTabellen) {
    const TFarbe weiss = PaletteRGB(255, 255, 255);
    const std::optional<std::int32_t> id = FussnotenFarbId(farbText, farben);
    // White is also used when no colour tables are passed.
    if (!id || !farbTabellen) return weiss;
    return farbTabellen->FarbeOderStandard(*id, 0, weiss);
}

char FussnotenVorschauBuchstabe(const std::string& buchstabe) {
    if (buchstabe.empty() || buchstabe == KeinBuchstabe) return 0;
    // Only the first character counts, upper-cased: "b" gives 'B' and "Xyz" gives 'X'.
    return AnsiGrossbuchstaben(buchstabe.substr(0, 1)).front();
}

bool FussnotenEingabeUebernehmen(const TFussnotenEingabe& e, const TFussnotenAuswahl& auswahl, TFussnote& f) {
    // The checks run in the dialog's field order, and each returns before any assignment, so only
    // the first failing field shows a message.
    if (!GanzeZahlPruefen(e.Nummer, "Nummer")) return false;
    if (!EingetipptPruefen(e.Farbe, auswahl.Farben, "Farbe")) return false;
    if (!EingetipptPruefen(e.Funktion, auswahl.Funktionen, "Früh-Funktion")) return false;
    const std::array<const char*, 3> ersatzFelder = {"Früh-MF", "Früh-SA", "Früh-SO"};
    for (std::size_t i = 0; i < ersatzFelder.size(); ++i)
        if (!EingetipptPruefen(e.Ersatz[i], auswahl.Ersatz, ersatzFelder[i])) return false;
    const std::pair<const std::string*, const char*> haltestellen[] = {
        {&e.Von1, "Von-Haltestelle 1"},
        {&e.Bis1, "Bis-Haltestelle 1"},
        {&e.Von2, "Von-Haltestelle 2"},
        {&e.Bis2, "Bis-Haltestelle 2"},
    };
    for (const auto& [text, feld] : haltestellen)
        if (!text->empty() && !GanzeZahlPruefen(*text, feld)) return false;
    // A typed period is refused with the message of the failed conversion.
    if (!e.Periode.empty() && AuswahlPosition(auswahl.Perioden, e.Periode) < 0 && !IstGanzeZahl(e.Periode)) {
        MyMessageDlg("'" + e.Periode + "' ist kein gültiger Integerwert", mdFehler, Knopf(mbOK), 0);
        return false;
    }

    // From here on every text has passed its check, so the order of the assignments does not
    // matter.
    f.FN = ZahlWert(e.Nummer);
    f.BU = FussnotenVorschauBuchstabe(e.Buchstabe);
    // value_or stores StandardFarbe when the colour text gives no id.
    f.FARBEFG = FussnotenFarbId(e.Farbe, auswahl.Farben).value_or(TFussnote::StandardFarbe);
    f.TEXT = e.Text;
    f.SPECTEXT = e.Sondertext;
    BetriebstageTextLesen(e.Betriebstage1, f.ST1, f.Negation1);
    f.VH1 = e.Von1.empty() ? 0 : ZahlWert(e.Von1);
    f.BH1 = e.Bis1.empty() ? 0 : ZahlWert(e.Bis1);
    BetriebstageTextLesen(e.Betriebstage2, f.ST2, f.Negation2);
    f.VH2 = e.Von2.empty() ? 0 : ZahlWert(e.Von2);
    f.BH2 = e.Bis2.empty() ? 0 : ZahlWert(e.Bis2);
    // An empty period stores 0, "keine (0)" stores 0, and a typed whole number stores that number.
    f.PER = AuswahlWert(e.Periode, auswahl.Perioden, 0);
    f.FFF = AuswahlWert(e.Funktion, auswahl.Funktionen, 0);
    // Empty replacement fields store KeinUebertrag, mirroring how FussnotenEingabeAnzeigen shows
    // that value as empty.
    f.FMF = AuswahlWert(e.Ersatz[0], auswahl.Ersatz, TFussnote::KeinUebertrag);
    f.FSA = AuswahlWert(e.Ersatz[1], auswahl.Ersatz, TFussnote::KeinUebertrag);
    f.FSO = AuswahlWert(e.Ersatz[2], auswahl.Ersatz, TFussnote::KeinUebertrag);
    return true;
}
