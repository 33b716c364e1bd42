#pragma once
// TLinienskizzenForm "Grafischer Linienverlauf": one line sketch in a scroll box, zoomable, with adding
// lines, the tariff-zone plan, the display switches, printing, copying as a picture, the stop list and the
// map script. The sketch and its filling are logic of their own; the window holds them and shows them.
#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "line_outputs/linienskizze/Linienskizze.h"
#include "line_outputs/linienskizze/LinienskizzenAufbau.h"
#include "line_outputs/linienskizze/TarifzonenplanDaten.h"

class QAction;
class QMenu;
class QScrollArea;
class QToolButton;
class THaltestellen;

class TLinienskizzenForm : public QDialog {
    Q_OBJECT
public:
    // Zoom limits of the buttons and the wheel: the paint box's width and the smallest zoom.
    static constexpr int ZoomMaxBreite = 12999;
    static constexpr double ZoomMin = 0.2;
    static constexpr double ZoomSchritt = 1.2;

    TLinienskizzenForm(QWidget* owner, const THaltestellen* hstListe);
    ~TLinienskizzenForm() override;

    QWidget* PanelSymbole;
    QToolButton* SpeedButtonDrucken;
    QToolButton* SpeedButtonLinienHinzufugen;
    QToolButton* SpeedButtonPlus;
    QToolButton* SpeedButtonMinus;
    QToolButton* SpeedButtonEigenschaften;
    QToolButton* SpeedButtonTarifzonenPlan;
    QToolButton* SpeedButtonStadtgrenze;
    QToolButton* SpeedButtonHStPlus;
    QToolButton* SpeedButtonHStMinus;
    QToolButton* SpeedButtonGroBraum;
    QToolButton* SpeedButtonStandard;
    QToolButton* SpeedButtonKreisnamen;
    QScrollArea* ScrollBoxGrafik;
    QWidget* PaintBoxGrafik;
    QMenu* PopupMenuLSkizze;
    QAction* PopupItemLinienHinzufugen;
    QAction* PopupItemTarifzonenplan;
    QAction* PopupItemFahrtwunschliste;
    QAction* PopupItemReisezeiten;
    QAction* PopupItemDrucken;
    QAction* PopupItemKopieren;
    QAction* PopupItemHstExport;
    QAction* ActionKopierenAlsLeafletScript;
    QAction* PopupItemEigenschaften;
    QAction* PopupItemStandard;
    QAction* PopupItemPlus;
    QAction* PopupItemMinus;
    QAction* PopupItemHStPlus;
    QAction* PopupItemHStMinus;
    QAction* PopupItemStadtgrenze;
    QAction* PopupItemGroBraum;
    QAction* PopupItemKreisnamen;
    QMenu* PopupItemFenster;
    QAction* PopupItemClose;

    TLinienskizze& Skizze() { return *FSkizze; }
    TLinienskizzenAufbau& Aufbau() { return *FAufbau; }
    TTarifzonenplanDaten& Zonen() { return FZonen; }
    double Zoom() const { return FZoom; }
    // The print job's title: the lines shown (LinienskizzeDruckTitel).
    std::string DruckTitel() const;
    bool Beschaeftigt() const { return FBeschaeftigt; }

    // Adds lines to the sketch (see TLinienskizzenAufbau::LinienHinzufugen) and repaints.
    void LinienHinzufugen(const std::string& linien, int vtag, int fahrt, int vonZeile, int bisZeile,
                          bool fussweg, int markierung);
    void Aktualisieren();
    void BeschaeftigtSetzen(bool an);
    void ZoomSetzen(double zoom);

    // Handlers.
    void PopupItemLinienHinzufugenClick();
    void PopupItemTarifzonenplanClick();
    void PopupItemDruckenClick();
    void PopupItemKopierenClick();
    void PopupItemHstExportClick();
    void ActionKopierenAlsLeafletScriptExecute();
    void PopupItemFahrtwunschlisteClick();
    void PopupItemReisezeitenClick();
    void PopupItemEigenschaftenClick();
    void PopupItemStandardClick();
    void PopupItemPlusClick();
    void PopupItemMinusClick();
    void PopupItemHStPlusClick();
    void PopupItemHStMinusClick();
    void PopupItemStadtgrenzeClick();
    void PopupItemGroBraumClick();
    void PopupItemKreisnamenClick();
    // The mouse wheel over the scroll box; true when handled.
    bool FormMouseWheel(int delta, Qt::KeyboardModifiers tasten);
    // The sketch drawn on the paint box's canvas (the paint event's work).
    void PaintBoxGrafikPaint();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void FensterdatenSpeichern();
    void Neuzeichnen();

    std::unique_ptr<TLinienskizze> FSkizze;
    std::unique_ptr<TLinienskizzenAufbau> FAufbau;
    TTarifzonenplanDaten FZonen;
    const THaltestellen* FHStListe;
    double FZoom = 1.0;
    int FBasisBreite = 0;
    int FBasisHoehe = 0;
    bool FBeschaeftigt = false;
    std::string FLinien;  // the keys of the lines added, comma separated, for the print job's title
    bool FTarifzonenplan = false;
};

// Opens a sketch of the line for the day type: the line's symbol as the title, its direction letter and
// the day type's abbreviation as the subtitle.
TLinienskizzenForm* LinienskizzeZeigen(const std::string& linie, int vtag);
