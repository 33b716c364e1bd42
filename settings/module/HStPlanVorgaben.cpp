// The presets of the stop-timetable settings: the four basic ones (city and regional timetables for home
// use and on pre-printed forms) and those made for particular transport firms.
#include "settings/module/HStPlanEinstellungen.h"

namespace {

using H = THStPlanEinstellungen;

// The data a firm's preset prints: footer lines, left logo and QR address.
struct TFirma {
    // Name opens footer 1, followed by the address in the firm presets and alone in the posting
    // presets; Telefon, EMail and Web build footer 2; Logo names the left logo; Web is also the QR
    // text.
    const char* Name;
    const char* Anschrift;
    const char* Telefon;
    const char* EMail;
    const char* Web;
    const char* Logo;
};

// Firm records for the presets; assigning them copies each literal into the settings' std::string
// fields.
constexpr TFirma kTelvira = {"Telvira Verkehrsbetriebe GmbH", "Hafenstraße 12, 99310 Telvira", "03901 44 55 0",
                             "info@telvira-bus.example", "https://www.telvira-bus.example", "Telvira"};
constexpr TFirma kFennmark = {"Kreisverkehrsbetriebe Fennmark", "Am Bahnhof 3, 99420 Fennstadt", "03911 27 00",
                              "service@fennmark-bus.example", "https://www.fennmark-bus.example", "Fennmark"};
constexpr TFirma kDrommlinie = {"Drommlinie Omnibus GmbH", "Drommweg 7, 99530 Drommeln", "03920 8 12 34",
                                "fahrplan@drommlinie.example", "https://www.drommlinie.example", "Drommlinie"};
constexpr TFirma kKorvenau = {"Stadtwerke Korvenau Verkehr", "Marktplatz 1, 99640 Korvenau", "03931 5 60",
                              "verkehr@korvenau.example", "https://www.korvenau-verkehr.example", "Korvenau"};
constexpr TFirma kQLZ = {"QLZ Linienverkehr", "Lindenring 20, 99750 Quellitz", "03942 33 33",
                         "info@qlz-linie.example", "https://www.qlz-linie.example", "QLZ"};
constexpr TFirma kWKJ = {"WKJ Waldkreis-Journal Verkehr", "Forstweg 2, 99860 Waldkirchen", "03953 7 70",
                         "kontakt@wkj-verkehr.example", "https://www.wkj-verkehr.example", "WKJ"};
constexpr TFirma kJQV = {"JQV Jakobsquell Verkehrsgesellschaft", "Quellstraße 5, 99970 Jakobsquell",
                         "03964 9 10 11", "info@jqv.example", "https://www.jqv.example", "JQV"};
constexpr TFirma kQPF = {"QPF Personenfahrten", "Feldstraße 40, 99980 Quappenfeld", "03975 6 06 06",
                         "info@qpf.example", "https://www.qpf.example", "QPF"};

// The symbol of the special-character table that stands for a telephone.
constexpr const char* kTelefonSymbol = "#241";

// Hint text shared by several firm presets; one of them appends a clause for Sundays to it.
const std::string kHinweisSonnabend = "Heiligabend und Silvester Verkehr wie an Sonnabenden";

// Sets the print and option values of the basic presets. Paper, margins, stop and line choice,
// footer lines, logos and validity dates stay as they are. stadt picks layout 6, otherwise 5. The
// QR code is switched off and its text cleared, and the hint text is set but not printed. Fonts
// and colours go back to their defaults with colour print on.
void Basis(H& e, bool stadt) {
    e.AlleMasten = false;
    e.AlleGleichenMasten = true;
    e.NurOrteImKopf = true;
    e.LangeNamenInKolonne = true;
    e.Layout = stadt ? 6 : 5;
    e.AufVordruck = false;
    e.Fehldruck2022 = false;
    e.GZeitArt = H::GZeitAutomatischAb;
    e.LinieMitFALinien = true;
    e.VerlaufImKopf = false;
    e.StandortGross = false;
    e.GekurztGestrichelt = true;
    e.WeitereHStAlsFussnote = false;
    e.Mit0UhrBeginnen = true;
    e.KurzAnleitung = true;
    e.SpatFahrtUbertragungsart = 1;
    e.FahrzeitDarstellung = 2;
    e.Preisangabe = 0;
    e.Preisstufen = true;
    e.Tarifzonen = true;
    e.NachtBusNetzplan = false;
    e.QRCodeDrucken = false;
    e.QRCodeText.clear();
    e.HinweisTextDrucken = false;
    e.HinweisText = "Wir wünschen Ihnen eine angenehme Fahrt!";
    e.LinienInfoTexte = true;
    e.Schriften.SetDefaults();
    e.Farben.SetDefaults();
    e.Farben.Farbig = true;
}

// Applies Basis first, then marks the form as pre-printed; only a city timetable also shows the
// route in the head.
void Vordruck(H& e, bool stadt) {
    Basis(e, stadt);
    e.AufVordruck = true;
    e.Fehldruck2022 = false;
    e.VerlaufImKopf = stadt;
}

// The firm's logo on the left, no other logo, footers 1 and 2 with its data, 3 and 4 empty.
void FirmenKopf(H& e, const TFirma& f, bool mitEMail) {
    e.LogoLinks = f.Logo;
    e.LogoRechts.clear();
    e.LogoInfo.clear();
    e.Fusszeile1 = std::string(f.Name) + ", " + f.Anschrift;
    // With mitEMail false, footer 2 reads "Telefon <phone>, <web>"; with true the e-mail goes
    // between them: "Telefon <phone>, <mail>, <web>".
    e.Fusszeile2 = std::string("Telefon ") + f.Telefon + (mitEMail ? std::string(", ") + f.EMail : "") + ", " + f.Web;
    e.Fusszeile3.clear();
    e.Fusszeile4.clear();
}

// Only printing and the text change; the heading and caption of the QR code stay as they were.
void QRCode(H& e, const TFirma& f) {
    e.QRCodeDrucken = true;
    e.QRCodeText = f.Web;
}

// Line info texts are switched on even when the hint itself is not printed.
void Hinweis(H& e, bool drucken, const std::string& text) {
    e.HinweisTextDrucken = drucken;
    e.HinweisText = text;
    e.LinienInfoTexte = true;
}

// Black-and-white print without transport-mode symbols.
void Schwarzweiss(H& e) {
    // Resets every colour first, so the colour print Basis switched on is replaced; it is called
    // as the last step of the presets that use it.
    e.Farben.SetDefaults();
    e.Farben.Farbig = false;
    e.Farben.VMSymbole = false;
    e.Farben.VTageFarbschema = 0;
}

void Telvira(H& e, bool stadt) {
    Vordruck(e, stadt);
    e.Preisstufen = false;
    e.Mit0UhrBeginnen = false;
    QRCode(e, kTelvira);
    Hinweis(e, false, kHinweisSonnabend);
    FirmenKopf(e, kTelvira, false);
    // Fonts are reset again before the names are set, so earlier font changes cannot leak through;
    // the large font follows the standard font, and the narrow one is set apart.
    e.Schriften.SetDefaults();
    e.Schriften.StandardSchriftart = "Verdana";
    e.Schriften.GrosseSchriftart = "Verdana";
    e.Schriften.SchmaleSchriftart = "Nina";
    e.Schriften.SchmalWieStandard = false;
    e.Schriften.GrossWieStandard = true;
    Schwarzweiss(e);
}

void Fennmark(H& e, bool stadt) {
    Vordruck(e, stadt);
    e.Preisstufen = false;
    // Vordruck turns the route in the head on for a city timetable; it is switched off again here,
    // so neither variant shows it.
    e.VerlaufImKopf = false;
    e.StandortGross = true;
    e.Mit0UhrBeginnen = false;
    QRCode(e, kFennmark);
    // Unlike the other firm presets, this hint carries the extra Sunday clause, and it is printed.
    Hinweis(e, true, kHinweisSonnabend + " (wenn ein Sonntag, wie an Sonntagen)");
    FirmenKopf(e, kFennmark, false);
    Schwarzweiss(e);
}

// Uses the home base, not the pre-printed form, and is the only FirmenKopf call with mitEMail
// true.
void Drommlinie(H& e, bool stadt) {
    Basis(e, stadt);
    e.Preisstufen = false;
    e.VerlaufImKopf = false;
    e.StandortGross = true;
    QRCode(e, kDrommlinie);
    Hinweis(e, true, kHinweisSonnabend);
    FirmenKopf(e, kDrommlinie, true);
}

// vordruck chooses between the form base and the home base; either way the QR code ends up off
// with an empty text.
void Korvenau(H& e, bool stadt, bool vordruck) {
    if (vordruck)
        Vordruck(e, stadt);
    else
        Basis(e, stadt);
    e.Preisstufen = false;
    e.VerlaufImKopf = false;
    e.StandortGross = true;
    e.QRCodeDrucken = false;
    e.QRCodeText.clear();
    Hinweis(e, true, kHinweisSonnabend);
    FirmenKopf(e, kKorvenau, false);
}

void QLZ(H& e) {
    Basis(e, true);
    e.Preisstufen = false;
    QRCode(e, kQLZ);
    Hinweis(e, true, kHinweisSonnabend);
    e.Schriften.SetDefaults();
    // The first font is used only when SchriftAngeboten returns true, otherwise the fallback; all
    // three font roles get the same name.
    const std::string schrift = SchriftAngeboten("Minion Web") ? "Minion Web" : "Times New Roman";
    e.Schriften.StandardSchriftart = schrift;
    e.Schriften.SchmaleSchriftart = schrift;
    e.Schriften.GrosseSchriftart = schrift;
    // Colour print without transport-mode symbols, using day colour scheme 3.
    e.Farben.SetDefaults();
    e.Farben.Farbig = true;
    e.Farben.VMSymbole = false;
    e.Farben.VTageFarbschema = 3;
}

void WKJ(H& e) {
    Basis(e, true);
    e.Layout = 7;
    e.Preisstufen = false;
    e.LinieMitFALinien = true;
    e.QRCodeDrucken = false;
    // The web address is set as the QR text while QR printing stays off.
    e.QRCodeText = kWKJ.Web;
    // The hint is empty and not printed; line info texts still come on.
    Hinweis(e, false, "");
    e.Schriften.SetDefaults();
    e.Farben.SetDefaults();
    e.Farben.Farbig = true;
    e.Farben.VMSymbole = true;
    e.Farben.VTageFarbschema = 2;
}

// Posting at the stops of a firm of the association: no basic preset beneath; the QR values stay.
void Aushang(H& e, const TFirma& f, std::int32_t spatFahrt) {
    // Sets the option values itself instead of calling Basis, and QRCodeDrucken and QRCodeText
    // stay untouched. It differs from Basis in several ways: layout 0, long names outside the
    // column, route in head, night bus network plan on and travel time display 1.
    e.AlleMasten = false;
    e.AlleGleichenMasten = true;
    e.NurOrteImKopf = true;
    e.LangeNamenInKolonne = false;
    e.Layout = 0;
    e.AufVordruck = false;
    e.Fehldruck2022 = false;
    e.GZeitArt = H::GZeitAutomatischAb;
    e.VerlaufImKopf = true;
    e.StandortGross = false;
    e.GekurztGestrichelt = true;
    e.WeitereHStAlsFussnote = false;
    e.Mit0UhrBeginnen = true;
    e.KurzAnleitung = true;
    // Passed in by the caller: 0 for one posting preset, 1 for the other.
    e.SpatFahrtUbertragungsart = spatFahrt;
    e.FahrzeitDarstellung = 1;
    e.Preisangabe = 0;
    e.Preisstufen = true;
    e.Tarifzonen = true;
    e.NachtBusNetzplan = true;
    Hinweis(e, false, "Wir wünschen Ihnen eine angenehme Fahrt mit unseren Omnibussen.");
    e.LogoLinks = f.Logo;
    // Fixed right and info logo names are set here, whereas FirmenKopf clears them; footer 1 is
    // the firm name without an address.
    e.LogoRechts = "ZMKPartner";
    e.LogoInfo = "INFOLINE";
    e.Fusszeile1 = f.Name;
    // Footer 2 starts with the telephone symbol instead of the word "Telefon" and carries no
    // e-mail.
    e.Fusszeile2 = std::string(kTelefonSymbol) + " " + f.Telefon + ", " + f.Web;
    e.Fusszeile3.clear();
    e.Fusszeile4.clear();
    // Fonts and colours are reset to their defaults, and the colour flag is left as SetDefaults
    // sets it.
    e.Schriften.SetDefaults();
    e.Farben.SetDefaults();
}

}  // namespace

