#include "foundation/druck/FormGeometrie.h"

namespace {

// Keeps one dimension on the screen: beyond the far edge moves back to end there, negative becomes 0.
int AufBildschirm(int anfang, int groesse, int bildschirm) {
    if (anfang + groesse > bildschirm) anfang = bildschirm - groesse;
    return anfang < 0 ? 0 : anfang;
}

}  // namespace

QPoint FormPositionBerechnen(const QRect& form, const QRect& control, int modus, const QSize& bildschirm) {
    int links = form.x();
    int oben = form.y();
    const int dx = control.width() - form.width();
    const int dy = control.height() - form.height();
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
    if (rechts + form.width() > bildschirm.width() && links >= 0) x = links;
    return {AufBildschirm(x, form.width(), bildschirm.width()),
            AufBildschirm(control.y(), form.height(), bildschirm.height())};
}
