/*
 * Builds the dialog for the time of a journey request. It offers five modes as radio buttons: a
 * single time, "in N minutes", and departures or arrivals between two times. Each mode has its own
 * edits and TUpDown steppers, and only the checked mode's controls are enabled. On OK, Zurück or a
 * quick button, Felder collects all texts for UhrzeitEingabePruefen. A refusal shows the message
 * and focuses the named field; an accepted entry lands in FWerte and closes the dialog. Two
 * editors, hidden at first and opened from the context menu or "...", write button minutes and the
 * scroll step into FGrund at once. A one-second timer keeps the current-time label fresh.
 */
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"

#include <QtCore/QTimer>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/Hilfe.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

// Names a freshly created widget and hands the same pointer back, so creating and naming fit in
// one expression.
template <class W>
W* Benennen(W* w, const char* name) {
    w->setObjectName(AnsiZuQString(name));
    return w;
}

QLabel* NeuesLabel(QWidget* eltern, const char* name, const char* text, int x, int y, int b) {
    auto* l = Benennen(new QLabel(AnsiZuQString(text), eltern), name);
    l->setGeometry(x, y, b, 20);
    return l;
}

QLineEdit* NeuesEdit(QWidget* eltern, const char* name, const char* text, int x, int y, int b) {
    auto* e = Benennen(new QLineEdit(AnsiZuQString(text), eltern), name);
    e->setGeometry(x, y, b, 22);
    return e;
}

QLineEdit* NeuesMaskEdit(QWidget* eltern, const char* name, const char* text, int x, int y) {
    auto* e = NeuesEdit(eltern, name, text, x, y, 44);
    // Allows zero to four digits, so an empty field passes the validator; MaskZahl rejects it
    // later.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), e));
    return e;
}

QRadioButton* NeuerRadio(QWidget* eltern, const char* name, const char* text, int x, int y, int b) {
    auto* r = Benennen(new QRadioButton(AnsiZuQString(text), eltern), name);
    r->setGeometry(x, y, b, 22);
    return r;
}

QPushButton* NeuerKnopf(QWidget* eltern, const char* name, const std::string& text, int x, int y, int b) {
    auto* k = Benennen(new QPushButton(AnsiZuQString(text), eltern), name);
    k->setGeometry(x, y, b, 25);
    // Off for every helper button, so focus does not make a button the Enter default; only
    // ButtonOK is set as default below.
    k->setAutoDefault(false);
    return k;
}

// The number of a mask edit; EConvertError for an empty one.
int MaskZahl(const QLineEdit* edit) {
    // ZiffernZuZahl reports failure through fehler; any nonzero value becomes an EConvertError
    // with a fixed message, caught by the two Übernehmen handlers.
    int fehler = 0;
    const int n = ZiffernZuZahl(QStringZuAnsi(edit->text()), fehler);
    if (fehler != 0) throw EConvertError("'' ist kein gültiger Integerwert");
    return n;
}

}  // namespace

// Two stacked 16x11 arrow buttons give a 16x22 control, the same height as the 22-pixel edits
// beside it.
TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    Hoch = new QToolButton(this);
    Hoch->setObjectName(QStringLiteral("Hoch"));
    Hoch->setArrowType(Qt::UpArrow);
    Hoch->setGeometry(0, 0, 16, 11);
    Runter = new QToolButton(this);
    Runter->setObjectName(QStringLiteral("Runter"));
    Runter->setArrowType(Qt::DownArrow);
    Runter->setGeometry(0, 11, 16, 11);
    // Up emits Klick(true), down Klick(false); the dialog binds each stepper to its own edit
    // below.
    connect(Hoch, &QToolButton::clicked, this, [this] { emit Klick(true); });
    connect(Runter, &QToolButton::clicked, this, [this] { emit Klick(false); });
    resize(16, 22);
}

