/*
 * Opens a stop's links into the outside world: the online city map at the stop's coordinates, the
 * address made from the QR template of the stop-timetable settings, and the stop's tunnel-plan PDF
 * in the data folder. The city map and the QR address both go through MitHinweisOeffnen. While the
 * matching settings flag is on, it shows a notice with a check box first and clears that flag when
 * the box is ticked. Coordinates are converted from Gauss-Krüger to WGS84 and put into the
 * city-map template, and the QR text comes from HStPlanVorlageErsetzen. The tunnel plan checks its
 * key and file and leaves its notice to a callback.
 */
#include "shell/haltestelle/HStLinks.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "shell/haltestelle/HStPlanVorlage.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// The notice (when switched on), then the shell's "open"; a browser that cannot be started is reported
// with the address (was names it).
bool MitHinweisOeffnen(const std::string& url, const std::string& hinweis, bool& hinweisZeigen,
                       const std::string& was) {
    // An empty address opens nothing and shows no notice.
    if (url.empty()) return false;
    bool abschalten = false;
    if (hinweisZeigen) {
        TMyMessageDlgInfo info;
        info.CheckBoxCaption = LinkHinweisCheckBox;
        info.CheckBoxChecked = false;
        // Cancel or closing the dialog ends here, so the flag stays as it was and nothing opens.
        if (MyMessageDlg(hinweis, mdInformation, Knopf(mbOK) | Knopf(mbAbbrechen), 0, &info) != mrOk)
            return false;
        abschalten = info.CheckBoxChecked;
    }
    // The flag is cleared after OK and before opening, so the notice stays off even when the
    // browser cannot be started.
    if (abschalten) hinweisZeigen = false;
    return OeffnenMitMeldung(url, was);
}

std::string NameMitNummer(std::int32_t nr, const THaltestellen& haltestellen) {
    // For stop 123 this gives the cleaned stop name followed by " (Nr. 123)", as the error
    // messages use it.
    return HaltestellenNameBereinigen(haltestellen.GetName(nr), 1) + " (Nr. " + std::to_string(nr) + ")";
}

}  // namespace

std::string UmgebungsplanURLAusKoordinaten(const std::string& vorlage, std::int32_t x, std::int32_t y) {
    // Zero or negative coordinates mean none, and so do the -1 defaults of UmgebungsplanURL. An
    // empty template also gives no address.
    if (x <= 0 || y <= 0 || vorlage.empty()) return {};
    const TGeoKoordinate geo = GaussKruegerNachWGS84(x, y);
    return KoordinatenInURLEinsetzen(vorlage, geo.Breite, geo.Laenge);
}

std::string UmgebungsplanURL(std::int32_t nr, int verkehrsmittel, const THaltestellen& haltestellen,
                             const TStadtplanEinstellungen& stadtplan) {
    // If GetKoordinaten leaves these at -1, the check in UmgebungsplanURLAusKoordinaten turns them
    // into an empty address.
    std::int32_t x = -1, y = -1;
    haltestellen.GetKoordinaten(nr, verkehrsmittel, x, y);
    return UmgebungsplanURLAusKoordinaten(stadtplan.Adresse, x, y);
}

bool HatUmgebungsplan(std::int32_t nr, int verkehrsmittel, const THaltestellen& haltestellen,
                      const TStadtplanEinstellungen& stadtplan) {
    // The whole address is built only to test that it is not empty, so a missing template counts
    // the same as missing coordinates.
    return !UmgebungsplanURL(nr, verkehrsmittel, haltestellen, stadtplan).empty();
}

std::string UmgebungsplanHinweisText() {
    return "Mit diesem Befehl wird in Ihrem Internet-Browser ein Online-Stadtplan aufgerufen, der die "
           "Umgebung "
           "der Haltestelle zeigt. Die gezeigten Webseiten sind nicht Teil von Quorada und unterliegen nicht "
           "unserem Einfluss. Für den Inhalt der aufgerufenen Webseiten ist der Betreiber verantwortlich. "
           "Beachten Sie dessen Nutzungs- und Lizenzbestimmungen.\r\r"
           "Den Anbieter können Sie in den Quorada-Einstellungen durch Eingabe der Internetadresse (URL) "
           "selbst "
           "festlegen.\r\r"
           "Es wird jetzt eine Verbindung zum Internet hergestellt.";
}

