/*
 * Draws the single page of a stop's service-frequency count: a head with the stop, the interval
 * length, the optional smoothing window, the counted kinds and the day; optional lines naming
 * assigned stops, transport modes, lines and footnotes; a bar chart of each interval's value; and
 * a foot. The page holds the count and the settings by reference and only reads them. Vorbereiten
 * fixes page count and orientation before SeiteZeichnen draws. The free helpers derive the bar
 * colour, the kinds note and the axis steps from the settings alone.
 */
#include "line_outputs/bedienung/HStBedienungshaufigkeitenAusdruck.h"

#include <algorithm>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/bedienung/HStBedienungshaufigkeiten.h"
#include "settings/ablage/Hersteller.h"
#include "settings/ablage/Webadressen.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable_window/fenster/DatumsTexte.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"
#include "timetable_window/werkzeuge/SaeulenDiagrammSeite.h"

namespace {

// The right edge of head and lists, and the width the bars fill (cm).
constexpr double BedRechts = 22.5;
constexpr double BedBreite = 19.5;
constexpr int AlleVerkehrsmittel = 11;

// A plain text cut at its end until it fits the width (cm), "..." marking the cut.
std::string BedGekuerzt(TEnhCanvas& c, const std::string& text, double breiteCm) {
    // The width is taken as the distance between two cm positions, so any origin offset in
    // CmToUnitsX cancels out.
    const int max = c.CmToUnitsX(breiteCm) - c.CmToUnitsX(0);
    if (c.TextWidth(text) <= max) return text;
    std::string t = text;
    while (!t.empty() && c.TextWidth(t + "...") > max) t.pop_back();
    return t + "...";
}

std::string AchsenZeit(int hhmm) {
    while (hhmm >= 2400) hhmm -= 2400;
    return HHMMZuText(hhmm);
}

std::string Verbunden(const std::vector<std::string>& teile) {
    std::string s;
    // The separator goes only before the second and later parts; an empty list yields an empty
    // text.
    for (const std::string& t : teile) s += (s.empty() ? "" : ", ") + t;
    return s;
}

}  // namespace

void BedienungshaeufigkeitZeitschritte(int laenge, int stunden, int& beschriftung, int& striche) {
    // The hours begun here are the whole hours of the shared rule plus one.
    SaeulenDiagrammZeitschritte(laenge, std::max(0, stunden - 1), beschriftung, striche);
}

TFarbe BedienungshaeufigkeitFarbe(const THStBedienungshaufigkeitenEinstellungen& e) {
    // Each branch ends in a fallback: with MitDurch set and no MitAb, the last colour is used
    // whether or not MitAn is set; the same holds without MitDurch.
    if (e.MitDurch) {
        if (e.MitAb && e.MitAn) return PaletteRGB(30, 144, 255);
        if (e.MitAb) return PaletteRGB(46, 139, 87);
        return PaletteRGB(250, 128, 114);
    }
    if (e.MitAb && e.MitAn) return PaletteRGB(123, 104, 238);
    if (e.MitAb) return PaletteRGB(107, 142, 35);
    return PaletteRGB(218, 165, 32);
}

std::string BedienungshaeufigkeitArtenText(const THStBedienungshaufigkeitenEinstellungen& e) {
    if (e.MitDurch) {
        // When all three kinds are counted the note is empty, and SeiteZeichnen then draws no
        // note.
        if (e.MitAb && e.MitAn) return {};
        if (e.MitAb) return "(durchfahrende und beginnende Fahrten)";
        if (e.MitAn) return "(durchfahrende und endende Fahrten)";
        return "(nur durchfahrende Fahrten)";
    }
    if (e.MitAb && e.MitAn) return "(nur beginnende und endende Fahrten)";
    if (e.MitAb) return "(nur beginnende Fahrten)";
    return "(nur endende Fahrten)";
}

