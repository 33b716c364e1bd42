/*
 * Shows the contact data of a list of transport operators in a modal dialog, with one tab per
 * operator. DatenAnzeigen fills the tab bar from the dialog's own Daten, and TabControlChange
 * copies the selected operator into read-only fields and enables each action by whether its field
 * has text. Each action copies a field to the clipboard, opens a mail or web address, or puts all
 * the data into the print tray, and the buttons mirror the actions' enabled state.
 * VerkehrsunternehmenInfoZeigen picks the operators of the given lines and calls
 * VerkehrsunternehmenInfoAnzeigen, which calls VerkehrsunternehmenInfoDialogAusfuhren; the data is
 * assigned into the dialog and assigned back only when the dialog returns mrOk.
 */
#include "fares/ui/VerkehrsunternehmenInfoDialog.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/linien/Linien.h"

namespace {

// A read-only field at least 300 pixels wide, named for lookup like the other widgets.
QLineEdit* KontaktFeld(QWidget* eltern, const char* name) {
    auto* e = Benannt(new QLineEdit(eltern), name);
    e->setReadOnly(true);
    e->setMinimumWidth(300);
    return e;
}

}  // namespace

TVerkehrsunternehmenInfoDialog::TVerkehrsunternehmenInfoDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("VerkehrsunternehmenInfoDialog"));
    setWindowTitle(AnsiZuQString("Verkehrsunternehmen"));
    auto* haupt = new QVBoxLayout(this);
    TabControl = Benannt(new QTabBar(this), "TabControl");
    TabControl->setExpanding(false);
    haupt->addWidget(TabControl);

    auto* rahmen = Benannt(new QFrame(this), "PanelDaten");
    rahmen->setFrameShape(QFrame::StyledPanel);
    auto* raster = new QGridLayout(rahmen);
    MemoAnschrift = Benannt(new QPlainTextEdit(rahmen), "MemoAnschrift");
    MemoAnschrift->setReadOnly(true);
    MemoAnschrift->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Three text lines plus 14 pixels for frame and margins; with a line spacing of 15 this gives
    // 59.
    MemoAnschrift->setFixedHeight(MemoAnschrift->fontMetrics().lineSpacing() * 3 + 14);
    EditTelefon = KontaktFeld(rahmen, "EditTelefon");
    EditTelefax = KontaktFeld(rahmen, "EditTelefax");
    EditEMail = KontaktFeld(rahmen, "EditEMail");
    EditHomepage = KontaktFeld(rahmen, "EditHomepage");
    auto beschriftung = [rahmen](const char* name, const char* text, QWidget* buddy) {
        auto* l = Benannt(new QLabel(AnsiZuQString(text), rahmen), name);
        l->setBuddy(buddy);
        return l;
    };

    PopupMenu = Benannt(new QMenu(this), "PopupMenu");
    auto befehl = [this](const char* name, const char* text, const char* hinweis, const QKeySequence& taste) {
        QAction* a = MenueAktion(this, PopupMenu, name, text, taste);
        if (hinweis) a->setToolTip(AnsiZuQString(hinweis));
        // Handles the short cuts without the popup.
        addAction(a);  // the short cuts work without the popup
        return a;
    };
    ActionAnschriftKopieren = befehl("ActionAnschriftKopieren", "A&nschrift kopieren", nullptr, {});
    ActionTelefonKopieren = befehl("ActionTelefonKopieren", "&Telefonnummer kopieren",
                                   "Telefonnummer kopieren (nur Ziffern)", {});
    ActionTelefaxKopieren = befehl("ActionTelefaxKopieren", "Telefa&xnummer kopieren",
                                   "Telefaxnummer kopieren (nur Ziffern)", {});
    ActionEMailKopieren = befehl("ActionEMailKopieren", "&E-Mail-Adresse kopieren", nullptr, {});
    ActionInternetadresseKopieren =
        befehl("ActionInternetadresseKopieren", "&Internetadresse kopieren", nullptr, {});
    PopupMenu->addSeparator();
    ActionEMailSchreiben =
        befehl("ActionEMailSchreiben", "E-&Mail schreiben", nullptr, QKeySequence(Qt::CTRL | Qt::Key_M));
    ActionHomepage =
        befehl("ActionHomepage", "&Wechseln zur Homepage", nullptr, QKeySequence(Qt::CTRL | Qt::Key_G));
    PopupMenu->addSeparator();
    ActionAllesKopieren =
        befehl("ActionAllesKopieren", "Alles &kopieren", "Alles in die Zwischenablage kopieren",
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    ActionAllesDruckablage =
        befehl("ActionAllesDruckablage", "Alles --> Dr&uckablage",
               "Alles in die Quorada-Druckablage kopieren", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));

    // A button that carries out its command, with the command's hint and enabled state.
    auto knopf = [this](QWidget* eltern, const char* name, QAction* a) {
        auto* k = Benannt(new QPushButton(a->text(), eltern), name);
        // QAction's tooltip falls back to its text without ampersands, so an action without its
        // own hint leaves its button with no tooltip. "Alles &kopieren" keeps its longer hint.
        k->setToolTip(a->toolTip() == a->text().remove(QLatin1Char('&')) ? QString() : a->toolTip());
        connect(k, &QPushButton::clicked, a, &QAction::trigger);
        // Keeps the button in step with its action; the first sync comes from TabControlChange(-1)
        // at the end of the constructor, which sets each action's enabled state after this
        // connection exists.
        connect(a, &QAction::changed, k, [k, a] { k->setEnabled(a->isEnabled()); });
        return k;
    };
    raster->addWidget(beschriftung("LabelAnschrift", "Anschrift:", MemoAnschrift), 0, 0, Qt::AlignTop);
    raster->addWidget(MemoAnschrift, 0, 1);
    raster->addWidget(knopf(rahmen, "ButtonAnschriftKopieren", ActionAnschriftKopieren), 0, 2, Qt::AlignTop);
    raster->addWidget(beschriftung("LabelTelefon", "Tele&fon:", EditTelefon), 1, 0);
    raster->addWidget(EditTelefon, 1, 1);
    raster->addWidget(knopf(rahmen, "ButtonTelefonKopieren", ActionTelefonKopieren), 1, 2);
    raster->addWidget(beschriftung("LabelTelefax", "Telefa&x:", EditTelefax), 2, 0);
    raster->addWidget(EditTelefax, 2, 1);
    raster->addWidget(knopf(rahmen, "ButtonTelefaxKopieren", ActionTelefaxKopieren), 2, 2);
    raster->addWidget(beschriftung("LabelEMail", "E-&Mail:", EditEMail), 3, 0);
    raster->addWidget(EditEMail, 3, 1);
    raster->addWidget(knopf(rahmen, "ButtonEMailSchreiben", ActionEMailSchreiben), 3, 2);
    raster->addWidget(beschriftung("LabelHomepage", "&Homepage:", EditHomepage), 4, 0);
    raster->addWidget(EditHomepage, 4, 1);
    raster->addWidget(knopf(rahmen, "ButtonHomepage", ActionHomepage), 4, 2);
    // The two address copies have buttons that stay hidden.
    knopf(rahmen, "ButtonEMailKopieren", ActionEMailKopieren)->hide();
    knopf(rahmen, "ButtonInternetadresseKopieren", ActionInternetadresseKopieren)->hide();
    haupt->addWidget(rahmen);

    auto* unten = new QHBoxLayout;
    unten->addWidget(knopf(this, "ButtonAllesKopieren", ActionAllesKopieren));
    unten->addWidget(knopf(this, "ButtonAllesDruckablage", ActionAllesDruckablage));
    unten->addStretch();
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    unten->addWidget(ButtonSchliessen);
    haupt->addLayout(unten);

    connect(TabControl, &QTabBar::currentChanged, this, &TVerkehrsunternehmenInfoDialog::TabControlChange);
    connect(ActionAnschriftKopieren, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::AnschriftKopierenClick);
    connect(ActionTelefonKopieren, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::TelefonKopierenClick);
    connect(ActionTelefaxKopieren, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::TelefaxKopierenClick);
    connect(ActionEMailKopieren, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::EMailKopierenClick);
    connect(ActionInternetadresseKopieren, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::InternetadresseKopierenClick);
    connect(ActionEMailSchreiben, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::EMailSchreibenClick);
    connect(ActionHomepage, &QAction::triggered, this, &TVerkehrsunternehmenInfoDialog::HomepageClick);
    connect(ActionAllesKopieren, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::AllesKopierenClick);
    connect(ActionAllesDruckablage, &QAction::triggered, this,
            &TVerkehrsunternehmenInfoDialog::AllesDruckablageClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    // Puts the empty dialog into a consistent state: no operator is current, so every field is
    // blank and the per-field actions are disabled.
    TabControlChange(-1);
}

