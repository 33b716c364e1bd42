#pragma once
// The graphical timetable's PDF file (A4, 300 dots per inch), and the print of a graphical timetable into
// such a file exactly as the window prints it (for tools and checks that need no printer).
#include <string>
#include <utility>

#include "foundation/druck/PdfDateiDrucker.h"
#include "timetable/GlobaleObjekte.h"

class TBildfahrplan;

class TBildfahrplanPdfDrucker : public TPdfDateiDrucker {
public:
    explicit TBildfahrplanPdfDrucker(std::string datei)
        : TPdfDateiDrucker(std::move(datei), 300, SpecialCharacters) {}
};

// Prints the timetable into the file as the window's print does (landscape pages, title "Bildfahrplan").
void BildfahrplanPdfSchreiben(TBildfahrplan& plan, const std::string& datei);
