/*
 * Builds and runs the dialog that collects the options for saving a journey as an iCal calendar
 * entry. The constructor lays out the file, action, mail and reminder sections and wires every
 * control that affects enabling to Freigeben. It ends with Fuellen on the default Daten.
 * ICalExportOptionenAbfragen then assigns the caller's copy and fills again. On OK,
 * WerteUebernehmen copies every control into Daten before checking it, so Daten holds the new
 * values even when a check fails and the dialog stays open. The caller's data change only after
 * the dialog ends with mrOk.
 */
#include "shell/ui/fahrt/ICalExportDialog.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/PfadFeld.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "shell/start/Hilfe.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

// Upper bound of the reminder lead time in minutes. Fuellen, AlarmMinutenPosition and
// AlarmMinutenSchritt all clamp into 0..720, so the code never writes a larger number into the
// field.
constexpr int AlarmMinutenMax = 720;
// Minutes added or taken away by one click of an arrow button.
constexpr int AlarmMinutenSchrittweite = 5;

// Labels are parented to the given widget, so Qt deletes them along with it.
QLabel* Text(QWidget* eltern, const char* text) {
    return new QLabel(AnsiZuQString(text), eltern);
}

// Every value that goes from a control into Daten passes through this conversion.
std::string Ansi(const QString& text) {
    return QStringZuAnsi(text);
}

}  // namespace

