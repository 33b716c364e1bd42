/*
 * Builds the two dialogs of the calendar editor's day commands and the functions that run them.
 * Each runner copies the caller's data into the dialog's Daten, fills the widgets with
 * DatenAnzeigen, places and runs the dialog, and copies Daten back only when
 * EditorDialogAusfuehren reports success, so a cancelled dialog leaves the caller's data as it
 * was. The OK handlers read the widgets into Daten and keep the dialog open on unusable input: no
 * parsed days in the manual dialog, an empty validity label in the add-days dialog. Both dialogs
 * are laid out with the shared helpers Eingabefeld, Beschriftung and OkAbbrechenZeile, which also
 * create the OK and cancel buttons.
 */
#include "timetable_window/ui/kalender/KalenderTageDialoge.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

// The picture of "Bezeichnung als Tagesangabe": an arrow pointing down.
QIcon BezeichnungPfeilBild() {
    // A transparent 16x16 canvas, so only the green shaft (a rectangle from y 1 to 7) and the
    // triangle head (y 8 to 15, tip at x 8) show on the button.
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(6, 1, 4, 7);
    p.drawPolygon(QPolygon({QPoint(2, 8), QPoint(14, 8), QPoint(8, 15)}));
    return QIcon(bild);
}

}  // namespace

// ---- "Tage als Text eingeben" ----

TKalenderTageManuellDialog::TKalenderTageManuellDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KalenderTageManuellDialog"));
    setWindowTitle(QStringLiteral("Tage als Text eingeben"));
    EditSTBezeichnung = Eingabefeld(this, "EditSTBezeichnung");
    // The designation is shown and not edited here; the arrow button copies it into EditTage,
    // where it can be changed.
    EditSTBezeichnung->setReadOnly(true);
    EditSTBezeichnung->setMinimumWidth(320);
    LabelST = Benannt(new QLabel(this), "LabelST");
    LabelST->setBuddy(EditSTBezeichnung);
    BitBtnSTBezNachUnten = Benannt(new QPushButton(this), "BitBtnSTBezNachUnten");
    BitBtnSTBezNachUnten->setIcon(BezeichnungPfeilBild());
    BitBtnSTBezNachUnten->setToolTip(QStringLiteral("Bezeichnung als Tagesangabe"));
    EditTage = Eingabefeld(this, "EditTage");
    // Both radio buttons have this dialog as parent, so Qt makes them mutually exclusive; a Modus
    // other than 1 or 2 leaves both unchecked.
    RadioButtonAlsIst = Benannt(
        new QRadioButton(AnsiZuQString("Sondertag &gilt an diesen Tagen (grün)"), this), "RadioButtonAlsIst");
    RadioButtonAlsIstNicht =
        Benannt(new QRadioButton(AnsiZuQString("Sondertag gilt an diesen Tagen &nicht (rot)"), this),
                "RadioButtonAlsIstNicht");
    CheckBoxVorhandeneBehalten =
        Benannt(new QCheckBox(QStringLiteral("&Vorhandene beibehalten"), this), "CheckBoxVorhandeneBehalten");

    auto* gitter = new QGridLayout;
    gitter->addWidget(LabelST, 0, 0);
    gitter->addWidget(EditSTBezeichnung, 0, 1);
    gitter->addWidget(BitBtnSTBezNachUnten, 0, 2);
    gitter->addWidget(Beschriftung(this, "&Tage:", EditTage), 1, 0);
    gitter->addWidget(EditTage, 1, 1, 1, 2);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    spalte->addWidget(RadioButtonAlsIst);
    spalte->addWidget(RadioButtonAlsIstNicht);
    spalte->addWidget(CheckBoxVorhandeneBehalten);
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TKalenderTageManuellDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnSTBezNachUnten, &QPushButton::clicked, this,
            &TKalenderTageManuellDialog::BitBtnSTBezNachUntenClick);
}

