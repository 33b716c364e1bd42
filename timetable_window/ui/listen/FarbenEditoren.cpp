/*
 * Opens the two list editors for system files of the data folder and provides the colour record
 * dialog they edit with. The opener template builds the file path from the program folder and the
 * data folder of the advanced settings and hands ListenEditorZeigenOderOeffnen the editor's meta
 * object and a factory for a new one. Both editors give their model the shared list-editor
 * settings and register a function that edits one record in TListenEditorFarbenDialog. The dialog
 * keeps three views of one colour in step: the R, G, B spin boxes, the HTML text and the previews;
 * the flag FHTMLAendert stops the spin boxes and the HTML field from updating each other in a
 * loop. DatensatzAnzeigen fills the fields from the record and FelderUebernehmen writes them back
 * through FarbeEingabeUebernehmen.
 */
#include "timetable_window/ui/listen/FarbenEditoren.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"
#include "timetable_window/ui/listen/ListenEditorFenster.h"
#include "timetable_window/ui/listen/ListenEditorHStPlanVULinienDialog.h"

namespace {

// Null when the global settings object does not exist; the models then receive null.
TListenEditorEinstellungen* FarbenGemeinsam() {
    return ::QuoradaEinstellungen ? &::QuoradaEinstellungen->ListenEditor() : nullptr;
}

// E needs a static meta object and a constructor taking the owner widget; the lambda captures
// owner and builds one such editor.
template <class E>
void FarbenEditorOeffnenAls(QWidget* owner, const char* dateiname) {
    // Without advanced settings a default-constructed TLadeOrdner supplies the data folder.
    const TLadeOrdner ordner =
        ::ErweiterteEinstellungen ? TLadeOrdner::Aus(*::ErweiterteEinstellungen) : TLadeOrdner();
    ListenEditorZeigenOderOeffnen(
        E::staticMetaObject, [owner] { return new E(owner); },
        DatenDateipfad(ProgrammVerzeichnis, ordner.DATPath, dateiname));
}

// The range starts at -1 so "undefined" can be stored; e.g. -1..255 for R, G, B and -1..100 for C,
// M, Y, K.
QSpinBox* FarbAnteil(QWidget* eltern, const char* name, const char* editName, int max) {
    QSpinBox* feld = Drehfeld(eltern, name, editName, -1, max, 1);
    feld->setSpecialValueText(QStringLiteral(" "));  // -1: undefined, shown empty
    return feld;
}

// A fixed 48x24 framed box whose background is painted through the style sheet set in
// FarbVorschauSetzen.
QLabel* FarbVorschau(QWidget* eltern, const char* name, const QString& text) {
    auto* feld = Benannt(new QLabel(text, eltern), name);
    feld->setAlignment(Qt::AlignCenter);
    feld->setFixedSize(48, 24);
    feld->setAutoFillBackground(true);
    feld->setFrameShape(QFrame::Box);
    return feld;
}

// clNone hides both previews; otherwise the text label shows the colour as text on white and the
// second label as a filled area, both from c.name() ("#rrggbb").
void FarbVorschauSetzen(QLabel* text, QLabel* flaeche, TFarbe farbe) {
    const bool zeigen = farbe != clNone;
    text->setVisible(zeigen);
    flaeche->setVisible(zeigen);
    if (!zeigen) return;
    const QColor c = FarbeAlsQColor(farbe);
    text->setStyleSheet(QStringLiteral("color: %1; background: white;").arg(c.name()));
    flaeche->setStyleSheet(QStringLiteral("background: %1;").arg(c.name()));
}

}  // namespace

THStPlanVULinienEditor::THStPlanVULinienEditor(QWidget* owner)
    : TListenEditor(std::make_unique<THStPlanVULinienEditorModell>(FarbenGemeinsam()), owner) {
    setObjectName(QStringLiteral("HStPlanVULinienEditor"));
    // Registers the function the editor calls to edit one record in the colour dialog.
    ListenEditorDatensatzDialogSetzen(this, &HStPlanVULinieDatensatzBearbeiten);
}

TFarbenEditor::TFarbenEditor(QWidget* owner)
    : TListenEditor(std::make_unique<TFarbenEditorModell>(FarbenGemeinsam()), owner) {
    setObjectName(QStringLiteral("FarbenEditor"));
    ListenEditorDatensatzDialogSetzen(this, &FarbeDatensatzBearbeiten);
}

