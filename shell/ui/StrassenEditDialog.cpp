/*
 * Two dialogs edit a TStrassenEditDataList and its records. StrassenListeBearbeiten copies the
 * caller's list into the list dialog, which adds, edits, removes, moves and sorts entries in that
 * copy, and the copy is written back only after OK, keeping the caller's Unvollstaendig flag.
 * StrasseBearbeiten shows one record: Anzeigen copies it into Daten and fills the fields through
 * TStrasseEditFelder, Holen reads them back, and Uebernehmen closes the dialog only if
 * TStrasseEditFelder::Uebernehmen accepts the fields into Daten. The step it returns (0 OK, 1
 * previous, 2 next) tells the list dialog's paged editing where to continue.
 */
#include "shell/ui/StrassenEditDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/Dateien.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Pfade.h"
#include "foundation/Text1252.h"
#include "foundation/Zeilen.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/ListenZeilen.h"
#include "shell/HStWahlUmgebung.h"
#include "shell/ui/BlaetterndBearbeiten.h"
#include "shell/ui/HaltestellenDialog.h"
#include "timetable/Haltestellen.h"
#include "timetable/Strassen.h"

namespace {

// The button is created with the dialog as its Qt parent, so the dialog deletes it; the object
// name makes it findable by name.
QPushButton* Schaltflaeche(QWidget* eltern, const QString& name, const std::string& text) {
    auto* b = new QPushButton(AnsiZuQString(text), eltern);
    b->setObjectName(name);
    return b;
}

// The dialog runs through ModalAusfuehren instead of exec, and its result code is returned for
// callers to compare with mrOk.
int ModalZeigen(QDialog* dialog) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = dialog;
    return ModalAusfuehren(anfrage);
}

// Bytes are compared as unsigned, so code-page letters above 127 sort after plain ASCII; for
// example "Ärztehaus" comes after "Zoo".
bool NamenKleiner(const std::unique_ptr<TStrassenEditData>& a, const std::unique_ptr<TStrassenEditData>& b) {
    return std::lexicographical_compare(
        a->Name.begin(), a->Name.end(), b->Name.begin(), b->Name.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

std::string HStName(std::int32_t nr) {
    // A number of 0 or less means no stop and gives empty text, as does a missing stop table.
    if (nr <= 0 || !HStWahlUmgebung.Haltestellen) return {};
    std::string name = HStWahlUmgebung.Haltestellen->GetName(nr);
    std::string ergebnis;
    // A space is inserted after each comma, so "Ort,Markt" is shown as "Ort, Markt".
    for (char c : name) {
        ergebnis += c;
        if (c == ',') ergebnis += ' ';
    }
    return ergebnis;
}

}  // namespace

// ---- list editor ----

TStrassenEditDialog::TStrassenEditDialog(QWidget* parent) : QDialog(parent) {
    // The list stretches on the left, and the buttons are stacked on the right with OK and
    // Abbrechen pushed to the bottom.
    setObjectName(QStringLiteral("StrassenEditDialog"));
    setWindowTitle(AnsiZuQString("Straßen und Einrichtungen bearbeiten"));
    auto* haupt = new QHBoxLayout(this);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setMinimumSize(320, 300);
    haupt->addWidget(ListBox, 1);
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(rechts);
    ButtonHinzufugen = Schaltflaeche(this, QStringLiteral("ButtonHinzufugen"), "&Hinzufügen...");
    ButtonBearbeiten = Schaltflaeche(this, QStringLiteral("ButtonBearbeiten"), "&Bearbeiten...");
    ButtonEntfernen = Schaltflaeche(this, QStringLiteral("ButtonEntfernen"), "&Entfernen");
    BitBtnNachOben = Schaltflaeche(this, QStringLiteral("BitBtnNachOben"), "Nach oben verschieben");
    BitBtnNachUnten = Schaltflaeche(this, QStringLiteral("BitBtnNachUnten"), "Nach unten verschieben");
    ButtonSortieren = Schaltflaeche(this, QStringLiteral("ButtonSortieren"), "&Sortieren");
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "Abbrechen");
    for (QPushButton* b : {ButtonHinzufugen, ButtonBearbeiten, ButtonEntfernen, BitBtnNachOben,
                           BitBtnNachUnten, ButtonSortieren})
        rechts->addWidget(b);
    rechts->addStretch(1);
    rechts->addWidget(ButtonOK);
    rechts->addWidget(ButtonAbbrechen);
    connect(ButtonHinzufugen, &QPushButton::clicked, this, &TStrassenEditDialog::ButtonHinzufugenClick);
    connect(ButtonBearbeiten, &QPushButton::clicked, this, &TStrassenEditDialog::ButtonBearbeitenClick);
    // A double click on an entry does the same as the Bearbeiten button.
    connect(ListBox, &QListWidget::itemDoubleClicked, this, &TStrassenEditDialog::ButtonBearbeitenClick);
    connect(ButtonEntfernen, &QPushButton::clicked, this, &TStrassenEditDialog::ButtonEntfernenClick);
    connect(BitBtnNachOben, &QPushButton::clicked, this, [this] { Verschieben(-1); });
    connect(BitBtnNachUnten, &QPushButton::clicked, this, [this] { Verschieben(1); });
    connect(ButtonSortieren, &QPushButton::clicked, this, &TStrassenEditDialog::ButtonSortierenClick);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // The button states follow every change of the current row.
    connect(ListBox, &QListWidget::currentRowChanged, this, [this] { KnoepfeSetzen(); });
    KnoepfeSetzen();
}