const TVerkehrsunternehmen* TVerkehrsunternehmenInfoDialog::Aktuelles() const {
    const int i = TabControl->currentIndex();
    // Any index outside the list, including −1 when there are no tabs, gives nullptr.
    return i >= 0 && i < Daten.Unternehmen.Count() ? Daten.Unternehmen.GetVU(i) : nullptr;
}

void TVerkehrsunternehmenInfoDialog::DatenAnzeigen() {
    {
        // Blocks currentChanged while the tabs are rebuilt, so TabControlChange runs once
        // afterwards instead of after each removal and addition.
        const QSignalBlocker sperre(TabControl);
        while (TabControl->count() > 0) TabControl->removeTab(0);
        for (int i = 0; i < Daten.Unternehmen.Count(); ++i)
            TabControl->addTab(AnsiZuQString(Daten.Unternehmen.GetVU(i)->ABK));
        // Selects the first operator when there is one, otherwise no tab.
        TabControl->setCurrentIndex(Daten.Unternehmen.Count() > 0 ? 0 : -1);
    }
    TabControlChange(TabControl->currentIndex());
}

// The index argument is ignored; the operator comes from Aktuelles, which reads the current index
// again.
void TVerkehrsunternehmenInfoDialog::TabControlChange(int) {
    const TVerkehrsunternehmen* vu = Aktuelles();
    MemoAnschrift->setPlainText(vu ? AnsiZuQString(vu->NAME + "\n" + vu->STRASSE + "\n" + vu->ORT)
                                   : QString());
    EditTelefon->setText(vu ? AnsiZuQString(vu->TEL) : QString());
    EditTelefax->setText(vu ? AnsiZuQString(vu->FAX) : QString());
    EditEMail->setText(vu ? AnsiZuQString(vu->EMAIL) : QString());
    EditHomepage->setText(vu ? AnsiZuQString(vu->WWW) : QString());
    // Trimmed, because an operator with empty name, street and town still yields "\n\n", which
    // would otherwise enable the copy.
    ActionAnschriftKopieren->setEnabled(!MemoAnschrift->toPlainText().trimmed().isEmpty());
    ActionTelefonKopieren->setEnabled(!EditTelefon->text().isEmpty());
    ActionTelefaxKopieren->setEnabled(!EditTelefax->text().isEmpty());
    ActionEMailKopieren->setEnabled(!EditEMail->text().isEmpty());
    ActionEMailSchreiben->setEnabled(!EditEMail->text().isEmpty());
    ActionInternetadresseKopieren->setEnabled(!EditHomepage->text().isEmpty());
    ActionHomepage->setEnabled(!EditHomepage->text().isEmpty());
    // Depends on the whole list, not on the selected tab.
    ActionAllesKopieren->setEnabled(!Daten.Unternehmen.KontaktTexte().empty());
}

