"""The glyphs of the program's three fonts and the symbol numbers of the special-character table.

"OPNV Symbole 2" (OPNVSY2.TTF) holds the pieces that framed line numbers and footnote letters are put
together from: the digits, letters, hyphen and filler as cells of one band with a rule at the top and at
the bottom, the frame ends that close the band, the numbers 1 to 20, and the inverse forms (a light
character on the filled band). "OPNV Symbole" (OPNVSY.TTF) holds the pictograms: transport modes, the
line signs of the rapid-transit and regional lines, footnote letters with a meaning of their own, and
the marks of printouts and timetables. "Quorada Zeichen" (QDZEICH.TTF) holds the status marks and arrows
that windows and grids draw by character code.

Every glyph is built here from simple geometric shapes; glyphs of one kind share one advance width."""

import math

from buchstaben import HOEHE, text_breite, text_umriss, umriss
from geometrie import (abziehen, bogen, ellipse, rand, rechteck, rundrechteck, schneiden, skalieren,
                       spiegeln_x, stadion, strich, vereinigen, verschieben, versetzen, vieleck)

# --- The band of the framed pieces ------------------------------------------------------------------
BAND_UNTEN = -160
BAND_OBEN = 790
BAND_MITTE = (BAND_UNTEN + BAND_OBEN) / 2.0
REGEL = 56                     # thickness of the rules and frames
ZELLE = 560                    # digits, letters, hyphen
FUELLER = ZELLE // 2           # the filler "_": two of them take the room of one digit
RAHMEN = 220                   # frame ends and the bar
UEBERSTAND = 4                 # the band reaches this far into the neighbour, so that no seam shows
GRUNDLINIE = BAND_MITTE - HOEHE / 2.0

# --- Badges of the pictogram font ---------------------------------------------------------------------
BADGE = 1000
B_X0, B_X1 = 60, 940
B_Y0, B_Y1 = BAND_MITTE - 440, BAND_MITTE + 440
B_RAND = 64


class Glyphe:
    """One glyph: its character code (Windows-1252), outline, advance width and, for the table, the
    symbol numbers it stands for."""

    def __init__(self, code, umriss_, breite, name):
        self.code = code
        self.umriss = umriss_
        self.breite = breite
        self.name = name


class Schrift:
    def __init__(self, datei, familie, psname):
        self.datei = datei
        self.familie = familie
        self.psname = psname
        self.glyphen = []          # Glyphe
        self.belegt = set()

    def neu(self, code, umriss_, breite, name):
        if code in self.belegt:
            raise ValueError("%s: code %d twice" % (self.familie, code))
        self.belegt.add(code)
        self.glyphen.append(Glyphe(code, umriss_, breite, name))
        return code


class Eintrag:
    """A row of the special-character table."""

    def __init__(self, nummer, schrift, code, name, ersatz="", farbe=-1):
        self.nummer = nummer
        self.schrift = schrift
        self.code = code
        self.name = name
        self.ersatz = ersatz
        self.farbe = farbe


# Codes a glyph may take: printable Windows-1252 characters, without the blank, the no-break space and the
# soft hyphen (which text layout does not show) and without the five codes Windows-1252 leaves undefined.
def _freie_codes():
    hoch = [c for c in range(0xC0, 0x100)]
    mitte = [c for c in range(0xA1, 0xC0) if c != 0xAD]
    block = [c for c in range(0x80, 0xA0) if c not in (0x81, 0x8D, 0x8F, 0x90, 0x9D)]
    ascii_ = [c for c in range(0x21, 0x7F)]
    return hoch + mitte + block + ascii_


class _Vorrat:
    def __init__(self, schrift):
        self.schrift = schrift
        self.codes = _freie_codes()

    def naechster(self):
        while self.codes and self.codes[0] in self.schrift.belegt:
            self.codes.pop(0)
        return self.codes.pop(0)


def windows_farbe(r, g, b):
    return r + 256 * g + 65536 * b


# --- Pieces of the band (OPNVSY2.TTF) ---------------------------------------------------------------------

