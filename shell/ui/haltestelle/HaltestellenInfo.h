#pragma once
// "Haltestellen-/Straßeninformationen": a small painted window about one entry of the place chooser. For a
// stop: the lines serving it with their traffic-day types, its numbers, coordinates and tariff values; for
// a street or another place: name, address, district text, the nearby stops with walking times and their
// lines, coordinates and the "Pol." text. The chooser keeps one beside itself and tells it the selection.
#include <QtWidgets/QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/haltestelle/HaltestellenInfoDaten.h"

class QFrame;
class QMenu;
class QPushButton;
class TStrInfo;

class THaltestellenInfo : public QDialog {
    Q_OBJECT
public:
    explicit THaltestellenInfo(QWidget* owner = nullptr);
    ~THaltestellenInfo() override;

    // Shows the entry: category 1 a stop, 2 to 9 a record of that category's street file; then repaints.
    void Anzeigen(std::int32_t nr, int kategorie);
    void HaltestelleSetzen(std::int32_t nr);
    void OrtSetzen(std::int32_t satznummer, int kategorie);

    std::int32_t Nummer() const { return FNummer; }
    int Kategorie() const { return FKategorie; }
    const TBedInfos& BedInfos() const { return FBedInfos; }
    const TStrInfo& StrInfo() const { return *FStrInfo; }
    // The text pieces of the last painting in drawing order (bold ones marked by a leading "*").
    const std::vector<std::string>& Texte() const { return FTexte; }

    QFrame* BevelOben;
    QFrame* BevelUnten;
    QPushButton* ButtonSchliessen;
    QMenu* PopupMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ButtonSchliessenClick();
    void EingabefensterVordergrundClick();
    // Moves the band, the bevels and the button down and grows the client height by that much.
    void Vergroessern(int mehr);
    void SteuerelementeSetzen();

    std::int32_t FNummer = 0;
    int FKategorie = 0;
    int FBandOben = 344;  // top of the information band
    TBedInfos FBedInfos;
    std::unique_ptr<TStrInfo> FStrInfo;
    std::vector<std::string> FTexte;
};