TICalExportDialog::TICalExportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ICalExportDialog"));
    setWindowTitle(AnsiZuQString("Verbindung als Termin für Kalender speichern"));
    auto* spalte = new QVBoxLayout(this);
    // With SetFixedSize the dialog always takes its layout's size hint. It cannot be resized by
    // hand, and it grows or shrinks when AlarmMehrSetzen shows or hides the reminder panel.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    for (const char* zeile : {"Speichert die Verbindung mit den wichtigsten Angaben als Termin im iCal-",
                              "Format. Diesen Termin können Sie dann z. B. in Ihren eigenen Kalender",
                              "importieren (Outlook, Lightning, Google usw.) oder per E-Mail versenden."})
        spalte->addWidget(Text(this, zeile));
    spalte->addSpacing(6);

    // File name and folder.
    auto* datei = new QGridLayout;
    EditDateiname = Benannt(new QLineEdit(this), "EditDateiname");
    EditDateiname->setMinimumWidth(300);
    auto* labelDatei = Benannt(Text(this, "Datei&name:"), "LabelDateiname");
    // The buddy lets the label's mnemonic (the letter after &) move the focus into the edit.
    labelDatei->setBuddy(EditDateiname);
    LabelFileExt = Benannt(Text(this, ".ics"), "LabelFileExt");
    EditOrdner = Benannt(new QLineEdit(this), "EditOrdner");
    auto* labelOrdner = Benannt(Text(this, "Or&dner:"), "LabelOrdner");
    labelOrdner->setBuddy(EditOrdner);
    // The actions are shared by the tool buttons and the context menu. Disabling
    // ActionOrdnerOeffnen in Freigeben therefore greys out the button and the menu entry together.
    ActionOrdnerWaehlen = Benannt(new QAction(AnsiZuQString("Ordner wählen"), this), "ActionOrdnerWaehlen");
    ActionOrdnerWaehlen->setToolTip(AnsiZuQString("Ordner wählen"));
    ActionOrdnerWaehlen->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ActionOrdnerOeffnen = Benannt(new QAction(AnsiZuQString("Ordner öffnen"), this), "ActionOrdnerOeffnen");
    ActionOrdnerOeffnen->setToolTip(AnsiZuQString("Ordner öffnen"));
    ActionOrdnerOeffnen->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    // The two buttons show their pictures only; the actions carry the hints.
    ButtonOrdnerWaehlen = Benannt(new QToolButton(this), "ButtonOrdnerWaehlen");
    // With a default action, the button takes the action's icon, tooltip and enabled state, and a
    // click triggers the action.
    ButtonOrdnerWaehlen->setDefaultAction(ActionOrdnerWaehlen);
    ButtonOrdnerWaehlen->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ButtonOrdnerOeffnen = Benannt(new QToolButton(this), "ButtonOrdnerOeffnen");
    ButtonOrdnerOeffnen->setDefaultAction(ActionOrdnerOeffnen);
    ButtonOrdnerOeffnen->setToolButtonStyle(Qt::ToolButtonIconOnly);
    datei->addWidget(labelDatei, 0, 0);
    datei->addWidget(EditDateiname, 0, 1);
    datei->addWidget(LabelFileExt, 0, 2);
    datei->addWidget(labelOrdner, 1, 0);
    datei->addWidget(EditOrdner, 1, 1);
    auto* ordnerKnoepfe = new QHBoxLayout;
    ordnerKnoepfe->setSpacing(2);
    ordnerKnoepfe->addWidget(ButtonOrdnerWaehlen);
    ordnerKnoepfe->addWidget(ButtonOrdnerOeffnen);
    datei->addLayout(ordnerKnoepfe, 1, 2);
    spalte->addLayout(datei);
    spalte->addSpacing(6);

    // What happens after saving.
    RadioButtonSpeichern =
        Benannt(new QRadioButton(AnsiZuQString("Datei &speichern"), this), "RadioButtonSpeichern");
    RadioButtonAusfuhren = Benannt(
        new QRadioButton(
            AnsiZuQString("Datei speichern und &ausführen   (mit Standard-App auf Ihrem System)"), this),
        "RadioButtonAusfuhren");
    RadioButtonVersenden = Benannt(
        new QRadioButton(
            AnsiZuQString("Datei speichern und &versenden   (mit Ihrer Standard-App für E-Mail)"), this),
        "RadioButtonVersenden");
    // The three radio buttons share one parent, so Qt's auto-exclusion lets only one of them be
    // checked at a time.
    for (QRadioButton* r : {RadioButtonSpeichern, RadioButtonAusfuhren, RadioButtonVersenden})
        spalte->addWidget(r);

    // The mail.
    auto* mail = new QGridLayout;
    // The 24-pixel left margin indents the mail fields under the send option they belong to.
    mail->setContentsMargins(24, 0, 0, 0);
    ComboBoxEMailAdresse = Benannt(new QComboBox(this), "ComboBoxEMailAdresse");
    ComboBoxEMailAdresse->setEditable(true);
    // With NoInsert, a typed address stays in the edit text only and is never added to the list.
    // The list comes only from Daten.ICalEMailHistory in Fuellen.
    ComboBoxEMailAdresse->setInsertPolicy(QComboBox::NoInsert);
    LabelEMailAdresse = Benannt(Text(this, "&Empfänger:"), "LabelEMailAdresse");
    LabelEMailAdresse->setBuddy(ComboBoxEMailAdresse);
    ComboBoxEMailAnrede = Benannt(new QComboBox(this), "ComboBoxEMailAnrede");
    ComboBoxEMailAnrede->setEditable(true);
    ComboBoxEMailAnrede->setInsertPolicy(QComboBox::NoInsert);
    // These are offered as starting text. Because the edit text can be changed freely, a name can
    // be typed after the chosen salutation.
    for (const char* anrede : {"Liebe ", "Lieber ", "Sehr geehrter Herr ", "Sehr geehrte Frau ", "Hallo ",
                               "Hallo Frau", "Hallo Herr ", "Lieber Fahrgast", "Sehr geehrter Fahrgast"})
        ComboBoxEMailAnrede->addItem(AnsiZuQString(anrede));
    LabelEMailAnrede = Benannt(Text(this, "An&rede:"), "LabelEMailAnrede");
    LabelEMailAnrede->setBuddy(ComboBoxEMailAnrede);
    LabelEMailHinweis1 =
        Benannt(Text(this, "Die E-Mail wird in Ihrer E-Mail-App geöffnet und kann dort weiter"),
                "LabelEMailHinweis1");
    LabelEMailHinweis2 =
        Benannt(Text(this, "bearbeitet und endgültig abgeschickt werden."), "LabelEMailHinweis2");
    mail->addWidget(LabelEMailAdresse, 0, 0);
    mail->addWidget(ComboBoxEMailAdresse, 0, 1);
    mail->addWidget(LabelEMailAnrede, 1, 0);
    mail->addWidget(ComboBoxEMailAnrede, 1, 1);
    mail->addWidget(LabelEMailHinweis1, 2, 0, 1, 2);
    mail->addWidget(LabelEMailHinweis2, 3, 0, 1, 2);
    mail->setColumnStretch(1, 1);
    spalte->addLayout(mail);
    spalte->addSpacing(6);

    // The reminder.
    spalte->addWidget(Benannt(Text(this, "Termin-Optionen:"), "LabelTerminOptionen"));
    auto* alarm = new QHBoxLayout;
    CheckBoxAlarm = Benannt(new QCheckBox(AnsiZuQString("&Erinnerung:"), this), "CheckBoxAlarm");
    EditAlarmMinuten = Benannt(new QLineEdit(this), "EditAlarmMinuten");
    // The width of five zero digits plus 12 pixels gives room for the three-digit maximum.
    EditAlarmMinuten->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // This plain container holds the two arrow buttons and acts as the spin control. When
    // Freigeben enables or disables it, the change reaches both arrows as its children.
    UpDownAlarmMinuten = Benannt(new QWidget(this), "UpDownAlarmMinuten");
    auto* pfeile = new QVBoxLayout(UpDownAlarmMinuten);
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    // richtung 1 makes the up arrow and -1 the down arrow. Each lambda captures its own value, and
    // auto-repeat keeps stepping while a button is held down.
    for (int richtung : {1, -1}) {
        auto* pfeil = Benannt(new QToolButton(UpDownAlarmMinuten), richtung > 0 ? "UpDownAuf" : "UpDownAb");
        pfeil->setArrowType(richtung > 0 ? Qt::UpArrow : Qt::DownArrow);
        pfeil->setFixedSize(16, 11);
        pfeil->setAutoRepeat(true);
        connect(pfeil, &QToolButton::clicked, this, [this, richtung] { AlarmMinutenSchritt(richtung); });
        pfeile->addWidget(pfeil);
    }
    LabelAlarmMinuten = Benannt(Text(this, "&Minuten vor dem Termin"), "LabelAlarmMinuten");
    LabelAlarmMinuten->setBuddy(EditAlarmMinuten);
    ActionAlarmMehr = Benannt(new QAction(AnsiZuQString("Weitere Alarm-Optionen"), this), "ActionAlarmMehr");
    // The checkable action mirrors whether the panel is open. AlarmMehrSetzen keeps its check mark
    // in step.
    ActionAlarmMehr->setCheckable(true);
    ActionAlarmMehr->setToolTip(AnsiZuQString("Weitere Optionen"));
    // The push button is not bound to the action. Its click (connected below) toggles the panel by
    // its current visibility.
    ButtonAlarmMehr =
        Benannt(new QPushButton(AnsiZuQString("Weitere Alarm-Optionen"), this), "ButtonAlarmMehr");
    ButtonAlarmMehr->setToolTip(AnsiZuQString("Weitere Optionen"));
    alarm->addWidget(CheckBoxAlarm);
    alarm->addWidget(EditAlarmMinuten);
    alarm->addWidget(UpDownAlarmMinuten);
    alarm->addWidget(LabelAlarmMinuten);
    alarm->addStretch();
    alarm->addWidget(ButtonAlarmMehr);
    spalte->addLayout(alarm);

    PanelAlarmMehr = Benannt(new QWidget(this), "PanelAlarmMehr");
    auto* mehr = new QGridLayout(PanelAlarmMehr);
    mehr->setContentsMargins(24, 0, 0, 0);
    ComboBoxAlarmText = Benannt(new QComboBox(PanelAlarmMehr), "ComboBoxAlarmText");
    ComboBoxAlarmText->setEditable(true);
    ComboBoxAlarmText->setInsertPolicy(QComboBox::NoInsert);
    // $ZEIT, $START and $ZIEL go into Daten.ICalAlarmText exactly as they stand; this dialog does
    // not replace them.
    for (const char* text : {"Um $ZEIT Uhr von $START nach $ZIEL", "Um $ZEIT Uhr Abfahrt ab $START",
                             "Um $ZEIT Uhr geht's los nach $ZIEL"})
        ComboBoxAlarmText->addItem(AnsiZuQString(text));
    LabelAlarmText = Benannt(Text(PanelAlarmMehr, "Te&xt:"), "LabelAlarmText");
    LabelAlarmText->setBuddy(ComboBoxAlarmText);
    CheckBoxAlarmAkustisch =
        Benannt(new QCheckBox(AnsiZuQString("Ak&ustischer Alarm"), PanelAlarmMehr), "CheckBoxAlarmAkustisch");
    mehr->addWidget(LabelAlarmText, 0, 0);
    mehr->addWidget(ComboBoxAlarmText, 0, 1);
    mehr->addWidget(CheckBoxAlarmAkustisch, 1, 1);
    mehr->addWidget(
        Benannt(Text(PanelAlarmMehr, "Diese Optionen werden nicht von jedem Kalender unterstützt."),
                "LabelAlarmHinweis"),
        2, 1);
    mehr->setColumnStretch(1, 1);
    spalte->addWidget(PanelAlarmMehr);
    spalte->addSpacing(6);

    for (const char* zeile : {"Für die korrekte und gewünschte Funktion Ihres Kalenders können wir keine",
                              "Garantie übernehmen. Probieren Sie es am besten aus."})
        spalte->addWidget(Text(this, zeile));

    // OkAbbrechenZeile sets ButtonOK and ButtonAbbrechen and returns the row layout, and the help
    // button is added to the end of that row.
    auto* knoepfe = OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen);
    ButtonHilfe = Benannt(new QPushButton(AnsiZuQString("&Hilfe"), this), "ButtonHilfe");
    knoepfe->addWidget(ButtonHilfe);
    spalte->addLayout(knoepfe);

    ActionHilfe = Benannt(new QAction(AnsiZuQString("Hilfe"), this), "ActionHilfe");
    PopupMenu = Benannt(new QMenu(this), "PopupMenu");
    // The context menu reuses the same action objects, so their checked and enabled states always
    // match the buttons.
    for (QAction* a : {ActionOrdnerWaehlen, ActionOrdnerOeffnen, ActionAlarmMehr, ActionHilfe})
        PopupMenu->addAction(a);

    connect(ActionOrdnerWaehlen, &QAction::triggered, this, &TICalExportDialog::OrdnerWaehlenClick);
    connect(ActionOrdnerOeffnen, &QAction::triggered, this, &TICalExportDialog::OrdnerOeffnenClick);
    connect(ActionAlarmMehr, &QAction::triggered, this, [this](bool an) { AlarmMehrSetzen(an); });
    // isVisibleTo(this) reads the panel's own state relative to the dialog. It is therefore
    // correct before the dialog is shown, where isVisible would report false.
    connect(ButtonAlarmMehr, &QPushButton::clicked, this,
            [this] { AlarmMehrSetzen(!PanelAlarmMehr->isVisibleTo(this)); });
    connect(ActionHilfe, &QAction::triggered, this, [] { HilfeZeigen(ICalExportHilfeKontext); });
    connect(ButtonHilfe, &QPushButton::clicked, this, [] { HilfeZeigen(ICalExportHilfeKontext); });
    // Changing the choice emits toggled twice (one button off, one on). Freigeben only reads the
    // current state, so running it twice does no harm.
    for (QRadioButton* r : {RadioButtonSpeichern, RadioButtonAusfuhren, RadioButtonVersenden})
        connect(r, &QRadioButton::toggled, this, [this] { Freigeben(); });
    for (QCheckBox* c : {CheckBoxAlarm, CheckBoxAlarmAkustisch})
        connect(c, &QCheckBox::toggled, this, [this] { Freigeben(); });
    // textChanged also fires when the text is set by code, so the open action and its tooltip
    // follow the folder text both when it is typed and when it is set.
    connect(EditOrdner, &QLineEdit::textChanged, this, [this] { Freigeben(); });
    connect(ButtonOK, &QPushButton::clicked, this, &TICalExportDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    // Starts hidden; Fuellen then opens it only when Daten.ICalAlarmMehr is set.
    PanelAlarmMehr->hide();
    // This fill uses a default-constructed Daten. ICalExportOptionenAbfragen fills again after
    // Assign.
    Fuellen();
}

