/*
 * Lets the user edit the favourite stops at two levels: the list dialog works on a copy of the
 * favourites, and adding or editing an entry opens the single-favourite dialog on a copy of that
 * entry through FavoritBearbeiten. The single dialog shows the stop and the "über" stop only as
 * read-only names, changed through the stop chooser, plus a description and one of four menu
 * display styles. FelderUebernehmen checks the fields before an entry is taken, and each copy is
 * written back with Assign only on OK. Menu texts are built from the stops in HStWahlUmgebung and
 * are empty while no stop table is loaded.
 */
#include "shell/ui/auswahl/HaltestellenFavoritenDialog.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/auswahl/Favoriten.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// The favourites-menu text of the entry; empty while HStWahlUmgebung has no stop table, so the
// list then shows blank rows.
std::string MenuText(const TMeineHaltestelle& f) {
    return HStWahlUmgebung.Haltestellen ? FavoritMenuText(f, *HStWahlUmgebung.Haltestellen) : std::string();
}

}  // namespace

// ---- one favourite ----

THaltestellenFavoritDialog::THaltestellenFavoritDialog(bool mitBlaettern, QWidget* parent)
    : TEintragBearbeitenDialog(parent) {
    setObjectName(QStringLiteral("HaltestellenFavoritDialog"));
    setWindowTitle(AnsiZuQString("Haltestellen-Favorit"));
    auto* haupt = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Builds one form row from a read-only name field and its change button, and returns both so
    // the caller can keep the field and connect the button.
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
    const char* const texte[4] = {"Nur H&altestelle", "Nur B&eschreibung", "Ha&ltestelle (Beschreibung)",
                                  "Be&schreibung (Haltestelle)"};
    for (std::size_t i = 0; i < 4; ++i) {
        RadioDarstellung[i] = new QRadioButton(AnsiZuQString(texte[i]), darstellung);
        radios->addWidget(RadioDarstellung[i]);
    }
    haupt->addWidget(darstellung);
    KnopfzeileAnfuegen(haupt, mitBlaettern, "Übernehmen und vorangehenden Datensatz bearbeiten.",
                       "Übernehmen und nächsten Datensatz bearbeiten.");
    // Picks the stop in the chooser, preset with the current one and with the transfer-node
    // replacement; a result of 0 (Cancel) keeps the old number, but the names are refreshed either
    // way.
    connect(hstKnopf, &QPushButton::clicked, this, [this] {
        const std::int32_t nr = HaltestelleWahlen(this, Favorit.Nummer, true);
        if (nr > 0) Favorit.Nummer = nr;
        NamenZeigen();
    });
    // The same for the "über" stop; because only a positive result is stored, Cancel keeps the
    // previous "über" stop.
    connect(uberKnopf, &QPushButton::clicked, this, [this] {
        const std::int32_t nr = HaltestelleWahlen(this, Favorit.UberNummer, true);
        if (nr > 0) Favorit.UberNummer = nr;
        NamenZeigen();
    });
}

// A number of 0 or less, or a missing stop table, leaves the field empty instead of asking the
// table for a name.
void THaltestellenFavoritDialog::NamenZeigen() {
    const THaltestellen* h = HStWahlUmgebung.Haltestellen;
    EditHSt->setText(h && Favorit.Nummer > 0 ? AnsiZuQString(h->GetName(Favorit.Nummer)) : QString());
    EditUberHSt->setText(h && Favorit.UberNummer > 0 ? AnsiZuQString(h->GetName(Favorit.UberNummer))
                                                     : QString());
}

// The radio button whose index equals Darstellung is ticked and all others are cleared, so a value
// outside 0..3 ticks none.
void THaltestellenFavoritDialog::Anzeigen(const TMeineHaltestelle& f) {
    Favorit.Assign(f);
    NamenZeigen();
    EditBeschreibung->setText(AnsiZuQString(f.Beschreibung));
    for (std::size_t i = 0; i < 4; ++i) RadioDarstellung[i]->setChecked(static_cast<int>(i) == f.Darstellung);
}

