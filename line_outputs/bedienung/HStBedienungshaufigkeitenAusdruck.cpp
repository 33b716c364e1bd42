#include "line_outputs/bedienung/HStBedienungshaufigkeitenAusdruck.h"

#include <algorithm>
#include <string_view>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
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

namespace {

constexpr double UrsprungX = 2.0;
constexpr double UrsprungY = 13.5;
constexpr double Hoehe = 10.5;
constexpr double Breite = 19.5;
constexpr double Rechts = 22.5;
constexpr int AlleVerkehrsmittel = 11;

class TSeite {
public:
    explicit TSeite(TEnhCanvas& canvas) : C(canvas) {}
    int X(double cm) const { return C.CmToUnitsX(cm + 0.5); }
    int Y(double cm) const { return C.CmToUnitsY(cm + 0.3); }
    // A marked-up text on the baseline, left (0), centred (1) or right-aligned (2) at x.
    void Text(double x, double y, const std::string& text, int ausrichtung) {
        int px = X(x);
        const int breite = C.EnhTextWidth(text);
        if (ausrichtung == 1) px -= breite / 2;
        if (ausrichtung == 2) px -= breite;
        C.SetTextAlign(TA_BASELINE | TA_LEFT);
        C.EnhTextOut(px, Y(y), text);
    }
    // A plain text cut at its end until it fits the width (cm), "..." marking the cut.
    std::string Gekuerzt(const std::string& text, double breiteCm) {
        const int max = C.CmToUnitsX(breiteCm) - C.CmToUnitsX(0);
        if (C.TextWidth(text) <= max) return text;
        std::string t = text;
        while (!t.empty() && C.TextWidth(t + "...") > max) t.pop_back();
        return t + "...";
    }
    void Linie(double x1, double y1, double x2, double y2, TFarbe farbe) {
        C.Canvas->Pen.Color = farbe;
        C.Canvas->Pen.Style = psSolid;
        C.MoveTo(X(x1), Y(y1));
        C.LineTo(X(x2), Y(y2));
    }
    double ZeilenHoehe() const {
        const int einheiten = std::max(1, C.UnitsPerCmY());
        return static_cast<double>(C.TextHeight("X")) / einheiten;
    }
    TEnhCanvas& C;
};

std::string AchsenZeit(int hhmm) {
    while (hhmm >= 2400) hhmm -= 2400;
    return HHMMZuText(hhmm);
}

std::string Verbunden(const std::vector<std::string>& teile) {
    std::string s;
    for (const std::string& t : teile) s += (s.empty() ? "" : ", ") + t;
    return s;
}

}  // namespace

void BedienungshaeufigkeitSkala(int maxWert, int& oben, int& schritt) {
    const int m = std::max(5, maxWert);
    if (m > 500) {
        oben = (m / 100 + 1) * 100;
        schritt = 100;
    } else if (m > 100) {
        oben = (m / 50 + 1) * 50;
        schritt = 50;
    } else if (m > 50) {
        oben = (m / 10 + 1) * 10;
        schritt = 10;
    } else if (m > 5) {
        oben = (m / 5 + 1) * 5;
        schritt = 5;
    } else {
        oben = 5;
        schritt = 1;
    }
}

void BedienungshaeufigkeitZeitschritte(int laenge, int stunden, int& beschriftung, int& striche) {
    const int d = std::max(1, laenge);
    int k;
    if (stunden > 18)
        k = 120 / d;
    else if (stunden > 12)
        k = 60 / d;
    else if (stunden > 6)
        k = 30 / d;
    else if (stunden > 3)
        k = 15 / d;
    else if (stunden > 1)
        k = 10 / d;
    else
        k = 1;
    // Intervals longer than the bracket's minutes give 0: every position is labelled then.
    beschriftung = std::max(1, k);
    striche = beschriftung % 2 == 0 ? beschriftung / 2 : beschriftung;
}

TFarbe BedienungshaeufigkeitFarbe(const THStBedienungshaufigkeitenEinstellungen& e) {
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
    const std::int32_t hst =
        zaehlung.ZugeordneteHaltestellen.Count() > 0 ? zaehlung.ZugeordneteHaltestellen[0] : zaehlung.Haltestelle;
    if (const THaltestelle* h = Haltestellen ? Haltestellen->GetHaltestelle(hst) : nullptr)
        Titel += h->GetDateiname();
}

