/*
 * Holds the holiday-scheme rules with their table columns, tests whether a rule names a date,
 * describes rules in German and applies a scheme to one day. Day types are 1 Monday to Friday, 2
 * Saturday, 3 Sunday and holiday, 0 none. Anwenden seeds them from the weekday, and each matching
 * rule then changes them in turn through TgArtAnwenden.
 */
#include "timetable/kalender/FeiertagDefs.h"

#include <cmath>
#include <cstdlib>

#include "foundation/text/Namenstabellen.h"
#include "foundation/zeit/Datum.h"

const std::array<std::string_view, 6> TgArtTexte = {
    "unverändert (gemäß Wochentag)",
    "Sonnabend (sonntags Sonn- und Feiertag)",
    "Sonn- und Feiertag",
    "Montag bis Freitag (auch sonnabends und sonntags)",
    "Sonnabend (auch sonntags)",
    "Keiner",
};

const std::array<std::string_view, 10> TagXTexte = {
    "ersten",  "zweiten",    "dritten",      "vierten",      "fünften",
    "letzten", "vorletzten", "drittletzten", "viertletzten", "fünftletzten",
};

// Binds each QDS column to its member; the names are those of the header text set in the
// TFeiertagDefs constructor.
const std::array<TQDSFeld<TFeiertagDef>, 11> TFeiertagDef::Felder = {{
    {"NAME", &TFeiertagDef::Name},
    {"DEFART", &TFeiertagDef::DefArt},
    {"TGART", &TFeiertagDef::TgArt},
    {"TGARTV", &TFeiertagDef::TgArtV},
    {"TGNOST", &TFeiertagDef::TgNOst},
    {"TGVADV", &TFeiertagDef::TgVAdv},
    {"DTAG", &TFeiertagDef::DTag},
    {"DMON", &TFeiertagDef::DMon},
    {"WTAG", &TFeiertagDef::WTag},
    {"TAGX", &TFeiertagDef::TagX},
    {"IMMON", &TFeiertagDef::ImMon},
}};

namespace {

// Whole days from b to a.
int TageZwischen(TDateTime a, TDateTime b) {
    // floor drops the time of day on both sides first: a = 10.7 and b = 8.2 give 10 - 8 = 2.
    return static_cast<int>(std::floor(a) - std::floor(b));
}

std::string Monatsname(int monat) {
    if (monat < 1 || monat > 12) return {};
    return std::string(MonatsnamenLang[static_cast<std::size_t>(monat - 1)]);
}

}  // namespace

int TgArtAnwenden(int tgArt, int vtag) {
    switch (tgArt) {
        case 1:
            return vtag == 3 ? 3 : 2;
        case 2:
            return 3;
        case 3:
            return 1;
        case 4:
            return 2;
        case 5:
            return 0;
        default:
            return vtag;
    }
}

