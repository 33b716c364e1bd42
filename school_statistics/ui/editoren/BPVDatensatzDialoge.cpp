/*
 * Edits one record of the school, pupil or group-member lists in a modal dialog built on
 * TListenEditorDatensatzDialog. TBPVDatensatzDialog adds what the three dialogs share: keys and
 * tooltips for moving to the previous or next record, and a time box with arrow buttons. Each
 * dialog fills its boxes from Datensatz in DatensatzAnzeigen and writes them back in
 * FelderUebernehmen. The school and pupil dialogs convert through input structs with the
 * BPVDatensatzEingabe functions. The openers at the end all go through Ausfuehren, which passes a
 * setup step to ListenEditorDatensatzDialogAusfuehren and stores the dialog bounds after an
 * accepted edit.
 */
#include "school_statistics/ui/editoren/BPVDatensatzDialoge.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "school_statistics/editoren/BPVDatensatzEingabe.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "school_statistics/ui/editoren/BPVListenEditor.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/darstellung/LinienFarben.h"

namespace {

// Warning used by TBPVSchulenDialog::FelderUebernehmen when import checking is on and the name or
// stops differ from Referenz. OK keeps the change; any other answer keeps the dialog open.
constexpr const char* ImportFrage =
    "Sie haben Änderungen vorgenommen, die einen erneuten Import der Fahrplandaten zusammen mit den Schuldaten "
    "erfordern. Dies betrifft den Namen der Schule und die Anbindung an die Haltestellen. Während eine Änderung "
    "der Anbindung lediglich keine Wirkung hat, führt eine Änderung des Namens dazu, dass zu dieser Schule keine "
    "Verbindungen mehr berechnet werden können.\r\r"
    "Alternativ zu einem erneuten Datenimport können Sie auch die bereits importierten Schuldaten bearbeiten (im "
    "Haltestellen- bzw. Schuleingabedialog die entsprechende Schule wählen und auf den Bearbeiten-Button "
    "klicken).";

// With no base settings loaded, line colours count as on.
bool LinienfarbenAn() {
    return !::GrundEinstellungen || ::GrundEinstellungen->LinienfarbenVerwenden;
}

std::string Text(const QLineEdit* e) {
    return QStringZuAnsi(e->text());
}

void TextSetzen(QLineEdit* e, const std::string& text) {
    e->setText(AnsiZuQString(text));
}

// With no focus policy, Tab skips the box; the stop and member labels therefore use their "..."
// button as buddy.
QLineEdit* NurLesen(QLineEdit* e) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// This overload builds a button with a tooltip; the one-argument Knopf(mb...) calls below pick the
// message-box flag helper by their arguments.
QPushButton* Knopf(QWidget* eltern, const QString& name, const char* text, const char* hinweis) {
    QPushButton* k = Schaltflaeche(eltern, name, text);
    k->setToolTip(AnsiZuQString(hinweis));
    return k;
}

// A read-only line edit that reports double clicks (and, with klick, plain clicks).
class TWahlEdit : public QLineEdit {
public:
    // Makes itself read-only and unfocusable through NurLesen.
    TWahlEdit(QWidget* eltern, std::function<void()> wahl, bool klick)
        : QLineEdit(eltern), FWahl(std::move(wahl)), FKlick(klick) {
        NurLesen(this);
    }

protected:
    // A double click calls the handler whenever one is set and skips the base handling, so no word
    // gets selected.
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (FWahl) FWahl();
    }
    // With klick, a press calls the handler instead of placing the cursor; without it, the press
    // is handled as usual.
    void mousePressEvent(QMouseEvent* e) override {
        if (FKlick && FWahl)
            FWahl();
        else
            QLineEdit::mousePressEvent(e);
    }

private:
    std::function<void()> FWahl;
    bool FKlick;
};

// Colours the text by the place kind art when line colours are on, and black otherwise; for
// example, the pupil dialog passes the school category.
void NameFaerben(QLineEdit* e, int art) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, LinienfarbenAn() ? FarbeAlsQColor(OrtsartFarbe(art)) : QColor(Qt::black));
    e->setPalette(p);
}

