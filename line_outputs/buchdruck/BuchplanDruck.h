#pragma once
// TBuchplanDruck: one print of a book-form line timetable into the page frame of the print tray. The
// table goes out in blocks of as many trip columns as fit across the page, each with its stop rows, under
// one header, followed by the legends of every symbol used, the footnotes and the line hints. The measures
// are taken from the frame and the table font at the start of each print; the table itself is changed only
// inside a block (footnote-marker cells set and reset), so the same timetable prints alike again.
#include <string>
#include <vector>

#include "line_outputs/buchfahrplan/Buchfahrplan.h"

class TEnhCanvas;
class TPrintData;

class TBuchplanDruck {
public:
    TBuchplanDruck(TBuchfahrplan& buch, TPrintData& druck);

    void Drucken(bool istLetztes);

    // ---- measures (logical units of the frame) ----
    void SpaltenMasseBerechnen();
    int U = 0;
    int H = 0;
    int WAn = 0;
    int WName = 0;
    int WSpalte = 0;
    int SpaltenProBlock = 0;
    int WPunkte = 0;
    int WLeer = 0;
    int L = 0;

    // The last column of the block that starts at column b (b already moved before an interval column):
    // at least the trip before, the interval column and the trip after when they exist, so that every
    // block moves on even when fewer than three columns fit.
    int BlockEnde(int b) const;
    // The first column of a block after the previous block ended at column j (0 for the first block).
    int BlockAnfang(int j) const;

    // ---- parts ----
    void BuchplanKopfDrucken();
    void VerlaufDrucken(int x, int y, int breite);
    void MarkeZeichnen(int x, int y, int code);
    bool MarkenVorbereiten(int b, int j, const TBuchplanZeilenMarken& auswahl);

    // Legend flags of the print.
    bool KursivBenutzt = false;
    bool BedarfBenutzt = false;
    bool KreuzBenutzt = false;
    std::string Buchstaben;

private:
    TEnhCanvas& C() const;
    std::string TabSchrift() const;
    std::string DruckSchrift() const;
    bool Invers() const;
    bool Farbig() const;
    int FarbSystem() const;
    int AusgabeArt() const;
    int Rechts() const;
    int Unten() const;
    void SymbolRechtsbuendig(int e, const std::string& symbol);
    void StopZeileDrucken(int zeile, int b, int j, int k, int letzteGedruckte, int ersteGedruckte,
                          const TBuchplanZeilenMarken& auswahl, int& linienUnten);
    void ZelleDrucken(int spalte, int zeile, int e, int w, bool anschluss,
                      const TBuchplanZeilenMarken& auswahl);
    void LegendenDrucken();
    void LegendenZeile();

    TBuchfahrplan& B;
    TPrintData& D;
    // Per-block marks, index column - block start.
    std::vector<bool> FMarkeNiederflur, FMarkeAST, FMarkeFussnote;
    int FBlockStart = 1;
};
