/*
 * Builds the special-wishes dialog, fills its controls from a TSonderwunsche object and writes
 * them back into it on OK, or into the desktop settings on "Speichern". SonderwunscheBearbeiten
 * creates the dialog, hands it the wishes through SetSonderwunsche and runs it modally. The dialog
 * keeps the wishes it edits in FWuensche and reads stops, special lines, transfer-time increases
 * and desktop settings from the shared FUmgebung. The transfer-speed slider is stored inverted:
 * slider value = 200 − percent. FModusBoxen links each mode number to its box, so filling, OK and
 * saving all walk the same mode numbers.
 */
#include "planner/ui/SonderwunscheDialog.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/ui/SpezSWunschDialog.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"
#include "timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

// Empty until the program registers a chooser; while empty, ButtonLinienHinzufugenClick returns at
// once.
TSonderwunscheDialog::TLinienWahl TSonderwunscheDialog::LinienWahlen;

namespace {

// Every caption and message goes through here, so the program's ANSI texts reach Qt converted by
// AnsiZuQString.
QString Q(const std::string& text) { return AnsiZuQString(text); }


// The caption of a name with the accelerator on its second letter.
std::string MitKuerzelAufZweitem(std::string_view name) {
    // Puts '&' after the first byte, e.g. "Bus" becomes "B&us"; names shorter than two bytes stay
    // as they are.
    std::string s(name);
    if (s.size() >= 2) s.insert(1, "&");
    return s;
}

}  // namespace