// Returns the given placement field of the desktop settings, or null when there are none. With
// null, Ausfuehren neither reads nor stores a position.
TWindowData* Platz(TWindowData TDesktopEinstellungen::*feld) {
    return ::QuoradaEinstellungen ? &(::QuoradaEinstellungen->Desktop().*feld) : nullptr;
}

// The runner of the three: placement from the record (left and top above 0) or over the editor, the frame,
// the working copy, the modal show; on OK the placement is stored.
bool Ausfuehren(TBPVDatensatzDialog& dialog, QWidget* editor, TQDSRec& datensatz, bool mitNavigation,
                int& verlassen, TWindowData* platz, const std::function<void()>& vorbereiten) {
    const bool ok = ListenEditorDatensatzDialogAusfuehren(dialog, editor, datensatz, false, verlassen, mitNavigation,
                                                          [&] {
                                                              // Both left and top must be above 0, so a stored
                                                              // position with either edge at 0 is not applied.
                                                              if (platz && platz->GetBounds().Left > 0 &&
                                                                  platz->GetBounds().Top > 0)
                                                                  dialog.move(platz->GetBounds().Left,
                                                                              platz->GetBounds().Top);
                                                              // Title and tooltips are set before the caller's own
                                                              // setup step runs.
                                                              dialog.RahmenSetzen();
                                                              if (vorbereiten) vorbereiten();
                                                          });
    if (ok && platz) {
        const QRect r = FormGrenzenRechteck(&dialog);
        // Right and bottom are stored as left plus width and top plus height. For example, a 400
        // by 300 dialog at 100,50 is stored as 100,50,500,350.
        platz->SetBounds({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    }
    return ok;
}

}  // namespace

// ---- the shared part ----

TBPVDatensatzDialog::TBPVDatensatzDialog(const std::string& titel, std::unique_ptr<TQDSRec> datensatz,
                                         QWidget* owner)
    : TListenEditorDatensatzDialog(titel, std::move(datensatz), owner) {
    ButtonVoriger->setObjectName(QStringLiteral("BitBtnPrior"));
    ButtonNaechster->setObjectName(QStringLiteral("BitBtnNext"));
    // Ctrl+I clicks the next button, Ctrl+U the previous one, when it is shown and enabled; both keys
    // are consumed either way.
    for (const auto& [taste, knopf] : {std::pair{Qt::Key_I, ButtonNaechster}, std::pair{Qt::Key_U, ButtonVoriger}}) {
        // The button is copied into k because the handler captures it by value, and a lambda
        // cannot capture a structured binding before C++20.
        auto* kurz = new QShortcut(QKeySequence(Qt::CTRL | taste), this);
        QPushButton* k = knopf;
        connect(kurz, &QShortcut::activated, this, [k] {
            if (k->isVisible() && k->isEnabled()) k->click();
        });
    }
}

// Run from Ausfuehren's setup step. The title comes from Titel, given to the base in the
// constructor, and the tooltips name the keys set up there.
void TBPVDatensatzDialog::RahmenSetzen() {
    setWindowTitle(AnsiZuQString(Titel));
    ButtonVoriger->setToolTip(AnsiZuQString("Übernehmen und vorangehenden Datensatz bearbeiten (Strg+U)"));
    ButtonNaechster->setToolTip(AnsiZuQString("Übernehmen und nächsten Datensatz bearbeiten (Strg+I)"));
}

// Handles the same two keys for key presses that reach the dialog. isVisibleTo checks visibility
// relative to this dialog. The event is accepted even when nothing is clicked, so the base class
// never receives these keys.
void TBPVDatensatzDialog::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) && (event->key() == Qt::Key_I || event->key() == Qt::Key_U)) {
        QPushButton* knopf = event->key() == Qt::Key_I ? ButtonNaechster : ButtonVoriger;
        if (knopf->isVisibleTo(this) && knopf->isEnabled()) knopf->click();
        event->accept();
        return;
    }
    TListenEditorDatensatzDialog::keyPressEvent(event);
}

