/*
 * Draws the timetable window's info line into an image in one of four modes chosen by Art:
 * footnote texts, the plan's route, the connecting lines at a stop, or the departure and arrival
 * of a trip (a data-kind text for types 8 and 9). Except in the footnote mode, each mode compares
 * a key with Schluessel and returns false without redrawing when it is unchanged. Every mode
 * records its painted texts in Gezeichnet. The connection mode also fills AnschlussLinien with
 * badge rectangles, which LinieAn hit-tests. The free functions compute texts and keys without
 * painting.
 */
#include "timetable_window/fenster/InfoZeile.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <algorithm>
#include <cmath>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/listen/LinienList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/LinienPlan.h"

// Bounds are inclusive on all four sides; the first badge in drawing order wins.
TInfoZeileAnschlussLinie* TInfoZeileAnschlussLinien::LinieAn(int x, int y) const {
    for (int i = 0; i < Count(); ++i) {
        TInfoZeileAnschlussLinie* l = Items(i);
        if (x >= l->Links && x <= l->Rechts && y >= l->Oben && y <= l->Unten) return l;
    }
    return nullptr;
}

// Erste is footnote 1, or FA when footnote 1 is not positive. Zweite is FA when both are positive,
// else the row's footnote (the low 16 bits of the stop attribute). Example: f1 0, FA 7, row 12
// gives 7 and 12; f1 5, FA 7 gives 5 and 7. An out-of-range trip or row contributes 0.
TInfoZeileFussnoten InfoZeileFussnoten(const TLinienPlan& plan, int fahrt, int hst) {
    const bool fahrtGueltig = fahrt >= 1 && fahrt <= plan.GetFahrtenAnzahl();
    const int f1 = fahrtGueltig ? plan.GetFussnote1(fahrt) : 0;
    const int fa = fahrtGueltig ? plan.GetFussnoteFA(fahrt) : 0;
    const int zeile = hst >= 1 && hst <= plan.GetHStAnz() ? (plan.HStAttribute.GetAttribut(hst) & 0xFFFF) : 0;
    TInfoZeileFussnoten f;
    f.Erste = f1 > 0 ? f1 : fa;
    f.Zweite = f1 > 0 && fa > 0 ? fa : zeile;
    return f;
}

// '@' anywhere makes the whole current piece bold and '\' closes it. At least one piece always
// results, even for empty text. Example: "A\@B" gives "A" plain and "B" bold.
std::vector<TVerlaufStueck> InfoZeileVerlaufStuecke(const std::string& verlauf) {
    std::vector<TVerlaufStueck> stuecke;
    TVerlaufStueck stueck;
    for (char c : verlauf) {
        if (c == '@') {
            stueck.Fett = true;
        } else if (c == '\\') {
            stuecke.push_back(stueck);
            stueck = TVerlaufStueck();
        } else {
            stueck.Text += c;
        }
    }
    stuecke.push_back(stueck);
    return stuecke;
}

// Pads short numbers so their badges are wider: "5" becomes "  5  " and "12" becomes " 12 ".
// Longer or empty numbers are returned unchanged.
std::string AnschlussBadgeText(const std::string& externeNummer) {
    if (externeNummer.size() == 1) return "  " + externeNummer + "  ";
    if (externeNummer.size() == 2) return " " + externeNummer + " ";
    return externeNummer;
}

// Drops the plan's own line and "#" entries and keeps duplicates. Without Linienliste the given
// order stays; with it the stable sort keeps the given order among lines that compare equal.
std::vector<std::string> AnschlussLinienFolge(const std::vector<std::string>& linien,
                                              const std::string& eigeneLinie) {
    std::vector<std::string> folge;
    for (const std::string& l : linien)
        if (l != eigeneLinie && l != "#") folge.push_back(l);
    if (Linienliste)
        std::stable_sort(folge.begin(), folge.end(), [](const std::string& a, const std::string& b) {
            return Linienliste->VergleicheNachNummer(a, b) < 0;
        });
    return folge;
}