TFeiertagDef::TFeiertagDef(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TFeiertagDef::Clear() {
    Name.clear();
    DefArt = fdaKeine;
    // A cleared rule has DefArt fdaKeine, which TrifftZu never matches, and makes a day Sunday and
    // holiday by default.
    TgArt = 2;
    TgArtV = 2;
    TgNOst = 0;
    TgVAdv = 0;
    DTag = 1;
    DMon = 1;
    WTag = 1;
    TagX = 0;
    ImMon = 1;
}

bool TFeiertagDef::TrifftZu(TDateTime datum) const {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    switch (DefArt) {
        case fdaDatum:
            return tag == DTag && monat == DMon;
        case fdaOstern: {
            const TDateTime ostern = Ostersonntag(jahr);
            // A year for which Ostersonntag gives 0 matches no day; TgNOst -2 matches the Friday
            // two days before Easter Sunday.
            return ostern != 0 && TageZwischen(datum, ostern) == TgNOst;
        }
        case fdaAdvent:
            // Arguments in the order (Advent, date), so a positive TgVAdv lies before Advent: 11
            // matches the Wednesday eleven days before the first Sunday of Advent.
            return TageZwischen(ErsterAdvent(jahr), datum) == TgVAdv;
        case fdaWochentagImMonat: {
            if (monat != ImMon) return false;
            const int wochentag = Wochentag(datum);  // 0 Sunday
            // Maps 0 Sunday to 7 so the weekday compares with WTag's 1 Monday to 7 Sunday.
            if ((wochentag == 0 ? 7 : wochentag) != WTag) return false;
            int vomAnfang = 0, vomEnde = 0;
            WochentagImMonat(datum, vomAnfang, vomEnde);
            // TagX 0 to 4 asks for the 1st to 5th occurrence counted from the month's start, 5 to
            // 9 for the 1st to 5th counted from its end: TagX 5, WTag 1, ImMon 5 is the last
            // Monday in May.
            if (TagX >= 0 && TagX <= 4) return vomAnfang == TagX + 1;
            if (TagX >= 5 && TagX <= 9) return vomEnde == TagX - 4;
            return false;
        }
        default:
            return false;
    }
}

int TFeiertagDef::VTagAnwenden(int vtag) const {
    return TgArtAnwenden(TgArt, vtag);
}

int TFeiertagDef::VTagVAnwenden(int vtagv) const {
    return TgArtAnwenden(TgArtV, vtagv);
}

TFeiertagDefs::TFeiertagDefs(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TFeiertagDef>) {
    Header.SetSemicolonText("NAME;DEFART;TGART;TGARTV;TGNOST;TGVADV;DTAG;DMON;WTAG;TAGX;IMMON");
    DOSKonvertierung = false;
}

TFeiertagDef* TFeiertagDefs::GetItem(int index) const {
    return dynamic_cast<TFeiertagDef*>(Items(index));
}

std::string TFeiertagDefs::RegelText(int index) const {
    const TFeiertagDef* r = GetItem(index);
    if (!r) return {};
    switch (r->DefArt) {
        case fdaDatum:
            return "am " + std::to_string(r->DTag) + ". " + Monatsname(r->DMon);
        case fdaOstern:
            return r->TgNOst < 0 ? std::to_string(std::abs(r->TgNOst)) + " Tage vor Ostersonntag"
                                 : std::to_string(r->TgNOst) + " Tage nach Ostersonntag";
        case fdaAdvent:
            // Signs run opposite to the Easter case: a negative TgVAdv lies after the first Sunday
            // of Advent.
            return r->TgVAdv < 0 ? std::to_string(std::abs(r->TgVAdv)) + " Tage nach dem 1. Adventssonntag"
                                 : std::to_string(r->TgVAdv) + " Tage vor dem 1. Adventssonntag";
        case fdaWochentagImMonat: {
            if (r->TagX < 0 || r->TagX > 9) return {};
            // A WTag outside 1 to 7 leaves the weekday name empty but still yields a text.
            const std::string wochentag =
                r->WTag >= 1 && r->WTag <= 7
                    ? std::string(WochentagsnamenAbMontag[static_cast<std::size_t>(r->WTag - 1)])
                    : std::string();
            return "am " + std::string(TagXTexte[static_cast<std::size_t>(r->TagX)]) + " " + wochentag +
                   " im " + Monatsname(r->ImMon);
        }
        default:
            return {};
    }
}

void TFeiertagDefs::Anwenden(TDateTime datum, int& vtag, int& vtagv, std::string& text) const {
    const int wochentag = Wochentag(datum);
    vtag = wochentag == 0 ? 3 : wochentag == 6 ? 2 : 1;
    vtagv = vtag;
    // Later matches override: the name of the last matching rule wins, and each rule changes the
    // type left by the rules before it, so TgArt 2 followed by TgArt 1 leaves 3.
    for (int i = 0; i < Count(); ++i) {
        const TFeiertagDef* r = GetItem(i);
        if (!r || !r->TrifftZu(datum)) continue;
        text = r->Name;
        vtag = r->VTagAnwenden(vtag);
        vtagv = r->VTagVAnwenden(vtagv);
    }
}