// Builds a time box with up and down arrows inside a container widget. The box is returned through
// edit, and the container is what the caller adds to the grid, while the labels use the box as
// buddy.
QWidget* TBPVDatensatzDialog::ZeitFeld(QLineEdit*& edit, const char* name) {
    auto* feld = new QWidget(this);
    auto* zeile = new QHBoxLayout(feld);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(1);
    edit = Benannt(new QLineEdit(feld), name);
    edit->setFixedWidth(64);
    QLineEdit* e = edit;
    auto* pfeile = new QVBoxLayout;
    pfeile->setSpacing(0);
    for (const int richtung : {1, -1}) {
        auto* k = new QToolButton(feld);
        // The arrow names add "Auf" or "Ab" to the box name, for example EditEnde1Auf and
        // EditEnde1Ab.
        k->setObjectName(QString::fromLatin1(name) + (richtung > 0 ? QStringLiteral("Auf") : QStringLiteral("Ab")));
        k->setArrowType(richtung > 0 ? Qt::UpArrow : Qt::DownArrow);
        k->setFixedSize(16, 11);
        // Each arrow replaces the text with BPVZeitPfeil's result for direction +1 or -1; the box
        // pointer is captured by value.
        connect(k, &QToolButton::clicked, this, [e, richtung] {
            e->setText(AnsiZuQString(BPVZeitPfeil(QStringZuAnsi(e->text()), richtung)));
        });
        pfeile->addWidget(k);
    }
    zeile->addWidget(edit);
    zeile->addLayout(pfeile);
    zeile->addStretch();
    return feld;
}

// ---- school ----

