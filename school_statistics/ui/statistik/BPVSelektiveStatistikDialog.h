#pragma once
// The dialog "Selektive Statistik": the result file, the start and destination filter (by stops,
// schools or groups) and the departure and arrival windows, on a working copy of the filter data.
#include <QtWidgets/QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TBPVSelektiveStatistikDaten;

class TBPVSelektiveStatistikDialog : public QDialog {
    Q_OBJECT
public:
    // One side of the filter (start or destination): its category box and three panels.
    struct TSeite {
        QWidget* Tab = nullptr;
        QComboBox* Kategorie = nullptr;
        QWidget* PanelHaltestellen = nullptr;
        QListWidget* ListBoxHaltestellen = nullptr;
        QWidget* PanelSchulen = nullptr;
        QListWidget* ListBoxSchulen = nullptr;
        QWidget* PanelGruppen = nullptr;
        QListWidget* CheckListBoxGruppen = nullptr;
        QPushButton* ButtonGruppenLaden = nullptr;
    };
    // One list with its five buttons.
    struct TListe {
        QListWidget* Liste = nullptr;
        QPushButton* Hinzufuegen = nullptr;
        QPushButton* Entfernen = nullptr;
        QPushButton* Sortieren = nullptr;
        QToolButton* NachOben = nullptr;
        QToolButton* NachUnten = nullptr;
        bool Schulen = false;
    };

    explicit TBPVSelektiveStatistikDialog(QWidget* owner);
    ~TBPVSelektiveStatistikDialog() override;

    void DatenAnzeigen();
    bool DatenUebernehmen();
    void SteuerelementeAktualisieren();
    void GruppenlistenFuellen();
    void ZeitMarkieren(QLineEdit* edit, int unbeschraenkt);
    void ZeitSchritt(QLineEdit* edit, bool hoch);
    void HaltestelleHinzufuegen(QListWidget* liste);
    void SchuleHinzufuegen(QListWidget* liste);
    void EintragEntfernen(QListWidget* liste, bool schule);
    void NachOben(QListWidget* liste);
    void NachUnten(QListWidget* liste);
    void ButtonStartGruppenLadenClick();

    std::unique_ptr<TBPVSelektiveStatistikDaten> Daten;

    QLineEdit* EditErgebnisDateiname = nullptr;
    QPushButton* ButtonErgebnisDateiname = nullptr;
    QTabWidget* PageControlFilter = nullptr;
    QWidget* TabSheetUhrzeiten = nullptr;
    TSeite Start, Ziel;
    std::array<TListe, 4> Listen;  // start stops, start schools, destination stops, destination schools
    QLineEdit* EditAbfahrtVon = nullptr;
    QLineEdit* EditAbfahrtBis = nullptr;
    QLineEdit* EditAnkunftVon = nullptr;
    QLineEdit* EditAnkunftBis = nullptr;
    QPushButton* ButtonAbfahrtBeliebig = nullptr;
    QPushButton* ButtonAnkunftBeliebig = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    QWidget* SeiteBauen(TSeite& seite, bool start);
    QWidget* ListenPanel(TListe& liste, const char* vorsilbe, const char* titel, bool schulen);
    QWidget* UhrzeitenBauen();
};

// Shows the dialog on the filter data; on OK they are taken back and the answer is true.
bool SelektiveStatistikBearbeiten(QWidget* owner, TBPVSelektiveStatistikDaten& daten);

// The whole run of "Statistik von Jobergebnissen...": the groups, the dialog on the settings' filter
// data, the results read and filtered, the statistics shown.
void SelektiveStatistikAusfuehren(QWidget* owner);