// A sum of start and end times, their positions and the trip number. Different trips usually
// differ, though the sum is not unique. Example: trip 3, positions 1 and 10, times 600 and 700
// gives 600 + 7000 + 1 + 10 + 3 = 7614. A position below 1 is taken as 1, and an out-of-range trip
// or position gives −1.
int InfoZeileAbAnSchluessel(const TLinienPlan& plan, int fahrt) {
    if (fahrt < 1 || fahrt > plan.GetFahrtenAnzahl()) return -1;
    const int s = std::max(1, plan.StartHStPos(fahrt, true));
    const int e = std::max(1, plan.ZielHStPos(fahrt, true));
    if (s > plan.GetHStAnz() || e > plan.GetHStAnz()) return -1;
    return plan.GetZeit(fahrt, s) + 10 * plan.GetZeit(fahrt, e) + s + e + fahrt;
}

// Data kind 1 has the same text for every type; unlisted combinations give an empty string.
std::string InfoZeileDatenartText(int vtag, int datenart) {
    if (datenart == 1) return "Reihenfolge, in der die Haltestellen bedient werden";
    if (vtag == 8) {
        if (datenart == 2) return "Teilstrecken / Teilbereiche abgegrenzt durch Zahlgrenzen in Varnholm AB";
        if (datenart >= 3 && datenart <= 6) return "Tarifbereiche (City, Stadtverkehr, Innenstadt)";
        if (datenart >= 7 && datenart <= 10) return "Tarifzonen";
        if (datenart >= 11 && datenart <= 14) return "Tarifringe";
        if (datenart >= 15 && datenart <= 18) return "Tarifkreise";
    } else if (vtag == 9) {
        if (datenart == 2) return "Teilstrecken / Teilbereiche abgegrenzt durch Zahlgrenzen";
        if (datenart >= 3 && datenart <= 6)
            return "Tarifbereiche (Regionalbereiche, Teilbereich Innenstadt, City)";
        if (datenart >= 7 && datenart <= 10) return "Tarifzonen";
    }
    return {};
}

