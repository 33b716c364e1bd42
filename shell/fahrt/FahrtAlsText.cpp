/*
 * Turns the detail rows of a journey into plain-text lines, one per row code. FahrtAlsText builds
 * one TTextZeilen over the detail data, the journey, the window's options and the planner
 * environment, then asks it for each code after the first. Zeile takes the code's kind from
 * DetailzeilenArt and branches. Fixed hints come from a table. Point rows go to Abfahrt or Halt,
 * chosen by the point's Art. Transfer, footnote, validity and fare rows each have their own
 * builder. The object only reads through references, so it lives just for one call of
 * FahrtAlsText.
 */
#include "shell/fahrt/FahrtAlsText.h"

#include "foundation/text/Nummerntexte.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

namespace {

// Width of the name column. Place names are cut to it, and every name is passed as this width to
// LinksAuffuellen, so the times line up.
constexpr int NamensBreite = 30;

// The hint rows that are a mark and a fixed text.
struct TTextHinweis {
    const char* Art;
    const char* Vorsatz;
    const char* Text;
};

// Searched first in Zeile, so these kinds never reach the other branches. The line is Vorsatz
// followed by Text, and "L" has no prefix. "M1" and "M2" match only because DetailzeilenArt keeps
// two characters for codes that start with M.
constexpr TTextHinweis kTextHinweise[] = {
    {"B", "B: ", "Hält nur bei Bedarf und nur zum Aussteigen, Haltewunsch dem Fahrer mitteilen."},
    {"K", "x: ", FahrtHinweise::Bedarfshalt},
    {"L", "", FahrtHinweise::Gleise},
    {"M1", "!: ", FahrtHinweise::KnappeUmsteigezeit},
    {"M2", "!!: ", FahrtHinweise::SehrKnappeUmsteigezeit},
    {"N", "TEL: ", FahrtHinweise::Rufbus},
    {"R", "F: ", FahrtHinweise::Fahrrad},
};

// The row of the departure areas: the letters and "Abfahrtsbereich", plural for more than one; empty without
// letters.
std::string Abfahrtsbereiche(const std::string& rest) {
    // Blanks are not counted as letters, so "A B" holds two letters and gives "A B:
    // Abfahrtsbereiche", while "A" gives "A: Abfahrtsbereich".
    std::string buchstaben;
    for (char c : rest)
        if (c != ' ') buchstaben += c;
    if (buchstaben.empty()) return {};
    return rest + ": Abfahrtsbereich" + (buchstaben.size() > 1 ? "e" : "");
}

// The mark of an arrival or intermediate stop after its time.
std::string HaltMarkeText(const TDetailPunkt& p) {
    // Each mark is wrapped in blanks so it stands apart after "Uhr". THaltMarke::Keine gives an
    // empty text, so the row ends with the time.
    switch (HaltMarke(p.BedarfHaltAus, p.FahrzeugWechsel, p.HStByte)) {
        case THaltMarke::NurAussteigen:
            return " B ";
        case THaltMarke::Fahrzeugwechsel:
            return " U ";
        case THaltMarke::Bedarfshalt:
            return " x ";
        case THaltMarke::Keine:
            break;
    }
    return {};
}

// Builds the text for one row code. DIN is read once from the basic settings and is false when
// there are none.
class TTextZeilen {
public:
    TTextZeilen(const TDetailDaten& daten, const TFahrt& fahrt, const TFahrtTextOptionen& optionen,
                const TPlanerUmgebung& umgebung)
        : D(daten),
          F(fahrt),
          O(optionen),
          U(umgebung),
          DIN(umgebung.Grundeinstellungen && umgebung.Grundeinstellungen->UhrzeitNachDIN5008) {}

    // rest is whatever follows the kind, for example the address text of an "A" row or
    // "position-footnote" of an "F" row.
    std::string Zeile(const std::string& code) const {
        const std::string art = DetailzeilenArt(code);
        const std::string rest = code.substr(art.size());
        for (const TTextHinweis& h : kTextHinweise)
            if (art == h.Art) return std::string(h.Vorsatz) + h.Text;
        if (art == "P") return Punkt(DetailzeilenNummer(code));
        if (art == "U") return Umstieg(DetailzeilenNummer(code));
        if (art == "A") return rest;
        if (art == "C") return Abfahrtsbereiche(rest);
        // The travel time runs from the first departure to the last arrival. It is 0 when the
        // points do not begin with a departure and end with an arrival.
        if (art == "D") return "Fahrzeit: " + DauerZuText(DetailFahrzeit(D));
        if (art == "F") return Fussnote(rest);
        // The bar is the separator between the two day abbreviations of a journey that begins in
        // the night.
        if (art == "G") {
            std::vector<std::string> namen, abk;
            VTageTexte(U.Erweitert, namen, abk);
            return GueltigkeitszeileText(F, namen, abk, "|");
        }
        // rest is the vehicle-change text carried in the code. An empty one falls back to the
        // standard text.
        if (art == "W") return "U: " + (rest.empty() ? std::string(FahrtHinweise::Fahrzeugwechsel) : rest);
        // Without the fare tick the fare rows still give a line, but it is empty, so the text
        // keeps one line per row.
        if (art == "T" || art == "Z" || art == "S") return O.Tarif ? Tarif(art) : std::string();
        // "I" (WLAN) and anything else: an empty line.
        return {};
    }

private:
    // Positions count from 1. Anything outside 1..size gives nullptr, which is what the first and
    // last points get for their missing neighbours.
    const TDetailPunkt* P(int n) const {
        return n >= 1 && n <= static_cast<int>(D.Punkte.size()) ? &D.Punkte[static_cast<std::size_t>(n - 1)]
                                                                : nullptr;
    }

