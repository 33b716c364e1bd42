/*
 * Lets the user set a reference row and a minimum and a maximum transfer time, each in a spin box
 * bounded by the limit constants of TAnschlusszeilenEinfugenDaten. DatenAnzeigen loads Daten into
 * the spin boxes, and Ausfuehren calls it before running the dialog. The OK button copies the
 * three values back through DatenUbernehmen, then accepts. AnschlusszeilenEinfugenAbfragen builds
 * a fresh dialog on each call, sets the caption for the variant, places the dialog at the owner
 * and hands it, with the caller's data, to EditorDatenAbfragen.
 */
#include "timetable_window/ui/editor/AnschlusszeilenEinfugenDialog.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "foundation/system/Text1252.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TAnschlusszeilenEinfugenDialog::TAnschlusszeilenEinfugenDialog(QWidget* owner) : QDialog(owner) {
    using D = TAnschlusszeilenEinfugenDaten;
    setObjectName(QStringLiteral("AnschlusszeilenEinfugenDialog"));
    setWindowTitle(AnsiZuQString("Als Anschlusszeile einfügen"));
    // The limits come from constants of the data type, so the dialog and the data share one range;
    // both transfer times use the same UmstZeitMin..UmstZeitMax range.
    UpDownRefZeile = Drehfeld(this, "UpDownRefZeile", "EditRefZeile", D::RefZeileMin, D::RefZeileMax);
    UpDownMinUmstZeit =
        Drehfeld(this, "UpDownMinUmstZeit", "EditMinUmstZeit", D::UmstZeitMin, D::UmstZeitMax);
    UpDownMaxUmstZeit =
        Drehfeld(this, "UpDownMaxUmstZeit", "EditMaxUmstZeit", D::UmstZeitMin, D::UmstZeitMax);
    FelderMitOkAbbrechen(this,
                         {{"&Relative Bezugszeile:", UpDownRefZeile},
                          {"M&in. Umsteigezeit:", UpDownMinUmstZeit},
                          {"M&ax. Umsteigezeit:", UpDownMaxUmstZeit}},
                         ButtonOK, ButtonAbbrechen);
    // OK goes through ButtonOKClick, so the spin box values reach Daten before accept(). No other
    // code in this file writes Daten.
    connect(ButtonOK, &QPushButton::clicked, this, &TAnschlusszeilenEinfugenDialog::ButtonOKClick);
}

void TAnschlusszeilenEinfugenDialog::DatenAnzeigen() {
    UpDownRefZeile->setValue(Daten.RefZeile);
    UpDownMinUmstZeit->setValue(Daten.MinUmstZeit);
    UpDownMaxUmstZeit->setValue(Daten.MaxUmstZeit);
}

bool TAnschlusszeilenEinfugenDialog::DatenUbernehmen() {
    Daten.RefZeile = UpDownRefZeile->value();
    Daten.MinUmstZeit = UpDownMinUmstZeit->value();
    Daten.MaxUmstZeit = UpDownMaxUmstZeit->value();
    return true;
}

bool TAnschlusszeilenEinfugenDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TAnschlusszeilenEinfugenDialog::ButtonOKClick() {
    if (DatenUbernehmen()) accept();
}

bool AnschlusszeilenEinfugenAbfragen(QWidget* owner, bool abfahrt, TAnschlusszeilenEinfugenDaten& daten) {
    TAnschlusszeilenEinfugenDialog dialog(owner);
    // Replaces the constructor's generic caption: abfahrt true gives the departure wording, false
    // the arrival wording.
    dialog.setWindowTitle(AnsiZuQString(abfahrt ? "Als Abfahrt-Anschlusszeile einfügen"
                                                : "Als Ankunft-Anschlusszeile einfügen"));
    EditorDialogPlatzieren(&dialog, owner);
    return EditorDatenAbfragen(dialog, daten);
}
