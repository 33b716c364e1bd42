/*
 * Edits one explicit-transfer record through two line edits, one for lines and one for stops. The
 * base dialog holds the record, created as a TExplizitUmsteigenRec. DatensatzAnzeigen turns it
 * into text with ExplizitUmsteigenEingabeAnzeigen, and FelderUebernehmen writes the typed text
 * back with ExplizitUmsteigenEingabeUebernehmen. ExplizitUmsteigenDatensatzBearbeiten hands this
 * dialog type to the generic ListenEditorDatensatzBearbeiten, which the list editor calls per
 * record.
 */
#include "timetable_window/ui/listen/ListenEditorExplizitUmsteigenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TListenEditorExplizitUmsteigenDialog::TListenEditorExplizitUmsteigenDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Explizite Umsteigehaltestellen",
                                   std::make_unique<TExplizitUmsteigenRec>(), parent) {
    setObjectName(QStringLiteral("ListenEditorExplizitUmsteigenDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditLinien = Eingabefeld(this, "EditLinien");
    EditHaltestellen = Eingabefeld(this, "EditHaltestellen");
    g->addWidget(Beschriftung(this, "&Linien:", EditLinien), 0, 0);
    g->addWidget(EditLinien, 0, 1);
    g->addWidget(Beschriftung(this, "&Haltestellen:", EditHaltestellen), 1, 0);
    g->addWidget(EditHaltestellen, 1, 1);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 300);
    layout->addLayout(g);
    // The button row is appended after the grid, so it sits below both fields.
    KnopfzeileAnfuegen(layout);
}

void TListenEditorExplizitUmsteigenDialog::DatensatzAnzeigen() {
    const auto* zeile = dynamic_cast<const TExplizitUmsteigenRec*>(Datensatz.get());
    // A record of another type leaves the fields showing whatever they held before.
    if (!zeile) return;
    const TExplizitUmsteigenEingabe e = ExplizitUmsteigenEingabeAnzeigen(*zeile);
    EditLinien->setText(AnsiZuQString(e.Linien));
    EditHaltestellen->setText(AnsiZuQString(e.Haltestellen));
}

TExplizitUmsteigenEingabe TListenEditorExplizitUmsteigenDialog::Eingabe() const {
    return {QStringZuAnsi(EditLinien->text()), QStringZuAnsi(EditHaltestellen->text())};
}

bool TListenEditorExplizitUmsteigenDialog::FelderUebernehmen() {
    auto* zeile = dynamic_cast<TExplizitUmsteigenRec*>(Datensatz.get());
    // False when the record has the wrong type or the conversion rejects the input; with a wrong
    // type, Eingabe is never read.
    return zeile && ExplizitUmsteigenEingabeUebernehmen(Eingabe(), *zeile);
}

bool ExplizitUmsteigenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                          int& navigation, bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TListenEditorExplizitUmsteigenDialog>(
        editor, datensatz, nurAnsicht, navigation, mitNavigation);
}
