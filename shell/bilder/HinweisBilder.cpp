/*
 * Loads the pictures named in TEXLINFO.TXT. Names are accepted only as relative paths inside the
 * data folder. HinweisBildLaden returns either the picture or a message ready to show, and it
 * stays silent for an empty name or a missing file. BildRechteckAnpassen then fits a target
 * rectangle's height to the picture's proportions.
 */
#include "shell/bilder/HinweisBilder.h"

#include <algorithm>

#include "foundation/bilder/BildDatei.h"
#include "foundation/druck/Rechteck.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "settings/ablage/Programmstart.h"

namespace {

// Neither absolute nor leaving the folder: no leading separator, no drive letter, no ".." component.
bool HinweisBildNameZulaessig(const std::string& name) {
    if (name.empty() || name.front() == '\\' || name.front() == '/') return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    std::size_t anfang = 0;
    // The name is split at either separator and each component is compared in full. So "a/../b" is
    // refused, while "..x" passes. The <= bound also checks the piece after a trailing separator,
    // and the loop ends once anfang passes the end.
    while (anfang <= name.size()) {
        const std::size_t ende = std::min(name.find_first_of("\\/", anfang), name.size());
        if (name.compare(anfang, ende - anfang, "..") == 0) return false;
        anfang = ende + 1;
    }
    return true;
}

std::string HinweisBildMeldung(const std::string& name, const std::string& grund) {
    return "Das Bild \"" + name + "\" aus der Datei TEXLINFO.TXT wird nicht gezeichnet:\r" + grund;
}

}  // namespace

std::string HinweisBildPfad(const std::string& datPfad, const std::string& name) {
    if (!HinweisBildNameZulaessig(name)) return {};
    // The three parts are joined without adding separators.
    return ProgrammVerzeichnis + datPfad + name;
}

THinweisBild HinweisBildLaden(const std::string& datPfad, const std::string& name) {
    THinweisBild ergebnis;
    // No name means no picture and no message.
    if (name.empty()) return ergebnis;
    const std::string pfad = HinweisBildPfad(datPfad, name);
    if (pfad.empty()) {
        ergebnis.Fehler = HinweisBildMeldung(
            name, "Bilder werden nur aus dem Datenordner und seinen Unterordnern gelesen.");
        return ergebnis;
    }
    // A file that does not exist is passed over without a message.
    if (!DateiExistiert(pfad)) return ergebnis;
    try {
        ergebnis.Bild = BildDateiLaden(pfad);
    } catch (const EInOutError& e) {
        // The message names the full path as displayed, not just the name from the text file.
        ergebnis.Fehler = HinweisBildMeldung(PfadFuerAnzeige(pfad), e.Grund);
    }
    return ergebnis;
}

void BildRechteckAnpassen(TRechteck& rechteck, const QImage& bild) {
    // A null or zero-width picture leaves the rectangle unchanged, which also avoids dividing by
    // zero.
    if (bild.isNull() || bild.width() <= 0) return;
    // The height scales with the width in integer arithmetic. A 200×100 picture in a rectangle 50
    // wide gives height 25.
    rechteck.Hoehe = bild.height() * rechteck.Breite / bild.width();
}
