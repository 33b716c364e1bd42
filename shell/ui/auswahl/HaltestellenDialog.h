#pragma once
// "Haltestelle wählen": the one dialog through which the user picks a place (a stop, a street, a facility,
// an own destination or a town) by incremental search, from the favourites or as the home stop.
#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/auswahl/HStWahlListe.h"
#include "timetable/haltestellen/Ort.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTimer;
class QVBoxLayout;
class TQdHStDrawGrid;
class TEingabeFeld;
class THaltestellenInfo;

class THaltestellenDialog : public QDialog {
    Q_OBJECT
public:
    explicit THaltestellenDialog(QWidget* parent = nullptr);
    ~THaltestellenDialog() override;

    // Mode 0 plain, 2 wizard, 3 view only, 4 editor; the caption; whether the file categories are offered.
    void Vorbereiten(int modus, const std::string& caption, bool kategorienAnbieten);
    // Selects Ort and shows the dialog modally (through the modal seam); the modal result.
    int Ausfuhren();
    // Takes the current entry over into Ort: 0 accepted, 1 refused, 2 nothing selected.
    int AuswahlUbernehmen();
    // Ticks the category boxes of the set, enables only those (OrtWahlen).
    void KategorienSetzen(const std::array<bool, 10>& menge);

    THStWahlListe& Liste() { return *FListe; }
    TOrt Ort;
    std::int32_t UeberHaltestelle = 0;
    bool NahHaltestellenNichtBestaetigen = false;
    std::string EingabeText;  // replaces the computed input label when set

    std::array<QCheckBox*, 10> CheckBoxen{};  // index = category, [0] unused
    QLabel* LabelEingabe;
    // Under the input: that the typed text matches nothing, or that OK found nothing selected.
    QLabel* LabelHinweis;
    TEingabeFeld* ImageEingabe;
    TQdHStDrawGrid* QdHStDrawGridEingabe;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonZuruck;
    QPushButton* ButtonHier;
    QPushButton* ButtonLinien;
    QPushButton* ButtonUSAPlan;
    QPushButton* ButtonHilfe;
    QPushButton* BitBtnReset;
    QPushButton* BitBtnEigeneZieleBearbeiten;
    QToolButton* BitBtnHStFavoriten;
    QMenu* PopupMenuFavoriten;
    QPushButton* BitBtnHStInfo;
    QPushButton* BitBtnUmgebungsplan;
    // The input's pop-up menu: information window, city map, copy commands.
    QMenu* PopupMenuEingabe;
    QAction* MenuItemInfo;
    QAction* MenuItemFocusInfo;
    QAction* MenuItemUmgebungsplan;
    QAction* MenuItemLinkKopieren;
    QAction* MenuItemKurzKopieren;
    QAction* MenuItemLangKopieren;
    // Blinks the text cursor of the input field while the grid has the focus.
    QTimer* TimerKursor;
    // The information window beside the dialog (owned by it).
    THaltestellenInfo* Info = nullptr;

    // The city map around the selected entry; empty without a selection, a template or coordinates.
    std::string UmgebungsplanLink() const;
    // The text cursor of the input field: its x position and whether it is drawn now.
    int KursorX() const;
    bool KursorSichtbar() const;
    // Each tick of the cursor timer shows or hides the cursor.
    void TimerKursorTimer();

    // The favourite items, rebuilt from the favourites of the environment.
    void FavoritenMenuAufbauen();
    void FavoritClick(const std::string& itemName);

    // Escape and the window's close button end the dialog as "Abbrechen" does.
    void reject() override;

private:
    // The parts of the dialog, built in this order by the constructor.
    void EingabeAnlegen(QVBoxLayout* links);
    void KategorienAnlegen(QVBoxLayout* rechts);
    void KnoepfeRechtsAnlegen(QVBoxLayout* rechts);
    void EingabeMenueAnlegen();
    void BefehleVerbinden();
    void KnoepfeVorbelegen();
    // The steps of Vorbereiten.
    void KnoepfeFuerModus(int modus);
    void KategorieVorbereiten(int k, int modus, bool angeboten);
    void KategorieClick(int kategorie);
    void QdHStDrawGridEingabeKeyPress(char zeichen);
    void QdHStDrawGridEingabeClick();
    void ButtonOKClick();
    void ButtonZuruckClick();
    // AuswahlUbernehmen for OK and back; with nothing selected the user is told so under the input.
    int AuswahlUebernehmenMitHinweis();
    void ButtonHierClick();
    void BitBtnResetClick();
    void AlsHierDefinierenClick();
    void ListeAnzeigen();
    void BeschriftungSetzen();
    void EigeneZieleBearbeitenClick();
    void HaltestelleAuswaehlen(std::int32_t nr);
    void ButtonHilfeClick();
    void BitBtnUmgebungsplanClick();
    void LinkKopierenClick();
    void NameKopieren(bool lang);
    void InfoZeigen();
    void QdHStDrawGridEingabeEnter();
    void QdHStDrawGridEingabeExit();
    bool eventFilter(QObject* objekt, QEvent* event) override;

    std::unique_ptr<THStWahlListe> FListe;
    int FModus = 0;
    QAction* FHinzufuegen = nullptr;
    QAction* FAlsHier = nullptr;
    bool FInfoPlatziert = false;
};

// Lets the user pick a stop (mode 0, stops only); 0 on Cancel. With ersetzen the result passes through the
// transfer-node replacement.
std::int32_t HaltestelleWahlen(QWidget* owner, std::int32_t nr, bool ersetzen);
// The stop entry of the timetable editor (mode 4): the dialog with the caption and, when not empty, the label
// over the input, the stop nr preselected. The chosen stop with schritt +1 for "Nächste  >" and -1 for
// "<  Vorige"; 0 with schritt 0 on Cancel.
std::int32_t HaltestelleImEditorWahlen(QWidget* owner, const std::string& caption, const std::string& beschriftung,
                                       int& schritt, std::int32_t nr);
// Lets the user pick a place of the categories of the set. False on Cancel or without a place.
bool OrtWahlen(QWidget* owner, TOrt* ort, const std::string& caption, bool ersetzen, bool nahBestaetigen,
               const std::array<bool, 10>& kategorien);
