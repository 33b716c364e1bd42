/*
 * Splits a backslash-separated route text into parts, each with an emphasis flag, and writes the
 * parts back out in several forms. AusTextLesen fills the list, applying the two reading options
 * held in the object. Kurzen thins the list to a length limit. AlsEnhText and AlsText then join
 * whatever parts remain.
 */
#include "stop_timetables/modell/VerlaufTeile.h"

#include <vector>

#include "foundation/text/Codepage.h"
#include "foundation/text/HtmlKodieren.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/Typografie.h"

bool TVerlaufTeil::IstGeklammert() const {
    return !Text.empty() && Text.front() == '(' && Text.back() == ')';
}

void TVerlaufTeile::AusTextLesen(const std::string& text) {
    Clear();
    // The appended backslash ends the last part, so the text needs no backslash of its own. For
    // example, "A\@B\C\" becomes "A\@B\C\\" and yields A, B (emphasised) and C. The remaining "\"
    // then gives pos 0, which ends the loop.
    std::string rest = text + "\\";
    for (;;) {
        const std::size_t pos = rest.find('\\');
        if (pos == std::string::npos || pos == 0) break;
        std::string teil = rest.substr(0, pos);
        rest.erase(0, pos + 1);
        bool hervorgehoben = false;
        // teil is never empty here, because pos > 0. Only one leading "@" is taken off, and it is
        // checked before any dash removal.
        if (teil.front() == '@') {
            teil.erase(0, 1);
            hervorgehoben = true;
        }
        if (StricheEntfernen) {
            // Only the first "(-" and the first "-)" of a part are touched. "(-X-)" loses the dash
            // after the bracket, giving "(X-)", and then the dash before the closing bracket,
            // giving "(X)".
            if (const std::size_t k = teil.find("(-"); k != std::string::npos) teil.erase(k + 1, 1);
            if (const std::size_t k = teil.find("-)"); k != std::string::npos) teil.erase(k, 1);
        }
        if (KommaLeerzeichen) teil = KommaLeerzeichenEinfuegen(teil);
        Add(std::make_unique<TVerlaufTeil>(std::move(teil), hervorgehoben));
    }
}

void TVerlaufTeile::Kurzen(int max) {
    bool vorne = true;
    // The direction flag persists across passes, and each pass runs only while the list is still
    // too long. Example: 6 plain parts, max 3. Pass 1 takes indices 1..4 as candidates. It removes
    // old index 1 from the front, then old 4 from the back, then old 2 from the front. That leaves
    // old indices 0, 3 and 5. With max <= 0, pass 3 empties the list.
    for (int durchgang = 1; durchgang <= 3 && Count() > max; ++durchgang) {
        std::vector<int> kandidaten;
        for (int i = 0; i < Count(); ++i) {
            const TVerlaufTeil& t = *Items(i);
            if (durchgang == 1 && (i == 0 || i == Count() - 1 || t.Hervorgehoben || t.IstGeklammert()))
                continue;
            if (durchgang == 2 && t.Hervorgehoben) continue;
            kandidaten.push_back(i);
        }
        while (Count() > max && !kandidaten.empty()) {
            if (vorne) {
                FreeAndDelete(kandidaten.front());
                kandidaten.erase(kandidaten.begin());
                // Deleting at the front moves every later part down one place, so the stored
                // indices must follow. Deleting at the back moves nothing below it.
                for (int& k : kandidaten) --k;
            } else {
                FreeAndDelete(kandidaten.back());
                kandidaten.pop_back();
            }
            vorne = !vorne;
        }
    }
}

void TVerlaufTeile::Assign(const TVerlaufTeile* andere) {
    Clear();
    if (!andere) return;
    for (const TVerlaufTeil* t : *andere) Add(std::make_unique<TVerlaufTeil>(t->Text, t->Hervorgehoben));
}

std::string TVerlaufTeile::AlsEnhText(bool invers, bool farbig, int farbSystem, int ausgabeArt) const {
    std::string ergebnis;
    for (int i = 0; i < Count(); ++i) {
        const TVerlaufTeil& t = *Items(i);
        if (i > 0) ergebnis += " " + SonderzeichenText(30) + " ";
        const std::string text = BahnSymboleEinfuegen(t.Text, invers, farbig, farbSystem, ausgabeArt);
        ergebnis += t.Hervorgehoben ? "#BBB" + text + "#bbb" : text;
    }
    return ergebnis;
}

std::string TVerlaufTeile::AlsText(int format, bool symbole) const {
    const bool html = format == 3 || format == 4 || format == 5 || format == 10;
    // Format 9 writes "@" and "\" in the same form AusTextLesen reads. A read adds its own closing
    // backslash, so none is appended here.
    const char* trenner = format == 8 ? ";" : format == 9 ? "\\" : html ? " &ndash; " : " - ";
    std::string ergebnis;
    for (int i = 0; i < Count(); ++i) {
        const TVerlaufTeil& t = *Items(i);
        if (i > 0) ergebnis += trenner;
        if (t.Hervorgehoben) {
            if (html) ergebnis += "<b>";
            if (format == 9) ergebnis += "@";
        }
        if (html) {
            std::string text = HtmlKodieren(t.Text, false);
            // Encoding happens before the rail symbols are inserted, so the symbol mark-up is not
            // escaped.
            if (format == 5 || format == 10) text = BahnSymboleHtml(text, symbole);
            ergebnis += text;
        } else if (format == 2) {
            ergebnis += AnsiZuOem(t.Text);
        } else {
            ergebnis += t.Text;
        }
        if (t.Hervorgehoben && html) ergebnis += "</b>";
    }
    return ergebnis;
}
