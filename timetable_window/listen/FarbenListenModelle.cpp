/*
 * Table-editor models for two record lists, the logo and text presets of stop timetables and the
 * colour table, plus helpers for the dialog of one colour record. Each model's constructor creates
 * its table, sets the column headings and its settings, and colours column groups only when the
 * basic settings turn line colours on. TabelleErzeugen supplies the table type, and ZellenText
 * gives a column's text for a record index. The dialog helpers copy a TQDSFarbe into input fields
 * and back with range checks, and turn RGB, CMYK or HTML text into preview colours.
 */
#include "timetable_window/listen/FarbenListenModelle.h"

#include <cctype>
#include <cstdio>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/linien/Betreiber.h"

namespace {

template <class R>
const R* FarbDatensatzBei(const TQDSTabelle& tabelle, int index) {
    // Null for an index outside the table or for a record of another type; ZellenText then shows
    // AusserhalbText.
    if (index < 0 || index >= tabelle.Count()) return nullptr;
    return dynamic_cast<const R*>(tabelle.TMyList<TQDSRec>::Items(index));
}

std::string FarbZahlText(std::int32_t wert) {
    // -1 gives an empty cell; other values get a leading space, e.g. 12 becomes " 12".
    return wert == -1 ? std::string() : " " + std::to_string(wert);
}

void SpaltenFaerben(std::vector<TFarbe>& farben, int spalten, int von, int bis, TFarbe farbe) {
    // Both ends are included and columns past the count are skipped; e.g. 5 to 8 in a 6-column
    // vector colours columns 5 and 6 only.
    for (int s = von; s <= bis && s < spalten; ++s) farben[static_cast<std::size_t>(s)] = farbe;
}

// A text that passed its whole-number check; empty is -1.
std::int32_t FarbZahlOderLeer(const std::string& text) {
    int zahl = -1;
    // An empty or unreadable text both give -1.
    if (text.empty() || !GanzeZahlLesen(text, zahl)) return -1;
    return zahl;
}

bool FarbLinienfarbenAn() {
    // False when no basic settings object exists.
    return ::GrundEinstellungen && ::GrundEinstellungen->LinienfarbenVerwenden;
}

// The colour table as the editor reads it: its own file through the table's reader.
class TFarbenEditorTabelle : public TQDSFarben {
public:
    TFarbenEditorTabelle() : TQDSFarben(0, &QDSRecErzeugen<TQDSFarbe>) {}
    void Load(const std::string& dateiName) override { LoadFromFile(dateiName); }
    void Save(const std::string& dateiName) override { SaveToFile(dateiName); }
};

}  // namespace

std::string DatenDateipfad(const std::string& programmordner, const std::string& datPfad,
                           const std::string& name) {
    // The parts are joined as they are with no separator added, so datPfad must carry its own.
    return programmordner + datPfad + name;
}

// ---- logo and text presets ----

THStPlanVULinienEditorModell::THStPlanVULinienEditorModell(TListenEditorEinstellungen* gemeinsam)
    : TListenEditorModell("Linienbezogene Logo- und Textvorgaben für Haltestellenfahrpläne", "HSTPVULIN",
                          &QDSRecErzeugen<THStPlanVULinie>, gemeinsam, nullptr) {
    TabelleAnlegen();
    LeerSpalte = 6;
    SpaltenUeberschriftenSetzen(
        ";Linkes Logo;Info-Logo;Rechtes Logo;Obere Textzeile;Untere Textzeile;Linien");
    Einstellungen = &Gemeinsam().HStPlanVULinien;
    SpaltenfarbenSetzen(FarbLinienfarbenAn());
}

void THStPlanVULinienEditorModell::SpaltenfarbenSetzen(bool linienfarbenVerwenden) {
    // Every column is reset to clNone first, so a call with the setting off also clears earlier
    // colours.
    Spaltenfarben.assign(static_cast<std::size_t>(SpaltenAnzahl()), clNone);
    if (!linienfarbenVerwenden) return;
    // The three logo columns become dark red and the two text columns dark blue.
    SpaltenFaerben(Spaltenfarben, SpaltenAnzahl(), 1, 3, PaletteRGB(128, 0, 0));
    SpaltenFaerben(Spaltenfarben, SpaltenAnzahl(), 4, 5, PaletteRGB(0, 0, 128));
}

std::unique_ptr<TQDSTabelle> THStPlanVULinienEditorModell::TabelleErzeugen() const {
    return std::make_unique<THStPlanVULinien>();
}

std::string THStPlanVULinienEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = FarbDatensatzBei<THStPlanVULinie>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return rec->LOGOLINKS;
        case 2:
            return rec->LOGOINFO;
        case 3:
            return rec->LOGORECHTS;
        case 4:
            return rec->TEXTOBEN;
        case 5:
            return rec->TEXTUNTEN;
        case 6: {
            std::string text;
            // The lines are joined with single spaces.
            for (int i = 0; i < rec->LINIEN.Count(); ++i) text += (i > 0 ? " " : "") + rec->LINIEN[i];
            return text;
        }
        default:
            return {};
    }
}

// ---- colours ----

TFarbenEditorModell::TFarbenEditorModell(TListenEditorEinstellungen* gemeinsam)
    : TListenEditorModell("Farben", "FARBSYS", &QDSRecErzeugen<TQDSFarbe>, gemeinsam, nullptr) {
    TabelleAnlegen();
    Sortierfunktion = &FarbenNummerVergleichen;
    FetteSpalten = {1};
    LeerSpalte = 1;
    SpaltenUeberschriftenSetzen(";Farbe;R;G;B;C;M;Y;K;Bezeichnung;PNG;DOS");
    Einstellungen = &Gemeinsam().Farben;
    SpaltenfarbenSetzen(FarbLinienfarbenAn());
}

