#pragma once
// The links of a stop into the outside world: the online city map around the stop, the address of the QR
// code printed on its stop timetable, and the tunnel plans (PDF files of the data folder). Each opens
// through the shell after a notice that the user may switch off.
#include <cstdint>
#include <functional>
#include <string>

class THaltestellen;
class TLinienliste;
class TStadtplanEinstellungen;
class THStPlanEinstellungen;

// The city-map address for Gauss-Krüger coordinates (x easting, y northing): empty when either is not
// positive, else the template with "$LAT" and "$LON" replaced by the WGS84 latitude and longitude.
std::string UmgebungsplanURLAusKoordinaten(const std::string& vorlage, std::int32_t x, std::int32_t y);

// The city map around the stop for the mode of transport (for the rail modes a support point of the stop
// comes first); empty without coordinates.
std::string UmgebungsplanURL(std::int32_t nr, int verkehrsmittel, const THaltestellen& haltestellen,
                             const TStadtplanEinstellungen& stadtplan);
bool HatUmgebungsplan(std::int32_t nr, int verkehrsmittel, const THaltestellen& haltestellen,
                      const TStadtplanEinstellungen& stadtplan);

// The notice before the city map is opened.
std::string UmgebungsplanHinweisText();
// The notice before the QR address is opened; names the address.
std::string QRCodeHinweisText(const std::string& url);
// The check box of both notices.
constexpr const char* LinkHinweisCheckBox = "Diesen Hinweis künftig nicht mehr zeigen.";

// Opens the address in the browser; nothing for an empty one. While the notice flag of the settings is on,
// the notice comes first (OK and Cancel): anything but OK opens nothing; a ticked check box switches the
// notice off. True when the browser opened the address; when it could not, the user is told so with the
// address ("Der Umgebungsplan konnte nicht geöffnet werden: ...").
bool UmgebungsplanOeffnen(const std::string& url, TStadtplanEinstellungen& stadtplan);
bool UmgebungsplanZeigen(std::int32_t nr, int verkehrsmittel, const THaltestellen& haltestellen,
                         TStadtplanEinstellungen& stadtplan);
bool QRCodeURLOeffnen(const std::string& url, THStPlanEinstellungen& hstPlan);

// The QR text of the stop-timetable settings with its placeholders replaced (HStPlanVorlageErsetzen).
std::string HStPlanQRCodeText(std::int32_t hst, char mast, const std::string& linie, int verkehrsmittel,
                              const std::string& externeLinie, const THStPlanEinstellungen& hstPlan,
                              const THaltestellen& haltestellen, const TLinienliste* linienliste);
// The text is a web address: it holds "://" and "htt".
bool IstQRCodeURL(const std::string& text);
// The QR text built for the stop (no stopping point) is a web address.
bool HStPlanQRCodeIstLink(std::int32_t hst, const std::string& linie, int verkehrsmittel,
                          const std::string& externeLinie, const THStPlanEinstellungen& hstPlan,
                          const THaltestellen& haltestellen, const TLinienliste* linienliste);

// The tunnel plan of a key: datenOrdner + "Tunnel\Tunnel" + key + ".pdf" (datenOrdner ends with "\").
std::string TunnelplanDatei(const std::string& datenOrdner, const std::string& schluessel);
// Opens the stop's tunnel plan with the PDF viewer. A stop without tunnel-plan key or without the file is
// reported (kind "Fehler"). Unless nichtMehrZeigen is set, pdfHinweis asks first (false: nothing opens;
// it may set the flag). True when the file was opened; a viewer that cannot open it is reported with the
// path.
bool TunnelplanZeigen(std::int32_t nr, const THaltestellen& haltestellen, const std::string& datenOrdner,
                      bool& nichtMehrZeigen, const std::function<bool(bool&)>& pdfHinweis);
