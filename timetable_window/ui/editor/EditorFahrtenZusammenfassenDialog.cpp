/*
 * Asks for three footnote numbers: the two whose trips are merged and the one the merged trips
 * get. The numbers are shown as text in plain edits. On OK the three texts and Daten go to
 * FahrtenZusammenfassenUebernehmen, which returns an Ok flag and a focus code. On failure the
 * caret moves to the edit named by that code and the dialog stays open.
 */
#include "timetable_window/ui/editor/EditorFahrtenZusammenfassenDialog.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TEditorFahrtenZusammenfassenDialog::TEditorFahrtenZusammenfassenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("EditorFahrtenZusammenfassenDialog"));
    setWindowTitle(AnsiZuQString("Fahrten zusammenfassen"));
    EditFussnoteA = Eingabefeld(this, "EditFussnoteA");
    EditFussnoteB = Eingabefeld(this, "EditFussnoteB");
    EditFussnoteNeu = Eingabefeld(this, "EditFussnoteNeu");
    FelderMitOkAbbrechen(
        this,
        {{"&Fußnote 1:", EditFussnoteA}, {"F&ußnote 2:", EditFussnoteB}, {"&Neue Fußnote:", EditFussnoteNeu}},
        ButtonOK, ButtonAbbrechen);
    connect(ButtonOK, &QPushButton::clicked, this, &TEditorFahrtenZusammenfassenDialog::ButtonOKClick);
}

void TEditorFahrtenZusammenfassenDialog::DatenAnzeigen() {
    EditFussnoteA->setText(QString::number(Daten.FussnoteA));
    EditFussnoteB->setText(QString::number(Daten.FussnoteB));
    EditFussnoteNeu->setText(QString::number(Daten.FussnoteNeu));
}

bool TEditorFahrtenZusammenfassenDialog::DatenUbernehmen() {
    // The edits hold free text, so reading it back into numbers and checking it are left to
    // FahrtenZusammenfassenUebernehmen rather than done here.
    const TEingabeErgebnis ergebnis = FahrtenZusammenfassenUebernehmen(
        QStringZuAnsi(EditFussnoteA->text()), QStringZuAnsi(EditFussnoteB->text()),
        QStringZuAnsi(EditFussnoteNeu->text()), Daten);
    if (!ergebnis.Ok)
        (ergebnis.Fokus == 1   ? EditFussnoteA
         : ergebnis.Fokus == 2 ? EditFussnoteB
                               : EditFussnoteNeu)
            ->setFocus();
    return ergebnis.Ok;
}

bool TEditorFahrtenZusammenfassenDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TEditorFahrtenZusammenfassenDialog::ButtonOKClick() {
    // accept() runs only when the entry passed the check, so a rejected entry keeps the dialog
    // open with the focus already placed.
    if (DatenUbernehmen()) accept();
}

bool FahrtenZusammenfassenAbfragen(QWidget* owner, TEditorFahrtenZusammenfassenDaten& daten) {
    TEditorFahrtenZusammenfassenDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    return EditorDatenAbfragen(dialog, daten);
}
