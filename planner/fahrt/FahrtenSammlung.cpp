#include "planner/fahrt/FahrtenSammlung.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/fahrt/FahrtZeile.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

constexpr int kSammlungMindestZeilen = 9;
constexpr int kSammlungLegende = 20;
constexpr int kSammlungPfeil = 30;
constexpr int kAussteigen = 246;
// The stop column is as wide as a long stop name with a comma and a slash (30 characters).
constexpr const char* kMusterName = "Musterstadt, Am Marktplatz/Ost";

int SammlungRund(double wert) { return static_cast<int>(std::lround(wert)); }

int SammlungIndexAb(const std::vector<TSammlungsZeile>& zeilen, std::size_t p, const std::string* name, std::int32_t hst) {
    for (std::size_t i = p; i < zeilen.size(); ++i)
        if (name ? zeilen[i].Name == *name : zeilen[i].HSt == hst) return static_cast<int>(i);
    return -1;
}

// The printed names of a journey's stops.
class TSammlungsNamen {
public:
    TSammlungsNamen(const TFahrt& f, bool farbig) : F(f), Farbig(farbig) {
        H = f.Haltestellen() ? f.Haltestellen() : ::Haltestellen;
    }
    std::string Name(int leg, bool start) const {
        const TTeilFahrt& t = *F.TeilFahrten.GetItem(leg);
        const bool ort = start ? leg == 0 && F.Start->Kategorie != 1
                               : leg == F.TeilFahrten.Count() - 1 && F.Ziel->Kategorie != 1;
        if (ort) return SymbolName((start ? F.Start : F.Ziel)->GetName(), Farbig);
        const std::int32_t hst = start ? t.TFStartWHSt : t.TFZielWHSt;
        return SymbolName(H ? H->GetKurzname(0, hst) : std::to_string(hst), Farbig);
    }
    // The alighting row of the leg is left out when the next leg boards at the same name.
    bool ZielZeile(int leg) const {
        return leg + 1 >= F.TeilFahrten.Count() || Name(leg + 1, true) != Name(leg, false);
    }
    std::vector<TSammlungsZeile> Zeilen() const {
        std::vector<TSammlungsZeile> z;
        for (int i = 0; i < F.TeilFahrten.Count(); ++i) {
            const TTeilFahrt& t = *F.TeilFahrten.GetItem(i);
            z.push_back({Name(i, true), t.TFStartHSt});
            if (ZielZeile(i)) z.push_back({Name(i, false), t.TFZielHSt});
        }
        return z;
    }

private:
    const TFahrt& F;
    bool Farbig;
    const THaltestellen* H = nullptr;
};

}  // namespace

std::vector<TSammlungsZeile> SammlungsZeilen(const std::vector<std::vector<TSammlungsZeile>>& fahrten) {
    std::vector<TSammlungsZeile> zeilen;
    if (fahrten.empty()) return zeilen;
    zeilen = fahrten.front();
    for (std::size_t j = 1; j < fahrten.size(); ++j) {
        std::size_t p = 0;
        for (const TSammlungsZeile& z : fahrten[j]) {
            const int name = SammlungIndexAb(zeilen, p, &z.Name, 0);
            const int nummer = SammlungIndexAb(zeilen, p, nullptr, z.HSt);
            if (name >= 0 && nummer >= 0) {
                p = static_cast<std::size_t>(name) + 1;
                continue;
            }
            std::size_t q = std::max<std::size_t>(nummer >= 0 ? static_cast<std::size_t>(nummer) : p, 1);
            while (q < zeilen.size() && zeilen[q].HSt == zeilen[q - 1].HSt) ++q;
            q = std::min(q, zeilen.size());
            zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(q), z);
            p = q + 1;
        }
    }
    return zeilen;
}

void TFahrtenSammlung::KennungBerechnen() {
    std::uint32_t id = static_cast<std::uint32_t>(Fahrten.Count() + 5);
    for (int i = 0; i < Fahrten.Count(); ++i)
        if (const TFahrt* f = Fahrten.GetItem(i))
            id += static_cast<std::uint32_t>(f->FahrtDaten.CheckSum) * (i % 2 == 0 ? 7u : 4u);
    Kennung = static_cast<std::int32_t>(id);
}

void TFahrtenSammlung::Drucken(TPrintData& druck, bool istLetztes) { DruckenMitProtokoll(druck, istLetztes, nullptr); }

namespace {

// Where a journey's column of the table has got to: the last row it used (from 1, 0 before the first),
// joined to the next one it uses by a line where rows lie between them.
struct TSpaltenLauf {
    const std::vector<TSammlungsZeile>& Zeilen;
    int Pos;  // the x of the joining line
    int Top;  // the y of the first row
    int H;    // the row height
    int Q = 0;

