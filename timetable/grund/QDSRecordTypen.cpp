/*
 * Defines record types and their tables for several semicolon-separated QDS lists, such as
 * colours, info graphics and fares. Each record binds column names to members in its static Felder
 * array. Its constructor calls Clear, so a new record starts with the defaults. Each table
 * constructor writes the header with the columns in Felder order. Typed Items accessors use
 * dynamic_cast, so a row of another type comes back as nullptr, which the lookups skip.
 */
#include "timetable/grund/QDSRecordTypen.h"

#include "foundation/druck/Farben.h"
#include "foundation/text/TextHelfer.h"

namespace {

// Returned by the colour getters when a model's components are not all in range. FarbeRGBZuerst
// and FarbeCMYKZuerst compare against it to decide on the fallback.
constexpr std::int32_t kUndefinierteFarbe = 0x1FFFFFFF;

// Inclusive range 0 to bis; -1, the cleared value, lies outside.
bool ImBereich(std::int32_t wert, std::int32_t bis) { return wert >= 0 && wert <= bis; }

}  // namespace

// ---- TQDSFarbe ----

const std::array<TQDSFeld<TQDSFarbe>, 11> TQDSFarbe::Felder = {{
    {"FARBE", &TQDSFarbe::FARBE},
    {"NAME", &TQDSFarbe::NAME, true},
    {"R", &TQDSFarbe::R},
    {"G", &TQDSFarbe::G},
    {"B", &TQDSFarbe::B},
    {"C", &TQDSFarbe::C},
    {"M", &TQDSFarbe::M},
    {"Y", &TQDSFarbe::Y},
    {"K", &TQDSFarbe::K},
    {"FPBFSTR", &TQDSFarbe::FPBFSTR, true},
    {"DOSCOL", &TQDSFarbe::DOSCOL},
}};

