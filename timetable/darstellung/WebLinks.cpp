/*
 * Builds the signed trip link of the outside passenger-information service and opens web addresses
 * in the browser after an optional notice. The link is put together from the date, the line key
 * without its direction letter plus the trip text, and a lower-case MD5 hash over both and the
 * user's key. The notice routine changes the caller's flag only when the user confirms with OK.
 */
#include "timetable/darstellung/WebLinks.h"

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/grund/LinienName.h"

namespace {

// Only the ASCII letters A to Z change. Other bytes, such as umlauts, pass through unchanged. The
// hex digest is lowered so its letters always read a to f.
std::string Kleingeschrieben(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string TraveltainerFahrtUrl(const std::string& linie, const std::string& fahrtText, TDateTime datum,
                                 const std::string& benutzerSchluessel, const std::string& dienstAdresse) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    const std::string d = ZahlMitNullen(jahr, 4) + "-" + ZweiStellig(monat) + "-" + ZweiStellig(tag);
    const std::string f = LinieOhneRichtung(linie) + " " + fahrtText;
    const std::string h = Kleingeschrieben(MD5Hex(f + d + benutzerSchluessel));
    std::string adresse = dienstAdresse;
    while (!adresse.empty() && adresse.back() == '/') adresse.pop_back();
    const std::string link = adresse + TraveltainerFahrtPfad + "?h=" + h + "&d=" + d + "&f=" + f;
    // Blanks are replaced only after hashing, so the hash covers f with its real blanks. No other
    // character of the link is escaped.
    return TextErsetzen(link, " ", "%20");
}

void UrlImBrowserOeffnen(const std::string& adresse, bool& hinweisZeigen) {
    if (hinweisZeigen) {
        TMyMessageDlgInfo info;
        info.CheckBoxCaption = BrowserHinweisCheckBox;
        info.CheckBoxChecked = false;
        const int ergebnis = MyMessageDlg("Der Internet-Browser wird aufgerufen mit der URL\r\r" + adresse,
                                          mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0, &info);
        if (ergebnis != mrOk) return;
        hinweisZeigen = !info.CheckBoxChecked;
    }
    OeffnenMitMeldung(adresse, "Die Internetseite");
}
