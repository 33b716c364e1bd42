#include "survey/sbq/QLMAuswertungsfahrten.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "settings/ablage/Programmstart.h"
#include "survey/sbq/SBQNichtBerechenbar.h"

const char* const QLMAuswertungsfahrtenSpalten =
    "PERIODE;JZEIT;FRTID;LTYP;LINIE;STUNDE;ZSCHICHTEXT;AQUIVGRP;VZEIT;PRO_PER;ERHFRT;KERHFRT;SBE;NORMAL;"
    "ERHEBER;DATUM;FZGTYP;PLATZE;LANGE";

namespace auswertungsfahrten {

// The companies and authors of the report's title block, as LaTeX.
constexpr const char* kUnternehmenOberkarst = "Oberkarster Verkehrsgesellschaft mbH";
constexpr const char* kUnternehmenVelmtal = "Verkehrsbetriebe Velmtal GmbH";
constexpr const char* kUnternehmenAndere = "Unternehmen~XY";
constexpr const char* kAutorRegionen =
    "Verkehrsverbund Oberkarst--Velmtal\\thanks{Abteilung Fahrgasterhebungen}";
constexpr const char* kAutorAndere = "Quorada\\thanks{Auswertung der Fahrgasterhebung}";

constexpr double kFaktor95 = 1.645;

using Fahrt = TQLMAuswertungsfahrt_OX_VT;

bool Teilnehmend(const Fahrt& f) { return f.IstErhoben() || f.IstNichtErhoben(); }

std::string Fix(double x, int k) {
    if (std::isnan(x)) return "NAN";
    return GleitkommaZuText(x, k, true);
}

std::string WText(double w) { return w == std::floor(w) ? Fix(w, 0) : Fix(w, 2); }

struct Zelle {
    double W = 0;
    int w = 0;
    double m = 0, n = 0, PKM = 0;
    double M = 0, N = 0, MHut = 0, F = 0;
    std::vector<const Fahrt*> erhoben;
};

struct Schicht {
    double W = 0, F = 0, FStrich = 0, f = 0, M = 0, N = 0, V = 0;
    int d = 0;
};

struct Linie {
    std::string Name;
    char LTyp = 'X';
    std::array<Zelle, SBQZellen> z;
    std::array<Schicht, 8> s;
    double M = 0, N = 0;
};

struct Periode {
    char JZeit = 'X';
    bool jzeitGesetzt = false;
    std::vector<Linie> linien;
    // The position of each survey line in linien.
    std::map<std::string, int> linienIndex;
    double M = 0, N = 0;
    // Units: line and layer text, with their surveyed trips.
    std::map<std::pair<std::string, std::string>, int> einheiten;
};

using Erhebungsperioden = std::array<Periode, 4>;

const TSBQKoeffiziententabelle* KMZTabelle(const TSBQKoeffizienten& k, char ltyp, char jzeit) {
    const bool fhw = jzeit == 'F' || jzeit == 'H' || jzeit == 'W';
    const bool s = jzeit == 'S';
    if (ltyp == 'L' && fhw) return &k.KMZ[0];
    if (ltyp == 'L' && s) return &k.KMZ[1];
    if (ltyp == 'R' && fhw) return &k.KMZ[2];
    if (ltyp == 'R' && s) return &k.KMZ[3];
    return nullptr;
}

std::string Jahreszeit(char j) {
    switch (j) {
        case 'F': return "Frühling";
        case 'H': return "Herbst";
        case 'S': return "Sommer";
        case 'W': return "Winter";
        default: return "unbekannte Jahreszeit";
    }
}

std::string LinienTyp(char t) {
    if (t == 'L') return "lokale Linie";
    if (t == 'R') return "regionale Linie";
    return "unbekannter Linientyp";
}

std::string Prozent(int teil, int ganz) { return Fix(100.0 * teil / ganz, 1); }

}  // namespace auswertungsfahrten

using namespace auswertungsfahrten;

const TSBQZeitschichten& SBQZeitschichtenKMZ() {
    static const TSBQZeitschichten s = {{{"MF0509", 4, 5},
                                         {"MF0912", 3, 9},
                                         {"MF1215", 3, 12},
                                         {"MF1520", 5, 15},
                                         {"MF2025", 5, 20},
                                         {"SA0516", 11, 5},
                                         {"SA1625", 9, 16},
                                         {"SO0525", 20, 5}}};
    return s;
}

const TSBQZeitschichten& SBQZeitschichtenYVT() {
    static const TSBQZeitschichten s = {{{"MF0509", 4, 5},
                                         {"MF0912", 3, 9},
                                         {"MF1215", 3, 12},
                                         {"MF1519", 4, 15},
                                         {"MF1925", 6, 19},
                                         {"SA0515", 10, 5},
                                         {"SA1525", 10, 15},
                                         {"SO0525", 20, 5}}};
    return s;
}

