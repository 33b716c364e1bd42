#include "fares/TarifPunkteAusdruck.h"

#include <algorithm>
#include <cmath>

#include "foundation/EnhCanvas.h"
#include "foundation/Farben.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include "settings/Programmstart.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/Haltestellen.h"
#include "timetable/SymbolTexte.h"
#include "timetable/TarifgebietCodes.h"
#include "timetable/Typografie.h"

const std::array<int, TarifpunkteSpalten> TarifpunkteSpaltenBreiten = {
    28, 48, 200, 28, 28, 28, 28, 32, 32, 32, 32, 32, 32, 24, 24, 24, 24, 30, 30, 30, 30};
const std::array<const char*, TarifpunkteSpalten> TarifpunkteSpaltenKoepfe = {
    "", "Linie", "Tarifpunkt", "Zg", "Ts", "", "AB", "Tb", "", "Tz", "",
    "", "",      "Rg",         "",   "",   "", "Kr", "",   "", ""};

namespace {

const THaltestellen& Stopps(const THaltestellen* h) {
    return h ? *h : *::Haltestellen;
}

std::string Haltestellenname(const TTarifPunkte& punkte, int i, const THaltestellen& haltestellen) {
    return haltestellen.GetKurzname(punkte.VerkehrsmittelAnPunkt(i), punkte.Items(i)->AnzeigeNummer);
}

}  // namespace

bool IstZahlgrenzenPunkt(const TTarifPunkte& punkte, int i) {
    return ErsteZahlgrenzeHSt > 0 && punkte.Items(i)->Nummer == ErsteZahlgrenzeHSt;
}