namespace {

QFont InfoZeileSchrift(bool fett) {
    QFont f(QtSchriftName("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(fett);
    return f;
}

// Every redraw first fills the whole image with the palette's Button colour, so no earlier content
// remains.
void InfoZeileLeeren(QImage& bild) {
    bild.fill(QGuiApplication::palette().color(QPalette::Button));
}

int InfoZeileFontHoehe(const QFont& f) {
    return QFontMetrics(f).height();
}

}  // namespace

// Only a draw that returns true is counted in Zeichnungen; any Art outside 0 to 3 draws nothing.
bool TInfoZeile::Zeichnen(QImage& bild, const TLinienPlan& plan, int fahrt, int hst) {
    bool gezeichnet = false;
    switch (Art) {
        case 0:
            gezeichnet = FussnotenZeichnen(bild, plan, fahrt, hst);
            break;
        case 1:
            gezeichnet = VerlaufZeichnen(bild, plan);
            break;
        case 2:
            gezeichnet = AnschlussZeichnen(bild, plan, hst);
            break;
        case 3:
            gezeichnet = AbAnZeichnen(bild, plan, fahrt);
            break;
        default:
            break;
    }
    if (gezeichnet) ++Zeichnungen;
    return gezeichnet;
}

// Always redraws and returns true, then stores Erste as the key for the other modes to compare
// against. The second footnote is drawn only when it differs from the first, one "X" height lower.
// Without a footnote table only the number is shown.
bool TInfoZeile::FussnotenZeichnen(QImage& bild, const TLinienPlan& plan, int fahrt, int hst) {
    HandZeiger = false;
    Gezeichnet.clear();
    InfoZeileLeeren(bild);
    const TInfoZeileFussnoten f = InfoZeileFussnoten(plan, fahrt, hst);
    QPainter p(&bild);
    const QFont schrift = InfoZeileSchrift(true);
    p.setFont(schrift);
    p.setPen(QGuiApplication::palette().color(QPalette::WindowText));
    const QFontMetrics fm(schrift);
    auto zeile = [&](int nr, int y) {
        const std::string text = std::to_string(nr) + ": " +
                                 (Fussnoten ? Fussnoten->FussnoteOderStandard(nr)->GetText() : std::string());
        p.drawText(0, y + fm.ascent(), AnsiZuQString(text));
        Gezeichnet.push_back({text, 0, y, true});
    };
    if (f.Erste > 0) zeile(f.Erste, 2);
    if (f.Zweite > 0 && f.Zweite != f.Erste)
        zeile(f.Zweite, 2 + fm.boundingRect(QStringLiteral("X")).height());
    Schluessel = f.Erste;
    return true;
}

bool TInfoZeile::VerlaufZeichnen(QImage& bild, const TLinienPlan& plan) {
    HandZeiger = false;
    // The route depends only on the plan, so it is drawn once and stays until another mode changes
    // Schluessel.
    if (Schluessel == 1) return false;
    Schluessel = 1;
    Gezeichnet.clear();
    InfoZeileLeeren(bild);
    const std::vector<TVerlaufStueck> stuecke =
        InfoZeileVerlaufStuecke(KommaLeerzeichenEinfuegen(plan.Verlauf));
    QPainter p(&bild);
    p.setPen(QGuiApplication::palette().color(QPalette::WindowText));
    const int hoehe = InfoZeileFontHoehe(InfoZeileSchrift(false));
    int x = 0;
    int y = hoehe + 2;
    auto text = [&](const std::string& t, bool fett) {
        const QFont f = InfoZeileSchrift(fett);
        p.setFont(f);
        p.drawText(x, y, AnsiZuQString(t));
        Gezeichnet.push_back({t, x, y, fett});
        x += QFontMetrics(f).horizontalAdvance(AnsiZuQString(t));
    };
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        const bool letztes = i + 1 == stuecke.size();
        const TVerlaufStueck& s = stuecke[i];
        const std::string gemessen = letztes ? s.Text : s.Text + " - ";
        const int breite = QFontMetrics(InfoZeileSchrift(s.Fett)).horizontalAdvance(AnsiZuQString(gemessen));
        // Each piece is measured together with its following " - " separator. It wraps when it
        // would pass 5 pixels before the right edge, but only while y is above 5 pixels before the
        // bottom; on the last line, text runs on past the edge. Example: font height 13 gives a
        // line step of lround(19.5) = 20.
        if (x + breite > bild.width() - 5 && y < bild.height() - 5) {
            x = 0;
            y += static_cast<int>(std::lround(1.5 * hoehe));
        }
        text(s.Text, s.Fett);
        if (!letztes) text(" - ", false);
    }
    return true;
}

bool TInfoZeile::AnschlussZeichnen(QImage& bild, const TLinienPlan& plan, int hst) {
    // HandZeiger is set after the range and same-stop checks but before the stop lookup. An
    // unknown stop returns false and leaves Schluessel and the image untouched.
    if (hst < 1 || hst > plan.GetHStAnz()) return false;
    const std::int32_t nr = plan.HStNummer[static_cast<std::size_t>(hst)];
    if (nr == Schluessel) return false;
    HandZeiger = true;
    THaltestelle* haltestelle = Haltestellen ? Haltestellen->GetHaltestelle(nr) : nullptr;
    if (!haltestelle) return false;
    Schluessel = nr;
    AnschlussLinien.Clear();
    Gezeichnet.clear();
    std::vector<std::string> linien;
    if (haltestelle->Linien)
        for (int i = 0; i < haltestelle->Linien->Count(); ++i)
            linien.push_back(haltestelle->Linien->Items(i));
    const std::vector<std::string> folge = AnschlussLinienFolge(linien, LinieOhneRichtung(plan.Linie));
    InfoZeileLeeren(bild);
    // With no other lines at the stop, the image is cleared and AnschlussLinien stays empty.
    if (folge.empty()) return true;
    QPainter p(&bild);
    const QFont schrift = InfoZeileSchrift(true);
    p.setFont(schrift);
    const QFontMetrics fm(schrift);
    int x = 0;
    int y = fm.height() + 2;
    for (const std::string& linie : folge) {
        TFarbe text = 0;
        TFarbe grund = 0;
        LinienFarben(linie, text, grund);
        const std::string beschriftung = AnschlussBadgeText(ExterneLiniennummer(linie));
        const QString q = AnsiZuQString(beschriftung);
        const int breite = fm.horizontalAdvance(q);
        const int hoehe = fm.height();
        // The badge spans one font height above the baseline row y. The text sits descent pixels
        // higher so descenders stay inside, and the same rectangle is stored for LinieAn.
        p.fillRect(QRect(x, y - hoehe, breite, hoehe), FarbeAlsQColor(grund));
        p.setPen(FarbeAlsQColor(text));
        p.drawText(x, y - fm.descent(), q);
        Gezeichnet.push_back({beschriftung, x, y, true});
        auto eintrag = std::make_unique<TInfoZeileAnschlussLinie>();
        eintrag->Linie = linie;
        eintrag->KurzVerlauf = Linienliste ? Linienliste->Kurzverlauf(linie) : std::string();
        eintrag->Links = x;
        eintrag->Oben = y - hoehe;
        eintrag->Rechts = x + breite;
        eintrag->Unten = y;
        AnschlussLinien.Add(std::move(eintrag));
        x += fm.horizontalAdvance(AnsiZuQString(beschriftung + " "));
        // Wraps when less than the width of "XXXX" plus 5 pixels remains; the image height is not
        // checked here.
        if (bild.width() - 5 < x + fm.horizontalAdvance(QStringLiteral("XXXX"))) {
            x = 0;
            y += static_cast<int>(std::lround(1.5 * hoehe));
        }
    }
    return true;
}

bool TInfoZeile::AbAnZeichnen(QImage& bild, const TLinienPlan& plan, int fahrt) {
    HandZeiger = false;
    const QFont normal = InfoZeileSchrift(false);
    const int hoehe = InfoZeileFontHoehe(normal);
    // For types 8 and 9 the key is the data kind of the column fahrt, and only its text is drawn.
    if (plan.VTag == 8 || plan.VTag == 9) {
        const int art = plan.SpaltenDatenart(fahrt);
        if (art == Schluessel) return false;
        Schluessel = art;
        Gezeichnet.clear();
        InfoZeileLeeren(bild);
        QPainter p(&bild);
        p.setFont(normal);
        p.setPen(QGuiApplication::palette().color(QPalette::WindowText));
        const std::string text = InfoZeileDatenartText(plan.VTag, art);
        p.drawText(0, hoehe + 2, AnsiZuQString(text));
        Gezeichnet.push_back({text, 0, hoehe + 2, false});
        return true;
    }
    if (plan.VTag < 1 || plan.VTag > 6) return false;
    int schluessel = InfoZeileAbAnSchluessel(plan, fahrt);
    // When the trip has no key, Zufallszahl(100) supplies one. The image is then cleared, and for
    // a trip outside the range it stays empty.
    if (schluessel < 0) schluessel = Zufallszahl(100);
    if (schluessel == Schluessel) return false;
    Gezeichnet.clear();
    InfoZeileLeeren(bild);
    if (fahrt >= 1 && fahrt <= plan.GetFahrtenAnzahl()) {
        QPainter p(&bild);
        p.setPen(QGuiApplication::palette().color(QPalette::WindowText));
        const QFont fett = InfoZeileSchrift(true);
        // The width of HHMMZuText(1000) in bold. Times are right-aligned to end at w, and the word
        // and the stop name follow from there.
        const int w = QFontMetrics(fett).horizontalAdvance(AnsiZuQString(HHMMZuText(1000)));
        auto zeile = [&](int hst, int y, const char* wort) {
            if (hst < 1 || hst > plan.GetHStAnz()) return;
            const int zeit = plan.GetZeit(fahrt, hst);
            const std::string zeitText = IstZeitwert(zeit) ? HHMMZuText(zeit) : std::string();
            p.setFont(fett);
            const int zb = QFontMetrics(fett).horizontalAdvance(AnsiZuQString(zeitText));
            p.drawText(w - zb, y, AnsiZuQString(zeitText));
            Gezeichnet.push_back({zeitText, w - zb, y, true});
            p.setFont(normal);
            p.drawText(w, y, AnsiZuQString(wort));
            Gezeichnet.push_back({wort, w, y, false});
            const int x = w + QFontMetrics(normal).horizontalAdvance(AnsiZuQString(wort));
            // The name is looked up through ZugeordneteHStNummer of the row and the plan's
            // VMittel.
            const std::string name =
                Haltestellen ? KommaLeerzeichenEinfuegen(Haltestellen->GetLangname(
                                   plan.VMittel, plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)]))
                             : std::string();
            p.setFont(fett);
            p.drawText(x, y, AnsiZuQString(name));
            Gezeichnet.push_back({name, x, y, true});
        };
        zeile(std::max(1, plan.StartHStPos(fahrt, true)), hoehe + 2, " ab ");
        // Example: font height 13 places "ab" at y = 15 and "an" at lround(32.5) + 2 = 35.
        zeile(std::max(1, plan.ZielHStPos(fahrt, true)), static_cast<int>(std::lround(2.5 * hoehe)) + 2,
              " an ");
    }
    // The key is stored only after drawing, so the next call with the same trip returns false.
    Schluessel = schluessel;
    return true;
}