    std::string Zeit(int hhmm) const { return UhrzeitZuText(hhmm, true, DIN); }

    // The name column: the place's name for a start or destination that is no stop, else the stop's
    // short name with its departure-area letter (departures), track and footnote number.
    std::string Name(int n, const TDetailPunkt& p) const {
        // Only the first or last point can be a place. Its name is cut to the column width instead
        // of using a stop name.
        if (PunktIstOrt(D, n)) {
            const std::string& ort = n == 1 ? D.StartName : D.ZielName;
            return ort.substr(0, std::min<std::size_t>(ort.size(), NamensBreite));
        }
        std::string name = PunktKurzname(p, U.Haltestellen);
        const char buchstabe = HaltepunktBuchstabe(static_cast<std::uint16_t>(p.HStByte));
        // Art 1 is a departure. Only the letters A to Z are shown.
        if (p.Art == 1 && O.Abfahrtsbereiche && buchstabe >= 'A' && buchstabe <= 'Z')
            name += std::string(" ") + buchstabe;
        if (O.Gleise) name += GleisText(p.Gleis);
        const int fn = FussnotenNummer(D, HStAttributFussnote(p.HStAttr));
        // The number shown is the footnote's 1-based position in D.Fussnoten. It is left out when
        // the footnote is not listed there.
        if (HStAttributFussnote(p.HStAttr) > 0 && fn > 0) name += " " + std::to_string(fn);
        return name;
    }

    std::string Punkt(int n) const {
        const TDetailPunkt* p = P(n);
        if (!p) return {};
        // Departures look only at the next point, to get the minutes of a footpath. Stops need
        // both neighbours to choose between "an" and "ab".
        return p->Art == 1 ? Abfahrt(n, *p, P(n + 1)) : Halt(n, *p, P(n - 1), P(n + 1));
    }

    // A departure: mark, name, time, request-stop mark, then the footpath or the line with its direction,
    // footnote numbers and marks.
    std::string Abfahrt(int n, const TDetailPunkt& p, const TDetailPunkt* nach) const {
        const bool fuss = p.VMittel == vmFussweg;
        // s is the number of minutes to the next point. The ten blanks below match a 5-character
        // time plus " Uhr ", so a zero-minute footpath keeps the columns aligned.
        const int s = nach ? HHMMZuMinuten(HHMMDifferenz(nach->Zeit, p.Zeit)) : 0;
        // A zero boarding mark shows as a blank.
        const char marke = p.Einstieg == 0 ? ' ' : p.Einstieg;
        std::string z = std::string("ab ") + marke + " ";
        z += LinksAuffuellen(Name(n, p), NamensBreite) + "  ";
        z += fuss && s == 0 ? std::string(10, ' ') : LinksAuffuellen(Zeit(p.Zeit), 5) + " Uhr ";
        const bool bedarf = HaltMarke(false, false, p.HStByte) == THaltMarke::Bedarfshalt;
        // Where the vehicle goes on the line is not named again.
        if (FaehrtWeiter(D, n)) return bedarf ? z + "x" : z.substr(0, z.size() - 1);
        z += bedarf ? "x" : " ";
        // A footpath shows its minutes instead of a line and a direction.
        if (fuss) return z + "     " + FusswegText(s);
        z += LinksAuffuellen(p.LinienText, 4) + " ";
        // Trips that must be ordered by phone show the fixed taxi text instead of the direction.
        z += (p.FahrtByte & FahrtNurTelefonisch) ? std::string("Anruf-Sammel-Taxi")
                                                 : RichtungsText(D, p, U.Haltestellen);
        // Line, trip and trip-attribute footnotes appear in that order, and each one only when it
        // is listed.
        for (std::int32_t f : {p.LinFussnote, p.Fussnote, p.FussnoteFA}) {
            const int nr = FussnotenNummer(D, f);
            if (nr > 0) z += "  " + std::to_string(nr);
        }
        if (p.FahrtByte & FahrtNurTelefonisch) z += " TEL";
        if (O.Fahrradhinweise && (p.LB & TTeilFahrt::LBFahrrad)) z += " F";
        if (p.LB & TTeilFahrt::LBWLAN) z += " WLAN";
        return z;
    }

