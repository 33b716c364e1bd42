// The parts of the online timetable page that the other formats do not have: the navigation heading (day
// and direction buttons, validity, line symbol, route and operators), the map link of a stop row and the
// footer of the timetable web site.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/druck/EnhString.h"
#include "foundation/druck/Farben.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/HtmlKodieren.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Fahrplanperiode.h"
#include "fares/VerkehrsunternehmenInfo.h"
#include "line_outputs/buchexport/BuchplanExport.h"
#include "line_outputs/buchexport/FussnotenZeichen.h"
#include "line_outputs/buchexport/LinienSymbolHtml.h"
#include "line_outputs/buchexport/OnlineSeitenDaten.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/ablage/Webadressen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/haltestelle/HStLinks.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

namespace {

// A text for a query parameter: letters, digits and "-_.~" stay, every other byte becomes %XX.
std::string BoProzentKodieren(const std::string& text) {
    // Upper-case hex digits, indexed by a 4-bit value; the percent-encoding below takes two
    // lookups per escaped byte.
    static constexpr char Ziffern[] = "0123456789ABCDEF";
    std::string ergebnis;
    for (char c : text) {
        // The byte is read as unsigned so that bytes above 127 compare as 128 to 255 and shift to
        // a high nibble of 8 to 15; a negative char would index outside the digit table.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
            b == '_' || b == '.' || b == '~') {
            ergebnis += c;
        } else {
            // An escaped byte becomes three characters: a space (32) gives b >> 4 = 2 and b & 15 =
            // 0, so "%20".
            ergebnis += '%';
            ergebnis += Ziffern[b >> 4];
            ergebnis += Ziffern[b & 15];
        }
    }
    return ergebnis;
}

// Picks the key of a traffic day's button picture: days 1 and 4 give "MoFr", 2 and 5 give "Sa",
// and every other value, zero and negatives included, gives "So".
std::string BoTagesSchluessel(int vtag) {
    switch (vtag) {
        case 1:
        case 4:
            return "MoFr";
        case 2:
        case 5:
            return "Sa";
        default:
            return "So";
    }
}

// The transport-mode pictures of the site, by mode 1 to 13.
std::string BoVerkehrsmittelBild(int vmittel) {
    // The list is ordered by mode, so mode n is entry n - 1.
    static constexpr const char* Bilder[] = {"UBahn",     "SBahn",      "ABahn",    "RBahn",    "Strab",
                                             "ZizevAdo",  "SchnellBus", "Alster",   "Fahre",    "DididiVav",
                                             "StadtBus",  "NachtBus",   "Bus"};
    // A mode outside 1 to 13 gives an empty name, and OnlineUeberschrift then writes no mode
    // picture.
    return vmittel >= 1 && vmittel <= 13 ? Bilder[vmittel - 1] : "";
}

// The background colour name of a transport mode's symbol when its colour has no name.
std::string BoStandardFarbName(int vmittel) {
    // Modes 5 and 7 and every value not listed fall to "Rot"; mode 14 has a colour here but no
    // picture above.
    switch (vmittel) {
        case 1:
            return "Blau";
        case 2:
            return "Grun";
        case 3:
        case 4:
            return "Schwarz";
        case 6:
        case 10:
        case 11:
        case 12:
        case 13:
            return "Violett";
        case 8:
        case 9:
            return "Zyan";
        case 14:
            return "Grau";
        default:
            return "Rot";
    }
}

// Without the global colour table the given default name is returned unchanged.
std::string BoFarbName(std::int32_t id, const std::string& standard) {
    return ::FarbTabellen ? ::FarbTabellen->FarbText(id, standard) : standard;
}

// The symbol of a line from the line list's colours and form, or the name in a large font.
std::string BoLinienSymbol(const std::string& linie, int vmittel, const std::string& standardFarbe,
                           const std::string& ersatzName) {
    // The ids start at zero, so the colour lookups below get zero for anything the call leaves
    // unset.
    std::int32_t farbe = 0, farbe2 = 0, form = 0;
    LinienFarbIdsMitVerkehrsmittel(linie, vmittel, farbe, farbe2, form);
    const std::string symbol = LinienSymbolHtml(LinienSymbolArt(form), linie, BoFarbName(farbe, standardFarbe),
                                                form > 9, BoFarbName(farbe2, "Weiss"));
    // An empty symbol falls back to the HTML-encoded substitute name in a size-6 font, so the
    // heading always shows something for the line.
    return symbol.empty() ? "<FONT size=6>" + HtmlKodieren(ersatzName, false) + "</FONT>" : symbol;
}

