// qdtool liste DIR NAME [--verweise]: one list of the list editors (UMSTZEIT, SONDERTG, FUSSNOTE, KOMPLFN,
// LINVU, EINSTEIG, EINHUMDR, EXPLUMST, LININFO; by file name or window caption) as its editor's grid shows
// it: the column captions, then one line per grid row with the row number and the text of each cell,
// separated by tabs (a leading blank of a cell is part of its text). With --verweise the stop columns
// resolve stop numbers to their break-point texts, as "&Verweise auflösen" does. The list is read from the
// list folder of the loaded system with the table's own reader.
#include "foundation/system/Fehler.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/start/FahrplansystemLader.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/listen/ListenEditorMitglieder.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

int BefehlListe(const TBefehlsArgumente& argumente) {
    bool verweise = false;
    std::vector<std::string> positionen;
    for (const std::string& a : argumente) {
        if (a == "--verweise")
            verweise = true;
        else if (!a.empty() && a.front() == '-')
            throw EAufrufFehler("Unbekannte Option: " + a);
        else
            positionen.push_back(a);
    }
    if (positionen.size() != 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TListenEditorListe* liste = ListenEditorListeSuchen(positionen[1]);
    if (!liste) {
        std::string namen;
        for (const TListenEditorListe& l : ListenEditorListen())
            namen += std::string(namen.empty() ? "" : ", ") + l.Listenname;
        throw EAufrufFehler("Unbekannte Liste: " + positionen[1] + " (bekannt: " + namen + ")");
    }
    const TSystemLaden system(positionen[0]);
    TListenEditorEinstellungen& gemeinsam = QuoradaEinstellungen->ListenEditor();
    gemeinsam.VerweiseAuflosen = verweise;
    const auto modell = ListenEditorModellErzeugen(liste->Art, &gemeinsam, Haltestellen);
    const std::string pfad = ListenEditorDateipfad(
        ProgrammVerzeichnis, TLadeOrdner::Aus(*ErweiterteEinstellungen).LSTPath, *liste);
    modell->Laden(pfad);

    AusgabeZeile(modell->Titel + " - " + pfad + ": " + std::to_string(modell->Tabelle->Count()) +
                 " Datensätze");
    for (int zeile = 0; zeile <= modell->DatenZeilen(); ++zeile) {
        std::string text;
        for (int spalte = 0; spalte < modell->SpaltenAnzahl(); ++spalte) {
            if (spalte > 0) text += '\t';
            text += modell->ZellText(spalte, zeile);
        }
        AusgabeZeile(text);
    }
    return 0;
}