TSBQBerichtKopf SBQBerichtKopfDerAusgabe() {
    if (Versionsdaten && Versionsdaten->OberkarstAusgabe) return {kUnternehmenOberkarst, kAutorRegionen};
    if (Versionsdaten && Versionsdaten->VelmtalAusgabe) return {kUnternehmenVelmtal, kAutorRegionen};
    return {kUnternehmenAndere, kAutorAndere};
}

std::string SBQLaTeXText(const std::string& text) {
    std::string r;
    for (char c : text) {
        switch (c) {
            case '\\': r += "\\textbackslash{}"; break;
            case '&': case '%': case '$': case '#': case '_': case '{': case '}':
                r += '\\';
                r += c;
                break;
            case '~': r += "\\textasciitilde{}"; break;
            case '^': r += "\\textasciicircum{}"; break;
            // Eth and thorn have no glyph in the document's fonts: plain letters stand in.
            case '\xd0': r += 'D'; break;
            case '\xf0': r += 'd'; break;
            case '\xde': r += "Th"; break;
            case '\xfe': r += "th"; break;
            default: r += c;
        }
    }
    return r;
}

TQLMAuswertungsfahrten_OX_VT::TQLMAuswertungsfahrten_OX_VT(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TQLMAuswertungsfahrt_OX_VT>) {
    Header.SetSemicolonText(QLMAuswertungsfahrtenSpalten);
}

TQLMAuswertungsfahrt_OX_VT* TQLMAuswertungsfahrten_OX_VT::GetFahrt(int index) const {
    return static_cast<TQLMAuswertungsfahrt_OX_VT*>(Items(index));
}

TSBQErgebnis TQLMAuswertungsfahrten_OX_VT::SBQBerichtKMZ(const TSBQKoeffizienten& k,
                                                        const TSBQBerichtKopf& kopf) {
    return Berechnen(true, k, kopf);
}

TSBQErgebnis TQLMAuswertungsfahrten_OX_VT::SBQBerichtYVT(const TSBQKoeffizienten& k,
                                                        const TSBQBerichtKopf& kopf) {
    return Berechnen(false, k, kopf);
}

namespace auswertungsfahrten {

// The basis of a computation: the variant's eight layers with the first cell of each, and its coefficient
// tables.
struct Rechengrundlage {
    Rechengrundlage(bool kmz, const TSBQKoeffizienten& koeff)
        : KMZ(kmz), Koeff(koeff), Schichten(kmz ? SBQZeitschichtenKMZ() : SBQZeitschichtenYVT()) {
        for (int j = 1; j < 8; ++j) Versatz[j] = Versatz[j - 1] + Schichten[j - 1].Stunden;
    }
    bool KMZ;
    const TSBQKoeffizienten& Koeff;
    const TSBQZeitschichten& Schichten;
    std::array<int, 8> Versatz{};

    // The tables of a line in a period: in the KMZ variant by the line's type and the period's season (none
    // for other types and seasons), in the YVT variant the one pair for all.
    const TSBQKoeffiziententabelle* Tabelle(const Periode& p, const Linie& l) const {
        return KMZ ? KMZTabelle(Koeff, l.LTyp, p.JZeit) : &Koeff.YVT;
    }

    // The cell of a trip: the layer whose name is its layer text, at its hour counted from the layer's first
    // hour; -1 when no layer has that name or the hour lies outside the layer.
    int ZelleDerFahrt(const Fahrt& f) const {
        for (int j = 0; j < 8; ++j) {
            if (f.ZSchicht != Schichten[j].Name) continue;
            const int h = f.Stunde - Schichten[j].ErsteStunde;
            return h >= 0 && h < Schichten[j].Stunden ? Versatz[j] + h : -1;
        }
        return -1;
    }
};

// g and c of a cell; without a table both are 1.
double GWert(const TSBQKoeffiziententabelle* t, int zelle) { return t ? t->G[zelle] : 1.0; }
double CWert(const TSBQKoeffiziententabelle* t, int zelle) { return t ? t->C[zelle] : 1.0; }

// The survey lines of each period: the distinct lines of its surveyed and not-surveyed trips, sorted
// alphabetically without regard to case. A line's type is the LTYP of the first such trip of the line in any
// period, a period's season the JZEIT of its first such trip. Trips of periods other than 1 to 4 belong to no
// period. The units of a period (line and layer text) are counted with their surveyed trips for the report's
// survey statistics.
void ErhebungslinienErmitteln(const TQLMAuswertungsfahrten_OX_VT& liste, Erhebungsperioden& perioden) {
    std::map<std::string, char> linienTyp;
    for (int x = 0; x < liste.Count(); ++x) {
        const Fahrt* f = liste.GetFahrt(x);
        if (!f || !Teilnehmend(*f)) continue;
        linienTyp.emplace(f->Linie, f->LTyp);
        if (f->Periode < 1 || f->Periode > 4) continue;
        Periode& p = perioden[f->Periode - 1];
        if (!p.jzeitGesetzt) p.JZeit = f->JZeit, p.jzeitGesetzt = true;
        p.linienIndex.emplace(f->Linie, 0);
        int& e = p.einheiten[{f->Linie, f->ZSchicht}];
        if (f->IstErhoben()) ++e;
    }
    for (Periode& p : perioden) {
        std::vector<std::string> namen;
        for (const auto& [name, _] : p.linienIndex) namen.push_back(name);
        std::stable_sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
            return AnsiGrossbuchstaben(a) < AnsiGrossbuchstaben(b);
        });
        p.linien.resize(namen.size());
        for (std::size_t l = 0; l < namen.size(); ++l) {
            p.linien[l].Name = namen[l];
            p.linien[l].LTyp = linienTyp.at(namen[l]);
            p.linienIndex[namen[l]] = static_cast<int>(l);
        }
    }
}