std::vector<std::array<std::string, TarifpunkteSpalten>> TarifpunkteZeilen(
    const TTarifPunkte& punkte, const THaltestellen& haltestellen) {
    std::vector<std::array<std::string, TarifpunkteSpalten>> zeilen;
    int p = -1, q = -1;
    for (int i = 0; i < punkte.Count(); ++i) {
        const TTarifPunkt& t = *punkte.Items(i);
        std::array<std::string, TarifpunkteSpalten> z;
        z[0] = std::to_string(i + 1);
        z[1] = punkte.AnzeigeLinieAnPunkt(i);
        z[2] = KommaLeerzeichenEinfuegen(Haltestellenname(punkte, i, haltestellen));
        z[3] = ZahlgrenzeText(t.Zahlgrenze);
        // A part route that continues from the row above stays in its column.
        int a = t.Teilstrecke1, b = t.Teilstrecke2;
        if ((p != -1 || q != -1) && (p == t.Teilstrecke2 || t.Teilstrecke1 == q)) std::swap(a, b);
        z[4] = ZahlOderLeer(a);
        z[5] = ZahlOderLeer(b);
        p = a;
        q = b;
        z[6] = punkte.LiegtImKernbereich(i) ? "AB" : "";
        for (int s = 0; s < 2; ++s) z[7 + s] = TarifbereichText(t.Tarifbereiche.Werte[s]);
        for (int s = 0; s < 4; ++s) {
            z[9 + s] = TarifzoneText(t.Tarifzonen.Werte[s]);
            z[13 + s] = " " + TarifringText(t.Tarifringe.Werte[s]);
            z[17 + s] = KreisKuerzel(t.Kreise.Werte[s]);
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

void TTarifPunkteAusdruck::KennungBerechnen() {
    long long k = Punkte.Count() + 352;
    for (int i = 0; i < Punkte.Count(); ++i) {
        const TTarifPunkt& t = *Punkte.Items(i);
        k += t.Nummer + t.AnzeigeNummer + t.Zahlgrenze;
        for (const TTarifWerte* w : {&t.Tarifzonen, &t.Tarifbereiche, &t.Tarifringe, &t.Kreise})
            for (std::int32_t v : w->Werte) k += v;
    }
    Kennung = static_cast<std::int32_t>(k);
}

void TTarifPunkteAusdruck::Drucken(TPrintData& d, bool istLetztes) {
    d.CurCanvas->SetTextAlign(TA_BASELINE);
    if (d.FrameBottom - d.Y < 9 * d.LineHeight) d.NewPage();
    TEnhCanvas& c = *d.CurCanvas;
    const THaltestellen& haltestellen = Stopps(Haltestellen);
    const std::string schrift = d.Druckschrift();
    const int u = d.HUnit;
    const int h = d.LineHeight;
    const int x0 = d.X;
    const int q = h / 4;
    const int hh = h / 2;
    const int rechts = d.FrameRight - u;
    auto bandOben = [&] { return d.Y - h + q; };
    auto bandUnten = [&] { return d.Y + q; };
    auto linie = [&](int breite, int xa, int ya, int xb, int yb) {
        c.SetPenWidth(breite);
        c.MoveTo(xa, ya);
        c.LineTo(xb, yb);
    };
    auto rechtsbuendig = [&](int x, const std::string& text) {
        c.EnhTextOut(x - c.EnhTextWidth(text), d.Y, text);
    };
    auto zentriert = [&](int x, int y, const std::string& text) {
        c.EnhTextOut(x - c.EnhTextWidth(text) / 2, y, text);
    };
    static constexpr int kGruppen[] = {0, 5, 30, 34, 37, 45, 61, 69, 100};
    auto gruppenLinien = [&] {
        for (int pos : kGruppen) linie(-3, x0 + pos * u, bandOben(), x0 + pos * u, bandUnten());
        linie(-3, rechts, bandOben(), rechts, bandUnten());
    };

    // Title.
    c.SetFont(schrift, fsBold, 10);
    c.EnhTextOut(x0, d.Y, "Streckentarifierung");
    c.SetFont(schrift, 0, 6);
    rechtsbuendig(rechts, "Zg: Zahlgrenzen, AB: Hamburg AB");
    d.NewLine();
    d.Y += hh;

    // Header.
    c.SetFont(schrift, fsItalic, 8);
    static constexpr std::pair<int, const char*> kKopf[] = {
        {0, "  Linie"},    {5, " Haltestellen"}, {30, "     Zg"},     {34, " AB"},
        {37, " Bereiche"}, {45, " Tarifzonen"},  {61, " Tarifringe"}, {69, " Tarifkreise"}};
    for (const auto& [pos, text] : kKopf) c.EnhTextOut(x0 + pos * u, d.Y, text);
    linie(-3, x0, bandOben(), rechts, bandOben());
    gruppenLinien();
    d.NewLine();

    // The value columns: group, first cell, cell width, cell count, bold.
    struct TWertSpalte {
        int Gruppe;  // 0 AB, 1 areas, 2 zones, 3 rings, 4 districts
        int Start, Breite, Anzahl;
        bool Fett;
    };
    static constexpr TWertSpalte kWerte[] = {{0, 34, 3, 1, true},
                                             {1, 37, 4, 2, true},
                                             {2, 45, 4, 4, false},
                                             {3, 61, 2, 4, true},
                                             {4, 69, 4, 4, true}};
    auto wert = [&](int gruppe, int slot, int i) -> std::int32_t {
        const TTarifPunkt& t = *Punkte.Items(i);
        switch (gruppe) {
            case 0:
                return Punkte.LiegtImKernbereich(i) ? 1 : -1;
            case 1:
                return t.Tarifbereiche.Werte[static_cast<std::size_t>(slot)];
            case 2:
                return t.Tarifzonen.Werte[static_cast<std::size_t>(slot)];
            case 3:
                return t.Tarifringe.Werte[static_cast<std::size_t>(slot)];
            default:
                return t.Kreise.Werte[static_cast<std::size_t>(slot)];
        }
    };
    auto wertText = [&](int gruppe, std::int32_t v) -> std::string {
        switch (gruppe) {
            case 0:
                return "AB";
            case 1:
                return TarifbereichText(v);
            case 2:
                return TarifzoneText(v);
            case 3:
                return TarifringText(v);
            default:
                return KreisKuerzel(v);
        }
    };

    const int n = Punkte.Count();
    const int grau = ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->GrauwertHintergrund : 10;
    const int farbSystem = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
    for (int i = 0; i < n; ++i) {
        const TTarifPunkt& t = *Punkte.Items(i);
        if (i % 2 == 0) {
            c.Brush().Style = bsSolid;
            c.Brush().Color = CMYKZuFarbe(0, 0, 0, grau);
            c.FillRect({x0, bandOben(), rechts, bandUnten()});
            c.Brush().Style = bsClear;
        }
        if (i == 0) linie(-2, x0, bandOben(), rechts, bandOben());

        // Line column.
        c.SetFont(schrift, 0, 10);
        const bool mitte = i > 0 && i < n - 1 && Punkte.LinieAnPunkt(i) == Punkte.LinieAnPunkt(i - 1) &&
                           Punkte.LinieAnPunkt(i) == Punkte.LinieAnPunkt(i + 1) &&
                           !Punkte.LinienwechselAn(i, nullptr, nullptr) &&
                           !Punkte.LinienwechselAn(i + 1, nullptr, nullptr);
        const std::string linienText =
            mitte ? SonderzeichenText(33) : "#BBB" + Punkte.AnzeigeLinieAnPunkt(i) + "#bbb";
        zentriert(x0 + 5 * u / 2, d.Y, linienText);

        // Stop column.
        if (!IstZahlgrenzenPunkt(Punkte, i)) {
            std::string name = BahnSymboleEinfuegen(Haltestellenname(Punkte, i, haltestellen), false, true,
                                                    farbSystem, d.ToPrinter() ? 1 : 0);
            name = KommaLeerzeichenEinfuegen(name);
            c.SetFont(schrift, Punkte.IstLinienanfang(i) || Punkte.IstLinienende(i) ? fsBold : 0, 10);
            c.EnhTextOut(x0 + 5 * u, d.Y, c.TruncateEnhText(" " + name, 25 * u, false));
            c.SetFont(schrift, 0, 10);
        }

        // Fare-stage column, with the line that joins a run of equal markers.
        if (t.Zahlgrenze != -1)
            rechtsbuendig(x0 + 34 * u, ZahlgrenzeText(t.Zahlgrenze) + (t.Zahlgrenze == 0 ? "  " : " "));
        if (t.Zahlgrenze != -1 && t.Zahlgrenze != 0) {
            const bool vorher = i > 0 && Punkte.Items(i - 1)->Zahlgrenze == t.Zahlgrenze;
            const bool nachher = i < n - 1 && Punkte.Items(i + 1)->Zahlgrenze == t.Zahlgrenze;
            const int xl = x0 + 30 * u + 3 * u / 4;
            if (vorher && nachher) {
                linie(-2, xl, bandOben(), xl, bandUnten());
            } else if (nachher) {
                const int ym = d.Y - hh + q;
                linie(-2, xl, ym, xl, bandUnten());
                linie(-2, xl, ym, xl + u / 3, ym);
            } else if (vorher) {
                linie(-2, xl, bandOben(), xl, d.Y);
                linie(-2, xl, d.Y, xl + u / 3, d.Y);
            }
        }

        // Value columns: a value shared by consecutive points is written once per run.
        for (const TWertSpalte& s : kWerte) {
            c.SetFont(schrift, s.Fett ? fsBold : 0, 10);
            for (int slot = 0; slot < s.Anzahl; ++slot) {
                const int x = x0 + (s.Start + slot * s.Breite) * u;
                const int w = s.Breite * u;
                if (slot > 0) linie(-2, x, bandOben(), x, bandUnten());
                if (i == 0) continue;
                const std::int32_t v = wert(s.Gruppe, slot, i);
                if (v == -1 || wert(s.Gruppe, slot, i - 1) != v) continue;
                const bool erste = i == 1 || wert(s.Gruppe, slot, i - 2) != v;
                const bool letzte = i == n - 1 || wert(s.Gruppe, slot, i + 1) != v;
                const int xm = x + w / 2;
                if (!erste && !letzte) {
                    linie(-1, xm, d.Y - h - q, xm, d.Y - q);
                    continue;
                }
                if (erste && i != 1) linie(-3, x, d.Y - h - q, x + w, d.Y - h - q);
                if (letzte && i != n - 1) linie(-3, x, d.Y - q, x + w, d.Y - q);
                const std::string text = wertText(s.Gruppe, v);
                if (i == 1 && i != n - 1) {
                    zentriert(xm, d.Y - h, text);
                    linie(-1, xm, d.Y - h - q + hh, xm, d.Y - q);
                } else if (i == n - 1 && i != 1) {
                    zentriert(xm, d.Y, text);
                    linie(-1, xm, d.Y - h - q, xm, d.Y - q - hh);
                } else {
                    zentriert(xm, d.Y - hh, text);
                }
            }
        }
        gruppenLinien();
        d.NewLine();
    }

    // Footer.
    linie(-3, x0, bandOben(), rechts, bandOben());
    c.SetFont(schrift, 0, 8);
    rechtsbuendig(rechts, Versionsdaten ? Versionsdaten->GeltungszeitLang : std::string());
    c.EnhTextOut(x0, d.Y, "Alle Angaben ohne Gewähr. Nummern der Zahlgrenzen sind willkürlich gewählt.");
    d.NewLine();
    d.X = x0;

    d.Y -= static_cast<int>(std::lround(0.66 * h));
    c.SetPenWidth(-3);
    c.MoveTo(d.FrameLeft, d.Y);
    c.LineTo(d.FrameRight, d.Y);
    d.Y += h;
    if (istLetztes) {
        d.FrameBottom = d.Y - h;
        d.DrawPageFrame(false);
    }
}
