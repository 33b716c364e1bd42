/*
 * Shows one station plan of a stop in a modeless dialog that deletes itself when closed. The
 * picture sits at full size in a scroll area, and a print button writes it to a PDF file chosen
 * through the modal seam. PlanZeigen loads the picture for the plan kind, appends the legend to a
 * departure-areas plan, builds the caption and the document title, and shows the dialog. The two
 * public functions only choose the kind.
 */
#include "shell/ui/haltestelle/ZugangsplanForm.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/haltestelle/AbfahrtsbereichLegende.h"
#include "shell/haltestelle/Stationsplaene.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

TZugangsplanForm::TZugangsplanForm(const QImage& bild, const std::string& caption,
                                   const std::string& dokumentTitel, QWidget* parent)
    : QDialog(parent), FBild(bild), FDokumentTitel(dokumentTitel) {
    setObjectName(QStringLiteral("ZugangsplanForm"));
    // Because of this, the returned pointer is valid only until the user closes the window, so
    // callers must not keep it any longer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AnsiZuQString(caption));
    auto* layout = new QVBoxLayout(this);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ImagePlan = new QLabel(ScrollBox);
    ImagePlan->setObjectName(QStringLiteral("ImagePlan"));
    ImagePlan->setPixmap(QPixmap::fromImage(bild));
    // Sizes the label to the pixmap, so the scroll area shows scroll bars whenever the picture is
    // larger than the view.
    ImagePlan->adjustSize();
    ScrollBox->setWidget(ImagePlan);
    layout->addWidget(ScrollBox, 1);
    auto* knoepfe = new QHBoxLayout;
    ButtonDrucken = new QPushButton(AnsiZuQString("&Drucken..."), this);
    ButtonDrucken->setObjectName(QStringLiteral("ButtonDrucken"));
    ButtonSchliessen = new QPushButton(AnsiZuQString("S&chließen"), this);
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonDrucken);
    knoepfe->addWidget(ButtonSchliessen);
    layout->addLayout(knoepfe);
    connect(ButtonDrucken, &QPushButton::clicked, this, &TZugangsplanForm::ButtonDruckenClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::close);
    // Leaves room for the frame and the buttons around the picture, capped at 900 × 700: a 1200 ×
    // 500 plan opens at 900 × 590 and scrolls sideways.
    resize(std::min(bild.width() + 40, 900), std::min(bild.height() + 90, 700));
}

void TZugangsplanForm::ButtonDruckenClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Titel = "Plan als PDF-Datei drucken";
    anfrage.Filter = "PDF-Dateien (*.pdf)|*.pdf";
    anfrage.StandardEndung = "pdf";
    anfrage.DateiName = FDokumentTitel + ".pdf";
    // Nothing is printed when the dialog is cancelled or returns no name. The suggested name is
    // the document title plus ".pdf".
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    std::string fehler;
    if (!StationsplanDrucken(FBild, FDokumentTitel, anfrage.DateiName, &fehler))
        MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
}

namespace {

TZugangsplanForm* PlanZeigen(TPlanArt art, std::int32_t nr, const std::string& datenOrdner, QWidget* owner) {
    // Without a loaded stop list there is nothing to look up, so no window opens and no message is
    // shown here.
    if (!HStWahlUmgebung.Haltestellen) return nullptr;
    const THaltestellen& hst = *HStWahlUmgebung.Haltestellen;
    QImage bild = StationsplanLaden(art, nr, hst, datenOrdner);
    // A null picture means the loader found no plan for this stop.
    if (bild.isNull()) return nullptr;
    // The departure areas come with their legend below the picture.
    if (art == TPlanArt::Abfahrtsbereiche && AbBereichListe)
        bild = AbfahrtsbereichePlanMitLegende(bild, AbBereichEintraege(nr, *AbBereichListe, hst));
    // The document title names the PDF and differs from the window caption, which
    // StationsplanTitel builds.
    const std::string titel = art == TPlanArt::Zugangsplan
                                  ? "Zugangsplan " + hst.GetZugangsplan(nr)
                                  : "Abfahrtsbereiche " + hst.GetAbfahrtsbereichePlan(nr);
    auto* form = new TZugangsplanForm(bild, StationsplanTitel(art, nr, hst), titel, owner);
    form->show();
    return form;
}

}  // namespace

TZugangsplanForm* ZugangsplanZeigen(std::int32_t nr, const std::string& datenOrdner, QWidget* owner) {
    return PlanZeigen(TPlanArt::Zugangsplan, nr, datenOrdner, owner);
}

TZugangsplanForm* AbfahrtsbereichePlanZeigen(std::int32_t nr, const std::string& datenOrdner,
                                             QWidget* owner) {
    return PlanZeigen(TPlanArt::Abfahrtsbereiche, nr, datenOrdner, owner);
}