// The sums of each cell (line, layer and hour of a period), in one pass over the trips. Every trip that
// takes part adds, in its cell, its trips per period to W and, when its length is above 0, capacity * trips
// per period * length / 1000 to the seat kilometres PKM; a surveyed trip also counts in w, adds its SBE to m
// and its NORMAL to n, and is kept for the variance. A trip outside the periods 1 to 4 or outside every cell
// adds nothing.
void ZellenSummieren(const TQLMAuswertungsfahrten_OX_VT& liste, const Rechengrundlage& v,
                     Erhebungsperioden& perioden) {
    for (int x = 0; x < liste.Count(); ++x) {
        const Fahrt* f = liste.GetFahrt(x);
        if (!f || !Teilnehmend(*f) || f->Periode < 1 || f->Periode > 4) continue;
        const int zelle = v.ZelleDerFahrt(*f);
        if (zelle < 0) continue;
        Periode& p = perioden[f->Periode - 1];
        Zelle& z = p.linien[p.linienIndex[f->Linie]].z[zelle];
        z.W += f->ProPer;
        if (f->Lange > 0) z.PKM += QLMPlaetze(f->FzgTyp) * f->ProPer * f->Lange / 1000.0;
        if (f->IstErhoben()) {
            ++z.w;
            z.m += f->SBE;
            z.n += f->Normal;
            z.erhoben.push_back(f);
        }
    }
}

// The extrapolation of one line and layer j. A cell's counts are extrapolated by W / w when both are above 0
// (M = W / w * m, N = W / w * n; else both stay 0) and M is corrected by g (M^ = g * M); its seat
// kilometres are weighted by c (F = c * PKM). The layer sums F over all its hours and F' over the hours with
// a surveyed trip; f = F / F' (0 when F' is 0) scales the layer's sums of M^ and N into M and N.
void SchichtHochrechnen(Linie& l, int j, const TSBQKoeffiziententabelle* t, const Rechengrundlage& v) {
    Schicht& s = l.s[j];
    double summeMHut = 0, summeN = 0;
    for (int h = 0; h < v.Schichten[j].Stunden; ++h) {
        const int zi = v.Versatz[j] + h;
        Zelle& z = l.z[zi];
        if (z.W > 0 && z.w > 0) {
            z.M = z.W / z.w * z.m;
            z.N = z.W / z.w * z.n;
        }
        z.MHut = GWert(t, zi) * z.M;
        z.F = CWert(t, zi) * z.PKM;
        s.W += z.W;
        s.F += z.F;
        if (z.w > 0) s.FStrich += z.F;
        s.d += z.w;
        summeMHut += z.MHut;
        summeN += z.N;
    }
    s.f = s.FStrich > 0 ? s.F / s.FStrich : 0;
    s.M = s.f * summeMHut;
    s.N = s.f * summeN;
}

// The variance of one line and layer j with d surveyed trips: the variance is 0 when d <= 1 or F' is 0.
// Otherwise every hour with a surveyed trip adds (W / w)^2 times its cell's variance, the sum over its
// surveyed trips k of (g * SBE_k - M / N * NORMAL_k)^2 (0 unless the layer's N is above 0); the total is
// scaled by (F / F')^2 * d / (d - 1).
void SchichtVarianz(Linie& l, int j, const TSBQKoeffiziententabelle* t, const Rechengrundlage& v) {
    Schicht& s = l.s[j];
    if (s.d <= 1 || s.FStrich <= 0) return;
    double summe = 0;
    for (int h = 0; h < v.Schichten[j].Stunden; ++h) {
        const int zi = v.Versatz[j] + h;
        const Zelle& z = l.z[zi];
        if (z.w == 0) continue;
        double varianz = 0;
        if (s.N > 0)
            for (const Fahrt* f : z.erhoben) {
                const double r = GWert(t, zi) * f->SBE - s.M / s.N * f->Normal;
                varianz += r * r;
            }
        summe += z.W * z.W / (double(z.w) * z.w) * varianz;
    }
    s.V = summe * (s.F * s.F) / (s.FStrich * s.FStrich) * s.d / (s.d - 1.0);
}

