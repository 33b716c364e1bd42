/*
 * Registers the nine editable lists and builds, for each, a list-editor model that ties a table
 * class, a record factory, column captions and cell formatting together. ListenEditorListeSuchen
 * maps a file name or a caption to an entry of ListenEditorListen. ListenEditorModellErzeugen
 * turns that entry's kind into a model, and ListenEditorDateipfad gives the file to load into it.
 * Each model constructor calls TabelleAnlegen first, because its cell texts and hooks dereference
 * Tabelle, and then sets its bold and marker columns, captions and its part of the shared
 * settings. ZellenText reads the record at a zero-based index through DatensatzAn and falls back
 * to AusserhalbText when there is none.
 */
#include "timetable_window/listen/ListenEditorMitglieder.h"

#include <array>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/grund/QDSZeilenPruefung.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// The record at the index, of the list's record class; nullptr outside the table.
template <class R>
const R* DatensatzAn(const TQDSTabelle& tabelle, int index) {
    if (index < 0 || index >= tabelle.Count()) return nullptr;
    // The index is checked first, so a row past the end never reaches Items. dynamic_cast also
    // gives nullptr for a record of another class, and such a cell then shows the out-of-table
    // text instead.
    return dynamic_cast<const R*>(tabelle.Items(index));
}

// A set flag shows as " X", with the same leading space other cells use for padding; an unset flag
// leaves the cell blank.
std::string Kreuz(bool gesetzt) {
    return gesetzt ? " X" : std::string();
}

// The value in decimal, empty while it equals its default.
std::string ZahlOhneVorgabe(std::int32_t wert, std::int32_t vorgabe) {
    // For example, a footnote function of 0 against the default 0 shows blank, while 3 shows "3".
    return wert == vorgabe ? std::string() : std::to_string(wert);
}

// Adapts the footnote comparison to the generic sort signature; the unchecked cast needs every
// record of the sorted table to be a TFussnote.
int FussnotenVergleich(const TQDSRec* a, const TQDSRec* b) {
    return TFussnoten::FNVergleich(static_cast<const TFussnote*>(a), static_cast<const TFussnote*>(b));
}

// The same adapter for line-operator records, used only by the line-operator list's sort.
int LinienVUVergleich(const TQDSRec* a, const TQDSRec* b) {
    return TLinienVerkehrsunternehmenListe::LinienVUVergleich(
        static_cast<const TLinienVerkehrsunternehmen*>(a), static_cast<const TLinienVerkehrsunternehmen*>(b));
}

}  // namespace

// ---- the family ----

const std::vector<TListenEditorListe>& ListenEditorListen() {
    // A function-local static is built once on first use and lives until the program ends, so the
    // pointers returned by ListenEditorListeSuchen stay valid. The entries follow the enumerator
    // order of TListenEditorArt.
    static const std::vector<TListenEditorListe> listen = {
        {TListenEditorArt::Umsteigezeiten, "UMSTZEIT", "Umsteigezeiten"},
        {TListenEditorArt::Sondertage, "SONDERTG", "Sondertage"},
        {TListenEditorArt::Fussnoten, "FUSSNOTE", "Fußnoten"},
        {TListenEditorArt::KomplFussnoten, "KOMPLFN", "Komplementäre Fußnoten"},
        {TListenEditorArt::LinienVerkehrsunternehmen, "LINVU", "Linienverkehrsunternehmen"},
        {TListenEditorArt::Einstiegshinweise, "EINSTEIG", "Einstiegshinweise"},
        {TListenEditorArt::EinstiegshinweisUmdrehen, "EINHUMDR", "Umdrehen von Einstiegshinweisen"},
        {TListenEditorArt::ExplizitUmsteigen, "EXPLUMST", "Explizite Umsteigehaltestellen"},
        {TListenEditorArt::LinienInfo, "LININFO", "Linieninformationstexte"},
    };
    return listen;
}