TBPVSchulenDialog::TBPVSchulenDialog(QWidget* owner)
    : TBPVDatensatzDialog("Schule", std::make_unique<TBPVSchule>(), owner), Referenz(std::make_unique<TBPVSchule>()) {
    // Referenz is a second school record, filled by the setup step in SchuleBearbeiten, that
    // FelderUebernehmen compares against.
    setObjectName(QStringLiteral("BPVSchulenDialog"));
    auto* layout = new QVBoxLayout(this);

    auto* schule = new QGroupBox(AnsiZuQString("Schule"), this);
    auto* g1 = new QGridLayout(schule);
    EditName = Benannt(new QLineEdit(schule), "EditName");
    EditOrt = Benannt(new QLineEdit(schule), "EditOrt");
    EditPuffer = Benannt(new QSpinBox(schule), "EditPuffer");
    // Buffer minutes are limited to 0 to 180, the same range used for each stop's walking minutes.
    EditPuffer->setRange(0, 180);
    CheckBoxAktiv = Benannt(new QCheckBox(AnsiZuQString("Für Auswertung a&ktiv"), schule), "CheckBoxAktiv");
    auto beschriftet = [](QGridLayout* g, int zeile, int spalte, const char* text, QWidget* feld) {
        auto* l = new QLabel(AnsiZuQString(text));
        l->setBuddy(feld);
        g->addWidget(l, zeile, spalte);
    };
    beschriftet(g1, 0, 0, "&Name:", EditName);
    g1->addWidget(EditName, 0, 1, 1, 3);
    beschriftet(g1, 1, 0, "&Ort:", EditOrt);
    g1->addWidget(EditOrt, 1, 1, 1, 3);
    beschriftet(g1, 2, 0, "&Pufferzeit:", EditPuffer);
    g1->addWidget(EditPuffer, 2, 1);
    g1->addWidget(new QLabel(AnsiZuQString("Minuten")), 2, 2);
    g1->addWidget(CheckBoxAktiv, 2, 3);
    layout->addWidget(schule);

    auto* anbindung = new QGroupBox(AnsiZuQString("Anbindung"), this);
    auto* g2 = new QGridLayout(anbindung);
    // Column heading above the six ASS number boxes in column 4.
    g2->addWidget(new QLabel(AnsiZuQString("ASS-Nr.:")), 0, 4);
    static const char* const titel[6] = {"1. &Haltestelle:", "2. H&altestelle:", "3. Ha&ltestelle:",
                                         "4. Haltestelle:",  "5. Haltestelle:",  "6. Haltestelle:"};
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QString n = QString::number(k + 1);
        // Stop names open the picker on double click only; the row index k is captured, so
        // StopWaehlen knows which of the six rows to fill.
        EditHSt[i] = new TWahlEdit(anbindung, [this, k] { StopWaehlen(k); }, false);
        EditHSt[i]->setObjectName(QStringLiteral("EditHSt") + n);
        EditHSt[i]->setMinimumWidth(220);
        BitBtnHSt[i] = Knopf(anbindung, QStringLiteral("BitBtnHSt") + n, "...", "Haltestelle ändern");
        BitBtnHStLoschen[i] = Knopf(anbindung, QStringLiteral("BitBtnHSt") + n + QStringLiteral("Loschen"), "X",
                                    "Haltestelle löschen");
        EditHStASSNr[i] = new QLineEdit(anbindung);
        EditHStASSNr[i]->setObjectName(QStringLiteral("EditHStASSNr") + n);
        EditHStASSNr[i]->setFixedWidth(64);
        EditMin[i] = new QSpinBox(anbindung);
        EditMin[i]->setObjectName(QStringLiteral("EditMin") + n);
        EditMin[i]->setRange(0, 180);
        // The label's buddy is the "..." button because the name box takes no focus, so the
        // mnemonics of the first three rows go to the button.
        beschriftet(g2, k + 1, 0, titel[k], BitBtnHSt[i]);
        g2->addWidget(EditHSt[i], k + 1, 1);
        g2->addWidget(BitBtnHSt[i], k + 1, 2);
        g2->addWidget(BitBtnHStLoschen[i], k + 1, 3);
        g2->addWidget(EditHStASSNr[i], k + 1, 4);
        g2->addWidget(EditMin[i], k + 1, 5);
        g2->addWidget(new QLabel(AnsiZuQString("Min.")), k + 1, 6);
        connect(BitBtnHSt[i], &QPushButton::clicked, this, [this, k] { StopWaehlen(k); });
        connect(BitBtnHStLoschen[i], &QPushButton::clicked, this, [this, k] { StopLoeschen(k); });
    }
    LabelImportHinweis1 = Benannt(
        new QLabel(AnsiZuQString("Diese Angaben werden nur beim Import von Fahrplandaten eingelesen und"), anbindung),
        "LabelImportHinweis1");
    LabelImportHinweis2 =
        Benannt(new QLabel(AnsiZuQString("sind dann Bestandteil der Quorada-Fahrplandaten."), anbindung),
                "LabelImportHinweis2");
    // The two hint lines turn dark red only when line colours are on.
    if (LinienfarbenAn())
        for (QLabel* l : {LabelImportHinweis1, LabelImportHinweis2}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
            l->setPalette(p);
        }
    // Rows 7 and 8 sit below the six stop rows and span all seven columns.
    g2->addWidget(LabelImportHinweis1, 7, 0, 1, 7);
    g2->addWidget(LabelImportHinweis2, 8, 0, 1, 7);
    layout->addWidget(anbindung);

    auto* zeiten = new QGroupBox(AnsiZuQString("Schulzeiten"), this);
    auto* g3 = new QGridLayout(zeiten);
    QWidget* anfang = ZeitFeld(EditAnfang1, "EditAnfang1");
    // The label's buddy is the box itself, while the container with the arrows goes into the grid.
    beschriftet(g3, 0, 0, "Schul&beginn:", EditAnfang1);
    g3->addWidget(anfang, 0, 1);
    QWidget* ende1 = ZeitFeld(EditEnde1, "EditEnde1");
    beschriftet(g3, 1, 0, "Schul&ende:", EditEnde1);
    g3->addWidget(ende1, 1, 1);
    // Ende2 and Ende3 sit without labels in columns 2 and 3 of the end row.
    g3->addWidget(ZeitFeld(EditEnde2, "EditEnde2"), 1, 2);
    g3->addWidget(ZeitFeld(EditEnde3, "EditEnde3"), 1, 3);
    g3->addWidget(new QLabel(AnsiZuQString("Text aus Eingabefeld löschen, um eine Uhrzeit zu löschen.")), 2, 0, 1, 4);
    layout->addWidget(zeiten);
    KnopfzeileAnfuegen(layout);
}

