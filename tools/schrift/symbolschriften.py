#!/usr/bin/env python3
"""Builds the program's fonts and what is made from the same glyphs:

    symbolschriften.py ZIELORDNER [--muster BILD.png]

writes into ZIELORDNER the TrueType fonts OPNVSY.TTF ("OPNV Symbole"), OPNVSY2.TTF ("OPNV Symbole 2")
and QDZEICH.TTF ("Quorada Zeichen"), the table Sonderzeichen.txt (one line per symbol number: number,
face name, character code, name, substitute text, colour; Windows-1252) from which the sample generator
writes the special-character file, and the pictures of the HTML pages in symbols/. --muster draws every
symbol of the table into one picture for a look at the glyphs."""

import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

import bilder
import symbole
from geometrie import abziehen, grenzen, schneiden

# A fixed date for the font headers, so that every build writes the same bytes (seconds since 1904).
ZEITSTEMPEL = 3786825600  # 1.1.2024
VERSION = "Version 1.000"


def _unicode(code):
    return ord(bytes([code]).decode("cp1252"))


def _glyphe(umriss):
    """A TrueType glyph of the outline: integer points, outer contours clockwise."""
    stift = TTGlyphPen(None)
    for kontur in umriss:
        punkte = []
        for x, y in reversed(kontur):
            p = (int(round(x)), int(round(y)))
            if not punkte or punkte[-1] != p:
                punkte.append(p)
        while len(punkte) > 1 and punkte[0] == punkte[-1]:
            punkte.pop()
        if len(punkte) < 3:
            continue
        stift.moveTo(punkte[0])
        for p in punkte[1:]:
            stift.lineTo(p)
        stift.closePath()
    return stift.glyph()


def schrift_schreiben(schrift, datei):
    name_fehlt, (umriss_fehlt, breite_fehlt) = ".notdef", symbole.fehlzeichen()
    namen = {g.code: "z%02X" % g.code for g in schrift.glyphen}
    reihenfolge = [name_fehlt, "space"] + [namen[g.code] for g in schrift.glyphen]
    fb = FontBuilder(1000, isTTF=True)
    fb.updateHead(created=ZEITSTEMPEL, modified=ZEITSTEMPEL, fontRevision=1.0)
    fb.setupGlyphOrder(reihenfolge)
    zuordnung = {0x20: "space"}
    for g in schrift.glyphen:
        zuordnung[_unicode(g.code)] = namen[g.code]
    fb.setupCharacterMap(zuordnung)
    glyphen = {name_fehlt: _glyphe(umriss_fehlt), "space": TTGlyphPen(None).glyph()}
    breiten = {name_fehlt: breite_fehlt, "space": symbole.FUELLER}
    for g in schrift.glyphen:
        glyphen[namen[g.code]] = _glyphe(g.umriss)
        breiten[namen[g.code]] = g.breite
    fb.setupGlyf(glyphen)
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics({n: (breiten[n], getattr(glyf[n], "xMin", 0)) for n in reihenfolge})
    fb.setupHorizontalHeader(ascent=950, descent=-250, lineGap=0)
    fb.setupNameTable({
        "copyright": "Quorada",
        "familyName": schrift.familie,
        "styleName": "Regular",
        "uniqueFontIdentifier": schrift.psname + " " + VERSION,
        "fullName": schrift.familie,
        "version": VERSION,
        "psName": schrift.psname,
        "description": "Symbole der Fahrplanauskunft Quorada",
    })
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, sTypoLineGap=200, usWinAscent=950, usWinDescent=250,
                fsType=0, achVendID="QDRA", fsSelection=0x40, ulUnicodeRange1=0b11, ulCodePageRange1=1,
                sxHeight=symbole.HOEHE, sCapHeight=symbole.HOEHE, version=4)
    fb.setupPost(keepGlyphNames=True)
    fb.save(datei)


def tabelle_schreiben(tabelle, datei):
    with open(datei, "w", encoding="cp1252", newline="\r\n") as f:
        f.write("NUMMER;SCHRIFT;ZEICHEN;NAME;ERSATZ;FARBE\n")
        for e in tabelle:
            f.write("%d;%s;%d;%s;%s;%d\n" % (e.nummer, e.schrift, e.code, e.name, e.ersatz, e.farbe))


