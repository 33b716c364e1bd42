#pragma once
// The info line below the timetable grid: it tells what the cursor is on, in one of four modes (0 the
// footnote texts of the current cell, 1 the route, 2 the lines that meet at the current stop, 3 departure
// and arrival of the current trip). Each mode draws only when its key differs from the stored one (mode 0
// draws always); the window sets the key to -1 at every refresh, resize and paint.
//
// The picture is drawn with QPainter on a QImage the window shows; every text drawn is also kept in
// Gezeichnet, and every drawing counts in Zeichnungen, so that tests read what the line shows.
#include <QtGui/QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/MyList.h"

class TLinienPlan;

// One badge of mode 2: the line, its short route (the hint over the badge) and where it was drawn.
class TInfoZeileAnschlussLinie {
public:
    std::string Linie;
    std::string KurzVerlauf;
    std::int32_t Links = 0;
    std::int32_t Oben = 0;
    std::int32_t Rechts = 0;
    std::int32_t Unten = 0;
};

class TInfoZeileAnschlussLinien : public TMyList<TInfoZeileAnschlussLinie> {
public:
    // The first badge whose rectangle holds the point (edges included), nullptr for none.
    TInfoZeileAnschlussLinie* LinieAn(int x, int y) const;
};

// The two footnotes of mode 0: footnote 1 of the trip, else its attribute footnote FA; then FA when both
// are set, else the row's footnote. Trip 0 or a row outside the plan count as no footnote.
struct TInfoZeileFussnoten {
    int Erste = 0;
    int Zweite = 0;
};
TInfoZeileFussnoten InfoZeileFussnoten(const TLinienPlan& plan, int fahrt, int hst);

// The pieces of a route text of mode 1 (blanks after commas already inserted): '\' ends a piece, '@'
// makes the rest of the piece bold.
struct TVerlaufStueck {
    std::string Text;
    bool Fett = false;
};
std::vector<TVerlaufStueck> InfoZeileVerlaufStuecke(const std::string& verlauf);

// The text of a badge: a one-character number as "  1  ", two characters as " 12 ", longer alone.
std::string AnschlussBadgeText(const std::string& externeNummer);

// The lines of a stop's line column in the order of the line list (unknown lines after the known ones),
// without the plan's own line (without direction letter) and without "#".
std::vector<std::string> AnschlussLinienFolge(const std::vector<std::string>& linien,
                                              const std::string& eigeneLinie);

// The key of mode 3 for the trip: time at its first served row + 10 x time at its last + both rows +
// the trip; -1 when the trip is no trip of the plan or a row is missing.
int InfoZeileAbAnSchluessel(const TLinienPlan& plan, int fahrt);

// The name of a data kind of the tariff data plans (types 8 and 9); empty for any other.
std::string InfoZeileDatenartText(int vtag, int datenart);

class TInfoZeile {
public:
    struct TText {
        std::string Text;
        int X = 0;
        int Y = 0;
        bool Fett = false;
    };

    int Art = 0;
    int Schluessel = -1;
    int Zeichnungen = 0;
    // Mode 2 set it: the picture shows the hand pointer.
    bool HandZeiger = false;
    TInfoZeileAnschlussLinien AnschlussLinien;
    std::vector<TText> Gezeichnet;

    // Draws the mode for the current trip and row on the picture (its size is the line's); false when the
    // key was unchanged and nothing was drawn.
    bool Zeichnen(QImage& bild, const TLinienPlan& plan, int fahrt, int hst);

private:
    bool FussnotenZeichnen(QImage& bild, const TLinienPlan& plan, int fahrt, int hst);
    bool VerlaufZeichnen(QImage& bild, const TLinienPlan& plan);
    bool AnschlussZeichnen(QImage& bild, const TLinienPlan& plan, int hst);
    bool AbAnZeichnen(QImage& bild, const TLinienPlan& plan, int fahrt);
};