const TListenEditorListe* ListenEditorListeSuchen(const std::string& name) {
    // The query is upper-cased once and then compared three ways: the bare file name, the file
    // name with ".LST" and the upper-cased caption. For example, "umstzeit.lst" becomes
    // "UMSTZEIT.LST" and matches the second form of the first entry.
    const std::string gross = AnsiGrossbuchstaben(name);
    for (const TListenEditorListe& liste : ListenEditorListen())
        if (gross == liste.Listenname || gross == std::string(liste.Listenname) + ".LST" ||
            gross == AnsiGrossbuchstaben(liste.Titel))
            return &liste;
    // The first matching entry wins; nothing matching gives nullptr.
    return nullptr;
}

std::unique_ptr<TListenEditorModell> ListenEditorModellErzeugen(TListenEditorArt art,
                                                                TListenEditorEinstellungen* gemeinsam,
                                                                THaltestellen* haltestellen) {
    // Each kind gets the same settings and stop list, but only the transfer-time and boarding-hint
    // models also keep the stop list for building their table.
    switch (art) {
        case TListenEditorArt::Umsteigezeiten:
            return std::make_unique<TUmsteigezeitenEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::Sondertage:
            return std::make_unique<TSondertageEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::Fussnoten:
            return std::make_unique<TFussnotenEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::KomplFussnoten:
            return std::make_unique<TKomplFussnotenEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::LinienVerkehrsunternehmen:
            return std::make_unique<TLinienVerkehrsunternehmenEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::Einstiegshinweise:
            return std::make_unique<TEinstiegshinweiseEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::EinstiegshinweisUmdrehen:
            return std::make_unique<TEinstiegshinweisUmdrehenEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::ExplizitUmsteigen:
            return std::make_unique<TExplizitUmsteigenEditorModell>(gemeinsam, haltestellen);
        case TListenEditorArt::LinienInfo:
            return std::make_unique<TLinienInfoEditorModell>(gemeinsam, haltestellen);
    }
    // Reached only for a value outside the enumerators, such as an integer cast to
    // TListenEditorArt.
    return nullptr;
}

std::string ListenEditorDateipfad(const std::string& programmordner, const std::string& lstPfad,
                                  const TListenEditorListe& liste) {
    // Plain concatenation with no separator added, so both programmordner and lstPfad must already
    // end in one. For example, "C:\Prog\" + "LST\" + "SONDERTG" + ".LST" gives
    // "C:\Prog\LST\SONDERTG.LST".
    return programmordner + lstPfad + liste.Listenname + ".LST";
}

// ---- transfer times ----

TUmsteigezeitenEditorModell::TUmsteigezeitenEditorModell(TListenEditorEinstellungen* gemeinsam,
                                                         THaltestellen* haltestellen)
    : TListenEditorModell("Umsteigezeiten", "UMSTZEIT", &QDSRecErzeugen<TUmsteigezeit>, gemeinsam,
                          haltestellen),
      FHaltestellen(haltestellen) {
    // TabelleAnlegen calls the virtual TabelleErzeugen, which here in the derived constructor body
    // resolves to this class's override. That override needs FHaltestellen, which the member
    // initializer list has set already.
    TabelleAnlegen();
    // The stop column is drawn bold, and "<leer>" appears in it while the list is empty.
    FetteSpalten = {3};
    LeerSpalte = 3;
    // The leading ";" leaves column 0 without a caption, because ZellText shows the row number
    // there.
    SpaltenUeberschriftenSetzen(
        ";Aktiv;Nachts;Hst.;Min.;Linien/Verkehrsmittel 1;Linien/Verkehrsmittel 2;Info");
    // Per-list settings are held in the shared settings object, or in the model's own when none
    // were passed, not in the model itself.
    Einstellungen = &Gemeinsam().Umsteigezeiten;
}

std::unique_ptr<TQDSTabelle> TUmsteigezeitenEditorModell::TabelleErzeugen() const {
    // The table is built with the stop list the model was given.
    return std::make_unique<TUmsteigezeiten>(FHaltestellen);
}