void TStrassenEditDialog::ListeAnzeigen(int auswahl) {
    ListBox->clear();
    for (int i = 0; i < Liste.Count(); ++i) ListBox->addItem(AnsiZuQString(Liste.GetItem(i)->Name));
    ListenZeilenhoeheSetzen(ListBox);
    // An out-of-range selection, such as -1 for an empty list, leaves no row current.
    ListBox->setCurrentRow(auswahl >= 0 && auswahl < Liste.Count() ? auswahl : -1);
    KnoepfeSetzen();
}

// Up needs a row after the first and Down a row before the last, while sorting only needs at least
// one record.
void TStrassenEditDialog::KnoepfeSetzen() {
    const int r = ListBox->currentRow();
    ButtonBearbeiten->setEnabled(r >= 0);
    ButtonEntfernen->setEnabled(r >= 0);
    ButtonSortieren->setEnabled(Liste.Count() > 0);
    BitBtnNachOben->setEnabled(r > 0);
    BitBtnNachUnten->setEnabled(r >= 0 && r < Liste.Count() - 1);
}

void TStrassenEditDialog::ButtonHinzufugenClick() {
    auto neu = std::make_unique<TStrassenEditData>();
    int schritt = 0;
    // The new record is added only if its editing was confirmed; otherwise unique_ptr frees it.
    // There is no paging here, so the step is not used.
    if (!StrasseBearbeiten(this, *neu, false, schritt)) return;
    Liste.Add(std::move(neu));
    ListeAnzeigen(Liste.Count() - 1);
}

void TStrassenEditDialog::ButtonBearbeitenClick() {
    // The edit callback opens the record editor with paging on the given row, and the display
    // callback refreshes the list with that row selected.
    BlaetterndBearbeiten(
        ListBox, Liste.Count(),
        [this](int r, int& schritt) { return StrasseBearbeiten(this, *Liste.GetItem(r), true, schritt); },
        [this](int r) { ListeAnzeigen(r); });
}