void THStBedienungshaufigkeitenAusdruck::Vorbereiten() {
    Seitenzahl = 1;
    Orientierung = 1;
}

std::string THStBedienungshaufigkeitenAusdruck::TagText() const {
    const TErweiterteEinstellungen* e = ::ErweiterteEinstellungen;
    const int tag = FZaehlung.TagesartTag, nacht = FZaehlung.TagesartNacht;
    if (FZaehlung.AllgemeinerTag) {
        if (tag == nacht) return VerkehrstagName(tag, e);
        return VerkehrstagKurzname(tag, e) + " / " + VerkehrstagKurzname(nacht, e);
    }
    std::string text = LangesDatum(FZaehlung.Tag);
    if (tag == nacht) return text + " (" + VerkehrstagKurzname(tag, e) + ")";
    return text + " (" + VerkehrstagKurzname(tag, e) + " / " + VerkehrstagKurzname(nacht, e) + ")";
}

void THStBedienungshaufigkeitenAusdruck::SeiteZeichnen(TEnhCanvas& canvas, int /*seite*/) {
    TSeite s(canvas);
    const std::string schrift = ::ErweiterteEinstellungen && !::ErweiterteEinstellungen->SFSchriftart.empty()
                                    ? ::ErweiterteEinstellungen->SFSchriftart
                                    : std::string("Arial");
    const THStBedienungshaufigkeitenEinstellungen& e = FEinstellungen;
    canvas.Canvas->Brush.Style = bsClear;

    // Head.
    canvas.SetFont(schrift, 0, 11);
    const double h = s.ZeilenHoehe();
    const double y = 0.5;
    const std::string name = Haltestellen ? Haltestellen->GetLangname(AlleVerkehrsmittel, FZaehlung.Haltestelle)
                                          : std::string();
    const std::string kopf = "#BBBBedienungshäufigkeit " + name + "#bbb";
    s.Text(0, y, kopf, 0);
    std::string zweite = "#BBB" + std::to_string(e.Intervall) + "-Minuten-Intervalle#bbb";
    if (e.Glatten)
        zweite += " #bbb(gleitendes Mittel über " + std::to_string(e.GlattenIntervallMin) + " Minuten)";
    s.Text(0, y + h, zweite, 0);
    s.Text(Rechts, y, "#BBB" + TagText() + "#bbb", 2);
    const double kopfBreite = static_cast<double>(canvas.EnhTextWidth(kopf + " ")) / std::max(1, canvas.UnitsPerCmX());
    canvas.SetFont(schrift, 0, 8);
    const std::string arten = BedienungshaeufigkeitArtenText(e);
    if (!arten.empty()) s.Text(kopfBreite, y, arten, 0);

    // Assigned stops, modes, lines, footnotes.
    double zeile = y + 2.2 * h;
    std::vector<std::string> mit;
    for (int i = 0; i < FZaehlung.ZugeordneteHaltestellen.Count(); ++i) {
        const int hst = FZaehlung.ZugeordneteHaltestellen[i];
        if (hst != FZaehlung.Haltestelle && Haltestellen)
            mit.push_back(Haltestellen->GetKurzname(AlleVerkehrsmittel, hst));
    }
    if (e.ZugeordneteHStZeigen && !mit.empty()) {
        canvas.SetFont(schrift, 0, 10);
        s.Text(0, zeile, s.Gekuerzt("mit " + Verbunden(mit), Rechts), 0);
        zeile = y + 3.2 * h;
    }
    canvas.SetFont(schrift, 0, 8);
    auto zeileSchreiben = [&](const std::string& text) {
        s.Text(0, zeile, s.Gekuerzt(text, Rechts), 0);
        zeile += 0.8 * h;
    };
    if (e.VMittelZeigen && FZaehlung.VMittelListe.Count() > 0) {
        std::vector<std::string> namen;
        for (int i = 0; i < FZaehlung.VMittelListe.Count(); ++i) {
            const int vm = FZaehlung.VMittelListe[i];
            if (vm >= 0 && vm < VerkehrsmittelAnzahl)
                namen.emplace_back(VerkehrsmittelNamen[static_cast<std::size_t>(vm)]);
        }
        zeileSchreiben("Verkehrsmittel: " + Verbunden(namen));
    }
    if (e.LinienZeigen && FZaehlung.LinienListe.Count() > 0) {
        std::vector<std::string> linien;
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

    // Chart.
    canvas.SetFont(schrift, 0, 10);
    const double h10 = s.ZeilenHoehe();
    const int n = FZaehlung.Count();
    int oben = 5, schritt = 1;
    BedienungshaeufigkeitSkala(FZaehlung.MaxWert(), oben, schritt);
    int laenge = 1, stunden = 1;
    if (n > 0) {
        const int spanne =
            HHMMZuMinuten(FZaehlung.Intervall(n - 1)->Bis) - HHMMZuMinuten(FZaehlung.Intervall(0)->Von);
        laenge = spanne / n;
        stunden = spanne / 60 + 1;
    }
    int k = 1, f = 1;
    BedienungshaeufigkeitZeitschritte(laenge, stunden, k, f);
    const double b = n > 0 ? Breite / (n + (n - 1) / 1.5) : 0;
    const double g = b / 1.5;
    const TFarbe grau = PaletteRGB(128, 128, 128);
    const double ende = UrsprungX + (b + g) * n;
    s.Linie(UrsprungX, UrsprungY, ende, UrsprungY, clBlack);
    s.Linie(UrsprungX, UrsprungY, UrsprungX, UrsprungY - Hoehe, clBlack);
    for (int v = 0; v <= oben; v += schritt) {
        const double yv = UrsprungY - Hoehe * v / oben;
        s.Linie(UrsprungX - 0.2, yv, UrsprungX, yv, clBlack);
        if (v > 0) s.Linie(UrsprungX, yv, ende, yv, grau);
        s.Text(UrsprungX - 0.3, yv + h10 / 3, std::to_string(v), 2);
    }
    for (int i = 0; i <= n && n > 0; ++i) {
        if (i % k != 0 && i % f != 0) continue;
        const double x = UrsprungX + (b + g) * i;
        s.Linie(x, UrsprungY, x, UrsprungY + 0.2, clBlack);
        if (i % k != 0) continue;
        if (i > 0) s.Linie(x, UrsprungY, x, UrsprungY - Hoehe, grau);
        const int zeit = i < n ? FZaehlung.Intervall(i)->Von : FZaehlung.Intervall(n - 1)->Bis;
        s.Text(x, UrsprungY + 0.3 + h10, AchsenZeit(zeit), 1);
    }
    const TFarbe farbe = BedienungshaeufigkeitFarbe(e);
    canvas.Canvas->Brush.Color = farbe;
    canvas.Canvas->Brush.Style = bsSolid;
    canvas.Canvas->Pen.Color = farbe;
    for (int i = 0; i < n; ++i) {
        const double links = UrsprungX + (b + g) * i + g / 2;
        const double hoehe = Hoehe * FZaehlung.Intervall(i)->Wert / oben;
        if (hoehe <= 0) continue;
        canvas.Rectangle(s.X(links), s.Y(UrsprungY - hoehe), s.X(links + b), s.Y(UrsprungY));
    }
    canvas.Canvas->Brush.Style = bsClear;
    canvas.SetFont(schrift, fsBold, 10);
    s.Text(11.75, 15.0, "Uhrzeit", 1);
    const int titelBreite = canvas.TextWidth("Anzahl");
    canvas.SetTextAlign(TA_BASELINE | TA_LEFT);
    canvas.TextOutRotated(s.X(0.5), s.Y(8.25) + titelBreite / 2, "Anzahl", 900);

    // Foot.
    canvas.SetFont(schrift, 0, 8);
    const TDateTime jetzt = JetztDatumZeit();
    int stunde = 0, minute = 0, sekunde = 0, ms = 0;
    ZeitZerlegen(jetzt, stunde, minute, sekunde, ms);
    s.Text(0, 15.9,
           "Erstellt am " + KurzDatumText(jetzt) + " " + ZweiStellig(stunde) + ":" + ZweiStellig(minute) + ":" +
               ZweiStellig(sekunde),
           0);
    s.Text(Rechts, 15.9, std::string("Quorada ") + ProgrammVersionText + " — " + ProduktWebAdresse, 2);
}
