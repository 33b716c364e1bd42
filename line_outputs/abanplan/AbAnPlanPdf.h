#pragma once
// The departure and arrival plans' PDF file: A4, 254 dots per inch (one dot is 0.1 mm, the plans' unit),
// with the program's special characters.
#include <string>
#include <utility>

#include "foundation/druck/PdfDateiDrucker.h"
#include "timetable/GlobaleObjekte.h"

class TAbAnPlanPdf : public TPdfDateiDrucker {
public:
    explicit TAbAnPlanPdf(std::string datei) : TPdfDateiDrucker(std::move(datei), 254, SpecialCharacters) {}
};
