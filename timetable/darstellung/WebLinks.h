#pragma once
// Links into the outside passenger-information service Traveltainer and the opening of web addresses in
// the user's browser, after a notice that the user may switch off.
#include <string>

#include "foundation/zeit/DatumZeit.h"

// The service address used while the settings name none. An encrypted address: the signed query travels
// to the service through the user's browser.
constexpr const char* TraveltainerStandardAdresse = "https://www.traveltainer.de";
// The path of the trip query below the service address.
constexpr const char* TraveltainerFahrtPfad = "/cgi-bin/tls.observer_vdv_ausgabe_schnittstelle_fahrten.pl";

// The signed link of one trip: d = the date as yyyy-mm-dd, f = the line without direction letter + " " +
// the trip text, h = the lower-case MD5 of f + d + the user's key (TraveltainerKey of the extended
// settings; it signs the query and never appears in the link). The link is dienstAdresse +
// TraveltainerFahrtPfad + "?h=" h "&d=" d "&f=" f with every blank written as "%20".
std::string TraveltainerFahrtUrl(const std::string& linie, const std::string& fahrtText, TDateTime datum,
                                 const std::string& benutzerSchluessel,
                                 const std::string& dienstAdresse = TraveltainerStandardAdresse);

// The check-box caption of the browser notice.
constexpr const char* BrowserHinweisCheckBox = "Diesen Hinweis nicht mehr zeigen";

// Opens the address in the web browser (the shell's "open"). While hinweisZeigen (the basic setting
// TraveltainerMeldung) is on, a confirmation with OK and Cancel and a check box to switch it off comes
// first: Cancel opens nothing and leaves the setting; OK sets it to the opposite of the check box.
void UrlImBrowserOeffnen(const std::string& adresse, bool& hinweisZeigen);
