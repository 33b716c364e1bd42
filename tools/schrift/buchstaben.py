"""The letters, digits and the hyphen of the symbol fonts: a plain, narrow monoline sans drawn as
centre lines and stroked. Each character stands on the baseline y = 0 with the cap height HOEHE and
starts at x = 0; umriss() gives its outline and its width."""

import functools

from geometrie import bogen, rechteck, schneiden, skalieren, strich, verschieben

HOEHE = 560    # cap height
STRICH = 84    # stroke width
_H = STRICH / 2.0
_B = _H                 # centre line of a stroke standing on the baseline
_T = HOEHE - _H         # centre line of a stroke under the cap height
_M = HOEHE / 2.0


class _Kasten:
    """The centre-line box of a character of width w."""

    def __init__(self, w):
        self.w = w
        self.l = _H
        self.r = w - _H
        self.cx = w / 2.0
        self.rad = (self.r - self.l) / 2.0   # radius of the round parts


def _linie(*punkte):
    return (list(punkte), False)


def _zu(*punkte):
    return (list(punkte), True)


def _pfad(punkte, geschlossen=False):
    return (punkte, geschlossen)


def _stadion_mitte(k, unten=_B, oben=_T):
    """The closed centre line of an O: half circles at top and bottom, straight sides."""
    r = k.rad
    return _pfad(bogen(k.cx, oben - r, r, r, 0, 180) + bogen(k.cx, unten + r, r, r, 180, 360)[:-1], True)


def _ziffer(z):
    if z == "0":
        k = _Kasten(360)
        return k, [_stadion_mitte(k)]
    if z == "1":
        k = _Kasten(340)
        return k, [_linie((k.cx - 115, _T - 120), (k.cx + 25, _T), (k.cx + 25, _B))]
    if z == "2":
        k = _Kasten(380)
        r = k.rad
        return k, [_pfad(bogen(k.cx, _T - r, r, r, 165, -38) + [(k.l, _B), (k.r + 4, _B)])]
    if z == "3":
        k = _Kasten(380)
        m = 300.0
        oben = bogen(k.cx, (_T + m) / 2, k.rad - 12, (_T - m) / 2, 160, -90)
        unten = bogen(k.cx, (m + _B) / 2, k.rad, (m - _B) / 2, 90, -160)
        return k, [_pfad(oben + [(k.cx - 55, m)]), _pfad([(k.cx - 55, m)] + unten)]
    if z == "4":
        k = _Kasten(390)
        return k, [_linie((k.r - 70, _B), (k.r - 70, _T), (k.l, 175), (k.r, 175))]
    if z == "5":
        k = _Kasten(380)
        m = 325.0
        ry = (m - _B) / 2
        return k, [_pfad([(k.r - 5, _T), (k.l + 12, _T), (k.l + 12, m), (k.cx, m)]
                         + bogen(k.cx, _B + ry, k.rad, ry, 90, -152))]
    if z == "6":
        k = _Kasten(380)
        r = k.rad
        ry = 143.0
        return k, [_pfad(bogen(k.cx, _B + ry, r, ry, 0, 360)[:-1], True),
                   _pfad(bogen(k.cx, _T - r, r, r, 35, 180) + [(k.l, _B + ry)])]
    if z == "7":
        k = _Kasten(370)
        return k, [_linie((k.l, _T), (k.r, _T), (k.cx - 25, _B))]
    if z == "8":
        k = _Kasten(380)
        return k, [_pfad(bogen(k.cx, 408, k.rad - 18, 110, 0, 360)[:-1], True),
                   _pfad(bogen(k.cx, 170, k.rad, 128, 0, 360)[:-1], True)]
    if z == "9":
        k, pfade = _ziffer("6")
        return k, [_pfad([(k.w - x, HOEHE - y) for x, y in p], g) for p, g in pfade]
    raise KeyError(z)


