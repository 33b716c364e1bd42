/*
 * Builds a "Farben" group box in three columns: colour options and the day colour schemes on the
 * left, symbol options and the colour system in the middle, and a live sample on the right.
 * EinstellungenAnzeigen copies a TPlanAusdruckFarbenEinstellungen into the controls, and
 * EinstellungenUebernehmen copies them back. The colour scheme is stored as the position of its
 * checked button in FarbschemaKnoepfe. Every click on a check box or radio button goes to one
 * handler, which recolours the sample labels through VerkehrstagFarbe and repaints the line symbol
 * box.
 */
#include "timetable/ui/FarbSchemaFrame.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <functional>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "settings/module/PlanAusdruckEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

// Every caption and object name in this file passes through AnsiZuQString.
QString QFarbText(const std::string& text) {
    return AnsiZuQString(text);
}

// A widget that paints through a function of its owner.
class TPaintBox : public QWidget {
public:
    // The stored function runs on every paint event, so the owner can draw into this widget
    // without subclassing it.
    TPaintBox(QWidget* parent, std::function<void()> malen) : QWidget(parent), FMalen(std::move(malen)) {}

protected:
    void paintEvent(QPaintEvent*) override { FMalen(); }

private:
    std::function<void()> FMalen;
};

// Sets the background and text colours in the label's palette. The background only shows because
// the sample labels have autoFillBackground switched on.
void Faerben(QLabel* label, TFarbe grund, TFarbe schrift) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, FarbeAlsQColor(grund));
    p.setColor(QPalette::WindowText, FarbeAlsQColor(schrift));
    label->setPalette(p);
}

}  // namespace