// The quotient from the summed cells. Each line and layer is extrapolated and its variance found; M and N
// add up per line, per period and for the year, the variances for the year: V(M_Jahr). SBQ = M_Jahr /
// N_Jahr (not a number when N_Jahr is 0), V(SBQ) = V(M_Jahr) / N_Jahr^2 (0 unless N_Jahr is above 0), and
// the lower bound SBQ_95 = SBQ - 1.645 * sqrt(V(SBQ)).
TSBQErgebnis Hochrechnen(Erhebungsperioden& perioden, const Rechengrundlage& v) {
    TSBQErgebnis e;
    for (auto& p : perioden) {
        for (auto& l : p.linien) {
            const auto* t = v.Tabelle(p, l);
            for (int j = 0; j < 8; ++j) {
                SchichtHochrechnen(l, j, t, v);
                SchichtVarianz(l, j, t, v);
                l.M += l.s[j].M;
                l.N += l.s[j].N;
                e.VMJahr += l.s[j].V;
            }
            p.M += l.M;
            p.N += l.N;
        }
        e.MJahr += p.M;
        e.NJahr += p.N;
    }
    e.SBQ = e.NJahr != 0 ? e.MJahr / e.NJahr : std::numeric_limits<double>::quiet_NaN();
    e.VSBQ = e.NJahr > 0 ? e.VMJahr / (e.NJahr * e.NJahr) : 0;
    e.SBQ95 = e.SBQ - kFaktor95 * std::sqrt(e.VSBQ);
    return e;
}

// ---- the report ----

void ZeilenAnhaengen(TMyStringList& b, std::initializer_list<const char*> zeilen) {
    for (const char* z : zeilen) b.Add(z);
}

// The preamble, the title block with the company and the author, the colours, the math codes that make the
// comma an ordinary character in formulas, and the start of the document up to the section of constants.
void BerichtKopfSchreiben(TMyStringList& b, const TSBQBerichtKopf& kopf) {
    ZeilenAnhaengen(b, {"\\documentclass[a4paper,fleqn,twoside]{scrartcl}", "\\usepackage[ngerman]{babel}",
                        "\\usepackage[utf8]{inputenc}", "\\usepackage{amsmath}", "\\usepackage{longtable}",
                        "\\usepackage{color}", "\\usepackage[hidelinks]{hyperref}",
                        "\\usepackage[headsepline]{scrlayer-scrpage}", "\\clearpairofpagestyles",
                        "\\automark[subsection]{subsection}", "\\ohead{\\pagemark}", "\\chead{}",
                        "\\ihead{\\headmark}", "\\addtokomafont{pageheadfoot}{\\upshape}", "%\\parindent0cm",
                        "%\\mathindent0cm", "%\\parskip3pt plus2pt minus1pt", "%\\textwidth16cm",
                        "%\\textheight24cm", "%\\oddsidemargin0mm", "%\\evensidemargin-4.5mm",
                        "%\\topmargin-10mm", "\\makeatletter", "\\let\\@fnsymbol\\@arabic", "\\makeatother"});
    b.Add("\\title{Berechnung des Schwerbehindertenquotienten für " + kopf.Unternehmen + "}");
    b.Add("\\date{\\today}");
    b.Add("\\author{" + kopf.Autor + "}");
    ZeilenAnhaengen(b, {"\\definecolor{Grun}{rgb}{0,0.5,0}", "\\definecolor{Rot}{cmyk}{0,1,1,0}",
                        "\\definecolor{Blau}{rgb}{0,0.25,0.5}", "\\definecolor{Orange}{rgb}{1,0.5,0}",
                        "\\definecolor{Grau}{cmyk}{0,0,0,0.5}", "\\mathcode`,=\"013B", "\\mathcode`.=\"613A",
                        "\\begin{document}", "\\maketitle", "\\tableofcontents", "\\section{Konstanten}"});
}