TBPVSchulenDialog::~TBPVSchulenDialog() = default;

void TBPVSchulenDialog::DatensatzAnzeigen() {
    // The cast relies on Datensatz holding a TBPVSchule, as created in the constructor.
    const auto& s = static_cast<const TBPVSchule&>(*Datensatz);
    const TBPVSchuleEingabe e = BPVSchuleEingabeAnzeigen(s);
    CheckBoxAktiv->setChecked(e.Aktiv);
    TextSetzen(EditName, e.Name);
    TextSetzen(EditOrt, e.Ort);
    EditPuffer->setValue(e.Puffer);
    for (std::size_t k = 0; k < 6; ++k) {
        TextSetzen(EditHSt[k], e.HstName[k]);
        TextSetzen(EditHStASSNr[k], e.HstASS[k]);
        EditMin[k]->setValue(e.Gehmin[k]);
    }
    TextSetzen(EditAnfang1, e.Anfang1);
    TextSetzen(EditEnde1, e.Ende1);
    TextSetzen(EditEnde2, e.Ende2);
    TextSetzen(EditEnde3, e.Ende3);
}

void TBPVSchulenDialog::StopWaehlen(int k) {
    // The picker offers only kind 1; the kind returned in art is not used here.
    std::array<bool, 10> arten{};
    arten[1] = true;
    std::string name;
    int art = 0;
    // For example, k=0 gives the title "1. Haltestelle wählen". Only the name box changes; the ASS
    // number and minutes stay as they are.
    if (BPVOrtWaehlen(this, std::to_string(k + 1) + ". Haltestelle wählen", arten, name, art))
        TextSetzen(EditHSt[static_cast<std::size_t>(k)], name);
}

// Clears the name and sets the minutes to 0, but leaves the row's ASS number box as it is.
void TBPVSchulenDialog::StopLoeschen(int k) {
    EditHSt[static_cast<std::size_t>(k)]->clear();
    EditMin[static_cast<std::size_t>(k)]->setValue(0);
}

bool TBPVSchulenDialog::FelderUebernehmen() {
    TBPVSchuleEingabe e;
    e.Aktiv = CheckBoxAktiv->isChecked();
    e.Name = Text(EditName);
    e.Ort = Text(EditOrt);
    e.Puffer = EditPuffer->value();
    for (std::size_t k = 0; k < 6; ++k) {
        e.HstName[k] = Text(EditHSt[k]);
        e.HstASS[k] = Text(EditHStASSNr[k]);
        e.Gehmin[k] = EditMin[k]->value();
    }
    e.Anfang1 = Text(EditAnfang1);
    e.Ende1 = Text(EditEnde1);
    e.Ende2 = Text(EditEnde2);
    e.Ende3 = Text(EditEnde3);
    // Works on a copy of Datensatz, so a failed conversion or a cancelled warning leaves the
    // record as it was.
    TBPVSchule neu;
    neu.Assign(*Datensatz);
    if (!BPVSchuleEingabeUebernehmen(e, neu)) return false;
    // Asks only when Importfrage is set and the name or stops differ from Referenz; any answer
    // other than OK keeps the dialog open.
    if (Importfrage && neu.NameOderHaltestellenVerschieden(*Referenz) &&
        MyMessageDlg(ImportFrage, mdWarnung, ::Knopf(mbOK) | ::Knopf(mbAbbrechen), 0) != mrOk)
        return false;
    // Reached only after both the conversion and the warning passed.
    Datensatz->Assign(neu);
    return true;
}

// ---- pupil ----

