#pragma once
// The operating-day expression of a footnote section, prepared once for repeated evaluation.
//
// A footnote section restricts its trip by a token list over the special days (0 AND, 30000 "(",
// 30001 ")", 30002 NOT, n > 0 special day n applies, -n it does not). Factors next to each other are
// ORed, terms separated by AND are ANDed, so "3 4 & 5" means (3 or 4) and 5. The list is turned into
// its expression tree once, by exactly the building rules the journey planner applies to it token by
// token; only the leaves depend on the day, so each evaluation is a walk over the finished tree.
//
// A term without any factor (two ANDs in a row, a trailing AND, "()") counts as true: it does not
// change the value of its expression.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/listen/IntegerList.h"

class TSondertagesatz;

// The answer to "does it hold on this day?" when the day's data may leave it open.
enum class TTagesErgebnis : std::uint8_t { Nein = 0, Ja = 1, Offen = 2 };

// The token values of an operating-day expression.
namespace Betriebstage {
constexpr std::int32_t Und = 0;
constexpr std::int32_t KlammerAuf = 30000;
constexpr std::int32_t KlammerZu = 30001;
constexpr std::int32_t Nicht = 30002;
// True for a special-day token (+n or -n), false for the four operators.
bool IstSondertagToken(std::int32_t token);
}  // namespace Betriebstage

class TBetriebstageFormel {
public:
    // An empty list holds on every day, negated or not.
    TBetriebstageFormel();
    TBetriebstageFormel(const TIntegerList& tokens, bool negation);
    ~TBetriebstageFormel();
    TBetriebstageFormel(TBetriebstageFormel&&) noexcept;
    TBetriebstageFormel& operator=(TBetriebstageFormel&&) noexcept;

    bool IstLeer() const { return FLeer; }
    // The special-day numbers the expression names (each once, ascending).
    const std::vector<std::int32_t>& Sondertage() const { return FSondertage; }

    // The value with resolved answers: a token +n or -n is true exactly when the answers hold that very
    // token. Inverted when negated and not empty.
    bool Auswerten(const TIntegerList& antworten) const;
    // The value on a day with the calendar's special-day values (0 undefined, 1 applies, 2 does not).
    // Offen when a named special day is undefined on the day: the planner asks the user about it then.
    TTagesErgebnis Auswerten(const TSondertagesatz& werte) const;

private:
    struct TKnoten;
    template <class F>
    bool Wert(F blatt) const;

    bool FLeer = true;
    bool FNegation = false;
    std::unique_ptr<TKnoten> FWurzel;
    std::vector<std::int32_t> FSondertage;
};