TQDSFarbe::TQDSFarbe(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TQDSFarbe::DisplayText() const {
    // -1 is what Clear sets; otherwise number 12 named Rot gives "12 (Rot)".
    if (FARBE == -1) return "<unbenannt>";
    return std::to_string(FARBE) + " (" + NAME + ")";
}

void TQDSFarbe::Clear() {
    FARBE = -1;
    NAME.clear();
    // -1 marks a component as unset, so a cleared record yields kUndefinierteFarbe from both
    // colour getters.
    R = G = B = -1;
    C = M = Y = K = -1;
    FPBFSTR.clear();
    DOSCOL = -1;
}

std::int32_t TQDSFarbe::FarbeAusRGB() const {
    // All three components must lie in 0..255; R = 255, G = 0, B = -1 falls through to the
    // undefined value.
    if (ImBereich(R, 255) && ImBereich(G, 255) && ImBereich(B, 255)) return PaletteRGB(R, G, B);
    return kUndefinierteFarbe;
}

std::int32_t TQDSFarbe::FarbeAusCMYK() const {
    // All four components must lie in 0..100.
    if (ImBereich(C, 100) && ImBereich(M, 100) && ImBereich(Y, 100) && ImBereich(K, 100))
        return CMYKZuFarbe(C, M, Y, K);
    return kUndefinierteFarbe;
}

std::int32_t TQDSFarbe::FarbeRGBZuerst() const {
    const std::int32_t farbe = FarbeAusRGB();
    // When RGB is incomplete the CMYK components are tried; if both fail, the result stays the
    // undefined value.
    return farbe == kUndefinierteFarbe ? FarbeAusCMYK() : farbe;
}

std::int32_t TQDSFarbe::FarbeCMYKZuerst() const {
    const std::int32_t farbe = FarbeAusCMYK();
    return farbe == kUndefinierteFarbe ? FarbeAusRGB() : farbe;
}

TQDSFarben::TQDSFarben(std::int32_t tag, TQDSRecKlasse recKlasse) : TQDSTabelle(tag, recKlasse) {
    Header.SetSemicolonText("FARBE;NAME;R;G;B;C;M;Y;K;FPBFSTR;DOSCOL");
}

TQDSFarbe* TQDSFarben::Items(int index) const { return dynamic_cast<TQDSFarbe*>(TQDSTabelle::Items(index)); }

// Linear search for the first row with this FARBE, so a later duplicate is never found; -1 when
// none matches.
int TQDSFarben::IndexOfNummer(std::int32_t nummer) const {
    for (int i = 0; i < Count(); ++i) {
        const TQDSFarbe* farbe = Items(i);
        if (farbe && farbe->FARBE == nummer) return i;
    }
    return -1;
}

TQDSFarbe* TQDSFarben::FindByNumber(std::int32_t nummer) const {
    const int i = IndexOfNummer(nummer);
    // nullptr when no row carries the number.
    return i >= 0 ? Items(i) : nullptr;
}

int FarbenNummerVergleichen(const TQDSRec* a, const TQDSRec* b) {
    // Comparer for sorting by FARBE; the static_cast requires both records to be TQDSFarbe.
    return GanzzahlVergleich(static_cast<const TQDSFarbe*>(a)->FARBE, static_cast<const TQDSFarbe*>(b)->FARBE);
}

// ---- TQDSInfoGrafik ----

const std::array<TQDSFeld<TQDSInfoGrafik>, 11> TQDSInfoGrafik::Felder = {{
    {"FKT", &TQDSInfoGrafik::FKT},
    {"DATEI", &TQDSInfoGrafik::DATEI},
    {"MENUTEXT", &TQDSInfoGrafik::MENUTEXT},
    {"SYMBOL", &TQDSInfoGrafik::SYMBOL},
    {"TITEL", &TQDSInfoGrafik::TITEL},
    {"DRUCKEN", &TQDSInfoGrafik::DRUCKEN},
    {"SKALIEREN", &TQDSInfoGrafik::SKALIEREN},
    {"HILFE", &TQDSInfoGrafik::HILFE},
    {"PDF", &TQDSInfoGrafik::PDF},
    {"HSTWAHLBTNTEXT", &TQDSInfoGrafik::HSTWAHLBTNTEXT},
    {"KOORDAT", &TQDSInfoGrafik::KOORDAT},
}};

TQDSInfoGrafik::TQDSInfoGrafik(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TQDSInfoGrafik::Clear() {
    FKT = 0;
    DATEI.clear();
    // Clear writes these texts, symbol and switches, so a new record starts with them rather than
    // with empty values.
    MENUTEXT = "Info-Grafik";
    SYMBOL = "QDLEERICON";
    TITEL = "Info-Grafik";
    DRUCKEN = true;
    SKALIEREN = true;
    HILFE = 0;
    PDF = false;
    HSTWAHLBTNTEXT = "N&etzplan...";
    KOORDAT.clear();
}

TQDSInfoGrafiken::TQDSInfoGrafiken(std::int32_t tag, TQDSRecKlasse recKlasse) : TQDSTabelle(tag, recKlasse) {
    Header.SetSemicolonText("FKT;DATEI;MENUTEXT;SYMBOL;TITEL;DRUCKEN;SKALIEREN;HILFE;PDF;HSTWAHLBTNTEXT;KOORDAT");
}

// ---- TQDSHStPlanNachtBusNetzDatei ----

const std::array<TQDSFeld<TQDSHStPlanNachtBusNetzDatei>, 5> TQDSHStPlanNachtBusNetzDatei::Felder = {{
    {"LINIE", &TQDSHStPlanNachtBusNetzDatei::LINIE},
    {"RI", &TQDSHStPlanNachtBusNetzDatei::RI},
    {"NETZBMPSW", &TQDSHStPlanNachtBusNetzDatei::NETZBMPSW},
    {"NETZBMPRGB", &TQDSHStPlanNachtBusNetzDatei::NETZBMPRGB},
    {"NETZBMPCMYK", &TQDSHStPlanNachtBusNetzDatei::NETZBMPCMYK},
}};

TQDSHStPlanNachtBusNetzDatei::TQDSHStPlanNachtBusNetzDatei(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TQDSHStPlanNachtBusNetzDatei::Clear() {
    LINIE.clear();
    RI.clear();
    NETZBMPSW.clear();
    NETZBMPRGB.clear();
    NETZBMPCMYK.clear();
}

TQDSHStPlanNachtBusNetzDateien::TQDSHStPlanNachtBusNetzDateien()
    : TQDSTabelle(0, &QDSRecErzeugen<TQDSHStPlanNachtBusNetzDatei>) {
    Header.SetSemicolonText("LINIE;RI;NETZBMPSW;NETZBMPRGB;NETZBMPCMYK");
}

TQDSHStPlanNachtBusNetzDatei* TQDSHStPlanNachtBusNetzDateien::Items(int index) const {
    return dynamic_cast<TQDSHStPlanNachtBusNetzDatei*>(TQDSTabelle::Items(index));
}

int TQDSHStPlanNachtBusNetzDateien::IndexOf(const std::string& linie, const std::string& richtung) const {
    for (int i = 0; i < Count(); ++i) {
        const TQDSHStPlanNachtBusNetzDatei* rec = Items(i);
        // LINIE and RI must both equal the stored text exactly; the first such row wins.
        if (rec && rec->LINIE == linie && rec->RI == richtung) return i;
    }
    return -1;
}

// ---- TQDSSondertag ----

const std::array<TQDSFeld<TQDSSondertag>, 3> TQDSSondertag::Felder = {{
    {"KALB", &TQDSSondertag::KALB, true},
    {"STAG", &TQDSSondertag::STAG},
    {"NAME", &TQDSSondertag::NAME, true},
}};

TQDSSondertag::TQDSSondertag(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

// Shows only the day number; KALB and NAME are not part of the text.
std::string TQDSSondertag::DisplayText() const { return std::to_string(STAG); }

void TQDSSondertag::Clear() {
    KALB.clear();
    STAG = 0;
    NAME.clear();
}

TQDSSondertage::TQDSSondertage(std::int32_t tag, TQDSRecKlasse recKlasse) : TQDSTabelle(tag, recKlasse) {
    Header.SetSemicolonText("KALB;STAG;NAME");
}

// ---- TQDSAnzeigeSchultag ----

const std::array<TQDSFeld<TQDSAnzeigeSchultag>, 3> TQDSAnzeigeSchultag::Felder = {{
    {"STAG", &TQDSAnzeigeSchultag::STAG},
    {"LANDNAME", &TQDSAnzeigeSchultag::LANDNAME, true},
    {"LANDABK", &TQDSAnzeigeSchultag::LANDABK, true},
}};

TQDSAnzeigeSchultag::TQDSAnzeigeSchultag(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TQDSAnzeigeSchultag::Clear() {
    STAG = 0;
    LANDNAME.clear();
    LANDABK.clear();
}

TQDSAnzeigeSchultage::TQDSAnzeigeSchultage(std::int32_t tag, TQDSRecKlasse recKlasse)
    : TQDSTabelle(tag, recKlasse) {
    Header.SetSemicolonText("STAG;LANDNAME;LANDABK");
}

// ---- TQDSFahrpreis ----

const std::array<TQDSFeld<TQDSFahrpreis>, 10> TQDSFahrpreis::Felder = {{
    {"TARIFSYS", &TQDSFahrpreis::TARIFSYS, true},
    {"TARIFPER", &TQDSFahrpreis::TARIFPER},
    {"QDSTUFE", &TQDSFahrpreis::QDSTUFE, true},
    {"EXTSTUFE", &TQDSFahrpreis::EXTSTUFE, true},
    {"TASTE", &TQDSFahrpreis::TASTE, true},
    {"SPECTASTE", &TQDSFahrpreis::SPECTASTE, true},
    {"FARBEBG", &TQDSFahrpreis::FARBEBG},
    {"FARBEFG", &TQDSFahrpreis::FARBEFG},
    {"PREIS", &TQDSFahrpreis::PREIS, 2},
    {"NAME", &TQDSFahrpreis::NAME, true},
}};

TQDSFahrpreis::TQDSFahrpreis(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TQDSFahrpreis::Clear() {
    TARIFSYS.clear();
    TARIFPER = 0;
    QDSTUFE.clear();
    EXTSTUFE.clear();
    TASTE.clear();
    SPECTASTE.clear();
    // Both colours start at -1, not 0.
    FARBEBG = -1;
    FARBEFG = -1;
    PREIS = 0;
    NAME.clear();
}

TQDSFahrpreise::TQDSFahrpreise(std::int32_t tag, TQDSRecKlasse recKlasse) : TQDSTabelle(tag, recKlasse) {
    Header.SetSemicolonText("TARIFSYS;TARIFPER;QDSTUFE;EXTSTUFE;TASTE;SPECTASTE;FARBEBG;FARBEFG;PREIS;NAME");
}

TQDSFahrpreis* TQDSFahrpreise::Items(int index) const {
    return dynamic_cast<TQDSFahrpreis*>(TQDSTabelle::Items(index));
}

// ---- TQDSVerkehrsunternehmen ----

const std::array<TQDSFeld<TQDSVerkehrsunternehmen>, 9> TQDSVerkehrsunternehmen::Felder = {{
    {"VU", &TQDSVerkehrsunternehmen::VU},
    {"ABK", &TQDSVerkehrsunternehmen::ABK},
    {"NAME", &TQDSVerkehrsunternehmen::NAME},
    {"STRASSE", &TQDSVerkehrsunternehmen::STRASSE},
    {"ORT", &TQDSVerkehrsunternehmen::ORT},
    {"TEL", &TQDSVerkehrsunternehmen::TEL},
    {"FAX", &TQDSVerkehrsunternehmen::FAX},
    {"EMAIL", &TQDSVerkehrsunternehmen::EMAIL},
    {"WWW", &TQDSVerkehrsunternehmen::WWW},
}};

// The tag argument is ignored; every company record gets tag 0.
TQDSVerkehrsunternehmen::TQDSVerkehrsunternehmen(std::int32_t, TQDSTabelle* tabelle)
    : TQDSFelderRec(0, tabelle) {
    Clear();
}

std::string TQDSVerkehrsunternehmen::DisplayText() const { return VU; }

void TQDSVerkehrsunternehmen::Clear() {
    // All nine fields are strings, so clearing each leaves an empty record.
    for (std::string* feld : {&VU, &ABK, &NAME, &STRASSE, &ORT, &TEL, &FAX, &EMAIL, &WWW}) feld->clear();
}

void TQDSVerkehrsunternehmen::Assign(const TQDSRec& quelle) {
    // A source of another record type leaves this record unchanged; a matching one has every
    // Felder column copied.
    if (const auto* q = dynamic_cast<const TQDSVerkehrsunternehmen*>(&quelle))
        QDSFelderKopieren<TQDSVerkehrsunternehmen>(*this, *q, Felder);
}

TQDSVerkehrsunternehmenListe::TQDSVerkehrsunternehmenListe()
    : TQDSTabelle(0, &QDSRecErzeugen<TQDSVerkehrsunternehmen>) {
    Header.SetSemicolonText("VU;ABK;NAME;STRASSE;ORT;TEL;FAX;EMAIL;WWW");
}