TSonderwunscheDialog::TSonderwunscheDialog(const TPlanerUmgebung& umgebung, QWidget* parent)
    : QDialog(parent), FUmgebung(umgebung) {
    setObjectName(QStringLiteral("SonderwunscheDialog"));
    setWindowTitle(Q("Sonderwünsche"));
    auto* haupt = new QVBoxLayout(this);

    auto* modi = new QGroupBox(Q("Verkehrsmittel"), this);
    modi->setObjectName(QStringLiteral("GroupBoxVerkehrsmittel"));
    auto* modiRaster = new QGridLayout(modi);
    struct TModus {
        QCheckBox** Box;
        const char* Name;
        const char* Text;
        int Vm;
        int Hilfe;
    };
    // Vm is the index into FModusBoxen; mode numbers absent from this table keep a nullptr box,
    // and ModusBox callers skip those.
    const TModus liste[] = {
        {&CheckBoxU, "CheckBoxU", "&U-Bahn", vmUBahn, 600},
        {&CheckBoxS, "CheckBoxS", "&S-Bahn", vmSBahn, 601},
        {&CheckBoxA, "CheckBoxA", "&A-Bahn", vmABahn, 602},
        {&CheckBoxR, "CheckBoxR", "&R-Bahn", vmRBahn, 618},
        {&CheckBoxStrab, "CheckBoxStrab", "S&traßenbahn", vmStrassenbahn, 620},
        {&CheckBoxMBus, "CheckBoxMBus", "&ZizevAdo", vmMBus, 603},
        {&CheckBoxSBus, "CheckBoxSBus", "S&chnellBus", vmSchnellBus, 604},
        {&CheckBoxFahre, "CheckBoxFahre", "&Hafenfähre", vmHafenfaehre, 605},
        {&CheckBoxXBus, "CheckBoxXBus", "Xpr&essBus", vmXBus, 606},
        {&CheckBoxBus, "CheckBoxBus", "Stadt&Bus", vmStadtBus, 607},
        {&CheckBoxNBus, "CheckBoxNBus", "&NachtBus", vmNachtBus, 608},
        {&CheckBoxQKBBus, "CheckBoxQKBBus", "", vmQKBBus, 609},
    };
    int i = 0;
    // Six rows per column: entries 0–5 fill column 0 and 6–11 fill column 1. For example,
    // CheckBoxFahre (i = 7) lands in row 1, column 1.
    for (const TModus& m : liste) {
        *m.Box = Benannt(new QCheckBox(Q(m.Text), modi), m.Name, m.Hilfe);
        FModusBoxen[static_cast<std::size_t>(m.Vm)] = *m.Box;
        modiRaster->addWidget(*m.Box, i % 6, i / 6);
        ++i;
    }
    // The table left this caption empty; it is taken from the mode-name table instead.
    CheckBoxQKBBus->setText(Q(MitKuerzelAufZweitem(VerkehrsmittelNamen[vmQKBBus])));
    // The box is hidden but still filled and read through ModusBox, so its setting passes through
    // the dialog unchanged.
    CheckBoxQKBBus->setVisible(false);
    const bool ausgabe = Versionsdaten && Versionsdaten->QKBAusgabe;
    // With QKBAusgabe set, these two boxes cannot be changed, but OK and "Speichern" still read
    // their checked state.
    CheckBoxStrab->setEnabled(!ausgabe);
    CheckBoxSBus->setEnabled(!ausgabe);
    CheckBoxAnrufAngebote = Benannt(new QCheckBox(Q("Anruf-Fahrten (AST, ASM, ...)"), modi), "CheckBoxAnrufAngebote", 621);
    // Row 6 lies below the six mode rows; the box spans both columns.
    modiRaster->addWidget(CheckBoxAnrufAngebote, 6, 0, 1, 2);
    haupt->addWidget(modi);

    // Transfer speed.
    auto* labelTrack = Benannt(new QLabel(Q("Umsteigegesch&windigkeit:"), this), "LabelUmstZeit");
    haupt->addWidget(labelTrack);
    TrackBarUmstZeit = Benannt(new QSlider(Qt::Horizontal, this), "TrackBarUmstZeit", 611);
    // The middle value 100 means 100%. The label shows 200 − value, so position 0 ("langsam")
    // reads 200% and position 200 ("schnell") reads 0%; value 150 shows 50%.
    TrackBarUmstZeit->setRange(0, 200);
    TrackBarUmstZeit->setSingleStep(10);
    TrackBarUmstZeit->setPageStep(10);
    TrackBarUmstZeit->setTickInterval(10);
    TrackBarUmstZeit->setTickPosition(QSlider::TicksBelow);
    TrackBarUmstZeit->setValue(100);
    labelTrack->setBuddy(TrackBarUmstZeit);
    haupt->addWidget(TrackBarUmstZeit);
    auto* skala = new QHBoxLayout;
    skala->addWidget(Benannt(new QLabel(Q("langsam"), this), "LabelLangsam"));
    skala->addStretch();
    skala->addWidget(Benannt(new QLabel(Q("normal"), this), "LabelNormal"));
    skala->addStretch();
    skala->addWidget(Benannt(new QLabel(Q("schnell"), this), "LabelSchnell"));
    haupt->addLayout(skala);
    LabelUmstZeitProzent = Benannt(new QLabel(this), "LabelUmstZeitProzent");
    LabelUmstZeitProzent->setAlignment(Qt::AlignRight);
    haupt->addWidget(LabelUmstZeitProzent);

    // Blocked lines and special lines.
    auto* labelEdit = Benannt(new QLabel(Q("Gesperrte &Linien (Leerzeichen getrennt):"), this), "LabelGesperrteLinien");
    haupt->addWidget(labelEdit);
    auto* editZeile = new QHBoxLayout;
    EditGesperrteLinien = Benannt(new QLineEdit(this), "EditGesperrteLinien", 610);
    labelEdit->setBuddy(EditGesperrteLinien);
    editZeile->addWidget(EditGesperrteLinien);
    ButtonLinienHinzufugen = Benannt(new QToolButton(this), "ButtonLinienHinzufugen", 60);
    ButtonLinienHinzufugen->setText(QStringLiteral("+"));
    ButtonLinienHinzufugen->setToolTip(Q("Linien hinzufügen"));
    editZeile->addWidget(ButtonLinienHinzufugen);
    haupt->addLayout(editZeile);
    auto* sonderRaster = new QGridLayout;
    // Every box starts hidden and disabled; SteuerelementeFuellen shows only as many as there are
    // special lines with a box. Two boxes per row: n = 3 goes to row 1, column 1.
    for (int n = 0; n < SonderlinienBoxen; ++n) {
        const std::string name = "CheckBoxSonderLinien" + std::to_string(n + 1);
        auto* box = Benannt(new QCheckBox(Q("unbenutzt"), this), name.c_str(), n < 6 ? 617 : 0);
        box->setVisible(false);
        box->setEnabled(false);
        CheckBoxSonderLinien[static_cast<std::size_t>(n)] = box;
        sonderRaster->addWidget(box, n / 2, n % 2);
    }
    haupt->addLayout(sonderRaster);

    auto* labelListe = Benannt(new QLabel(Q("Bes&ondere Umsteigehaltestellen:"), this), "LabelDeakHSt");
    haupt->addWidget(labelListe);
    CheckListBoxDeakHSt = Benannt(new QListWidget(this), "CheckListBoxDeakHSt", 619);
    CheckListBoxDeakHSt->setMaximumHeight(90);
    labelListe->setBuddy(CheckListBoxDeakHSt);
    // Without deactivatable transfer stops the list stays empty. Each item keeps its stop number
    // in Qt::UserRole, and that number is what gets read back.
    if (FUmgebung.DeakUmsteigeHSt) {
        for (int k = 0; k < FUmgebung.DeakUmsteigeHSt->Count(); ++k) {
            const TDeaktivierbareUmsteigeHaltestelle* h = FUmgebung.DeakUmsteigeHSt->GetHaltestelle(k);
            const THaltestelle* halt = FUmgebung.Haltestellen ? FUmgebung.Haltestellen->GetHaltestelle(h->HSt) : nullptr;
            // If the stop is unknown or there is no stop table, its number stands in as the name.
            const std::string name = halt ? halt->Name : std::to_string(h->HSt);
            auto* item = new QListWidgetItem(Q(name + "  (" + h->Text + ")"), CheckListBoxDeakHSt);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setData(Qt::UserRole, h->HSt);
            // Checked means changing trains is allowed there; only unchecked items end up in
            // NichtUmsteigenHSt.
            item->setCheckState(Qt::Checked);
        }
    }
    haupt->addWidget(CheckListBoxDeakHSt);

    ActionUmstZeitErhohungenLoschen = new QAction(Q("Extra-Minuten löschen"), this);
    ActionUmstZeitErhohungenLoschen->setObjectName(QStringLiteral("ActionUmstZeitErhohungenLoschen"));
    auto* knoepfe = new QHBoxLayout;
    ButtonStandard = Benannt(new QPushButton(Q("Stan&dard"), this), "ButtonStandard", 613);
    ButtonSpeichern = Benannt(new QPushButton(Q("S&peichern"), this), "ButtonSpeichern", 614);
    ButtonWeitere = Benannt(new QPushButton(Q("Weite&re..."), this), "ButtonWeitere");
    // The button takes the action's caption. The connections below make it follow the action's
    // enabled state and trigger the action when clicked.
    ButtonExtraMinuten = Benannt(new QPushButton(ActionUmstZeitErhohungenLoschen->text(), this), "ButtonExtraMinuten");
    ButtonOK = Benannt(new QPushButton(QStringLiteral("OK"), this), "ButtonOK", 615);
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Benannt(new QPushButton(Q("Abbrechen"), this), "ButtonAbbrechen", 616);
    for (QPushButton* b : {ButtonStandard, ButtonSpeichern, ButtonWeitere, ButtonExtraMinuten}) knoepfe->addWidget(b);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    haupt->addLayout(knoepfe);
    // Hidden, but its click stays connected to ButtonWeitereClick.
    ButtonWeitere->setVisible(false);

    connect(ButtonOK, &QPushButton::clicked, this, &TSonderwunscheDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonStandard, &QPushButton::clicked, this, &TSonderwunscheDialog::ButtonStandardClick);
    connect(ButtonSpeichern, &QPushButton::clicked, this, &TSonderwunscheDialog::ButtonSpeichernClick);
    connect(ButtonWeitere, &QPushButton::clicked, this, &TSonderwunscheDialog::ButtonWeitereClick);
    connect(ButtonLinienHinzufugen, &QToolButton::clicked, this, &TSonderwunscheDialog::ButtonLinienHinzufugenClick);
    connect(TrackBarUmstZeit, &QSlider::valueChanged, this, &TSonderwunscheDialog::TrackBarUmstZeitChange);
    connect(ActionUmstZeitErhohungenLoschen, &QAction::triggered, this,
            &TSonderwunscheDialog::ActionUmstZeitErhohungenLoschenExecute);
    connect(ActionUmstZeitErhohungenLoschen, &QAction::enabledChanged, ButtonExtraMinuten, &QPushButton::setEnabled);
    connect(ButtonExtraMinuten, &QPushButton::clicked, ActionUmstZeitErhohungenLoschen, &QAction::trigger);
    // Sets the percentage label and the action's enabled state before any wishes are filled in.
    TrackBarUmstZeitChange();
}

