#pragma once
// The route text of a line timetable split into its parts: main stops separated by backslashes, a
// leading "@" marking a stop to be emphasised ("Rabenwald\@Kühlenbrück Bahnhof\Nordheim\"). Stop
// timetables show it in their head; the book-form timetable and the running-time booklet shorten it
// and write it out as mark-up or export text.
//
// The plan holds its route text in the Windows code page already (the plan file's reader converts it),
// so reading takes the text as it stands.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class TVerlaufTeil {
public:
    TVerlaufTeil() = default;
    TVerlaufTeil(std::string text, bool hervorgehoben)
        : Text(std::move(text)), Hervorgehoben(hervorgehoben) {}
    virtual ~TVerlaufTeil() = default;

    // The text begins with "(" and ends with ")".
    bool IstGeklammert() const;

    std::string Text;
    bool Hervorgehoben = false;
};

class TVerlaufTeile : public TMyList<TVerlaufTeil> {
public:
    // kommaLeerzeichen: a blank after commas when reading; stricheEntfernen: "(-X-)" read as "(X)".
    TVerlaufTeile(bool kommaLeerzeichen, bool stricheEntfernen)
        : KommaLeerzeichen(kommaLeerzeichen), StricheEntfernen(stricheEntfernen) {}

    // Replaces the parts by those of a route text. Reading stops at the first empty part (two backslashes
    // in a row, or a leading one): what follows is ignored.
    void AusTextLesen(const std::string& text);
    // Removes parts until at most max remain: first inner parts that are neither emphasised nor bracketed,
    // then any part not emphasised, then any part; alternately from the front and the back of the
    // candidates, starting at the front.
    void Kurzen(int max);
    // Copies of the other's parts (text and flag); nullptr leaves the list empty. The options stay.
    void Assign(const TVerlaufTeile* andere);

    // Mark-up for the printing layer: emphasised parts in "#BBB" ... "#bbb", rail-mode prefixes as
    // symbols (BahnSymboleEinfuegen with the given arguments), the parts joined by symbol 30 between
    // blanks.
    std::string AlsEnhText(bool invers, bool farbig, int farbSystem, int ausgabeArt) const;
    // Export text by format: 3, 4, 5 and 10 HTML (emphasis in <b>, parts HTML-encoded, with rail symbols
    // as pictures for 5 and 10, joined by " &ndash; "); 2 MS-DOS text (parts in code page 850, " - ");
    // 8 CSV (";"); 9 the route-text form itself ("@", "\"); any other plain text (" - ").
    std::string AlsText(int format, bool symbole) const;

    bool KommaLeerzeichen = false;
    bool StricheEntfernen = false;
};