TUhrzeitEingabeDialog::TUhrzeitEingabeDialog(TGrundEinstellungen& grund, QWidget* parent)
    : QDialog(parent), FGrund(grund) {
    setObjectName(QStringLiteral("UhrzeitEingabeDialog"));
    setWindowTitle(AnsiZuQString("Uhrzeit eingeben"));
    setFixedSize(420, 330);

    // All five radio buttons share the dialog as parent, so Qt's auto-exclusivity keeps at most
    // one of them checked.
    RadioButtonAb = NeuerRadio(this, "RadioButtonAb", "A&bfahrt ab", 12, 12, 100);
    RadioButtonAn = NeuerRadio(this, "RadioButtonAn", "A&nkunft bis", 12, 34, 100);
    EditZeit = NeuesEdit(this, "EditZeit", "00.00", 120, 22, 60);
    UpDownZeit = Benennen(new TUpDown(this), "UpDownZeit");
    UpDownZeit->move(180, 22);
    LabelZeit = NeuesLabel(this, "LabelZeit", "&Uhr", 202, 23, 40);
    // The label's & mnemonic moves focus to the edit, as do the other setBuddy calls.
    LabelZeit->setBuddy(EditZeit);
    RadioButtonAbIn = NeuerRadio(this, "RadioButtonAbIn", "&Abfahrt in", 12, 66, 100);
    EditMin = NeuesEdit(this, "EditMin", "0", 120, 66, 60);
    UpDownMin = Benennen(new TUpDown(this), "UpDownMin");
    UpDownMin->move(180, 66);
    LabelMin = NeuesLabel(this, "LabelMin", "&Minuten", 202, 67, 60);
    LabelMin->setBuddy(EditMin);
    RadioButtonZRAbfahrt = NeuerRadio(this, "RadioButtonZRAbfahrt", "Ab&fahrten", 12, 98, 100);
    RadioButtonZRAnkunft = NeuerRadio(this, "RadioButtonZRAnkunft", "An&künfte", 12, 120, 100);
    LabelZwischen = NeuesLabel(this, "LabelZwischen", "z&wischen", 120, 109, 56);
    EditZRVon = NeuesEdit(this, "EditZRVon", "00.00", 176, 108, 56);
    LabelZwischen->setBuddy(EditZRVon);
    UpDownZRVon = Benennen(new TUpDown(this), "UpDownZRVon");
    UpDownZRVon->move(232, 108);
    LabelUnd = NeuesLabel(this, "LabelUnd", "und", 254, 109, 28);
    EditZRBis = NeuesEdit(this, "EditZRBis", "00.00", 282, 108, 56);
    UpDownZRBis = Benennen(new TUpDown(this), "UpDownZRBis");
    UpDownZRBis->move(338, 108);
    LabelZRUhr = NeuesLabel(this, "LabelZRUhr", "Uh&r", 360, 109, 40);
    LabelZRUhr->setBuddy(EditZRBis);
    LabelAktZeit = NeuesLabel(this, "LabelAktZeit", "Es ist jetzt 00.00 Uhr", 12, 152, 396);
    ButtonAbJetzt = NeuerKnopf(this, "ButtonAbJetzt", "ab &jetzt", 12, 178, 120);
    ButtonInXMinuten = NeuerKnopf(this, "ButtonInXMinuten", "&in 5 Minuten", 144, 178, 120);
    ButtonInYMinuten = NeuerKnopf(this, "ButtonInYMinuten", "in 15 Minu&ten", 276, 178, 120);
    CheckBoxAnkunftBisAlsVoreinstellung =
        Benennen(new QCheckBox(AnsiZuQString("\"Ankunft bis\" als Voreinstellung"), this),
                 "CheckBoxAnkunftBisAlsVoreinstellung");
    CheckBoxAnkunftBisAlsVoreinstellung->setGeometry(12, 210, 300, 22);
    BitBtnEinstellungenEinblenden = NeuerKnopf(this, "BitBtnEinstellungenEinblenden", "...", 372, 208, 24);
    BitBtnEinstellungenEinblenden->setToolTip(AnsiZuQString("Einstellungen einblenden"));
    LabelBelegung = NeuesLabel(this, "LabelBelegung", "Minutenangaben auf den Button&s:", 12, 238, 200);
    MaskEditX = NeuesMaskEdit(this, "MaskEditX", "5", 214, 237);
    LabelBelegung->setBuddy(MaskEditX);
    MaskEditY = NeuesMaskEdit(this, "MaskEditY", "15", 262, 237);
    ButtonBtnUbernehmen = NeuerKnopf(this, "ButtonBtnUbernehmen", "Üb&ernehmen", 312, 236, 96);
    LabelDreh = NeuesLabel(this, "LabelDreh", "Schrittweite beim Uhrzeit-Scrollen:", 12, 266, 200);
    MaskEditDrehEinh = NeuesMaskEdit(this, "MaskEditDrehEinh", "15", 214, 265);
    LabelDrehMin = NeuesLabel(this, "LabelDrehMin", "Min.", 262, 266, 40);
    ButtonDrehEinhUbernehmen = NeuerKnopf(this, "ButtonDrehEinhUbernehmen", "&Übernehmen", 312, 264, 96);
    // The two editors' labels as wide as their texts; fields and buttons after them, the dialog as wide
    // as the rows need.
    {
        // Example: label hints of 190 and 210 give label 210 and feld 230. MaskEditX then sits at
        // 230, MaskEditY and LabelDrehMin at 278. LabelDrehMin at width 40 ends at 317, so knopf =
        // max(328, 325) = 328. With buttons 96 wide the dialog becomes max(420, 436) = 436 pixels.
        const int label = std::max(LabelBelegung->sizeHint().width(), LabelDreh->sizeHint().width());
        const int feld = 12 + label + 8;
        LabelBelegung->setFixedWidth(label);
        LabelDreh->setFixedWidth(label);
        MaskEditX->move(feld, 237);
        MaskEditY->move(feld + 48, 237);
        MaskEditDrehEinh->move(feld, 265);
        LabelDrehMin->setGeometry(feld + 48, 266, std::max(40, LabelDrehMin->sizeHint().width()), 20);
        const int knopfBreite = std::max(
            {96, ButtonBtnUbernehmen->sizeHint().width(), ButtonDrehEinhUbernehmen->sizeHint().width()});
        // feld + 98 clears the second 44-pixel edit at feld + 48 with a 6-pixel gap.
        const int knopf = std::max(feld + 98, LabelDrehMin->geometry().right() + 8);
        ButtonBtnUbernehmen->setGeometry(knopf, 236, knopfBreite, 25);
        ButtonDrehEinhUbernehmen->setGeometry(knopf, 264, knopfBreite, 25);
        setFixedSize(std::max(420, knopf + knopfBreite + 12), 330);
    }
    ButtonZuruck = NeuerKnopf(this, "ButtonZuruck", "<  &Zurück", 12, 296, 90);
    ButtonOK = NeuerKnopf(this, "ButtonOK", "OK", 120, 296, 90);
    ButtonOK->setDefault(true);
    ButtonAbbrechen = NeuerKnopf(this, "ButtonAbbrechen", "Abbrechen", 218, 296, 90);
    ButtonHilfe = NeuerKnopf(this, "ButtonHilfe", "&Hilfe", 316, 296, 90);
    // Zurück shows only in the wizard (AssistentModusSetzen); both editors stay hidden until the
    // menu or "..." asks for them.
    ButtonZuruck->setVisible(false);
    EditorBelegungZeigen(false);
    EditorDrehZeigen(false);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    QAction* schrittAendern = PopupMenu->addAction(AnsiZuQString("&Schrittweite beim Uhrzeit-Scrollen ändern"));
    QAction* minutenAendern = PopupMenu->addAction(AnsiZuQString("&Minutenangaben auf Buttons ändern"));
    // A right-click then emits customContextMenuRequested in widget coordinates; the popup needs
    // them mapped to the screen.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(mapToGlobal(p)); });
    connect(schrittAendern, &QAction::triggered, this, [this] {
        EditorDrehZeigen(true);
        MaskEditDrehEinh->setFocus();
    });
    connect(minutenAendern, &QAction::triggered, this, [this] {
        EditorBelegungZeigen(true);
        MaskEditX->setFocus();
    });

    // Every mode button goes to RadioButtonClick, which only switches which fields are enabled;
    // values are read at acceptance.
    for (QRadioButton* r : {RadioButtonAb, RadioButtonAn, RadioButtonAbIn, RadioButtonZRAbfahrt, RadioButtonZRAnkunft})
        connect(r, &QRadioButton::clicked, this, &TUhrzeitEingabeDialog::RadioButtonClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TUhrzeitEingabeDialog::ButtonOKClick);
    connect(ButtonZuruck, &QPushButton::clicked, this, &TUhrzeitEingabeDialog::ButtonZuruckClick);
    // Cancel skips the check and leaves FWerte as it was.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonAbJetzt, &QPushButton::clicked, this, &TUhrzeitEingabeDialog::ButtonAbJetztClick);
    connect(ButtonInXMinuten, &QPushButton::clicked, this, &TUhrzeitEingabeDialog::ButtonInXMinutenClick);
    connect(ButtonInYMinuten, &QPushButton::clicked, this, &TUhrzeitEingabeDialog::ButtonInYMinutenClick);
    connect(UpDownZeit, &TUpDown::Klick, this, [this](bool h) { UpDownZeitClick(EditZeit, h); });
    connect(UpDownZRVon, &TUpDown::Klick, this, [this](bool h) { UpDownZeitClick(EditZRVon, h); });
    connect(UpDownZRBis, &TUpDown::Klick, this, [this](bool h) { UpDownZeitClick(EditZRBis, h); });
    connect(UpDownMin, &TUpDown::Klick, this, &TUhrzeitEingabeDialog::UpDownMinClick);
    connect(CheckBoxAnkunftBisAlsVoreinstellung, &QCheckBox::clicked, this,
            &TUhrzeitEingabeDialog::CheckBoxAnkunftBisAlsVoreinstellungClick);
    connect(ButtonBtnUbernehmen, &QPushButton::clicked, this, &TUhrzeitEingabeDialog::ButtonBtnUbernehmenClick);
    connect(ButtonDrehEinhUbernehmen, &QPushButton::clicked, this,
            &TUhrzeitEingabeDialog::ButtonDrehEinhUbernehmenClick);
    connect(BitBtnEinstellungenEinblenden, &QPushButton::clicked, this,
            &TUhrzeitEingabeDialog::BitBtnEinstellungenEinblendenClick);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TUhrzeitEingabeDialog::ButtonHilfeClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TUhrzeitEingabeDialog::JetztAnzeigen);
    Timer1->start();

    // After centring, the fields start from mode 0 with the current time as both times; the
    // settings then fill the checkbox, quick button texts and editor fields.
    FormBildschirmMitte(this);
    const int jetzt = Jetzt();
    ZeitSetzen(0, jetzt, jetzt);
    CheckBoxAnkunftBisAlsVoreinstellung->setChecked(FGrund.ImmerAufAnkunftBis);
    ButtonInXMinuten->setText(AnsiZuQString(KnopfXText(FGrund.AbfahrtInButtonXMin)));
    ButtonInYMinuten->setText(AnsiZuQString(KnopfYText(FGrund.AbfahrtInButtonYMin)));
    MaskEditX->setText(QString::number(FGrund.AbfahrtInButtonXMin));
    MaskEditY->setText(QString::number(FGrund.AbfahrtInButtonYMin));
    MaskEditDrehEinh->setText(QString::number(FGrund.ZeitSpinInkr));
    JetztAnzeigen();
}