// The table of the variant's layers: number, name, hours and the hours of day each followed by a blank.
void BerichtZeitschichtenSchreiben(TMyStringList& b, const Rechengrundlage& v) {
    ZeilenAnhaengen(b, {"\\subsection{Wochenzeitschichten und Tagesstunden}", "\\begin{center}",
                        "\\begin{tabular}{rrrl}", "  $j$ & Bezeichnung & $H_j$ & Tagesstunden \\\\ \\hline"});
    for (int j = 0; j < 8; ++j) {
        std::string stunden;
        for (int h = 0; h < v.Schichten[j].Stunden; ++h)
            stunden += std::to_string(v.Schichten[j].ErsteStunde + h) + " ";
        b.Add("  " + std::to_string(j + 1) + " & " + v.Schichten[j].Name + " & " +
              std::to_string(v.Schichten[j].Stunden) + " & " + stunden + " \\\\");
    }
    ZeilenAnhaengen(b, {"\\end{tabular}", "\\end{center}"});
}

// The vehicle types of the trips that take part, "_" written as "-", with their capacities: each distinct
// row once, in the order of first appearance.
void BerichtFahrzeugeSchreiben(TMyStringList& b, const TQLMAuswertungsfahrten_OX_VT& liste) {
    ZeilenAnhaengen(b, {"\\subsection{Fahrzeugtypen und Fahrgastkapazitäten}", "\\begin{center}",
                        "\\begin{tabular}{lr}", "Fahrzeug & Plätze \\\\ \\hline"});
    TMyStringList zeilen;
    for (int x = 0; x < liste.Count(); ++x) {
        const Fahrt* f = liste.GetFahrt(x);
        if (!f || !Teilnehmend(*f)) continue;
        std::string typ = f->FzgTyp;
        std::replace(typ.begin(), typ.end(), '_', '-');
        const std::string zeile = SBQLaTeXText(typ) + " & " + std::to_string(QLMPlaetze(f->FzgTyp)) + " \\\\";
        if (std::find(zeilen.begin(), zeilen.end(), zeile) == zeilen.end()) zeilen.Add(zeile);
    }
    b.AddStrings(zeilen);
    ZeilenAnhaengen(b, {"\\end{tabular}", "\\end{center}"});
}

// The coefficients g and c per layer and hour: in the KMZ variant the four pairs of tables (local and
// regional, each for spring, autumn and winter and for summer), in the YVT variant its one pair followed by
// six empty cells.
void BerichtKoeffizientenSchreiben(TMyStringList& b, const Rechengrundlage& v) {
    ZeilenAnhaengen(b, {"\\subsection{Korrekturfaktoren und Umrechnungskoeffizienten}", "\\small{",
                        "\\begin{center}", "\\begin{longtable}{|rr|rr|rr|rr|rr|}"});
    if (v.KMZ) {
        b.Add(" \\hline     &     & \\multicolumn{4}{c|}{Lokal} & \\multicolumn{4}{c|}{Regional} \\\\ ");
        b.Add("      &     & \\multicolumn{2}{c|}{Wi./Fr./He.} & \\multicolumn{2}{c|}{Sommer} & "
              "\\multicolumn{2}{c|}{Wi./Fr./He.} & \\multicolumn{2}{c|}{Sommer}  \\\\ ");
    } else {
        b.Add(" \\hline     &     & \\multicolumn{4}{c|}{alle Linien} & \\multicolumn{4}{c|}{} \\\\ ");
        b.Add("      &     & \\multicolumn{2}{c|}{alle Jahreszeiten} & \\multicolumn{2}{c|}{} "
              "&\\multicolumn{2}{c|}{} & \\multicolumn{2}{c|}{}\\\\ ");
    }
    b.Add("  $j$ & $h$ & $g_{jh}$ & $c_{jh}$ & $g_{jh}$ & $c_{jh}$ & $g_{jh}$ & $c_{jh}$ & $g_{jh}$ & "
          "$c_{jh}$ \\\\ \\hline");
    for (int j = 0; j < 8; ++j) {
        for (int h = 0; h < v.Schichten[j].Stunden; ++h) {
            const int zi = v.Versatz[j] + h;
            std::string z = (h == 0 ? std::to_string(j + 1) : std::string()) + " & " + std::to_string(h + 1);
            if (v.KMZ) {
                for (const auto& t : v.Koeff.KMZ) z += " & " + Fix(t.G[zi], 2) + " & " + Fix(t.C[zi], 2);
                z += " \\\\ ";
            } else {
                z += " & " + Fix(v.Koeff.YVT.G[zi], 2) + " & " + Fix(v.Koeff.YVT.C[zi], 2) +
                     " &  &  &  &  &  &  \\\\ ";
            }
            b.Add(z);
        }
        b.Add("\\hline");
    }
    ZeilenAnhaengen(b, {"\\end{longtable}", "\\end{center}", "}"});
}

