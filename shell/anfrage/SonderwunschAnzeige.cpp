/*
 * Builds the special-wish summary as a list of positioned labels. A row builder tracks the current
 * row's top and appends each label to the caller's vector. The row helpers lay out the excluded or
 * allowed transport modes and lines, wrapping or cutting with "..." against the panel width.
 * SonderwunschZeilen always writes the mode and line rows (or the line-preset notice), then adds
 * each further row only while its top lies inside the panel height. It ends with "Keine" when
 * nothing was placed. Widths come from the caller's measuring callback; without one, every width
 * is zero.
 */
#include "shell/anfrage/SonderwunschAnzeige.h"

#include <cmath>

#include "foundation/text/Namenstabellen.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

namespace {

// Colour values 0x00BBGGRR.
constexpr TFarbe Maroon = 0x000080;
constexpr TFarbe Navy = 0x800000;
constexpr TFarbe Gruen = 0x008000;
constexpr TFarbe Orange = 0x00A5FF;  // RGB 255, 165, 0

// The top of the first row; each NeueZeile then adds U.Zeilenhoehe.
constexpr int ErsteZeile = 3;
constexpr int Abstand = 2;  // between the labels of one row

// Lays labels out row by row: Y is the current row's top, and every label placed goes into the
// caller's vector with that Y. It keeps references to the surroundings and the vector, so both
// must outlive it.
class TZeilenBau {
public:
    TZeilenBau(const TSonderwunschUmfeld& umfeld, std::vector<TSonderwunschLabel>& labels)
        : U(umfeld), L(labels) {}

    int Breite(const std::string& text, bool fett) const { return U.Breite ? U.Breite(text, fett) : 0; }

    // A later row fits only while its top lies inside the panel.
    bool ZeilePasst() const { return Y < U.PanelHoehe; }

    // The returned reference points into L and is valid only until the next push_back, so callers
    // set its colours before placing another label.
    TSonderwunschLabel& Setzen(const std::string& text, int x, bool fett) {
        TSonderwunschLabel l;
        l.Text = text;
        l.X = x;
        l.Y = Y;
        l.Fett = fett;
        L.push_back(l);
        return L.back();
    }
    void NeueZeile() { Y += U.Zeilenhoehe; }

    // "Ohne "/"Mit     " and the line labels; a label that would leave no room for "..." is replaced by it.
    void LinienZeile(const std::string& kopf, const std::vector<std::string>& linien) {
        // An empty list places neither the heading nor a row, and Y does not advance.
        if (linien.empty()) return;
        int x = Breite(kopf, false) + Abstand;
        Setzen(kopf, 0, false);
        const int punkte = Breite("...", false);
        for (std::size_t i = 0; i < linien.size(); ++i) {
            const std::string text = ExterneLiniennummer(linien[i]);
            const int b = Breite(text, true);
            const bool letzte = i + 1 == linien.size();
            // Every label but the last must leave room for a trailing "...". For example, with
            // width 300, x 250 and dots 15, a label of 40 gives 305 and is replaced by "...", and
            // the remaining lines are dropped; as the last label it would need only 290 and fit.
            if (x + b + (letzte ? 0 : punkte) > U.PanelBreite) {
                Setzen("...", x, false);
                break;
            }
            TSonderwunschLabel& l = Setzen(text, x, true);
            l.Farbig = true;
            // Colours are looked up by the line as stored, while the text shows its external
            // number.
            LinienFarben(linien[i], l.Textfarbe, l.Hintergrund);
            x += b + Abstand;
        }
        NeueZeile();
    }