void TFarbenEditorModell::SpaltenfarbenSetzen(bool linienfarbenVerwenden) {
    Spaltenfarben.assign(static_cast<std::size_t>(SpaltenAnzahl()), clNone);
    if (!linienfarbenVerwenden) return;
    // Columns R, G and B become dark red and C, M, Y and K dark blue.
    SpaltenFaerben(Spaltenfarben, SpaltenAnzahl(), 2, 4, PaletteRGB(128, 0, 0));
    SpaltenFaerben(Spaltenfarben, SpaltenAnzahl(), 5, 8, PaletteRGB(0, 0, 128));
}

std::unique_ptr<TQDSTabelle> TFarbenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TFarbenEditorTabelle>();
}

std::string TFarbenEditorModell::ZellenText(int spalte, int index) const {
    const auto* rec = FarbDatensatzBei<TQDSFarbe>(*Tabelle, index);
    if (!rec) return AusserhalbText(spalte);
    switch (spalte) {
        case 1:
            return FarbZahlText(rec->FARBE);
        case 2:
            return FarbZahlText(rec->R);
        case 3:
            return FarbZahlText(rec->G);
        case 4:
            return FarbZahlText(rec->B);
        case 5:
            return FarbZahlText(rec->C);
        case 6:
            return FarbZahlText(rec->M);
        case 7:
            return FarbZahlText(rec->Y);
        case 8:
            return FarbZahlText(rec->K);
        case 9:
            return rec->NAME;
        case 10:
            return rec->FPBFSTR;
        case 11:
            return FarbZahlText(rec->DOSCOL);
        default:
            return {};
    }
}

// ---- the colour record dialog ----

const std::vector<std::string>& FpbSymbolFarbNamen() {
    static const std::vector<std::string> namen = {"Blau",    "Rot",     "Gelb",    "Dunkelzyan", "Grun",
                                                   "Braun",   "Violett", "Magenta", "Zyan",       "Orange",
                                                   "Schwarz", "Grau",    "Weiss",   "Schwarzgelb"};
    return namen;
}

TFarbeEingabe FarbeEingabeAnzeigen(const TQDSFarbe& farbe) {
    TFarbeEingabe e;
    // A code of -1 is shown as an empty field, which FarbeEingabeUebernehmen stores as -1 again.
    e.Farbe = farbe.FARBE == -1 ? std::string() : std::to_string(farbe.FARBE);
    e.Name = farbe.NAME;
    e.R = farbe.R;
    e.G = farbe.G;
    e.B = farbe.B;
    e.C = farbe.C;
    e.M = farbe.M;
    e.Y = farbe.Y;
    e.K = farbe.K;
    e.FpbFarbe = farbe.FPBFSTR;
    e.DOSFarbe = farbe.DOSCOL == -1 ? std::string() : std::to_string(farbe.DOSCOL);
    return e;
}

bool FarbeEingabeUebernehmen(const TFarbeEingabe& eingabe, TQDSFarbe& farbe) {
    // All checks run before any field is written, so a refused input leaves the record unchanged.
    if (!eingabe.Farbe.empty() && !GanzeZahlPruefen(eingabe.Farbe, "Farb-Code")) return false;
    if (!eingabe.DOSFarbe.empty() && !GanzeZahlPruefen(eingabe.DOSFarbe, "DOS-Farbe")) return false;
    const std::int32_t dos = FarbZahlOderLeer(eingabe.DOSFarbe);
    // -1 stands for an empty field; e.g. "300" or "-5" is refused with the message.
    if (dos < -1 || dos > 255) {
        MyMessageDlg("Der Wert für die DOS-Farbe muss im Bereich 0 bis 255 liegen oder leer bleiben.",
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    farbe.FARBE = FarbZahlOderLeer(eingabe.Farbe);
    farbe.NAME = eingabe.Name;
    farbe.R = eingabe.R;
    farbe.G = eingabe.G;
    farbe.B = eingabe.B;
    farbe.C = eingabe.C;
    farbe.M = eingabe.M;
    farbe.Y = eingabe.Y;
    farbe.K = eingabe.K;
    farbe.FPBFSTR = eingabe.FpbFarbe;
    farbe.DOSCOL = dos;
    return true;
}

std::string FarbeHTMLText(int r, int g, int b) {
    if (r < 0 || g < 0 || b < 0) return {};
    char text[16];
    // Masking keeps two hex digits per part; e.g. 255, 128, 0 gives "#ff8000", and 256 would be
    // written as 00.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r & 0xFF, g & 0xFF, b & 0xFF);
    return text;
}

bool FarbeAusHTMLText(const std::string& text, int& r, int& g, int& b) {
    // The "#" is optional, but exactly six hex digits must follow.
    std::string ziffern = text.size() > 0 && text[0] == '#' ? text.substr(1) : text;
    if (ziffern.size() != 6) return false;
    for (char c : ziffern)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    const TFarbe farbe = HexZuFarbe(ziffern);
    // HexZuFarbe returning clNone counts as failure, and r, g and b are then left unchanged.
    if (farbe == clNone) return false;
    FarbeZuRGB(farbe, r, g, b);
    return true;
}

TFarbe FarbeVorschauRGB(int r, int g, int b) {
    // Any negative part means unset and gives clNone, so there is no preview.
    if (r < 0 || g < 0 || b < 0) return clNone;
    return PaletteRGB(r, g, b);
}

TFarbe FarbeVorschauCMYK(int c, int m, int y, int k) {
    // As for RGB, any negative part gives clNone.
    if (c < 0 || m < 0 || y < 0 || k < 0) return clNone;
    return CMYKZuFarbe(c, m, y, k);
}