// The survey statistics of a period: the number of its units and, when it has any, how many have more than
// two, exactly two, two or more, one and no surveyed trips, the last three also in percent of all units.
void BerichtErhebungsstatistikSchreiben(TMyStringList& b, const Periode& p) {
    b.Add("\\subsubsection{Erhebungsstatistik}");
    b.Add("\\begin{tabular}{ll}");
    const int einheiten = static_cast<int>(p.einheiten.size());
    b.Add("Zu erhebende Einheiten (Linie/Zeitschicht): & " + std::to_string(einheiten) + " \\\\");
    if (einheiten > 0) {
        int ueber = 0, genau = 0, eine = 0, keine = 0;
        for (const auto& [_, n] : p.einheiten) (n >= 3 ? ueber : n == 2 ? genau : n == 1 ? eine : keine)++;
        b.Add("Übererfüllte Einheiten (mehr als 2 Fahrten erhoben): & " + std::to_string(ueber) + " \\\\");
        b.Add("Genau erfüllte Einheiten (2 Fahrten erhoben): & " + std::to_string(genau) + " \\\\");
        b.Add("Erfüllte Einheiten (2 oder mehr Fahrten erhoben): & " + std::to_string(ueber + genau) + " (" +
              Prozent(ueber + genau, einheiten) + "~\\%)\\\\");
        b.Add("Untererfüllte Einheiten (nur 1 Fahrt erhoben): & " + std::to_string(eine) + " (" +
              Prozent(eine, einheiten) + "~\\%)\\\\");
        b.Add("Nicht erhobene Einheiten (keine Fahrt erhoben): & " + std::to_string(keine) + " (" +
              Prozent(keine, einheiten) + "~\\%)");
    }
    b.Add("\\end{tabular}");
}

// The rows of one layer of a line's table: one per hour with the cell's values (W whole or with two
// decimals; w, PKM and F only when W is above 0; m, n, M, M^ and N only when w is above 0), then the layer
// row with its surveyed trips (red when W is above 0 and none was surveyed, orange for exactly one), F, F',
// M and N.
void BerichtSchichtZeilenSchreiben(TMyStringList& b, const Linie& l, const std::string& ls, int j,
                                   const Rechengrundlage& v) {
    const Schicht& s = l.s[j];
    for (int h = 0; h < v.Schichten[j].Stunden; ++h) {
        const Zelle& z = l.z[v.Versatz[j] + h];
        const bool W = z.W > 0, w = z.w > 0;
        const std::string zellen[13] = {h == 0 ? ls : "",
                                        h == 0 ? std::to_string(j + 1) : "",
                                        std::to_string(h + 1),
                                        WText(z.W),
                                        W ? std::to_string(z.w) : "",
                                        w ? Fix(z.m, 0) : "",
                                        w ? Fix(z.n, 0) : "",
                                        W ? Fix(z.PKM, 0) : "",
                                        W ? Fix(z.F, 0) : "",
                                        "",
                                        w ? Fix(z.M, 0) : "",
                                        w ? Fix(z.MHut, 1) : "",
                                        w ? Fix(z.N, 0) : ""};
        std::string zeile;
        for (int k = 0; k < 13; ++k) zeile += (k ? " & " : "") + zellen[k];
        b.Add(zeile + " \\\\");
    }
    b.Add("\\cline{4-5}");
    b.Add("\\cline{8-13}");
    std::string anzahl = std::to_string(s.d);
    if (s.W > 0 && s.d == 0) anzahl = "\\textcolor{Rot}{" + anzahl + "}";
    if (s.W > 0 && s.d == 1) anzahl = "\\textcolor{Orange}{" + anzahl + "}";
    b.Add(" & &  &  & " + anzahl + " &  &  &  & " + Fix(s.F, 0) + " & " + Fix(s.FStrich, 0) +
          " & $(F/f)\\sum_h$: & " + Fix(s.M, 1) + " & " + Fix(s.N, 1) + " \\\\");
    b.Add("\\hline");
}

// The table of survey line number li of a period: its heading (in the KMZ variant with the line's type),
// the rows of its eight layers and the line's sums of M and N.
void BerichtLinienTabelleSchreiben(TMyStringList& b, const Linie& l, std::size_t li,
                                   const Rechengrundlage& v) {
    const std::string ls = std::to_string(li + 1);
    b.Add("\\subsubsection{Erhebungslinie " + ls + " (Linie " + SBQLaTeXText(l.Name) +
          (v.KMZ ? ", " + LinienTyp(l.LTyp) : std::string()) + ")}");
    ZeilenAnhaengen(b, {"\\footnotesize{", "\\begin{center}", "\\begin{longtable}{|rrr|rr|rr|rrr|rrr|}",
                        " \\hline"});
    b.Add(" $\\ell$ & $j$ & $h$ & $W_{\\ell jh}$ & $w_{\\ell jh}$ & $m_{\\ell jh}$ & $n_{\\ell jh}$ & "
          "$\\mathrm{PKM}_{\\ell jh}$  & $F_{\\ell jh}$ & $f_{\\ell j}$ & $M_{\\ell jh}$ & "
          "$\\hat M_{\\ell jh}$ & $N_{\\ell jh}$ \\\\ \\hline");
    for (int j = 0; j < 8; ++j) BerichtSchichtZeilenSchreiben(b, l, ls, j, v);
    b.Add(" \\multicolumn{10}{l|}{} & $\\sum_j$: & \\textbf{" + Fix(l.M, 1) + "} & \\textbf{" + Fix(l.N, 1) +
          "} \\\\ \\cline{11-13}");
    ZeilenAnhaengen(b, {"\\end{longtable}", "\\end{center}", "}"});
}