    // The row of the name after the last one used; 0 (with the message) when there is none.
    int Suchen(const std::string& name, const char* fehler) const {
        for (int r = Q + 1; r <= static_cast<int>(Zeilen.size()); ++r)
            if (Zeilen[static_cast<std::size_t>(r - 1)].Name == name) return r;
        MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
        return 0;
    }
    void Verbinden(TEnhCanvas& c, int r) {
        if (r - Q > 1) {
            c.MoveTo(Pos, Top + Q * H + H / 5);
            c.LineTo(Pos, Top + (r - 1) * H + H / 5);
        }
        Q = r;
    }
};

// The printout of a collection of journeys: a heading with the places and the day, a table with the
// stops of all journeys down its side and a column per journey (its line where it boards, a mark where
// it alights), in blocks of as many columns as fit across the page, and the legend.
class TSammlungsDruck {
public:
    TSammlungsDruck(const std::vector<const TFahrt*>& fahrten, bool mitAbfahrtszeiten, TPrintData& d,
                    std::vector<TDruckText>* protokoll)
        : F(fahrten),
          MitAbfahrtszeiten(mitAbfahrtszeiten),
          D(d),
          Protokoll(protokoll),
          W(d.HUnit),
          H(d.LineHeight),
          Din(GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008) {}

    void Drucken(bool istLetztes) {
        C().SetTextAlign(TA_BASELINE);
        X0 = D.X;
        if (D.FrameBottom - D.Y < kSammlungMindestZeilen * H) D.NewPage();
        Kopf();
        FussnotenSammeln();

        // Column widths.
        Schrift(0, 8);
        S = C().TextWidth(kMusterName);
        Schrift(fsBold, 8);
        Spalte = std::max(1, C().TextWidth(MitAbfahrtszeiten ? " 00.00 xxxxiO" : " 00.00O"));
        Schrift(0, 8);
        const int k = std::max(1, (D.FrameRight - D.FrameLeft - S - 4 * W) / Spalte);
        const int anzahl = static_cast<int>(F.size());
        const int bloecke = (anzahl - 1) / k + 1;
        for (int b = 0; b < bloecke; ++b) Block(b * k, std::min(anzahl - 1, b * k + k - 1), b + 1 < bloecke);

        Legende();
        // The common ending.
        D.Y -= SammlungRund(0.66 * H);
        const int linie = D.Y;
        C().MoveTo(D.FrameLeft, linie);
        C().LineTo(D.FrameRight, linie);
        D.Y += H;
        if (istLetztes) {
            D.FrameBottom = linie;
            D.DrawPageFrame(false);
        }
    }

private:
    TEnhCanvas& C() const { return *D.CurCanvas; }
    void Schrift(int stil, double punkte) const { C().SetFont(D.Druckschrift(), stil, punkte); }
    void Merken(int x, int y, const std::string& text) const {
        if (Protokoll) Protokoll->push_back({D.PageNo, x, y, text});
    }
    void Text(int x, const std::string& t) const {
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        C().TextOut(x, D.Y, t);
        Merken(x, D.Y, t);
    }
    void Markup(int x, const std::string& t) const {
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        C().EnhTextOut(x, D.Y, t);
        Merken(x, D.Y, t);
    }
    void Rechts(int x, const std::string& t) const { Text(x - C().TextWidth(t), t); }
    void Mitte(int x, const std::string& t) const { Text(x - C().TextWidth(t) / 2, t); }
    std::string Uhrzeit(int hhmm) const { return UhrzeitZuText(hhmm, false, Din); }
    int Mittelpunkt(int m) const { return X0 + S + W + m * Spalte + Spalte / 2; }

    // The day of all journeys, or that they run on different days.
    std::string TagText() const {
        bool gleicherTag = true;
        bool nacht = false;
        bool nachtbeginn = false;
        for (std::size_t i = 0; i < F.size(); ++i) {
            const TFahrtDaten& a = F[i]->FahrtDaten;
            if (i > 0) {
                const TFahrtDaten& v = F[i - 1]->FahrtDaten;
                gleicherTag = gleicherTag && a.VTagV == v.VTagV && a.VTag == v.VTag && a.FTag == v.FTag;
            }
            nacht = nacht || F[i]->EndetNachMitternacht();
            nachtbeginn = nachtbeginn || F[i]->BeginntInDerNacht();
        }
        return gleicherTag ? FahrtTagText(*F[0], nacht, nachtbeginn) : "verschiedene Tage";
    }

