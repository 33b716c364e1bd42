#pragma once
// The line-timetable windows as the shell's windows open them. The timetable-window library lies above
// the shell, so it fills these slots when the program starts; while a slot is empty, the commands that
// need it stay disabled.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

struct TFahrplanFensterDienste {
    // The number of open line-timetable windows.
    std::function<int()> FahrplanFensterAnzahl;
    // Opens a further line-timetable window; refuses with its own message when the most are open.
    std::function<void(QWidget* owner)> FahrplanfensterNeu;
    // The open line-timetable windows, oldest first, each with the line key of the plan it shows.
    std::function<std::vector<std::pair<QWidget*, std::string>>()> FahrplanFensterListe;
    // Loads the plan of a line key and traffic-day type into a new window, marks the legs ridden on that
    // line (per leg: the trip number, then the plan rows) and puts the cursor on the row and trip of the
    // selected point, then shows the window.
    std::function<void(QWidget* owner, const std::string& linie, int verkehrstag,
                       const std::vector<std::vector<std::int32_t>>& teilfahrten, int zeile, int fahrt)>
        FahrtZeigen;
    // Shows the operator editor over the list folder's VUNTERN.LST modally.
    std::function<bool(QWidget* owner)> VerkehrsunternehmenEditorZeigen;
};

// The process-wide slots (empty until the timetable-window library registers itself).
TFahrplanFensterDienste& FahrplanFensterDienste();