TSonderwunscheDialog::~TSonderwunscheDialog() = default;

// With nullptr the controls keep their construction defaults, and OK, "Standard" and "Weitere"
// leave the wishes alone.
void TSonderwunscheDialog::SetSonderwunsche(TSonderwunsche* wunsche) {
    FWuensche = wunsche;
    if (wunsche) SteuerelementeFuellen(*wunsche);
}

void TSonderwunscheDialog::SteuerelementeFuellen(const TSonderwunsche& w) {
    for (int vm = 0; vm < TSonderwunsche::VerkehrsmittelAnzahl; ++vm)
        if (QCheckBox* box = ModusBox(vm)) box->setChecked(w.MitVMittel[static_cast<std::size_t>(vm)]);
    CheckBoxAnrufAngebote->setChecked(w.MitAnrufAngeboten);
    // Inverse of the label's mapping: 80% puts the slider at 120.
    TrackBarUmstZeit->setValue(200 - w.GetUmstZeitProzent());
    // Called directly because QSlider emits valueChanged only when the value actually changes, so
    // otherwise the label could stay unset.
    TrackBarUmstZeitChange();
    TSonderlinienHaken haken{};
    // GesperrteLinienText yields the text for the edit field and the checked state of each
    // special-line box.
    const std::string text = GesperrteLinienText(w, FUmgebung.Sonderlinien, haken);
    // Only the first SonderlinienMitBox(...) boxes are shown and labelled; the rest stay hidden.
    for (int n = 0; n < SonderlinienMitBox(FUmgebung.Sonderlinien); ++n) {
        const TSonderlinie* linie = FUmgebung.Sonderlinien->Items(n);
        QCheckBox* box = CheckBoxSonderLinien[static_cast<std::size_t>(n)];
        box->setVisible(true);
        box->setEnabled(true);
        // The caption is "line (text)", or just the line when the special line has no text.
        box->setText(Q(linie->Text.empty() ? linie->Linie : linie->Linie + " (" + linie->Text + ")"));
        box->setChecked(haken[static_cast<std::size_t>(n)]);
    }
    EditGesperrteLinien->setText(Q(text));
    for (int k = 0; k < CheckListBoxDeakHSt->count(); ++k) {
        QListWidgetItem* item = CheckListBoxDeakHSt->item(k);
        // A stop where changing is switched off (UmsteigenAus) is shown unchecked.
        item->setCheckState(w.UmsteigenAus(item->data(Qt::UserRole).toInt()) ? Qt::Unchecked : Qt::Checked);
    }
}