THStBedienungshaufigkeitenAusdruck::THStBedienungshaufigkeitenAusdruck(
    const THStBedienungshaufigkeiten& zaehlung, const THStBedienungshaufigkeitenEinstellungen& einstellungen)
    : FZaehlung(zaehlung), FEinstellungen(einstellungen) {
    Titel = "BedHauf_";
    // The file-name form of the plan's stop (the assigned stops begin with it when there are any).
    const std::int32_t hst = zaehlung.ZugeordneteHaltestellen.Count() > 0
                                 ? zaehlung.ZugeordneteHaltestellen[0]
                                 : zaehlung.Haltestelle;
    // Without the global stop table or an unknown stop, the title stays "BedHauf_".
    if (const THaltestelle* h = Haltestellen ? Haltestellen->GetHaltestelle(hst) : nullptr)
        Titel += h->GetDateiname();
}

void THStBedienungshaufigkeitenAusdruck::Vorbereiten() {
    // Always one page, orientation 1.
    Seitenzahl = 1;
    Orientierung = 1;
}

std::string THStBedienungshaufigkeitenAusdruck::TagText() const {
    const TErweiterteEinstellungen* e = ::ErweiterteEinstellungen;
    const int tag = FZaehlung.TagesartTag, nacht = FZaehlung.TagesartNacht;
    if (FZaehlung.AllgemeinerTag) {
        // For a general day, one type covering both day and night is shown by its full name,
        // differing types as "short / short"; for a specific date, the long date is followed by
        // the types in brackets.
        if (tag == nacht) return VerkehrstagName(tag, e);
        return VerkehrstagKurzname(tag, e) + " / " + VerkehrstagKurzname(nacht, e);
    }
    std::string text = LangesDatum(FZaehlung.Tag);
    if (tag == nacht) return text + " (" + VerkehrstagKurzname(tag, e) + ")";
    return text + " (" + VerkehrstagKurzname(tag, e) + " / " + VerkehrstagKurzname(nacht, e) + ")";
}

