/*
 * Calendar helpers over TDateTime values: today's date from the clock, day counts, Easter and
 * first Advent, weekday positions in a month, and date texts in both directions. DatumLesen scans
 * a number, a separator, a number and an optional separator and number, using helpers that advance
 * one shared position. It takes the part order from the first d, m or y letter of the short date
 * format. It fills in a missing year, or one of one or two digits, from the current year, and
 * leaves the validity check to DatumKodierenVersuchen.
 */
#include "foundation/zeit/Datum.h"

#include <cctype>
#include <cmath>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"

namespace {

bool IstSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

// Order of the date parts in a short date format.
enum class TReihenfolge { TMJ, MTJ, JMT };

// The first d, m or y in either case decides: "yyyy-MM-dd" gives JMT, "M/d/yyyy" gives MTJ, and a
// format with none of them gives TMJ.
TReihenfolge ReihenfolgeAus(const std::string& format) {
    for (char c : format) {
        const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (k == 'd') return TReihenfolge::TMJ;
        if (k == 'm') return TReihenfolge::MTJ;
        if (k == 'y') return TReihenfolge::JMT;
    }
    return TReihenfolge::TMJ;
}

void LeerzeichenUeberspringen(const std::string& text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

// A number of 1 to 4 digits after optional blanks.
bool ZahlLesen(const std::string& text, std::size_t& pos, int& zahl, int& stellen) {
    LeerzeichenUeberspringen(text, pos);
    zahl = 0;
    stellen = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // A fifth digit fails the whole read; leading zeros count, so "024" is a three-digit year
        // and is not windowed.
        if (++stellen > 4) return false;
        zahl = zahl * 10 + (text[pos] - '0');
        ++pos;
    }
    return stellen > 0;
}

bool ZeichenLesen(const std::string& text, std::size_t& pos, char zeichen) {
    LeerzeichenUeberspringen(text, pos);
    if (pos >= text.size() || text[pos] != zeichen) return false;
    ++pos;
    return true;
}

int AktuellesJahr() {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(JetztDatumZeit(), jahr, monat, tag);
    return jahr;
}

}  // namespace

void HeuteZerlegen(int& jahr, int& monat, int& tag, int& wochentag) {
    // The clock is read once, so the date and the weekday describe the same moment.
    const TDateTime jetzt = JetztDatumZeit();
    DatumZerlegen(jetzt, jahr, monat, tag);
    wochentag = Wochentag(jetzt);
}

TDateTime HeuteDatum() {
    int jahr = 0, monat = 0, tag = 0, wochentag = 0;
    HeuteZerlegen(jahr, monat, tag, wochentag);
    return DatumKodieren(jahr, monat, tag);
}

void JetztZerlegen(int& stunde, int& minute, int& sekunde, int& millisekunde) {
    ZeitZerlegen(JetztDatumZeit(), stunde, minute, sekunde, millisekunde);
}

int TageImMonat(int monat, int jahr) {
    switch (monat) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return IstSchaltjahr(jahr) ? 29 : 28;
        default:
            return 0;
    }
}

int TagDesJahres(TDateTime datum) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    int nummer = tag;
    // The earlier months are summed: 1 March 2024 gives 1 + 31 + 29 = 61. A value outside the
    // years 1 to 9999 breaks down to zeros and gives 0.
    for (int m = 1; m < monat; ++m) nummer += TageImMonat(m, jahr);
    return nummer;
}

std::string DatumZuText(TDateTime datum) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    return ZweiStellig(tag) + "." + ZweiStellig(monat) + "." + std::to_string(jahr);
}

std::string KurzDatumText(TDateTime datum) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    const char trenner = ProgrammFormat().DatumsTrenner;
    return std::to_string(tag) + trenner + std::to_string(monat) + trenner + ZahlMitNullen(jahr, 4);
}

