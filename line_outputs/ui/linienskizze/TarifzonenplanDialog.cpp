/*
 * Edits tariff-zone plan data in a modal dialog. The data holds zone names, shown in a line edit,
 * and transport modes, shown in a checkable list. TarifzonenplanBearbeiten copies the caller's
 * data into the dialog's Daten and fills the widgets with DatenAnzeigen before showing the dialog.
 * ButtonOKClick closes the dialog only when DatenUebernehmen has read the widgets back into Daten.
 * The caller's data is overwritten only after OK. The ring buttons replace the zone text with the
 * zones of a range of rings.
 */
#include "line_outputs/ui/linienskizze/TarifzonenplanDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

QString SkTQ(const std::string& text) {
    return AnsiZuQString(text);
}

}  // namespace

TTarifzonenplanDialog::TTarifzonenplanDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TarifzonenplanDialog"));
    setWindowTitle(SkTQ("Tarifzonenplan"));
    auto* haupt = new QVBoxLayout(this);

    EditTarifzonen = new QLineEdit(this);
    EditTarifzonen->setObjectName(QStringLiteral("EditTarifzonen"));
    EditTarifzonen->setMinimumWidth(380);
    auto* lZonen = new QLabel(SkTQ("&Tarifzonen:"), this);
    lZonen->setBuddy(EditTarifzonen);
    haupt->addWidget(lZonen);
    haupt->addWidget(EditTarifzonen);

    // One button per entry: the member pointer it fills, its object name, caption, tooltip and the
    // ring range Von..Bis passed to TarifzonenDerRinge.
    struct TRingKnopf {
        QPushButton** Knopf;
        const char* Name;
        const char* Text;
        const char* Hinweis;
        int Von, Bis;
    };
    const TRingKnopf knoepfe[] = {
        {&ButtonRingA, "ButtonRingA", "&A", "Alle Tarifzonen in Ring A", 1, 1},
        {&ButtonRingB, "ButtonRingB", "&B", "Alle Tarifzonen in Ring B", 2, 2},
        {&ButtonRingC, "ButtonRingC", "&C", "Alle Tarifzonen in Ring C", 3, 3},
        {&ButtonRingD, "ButtonRingD", "&D", "Alle Tarifzonen in Ring D", 4, 4},
        {&ButtonRingE, "ButtonRingE", "&E", "Alle Tarifzonen in Ring E", 5, 5},
        {&ButtonRingF, "ButtonRingF", "&F", "Alle Tarifzonen in Ring F", 6, 6},
        {&ButtonRingG, "ButtonRingG", "&G", "Alle Tarifzonen in Ring G", 7, 7},
        {&ButtonRingH, "ButtonRingH", "&H", "Alle Tarifzonen in Ring H", 8, 8},
        {&ButtonRingeAB, "ButtonRingeAB", "AB", "Alle Tarifzonen in Varnholm AB", 1, 2},
        {&ButtonRingeABC, "ButtonRingeABC", "ABC", "Alle Tarifzonen in den Ringen ABC", 1, 3},
        {&ButtonRingeABCDEF, "ButtonRingeABCDEF", "A bis F", "Alle Tarifzonen in den Ringen A bis F", 1, 6},
        {&ButtonRingeABCDEFGH, "ButtonRingeABCDEFGH", "A bis H", "Alle Tarifzonen in den Ringen A bis H", 1, 8},
    };
    auto* ringe = new QGridLayout();
    int i = 0;
    for (const TRingKnopf& k : knoepfe) {
        auto* knopf = new QPushButton(SkTQ(k.Text), this);
        knopf->setObjectName(QString::fromLatin1(k.Name));
        knopf->setToolTip(SkTQ(k.Hinweis));
        knopf->setAutoDefault(false);
        *k.Knopf = knopf;
        // The range is copied into locals so the lambda captures values. The table is local to the
        // constructor and is gone when the buttons are clicked.
        const int von = k.Von, bis = k.Bis;
        connect(knopf, &QPushButton::clicked, this,
                [this, von, bis] { EditTarifzonen->setText(SkTQ(TarifzonenDerRinge(von, bis))); });
        // The first eight buttons (rings A to H) fill row 0, columns 0–7. The four combined
        // buttons go in row 1, each spanning two columns. For example, i=9 (ABC) starts at column
        // (9-8)*2=2, so the four buttons cover columns 0–7.
        ringe->addWidget(knopf, i < 8 ? 0 : 1, i < 8 ? i : (i - 8) * 2, 1, i < 8 ? 1 : 2);
        ++i;
    }
    haupt->addLayout(ringe);

    CheckListBoxVMittel = new QListWidget(this);
    CheckListBoxVMittel->setObjectName(QStringLiteral("CheckListBoxVMittel"));
    // VMittelListe gets the modes in the same order as the list rows, so row r stands for
    // VMittelListe.Items(r) in both DatenAnzeigen and DatenUebernehmen.
    for (std::int32_t vm : TarifzonenplanVerkehrsmittel) {
        auto* eintrag = new QListWidgetItem(SkTQ(std::string(VerkehrsmittelNamen[static_cast<std::size_t>(vm)])),
                                            CheckListBoxVMittel);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
        VMittelListe.Add(vm);
    }
    // Leaves room for about eleven rows, measured by the first row's height hint.
    CheckListBoxVMittel->setMinimumHeight(CheckListBoxVMittel->sizeHintForRow(0) * 11);
    auto* lVMittel = new QLabel(SkTQ("&Verkehrsmittel:"), this);
    lVMittel->setBuddy(CheckListBoxVMittel);
    haupt->addWidget(lVMittel);
    haupt->addWidget(CheckListBoxVMittel);

    ButtonOK = new QPushButton(SkTQ("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(SkTQ("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    auto* unten = new QHBoxLayout();
    unten->addStretch();
    unten->addWidget(ButtonOK);
    unten->addWidget(ButtonAbbrechen);
    haupt->addLayout(unten);
    connect(ButtonOK, &QPushButton::clicked, this, &TTarifzonenplanDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TTarifzonenplanDialog::DatenAnzeigen() {
    std::string text;
    // Zones are joined with single spaces, e.g. {A1, B2} shows as "A1 B2".
    for (const std::string& z : Daten.Zonen) text += (text.empty() ? "" : " ") + z;
    EditTarifzonen->setText(SkTQ(text));
    // A row is checked exactly when its mode is in Daten.VMittel. Modes missing from
    // TarifzonenplanVerkehrsmittel are not shown.
    for (int r = 0; r < CheckListBoxVMittel->count(); ++r)
        CheckListBoxVMittel->item(r)->setCheckState(Daten.VMittel.Contains(VMittelListe.Items(r)) ? Qt::Checked
                                                                                                : Qt::Unchecked);
}

bool TTarifzonenplanDialog::DatenUebernehmen() {
    TVerkehrsmittelListe vmittel;
    for (int r = 0; r < CheckListBoxVMittel->count(); ++r)
        if (CheckListBoxVMittel->item(r)->checkState() == Qt::Checked) vmittel.Add(VMittelListe.Items(r));
    // With no mode checked, the function returns before touching Daten, so both zones and modes
    // stay as they were.
    if (vmittel.Count() == 0) {
        EinfacheMeldung("Sie haben alle Verkehrsmittel deaktiviert.", mdFehler);
        return false;
    }
    std::string text = QStringZuAnsi(EditTarifzonen->text());
    // Spaces become commas so that either one separates zones. "A1, B2  C3" becomes "A1,,B2,,C3",
    // which splits to A1, B2, C3 because empty pieces are dropped. Other whitespace is not a
    // separator.
    for (char& c : text)
        if (c == ' ') c = ',';
    Daten.Zonen.Clear();
    std::string stueck;
    // The loop runs to text.size() inclusive so the last piece is flushed. Empty text leaves
    // Daten.Zonen empty.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            if (!stueck.empty()) Daten.Zonen.Add(stueck);
            stueck.clear();
        } else {
            stueck += text[i];
        }
    }
    Daten.VMittel.Assign(vmittel);
    return true;
}

void TTarifzonenplanDialog::ButtonOKClick() {
    if (DatenUebernehmen()) accept();
}

bool TarifzonenplanBearbeiten(QWidget* owner, TTarifzonenplanDaten& daten) {
    TTarifzonenplanDialog dialog(owner);
    // The dialog is positioned relative to the owner only when there is one.
    if (owner) FormPositionieren(&dialog, owner, 1);
    // Daten must be set before DatenAnzeigen, which reads it.
    dialog.Daten.Assign(daten);
    dialog.DatenAnzeigen();
    // On cancel, or any result other than mrOk, the caller's data is left unchanged.
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    daten.Assign(dialog.Daten);
    return true;
}