def _band(breite):
    return rechteck(-UEBERSTAND, BAND_UNTEN, breite + UEBERSTAND, BAND_OBEN)


def _regeln(breite):
    return vereinigen(rechteck(-UEBERSTAND, BAND_UNTEN, breite + UEBERSTAND, BAND_UNTEN + REGEL),
                      rechteck(-UEBERSTAND, BAND_OBEN - REGEL, breite + UEBERSTAND, BAND_OBEN))


def _zeichen_in_zelle(zeichen, breite):
    u, w = umriss(zeichen)
    return verschieben(u, (breite - w) / 2.0, GRUNDLINIE)


def zelle(zeichen, invers):
    """A digit, letter or the hyphen on the band; zeichen None is the filler."""
    breite = FUELLER if zeichen is None else ZELLE
    inhalt = [] if zeichen is None else _zeichen_in_zelle(zeichen, breite)
    if invers:
        return abziehen(_band(breite), inhalt), breite
    return vereinigen(_regeln(breite), inhalt), breite


def _linkes_ende(art):
    """The outline of the band's left end, running on to the right beyond the cell."""
    x0, weit = 40, RAHMEN + 300
    if art == "[":
        return rechteck(x0, BAND_UNTEN, weit, BAND_OBEN)
    if art == "(":
        rx = RAHMEN - x0 - 10
        return [bogen(x0 + rx, BAND_MITTE, rx, (BAND_OBEN - BAND_UNTEN) / 2.0, 90, 270)
                + [(weit, BAND_UNTEN), (weit, BAND_OBEN)]]
    if art == "<":
        return vieleck((x0, BAND_MITTE), (RAHMEN - 10, BAND_OBEN), (weit, BAND_OBEN), (weit, BAND_UNTEN),
                       (RAHMEN - 10, BAND_UNTEN))
    if art == "\\":
        return vieleck((x0, BAND_OBEN), (weit, BAND_OBEN), (weit, BAND_UNTEN), (RAHMEN - 20, BAND_UNTEN))
    raise KeyError(art)


def rahmen_ende(art, rechts, invers):
    """A frame end: "[", "(", "<" or "\\" for the left end, mirrored for the right one."""
    form = _linkes_ende(art)
    glyphe = form if invers else abziehen(form, versetzen(form, -REGEL))
    glyphe = schneiden(glyphe, rechteck(-1000, BAND_UNTEN - 10, RAHMEN + UEBERSTAND, BAND_OBEN + 10))
    if rechts:
        glyphe = spiegeln_x(glyphe, RAHMEN / 2.0)
    return glyphe, RAHMEN


def trennstrich(invers):
    """The vertical bar on the band."""
    mitte = RAHMEN / 2.0
    senkrecht = rechteck(mitte - REGEL / 2.0, BAND_UNTEN, mitte + REGEL / 2.0, BAND_OBEN)
    if invers:
        return abziehen(_band(RAHMEN), rechteck(mitte - REGEL / 2.0, BAND_UNTEN + REGEL,
                                               mitte + REGEL / 2.0, BAND_OBEN - REGEL)), RAHMEN
    return vereinigen(_regeln(RAHMEN), senkrecht), RAHMEN


def nummer(n):
    """The numbers 1 to 20 in a closed box."""
    kasten = rundrechteck(40, BAND_UNTEN, 960, BAND_OBEN, 70)
    faktor = 0.85
    text, breite = text_umriss(str(n), 0, 0, faktor, 30)
    text = verschieben(text, 500 - breite / 2.0, BAND_MITTE - HOEHE * faktor / 2.0)
    return vereinigen(rand(kasten, REGEL), text), BADGE