// The description and display style are stored before any check, so they stay in Favorit even when
// the check refuses the entry; with no radio ticked the style falls back to 0.
bool THaltestellenFavoritDialog::FelderUebernehmen() {
    Favorit.Beschreibung = QStringZuAnsi(EditBeschreibung->text());
    Favorit.Darstellung = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (RadioDarstellung[i]->isChecked()) Favorit.Darstellung = static_cast<int>(i);
    const THaltestellen* h = HStWahlUmgebung.Haltestellen;
    // A favourite needs a stop; this check runs even without a stop table, the following two only
    // with one.
    if (Favorit.Nummer <= 0) {
        MyMessageDlg("Sie haben keine Haltestelle gewählt.", mdFehler, Knopf(mbOK), 0);
        return false;
    }
    if (h && !h->IstEchteHaltestelle(Favorit.Nummer)) {
        MyMessageDlg("\"" + h->GetName(Favorit.Nummer) + "\" ist keine Haltestelle.", mdFehler, Knopf(mbOK),
                     0);
        return false;
    }
    // The "über" stop is optional: 0 passes, and only a set one must be a real stop.
    if (h && Favorit.UberNummer > 0 && !h->IstEchteHaltestelle(Favorit.UberNummer)) {
        MyMessageDlg("\"" + h->GetName(Favorit.UberNummer) + "\" ist keine Haltestelle.", mdFehler,
                     Knopf(mbOK), 0);
        return false;
    }
    return true;
}

// schritt is reset first, so a Cancel reports 0; the dialog edits its own copy in dialog.Favorit.
bool FavoritBearbeiten(QWidget* owner, TMeineHaltestelle& favorit, bool mitBlaettern, int& schritt) {
    schritt = 0;
    THaltestellenFavoritDialog dialog(mitBlaettern, owner);
    FormPositionieren(&dialog, owner, 1);
    dialog.Anzeigen(favorit);
    // On Cancel the caller's favourite stays untouched and the result is false.
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    favorit.Assign(dialog.Favorit);
    schritt = dialog.Schritt;
    return true;
}

// ---- the list ----

THaltestellenFavoritenDialog::THaltestellenFavoritenDialog(QWidget* parent)
    : TListenBearbeitenDialog(QStringLiteral("HaltestellenFavoritenDialog"), "Haltestellen-Favoriten", 340, 260,
                              parent) {}

int THaltestellenFavoritenDialog::Anzahl() const {
    return Favoriten.Count();
}

std::string THaltestellenFavoritenDialog::EintragText(int index) const {
    return MenuText(*Favoriten.GetItem(index));
}

// A new favourite is edited without browsing. When AddHaltestelle returns no entry, nothing is
// added and the result is false; otherwise the new entry takes all edited fields over.
bool THaltestellenFavoritenDialog::NeuenEintragHinzufuegen() {
    TMeineHaltestelle neu;
    int schritt = 0;
    if (!FavoritBearbeiten(this, neu, false, schritt)) return false;
    TMeineHaltestelle* f = Favoriten.AddHaltestelle(neu.Nummer);
    if (!f) return false;
    f->Assign(neu);
    return true;
}

// Edits the entry in place within the working copy, with browsing, so the step tells the list
// dialog which neighbour to open next.
bool THaltestellenFavoritenDialog::EintragBearbeiten(int index, int& schritt) {
    return FavoritBearbeiten(this, *Favoriten.GetItem(index), true, schritt);
}

std::string THaltestellenFavoritenDialog::EntfernenFrage(int index) const {
    return "Soll der Eintrag #BBB" + MenuText(*Favoriten.GetItem(index)) + "#bbb aus der Liste entfernt werden?";
}

void THaltestellenFavoritenDialog::EintragEntfernen(int index) {
    Favoriten.FreeAndDelete(index);
}

void THaltestellenFavoritenDialog::EintraegeTauschen(int a, int b) {
    Favoriten.Exchange(a, b);
}

// The first entry is preselected, or -1 for an empty list. On OK the caller's list is replaced
// wholly by the working copy; on Cancel it stays as it was.
bool FavoritenBearbeiten(QWidget* owner, TMeineHaltestellen& favoriten) {
    THaltestellenFavoritenDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    dialog.Favoriten.Assign(favoriten);
    dialog.ListeAnzeigen(dialog.Favoriten.Count() > 0 ? 0 : -1);
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    favoriten.Assign(dialog.Favoriten);
    return true;
}
