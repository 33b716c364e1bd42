// The mark-up text members of TEnhCanvas: they measure and draw texts through TEnhString, which itself
// draws on the canvas, so they live above both (foundation/druck/EnhString.h includes foundation/druck/EnhCanvas.h,
// never the other way round).
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "foundation/system/BeimVerlassen.h"
#include "foundation/system/Runden.h"
#include "foundation/text/TextHelfer.h"

namespace {

// Puts font and text alignment of a canvas back when a block output ends, also on an error.
class TSchriftUndAusrichtungSichern {
public:
    // Alignment is restored through SetTextAlign, so the TextAlign field and the canvas agree
    // again after the block.
    explicit TSchriftUndAusrichtungSichern(TEnhCanvas& c)
        : c_(c), schrift_(c.Font()), ausrichtung_(c.TextAlign) {}
    ~TSchriftUndAusrichtungSichern() {
        c_.SetTextAlign(ausrichtung_);
        c_.Font() = schrift_;
    }
    TSchriftUndAusrichtungSichern(const TSchriftUndAusrichtungSichern&) = delete;
    TSchriftUndAusrichtungSichern& operator=(const TSchriftUndAusrichtungSichern&) = delete;

private:
    TEnhCanvas& c_;
    TFont schrift_;
    int ausrichtung_;
};

}  // namespace

void TEnhCanvas::EnhTextOut(int x, int y, const std::string& text) {
    TEnhString s(text);
    s.Draw(*this, x, y);
}

int TEnhCanvas::EnhTextWidth(const std::string& text) {
    TEnhString s(text);
    return s.Width(*this);
}

TRect TEnhCanvas::EnhTextBlock(TRect& r, const std::string& text, bool nurMessen) {
    TSchriftUndAusrichtungSichern sichern(*this);

    // Every line-break form (#LBR, CRLF, lone LF) becomes a single CR, the only separator
    // NextWrapToken knows; a tab becomes eight spaces.
    std::string t = TextErsetzen(TextErsetzen(text, "#LBR", "\r"), "\r\n", "\r");
    std::replace(t.begin(), t.end(), '\n', '\r');
    t = TextErsetzen(t, "\t", "        ");

    SetTextAlign(TA_BASELINE);
    const int breite = r.Right - r.Left;

    // Fast path: a single line that fits is drawn with its top at r.Top by adding the ascent to
    // the baseline, and r shrinks to its width and one line height.
    if (t.find('\r') == std::string::npos) {
        const int w = EnhTextWidth(t);
        if (w <= breite) {
            const TTextMetric tm = GetTextMetrics();
            r.Right = r.Left + w;
            r.Bottom = r.Top + tm.tmHeight;
            if (!nurMessen) EnhTextOut(r.Left, r.Top + tm.tmAscent, t);
            return r;
        }
    }

    const TTextMetric tm = GetTextMetrics();
    const TFont start = Font();
    // laufend holds the font at the start of the current line, because mark-up in earlier lines
    // can change it; measuring each finished line updates it for the next one.
    TFont laufend = start;
    std::vector<std::string> zeilen;
    BeginMeasureRun();
    {
        const TBeimVerlassen laufEnde([this] { EndMeasureRun(); });
        std::string zeile;
        int p = 1;
        while (true) {
            std::string token = NextWrapToken(t, p);
            if (token.empty()) break;
            if (token == "\r") {
                zeilen.push_back(std::move(zeile));
                zeile.clear();
                continue;
            }
            Font() = laufend;
            // A token that does not fit starts a new line, and a single token wider than the block
            // stays alone on its line, overflowing the block.
            if (EnhTextWidth(zeile + token) > breite) {
                if (!zeile.empty()) {
                    zeilen.push_back(zeile);
                    Font() = laufend;
                    EnhTextWidth(zeile);
                    laufend = Font();
                }
                zeile = std::move(token);
            } else {
                zeile += token;
            }
        }
        if (!zeile.empty()) zeilen.push_back(std::move(zeile));
    }
    Font() = start;

    // The line distance is the cell height plus leading, times the spacing for this block, e.g.
    // (40 + 5) * 1.2 = 54.
    const int abstand = RundenInt((tm.tmHeight + tm.tmExternalLeading) * NextLineSpacing);
    int breiteste = 0;
    for (const auto& z : zeilen) breiteste = std::max(breiteste, EnhTextWidth(z));
    if (!nurMessen) {
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (!zeilen[i].empty())
                EnhTextOut(r.Left, r.Top + tm.tmAscent + static_cast<int>(i) * abstand, zeilen[i]);
    }
    if (breiteste > 0) r.Right = r.Left + breiteste;
    r.Bottom = r.Top + static_cast<int>(zeilen.size()) * abstand;
    // NextLineSpacing applies to one block only and falls back to the default afterwards.
    NextLineSpacing = DefaultLineSpacing;
    return r;
}

// Removes the last character as TEnhString counts it rather than the last byte of the raw text,
// and stops when DeleteLastChar reports that nothing was removed.
std::string TEnhCanvas::TruncateEnhText(const std::string& text, int maxBreite, bool ellipsenZeichen) {
    if (EnhTextWidth(text) <= maxBreite) return text;
    const std::string ellipse = Auslassungszeichen(ellipsenZeichen);
    std::string t = text;
    TEnhString s;
    while (EnhTextWidth(t + ellipse) > maxBreite) {
        s.SetText(t);
        if (!s.DeleteLastChar()) break;
        t = s.GetText();
    }
    return t + ellipse;
}
