#pragma once
// Journeys printed onto an A4 page picture, for the tests of their printouts.
#include <QtGui/QImage>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtDrucken.h"

// Prints onto an A4 page picture at 100 dpi (drucken draws from the frame's top two lines down) and
// returns the drawn texts (the page in *seite).
template <class TDrucken>
std::vector<TDruckText> AufA4Drucken(TDrucken&& drucken, QImage* seite = nullptr) {
    QImage bild(827, 1169, QImage::Format_RGB32);
    bild.setDotsPerMeterX(3937);
    bild.setDotsPerMeterY(3937);
    bild.fill(Qt::white);
    std::vector<TDruckText> texte;
    {
        TCanvas c(&bild);
        TEnhCanvas ec(&c);
        TPrintData d;
        d.Init(ec, bild.height(), bild.width());
        d.Y = d.FrameTop + 2 * d.LineHeight;
        drucken(d, &texte);
    }
    if (seite) *seite = bild;
    return texte;
}

// The journey's printout on such a page.
inline std::vector<TDruckText> FahrtAufA4Drucken(const TFahrt& fahrt, QImage* seite = nullptr) {
    return AufA4Drucken(
        [&](TPrintData& d, std::vector<TDruckText>* texte) { FahrtDrucken(fahrt, d, true, texte); }, seite);
}
