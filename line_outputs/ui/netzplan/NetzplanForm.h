#pragma once
// TNetzplanForm "Netzplan": a picture (network, ring, access or departure-areas plan, another information
// graphic) in a scroll box with zoom, panning by dragging, printing, help and hot spots: stop positions on
// the picture that name the stop under the mouse and choose it when clicked.
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "line_outputs/netzplan/NetzplanKoordinaten.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QWidget;
class TWindowData;

class TNetzplanForm : public QDialog {
    Q_OBJECT
public:
    explicit TNetzplanForm(QWidget* owner = nullptr);
    ~TNetzplanForm() override;

    QScrollArea* ScrollBoxNetzplan;
    QLabel* ImageNetzplan;
    QWidget* PanelSymbole;
    QToolButton* SpeedButtonDrucken;
    QToolButton* SpeedButtonPlus;
    QToolButton* SpeedButtonMinus;
    QToolButton* SpeedButtonHilfe;
    QLabel* LabelHaltestelle;
    QLabel* ImageKreisRot;
    QLabel* LabelPDFHinweisOben;
    QLabel* LabelPDFHinweisUnten;
    QToolButton* SpeedButtonKoorEditMode;
    QToolButton* SpeedButtonPrevKoorEditHSt;
    QToolButton* SpeedButtonNextKoorEditHSt;
    QToolButton* SpeedButtonKoorSpeichernUnter;
    QToolButton* SpeedButtonKoorOffnen;
    QLabel* LabelKoor;
    QMenu* PopupMenu;
    QAction* MenuItemHinweise;
    QAction* MenuItemHinweiseTrenner;
    QAction* MenuItemDrucken;
    QAction* MenuItemVergroessern;
    QAction* MenuItemVerkleinern;
    QMenu* MenuItemFenster;
    QAction* MenuItemSchliessen;

    // The print handler an opener may set: called with OnDruckenNummer after the print dialog instead of
    // printing the picture.
    std::function<void(int)> OnDrucken;
    int OnDruckenNummer = 0;
    // 0 portrait, 1 landscape (the first).
    int Druckausrichtung = 1;

    // Loads row zeile of the info-graphics table: caption, window record, help, PDF hint, picture, hot spots.
    void InfoGrafikLaden(int zeile);
    // Loads the picture file (a system text path) at zoom 1; a missing or damaged file gives its message.
    void BilddateiLaden(const std::string& dateiName);
    void BildSetzen(const QImage& bild);
    void BitmapSetzen(const QImage& bild);
    void HilfeKontextSetzen(int kontext);
    void PDFHinweisZeigen(bool an);
    // Chooses the stop and draws the red ring round its hot spot (a second ring of the same stop erases it).
    void HaltestelleMarkieren(std::int32_t hstNr);
    void ZoomSetzen(double zoom);
    void KoordinatenModusSetzen(bool an);
    void KoordinatenHStSetzen(int index);
    void Aktualisieren();
    // Marks the window modal, disables "&Fenster" and shows it through the modal seam.
    int ShowModal();

    // Handlers.
    void SpeedButtonDruckenClick();
    void SpeedButtonPlusClick();
    void SpeedButtonMinusClick();
    void SpeedButtonHilfeClick();
    void SpeedButtonPrevKoorEditHStClick();
    void SpeedButtonNextKoorEditHStClick();
    void SpeedButtonKoorSpeichernUnterClick();
    void SpeedButtonKoorOffnenClick();
    void PanelSymboleResize();

    double Zoom() const { return FZoom; }
    const QImage& Bild() const { return FBild; }
    std::int32_t GewaehlteHSt() const { return FGewaehlteHSt; }
    int Zeile() const { return FZeile; }
    int HilfeKontext() const { return FHilfeKontext; }
    bool KoordinatenModus() const { return FKoorEditMode; }
    int KoorEditIndex() const { return FKoorEditIndex; }
    const std::string& SymbolName() const { return FSymbolName; }
    void SymbolSetzen(const std::string& name) { FSymbolName = name; }
    TNetzplanKoordinaten& Koordinaten() { return *FKoordinaten; }
    // Reads the coordinate file; its errors give the loading error box and leave no hot spots.
    bool KoordinatenLaden(const std::string& dateiName);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void ImageNetzplanMouseMove(const QPoint& pos, const QPoint& globalPos);
    void ImageNetzplanMouseDown(Qt::MouseButton knopf, const QPoint& pos, const QPoint& globalPos);
    void ImageNetzplanMouseUp(Qt::MouseButton knopf, const QPoint& pos);
    bool ScrollBoxNetzplanMouseWheel(int delta, Qt::KeyboardModifiers tasten);
    void BildZeigen();
    void FensterdatenSpeichern();
    TWindowData* Fensterdaten(int zeile) const;
    TNetzplanKoordinate* HotSpotBei(const QPoint& pos) const;
    void BildDrucken();

    QImage FBild;
    int FBildBreite = 0;
    int FBildHoehe = 0;
    double FZoom = 1.0;
    int FHilfeKontext = 0;
    int FZeile = -1;
    bool FKoorEditMode = false;
    int FKoorEditIndex = 0;
    std::int32_t FGewaehlteHSt = 0;
    std::int32_t FGedrueckteHSt = 0;
    bool FZiehen = false;
    QPoint FLetztePos;
    bool FModal = false;
    std::string FSymbolName = "QDLEERICON";
    std::unique_ptr<TNetzplanKoordinaten> FKoordinaten;
};