void TICalExportDialog::Fuellen() {
    EditDateiname->setText(AnsiZuQString(Daten.Dateiname));
    PfadFeldSetzen(EditOrdner, Daten.ICalOrdner);
    // Any other ICalAktion value, including an unexpected one, selects plain saving.
    if (Daten.ICalAktion == TICalExportDaten::AktionAusfuehren)
        RadioButtonAusfuhren->setChecked(true);
    else if (Daten.ICalAktion == TICalExportDaten::AktionVersenden)
        RadioButtonVersenden->setChecked(true);
    else
        RadioButtonSpeichern->setChecked(true);
    // Clearing first keeps a second Fuellen call from listing the history twice.
    ComboBoxEMailAdresse->clear();
    for (const std::string& adresse : Daten.ICalEMailHistory)
        ComboBoxEMailAdresse->addItem(AnsiZuQString(adresse));
    // Adding items to an empty editable combo box makes the first one the edit text. setEditText
    // then puts the stored address back, even when that address is not in the history.
    ComboBoxEMailAdresse->setEditText(AnsiZuQString(Daten.EMailAdresse));
    ComboBoxEMailAnrede->setEditText(AnsiZuQString(Daten.ICalEMailAnrede));
    CheckBoxAlarm->setChecked(Daten.ICalAlarm);
    // An out-of-range stored value is shown clamped: 900 appears as 720 and -5 as 0.
    EditAlarmMinuten->setText(QString::number(std::clamp(Daten.ICalAlarmMinuten, 0, AlarmMinutenMax)));
    ComboBoxAlarmText->setEditText(AnsiZuQString(Daten.ICalAlarmText));
    CheckBoxAlarmAkustisch->setChecked(Daten.ICalAlarmAkustisch);
    // The panel is opened or closed before Freigeben, which sets the enabling but never the
    // panel's visibility.
    AlarmMehrSetzen(Daten.ICalAlarmMehr);
    Freigeben();
}