def schrift_zwei():
    s = Schrift("OPNVSY2.TTF", "OPNV Symbole 2", "OPNVSymbole2")
    eintraege = []

    def eintrag(nummer_, code, glyphe, name):
        s.neu(code, glyphe[0], glyphe[1], name)
        eintraege.append(Eintrag(nummer_, s.familie, code, name))

    rahmen = [("[", False, 140), ("[", True, 141), ("(", False, 142), ("(", True, 143), ("<", False, 144),
              ("<", True, 145), ("\\", False, 146), ("\\", True, 147)]
    rahmen_zeichen = {140: "[", 141: "]", 142: "(", 143: ")", 144: "<", 145: ">", 146: "\\", 147: "/"}
    # The plain pieces take the characters they show.
    for i in range(10):
        eintrag(40 + i, ord("0") + i, zelle(str(i), False), "Ziffer %d" % i)
    for i in range(26):
        eintrag(50 + i, ord("A") + i, zelle(chr(ord("A") + i), False), "Buchstabe %s" % chr(ord("A") + i))
    eintrag(76, ord("-"), zelle("-", False), "Bindestrich")
    eintrag(77, ord("_"), zelle(None, False), "Füller")
    for art, rechts, n in rahmen:
        eintrag(n, ord(rahmen_zeichen[n]), rahmen_ende(art, rechts, False), "Rahmen %s" % rahmen_zeichen[n])
    eintrag(148, ord("|"), trennstrich(False), "Trennstrich")
    # The inverse letters take the small letters; the rest comes from the free codes.
    for i in range(26):
        eintrag(290 + i, ord("a") + i, zelle(chr(ord("A") + i), True), "Buchstabe %s invers" % chr(ord("A") + i))
    vorrat = _Vorrat(s)
    for i in range(10):
        eintrag(280 + i, vorrat.naechster(), zelle(str(i), True), "Ziffer %d invers" % i)
    eintrag(316, vorrat.naechster(), zelle("-", True), "Bindestrich invers")
    eintrag(317, vorrat.naechster(), zelle(None, True), "Füller invers")
    for art, rechts, n in rahmen:
        eintrag(n + 240, vorrat.naechster(), rahmen_ende(art, rechts, True), "Rahmen %s invers" % rahmen_zeichen[n])
    eintrag(388, vorrat.naechster(), trennstrich(True), "Trennstrich invers")
    for n in range(1, 21):
        eintrag(n, vorrat.naechster(), nummer(n), "Nummer %d" % n)
    return s, eintraege


# --- Pictograms (OPNVSY.TTF) -----------------------------------------------------------------------------

def _badge_form(art):
    if art == "quadrat":
        return rundrechteck(B_X0, B_Y0, B_X1, B_Y1, 110)
    if art == "kreis":
        return ellipse((B_X0 + B_X1) / 2.0, BAND_MITTE, (B_X1 - B_X0) / 2.0)
    if art == "achteck":
        e = 190
        return vieleck((B_X0 + e, B_Y0), (B_X1 - e, B_Y0), (B_X1, B_Y0 + e), (B_X1, B_Y1 - e), (B_X1 - e, B_Y1),
                       (B_X0 + e, B_Y1), (B_X0, B_Y1 - e), (B_X0, B_Y0 + e))
    if art == "spitz":
        return vieleck((B_X0, BAND_MITTE), (B_X0 + 220, B_Y1), (B_X1 - 220, B_Y1), (B_X1, BAND_MITTE),
                       (B_X1 - 220, B_Y0), (B_X0 + 220, B_Y0))
    if art == "rund":
        return rundrechteck(B_X0, B_Y0, B_X1, B_Y1, 200)
    raise KeyError(art)


def badge(art, zeichen, invers):
    """A sign on a badge: outlined badge with a dark sign, or the filled badge with the sign light."""
    form = _badge_form(art)
    if invers:
        return abziehen(form, zeichen), BADGE
    return vereinigen(rand(form, B_RAND), zeichen), BADGE


def _buchstabe_mittig(c, faktor=1.0, mx=500.0):
    u, w = umriss(c)
    return verschieben(skalieren(u, faktor), mx - w * faktor / 2.0, BAND_MITTE - HOEHE * faktor / 2.0)