def _abbildung(x0, y0, x1, y1, groesse, rand=2):
    """Maps the box (x0, y0)-(x1, y1) of font units into a square picture, centred."""
    massstab = (groesse - 2 * rand) / float(max(x1 - x0, y1 - y0))
    dx = rand + ((groesse - 2 * rand) - (x1 - x0) * massstab) / 2.0
    dy = rand + ((groesse - 2 * rand) - (y1 - y0) * massstab) / 2.0
    return lambda x, y: (dx + (x - x0) * massstab, dy + (y1 - y) * massstab)


def html_bilder(ordner):
    """The pictures the HTML pages show ("../symbols/" + name + "_96px.png"), from the same glyphs."""
    os.makedirs(ordner, exist_ok=True)
    weiss = (255, 255, 255)
    box = (symbole.B_X0, symbole.B_Y0, symbole.B_X1, symbole.B_Y1)

    def zeichen_auf_badge(art, zeichen, farbe):
        form = symbole._badge_form(art)
        return [(abziehen(form, zeichen), farbe), (schneiden(zeichen, form), weiss)]

    bilder_ = {
        "UBahn": zeichen_auf_badge("quadrat", symbole._buchstabe_mittig("U"), (0, 90, 170)),
        "SBahn": zeichen_auf_badge("kreis", symbole._buchstabe_mittig("S"), (0, 140, 70)),
        "ABahn": zeichen_auf_badge("achteck", symbole._buchstabe_mittig("A"), (230, 120, 0)),
        "Niederflur": zeichen_auf_badge("quadrat", symbole._rollstuhl(), (0, 90, 170)),
        "Fahrrad": [(symbole._fahrrad(), (0, 130, 60))],
        "Bedarfshaltestelle": [(symbole._stern(500, symbole.BAND_MITTE, 760, 120, (45, 135)), (0, 0, 0))],
    }
    for name, ebenen in bilder_.items():
        pixel = bilder.malen(ebenen, 96, 96, _abbildung(*box, 96))
        bilder.png_schreiben(os.path.join(ordner, name + "_96px.png"), pixel, 96, 96)


def muster(schriften, tabelle, datei, zelle=72, spalten=16):
    """Every symbol of the table and every mark of the third font, on a grid."""
    nach_schrift = {s.familie: {g.code: g for g in s.glyphen} for s in schriften}
    stuecke = [(e.nummer, nach_schrift[e.schrift][e.code]) for e in tabelle]
    stuecke += [(g.code, g) for g in schriften[2].glyphen]
    zeilen = (len(stuecke) + spalten - 1) // spalten
    breite, hoehe = spalten * zelle, zeilen * zelle
    pixel = [[255, 255, 255, 255] for _ in range(breite * hoehe)]
    for i, (_, g) in enumerate(stuecke):
        x0, y0 = (i % spalten) * zelle, (i // spalten) * zelle
        ab = _abbildung(-60, symbole.BAND_UNTEN - 60, max(g.breite, 1000) + 60, symbole.BAND_OBEN + 60, zelle - 8)
        klein = bilder.malen([(g.umriss, (0, 0, 0))], zelle - 8, zelle - 8, ab, (255, 255, 255, 255))
        for y in range(zelle - 8):
            for x in range(zelle - 8):
                pixel[(y0 + 4 + y) * breite + x0 + 4 + x] = klein[y * (zelle - 8) + x]
        for x in range(zelle):
            pixel[(y0 + zelle - 1) * breite + x0 + x] = [200, 200, 200, 255]
        for y in range(zelle):
            pixel[(y0 + y) * breite + x0 + zelle - 1] = [200, 200, 200, 255]
    bilder.png_schreiben(datei, pixel, breite, hoehe)


def main(argumente):
    if not argumente or argumente[0].startswith("-"):
        sys.stderr.write(__doc__)
        return 2
    ziel = argumente[0]
    os.makedirs(ziel, exist_ok=True)
    schriften, tabelle = symbole.alle()
    for s in schriften:
        for g in s.glyphen:
            if not g.umriss:
                raise SystemExit("%s: Zeichen %d ohne Umriss" % (s.familie, g.code))
            grenzen(g.umriss)
        schrift_schreiben(s, os.path.join(ziel, s.datei))
    tabelle_schreiben(tabelle, os.path.join(ziel, "Sonderzeichen.txt"))
    html_bilder(os.path.join(ziel, "symbols"))
    if len(argumente) >= 3 and argumente[1] == "--muster":
        muster(schriften, tabelle, argumente[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