TBPVSchulerDialog::TBPVSchulerDialog(QWidget* owner)
    : TBPVDatensatzDialog("Schüler", std::make_unique<TBPVSchulerRec>(), owner) {
    setObjectName(QStringLiteral("BPVSchulerDialog"));
    auto* layout = new QVBoxLayout(this);
    auto beschriftet = [](QGridLayout* g, int zeile, const char* text, QWidget* feld) {
        auto* l = new QLabel(AnsiZuQString(text));
        l->setBuddy(feld);
        g->addWidget(l, zeile, 0);
    };
    auto* schueler = new QGroupBox(AnsiZuQString("Schüler"), this);
    auto* g1 = new QGridLayout(schueler);
    EditName = Benannt(new QLineEdit(schueler), "EditName");
    EditWohnort = Benannt(new QLineEdit(schueler), "EditWohnort");
    // Unlike the school's stop rows, the pupil's stop and school boxes also open their picker on a
    // single click (klick is true).
    EditHSt = Benannt(new TWahlEdit(schueler, [this] { HaltestelleWaehlen(); }, true), "EditHSt");
    EditHSt->setMinimumWidth(240);
    BitBtnHSt = Knopf(schueler, QStringLiteral("BitBtnHSt"), "...", "Haltestelle ändern");
    BitBtnHStLoschen = Knopf(schueler, QStringLiteral("BitBtnHStLoschen"), "X", "Haltestelle löschen");
    EditHStASSNr = Benannt(new QLineEdit(schueler), "EditHStASSNr");
    EditHStASSNr->setFixedWidth(64);
    beschriftet(g1, 0, "&Name:", EditName);
    g1->addWidget(EditName, 0, 1, 1, 3);
    beschriftet(g1, 1, "&Wohnort:", EditWohnort);
    g1->addWidget(EditWohnort, 1, 1, 1, 3);
    beschriftet(g1, 2, "&Haltestelle:", BitBtnHSt);
    g1->addWidget(EditHSt, 2, 1);
    g1->addWidget(BitBtnHSt, 2, 2);
    g1->addWidget(BitBtnHStLoschen, 2, 3);
    beschriftet(g1, 3, "&ASS-Nr.:", EditHStASSNr);
    g1->addWidget(EditHStASSNr, 3, 1, Qt::AlignLeft);
    layout->addWidget(schueler);

    auto* schule = new QGroupBox(AnsiZuQString("Schule"), this);
    auto* g2 = new QGridLayout(schule);
    EditSchule = Benannt(new TWahlEdit(schule, [this] { SchuleWaehlen(); }, true), "EditSchule");
    // When line colours are on, the school name shows in the school category's colour.
    if (LinienfarbenAn()) NameFaerben(EditSchule, TBPVGruppenMitglied::KategorieSchule);
    BitBtnSchule = Knopf(schule, QStringLiteral("BitBtnSchule"), "...", "Schule ändern");
    BitBtnSchuleLoschen = Knopf(schule, QStringLiteral("BitBtnSchuleLoschen"), "X", "Schule löschen");
    beschriftet(g2, 0, "&Schule:", BitBtnSchule);
    g2->addWidget(EditSchule, 0, 1);
    g2->addWidget(BitBtnSchule, 0, 2);
    g2->addWidget(BitBtnSchuleLoschen, 0, 3);
    QWidget* anfang = ZeitFeld(EditAnfang, "EditAnfang");
    beschriftet(g2, 1, "Schul&beginn:", EditAnfang);
    g2->addWidget(anfang, 1, 1);
    QWidget* ende = ZeitFeld(EditEnde, "EditEnde");
    beschriftet(g2, 2, "Schul&ende:", EditEnde);
    g2->addWidget(ende, 2, 1);
    g2->addWidget(new QLabel(AnsiZuQString("(Individuelle Schulzeiten, falls keine in der Schulliste eingetragen)")),
                  3, 0, 1, 4);
    layout->addWidget(schule);
    KnopfzeileAnfuegen(layout);
    connect(BitBtnHSt, &QPushButton::clicked, this, [this] { HaltestelleWaehlen(); });
    connect(BitBtnSchule, &QPushButton::clicked, this, [this] { SchuleWaehlen(); });
    // The X buttons clear only the name boxes; the ASS number box stays as it is.
    connect(BitBtnHStLoschen, &QPushButton::clicked, this, [this] { EditHSt->clear(); });
    connect(BitBtnSchuleLoschen, &QPushButton::clicked, this, [this] { EditSchule->clear(); });
}

