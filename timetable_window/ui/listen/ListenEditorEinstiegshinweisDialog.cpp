/*
 * Builds the two record dialogs of the boarding-hint lists on the shared record-dialog frame. Each
 * constructor lays out its controls in a grid and appends the common button row last.
 * DatensatzAnzeigen turns the dialog's own record into an input struct with the list's Anzeigen
 * helper and fills the controls from it. Eingabe collects the controls back into that struct, and
 * FelderUebernehmen hands it to the matching Uebernehmen helper, whose result decides whether OK
 * closes the dialog. The two free functions run each dialog through
 * ListenEditorDatensatzBearbeiten without a preparation step.
 */
#include "timetable_window/ui/listen/ListenEditorEinstiegshinweisDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

// ---- boarding hint ----

TListenEditorEinstiegshinweisDialog::TListenEditorEinstiegshinweisDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Einstiegshinweis", std::make_unique<TEinstiegshinweis>(), parent) {
    setObjectName(QStringLiteral("ListenEditorEinstiegshinweisDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    CheckBoxAktiv = Benannt(new QCheckBox(AnsiZuQString("&Aktiv"), this), "CheckBoxAktiv");
    g->addWidget(CheckBoxAktiv, 0, 0, 1, 2);

    EditHaltestelle = Eingabefeld(this, "EditHaltestelle");
    EditHaltestelle->setMaximumWidth(90);
    ComboBoxOrt = Benannt(new QComboBox(this), "ComboBoxOrt");
    // Items are added in the order of EinstiegshinweisOrte, so a combo index and the Ort value of
    // the input struct refer to the same entry; showing and taking over both rely on this.
    for (const TBuchstabenEintrag& ort : EinstiegshinweisOrte())
        ComboBoxOrt->addItem(AnsiZuQString(ort.Text));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(EditHaltestelle);
    zeile->addSpacing(12);
    zeile->addWidget(ComboBoxOrt);
    // The star ties the place box to the footnote label added below the grid.
    zeile->addWidget(Benannt(new QLabel(QStringLiteral("*"), this), "LabelSternOrt"));
    zeile->addStretch();
    g->addWidget(Beschriftung(this, "An &Haltestelle", EditHaltestelle), 1, 0);
    g->addLayout(zeile, 1, 1, 1, 2);

    EditAusLinien = Eingabefeld(this, "EditAusLinien");
    ButtonHilfeAusLinien = KleinerKnopf(this, "ButtonHilfeAusLinien", QStringLiteral("?"));
    g->addWidget(Beschriftung(this, "aus den Linien", EditAusLinien), 2, 0);
    g->addWidget(EditAusLinien, 2, 1);
    g->addWidget(ButtonHilfeAusLinien, 2, 2);
    EditEinLinien = Eingabefeld(this, "EditEinLinien");
    ButtonHilfeEinLinien = KleinerKnopf(this, "ButtonHilfeEinLinien", QStringLiteral("?"));
    g->addWidget(Beschriftung(this, "bei &Umstieg in die Linien", EditEinLinien), 3, 0);
    g->addWidget(EditEinLinien, 3, 1);
    g->addWidget(ButtonHilfeEinLinien, 3, 2);
    EditBemerkung = Eingabefeld(this, "EditBemerkung");
    g->addWidget(Beschriftung(this, "&Bemerkung:", EditBemerkung), 4, 0);
    g->addWidget(EditBemerkung, 4, 1, 1, 2);
    g->setColumnStretch(1, 1);
    // Keeps the line-list and remark fields wide enough for long line lists when the dialog is
    // first sized.
    g->setColumnMinimumWidth(1, 320);
    layout->addLayout(g);
    layout->addWidget(Benannt(
        new QLabel(AnsiZuQString("*Ausstiegsangabe wird vom Programm als Einstiegshinweis angezeigt."), this),
        "LabelHinweisOrt"));
    // Appended after the footnote so the button row stays at the bottom of the dialog.
    KnopfzeileAnfuegen(layout);

    // Both help buttons show the pattern help with the exit pattern "-*" added.
    connect(ButtonHilfeAusLinien, &QToolButton::clicked, this, [] { LinienmusterHilfeZeigen(true); });
    connect(ButtonHilfeEinLinien, &QToolButton::clicked, this, [] { LinienmusterHilfeZeigen(true); });
}

void TListenEditorEinstiegshinweisDialog::DatensatzAnzeigen() {
    // A record of another class leaves the controls as they were built, with no error.
    const auto* hinweis = dynamic_cast<const TEinstiegshinweis*>(Datensatz.get());
    if (!hinweis) return;
    const TEinstiegshinweisEingabe e = EinstiegshinweisEingabeAnzeigen(*hinweis);
    CheckBoxAktiv->setChecked(e.Aktiv);
    ComboBoxOrt->setCurrentIndex(e.Ort);
    EditHaltestelle->setText(AnsiZuQString(e.Haltestelle));
    EditAusLinien->setText(AnsiZuQString(e.AusLinien));
    EditEinLinien->setText(AnsiZuQString(e.EinLinien));
    EditBemerkung->setText(AnsiZuQString(e.Bemerkung));
}

TEinstiegshinweisEingabe TListenEditorEinstiegshinweisDialog::Eingabe() const {
    TEinstiegshinweisEingabe e;
    e.Aktiv = CheckBoxAktiv->isChecked();
    // Gives -1 if the combo has no current item; the value goes to the Uebernehmen helper
    // unchanged.
    e.Ort = ComboBoxOrt->currentIndex();
    e.Haltestelle = QStringZuAnsi(EditHaltestelle->text());
    e.AusLinien = QStringZuAnsi(EditAusLinien->text());
    e.EinLinien = QStringZuAnsi(EditEinLinien->text());
    e.Bemerkung = QStringZuAnsi(EditBemerkung->text());
    return e;
}

bool TListenEditorEinstiegshinweisDialog::FelderUebernehmen() {
    auto* hinweis = dynamic_cast<TEinstiegshinweis*>(Datensatz.get());
    // A record of another class refuses the entry without a message, so OK keeps the dialog open.
    return hinweis && EinstiegshinweisEingabeUebernehmen(Eingabe(), *hinweis);
}

// ---- reversal of boarding hints ----

TListenEditorEinstiegshinweisUmdrehenDialog::TListenEditorEinstiegshinweisUmdrehenDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Umdrehen von Einstiegshinweisen",
                                   std::make_unique<TEinstiegshinweisUmdrehenRec>(), parent) {
    setObjectName(QStringLiteral("ListenEditorEinstiegshinweisUmdrehenDialog"));
    auto* layout = new QVBoxLayout(this);
    const char* erklaerung[] = {
        "Ein Einstiegshinweis (vorne oder hinten) wird umgedreht, wenn",
        "diese Linie diese Strecke befährt und dabei die markierte Haltestelle",
        "passiert (die markierten Haltestellen sind solche, an denen der Zug",
        "die Fahrtrichtung ändert).",
    };
    // Numbers the explanation labels 1 to 4 in display order, giving each a distinct object name.
    int nr = 1;
    for (const char* zeile : erklaerung) {
        auto* label = new QLabel(AnsiZuQString(zeile), this);
        label->setObjectName(QStringLiteral("LabelErklaerung%1").arg(nr++));
        layout->addWidget(label);
    }
    layout->addSpacing(6);
    auto* g = new QGridLayout;
    CheckBoxAktiv = Benannt(new QCheckBox(AnsiZuQString("&Aktiv"), this), "CheckBoxAktiv");
    g->addWidget(CheckBoxAktiv, 0, 0, 1, 2);
    EditLinie = Eingabefeld(this, "EditLinie");
    EditLinie->setMaximumWidth(120);
    g->addWidget(Beschriftung(this, "&Linie:", EditLinie), 1, 0);
    // Left-aligned so the line field keeps its 120-pixel maximum instead of filling the column.
    g->addWidget(EditLinie, 1, 1, Qt::AlignLeft);
    EditStrecke = Eingabefeld(this, "EditStrecke");
    g->addWidget(Beschriftung(this, "Strecke (&Haltestellen):", EditStrecke), 2, 0);
    g->addWidget(EditStrecke, 2, 1);
    g->setColumnStretch(1, 1);
    layout->addLayout(g);
    KnopfzeileAnfuegen(layout);
}