    // The places of the journeys when they all share them, else "Fahrtensammlung"; the day on the right.
    void Kopf() {
        Schrift(fsBold, 10);
        bool gleicheOrte = true;
        for (const TFahrt* f : F)
            gleicheOrte = gleicheOrte &&
                          FahrtOrtsText(*f, true, false) == FahrtOrtsText(*F[0], true, false) &&
                          FahrtOrtsText(*f, false, false) == FahrtOrtsText(*F[0], false, false);
        const std::string kopf = gleicheOrte ? FahrtOrtsText(*F[0], true, D.ToPrinter()) + " " +
                                                   SonderzeichenText(kSammlungPfeil) + " " +
                                                   FahrtOrtsText(*F[0], false, D.ToPrinter())
                                             : std::string("Fahrtensammlung");
        Markup(D.X, kopf);
        const int kopfBreite = C().EnhTextWidth(kopf);
        Schrift(0, 10);
        const std::string tag = TagText();
        if (D.FrameRight - D.FrameLeft < C().TextWidth(tag) + W + kopfBreite) D.Y += H;
        Rechts(D.FrameRight - W, tag);
        D.X = X0;
        D.NewLine();
        D.NewLine();
    }

    // The footnotes of all journeys, numbered in the order met.
    void FussnotenSammeln() {
        for (const TFahrt* f : F)
            for (int k = 0; k < f->TeilFahrten.Count(); ++k)
                for (std::int32_t fn : FussnotenDerTeilFahrt(*f->TeilFahrten.GetItem(k)))
                    if (fn != 0) Fussnoten.AddUnique(fn);
    }
    static std::array<std::int32_t, 3> FussnotenDerTeilFahrt(const TTeilFahrt& t) {
        return {t.TFLinFussnote, t.TFFussnote, static_cast<std::int32_t>(t.TFFahrtAttribute.FussnoteFA)};
    }
    std::string Marken(const TTeilFahrt& t) const {
        std::string m;
        for (std::int32_t fn : FussnotenDerTeilFahrt(t))
            if (fn != 0) m += " " + NummerSymbolText(Fussnoten.IndexOf(fn) + 1);
        return m;
    }

    // The journeys j0 to j1: departure times, the stops with a column per journey, arrival and travel
    // times; a dotted line when more blocks follow.
    void Block(int j0, int j1, bool weitere) {
        std::vector<std::vector<TSammlungsZeile>> eigene;
        for (int j = j0; j <= j1; ++j)
            eigene.push_back(TSammlungsNamen(*F[static_cast<std::size_t>(j)], D.ToPrinter()).Zeilen());
        const std::vector<TSammlungsZeile> zeilen = SammlungsZeilen(eigene);
        const int n = static_cast<int>(zeilen.size());

        if (D.FrameBottom - D.Y < (n + Fussnoten.Count() + 5) * H) D.NewPage();
        Schrift(fsBold, 8);
        Rechts(X0 + S, "Abfahrtszeiten");
        for (int j = j0; j <= j1; ++j)
            Mitte(Mittelpunkt(j - j0),
                  Uhrzeit(F[static_cast<std::size_t>(j)]->TeilFahrten.First()->TFStartzeit));
        Schrift(0, 8);
        D.NewLine();
        D.Y += H / 4;
        const int top = D.Y;
        for (const TSammlungsZeile& z : zeilen) {
            const std::string name = C().TruncateEnhText(z.Name, S, true);
            Markup(X0 + S - C().EnhTextWidth(name), name);
            D.NewLine();
        }
        for (int j = j0; j <= j1; ++j)
            FahrtSpalte(*F[static_cast<std::size_t>(j)], Mittelpunkt(j - j0), zeilen, top);

        D.Y = top + n * H + H / 4;
        Schrift(fsBold, 8);
        Rechts(X0 + S, "Ankunftszeiten");
        for (int j = j0; j <= j1; ++j)
            Mitte(Mittelpunkt(j - j0),
                  Uhrzeit(F[static_cast<std::size_t>(j)]->TeilFahrten.Last()->TFZielzeit));
        Schrift(0, 8);
        D.NewLine();
        Rechts(X0 + S, "Fahrzeiten");
        for (int j = j0; j <= j1; ++j)
            Mitte(Mittelpunkt(j - j0), HHMMZuText(F[static_cast<std::size_t>(j)]->FahrtDaten.Fahrzeit));
        D.Y += H / 2;
        if (weitere) {
            const TPen alt = C().Pen();
            C().Pen().Style = psDot;
            C().MoveTo(D.FrameLeft, D.Y);
            C().LineTo(D.FrameRight, D.Y);
            C().Pen() = alt;
        }
        D.NewLine();
    }