int TUhrzeitEingabeDialog::Jetzt() const {
    return AktuelleUhrzeit(true);
}

void TUhrzeitEingabeDialog::JetztAnzeigen() {
    int stunde = 0, minute = 0, sekunde = 0, ms = 0;
    // Seconds and milliseconds are dropped; the label shows hour and minute in the format chosen
    // by UhrzeitNachDIN5008.
    ZeitZerlegen(JetztDatumZeit(), stunde, minute, sekunde, ms);
    LabelAktZeit->setText(AnsiZuQString(JetztAnzeigeText(stunde, minute, FGrund.UhrzeitNachDIN5008)));
}

void TUhrzeitEingabeDialog::AssistentModusSetzen(bool assistent) {
    // false changes nothing, so it cannot undo an earlier wizard setup.
    if (!assistent) return;
    ButtonOK->setText(AnsiZuQString("Weiter >"));
    ButtonZuruck->setVisible(true);
}

void TUhrzeitEingabeDialog::ZeitSetzen(int art, int zeit1, int zeit2) {
    // The range end is raised to at least the start; e.g. zeit1 600 and zeit2 540 keep 600 for
    // both.
    const TUhrzeitWerte werte{art, zeit1, std::max(zeit1, zeit2)};
    const TUhrzeitFelder f = UhrzeitFelderFuellen(werte, FGrund.UhrzeitNachDIN5008);
    EditMin->setText(AnsiZuQString(f.Min));
    EditZeit->setText(AnsiZuQString(f.Zeit));
    EditZRVon->setText(AnsiZuQString(f.ZRVon));
    EditZRBis->setText(AnsiZuQString(f.ZRBis));
    RadioButtonAbIn->setChecked(false);
    switch (f.Modus) {
        case TUhrzeitModus::Ab: RadioButtonAb->setChecked(true); break;
        case TUhrzeitModus::An: RadioButtonAn->setChecked(true); break;
        case TUhrzeitModus::ZRAbfahrt: RadioButtonZRAbfahrt->setChecked(true); break;
        case TUhrzeitModus::ZRAnkunft: RadioButtonZRAnkunft->setChecked(true); break;
        case TUhrzeitModus::AbIn: RadioButtonAbIn->setChecked(true); break;
    }
    // FWerte keeps these values until an accepted check replaces them; RadioButtonClick then
    // enables the checked mode's fields.
    FWerte = werte;
    RadioButtonClick();
}

