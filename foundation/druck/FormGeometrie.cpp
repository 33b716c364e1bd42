/*
 * Computes where windows go so that they stay on the screen or inside a given area. It can place a
 * form relative to a control by mode or beside it, pull saved bounds back onto the screen, and fit
 * a client rectangle with its frame into an area. AufBildschirm is the shared one-dimensional
 * clamp, with the screen starting at 0. StreckeEinpassen does the same for an area, taking frame
 * widths and a minimum length into account.
 */
#include "foundation/druck/FormGeometrie.h"

#include <algorithm>

namespace {

// Keeps one dimension on the screen: beyond the far edge moves back to end there, negative becomes 0.
int AufBildschirm(int anfang, int groesse, int bildschirm) {
    // anfang 900, groesse 200, screen 1000 gives 800. A window larger than the screen ends up at
    // 0, so its near edge stays visible.
    if (anfang + groesse > bildschirm) anfang = bildschirm - groesse;
    return anfang < 0 ? 0 : anfang;
}

// One dimension of a window fitted into the area: its client length made smaller where the window with
// its frame is longer than the area (never below the minimum), then its frame's start moved inside.
void StreckeEinpassen(int& anfang, int& laenge, int rahmenVorn, int rahmenHinten, int minimum,
                      int bereichAnfang, int bereichLaenge) {
    const int rahmen = rahmenVorn + rahmenHinten;
    // Client 500, frame 10, area 400 shrinks to 390. With minimum 450 it keeps 450 and still
    // overflows the area.
    if (laenge + rahmen > bereichLaenge) laenge = std::max(bereichLaenge - rahmen, std::min(minimum, laenge));
    int rahmenAnfang = anfang - rahmenVorn;
    // The far edge is moved inside first and the near edge after it, so when the window cannot
    // fit, its start lines up with the area start.
    if (rahmenAnfang + laenge + rahmen > bereichAnfang + bereichLaenge)
        rahmenAnfang = bereichAnfang + bereichLaenge - laenge - rahmen;
    if (rahmenAnfang < bereichAnfang) rahmenAnfang = bereichAnfang;
    anfang = rahmenAnfang + rahmenVorn;
}

}  // namespace

QPoint FormPositionBerechnen(const QRect& form, const QRect& control, int modus, const QSize& bildschirm) {
    int links = form.x();
    int oben = form.y();
    const int dx = control.width() - form.width();
    const int dy = control.height() - form.height();
    // Mode 1 centres horizontally and goes a third down, mode 2 a third across and down, mode 3
    // centres both ways, and any other mode keeps the form's own position. A form larger than the
    // control gets a negative dx and starts before the control.
    switch (modus) {
        case 1:
            links = control.x() + dx / 2;
            oben = control.y() + dy / 3;
            break;
        case 2:
            links = control.x() + dx / 3;
            oben = control.y() + dy / 3;
            break;
        case 3:
            links = control.x() + dx / 2;
            oben = control.y() + dy / 2;
            break;
        default:
            break;
    }
    return {AufBildschirm(links, form.width(), bildschirm.width()),
            AufBildschirm(oben, form.height(), bildschirm.height())};
}

TFormRechteck FormGrenzenAufBildschirm(const TFormRechteck& rechteck, const QSize& bildschirm) {
    TFormRechteck r = rechteck;
    // A form that starts beyond the screen is moved to 128 pixels before the right edge, keeping
    // its width, and is then clamped as a whole.
    if (r.Left >= bildschirm.width()) {
        const int breite = r.Right - r.Left;
        r.Left = bildschirm.width() - 128;
        r.Right = r.Left + breite;
    }
    if (r.Top >= bildschirm.height()) {
        const int hoehe = r.Bottom - r.Top;
        r.Top = bildschirm.height() - 128;
        r.Bottom = r.Top + hoehe;
    }
    // The whole window on the screen.
    const int links = AufBildschirm(r.Left, r.Right - r.Left, bildschirm.width());
    const int oben = AufBildschirm(r.Top, r.Bottom - r.Top, bildschirm.height());
    // Moving both edges by the same amount keeps width and height.
    r.Right += links - r.Left;
    r.Left = links;
    r.Bottom += oben - r.Top;
    r.Top = oben;
    return r;
}

QPoint FormDanebenBerechnen(const QRect& form, const QRect& control, const QSize& bildschirm) {
    const int rechts = control.x() + control.width();
    const int links = control.x() - form.width();
    int x = rechts;
    // Right of the control unless that overflows the screen and the left side has room. Otherwise
    // it stays right and is clamped. Vertically it aligns with the control's top.
    if (rechts + form.width() > bildschirm.width() && links >= 0) x = links;
    return {AufBildschirm(x, form.width(), bildschirm.width()),
            AufBildschirm(control.y(), form.height(), bildschirm.height())};
}

QRect FensterRechteckEinpassen(const QRect& client, const QMargins& rahmen, const QSize& minimum,
                               const QRect& bereich) {
    // An empty area leaves the client rectangle unchanged.
    if (bereich.isEmpty()) return client;
    int links = client.x();
    int oben = client.y();
    int breite = client.width();
    int hoehe = client.height();
    // Negative minimum sizes count as 0.
    StreckeEinpassen(links, breite, rahmen.left(), rahmen.right(), std::max(0, minimum.width()), bereich.x(),
                     bereich.width());
    StreckeEinpassen(oben, hoehe, rahmen.top(), rahmen.bottom(), std::max(0, minimum.height()), bereich.y(),
                     bereich.height());
    return {links, oben, breite, hoehe};
}