def _bus(x0, x1):
    """A bus seen from the side between x0 and x1."""
    unten, oben = 20, 560
    koerper = rundrechteck(x0, unten, x1, oben, 70)
    n = 3 if x1 - x0 > 560 else 2
    fenster = []
    rand_ = 50
    breite = (x1 - x0 - 2 * rand_ - (n - 1) * 40) / n
    for i in range(n):
        fx = x0 + rand_ + i * (breite + 40)
        fenster += rundrechteck(fx, 320, fx + breite, 495, 20)
    r1, r2 = x0 + 0.24 * (x1 - x0), x1 - 0.24 * (x1 - x0)
    radkasten = ellipse(r1, unten, 95) + ellipse(r2, unten, 95)
    raeder = ellipse(r1, unten, 72) + ellipse(r2, unten, 72)
    return vereinigen(abziehen(koerper, fenster + radkasten), raeder)


def _zug():
    koerper = rundrechteck(250, 60, 750, 650, 150)
    scheibe = rundrechteck(315, 380, 685, 570, 45)
    lichter = ellipse(340, 200, 48) + ellipse(660, 200, 48)
    fuesse = rechteck(300, -40, 390, 80) + rechteck(610, -40, 700, 80)
    return vereinigen(abziehen(koerper, scheibe + lichter), fuesse, rechteck(180, -80, 820, -25))


def _strassenbahn():
    koerper = rundrechteck(260, 30, 740, 500, 80)
    scheibe = rundrechteck(320, 290, 680, 445, 30)
    lichter = ellipse(345, 140, 40) + ellipse(655, 140, 40)
    buegel = strich([([(500, 500), (405, 590), (500, 680), (595, 590)], True)], 40)
    fahrdraht = rechteck(180, 680, 820, 720)
    fuesse = rechteck(320, -40, 400, 50) + rechteck(600, -40, 680, 50)
    return vereinigen(abziehen(koerper, scheibe + lichter), buegel, fahrdraht, fuesse)


def _schiff():
    rumpf = vieleck((140, 200), (860, 200), (760, -30), (240, -30))
    aufbau = rechteck(290, 200, 710, 340)
    fenster = ellipse(380, 270, 32) + ellipse(500, 270, 32) + ellipse(620, 270, 32)
    deck = rechteck(370, 340, 630, 440)
    schornstein = rechteck(520, 440, 615, 640)
    ring = rechteck(520, 540, 615, 575)
    return vereinigen(rumpf, abziehen(aufbau, fenster), deck, abziehen(schornstein, ring))


def _faehre():
    rumpf = vieleck((130, 250), (870, 250), (800, 120), (200, 120))
    ladung = rechteck(230, 250, 560, 390)
    bruecke = rechteck(590, 250, 780, 520)
    fenster = rechteck(620, 410, 750, 480)
    welle = []
    for i in range(4):
        welle += bogen(175 + i * 175 + 87.5, 20, 87.5, 45, 180, 360)[:-1]
    welle.append((875, 20))
    return vereinigen(rumpf, ladung, abziehen(bruecke, fenster), strich([(welle, False)], 55, "stumpf"))


def _schnellbus():
    linien = rechteck(130, 420, 280, 470) + rechteck(170, 300, 280, 350) + rechteck(130, 180, 280, 230)
    return vereinigen(_bus(320, 860), linien)


def _fahrrad():
    raeder = rand(ellipse(240, 120, 180), 50) + rand(ellipse(760, 120, 180), 50)
    rahmen = strich([([(240, 120), (440, 120), (690, 400), (760, 120)], False),
                     ([(440, 120), (370, 420)], False), ([(380, 395), (690, 395)], False),
                     ([(690, 400), (650, 520)], False), ([(600, 520), (730, 520)], False),
                     ([(300, 440), (440, 440)], False)], 55, "stumpf")
    return vereinigen(raeder, rahmen)


def _rollstuhl():
    kopf = ellipse(440, 670, 78)
    koerper = strich([([(425, 545), (425, 300), (640, 300), (720, 45), (840, 45)], False)], 86)
    arm = strich([([(425, 455), (620, 455)], False)], 70)
    rad = strich([(bogen(425, 215, 255, 255, 105, 380), False)], 70, "stumpf")
    return vereinigen(kopf, koerper, arm, rad)


