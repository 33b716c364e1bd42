#pragma once
// The main window's commands that subsystems above the shell carry out: the ticket overview and the
// ticket machines of the fares, the operator editor ("Verkehrsunternehmen", on the list folder's
// VUNTERN.LST) and the commands of the menus "&QLM" and "&Schülerstatistik", by the name of their action
// (such as "ActionQLMFahrtenlisteExportieren"). Each subsystem fills its slots when the program starts;
// while a slot is empty, its command stays disabled.
#include <functional>
#include <map>
#include <string>

class QWidget;

struct THauptfensterDienste {
    std::function<void(QWidget* owner)> FahrkartenlisteZeigen;
    std::function<void(QWidget* owner)> FahrkartenautomatFormOffnen;
    std::function<void(QWidget* owner)> VerkehrsunternehmenBearbeiten;
    std::map<std::string, std::function<void(QWidget* owner)>> Sonderfunktionen;
};

// The process-wide slots.
THauptfensterDienste& HauptfensterDienste();