TFarbSchemaFrame::TFarbSchemaFrame(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("FarbSchemaFrame"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    GroupBoxFarben = Benannt(new QGroupBox(QFarbText("Farben"), this), "GroupBoxFarben");
    aussen->addWidget(GroupBoxFarben);
    auto* raster = new QGridLayout(GroupBoxFarben);

    LabelKontextHilfeHinweis =
        Benannt(new QLabel(QFarbText("Zusätzliche Informationen über das ?-Symbol in der Titelleiste."),
                           GroupBoxFarben),
                "LabelKontextHilfeHinweis");
    raster->addWidget(LabelKontextHilfeHinweis, 0, 0, 1, 3);

    auto* links = new QVBoxLayout;
    CheckBoxFarbig = Benannt(new QCheckBox(QFarbText("&Farbig"), GroupBoxFarben), "CheckBoxFarbig", 774);
    CheckBoxHervorhebungen = Benannt(new QCheckBox(QFarbText("Zeilenherv&orhebungen"), GroupBoxFarben),
                                     "CheckBoxHervorhebungen", 775);
    CheckBoxRundeEcken =
        Benannt(new QCheckBox(QFarbText("Runde Ecken"), GroupBoxFarben), "CheckBoxRundeEcken");
    links->addWidget(CheckBoxFarbig);
    links->addWidget(CheckBoxHervorhebungen);
    auto* ecken = new QHBoxLayout;
    ecken->addSpacing(16);
    ecken->addWidget(CheckBoxRundeEcken);
    links->addLayout(ecken);

    LabelFarbschema =
        Benannt(new QLabel(QFarbText("Farbschema für Tage:"), GroupBoxFarben), "LabelFarbschema");
    links->addWidget(LabelFarbschema);
    PanelFarbschema = Benannt(new QWidget(GroupBoxFarben), "PanelFarbschema", 776);
    auto* schemaSpalte = new QVBoxLayout(PanelFarbschema);
    schemaSpalte->setContentsMargins(16, 0, 0, 0);
    // The rows give the top-to-bottom order in the panel. The loop writes each new button into its
    // member through the stored pointer, so the members are set once the loop ends.
    struct TKnopf {
        QRadioButton** Knopf;
        const char* Name;
        const char* Text;
    };
    // This order matches FarbschemaKnoepfe, whose index is the stored scheme value, so the buttons
    // appear in value order 0 to 6.
    const TKnopf schemata[] = {
        {&RadioButtonFarbschemaGraustufen, "RadioButtonFarbschemaGraustufen", "&Graustufen"},
        {&RadioButtonFarbschemaQd, "RadioButtonFarbschemaQd", "&Quorada"},
        {&RadioButtonFarbschemaZMK, "RadioButtonFarbschemaZMK", "Z&MK ab 2022"},
        {&RadioButtonFarbschemaQLZ, "RadioButtonFarbschemaQLZ", "QL&Z"},
        {&RadioButtonFarbschemaWKJ, "RadioButtonFarbschemaWKJ", "W&KJ"},
        {&RadioButtonFarbschemaZHQhist, "RadioButtonFarbschemaZHQhist", "ZHQ (hist.)"},
        {&RadioButtonFarbschemaZMK2010, "RadioButtonFarbschemaZMK2010", "ZMK bis 2021"},
    };
    for (const TKnopf& k : schemata) {
        *k.Knopf = Benannt(new QRadioButton(QFarbText(k.Text), PanelFarbschema), k.Name);
        schemaSpalte->addWidget(*k.Knopf);
    }
    links->addWidget(PanelFarbschema);
    links->addStretch();
    raster->addLayout(links, 1, 0);

    auto* mitte = new QVBoxLayout;
    mitte->addWidget(new QLabel(QFarbText("Symbole:"), GroupBoxFarben));
    CheckBoxVMSymbole =
        Benannt(new QCheckBox(QFarbText("Ver&kehrsmittel"), GroupBoxFarben), "CheckBoxVMSymbole", 777);
    CheckBoxLinienSymbole =
        Benannt(new QCheckBox(QFarbText("&Linien"), GroupBoxFarben), "CheckBoxLinienSymbole", 778);
    CheckBoxSymboleInvers =
        Benannt(new QCheckBox(QFarbText("&Invers"), GroupBoxFarben), "CheckBoxSymboleInvers", 779);
    mitte->addWidget(CheckBoxVMSymbole);
    mitte->addWidget(CheckBoxLinienSymbole);
    mitte->addWidget(CheckBoxSymboleInvers);
    mitte->addSpacing(8);
    mitte->addWidget(new QLabel(QFarbText("Farbsystem:"), GroupBoxFarben));
    PanelFarbsystem = Benannt(new QWidget(GroupBoxFarben), "PanelFarbsystem");
    auto* systemSpalte = new QVBoxLayout(PanelFarbsystem);
    systemSpalte->setContentsMargins(0, 0, 0, 0);
    RadioButtonGFSAutomatisch = Benannt(new QRadioButton(QFarbText("&Automatisch"), PanelFarbsystem),
                                        "RadioButtonGFSAutomatisch", 767);
    RadioButtonGFSImmerRGB =
        Benannt(new QRadioButton(QFarbText("Immer &RGB"), PanelFarbsystem), "RadioButtonGFSImmerRGB", 768);
    RadioButtonGFSImmerCMYK =
        Benannt(new QRadioButton(QFarbText("Immer CM&YK"), PanelFarbsystem), "RadioButtonGFSImmerCMYK", 769);
    systemSpalte->addWidget(RadioButtonGFSAutomatisch);
    systemSpalte->addWidget(RadioButtonGFSImmerRGB);
    systemSpalte->addWidget(RadioButtonGFSImmerCMYK);
    mitte->addWidget(PanelFarbsystem);
    mitte->addStretch();
    raster->addLayout(mitte, 1, 1);

    // The sample: opaque panels and labels, so that their colours show under visual themes.
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QFarbText("Beispiel:"), GroupBoxFarben));
    PanelBeispiel = Benannt(new QWidget(GroupBoxFarben), "PanelBeispiel");
    // Without automatic background filling the white Window colour of the palette would not be
    // painted, and the panel would take the theme's background.
    PanelBeispiel->setAutoFillBackground(true);
    QPalette weiss = PanelBeispiel->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    PanelBeispiel->setPalette(weiss);
    auto* beispiel = new QVBoxLayout(PanelBeispiel);
    beispiel->setSpacing(0);
    const char* zeiten[] = {"12.00  12.15  12.30  12.45  13.00", "12.02  12.17  12.32  12.47  13.02"};
    // Builds three day blocks, each with a heading label and two time rows. The arrays count from
    // 0 while the object names count from 1, so LabelZeiten[0][1] is named "LabelZeiten12".
    for (int d = 0; d < 3; ++d) {
        LabelVTag[d] = new QLabel(PanelBeispiel);
        LabelVTag[d]->setObjectName(QFarbText("LabelVTag" + std::to_string(d + 1)));
        LabelVTag[d]->setAutoFillBackground(true);
        beispiel->addWidget(LabelVTag[d]);
        for (int z = 0; z < 2; ++z) {
            QLabel* l = new QLabel(QFarbText(zeiten[z]), PanelBeispiel);
            l->setObjectName(QFarbText("LabelZeiten" + std::to_string(d + 1) + std::to_string(z + 1)));
            l->setAutoFillBackground(true);
            LabelZeiten[d][z] = l;
            beispiel->addWidget(l);
        }
        // The gap of 4 goes only between blocks, not after the third one.
        if (d < 2) beispiel->addSpacing(4);
    }
    beispiel->addSpacing(6);
    // The lambda captures this, and the paint box is a child of the frame's panel, so it cannot
    // outlive the frame it draws for.
    PaintBoxLinie = Benannt(new TPaintBox(PanelBeispiel, [this] { PaintBoxLiniePaint(); }), "PaintBoxLinie");
    PaintBoxLinie->setMinimumHeight(28);
    beispiel->addWidget(PaintBoxLinie);
    rechts->addWidget(PanelBeispiel);
    rechts->addStretch();
    raster->addLayout(rechts, 1, 2);

    // All the controls connect only to clicked. That signal fires on user clicks but not on
    // setChecked, so the setters and EinstellungenAnzeigen call BeispielAktualisieren themselves.
    for (QCheckBox* b : {CheckBoxFarbig, CheckBoxHervorhebungen, CheckBoxRundeEcken, CheckBoxVMSymbole,
                         CheckBoxLinienSymbole, CheckBoxSymboleInvers})
        connect(b, &QCheckBox::clicked, this, &TFarbSchemaFrame::RadioButtonFarbschemaQdClick);
    for (QRadioButton* r : FarbschemaKnoepfe())
        connect(r, &QRadioButton::clicked, this, &TFarbSchemaFrame::RadioButtonFarbschemaQdClick);
    for (QRadioButton* r : {RadioButtonGFSAutomatisch, RadioButtonGFSImmerRGB, RadioButtonGFSImmerCMYK})
        connect(r, &QRadioButton::clicked, this, &TFarbSchemaFrame::RadioButtonFarbschemaQdClick);
    // These defaults hold until EinstellungenAnzeigen loads real values. The sample is drawn once
    // here so it is never empty.
    RadioButtonFarbschemaQd->setChecked(true);
    RadioButtonGFSAutomatisch->setChecked(true);
    BeispielAktualisieren();
}

