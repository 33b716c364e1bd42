/*
 * Runs the timetable-wide maintenance tools on one shared plan walk. WerkzeugPlaeneDurchlaufen
 * holds a read bracket for the whole walk and passes each usable plan to a callback.
 * FehlendeAnschluesseSuchen gathers missing transfer lines, which AnschlussListeText then formats.
 * UmstMoglAutomatischErmitteln gathers neighbour entries from all plans before it derives and
 * writes the stop lists.
 */
#include "timetable_window/werkzeuge/SystemWerkzeuge.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
#include <algorithm>
#include <filesystem>

#include "foundation/listen/LinienList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/StopListeSchreiben.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/VorNachHaltestellen.h"

void WerkzeugPlaeneDurchlaufen(TGesamtfahrplan& gesamtfahrplan, const TPlanAnzeige& anzeige,
                               const std::function<void(const TLinienPlan&)>& arbeit) {
    // One read bracket spans the whole walk, and each plan is fetched through it.
    TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
    for (int e = 0; e < gesamtfahrplan.Index.Count(); ++e) {
        const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(e);
        if (!eintrag.Linie.empty() && eintrag.VTag >= 1 && eintrag.VTag <= 3) {
            const TLinienPlan* plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
            if (plan && plan->Geltungszeit != "XXX") {
                if (anzeige) anzeige(plan->Linie + " " + std::to_string(plan->VTag));
                arbeit(*plan);
            }
        }
        // Messages are pumped after every index entry, skipped ones too, so the window stays
        // responsive during a long scan.
        EreignissePumpen();
    }
}

std::string WerkzeugAusgabeOrdner(const std::string& programmOrdner) {
    const std::filesystem::path programm = DateiPfad(programmOrdner);
    // Being able to open a uniquely named temporary file counts as write access; Qt removes the
    // file when probe goes out of scope.
    QTemporaryFile probe(QString::fromStdString((programm / "qd-probe-XXXXXX").string()));
    if (probe.open()) return programmOrdner;
    // Uses the application's local data folder, or the home folder when Qt reports none; mkpath
    // creates any missing levels.
    QString daten = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (daten.isEmpty()) daten = QDir::homePath();
    QDir().mkpath(daten);
    return PfadZuText(std::filesystem::path(daten.toStdString())) + "\\";
}

int TFehlendeAnschlusse::LinienAnzahl() const {
    int n = 0;
    for (const TFehlenderAnschluss& h : Haltestellen) n += static_cast<int>(h.Linien.size());
    return n;
}

std::string TFehlendeAnschlusse::ErgebnisText() const {
    return std::to_string(LinienAnzahl()) + " Linien auf " + std::to_string(Haltestellen.size()) +
           " Haltestellen hinzugefügt.";
}

TFehlendeAnschlusse FehlendeAnschluesseSuchen(TGesamtfahrplan& gesamtfahrplan,
                                             const THaltestellen& haltestellen, const TPlanAnzeige& anzeige) {
    TFehlendeAnschlusse ergebnis;
    WerkzeugPlaeneDurchlaufen(gesamtfahrplan, anzeige, [&](const TLinienPlan& plan) {
        const std::string linie = LinieOhneRichtung(plan.Linie);
        // A stop is skipped when it is unknown, keeps no transfer-line list, or already lists the
        // line.
        for (int zeile = 1; zeile <= plan.GetHStAnz(); ++zeile) {
            const std::int32_t nummer = plan.HStNummer[static_cast<std::size_t>(zeile)];
            const auto* hst = haltestellen.GetHaltestelle(nummer);
            if (!hst || !hst->Linien || hst->HatLinie(linie)) continue;
            // A linear search keeps stops in first-found order, and each line is recorded once per
            // stop.
            auto it = std::find_if(ergebnis.Haltestellen.begin(), ergebnis.Haltestellen.end(),
                                   [nummer](const TFehlenderAnschluss& a) { return a.HSt == nummer; });
            if (it == ergebnis.Haltestellen.end()) {
                ergebnis.Haltestellen.push_back({nummer, {}});
                it = ergebnis.Haltestellen.end() - 1;
            }
            if (std::find(it->Linien.begin(), it->Linien.end(), linie) == it->Linien.end())
                it->Linien.push_back(linie);
        }
    });
    return ergebnis;
}

std::string AnschlussListeText(const TFehlendeAnschlusse& ergebnis, const THaltestellen& haltestellen) {
    std::string text;
    for (const TFehlenderAnschluss& a : ergebnis.Haltestellen) {
        std::string zeile = AnsiZuOem(haltestellen.GetName(a.HSt));
        // Names longer than 30 characters are not cut, so the line column shifts right for them.
        if (zeile.size() < 30) zeile.resize(30, ' ');
        for (std::size_t i = 0; i < a.Linien.size(); ++i) zeile += (i ? "," : "") + a.Linien[i];
        const auto* hst = haltestellen.GetHaltestelle(a.HSt);
        zeile += "  " + (hst && hst->Linien ? hst->Linien->CommaText() : std::string());
        text += zeile + "\r\n";
    }
    return text;
}

void UmstMoglAutomatischErmitteln(TGesamtfahrplan& gesamtfahrplan, THaltestellen& haltestellen,
                                  const TLinienliste* linienliste, const std::string& zielDatei,
                                  const TPlanAnzeige& anzeige) {
    TVorNachHaltestellen vorNach;
    // The neighbours from every plan are collected before LinienAnVerzweigungen runs, and the stop
    // list is written only after that.
    WerkzeugPlaeneDurchlaufen(gesamtfahrplan, anzeige, [&vorNach](const TLinienPlan& plan) {
        plan.VorNachHaltestellenSammeln(vorNach);
    });
    LinienAnVerzweigungen(haltestellen, vorNach, nullptr, linienliste);
    StopListeSchreiben(zielDatei, haltestellen);
}