void TKalenderTageManuellDialog::DatenAnzeigen() {
    // The "&" makes Alt+S move the focus to the designation field, the label's buddy; e.g. special
    // day 4 gives "&Sondertag 4:".
    LabelST->setText(AnsiZuQString("&Sondertag " + std::to_string(Daten.Sondertag) + ":"));
    EditSTBezeichnung->setText(AnsiZuQString(Daten.Bezeichnung));
    // The days are rendered as text within ErsterTag..LetzterTag; an ERangeError from this is
    // caught by KalenderTageManuellAusfuehren, which then does not open the dialog.
    EditTage->setText(AnsiZuQString(KalenderTageAlsText(Daten.Tage, Daten.ErsterTag, Daten.LetzterTag)));
    RadioButtonAlsIst->setChecked(Daten.Modus == 1);
    RadioButtonAlsIstNicht->setChecked(Daten.Modus == 2);
    CheckBoxVorhandeneBehalten->setChecked(Daten.VorhandeneBehalten);
}

void TKalenderTageManuellDialog::BitBtnSTBezNachUntenClick() {
    // Copies the text unparsed; it is parsed only on OK, so a designation that names no days keeps
    // the dialog open there.
    EditTage->setText(EditSTBezeichnung->text());
}

void TKalenderTageManuellDialog::ButtonOKClick() {
    // Neither button checked maps back to Modus 0, the same value that left both unchecked in
    // DatenAnzeigen.
    Daten.Modus = RadioButtonAlsIst->isChecked() ? 1 : RadioButtonAlsIstNicht->isChecked() ? 2 : 0;
    Daten.VorhandeneBehalten = CheckBoxVorhandeneBehalten->isChecked();
    // Modus and VorhandeneBehalten are already written even if parsing finds no days; the runner
    // copies Daten only after acceptance, so a later cancel discards them.
    KalenderTageAusText(QStringZuAnsi(EditTage->text()), Daten);
    // With no days parsed the dialog stays open without a message, so the user can correct the
    // text.
    if (Daten.Tage.Count() > 0) accept();
}

bool KalenderTageManuellAusfuehren(QWidget* owner, TKalenderTageManuellDaten& daten) {
    TKalenderTageManuellDialog dialog(owner);
    // The dialog works on its own copy; daten changes only in the final assignment after OK.
    dialog.Daten = daten;
    try {
        dialog.DatenAnzeigen();
    } catch (const ERangeError& e) {
        // Days the text cannot name would be lost on OK: the dialog does not open.
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // Placement relative to the owner must come before the dialog is run, since running it shows
    // it.
    EditorDialogPlatzieren(&dialog, owner);
    if (!EditorDialogAusfuehren(&dialog)) return false;
    daten = dialog.Daten;
    return true;
}

// ---- "Kalendertage hinzufügen" ----

TKalendertageHinzufugenDialog::TKalendertageHinzufugenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KalendertageHinzufugenDialog"));
    setWindowTitle(AnsiZuQString("Kalendertage hinzufügen"));
    EditFTSDateiname = Eingabefeld(this, "EditFTSDateiname");
    EditFTSDateiname->setMinimumWidth(300);
    ButtonDatei = KleinerKnopf(this, "ButtonDatei", QStringLiteral("..."));
    ButtonDatei->setToolTip(AnsiZuQString("Datei wählen"));
    // The count field accepts 1 to 3660 in steps of 1; DatenAnzeigen's setValue clamps a stored
    // Anzahl outside that range.
    UpDownAnzahl = Drehfeld(this, "UpDownAnzahl", "EditAnzahl", 1, 3660, 1);
    RadioButtonUnten =
        Benannt(new QRadioButton(AnsiZuQString("&Unten anfügen (Zukunft)"), this), "RadioButtonUnten");
    RadioButtonOben =
        Benannt(new QRadioButton(AnsiZuQString("&Oben vorsetzen (Vergangenheit)"), this), "RadioButtonOben");
    EditGZeit = Eingabefeld(this, "EditGZeit");

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(
        AnsiZuQString("Erweitert den Kalender durch weitere Tage, die unten (oder oben) angefügt werden."),
        this));
    spalte->addWidget(new QLabel(
        AnsiZuQString("Dabei kann ein Feiertagsschema für Feier- und Sondertage verwendet werden."), this));
    auto* gitter = new QGridLayout;
    gitter->addWidget(Beschriftung(this, "&Feiertagsschema:", EditFTSDateiname), 0, 0);
    auto* datei = new QHBoxLayout;
    datei->addWidget(EditFTSDateiname);
    datei->addWidget(ButtonDatei);
    gitter->addLayout(datei, 0, 1);
    gitter->addWidget(Beschriftung(this, "&Anzahl Tage:", UpDownAnzahl), 1, 0);
    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(UpDownAnzahl);
    anzahl->addStretch();
    gitter->addLayout(anzahl, 1, 1);
    gitter->addWidget(RadioButtonUnten, 2, 1);
    gitter->addWidget(RadioButtonOben, 3, 1);
    gitter->addWidget(Beschriftung(this, "&Geltungszeit (Fahrplanperiode):", EditGZeit), 4, 0);
    gitter->addWidget(EditGZeit, 4, 1);
    spalte->addLayout(gitter);
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TKalendertageHinzufugenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonDatei, &QToolButton::clicked, this, &TKalendertageHinzufugenDialog::ButtonDateiClick);
}

