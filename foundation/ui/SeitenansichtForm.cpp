/*
 * Shows a print document page by page in a modal dialog and prints it. FormatSetzen sets the page
 * size from the orientation, rebuilds the white off-screen image and the two canvases that draw
 * into it, and sizes the window. SeiteZeigen clears that image, lets the document draw one page
 * through the enhanced canvas and shows the result in the scrolled label. The buttons, the context
 * menu and the shortcuts all lead to the same handlers. KnoepfeAktualisieren enables paging again
 * from Seite and the page count after each change.
 */
#include "foundation/ui/SeitenansichtForm.h"

#include <QtGui/QContextMenuEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/druck/DruckDokument.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/QuoradaAnwendung.h"

TSeitenansichtForm::TSeitenansichtForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("SeitenansichtForm"));
    setWindowTitle(AnsiZuQString("Seitenansicht"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    PanelSymbole = new QWidget(this);
    PanelSymbole->setObjectName(QStringLiteral("PanelSymbole"));
    PanelSymbole->setFixedHeight(28);
    // Buttons are placed by fixed geometry, not by a layout: 24 pixels square at y 2 on the
    // 28-pixel panel.
    auto knopf = [this](const char* name, const char* hinweis, int x, QStyle::StandardPixmap bild) {
        auto* k = new QToolButton(PanelSymbole);
        k->setObjectName(QString::fromLatin1(name));
        k->setToolTip(AnsiZuQString(hinweis));
        k->setIcon(style()->standardIcon(bild));
        k->setGeometry(x, 2, 24, 24);
        k->setAutoRaise(true);
        return k;
    };
    SpeedButtonPrint = knopf("SpeedButtonPrint", "Drucken", 2, QStyle::SP_DialogSaveButton);
    SpeedButtonPrevPage = knopf("SpeedButtonPrevPage", "Vorige Seite", 34, QStyle::SP_ArrowLeft);
    SpeedButtonNextPage = knopf("SpeedButtonNextPage", "Nächste Seite", 58, QStyle::SP_ArrowRight);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    Image = new QLabel;
    Image->setObjectName(QStringLiteral("Image"));
    ScrollBox->setWidget(Image);
    spalte->addWidget(PanelSymbole);
    spalte->addWidget(ScrollBox);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupItemPrevPage = PopupMenu1->addAction(AnsiZuQString("&Vorige Seite"));
    PopupItemPrevPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupItemNextPage = PopupMenu1->addAction(AnsiZuQString("&Nächste Seite"));
    PopupItemNextPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    PopupMenu1->addSeparator();
    PopupItemPrint = PopupMenu1->addAction(AnsiZuQString("&Drucken..."));
    PopupItemPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    PopupItemClose = PopupMenu1->addAction(AnsiZuQString("S&chließen"));
    // The actions are added to the dialog with window context, so their shortcuts fire while the
    // popup is closed; disabled actions do not fire, so the paging limits hold for the keys too.
    for (QAction* a : {PopupItemPrevPage, PopupItemNextPage, PopupItemPrint, PopupItemClose}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(PopupItemPrevPage, &QAction::triggered, this, &TSeitenansichtForm::PopupItemPrevPageClick);
    connect(PopupItemNextPage, &QAction::triggered, this, &TSeitenansichtForm::PopupItemNextPageClick);
    connect(PopupItemPrint, &QAction::triggered, this, [this] { PopupItemPrintClick(false); });
    connect(PopupItemClose, &QAction::triggered, this, &TSeitenansichtForm::PopupItemCloseClick);
    connect(SpeedButtonPrevPage, &QToolButton::clicked, this, &TSeitenansichtForm::PopupItemPrevPageClick);
    connect(SpeedButtonNextPage, &QToolButton::clicked, this, &TSeitenansichtForm::PopupItemNextPageClick);
    connect(SpeedButtonPrint, &QToolButton::clicked, this, [this] { PopupItemPrintClick(true); });

    // FormCreate
    FormatSetzen(1);
    ScrollBox->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    // -1 marks that no page is shown, so both paging directions start disabled.
    Seite = -1;
    KnoepfeAktualisieren();
}

TSeitenansichtForm::~TSeitenansichtForm() {
    // Leinwand holds canvas_'s raw pointer, and the default reverse declaration order would
    // destroy canvas_ first, so Leinwand is freed first here.
    Leinwand.reset();
    canvas_.reset();
}

void TSeitenansichtForm::FormatSetzen(int orientierung) {
    if (orientierung == 1) {
        SeitenHoehe = 2000;
        SeitenBreite = 2800;
    } else {
        SeitenHoehe = 2800;
        SeitenBreite = 2000;
    }
    // Logical units become 96 dpi pixels at 304.8 = 120 × 2.54 units per inch, truncated: 2800
    // gives 881 pixels and 2000 gives 629.
    const int breite = static_cast<int>(SeitenBreite * 96 / 304.8);
    const int hoehe = static_cast<int>(SeitenHoehe * 96 / 304.8);
    Leinwand.reset();
    canvas_.reset();
    Bild = QImage(breite, hoehe, QImage::Format_RGB32);
    Bild.setDotsPerMeterX(3780);  // 96 pixels per inch
    Bild.setDotsPerMeterY(3780);
    Bild.fill(Qt::white);
    canvas_ = std::make_unique<TCanvas>(&Bild, false);
    // The page shows the symbols that its print, on the printer's canvas, draws.
    Leinwand = std::make_unique<TEnhCanvas>(canvas_.get(), Drucksymboltabelle());
    Leinwand->Brush().Color = clWhite;
    Leinwand->Pen().Color = clBlack;
    Leinwand->SetMetricMapping(120, 1.0);
    Image->resize(breite, hoehe);
    const QSize schirm = BildschirmGroesse();
    const int scrollBreite = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The window fits the page, a vertical scroll bar and 4 pixels, but is capped at 90 % of the
    // screen. An 881 × 629 page on a 1920 × 1080 screen with a 16-pixel scroll bar gives 901 ×
    // 661, and that height includes the 28-pixel panel.
    const int clientBreite = std::min(breite, RundenInt(schirm.width() * 0.9)) + scrollBreite + 4;
    const int clientHoehe = std::min(hoehe + PanelSymbole->height(), RundenInt(schirm.height() * 0.9)) + 4;
    resize(clientBreite, clientHoehe);
    SeiteLeeren();
}

void TSeitenansichtForm::SeiteLeeren() {
    // The whole logical page is filled white between Begin and End, and the brush is then left
    // clear so that later drawing is not filled.
    canvas_->Begin();
    Leinwand->Brush().Color = clWhite;
    Leinwand->Brush().Style = bsSolid;
    Leinwand->FillRect(TRect{0, 0, SeitenBreite, SeitenHoehe});
    Leinwand->Brush().Style = bsClear;
    canvas_->End();
    BildAnzeigen();
}

void TSeitenansichtForm::BildAnzeigen() {
    Image->setPixmap(QPixmap::fromImage(Bild));
}

// Seite is not checked against the page count; the next and previous steps rely on the controls
// being disabled at the ends.
void TSeitenansichtForm::SeiteZeigen(int seite) {
    SeiteLeeren();
    if (Dokument) {
        canvas_->Begin();
        // The guard ends the canvas even when SeiteZeichnen throws; the exception then skips
        // showing the image and updating Seite.
        struct TEnde {
            TCanvas& C;
            ~TEnde() { C.End(); }
        } ende{*canvas_};
        Dokument->SeiteZeichnen(*Leinwand, seite);
    }
    BildAnzeigen();
    Seite = seite;
    KnoepfeAktualisieren();
}

void TSeitenansichtForm::KnoepfeAktualisieren() {
    // A document counts as shown once one of its pages is (a document without pages shows none).
    const bool gezeigt = Dokument && Seite >= 1;
    const bool zurueck = gezeigt && Seite > 1;
    // With 3 pages, page 3 enables only back and page 1 only forward; a single page enables
    // neither.
    const bool vor = gezeigt && Seite < Dokument->Seitenzahl;
    PopupItemPrevPage->setEnabled(zurueck);
    SpeedButtonPrevPage->setEnabled(zurueck);
    PopupItemNextPage->setEnabled(vor);
    SpeedButtonNextPage->setEnabled(vor);
}

void TSeitenansichtForm::DokumentZeigen(TDruckDokument& dokument) {
    Dokument = &dokument;
    dokument.Vorbereiten();
    FormatSetzen(dokument.Orientierung);
    // Without pages the blank page from FormatSetzen stays, and only the controls are refreshed.
    if (dokument.Seitenzahl > 0)
        SeiteZeigen(1);
    else
        KnoepfeAktualisieren();
}

void TSeitenansichtForm::PopupItemPrintClick(bool vomWerkzeugknopf) {
    if (!Dokument) return;
    TEnhPrinter& drucker = EnhPrinter();
    const TDruckzielWahren ziel(drucker);
    int kopien = 1;
    // Only the menu path resets the range to all pages and takes the copy count from the dialog,
    // at least 1; the tool button prints one copy.
    if (!vomWerkzeugknopf) drucker.Printer->setPrintRange(QPrinter::AllPages);
    if (!DruckdialogFuerAuftrag(drucker, Dokument->Titel, !vomWerkzeugknopf)) return;
    if (!vomWerkzeugknopf) kopien = std::max(1, drucker.Printer->copyCount());
    try {
        Dokument->Drucken(drucker, Dokument->Titel, kopien, 0, 0);
    } catch (...) {
        // Any exception aborts a job that has already started and is reported, not rethrown.
        if (drucker.Printing()) drucker.Abort();
        AusnahmeMelden(std::current_exception());
    }
}

void TSeitenansichtForm::contextMenuEvent(QContextMenuEvent* e) {
    PopupMenu1->popup(e->globalPos());
}

void SeitenansichtZeigen(TDruckDokument& dokument) {
    // The dialog lives on the stack without a parent and is destroyed when the modal run returns,
    // so the document must stay alive until then.
    TSeitenansichtForm ansicht(nullptr);
    ansicht.DokumentZeigen(dokument);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = &ansicht;
    anfrage.Titel = QStringZuAnsi(ansicht.windowTitle());
    ModalAusfuehren(anfrage);
}