// The variable quantities: per period its season, its survey statistics and the table of each survey line.
void BerichtVariableGroessenSchreiben(TMyStringList& b, const Erhebungsperioden& perioden,
                                      const Rechengrundlage& v) {
    b.Add("\\section{Variable Größen}");
    for (int i = 0; i < 4; ++i) {
        const Periode& p = perioden[i];
        const std::string is = std::to_string(i + 1);
        b.Add("\\subsection{Erhebungsperiode " + is + " ($i = " + is + "$, " + Jahreszeit(p.JZeit) + ")}");
        BerichtErhebungsstatistikSchreiben(b, p);
        for (std::size_t li = 0; li < p.linien.size(); ++li)
            BerichtLinienTabelleSchreiben(b, p.linien[li], li, v);
    }
}

// The sums of period i: the number L and the names of its survey lines ("keine" without any), the table
// of the lines' M and N (with more than ten lines the first five, a row of dots and the last five), and
// M and N of the period.
void BerichtPeriodenSummenSchreiben(TMyStringList& b, const Periode& p, int i) {
    const std::string is = std::to_string(i + 1);
    const std::string L = std::to_string(p.linien.size());
    b.Add("\\subsection{Erhebungsperiode " + is + " ($i = " + is + "$)}");
    b.Add("Anzahl Erhebungslinien:");
    b.Add("\\[ L = " + L + " \\]");
    b.Add("Erhebungslinien:");
    b.Add("\\begin{quote}");
    std::string namen;
    for (const auto& l : p.linien) namen += (namen.empty() ? "" : " ") + SBQLaTeXText(l.Name);
    b.Add(p.linien.empty() ? "  keine" : "  " + namen);
    b.Add("\\end{quote}");
    if (!p.linien.empty()) {
        b.Add("\\begin{center}");
        b.Add("\\begin{tabular}{rrrr}");
        b.Add("  $\\ell$ & Linie & $M_\\ell$ & $N_\\ell$ \\\\ \\hline");
        const std::size_t n = p.linien.size();
        for (std::size_t li = 0; li < n; ++li) {
            if (n > 10 && li >= 5 && li < n - 5) {
                if (li == 5) b.Add("  $\\vdots$ & $\\vdots$ & $\\vdots$ & $\\vdots$ \\\\ ");
                continue;
            }
            const Linie& l = p.linien[li];
            b.Add("  " + std::to_string(li + 1) + " & " + SBQLaTeXText(l.Name) + " & " + Fix(l.M, 2) + " & " +
                  Fix(l.N, 2) + " \\\\");
        }
        b.Add("\\end{tabular}");
        b.Add("\\end{center}");
    }
    b.Add("\\begin{align*}");
    b.Add("M^{(" + is + ")} & = \\sum_{\\ell=1}^{" + L + "} M_\\ell = " + Fix(p.M, 2) + " \\\\");
    b.Add("N^{(" + is + ")} & = \\sum_{\\ell=1}^{" + L + "} N_\\ell = " + Fix(p.N, 2));
    b.Add("\\end{align*}");
}

// The quotient: the sums of each period, then, when N_Jahr is not 0, M_Jahr and N_Jahr as the sums of the
// four periods and SBQ as their quotient.
void BerichtQuotientSchreiben(TMyStringList& b, const Erhebungsperioden& perioden, const TSBQErgebnis& e) {
    b.Add("\\section{Berechnung des SBQ}");
    for (int i = 0; i < 4; ++i) BerichtPeriodenSummenSchreiben(b, perioden[i], i);
    b.Add("\\subsection{Alle Perioden}");
    if (e.NJahr == 0) return;
    std::string ms, ns;
    for (int i = 0; i < 4; ++i) {
        ms += (i ? " + " : "") + Fix(perioden[i].M, 2);
        ns += (i ? " + " : "") + Fix(perioden[i].N, 2);
    }
    b.Add("\\begin{align*}");
    b.Add("  M_{\\mathrm{Jahr}} & = \\sum_{i=1}^4 M^{(i)} = " + ms + " = " + Fix(e.MJahr, 2) + " \\\\");
    b.Add("  N_{\\mathrm{Jahr}} & = \\sum_{i=1}^4 N^{(i)} = " + ns + " = " + Fix(e.NJahr, 2) + " \\\\");
    b.Add("  \\mathrm{SBQ} & = \\frac{M_{\\mathrm{Jahr}}}{N_{\\mathrm{Jahr}}} = \\underline{\\underline{" +
          Fix(e.SBQ, 5) + "}}");
    b.Add("\\end{align*}");
}