TListenEditorFarbenDialog::TListenEditorFarbenDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Farbe", std::make_unique<TQDSFarbe>(), parent) {
    setObjectName(QStringLiteral("ListenEditorFarbenDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditFarbe = Eingabefeld(this, "EditFarbe");
    EditName = Eingabefeld(this, "EditName");
    g->addWidget(Beschriftung(this, "&Farb-Code:", EditFarbe), 0, 0);
    g->addWidget(EditFarbe, 0, 1);
    g->addWidget(Beschriftung(this, "&Bezeichnung:", EditName), 1, 0);
    g->addWidget(EditName, 1, 1, 1, 4);
    UpDownR = FarbAnteil(this, "UpDownR", "EditRot", 255);
    UpDownG = FarbAnteil(this, "UpDownG", "EditGruen", 255);
    UpDownB = FarbAnteil(this, "UpDownB", "EditBlau", 255);
    UpDownC = FarbAnteil(this, "UpDownC", "EditZyan", 100);
    UpDownM = FarbAnteil(this, "UpDownM", "EditMagenta", 100);
    UpDownY = FarbAnteil(this, "UpDownY", "EditGelb", 100);
    UpDownK = FarbAnteil(this, "UpDownK", "EditSchwarz", 100);
    // Layout of the parts: RGB labels and fields in grid columns 0/1, rows 2 to 4; CMYK in columns
    // 2/3, rows 2 to 5; each label sits at Spalte and its field at Spalte + 1.
    const struct {
        const char* Text;
        QSpinBox* Feld;
        int Zeile, Spalte;
    } anteile[] = {{"&Rot:", UpDownR, 2, 0},    {"&Grün:", UpDownG, 3, 0},    {"B&lau:", UpDownB, 4, 0},
                   {"&Cyan:", UpDownC, 2, 2},   {"&Magenta:", UpDownM, 3, 2}, {"Gel&b:", UpDownY, 4, 2},
                   {"Sc&hwarz:", UpDownK, 5, 2}};
    for (const auto& a : anteile) {
        g->addWidget(Beschriftung(this, a.Text, a.Feld), a.Zeile, a.Spalte);
        g->addWidget(a.Feld, a.Zeile, a.Spalte + 1);
    }
    EditHTML = Eingabefeld(this, "EditHTML");
    g->addWidget(Beschriftung(this, "&HTML:", EditHTML), 5, 0);
    g->addWidget(EditHTML, 5, 1);
    PanelRGB1 = FarbVorschau(this, "PanelRGB1", QStringLiteral("RGB"));
    PanelRGB2 = FarbVorschau(this, "PanelRGB2", QString());
    PanelCMYK1 = FarbVorschau(this, "PanelCMYK1", QStringLiteral("CMYK"));
    PanelCMYK2 = FarbVorschau(this, "PanelCMYK2", QString());
    // RGB previews go in column 4 beside red and green; the CMYK previews sit in row 6 under black
    // and the three note lines in rows 7 to 9.
    g->addWidget(PanelRGB1, 2, 4);
    g->addWidget(PanelRGB2, 3, 4);
    g->addWidget(PanelCMYK1, 6, 2);
    g->addWidget(PanelCMYK2, 6, 3);
    const char* const hinweise[] = {"Korrekte Farb-", "wiedergabe nur", "auf Papier möglich!"};
    for (int i = 0; i < 3; ++i) {
        LabelCMYK[i] = Benannt(new QLabel(AnsiZuQString(hinweise[i]), this), i == 0   ? "LabelCMYK1"
                                                                             : i == 1 ? "LabelCMYK2"
                                                                                      : "LabelCMYK3");
        g->addWidget(LabelCMYK[i], 7 + i, 2, 1, 3);
    }
    ComboBoxFpbOnlineSymbolFarbString = Benannt(new QComboBox(this), "ComboBoxFpbOnlineSymbolFarbString");
    // An editable list that does not add typed text: a name outside the list can be entered and is
    // read through currentText in Eingabe.
    ComboBoxFpbOnlineSymbolFarbString->setEditable(true);
    ComboBoxFpbOnlineSymbolFarbString->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& name : FpbSymbolFarbNamen())
        ComboBoxFpbOnlineSymbolFarbString->addItem(AnsiZuQString(name));
    g->addWidget(Beschriftung(this, "&Symbolfarbe:", ComboBoxFpbOnlineSymbolFarbString), 10, 0);
    g->addWidget(ComboBoxFpbOnlineSymbolFarbString, 10, 1);
    EditDOSColor = Eingabefeld(this, "EditDOSColor");
    g->addWidget(Beschriftung(this, "&DOS-Farbe:", EditDOSColor), 11, 0);
    g->addWidget(EditDOSColor, 11, 1);
    layout->addLayout(g);
    KnopfzeileAnfuegen(layout);
    for (QSpinBox* f : {UpDownR, UpDownG, UpDownB})
        connect(f, &QSpinBox::valueChanged, this, &TListenEditorFarbenDialog::RGBAktualisieren);
    for (QSpinBox* f : {UpDownC, UpDownM, UpDownY, UpDownK})
        connect(f, &QSpinBox::valueChanged, this, &TListenEditorFarbenDialog::CMYKAktualisieren);
    // textChanged also fires on setText from RGBAktualisieren, which is why EditHTMLChange checks
    // FHTMLAendert first.
    connect(EditHTML, &QLineEdit::textChanged, this, &TListenEditorFarbenDialog::EditHTMLChange);
}

