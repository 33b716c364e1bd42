/*
 * Works out which stop-dependent commands of the timetable window are enabled, and their captions,
 * for one stop row. MenuZustaendeBerechnen fills one TMenuZustaende in four steps: outputs, stop
 * information, area map and QR code. Each step reads the plan row, the environment record and the
 * global stop, equipment and line lists. Invalid rows and absent settings leave the affected
 * commands disabled rather than failing. HStPlanZeigenFehler separately gives the message that
 * blocks the on-screen stop timetable.
 */
#include "timetable_window/fenster/FahrplanMenuZustaende.h"

#include "settings/ablage/Versionsdaten.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/haltestelle/HStLinks.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenAusstattungen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

// Only the first "%s" is replaced, and a template without one comes back unchanged.
// "&Umgebungsplan (%s)" with "Link zu X" gives "&Umgebungsplan (Link zu X)".
std::string VorlageFormatieren(const std::string& vorlage, const std::string& text) {
    std::string ergebnis = vorlage;
    const std::size_t p = ergebnis.find("%s");
    if (p != std::string::npos) ergebnis.replace(p, 2, text);
    return ergebnis;
}

// Needs the settings, the stop list and a valid row. A shown stop number below 1 counts as no
// stop, and an empty URL as no address.
bool UmgebungsplanVorhanden(const TLinienPlan& plan, int hst, const TStadtplanEinstellungen* stadtplan) {
    if (!stadtplan || !Haltestellen || hst < 1 || hst > plan.GetHStAnz()) return false;
    const std::int32_t nr = plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)];
    return nr >= 1 && !UmgebungsplanURL(nr, plan.VMittel, *Haltestellen, *stadtplan).empty();
}