    const TSonderwunschUmfeld& U;
    std::vector<TSonderwunschLabel>& L;
    int Y = ErsteZeile;
};

// The modes switched off in MitVMittel, wrapping onto further rows under the indent after "Ohne ".
// Up to four modes use the long names; five or more use the short ones.
void VerkehrsmittelZeile(TZeilenBau& bau, const TSonderwunsche& w) {
    std::vector<int> aus;
    for (int m = 0; m < TSonderwunsche::VerkehrsmittelAnzahl; ++m)
        if (!w.MitVMittel[static_cast<std::size_t>(m)]) aus.push_back(m);
    if (aus.empty()) return;
    const bool lang = aus.size() < 5;
    const int x0 = bau.Breite("Ohne ", false) + Abstand;
    bau.Setzen("Ohne ", 0, false);
    int x = x0;
    for (int m : aus) {
        const std::string text(lang ? VerkehrsmittelNamen[static_cast<std::size_t>(m)]
                                    : VerkehrsmittelKurznamen[static_cast<std::size_t>(m)]);
        const int b = bau.Breite(text, true);
        // Wraps only when the row already holds a label (x > x0), so a label wider than the panel
        // still gets a row of its own.
        if (x + b > bau.U.PanelBreite && x > x0) {
            bau.NeueZeile();
            x = x0;
        }
        TSonderwunschLabel& l = bau.Setzen(text, x, true);
        l.Farbig = true;
        VerkehrsmittelFarben(m, l.Textfarbe, l.Hintergrund);
        x += b + Abstand;
    }
    bau.NeueZeile();
}

// Two rows: the blocked lines that are not special lines go under "Ohne", and the special lines
// that are not blocked go under "Mit". Without a special-line table, every blocked line counts as
// ordinary and the "Mit" row is left out.
void LinienZeilen(TZeilenBau& bau, const TSonderwunsche& w) {
    const TSonderlinien* sonder = w.Sonderlinien();
    auto istSonderlinie = [sonder](const std::string& linie) {
        return sonder && sonder->IndexOfSonderlinie(linie) >= 0;
    };
    std::vector<std::string> ohne;
    for (int i = 0; i < w.SperrLinien.Count(); ++i) {
        const std::string linie = w.SperrLinien.Items(i);
        if (!istSonderlinie(linie)) ohne.push_back(linie);
    }
    bau.LinienZeile("Ohne ", ohne);
    std::vector<std::string> mit;
    if (sonder) {
        for (int i = 0; i < sonder->Count(); ++i) {
            const std::string& linie = sonder->Items(i)->Linie;
            if (!w.IstGesperrt(linie)) mit.push_back(linie);
        }
    }
    bau.LinienZeile("Mit     ", mit);
}

// "Nicht über A, B, ..." with as many names as fit.
std::string NichtUeberText(TZeilenBau& bau, const TSonderwunsche& w) {
    std::string text = "Nicht über ";
    // A text fits while its width plus 3 stays below the panel width.
    const auto passt = [&bau](const std::string& t) { return bau.Breite(t, false) + 3 < bau.U.PanelBreite; };
    for (int i = 0; i < w.NichtUmsteigenHSt.Count(); ++i) {
        const std::int32_t hst = w.NichtUmsteigenHSt.Get(i);
        // Without a name callback, the stop number itself is shown.
        const std::string name = bau.U.HaltestellenName ? bau.U.HaltestellenName(hst) : std::to_string(hst);
        const std::string kandidat = text + (i > 0 ? ", " : "") + name;
        // The first stop that does not fit ends the text with "..." (", ..." after earlier names),
        // and the remaining stops are dropped.
        if (!passt(kandidat)) {
            text += i > 0 ? ", ..." : "...";
            break;
        }
        text = kandidat;
    }
    return text;
}

}  // namespace

// From step 2 on, a row is placed only while the current row's top lies below PanelHoehe. Once a
// row is refused, Y no longer changes, so every later row is refused as well.
std::vector<TSonderwunschLabel> SonderwunschZeilen(const TSonderwunsche& w, bool ohneLinienvorgabe,
                                                   const TSonderwunschUmfeld& umfeld) {
    std::vector<TSonderwunschLabel> labels;
    TZeilenBau bau(umfeld, labels);
    // 1. Always in, however small the panel.
    if (ohneLinienvorgabe) {
        VerkehrsmittelZeile(bau, w);
        LinienZeilen(bau, w);
    } else {
        bau.Setzen("Linienvorgabe ist aktiv!", 0, true);
        bau.NeueZeile();
    }
    auto zeile = [&bau](const std::string& text) {
        if (!bau.ZeilePasst()) return;
        bau.Setzen(text, 0, false);
        bau.NeueZeile();
    };
    // 2.-5.
    if (!w.MitAnrufAngeboten) zeile("Ohne Anruf-Fahrten");
    // The extra ZeilePasst check avoids building the stop text when the row would be dropped
    // anyway.
    if (w.NichtUmsteigenHSt.Count() > 0 && bau.ZeilePasst()) zeile(NichtUeberText(bau, w));
    if (w.UmstZeitFaktor != 1.0)
        zeile("Umsteigezeit: " + std::to_string(static_cast<int>(std::lround(w.UmstZeitFaktor * 100))) + "%");
    if (w.NurUSARAmAnfang) zeile("Erste Linie nur U-, S-, A- oder R-Bahn");
    if (w.KeinUmstiegInEigeneRuckrichtungBusSchiff) zeile("Kein Umstieg in andere Ri. derselben Linie");
    if (w.KeinUmstiegInnerhalbBusSchiff) zeile("Kein Umstieg innerhalb Bus/Schiff");
    if (w.KeineASternRuckwartssuche) zeile("Keine A*-Rückwärtssuche");
    // 6. The transfer-time increases of the run: the name and the coloured value.
    if (const TUmstZeitErhohungen* erh = umfeld.UmstZeitErhohungen) {
        // Each increase is one row of two labels: its name, then the coloured value placed at the
        // name's width without the usual gap.
        for (int i = 0; i < erh->Count() && bau.ZeilePasst(); ++i) {
            const TUmstZeitErhohung* e = erh->Items(i);
            const std::string kopf = e->Name + ": ";
            bau.Setzen(kopf, 0, false);
            std::string wert;
            TFarbe farbe = Gruen;
            // KeinUmstieg shows "0 min" in maroon, 0 shows "normal" in navy, a negative value such
            // as -3 shows "-3 min" in orange, and a positive value such as 5 shows "+5 min" in
            // green.
            if (e->Minuten == TUmstZeitErhohung::KeinUmstieg) {
                wert = "0 min";
                farbe = Maroon;
            } else if (e->Minuten == 0) {
                wert = "normal";
                farbe = Navy;
            } else if (e->Minuten < 0) {
                wert = std::to_string(e->Minuten) + " min";
                farbe = Orange;
            } else {
                wert = "+" + std::to_string(e->Minuten) + " min";
            }
            TSonderwunschLabel& l = bau.Setzen(wert, bau.Breite(kopf, false), false);
            l.Farbig = true;
            l.Textfarbe = farbe;
            bau.NeueZeile();
        }
    }
    // 7.
    if (labels.empty()) bau.Setzen("Keine", 0, false);
    return labels;
}
