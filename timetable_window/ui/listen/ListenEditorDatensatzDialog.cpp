/*
 * Provides the shared frame of the list editors' record dialogs and the runner that shows one. The
 * constructor builds the view-only label and the four buttons and wires them to ButtonOKClick, the
 * navigation handlers and a plain cancel. A derived dialog adds its own fields and calls
 * KnopfzeileAnfuegen to place that row under them. ListenEditorDatensatzDialogAusfuehren sets the
 * mode and buttons, copies the record in, lets the derived class fill its controls, runs the
 * dialog modally and copies the record back only when it is confirmed. NurAnsicht, Navigation and
 * the enabled state of ButtonOK are the state the handlers share.
 */
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TListenEditorDatensatzDialog::TListenEditorDatensatzDialog(const std::string& titel,
                                                           std::unique_ptr<TQDSRec> datensatz,
                                                           QWidget* parent)
    : QDialog(parent), Datensatz(std::move(datensatz)), Titel(titel) {
    // Provisional caption; NurAnsichtSetzen below replaces it with the caption plus the mode
    // suffix.
    setWindowTitle(AnsiZuQString(Titel));
    LabelNurAnsicht = Benannt(new QLabel(AnsiZuQString("Nur zur Ansicht"), this), "LabelNurAnsicht");
    QPalette rot = LabelNurAnsicht->palette();
    rot.setColor(QPalette::WindowText, QColor(0xff, 0, 0));
    LabelNurAnsicht->setPalette(rot);
    QFont fett = LabelNurAnsicht->font();
    fett.setBold(true);
    LabelNurAnsicht->setFont(fett);
    LabelNurAnsicht->hide();
    ButtonVoriger = Schaltflaeche(this, QStringLiteral("ButtonVoriger"), "<");
    ButtonNaechster = Schaltflaeche(this, QStringLiteral("ButtonNaechster"), ">");
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "Abbrechen");
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(0); });
    connect(ButtonVoriger, &QPushButton::clicked, this, [this] { ButtonVorigerClick(); });
    connect(ButtonNaechster, &QPushButton::clicked, this, [this] { ButtonNaechsterClick(); });
    // Cancel does not touch Navigation, so it keeps the 0 set just below.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Navigation = 0;
    // Starts in edit mode, so the caption becomes e.g. "Einstiegshinweis bearbeiten" and OK is
    // enabled.
    NurAnsichtSetzen(false);
}

TListenEditorDatensatzDialog::~TListenEditorDatensatzDialog() = default;

void TListenEditorDatensatzDialog::KnopfzeileAnfuegen(QBoxLayout* layout) {
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(LabelNurAnsicht);
    zeile->addStretch();
    zeile->addWidget(ButtonVoriger);
    zeile->addWidget(ButtonNaechster);
    zeile->addSpacing(12);
    zeile->addWidget(ButtonOK);
    zeile->addWidget(ButtonAbbrechen);
    layout->addLayout(zeile);
}

void TListenEditorDatensatzDialog::NurAnsichtSetzen(bool nurAnsicht) {
    NurAnsicht = nurAnsicht;
    // OK's enabled state is what the click handlers test to tell edit mode from view-only mode.
    ButtonOK->setEnabled(!nurAnsicht);
    setWindowTitle(AnsiZuQString(Titel + (nurAnsicht ? " ansehen" : " bearbeiten")));
    ButtonVoriger->setToolTip(AnsiZuQString(nurAnsicht
                                                ? "Vorangehenden Datensatz anzeigen"
                                                : "Übernehmen und vorangehenden Datensatz bearbeiten"));
    ButtonNaechster->setToolTip(AnsiZuQString(nurAnsicht ? "Nächsten Datensatz anzeigen"
                                                         : "Übernehmen und nächsten Datensatz bearbeiten"));
    LabelNurAnsicht->setVisible(nurAnsicht);
}

void TListenEditorDatensatzDialog::NavigationsknoepfeZeigen(bool zeigen) {
    ButtonVoriger->setVisible(zeigen);
    ButtonNaechster->setVisible(zeigen);
}

bool TListenEditorDatensatzDialog::DatensatzUebernehmen() {
    // View-only mode never writes the copy, so a confirmation there would hand back the record
    // unchanged.
    if (NurAnsicht) return true;
    return FelderUebernehmen();
}

void TListenEditorDatensatzDialog::ButtonOKClick(int navigation) {
    // Returns at once when OK is disabled, which happens only in view-only mode.
    if (!ButtonOK->isEnabled()) return;
    // A refused entry returns before Navigation is set, so the dialog stays open and keeps its
    // earlier code.
    if (!DatensatzUebernehmen()) return;
    Navigation = navigation;
    done(mrOk);
}

void TListenEditorDatensatzDialog::ButtonVorigerClick() {
    if (ButtonOK->isEnabled()) {
        ButtonOKClick(1);
        return;
    }
    // In view-only mode stepping closes as cancelled: nothing is copied back, and the caller sees
    // only Navigation 1.
    Navigation = 1;
    done(mrCancel);
}

void TListenEditorDatensatzDialog::ButtonNaechsterClick() {
    if (ButtonOK->isEnabled()) {
        ButtonOKClick(2);
        return;
    }
    Navigation = 2;
    done(mrCancel);
}

bool ListenEditorDatensatzDialogAusfuehren(TListenEditorDatensatzDialog& dialog, QWidget* editor,
                                           TQDSRec& datensatz, bool nurAnsicht, int& navigation,
                                           bool mitNavigation, const std::function<void()>& vorbereiten) {
    // Reset first so the caller sees 0, meaning no navigation, unless the dialog sets another
    // code.
    navigation = 0;
    // The size is settled before placement so the dialog is positioned with its final dimensions.
    dialog.adjustSize();
    FormPositionieren(&dialog, editor, 1);
    dialog.NavigationsknoepfeZeigen(mitNavigation);
    // The mode is set before the controls are filled, so DatensatzAnzeigen already sees
    // NurAnsicht.
    dialog.NurAnsichtSetzen(nurAnsicht);
    // The dialog works on its own copy; the caller's record changes only when the dialog is
    // confirmed.
    dialog.Datensatz->Assign(datensatz);
    // Runs after the copy and before the controls are filled, so whatever it sets up is in place
    // when DatensatzAnzeigen reads Datensatz.
    if (vorbereiten) vorbereiten();
    dialog.DatensatzAnzeigen();
    const bool bestaetigt = DialogModalZeigen(&dialog) == mrOk;
    if (bestaetigt) datensatz.Assign(*dialog.Datensatz);
    // Handed back in every case, so the caller can step to another record even after an
    // unconfirmed view-only close.
    navigation = dialog.Navigation;
    return bestaetigt;
}

void LinienmusterHilfeZeigen(bool mitAusgang) {
    std::string text =
        "Liniennummer (interne) mit oder ohne H/R oder\r\rU* = alle U-Bahnen\rS* = alle S-Bahnen\r"
        "A* = alle A-Bahnen\rR* = alle R-Bahnen\rT* = alle Straßenbahnen\r"
        "H* = alle Hafen- und Zireviridivie\rM* = alle Fußwege\rB* = alle Busse und sonstigen Verkehrsmittel";
    // Lines of the message are separated by "\r"; the exit pattern is added only when asked for.
    if (mitAusgang) text += "\r-* = Ausgang (einziger)";
    MyMessageDlg(text, mdInformation, Knopf(mbOK), 0);
}