void TVerkehrsunternehmenInfoDialog::AnschriftKopierenClick() {
    // Converts the memo's line breaks to CR LF before copying.
    CopyTextToClipboard(
        QStringZuAnsi(MemoAnschrift->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
}

void TVerkehrsunternehmenInfoDialog::TelefonKopierenClick() {
    // When NummerZiffern returns nothing, an error message is shown and the clipboard is left
    // unchanged; the fax handler below does the same with false as the second argument.
    const std::string ziffern = NummerZiffern(QStringZuAnsi(EditTelefon->text()), true);
    if (ziffern.empty()) {
        MyMessageDlg("Das Feld #BBBTelefon#bbb enthält keine gültige Telefonnummer.", mdFehler, Knopf(mbOK),
                     0);
        return;
    }
    CopyTextToClipboard(ziffern);
}

void TVerkehrsunternehmenInfoDialog::TelefaxKopierenClick() {
    const std::string ziffern = NummerZiffern(QStringZuAnsi(EditTelefax->text()), false);
    if (ziffern.empty()) {
        MyMessageDlg("Das Feld #BBBTelefax#bbb enthält keine gültige Telefaxnummer.", mdFehler, Knopf(mbOK),
                     0);
        return;
    }
    CopyTextToClipboard(ziffern);
}

void TVerkehrsunternehmenInfoDialog::EMailKopierenClick() {
    CopyTextToClipboard(QStringZuAnsi(EditEMail->text()));
}

void TVerkehrsunternehmenInfoDialog::InternetadresseKopierenClick() {
    CopyTextToClipboard(QStringZuAnsi(EditHomepage->text()));
}

void TVerkehrsunternehmenInfoDialog::EMailSchreibenClick() {
    // Opens the address only when MailtoAdresse returns a non-empty result; otherwise it reports
    // an error.
    const std::string adresse = MailtoAdresse(QStringZuAnsi(EditEMail->text()));
    if (adresse.empty()) {
        MyMessageDlg("Das Feld #BBBE-Mail#bbb enthält keine gültige E-Mail-Adresse.", mdFehler, Knopf(mbOK),
                     0);
        return;
    }
    OeffnenMitMeldung(adresse, "Das E-Mail-Programm");
}

void TVerkehrsunternehmenInfoDialog::HomepageClick() {
    const std::string adresse = HomepageAdresse(QStringZuAnsi(EditHomepage->text()));
    if (adresse.empty()) {
        MyMessageDlg("Das Feld #BBBHomepage#bbb enthält keine gültige Internetadresse.", mdFehler,
                     Knopf(mbOK), 0);
        return;
    }
    OeffnenMitMeldung(adresse, "Die Homepage");
}

void TVerkehrsunternehmenInfoDialog::AllesKopierenClick() {
    CopyTextToClipboard(Daten.Unternehmen.KontaktTexte());
}

void TVerkehrsunternehmenInfoDialog::AllesDruckablageClick() {
    auto* tray = qobject_cast<TDruckboxForm*>(KomponenteSuchen("DruckboxForm"));
    // Does nothing when there is no tray or GedruckteObjekteAbfragen refuses.
    if (!tray || !tray->GedruckteObjekteAbfragen()) return;
    // The tray gets its own object, built from Daten and then moved in.
    auto kopie = std::make_unique<TVerkehrsunternehmenInfoData>();
    kopie->Assign(Daten);
    kopie->KennungBerechnen();
    tray->ObjektHinzufuegen("Verkehrsunternehmen", 2, std::move(kopie),
                            "Verkehrsunternehmen: " + Daten.Unternehmen.AbkurzungenText());
}

void TVerkehrsunternehmenInfoDialog::contextMenuEvent(QContextMenuEvent* ereignis) {
    PopupMenu->popup(ereignis->globalPos());
}

bool VerkehrsunternehmenInfoDialogAusfuhren(QWidget* owner, TVerkehrsunternehmenInfoData& daten) {
    // A dialog on the stack, shown modally and destroyed on return.
    TVerkehrsunternehmenInfoDialog dialog(owner);
    dialog.setWindowTitle(AnsiZuQString("Verkehrsunternehmen" + daten.Zusatz));
    // The dialog works on its own Daten; the caller's data changes only through the Assign below
    // on mrOk.
    dialog.Daten.Assign(daten);
    dialog.DatenAnzeigen();
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    const bool ok = DialogModalZeigen(&dialog) == mrOk;
    if (ok) daten.Assign(dialog.Daten);
    return ok;
}

bool VerkehrsunternehmenInfoAnzeigen(QWidget* owner, TVerkehrsunternehmenListe& unternehmen,
                                     const std::string& zusatz) {
    TVerkehrsunternehmenInfoData daten;
    // The operator list is assigned into a local data object, and unternehmen is updated only on
    // mrOk.
    daten.Unternehmen.Assign(&unternehmen);
    daten.Zusatz = zusatz;
    const bool ok = VerkehrsunternehmenInfoDialogAusfuhren(owner, daten);
    if (ok) unternehmen.Assign(&daten.Unternehmen);
    return ok;
}

bool VerkehrsunternehmenInfoZeigen(QWidget* owner, const std::vector<std::string>& linien) {
    const TMyStringList codes = VerkehrsunternehmenDerLinien(::Linienliste, linien);
    // With no operators for the given lines, an information message is shown, false is returned
    // and no dialog opens.
    if (codes.Count() == 0) {
        MyMessageDlg(KeineVerkehrsunternehmenText(linien), mdInformation, Knopf(mbOK), 0);
        return false;
    }
    TVerkehrsunternehmenListe unternehmen;
    // When the global operator list is absent, unternehmen stays empty and the dialog opens with
    // no tabs.
    if (::VerkehrsunternehmenListe) ::VerkehrsunternehmenListe->AuswahlKopieren(codes, &unternehmen);
    return VerkehrsunternehmenInfoAnzeigen(owner, unternehmen, VerkehrsunternehmenZusatz(linien));
}
