#include "timetable/kalender/BetriebstageFormel.h"

#include <algorithm>
#include <limits>

#include "timetable/kalender/QuoradaKalender.h"

namespace {

// Deeper bracket nesting than this is not followed (its brackets are ignored); it keeps a damaged line
// from exhausting the stack, far above anything a timetable writes.
constexpr int kMaxTiefe = 256;

// The special-day number of a token +n or -n.
std::int32_t Nummer(std::int32_t token) {
    if (token == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
    return token < 0 ? -token : token;
}

}  // namespace

bool Betriebstage::IstSondertagToken(std::int32_t token) {
    return token != Und && token != KlammerAuf && token != KlammerZu && token != Nicht;
}

// The tree: an expression is the AND of its terms, a term the OR of its factors. A factor is NOT of its
// sub-factor when it has one, else the value of its sub-expression when it has one, else its token's
// value when it carries a token, else its fixed value.
struct TBetriebstageFormel::TKnoten {
    struct TFaktor;
    struct TTerm {
        std::vector<std::unique_ptr<TFaktor>> Faktoren;
    };
    struct TFaktor {
        bool Wert = true;
        bool HatToken = false;
        std::int32_t Token = 0;
        std::unique_ptr<TFaktor> Unterfaktor;
        std::unique_ptr<TKnoten> Unterausdruck;
    };

    std::vector<std::unique_ptr<TTerm>> Terme;
    TKnoten* Eltern = nullptr;
    TTerm* ElternTerm = nullptr;

    TTerm* NeuerTerm() {
        Terme.push_back(std::make_unique<TTerm>());
        return Terme.back().get();
    }

    template <class F>
    bool Wert(F& blatt) const {
        bool ergebnis = true;
        for (const auto& term : Terme) {
            // Every term is evaluated (no short cut is needed for the result, and it keeps it simple).
            if (!TermWert(*term, blatt)) ergebnis = false;
        }
        return ergebnis;
    }
    template <class F>
    static bool TermWert(const TTerm& term, F& blatt) {
        if (term.Faktoren.empty()) return true;
        for (const auto& faktor : term.Faktoren)
            if (FaktorWert(*faktor, blatt)) return true;
        return false;
    }
    template <class F>
    static bool FaktorWert(const TFaktor& faktor, F& blatt) {
        if (faktor.Unterfaktor) return !FaktorWert(*faktor.Unterfaktor, blatt);
        if (faktor.Unterausdruck) return faktor.Unterausdruck->Wert(blatt);
        if (faktor.HatToken) return blatt(faktor.Token);
        return faktor.Wert;
    }
};

TBetriebstageFormel::TBetriebstageFormel() = default;
TBetriebstageFormel::~TBetriebstageFormel() = default;
TBetriebstageFormel::TBetriebstageFormel(TBetriebstageFormel&&) noexcept = default;
TBetriebstageFormel& TBetriebstageFormel::operator=(TBetriebstageFormel&&) noexcept = default;

TBetriebstageFormel::TBetriebstageFormel(const TIntegerList& tokens, bool negation)
    : FLeer(tokens.IsEmpty()), FNegation(negation), FWurzel(std::make_unique<TKnoten>()) {
    using TFaktor = TKnoten::TFaktor;
    using TTerm = TKnoten::TTerm;
    TKnoten* aktuell = FWurzel.get();
    TTerm* term = nullptr;
    TFaktor* offen = nullptr;  // the factor that takes the next value (after NOT)
    int tiefe = 0;
    int ignorierteKlammern = 0;

    const auto termSichern = [&] {
        if (!term) term = aktuell->NeuerTerm();
    };
    const auto faktorAnhaengen = [&]() -> TFaktor* {
        termSichern();
        term->Faktoren.push_back(std::make_unique<TFaktor>());
        return term->Faktoren.back().get();
    };

    if (tokens.IsEmpty()) {
        faktorAnhaengen();
        return;
    }
    for (const std::int32_t token : tokens) {
        switch (token) {
            case Betriebstage::Und:
                if (!offen) term = aktuell->NeuerTerm();
                break;
            case Betriebstage::KlammerAuf: {
                if (tiefe >= kMaxTiefe) {
                    ++ignorierteKlammern;
                    break;
                }
                auto unter = std::make_unique<TKnoten>();
                TKnoten* neu = unter.get();
                if (offen) {
                    offen->Unterausdruck = std::move(unter);
                } else {
                    faktorAnhaengen()->Unterausdruck = std::move(unter);
                }
                // The term that holds the new factor is where the parent goes on after ")".
                neu->Eltern = aktuell;
                neu->ElternTerm = term;
                offen = nullptr;
                aktuell = neu;
                term = aktuell->NeuerTerm();
                ++tiefe;
                break;
            }
            case Betriebstage::KlammerZu:
                if (ignorierteKlammern > 0) {
                    --ignorierteKlammern;
                    break;
                }
                if (aktuell->Eltern) {
                    term = aktuell->ElternTerm;
                    aktuell = aktuell->Eltern;
                    --tiefe;
                }
                break;
            case Betriebstage::Nicht:
                if (!offen) {
                    TFaktor* faktor = faktorAnhaengen();
                    faktor->Unterfaktor = std::make_unique<TFaktor>();
                    offen = faktor->Unterfaktor.get();
                }
                break;
            default: {
                TFaktor* ziel = offen ? offen : faktorAnhaengen();
                ziel->HatToken = true;
                ziel->Token = token;
                offen = nullptr;
                const std::int32_t nummer = Nummer(token);
                if (std::find(FSondertage.begin(), FSondertage.end(), nummer) == FSondertage.end())
                    FSondertage.push_back(nummer);
                break;
            }
        }
    }
    std::sort(FSondertage.begin(), FSondertage.end());
}

template <class F>
bool TBetriebstageFormel::Wert(F blatt) const {
    const bool wert = FWurzel ? FWurzel->Wert(blatt) : true;
    return (FNegation && !FLeer) ? !wert : wert;
}

bool TBetriebstageFormel::Auswerten(const TIntegerList& antworten) const {
    if (FLeer) return true;
    return Wert([&antworten](std::int32_t token) { return antworten.Contains(token); });
}

TTagesErgebnis TBetriebstageFormel::Auswerten(const TSondertagesatz& werte) const {
    if (FLeer) return TTagesErgebnis::Ja;
    for (const std::int32_t n : FSondertage) {
        const int w = werte.SondertagWert(n);
        if (w != TSondertagesatz::kGilt && w != TSondertagesatz::kGiltNicht) return TTagesErgebnis::Offen;
    }
    const bool wert = Wert([&werte](std::int32_t token) {
        const int w = werte.SondertagWert(Nummer(token));
        return token > 0 ? w == TSondertagesatz::kGilt : w == TSondertagesatz::kGiltNicht;
    });
    return wert ? TTagesErgebnis::Ja : TTagesErgebnis::Nein;
}
