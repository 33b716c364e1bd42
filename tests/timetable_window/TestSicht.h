#pragma once
// The window as the model's tests see it: the cursor is a trip and a row, moving it is recorded, the
// open dialog answers with a function, and the refreshes and status texts are counted and kept.
#include <algorithm>
#include <functional>
#include <string>

#include "shell/auswahl/LinienAuswahl.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"

class TestSicht : public TFahrplanFensterSicht {
public:
    int AktuelleFahrt() const override { return Fahrt; }
    int AktuelleHSt() const override { return HSt; }
    // The cursor goes where the window would put it: clamped to the plan.
    void ZelleAnsteuern(int fahrt, int hst, bool sichtbar) override {
        const TLinienPlan& plan = Modell->Plan();
        Fahrt = std::max(1, std::min(fahrt, plan.GetFahrtenAnzahl()));
        HSt = std::max(1, std::min(hst, plan.GetHStAnz()));
        ZuletztSichtbar = sichtbar;
        ++Angesteuert;
    }
    void KopfzeilenEinrichten() override { ++Kopfzeilen; }
    void Aktualisieren() override { ++Aktualisiert; }
    void StatusTextSetzen(const std::string& text) override { Status = text; }
    bool LinieOffnenDialog(TLinieOffnenDaten& daten) override {
        ++Dialoge;
        DialogDaten = daten;
        return Dialog && Dialog(daten);
    }

    TFahrplanFensterModell* Modell = nullptr;
    int Fahrt = 0;
    int HSt = 0;
    bool ZuletztSichtbar = false;
    int Angesteuert = 0;
    int Kopfzeilen = 0;
    int Aktualisiert = 0;
    int Dialoge = 0;
    std::string Status;
    TLinieOffnenDaten DialogDaten;
    std::function<bool(TLinieOffnenDaten&)> Dialog;
};