void TICalExportDialog::Freigeben() {
    const bool mail = RadioButtonVersenden->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelEMailAdresse, ComboBoxEMailAdresse, LabelEMailAnrede,
                                         ComboBoxEMailAnrede, LabelEMailHinweis1, LabelEMailHinweis2})
        w->setEnabled(mail);
    // While the reminder is off, the panel's controls and both ways of toggling it are disabled. A
    // panel that is already open stays visible.
    const bool alarm = CheckBoxAlarm->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EditAlarmMinuten, UpDownAlarmMinuten, LabelAlarmMinuten,
                                                      ComboBoxAlarmText, LabelAlarmText,
                                                      CheckBoxAlarmAkustisch, ButtonAlarmMehr})
        w->setEnabled(alarm);
    ActionAlarmMehr->setEnabled(alarm);
    // The tooltip names the folder, for example "Ordner Reisen öffnen". With an empty text the
    // action is disabled and the general tooltip is shown.
    const std::string ordner = Ansi(EditOrdner->text());
    ActionOrdnerOeffnen->setEnabled(!ordner.empty());
    ActionOrdnerOeffnen->setToolTip(
        AnsiZuQString(ordner.empty() ? std::string("Ordner öffnen") : "Ordner " + ordner + " öffnen"));
}

void TICalExportDialog::AlarmMehrSetzen(bool offen) {
    // The dialog's height follows its layout: the panel's room is there only while it is open.
    PanelAlarmMehr->setVisible(offen);
    ActionAlarmMehr->setChecked(offen);
    // Under SetFixedSize, adjustSize resizes the dialog to the new size hint right away.
    adjustSize();
}