// Each case runs one builder on *this. No builder touches paper, margins, stop and line choice,
// validity dates, QR heading and caption, or the run-only values, so those keep their current
// values.
void THStPlanEinstellungen::VorgabeAnwenden(THStPlanVorgabe vorgabe) {
    using V = THStPlanVorgabe;
    switch (vorgabe) {
        case V::StadtHeim: Basis(*this, true); break;
        case V::RegionalHeim: Basis(*this, false); break;
        case V::StadtVordruck: Vordruck(*this, true); break;
        case V::RegionalVordruck: Vordruck(*this, false); break;
        case V::TelviraStadt: Telvira(*this, true); break;
        case V::TelviraRegional: Telvira(*this, false); break;
        case V::FennmarkStadt: Fennmark(*this, true); break;
        case V::FennmarkRegional: Fennmark(*this, false); break;
        case V::DrommlinieStadt: Drommlinie(*this, true); break;
        case V::DrommlinieRegional: Drommlinie(*this, false); break;
        case V::KorvenauStadtKomplett: Korvenau(*this, true, false); break;
        case V::KorvenauStadtVordruck: Korvenau(*this, true, true); break;
        case V::KorvenauRegionalKomplett: Korvenau(*this, false, false); break;
        case V::KorvenauRegionalVordruck: Korvenau(*this, false, true); break;
        case V::QLZStadtHeim: QLZ(*this); break;
        case V::WKJHeim: WKJ(*this); break;
        // There is no separate form builder for this firm: the home preset is applied, then the
        // form flag is switched on here.
        case V::WKJVordruck:
            WKJ(*this);
            AufVordruck = true;
            Fehldruck2022 = false;
            break;
        case V::JQVAushang: Aushang(*this, kJQV, 0); break;
        case V::QPFAushang: Aushang(*this, kQPF, 1); break;
    }
}
