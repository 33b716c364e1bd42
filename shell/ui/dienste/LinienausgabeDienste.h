#pragma once
// The windows of the line-timetable outputs as the shell's windows open them: the line sketch "Grafischer
// Linienverlauf" and the information graphics. The line-output library lies above the shell, so it fills
// these slots when the program starts; while a slot is empty, the command that needs it stays disabled.
#include <QtGui/QImage>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;
struct TLinienskizzenAuftrag;

// A station plan for the picture viewer TZugangsplanForm: the ready picture, the caption, the help context of
// the notes button, portrait printing, and a print action used instead of the viewer's own picture print
// (called after the print dialog).
struct TZugangsplanAuftrag {
    QImage Bild;
    std::string Caption;
    int HilfeKontext = 0;
    bool Hochformat = false;
    std::function<void()> Drucken;
};

struct TLinienausgabeDienste {
    // TLinienskizzenForm: a new line sketch over the stop list, prepared without lines, given the legs and
    // the four title texts of the order, and shown non-modally.
    std::function<void(QWidget* owner, const TLinienskizzenAuftrag& auftrag)> LinienskizzenFormZeigen;
    // InfoGrafikZeigen: shows information graphic n (the window "InfoGrafikForm" + n, reused when open).
    std::function<void(int funktion)> InfoGrafikZeigen;
    // InfoGrafikHaltestelleWahlen: the plan of information graphic n shown modally with the stop hstNr
    // marked; true with the stop the user clicked in hstNr, else false and hstNr 0.
    std::function<bool(int funktion, std::int32_t& hstNr)> InfoGrafikHaltestelleWahlen;
    // InfoGrafikPositionZeigen: the same for row zeile of the info-graphics table (the main window's items).
    std::function<void(int zeile)> InfoGrafikPositionZeigen;
    // ZugangsplanFormZeigen: a new modeless TZugangsplanForm showing the plan; gives the window.
    std::function<QWidget*(const TZugangsplanAuftrag& auftrag)> ZugangsplanFormZeigen;
};

// The process-wide slots (empty until the line-output library registers itself).
TLinienausgabeDienste& LinienausgabeDienste();