int TICalExportDialog::AlarmMinutenPosition() const {
    bool ok = false;
    const int wert = EditAlarmMinuten->text().trimmed().toInt(&ok);
    // Surrounding spaces are trimmed, and text that is not a number counts as 0. For example, " 30
    // " gives 30, "800" gives 720, "-10" gives 0 and "abc" gives 0.
    return ok ? std::clamp(wert, 0, AlarmMinutenMax) : 0;
}

void TICalExportDialog::AlarmMinutenSchritt(int richtung) {
    // Steps from the clamped position: 718 + 5 = 723 becomes 720, and 3 - 5 = -2 becomes 0.
    // Unreadable text counts as 0, so one step up gives 5.
    const int neu =
        std::clamp(AlarmMinutenPosition() + richtung * AlarmMinutenSchrittweite, 0, AlarmMinutenMax);
    EditAlarmMinuten->setText(QString::number(neu));
}

bool TICalExportDialog::WerteUebernehmen() {
    // 1. The minutes must be a whole number (the check reports itself).
    if (!GanzeZahlPruefen(Ansi(EditAlarmMinuten->text()), "Alarm-Vorlauf")) return false;
    // 2. Into the object.
    Daten.Dateiname = Ansi(EditDateiname->text());
    Daten.ICalOrdner = PfadFeldText(EditOrdner);
    Daten.ICalAktion = RadioButtonAusfuhren->isChecked()   ? TICalExportDaten::AktionAusfuehren
                       : RadioButtonVersenden->isChecked() ? TICalExportDaten::AktionVersenden
                                                           : TICalExportDaten::AktionSpeichern;
    Daten.EMailAdresse = Ansi(ComboBoxEMailAdresse->currentText());
    Daten.ICalEMailAnrede = Ansi(ComboBoxEMailAnrede->currentText());
    Daten.ICalAlarm = CheckBoxAlarm->isChecked();
    // The clamped minutes are written back to the field, so it shows what is stored, e.g. 1000
    // becomes 720. This happens before the later checks, so the correction stays even if one of
    // them fails.
    Daten.ICalAlarmMinuten = AlarmMinutenPosition();
    EditAlarmMinuten->setText(QString::number(Daten.ICalAlarmMinuten));
    Daten.ICalAlarmText = Ansi(ComboBoxAlarmText->currentText());
    Daten.ICalAlarmAkustisch = CheckBoxAlarmAkustisch->isChecked();
    // The panel's state is stored so that the next Fuellen reopens it the same way.
    Daten.ICalAlarmMehr = PanelAlarmMehr->isVisibleTo(this);
    // 3. The checks in their order.
    auto fehler = [](const char* text) {
        MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
        return false;
    };
    if (Daten.Dateiname.empty()) return fehler("Es ist kein Dateiname eingegeben.");
    if (Daten.ICalOrdner.empty()) return fehler("Es wurde kein Ordner gewählt.");
    // With the error_code overload, a path that cannot be queried counts as not a directory
    // instead of throwing.
    std::error_code f;
    if (!std::filesystem::is_directory(DateiPfad(Daten.ICalOrdner), f))
        return fehler("Der gewählte Ordner existiert nicht.");
    // Only checked when sending. The address just needs some '@' and some '.' anywhere, so "a@b"
    // fails and "a.b@c" passes.
    if (Daten.ICalAktion == TICalExportDaten::AktionVersenden &&
        (Daten.EMailAdresse.find('@') == std::string::npos ||
         Daten.EMailAdresse.find('.') == std::string::npos))
        return fehler("Die E-Mail-Adresse ist ungültig");
    // 4. A reminder without text and sound would be none.
    if (Daten.ICalAlarm && Daten.ICalAlarmText.empty() && !Daten.ICalAlarmAkustisch)
        return MyMessageDlg(
                   "Sie haben den Alarm aktiviert, aber weder einen Text eingegeben, noch den akustischen "
                   "Alarm gewählt. Deshalb wird #BBBkein Alarm#bbb erzeugt.",
                   mdWarnung, Knopf(mbIgnorieren) | Knopf(mbAbbrechen), 0) == mrIgnore;
    return true;
}

