#!/usr/bin/env python3
"""Checks exported HTML with Python's own HTML parser: every element closed in order, no stray end tag,
no unknown character reference; prints the elements found (name and count) and "OK", or the faults.

Usage: html_pruefen.py FILE [--fragment]   (the file in Windows-1252)
"""
import sys
from html.parser import HTMLParser
from collections import Counter

VOID = {"br", "hr", "img", "meta", "input", "link", "area", "base", "col", "wbr"}
# Elements that close an open paragraph, whose end tag HTML leaves optional.
SCHLIESSEN_P = {"p", "pre", "hr", "table", "div", "ul", "ol", "h1", "h2", "h3"}


class Pruefer(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.stapel = []
        self.fehler = []
        self.elemente = Counter()
        self.text = []

    def absatzSchliessen(self, tag):
        if tag in SCHLIESSEN_P and self.stapel and self.stapel[-1][0] == "p":
            self.stapel.pop()

    def handle_starttag(self, tag, attrs):
        self.absatzSchliessen(tag)
        self.elemente[tag] += 1
        if tag not in VOID:
            self.stapel.append((tag, self.getpos()))

    def handle_startendtag(self, tag, attrs):
        self.absatzSchliessen(tag)
        self.elemente[tag] += 1

    def handle_endtag(self, tag):
        if tag in ("body", "html") and self.stapel and self.stapel[-1][0] == "p":
            self.stapel.pop()
        if tag in VOID:
            self.fehler.append(f"Endtag eines leeren Elements {tag} bei {self.getpos()}")
            return
        if not self.stapel or self.stapel[-1][0] != tag:
            offen = self.stapel[-1] if self.stapel else None
            self.fehler.append(f"</{tag}> bei {self.getpos()}, offen: {offen}")
            return
        self.stapel.pop()

    def handle_entityref(self, name):
        from html.entities import html5
        if name + ";" not in html5:
            self.fehler.append(f"unbekannte Entity &{name}; bei {self.getpos()}")

    def handle_data(self, data):
        if "<" in data or ">" in data:
            self.fehler.append(f"spitze Klammer im Text bei {self.getpos()}: {data[:40]!r}")


def main():
    datei = sys.argv[1]
    fragment = "--fragment" in sys.argv
    text = open(datei, "rb").read().decode("cp1252")
    p = Pruefer()
    p.feed(text)
    p.close()
    for tag, pos in p.stapel:
        if tag == "p":
            continue
        p.fehler.append(f"<{tag}> bei {pos} nicht geschlossen")
    if fragment and p.elemente["html"]:
        p.fehler.append("Fragment mit <html>")
    if not fragment and (p.elemente["html"] != 1 or p.elemente["body"] != 1):
        p.fehler.append("kein Dokument mit einem <html> und einem <body>")
    for name, anzahl in sorted(p.elemente.items()):
        print(f"{name} {anzahl}")
    for f in p.fehler:
        print("FEHLER", f)
    print("OK" if not p.fehler else "FEHLERHAFT")
    return 0 if not p.fehler else 1


if __name__ == "__main__":
    sys.exit(main())
