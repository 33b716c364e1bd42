/*
 * Edits the street and facility list through two dialogs: a list editor built on
 * TListenBearbeitenDialog and a record editor for a single entry. The list editor supplies the
 * per-entry operations (count, text, add, edit, remove, swap) and adds a sort button; adding and
 * editing open the record editor through StrasseBearbeiten. StrassenListeBearbeiten loads a copy
 * of the caller's list and copies it back only on OK. The record editor keeps its own copy of the
 * record in Daten, shows it through TStrasseEditFelder, and writes the fields back with
 * FelderUebernehmen. StrasseBearbeiten copies Daten into the caller's record only on OK.
 */
#include "shell/ui/auswahl/StrassenEditDialog.h"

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

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/system/Zeilen.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

// Compares bytes as unsigned char, so bytes above 127 sort after all ASCII characters and capitals
// sort before lower case.
bool NamenKleiner(const std::unique_ptr<TStrassenEditData>& a, const std::unique_ptr<TStrassenEditData>& b) {
    return std::lexicographical_compare(
        a->Name.begin(), a->Name.end(), b->Name.begin(), b->Name.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Returns an empty text for numbers of 0 or below, or when no stop collection is set. A blank
// follows each comma, so "Markt,Nord" becomes "Markt, Nord".
std::string HStName(std::int32_t nr) {
    if (nr <= 0 || !HStWahlUmgebung.Haltestellen) return {};
    std::string name = HStWahlUmgebung.Haltestellen->GetName(nr);
    std::string ergebnis;
    for (char c : name) {
        ergebnis += c;
        if (c == ',') ergebnis += ' ';
    }
    return ergebnis;
}

}  // namespace

// ---- list editor ----

TStrassenEditDialog::TStrassenEditDialog(QWidget* parent)
    : TListenBearbeitenDialog(QStringLiteral("StrassenEditDialog"), "Straßen und Einrichtungen bearbeiten", 320, 300,
                              parent) {
    // KnoepfeSetzen runs after the sort button exists, so the button starts disabled while the
    // list is still empty.
    ButtonSortieren = Schaltflaeche(this, QStringLiteral("ButtonSortieren"), "&Sortieren");
    KnopfAnfuegen(ButtonSortieren);
    connect(ButtonSortieren, &QPushButton::clicked, this, &TStrassenEditDialog::ButtonSortierenClick);
    KnoepfeSetzen();
}

void TStrassenEditDialog::KnoepfeSetzen() {
    TListenBearbeitenDialog::KnoepfeSetzen();
    ButtonSortieren->setEnabled(ListBox->count() > 0);
}

int TStrassenEditDialog::Anzahl() const {
    return Liste.Count();
}

std::string TStrassenEditDialog::EintragText(int index) const {
    return Liste.GetItem(index)->Name;
}

bool TStrassenEditDialog::NeuenEintragHinzufuegen() {
    auto neu = std::make_unique<TStrassenEditData>();
    int schritt = 0;
    // The record is added only if its dialog ends with OK; otherwise the unique_ptr destroys it.
    // The step value is unused, because a new record is edited without paging buttons.
    if (!StrasseBearbeiten(this, *neu, false, schritt)) return false;
    Liste.Add(std::move(neu));
    return true;
}

// schritt carries the paging request that StrasseBearbeiten takes from the record dialog.
bool TStrassenEditDialog::EintragBearbeiten(int index, int& schritt) {
    return StrasseBearbeiten(this, *Liste.GetItem(index), true, schritt);
}

std::string TStrassenEditDialog::EntfernenFrage(int index) const {
    return "\"" + Liste.GetItem(index)->Name + "\" aus der Liste entfernen?";
}

void TStrassenEditDialog::EintragEntfernen(int index) {
    Liste.FreeAndDelete(index);
}

void TStrassenEditDialog::EintraegeTauschen(int a, int b) {
    Liste.Exchange(a, b);
}

// Sorting works on copies made with Assign; the list is then cleared and refilled in sorted order.
// stable_sort keeps records with equal names in their previous order.
void TStrassenEditDialog::ButtonSortierenClick() {
    std::vector<std::unique_ptr<TStrassenEditData>> saetze;
    for (int i = 0; i < Liste.Count(); ++i) {
        auto kopie = std::make_unique<TStrassenEditData>();
        kopie->Assign(*Liste.GetItem(i));
        saetze.push_back(std::move(kopie));
    }
    std::stable_sort(saetze.begin(), saetze.end(), NamenKleiner);
    Liste.Clear();
    for (auto& s : saetze) Liste.Add(std::move(s));
    // The selected row index is kept, so after sorting the selection stays at the same position,
    // which may now hold a different record.
    ListeAnzeigen(ListBox->currentRow());
}

// The caller's list stays untouched unless the dialog ends with OK. A category name is appended to
// the title after " - ".
bool StrassenListeBearbeiten(QWidget* owner, const std::string& kategorieName, TStrassenEditDataList& liste) {
    TStrassenEditDialog dialog(owner);
    if (!kategorieName.empty())
        dialog.setWindowTitle(dialog.windowTitle() + AnsiZuQString(" - " + kategorieName));
    FormPositionieren(&dialog, owner, 1);
    dialog.Liste.Assign(&liste);
    // The first entry is selected, or none (-1) if the list is empty.
    dialog.ListeAnzeigen(dialog.Liste.Count() > 0 ? 0 : -1);
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    // The caller's Unvollstaendig flag is saved and restored around Assign, so the list keeps its
    // own value whatever the copy carries.
    const bool unvollstaendig = liste.Unvollstaendig;
    liste.Assign(&dialog.Liste);
    liste.Unvollstaendig = unvollstaendig;
    return true;
}

// ---- record editor ----

TStrasseEditDialog::TStrasseEditDialog(bool mitBlaettern, QWidget* parent) : TEintragBearbeitenDialog(parent) {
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
    // Adds one labelled edit to the "Weitere Angaben" group; a length of 0 sets no limit, as used
    // for the coordinates.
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
    // The districts come one per line from STTEILE.TXT in the streets folder and follow "<keiner>"
    // at index 0. If the file is missing, a warning is shown and only "<keiner>" is offered.
    const std::string datei = StrassenUmgebung.Ordner + "STTEILE.TXT";
    if (DateiExistiert(datei)) {
        ZeilenDurchgehen(GanzeDateiLesen(datei), [&](std::string_view z) { stadtteile << AnsiZuQString(z); });
    } else {
        MyMessageDlg(
            "Die Datei mit den Orten und Stadtteilen " + PfadFuerAnzeige(datei) + " ist nicht vorhanden.",
            mdWarnung, Knopf(mbOK), 0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        ComboStadtteil[i] = new QComboBox(GroupBoxWeitere);
        ComboStadtteil[i]->setObjectName(QStringLiteral("ComboBoxStadtteil%1").arg(i + 1));
        ComboStadtteil[i]->addItems(stadtteile);
        weitere->addRow(AnsiZuQString("Stadtteil " + std::to_string(i + 1) + ":"), ComboStadtteil[i]);
    }
    GroupBoxWeitere->hide();
    haupt->addWidget(GroupBoxWeitere);
    // The extra group is shown or hidden with the check box, and the dialog is resized to fit.
    connect(CheckBoxWeitere, &QCheckBox::toggled, this, [this](bool an) {
        GroupBoxWeitere->setVisible(an);
        adjustSize();
    });

    auto* haltestellen = new QGroupBox(AnsiZuQString("Haltestellen in der Nähe"), this);
    auto* gitter = new QGridLayout(haltestellen);
    gitter->addWidget(new QLabel(AnsiZuQString("Haltestelle"), haltestellen), 0, 0);
    gitter->addWidget(new QLabel(AnsiZuQString("Fußweg (min)"), haltestellen), 0, 3);
    // Stop rows start at grid row 1, below the header row.
    for (std::size_t i = 0; i < 6; ++i) {
        const int zeileNr = static_cast<int>(i) + 1;
        EditHSt[i] = new QLineEdit(haltestellen);
        EditHSt[i]->setObjectName(QStringLiteral("EditHSt%1").arg(zeileNr));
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
        connect(aendern, &QPushButton::clicked, this, [this, i] {
            // The picker starts from the current stop. A result of 0 or below leaves the slot and
            // its text unchanged.
            const std::int32_t nr = HaltestelleWahlen(this, FHSt[i], true);
            if (nr > 0) {
                FHSt[i] = nr;
                EditHSt[i]->setText(AnsiZuQString(HStName(nr)));
            }
        });
        connect(loeschen, &QPushButton::clicked, this, [this, i] {
            // Number 0 marks an empty slot, which HStName also shows as empty.
            FHSt[i] = 0;
            EditHSt[i]->clear();
        });
    }
    haupt->addWidget(haltestellen);
    // The paging buttons are requested only when mitBlaettern is set.
    KnopfzeileAnfuegen(haupt, mitBlaettern, "Übernehmen und vorangehenden Datensatz bearbeiten",
                       "Übernehmen und nächsten Datensatz bearbeiten");
}

void TStrasseEditDialog::Anzeigen(const TStrassenEditData& d) {
    // The record is copied into Daten, so edits reach the caller's record only through
    // StrasseBearbeiten on OK.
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
    // FHSt holds the stop numbers behind the read-only edits; the change and delete buttons update
    // it, and Holen reads it back.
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

bool TStrasseEditDialog::FelderUebernehmen() {
    // Converting the texts into Daten is left to TStrasseEditFelder::Uebernehmen, and its result
    // is passed on.
    return Holen().Uebernehmen(Daten);
}

bool StrasseBearbeiten(QWidget* owner, TStrassenEditData& d, bool mitBlaettern, int& schritt) {
    // schritt is reset first, so a cancelled dialog reports no paging request.
    schritt = 0;
    TStrasseEditDialog dialog(mitBlaettern, owner);
    dialog.Anzeigen(d);
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    d.Assign(dialog.Daten);
    // The dialog's Schritt tells the list editor whether to move on to the previous or the next
    // record.
    schritt = dialog.Schritt;
    return true;
}