std::string QRCodeHinweisText(const std::string& url) {
    // The address is set between #BBB and #bbb, the same code pair that encloses the menu path
    // further down.
    return "Auf dem Haltestellenfahrplan dieser Haltestelle wird ein QR-Code gedruckt, der zu einer "
           "Internetseite verweist. Mit diesem Befehl können Sie diese Internetseite mit Ihrem "
           "Internetbrowser "
           "am PC besuchen. Folgende Adresse wird aufgerufen:\r\r#BBB" +
           url +
           "#bbb\r\rDie gezeigten Internetseiten sind nicht Teil von Quorada und unterliegen nicht unserem "
           "Einfluss. Für den Inhalt der aufgerufenen Internetseiten ist der Betreiber verantwortlich. "
           "Beachten "
           "Sie dessen Nutzungs- und Lizenzbestimmungen.\r\r"
           "Die Zieladresse können Sie in den Einstellungen für Haltestellenfahrpläne unter #BBBOptionen > "
           "QR-Code#bbb selbst festlegen.\r\r"
           "Es wird jetzt eine Verbindung zum Internet hergestellt.";
}

bool UmgebungsplanOeffnen(const std::string& url, TStadtplanEinstellungen& stadtplan) {
    // The city-map notice uses the city-map settings' own flag, so switching it off leaves the QR
    // notice on.
    return MitHinweisOeffnen(url, UmgebungsplanHinweisText(), stadtplan.OnlineHinweisZeigen,
                             "Der Umgebungsplan");
}

bool UmgebungsplanZeigen(std::int32_t nr, int verkehrsmittel, const THaltestellen& haltestellen,
                         TStadtplanEinstellungen& stadtplan) {
    return UmgebungsplanOeffnen(UmgebungsplanURL(nr, verkehrsmittel, haltestellen, stadtplan), stadtplan);
}

bool QRCodeURLOeffnen(const std::string& url, THStPlanEinstellungen& hstPlan) {
    // The QR notice names the address itself and has its own flag in the stop-timetable settings.
    return MitHinweisOeffnen(url, QRCodeHinweisText(url), hstPlan.QRCodeURLAusfuhrenHinweisZeigen,
                             "Die Internetseite des QR-Codes");
}

std::string HStPlanQRCodeText(std::int32_t hst, char mast, const std::string& linie, int verkehrsmittel,
                              const std::string& externeLinie, const THStPlanEinstellungen& hstPlan,
                              const THaltestellen& haltestellen, const TLinienliste* linienliste) {
    return HStPlanVorlageErsetzen(hstPlan.QRCodeText, hst, mast, linie, verkehrsmittel, externeLinie,
                                  haltestellen, linienliste);
}

bool IstQRCodeURL(const std::string& text) {
    return text.find("://") != std::string::npos && text.find("htt") != std::string::npos;
}

bool HStPlanQRCodeIstLink(std::int32_t hst, const std::string& linie, int verkehrsmittel,
                          const std::string& externeLinie, const THStPlanEinstellungen& hstPlan,
                          const THaltestellen& haltestellen, const TLinienliste* linienliste) {
    // Mast 0 leaves $MAST empty. A template with $MID for a stop without a master id gives an
    // empty text, and so no link.
    return IstQRCodeURL(
        HStPlanQRCodeText(hst, 0, linie, verkehrsmittel, externeLinie, hstPlan, haltestellen, linienliste));
}

std::string TunnelplanDatei(const std::string& datenOrdner, const std::string& schluessel) {
    // The path is plain concatenation: folder "Daten\" and key "K1" give
    // "Daten\Tunnel\TunnelK1.pdf".
    return datenOrdner + "Tunnel\\Tunnel" + schluessel + ".pdf";
}

bool TunnelplanZeigen(std::int32_t nr, const THaltestellen& haltestellen, const std::string& datenOrdner,
                      bool& nichtMehrZeigen, const std::function<bool(bool&)>& pdfHinweis) {
    const THaltestelle* h = haltestellen.GetHaltestelle(nr);
    // A missing stop and an empty key give the same message.
    if (!h || h->Tunnelplan.empty()) {
        MyMessageDlg(
            "Der Haltestelle " + NameMitNummer(nr, haltestellen) + " ist kein Tunnelplan zugeordnet.",
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    const std::string datei = TunnelplanDatei(datenOrdner, h->Tunnelplan);
    // The file is checked before the notice, so the user is never asked about a plan that cannot
    // be shown.
    if (!DateiExistiert(datei)) {
        MyMessageDlg(
            "Für die Haltestelle " + NameMitNummer(nr, haltestellen) + " ist kein Tunnelplan verfügbar.",
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // The notice is skipped once nichtMehrZeigen is set or when no callback is given. The callback
    // receives the flag so its check box can set it, and a false answer opens nothing.
    if (!nichtMehrZeigen && pdfHinweis && !pdfHinweis(nichtMehrZeigen)) return false;
    return OeffnenMitMeldung(datei, "Der Tunnelplan");
}