// The array index is the value that FarbschemaLesen returns and FarbschemaSetzen accepts. Changing
// the order changes the meaning of stored values.
std::array<QRadioButton*, 7> TFarbSchemaFrame::FarbschemaKnoepfe() const {
    return {RadioButtonFarbschemaGraustufen, RadioButtonFarbschemaQd,  RadioButtonFarbschemaZMK,
            RadioButtonFarbschemaQLZ,        RadioButtonFarbschemaWKJ, RadioButtonFarbschemaZHQhist,
            RadioButtonFarbschemaZMK2010};
}

// Each of the two setters refreshes the sample on its own. The final call also covers the six
// check boxes set before them.
void TFarbSchemaFrame::EinstellungenAnzeigen(const TPlanAusdruckFarbenEinstellungen& e) {
    CheckBoxFarbig->setChecked(e.Farbig);
    CheckBoxHervorhebungen->setChecked(e.Hervorhebungen);
    CheckBoxRundeEcken->setChecked(e.RundeEcken);
    CheckBoxVMSymbole->setChecked(e.VMSymbole);
    CheckBoxLinienSymbole->setChecked(e.LinienSymbole);
    CheckBoxSymboleInvers->setChecked(e.SymboleInvers);
    FarbschemaSetzen(e.VTageFarbschema);
    FarbsystemSetzen(e.FarbSystem);
    BeispielAktualisieren();
}

