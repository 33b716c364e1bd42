/*
 * Edits a line preset of up to ten sections. The left side shows start, an optional via stop and
 * the destination above ten line fields, each with an add button. The right side holds the list of
 * saved presets and the buttons. Oeffnen has to run before the modal run: it fills the route
 * labels, loads the preset through LinienvorgabeOeffnen, and fills the list and the fields. The
 * form works on its own TLinienvorgabe. Field texts go into it only on OK or when saving under a
 * name, so the caller reads Vorgabe() after the modal run.
 */
#include "shell/ui/anfrage/LinienvorgabeForm.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "planner/anfrage/Linienvorgabe.h"
#include "shell/anfrage/LinienvorgabeBearbeitung.h"
#include "shell/ui/anfrage/LinienvorgabeNameDialog.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Without the global stop table, the stop's number itself is shown as text.
std::string StopName(std::int32_t nr) {
    return Haltestellen ? HaltestellenNameBereinigen(Haltestellen->GetName(nr), 1) : std::to_string(nr);
}

}  // namespace

TLinienvorgabeForm::TLinienvorgabeForm(QWidget* parent)
    : QDialog(parent), FVorgabe(std::make_unique<TLinienvorgabe>()) {
    setObjectName(QStringLiteral("LinienvorgabeForm"));
    setWindowTitle(AnsiZuQString("Linienvorgabe"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links, 1);
    haupt->addLayout(rechts);

    LabelStartHSt = Benannt(new QLabel(this), "LabelStartHSt");
    LabelUberHStStrich = Benannt(new QLabel(AnsiZuQString("-"), this), "LabelUberHStStrich");
    LabelUberHSt = Benannt(new QLabel(this), "LabelUberHSt");
    LabelZielHStStrich = Benannt(new QLabel(AnsiZuQString("-"), this), "LabelZielHStStrich");
    LabelZielHSt = Benannt(new QLabel(this), "LabelZielHSt");
    for (QLabel* l : {LabelStartHSt, LabelUberHSt, LabelZielHSt}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // The route grid is kept in FRoute, so Oeffnen can move the destination into another row.
    auto* route = FRoute = new QGridLayout;
    route->addWidget(LabelStartHSt, 0, 0, 1, 2);
    route->addWidget(LabelUberHStStrich, 1, 0);
    route->addWidget(LabelUberHSt, 1, 1);
    route->addWidget(LabelZielHStStrich, 2, 0);
    route->addWidget(LabelZielHSt, 2, 1);
    route->setColumnStretch(1, 1);
    links->addLayout(route);

    auto* beine = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        // The mnemonics are &1. to &9. for the first nine sections; the tenth is 1&0., so its key
        // is 0.
        const std::string nummer = i < 9 ? "&" + std::to_string(i + 1) + "." : std::string("1&0.");
        auto* label = new QLabel(AnsiZuQString(nummer), this);
        label->setObjectName(QStringLiteral("LabelAbschnitt%1").arg(i + 1));
        QLineEdit* edit = Benannt(new QLineEdit(this), "LinEdit", 500);
        // The name given by Benannt is replaced by a numbered one, LinEdit1 to LinEdit10, so each
        // field can be found separately.
        edit->setObjectName(QStringLiteral("LinEdit%1").arg(i + 1));
        edit->setMaxLength(LinienvorgabeEditLaenge);
        label->setBuddy(edit);
        auto* plus = new QToolButton(this);
        plus->setObjectName(QStringLiteral("ButtonLinienHinzufugen%1").arg(i + 1));
        plus->setText(QStringLiteral("+"));
        plus->setToolTip(AnsiZuQString("Linien hinzufügen"));
        plus->setProperty("HilfeKontext", 60);
        beine->addWidget(label, i, 0);
        beine->addWidget(edit, i, 1);
        beine->addWidget(plus, i, 2);
        LinEdit[static_cast<std::size_t>(i)] = edit;
        ButtonLinienHinzufugen[static_cast<std::size_t>(i)] = plus;
        // i is captured by value, so each plus button passes its own 1-based section number, from
        // 1 to 10.
        connect(plus, &QToolButton::clicked, this, [this, i] { ButtonLinienHinzufugenClick(i + 1); });
    }
    beine->setColumnStretch(1, 1);
    links->addLayout(beine);
    LabelHinweis[0] = Benannt(new QLabel(AnsiZuQString("Hinweis:"), this), "LabelHinweis");
    LabelHinweis[1] = Benannt(new QLabel(AnsiZuQString("Eine Über-Haltestelle wird immer als Umsteigepunkt betrachtet."), this),
                              "LabelHinweis1");
    LabelHinweis[2] = Benannt(new QLabel(AnsiZuQString("Eine durchfahrene Linie muss also zweimal eingetragen werden!"), this),
                              "LabelHinweis2");
    for (QLabel* l : LabelHinweis) links->addWidget(l);
    links->addWidget(Benannt(new QLabel(AnsiZuQString("Benutzen Sie das Fragezeichen in der Titelleiste, um Hilfe zu den\n"
                                          "Eingabefeldern zu bekommen."),
                                        this),
                             "LabelHilfe"));

    auto* vorgabenLabel = Benannt(new QLabel(AnsiZuQString("&Verfügbare Vorgaben:"), this), "LabelVorgaben");
    ComboBoxVorgaben = Benannt(new QComboBox(this), "ComboBoxVorgaben", 501);
    vorgabenLabel->setBuddy(ComboBoxVorgaben);
    ButtonHinzufugen = Benannt(new QPushButton(AnsiZuQString("Vorgabe &hinzufügen..."), this), "ButtonHinzufugen", 503);
    ButtonEntfernen = Benannt(new QPushButton(AnsiZuQString("Vorgabe &entfernen"), this), "ButtonEntfernen", 504);
    ButtonLoeschen = Benannt(new QPushButton(AnsiZuQString("Felder &löschen"), this), "ButtonLoeschen", 502);
    ButtonOK = Benannt(new QPushButton(AnsiZuQString("OK"), this), "ButtonOK", 505);
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Benannt(new QPushButton(AnsiZuQString("Abbrechen"), this), "ButtonAbbrechen", 506);
    ButtonAus = Benannt(new QPushButton(AnsiZuQString("&Aus"), this), "ButtonAus", 507);
    rechts->addWidget(vorgabenLabel);
    rechts->addWidget(ComboBoxVorgaben);
    rechts->addWidget(ButtonHinzufugen);
    rechts->addWidget(ButtonEntfernen);
    rechts->addSpacing(12);
    rechts->addWidget(ButtonLoeschen);
    rechts->addStretch(1);
    rechts->addWidget(ButtonOK);
    rechts->addWidget(ButtonAbbrechen);
    rechts->addWidget(ButtonAus);

    // QComboBox::activated fires only on a user's choice and not on setCurrentIndex from code, so
    // refilling the list never triggers a load.
    connect(ComboBoxVorgaben, &QComboBox::activated, this, &TLinienvorgabeForm::ComboBoxVorgabenClick);
    connect(ButtonHinzufugen, &QPushButton::clicked, this, &TLinienvorgabeForm::ButtonHinzufugenClick);
    connect(ButtonEntfernen, &QPushButton::clicked, this, &TLinienvorgabeForm::ButtonEntfernenClick);
    connect(ButtonLoeschen, &QPushButton::clicked, this, &TLinienvorgabeForm::ButtonLoeschenClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TLinienvorgabeForm::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // &Aus ends the modal run with mrNo, the result that switches the preset off.
    connect(ButtonAus, &QPushButton::clicked, this, [this] { done(mrNo); });
}

TLinienvorgabeForm::~TLinienvorgabeForm() = default;

template <class F>
bool TLinienvorgabeForm::Datei(F&& aktion) {
    try {
        aktion();
        return true;
    } catch (const EQdException& e) {
        MyMessageDlg(e.Message, mdFehler, Knopf(mbOK), 0);
        return false;
    }
}

void TLinienvorgabeForm::Oeffnen(std::int32_t start, std::int32_t ziel, const TLinienvorgabe& vorgabe,
                                 std::int32_t uber) {
    LabelStartHSt->setText(AnsiZuQString(StopName(start)));
    LabelZielHSt->setText(AnsiZuQString(StopName(ziel)));
    // Only a positive number counts as a via stop; 0 or a negative number hides the via row.
    const bool mitUber = uber > 0;
    LabelUberHSt->setVisible(mitUber);
    LabelUberHStStrich->setVisible(mitUber);
    if (mitUber) {
        LabelUberHSt->setText(AnsiZuQString(StopName(uber)));
    } else {
        // Without a via stop the hints are greyed and the destination moves up into the via row.
        for (QLabel* l : LabelHinweis) l->setEnabled(false);
        // Start stays in row 0; the destination pair leaves row 2 and fills the empty via row 1,
        // so no gap remains between start and destination.
        FRoute->removeWidget(LabelZielHStStrich);
        FRoute->removeWidget(LabelZielHSt);
        FRoute->addWidget(LabelZielHStStrich, 1, 0);
        FRoute->addWidget(LabelZielHSt, 1, 1);
    }
    // The path is copied into the form's preset before the load, which works on that preset.
    FVorgabe->LINPath = vorgabe.LINPath;
    // A load error is shown as a message, and the form goes on with whatever its preset holds.
    Datei([&] { LinienvorgabeOeffnen(*FVorgabe, start, ziel, vorgabe, uber); });
    ListeFuellen(FVorgabe->GetName());
    AbschnitteZeigen();
}

void TLinienvorgabeForm::ListeFuellen(const std::string& auswahl) {
    ComboBoxVorgaben->clear();
    const std::unique_ptr<TMyStringList> namen = FVorgabe->NamenListe();
    for (const std::string& name : *namen) ComboBoxVorgaben->addItem(AnsiZuQString(name));
    // If IndexOf gives -1, setCurrentIndex clears the combo box and nothing is selected.
    ComboBoxVorgaben->setCurrentIndex(namen->IndexOf(auswahl));
}

std::string TLinienvorgabeForm::AusgewaehlterName() const {
    // With no selection the result is an empty string, which the handlers treat as nothing chosen.
    return ComboBoxVorgaben->currentIndex() < 0 ? std::string() : QStringZuAnsi(ComboBoxVorgaben->currentText());
}

void TLinienvorgabeForm::AbschnitteZeigen() {
    // The section numbers passed to AbschnittText are 1-based, matching the field labels.
    for (int i = 0; i < 10; ++i) LinEdit[static_cast<std::size_t>(i)]->setText(AnsiZuQString(AbschnittText(*FVorgabe, i + 1)));
}

void TLinienvorgabeForm::AbschnitteLesen() {
    std::array<std::string, 10> texte;
    // All ten field texts are read together and handed over as one array.
    for (std::size_t i = 0; i < 10; ++i) texte[i] = QStringZuAnsi(LinEdit[i]->text());
    AbschnitteUebernehmen(*FVorgabe, texte);
}

void TLinienvorgabeForm::ButtonOKClick() {
    AbschnitteLesen();
    // An unnamed preset gets TLinienvorgabe::AktuellName before the dialog ends with mrOk.
    if (FVorgabe->GetName().empty()) FVorgabe->SetName(TLinienvorgabe::AktuellName);
    done(mrOk);
}

void TLinienvorgabeForm::ComboBoxVorgabenClick() {
    const std::string name = AusgewaehlterName();
    if (name.empty()) return;
    // A failed load is shown as a message, and the fields then show the preset as it stands.
    Datei([&] { FVorgabe->LoadByName(name); });
    AbschnitteZeigen();
}

void TLinienvorgabeForm::ButtonHinzufugenClick() {
    std::string name;
    {
        TLinienvorgabeNameDialog dialog(this);
        const std::string auswahl = AusgewaehlterName();
        // Proposes the selected preset's name, or Standard when nothing is selected.
        dialog.EditName->setText(AnsiZuQString(auswahl.empty() ? std::string("Standard") : auswahl));
        if (DialogModalZeigen(&dialog) != mrOk) return;
        name = Getrimmt(QStringZuAnsi(dialog.EditName->text()));
    }
    const std::unique_ptr<TMyStringList> namen = FVorgabe->NamenListe();
    // An existing name is overwritten only after a yes to the warning; any other answer ends
    // without saving.
    if (namen->Contains(name) &&
        MyMessageDlg("Es gibt bereits eine Linienvorgabe mit diesem Namen. \rSoll diese überschrieben werden?",
                     mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    // The fields are read into the preset just before saving, so the saved sections are the ones
    // on screen.
    AbschnitteLesen();
    Datei([&] { FVorgabe->SaveByName(name); });
    // The list is rebuilt, and the name just saved is selected.
    ListeFuellen(name);
}

void TLinienvorgabeForm::ButtonEntfernenClick() {
    // The position is taken before the list is rebuilt, so the entry that moves into the same
    // place can be selected afterwards.
    const int position = ComboBoxVorgaben->currentIndex();
    const std::string name = AusgewaehlterName();
    if (name.empty()) return;
    if (MyMessageDlg("Soll die Vorgabe #BBB" + name + "#bbb aus der Liste entfernt werden?", mdWarnung,
                     Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    // If deleting fails, the error is shown, and the list and fields stay as they were.
    if (!Datei([&] { FVorgabe->DeleteByName(name); })) return;
    ListeFuellen({});
    const int anzahl = ComboBoxVorgaben->count();
    if (anzahl > 0) {
        // The old position is kept when possible and otherwise the new last entry is chosen.
        // Deleting position 2 of three leaves two entries, so index 1 is chosen; deleting position
        // 0 of three chooses the new entry 0.
        ComboBoxVorgaben->setCurrentIndex(position < anzahl ? position : anzahl - 1);
        const std::string neu = AusgewaehlterName();
        // The newly selected preset is loaded here, because setCurrentIndex does not emit
        // activated.
        Datei([&] { FVorgabe->LoadByName(neu); });
    }
    AbschnitteZeigen();
}

void TLinienvorgabeForm::ButtonLoeschenClick() {
    // Only the sections in memory are cleared; no saved preset is changed.
    std::fill(FVorgabe->Vorgabe.begin(), FVorgabe->Vorgabe.end(), std::uint8_t{0});
    AbschnitteZeigen();
    // The selection is cleared, as the fields no longer match any saved preset.
    ComboBoxVorgaben->setCurrentIndex(-1);
}

void TLinienvorgabeForm::ButtonLinienHinzufugenClick(int abschnitt) {
    QLineEdit* edit = LinEdit[static_cast<std::size_t>(abschnitt - 1)];
    const std::string linien = LinienWahlen(this);
    if (linien.empty()) return;
    // The chosen lines are appended after a space, and the whole text then goes through Getrimmt
    // before it is shown.
    edit->setText(AnsiZuQString(Getrimmt(QStringZuAnsi(edit->text()) + " " + linien)));
}
