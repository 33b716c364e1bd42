#pragma once
// The ticket window's painted answer as a description: every text with its position, style and colour
// and the key boxes, laid out on a canvas that measures the texts. The window paints the description; the
// tests read it.
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"

class TEnhCanvas;
class TFarbTabellen;
class TTarifEingabeDaten;
class TTarifErgebnis;

struct TTarifAntwortText {
    int X = 0;         // left end of the text (right-aligned texts are placed by their measured width)
    int Y = 0;         // baseline
    std::string Text;  // with mark-up
    TFontStyles Stil = 0;
    TFarbe Farbe = clWindowText;
    // A key box around the text: filled with Hintergrund, the text centred in it.
    bool Kasten = false;
    TRect KastenRechteck;
    TFarbe Hintergrund = clWhite;
};

struct TTarifAntwortVorgaben {
    int Tarifperiode = 0;
    bool Farben = true;                           // desktop setting TarifFarben
    const TFarbTabellen* FarbTabellen = nullptr;  // colours of the keys; nullptr: the defaults
    int FarbSystem = 0;
    int ZweiteSpalte = 290;  // DpiScaleX(290) in the window
};

// The texts of the answer on canvas c (font "MS Sans Serif" 10 pt is set here); nothing when the question
// has no price range.
std::vector<TTarifAntwortText> TarifAntwortBeschreiben(TEnhCanvas& c, const TTarifEingabeDaten& daten,
                                                       const TTarifErgebnis& ergebnis,
                                                       const TTarifAntwortVorgaben& vorgaben);
// Paints the description on c.
void TarifAntwortMalen(TEnhCanvas& c, const std::vector<TTarifAntwortText>& texte);
