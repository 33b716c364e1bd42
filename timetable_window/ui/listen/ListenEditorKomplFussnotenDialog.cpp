/*
 * Edits one complementary-footnote record. The constructor lays out three fields in a grid.
 * DatensatzAnzeigen fills them from the record through KomplFussnoteEingabeAnzeigen, and
 * FelderUebernehmen writes them back through KomplFussnoteEingabeUebernehmen. Both directions pass
 * through TKomplFussnoteEingabe, so the widgets hold only text, converted between QString and the
 * record's ANSI strings.
 */
#include "timetable_window/ui/listen/ListenEditorKomplFussnotenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TListenEditorKomplFussnotenDialog::TListenEditorKomplFussnotenDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Komplementäre Fußnoten", std::make_unique<TKomplFussnote>(), parent) {
    setObjectName(QStringLiteral("ListenEditorKomplFussnotenDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditKompl = Eingabefeld(this, "EditKompl");
    EditFussnote = Eingabefeld(this, "EditFussnote");
    EditFussnote->setMaximumWidth(90);
    EditBemerkung = Eingabefeld(this, "EditBemerkung");
    g->addWidget(Beschriftung(this, "Gleiche Fahrten mit Fußnoten", EditKompl), 0, 0);
    g->addWidget(EditKompl, 0, 1);
    g->addWidget(Beschriftung(this, "zu einer Fahrt zusammenfassen mit Fußnote", EditFussnote), 1, 0);
    // The footnote field is capped at 90 pixels, so it is left-aligned rather than stretched
    // across column 1, which keeps at least 220 pixels.
    g->addWidget(EditFussnote, 1, 1, Qt::AlignLeft);
    g->addWidget(Beschriftung(this, "&Bemerkung:", EditBemerkung), 2, 0);
    g->addWidget(EditBemerkung, 2, 1);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 220);
    layout->addLayout(g);
    KnopfzeileAnfuegen(layout);
}

void TListenEditorKomplFussnotenDialog::DatensatzAnzeigen() {
    const auto* fussnote = dynamic_cast<const TKomplFussnote*>(Datensatz.get());
    // A record of another type leaves the fields as they are.
    if (!fussnote) return;
    const TKomplFussnoteEingabe e = KomplFussnoteEingabeAnzeigen(*fussnote);
    EditKompl->setText(AnsiZuQString(e.Kompl));
    EditFussnote->setText(AnsiZuQString(e.Fussnote));
    EditBemerkung->setText(AnsiZuQString(e.Bemerkung));
}

TKomplFussnoteEingabe TListenEditorKomplFussnotenDialog::Eingabe() const {
    return {QStringZuAnsi(EditKompl->text()), QStringZuAnsi(EditFussnote->text()),
            QStringZuAnsi(EditBemerkung->text())};
}

bool TListenEditorKomplFussnotenDialog::FelderUebernehmen() {
    auto* fussnote = dynamic_cast<TKomplFussnote*>(Datensatz.get());
    // Returns false for a record of the wrong type and also when the takeover refuses the input.
    // Because of short-circuiting, Eingabe is only read for a matching record.
    return fussnote && KomplFussnoteEingabeUebernehmen(Eingabe(), *fussnote);
}

bool KomplFussnoteDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                      bool mitNavigation) {
    // Entry point for the list editor: the shared template runs this dialog type on the given
    // record, with the caller's view-only and navigation arguments.
    return ListenEditorDatensatzBearbeiten<TListenEditorKomplFussnotenDialog>(editor, datensatz, nurAnsicht,
                                                                              navigation, mitNavigation);
}