void THStBedienungshaufigkeitenAusdruck::SeiteZeichnen(TEnhCanvas& canvas, int /*seite*/) {
    TSaeulenDiagrammSeite s(canvas);
    const std::string schrift = SaeulenDiagrammSchrift();
    const THStBedienungshaufigkeitenEinstellungen& e = FEinstellungen;
    canvas.Canvas->Brush.Style = bsClear;

    // Head.
    canvas.SetFont(schrift, 0, 11);
    const double h = s.ZeilenHoehe();
    const double y = 0.5;
    const std::string name =
        Haltestellen ? Haltestellen->GetLangname(AlleVerkehrsmittel, FZaehlung.Haltestelle) : std::string();
    const std::string kopf = "#BBBBedienungshäufigkeit " + name + "#bbb";
    s.Text(0, y, kopf, 0);
    std::string zweite = "#BBB" + std::to_string(e.Intervall) + "-Minuten-Intervalle#bbb";
    if (e.Glatten)
        zweite += " #bbb(gleitendes Mittel über " + std::to_string(e.GlattenIntervallMin) + " Minuten)";
    s.Text(0, y + h, zweite, 0);
    s.Text(BedRechts, y, "#BBB" + TagText() + "#bbb", 2);
    // The head is measured while the 11-point font is still set; the trailing space leaves a gap
    // before the kinds note. Units are converted to cm, with the divisor kept at least 1.
    const double kopfBreite =
        static_cast<double>(canvas.EnhTextWidth(kopf + " ")) / std::max(1, canvas.UnitsPerCmX());
    canvas.SetFont(schrift, 0, 8);
    const std::string arten = BedienungshaeufigkeitArtenText(e);
    if (!arten.empty()) s.Text(kopfBreite, y, arten, 0);

    // Assigned stops, modes, lines, footnotes.
    double zeile = y + 2.2 * h;
    std::vector<std::string> mit;
    // The count's own stop is skipped, so the "mit" line lists only the other assigned stops.
    for (int i = 0; i < FZaehlung.ZugeordneteHaltestellen.Count(); ++i) {
        const int hst = FZaehlung.ZugeordneteHaltestellen[i];
        if (hst != FZaehlung.Haltestelle && Haltestellen)
            mit.push_back(Haltestellen->GetKurzname(AlleVerkehrsmittel, hst));
    }
    if (e.ZugeordneteHStZeigen && !mit.empty()) {
        canvas.SetFont(schrift, 0, 10);
        s.Text(0, zeile, BedGekuerzt(canvas, "mit " + Verbunden(mit), BedRechts), 0);
        // Once the "mit" line is drawn, the following lines start one full row lower (3.2 rows
        // instead of 2.2).
        zeile = y + 3.2 * h;
    }
    canvas.SetFont(schrift, 0, 8);
    auto zeileSchreiben = [&](const std::string& text) {
        s.Text(0, zeile, BedGekuerzt(canvas, text, BedRechts), 0);
        // Every list line moves the next one down by 0.8 of a row.
        zeile += 0.8 * h;
    };
    if (e.VMittelZeigen && FZaehlung.VMittelListe.Count() > 0) {
        std::vector<std::string> namen;
        for (int i = 0; i < FZaehlung.VMittelListe.Count(); ++i) {
            const int vm = FZaehlung.VMittelListe[i];
            // Mode numbers outside the name table are left out instead of being indexed.
            if (vm >= 0 && vm < VerkehrsmittelAnzahl)
                namen.emplace_back(VerkehrsmittelNamen[static_cast<std::size_t>(vm)]);
        }
        zeileSchreiben("Verkehrsmittel: " + Verbunden(namen));
    }
    if (e.LinienZeigen && FZaehlung.LinienListe.Count() > 0) {
        std::vector<std::string> linien;
        // Line keys are shown in their external form when the line list exists; otherwise the
        // stored key is used.
        for (int i = 0; i < FZaehlung.LinienListe.Count(); ++i)
            linien.push_back(Linienliste ? Linienliste->ExterneLinie(FZaehlung.LinienListe[i])
                                         : FZaehlung.LinienListe[i]);
        zeileSchreiben("Linien: " + Verbunden(linien));
    }
    if (e.FussnotenZeigen && FZaehlung.FussnotenListe.Count() > 0) {
        std::vector<std::string> fn;
        for (int i = 0; i < FZaehlung.FussnotenListe.Count(); ++i)
            if (FZaehlung.FussnotenListe[i] != 0) fn.push_back(std::to_string(FZaehlung.FussnotenListe[i]));
        zeileSchreiben("Fußnoten: " + Verbunden(fn));
    }

    // Chart: the mean interval length and the hours begun of the span; bars with gaps.
    const int n = FZaehlung.Count();
    TSaeulenDiagramm d;
    for (int i = 0; i < n; ++i) d.Werte.push_back(FZaehlung.Intervall(i)->Wert);
    // There is one more label than there are bars: index n gives the last interval's end, so n
    // bars have n + 1 boundaries.
    d.Zeit = [this, n](int i) {
        return AchsenZeit(i < n ? FZaehlung.Intervall(i)->Von : FZaehlung.Intervall(n - 1)->Bis);
    };
    // The scale's top and step come from the largest value rounded to a whole number.
    SaeulenDiagrammSkala(FZaehlung.MaxWert(), d.Oben, d.Schritt);
    int laenge = 1, stunden = 1;
    if (n > 0) {
        const int spanne =
            HHMMZuMinuten(FZaehlung.Intervall(n - 1)->Bis) - HHMMZuMinuten(FZaehlung.Intervall(0)->Von);
        // Integer division gives the mean interval length. Example: 32 intervals from 600 to 2200
        // span 960 minutes, so laenge is 30 and stunden is 960 / 60 + 1 = 17. With no intervals,
        // both stay 1.
        laenge = spanne / n;
        stunden = spanne / 60 + 1;
    }
    BedienungshaeufigkeitZeitschritte(laenge, stunden, d.Beschriftung, d.Striche);
    d.Breite = BedBreite;
    d.Farbe = BedienungshaeufigkeitFarbe(e);
    SaeulenDiagrammZeichnen(s, d, schrift);

    // The foot shows the program name, its version text and the product web address to the right
    // edge used by the head.
    SaeulenDiagrammFuss(s, schrift, BedRechts,
                        std::string("Quorada ") + ProgrammVersionText + " — " + ProduktWebAdresse);
}