// spalte is the grid column (1 is the first data column), and index is the zero-based record
// position.
std::string TUmsteigezeitenEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TUmsteigezeit>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return Kreuz(rec->AKT);
        case 2:
            return rec->NACHT ? " N" : std::string();
        case 3:
            // The stop shows as a break-point text while reference resolving is on, otherwise as
            // its number.
            return " " + HaltestellenText(rec->HST);
        case 4:
            // Minutes are always shown, including 0.
            return " " + std::to_string(rec->MIN);
        case 5:
            return rec->LIN1.GetSpaceText();
        case 6:
            return rec->LIN2.GetSpaceText();
        case 7:
            return rec->HSTNAME;
        default:
            return {};
    }
}

std::string TUmsteigezeitenEditorModell::Lesefehler(const TQDSRec& datensatz) const {
    return QDSLesefehlerVon<TUmsteigezeit>(datensatz);
}

void TUmsteigezeitenEditorModell::NachAenderung() {
    // The base class calls NachAenderung after every load, edit, sort, move and text import, so
    // the table's index is discarded each time. The cast holds because TabelleErzeugen made a
    // TUmsteigezeiten.
    static_cast<TUmsteigezeiten&>(*Tabelle).IndexVerwerfen();
}

// ---- special days ----

TSondertageEditorModell::TSondertageEditorModell(TListenEditorEinstellungen* gemeinsam,
                                                 THaltestellen* haltestellen)
    : TListenEditorModell("Sondertage", "SONDERTG", &QDSRecErzeugen<TSondertag>, gemeinsam, haltestellen) {
    TabelleAnlegen();
    // Setting a sort function is what enables the Sortieren command; lists without one can't be
    // sorted.
    Sortierfunktion = &SondertagVergleich;
    FetteSpalten = {2};
    LeerSpalte = 2;
    SpaltenUeberschriftenSetzen(";Kal.;Nr.;Name");
    Einstellungen = &Gemeinsam().Sondertage;
}

std::unique_ptr<TQDSTabelle> TSondertageEditorModell::TabelleErzeugen() const {
    return std::make_unique<TSondertage>();
}

std::string TSondertageEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TQDSSondertag>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return rec->KALB;
        case 2:
            // The special-day number is padded with a leading space.
            return " " + std::to_string(rec->STAG);
        case 3:
            return rec->NAME;
        default:
            return {};
    }
}

int TSondertageEditorModell::TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) {
    // The table's own check also fills the record vector, so each message can jump to its record;
    // the base version supplies no records.
    return static_cast<TSondertage&>(*Tabelle).Check(&meldungen, &datensaetze);
}

// ---- footnotes ----

TFussnotenEditorModell::TFussnotenEditorModell(TListenEditorEinstellungen* gemeinsam,
                                               THaltestellen* haltestellen)
    : TListenEditorModell("Fußnoten", "FUSSNOTE", &QDSRecErzeugen<TFussnote>, gemeinsam, haltestellen) {
    TabelleAnlegen();
    Sortierfunktion = &FussnotenVergleich;
    FetteSpalten = {1};
    LeerSpalte = 1;
    SpaltenUeberschriftenSetzen(
        ";Nr.;Buchst.;Fkt.;Früh MF;Früh SA;Früh SO;Farbe;ST 1;Von 1;Bis 1;ST 2;Von 2;Bis "
        "2;Per.;Text;Sondertext");
    Einstellungen = &Gemeinsam().Fussnoten;
    // The colouring follows the basic settings at construction; with no basic settings loaded, the
    // columns stay uncoloured.
    SpaltenfarbenSetzen(::GrundEinstellungen && ::GrundEinstellungen->LinienfarbenVerwenden);
}

void TFussnotenEditorModell::SpaltenfarbenSetzen(bool linienfarbenVerwenden) {
    // The colours are reset to clNone across all columns first, so a call with false also clears
    // colours set earlier.
    Spaltenfarben.assign(static_cast<std::size_t>(SpaltenAnzahl()), clNone);
    if (!linienfarbenVerwenden) return;
    const auto faerben = [this](int von, int bis, TFarbe farbe) {
        // The bound on SpaltenAnzahl keeps a range from writing past the columns that actually
        // exist.
        for (int s = von; s <= bis && s < SpaltenAnzahl(); ++s)
            Spaltenfarben[static_cast<std::size_t>(s)] = farbe;
    };
    faerben(4, 6, PaletteRGB(0, 0, 128));
    faerben(8, 10, PaletteRGB(0, 128, 0));
    faerben(11, 13, PaletteRGB(128, 0, 0));
}

