#pragma once
// Texts with inline mark-up: "#BBB"/"#bbb" bold, "#III"/"#iii" italic, "#UUU"/"#uuu" underline,
// "#SSS"/"#sss" strike-out, "#SUB"/"#sub" smaller font, "#FCL"/"#BCL" + rrggbb font and background
// colour ("#fcl"/"#bcl" back to the canvas's defaults), "#" + three digits a symbol of the symbol table
// (foundation/druck/Sonderzeichentabelle.h), "\" + three digits a special string that stands for itself.
// TEnhString parses such a text into elements that measure and draw themselves on a TEnhCanvas.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/listen/MyList.h"

class TEnhCanvas;
class TSpecialCharacters;

// One element of a mark-up text.
class TEnhStringElement {
public:
    TEnhStringElement() = default;
    virtual ~TEnhStringElement() = default;
    virtual const char* ClassName() const { return "TEnhStringElement"; }
    virtual std::string AsText() const { return {}; }
    virtual void Init() {}
    // Copies the fields of another element of the same class; EConvertError for another class.
    virtual void Assign(const TEnhStringElement& quelle);
    // Applies any width-relevant change to the canvas and returns the advance width.
    virtual int Width(TEnhCanvas& canvas);
    virtual void Draw(TEnhCanvas& canvas, int x, int y);

protected:
    // Raises the conversion error unless quelle is of this element's class.
    void KlassePruefen(const TEnhStringElement& quelle) const;
};

// Style switch: Style 0 bold, 1 italic, 2 underline, 3 strike-out.
class TEnhStringFontStyle : public TEnhStringElement {
public:
    TEnhStringFontStyle() { Init(); }
    TEnhStringFontStyle(std::uint8_t style, bool on) : Style(style), On(on) {}
    const char* ClassName() const override { return "TEnhStringFontStyle"; }
    std::string AsText() const override;
    void Init() override;
    void Assign(const TEnhStringElement& quelle) override;
    int Width(TEnhCanvas& canvas) override;
    void Draw(TEnhCanvas& canvas, int x, int y) override;
    std::uint8_t Style = 0;
    bool On = false;
};

class TEnhStringCustomInteger : public TEnhStringElement {
public:
    TEnhStringCustomInteger() { Init(); }
    const char* ClassName() const override { return "TEnhStringCustomInteger"; }
    void Init() override { Value = 0; }
    void Assign(const TEnhStringElement& quelle) override;
    std::int32_t Value = 0;
};

// Subscript switch: Value 1 on ("#SUB"), 0 off ("#sub"). Width 0; changes nothing while measuring.
class TEnhStringSubScript : public TEnhStringCustomInteger {
public:
    TEnhStringSubScript() = default;
    explicit TEnhStringSubScript(std::int32_t value) { Value = value; }
    const char* ClassName() const override { return "TEnhStringSubScript"; }
    std::string AsText() const override;
    void Draw(TEnhCanvas& canvas, int x, int y) override;
};

// Colour switch: Value is the colour, clNone (0x1FFFFFFF) back to the canvas's default.
class TEnhStringCustomColor : public TEnhStringCustomInteger {
public:
    TEnhStringCustomColor() { Init(); }
    explicit TEnhStringCustomColor(TFarbe farbe) { Value = farbe; }
    const char* ClassName() const override { return "TEnhStringCustomColor"; }
    void Init() override { Value = clNone; }
};

class TEnhStringFontColor : public TEnhStringCustomColor {
public:
    using TEnhStringCustomColor::TEnhStringCustomColor;
    const char* ClassName() const override { return "TEnhStringFontColor"; }
    std::string AsText() const override;
    void Draw(TEnhCanvas& canvas, int x, int y) override;
};

class TEnhStringBrushColor : public TEnhStringCustomColor {
public:
    using TEnhStringCustomColor::TEnhStringCustomColor;
    const char* ClassName() const override { return "TEnhStringBrushColor"; }
    std::string AsText() const override;
    void Draw(TEnhCanvas& canvas, int x, int y) override;
};

class TEnhStringText : public TEnhStringElement {
public:
    TEnhStringText() = default;
    explicit TEnhStringText(std::string text) : Text(std::move(text)) {}
    const char* ClassName() const override { return "TEnhStringText"; }
    std::string AsText() const override { return Text; }
    void Init() override { Text.clear(); }
    void Assign(const TEnhStringElement& quelle) override;
    int Width(TEnhCanvas& canvas) override;
    void Draw(TEnhCanvas& canvas, int x, int y) override;
    std::string Text;
};

// Symbol of the canvas's symbol table; Number -1 = none.
class TEnhStringSpecChar : public TEnhStringElement {
public:
    TEnhStringSpecChar() = default;
    explicit TEnhStringSpecChar(std::int32_t nummer) : Number(nummer) {}
    const char* ClassName() const override { return "TEnhStringSpecChar"; }
    std::string AsText() const override;
    void Init() override { Number = -1; }
    void Assign(const TEnhStringElement& quelle) override;
    int Width(TEnhCanvas& canvas) override;
    void Draw(TEnhCanvas& canvas, int x, int y) override;
    std::int32_t Number = -1;
};

// Special string: measures, draws and flattens as its own code text "\" + three digits.
class TEnhStringSpecString : public TEnhStringElement {
public:
    TEnhStringSpecString() = default;
    explicit TEnhStringSpecString(std::int32_t nummer) : Number(nummer) {}
    const char* ClassName() const override { return "TEnhStringSpecString"; }
    std::string AsText() const override;
    void Init() override { Number = -1; }
    void Assign(const TEnhStringElement& quelle) override;
    int Width(TEnhCanvas& canvas) override;
    void Draw(TEnhCanvas& canvas, int x, int y) override;
    std::int32_t Number = -1;
};

// A parsed mark-up text: its elements in text order (owned) and the measured width (-1 = not yet).
class TEnhString : public TMyList<TEnhStringElement> {
public:
    TEnhString() = default;
    explicit TEnhString(std::string_view text) { SetText(text); }

    // Frees all elements; CachedWidth := -1.
    void Clear() override;
    void SetText(std::string_view text);
    std::string GetText() const;
    std::string PlainText(const TSpecialCharacters* table) const;
    void Measure(TEnhCanvas& canvas);
    int Width(TEnhCanvas& canvas);
    void Draw(TEnhCanvas& canvas, int x, int y);
    bool DeleteLastChar();

    std::int32_t CachedWidth = -1;
};

// "#" + number, at least three digits.
std::string SpecialCharCode(int nummer);
// "\" + number, at least three digits.
std::string SpecialStringCode(int nummer);
// The colour's red, green and blue bytes as six lower-case hexadecimal digits rrggbb.
std::string EnhColorHex(TFarbe farbe);
bool IsSixHexDigits(std::string_view text);
std::string EnhStringToPlainText(std::string_view text, const TSpecialCharacters* table);
