/*
 * Edits one line-operator record with two text fields: the line and the operator codes.
 * DatensatzAnzeigen fills them through LinienVerkehrsunternehmenEingabeAnzeigen, and
 * FelderUebernehmen writes them back through LinienVerkehrsunternehmenEingabeUebernehmen. Both
 * directions convert between QString and the record's ANSI strings.
 */
#include "timetable_window/ui/listen/ListenEditorLinienVerkehrsunternehmenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TListenEditorLinienVerkehrsunternehmenDialog::TListenEditorLinienVerkehrsunternehmenDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Linienverkehrsunternehmen",
                                   std::make_unique<TLinienVerkehrsunternehmen>(), parent) {
    setObjectName(QStringLiteral("ListenEditorLinienVerkehrsunternehmenDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditLinie = Eingabefeld(this, "EditLinie");
    EditLinie->setMaximumWidth(120);
    EditUnternehmen = Eingabefeld(this, "EditUnternehmen");
    g->addWidget(Beschriftung(this, "&Linie:", EditLinie), 0, 0);
    // The line field is capped at 120 pixels and left-aligned, while the operator field stretches
    // with column 1, which keeps at least 260 pixels.
    g->addWidget(EditLinie, 0, 1, Qt::AlignLeft);
    g->addWidget(Beschriftung(this, "&Unternehmen:", EditUnternehmen), 1, 0);
    g->addWidget(EditUnternehmen, 1, 1);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 260);
    layout->addLayout(g);
    KnopfzeileAnfuegen(layout);
}

void TListenEditorLinienVerkehrsunternehmenDialog::DatensatzAnzeigen() {
    const auto* zeile = dynamic_cast<const TLinienVerkehrsunternehmen*>(Datensatz.get());
    // A record of another type leaves both fields as they are.
    if (!zeile) return;
    const TLinienVerkehrsunternehmenEingabe e = LinienVerkehrsunternehmenEingabeAnzeigen(*zeile);
    EditLinie->setText(AnsiZuQString(e.Linie));
    EditUnternehmen->setText(AnsiZuQString(e.Unternehmen));
}

TLinienVerkehrsunternehmenEingabe TListenEditorLinienVerkehrsunternehmenDialog::Eingabe() const {
    return {QStringZuAnsi(EditLinie->text()), QStringZuAnsi(EditUnternehmen->text())};
}

bool TListenEditorLinienVerkehrsunternehmenDialog::FelderUebernehmen() {
    auto* zeile = dynamic_cast<TLinienVerkehrsunternehmen*>(Datensatz.get());
    // Only a wrong record type returns false. For the right type the fields are taken over and the
    // result is always true, so this dialog itself never rejects input.
    if (!zeile) return false;
    LinienVerkehrsunternehmenEingabeUebernehmen(Eingabe(), *zeile);
    return true;
}

bool LinienVerkehrsunternehmenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                                  int& navigation, bool mitNavigation) {
    // Entry point that hands this dialog type to the shared template, together with the caller's
    // view-only and navigation arguments.
    return ListenEditorDatensatzBearbeiten<TListenEditorLinienVerkehrsunternehmenDialog>(
        editor, datensatz, nurAnsicht, navigation, mitNavigation);
}