    // An arrival or intermediate stop: "an", "ab" (beside the same stop) or a bar, name, time and mark.
    std::string Halt(int n, const TDetailPunkt& p, const TDetailPunkt* vor, const TDetailPunkt* nach) const {
        std::string z;
        // A stop the vehicle goes on from at the minute it arrives is one row of the ride.
        const bool durch = FaehrtDurchOhneAufenthalt(D, n);
        // The merged departure has no row of its own, so the neighbour that decides "an" is the
        // point after it.
        if (durch) nach = P(n + 2);
        // "an" is used for a real arrival, or when the next point is at the same stop. "ab" is
        // used when the previous point is. Both are two characters wide, like the bar.
        if ((p.Art == 3 && !durch) || (nach && nach->HSt == p.HSt))
            z = "an";
        else if (vor && vor->HSt == p.HSt)
            z = "ab";
        else
            z = "| ";
        z += "   " + LinksAuffuellen(Name(n, p), NamensBreite) + "  ";
        const int s = vor ? HHMMZuMinuten(HHMMDifferenz(p.Zeit, vor->Zeit)) : 0;
        // The nine blanks match a 5-character time plus " Uhr".
        z += p.VMittel == vmFussweg && s == 0 ? std::string(9, ' ')
                                              : LinksAuffuellen(Zeit(p.Zeit), 5) + " Uhr";
        return z + HaltMarkeText(p);
    }

    // n is the arrival and n+1 the departure that follows it. With zero minutes and no
    // tight-transfer hint the line is empty. With zero minutes and hint 1 the line is the zero
    // duration followed by "!".
    std::string Umstieg(int n) const {
        const TDetailPunkt* an = P(n);
        const TDetailPunkt* ab = P(n + 1);
        if (!an || !ab) return {};
        const int t = HHMMDifferenz(ab->Zeit, an->Zeit);
        std::string text;
        if (t != 0 || ab->KnappHinweis == 1 || ab->KnappHinweis == 2) text = DauerZuText(t);
        if (ab->KnappHinweis == 1) text += "!";
        if (ab->KnappHinweis == 2) text += "!!";
        return text.empty() ? text : "    " + text;
    }

    std::string Fussnote(const std::string& rest) const {
        const std::size_t strich = rest.find('-');
        const std::string nummer = rest.substr(0, strich);
        int fn = 0;
        // "2-40" gives position "2" and footnote 40. Without a dash the whole rest is the
        // position, footnote 0 is looked up, and the line is only "2: ".
        if (strich != std::string::npos) GanzeZahlLesen(rest.substr(strich + 1), fn);
        const TFussnote* f = U.Fussnoten ? U.Fussnoten->FindFussnote(fn) : nullptr;
        return nummer + ": " + (f ? f->GetText() : std::string());
    }

    // A kind that carries a message shows only the message, the reason it has no fare, instead of
    // its values. Any kind other than T and Z gets the pupil row.
    std::string Tarif(const std::string& art) const {
        const TTarifDaten& t = F.Tarifdaten;
        if (art == "T") {
            const TEinzelTarifDaten& e = t.EinzelTarifDaten;
            if (!e.Meldung.empty()) return e.Meldung;
            return "Einzelkarte: " + GleitkommaZuText(e.PreisEUR, 2, true) + " EUR, " + "Kürzel" + " " +
                   e.Tasten + ", " + e.QDPreisstufen;
        }
        if (art == "Z") {
            const TZeitTarifDaten& z = t.ZeitTarifDaten;
            if (!z.Meldung.empty()) return z.Meldung;
            return "Zeitkarte: " + ZeitkartenName(z.TarifzonenAnzahl) +
                   (z.Zuschlagpflichtig ? " (+ Zuschlagkarte)" : "");
        }
        const TSchulerTarifDaten& s = t.SchulerTarifDaten;
        if (!s.Meldung.empty()) return s.Meldung;
        return "Schülerkarte: " + SchuelerkartenName(s.SchulerkartenArt) +
               (s.Zuschlagpflichtig ? " (+ Zuschlagkarte)" : "");
    }

    // These are references to the caller's objects, so they must outlive the TTextZeilen.
    const TDetailDaten& D;
    const TFahrt& F;
    const TFahrtTextOptionen& O;
    const TPlanerUmgebung& U;
    bool DIN;
};

}  // namespace

// Code 0 is the empty first row and gives no line. Every later code gives exactly one line,
// possibly empty.
std::vector<std::string> FahrtAlsText(const TDetailDaten& daten, const TFahrt& fahrt,
                                      const std::vector<std::string>& codes,
                                      const TFahrtTextOptionen& optionen, const TPlanerUmgebung& umgebung) {
    const TTextZeilen zeilen(daten, fahrt, optionen, umgebung);
    std::vector<std::string> text;
    for (std::size_t i = 1; i < codes.size(); ++i) text.push_back(zeilen.Zeile(codes[i]));
    return text;
}

// No codes give an empty text. Otherwise every line ends in CR LF.
std::string FahrtTextZusammenfuegen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}