TDateTime Ostersonntag(int jahr) {
    if (jahr < 1582 || jahr > 2399) return 0;
    static constexpr int kM[] = {202, 203, 203, 204, 204, 205, 206};
    static constexpr int kN[] = {10, 11, 12, 13, 14, 15, 16};
    const int i = jahr < 1700   ? 1
                  : jahr < 1800 ? 2
                  : jahr < 1900 ? 3
                  : jahr < 2100 ? 4
                  : jahr < 2200 ? 5
                  : jahr < 2300 ? 6
                                : 7;
    // jahr % 19 is at most 18, and 11 × 18 = 198 stays below every kM entry, so d is never
    // negative. For 2024: i = 4, 2024 % 19 = 10, d = (204 − 110) % 30 = 4, and tag = 4 + 28 −
    // ((2024 + 506 + 4 − 13) % 7) = 31, which is 31 March.
    int d = (kM[i - 1] - 11 * (jahr % 19)) % 30;
    if ((i == 1 || i == 6) && d == 29)
        d = 28;
    else if ((i == 4 || i == 5) && (d == 28 || d == 29))
        --d;
    const int tag = d + 28 - ((jahr + jahr / 4 + d - kN[i - 1]) % 7);
    return tag > 31 ? DatumKodieren(jahr, 4, tag - 31) : DatumKodieren(jahr, 3, tag);
}

TDateTime ErsterAdvent(int jahr) {
    const TDateTime heiligabend = DatumKodieren(jahr, 12, 24);
    // Subtracting the weekday (0 for Sunday) gives the Sunday on or before 24 December, and three
    // weeks before that is the first Advent. 24 December 2024 is a Tuesday, so 22 December minus
    // 21 days gives 1 December.
    return heiligabend - 21 - Wochentag(heiligabend);
}

void WochentagImMonat(TDateTime datum, int& vomAnfang, int& vomEnde) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    vomAnfang = (tag - 1) / 7 + 1;
    // For 30 January: 29 / 7 + 1 = 5 from the start and (31 − 30) / 7 + 1 = 1 from the end.
    vomEnde = (TageImMonat(monat, jahr) - tag) / 7 + 1;
}

bool DatumLesen(const std::string& text, const TFormatEinstellungen& format, TDateTime& datum) {
    std::size_t pos = 0;
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!ZahlLesen(text, pos, n1, l1) || !ZeichenLesen(text, pos, format.DatumsTrenner) ||
        !ZahlLesen(text, pos, n2, l2))
        return false;
    // A trailing separator with no number after it ("5.3.") fails, as does anything left after the
    // last number.
    const bool mitJahr = ZeichenLesen(text, pos, format.DatumsTrenner);
    if (mitJahr && !ZahlLesen(text, pos, n3, l3)) return false;
    LeerzeichenUeberspringen(text, pos);
    if (pos != text.size()) return false;

    int jahr = 0, monat = 0, tag = 0, jahrStellen = 4;
    const TReihenfolge reihenfolge = ReihenfolgeAus(format.KurzesDatumsFormat);
    if (!mitJahr) {
        jahr = AktuellesJahr();
        // Without a year the order only decides which number is the month; JMT then reads the
        // month before the day, as MTJ does.
        if (reihenfolge == TReihenfolge::MTJ || reihenfolge == TReihenfolge::JMT) {
            monat = n1;
            tag = n2;
        } else {
            tag = n1;
            monat = n2;
        }
    } else {
        switch (reihenfolge) {
            case TReihenfolge::TMJ:
                tag = n1;
                monat = n2;
                jahr = n3;
                jahrStellen = l3;
                break;
            case TReihenfolge::MTJ:
                monat = n1;
                tag = n2;
                jahr = n3;
                jahrStellen = l3;
                break;
            case TReihenfolge::JMT:
                jahr = n1;
                monat = n2;
                tag = n3;
                jahrStellen = l1;
                break;
        }
    }
    // In 2024 the base is 1974: "80" becomes 1980, while "70" becomes 1970, lies below the base
    // and so becomes 2070, giving the years 1974 to 2073. Only the year part's own digit count
    // matters; a text without a year keeps 4.
    if (jahrStellen <= 2) {
        // Two-digit years lie in the century window from 50 years before the current year on.
        const int basis = AktuellesJahr() - 50;
        jahr += basis / 100 * 100;
        if (jahr < basis) jahr += 100;
    }
    // Month and day ranges, and days such as 31 April, are checked only here.
    return DatumKodierenVersuchen(jahr, monat, tag, datum);
}

TDateTime DatumAusText(const std::string& text) {
    TDateTime datum = 0;
    if (!DatumLesen(text, ProgrammFormat(), datum))
        throw EConvertError("'" + text + "' ist kein gültiges Datum.");
    return datum;
}