void TBPVSchulerDialog::DatensatzAnzeigen() {
    // The cast relies on Datensatz holding a TBPVSchulerRec, as created in the constructor.
    const TBPVSchulerEingabe e = BPVSchulerEingabeAnzeigen(static_cast<const TBPVSchulerRec&>(*Datensatz));
    TextSetzen(EditName, e.Name);
    TextSetzen(EditWohnort, e.Wohnort);
    TextSetzen(EditHSt, e.Hst);
    TextSetzen(EditHStASSNr, e.ASS);
    TextSetzen(EditSchule, e.Schule);
    TextSetzen(EditAnfang, e.Anfang);
    TextSetzen(EditEnde, e.Ende);
}

void TBPVSchulerDialog::HaltestelleWaehlen() {
    std::array<bool, 10> arten{};
    arten[1] = true;
    std::string name;
    int art = 0;
    if (BPVOrtWaehlen(this, "Haltestelle wählen", arten, name, art)) TextSetzen(EditHSt, name);
}

void TBPVSchulerDialog::SchuleWaehlen() {
    std::array<bool, 10> arten{};
    // The picker offers only kind 7.
    arten[7] = true;
    std::string name;
    int art = 0;
    if (BPVOrtWaehlen(this, "Schule wählen", arten, name, art)) TextSetzen(EditSchule, name);
}

bool TBPVSchulerDialog::FelderUebernehmen() {
    // This is aggregate initialisation, so the order must follow the fields of TBPVSchulerEingabe:
    // name, residence, stop, ASS number, school, begin, end. This is the same order that
    // DatensatzAnzeigen reads.
    const TBPVSchulerEingabe e{Text(EditName),   Text(EditWohnort), Text(EditHSt), Text(EditHStASSNr),
                               Text(EditSchule), Text(EditAnfang),  Text(EditEnde)};
    // Writes straight into Datensatz; the result of the conversion decides whether the dialog
    // accepts.
    return BPVSchulerEingabeUebernehmen(e, static_cast<TBPVSchulerRec&>(*Datensatz));
}

// ---- group row ----