void TStrassenEditDialog::ButtonEntfernenClick() {
    const int r = ListBox->currentRow();
    if (r < 0 || r >= Liste.Count()) return;
    // The record is removed only if the user answers Ja.
    if (MyMessageDlg("\"" + Liste.GetItem(r)->Name + "\" aus der Liste entfernen?", mdWarnung,
                     Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    Liste.FreeAndDelete(r);
    // The selection stays at the same index or moves to the new last row; when the list becomes
    // empty this gives -1 and no selection.
    ListeAnzeigen(std::min(r, Liste.Count() - 1));
}

void TStrassenEditDialog::Verschieben(int richtung) {
    const int r = ListBox->currentRow();
    const int ziel = r + richtung;
    if (r < 0 || ziel < 0 || ziel >= Liste.Count()) return;
    // After the swap the moved record stays selected, so repeated clicks keep moving the same
    // record.
    Liste.Exchange(r, ziel);
    ListeAnzeigen(ziel);
}

void TStrassenEditDialog::ButtonSortierenClick() {
    // The records are sorted as copies (Assign); the list is then cleared and filled again in
    // sorted order.
    std::vector<std::unique_ptr<TStrassenEditData>> saetze;
    for (int i = 0; i < Liste.Count(); ++i) {
        auto kopie = std::make_unique<TStrassenEditData>();
        kopie->Assign(*Liste.GetItem(i));
        saetze.push_back(std::move(kopie));
    }
    // A stable sort keeps records with equal names in their present order.
    std::stable_sort(saetze.begin(), saetze.end(), NamenKleiner);
    Liste.Clear();
    for (auto& s : saetze) Liste.Add(std::move(s));
    // The selection keeps its row index, not the record that was selected.
    ListeAnzeigen(ListBox->currentRow());
}

bool StrassenListeBearbeiten(QWidget* owner, const std::string& kategorieName, TStrassenEditDataList& liste) {
    TStrassenEditDialog dialog(owner);
    // The category is appended to the title, e.g. "… - " followed by the category name.
    if (!kategorieName.empty())
        dialog.setWindowTitle(dialog.windowTitle() + AnsiZuQString(" - " + kategorieName));
    FormPositionieren(&dialog, owner, 1);
    // The dialog edits its own copy, so Abbrechen leaves the caller's list untouched.
    dialog.Liste.Assign(&liste);
    dialog.ListeAnzeigen(dialog.Liste.Count() > 0 ? 0 : -1);
    if (ModalZeigen(&dialog) != mrOk) return false;
    // The caller's Unvollstaendig flag is saved before the Assign and put back after it, so the
    // edited list never changes that flag.
    const bool unvollstaendig = liste.Unvollstaendig;
    liste.Assign(&dialog.Liste);
    liste.Unvollstaendig = unvollstaendig;
    return true;
}

// ---- record editor ----

TStrasseEditDialog::TStrasseEditDialog(bool mitBlaettern, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StrasseEditDialog"));
    setWindowTitle(AnsiZuQString("Eigenschaften von Straße/Einrichtung"));
    auto* haupt = new QVBoxLayout(this);
    auto* allgemein = new QGroupBox(AnsiZuQString("Allgemein"), this);
    auto* form = new QFormLayout(allgemein);
    EditName = new QLineEdit(allgemein);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(40);
    form->addRow(AnsiZuQString("&Name:"), EditName);
    CheckBoxWeitere = new QCheckBox(AnsiZuQString("Weitere Eingabemöglichkeiten"), allgemein);
    CheckBoxWeitere->setObjectName(QStringLiteral("CheckBoxWeitere"));
    form->addRow(CheckBoxWeitere);
    haupt->addWidget(allgemein);

    GroupBoxWeitere = new QGroupBox(AnsiZuQString("Weitere Angaben"), this);
    GroupBoxWeitere->setObjectName(QStringLiteral("GroupBoxWeitere"));
    auto* weitere = new QFormLayout(GroupBoxWeitere);
    // A length of 0 sets no limit, as for the coordinate fields.
    auto zeile = [&](const char* name, const std::string& text, int laenge) {
        auto* e = new QLineEdit(GroupBoxWeitere);
        e->setObjectName(AnsiZuQString(name));
        if (laenge > 0) e->setMaxLength(laenge);
        weitere->addRow(AnsiZuQString(text), e);
        return e;
    };
    EditAnschrift = zeile("EditAnschrift", "&Anschrift:", 40);
    EditPLZ = zeile("EditPLZ", "&Postleitzahl:", 5);
    EditPolizei = zeile("EditPolizei", "P&ol.:", 5);
    EditX = zeile("EditX", "&X-Koordinate:", 0);
    EditY = zeile("EditY", "&Y-Koordinate:", 0);
    QStringList stadtteile{AnsiZuQString("<keiner>")};
    // The file name is appended directly to the folder, so the folder text has to end with a path
    // separator.
    const std::string datei = StrassenUmgebung.Ordner + "STTEILE.TXT";
    if (DateiExistiert(datei)) {
        // Each line of the file follows "<keiner>", so combo index 0 means none and file line k
        // has index k.
        ZeilenDurchgehen(GanzeDateiLesen(datei), [&](std::string_view z) { stadtteile << AnsiZuQString(z); });
    } else {
        // Without the file, the warning appears each time the dialog is created, and the combos
        // hold only "<keiner>".
        MyMessageDlg("Die Datei mit den Orten und Stadtteilen " + datei + " ist nicht vorhanden.", mdWarnung,
                     Knopf(mbOK), 0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        ComboStadtteil[i] = new QComboBox(GroupBoxWeitere);
        ComboStadtteil[i]->setObjectName(QStringLiteral("ComboBoxStadtteil%1").arg(i + 1));
        ComboStadtteil[i]->addItems(stadtteile);
        weitere->addRow(AnsiZuQString("Stadtteil " + std::to_string(i + 1) + ":"), ComboStadtteil[i]);
    }
    GroupBoxWeitere->hide();
    haupt->addWidget(GroupBoxWeitere);
    // adjustSize lets the dialog grow or shrink with the extra group.
    connect(CheckBoxWeitere, &QCheckBox::toggled, this, [this](bool an) {
        GroupBoxWeitere->setVisible(an);
        adjustSize();
    });

    auto* haltestellen = new QGroupBox(AnsiZuQString("Haltestellen in der Nähe"), this);
    auto* gitter = new QGridLayout(haltestellen);
    gitter->addWidget(new QLabel(AnsiZuQString("Haltestelle"), haltestellen), 0, 0);
    gitter->addWidget(new QLabel(AnsiZuQString("Fußweg (min)"), haltestellen), 0, 3);
    for (std::size_t i = 0; i < 6; ++i) {
        const int zeileNr = static_cast<int>(i) + 1;
        EditHSt[i] = new QLineEdit(haltestellen);
        EditHSt[i]->setObjectName(QStringLiteral("EditHSt%1").arg(zeileNr));
        // The field is read-only, so a stop can only be set or cleared with the buttons next to
        // it.
        EditHSt[i]->setReadOnly(true);
        EditHSt[i]->setMinimumWidth(240);
        auto* aendern = new QPushButton(AnsiZuQString("Haltestelle ändern"), haltestellen);
        auto* loeschen = new QPushButton(AnsiZuQString("Haltestelle löschen"), haltestellen);
        EditMinuten[i] = new QLineEdit(haltestellen);
        EditMinuten[i]->setObjectName(QStringLiteral("EditMinuten%1").arg(zeileNr));
        EditMinuten[i]->setMaximumWidth(60);
        gitter->addWidget(EditHSt[i], zeileNr, 0);
        gitter->addWidget(aendern, zeileNr, 1);
        gitter->addWidget(loeschen, zeileNr, 2);
        gitter->addWidget(EditMinuten[i], zeileNr, 3);
        // i is captured by value, so each button serves its own row. The current stop is passed as
        // the starting choice, and only a result above 0 replaces it.
        connect(aendern, &QPushButton::clicked, this, [this, i] {
            const std::int32_t nr = HaltestelleWahlen(this, FHSt[i], true);
            if (nr > 0) {
                FHSt[i] = nr;
                EditHSt[i]->setText(AnsiZuQString(HStName(nr)));
            }
        });
        connect(loeschen, &QPushButton::clicked, this, [this, i] {
            // 0 means no stop, which HStName shows as empty text.
            FHSt[i] = 0;
            EditHSt[i]->clear();
        });
    }
    haupt->addWidget(haltestellen);

    auto* knoepfe = new QHBoxLayout;
    ButtonVorige = Schaltflaeche(this, QStringLiteral("ButtonVorige"), "<");
    ButtonVorige->setToolTip(AnsiZuQString("Übernehmen und vorangehenden Datensatz bearbeiten"));
    ButtonNaechste = Schaltflaeche(this, QStringLiteral("ButtonNaechste"), ">");
    ButtonNaechste->setToolTip(AnsiZuQString("Übernehmen und nächsten Datensatz bearbeiten"));
    // The paging buttons are shown only when the record is edited from the list.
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
    // All three accepting buttons go through Uebernehmen; only the step they pass differs.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Uebernehmen(0); });
    connect(ButtonVorige, &QPushButton::clicked, this, [this] { Uebernehmen(1); });
    connect(ButtonNaechste, &QPushButton::clicked, this, [this] { Uebernehmen(2); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TStrasseEditDialog::Anzeigen(const TStrassenEditData& d) {
    // Daten starts as a full copy, so any part of the record that Uebernehmen does not write keeps
    // its value from d.
    Daten.Assign(d);
    const TStrasseEditFelder f = TStrasseEditFelder::Aus(d);
    EditName->setText(AnsiZuQString(f.Name));
    EditAnschrift->setText(AnsiZuQString(f.Anschrift));
    EditPLZ->setText(AnsiZuQString(f.PLZ));
    EditPolizei->setText(AnsiZuQString(f.Polizei));
    EditX->setText(AnsiZuQString(f.XText));
    EditY->setText(AnsiZuQString(f.YText));
    for (std::size_t i = 0; i < 4; ++i)
        ComboStadtteil[i]->setCurrentIndex(
            f.StadtteilIndex[i] < ComboStadtteil[i]->count() ? f.StadtteilIndex[i] : 0);
    // FHSt holds the stop numbers behind the read-only fields; the change and delete buttons
    // update it.
    FHSt = f.HSt;
    for (std::size_t i = 0; i < 6; ++i) {
        EditHSt[i]->setText(AnsiZuQString(HStName(f.HSt[i])));
        EditMinuten[i]->setText(AnsiZuQString(f.MinutenText[i]));
    }
}

TStrasseEditFelder TStrasseEditDialog::Holen() const {
    TStrasseEditFelder f;
    f.Name = QStringZuAnsi(EditName->text());
    f.Anschrift = QStringZuAnsi(EditAnschrift->text());
    f.PLZ = QStringZuAnsi(EditPLZ->text());
    f.Polizei = QStringZuAnsi(EditPolizei->text());
    f.XText = QStringZuAnsi(EditX->text());
    f.YText = QStringZuAnsi(EditY->text());
    // An empty combo reports -1, which is stored as 0.
    for (std::size_t i = 0; i < 4; ++i) f.StadtteilIndex[i] = std::max(0, ComboStadtteil[i]->currentIndex());
    f.HSt = FHSt;
    for (std::size_t i = 0; i < 6; ++i) f.MinutenText[i] = QStringZuAnsi(EditMinuten[i]->text());
    return f;
}

void TStrasseEditDialog::Uebernehmen(int schritt) {
    // If the fields are not accepted, the dialog stays open and Schritt keeps its value.
    if (!Holen().Uebernehmen(Daten)) return;
    Schritt = schritt;
    done(mrOk);
}

bool StrasseBearbeiten(QWidget* owner, TStrassenEditData& d, bool mitBlaettern, int& schritt) {
    // Reset first so that a cancelled dialog reports step 0.
    schritt = 0;
    TStrasseEditDialog dialog(mitBlaettern, owner);
    dialog.Anzeigen(d);
    if (ModalZeigen(&dialog) != mrOk) return false;
    // The record is written only after OK, from the dialog's Daten.
    d.Assign(dialog.Daten);
    schritt = dialog.Schritt;
    return true;
}