void TListenEditorFarbenDialog::DatensatzAnzeigen() {
    // A record of another type shows nothing and leaves the fields as they are.
    const auto* farbe = dynamic_cast<const TQDSFarbe*>(Datensatz.get());
    if (!farbe) return;
    const TFarbeEingabe e = FarbeEingabeAnzeigen(*farbe);
    EditFarbe->setText(AnsiZuQString(e.Farbe));
    EditName->setText(AnsiZuQString(e.Name));
    UpDownR->setValue(e.R);
    UpDownG->setValue(e.G);
    UpDownB->setValue(e.B);
    UpDownC->setValue(e.C);
    UpDownM->setValue(e.M);
    UpDownY->setValue(e.Y);
    UpDownK->setValue(e.K);
    ComboBoxFpbOnlineSymbolFarbString->setEditText(AnsiZuQString(e.FpbFarbe));
    EditDOSColor->setText(AnsiZuQString(e.DOSFarbe));
    // Called explicitly because valueChanged fires only on a real change; a value equal to the
    // previous one would otherwise leave the previews stale.
    RGBAktualisieren();
    CMYKAktualisieren();
}

TFarbeEingabe TListenEditorFarbenDialog::Eingabe() const {
    TFarbeEingabe e;
    // The colour code and DOS colour are trimmed, the name keeps its spaces.
    e.Farbe = QStringZuAnsi(EditFarbe->text().trimmed());
    e.Name = QStringZuAnsi(EditName->text());
    e.R = UpDownR->value();
    e.G = UpDownG->value();
    e.B = UpDownB->value();
    e.C = UpDownC->value();
    e.M = UpDownM->value();
    e.Y = UpDownY->value();
    e.K = UpDownK->value();
    e.FpbFarbe = QStringZuAnsi(ComboBoxFpbOnlineSymbolFarbString->currentText());
    e.DOSFarbe = QStringZuAnsi(EditDOSColor->text().trimmed());
    return e;
}

void TListenEditorFarbenDialog::RGBAktualisieren() {
    const int r = UpDownR->value(), g = UpDownG->value(), b = UpDownB->value();
    FarbVorschauSetzen(PanelRGB1, PanelRGB2, FarbeVorschauRGB(r, g, b));
    // The preview updates on every change, but the HTML text is rewritten only when the change did
    // not come from EditHTMLChange, so text being typed is not overwritten.
    if (FHTMLAendert) return;
    FHTMLAendert = true;
    EditHTML->setText(AnsiZuQString(FarbeHTMLText(r, g, b)));
    FHTMLAendert = false;
}

void TListenEditorFarbenDialog::CMYKAktualisieren() {
    const TFarbe farbe =
        FarbeVorschauCMYK(UpDownC->value(), UpDownM->value(), UpDownY->value(), UpDownK->value());
    FarbVorschauSetzen(PanelCMYK1, PanelCMYK2, farbe);
    // The three print notes appear only together with a CMYK preview.
    for (QLabel* l : LabelCMYK) l->setVisible(farbe != clNone);
}

void TListenEditorFarbenDialog::EditHTMLChange() {
    if (FHTMLAendert) return;
    int r = 0, g = 0, b = 0;
    // Text that does not parse, e.g. while still being typed, leaves R, G and B unchanged.
    if (!FarbeAusHTMLText(QStringZuAnsi(EditHTML->text().trimmed()), r, g, b)) return;
    FHTMLAendert = true;
    // Each setValue fires RGBAktualisieren, so the preview passes through intermediate colours
    // until all three are set; the flag keeps the HTML text untouched meanwhile.
    UpDownR->setValue(r);
    UpDownG->setValue(g);
    UpDownB->setValue(b);
    FHTMLAendert = false;
}

bool TListenEditorFarbenDialog::FelderUebernehmen() {
    auto* farbe = dynamic_cast<TQDSFarbe*>(Datensatz.get());
    // False both when the record is not a TQDSFarbe and when FarbeEingabeUebernehmen rejects the
    // input.
    return farbe && FarbeEingabeUebernehmen(Eingabe(), *farbe);
}

bool FarbeDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                              bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TListenEditorFarbenDialog>(editor, datensatz, nurAnsicht,
                                                                      navigation, mitNavigation);
}

void HStPlanVULinienEditorOeffnen(QWidget* owner) {
    FarbenEditorOeffnenAls<THStPlanVULinienEditor>(owner, "HSTPVULIN.TXT");
}

void FarbenEditorOeffnen(QWidget* owner) {
    FarbenEditorOeffnenAls<TFarbenEditor>(owner, "FARBSYS.TXT");
}