def _pfeil_rechts(y, x0, x1, dicke, spitze=250):
    return strich([([(x0, y), (x1, y)], False), ([(x1 - spitze, y + spitze), (x1, y), (x1 - spitze, y - spitze)], False)],
                  dicke, "stumpf")


def _telefon():
    fuss = abziehen(rundrechteck(200, -110, 800, 260, 70), rand(ellipse(500, 75, 105), 45))
    hoerer = strich([(bogen(500, 250, 330, 250, 20, 160), False)], 110, "stumpf")
    muscheln = rechteck(110, 300, 330, 450) + rechteck(670, 300, 890, 450)
    return vereinigen(fuss, hoerer, muscheln)


def _euro():
    c = strich([(bogen(560, BAND_MITTE, 330, 370, 48, 312), False)], 92, "stumpf")
    return vereinigen(c, rechteck(150, 360, 640, 432), rechteck(150, 205, 600, 277))


def _stern(mx, my, laenge, dicke, winkel):
    pfade = []
    for w in winkel:
        dx, dy = math.cos(math.radians(w)) * laenge / 2.0, math.sin(math.radians(w)) * laenge / 2.0
        pfade.append(([(mx - dx, my - dy), (mx + dx, my + dy)], False))
    return strich(pfade, dicke, "stumpf")


def _pfeil_senkrecht(x, y0, y1, oben, unten, dicke=90):
    pfade = [([(x, y0), (x, y1)], False)]
    if oben:
        pfade.append(([(x - 200, y1 - 200), (x, y1), (x + 200, y1 - 200)], False))
    if unten:
        pfade.append(([(x - 200, y0 + 200), (x, y0), (x + 200, y0 + 200)], False))
    return strich(pfade, dicke, "stumpf")


def _linienzeichen(form, text, invers):
    """The sign of a rapid-transit or regional line: a bar (rounded, or square for the U-Bahn) with the
    line's name."""
    x0, x1, y0, y1 = 50, 1350, BAND_MITTE - 425, BAND_MITTE + 425
    koerper = stadion(x0, y0, x1, y1, 260) if form == "rund" else rundrechteck(x0, y0, x1, y1, 60)
    faktor = 0.74
    breite = text_breite(text, faktor)
    schrift, _ = text_umriss(text, 700 - breite / 2.0, BAND_MITTE - HOEHE * faktor / 2.0, faktor)
    if invers:
        return abziehen(koerper, schrift), 1400
    return vereinigen(rand(koerper, 60), schrift), 1400


