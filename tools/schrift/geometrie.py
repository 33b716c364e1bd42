"""Plane geometry of the symbol glyphs: outlines are lists of closed polygons in font units (y grows
upwards), combined with the Clipper library (union, difference, intersection, offset)."""

import math

import pyclipper

# Clipper works on integers: font units times this factor.
_SKALA = 16


def _ein(polygone):
    return [[(int(round(x * _SKALA)), int(round(y * _SKALA))) for x, y in p] for p in polygone]


def _aus(pfade):
    return [[(x / _SKALA, y / _SKALA) for x, y in p] for p in pfade]


def _verknuepfen(art, a, b):
    pc = pyclipper.Pyclipper()
    hat_subjekt = False
    for p in _ein(a):
        if len(p) >= 3:
            pc.AddPath(p, pyclipper.PT_SUBJECT, True)
            hat_subjekt = True
    if not hat_subjekt:
        return []
    for p in _ein(b):
        if len(p) >= 3:
            pc.AddPath(p, pyclipper.PT_CLIP, True)
    return _aus(pc.Execute(art, pyclipper.PFT_NONZERO, pyclipper.PFT_NONZERO))


def vereinigen(*teile):
    """The union of any number of outlines."""
    alle = [p for t in teile for p in t]
    return _verknuepfen(pyclipper.CT_UNION, alle, [])


def abziehen(a, b):
    """a without b."""
    return _verknuepfen(pyclipper.CT_DIFFERENCE, a, b)


def schneiden(a, b):
    """What a and b have in common."""
    return _verknuepfen(pyclipper.CT_INTERSECTION, a, b)


def strich(pfade, breite, ende="eckig", ecke="spitz"):
    """The outline of strokes of the given width along centre lines. pfade: list of (points, closed).
    Open lines end square (half the width beyond the end point), butt or round; corners are mitred
    (cut off where they would grow long) or round."""
    enden = {"eckig": pyclipper.ET_OPENSQUARE, "stumpf": pyclipper.ET_OPENBUTT, "rund": pyclipper.ET_OPENROUND}
    ecken = {"spitz": pyclipper.JT_MITER, "rund": pyclipper.JT_ROUND}
    po = pyclipper.PyclipperOffset(2.0, 0.15 * _SKALA)
    for punkte, geschlossen in pfade:
        p = _ein([punkte])[0]
        po.AddPath(p, ecken[ecke], pyclipper.ET_CLOSEDLINE if geschlossen else enden[ende])
    return vereinigen(_aus(po.Execute(breite / 2.0 * _SKALA)))


def versetzen(polygone, abstand, ecke="spitz"):
    """The outline grown (positive distance) or shrunk (negative) all round."""
    po = pyclipper.PyclipperOffset(2.0, 0.15 * _SKALA)
    po.AddPaths(_ein(polygone), pyclipper.JT_MITER if ecke == "spitz" else pyclipper.JT_ROUND,
                pyclipper.ET_CLOSEDPOLYGON)
    return vereinigen(_aus(po.Execute(abstand * _SKALA)))


def rand(polygone, dicke):
    """A ring along the inside of the outline."""
    return abziehen(polygone, versetzen(polygone, -dicke))


def bogen(cx, cy, rx, ry, von, bis):
    """Points of an elliptic arc from angle von to bis (degrees, counter-clockwise when bis > von)."""
    n = max(8, int(abs(bis - von) / 2.5))
    return [(cx + rx * math.cos(math.radians(von + (bis - von) * i / n)),
             cy + ry * math.sin(math.radians(von + (bis - von) * i / n))) for i in range(n + 1)]


def rechteck(x0, y0, x1, y1):
    return [[(x0, y0), (x1, y0), (x1, y1), (x0, y1)]]


def ellipse(cx, cy, rx, ry=None):
    return [bogen(cx, cy, rx, rx if ry is None else ry, 0, 360)[:-1]]


def rundrechteck(x0, y0, x1, y1, r):
    """A rectangle with quarter-circle corners of radius r."""
    r = min(r, (x1 - x0) / 2.0, (y1 - y0) / 2.0)
    return [bogen(x1 - r, y0 + r, r, r, -90, 0) + bogen(x1 - r, y1 - r, r, r, 0, 90)
            + bogen(x0 + r, y1 - r, r, r, 90, 180) + bogen(x0 + r, y0 + r, r, r, 180, 270)]


def stadion(x0, y0, x1, y1, rx):
    """A bar whose two ends are half ellipses of horizontal radius rx."""
    ry = (y1 - y0) / 2.0
    cy = (y0 + y1) / 2.0
    return [bogen(x1 - rx, cy, rx, ry, -90, 90) + bogen(x0 + rx, cy, rx, ry, 90, 270)]


def vieleck(*punkte):
    return [list(punkte)]


def verschieben(polygone, dx, dy):
    return [[(x + dx, y + dy) for x, y in p] for p in polygone]


def skalieren(polygone, faktor, ox=0.0, oy=0.0):
    """Scaled about the point (ox, oy)."""
    return [[(ox + (x - ox) * faktor, oy + (y - oy) * faktor) for x, y in p] for p in polygone]


def spiegeln_x(polygone, achse):
    """Mirrored at the vertical line x = achse."""
    return [[(2 * achse - x, y) for x, y in reversed(p)] for p in polygone]


def spiegeln_y(polygone, achse):
    """Mirrored at the horizontal line y = achse."""
    return [[(x, 2 * achse - y) for x, y in reversed(p)] for p in polygone]


def flaeche(polygone):
    """The inked area: outer contours count positive, holes negative."""
    summe = 0.0
    for p in polygone:
        a = 0.0
        for i in range(len(p)):
            x0, y0 = p[i]
            x1, y1 = p[(i + 1) % len(p)]
            a += x0 * y1 - x1 * y0
        summe += a / 2.0
    return summe


def grenzen(polygone):
    """(xmin, ymin, xmax, ymax) of the outline."""
    xs = [x for p in polygone for x, _ in p]
    ys = [y for p in polygone for _, y in p]
    return min(xs), min(ys), max(xs), max(ys)
