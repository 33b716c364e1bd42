#!/usr/bin/env python3
"""Layer check: the library graph stays one-way and logic stays free of QtWidgets.

Reads the CMake files of the source tree to learn which library (or program) each source folder belongs
to and which libraries each one links, then looks at every #include of the C++ sources and refuses
  - an include of a header that belongs to a library the including library does not link (directly or
    through the libraries it links);
  - a QtWidgets include outside ui/ folders, apps/, tests/ and the window benchmark bench/programm/;
  - an include in foundation/ of a header from any other folder (the foundation is the lowest layer);
  - inside a library built from several folders, an include of a header from a folder listed after the
    including file's own (qd_base: foundation < settings < timetable, the floors run one way; the same
    order holds for the ui/ folders of its window library);
  - inside a folder whose rooms have an order (qd_raeume), an include of a header from a higher room of the
    same folder: the rooms run one way like the floors, the files directly in the folder standing above
    all its rooms; a subfolder that the order does not name is refused as well.
An include of the project's own headers is checked in both forms, "planner/fahrt/Fahrt.h" and
<planner/fahrt/Fahrt.h> (the tree root is an include folder, so both compile): an angle-bracket include
whose path begins with a top folder of the tree that holds sources (foundation/ ... updater/, apps/,
tools/, tests/, bench/) is checked exactly like a quoted one; a system or Qt header (<vector>,
<QtCore/QString>) is not.
Every refusal is printed as file:line: reason. Exit status 0 when nothing is refused, 1 otherwise, 2 when
the CMake files cannot be read.

What the CMake files say is taken from these calls (see cmake/QdTarget.cmake):
  qd_logic_library(name dir...)        sources in each dir belong to name; the dirs are its floors,
                                       lowest first
  qd_ui_library(name logic dir...)     sources in dir/ui belong to name, which links logic and QtWidgets;
                                       the dir/ui folders are its floors, lowest first
  qd_subsystem(folder dep...)          folder -> qd_<folder> (links the deps), folder/ui -> qd_<folder>_ui
                                       (links qd_<folder> and the _ui library of each dep that has one,
                                       but none listed in QD_UI_UEBER_SHELL)
  add_library / add_executable         the listed sources (literal, through set() variables or
                                       file(GLOB)) belong to the target
  target_link_libraries(target ...)    link edges
  qd_raeume(folder room...)            the rooms of folder, lowest first; folder/ui has the same rooms
                                       (its window rooms mirror the logic rooms); a window folder named
                                       on its own (shell/ui) orders its rooms alone, not the logic's
A room, a subfolder that groups a folder's sources by role (shell/fahrt/, shell/ui/fahrt/), belongs to the
nearest folder above it that the CMake files name: to its library and to its floor (cmake/QdTarget.cmake
builds a library from its folders and their rooms, the ui/ subfolder left to the window library).
Tests under tests/<folder>/ (and its rooms) belong to the test program of <folder> and may include what the
library of <folder> may include; tests/common/ holds helpers for every test program and is not checked.

Usage: schichtenpruefung.py [SOURCE_ROOT]   (default: the folder above this script)
"""

import glob
import os
import re
import sys

QUELLEN_ENDUNGEN = (".cpp", ".h", ".hpp", ".cc")
AUSGENOMMEN = {"build", ".git", ".ci"}
WIDGETS_ERLAUBT_OBERORDNER = {"apps", "tests"}
# The benchmark of the search as the program runs it shows the program's windows.
WIDGETS_ERLAUBT_ORDNER = {"bench/programm"}
UNTERSTER_ORDNER = "foundation"

