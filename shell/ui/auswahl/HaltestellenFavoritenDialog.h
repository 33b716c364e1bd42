#pragma once
// The favourite stops: the list dialog "Haltestellen-Favoriten" and the single-favourite dialog
// "Haltestellen-Favorit".
#include <array>

#include "settings/programm/MeineHaltestellen.h"
#include "shell/ui/bausteine/EintragBearbeitenDialog.h"
#include "shell/ui/bausteine/ListenBearbeitenDialog.h"

class QLineEdit;
class QRadioButton;

class THaltestellenFavoritDialog : public TEintragBearbeitenDialog {
    Q_OBJECT
public:
    explicit THaltestellenFavoritDialog(bool mitBlaettern, QWidget* parent = nullptr);
    void Anzeigen(const TMeineHaltestelle& f);

    TMeineHaltestelle Favorit;
    QLineEdit* EditHSt;
    QLineEdit* EditUberHSt;
    QLineEdit* EditBeschreibung;
    std::array<QRadioButton*, 4> RadioDarstellung{};

protected:
    // Checks the stops and stores the fields.
    bool FelderUebernehmen() override;

private:
    void NamenZeigen();
};

class THaltestellenFavoritenDialog : public TListenBearbeitenDialog {
    Q_OBJECT
public:
    explicit THaltestellenFavoritenDialog(QWidget* parent = nullptr);

    TMeineHaltestellen Favoriten;  // the working copy

protected:
    int Anzahl() const override;
    std::string EintragText(int index) const override;
    bool NeuenEintragHinzufuegen() override;
    bool EintragBearbeiten(int index, int& schritt) override;
    std::string EntfernenFrage(int index) const override;
    void EintragEntfernen(int index) override;
    void EintraegeTauschen(int a, int b) override;
};

// Edits a copy of the favourites; on OK the copy replaces the list's contents and the result is true.
bool FavoritenBearbeiten(QWidget* owner, TMeineHaltestellen& favoriten);
// Edits a copy of one favourite; true and written back on OK; step 1 previous, 2 next, else 0.
bool FavoritBearbeiten(QWidget* owner, TMeineHaltestelle& favorit, bool mitBlaettern, int& schritt);
