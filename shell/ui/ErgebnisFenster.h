#pragma once
// The result window as the search command meets it: TErgebnisAusgabe over the one
// TFahrtenAusgabeForm of the run, which is created on first use.
#include <QtCore/QPointer>

#include "shell/ErgebnisAusgabe.h"

class QWidget;
class TFahrtenAusgabeForm;
struct TPlanerUmgebung;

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

private:
    const TPlanerUmgebung& FUmgebung;
    QPointer<QWidget> FOwner;
    QPointer<TFahrtenAusgabeForm> FFenster;
};