void TUhrzeitEingabeDialog::RadioButtonClick() {
    // At most one of the three flags is true, so each field group is enabled only for its own
    // mode.
    const bool einzeln = RadioButtonAb->isChecked() || RadioButtonAn->isChecked();
    const bool minuten = RadioButtonAbIn->isChecked();
    const bool bereich = RadioButtonZRAbfahrt->isChecked() || RadioButtonZRAnkunft->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EditZeit, LabelZeit, UpDownZeit}) w->setEnabled(einzeln);
    for (QWidget* w : std::initializer_list<QWidget*>{EditMin, LabelMin, UpDownMin}) w->setEnabled(minuten);
    for (QWidget* w : std::initializer_list<QWidget*>{EditZRVon, EditZRBis, UpDownZRVon, UpDownZRBis, LabelZwischen,
                                                      LabelUnd, LabelZRUhr})
        w->setEnabled(bereich);
}

void TUhrzeitEingabeDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Focus goes to the first field of the checked mode with its text selected, so typing replaces
    // it. This is done on show, when the dialog can take focus.
    QLineEdit* feld = RadioButtonAbIn->isChecked() ? EditMin
                      : RadioButtonZRAbfahrt->isChecked() || RadioButtonZRAnkunft->isChecked() ? EditZRVon
                                                                                                : EditZeit;
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
}