# Bare QtWidgets class headers, used when the installed Qt headers cannot be listed.
WIDGETS_KLASSEN_ERSATZ = {
    "QWidget", "QDialog", "QMainWindow", "QApplication", "QMessageBox", "QPushButton", "QLabel",
    "QLineEdit", "QComboBox", "QCheckBox", "QRadioButton", "QListWidget", "QTableWidget", "QTreeWidget",
    "QTableView", "QTreeView", "QListView", "QMenu", "QMenuBar", "QToolBar", "QStatusBar", "QAction",
    "QFileDialog", "QFontDialog", "QColorDialog", "QSpinBox", "QGroupBox", "QTabWidget", "QScrollArea",
    "QSplitter", "QLayout", "QBoxLayout", "QHBoxLayout", "QVBoxLayout", "QGridLayout", "QFormLayout",
    "QStyle", "QFrame", "QTextEdit", "QPlainTextEdit", "QProgressBar", "QProgressDialog", "QHeaderView",
    "QAbstractButton", "QAbstractItemView", "QStackedWidget", "QDialogButtonBox", "QToolButton",
}


def widgets_klassen():
    """The bare header names of QtWidgets (QWidget, QDialog, ...), from the installed Qt if found."""
    for ordner in glob.glob("/usr/include/*/qt6/QtWidgets") + glob.glob("/usr/include/qt6/QtWidgets"):
        namen = {n for n in os.listdir(ordner) if n.startswith("Q") and "." not in n}
        namen.discard("QtWidgets")
        namen.discard("QtWidgetsDepends")
        if namen:
            return namen
    return set(WIDGETS_KLASSEN_ERSATZ)


# ---- reading the CMake files -------------------------------------------------------------------------

