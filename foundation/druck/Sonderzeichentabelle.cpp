/*
 * Reads and writes the symbol file, draws and measures its symbols, and keeps the process-wide
 * pointer to the printouts' table. A file is "SCH", two version digits, a 4-byte count and
 * fixed-size records. Count and short-string lengths are validated before any record is parsed, so
 * a damaged file raises EInOutError and leaves the table unchanged. Drawing and measuring switch
 * the canvas font to the symbol's face for one call and restore it afterwards. Canvases register
 * with DrucksymboltabelleFolgen and are handed each new table by DrucksymboltabelleSetzen until
 * they unregister.
 */
#include "foundation/druck/Sonderzeichentabelle.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"

bool FontNamesWithQuestionMark = false;

namespace {

constexpr int kKurztextFeld = 32;  // characters of each short-string field

[[noreturn]] void EinAusFehler(const std::string& datei, const std::string& grund,
                               const std::string& meldung) {
    EInOutError fehler(datei, grund);
    fehler.Message = meldung;
    throw fehler;
}

// Reads n bytes, or as many as are left; returns how many were read.
std::size_t Lesen(std::istream& s, char* ziel, std::size_t n) {
    // A stream already in a failed state reads nothing, so after the first short read every later
    // field keeps its current value.
    if (!s) return 0;
    s.read(ziel, static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(s.gcount());
}

void Int32Lesen(std::istream& s, std::int32_t& wert) {
    unsigned char b[4];
    // On a short read the value is left as it was, which keeps the defaults that Clear set before
    // ReadFromStream.
    if (Lesen(s, reinterpret_cast<char*>(b), 4) != 4) return;
    // The bytes are little-endian: 01 02 00 00 gives 0x0201 = 513.
    wert = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
        (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

void BoolLesen(std::istream& s, bool& wert) {
    char b = 0;
    if (Lesen(s, &b, 1) == 1) wert = b != 0;
}

// Short string: a length byte and a fixed field of 32 characters. A length beyond the field is cut to it.
void KurztextLesen(std::istream& s, std::string& wert) {
    char feld[1 + kKurztextFeld];
    // The whole 33-byte field is consumed even when the length is smaller, so the next field
    // starts at a fixed offset.
    if (Lesen(s, feld, sizeof feld) != sizeof feld) return;
    std::size_t laenge = static_cast<unsigned char>(feld[0]);
    if (laenge > kKurztextFeld) laenge = kKurztextFeld;
    wert.assign(feld + 1, laenge);
}

int SatzGroesse(int version) {
    return version > 10 ? kSonderzeichenSatzV11 : kSonderzeichenSatzV10;
}

// Offsets of the length bytes of the short strings in a record.
std::vector<int> KurztextStellen(int version) {
    // In version 11 the Number takes bytes 0..3, Name's length byte is at 4 and its field runs to
    // 36, and ReplacementText's length byte is at 37. CharCode takes 70..73 and SymbolFontName's
    // length byte is at 74; Color, Bold and Italic end at byte 112, giving 113 bytes in all.
    // Version 10 drops the replacement text, giving offsets 4 and 41 and 80 bytes.
    if (version > 10) return {4, 37, 74};
    return {4, 41};
}

}  // namespace

// --- TSpecialCharacter ----------------------------------------------------------------------------

void TSpecialCharacter::Clear() {
    Number = 0;
    Name.clear();
    ReplacementText.clear();
    CharCode = 33;
    SymbolFontName = "Wingdings";
    Color = -1;
    Bold = false;
    Italic = false;
}

void TSpecialCharacter::ReadFromStream(std::istream& stream, int version) {
    // Resetting first means a record cut short keeps the defaults of Clear rather than values from
    // an earlier read.
    Clear();
    Int32Lesen(stream, Number);
    KurztextLesen(stream, Name);
    if (version > 10) KurztextLesen(stream, ReplacementText);
    Int32Lesen(stream, CharCode);
    KurztextLesen(stream, SymbolFontName);
    Int32Lesen(stream, Color);
    BoolLesen(stream, Bold);
    BoolLesen(stream, Italic);
}

namespace {

void KurztextAnhaengen(std::string& ziel, const std::string& text) {
    const std::size_t laenge = std::min<std::size_t>(text.size(), kKurztextFeld);
    ziel.push_back(static_cast<char>(laenge));
    ziel.append(text, 0, laenge);
    // Zero padding keeps every field at 1 + 32 bytes: "Bus" writes length 3, the three letters and
    // 29 zeros.
    ziel.append(kKurztextFeld - laenge, '\0');
}

}  // namespace

void TSpecialCharacter::WriteToStream(std::string& ziel, int version) const {
    LeInt32Anhaengen(ziel, Number);
    KurztextAnhaengen(ziel, Name);
    if (version > 10) KurztextAnhaengen(ziel, ReplacementText);
    LeInt32Anhaengen(ziel, CharCode);
    KurztextAnhaengen(ziel, SymbolFontName);
    LeInt32Anhaengen(ziel, Color);
    ziel.push_back(Bold ? 1 : 0);
    ziel.push_back(Italic ? 1 : 0);
}

TFontStyles TSpecialCharacter::FontStyle() const {
    return static_cast<TFontStyles>((Bold ? fsBold : 0) | (Italic ? fsItalic : 0));
}

std::string TSpecialCharacter::FontName() const {
    std::string name = SymbolFontName;
    // Only bytes of code 128 and above are changed; plain ASCII names pass through unchanged.
    if (FontNamesWithQuestionMark)
        for (char& c : name)
            if (static_cast<unsigned char>(c) >= 128) c = '?';
    return name;
}

namespace {

// Sets the canvas font to the symbol's face and style and puts the saved font back at the end.
class TSymbolSchrift {
public:
    TSymbolSchrift(TEnhCanvas& canvas, TSpecialCharacter& zeichen, bool mitFarbe)
        : canvas_(canvas), z_(zeichen) {
        // The canvas font is saved in the character itself, so each character holds one saved font
        // at a time.
        z_.SavedFont = canvas_.Font();
        canvas_.Font().Name = z_.FontName();
        canvas_.Font().Style = z_.FontStyle();
        // A Color of -1 keeps the canvas colour, and measuring passes mitFarbe false, so measuring
        // never changes the colour.
        if (mitFarbe && z_.Color != -1) canvas_.Font().Color = z_.Color;
    }
    // The destructor restores the font on every exit path, including an exception from TextWidth
    // or TextOut.
    ~TSymbolSchrift() { canvas_.Font() = z_.SavedFont; }
    TSymbolSchrift(const TSymbolSchrift&) = delete;
    TSymbolSchrift& operator=(const TSymbolSchrift&) = delete;

private:
    TEnhCanvas& canvas_;
    TSpecialCharacter& z_;
};

}  // namespace

int TSpecialCharacter::TextWidth(TEnhCanvas& canvas) {
    TSymbolSchrift schrift(canvas, *this, false);
    // Only the low byte of CharCode is measured or drawn: 0x1F4 becomes the single character 0xF4.
    return canvas.TextWidth(std::string(1, static_cast<char>(CharCode & 0xFF)));
}

void TSpecialCharacter::Draw(TEnhCanvas& canvas, int x, int y) {
    TSymbolSchrift schrift(canvas, *this, true);
    canvas.TextOut(x, y, std::string(1, static_cast<char>(CharCode & 0xFF)));
}

// --- TSpecialCharacters ---------------------------------------------------------------------------

namespace {

struct TDrucksymbole {
    TSpecialCharacters* Tabelle = nullptr;
    std::vector<TEnhCanvas*> Folgende;
};

// Never destroyed: the program's printer leaves its place in it when it goes, which may be at the very end
// of the run.
TDrucksymbole& Drucksymbole() {
    static TDrucksymbole& d = *new TDrucksymbole;
    return d;
}

}  // namespace

TSpecialCharacters* Drucksymboltabelle() {
    return Drucksymbole().Tabelle;
}

void DrucksymboltabelleSetzen(TSpecialCharacters* tabelle) {
    TDrucksymbole& d = Drucksymbole();
    d.Tabelle = tabelle;
    for (TEnhCanvas* c : d.Folgende) c->SpecialCharacters = tabelle;
}

void DrucksymboltabelleFolgen(TEnhCanvas& canvas) {
    TDrucksymbole& d = Drucksymbole();
    // A canvas registered twice is listed once, so a single DrucksymboltabelleNichtMehrFolgen call
    // removes it.
    if (std::find(d.Folgende.begin(), d.Folgende.end(), &canvas) == d.Folgende.end())
        d.Folgende.push_back(&canvas);
    // The canvas takes the current table at once, which may be none.
    canvas.SpecialCharacters = d.Tabelle;
}

void DrucksymboltabelleNichtMehrFolgen(TEnhCanvas& canvas) {
    std::erase(Drucksymbole().Folgende, &canvas);
}

TSpecialCharacters::~TSpecialCharacters() {
    // The reset happens only when this table is the current one; it also clears the pointer held
    // by every following canvas.
    if (Drucksymboltabelle() == this) DrucksymboltabelleSetzen(nullptr);
}

int TSpecialCharacters::IndexOfNumber(int nummer) const {
    // The search is linear in file order, so with duplicate numbers the first record wins.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Number == nummer) return i;
    return -1;
}

TSpecialCharacter* TSpecialCharacters::FindByNumber(int nummer) const {
    const int i = IndexOfNumber(nummer);
    return i < 0 ? nullptr : Items(i);
}

void TSpecialCharacters::LoadFromFile(const std::string& dateiName) {
    if (dateiName.empty()) return;
    const std::string inhalt = GanzeDateiLesen(dateiName);

    if (inhalt.size() < 3 || inhalt.compare(0, 3, "SCH") != 0)
        EinAusFehler(dateiName, "keine Sonderzeichendatei",
                     "Die Datei " + PfadFuerAnzeige(dateiName) + " ist keine Sonderzeichendatei.");
    int version = -1;
    if (inhalt.size() >= 5) {
        const char a = inhalt[3], b = inhalt[4];
        // The two characters after "SCH" must be decimal digits: "SCH11" gives 11, while "SCH1" or
        // "SCHx1" leave -1 and fail the check below.
        if (a >= '0' && a <= '9' && b >= '0' && b <= '9') version = (a - '0') * 10 + (b - '0');
    }
    if (version != 10 && version != 11)
        EinAusFehler(dateiName, "Format nicht unterstützt",
                     "Das Format der Sonderzeichendatei " + PfadFuerAnzeige(dateiName) +
                         " wird von diesem Programm nicht unterstützt.");

    // The five header bytes are skipped, so ReadFromStream sees the count first.
    std::istringstream strom(inhalt.substr(5));
    ReadFromStream(strom, version, dateiName);
}

void TSpecialCharacters::ReadFromStream(std::istream& stream, int version, const std::string& dateiName) {
    // The whole rest of the stream, so that count and lengths are checked before the table changes.
    const std::string rest((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::string beschaedigt = "Die Sonderzeichendatei " + PfadFuerAnzeige(dateiName) + " ist beschädigt.";
    if (rest.size() < 4) EinAusFehler(dateiName, "beschädigt", beschaedigt);
    std::int32_t anzahl = 0;
    {
        std::istringstream kopf(rest.substr(0, 4));
        Int32Lesen(kopf, anzahl);
    }
    const std::size_t satz = static_cast<std::size_t>(SatzGroesse(version));
    // Dividing instead of multiplying keeps a large count from overflowing. With 230 bytes in
    // version 11, 226 remain after the count, room for 2 records of 113, so a count of 3 is
    // refused; a negative count is refused too.
    if (anzahl < 0 || static_cast<std::size_t>(anzahl) > (rest.size() - 4) / satz)
        EinAusFehler(dateiName, "beschädigt", beschaedigt);
    // Every length byte is checked in place, because KurztextLesen would otherwise cut an
    // oversized length to 32 without notice.
    for (std::int32_t i = 0; i < anzahl; ++i)
        for (int stelle : KurztextStellen(version))
            if (static_cast<unsigned char>(
                    rest[4 + static_cast<std::size_t>(i) * satz + static_cast<std::size_t>(stelle)]) >
                kKurztextFeld)
                EinAusFehler(dateiName, "beschädigt", beschaedigt);

    std::vector<std::unique_ptr<TSpecialCharacter>> neu;
    neu.reserve(static_cast<std::size_t>(anzahl));
    std::istringstream saetze(rest.substr(4));
    for (std::int32_t i = 0; i < anzahl; ++i) {
        neu.push_back(std::make_unique<TSpecialCharacter>());
        neu.back()->ReadFromStream(saetze, version);
    }
    // The old contents are dropped only after every record has been parsed, which keeps the table
    // unchanged on an error.
    Clear();
    SetCapacity(anzahl);
    for (auto& zeichen : neu) Add(std::move(zeichen));
}

void TSpecialCharacters::SaveToFile(const std::string& dateiName, int version) const {
    if (version != 10 && version != 11)
        EinAusFehler(dateiName, "Format nicht unterstützt",
                     "Das Format der Sonderzeichendatei " + PfadFuerAnzeige(dateiName) +
                         " wird von diesem Programm nicht unterstützt.");
    // The header is five bytes, e.g. "SCH11", the form LoadFromFile checks for.
    std::string inhalt = "SCH" + std::to_string(version);
    LeInt32Anhaengen(inhalt, Count());
    inhalt.reserve(inhalt.size() + static_cast<std::size_t>(Count() * SatzGroesse(version)));
    for (int i = 0; i < Count(); ++i) Items(i)->WriteToStream(inhalt, version);
    GanzeDateiSchreiben(dateiName, inhalt);
}

int TSpecialCharacters::TextWidth(TEnhCanvas* canvas, int nummer) const {
    if (!canvas) return 0;
    TSpecialCharacter* z = FindByNumber(nummer);
    // An unknown number or a missing canvas gives a width of 0.
    return z ? z->TextWidth(*canvas) : 0;
}

void TSpecialCharacters::Draw(TEnhCanvas* canvas, int x, int y, int nummer) const {
    if (!canvas) return;
    if (TSpecialCharacter* z = FindByNumber(nummer)) z->Draw(*canvas, x, y);
}

std::string TSpecialCharacters::ReplacementText(int nummer) const {
    const TSpecialCharacter* z = FindByNumber(nummer);
    return z ? z->ReplacementText : std::string();
}