TUhrzeitFelder TUhrzeitEingabeDialog::Felder() const {
    TUhrzeitFelder f;
    // If none of the first four buttons is checked, including when no button is checked, the mode
    // falls to ZRAnkunft.
    if (RadioButtonAb->isChecked()) f.Modus = TUhrzeitModus::Ab;
    else if (RadioButtonAn->isChecked()) f.Modus = TUhrzeitModus::An;
    else if (RadioButtonAbIn->isChecked()) f.Modus = TUhrzeitModus::AbIn;
    else if (RadioButtonZRAbfahrt->isChecked()) f.Modus = TUhrzeitModus::ZRAbfahrt;
    else f.Modus = TUhrzeitModus::ZRAnkunft;
    // All four texts go to the check whatever the mode; which ones count is left to
    // UhrzeitEingabePruefen.
    f.Zeit = QStringZuAnsi(EditZeit->text());
    f.Min = QStringZuAnsi(EditMin->text());
    f.ZRVon = QStringZuAnsi(EditZRVon->text());
    f.ZRBis = QStringZuAnsi(EditZRBis->text());
    return f;
}

// Returns true on refusal, meaning stay open, and false on acceptance. The current time goes along
// for checks against now.
bool TUhrzeitEingabeDialog::EingabePruefen() {
    const TUhrzeitPruefung p = UhrzeitEingabePruefen(Felder(), Jetzt());
    if (!p.Abgelehnt) {
        FWerte = p.Werte;
        return false;
    }
    EinfacheMeldung(p.Meldung, mdFehler);
    switch (p.Fokus) {
        case TUhrzeitFeld::Zeit:
            // Only for the time field is the text replaced, by the check's ZeitText, before
            // focusing.
            EditZeit->setText(AnsiZuQString(p.ZeitText));
            EditZeit->setFocus();
            break;
        case TUhrzeitFeld::Min: EditMin->setFocus(); break;
        case TUhrzeitFeld::ZRVon: EditZRVon->setFocus(); break;
        case TUhrzeitFeld::ZRBis: EditZRBis->setFocus(); break;
        case TUhrzeitFeld::Keins: break;
    }
    return true;
}

void TUhrzeitEingabeDialog::Annehmen(int ergebnis) {
    if (EingabePruefen()) return;  // refused: the dialog stays open
    done(ergebnis);
}

void TUhrzeitEingabeDialog::ButtonOKClick() { Annehmen(mrOk); }
void TUhrzeitEingabeDialog::ButtonZuruckClick() { Annehmen(mrRetry); }

