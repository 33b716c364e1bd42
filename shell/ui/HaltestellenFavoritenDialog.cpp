/*
 * Provides two modal dialogs for favourite stops: a list dialog that works on a copy of the
 * favourites, and a dialog for a single favourite's stop, "über" stop, description and menu style.
 * FavoritenBearbeiten loads the copy into the list dialog and writes it back only on OK. Adding,
 * and editing a row, both go through FavoritBearbeiten; editing passes through
 * BlaetterndBearbeiten, which can step to the previous or next row using the step the single
 * dialog returns. Stop names and stop checks use the shared HStWahlUmgebung.Haltestellen; when it
 * is null, names stay empty and the checks are skipped. Both dialogs are shown through
 * ModalAusfuehren rather than exec.
 */
#include "shell/ui/HaltestellenFavoritenDialog.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/Favoriten.h"
#include "shell/HStWahlUmgebung.h"
#include "shell/ui/BlaetterndBearbeiten.h"
#include "shell/ui/HaltestellenDialog.h"
#include "timetable/Haltestellen.h"

namespace {

// The object name lets code and tests find the button by name. The caption is converted from an
// ANSI string.
QPushButton* Schaltflaeche(QWidget* eltern, const QString& name, const std::string& text) {
    auto* b = new QPushButton(AnsiZuQString(text), eltern);
    b->setObjectName(name);
    return b;
}

// Runs the dialog through the modal seam and returns its result code, which callers compare with
// mrOk.
int ModalZeigen(QDialog* dialog) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = dialog;
    return ModalAusfuehren(anfrage);
}

// Without a loaded stop table the menu text is empty, so list rows and the removal question then
// show no name.
std::string MenuText(const TMeineHaltestelle& f) {
    return HStWahlUmgebung.Haltestellen ? FavoritMenuText(f, *HStWahlUmgebung.Haltestellen) : std::string();
}

}  // namespace

// ---- one favourite ----