def cmake_aufrufe(text):
    """The command calls of a CMake file as (name, [arguments]); comments dropped, quotes removed."""
    ohne_kommentare = re.sub(r"#[^\n]*", "", text)
    aufrufe = []
    for treffer in re.finditer(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(", ohne_kommentare):
        name = treffer.group(1)
        tiefe = 1
        i = treffer.end()
        while i < len(ohne_kommentare) and tiefe > 0:
            if ohne_kommentare[i] == "(":
                tiefe += 1
            elif ohne_kommentare[i] == ")":
                tiefe -= 1
            i += 1
        inhalt = ohne_kommentare[treffer.end():i - 1]
        argumente = [a.strip('"') for a in re.findall(r'"[^"]*"|[^\s"]+', inhalt)]
        aufrufe.append((name.lower(), argumente))
    return aufrufe


class Modell:
    """Which library each source file or folder belongs to, and which libraries each library links."""

    def __init__(self, wurzel):
        self.wurzel = wurzel
        self.ordner = {}    # folder (relative, '/'-separated) -> target, for every file directly in it
        self.dateien = {}   # file (relative) -> target, for explicitly listed sources
        self.links = {}     # target -> set of linked targets
        self.ui_ordner = set()
        self.stockwerke = {}  # folder -> its floor (0 = lowest) in a library built from several folders
        self.raeume = {}      # folder -> its rooms, lowest first (qd_raeume)

    def stockwerke_setzen(self, ordner_liste):
        if len(ordner_liste) > 1:
            for nummer, ordner in enumerate(ordner_liste):
                self.stockwerke[ordner] = nummer

    def bibliotheksordner(self, ordner):
        """The folder named in the CMake files that a folder's files belong to: the folder itself or, for a
        room, the nearest named folder above it (shell/fahrt -> shell, shell/ui/fahrt -> shell/ui); None
        when no folder above it is named."""
        while ordner:
            if ordner in self.ordner:
                return ordner
            ordner = os.path.dirname(ordner)
        return None

    def link(self, ziel, *andere):
        self.links.setdefault(ziel, set()).update(a for a in andere if a)

    def erreichbar(self, ziel):
        gesehen = set()
        offen = [ziel]
        while offen:
            t = offen.pop()
            if t in gesehen:
                continue
            gesehen.add(t)
            offen.extend(self.links.get(t, ()))
        return gesehen

    def ziel_von(self, datei):
        """The target a file (relative path) belongs to, or None."""
        if datei in self.dateien:
            return self.dateien[datei]
        stamm = os.path.splitext(datei)[0]
        for endung in QUELLEN_ENDUNGEN:
            if stamm + endung in self.dateien:
                return self.dateien[stamm + endung]
        return self.ordner.get(self.bibliotheksordner(os.path.dirname(datei)))


def cmake_lesen(wurzel):
    modell = Modell(wurzel)
    dateien = []
    for ordner, unterordner, namen in os.walk(wurzel):
        unterordner[:] = sorted(u for u in unterordner if u not in AUSGENOMMEN and not u.startswith("build"))
        if "CMakeLists.txt" in namen:
            dateien.append(os.path.join(ordner, "CMakeLists.txt"))
    dateien += sorted(glob.glob(os.path.join(wurzel, "cmake", "*.cmake")))

    for pfad in dateien:
        cmake_ordner = os.path.relpath(os.path.dirname(pfad), wurzel)
        if cmake_ordner == ".":
            cmake_ordner = ""
        variablen = {}
        with open(pfad, encoding="utf-8") as f:
            aufrufe = cmake_aufrufe(f.read())

        def aufloesen(argument):
            wert = argument
            for _ in range(5):
                neu = re.sub(r"\$\{([A-Za-z0-9_]+)\}",
                             lambda t: {"PROJECT_SOURCE_DIR": wurzel, "CMAKE_SOURCE_DIR": wurzel,
                                        "CMAKE_CURRENT_SOURCE_DIR": os.path.join(wurzel, cmake_ordner)}
                             .get(t.group(1), variablen.get(t.group(1), "")), wert)
                if neu == wert:
                    break
                wert = neu
            return wert.split(";") if wert else []

        def quelle_relativ(argument):
            pfad_absolut = argument if os.path.isabs(argument) else os.path.join(wurzel, cmake_ordner, argument)
            return os.path.relpath(os.path.normpath(pfad_absolut), wurzel).replace(os.sep, "/")

        for name, argumente in aufrufe:
            if name in ("function", "macro"):
                continue
            if name == "set" and argumente:
                werte = [w for a in argumente[1:] for w in aufloesen(a)
                         if w not in ("CACHE", "INTERNAL", "PARENT_SCOPE", "STRING")]
                variablen[argumente[0]] = ";".join(werte)
            elif name == "file" and len(argumente) >= 3 and argumente[0] in ("GLOB", "GLOB_RECURSE"):
                gefunden = []
                for muster in argumente[2:]:
                    if muster == "CONFIGURE_DEPENDS":
                        continue
                    for m in aufloesen(muster):
                        gefunden += sorted(glob.glob(m if os.path.isabs(m)
                                                     else os.path.join(wurzel, cmake_ordner, m)))
                variablen[argumente[1]] = ";".join(gefunden)
            elif name == "qd_logic_library" and argumente:
                for ordner in argumente[1:]:
                    modell.ordner[ordner.strip("/")] = argumente[0]
                modell.stockwerke_setzen([o.strip("/") for o in argumente[1:]])
                modell.link(argumente[0])
            elif name == "qd_ui_library" and len(argumente) >= 2:
                for ordner in argumente[2:]:
                    modell.ordner[ordner.strip("/") + "/ui"] = argumente[0]
                modell.stockwerke_setzen([o.strip("/") + "/ui" for o in argumente[2:]])
                modell.link(argumente[0], argumente[1])
            elif name == "qd_subsystem" and argumente:
                ordner = argumente[0].strip("/")
                logik = "qd_" + ordner
                modell.ordner[ordner] = logik
                modell.link(logik, *argumente[1:])
                modell.ordner[ordner + "/ui"] = logik + "_ui"
                oben = variablen.get("QD_UI_UEBER_SHELL", "").split(";")
                modell.link(logik + "_ui", logik, *[d + "_ui" for d in argumente[1:] if d + "_ui" not in oben])
            elif name in ("add_library", "add_executable") and argumente:
                ziel = argumente[0]
                modell.link(ziel)
                for a in argumente[1:]:
                    for w in aufloesen(a):
                        if w.endswith(QUELLEN_ENDUNGEN):
                            modell.dateien[quelle_relativ(w)] = ziel
            elif name == "qd_raeume" and len(argumente) >= 2:
                ordner = argumente[0].strip("/")
                modell.raeume[ordner] = list(argumente[1:])
                modell.raeume[ordner + "/ui"] = list(argumente[1:])
            elif name == "target_link_libraries" and argumente:
                andere = [w for a in argumente[1:] for w in aufloesen(a)
                          if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
                modell.link(argumente[0], *andere)
    # A _ui library linked by a subsystem exists only when its folder has sources; a missing one is harmless.
    return modell


# ---- checking the includes ---------------------------------------------------------------------------

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def widgets_erlaubt(datei):
    teile = datei.split("/")
    if "/".join(teile[:-1]) in WIDGETS_ERLAUBT_ORDNER:
        return True
    return teile[0] in WIDGETS_ERLAUBT_OBERORDNER or "ui" in teile[:-1]


def ist_widgets_include(ziel, klassen):
    kopf = ziel.strip()
    if kopf.startswith("QtWidgets/") or kopf == "QtWidgets":
        return True
    return kopf in klassen


def test_ziel(modell, datei):
    """For a file under tests/<folder>/...: the target of <folder>'s sources (tests link that library)."""
    teile = datei.split("/")
    if len(teile) < 3 or teile[1] == "common":
        return None
    ordner = "/".join(teile[1:-1])
    return modell.ordner.get(modell.bibliotheksordner(ordner))


def stockwerk_verletzt(modell, datei, kopf_pfad):
    """Why an include of kopf_pfad from datei (both in one library) reaches a higher floor, or None."""
    eigener = modell.bibliotheksordner(os.path.dirname(datei))
    fremder = modell.bibliotheksordner(os.path.dirname(kopf_pfad))
    unten = modell.stockwerke.get(eigener)
    oben = modell.stockwerke.get(fremder)
    if unten is None or oben is None or oben <= unten:
        return None
    reihe = " < ".join(o + "/" for o, _ in sorted(modell.stockwerke.items(), key=lambda e: e[1])
                       if modell.ordner.get(o) == modell.ordner.get(eigener))
    return (f"liegt in {fremder}/ über {eigener}/ ({reihe}); die Ordner einer Bibliothek binden nur nach "
            f"unten ein")


def raum_von(modell, datei):
    """(folder with rooms, rank of the file's room) for a file below such a folder, else None. Files
    directly in the folder rank above every room; a subfolder the order does not name ranks None."""
    teile = datei.split("/")
    for laenge in range(len(teile) - 1, 0, -1):
        ordner = "/".join(teile[:laenge])
        if ordner in modell.raeume:
            rest = teile[laenge:]
            raeume = modell.raeume[ordner]
            if len(rest) == 1:
                return ordner, len(raeume)
            if rest[0] == "ui" and ordner + "/ui" in modell.raeume:
                return None  # the ui/ subfolder is a folder of its own (its rooms checked there)
            return ordner, (raeume.index(rest[0]) if rest[0] in raeume else None)
    return None


def raum_verletzt(modell, datei, kopf_pfad):
    """Why an include of kopf_pfad from datei reaches a higher room of their folder, or None."""
    eigen = raum_von(modell, datei)
    if eigen is None:
        return None
    ordner, rang = eigen
    if rang is None:
        raum = datei[len(ordner) + 1:].split("/")[0]
        return (f"aus {ordner}/{raum}/, das kein Raum von {ordner}/ ist (qd_raeume: "
                f"{', '.join(modell.raeume[ordner])})")
    fremd = raum_von(modell, kopf_pfad)
    if fremd is None or fremd[0] != ordner or fremd[1] is None or fremd[1] <= rang:
        return None
    raeume = modell.raeume[ordner]
    reihe = " < ".join(f"{r}/" for r in raeume) + f" < {ordner}/"
    oben = kopf_pfad[len(ordner) + 1:].split("/")[0] + "/" if fremd[1] < len(raeume) else ""
    unten = datei[len(ordner) + 1:].split("/")[0]
    return (f"liegt in {ordner}/{oben} über dem Raum {ordner}/{unten}/ ({reihe}); die Räume eines Ordners "
            f"binden nur nach unten ein")


def projekt_ordner(wurzel):
    """The top folders of the tree that hold C++ sources (foundation, planner, apps, tests, ...): an
    angle-bracket include whose path begins with one of them is one of the project's own headers."""
    ordner = set()
    for name in sorted(os.listdir(wurzel)):
        if name in AUSGENOMMEN or name.startswith("build") or not os.path.isdir(os.path.join(wurzel, name)):
            continue
        for _, unterordner, namen in os.walk(os.path.join(wurzel, name)):
            unterordner[:] = [u for u in unterordner if u not in AUSGENOMMEN]
            if any(n.endswith(QUELLEN_ENDUNGEN) for n in namen):
                ordner.add(name)
                break
    return ordner


def pruefen(wurzel):
    modell = cmake_lesen(wurzel)
    klassen = widgets_klassen()
    eigene_ordner = projekt_ordner(wurzel)
    fehler = []
    for ordner, unterordner, namen in os.walk(wurzel):
        unterordner[:] = sorted(u for u in unterordner if u not in AUSGENOMMEN and not u.startswith("build"))
        for name in sorted(namen):
            if not name.endswith(QUELLEN_ENDUNGEN):
                continue
            pfad = os.path.join(ordner, name)
            datei = os.path.relpath(pfad, wurzel).replace(os.sep, "/")
            oben = datei.split("/")[0]
            if oben == "tests":
                if datei.startswith("tests/common/"):
                    continue
                eigen = test_ziel(modell, datei)
            else:
                eigen = modell.ziel_von(datei)
            erlaubt = modell.erreichbar(eigen) if eigen else None
            with open(pfad, encoding="utf-8", errors="replace") as f:
                for nummer, zeile in enumerate(f, 1):
                    t = INCLUDE.match(zeile)
                    if not t:
                        continue
                    art, kopf = t.groups()
                    ort = f"{datei}:{nummer}"
                    if ist_widgets_include(kopf, klassen) and not widgets_erlaubt(datei):
                        fehler.append(f"{ort}: QtWidgets-Include <{kopf}> außerhalb von ui/, apps/, tests/ und bench/programm/")
                        continue
                    if art != '"' and kopf.strip().split("/")[0] not in eigene_ordner:
                        continue  # a system or Qt header
                    kopf = kopf.strip()
                    genannt = f'"{kopf}"' if art == '"' else f"<{kopf}>"
                    kopf_pfad = os.path.normpath(kopf).replace(os.sep, "/")
                    if not os.path.exists(os.path.join(wurzel, kopf_pfad)):
                        neben = os.path.normpath(os.path.join(os.path.dirname(datei), kopf)).replace(os.sep, "/")
                        if os.path.exists(os.path.join(wurzel, neben)):
                            kopf_pfad = neben
                        else:
                            continue  # not a header of this tree
                    if oben == UNTERSTER_ORDNER and kopf_pfad.split("/")[0] != UNTERSTER_ORDNER:
                        fehler.append(f"{ort}: {UNTERSTER_ORDNER}/ bindet {genannt} ein; "
                                      f"{UNTERSTER_ORDNER}/ darf nur {UNTERSTER_ORDNER}/ einbinden")
                        continue
                    if erlaubt is None or kopf_pfad.startswith("tests/common/"):
                        continue
                    if kopf_pfad.startswith("tests/"):
                        ziel = test_ziel(modell, kopf_pfad)
                    else:
                        ziel = modell.ziel_von(kopf_pfad)
                    if ziel and ziel not in erlaubt:
                        fehler.append(f"{ort}: {genannt} gehört zu {ziel}, das {eigen} nicht linkt")
                        continue
                    if oben != "tests" and ziel == eigen:
                        grund = stockwerk_verletzt(modell, datei, kopf_pfad) or raum_verletzt(modell, datei, kopf_pfad)
                        if grund:
                            fehler.append(f"{ort}: {genannt} {grund}")
    return fehler


def main(argumente):
    wurzel = os.path.abspath(argumente[1] if len(argumente) > 1
                             else os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    try:
        fehler = pruefen(wurzel)
    except OSError as e:
        print(f"Schichtenprüfung: CMake-Dateien nicht lesbar: {e}", file=sys.stderr)
        return 2
    for f in fehler:
        print(f)
    if fehler:
        print(f"Schichtenprüfung: {len(fehler)} unzulässige Includes.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