std::unique_ptr<TQDSTabelle> TFussnotenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TFussnoten>();
}

std::string TFussnotenEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TFussnote>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return " " + std::to_string(rec->FN);
        case 2:
            // BU is a single character, and a zero character shows as an empty cell.
            return rec->BU ? std::string(1, rec->BU) : std::string();
        case 3:
            // Each numeric column hides its own default: 0 for the function and the period,
            // KeinUebertrag for the three early-trip columns and StandardFarbe for the colour.
            return ZahlOhneVorgabe(rec->FFF, 0);
        case 4:
            return ZahlOhneVorgabe(rec->FMF, TFussnote::KeinUebertrag);
        case 5:
            return ZahlOhneVorgabe(rec->FSA, TFussnote::KeinUebertrag);
        case 6:
            return ZahlOhneVorgabe(rec->FSO, TFussnote::KeinUebertrag);
        case 7:
            return ZahlOhneVorgabe(rec->FARBEFG, TFussnote::StandardFarbe);
        case 8:
            return rec->ST1Text();
        case 9:
            // Unlike in the transfer-time list, stops here have no leading space.
            return HaltestellenText(rec->VH1);
        case 10:
            return HaltestellenText(rec->BH1);
        case 11:
            return rec->ST2Text();
        case 12:
            return HaltestellenText(rec->VH2);
        case 13:
            return HaltestellenText(rec->BH2);
        case 14:
            return ZahlOhneVorgabe(rec->PER, 0);
        case 15:
            return rec->TEXT;
        case 16:
            // The special text shows only when it is set and differs from TEXT; a special text
            // equal to the main text reads blank.
            return !rec->SPECTEXT.empty() && rec->SPECTEXT != rec->TEXT ? rec->SPECTEXT : std::string();
        default:
            return {};
    }
}

int TFussnotenEditorModell::TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) {
    return static_cast<TFussnoten&>(*Tabelle).Check(&meldungen, &datensaetze);
}

std::string TFussnotenEditorModell::Lesefehler(const TQDSRec& datensatz) const {
    return QDSLesefehlerVon<TFussnote>(datensatz);
}

void TFussnotenEditorModell::NachAenderung() {
    // Footnotes rebuild their index after each change instead of discarding it.
    static_cast<TFussnoten&>(*Tabelle).IndexNeuAufbauen();
}

bool TFussnotenEditorModell::FelderImDOSZeichensatz() const {
    // This makes TabelleAlsText convert the written text from the OEM code page, and TextEinlesen
    // convert it back before parsing.
    return true;
}

// ---- complementary footnotes ----

TKomplFussnotenEditorModell::TKomplFussnotenEditorModell(TListenEditorEinstellungen* gemeinsam,
                                                         THaltestellen* haltestellen)
    : TListenEditorModell("Komplementäre Fußnoten", "KOMPLFN", &QDSRecErzeugen<TKomplFussnote>, gemeinsam,
                          haltestellen) {
    // No sort function and no bold columns, so Sortieren stays disabled for this list.
    TabelleAnlegen();
    LeerSpalte = 1;
    SpaltenUeberschriftenSetzen(";Kompl. Fußnoten;Fußnote;Bemerkung");
    Einstellungen = &Gemeinsam().KomplFussnoten;
}

std::unique_ptr<TQDSTabelle> TKomplFussnotenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TKomplFussnoten>();
}

std::string TKomplFussnotenEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TKomplFussnote>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return rec->KOMPL.GetSpaceText();
        case 2:
            // The footnote number is shown without padding.
            return std::to_string(rec->FN);
        case 3:
            return rec->TEXT;
        default:
            return {};
    }
}

std::string TKomplFussnotenEditorModell::Lesefehler(const TQDSRec& datensatz) const {
    return QDSLesefehlerVon<TKomplFussnote>(datensatz);
}

// ---- line operators ----

