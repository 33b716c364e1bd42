#pragma once
// What the search command needs of the result window: its search-result list and the few calls a search
// run makes on it. The result window implements it; TErgebnisListe is the plain list used headless and
// by the main window while no result window is connected.
#include "planner/fahrt/Fahrten.h"

class TFahrtwunsch;

class TErgebnisAusgabe {
public:
    virtual ~TErgebnisAusgabe() = default;

    virtual TFahrten& Suchergebnis() = 0;
    // A new run begins: only the locked journeys stay, the remembered shown journey is cleared, a
    // minimised window is restored.
    virtual void SucheBeginnen() { Suchergebnis().NurGesperrteBehalten(); }
    // Disabled while the run goes on; shows the search result (not the kept list).
    virtual void Vorbereiten() {}
    virtual void ChronologischSetzen(bool /*chronologisch*/) {}
    virtual void FahrtwunschSetzen(const TFahrtwunsch& /*wunsch*/) {}
    // The remembered shown journey is cleared (each step of a time-range search).
    virtual void GezeigteVergessen() {}
    // Shows the journeys found so far; the number of legs of the best one.
    virtual int ErgebnisZeigen() {
        return Suchergebnis().Count() > 0 ? Suchergebnis().GetItem(0)->TeilFahrten.Count() : 0;
    }
    // After a time-range search: shows the first unlocked journey.
    virtual void NachSucheZeigen() {}
    // Enabled again and shown (the run found journeys).
    virtual void Zeigen() {}
    // The run is over (with or without journeys): enabled again.
    virtual void Freigeben() {}
    // Marks every journey for the journey collection.
    virtual void AlleMarkieren() {
        for (int i = 0; i < Suchergebnis().Count(); ++i)
            Suchergebnis().GetItem(i)->FahrtDaten.Flags |= FahrtFlagSammlung;
    }
    // The journey of the remembered transfer-time route is chosen again (nothing without one).
    virtual void MehrUmstZeitFahrtWaehlen() {}
    // Shown with the kept list "Ewige Liste" (nothing without a window).
    virtual void EwigeListeZeigen() {}
};

// The search result as a plain list.
class TErgebnisListe : public TErgebnisAusgabe {
public:
    TFahrten& Suchergebnis() override { return Fahrten; }
    TFahrten Fahrten;
};
