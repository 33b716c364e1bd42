#pragma once
// The fare windows as the shell's windows open them: the ticket assistant, the season-ticket advice, the
// tariff points of a route, the distance statistics and the operator information. The fares' window
// library lies above the shell's, so it fills these slots when the program starts; while a slot is empty,
// the command that needs it stays disabled.
#include <functional>
#include <string>
#include <vector>

class QWidget;
class TSchulerTarifDaten;
class TTarifEingabeDaten;
class TTarifPunkte;
class TZeitTarifDaten;

struct TTarifFensterDienste {
    // TarifFormOffnen: opens the ticket assistant ("Ticketassistent") with the input.
    std::function<void(QWidget* owner, const TTarifEingabeDaten& eingabe)> TarifFormOffnen;
    // TZeitkartenDialog ("Tarifauskunft für Zeitkarten"): prepared with the season-ticket and pupil-ticket
    // data of a journey, placed over the owner and shown modally.
    std::function<void(QWidget* owner, const TZeitTarifDaten& zeit, const TSchulerTarifDaten& schuler)>
        ZeitkartenDialogZeigen;
    // TarifpunkteFormZeigen: the non-modal window "Streckentarifierung (Tarifpunkte)" with a copy of the
    // points.
    std::function<void(QWidget* owner, const TTarifPunkte& punkte)> TarifpunkteFormZeigen;
    // EntfernungsstatistikZeigen: the distance-statistics window with the explanation lines.
    std::function<void(QWidget* owner, const std::vector<std::string>& zeilen)> EntfernungsstatistikZeigen;
    // VerkehrsunternehmenInfoZeigen: the operator information of the lines (without direction letter).
    std::function<void(QWidget* owner, const std::vector<std::string>& linien)> VerkehrsunternehmenInfoZeigen;
};

// The process-wide slots (empty until the fares' window library registers itself).
TTarifFensterDienste& TarifFensterDienste();
