/*
 * Binds every column of a trip record to its field and converts between cells and values. The
 * Felder table pairs each column name with a member and, where the plain conversion does not fit,
 * with a reader and a writer from the anonymous namespace. Readers take the cell text and set the
 * field; writers turn the field back into cell text. The derived columns read nothing and write
 * values computed by Dauer, Stunde, the time-layer methods, ProWoche, ProPeriode and
 * KursDifferenz. Clear sets the defaults that a missing column leaves behind, and Assign copies
 * through the same table. QLMZeitText and QLMZeitLesen convert between hhmm values and "hh:mm"
 * texts.
 */
#include "survey/fahrten/QLMFahrt.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "survey/fahrten/QLMZeitschichten.h"

namespace {

using R = TQLMFahrt;

// The "not set" value of the four coordinates. std::isfinite is false for it, so the coordinate
// writer turns it into "NAN".
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// True only for 1 to 9 ASCII digits. An empty part, as in "12:" or "::", is rejected. Nine digits
// stay below 10^9, so the digit sum in QLMZeitLesen fits in an int.
bool NurZiffern(std::string_view t) {
    if (t.empty() || t.size() > 9) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Reader of the derived columns: the cell is dropped, because the values are recomputed from other
// fields on each write.
void Ignorieren(R&, const char*, const std::string&) {}

// Only the first character counts, and only when it is one of F, H, J, S, W, X. Anything else, an
// empty cell included, keeps the current value, which is X after Clear.
void JZeitLesen(R& r, const char*, const std::string& w) {
    if (!w.empty() && std::string_view("FHJSWX").find(w[0]) != std::string_view::npos) r.JZeit = w[0];
}
// Same rule with the letters L, N, R, X.
void LTypLesen(R& r, const char*, const std::string& w) {
    if (!w.empty() && std::string_view("LNRX").find(w[0]) != std::string_view::npos) r.LTyp = w[0];
}

// Values 0 to 9 get a leading zero: 0 writes "00", 30 writes "30", and -1 stays "-1".
std::string WTagSchreiben(const R& r) {
    return r.WTag >= 0 && r.WTag < 10 ? "0" + std::to_string(r.WTag) : std::to_string(r.WTag);
}

template <int I>
void TagLesen(R& r, const char*, const std::string& w) {
    r.Wochentage[I] = w == "X";
}
// "-" reads back as false, so a written flag survives a save and load unchanged.
template <int I>
std::string TagSchreiben(const R& r) {
    return r.Wochentage[I] ? "X" : "-";
}
// The course text is stored exactly as read, blanks and case included.
template <int I>
void KursTagLesen(R& r, const char*, const std::string& w) {
    r.KursTag[I] = w;
}
template <int I>
std::string KursTagSchreiben(const R& r) {
    return r.KursTag[I];
}

// Case does not matter, because the text is upper-cased first: "Anruf" sets the flag. The "-"
// written for false clears it again. SSL and FAHRERZ below follow the same rule.
void AnrufLesen(R& r, const char*, const std::string& w) {
    r.Anruf = AnsiGrossbuchstaben(w) == "ANRUF";
}
std::string AnrufSchreiben(const R& r) {
    return r.Anruf ? "ANRUF" : "-";
}
void SSLLesen(R& r, const char*, const std::string& w) {
    r.SSL = AnsiGrossbuchstaben(w) == "SSL";
}
std::string SSLSchreiben(const R& r) {
    return r.SSL ? "SSL" : "-";
}
void FahrerZLesen(R& r, const char*, const std::string& w) {
    r.FahrerZ = AnsiGrossbuchstaben(w) == "FZ";
}
std::string FahrerZSchreiben(const R& r) {
    return r.FahrerZ ? "FZ" : "-";
}

// An unreadable time becomes -1, the "unknown" value that Dauer and Stunde test for.
void AbZeitLesen(R& r, const char*, const std::string& w) {
    r.AbZeit = QLMZeitLesen(w);
}
// -1 writes an empty cell. Reading that cell back gives -1 again, because QLMZeitLesen rejects an
// empty text.
std::string AbZeitSchreiben(const R& r) {
    return QLMZeitText(r.AbZeit);
}
void AnZeitLesen(R& r, const char*, const std::string& w) {
    r.AnZeit = QLMZeitLesen(w);
}
std::string AnZeitSchreiben(const R& r) {
    return QLMZeitText(r.AnZeit);
}

// A coordinate: the number with a decimal comma, "NAN" when not set.
template <double R::*Feld>
void KoordinateLesen(R& r, const char*, const std::string& w) {
    double wert = 0;
    // A failed parse and an infinite or NaN result both store NaN. Whatever GleitkommazahlLesen
    // does with "NAN", the field ends up not set.
    r.*Feld = GleitkommazahlLesen(w, wert) && std::isfinite(wert) ? wert : kNaN;
}
template <double R::*Feld>
std::string KoordinateSchreiben(const R& r) {
    const double wert = r.*Feld;
    // Finite values are written with five decimal places.
    return std::isfinite(wert) ? GleitkommaZuText(wert, 5, true) : std::string("NAN");
}

void VorAnFrtLesen(R& r, const char*, const std::string& w) {
    r.VorAnFrt.SetSpaceText(w);
}
std::string VorAnFrtSchreiben(const R& r) {
    return r.VorAnFrt.GetSpaceText();
}
void FolgeFrtLesen(R& r, const char*, const std::string& w) {
    r.FolgeFrt.SetSpaceText(w);
}
std::string FolgeFrtSchreiben(const R& r) {
    return r.FolgeFrt.GetSpaceText();
}
// A text that is no integer list raises EConvertError, which stops the table's load.
void BedHStLesen(R& r, const char*, const std::string& w) {
    r.BedHSt.SetCommaText(w);
}

std::string DauerSchreiben(const R& r) {
    return std::to_string(r.Dauer());
}
std::string StundeSchreiben(const R& r) {
    return std::to_string(r.Stunde());
}
// QLMGebiet is read at each write, so the column follows the edition of the current run.
std::string ZSchichtExtSchreiben(const R& r) {
    return QLMZeitschichtText(r.ZeitschichtExtern());
}
std::string ZSchichtIntSchreiben(const R& r) {
    return QLMZeitschichtText(r.ZeitschichtIntern());
}
std::string ProWoSchreiben(const R& r) {
    return std::to_string(r.ProWoche());
}
std::string ProPerSchreiben(const R& r) {
    return std::to_string(r.ProPeriode());
}
// Only a difference between Monday and a day from Tuesday to Friday writes ">>>"; otherwise the
// cell is empty.
std::string KursDiffSchreiben(const R& r) {
    return r.KursDifferenz() ? ">>>" : "";
}

}  // namespace

// Entries that give only a member leave reading and writing to TQDSFelderRec. WTAG has no reader
// of its own but a writer. The weekday flags, the weekday courses and the derived columns are
// bound only through functions. The 60 entries fill the array exactly, so a new column needs the
// size raised.
const std::array<TQDSFeld<TQLMFahrt>, 60> TQLMFahrt::Felder = {{
    {"VORANFRT", &R::VorAnFrt, &VorAnFrtLesen, &VorAnFrtSchreiben},
    {"FOLGEFRT", &R::FolgeFrt, &FolgeFrtLesen, &FolgeFrtSchreiben},
    {"BEDHST", &R::BedHSt, &BedHStLesen},
    {"LFDIDX", &R::LfdIdx},
    {"PERIODE", &R::Periode},
    {"JZEIT", &R::JZeit, &JZeitLesen},
    {"LTYP", &R::LTyp, &LTypLesen},
    {"FRTID", &R::FrtID},
    {"LINIE", &R::Linie},
    {"LINIEINT", &R::LinieInt},
    {"RICHTUNG", &R::Richtung},
    {"VTAG", &R::VTag},
    {"VTAGEXT", &R::VTagExt},
    {"WTAG", &R::WTag, nullptr, &WTagSchreiben},
    {"MO", &TagLesen<0>, &TagSchreiben<0>},
    {"DI", &TagLesen<1>, &TagSchreiben<1>},
    {"MI", &TagLesen<2>, &TagSchreiben<2>},
    {"DO", &TagLesen<3>, &TagSchreiben<3>},
    {"FR", &TagLesen<4>, &TagSchreiben<4>},
    {"SA", &TagLesen<5>, &TagSchreiben<5>},
    {"SO", &TagLesen<6>, &TagSchreiben<6>},
    {"FPOS", &R::FPos},
    {"FUSSN1", &R::Fussn1},
    {"FUSSN2", &R::Fussn2},
    {"ANRUF", &R::Anruf, &AnrufLesen, &AnrufSchreiben},
    {"SSL", &R::SSL, &SSLLesen, &SSLSchreiben},
    {"FGANZ", &R::FGAnz},
    {"FAHRERZ", &R::FahrerZ, &FahrerZLesen, &FahrerZSchreiben},
    {"ACLCODE", &R::ACLCode},
    {"NETZ", &R::Netz},
    {"ZUGNR", &R::ZugNr},
    {"VON", &R::Von},
    {"NACH", &R::Nach},
    {"ABZEIT", &R::AbZeit, &AbZeitLesen, &AbZeitSchreiben},
    {"ANZEIT", &R::AnZeit, &AnZeitLesen, &AnZeitSchreiben},
    {"KURS", &R::Kurs},
    {"KURS_MO", &KursTagLesen<0>, &KursTagSchreiben<0>},
    {"KURS_DI", &KursTagLesen<1>, &KursTagSchreiben<1>},
    {"KURS_MI", &KursTagLesen<2>, &KursTagSchreiben<2>},
    {"KURS_DO", &KursTagLesen<3>, &KursTagSchreiben<3>},
    {"KURS_FR", &KursTagLesen<4>, &KursTagSchreiben<4>},
    {"KURS_SA", &KursTagLesen<5>, &KursTagSchreiben<5>},
    {"KURS_SO", &KursTagLesen<6>, &KursTagSchreiben<6>},
    {"BHF", &R::Bhf},
    {"FZGTYP", &R::FzgTyp},
    {"VONLAT", &R::VonLat, &KoordinateLesen<&R::VonLat>, &KoordinateSchreiben<&R::VonLat>},
    {"VONLON", &R::VonLon, &KoordinateLesen<&R::VonLon>, &KoordinateSchreiben<&R::VonLon>},
    {"NACHLAT", &R::NachLat, &KoordinateLesen<&R::NachLat>, &KoordinateSchreiben<&R::NachLat>},
    {"NACHLON", &R::NachLon, &KoordinateLesen<&R::NachLon>, &KoordinateSchreiben<&R::NachLon>},
    {"WEG", &R::Weg},
    {"LANGE", &R::Lange},
    {"AQUIVGRP", &R::AquivGrp},
    {"VZEIT", &R::VZeit},
    // Derived columns: written, never read.
    {"DAUER", &Ignorieren, &DauerSchreiben},
    {"STUNDE", &Ignorieren, &StundeSchreiben},
    {"ZSCHICHTEXT", &Ignorieren, &ZSchichtExtSchreiben},
    {"ZSCHICHTINT", &Ignorieren, &ZSchichtIntSchreiben},
    {"PRO_WO", &Ignorieren, &ProWoSchreiben},
    {"PRO_PER", &Ignorieren, &ProPerSchreiben},
    {"KURS_DIFF", &Ignorieren, &KursDiffSchreiben},
}};

// Clear gives a value to every member the header leaves uninitialized.
TQLMFahrt::TQLMFahrt(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

// The readers and derived values rely on these defaults: -1 for an unknown time, FGANZ or LANGE; X
// for JZEIT and LTYP, which a rejected letter keeps; NaN for the coordinates.
void TQLMFahrt::Clear() {
    VorAnFrt.Clear();
    FolgeFrt.Clear();
    BedHSt.Clear();
    LfdIdx = 0;
    Periode = 0;
    JZeit = 'X';
    LTyp = 'X';
    FrtID.clear();
    Linie.clear();
    LinieInt.clear();
    Richtung = 0;
    VTag = 0;
    VTagExt = 0;
    WTag = 0;
    Wochentage.fill(false);
    FPos = 0;
    Fussn1 = 0;
    Fussn2 = 0;
    Anruf = false;
    SSL = false;
    FGAnz = -1;
    FahrerZ = false;
    ACLCode = 0;
    Netz.clear();
    ZugNr.clear();
    Von.clear();
    Nach.clear();
    // With -1, Dauer gives 0 and Stunde gives -1 until both times are read.
    AbZeit = -1;
    AnZeit = -1;
    Kurs.clear();
    for (std::string& k : KursTag) k.clear();
    Bhf.clear();
    FzgTyp.clear();
    VonLat = VonLon = NachLat = NachLon = kNaN;
    Weg = 0;
    Lange = -1;
    AquivGrp = 0;
    VZeit.clear();
}

void TQLMFahrt::Assign(const TQDSRec& quelle) {
    // A record of another class is handed to the base Assign.
    const auto* q = dynamic_cast<const TQLMFahrt*>(&quelle);
    if (q == nullptr) {
        TQDSRec::Assign(quelle);
        return;
    }
    if (q == this) return;
    // QDSFelderKopieren copies through the member-bound entries of Felder. Wochentage and KursTag
    // have no member in their entries, so they are copied here by hand. The derived values need no
    // copy, since they follow from the copied fields.
    QDSFelderKopieren<TQLMFahrt>(*this, *q, Felder);
    Wochentage = q->Wochentage;
    KursTag = q->KursTag;
}

std::int32_t TQLMFahrt::Dauer() const {
    if (AbZeit == -1 || AnZeit == -1) return 0;
    // Hours past 23 keep the difference positive across midnight. For example, 2350 and 2510 give
    // 1510 - 1430 = 80 minutes. An arrival before the departure gives a negative result.
    return HHMMZuMinuten(AnZeit) - HHMMZuMinuten(AbZeit);
}

std::int32_t TQLMFahrt::Stunde() const {
    if (AbZeit == -1 || AnZeit == -1) return -1;
    // Half the minute sum is the middle time, and dividing by 60 gives its hour, truncated. For
    // example, 700 and 830 give (420 + 510) / 120 = 7.
    return (HHMMZuMinuten(AbZeit) + HHMMZuMinuten(AnZeit)) / 120;
}

std::int32_t TQLMFahrt::ZeitschichtExtern() const {
    // The region comes from the run, so the same trip can get another code under another edition.
    return QLMZeitschichtExtern(VTagExt, AbZeit, AnZeit, QLMGebiet());
}

std::int32_t TQLMFahrt::ZeitschichtIntern() const {
    return QLMZeitschichtIntern(VTagExt, AbZeit, AnZeit);
}

std::int32_t TQLMFahrt::ProWoche() const {
    std::int32_t n = 0;
    // The count ranges from 0 to 7.
    for (bool t : Wochentage) n += t ? 1 : 0;
    return n;
}

std::int32_t TQLMFahrt::ProPeriode() const {
    // For example, five flagged days give 15.
    return 3 * ProWoche();
}

bool TQLMFahrt::KursDifferenz() const {
    // Only indices 1 to 4 are compared with Monday, so the Saturday and Sunday courses never
    // count. All-empty courses give false.
    for (int i = 1; i <= 4; ++i)
        if (KursTag[0] != KursTag[static_cast<std::size_t>(i)]) return true;
    return false;
}

std::string QLMZeitText(std::int32_t hhmm) {
    // Any negative value gives an empty text, not only -1. Minutes are not checked: 905 gives
    // "09:05", and 1275 gives "12:75".
    if (hhmm < 0) return {};
    const std::int32_t h = hhmm / 100, m = hhmm % 100;
    std::string text = (h < 10 ? "0" : "") + std::to_string(h) + ":";
    text += (m < 10 ? "0" : "") + std::to_string(m);
    return text;
}

std::int32_t QLMZeitLesen(const std::string& text) {
    // Blanks around the text are trimmed, then it is split at each colon. For example, " 7:5:30 "
    // gives the parts 7, 5 and 30 and the result 705; "25:30" gives 2530.
    const std::string_view t = GetrimmtSicht(text);
    int teile[3] = {0, 0, 0};
    int anzahl = 0;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t p = t.find(':', anfang);
        const std::string_view teil =
            t.substr(anfang, p == std::string_view::npos ? std::string_view::npos : p - anfang);
        // A fourth part rejects the whole text, as does a part that is empty or holds anything but
        // digits, such as a sign or an inner blank.
        if (anzahl == 3 || !NurZiffern(teil)) return -1;
        int wert = 0;
        for (char c : teil) wert = wert * 10 + (c - '0');
        teile[anzahl++] = wert;
        if (p == std::string_view::npos) break;
        anfang = p + 1;
    }
    // A time of day: minutes and seconds below 60; whole days count 24 hours each.
    if (teile[1] > 59 || teile[2] > 59 || teile[0] > 999) return -1;
    // Unset parts stay 0, so "8" alone gives 800. Hours of up to 999 give at most 99959.
    return teile[0] * 100 + teile[1];
}