def _buchstabe(c):
    if c == "A":
        k = _Kasten(430)

        def links(y):
            return k.l + (y - _B) * (k.cx - k.l) / (_T - _B)
        q = 175.0
        return k, [_linie((k.l, _B - 60), (k.cx, _T + 60), (k.r, _B - 60)),
                   _linie((links(q), q), (k.w - links(q), q))]
    if c == "B":
        k = _Kasten(400)
        m = 290.0
        ro, ru = (_T - m) / 2, (m - _B) / 2
        xo, xu = k.r - 18 - ro, k.r - ru
        return k, [_linie((k.l, _B), (k.l, _T)),
                   _pfad([(k.l, _T), (xo, _T)] + bogen(xo, (_T + m) / 2, ro, ro, 90, -90) + [(k.l, m)]),
                   _pfad([(k.l, m), (xu, m)] + bogen(xu, (m + _B) / 2, ru, ru, 90, -90) + [(k.l, _B)])]
    if c == "C":
        k = _Kasten(400)
        r = k.rad
        return k, [_pfad(bogen(k.cx, _T - r, r, r, 32, 180) + bogen(k.cx, _B + r, r, r, 180, 328))]
    if c == "D":
        k = _Kasten(410)
        r = k.rad
        return k, [_pfad([(k.l, _B), (k.l, _T), (k.r - r, _T)] + bogen(k.r - r, _T - r, r, r, 90, 0)
                         + bogen(k.r - r, _B + r, r, r, 0, -90), True)]
    if c == "E":
        k = _Kasten(370)
        return k, [_linie((k.r, _T), (k.l, _T), (k.l, _B), (k.r, _B)), _linie((k.l, _M), (k.r - 40, _M))]
    if c == "F":
        k = _Kasten(360)
        return k, [_linie((k.r, _T), (k.l, _T), (k.l, _B)), _linie((k.l, _M + 10), (k.r - 45, _M + 10))]
    if c == "G":
        k = _Kasten(410)
        r = k.rad
        return k, [_pfad(bogen(k.cx, _T - r, r, r, 32, 180) + bogen(k.cx, _B + r, r, r, 180, 360)
                         + [(k.r, 250), (k.cx + 15, 250)])]
    if c == "H":
        k = _Kasten(410)
        return k, [_linie((k.l, _B), (k.l, _T)), _linie((k.r, _B), (k.r, _T)), _linie((k.l, _M), (k.r, _M))]
    if c == "I":
        k = _Kasten(300)
        return k, [_linie((k.cx, _B), (k.cx, _T)), _linie((k.cx - 95, _T), (k.cx + 95, _T)),
                   _linie((k.cx - 95, _B), (k.cx + 95, _B))]
    if c == "J":
        k = _Kasten(380)
        r = k.rad
        return k, [_pfad([(k.r, _T), (k.r, _B + r)] + bogen(k.cx, _B + r, r, r, 0, -180) + [(k.l, _B + r + 45)])]
    if c == "K":
        k = _Kasten(410)
        return k, [_linie((k.l, _B), (k.l, _T)), _linie((k.r, _T + 40), (k.l, 190)),
                   _linie((k.l + 115, 300), (k.r + 10, _B - 60))]
    if c == "L":
        k = _Kasten(360)
        return k, [_linie((k.l, _T), (k.l, _B), (k.r, _B))]
    if c == "M":
        k = _Kasten(470)
        return k, [_linie((k.l, _B - 60), (k.l, _T), (k.cx, 185), (k.r, _T), (k.r, _B - 60))]
    if c == "N":
        k = _Kasten(420)
        return k, [_linie((k.l, _B - 60), (k.l, _T), (k.r, _B), (k.r, _T + 60))]
    if c == "O":
        k = _Kasten(440)
        return k, [_stadion_mitte(k)]
    if c == "P":
        k = _Kasten(400)
        m = 250.0
        ry = (_T - m) / 2
        return k, [_linie((k.l, _B), (k.l, _T)),
                   _pfad([(k.l, _T), (k.r - ry, _T)] + bogen(k.r - ry, (_T + m) / 2, ry, ry, 90, -90) + [(k.l, m)])]
    if c == "Q":
        k = _Kasten(440)
        return k, [_stadion_mitte(k), _linie((k.cx + 45, 160), (k.r + 25, -40))]
    if c == "R":
        k = _Kasten(410)
        m = 265.0
        ry = (_T - m) / 2
        return k, [_linie((k.l, _B), (k.l, _T)),
                   _pfad([(k.l, _T), (k.r - ry, _T)] + bogen(k.r - ry, (_T + m) / 2, ry, ry, 90, -90) + [(k.l, m)]),
                   _linie((k.cx - 5, m), (k.r + 15, _B - 60))]
    if c == "S":
        k = _Kasten(390)
        m = 288.0
        return k, [_pfad(bogen(k.cx, (_T + m) / 2, k.rad - 8, (_T - m) / 2, 28, 270)
                         + bogen(k.cx, (m + _B) / 2, k.rad + 4, (m - _B) / 2, 90, -152))]
    if c == "T":
        k = _Kasten(400)
        return k, [_linie((k.l - 12, _T), (k.r + 12, _T)), _linie((k.cx, _T), (k.cx, _B))]
    if c == "U":
        k = _Kasten(410)
        r = k.rad
        return k, [_pfad([(k.l, _T), (k.l, _B + r)] + bogen(k.cx, _B + r, r, r, 180, 360) + [(k.r, _T)])]
    if c == "V":
        k = _Kasten(430)
        return k, [_linie((k.l - 10, _T + 60), (k.cx, _B - 60), (k.r + 10, _T + 60))]
    if c == "W":
        k = _Kasten(480)
        v = 0.23 * (k.r - k.l)
        return k, [_linie((k.l - 8, _T + 60), (k.l + v, _B - 60), (k.cx, _T - 170), (k.r - v, _B - 60),
                          (k.r + 8, _T + 60))]
    if c == "X":
        k = _Kasten(420)
        return k, [_linie((k.l - 15, _T + 60), (k.r + 15, _B - 60)), _linie((k.l - 15, _B - 60), (k.r + 15, _T + 60))]
    if c == "Y":
        k = _Kasten(420)
        return k, [_linie((k.l - 10, _T + 60), (k.cx, _M - 25), (k.r + 10, _T + 60)), _linie((k.cx, _M - 25), (k.cx, _B))]
    if c == "Z":
        k = _Kasten(390)
        return k, [_linie((k.l, _T), (k.r, _T), (k.l, _B), (k.r, _B))]
    if c == "-":
        k = _Kasten(340)
        return k, [_linie((k.l + 30, _M - 20), (k.r - 30, _M - 20))]
    raise KeyError(c)


@functools.lru_cache(maxsize=None)
def umriss(zeichen):
    """(outline, width) of a digit, capital letter or hyphen."""
    k, pfade = _ziffer(zeichen) if zeichen.isdigit() else _buchstabe(zeichen)
    unten = -70 if zeichen == "Q" else 0
    # Diagonal strokes end flat on the baseline and under the cap height.
    return schneiden(strich(pfade, STRICH), rechteck(-200, unten, k.w + 200, HOEHE)), k.w


def text_umriss(text, x, grundlinie, faktor=1.0, abstand=40):
    """A row of characters from x on, scaled by faktor; returns (outline, width)."""
    teile = []
    pos = 0.0
    for i, c in enumerate(text):
        u, w = umriss(c)
        teile += verschieben(skalieren(u, faktor), x + pos, grundlinie)
        pos += w * faktor + (abstand * faktor if i + 1 < len(text) else 0)
    return teile, pos


def text_breite(text, faktor=1.0, abstand=40):
    return sum(umriss(c)[1] for c in text) * faktor + abstand * faktor * max(0, len(text) - 1)