// The variance of the quotient (when N_Jahr is above 0; else the sentence that it cannot be computed), the
// lower bound SBQ_95 and, boxed, the percentage for the reimbursement; then the end of the document.
void BerichtVarianzUndSchrankeSchreiben(TMyStringList& b, const TSBQErgebnis& e) {
    b.Add("\\section{Berechnung der Varianz des SBQ}");
    if (e.NJahr > 0) {
        b.Add("\\begin{align*}");
        b.Add("  V(\\mathrm{SBQ}) & = \\frac{V(M_{\\mathrm{Jahr}})}{N^2_{\\mathrm{Jahr}}} = \\frac{" +
              Fix(e.VMJahr, 1) + "}{" + Fix(e.NJahr, 1) + "^2} = " + Fix(e.VSBQ, 5));
        b.Add("\\end{align*}");
    } else {
        b.Add("Varianz kann nicht berechnet werden ($N_{\\mathrm{Jahr}} = 0$)");
    }
    const std::string faktor = ZahlAllgemeinText(kFaktor95);
    b.Add("\\section{Berechnung des Prozentsatzes für die Erstattung der Fahrgeldausfälle}");
    b.Add("\\begin{align*}");
    b.Add("  \\mathrm{SBQ}_{95} & = \\mathrm{SBQ} - " + faktor + "\\sqrt{V(\\mathrm{SBQ})} = " + Fix(e.SBQ, 5) +
          " - " + faktor + "\\sqrt{" + Fix(e.VSBQ, 5) + "} = " + Fix(e.SBQ95, 5));
    b.Add("\\end{align*}");
    b.Add("\\[ \\boxed{\\mathrm{SBQ}_{95} = " + Fix(100 * e.SBQ95, 3) + "~\\%} \\]");
    b.Add("\\end{document}");
}

}  // namespace auswertungsfahrten

TSBQErgebnis TQLMAuswertungsfahrten_OX_VT::Berechnen(bool kmz, const TSBQKoeffizienten& koeff,
                                                     const TSBQBerichtKopf& kopf) {
    using TGrund = ESBQNichtBerechenbar::TGrund;
    TMyStringList& b = Bericht;
    b.Clear();
    bool gezaehlt = false;
    for (int x = 0; x < Count() && !gezaehlt; ++x) gezaehlt = GetFahrt(x) && GetFahrt(x)->IstErhoben();
    if (!gezaehlt) throw ESBQNichtBerechenbar(TGrund::KeineZaehlungen);
    const Rechengrundlage v(kmz, koeff);
    Erhebungsperioden perioden;
    ErhebungslinienErmitteln(*this, perioden);
    ZellenSummieren(*this, v, perioden);
    const TSBQErgebnis e = Hochrechnen(perioden, v);
    // No quotient without passengers to divide by, and no report of values that are no numbers.
    if (e.NJahr == 0) throw ESBQNichtBerechenbar(TGrund::KeineFahrgaeste);
    if (!std::isfinite(e.SBQ) || !std::isfinite(e.VSBQ) || !std::isfinite(e.SBQ95))
        throw ESBQNichtBerechenbar(TGrund::KeineZahl);

    BerichtKopfSchreiben(b, kopf);
    BerichtZeitschichtenSchreiben(b, v);
    BerichtFahrzeugeSchreiben(b, *this);
    BerichtKoeffizientenSchreiben(b, v);
    BerichtVariableGroessenSchreiben(b, perioden, v);
    BerichtQuotientSchreiben(b, perioden, e);
    BerichtVarianzUndSchrankeSchreiben(b, e);
    return e;
}

void SBQBerichtSpeichern(const TMyStringList& bericht, const std::string& dateiName) {
    std::string inhalt;
    for (const auto& zeile : bericht) inhalt += AnsiZuUtf8(zeile) + "\r\n";
    GanzeDateiSchreiben(dateiName, inhalt);
}

std::string SBQMeldung(const TSBQErgebnis& e, const std::string& berichtPfad) {
    return "SBQ = " + ZahlAllgemeinText(e.SBQ) + "\rV(SBQ) = " + ZahlAllgemeinText(e.VSBQ) +
           "\rSBQ_95 = " + ZahlAllgemeinText(e.SBQ95) + "\r\rBericht: " + berichtPfad;
}
