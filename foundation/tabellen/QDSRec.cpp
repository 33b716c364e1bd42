/*
 * Holds the base behaviour of TQDSRec, whose operations do nothing beyond clearing, comparing
 * equal and writing empty values, and free functions that convert record fields between text and
 * values. Class names come from the type information, demangled and stripped of namespaces, for
 * EConvertError messages when records of different classes are assigned or compared. The parsers
 * return vorgabe on any text they cannot read, while the writers give an empty text for values
 * outside their range.
 */
#include "foundation/tabellen/QDSRec.h"

#include "foundation/text/TextHelfer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"
#include "foundation/text/Formateinstellungen.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/text/Zeichenklassen.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"

namespace {

bool NurZiffern(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IstZiffer);
}


}  // namespace

// ---- TQDSRec ----

TQDSRec::TQDSRec(std::int32_t tag, TQDSTabelle* tabelle) : Tag(tag), Tabelle(tabelle) {}

std::string TQDSRec::DisplayText() const { return "<unbekannt>"; }

void TQDSRec::Clear() {}

void TQDSRec::Assign(const TQDSRec&) {}

// Two base records always count as equal.
bool TQDSRec::Equals(const TQDSRec&) const { return true; }

void TQDSRec::ReadFields(const TMyStringList&, const TMyStringList&) { Clear(); }

// One empty value per header column keeps werte as long as kopf.
void TQDSRec::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    for (int i = 0; i < kopf.Count(); ++i) werte.Add(std::string());
}

std::unique_ptr<TQDSRec> TQDSRec::NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const {
    return std::make_unique<TQDSRec>(tag, tabelle);
}

std::string TQDSRec::ClassName() const { return QDSKlassenName(typeid(*this)); }

std::string QDSKlassenName(const std::type_info& typ) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as deleter; on failure status is nonzero
    // and the mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status),
                                                     &std::free);
    std::string text = status == 0 && name ? std::string(name.get()) : std::string(typ.name());
    // The bare class name, without namespaces.
    if (text.find('<') == std::string::npos) {
        const std::size_t p = text.rfind("::");
        if (p != std::string::npos) text.erase(0, p + 2);
    }
    return text;
}

void TQDSRec::ZuweisungsFehler(const TQDSRec& quelle) const {
    throw EConvertError(quelle.ClassName() + " kann nicht zu " + ClassName() + " zugewiesen werden");
}

void TQDSRec::VergleichsFehler(const TQDSRec& anderer) const {
    throw EConvertError(anderer.ClassName() + " kann nicht mit " + ClassName() + " verglichen werden");
}

// ---- Field conversions ----

std::string QDSFeldDatumZuText(double datum) {
    if (std::isnan(datum)) return {};
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    if (jahr == 0) return {};  // outside the years 1 to 9999
    char puffer[16];
    // Day and month as two digits and the year as four, each padded with zeros, separated by ".".
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", tag, monat, jahr);
    return puffer;
}

double TextZuDatum(const std::string& text, double vorgabe) {
    TDateTime datum = vorgabe;
    // datum starts as vorgabe, and a failed read returns vorgabe.
    return DatumLesen(text, ProgrammFormat(), datum) ? datum : vorgabe;
}

std::string ZeitZuText(double tage) {
    if (!std::isfinite(tage) || std::fabs(tage) > 1.0e9) return {};
    // Whole milliseconds first, so that 7:05 held as a binary fraction is not cut to 7:04:59.
    const std::int64_t ms = Runden(std::fabs(tage) * 86400000.0);
    const std::int64_t sekunden = ms / 1000;
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%s%02lld:%02lld:%02lld", tage < 0 && ms != 0 ? "-" : "",
                  static_cast<long long>(sekunden / 3600), static_cast<long long>(sekunden / 60 % 60),
                  static_cast<long long>(sekunden % 60));
    return puffer;
}

bool IstStundenText(std::string_view text) { return NurZiffern(text) && text.size() <= 2; }

bool IstMinutenText(std::string_view text) {
    // Minutes and seconds need exactly two digits, the first at most 5; hours take one or two
    // digits with no limit below 99.
    return text.size() == 2 && IstZiffer(text[0]) && IstZiffer(text[1]) && text[0] <= '5';
}

double TextZuZeit(const std::string& text, double vorgabe) {
    const std::string_view t = GetrimmtSicht(text);
    if (t.empty()) return vorgabe;
    std::string_view teile[3];
    int anzahl = 0;
    std::size_t pos = 0;
    while (true) {
        if (anzahl == 3) return vorgabe;  // a third ':'
        const std::size_t p = t.find(':', pos);
        // "7:05" yields "7" and "05"; "7:" yields an empty second part, which fails the minute
        // check.
        teile[anzahl++] = t.substr(pos, p == std::string_view::npos ? std::string_view::npos : p - pos);
        if (p == std::string_view::npos) break;
        pos = p + 1;
    }
    if (!IstStundenText(teile[0])) return vorgabe;
    for (int i = 1; i < anzahl; ++i)
        if (!IstMinutenText(teile[i])) return vorgabe;
    int werte[3] = {0, 0, 0};
    for (int i = 0; i < anzahl; ++i)
        for (char c : teile[i]) werte[i] = werte[i] * 10 + (c - '0');
    // "7:05" gives 7/24 + 5/1440 = 0.295139; "25" gives more than one day.
    return werte[0] / 24.0 + werte[1] / 1440.0 + werte[2] / 86400.0;
}

std::int32_t TextZuGanzzahl(const std::string& text, std::int32_t vorgabe) {
    int wert = 0;
    return GanzeZahlLesen(text, wert) ? wert : vorgabe;
}

bool TextZuBool(const std::string& text, bool vorgabe) {
    int wert = 0;
    // Any nonzero integer is true, so "2" gives true.
    return GanzeZahlLesen(text, wert) ? wert != 0 : vorgabe;
}

std::string BoolZuText(bool wert) { return wert ? "1" : "0"; }

std::string ZahlZuText(double wert, int nachkommastellen) {
    std::string text = GleitkommaZuText(wert, nachkommastellen, true);
    // Every "," in the formatted text becomes ".".
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

double TextZuZahl(const std::string& text, double vorgabe) {
    // The first ',' is the decimal point; with it, at most one point may remain.
    std::string t = text;
    // "3,5" becomes "3.5" and passes; "1.234,5" becomes "1.234.5", has two points and gives
    // vorgabe.
    const std::size_t komma = t.find(',');
    if (komma != std::string::npos) t[komma] = '.';
    if (std::count(t.begin(), t.end(), '.') > 1) return vorgabe;
    // The single point goes back to "," for GleitkommazahlLesen.
    std::replace(t.begin(), t.end(), '.', ',');
    double wert = 0;
    return GleitkommazahlLesen(t, wert) ? wert : vorgabe;
}

std::string HochkommasEntfernen(const std::string& text) {
    // "' x '" gives "x" and "''" gives an empty text; a single "'" stays as it is.
    if (text.size() > 1 && text.front() == '\'' && text.back() == '\'')
        return std::string(GetrimmtSicht(std::string_view(text).substr(1, text.size() - 2)));
    return text;
}