THaltestellenFavoritDialog::THaltestellenFavoritDialog(bool mitBlaettern, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HaltestellenFavoritDialog"));
    setWindowTitle(AnsiZuQString("Haltestellen-Favorit"));
    auto* haupt = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Builds one form row: a read-only edit for the stop name and a change button. Returns both so
    // the caller can keep the edit and connect the button. The edits are read-only because the
    // stop number changes only through the button.
    auto feld = [&](const char* name, const std::string& text, const char* knopfName) {
        auto* zeile = new QHBoxLayout;
        auto* e = new QLineEdit(this);
        e->setObjectName(AnsiZuQString(name));
        e->setReadOnly(true);
        e->setMinimumWidth(240);
        zeile->addWidget(e, 1);
        auto* b = Schaltflaeche(this, AnsiZuQString(knopfName), "Haltestelle ändern");
        zeile->addWidget(b);
        form->addRow(AnsiZuQString(text), zeile);
        return std::pair{e, b};
    };
    auto [hst, hstKnopf] = feld("EditHSt", "Haltestelle:", "ButtonHStAendern");
    auto [uber, uberKnopf] = feld("EditUberHSt", "\"Über\"-Haltestelle:", "ButtonUberHStAendern");
    EditHSt = hst;
    EditUberHSt = uber;
    EditBeschreibung = new QLineEdit(this);
    EditBeschreibung->setObjectName(QStringLiteral("EditBeschreibung"));
    form->addRow(AnsiZuQString("&Beschreibung:"), EditBeschreibung);
    haupt->addLayout(form);
    auto* darstellung = new QGroupBox(AnsiZuQString("Darstellung im Menü"), this);
    darstellung->setObjectName(QStringLiteral("PanelDarstellung"));
    auto* radios = new QVBoxLayout(darstellung);
    // Each radio's index is the Darstellung value 0..3 that Anzeigen checks and Uebernehmen reads
    // back.
    const char* const texte[4] = {"Nur H&altestelle", "Nur B&eschreibung", "Ha&ltestelle (Beschreibung)",
                                  "Be&schreibung (Haltestelle)"};
    for (std::size_t i = 0; i < 4; ++i) {
        RadioDarstellung[i] = new QRadioButton(AnsiZuQString(texte[i]), darstellung);
        radios->addWidget(RadioDarstellung[i]);
    }
    haupt->addWidget(darstellung);
    auto* knoepfe = new QHBoxLayout;
    ButtonVorige = Schaltflaeche(this, QStringLiteral("ButtonVorige"), "<");
    ButtonVorige->setToolTip(AnsiZuQString("Übernehmen und vorangehenden Datensatz bearbeiten."));
    ButtonNaechste = Schaltflaeche(this, QStringLiteral("ButtonNaechste"), ">");
    ButtonNaechste->setToolTip(AnsiZuQString("Übernehmen und nächsten Datensatz bearbeiten."));
    // The step buttons are shown only when editing from the list (mitBlaettern true); adding a
    // favourite passes false.
    ButtonVorige->setVisible(mitBlaettern);
    ButtonNaechste->setVisible(mitBlaettern);
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "Abbrechen");
    knoepfe->addWidget(ButtonVorige);
    knoepfe->addWidget(ButtonNaechste);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    haupt->addLayout(knoepfe);
    // The stop choice starts at the current number. A result of zero or less leaves the number as
    // it was, and the names are refreshed either way.
    connect(hstKnopf, &QPushButton::clicked, this, [this] {
        const std::int32_t nr = HaltestelleWahlen(this, Favorit.Nummer, true);
        if (nr > 0) Favorit.Nummer = nr;
        NamenZeigen();
    });
    connect(uberKnopf, &QPushButton::clicked, this, [this] {
        const std::int32_t nr = HaltestelleWahlen(this, Favorit.UberNummer, true);
        if (nr > 0) Favorit.UberNummer = nr;
        NamenZeigen();
    });
    // OK and both step buttons go through the same checks in Uebernehmen and differ only in the
    // step they leave behind; only Abbrechen closes without checks.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Uebernehmen(0); });
    connect(ButtonVorige, &QPushButton::clicked, this, [this] { Uebernehmen(1); });
    connect(ButtonNaechste, &QPushButton::clicked, this, [this] { Uebernehmen(2); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// A number of zero or less, or no stop table, gives an empty field; for example, an UberNummer of
// 0 (no "über" stop) shows blank.
void THaltestellenFavoritDialog::NamenZeigen() {
    const THaltestellen* h = HStWahlUmgebung.Haltestellen;
    EditHSt->setText(h && Favorit.Nummer > 0 ? AnsiZuQString(h->GetName(Favorit.Nummer)) : QString());
    EditUberHSt->setText(h && Favorit.UberNummer > 0 ? AnsiZuQString(h->GetName(Favorit.UberNummer))
                                                     : QString());
}

// A Darstellung outside 0..3 leaves every radio unchecked, and Uebernehmen then stores 0.
void THaltestellenFavoritDialog::Anzeigen(const TMeineHaltestelle& f) {
    Favorit.Assign(f);
    NamenZeigen();
    EditBeschreibung->setText(AnsiZuQString(f.Beschreibung));
    for (std::size_t i = 0; i < 4; ++i) RadioDarstellung[i]->setChecked(static_cast<int>(i) == f.Darstellung);
}

void THaltestellenFavoritDialog::Uebernehmen(int schritt) {
    // The fields go into Favorit before the checks, so a failed check keeps the edits and leaves
    // the dialog open for correction.
    Favorit.Beschreibung = QStringZuAnsi(EditBeschreibung->text());
    Favorit.Darstellung = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (RadioDarstellung[i]->isChecked()) Favorit.Darstellung = static_cast<int>(i);
    const THaltestellen* h = HStWahlUmgebung.Haltestellen;
    // The main stop is required, while an "über" stop of zero or less counts as none and passes.
    if (Favorit.Nummer <= 0) {
        MyMessageDlg("Sie haben keine Haltestelle gewählt.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    // Without a stop table only the "no stop chosen" check applies.
    if (h && !h->IstEchteHaltestelle(Favorit.Nummer)) {
        MyMessageDlg("\"" + h->GetName(Favorit.Nummer) + "\" ist keine Haltestelle.", mdFehler, Knopf(mbOK),
                     0);
        return;
    }
    if (h && Favorit.UberNummer > 0 && !h->IstEchteHaltestelle(Favorit.UberNummer)) {
        MyMessageDlg("\"" + h->GetName(Favorit.UberNummer) + "\" ist keine Haltestelle.", mdFehler,
                     Knopf(mbOK), 0);
        return;
    }
    // Schritt is set only after every check has passed, just before the dialog closes with OK.
    Schritt = schritt;
    done(mrOk);
}

// schritt is reset first so that a cancel reports 0. The favourite is written back only on OK and
// is left untouched otherwise.
bool FavoritBearbeiten(QWidget* owner, TMeineHaltestelle& favorit, bool mitBlaettern, int& schritt) {
    schritt = 0;
    THaltestellenFavoritDialog dialog(mitBlaettern, owner);
    FormPositionieren(&dialog, owner, 1);
    dialog.Anzeigen(favorit);
    if (ModalZeigen(&dialog) != mrOk) return false;
    favorit.Assign(dialog.Favorit);
    schritt = dialog.Schritt;
    return true;
}

// ---- the list ----

THaltestellenFavoritenDialog::THaltestellenFavoritenDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HaltestellenFavoritenDialog"));
    setWindowTitle(AnsiZuQString("Haltestellen-Favoriten"));
    auto* haupt = new QHBoxLayout(this);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setMinimumSize(340, 260);
    haupt->addWidget(ListBox, 1);
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(rechts);
    ButtonHinzufugen = Schaltflaeche(this, QStringLiteral("ButtonHinzufugen"), "&Hinzufügen...");
    ButtonBearbeiten = Schaltflaeche(this, QStringLiteral("ButtonBearbeiten"), "&Bearbeiten...");
    ButtonEntfernen = Schaltflaeche(this, QStringLiteral("ButtonEntfernen"), "&Entfernen");
    BitBtnNachOben = Schaltflaeche(this, QStringLiteral("BitBtnNachOben"), "Nach oben verschieben");
    BitBtnNachUnten = Schaltflaeche(this, QStringLiteral("BitBtnNachUnten"), "Nach unten verschieben");
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "Abbrechen");
    for (QPushButton* b :
         {ButtonHinzufugen, ButtonBearbeiten, ButtonEntfernen, BitBtnNachOben, BitBtnNachUnten})
        rechts->addWidget(b);
    rechts->addStretch(1);
    rechts->addWidget(ButtonOK);
    rechts->addWidget(ButtonAbbrechen);
    connect(ButtonHinzufugen, &QPushButton::clicked, this,
            &THaltestellenFavoritenDialog::ButtonHinzufugenClick);
    connect(ButtonBearbeiten, &QPushButton::clicked, this,
            &THaltestellenFavoritenDialog::ButtonBearbeitenClick);
    // A double click on a row starts the same editing as the Bearbeiten button.
    connect(ListBox, &QListWidget::itemDoubleClicked, this,
            &THaltestellenFavoritenDialog::ButtonBearbeitenClick);
    connect(ButtonEntfernen, &QPushButton::clicked, this,
            &THaltestellenFavoritenDialog::ButtonEntfernenClick);
    connect(BitBtnNachOben, &QPushButton::clicked, this, [this] { Verschieben(-1); });
    connect(BitBtnNachUnten, &QPushButton::clicked, this, [this] { Verschieben(1); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Every change of selection, including through ListeAnzeigen, updates which buttons are
    // usable.
    connect(ListBox, &QListWidget::currentRowChanged, this, [this] { KnoepfeSetzen(); });
    // The list is still empty here, so editing, removing and moving start disabled.
    KnoepfeSetzen();
}

// Rebuilds every row from the working copy. An out-of-range auswahl clears the selection; for
// example, 3 with three items gives -1. KnoepfeSetzen is called again because setting an unchanged
// row emits no change signal.
void THaltestellenFavoritenDialog::ListeAnzeigen(int auswahl) {
    ListBox->clear();
    for (int i = 0; i < Favoriten.Count(); ++i)
        ListBox->addItem(AnsiZuQString(MenuText(*Favoriten.GetItem(i))));
    ListBox->setCurrentRow(auswahl >= 0 && auswahl < Favoriten.Count() ? auswahl : -1);
    KnoepfeSetzen();
}

// For example, with three items and row 2 selected, up is enabled and down is disabled (2 < 2
// fails); with no row selected (-1), all four are disabled.
void THaltestellenFavoritenDialog::KnoepfeSetzen() {
    const int r = ListBox->currentRow();
    ButtonBearbeiten->setEnabled(r >= 0);
    ButtonEntfernen->setEnabled(r >= 0);
    BitBtnNachOben->setEnabled(r > 0);
    BitBtnNachUnten->setEnabled(r >= 0 && r < Favoriten.Count() - 1);
}

// The new favourite is edited without stepping. If AddHaltestelle returns null, nothing is added.
// Otherwise the remaining fields are copied in and the new last row is selected.
void THaltestellenFavoritenDialog::ButtonHinzufugenClick() {
    TMeineHaltestelle neu;
    int schritt = 0;
    if (!FavoritBearbeiten(this, neu, false, schritt)) return;
    TMeineHaltestelle* f = Favoriten.AddHaltestelle(neu.Nummer);
    if (!f) return;
    f->Assign(neu);
    ListeAnzeigen(Favoriten.Count() - 1);
}

// Each row is edited in place in the working copy through a reference to its item, and after each
// edit the list is redrawn with that row selected.
void THaltestellenFavoritenDialog::ButtonBearbeitenClick() {
    BlaetterndBearbeiten(
        ListBox, Favoriten.Count(),
        [this](int r, int& schritt) { return FavoritBearbeiten(this, *Favoriten.GetItem(r), true, schritt); },
        [this](int r) { ListeAnzeigen(r); });
}

// Asks for confirmation, then selects the same index or the new last row. For example, removing
// row 2 of 3 selects min(2, 1) = 1, and removing the only item selects min(0, -1) = -1, which is
// no selection.
void THaltestellenFavoritenDialog::ButtonEntfernenClick() {
    const int r = ListBox->currentRow();
    if (r < 0 || r >= Favoriten.Count()) return;
    if (MyMessageDlg(
            "Soll der Eintrag #BBB" + MenuText(*Favoriten.GetItem(r)) + "#bbb aus der Liste entfernt werden?",
            mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    Favoriten.FreeAndDelete(r);
    ListeAnzeigen(std::min(r, Favoriten.Count() - 1));
}

// richtung -1 moves up and +1 moves down. The moved item stays selected at its new place. Row 0
// moving up gives ziel -1 and nothing happens.
void THaltestellenFavoritenDialog::Verschieben(int richtung) {
    const int r = ListBox->currentRow();
    const int ziel = r + richtung;
    if (r < 0 || ziel < 0 || ziel >= Favoriten.Count()) return;
    Favoriten.Exchange(r, ziel);
    ListeAnzeigen(ziel);
}

// The dialog works on a copy and starts with the first row selected if there is one. On cancel,
// favoriten keeps its old contents.
bool FavoritenBearbeiten(QWidget* owner, TMeineHaltestellen& favoriten) {
    THaltestellenFavoritenDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    dialog.Favoriten.Assign(favoriten);
    dialog.ListeAnzeigen(dialog.Favoriten.Count() > 0 ? 0 : -1);
    if (ModalZeigen(&dialog) != mrOk) return false;
    favoriten.Assign(dialog.Favoriten);
    return true;
}