void TKalendertageHinzufugenDialog::DatenAnzeigen() {
    EditFTSDateiname->setText(AnsiZuQString(Daten.FTSDateiname));
    UpDownAnzahl->setValue(Daten.Anzahl);
    // Exactly one of the two radio buttons ends up checked, chosen by Daten.Unten, so
    // ButtonOKClick can read the direction from RadioButtonUnten alone.
    RadioButtonUnten->setChecked(Daten.Unten);
    RadioButtonOben->setChecked(!Daten.Unten);
    EditGZeit->setText(AnsiZuQString(Daten.GZeit));
}

void TKalendertageHinzufugenDialog::ButtonDateiClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    // Description and pattern pairs separated by "|", the form ModalAusfuehren's open-file request
    // takes here; the last pair lets any file be picked.
    anfrage.Filter =
        "Feiertagsschema-Dateien (*.fts)|*.fts|Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|"
        "Alle Dateien (*.*)|*.*";
    // Preset with the current field text so the open dialog starts at the scheme already chosen.
    anfrage.DateiName = QStringZuAnsi(EditFTSDateiname->text());
    // Only a confirmed, non-empty choice replaces the field; a cancel keeps the previous name.
    if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty())
        EditFTSDateiname->setText(AnsiZuQString(anfrage.DateiName));
}

void TKalendertageHinzufugenDialog::ButtonOKClick() {
    // The validity label is checked before anything is written, so a refused OK leaves Daten as it
    // was shown; the scheme file name is not checked and may stay empty.
    const std::string geltung = QStringZuAnsi(EditGZeit->text());
    if (geltung.empty()) {
        MyMessageDlg("Keine Geltungszeit (Fahrplanperiode) angegeben.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    Daten.FTSDateiname = QStringZuAnsi(EditFTSDateiname->text());
    Daten.Anzahl = UpDownAnzahl->value();
    Daten.Unten = RadioButtonUnten->isChecked();
    Daten.GZeit = geltung;
    accept();
}

// Unlike the manual dialog, DatenAnzeigen is not guarded here: filling this dialog only sets
// fields and a spin box.
bool KalendertageHinzufugenAusfuehren(QWidget* owner, TKalendertageHinzufugenDaten& daten) {
    TKalendertageHinzufugenDialog dialog(owner);
    dialog.Daten = daten;
    dialog.DatenAnzeigen();
    EditorDialogPlatzieren(&dialog, owner);
    if (!EditorDialogAusfuehren(&dialog)) return false;
    daten = dialog.Daten;
    return true;
}