    // The column of one journey centred at m: per leg its line at the boarding row and the alighting
    // mark at the alighting row where that row is printed, the rows between joined by a line.
    void FahrtSpalte(const TFahrt& f, int m, const std::vector<TSammlungsZeile>& zeilen, int top) {
        const TSammlungsNamen namen(f, D.ToPrinter());
        Schrift(0, 8);
        TSpaltenLauf lauf{zeilen, MitAbfahrtszeiten ? m - (C().TextWidth("0") / 4) * 4 : m, top, H};
        for (int i = 0; i < f.TeilFahrten.Count(); ++i) {
            const TTeilFahrt& t = *f.TeilFahrten.GetItem(i);
            // A leg that goes on in the vehicle of the one before boards nowhere: the column's line runs on
            // through the stop between them.
            if (!BleibtImFahrzeug(f.TeilFahrten, i)) {
                const int r = lauf.Suchen(namen.Name(i, true), "TeilFahrtStartName fehlt in Ortsnamen.");
                if (r > 0) {
                    lauf.Verbinden(C(), r);
                    LinieDrucken(t, m, top + (r - 1) * H);
                }
            }
            if (!namen.ZielZeile(i)) continue;
            const int ra = lauf.Suchen(namen.Name(i, false), "TeilFahrtZielName fehlt in Ortsnamen.");
            if (ra > 0) {
                lauf.Verbinden(C(), ra);
                AussteigenDrucken(lauf.Pos, top + (ra - 1) * H);
            }
        }
    }
    // The leg's line (a footpath in italics), its departure time when the printout shows them, and the
    // marks of its footnotes.
    void LinieDrucken(const TTeilFahrt& t, int m, int y) {
        const bool fuss = t.VMittel() == vmFussweg;
        Schrift(fuss ? fsItalic : 0, 8);
        const std::string linie = fuss ? std::string("Fuß") : t.TFLinie_Wahr;
        const int breite = C().TextWidth(linie);
        const int xl = MitAbfahrtszeiten ? m - breite : m - breite / 2;
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        C().TextOut(xl, y, linie);
        Merken(xl, y, linie);
        int xe = xl + breite;
        Schrift(0, 8);
        if (MitAbfahrtszeiten && !(fuss && t.TFStartzeit == t.TFZielzeit)) {
            Schrift(0, 7);
            const std::string zeit = "(" + Uhrzeit(t.TFStartzeit) + ")";
            C().TextOut(m, y, zeit);
            Merken(m, y, zeit);
            xe = m + C().TextWidth(zeit);
            Schrift(0, 8);
        }
        const std::string fm = Marken(t);
        if (!fm.empty()) {
            C().EnhTextOut(xe, y, fm);
            Merken(xe, y, fm);
        }
    }
    void AussteigenDrucken(int pos, int y) {
        Schrift(0, 7);
        const std::string sym = SonderzeichenText(kAussteigen);
        const int xs = pos - C().EnhTextWidth(sym) / 2;
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        C().EnhTextOut(xs, y, sym);
        Merken(xs, y, sym);
        Schrift(0, 8);
    }

    void Legende() {
        const int x = D.X;
        Schrift(0, 7);
        Markup(x, SonderzeichenText(kAussteigen));
        Schrift(0, 8);
        Text(x + 2 * W, " hier aussteigen");
        D.NewLine();
        for (int i = 0; i < Fussnoten.Count() && i < kSammlungLegende; ++i) {
            Markup(x, NummerSymbolText(i + 1));
            const TFussnote* fn = ::Fussnoten ? ::Fussnoten->FindFussnote(Fussnoten.Get(i)) : nullptr;
            Markup(x + 2 * W, fn ? GedankenstricheSetzen(fn->GetSpecTextOderText()) : std::string());
            D.NewLine();
        }
    }

    const std::vector<const TFahrt*>& F;
    const bool MitAbfahrtszeiten;
    TPrintData& D;
    std::vector<TDruckText>* Protokoll;
    const int W;
    const int H;
    const bool Din;
    int X0 = 0;
    int S = 0;       // the width of the stop column
    int Spalte = 0;  // the width of a journey's column
    TIntegerList Fussnoten;
};

}  // namespace

void TFahrtenSammlung::DruckenMitProtokoll(TPrintData& d, bool istLetztes,
                                           std::vector<TDruckText>* protokoll) {
    std::vector<const TFahrt*> fahrten;
    for (int i = 0; i < Fahrten.Count(); ++i)
        if (Fahrten.GetItem(i) && Fahrten.GetItem(i)->TeilFahrten.Count() > 0)
            fahrten.push_back(Fahrten.GetItem(i));
    if (fahrten.empty()) return;
    TSammlungsDruck(fahrten, MitAbfahrtszeiten, d, protokoll).Drucken(istLetztes);
}
