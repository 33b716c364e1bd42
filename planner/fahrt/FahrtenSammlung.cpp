#include "planner/fahrt/FahrtenSammlung.h"

#include <algorithm>
#include <cmath>

#include "foundation/Canvas.h"
#include "foundation/EnhCanvas.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Uhrzeit.h"
#include "foundation/Zeittexte.h"
#include "settings/GrundEinstellungen.h"
#include "timetable/Fussnoten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/Haltestellen.h"
#include "timetable/SymbolTexte.h"
#include "timetable/Typografie.h"
#include "timetable/VerkehrsmittelCodes.h"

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

void TFahrtenSammlung::DruckenMitProtokoll(TPrintData& d, bool istLetztes, std::vector<TDruckText>* protokoll) {
    std::vector<const TFahrt*> fahrten;
    for (int i = 0; i < Fahrten.Count(); ++i)
        if (Fahrten.GetItem(i) && Fahrten.GetItem(i)->TeilFahrten.Count() > 0) fahrten.push_back(Fahrten.GetItem(i));
    if (fahrten.empty()) return;

    auto C = [&d]() -> TEnhCanvas& { return *d.CurCanvas; };
    const int w = d.HUnit;
    const int h = d.LineHeight;
    auto schrift = [&](int stil, double punkte) { C().SetFont(d.Druckschrift(), stil, punkte); };
    auto merken = [&](int x, int y, const std::string& text) {
        if (protokoll) protokoll->push_back({d.PageNo, x, y, text});
    };
    auto text = [&](int x, const std::string& t) {
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        C().TextOut(x, d.Y, t);
        merken(x, d.Y, t);
    };
    auto markup = [&](int x, const std::string& t) {
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        C().EnhTextOut(x, d.Y, t);
        merken(x, d.Y, t);
    };
    auto rechts = [&](int x, const std::string& t) { text(x - C().TextWidth(t), t); };
    auto mitte = [&](int x, const std::string& t) { text(x - C().TextWidth(t) / 2, t); };
    const bool din = GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008;
    auto uhrzeit = [din](int hhmm) { return UhrzeitZuText(hhmm, false, din); };

    C().SetTextAlign(TA_BASELINE);
    const int x0 = d.X;
    if (d.FrameBottom - d.Y < kSammlungMindestZeilen * h) d.NewPage();

    bool gleicherTag = true;
    bool nacht = false;
    bool nachtbeginn = false;
    for (std::size_t i = 0; i < fahrten.size(); ++i) {
        const TFahrtDaten& a = fahrten[i]->FahrtDaten;
        if (i > 0) {
            const TFahrtDaten& v = fahrten[i - 1]->FahrtDaten;
            gleicherTag = gleicherTag && a.VTagV == v.VTagV && a.VTag == v.VTag && a.FTag == v.FTag;
        }
        nacht = nacht || fahrten[i]->EndetNachMitternacht();
        nachtbeginn = nachtbeginn || fahrten[i]->BeginntInDerNacht();
    }

    // Heading.
    schrift(fsBold, 10);
    bool gleicheOrte = true;
    for (const TFahrt* f : fahrten)
        gleicheOrte = gleicheOrte && FahrtOrtsText(*f, true, false) == FahrtOrtsText(*fahrten[0], true, false) &&
                      FahrtOrtsText(*f, false, false) == FahrtOrtsText(*fahrten[0], false, false);
    const std::string kopf = gleicheOrte ? FahrtOrtsText(*fahrten[0], true, d.ToPrinter()) + " " +
                                               SonderzeichenText(kSammlungPfeil) + " " +
                                               FahrtOrtsText(*fahrten[0], false, d.ToPrinter())
                                         : std::string("Fahrtensammlung");
    markup(d.X, kopf);
    const int kopfBreite = C().EnhTextWidth(kopf);
    schrift(0, 10);
    const std::string tag = gleicherTag ? FahrtTagText(*fahrten[0], nacht, nachtbeginn) : "verschiedene Tage";
    if (d.FrameRight - d.FrameLeft < C().TextWidth(tag) + w + kopfBreite) d.Y += h;
    rechts(d.FrameRight - w, tag);
    d.X = x0;
    d.NewLine();
    d.NewLine();

    // Footnotes of all journeys.
    TIntegerList fussnoten;
    for (const TFahrt* f : fahrten)
        for (int k = 0; k < f->TeilFahrten.Count(); ++k) {
            const TTeilFahrt& t = *f->TeilFahrten.GetItem(k);
            for (std::int32_t fn : {t.TFLinFussnote, t.TFFussnote, static_cast<std::int32_t>(t.TFFahrtAttribute.FussnoteFA)})
                if (fn != 0) fussnoten.AddUnique(fn);
        }
    auto marken = [&](const TTeilFahrt& t) {
        std::string m;
        for (std::int32_t fn : {t.TFLinFussnote, t.TFFussnote, static_cast<std::int32_t>(t.TFFahrtAttribute.FussnoteFA)})
            if (fn != 0) m += " " + NummerSymbolText(fussnoten.IndexOf(fn) + 1);
        return m;
    };

    // Column widths.
    schrift(0, 8);
    const int s = C().TextWidth(kMusterName);
    schrift(fsBold, 8);
    const int c = std::max(1, C().TextWidth(MitAbfahrtszeiten ? " 00.00 xxxxiO" : " 00.00O"));
    schrift(0, 8);
    const int k = std::max(1, (d.FrameRight - d.FrameLeft - s - 4 * w) / c);
    const int anzahl = static_cast<int>(fahrten.size());
    const int bloecke = (anzahl - 1) / k + 1;

    for (int b = 0; b < bloecke; ++b) {
        const int j0 = b * k;
        const int j1 = std::min(anzahl - 1, j0 + k - 1);
        std::vector<std::vector<TSammlungsZeile>> eigene;
        for (int j = j0; j <= j1; ++j) eigene.push_back(TSammlungsNamen(*fahrten[static_cast<std::size_t>(j)], d.ToPrinter()).Zeilen());
        const std::vector<TSammlungsZeile> zeilen = SammlungsZeilen(eigene);
        const int n = static_cast<int>(zeilen.size());

        if (d.FrameBottom - d.Y < (n + fussnoten.Count() + 5) * h) d.NewPage();
        auto mittelpunkt = [&](int m) { return x0 + s + w + m * c + c / 2; };

        schrift(fsBold, 8);
        rechts(x0 + s, "Abfahrtszeiten");
        for (int j = j0; j <= j1; ++j)
            mitte(mittelpunkt(j - j0), uhrzeit(fahrten[static_cast<std::size_t>(j)]->TeilFahrten.First()->TFStartzeit));
        schrift(0, 8);
        d.NewLine();
        d.Y += h / 4;
        const int top = d.Y;
        for (const TSammlungsZeile& z : zeilen) {
            const std::string name = C().TruncateEnhText(z.Name, s, true);
            markup(x0 + s - C().EnhTextWidth(name), name);
            d.NewLine();
        }

        for (int j = j0; j <= j1; ++j) {
            const TFahrt& f = *fahrten[static_cast<std::size_t>(j)];
            const TSammlungsNamen namen(f, d.ToPrinter());
            const int m = mittelpunkt(j - j0);
            schrift(0, 8);
            const int pos = MitAbfahrtszeiten ? m - (C().TextWidth("0") / 4) * 4 : m;
            int q = 0;  // the last used row, from 1
            auto zeileSuchen = [&](const std::string& name, const char* fehler) {
                for (int r = q + 1; r <= n; ++r)
                    if (zeilen[static_cast<std::size_t>(r - 1)].Name == name) return r;
                MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
                return 0;
            };
            auto verbinden = [&](int r) {
                if (r - q > 1) {
                    C().MoveTo(pos, top + q * h + h / 5);
                    C().LineTo(pos, top + (r - 1) * h + h / 5);
                }
                q = r;
            };
            for (int i = 0; i < f.TeilFahrten.Count(); ++i) {
                const TTeilFahrt& t = *f.TeilFahrten.GetItem(i);
                const int r = zeileSuchen(namen.Name(i, true), "TeilFahrtStartName fehlt in Ortsnamen.");
                if (r > 0) {
                    verbinden(r);
                    const int y = top + (r - 1) * h;
                    const bool fuss = t.VMittel() == vmFussweg;
                    schrift(fuss ? fsItalic : 0, 8);
                    const std::string linie = fuss ? std::string("Fuß") : t.TFLinie_Wahr;
                    const int breite = C().TextWidth(linie);
                    const int xl = MitAbfahrtszeiten ? m - breite : m - breite / 2;
                    C().SetTextAlign(TA_BASELINE | TA_LEFT);
                    C().TextOut(xl, y, linie);
                    merken(xl, y, linie);
                    int xe = xl + breite;
                    schrift(0, 8);
                    if (MitAbfahrtszeiten && !(fuss && t.TFStartzeit == t.TFZielzeit)) {
                        schrift(0, 7);
                        const std::string zeit = "(" + uhrzeit(t.TFStartzeit) + ")";
                        C().TextOut(m, y, zeit);
                        merken(m, y, zeit);
                        xe = m + C().TextWidth(zeit);
                        schrift(0, 8);
                    }
                    const std::string fm = marken(t);
                    if (!fm.empty()) {
                        C().EnhTextOut(xe, y, fm);
                        merken(xe, y, fm);
                    }
                }
                if (!namen.ZielZeile(i)) continue;
                const int ra = zeileSuchen(namen.Name(i, false), "TeilFahrtZielName fehlt in Ortsnamen.");
                if (ra > 0) {
                    verbinden(ra);
                    schrift(0, 7);
                    const std::string sym = SonderzeichenText(kAussteigen);
                    const int y = top + (ra - 1) * h;
                    const int xs = pos - C().EnhTextWidth(sym) / 2;
                    C().SetTextAlign(TA_BASELINE | TA_LEFT);
                    C().EnhTextOut(xs, y, sym);
                    merken(xs, y, sym);
                    schrift(0, 8);
                }
            }
        }

        d.Y = top + n * h + h / 4;
        schrift(fsBold, 8);
        rechts(x0 + s, "Ankunftszeiten");
        for (int j = j0; j <= j1; ++j)
            mitte(mittelpunkt(j - j0), uhrzeit(fahrten[static_cast<std::size_t>(j)]->TeilFahrten.Last()->TFZielzeit));
        schrift(0, 8);
        d.NewLine();
        rechts(x0 + s, "Fahrzeiten");
        for (int j = j0; j <= j1; ++j)
            mitte(mittelpunkt(j - j0), HHMMZuText(fahrten[static_cast<std::size_t>(j)]->FahrtDaten.Fahrzeit));
        d.Y += h / 2;
        if (b + 1 < bloecke) {
            const TPen alt = C().Pen();
            C().Pen().Style = psDot;
            C().MoveTo(d.FrameLeft, d.Y);
            C().LineTo(d.FrameRight, d.Y);
            C().Pen() = alt;
        }
        d.NewLine();
    }

    // Legend.
    const int x = d.X;
    schrift(0, 7);
    markup(x, SonderzeichenText(kAussteigen));
    schrift(0, 8);
    text(x + 2 * w, " hier aussteigen");
    d.NewLine();
    for (int i = 0; i < fussnoten.Count() && i < kSammlungLegende; ++i) {
        markup(x, NummerSymbolText(i + 1));
        const TFussnote* fn = ::Fussnoten ? ::Fussnoten->FindFussnote(fussnoten.Get(i)) : nullptr;
        markup(x + 2 * w, fn ? GedankenstricheSetzen(fn->GetSpecTextOderText()) : std::string());
        d.NewLine();
    }

    // The common ending.
    d.Y -= SammlungRund(0.66 * h);
    const int linie = d.Y;
    C().MoveTo(d.FrameLeft, linie);
    C().LineTo(d.FrameRight, linie);
    d.Y += h;
    if (istLetztes) {
        d.FrameBottom = linie;
        d.DrawPageFrame(false);
    }
}
