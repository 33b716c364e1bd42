#!/usr/bin/env python3
"""Locale check: every source that reads the machine's locale is listed with the tests that check it.

The system's formats are German whatever the machine's locale; the few sources that read it anyway (the C
library's number formats and character conversions, Qt's system locale, the locale variables) are listed
in tests/gebietsschema.txt with the GoogleTest suites that check them. The tests holding those suites run
under LANG=C in .ci/run as well as under de_DE.UTF-8; all other tests run under de_DE.UTF-8 there. So a
new source that reads the locale must be listed, or its behaviour under LANG=C would go unchecked.

Refused, each printed as file:line: reason:
  - a source outside tests/ and bench/ that reads the locale and has no line in the list;
  - a line of the list whose source does not exist, or whose suite no test defines.
Exit status 0 when nothing is refused, 1 otherwise, 2 when the list cannot be read.

Usage: gebietsschemapruefung.py [SOURCE_ROOT]   (default: the folder above this script)
"""
import os
import re
import sys

LISTE = os.path.join("tests", "gebietsschema.txt")

# What reads the locale: the C library's locale-dependent conversions and locale calls, a float conversion
# of the printf family (the decimal separator follows LC_NUMERIC), Qt's system locale (a default QLocale
# or QCollator is the system's, as no code sets another default), the C++ global locale, and the locale
# variables themselves.
MUSTER = re.compile(
    r"\b(?:std::)?(?:strtod|strtof|strtold|atof|stod|stof|stold|strcoll|strxfrm|strftime|wcsftime|mbstowcs"
    r"|wcstombs|mbrtowc|mbtowc|wctomb|wcrtomb|iswalpha|iswupper|iswlower|towupper|towlower|nl_langinfo"
    r"|localeconv|setlocale|newlocale|uselocale)\s*\("
    r'|printf\s*\([^;]*"[^"]*%[-+ #0-9.*]*[fFeEgGaA]'
    r"|QLocale::system\s*\(|\bQLocale\s*\(\s*\)|\bQLocale\s+\w+\s*[;{]|localeAwareCompare"
    r"|\bQCollator\s*\(\s*\)|\bQCollator\s+\w+\s*;|std::locale\s*\(\s*\"|std::locale::global"
    r'|"(?:LANG|LC_ALL|LC_CTYPE|LC_NUMERIC|LC_COLLATE|LC_TIME|LC_MESSAGES)"'
)
SUITE = re.compile(r"^\s*(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,", re.M)
INSTANZ = re.compile(r"INSTANTIATE_(?:TYPED_)?TEST_SUITE_P\s*\(\s*(\w+)\s*,\s*(\w+)")


def liste_lesen(wurzel):
    """The list as {source: (line number, [suites])}."""
    eintraege = {}
    with open(os.path.join(wurzel, LISTE), encoding="utf-8") as f:
        for nummer, zeile in enumerate(f, 1):
            zeile = zeile.strip()
            if not zeile or zeile.startswith("#"):
                continue
            quelle, _, suiten = zeile.partition(":")
            eintraege[quelle.strip()] = (nummer, suiten.split())
    return eintraege


def quellen(wurzel, unter=None):
    """The C++ sources of the tree (relative paths), without build folders; under: only that folder."""
    start = os.path.join(wurzel, unter) if unter else wurzel
    for ordner, unterordner, dateien in os.walk(start):
        unterordner[:] = sorted(u for u in unterordner if not u.startswith((".", "build")))
        for datei in sorted(dateien):
            if datei.endswith((".cpp", ".h")):
                yield os.path.relpath(os.path.join(ordner, datei), wurzel)


def lesen(wurzel, pfad):
    with open(os.path.join(wurzel, pfad), encoding="utf-8", errors="replace") as f:
        return f.read()


def pruefen(wurzel):
    meldungen = []
    liste = liste_lesen(wurzel)
    for pfad in quellen(wurzel):
        if pfad.split(os.sep)[0] in ("tests", "bench") or pfad.replace(os.sep, "/") in liste:
            continue
        for nummer, zeile in enumerate(lesen(wurzel, pfad).splitlines(), 1):
            if not zeile.lstrip().startswith("//") and MUSTER.search(zeile):
                meldungen.append(f"{pfad}:{nummer}: liest das Gebietsschema der Maschine, steht aber nicht "
                                 f"in {LISTE} (Quelle und die Testsuiten, die sie unter jedem Gebietsschema "
                                 f"prüfen)")
                break
    suiten = set()
    for pfad in quellen(wurzel, "tests"):
        text = lesen(wurzel, pfad)
        suiten.update(SUITE.findall(text))
        suiten.update(f"{a}/{b}" for a, b in INSTANZ.findall(text))
    for quelle, (nummer, namen) in sorted(liste.items()):
        if not os.path.isfile(os.path.join(wurzel, quelle)):
            meldungen.append(f"{LISTE}:{nummer}: die Quelle {quelle} gibt es nicht")
        if not namen:
            meldungen.append(f"{LISTE}:{nummer}: {quelle} nennt keine Testsuite")
        for name in namen:
            if name not in suiten:
                meldungen.append(f"{LISTE}:{nummer}: keine Testsuite {name} in tests/")
    return meldungen


def main(argumente):
    wurzel = argumente[1] if len(argumente) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        meldungen = pruefen(wurzel)
    except OSError as fehler:
        print(f"{LISTE} nicht lesbar: {fehler}", file=sys.stderr)
        return 2
    for meldung in meldungen:
        print(meldung)
    return 1 if meldungen else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
