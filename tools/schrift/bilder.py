"""Pictures of glyph outlines: a scanline rasteriser with anti-aliasing (non-zero winding, exact
horizontal coverage, sub-rows vertically) and a PNG writer (RGBA, 8 bits per channel)."""

import math
import struct
import zlib


def abdeckung(polygone, breite, hoehe, abbildung, unterzeilen=4):
    """Coverage 0..1 of every pixel (row by row) by the outline; abbildung maps a point of the outline to
    pixel coordinates (x to the right, y downwards)."""
    zeilen = [[] for _ in range(hoehe * unterzeilen)]
    for p in polygone:
        punkte = [abbildung(x, y) for x, y in p]
        for i in range(len(punkte)):
            x0, y0 = punkte[i]
            x1, y1 = punkte[(i + 1) % len(punkte)]
            if y0 == y1:
                continue
            richtung = 1 if y1 > y0 else -1
            if y0 > y1:
                x0, y0, x1, y1 = x1, y1, x0, y0
            # Sub-rows whose centre (k + 0.5) / unterzeilen lies in [y0, y1).
            k0 = max(0, int(math.ceil(y0 * unterzeilen - 0.5)))
            k1 = min(len(zeilen) - 1, int(math.ceil(y1 * unterzeilen - 0.5)) - 1)
            for k in range(k0, k1 + 1):
                y = (k + 0.5) / unterzeilen
                zeilen[k].append((x0 + (x1 - x0) * (y - y0) / (y1 - y0), richtung))
    werte = [0.0] * (breite * hoehe)
    for k, kreuzungen in enumerate(zeilen):
        if not kreuzungen:
            continue
        kreuzungen.sort()
        zeile = (k // unterzeilen) * breite
        wicklung = 0
        for i, (x, richtung) in enumerate(kreuzungen):
            vorher = wicklung
            wicklung += richtung
            if vorher != 0 and i > 0:
                _spanne(werte, zeile, breite, kreuzungen[i - 1][0], x, 1.0 / unterzeilen)
    return werte


def _spanne(werte, zeile, breite, xa, xb, gewicht):
    xa = max(0.0, xa)
    xb = min(float(breite), xb)
    if xb <= xa:
        return
    c = int(xa)
    while c < xb and c < breite:
        werte[zeile + c] += (min(xb, c + 1.0) - max(xa, float(c))) * gewicht
        c += 1


def malen(ebenen, breite, hoehe, abbildung, hintergrund=(0, 0, 0, 0)):
    """RGBA pixels of the layers (outline, (r, g, b)) painted one over the other."""
    bild = [list(hintergrund) for _ in range(breite * hoehe)]
    for polygone, farbe in ebenen:
        for i, a in enumerate(abdeckung(polygone, breite, hoehe, abbildung)):
            a = min(1.0, a)
            if a <= 0.0:
                continue
            p = bild[i]
            alt = p[3] / 255.0
            neu = a + alt * (1.0 - a)
            for c in range(3):
                p[c] = int(round((farbe[c] * a + p[c] * alt * (1.0 - a)) / neu)) if neu > 0 else 0
            p[3] = int(round(neu * 255))
    return bild


def png_schreiben(datei, bild, breite, hoehe):
    roh = bytearray()
    for y in range(hoehe):
        roh.append(0)
        for x in range(breite):
            roh.extend(bild[y * breite + x])

    def block(art, daten):
        return (struct.pack(">I", len(daten)) + art + daten
                + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF))

    with open(datei, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(block(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 6, 0, 0, 0)))
        f.write(block(b"IDAT", zlib.compress(bytes(roh), 9)))
        f.write(block(b"IEND", b""))