TSonderlinienHaken TSonderwunscheDialog::Haken() const {
    TSonderlinienHaken haken{};
    // Reads every box, hidden ones included. Hidden boxes are never checked, so they add only
    // false.
    for (int n = 0; n < SonderlinienBoxen; ++n)
        haken[static_cast<std::size_t>(n)] = CheckBoxSonderLinien[static_cast<std::size_t>(n)]->isChecked();
    return haken;
}

// Blocked lines come from the edit text together with the checked special-line boxes, both read
// through the free function ::SperrLinienLesen.
void TSonderwunscheDialog::SperrLinienLesen(TLinienList& ziel) const {
    ::SperrLinienLesen(QStringZuAnsi(EditGesperrteLinien->text()), FUmgebung.Sonderlinien, Haken(), ziel);
}

void TSonderwunscheDialog::UnerlaubteHaltestellen(TIntegerList& ziel) const {
    // Cleared first, so the target holds exactly the stops that are unchecked now.
    ziel.Clear();
    for (int k = 0; k < CheckListBoxDeakHSt->count(); ++k) {
        const QListWidgetItem* item = CheckListBoxDeakHSt->item(k);
        if (item->checkState() != Qt::Checked) ziel.Add(item->data(Qt::UserRole).toInt());
    }
}

void TSonderwunscheDialog::TrackBarUmstZeitChange() {
    LabelUmstZeitProzent->setText(Q(std::to_string(200 - TrackBarUmstZeit->value()) + "% der vorgegebenen Umsteigezeiten"));
    // Enabled only when there is a store of transfer-time increases and it is not empty. Running
    // on every slider move also refreshes it after a clearing.
    ActionUmstZeitErhohungenLoschen->setEnabled(FUmgebung.UmstZeitErhohungen && !FUmgebung.UmstZeitErhohungen->IsEmpty());
}

