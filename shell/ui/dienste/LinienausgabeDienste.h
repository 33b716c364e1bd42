#pragma once
// The windows of the line-timetable outputs as the shell's windows open them: the line sketch "Grafischer
// Linienverlauf" and the information graphics. The line-output library lies above the shell, so it fills
// these slots when the program starts; while a slot is empty, the command that needs it stays disabled.
#include <cstdint>
#include <functional>

class QWidget;
struct TLinienskizzenAuftrag;

struct TLinienausgabeDienste {
    // TLinienskizzenForm: a new line sketch over the stop list, prepared without lines, given the legs and
    // the four title texts of the order, and shown non-modally.
    std::function<void(QWidget* owner, const TLinienskizzenAuftrag& auftrag)> LinienskizzenFormZeigen;
    // InfoGrafikZeigen: shows information graphic n (the window "InfoGrafikForm" + n, reused when open).
    std::function<void(int funktion)> InfoGrafikZeigen;
    // InfoGrafikHaltestelleWahlen: the plan of information graphic n shown modally with the stop hstNr
    // marked; true with the stop the user clicked in hstNr, else false and hstNr 0.
    std::function<bool(int funktion, std::int32_t& hstNr)> InfoGrafikHaltestelleWahlen;
};

// The process-wide slots (empty until the line-output library registers itself).
TLinienausgabeDienste& LinienausgabeDienste();
