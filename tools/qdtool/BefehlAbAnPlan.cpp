// qdtool abanplan DIR STOP (--vtage 1,2,3 | --datum d.m.yyyy) [--ankunft] [--ueber STOP] [--pdf FILE]: the
// departure and arrival plan of a stop built as the program builds it with the plan settings' defaults:
// one line per entry (time, kind, line key, origin, destination, footnotes), for the traffic-day types or
// for one calendar day; --ueber keeps the trips via a stop; --pdf also prints the departure plan (the
// arrival plan with --ankunft) into a PDF file, with the program's symbol fonts; --haeufigkeit writes the
// stop's service frequencies (default settings) into a CSV file as the plan window writes it.
#include <QtGui/QGuiApplication>
#include <cmath>
#include <memory>
#include <string>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Zeittexte.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "line_outputs/abanplan/AbAnPlanPdf.h"
#include "line_outputs/bedienung/HStBedienungshaufigkeiten.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/BefehlsOptionen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"
#include "tools/qdtool/ZeichenAnwendung.h"

namespace {

// Stop numbers of 0 or less print "-". Other names are shown in the form
// HaltestellenNameBereinigen gives with 1.
std::string Name(std::int32_t nr) {
    return nr > 0 ? HaltestellenNameBereinigen(Haltestellen->GetName(nr), 1) : std::string("-");
}

// A print progress that drops every message and never cancels, so the PDF print runs through
// without a window.
class TStilleFortschritt : public TDruckFortschritt {
public:
    void MeldungSetzen(const std::string&) override {}
    bool IstAbgebrochen() const override { return false; }
};

}  // namespace

int BefehlAbAnPlan(const TBefehlsArgumente& argumente) {
    TBefehlsOptionen optionen(argumente);
    std::string pdf, haeufigkeit, vtageText, datumText, ueberText;
    // All options are taken from the arguments before Rest(), so only DIR and STOP remain.
    optionen.Wert("--pdf", pdf, false);
    optionen.Wert("--haeufigkeit", haeufigkeit, false);
    optionen.Wert("--vtage", vtageText, false);
    optionen.Wert("--datum", datumText, false);
    optionen.Wert("--ueber", ueberText, false);
    const bool ankunft = optionen.Schalter("--ankunft");
    const TBefehlsArgumente& a = optionen.Rest();
    if (a.size() != 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    // Exactly one of the two options is required: both empty or both given are rejected alike.
    if (vtageText.empty() == datumText.empty()) throw EAufrufFehler("Entweder --vtage oder --datum angeben.");

    // The system is loaded before any stop argument is resolved, since HaltestelleArgument looks
    // up names in the global Haltestellen.
    const TSystemLaden system(a[0]);
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    TAbAnPlanDaten daten;
    daten.HSt = HaltestelleArgument(*Haltestellen, a[1]);
    // With --ueber, the plan keeps only the trips via this second stop.
    if (!ueberText.empty()) daten.Uber1 = HaltestelleArgument(*Haltestellen, ueberText);
    if (!vtageText.empty()) {
        try {
            daten.VTage.SetCommaText(vtageText);
        } catch (const std::exception&) {
            throw EAufrufFehler("--vtage erwartet Verkehrstage wie 1,2,3.");
        }
        // Every listed day type must lie in 1..6; for example, "1,7" is rejected with the whole
        // text in the message.
        for (int i = 0; i < daten.VTage.Count(); ++i)
            if (daten.VTage[i] < 1 || daten.VTage[i] > 6) throw EAufrufFehler("Ungültiger Verkehrstag: " + vtageText);
        // A list that parses to nothing is rejected as well.
        if (daten.VTage.IsEmpty()) throw EAufrufFehler("--vtage erwartet Verkehrstage wie 1,2,3.");
    } else {
        daten.AllgTag = false;
        // floor drops any time of day, so the plan covers the whole calendar day.
        daten.Datum = std::floor(DatumAusText(datumText));
        // The trip day is cleared, then given the date and the following date, before the calendar
        // is read for it.
        daten.Fahrttag->Clear();
        daten.Fahrttag->Datum = daten.Datum;
        daten.Fahrttag->FolgeDatum = daten.Datum + 1;
        TPlanerUmgebung umgebung;
        // AusKalenderLaden needs a planner environment bound to the loaded system in order to read
        // its calendar.
        PlanerUmgebungBinden(umgebung);
        daten.Fahrttag->AusKalenderLaden(umgebung);
        // The calendar's day type for that date becomes the single day type the plan is built for.
        daten.VTage.Add(daten.Fahrttag->VTag);
    }

    TAbAnPlan plan;
    // The day types travel both inside daten and as the second argument.
    plan.Erstellen(daten, daten.VTage);
    AusgabeZeile("Ab-/Anplan " + Haltestellen->GetName(daten.HSt) + " [" + std::to_string(daten.HSt) + "], " +
                 std::to_string(plan.Count()) + " Einträge" + (plan.UberText.empty() ? "" : " " + plan.UberText));
    for (int i = 0; i < plan.Count(); ++i) {
        const TAbAnPlanEintrag* e = plan.Eintrag(i);
        std::string fussnoten;
        // Up to four footnote numbers, taking only positive ones. For example, 0, 12, 0, 7 gives "
        // (12,7)".
        for (std::int32_t fn : {e->LinienFussnote, e->Fussnote1, e->Fussnote2, e->HStFussnote()})
            if (fn > 0) fussnoten += (fussnoten.empty() ? " (" : ",") + std::to_string(fn);
        if (!fussnoten.empty()) fussnoten += ")";
        // The time is padded to five characters so the columns line up; e->Art is printed as its
        // number.
        AusgabeZeile(LinksAuffuellen(UhrzeitZuText(e->Zeit, true, true), 5) + " " + std::to_string(e->Art) + " T" +
                     std::to_string(e->VTag) + " " + e->LinieRichtung + " von " + Name(e->HerkunftNr) + " nach " +
                     Name(e->ZielNr) + fussnoten);
    }
    // The frequencies are counted from the plan already built, with default settings, and saved as
    // CSV.
    if (!haeufigkeit.empty()) {
        const THStBedienungshaufigkeitenEinstellungen einstellungen;
        THStBedienungshaufigkeiten zaehlung;
        zaehlung.Zaehlen(plan, einstellungen);
        zaehlung.CSVSpeichern(haeufigkeit);
        AusgabeZeile("Bedienungshäufigkeit: " + haeufigkeit + " (" + std::to_string(zaehlung.Count()) +
                     " Intervalle, höchstens " + std::to_string(zaehlung.MaxWert()) + ")");
    }
    if (!pdf.empty()) {
        // The drawing application object stays alive to the end of this block. The program's fonts
        // are loaded before the PDF printer is created.
        const auto anwendung = QdToolZeichenAnwendung();
        ProgrammSchriftenLaden();
        TAbAnPlanPdf drucker(pdf);
        TStilleFortschritt fortschritt;
        // --ankunft only chooses which plan goes into the PDF; the text listing above is the same
        // either way.
        plan.Drucken(drucker, fortschritt, ankunft ? TAbAnPlan::Ankunftplan : TAbAnPlan::Abfahrtplan);
        AusgabeZeile("PDF: " + pdf + " (" + std::to_string(drucker.Seiten()) + " Seiten, " + drucker.Titel() + ")");
    }
    return 0;
}
