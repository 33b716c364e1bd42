/*
 * Edits one special-day record with a number, a name and calendar letters. The letters are never
 * typed: their field is read-only and unfocusable, and the textChanged connection recomputes them
 * from the number on every change. Eingabe returns all three fields, so the letters taken over are
 * whatever the field last showed, whether stored or computed.
 */
#include "timetable_window/ui/listen/ListenEditorSondertageDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TListenEditorSondertageDialog::TListenEditorSondertageDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Sondertag", std::make_unique<TSondertag>(), parent) {
    setObjectName(QStringLiteral("ListenEditorSondertageDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditNummer = Eingabefeld(this, "EditNummer");
    EditNummer->setMaximumWidth(90);
    EditName = Eingabefeld(this, "EditName");
    EditKalenderbuchstabe = Eingabefeld(this, "EditKalenderbuchstabe");
    EditKalenderbuchstabe->setMaximumWidth(90);
    EditKalenderbuchstabe->setReadOnly(true);
    // Without focus, the tab order skips the letter field, which only displays results.
    EditKalenderbuchstabe->setFocusPolicy(Qt::NoFocus);
    g->addWidget(Beschriftung(this, "&Nummer:", EditNummer), 0, 0);
    g->addWidget(EditNummer, 0, 1, Qt::AlignLeft);
    g->addWidget(Beschriftung(this, "N&ame:", EditName), 1, 0);
    g->addWidget(EditName, 1, 1);
    g->addWidget(Beschriftung(this, "Kalender&buchstabe:", EditKalenderbuchstabe), 2, 0);
    g->addWidget(EditKalenderbuchstabe, 2, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 260);
    layout->addLayout(g);
    KnopfzeileAnfuegen(layout);
    // textChanged also fires for setText, not only for typing, so loading a record triggers the
    // recomputation as well.
    connect(EditNummer, &QLineEdit::textChanged, this, [this] { KalenderbuchstabenBerechnen(); });
}

void TListenEditorSondertageDialog::KalenderbuchstabenBerechnen() {
    EditKalenderbuchstabe->setText(
        AnsiZuQString(::KalenderbuchstabenBerechnen(QStringZuAnsi(EditNummer->text()))));
}

void TListenEditorSondertageDialog::DatensatzAnzeigen() {
    const auto* tag = dynamic_cast<const TQDSSondertag*>(Datensatz.get());
    // A record of another type leaves the fields unchanged.
    if (!tag) return;
    const TSondertagEingabe e = SondertagEingabeAnzeigen(*tag);
    // The number computes the letters first; the stored letters then show as they are.
    EditNummer->setText(AnsiZuQString(e.Nummer));
    EditName->setText(AnsiZuQString(e.Name));
    EditKalenderbuchstabe->setText(AnsiZuQString(e.Kalenderbuchstaben));
}

TSondertagEingabe TListenEditorSondertageDialog::Eingabe() const {
    // The letters are read from the field, not recomputed, so a stored value survives as long as
    // the number is not edited.
    return {QStringZuAnsi(EditNummer->text()), QStringZuAnsi(EditName->text()),
            QStringZuAnsi(EditKalenderbuchstabe->text())};
}

bool TListenEditorSondertageDialog::FelderUebernehmen() {
    auto* tag = dynamic_cast<TQDSSondertag*>(Datensatz.get());
    // Returns false for a wrong record type or when SondertagEingabeUebernehmen refuses the input.
    return tag && SondertagEingabeUebernehmen(Eingabe(), *tag);
}

bool SondertagDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                  bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TListenEditorSondertageDialog>(editor, datensatz, nurAnsicht,
                                                                          navigation, mitNavigation);
}