void TListenEditorEinstiegshinweisUmdrehenDialog::DatensatzAnzeigen() {
    const auto* regel = dynamic_cast<const TEinstiegshinweisUmdrehenRec*>(Datensatz.get());
    if (!regel) return;
    const TEinstiegshinweisUmdrehenEingabe e = EinstiegshinweisUmdrehenEingabeAnzeigen(*regel);
    CheckBoxAktiv->setChecked(e.Aktiv);
    EditLinie->setText(AnsiZuQString(e.Linie));
    EditStrecke->setText(AnsiZuQString(e.Strecke));
}

TEinstiegshinweisUmdrehenEingabe TListenEditorEinstiegshinweisUmdrehenDialog::Eingabe() const {
    // The brace order must follow the member order of TEinstiegshinweisUmdrehenEingabe: active
    // flag, line, stretch.
    return {CheckBoxAktiv->isChecked(), QStringZuAnsi(EditLinie->text()), QStringZuAnsi(EditStrecke->text())};
}

bool TListenEditorEinstiegshinweisUmdrehenDialog::FelderUebernehmen() {
    auto* regel = dynamic_cast<TEinstiegshinweisUmdrehenRec*>(Datensatz.get());
    // As in the boarding-hint dialog, a record of the wrong class refuses the entry silently.
    return regel && EinstiegshinweisUmdrehenEingabeUebernehmen(Eingabe(), *regel);
}

bool EinstiegshinweisDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                         int& navigation, bool mitNavigation) {
    // No preparation is passed, so only the copied record drives what the dialog shows.
    return ListenEditorDatensatzBearbeiten<TListenEditorEinstiegshinweisDialog>(editor, datensatz, nurAnsicht,
                                                                                navigation, mitNavigation);
}

bool EinstiegshinweisUmdrehenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                                 int& navigation, bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TListenEditorEinstiegshinweisUmdrehenDialog>(
        editor, datensatz, nurAnsicht, navigation, mitNavigation);
}
