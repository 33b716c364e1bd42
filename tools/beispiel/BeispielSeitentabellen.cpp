/*
 * Derives the sample's side tables from the network and writes each with its table class's
 * SaveToFile or as raw text. Most entries hang on the first rail line with at least three stops,
 * which Zuglinie finds. When there is no such line, every file is still written, only empty or
 * header-only. ErsteLinie returns a pointer into netz.Linien, so the network must not change while
 * the writers run. SeitentabellenSchreiben calls six writers one after another, and none of them
 * reads what another wrote.
 */
#include "tools/beispiel/BeispielSeitentabellen.h"

#include <memory>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/AbBereichListe.h"
#include "timetable/haltestellen/HStAussprachen.h"
#include "timetable/kalender/AnzeigeSchultage.h"
#include "timetable/kalender/FeiertagDefs.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/linien/NachtBusNetzDateien.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"
#include "tools/beispiel/BeispielKalender.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielNetzplan.h"
#include "tools/beispiel/BeispielUmsteigen.h"

namespace {

// Scans the lines in their stored order and returns the first match, or nullptr when none matches;
// captureless lambdas convert to the function pointer passt.
const TBeispielLinie* ErsteLinie(const TBeispielNetz& netz, bool (*passt)(const TBeispielLinie&)) {
    for (const TBeispielLinie& l : netz.Linien)
        if (passt(l)) return &l;
    return nullptr;
}

// Requiring three stops keeps every route index the writers use (1, size()/2 and back()) valid and
// leaves a stop between the two ends.
const TBeispielLinie* Zuglinie(const TBeispielNetz& netz) {
    return ErsteLinie(netz, [](const TBeispielLinie& l) {
        return IstSchienenVerkehrsmittel(l.VMittel) && l.Route.size() >= 3;
    });
}

// Stop numbers are used directly as indices, so nr must be a valid index into Haltestellen.
const std::string& HaltestellenName(const TBeispielNetz& netz, int nr) {
    return netz.Haltestellen[static_cast<std::size_t>(nr)].Name;
}

// ---- boarding hints, reversals, departure areas, shortcuts, line information ----

void EinstiegsListenSchreiben(const std::string& listen, const TBeispielNetz& netz) {
    // All three lists are saved below even without a train line, and then they hold no records.
    const TBeispielLinie* zug = Zuglinie(netz);
    TEinstiegshinweise hinweise;
    TEinstiegshinweisUmdrehen umdrehen;
    TAbBereichListe bereiche;
    if (zug) {
        const std::vector<int>& route = zug->Route;
        auto ende = std::make_unique<TEinstiegshinweis>();
        ende->HST = route.back();
        ende->ORT = 'V';
        ende->AUSLIN.Add(zug->Name + "H");
        ende->EINLIN.Add("-*");
        ende->INFO = "Ausgang zur Stadt am Zuganfang";
        hinweise.Add(std::move(ende));

        // The change hint at the second stop matches lines by the mode patterns of the train and
        // of city buses, not by line name.
        auto umstieg = std::make_unique<TEinstiegshinweis>();
        umstieg->HST = route[1];
        umstieg->ORT = 'H';
        umstieg->AUSLIN.Add(VerkehrsmittelMuster(zug->VMittel));
        umstieg->EINLIN.Add(VerkehrsmittelMuster(vmStadtBus));
        umstieg->INFO = "Bushaltestelle am Zugende";
        hinweise.Add(std::move(umstieg));

        auto inaktiv = std::make_unique<TEinstiegshinweis>();
        // Kept in the file with AKT false, so the list holds one inactive record beside the two
        // active ones.
        inaktiv->AKT = false;
        inaktiv->HST = route.back();
        inaktiv->ORT = 'M';
        inaktiv->AUSLIN.Add(zug->Name);
        inaktiv->EINLIN.Add("-*");
        inaktiv->INFO = "während des Umbaus";
        hinweise.Add(std::move(inaktiv));

        // The train reverses at the middle stop of its route.
        auto wende = std::make_unique<TEinstiegshinweisUmdrehenRec>();
        wende->LINIE = zug->Name;
        for (std::size_t i = 0; i < route.size(); ++i)
            wende->HST.Add(i == route.size() / 2 ? -route[i] : route[i]);
        umdrehen.Add(std::move(wende));

        // One departure area per line at the train's first stop, towards the line's two ends.
        const int start = route.front();
        char mast = 'A';
        // Walks the line names listed at the start stop and looks each one up by name. Every
        // matching line takes the next mast letter, and once Z is used the rest are skipped, so
        // there are at most 26 areas.
        for (const std::string& linie : netz.Haltestellen[static_cast<std::size_t>(start)].Linien) {
            for (const TBeispielLinie& l : netz.Linien) {
                if (l.Name != linie || l.Route.empty() || mast > 'Z') continue;
                auto bereich = std::make_unique<TAbBereichListeRec>();
                bereich->HST = start;
                bereich->MAST = mast++;
                // Direction H when the line begins here and R otherwise, with the opposite end as
                // target. A line ending here, or passing through, gets R towards its first stop.
                bereich->LINIE = l.Name + (l.Route.front() == start ? "H" : "R");
                bereich->ZIELNR.Add(l.Route.front() == start ? l.Route.back() : l.Route.front());
                bereiche.Add(std::move(bereich));
            }
        }
    }
    hinweise.SaveToFile(listen + "EINSTEIG.LST");
    umdrehen.SaveToFile(listen + "EINHUMDR.LST");
    bereiche.SaveToFile(listen + "ABBER.LST");

    TStreckenAbkurzungen abkuerzungen;
    // LINIE1 takes the first line, LINIE2 the third, and ABKSTR lists the first three lines in
    // order; with fewer than three lines the file holds no record.
    if (netz.Linien.size() >= 3) {
        auto rec = std::make_unique<TStreckenAbkurzung>();
        rec->LINIE1 = netz.Linien[0].Name;
        rec->LINIE2 = netz.Linien[2].Name;
        for (std::size_t i = 0; i < 3; ++i) rec->ABKSTR.Add(netz.Linien[i].Name);
        abkuerzungen.Add(std::move(rec));
    }
    abkuerzungen.SaveToFile(listen + "SHORTCUT.LST");

    TLinienInfos infos;
    // Two records for the train: one with position letter K and only AH set, and a box given by
    // AL, AT, AW and AH that is limited to mast A.
    if (zug) {
        auto info = std::make_unique<TLinienInfo>();
        info->FPL.Add("H");
        info->POS = 'K';
        info->AH = 0.25;
        info->LIN.Add(zug->Name);
        info->HST.Add(zug->Route.front());
        info->TEXT = "Fahrräder im Mehrzweckabteil am Zugende";
        infos.Add(std::move(info));
        // A box placed by its position and size on the stop timetables of the first stop's mast A.
        auto box = std::make_unique<TLinienInfo>();
        box->FPL.Add("A");
        box->POS = 'A';
        box->AL = 1.5;
        box->AT = 2;
        box->AW = 6.25;
        box->AH = 1.2;
        box->LIN.Add(zug->Name);
        box->HST.Add(zug->Route.front());
        box->MAST.Add("A");
        box->TEXT = "Zugang zu Gleis 1 nur über die Unterführung";
        infos.Add(std::move(box));
    }
    infos.SaveToFile(listen + "LININFO.LST");
}

// ---- platforms ----

// GlKfg.txt, the configuration of the empty platform file tool: the train's first two stations and both
// directions of the train.
void GleiseKonfigurationSchreiben(const std::string& daten, const TBeispielNetz& netz) {
    const TBeispielLinie* zug = Zuglinie(netz);
    // Only the header row is written unless the train has two stops. Otherwise come two H rows
    // with the first two station names and two L rows for the directions H and R, all ending in
    // CRLF.
    std::string inhalt = "TYP;WERT\r\n";
    if (zug && zug->Route.size() >= 2) {
        for (std::size_t i = 0; i < 2; ++i) inhalt += "H;" + HaltestellenName(netz, zug->Route[i]) + "\r\n";
        inhalt += "L;" + zug->Name + "H\r\nL;" + zug->Name + "R\r\n";
    }
    GanzeDateiSchreiben(daten + "GlKfg.txt", inhalt);
}

// GLDAT.TXT and the one platform file it names: the train's platforms at each stop of its route, in the
// outward direction by departure windows on Monday to Friday and on weekends, in the return direction
// for any time.
void GleiseSchreiben(const std::string& daten, const TBeispielNetz& netz, int jahr) {
    // GLDAT names the single platform file, valid from 1 January of jahr to 31 December of the
    // following year, covering the sample's two calendar years.
    GanzeDateiSchreiben(daten + "GLDAT.TXT", "DATNAME;VONDAT;BISDAT\r\nGLEISE.CSV;1.1." +
                                                 std::to_string(jahr) + ";31.12." + std::to_string(jahr + 1) +
                                                 "\r\n");
    const TBeispielLinie* zug = Zuglinie(netz);
    // One string list per CSV row: two header rows and four data rows, joined by GetSemicolonText
    // at the end.
    TMyStringList kopf, unterkopf, frueh, spaet, wochenende, rueck;
    // The three fixed columns open every row; the sub-header leaves them blank.
    for (const char* text : {"Linie", "Ri", "WTag"}) {
        kopf.Add(text);
        unterkopf.Add(std::string());
    }
    if (zug) {
        // Line, direction (also in lower case) and weekdays (0: Monday to Friday; empty: every day).
        const auto anfang = [&](TMyStringList& zeile, const char* richtung, const char* tage) {
            zeile.Add(zug->Name);
            zeile.Add(richtung);
            zeile.Add(tage);
        };
        // The late window uses the lower-case direction h. The weekend row takes days 6,7, and the
        // return row leaves the day field empty, meaning every day.
        anfang(frueh, "H", "0");
        anfang(spaet, "h", "0");
        anfang(wochenende, "H", "6,7");
        anfang(rueck, "R", "");
        int gleis = 1;
        // Each stop adds three cells to every row: its name over two blanks in the header; AnZeit,
        // AbZeit and Gleis below; and in each data row an arrival cell, a departure window or
        // star, and a platform.
        for (const int hst : zug->Route) {
            kopf.Add(HaltestellenName(netz, hst));
            kopf.Add(std::string());
            kopf.Add(std::string());
            for (const char* text : {"AnZeit", "AbZeit", "Gleis"}) unterkopf.Add(text);
            const std::string g = std::to_string(gleis);
            // Outward trips get platform g from 400 to 1159, g with suffix a from 1200 to 2859,
            // and g with b at weekends. Return trips get the next number at any time.
            for (const std::string& zelle : {std::string(), std::string("400-1159"), g}) frueh.Add(zelle);
            for (const std::string& zelle : {std::string(), std::string("1200-2859"), g + "a"})
                spaet.Add(zelle);
            for (const std::string& zelle : {std::string("*"), std::string("*"), g + "b"})
                wochenende.Add(zelle);
            for (const std::string& zelle : {std::string("*"), std::string("*"), std::to_string(gleis + 1)})
                rueck.Add(zelle);
            // Cycles 1, 2, 3, 4, 1, so the fifth stop starts again at platform 1 and return
            // platforms run from 2 to 5.
            gleis = gleis % 4 + 1;
        }
    }
    std::string inhalt;
    // Empty rows are skipped. Without a train every data row is empty, so only the two three-cell
    // header rows are written.
    for (const TMyStringList* zeile : {&kopf, &unterkopf, &frueh, &spaet, &wochenende, &rueck})
        if (!zeile->IsEmpty()) inhalt += zeile->GetSemicolonText() + "\r\n";
    GanzeDateiSchreiben(daten + "GLEISE.CSV", inhalt);
}

// ---- colours ----

void FarbeHinzufuegen(TQDSFarben& tabelle, int id, const char* name, int r, int g, int b) {
    // Sets only the id, name and RGB values; records that need other fields are built by hand.
    auto farbe = std::make_unique<TQDSFarbe>();
    farbe->FARBE = id;
    farbe->NAME = name;
    farbe->R = r;
    farbe->G = g;
    farbe->B = b;
    tabelle.Add(std::move(farbe));
}

void FarbenSchreiben(const std::string& daten) {
    TFarbTabellen tabellen;
    TQDSFarben& s = tabellen.SystemFarben;
    FarbeHinzufuegen(s, 0, "Schwarz", 0, 0, 0);
    FarbeHinzufuegen(s, 8, "Grau", 128, 128, 128);
    FarbeHinzufuegen(s, 15, "Weiß", 255, 255, 255);
    FarbeHinzufuegen(s, 151, "U-Bahn", 0, 90, 170);
    FarbeHinzufuegen(s, 152, "S-Bahn", 0, 150, 70);
    FarbeHinzufuegen(s, 153, "A-Bahn", 130, 60, 150);
    // The same R-Bahn id appears in the user table below with a different colour.
    FarbeHinzufuegen(s, BeispielBenutzerFarbId, "R-Bahn", 90, 90, 90);
    FarbeHinzufuegen(s, 155, "Straßenbahn", 210, 40, 30);
    FarbeHinzufuegen(s, 157, "SchnellBus", 230, 120, 0);
    FarbeHinzufuegen(s, 158, "Schiff", 0, 120, 120);
    FarbeHinzufuegen(s, BeispielPeriodenFarbId, "Schulzeit", 255, 243, 190);
    FarbeHinzufuegen(s, 159, "Hafenfähre", 0, 120, 120);
    FarbeHinzufuegen(s, 161, "StadtBus", 0, 110, 180);
    FarbeHinzufuegen(s, 162, "NachtBus", 30, 30, 80);
    FarbeHinzufuegen(s, 164, "Fußweg", 100, 100, 100);
    FarbeHinzufuegen(s, 191, "Fernverkehr", 200, 0, 0);
    FarbeHinzufuegen(s, 193, "Schnellzug", 0, 0, 160);
    // Greyscale scheme and the fallback of every scheme: heading background, heading text, row, time text.
    FarbeHinzufuegen(s, 300, "Kopf grau", 96, 96, 96);
    FarbeHinzufuegen(s, 301, "Kopftext grau", 255, 255, 255);
    FarbeHinzufuegen(s, 302, "Zeile grau", 230, 230, 230);
    FarbeHinzufuegen(s, 303, "Zeit grau", 0, 0, 0);
    // The program's own day scheme: Monday to Friday blue, Saturday green, Sunday red, day 8 ochre.
    const struct {
        int Basis;
        const char* Name;
        int R, G, B;
    } tage[] = {{350, "Mo-Fr", 0, 70, 150},
                {360, "Sa", 0, 120, 60},
                {370, "So", 170, 20, 30},
                {380, "Tag 8", 160, 120, 0}};
    // Each day scheme takes four consecutive ids from its base: heading, white heading text, row
    // and time text.
    for (const auto& t : tage) {
        FarbeHinzufuegen(s, t.Basis, (std::string("Kopf ") + t.Name).c_str(), t.R, t.G, t.B);
        FarbeHinzufuegen(s, t.Basis + 1, (std::string("Kopftext ") + t.Name).c_str(), 255, 255, 255);
        // The row colour moves the base five sixths of the way to white, and the time colour
        // halves it. Mo-Fr (0,70,150) gives row (213,225,238) and time (0,35,75).
        FarbeHinzufuegen(s, t.Basis + 2, (std::string("Zeile ") + t.Name).c_str(), 255 - (255 - t.R) / 6,
                         255 - (255 - t.G) / 6, 255 - (255 - t.B) / 6);
        FarbeHinzufuegen(s, t.Basis + 3, (std::string("Zeit ") + t.Name).c_str(), t.R / 2, t.G / 2, t.B / 2);
    }
    // The historic scheme's row colour, given for printing only (CMYK).
    auto cmyk = std::make_unique<TQDSFarbe>();
    cmyk->FARBE = 390;
    cmyk->NAME = "Zeile historisch";
    cmyk->C = 0;
    cmyk->M = 0;
    cmyk->Y = 20;
    cmyk->K = 10;
    cmyk->FPBFSTR = "hist";
    s.Add(std::move(cmyk));
    // The colours of footnotes, in which their number or letter is drawn.
    const struct {
        int Id;
        const char* Name;
        int R, G, B;
    } fussnotenFarben[] = {{220, "Fußnote weiß", 255, 255, 255},    {221, "Fußnote rot", 230, 30, 30},
                           {222, "Fußnote grün", 40, 170, 60},      {223, "Fußnote blau", 60, 110, 230},
                           {224, "Fußnote gelb", 250, 220, 0},      {225, "Fußnote zyan", 0, 200, 220},
                           {226, "Fußnote magenta", 220, 0, 200},   {227, "Fußnote orange", 250, 140, 0},
                           {228, "Fußnote gelbgrün", 170, 210, 30}, {229, "Fußnote zyanblau", 0, 140, 200}};
    for (const auto& f : fussnotenFarben) FarbeHinzufuegen(s, f.Id, f.Name, f.R, f.G, f.B);
    // Tariff classes 1 to 8 take ids 211 to 218, with red falling by 20 and blue rising by 10 per
    // class. Class 1 is (235,230,150) and class 8 is (95,230,220).
    for (int klasse = 1; klasse <= 8; ++klasse)
        FarbeHinzufuegen(s, 210 + klasse, ("Preisstufe " + std::to_string(klasse)).c_str(), 255 - klasse * 20,
                         230, 140 + klasse * 10);
    // The system table is saved before the user table is filled; both belong to the one
    // TFarbTabellen.
    s.SaveToFile(daten + "FARBSYS.TXT");

    TQDSFarben& u = tabellen.BenutzerFarben;
    FarbeHinzufuegen(u, BeispielBenutzerFarbId, "R-Bahn (eigene Farbe)", 180, 20, 40);
    u.SaveToFile(daten + "FARBUSR.TXT");
}

// ---- further data tables ----

void DatentabellenSchreiben(const std::string& daten, const TBeispielNetz& netz) {
    // Saved even without a night line, and then it holds no records.
    THStPlanNachtBusNetzDateien netzplaene;
    if (const TBeispielLinie* nacht =
            ErsteLinie(netz, [](const TBeispielLinie& l) { return l.VMittel == vmNachtBus; })) {
        // Two records for the night line: one tied to direction H, and one with no direction set.
        auto hin = std::make_unique<TQDSHStPlanNachtBusNetzDatei>();
        hin->LINIE = nacht->Name;
        hin->RI = "H";
        hin->NETZBMPSW = "NACHTNETZ_H_SW.PNG";
        hin->NETZBMPRGB = "NACHTNETZ_H_RGB.PNG";
        hin->NETZBMPCMYK = "NACHTNETZ_H_CMYK.PNG";
        netzplaene.Add(std::move(hin));
        auto alle = std::make_unique<TQDSHStPlanNachtBusNetzDatei>();
        alle->LINIE = nacht->Name;
        alle->NETZBMPSW = "NACHTNETZ_SW.PNG";
        alle->NETZBMPRGB = "NACHTNETZ_RGB.PNG";
        alle->NETZBMPCMYK = "NACHTNETZ_CMYK.PNG";
        netzplaene.Add(std::move(alle));
    }
    netzplaene.SaveToFile(daten + "HSTPNBUSNETZ.TXT");

    // The logos and footers of the stop timetables: the lines of the town operator and those of the county
    // bus company, each with its operator's logo on the left and the info logo.
    THStPlanVULinien vuLinien;
    // Collects the lines whose first operator equals vu and drops the row when none match, so an
    // operator without lines gets no row.
    const auto vuZeile = [&](const std::string& vu, const std::string& rechts, const std::string& oben,
                             const std::string& unten) {
        auto zeile = std::make_unique<THStPlanVULinie>();
        for (const TBeispielLinie& l : netz.Linien)
            if (!l.VU.empty() && l.VU.front() == vu) zeile->LINIEN.Add(l.Name);
        if (zeile->LINIEN.IsEmpty()) return;
        zeile->LOGOLINKS = vu;
        zeile->LOGOINFO = "INFOLINE";
        zeile->LOGORECHTS = rechts;
        zeile->TEXTOBEN = oben;
        zeile->TEXTUNTEN = unten;
        vuLinien.Add(std::move(zeile));
    };
    vuZeile("RVB", "", "Fahrplanauskunft: INFOLINE 09999 4711-0", "Rabenwalder Verkehrsbetriebe GmbH");
    // The county company's row carries the town operator's key as its right-hand logo.
    vuZeile("KBG", "RVB", "Fahrplanauskunft: INFOLINE 09998 2030", "Kreisbus Grünhöfen GmbH im Verbund");
    vuLinien.SaveToFile(daten + "HSTPVULIN.TXT");

    TInfoGrafiken grafiken;
    // The network plan also names its coordinate file and sets the print, scale and PDF flags. The
    // tariff-ring graphic below has no coordinate file and no PDF flag.
    auto plan = std::make_unique<TQDSInfoGrafik>();
    plan->FKT = 1;
    plan->DATEI = BeispielNetzplanBild;
    plan->KOORDAT = BeispielNetzplanKoordinaten;
    plan->MENUTEXT = "&Liniennetzplan";
    plan->TITEL = "Liniennetz " + netz.Region;
    plan->DRUCKEN = true;
    plan->SKALIEREN = true;
    plan->PDF = true;
    plan->HSTWAHLBTNTEXT = "Liniennetz&plan...";  // the place chooser's network-plan button
    grafiken.Add(std::move(plan));
    auto ringe = std::make_unique<TQDSInfoGrafik>();
    ringe->FKT = 2;
    ringe->DATEI = BeispielRingplanBild;
    ringe->MENUTEXT = "&Tarifringe";
    ringe->TITEL = "Tarifringe " + netz.Region;
    ringe->DRUCKEN = true;
    ringe->SKALIEREN = true;
    grafiken.Add(std::move(ringe));
    grafiken.SaveToFile(daten + "GRAFINFO.TXT");

    TAnzeigeSchultage schultage;
    // A single record: the SondertagSchultag special day for Lower Saxony.
    auto schultag = std::make_unique<TQDSAnzeigeSchultag>();
    schultag->STAG = SondertagSchultag;
    schultag->LANDNAME = "Niedersachsen";
    schultag->LANDABK = "NI";
    schultage.Add(std::move(schultag));
    schultage.SaveToFile(daten + "SCHULTG.TXT");

    TFahrtenTeilstrecken teilstrecken;
    // Uses the first city bus with three stops, and its first three stops form the part-route.
    // Without such a line the file holds no record.
    if (const TBeispielLinie* bus = ErsteLinie(
            netz, [](const TBeispielLinie& l) { return l.VMittel == vmStadtBus && l.Route.size() >= 3; })) {
        auto rec = std::make_unique<TFahrtenTeilstrecke>();
        rec->LIN.Add(bus->Name);
        rec->EXTLIN.Add(bus->Name);
        for (std::size_t i = 0; i < 3; ++i) rec->HSTFLG.Add(bus->Route[i]);
        teilstrecken.Add(std::move(rec));
    }
    teilstrecken.SaveToFile(daten + "FahrtTs.dat");

    THStAussprachen aussprachen;
    // Each pair maps an abbreviation to its spoken replacement.
    for (const auto& [text, ersatz] : {std::pair{"Hbf", "Hauptbahnhof"}, std::pair{"Bf.", "Bahnhof"}}) {
        auto rec = std::make_unique<THStAussprache>();
        rec->TEXT = text;
        rec->ERSATZ = ersatz;
        aussprachen.Add(std::move(rec));
    }
    aussprachen.SaveToFile(daten + "AUSSPRACHE.TXT");

    // Stop equipment: a text file the system only reads.
    std::string ausstattung = "% Haltestellenausstattungen " + netz.Region + "\r\n";
    if (const TBeispielLinie* zug = Zuglinie(netz)) {
        // The first block is keyed by the train's first stop alone, the second by its last stop
        // plus the train name. Without a train only the header line is written.
        ausstattung += "\\" + std::to_string(zug->Route.front()) +
                       "\\\r\n"
                       "Fahrkartenautomat:ja\r\n"
                       "Toilette:ja|im Empfangsgebäude\r\n"
                       "Fahrradstände:120 % überdacht\r\n"
                       "\\" +
                       std::to_string(zug->Route.back()) + "," + zug->Name +
                       "\\\r\n"
                       "Parkplatz:40 Plätze|kostenpflichtig\r\n"
                       "Aufzug:ja\r\n";
    }
    GanzeDateiSchreiben(daten + "HSTEIGEN.TXT", ausstattung);
}

// ---- holiday scheme ----

void FeiertagsschemaSchreiben(const std::string& daten) {
    TFeiertagDefs schema;
    // Builds one definition, sets TgArt and TgArtV to the same day type, and lets setzen fill the
    // fields of its rule kind before adding it.
    const auto regel = [&](const char* name, TFeiertagDefArt art, int tgArt, auto&& setzen) {
        auto r = std::make_unique<TFeiertagDef>();
        r->Name = name;
        r->DefArt = art;
        r->TgArt = tgArt;
        r->TgArtV = tgArt;
        setzen(*r);
        schema.Add(std::move(r));
    };
    // Fixed dates and Easter-relative days all use day type 2.
    const auto datum = [&](const char* name, int tag, int monat) {
        regel(name, fdaDatum, 2, [&](TFeiertagDef& r) {
            r.DTag = tag;
            r.DMon = monat;
        });
    };
    // tage counts days from Easter Sunday, so -2 is Good Friday, 39 Ascension and 50 Whit Monday.
    const auto ostern = [&](const char* name, int tage) {
        regel(name, fdaOstern, 2, [&](TFeiertagDef& r) { r.TgNOst = tage; });
    };
    datum("Neujahr", 1, 1);
    ostern("Karfreitag", -2);
    ostern("Ostermontag", 1);
    datum("Tag der Arbeit", 1, 5);
    ostern("Christi Himmelfahrt", 39);
    ostern("Pfingstmontag", 50);
    datum("Tag der Deutschen Einheit", 3, 10);
    // This Advent-based rule uses day type 0 and the market day 4, unlike the 2 used by the other
    // rules.
    regel("Buß- und Bettag", fdaAdvent, 0, [](TFeiertagDef& r) { r.TgVAdv = 11; });
    regel("Rabenwalder Markttag", fdaWochentagImMonat, 4, [](TFeiertagDef& r) {
        r.WTag = 1;
        r.TagX = 5;
        r.ImMon = 5;
    });
    datum("Heiligabend", 24, 12);
    // Changes TgArt of Heiligabend, the item just added, to 1 while its TgArtV stays 2, so this
    // line must follow that datum call directly.
    schema.GetItem(schema.Count() - 1)->TgArt = 1;
    datum("1. Weihnachtstag", 25, 12);
    datum("2. Weihnachtstag", 26, 12);
    schema.SaveToFile(daten + "FEIERTAG.fts");
}

}  // namespace

// Only the boarding hints go to the list folder; the other five writers use the data folder, and
// jahr is used only for the platform validity.
void SeitentabellenSchreiben(const std::string& listenOrdner, const std::string& datenOrdner,
                             const TBeispielNetz& netz, int jahr) {
    EinstiegsListenSchreiben(listenOrdner, netz);
    GleiseSchreiben(datenOrdner, netz, jahr);
    GleiseKonfigurationSchreiben(datenOrdner, netz);
    FarbenSchreiben(datenOrdner);
    DatentabellenSchreiben(datenOrdner, netz);
    FeiertagsschemaSchreiben(datenOrdner);
}
