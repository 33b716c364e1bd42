#pragma once
// The combining pass after late trips were carried into the early hours of the following day types
// (0-o'clock format): twins of one departure carried from several day types become one departure, and a
// carried departure gets the footnote whose early-trip function (FFF) names the day types it comes from.
// The hour tables and the regional departure list share it; each says which departures are equal.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

#include "foundation/listen/MyList.h"
#include "timetable/fussnoten/Fussnoten.h"

// A copy of departure d carried into day type t: the carrying code of d's footnote for t replaces the
// footnote (a negative code none); nullptr when the footnote is not carried into t (code -1).
template <class T>
std::unique_ptr<T> SpatfahrtKopie(const T& d, int t, const TFussnoten& fussnoten) {
    auto kopie = std::make_unique<T>(d);
    if (const TFussnote* f = fussnoten.FindFussnote(d.Fussnote)) {
        const std::int32_t c = f->UbertragFussnote(t);
        if (c == -1) return nullptr;
        if (c != TFussnote::KeinUebertrag) kopie->Fussnote = std::max<std::int32_t>(0, c);
    }
    return kopie;
}

namespace SpaetfahrtenDetail {

// From place von on, anzahl departures without footnote that are twins of the first.
template <class T, class Gleich>
bool Zwillinge(const TMyList<T>& liste, int von, int anzahl, Gleich gleich) {
    if (von + anzahl > liste.Count()) return false;
    for (int i = von; i < von + anzahl; ++i) {
        if (liste.Items(i)->Fussnote != 0) return false;
        if (i > von && !gleich(*liste.Items(von), *liste.Items(i))) return false;
    }
    return true;
}

// The day types the departures from place von on were carried from (0: not carried).
template <class T>
std::set<std::int32_t> Herkunft(const TMyList<T>& liste, int von, int anzahl) {
    std::set<std::int32_t> s;
    for (int i = von; i < von + anzahl; ++i) s.insert(liste.Items(i)->HerkunftVTag);
    return s;
}

// Mode 1, two twins carried from two day types: the code the first keeps in the Sunday table and in the
// others; 0 keeps it without code. The second twin goes in every case.
struct TPaarRegel {
    std::int32_t Von1, Von2;
    int CodeSonntag, CodeSonst;
};
inline constexpr TPaarRegel PaarRegeln[] = {{1, 2, 12, 1}, {1, 3, 13, 0}, {2, 3, 23, 3}};

// The twins at l and l + 1 carried from the day types s, in the table of day type b; code(d, k) gives d
// the early-trip footnote k. Other modes keep only the Mo-Fr twin of a Mo-Fr and Sunday pair in the Mo-Fr
// table.
template <class T, class Code>
void PaarKombinieren(TMyList<T>& liste, int l, int modus, int b, const std::set<std::int32_t>& s, Code code) {
    if (modus != 1) {
        if (s == std::set<std::int32_t>{1, 3} && b == 1) liste.FreeAndDelete(l + 1);
        return;
    }
    if (s.size() != 2 || s.contains(0)) return;
    for (const TPaarRegel& r : PaarRegeln) {
        if (s != std::set<std::int32_t>{r.Von1, r.Von2}) continue;
        const int k = b == 3 ? r.CodeSonntag : r.CodeSonst;
        if (k != 0) code(*liste.Items(l), k);
        liste.FreeAndDelete(l + 1);
    }
}

// A single carried departure without footnote: mode 1 marks its origin; other modes mark one from Mo-Fr
// (101) or Sunday (110) in the Mo-Fr table.
template <class T, class Code>
void EinzelneKennzeichnen(T& d, int modus, int b, Code code) {
    const int h = d.HerkunftVTag;
    if (d.Fussnote != 0 || h <= 0) return;
    if (modus == 1)
        code(d, h);
    else if (b == 1 && (h == 1 || h == 3))
        code(d, h == 1 ? 101 : 110);
}

}  // namespace SpaetfahrtenDetail

// Walks the sorted list from the first departure; teilnimmt(d) false passes d over, typ(d) is the day
// type of d's table, gleich(a, b) says whether two departures are twins. Mode 1 (a holiday may follow any
// day): three twins from the three day types become one without footnote; two from two day types
// combine under the codes 1, 3, 12, 13 and 23 (or one is dropped); a single carried departure gets the
// code of its origin. Any other mode: the Mo-Fr table drops the Sunday twin of a Mo-Fr departure and
// marks single carried departures with 101 (from Mo-Fr) or 110 (from Sunday).
template <class T, class Teilnehmt, class Typ, class Gleich>
void SpaetfahrtenKombinieren(TMyList<T>& liste, int modus, const TFussnoten& fussnoten, Teilnehmt teilnimmt,
                            Typ typ, Gleich gleich) {
    using namespace SpaetfahrtenDetail;
    auto code = [&fussnoten](T& d, int k) {
        d.Fussnote = std::max<std::int32_t>(0, fussnoten.FussnoteMitFruhFunktion(k));
    };
    for (int l = 0; l < liste.Count(); ++l) {
        T& d = *liste.Items(l);
        if (!teilnimmt(d)) continue;
        const int b = typ(d);
        if (modus == 1 && Zwillinge(liste, l, 3, gleich)) {
            const auto s = Herkunft(liste, l, 3);
            if (s.size() == 3 && !s.contains(0)) {
                liste.FreeAndDelete(l + 2);
                liste.FreeAndDelete(l + 1);
            }
            continue;
        }
        if (Zwillinge(liste, l, 2, gleich)) {
            PaarKombinieren(liste, l, modus, b, Herkunft(liste, l, 2), code);
            continue;
        }
        // A single departure: a twin without footnote follows, so it stays as it is.
        if (l + 1 < liste.Count() && liste.Items(l + 1)->Fussnote == 0 && gleich(d, *liste.Items(l + 1)))
            continue;
        EinzelneKennzeichnen(d, modus, b, code);
    }
}