TBPVGruppenMitgliedDialog::TBPVGruppenMitgliedDialog(QWidget* owner)
    : TBPVDatensatzDialog("Gruppenmitglied", std::make_unique<TBPVGruppenMitglied>(), owner) {
    setObjectName(QStringLiteral("BPVGruppenMitgliedDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(AnsiZuQString("Gruppe"), this);
    auto* g1 = new QGridLayout(gruppe);
    EditGruppe = Benannt(new QLineEdit(gruppe), "EditGruppe");
    auto* l1 = new QLabel(AnsiZuQString("&Gruppe:"));
    l1->setBuddy(EditGruppe);
    g1->addWidget(l1, 0, 0);
    g1->addWidget(EditGruppe, 0, 1);
    layout->addWidget(gruppe);
    auto* mitglied = new QGroupBox(AnsiZuQString("Mitglied"), this);
    auto* g2 = new QGridLayout(mitglied);
    // The member name opens the picker on double click only.
    EditMitgliedName = Benannt(new TWahlEdit(mitglied, [this] { MitgliedWaehlen(); }, false), "EditMitgliedName");
    EditMitgliedName->setMinimumWidth(240);
    BitBtnMitgliedName = Knopf(mitglied, QStringLiteral("BitBtnMitgliedName"), "...", "Gruppenmitglied ändern");
    ComboBoxMitgliedKat = Benannt(new QComboBox(mitglied), "ComboBoxMitgliedKat");
    // Each item carries its category as data, but the code maps only the position, both ways,
    // through BPVMitgliedKategoriePosition and BPVMitgliedKategorieVonPosition.
    for (const int kat : BPVMitgliedKategorien) ComboBoxMitgliedKat->addItem(AnsiZuQString(BPVMitgliedKategorieText(kat)), kat);
    auto* l2 = new QLabel(AnsiZuQString("&Name:"));
    l2->setBuddy(BitBtnMitgliedName);
    auto* l3 = new QLabel(AnsiZuQString("&Kategorie:"));
    l3->setBuddy(ComboBoxMitgliedKat);
    g2->addWidget(l2, 0, 0);
    g2->addWidget(EditMitgliedName, 0, 1);
    g2->addWidget(BitBtnMitgliedName, 0, 2);
    g2->addWidget(l3, 1, 0);
    g2->addWidget(ComboBoxMitgliedKat, 1, 1, Qt::AlignLeft);
    layout->addWidget(mitglied);
    KnopfzeileAnfuegen(layout);
    connect(BitBtnMitgliedName, &QPushButton::clicked, this, [this] { MitgliedWaehlen(); });
}

void TBPVGruppenMitgliedDialog::DatensatzAnzeigen() {
    const auto& g = static_cast<const TBPVGruppenMitglied&>(*Datensatz);
    TextSetzen(EditGruppe, g.Gruppe);
    TextSetzen(EditMitgliedName, g.Mitglied);
    // The name is coloured by the stored category.
    ComboBoxMitgliedKat->setCurrentIndex(BPVMitgliedKategoriePosition(g.MitgliedKat));
    NameFaerben(EditMitgliedName, g.MitgliedKat);
}

void TBPVGruppenMitgliedDialog::MitgliedWaehlen() {
    std::array<bool, 10> arten{};
    // Offers both kinds that the stop and school pickers use; the picked kind then sets the
    // category box and the colour.
    arten[1] = arten[7] = true;
    std::string name;
    int art = 0;
    // On cancel the name, category and colour stay unchanged.
    if (!BPVOrtWaehlen(this, "Haltestelle oder Schule wählen", arten, name, art)) return;
    TextSetzen(EditMitgliedName, name);
    ComboBoxMitgliedKat->setCurrentIndex(BPVMitgliedKategoriePosition(art));
    NameFaerben(EditMitgliedName, art);
}

bool TBPVGruppenMitgliedDialog::FelderUebernehmen() {
    auto& g = static_cast<TBPVGruppenMitglied&>(*Datensatz);
    g.Gruppe = Text(EditGruppe);
    g.Mitglied = Text(EditMitgliedName);
    // The category comes from the combo box position, so a manual change there wins over the last
    // pick; this dialog always accepts.
    g.MitgliedKat = BPVMitgliedKategorieVonPosition(ComboBoxMitgliedKat->currentIndex());
    return true;
}

// ---- openers ----

bool SchuleBearbeiten(QWidget* editor, TBPVSchule& schule, bool mitNavigation, bool importfrage, int& verlassen) {
    TBPVSchulenDialog dialog(editor);
    // The setup step passes the import flag and copies the caller's school into Referenz, the
    // baseline for the name-or-stops check.
    return Ausfuehren(dialog, editor, schule, mitNavigation, verlassen,
                      Platz(&TDesktopEinstellungen::BPVSchulenDialogFormData), [&] {
                          dialog.Importfrage = importfrage;
                          dialog.Referenz->Assign(schule);
                      });
}

bool SchulerBearbeiten(QWidget* editor, TBPVSchulerRec& schuler, bool mitNavigation, int& verlassen) {
    TBPVSchulerDialog dialog(editor);
    // No extra setup is needed; the empty function is skipped by the check on vorbereiten in
    // Ausfuehren.
    return Ausfuehren(dialog, editor, schuler, mitNavigation, verlassen,
                      Platz(&TDesktopEinstellungen::BPVSchulerDialogFormData), {});
}

bool GruppenMitgliedBearbeiten(QWidget* editor, TBPVGruppenMitglied& mitglied, bool mitNavigation, int& verlassen) {
    TBPVGruppenMitgliedDialog dialog(editor);
    return Ausfuehren(dialog, editor, mitglied, mitNavigation, verlassen,
                      Platz(&TDesktopEinstellungen::BPVGruppenDialogFormData), {});
}