std::string BoZweistellig(int n) {
    // Pads to two digits for the creation time: 7 gives "07", 12 stays "12".
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// Writes a three-cell table (buttons, validity, site picture), the line text with its search link,
// a second table with symbols, route and operators, and then the line hints. Each fixed tag gets
// its own line, while content is gathered with Anhaengen on the open line.
void TBuchplanExport::OnlineUeberschrift() {
    for (const char* z : {"<table width=100%>", "<tr>", "<td valign=middle>"}) ZeileBeenden(z);
    // Without the global timetable every day button and the direction button are written in their
    // disabled form.
    const TGesamtfahrplan* gesamt = ::Gesamtfahrplan;
    const std::string seite = HtmlAttributKodieren(B.LinienSchluessel);
    // One button per traffic day 1 to 3. A day with a plan for this line links to "./<line
    // key>-<day>.htm"; a day without one gets the disabled picture and a "kein Betrieb" title.
    for (int n = 1; n <= 3; ++n) {
        const std::string name = VerkehrstagName(n, ::ErweiterteEinstellungen);
        const std::string k = BoTagesSchluessel(n);
        if (gesamt && gesamt->LinienPlanVorhanden(B.LinienSchluessel, n))
            ZeileBeenden("<a href=\"./" + seite + "-" + std::to_string(n) + ".htm\"><img src=\"../symbols/Btn" +
                         k + ".png\" alt=\"" + HtmlAttributKodieren(name) + "\" title=\"" + HtmlAttributKodieren(name) +
                         "\" /></a>&nbsp;");
        else
            ZeileBeenden("<img src=\"../symbols/Btn" + k + "Disabled.png\" alt=\"" + HtmlAttributKodieren(name) +
                         "\" title=\"" + HtmlAttributKodieren(name + " kein Betrieb in dieser Richtung") + "\" />&nbsp;");
    }
    const std::string richtung = LinienRichtung(B.LinienSchluessel);
    // Only the directions "R" and "H" have a counterpart; for any other direction the key stays
    // empty and the direction button is disabled. Example: for direction "H" the target is the
    // line without direction plus "R", linked as "./<that key>-<VTag>.htm".
    const std::string andere = richtung == "R" ? "H" : richtung == "H" ? "R" : "";
    const std::string gegen = LinieOhneRichtung(B.LinienSchluessel) + andere;
    if (!andere.empty() && gesamt && gesamt->LinienPlanVorhanden(gegen, B.VTag))
        ZeileBeenden("<a href=\"./" + HtmlAttributKodieren(gegen) + "-" + std::to_string(B.VTag) +
                     ".htm\"><img src=\"../symbols/BtnRichtung.png\" alt=\"Richtung\" title=\"Andere "
                     "Richtung\" /></a>");
    else
        ZeileBeenden(
            "<img src=\"../symbols/BtnRichtungDisabled.png\" alt=\"Richtung\" title=\"F&auml;hrt an diesem Tag "
            "nur in eine Richtung\" />");
    // The list, help and product links are fixed and written regardless of the data.
    ZeileBeenden(
        "&nbsp;<a href=\"../inhalt.htm\"><img src=\"../symbols/BtnLinien.png\" alt=\"Linien\" "
        "title=\"Linienverzeichnis\" /></a>");
    ZeileBeenden(
        "&nbsp;<a href=\"../hilfe.htm\"><img src=\"../symbols/BtnHilfe.png\" alt=\"Hilfe\" title=\"Hinweise "
        "zur Benutzung\" /></a>");
    ZeileBeenden(std::string("&nbsp;<a href=\"") + ProduktHomepage +
                 "\" target=_top><img src=\"../symbols/BtnQuorada.png\" alt=\"Quorada\" title=\"Zur "
                 "Quorada-Homepage\" /></a>");
    ZeileBeenden("</td>");
    ZeileBeenden("<td align=center valign=middle>");
    // The span is only appended, so it shares a line with the period name that the next call ends.
    Anhaengen("<span class=\"gzeit\">");
    // The period key "XXX" is handled as a special timetable without a validity period and gets
    // the red notice instead of dates.
    if (B.Fahrplanperiode != "XXX") {
        const std::string art = FahrplanperiodeName(FahrplanperiodeArt(B.Fahrplanperiode));
        // The ", " separator is added only to a non-empty period name; an empty name just ends the
        // open line.
        ZeileBeenden(Kodieren(art.empty() ? art : art + ", "));
        // Both dates start at zero, so the range is written only when the calendar gives two
        // positive dates; otherwise the period key itself is shown.
        TDateTime von = 0, bis = 0;
        if (::QuoradaKalender) {
            try {
                ::QuoradaKalender->GeltungszeitraumErmitteln(B.Fahrplanperiode, von, bis);
            } catch (const EQdException&) {
                // An unreadable calendar leaves the period key standing for the dates.
                von = bis = 0;
            }
        }
        Anhaengen(KodierenMitLeerzeichen(von > 0 && bis > 0 ? KurzDatumText(von) + " bis " + KurzDatumText(bis)
                                                            : B.Fahrplanperiode));
    } else {
        Anhaengen("<span style=\"color:#DC2A3C\">" + Kodieren("Besonderer Fahrplan, ") + "<br />" +
                  Kodieren("kein Gültigkeitszeitraum angegeben") + "</span>");
    }
    ZeileBeenden("</span>");
    // The site data supplies the start page, title picture and its texts for the right-hand cell.
    const TOnlineSeitenDaten& site = OnlineSeitenDaten();
    ZeileBeenden("</td>");
    ZeileBeenden("<td align=right valign=middle>");
    ZeileBeenden("<a href=\"" + HtmlAttributKodieren(site.StartSeite) + "\" target=_top><img src=\"" +
                 HtmlAttributKodieren(site.TitelBild) + "\" alt=\"" + HtmlAttributKodieren(site.TitelAlt) + "\" title=\"" +
                 HtmlAttributKodieren(site.TitelTitel) + "\" /></a>");
    for (const char* z : {"</td>", "</tr>", "</table>"}) ZeileBeenden(z);
    // The query parameter is percent-encoded, and its separator written as the entity it must be.
    ZeileBeenden("Linie <b>" + Kodieren(B.ExtLinie) + ": </b><a href=\"../liniensuche.php?linie=" +
                 BoProzentKodieren(B.ExtLinie) + "&amp;aez=1\">weitere Fahrpläne</A>");
    for (const char* z : {"<hr size=3 noshade />", "<table width=100%>", "<tr>", "<td>"}) ZeileBeenden(z);
    // The mode picture, line symbols and feature pictures are gathered on this indented line,
    // which the picture string ends.
    Anhaengen("  ");
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    const std::string bild = BoVerkehrsmittelBild(B.VMittel);
    // The mode picture needs editor settings, their option switched on, and a mode from 1 to 13.
    if (e && e->BuchplanVMSymbole && !bild.empty()) {
        const std::string m = HtmlAttributKodieren(std::string(VerkehrsmittelNamen[static_cast<std::size_t>(B.VMittel)]));
        Anhaengen("<img src=\"../symbols/" + bild + ".png\" alt=\"" + m + "\" title=\"Verkehrsmittel " + m +
                  "\" />&nbsp;");
    }
    // The main symbol uses the mode's default colour name and falls back to the external line
    // name.
    Anhaengen(BoLinienSymbol(B.Linie, B.VMittel, BoStandardFarbName(B.VMittel), B.ExtLinie));
    // Each associated line gets its own symbol, and only the first is preceded by "mit". A zero
    // mode takes the book's mode, and the default colour is "Rot".
    for (int q = 0; q < B.FahrtAttrLinien.Count(); ++q) {
        const TBuchplanFahrtAttrLinie& paar = *B.FahrtAttrLinien[q];
        Anhaengen("&nbsp;");
        if (q == 0) Anhaengen("&nbsp;<FONT size=4><sup>mit</sup>&nbsp;</FONT>");
        Anhaengen(BoLinienSymbol(paar.Linie, paar.VMittel ? paar.VMittel : B.VMittel, "Rot", paar.Linie));
    }
    Anhaengen("&nbsp;&nbsp;&nbsp;");
    const TLinienMerkmale* merkmale = ::LinienMerkmale;
    std::string bilder;
    // The low-floor picture also needs B.MobHinweise; the bicycle and WLAN pictures depend only on
    // the line's features.
    if (merkmale && B.MobHinweise && merkmale->HatMerkmal(B.Linie, 1))
        bilder += "&nbsp;&nbsp;<img src=\"../symbols/Niederflur_96px.png\" style=\"height:3ex\" "
                  "alt=\"Niederflurlinie\" title=\"Niederflurlinie\" />";
    if (merkmale && merkmale->HatMerkmal(B.Linie, 4))
        bilder += "&nbsp;&nbsp;<img src=\"../symbols/Fahrrad_96px.png\" style=\"height:3ex\" "
                  "alt=\"Fahrradmitnahme\" title=\"Fahrradmitnahme möglich, Beförderungsbedingungen und "
                  "Sperrzeiten beachten\" />";
    if (merkmale && merkmale->HatMerkmal(B.Linie, 16))
        bilder += "&nbsp;&nbsp;<img src=\"../symbols/WLAN_96px.png\" style=\"height:3ex\" alt=\"WLAN\" "
                  "title=\"WLAN in den Fahrzeugen\" />";
    // The line is ended even when no feature picture was added.
    ZeileBeenden(bilder);
    ZeileBeenden("</td>");
    ZeileBeenden("<td width=100% align=center class=\"verlauf\">");
    Anhaengen("  ");
    Anhaengen(B.Verlauf.AlsText(F, true));
    // Only the new online format shows the line footnote in red below the route. A missing
    // footnote writes an empty text.
    if (F == BuchFormatHTMLOnlineNeu && B.LinienFussnote > 0 && ::Fussnoten) {
        const TFussnote* f = ::Fussnoten->FussnoteOderStandard(B.LinienFussnote);
        Anhaengen("<BR /><b><span style=\"color:" + FarbeZuHexKlein(PaletteRGB(230, 36, 36)) + "\">" +
                  Kodieren(Klartext(f ? f->GetSpecTextOderText() : std::string())) + "</SPAN></b>");
    }
    // Ends the route line; its cell tag follows on its own line.
    ZeileBeenden();
    ZeileBeenden("</td>");
    ZeileBeenden("<td align=right valign=middle class=\"linvu\">");
    std::vector<const TVerkehrsunternehmen*> unternehmen;
    // A missing line list or operator list leaves the operator list empty, and only the label is
    // written.
    const TMyStringList* codes =
        ::Linienliste ? ::Linienliste->VerkehrsunternehmenDerLinie(B.Linie) : nullptr;
    if (codes && ::VerkehrsunternehmenListe)
        for (int i = 0; i < codes->Count(); ++i)
            if (const TVerkehrsunternehmen* vu = ::VerkehrsunternehmenListe->FindVU((*codes)[i]))
                unternehmen.push_back(vu);
    // The operators are sorted by their VU field; a stable sort keeps the line list's order among
    // equal keys.
    std::stable_sort(unternehmen.begin(), unternehmen.end(),
                     [](const TVerkehrsunternehmen* a, const TVerkehrsunternehmen* b) { return a->VU < b->VU; });
    std::string liste;
    for (const TVerkehrsunternehmen* vu : unternehmen) {
        // Entries are joined by ",&nbsp;" so the list does not wrap inside a separator.
        if (!liste.empty()) liste += ",&nbsp;";
        const std::string adresse = HomepageAdresse(vu->WWW);
        const std::string abk = "<b>" + Kodieren(vu->ABK) + "</b>";
        if (adresse.empty()) {
            liste += abk;
        } else {
            // The scheme is cut off and the link is always written with https.
            const std::string host = adresse.substr(adresse.find("://") + 3);
            liste += "<a href=\"https://" + HtmlAttributKodieren(host) + "\" title=\"" + HtmlAttributKodieren(vu->NAME) +
                     "\" target=_new>" + abk + "</a>";
        }
    }
    ZeileBeenden("  <span style=\"font-size:10pt\">Verkehrsunternehmen: </span>" + liste);
    for (const char* z : {"</td>", "</tr>", "</table>"}) ZeileBeenden(z);
    // The hints are italic; "<br />" ends every hint but the last, so the last stays on the open
    // line for the caller to continue.
    for (int i = 0; i < B.KHinweise.Count(); ++i) {
        Anhaengen("<i>" + Kodieren(Klartext(B.KHinweise[i])) + "</i>");
        if (i + 1 < B.KHinweise.Count()) ZeileBeenden("<br />");
    }
}

// Builds the map link of stop row i from its stop number. The URL stays empty when the settings or
// the stop list are missing, and a picture marked as having no map is written instead.
std::string TBuchplanExport::Kartenlink(int i) const {
    std::string url;
    const TStadtplanEinstellungen* stadtplan =
        ::QuoradaEinstellungen ? &::QuoradaEinstellungen->Stadtplan() : nullptr;
    if (stadtplan && ::Haltestellen)
        url = UmgebungsplanURL(B.HStNummern[static_cast<std::size_t>(i)], B.VMittel, *::Haltestellen, *stadtplan);
    // The new online format wraps the picture in classed spans with the 96px pictures. The other
    // formats write a fixed 9 by 10 picture followed by a space.
    if (F == BuchFormatHTMLOnlineNeu) {
        if (url.empty())
            return "<span class=\"Stadtplan\"><img class=\"StadtplanGrafik\" src=\"../symbols/StadtplanGrau_96px.png\" "
                   "border=0 title=\"Kein Umgebungsplan verfügbar\" alt=\"P\" /></span>";
        // The map host is read here only when the URL is non-empty, and the URL is set only when
        // the map settings exist.
        return "<span class=\"Stadtplan\"><a href=\"" + HtmlAttributKodieren(url) +
               "\" target=_new><img class=\"StadtplanGrafik\" src=\"../symbols/Stadtplan_96px.png\" border=0 "
               "title=\"" +
               HtmlAttributKodieren("Umgebungsplan (Link zu " + stadtplan->HostName() + ")") + "\" alt=\"P\" /></a></span>";
    }
    if (url.empty())
        return "<img src=\"../symbols/Link_UmgebungsplanNichtVerfugbar.png\" width=9 height=10 border=0 "
               "title=\"Kein Umgebungsplan verfügbar\" alt=\"P\" /> ";
    return "<a href=\"" + HtmlAttributKodieren(url) +
           "\" target=_new><img src=\"../symbols/Link_Umgebungsplan.png\" width=9 height=10 border=0 title=\"" +
           HtmlAttributKodieren("Umgebungsplan (Link zu " + stadtplan->HostName() + ")") + "\" alt=\"P\" /></a> ";
}

// Writes the whole footer paragraph as one line: a coloured contact note with the site's output
// clause, the disclaimer, the source and imprint links, and the creation time with the publisher
// hint.
void TBuchplanExport::OnlineFusszeile() {
    const TOnlineSeitenDaten& site = OnlineSeitenDaten();
    const double jetzt = JetztDatumZeit();
    int stunde = 0, minute = 0, sekunde = 0, milli = 0;
    // The current time is split into hour and minute for the stamp; the date part comes from the
    // whole days of the same value.
    ZeitZerlegen(jetzt, stunde, minute, sekunde, milli);
    const std::string erstellt =
        DatumZuText(std::floor(jetzt)) + " " + BoZweistellig(stunde) + ":" + BoZweistellig(minute);
    ZeileBeenden(
        "<p class=\"kleingedrucktes\" style=\"margin-top:0;padding-top:0\"><span style=\"color:" +
        FarbeZuHexKlein(PaletteRGB(26, 74, 230)) +
        "\">Bei Fragen zu dieser Linie (Fahrplan, Tarife, Fundsachen, Beschwerden, Reservierungen usw.) "
        "wenden Sie sich bitte an das oben rechts angegebene Verkehrsunternehmen" +
        Kodieren(site.AusgabeKlausel(::Versionsdaten.get())) + ".</SPAN><BR />" +
        "Alle Angaben ohne Gewähr. Änderungen vorbehalten. Dargestellt ist der Regelfahrplan. "
        "Änderungen im Schülerverkehr in Anpassung an die Stundenpläne sowie am letzten Schultag vor und am "
        "ersten Schultag nach den Ferien und an beweglichen Ferientagen einzelner Schulen sind möglich. "
        "Heiligabend, Weihnachten, Silvester und Neujahr gelten auf vielen Linien Sonderfahrpläne. In den "
        "Nächten der Zeitumstellung (Anfang und Ende der Sommerzeit) gelten auf einzelnen Fahrten besondere "
        "Abfahrtszeiten.<br />" +
        "Dieser Fahrplan darf nur zur Fahrgastinformation genutzt werden. <br />" + "<a href=\"" +
        HtmlAttributKodieren(site.QuellenSeite) + "\"><b>Quellenangaben und Datenlizenzen</b></a>, <a href=\"" +
        HtmlAttributKodieren(site.ImpressumSeite) + "\" target=_top><b>Impressum und Datenschutzerklärung</b></a><br />" +
        "Erstellt am " + erstellt + Kodieren(site.HerausgeberHinweis) + "</p>");
}