def schrift_eins():
    s = Schrift("OPNVSY.TTF", "OPNV Symbole", "OPNVSymbole")
    eintraege = []

    def eintrag(nummer_, code, glyphe, name, ersatz=""):
        s.neu(code, glyphe[0], glyphe[1], name)
        eintraege.append(Eintrag(nummer_, s.familie, code, name, ersatz))
        return code

    verkehrsmittel = [
        (80, "U", "U-Bahn", lambda inv: badge("quadrat", _buchstabe_mittig("U"), inv)),
        (81, "S", "S-Bahn", lambda inv: badge("kreis", _buchstabe_mittig("S"), inv)),
        (82, "A", "A-Bahn", lambda inv: badge("achteck", _buchstabe_mittig("A"), inv)),
        (83, "B", "Bus", lambda inv: badge("rund", skalieren(_bus(150, 850), 0.86, 500, BAND_MITTE), inv)),
        (84, "F", "Fähre", lambda inv: badge("rund", _faehre(), inv)),
        (85, "Q", "SchnellBus", lambda inv: badge("rund", _schnellbus(), inv)),
        (86, "R", "R-Bahn", lambda inv: badge("rund", _zug(), inv)),
        (87, "T", "Straßenbahn", lambda inv: badge("rund", _strassenbahn(), inv)),
        (88, "M", "Schiff", lambda inv: badge("rund", _schiff(), inv)),
    ]
    for n, c, name, bau in verkehrsmittel:
        eintrag(n, ord(c), bau(False), name)
        eintrag(n + 240, ord(c.lower()), bau(True), name + " invers")

    eintrag(30, ord(">"), (_pfeil_rechts(BAND_MITTE, 70, 900, 100), BADGE), "Pfeil")
    eintrag(31, ord("-"), (rechteck(60, BAND_MITTE - 40, 940, BAND_MITTE + 40), BADGE), "Strich")
    eintrag(33, ord("|"), (vereinigen(rechteck(455, BAND_UNTEN, 545, BAND_OBEN)), BADGE), "weiter", "|")
    pfeil_schraeg = strich([([(170, 730), (820, 80)], False), ([(820, 380), (820, 80), (520, 80)], False)], 95, "stumpf")
    eintrag(36, ord("\\"), (pfeil_schraeg, BADGE), "Paar")
    eintrag(91, ord("&"), (_rollstuhl(), BADGE), "barrierefrei")
    eintrag(240, 0xD7, (_stern(500, BAND_MITTE, 760, 120, (45, 135)), BADGE), "Bedarfshalt")
    eintrag(243, ord("*"), (_stern(500, BAND_MITTE, 700, 110, (90, 30, 150)), BADGE), "Bedarfshalt Ausstieg")
    eintrag(244, 0x80, (_euro(), BADGE), "Euro")

    vorrat = _Vorrat(s)
    eintrag(89, vorrat.naechster(), badge("spitz", _buchstabe_mittig("B"), False), "Bus (B)")
    code_fahrrad = eintrag(90, vorrat.naechster(), (_fahrrad(), BADGE), "Fahrrad")
    eintrag(241, vorrat.naechster(), (_telefon(), BADGE), "Telefon")
    eintrag(245, vorrat.naechster(), (rechteck(300, BAND_MITTE - 200, 700, BAND_MITTE + 200), BADGE), "Tarifpunkt")
    aussteigen = vereinigen(_pfeil_senkrecht(500, 60, 760, False, True, 95), rechteck(170, -120, 830, -40))
    eintrag(246, vorrat.naechster(), (aussteigen, BADGE), "Aussteigen", "v")
    wechsel = vereinigen(_pfeil_rechts(480, 110, 890, 80, 170), spiegeln_x(_pfeil_rechts(150, 110, 890, 80, 170), 500))
    eintrag(247, vorrat.naechster(), (wechsel, BADGE), "Fahrzeugwechsel", "<>")
    eintrag(248, vorrat.naechster(), (_pfeil_senkrecht(350, -90, 720, True, False), 700), "kam schon", "^")
    eintrag(249, vorrat.naechster(), (_pfeil_senkrecht(350, -90, 720, False, True), 700), "folgt noch", "v")
    eintrag(253, vorrat.naechster(), (_pfeil_senkrecht(350, -90, 720, True, True), 700), "kam schon, folgt noch", "^v")
    lampe = ellipse(500, BAND_MITTE, 300)
    eintrag(250, vorrat.naechster(), (rand(lampe, 70), BADGE), "Lampe Ruhe")
    eintrag(251, vorrat.naechster(), (lampe, BADGE), "Lampe jetzt")
    eintrag(252, vorrat.naechster(), (vereinigen(rand(lampe, 70), ellipse(500, BAND_MITTE, 140)), BADGE), "Lampe bald")
    eintrag(254, vorrat.naechster(), (vieleck((500, BAND_MITTE + 210), (290, BAND_MITTE), (500, BAND_MITTE - 210),
                                              (710, BAND_MITTE)), BADGE), "Trenner", "-")

    # Footnote letters with a meaning of their own: the letter in a ring.
    for n, c in [(21, "S"), (22, "F"), (23, "B"), (24, "Z"), (25, "K"), (26, "T"), (27, "A"), (28, "X"), (29, "V"),
                 (113, "N"), (114, "U"), (115, "W")]:
        ring = rand(ellipse(500, BAND_MITTE, 470), REGEL)
        eintrag(n, vorrat.naechster(), (vereinigen(ring, _buchstabe_mittig(c, 0.78)), BADGE), "Fußnote " + c, c)

    # The signs of the rapid-transit and regional lines, and their inverse forms.
    linien = ([(100 + i, "rund", "S%d" % i) for i in range(1, 6)] + [(110, "rund", "S10"), (111, "rund", "S11")]
              + [(100 + i, "rund", "S%d" % i) for i in range(20, 23)]
              + [(100 + i, "rund", "S%d" % i) for i in range(31, 35)]
              + [(160 + i, "eckig", "U%d" % i) for i in range(1, 4)]
              + [(180 + i, "rund", "A%d" % i) for i in range(1, 5)]
              + [(200 + i, "rund", "R%d" % (10 * i)) for i in range(1, 8)]
              + [(210 + i, "rund", "R%d" % (10 * i + 1)) for i in range(1, 6)])
    for n, form, text in linien:
        eintrag(n, vorrat.naechster(), _linienzeichen(form, text, False), "Linie " + text)
        eintrag(n + 240, vorrat.naechster(), _linienzeichen(form, text, True), "Linie " + text + " invers")

    # Coloured variants of the bicycle and the step-free sign: the same glyph in a colour of its own.
    eintraege.append(Eintrag(490, s.familie, code_fahrrad, "Fahrrad farbig", "", windows_farbe(0, 130, 60)))
    eintraege.append(Eintrag(491, s.familie, ord("&"), "barrierefrei farbig", "", windows_farbe(0, 90, 170)))
    return s, eintraege


