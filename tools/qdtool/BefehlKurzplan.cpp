// qdtool kurzplan DIR LINE VTAG ROW [--pdf FILE]: the short timetable of a line at the stop of a row as the
// timetable window builds it (departures, no trip marked). Printed: a head line with line, stop and type,
// then one line per entry (time, destination letter or "-", footnote code), the destinations with their
// letters and end rows, the footnotes with their codes, and the identity number. --pdf also prints it into
// an A4 PDF file as the print tray prints one object (page header titled "Kurzfahrplan").
#include <QtGui/QGuiApplication>
#include <array>
#include <memory>
#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/text/Zahltexte.h"
#include "line_outputs/kurzfahrplan/Kurzfahrplan.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/BefehlsOptionen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/ZeichenAnwendung.h"
#include "tools/qdtool/SystemLaden.h"

int BefehlKurzplan(const TBefehlsArgumente& argumente) {
    if (argumente.size() < 4) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const std::string& linie = argumente[1];
    int vtag = 0;
    if (!GanzeZahlLesen(argumente[2], vtag) || vtag < 0 || vtag > 255)
        throw EAufrufFehler("Ungültiger Verkehrstag: " + argumente[2]);
    int zeile = 0;
    if (!GanzeZahlLesen(argumente[3], zeile) || zeile < 1 || zeile > 150)
        throw EAufrufFehler("Ungültige Zeile: " + argumente[3]);
    TBefehlsOptionen optionen(argumente, 4);
    std::string pdf;
    optionen.Datei("--pdf", pdf);
    optionen.KeineWeiteren();
    const TSystemLaden system(argumente[0]);
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    auto kurz = std::make_unique<TKurzfahrplan>();
    if (kurz->Laden(linie, vtag, zeile, {}, 1) != 0)
        throw EQdException("Linienplan " + linie + "-" + std::to_string(vtag) +
                           " nicht im Gesamtfahrplan gefunden.");
    const TKurzfahrplan& k = *kurz;
    AusgabeZeile("Kurzfahrplan " + k.Linie + " (" + k.ExterneLinie + ") ab " +
                 Haltestellen->GetLangname(k.Verkehrsmittel, k.HStNummer) + " (" + std::to_string(k.HStNummer) +
                 "), Verkehrstag " + std::to_string(k.VTag) + ", " + std::to_string(k.AnzahlAbfahrten()) +
                 " Abfahrten, Geltung " + k.GZeit);
    for (const TKurzfahrplan::TEintrag& e : k.Abfahrten) {
        std::string ziel = e.ZielCode == 0                  ? "-"
                           : e.ZielCode == k.AnzahlZiele() ? "Hauptziel"
                                                            : TKurzfahrplan::ZielBuchstabe(e.ZielCode);
        AusgabeZeile(TKurzfahrplan::ZeitText(e.Zeit) + "  " + ziel +
                     (e.FussnotenCode > 0 ? "  Fußnote " + std::to_string(e.FussnotenCode) : std::string()));
    }
    for (int i = 1; i <= k.AnzahlZiele(); ++i) {
        const TKurzfahrplan::TZiel& z = k.Ziele[static_cast<std::size_t>(i - 1)];
        AusgabeZeile("Ziel " + (i < k.AnzahlZiele() ? TKurzfahrplan::ZielBuchstabe(i) : std::string("Hauptziel")) +
                     ": " + Haltestellen->GetZielname(k.Verkehrsmittel, z.ZielHSt) + " (Endzeile " +
                     std::to_string(z.EndZeile) + ")");
    }
    int m = 0;
    for (const TKurzfahrplan::TEintrag& e : k.Abfahrten) {
        if (e.FussnotenCode <= m) continue;
        m = e.FussnotenCode;
        const TFussnote* f = Fussnoten->FindFussnote(e.Fussnote);
        AusgabeZeile("Fußnote " + std::to_string(m) + ": " + std::to_string(e.Fussnote) + " " +
                     (f ? f->GetText() : std::string("<Fußnote fehlt in der Fußnotenliste>")));
    }
    AusgabeZeile("Kennung: " + std::to_string(k.Kennung));
    if (!pdf.empty()) {
        DruckObjektAlsPdf(std::move(kurz), pdf, "Kurzfahrplan");
        AusgabeZeile("PDF: " + pdf);
    }
    return 0;
}