TLinienVerkehrsunternehmenEditorModell::TLinienVerkehrsunternehmenEditorModell(
    TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen)
    : TListenEditorModell("Linienverkehrsunternehmen", "LINVU", &QDSRecErzeugen<TLinienVerkehrsunternehmen>,
                          gemeinsam, haltestellen) {
    TabelleAnlegen();
    // Line-operator records sort through the list's own comparison.
    Sortierfunktion = &LinienVUVergleich;
    FetteSpalten = {1};
    LeerSpalte = 1;
    SpaltenUeberschriftenSetzen(";Linie;Unternehmen");
    Einstellungen = &Gemeinsam().LinienVU;
}

std::unique_ptr<TQDSTabelle> TLinienVerkehrsunternehmenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TLinienVerkehrsunternehmenListe>();
}

std::string TLinienVerkehrsunternehmenEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TLinienVerkehrsunternehmen>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            // The line is padded with a leading space.
            return " " + rec->LINIE;
        case 2:
            return rec->VU.GetSpaceText();
        default:
            return {};
    }
}

int TLinienVerkehrsunternehmenEditorModell::TabellePruefen(TMyStringList& meldungen,
                                                           std::vector<TQDSRec*>& datensaetze) {
    // The list's own check supplies a record for each message.
    return static_cast<TLinienVerkehrsunternehmenListe&>(*Tabelle).Check(&meldungen, &datensaetze);
}

// ---- boarding hints ----

TEinstiegshinweiseEditorModell::TEinstiegshinweiseEditorModell(TListenEditorEinstellungen* gemeinsam,
                                                               THaltestellen* haltestellen)
    : TListenEditorModell("Einstiegshinweise", "EINSTEIG", &QDSRecErzeugen<TEinstiegshinweis>, gemeinsam,
                          haltestellen),
      FHaltestellen(haltestellen) {
    // FHaltestellen must be set before this call, because TabelleErzeugen passes it to the table.
    TabelleAnlegen();
    // Both the stop and the place columns are bold; only the stop column carries "<leer>".
    FetteSpalten = {2, 3};
    LeerSpalte = 2;
    SpaltenUeberschriftenSetzen(";Aktiv;Hst.;Ort;Ausstieg aus Linien;Umstieg in Linien;Info");
    Einstellungen = &Gemeinsam().Einstiegshinweise;
}

std::unique_ptr<TQDSTabelle> TEinstiegshinweiseEditorModell::TabelleErzeugen() const {
    return std::make_unique<TEinstiegshinweise>(FHaltestellen);
}

std::string TEinstiegshinweiseEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TEinstiegshinweis>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return Kreuz(rec->AKT);
        // Stop numbers are not resolved in this list.
        case 2:
            return std::to_string(rec->HST);
        case 3:
            // ORT is one character; a zero ORT shows as two spaces rather than putting a NUL
            // character into the text.
            return std::string(" ") + (rec->ORT ? rec->ORT : ' ');
        case 4:
            return rec->AUSLIN.GetSpaceText();
        case 5:
            return rec->EINLIN.GetSpaceText();
        case 6:
            return rec->INFO;
        default:
            return {};
    }
}

std::string TEinstiegshinweiseEditorModell::Lesefehler(const TQDSRec& datensatz) const {
    return QDSLesefehlerVon<TEinstiegshinweis>(datensatz);
}

// ---- reversals of boarding hints ----

TEinstiegshinweisUmdrehenEditorModell::TEinstiegshinweisUmdrehenEditorModell(
    TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen)
    : TListenEditorModell("Umdrehen von Einstiegshinweisen", "EINHUMDR",
                          &QDSRecErzeugen<TEinstiegshinweisUmdrehenRec>, gemeinsam, haltestellen) {
    TabelleAnlegen();
    FetteSpalten = {2};
    LeerSpalte = 2;
    SpaltenUeberschriftenSetzen(";Aktiv;Linie;Strecke");
    Einstellungen = &Gemeinsam().EinstiegshinweisUmdrehen;
}

std::unique_ptr<TQDSTabelle> TEinstiegshinweisUmdrehenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TEinstiegshinweisUmdrehen>();
}

std::string TEinstiegshinweisUmdrehenEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TEinstiegshinweisUmdrehenRec>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            // Here the mark is a bare "X", without the leading space that Kreuz adds.
            return rec->AKT ? "X" : std::string();
        case 2:
            return rec->LINIE;
        case 3:
            return rec->HST.GetSpaceText();
        default:
            return {};
    }
}

std::string TEinstiegshinweisUmdrehenEditorModell::Lesefehler(const TQDSRec& datensatz) const {
    return QDSLesefehlerVon<TEinstiegshinweisUmdrehenRec>(datensatz);
}

// ---- explicit transfers ----

TExplizitUmsteigenEditorModell::TExplizitUmsteigenEditorModell(TListenEditorEinstellungen* gemeinsam,
                                                               THaltestellen* haltestellen)
    : TListenEditorModell("Explizite Umsteigehaltestellen", "EXPLUMST",
                          &QDSRecErzeugen<TExplizitUmsteigenRec>, gemeinsam, haltestellen) {
    TabelleAnlegen();
    // No sort function and no bold columns.
    LeerSpalte = 1;
    SpaltenUeberschriftenSetzen(";Linien;Haltestellen");
    Einstellungen = &Gemeinsam().ExplizitUmsteigen;
}

std::unique_ptr<TQDSTabelle> TExplizitUmsteigenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TExplizitUmsteigen>();
}

std::string TExplizitUmsteigenEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TExplizitUmsteigenRec>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return rec->LINIEN.GetSpaceText();
        case 2:
            return rec->HST.GetSpaceText();
        default:
            return {};
    }
}

std::string TExplizitUmsteigenEditorModell::Lesefehler(const TQDSRec& datensatz) const {
    return QDSLesefehlerVon<TExplizitUmsteigenRec>(datensatz);
}

void TExplizitUmsteigenEditorModell::NachAenderung() {
    // After each change the table's index is discarded, as in the transfer-time list.
    static_cast<TExplizitUmsteigen&>(*Tabelle).IndexVerwerfen();
}

// ---- line information ----

TLinienInfoEditorModell::TLinienInfoEditorModell(TListenEditorEinstellungen* gemeinsam,
                                                 THaltestellen* haltestellen)
    : TListenEditorModell("Linieninformationstexte", "LININFO", &QDSRecErzeugen<TLinienInfo>, gemeinsam,
                          haltestellen) {
    TabelleAnlegen();
    // The line column is bold and carries "<leer>" in an empty list.
    FetteSpalten = {4};
    LeerSpalte = 4;
    SpaltenUeberschriftenSetzen(";Aktiv;Fpl.;Pos.;Linien;Haltestellen;Mast;Text;Li.;Ob.;Br.;Hö.");
    Einstellungen = &Gemeinsam().LinienInfo;
}

std::unique_ptr<TQDSTabelle> TLinienInfoEditorModell::TabelleErzeugen() const {
    return std::make_unique<TLinienInfos>();
}

std::string TLinienInfoEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = DatensatzAn<TLinienInfo>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    // The box sizes count only for a box placed by its position ("A").
    const auto groesse = [rec](double wert) {
        return rec->POS == 'A' ? ZahlAllgemeinText(wert) : std::string();
    };
    switch (spalte) {
        case 1:
            return Kreuz(rec->AKTIV);
        case 2:
            return " " + rec->FPL.GetSpaceText();
        case 3:
            // The position code is one character, padded with a leading space.
            return std::string(" ") + rec->POS;
        case 4:
            return rec->LIN.GetSpaceText();
        case 5:
            return rec->HST.GetSpaceText();
        case 6:
            return rec->MAST.GetSpaceText();
        case 7:
            return rec->TEXT;
        case 8:
            return groesse(rec->AL);
        case 9:
            return groesse(rec->AT);
        case 10:
            return groesse(rec->AW);
        case 11:
            return groesse(rec->AH);
        default:
            return {};
    }
}

std::string TLinienInfoEditorModell::Lesefehler(const TQDSRec& datensatz) const {
    return QDSLesefehlerVon<TLinienInfo>(datensatz);
}