// Returns true in every case, because no control here can hold invalid input.
bool TFarbSchemaFrame::EinstellungenUebernehmen(TPlanAusdruckFarbenEinstellungen& e) const {
    e.Farbig = CheckBoxFarbig->isChecked();
    e.Hervorhebungen = CheckBoxHervorhebungen->isChecked();
    e.RundeEcken = CheckBoxRundeEcken->isChecked();
    e.VMSymbole = CheckBoxVMSymbole->isChecked();
    e.LinienSymbole = CheckBoxLinienSymbole->isChecked();
    e.SymboleInvers = CheckBoxSymboleInvers->isChecked();
    e.VTageFarbschema = FarbschemaLesen();
    e.FarbSystem = FarbsystemLesen();
    return true;
}

// Returns the index of the first checked button; for example, "ZMK ab 2022" checked gives 2. If no
// button is checked, it falls back to fsQuorada.
std::int32_t TFarbSchemaFrame::FarbschemaLesen() const {
    const auto knoepfe = FarbschemaKnoepfe();
    for (std::size_t i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->isChecked()) return static_cast<std::int32_t>(i);
    return fsQuorada;
}

// A value outside 0 to 6, such as -1 or 7, checks the fsQuorada button instead. Reading the value
// back then gives that scheme, not the unknown value.
void TFarbSchemaFrame::FarbschemaSetzen(std::int32_t wert) {
    const auto knoepfe = FarbschemaKnoepfe();
    const bool bekannt = wert >= 0 && wert < static_cast<std::int32_t>(knoepfe.size());
    knoepfe[static_cast<std::size_t>(bekannt ? wert : fsQuorada)]->setChecked(true);
    BeispielAktualisieren();
}

// Any state other than the RGB or CMYK button gives Automatisch, including the case where no
// button is checked.
std::int32_t TFarbSchemaFrame::FarbsystemLesen() const {
    if (RadioButtonGFSImmerRGB->isChecked()) return TPlanAusdruckFarbenEinstellungen::FarbSystemRGB;
    if (RadioButtonGFSImmerCMYK->isChecked()) return TPlanAusdruckFarbenEinstellungen::FarbSystemCMYK;
    return TPlanAusdruckFarbenEinstellungen::FarbSystemAutomatisch;
}

// An unknown stored value selects Automatisch, so it comes back as FarbSystemAutomatisch when the
// settings are taken over.
void TFarbSchemaFrame::FarbsystemSetzen(std::int32_t wert) {
    if (wert == TPlanAusdruckFarbenEinstellungen::FarbSystemRGB)
        RadioButtonGFSImmerRGB->setChecked(true);
    else if (wert == TPlanAusdruckFarbenEinstellungen::FarbSystemCMYK)
        RadioButtonGFSImmerCMYK->setChecked(true);
    else
        RadioButtonGFSAutomatisch->setChecked(true);
    BeispielAktualisieren();
}

