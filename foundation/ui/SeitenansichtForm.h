#pragma once
// TSeitenansichtForm "Seitenansicht": shows a TDruckDokument page by page (120 logical units per
// centimetre on a 96 dpi screen) and prints it; the page draws its symbols with the printouts' table, as the
// print does. A document shows itself with SeitenansichtZeigen.
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class TCanvas;
class TDruckDokument;
class TEnhCanvas;

class TSeitenansichtForm : public QDialog {
    Q_OBJECT

public:
    explicit TSeitenansichtForm(QWidget* owner);
    ~TSeitenansichtForm() override;

    QWidget* PanelSymbole = nullptr;
    QToolButton* SpeedButtonPrint = nullptr;
    QToolButton* SpeedButtonPrevPage = nullptr;
    QToolButton* SpeedButtonNextPage = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QLabel* Image = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* PopupItemPrevPage = nullptr;
    QAction* PopupItemNextPage = nullptr;
    QAction* PopupItemPrint = nullptr;
    QAction* PopupItemClose = nullptr;

    QImage Bild;
    std::unique_ptr<TEnhCanvas> Leinwand;
    int Seite = -1;
    TDruckDokument* Dokument = nullptr;  // not owned
    int SeitenHoehe = 0;                 // logical units of 1/120 cm
    int SeitenBreite = 0;

    void DokumentZeigen(TDruckDokument& dokument);
    void FormatSetzen(int orientierung);
    void SeiteLeeren();
    virtual void SeiteZeigen(int seite);
    virtual void NaechsteSeite() { SeiteZeigen(Seite + 1); }
    virtual void VorigeSeite() { SeiteZeigen(Seite - 1); }
    void KnoepfeAktualisieren();

    void PopupItemPrevPageClick() { VorigeSeite(); }
    void PopupItemNextPageClick() { NaechsteSeite(); }
    // From the tool button: one copy without the print dialog; from the menu: the print dialog first.
    void PopupItemPrintClick(bool vomWerkzeugknopf);
    void PopupItemCloseClick() { close(); }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void BildAnzeigen();
    std::unique_ptr<TCanvas> canvas_;
};

// Shows the document in a modal page view (through the modal seam) and frees the view.
void SeitenansichtZeigen(TDruckDokument& dokument);
