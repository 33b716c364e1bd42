/*
 * Parses mark-up text into a list of element objects, turns it back into code text or plain text,
 * and measures and draws it on a TEnhCanvas. SetText scans for "#" or "\" with at least three more
 * characters behind it, turns each recognised sequence into a style, subscript, colour, symbol or
 * special-string element, and gathers the characters between them into text elements. Width keeps
 * the sum of the element widths in CachedWidth until Clear or DeleteLastChar sets it back to -1.
 * Style switches change the canvas while measuring, so Measure restores the font style afterwards
 * when it is not inside a measuring run. Draw does the horizontal alignment itself by shifting x,
 * leaves only the vertical alignment on the canvas, and restores the original alignment at the
 * end.
 */
#include "foundation/druck/EnhString.h"

#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/BeimVerlassen.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Zeichenklassen.h"

namespace {

// "#SUB" multiplies the font size by this factor and "#sub" divides by it, so the two cancel each
// other.
constexpr double kSubFaktor = 0.70710678118654752440;  // sqrt(2) / 2

// Used by IsSixHexDigits, so HexWert and HexByte only ever see characters that pass this test.
bool IstHexZiffer(char c) {
    return IstZiffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Precondition: c is a hexadecimal digit. Any other character falls to the last branch and gives a
// meaningless value.
int HexWert(char c) {
    if (IstZiffer(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Two digits, high one first: "1f" gives 1 * 16 + 15 = 31.
int HexByte(const char* p) {
    return HexWert(p[0]) * 16 + HexWert(p[1]);
}

std::string CodeMitNummer(char vor, int nummer) {
    char puffer[16];
    // %03d pads to at least three digits: ('#', 7) gives "#007", while 1234 gives "#1234".
    std::snprintf(puffer, sizeof puffer, "%c%03d", vor, nummer);
    return puffer;
}

// Code of a colour switch: the code back to the default for clNone, else the code that sets the colour
// followed by rrggbb.
std::string FarbCode(const char* zurueck, const char* setzen, TFarbe farbe) {
    // For example, the font-colour codes with pure red give "#FCLff0000", and clNone gives "#fcl".
    return farbe == clNone ? std::string(zurueck) : setzen + EnhColorHex(farbe);
}

// Indexed by Style & 3. AsText and StilWechsel both use this table, so a parsed style code prints
// back as the same letter.
constexpr char kStilBuchstaben[4] = {'B', 'I', 'U', 'S'};

// Puts the canvas's text alignment back when a drawing ends, also on an error.
class TAusrichtungSichern {
public:
    // Reads TextAlign when constructed and hands it back to SetTextAlign in the destructor.
    // Copying is disabled so that the restore happens exactly once.
    explicit TAusrichtungSichern(TEnhCanvas& c) : c_(c), ausrichtung_(c.TextAlign) {}
    ~TAusrichtungSichern() { c_.SetTextAlign(ausrichtung_); }
    TAusrichtungSichern(const TAusrichtungSichern&) = delete;
    TAusrichtungSichern& operator=(const TAusrichtungSichern&) = delete;

private:
    TEnhCanvas& c_;
    int ausrichtung_;
};

}  // namespace

// --- elements -------------------------------------------------------------------------------------

void TEnhStringElement::KlassePruefen(const TEnhStringElement& quelle) const {
    // typeid compares exact dynamic types. A TEnhStringFontColor therefore refuses a
    // TEnhStringBrushColor even though both derive from TEnhStringCustomColor.
    if (typeid(quelle) != typeid(*this)) {
        char puffer[200];
        std::snprintf(puffer, sizeof puffer, "%s kann nicht zu %s zugewiesen werden", quelle.ClassName(),
                      ClassName());
        throw EConvertError(puffer);
    }
}

void TEnhStringElement::Assign(const TEnhStringElement&) {}
// Default for elements that take up no room, such as the subscript and colour switches.
int TEnhStringElement::Width(TEnhCanvas&) {
    return 0;
}
void TEnhStringElement::Draw(TEnhCanvas&, int, int) {}

std::string TEnhStringFontStyle::AsText() const {
    const char b = kStilBuchstaben[Style & 3];
    // On gives the upper-case letter and off the lower-case one: Style 1 switched off prints as
    // "#iii".
    const char z = On ? b : static_cast<char>(b - 'A' + 'a');
    return std::string{'#', z, z, z};
}

void TEnhStringFontStyle::Init() {
    Style = 0;
    On = false;
}

void TEnhStringFontStyle::Assign(const TEnhStringElement& quelle) {
    KlassePruefen(quelle);
    const auto& q = static_cast<const TEnhStringFontStyle&>(quelle);
    Style = q.Style;
    On = q.On;
}

int TEnhStringFontStyle::Width(TEnhCanvas& canvas) {
    // Applies the switch to the canvas, so the text elements after it are measured in the changed
    // style. The switch itself has no advance.
    Draw(canvas, 0, 0);
    return 0;
}

void TEnhStringFontStyle::Draw(TEnhCanvas& canvas, int, int) {
    // Style 2 gives bit value 4. On sets that bit and off clears it, and the other style bits stay
    // as they are.
    const TFontStyles bit = static_cast<TFontStyles>(1u << (Style & 3));
    TFont& f = canvas.Font();
    f.Style = On ? static_cast<TFontStyles>(f.Style | bit) : static_cast<TFontStyles>(f.Style & ~bit);
}

void TEnhStringCustomInteger::Assign(const TEnhStringElement& quelle) {
    KlassePruefen(quelle);
    Value = static_cast<const TEnhStringCustomInteger&>(quelle).Value;
}

std::string TEnhStringSubScript::AsText() const {
    // Any nonzero Value counts as on.
    return Value != 0 ? "#SUB" : "#sub";
}

void TEnhStringSubScript::Draw(TEnhCanvas& canvas, int, int) {
    // Only Draw changes the size. Width stays at the base default, so while measuring, the text
    // after "#SUB" is measured at the unscaled size.
    if (Value != 0)
        canvas.SetFontSize(canvas.FontSize() * kSubFaktor);
    else
        canvas.SetFontSize(canvas.FontSize() / kSubFaktor);
}

std::string TEnhStringFontColor::AsText() const {
    return FarbCode("#fcl", "#FCL", Value);
}

void TEnhStringFontColor::Draw(TEnhCanvas& canvas, int, int) {
    canvas.Font().Color = Value == clNone ? canvas.DefaultFontColor : Value;
}

std::string TEnhStringBrushColor::AsText() const {
    return FarbCode("#bcl", "#BCL", Value);
}

void TEnhStringBrushColor::Draw(TEnhCanvas& canvas, int, int) {
    // clNone restores both the default colour and the default brush style. Any real colour also
    // sets the brush to solid, so the text background is filled.
    if (Value == clNone) {
        canvas.Brush().Color = canvas.DefaultBrushColor;
        canvas.Brush().Style = canvas.DefaultBrushStyle;
    } else {
        canvas.Brush().Color = Value;
        canvas.Brush().Style = bsSolid;
    }
}

void TEnhStringText::Assign(const TEnhStringElement& quelle) {
    KlassePruefen(quelle);
    Text = static_cast<const TEnhStringText&>(quelle).Text;
}

int TEnhStringText::Width(TEnhCanvas& canvas) {
    return canvas.TextWidth(Text);
}

void TEnhStringText::Draw(TEnhCanvas& canvas, int x, int y) {
    canvas.TextOut(x, y, Text);
}

std::string TEnhStringSpecChar::AsText() const {
    // A negative Number, the "none" value, gives empty text.
    return Number < 0 ? std::string() : SpecialCharCode(Number);
}

void TEnhStringSpecChar::Assign(const TEnhStringElement& quelle) {
    KlassePruefen(quelle);
    Number = static_cast<const TEnhStringSpecChar&>(quelle).Number;
}

int TEnhStringSpecChar::Width(TEnhCanvas& canvas) {
    // Without a symbol table or without a number, the element has zero width; Draw below skips
    // drawing in the same cases.
    if (!canvas.SpecialCharacters || Number < 0) return 0;
    return canvas.SpecialCharacters->TextWidth(&canvas, Number);
}

void TEnhStringSpecChar::Draw(TEnhCanvas& canvas, int x, int y) {
    if (!canvas.SpecialCharacters || Number < 0) return;
    canvas.SpecialCharacters->Draw(&canvas, x, y, Number);
}

std::string TEnhStringSpecString::AsText() const {
    return Number < 0 ? std::string() : SpecialStringCode(Number);
}

void TEnhStringSpecString::Assign(const TEnhStringElement& quelle) {
    KlassePruefen(quelle);
    Number = static_cast<const TEnhStringSpecString&>(quelle).Number;
}

int TEnhStringSpecString::Width(TEnhCanvas& canvas) {
    // Measured and drawn as its own code text, for example "\012".
    return canvas.TextWidth(AsText());
}

void TEnhStringSpecString::Draw(TEnhCanvas& canvas, int x, int y) {
    canvas.TextOut(x, y, AsText());
}

// --- TEnhString -----------------------------------------------------------------------------------

void TEnhString::Clear() {
    TMyList<TEnhStringElement>::Clear();
    // Every element is gone, so the cached width no longer holds.
    CachedWidth = -1;
}

namespace {

// The number of three digits; -1 when one of the characters is no digit.
int DreiZiffern(std::string_view code) {
    // Precondition: code has at least three characters, which callers ensure by cutting three
    // characters after the lead character. "042" gives 42 and "a12" gives -1.
    if (!IstZiffer(code[0]) || !IstZiffer(code[1]) || !IstZiffer(code[2])) return -1;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

// "BBB" switches bold on, "bbb" off (likewise I, U, S); nullptr for another code.
std::unique_ptr<TEnhStringElement> StilWechsel(std::string_view code) {
    // All three characters must match, so "BbB" is no style code. The upper-case form switches the
    // style on.
    if (code[0] != code[1] || code[1] != code[2]) return nullptr;
    for (std::uint8_t s = 0; s < 4; ++s) {
        const char gross = kStilBuchstaben[s];
        const char klein = static_cast<char>(gross - 'A' + 'a');
        if (code[0] == gross || code[0] == klein)
            return std::make_unique<TEnhStringFontStyle>(s, code[0] == gross);
    }
    return nullptr;
}

// The element of a sequence after "#" (folge: the text from the "#" on, four characters at least): font
// style, sub-script on and off, font or brush colour ("#FCLrrggbb", ten characters long) or its end,
// special character "#nnn"; nullptr for none.
std::unique_ptr<TEnhStringElement> RautenFolge(std::string_view folge, std::size_t& laenge) {
    // The three characters after "#". StilWechsel runs first, so "SSS" means strike-out; "SUB"
    // fails there because its characters differ.
    const std::string_view code = folge.substr(1, 3);
    if (auto stil = StilWechsel(code)) return stil;
    if (code == "SUB") return std::make_unique<TEnhStringSubScript>(1);
    if (code == "sub") return std::make_unique<TEnhStringSubScript>(0);
    if (code == "fcl") return std::make_unique<TEnhStringFontColor>(clNone);
    if (code == "bcl") return std::make_unique<TEnhStringBrushColor>(clNone);
    // A colour needs all six hex digits after the code. Otherwise "#FCL" falls through to
    // DreiZiffern, fails there, and its characters stay text.
    if ((code == "FCL" || code == "BCL") && folge.size() >= 10 && IsSixHexDigits(folge.substr(4, 6))) {
        const char* hex = folge.data() + 4;
        // Digit pairs are red, green, blue: "#FCL102030" gives r 16, g 32, b 48.
        const TFarbe farbe = PaletteRGB(HexByte(hex), HexByte(hex + 2), HexByte(hex + 4));
        // Only the colour codes are longer than the default of four characters.
        laenge = 10;
        if (code == "FCL") return std::make_unique<TEnhStringFontColor>(farbe);
        return std::make_unique<TEnhStringBrushColor>(farbe);
    }
    const int nummer = DreiZiffern(code);
    if (nummer >= 0) return std::make_unique<TEnhStringSpecChar>(nummer);
    return nullptr;
}

// The element of the control sequence at the start of folge ("#..." or the special text "\nnn", four
// characters at least) and its length; nullptr where the characters are plain text.
std::unique_ptr<TEnhStringElement> SteuerfolgeLesen(std::string_view folge, std::size_t& laenge) {
    // Every sequence except a colour is four characters long, the lead character included.
    laenge = 4;
    if (folge[0] == '#') return RautenFolge(folge, laenge);
    // Only "\" reaches this point, and only "\" followed by three digits becomes a special string.
    const int nummer = DreiZiffern(folge.substr(1, 3));
    if (nummer >= 0) return std::make_unique<TEnhStringSpecString>(nummer);
    return nullptr;
}

}  // namespace

// Rebuilds from scratch. "ab#BBBc" yields Text "ab", FontStyle(0, on) and Text "c"; the "#" is
// found at i = 2, the run "ab" is flushed, and i and lauf jump to 6.
void TEnhString::SetText(std::string_view text) {
    Clear();
    const std::size_t n = text.size();
    std::size_t lauf = 0;  // start of the pending text run
    std::size_t i = 0;
    while (i < n) {
        std::unique_ptr<TEnhStringElement> element;
        std::size_t laenge = 1;
        // The sequence needs four characters from i on, so a "#" or "\" among the last three
        // characters always stays text.
        if ((text[i] == '#' || text[i] == '\\') && n - i >= 4)
            element = SteuerfolgeLesen(text.substr(i), laenge);
        // The character is not a sequence start, so it stays in the pending text run.
        if (!element) {
            ++i;
            continue;
        }
        // The text before the sequence is added first, so the elements keep text order.
        if (i > lauf) Add(std::make_unique<TEnhStringText>(std::string(text.substr(lauf, i - lauf))));
        Add(std::move(element));
        i += laenge;
        lauf = i;
    }
    // Whatever follows the last sequence becomes the final text element.
    if (lauf < n) Add(std::make_unique<TEnhStringText>(std::string(text.substr(lauf))));
}

std::string TEnhString::GetText() const {
    std::string r;
    // Colours come back as lower-case hex, so "#FCLFF0000" reads back as "#FCLff0000".
    for (TEnhStringElement* e : *this) r += e->AsText();
    return r;
}

// Drops style, subscript and colour switches. A symbol becomes the table's replacement text when
// that is non-empty, and otherwise its "#nnn" code. A special string becomes its "\nnn" code.
std::string TEnhString::PlainText(const TSpecialCharacters* table) const {
    std::string r;
    for (TEnhStringElement* e : *this) {
        if (const auto* text = dynamic_cast<const TEnhStringText*>(e)) {
            r += text->Text;
        } else if (const auto* symbol = dynamic_cast<const TEnhStringSpecChar*>(e)) {
            std::string ersatz = table ? table->ReplacementText(symbol->Number) : std::string();
            r += ersatz.empty() ? symbol->AsText() : ersatz;
        } else if (const auto* spez = dynamic_cast<const TEnhStringSpecString*>(e)) {
            r += spez->AsText();
        }
    }
    return r;
}

void TEnhString::Measure(TEnhCanvas& canvas) {
    // Outside a measuring run the canvas gets its font style back, also when measuring fails.
    const bool zurueck = canvas.MeasureRunDepth <= 0;
    // Captures the style before any element's Width changes it. Inside a measuring run, the style
    // left by the last switch stays on the canvas.
    const TBeimVerlassen stilZurueck([&canvas, stil = canvas.Font().Style, zurueck] {
        if (zurueck) canvas.Font().Style = stil;
    });
    std::int32_t summe = 0;
    for (TEnhStringElement* e : *this) summe += e->Width(canvas);
    // The sum of all advances; switches add 0.
    CachedWidth = summe;
}

int TEnhString::Width(TEnhCanvas& canvas) {
    // -1 means "not measured". The value is reused until Clear, SetText or DeleteLastChar resets
    // it.
    if (CachedWidth < 0) Measure(canvas);
    return CachedWidth;
}

void TEnhString::Draw(TEnhCanvas& canvas, int x, int y) {
    // The total width is needed for right or centre alignment, so it is taken before anything is
    // drawn.
    const int w = Width(canvas);
    TAusrichtungSichern sichern(canvas);
    const int ausrichtung = canvas.TextAlign;
    // TA_CENTER masks the horizontal part. Right alignment shifts x by the whole width and centre
    // alignment by half: w 100, centred at x 200, starts at 150.
    if ((ausrichtung & TA_CENTER) == TA_RIGHT)
        x -= w;
    else if ((ausrichtung & TA_CENTER) == TA_CENTER)
        x -= w / 2;
    int senkrecht = TA_TOP;
    if ((ausrichtung & TA_BASELINE) == TA_BASELINE)
        senkrecht = TA_BASELINE;
    else if ((ausrichtung & TA_BASELINE) == TA_BOTTOM)
        senkrecht = TA_BOTTOM;
    // Only the vertical flag is set, with no horizontal one, so each element starts at its own x.
    canvas.SetTextAlign(senkrecht);
    for (TEnhStringElement* e : *this) {
        e->Draw(canvas, x, y);
        // Width is asked after Draw, so it uses the canvas state that this element and the
        // switches before it left behind.
        x += e->Width(canvas);
    }
}

// Walks backwards. It removes a whole symbol element, or the last character of the last non-empty
// text, and skips switches, empty texts and special strings. It returns false when nothing is left
// to remove.
bool TEnhString::DeleteLastChar() {
    for (int i = Count() - 1; i >= 0; --i) {
        TEnhStringElement* e = Items(i);
        if (dynamic_cast<TEnhStringSpecChar*>(e)) {
            FreeAndDelete(i);
            CachedWidth = -1;
            return true;
        }
        if (auto* text = dynamic_cast<TEnhStringText*>(e); text && !text->Text.empty()) {
            text->Text.pop_back();
            CachedWidth = -1;
            return true;
        }
    }
    return false;
}

// --- free routines --------------------------------------------------------------------------------

std::string SpecialCharCode(int nummer) {
    return CodeMitNummer('#', nummer);
}

std::string SpecialStringCode(int nummer) {
    return CodeMitNummer('\\', nummer);
}

std::string EnhColorHex(TFarbe farbe) {
    char puffer[8];
    // The low byte is red, so the output is rrggbb, and the masks drop the flag byte:
    // PaletteRGB(16, 32, 48) gives "102030". The buffer holds the six digits plus the terminator.
    std::snprintf(puffer, sizeof puffer, "%2.2x%2.2x%2.2x", farbe & 0xFF, (farbe >> 8) & 0xFF,
                  (farbe >> 16) & 0xFF);
    return puffer;
}

bool IsSixHexDigits(std::string_view text) {
    // Exactly six characters; a longer or shorter text is rejected.
    if (text.size() != 6) return false;
    for (char c : text)
        if (!IstHexZiffer(c)) return false;
    return true;
}

std::string EnhStringToPlainText(std::string_view text, const TSpecialCharacters* table) {
    // Parses into a temporary TEnhString and flattens it with the given table, which may be null.
    return TEnhString(text).PlainText(table);
}