void TUhrzeitEingabeDialog::SchnellKnopf(int minuten) {
    // Quick buttons switch to "Abfahrt in", enable the minute field, write the minutes and accept
    // as OK. "ab jetzt" writes 0. They pass the same check, so a refusal keeps the dialog open.
    RadioButtonAbIn->setChecked(true);
    RadioButtonClick();
    EditMin->setText(QString::number(minuten));
    Annehmen(mrOk);
}

void TUhrzeitEingabeDialog::ButtonAbJetztClick() { SchnellKnopf(0); }
void TUhrzeitEingabeDialog::ButtonInXMinutenClick() { SchnellKnopf(FGrund.AbfahrtInButtonXMin); }
void TUhrzeitEingabeDialog::ButtonInYMinutenClick() { SchnellKnopf(FGrund.AbfahrtInButtonYMin); }

void TUhrzeitEingabeDialog::UpDownZeitClick(QLineEdit* edit, bool hoch) {
    // The new text comes from the edit's current text, the scroll step in FGrund, the direction,
    // the current time and the DIN 5008 format setting.
    edit->setText(AnsiZuQString(ZeitSpinSchritt(QStringZuAnsi(edit->text()), FGrund.ZeitSpinInkr, hoch, Jetzt(),
                                                FGrund.UhrzeitNachDIN5008)));
}

void TUhrzeitEingabeDialog::UpDownMinClick(bool hoch) {
    EditMin->setText(AnsiZuQString(MinutenSpinSchritt(QStringZuAnsi(EditMin->text()), FGrund.ZeitSpinInkr, hoch)));
}

void TUhrzeitEingabeDialog::CheckBoxAnkunftBisAlsVoreinstellungClick() {
    // Written into FGrund on click, not on OK, so Cancel does not undo it.
    FGrund.ImmerAufAnkunftBis = CheckBoxAnkunftBisAlsVoreinstellung->isChecked();
}

void TUhrzeitEingabeDialog::ButtonBtnUbernehmenClick() {
    try {
        // Both numbers are parsed before either is stored, so a bad Y leaves X unchanged too; on
        // failure the editor stays open.
        const int x = MaskZahl(MaskEditX);
        const int y = MaskZahl(MaskEditY);
        FGrund.AbfahrtInButtonXMin = x;
        FGrund.AbfahrtInButtonYMin = y;
    } catch (const EConvertError& e) {
        EinfacheMeldung(e.Message, mdFehler);
        return;
    }
    ButtonInXMinuten->setText(AnsiZuQString(KnopfXText(FGrund.AbfahrtInButtonXMin)));
    ButtonInYMinuten->setText(AnsiZuQString(KnopfYText(FGrund.AbfahrtInButtonYMin)));
    // Focus moves to a visible button before the editor is hidden.
    ButtonInXMinuten->setFocus();
    EditorBelegungZeigen(false);
}

void TUhrzeitEingabeDialog::ButtonDrehEinhUbernehmenClick() {
    try {
        // A failed parse keeps the old step and leaves the editor open.
        FGrund.ZeitSpinInkr = MaskZahl(MaskEditDrehEinh);
    } catch (const EConvertError& e) {
        EinfacheMeldung(e.Message, mdFehler);
        return;
    }
    // The time edit gets focus when enabled; in every other mode the minute edit does.
    if (EditZeit->isEnabled())
        EditZeit->setFocus();
    else
        EditMin->setFocus();
    EditorDrehZeigen(false);
}

void TUhrzeitEingabeDialog::BitBtnEinstellungenEinblendenClick() {
    // Opens both editors at once and starts in the first minute field.
    EditorBelegungZeigen(true);
    EditorDrehZeigen(true);
    MaskEditX->setFocus();
}

void TUhrzeitEingabeDialog::ButtonHilfeClick() {
    HilfeZeigen(1010);
}

// The label, both edits and the Übernehmen button are shown or hidden together, as are the four
// scroll-step widgets below.
void TUhrzeitEingabeDialog::EditorBelegungZeigen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBelegung, MaskEditX, MaskEditY, ButtonBtnUbernehmen})
        w->setVisible(sichtbar);
}

void TUhrzeitEingabeDialog::EditorDrehZeigen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{LabelDreh, MaskEditDrehEinh, LabelDrehMin, ButtonDrehEinhUbernehmen})
        w->setVisible(sichtbar);
}