// Reads the current control states rather than any stored settings, so the sample always shows
// what OK would save.
void TFarbSchemaFrame::BeispielAktualisieren() {
    // 1. The day headings.
    for (int d = 0; d < 3; ++d) {
        // VTageNamen is read at indices 1 to 3. Without ErweiterteEinstellungen the heading stays
        // blank, and the leading space indents the name from the coloured edge.
        const std::string name =
            ErweiterteEinstellungen ? ErweiterteEinstellungen->VTageNamen[d + 1] : std::string();
        LabelVTag[d]->setText(QFarbText(" " + name));
    }
    // 2. The colours of each day.
    const bool farbig = CheckBoxFarbig->isChecked();
    const bool hervor = CheckBoxHervorhebungen->isChecked();
    const int schema = FarbschemaLesen();
    const int art = FarbsystemLesen();
    // As used below, element 2 and element 4 colour the heading's background and text, element 3
    // colours the time text, and element 1 colours the background of the second time row. The
    // first row stays on white.
    const auto farbe = [&](int tag, int element) {
        return VerkehrstagFarbe(tag, element, farbig, hervor, schema, 0, art);
    };
    for (int d = 0; d < 3; ++d) {
        const int tag = d + 1;
        Faerben(LabelVTag[d], farbe(tag, 2), farbe(tag, 4));
        Faerben(LabelZeiten[d][0], clWhite, farbe(tag, 3));
        Faerben(LabelZeiten[d][1], farbe(tag, 1), farbe(tag, 3));
    }
    // 3. The enabled and visible states.
    CheckBoxSymboleInvers->setEnabled(CheckBoxVMSymbole->isChecked() || CheckBoxLinienSymbole->isChecked());
    LabelFarbschema->setEnabled(farbig);
    // The scheme heading and these four buttons follow Farbig. QLZ and ZHQ (hist.) are hidden, but
    // a stored value can still check them through FarbschemaSetzen.
    for (QRadioButton* r : {RadioButtonFarbschemaGraustufen, RadioButtonFarbschemaQd,
                            RadioButtonFarbschemaZMK, RadioButtonFarbschemaWKJ})
        r->setEnabled(farbig);
    RadioButtonFarbschemaQLZ->setVisible(false);
    RadioButtonFarbschemaZHQhist->setVisible(false);
    CheckBoxRundeEcken->setEnabled(hervor);
    // 4.
    PaintBoxLinie->update();
}

// The single slot for every control of the frame, whatever its name says.
void TFarbSchemaFrame::RadioButtonFarbschemaQdClick() {
    BeispielAktualisieren();
}

// Builds the sample line text. With vehicle symbols on and line symbols off, it gives the symbol
// text for vehicle type 1, a space, then plain "U2". With both off, it gives just "U2".
std::string TFarbSchemaFrame::LinienBeispielText() const {
    const bool invers = CheckBoxSymboleInvers->isChecked();
    const bool farbig = CheckBoxFarbig->isChecked();
    const int art = FarbsystemLesen();
    std::string text;
    if (CheckBoxVMSymbole->isChecked()) text = VerkehrsmittelSymbolText(1, invers, farbig, 0, art) + " ";
    text += CheckBoxLinienSymbole->isChecked() ? LinienSymbolText("U2", invers, farbig, 0, art)
                                               : std::string("U2");
    return text;
}

// Clears the box to white first so the previous text does not remain. It then draws the text
// bottom-aligned at the box height, so the text sits on the lower edge; the enhanced canvas with
// SpecialCharacters renders the symbol texts.
void TFarbSchemaFrame::PaintBoxLiniePaint() {
    QPainter painter(PaintBoxLinie);
    TCanvas canvas(&painter);
    TEnhCanvas enh(&canvas, SpecialCharacters);
    enh.SetTextAlign(TA_BOTTOM);
    painter.fillRect(PaintBoxLinie->rect(), Qt::white);
    enh.EnhTextOut(0, PaintBoxLinie->height(), LinienBeispielText());
}
