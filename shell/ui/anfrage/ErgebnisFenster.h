#pragma once
// The result window as the search command meets it: TErgebnisAusgabe over the one
// TFahrtenAusgabeForm of the run, which is created on first use.
#include <QtCore/QPointer>
#include <functional>

#include "shell/anfrage/ErgebnisAusgabe.h"

class QWidget;
class TFahrtenAusgabeForm;
struct TPlanerUmgebung;
struct TWeitereSuche;

class TErgebnisFenster : public TErgebnisAusgabe {
public:
    // The window is created over the owner; the environment must outlive it.
    TErgebnisFenster(const TPlanerUmgebung& umgebung, QWidget* owner);

    TFahrtenAusgabeForm& Fenster();

    TFahrten& Suchergebnis() override;
    void SucheBeginnen() override;
    void Vorbereiten() override;
    void ChronologischSetzen(bool chronologisch) override;
    void FahrtwunschSetzen(const TFahrtwunsch& wunsch) override;
    void GezeigteVergessen() override;
    int ErgebnisZeigen() override;
    void NachSucheZeigen() override;
    void Zeigen() override;
    void Freigeben() override;
    void AlleMarkieren() override;
    void EwigeListeZeigen() override;
    void MehrUmstZeitFahrtWaehlen() override;

    // The main window's further search, handed to the window (also to one created later).
    void WeitereSucheSetzen(std::function<void(const TWeitereSuche&)> weitereSuche);
    // The main window's "Neue Verbindung...", handed to the window the same way.
    void NeueVerbindungSetzen(std::function<void()> neueVerbindung);

private:
    const TPlanerUmgebung& FUmgebung;
    QPointer<QWidget> FOwner;
    QPointer<TFahrtenAusgabeForm> FFenster;
    std::function<void(const TWeitereSuche&)> FWeitereSuche;
    std::function<void()> FNeueVerbindung;
};