# --- Status marks and arrows (QDZEICH.TTF) ----------------------------------------------------------------

def schrift_drei():
    s = Schrift("QDZEICH.TTF", "Quorada Zeichen", "QuoradaZeichen")
    kasten = rand(rechteck(150, -20, 850, 680), 60)
    haken = strich([([(190, 340), (410, 100), (830, 620)], False)], 120, "stumpf")
    s.neu(0xA8, kasten, BADGE, "Kästchen")
    s.neu(0xAC, _stern(500, 330, 640, 110, (0, 45, 90, 135)), BADGE, "Stern")
    s.neu(0xE0, vieleck((100, 230), (560, 230), (560, 60), (900, 330), (560, 600), (560, 430), (100, 430)),
          BADGE, "Pfeil breit")
    raute = vieleck((500, 640), (810, 330), (500, 20), (190, 330))
    s.neu(0xE2, rand(raute, 70), BADGE, "Raute")
    s.neu(0xE8, vereinigen(strich([([(120, 330), (700, 330)], False)], 110, "stumpf"),
                           vieleck((620, 570), (900, 330), (620, 90))), BADGE, "Pfeil")
    s.neu(0xFC, haken, BADGE, "Haken")
    kreuz = strich([([(300, 130), (700, 530)], False), ([(300, 530), (700, 130)], False)], 90, "stumpf")
    s.neu(0xFD, vereinigen(kasten, kreuz), BADGE, "Kästchen mit Kreuz")
    s.neu(0xFE, vereinigen(kasten, skalieren(haken, 0.62, 500, 330)), BADGE, "Kästchen mit Haken")
    s.neu(ord("l"), ellipse(500, 330, 330), BADGE, "Punkt")
    s.neu(0x9F, ellipse(500, 330, 170), BADGE, "Punkt klein")
    s.neu(0x9B, vieleck((300, 80), (300, 580), (750, 330)), BADGE, "Tausender")
    return s


def fehlzeichen():
    """The missing-glyph box."""
    return rand(rechteck(80, 0, 620, 700), 50), 700


def alle():
    eins, tabelle_eins = schrift_eins()
    zwei, tabelle_zwei = schrift_zwei()
    drei = schrift_drei()
    tabelle = sorted(tabelle_eins + tabelle_zwei, key=lambda e: e.nummer)
    return [eins, zwei, drei], tabelle