void TICalExportDialog::ButtonOKClick() {
    if (WerteUebernehmen()) accept();
}

void TICalExportDialog::OrdnerWaehlenClick() {
    VerzeichnisWaehlen(EditOrdner);
}

void TICalExportDialog::OrdnerOeffnenClick() {
    const std::string ordner = Ansi(EditOrdner->text());
    // Uses the edit's current text, not Daten.ICalOrdner, so a folder that has not been confirmed
    // yet can be opened too. Empty text does nothing.
    if (!ordner.empty()) OeffnenMitMeldung(ordner, "Der Ordner");
}

void TICalExportDialog::contextMenuEvent(QContextMenuEvent* ereignis) {
    // Only right-clicks that reach the dialog itself land here. Line edits and combo boxes handle
    // their own context menus.
    PopupMenu->popup(ereignis->globalPos());
}

bool ICalExportOptionenAbfragen(QWidget* fenster, TICalExportDaten& daten) {
    TICalExportDialog dialog(fenster);
    FormPositionieren(&dialog, fenster, 1);
    dialog.Daten.Assign(daten);
    // Fuellen must follow Assign, because the constructor's fill used the default data.
    dialog.Fuellen();
    const bool ok = DialogModalZeigen(&dialog) == mrOk;
    if (ok) daten.Assign(dialog.Daten);
    return ok;
}