namespace {

bool HStGueltig(const TLinienPlan& plan, int hst) {
    return hst >= 1 && hst <= plan.GetHStAnz();
}

// The line outputs: stop timetables where passengers board, the rest for regular traffic days.
void AusgabenZustaende(const TLinienPlan& plan, int hst, const TMenuZustandUmgebung& u, TMenuZustaende& z) {
    const bool gueltig = HStGueltig(plan, hst);
    // Stop timetables require that passengers can board at this row.
    z.HStPlan = gueltig && plan.EinstiegMoglich(hst);
    z.DruckablageDrucken = u.DruckablageDrucken;
    // Regular means types 1 to 6. Book-form printing also allows type 8.
    z.Regulaer = gueltig && plan.VTag >= 1 && plan.VTag <= 6;
    z.Buchfahrplan = z.Regulaer || plan.VTag == 8;
    // Tariff points need a regular type plus at least one of three export switches in the version
    // data.
    z.Tarifpunkte =
        z.Regulaer && u.Version && (u.Version->RURAusgabe || u.Version->QKBAusgabe || u.Version->ZOLAAusgabe);
    // The short and long parts are joined by "|", and each carries the printer description.
    z.HStPlanDruckenHinweis = "Haltestellenfahrplan drucken" + u.Druckerbeschreibung + "|" +
                              "Druckt ohne Druckerdialog einen Haltestellenfahrplan aus" +
                              u.Druckerbeschreibung;
}

// The stop's information, equipment and plans.
void HaltestellenZustaende(const TLinienPlan& plan, int hst, TMenuZustaende& z) {
    const bool gueltig = HStGueltig(plan, hst);
    // Row 0 is only a placeholder index for invalid rows; the stop numbers are then 0 and every
    // lookup below is skipped.
    const auto h = static_cast<std::size_t>(gueltig ? hst : 0);
    const std::int32_t gezeigt = gueltig ? plan.ZugeordneteHStNummer[h] : 0;
    const std::int32_t such = gueltig ? plan.HStNummer[h] : 0;
    z.HStLinienInfo = gueltig;
    // Enabled only when the equipment list has an entry for the shown stop on the plan's line.
    z.HStAusstattung = gueltig && HaltestellenAusstattungen &&
                       HaltestellenAusstattungen->IndexOfHStLinie(gezeigt, plan.Linie) >= 0;
    z.HStAusstattungText = HStAusstattungVorlage;
    // The caption gains the cleaned stop name only when the command is enabled.
    if (z.HStAusstattung && Haltestellen)
        z.HStAusstattungText += " " + HaltestellenNameBereinigen(Haltestellen->GetName(gezeigt), 1);
    const THaltestelle* gezeigteHSt =
        gueltig && Haltestellen ? Haltestellen->GetHaltestelle(gezeigt) : nullptr;
    const THaltestelle* suchHSt = gueltig && Haltestellen ? Haltestellen->GetHaltestelle(such) : nullptr;
    z.Zugangsplan = gezeigteHSt && !gezeigteHSt->Zugangsplan.empty();
    z.Tunnelplan = gezeigteHSt && !gezeigteHSt->Tunnelplan.empty();
    // Access and tunnel plans belong to the shown stop, while the departure-areas plan belongs to
    // the searched stop.
    z.AbBereichePlan = suchHSt && !suchHSt->AbfahrtsbereichePlan.empty();
}

// The area map: its provider in the captions, enabled where the stop has an address.
void UmgebungsplanZustaende(const TLinienPlan& plan, int hst, const TMenuZustandUmgebung& u,
                            TMenuZustaende& z) {
    // The provider appears in the captions only when the settings hold an address. Otherwise the
    // captions say "kein Anbieter gewählt" and the command stays disabled.
    if (u.Stadtplan && !u.Stadtplan->Adresse.empty()) {
        const std::string anbieter = "Link zu " + u.Stadtplan->HostName();
        z.UmgebungsplanText = VorlageFormatieren(UmgebungsplanMenuVorlage, anbieter);
        z.UmgebungsplanHinweis = VorlageFormatieren(UmgebungsplanHinweisVorlage, anbieter);
        z.Umgebungsplan = UmgebungsplanVorhanden(plan, hst, u.Stadtplan);
    } else {
        z.UmgebungsplanText = VorlageFormatieren(UmgebungsplanMenuVorlage, "kein Anbieter gewählt");
        z.UmgebungsplanHinweis = VorlageFormatieren(UmgebungsplanHinweisVorlage, "kein Anbieter gewählt");
    }
    // Copying the link follows the command itself, so it must come after Umgebungsplan is set.
    z.UmgebungsplanLinkKopieren = z.Umgebungsplan;
}

// The QR code of the stop timetable: enabled where it is a link.
void QRCodeZustaende(const TLinienPlan& plan, int hst, const TMenuZustandUmgebung& u, TMenuZustaende& z) {
    const std::int32_t gezeigt =
        HStGueltig(plan, hst) ? plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] : 0;
    // Enabled only for a valid row with QR settings that hold a text, a stop list, and a code that
    // HStPlanQRCodeIstLink reports as a link.
    const bool qr = HStGueltig(plan, hst) && u.HStPlan && !u.HStPlan->QRCodeText.empty() && Haltestellen &&
                    HStPlanQRCodeIstLink(gezeigt, plan.Linie, plan.VMittel, plan.ExtLinie, *u.HStPlan,
                                         *Haltestellen, Linienliste);
    const std::string qrText =
        qr ? "Link zu " + u.HStPlan->QRCodeHostName() : std::string("keine URL angegeben");
    z.QRCode = qr;
    z.QRCodeText = VorlageFormatieren(QRCodeMenuVorlage, qrText);
    z.QRCodeHinweis = VorlageFormatieren(QRCodeHinweisVorlage, qrText);
    // Copying the QR link stays enabled in every case.
    z.QRCodeLinkKopieren = true;
}

}  // namespace

// Each step writes its own fields of z, so no step overwrites another.
TMenuZustaende MenuZustaendeBerechnen(const TLinienPlan& plan, int hst, const TMenuZustandUmgebung& u) {
    TMenuZustaende z;
    AusgabenZustaende(plan, hst, u, z);
    HaltestellenZustaende(plan, hst, z);
    UmgebungsplanZustaende(plan, hst, u, z);
    QRCodeZustaende(plan, hst, u, z);
    return z;
}

std::string HStPlanZeigenFehler(const TLinienPlan& plan, int hst) {
    // The type check comes first. Only types 1 to 3 allow an on-screen stop timetable, and the
    // message lists their configured short names.
    if (plan.VTag < 1 || plan.VTag > 3)
        return "Aus diesem Verkehrstag heraus kann kein Haltestellenfahrplan erstellt werden. Wählen Sie "
               "dazu einen "
               "normalen Verkehrstag (" +
               VerkehrstagKurzname(1, ErweiterteEinstellungen) + ", " +
               VerkehrstagKurzname(2, ErweiterteEinstellungen) + " oder " +
               VerkehrstagKurzname(3, ErweiterteEinstellungen) + ").";
    // The "\r" breaks the message into two lines.
    if (hst < 1 || hst > plan.GetHStAnz() || !plan.EinstiegMoglich(hst))
        return "Für diese Haltestelle kann kein\rFahrplan angezeigt werden.";
    return {};
}