void TSonderwunscheDialog::ButtonOKClick() {
    if (FWuensche) {
        TSonderwunsche& w = *FWuensche;
        // Modes and blocked lines are written before the special-line check, so IstGesperrt and
        // MitVMittel already reflect the dialog.
        for (int vm = 0; vm < TSonderwunsche::VerkehrsmittelAnzahl; ++vm)
            if (QCheckBox* box = ModusBox(vm)) w.MitVMittel[static_cast<std::size_t>(vm)] = box->isChecked();
        w.MitAnrufAngeboten = CheckBoxAnrufAngebote->isChecked();
        w.SetUmstZeitProzent(200 - TrackBarUmstZeit->value());
        SperrLinienLesen(w.SperrLinien);
        if (FUmgebung.Sonderlinien) {
            // For each special line that is not blocked but whose mode is switched off, the user
            // is asked. "Ja" turns on the mode in the wishes only, not its box; "Nein" just warns.
            // Lines whose mode number is outside 0..VerkehrsmittelAnzahl−1 are skipped.
            for (int n = 0; n < FUmgebung.Sonderlinien->Count(); ++n) {
                const std::string& linie = FUmgebung.Sonderlinien->Items(n)->Linie;
                const int vm = LinienVerkehrsmittel(linie);
                if (w.IstGesperrt(linie) || vm < 0 || vm >= TSonderwunsche::VerkehrsmittelAnzahl ||
                    w.MitVMittel[static_cast<std::size_t>(vm)])
                    continue;
                const std::string name(VerkehrsmittelNamen[static_cast<std::size_t>(vm)]);
                if (MyMessageDlg("Sie haben die Linie #BBB" + linie + "#bbb aktiviert, aber nicht" +
                                     " das Verkehrsmittel #BBB" + name + "#bbb.\r" +
                                     "Soll das Verkehrsmittel aktiviert werden?",
                                 mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes) {
                    w.MitVMittel[static_cast<std::size_t>(vm)] = true;
                } else {
                    MyMessageDlg("Die Linie #BBB" + linie + "#bbb wird bei der Verbindungssuche nicht berücksichtigt," +
                                     " weil das zugehörige Verkehrsmittel nicht aktiviert ist!",
                                 mdWarnung, Knopf(mbOK), 0);
                }
            }
        }
        UnerlaubteHaltestellen(w.NichtUmsteigenHSt);
    }
    // The dialog is accepted even without wishes to write into.
    accept();
}

void TSonderwunscheDialog::ButtonStandardClick() {
    // The defaults built from the special lines only fill the controls; they reach the wishes on
    // OK.
    TSonderwunsche standard(FUmgebung.Sonderlinien);
    SteuerelementeFuellen(standard);
    if (FWuensche) {
        // These four flags have no control here and are reset in the wishes at once. "Abbrechen"
        // afterwards does not restore them.
        FWuensche->NurUSARAmAnfang = false;
        FWuensche->KeinUmstiegInEigeneRuckrichtungBusSchiff = false;
        FWuensche->KeinUmstiegInnerhalbBusSchiff = false;
        FWuensche->KeineASternRuckwartssuche = false;
    }
}

void TSonderwunscheDialog::ButtonSpeichernClick() {
    TDesktopEinstellungen* e = FUmgebung.Desktop;
    if (!e) return;
    // Bounded by both the mode count and the size of the desktop's list; each entry is stored as 1
    // or 0.
    for (int vm = 0; vm < TSonderwunsche::VerkehrsmittelAnzahl && vm < static_cast<int>(e->MitVMittel.size()); ++vm)
        if (QCheckBox* box = ModusBox(vm)) e->MitVMittel[static_cast<std::size_t>(vm)] = box->isChecked() ? 1 : 0;
    e->MitAnrufAngeboten = CheckBoxAnrufAngebote->isChecked();
    if (FWuensche) {
        // These flags come from the wishes, so edits made through "Weitere" or a reset by
        // "Standard" are saved too.
        e->NurUSARAmAnfang = FWuensche->NurUSARAmAnfang;
        e->KeinUmstiegInEigeneRuckrichtungBusSchiff = FWuensche->KeinUmstiegInEigeneRuckrichtungBusSchiff;
        e->KeinUmstiegInnerhalbBusSchiff = FWuensche->KeinUmstiegInnerhalbBusSchiff;
        e->KeineASternRuckwartssuche = FWuensche->KeineASternRuckwartssuche;
    }
    e->UmstZeitProzent = 200 - TrackBarUmstZeit->value();
    SperrLinienLesen(e->SperrLinien);
    UnerlaubteHaltestellen(e->NichtUmsteigenHSt);
}

void TSonderwunscheDialog::ButtonWeitereClick() {
    if (FWuensche) SpezSonderwunscheBearbeiten(this, *FWuensche);
}

void TSonderwunscheDialog::ButtonLinienHinzufugenClick() {
    if (!LinienWahlen) return;
    TMyStringList linien;
    if (!LinienWahlen(this, linien)) return;
    // The chosen lines are appended with a space before each, then leading and trailing spaces are
    // trimmed. An empty field plus "5" and "12" gives " 5 12", stored as "5 12"; text made only of
    // spaces becomes empty.
    std::string text = QStringZuAnsi(EditGesperrteLinien->text());
    for (const std::string& l : linien) text += " " + l;
    const auto anfang = text.find_first_not_of(' ');
    const auto ende = text.find_last_not_of(' ');
    EditGesperrteLinien->setText(Q(anfang == std::string::npos ? std::string() : text.substr(anfang, ende - anfang + 1)));
}

void TSonderwunscheDialog::ActionUmstZeitErhohungenLoschenExecute() {
    if (MyMessageDlg("Die angesammelten Extra-Minuten zum Umsteigen werden für alle Haltestellen gelöscht, so dass "
                     "wieder die normalen Umsteigezeiten verwendet werden.",
                     mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return;
    if (FUmgebung.UmstZeitErhohungen) FUmgebung.UmstZeitErhohungen->Clear();
    // Re-evaluates the action after clearing; an empty store disables the action and, through the
    // connection, the button.
    TrackBarUmstZeitChange();
}

bool SonderwunscheBearbeiten(QWidget* owner, TSonderwunsche& wunsche, const TPlanerUmgebung& umgebung) {
    TSonderwunscheDialog dialog(umgebung, owner);
    dialog.SetSonderwunsche(&wunsche);
    FormPositionieren(&dialog, owner, owner ? 1 : 3);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = &dialog;
    // True only when the modal run returns mrOk. OK writes the controls into the wishes before
    // accepting.
    return ModalAusfuehren(anfrage) == mrOk;
}
