/*
 * Shows a modal dialog of seven radio buttons and converts an integer format code into a selection
 * and back. The codes used are 1, 2, 3, 4, 5, 8 and 10. BuchplanFormatAbfragen copies the caller's
 * code into the dialog's data object, and FormShow then checks the matching button. On OK,
 * ButtonOKClick writes the checked button's code back, and the caller receives it only when the
 * dialog ends with mrOk. FDaten stays null until the constructor has run FormCreate, so FormShow
 * and Daten depend on that call.
 */
#include "line_outputs/ui/buchexport/BuchplanFormatDialog.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

// This number goes to Benannt for the format panel and is also set as the dialog's "HilfeKontext"
// property in FormCreate.
constexpr int BuchFormatHilfeKontext = 1130;

}  // namespace

TBuchplanFormatDialog::TBuchplanFormatDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BuchplanFormatDialog"));
    setWindowTitle(AnsiZuQString("Textformat für Linienfahrplan"));
    auto* layout = new QVBoxLayout(this);
    auto* bevel = Benannt(new QFrame(this), "Bevel1");
    bevel->setFrameShape(QFrame::StyledPanel);
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->addWidget(Benannt(new QLabel(AnsiZuQString("Wählen Sie ein Format:"), bevel), "Label1"));
    PanelFormat = Benannt(new QWidget(bevel), "PanelFormat", BuchFormatHilfeKontext);
    auto* panelLayout = new QVBoxLayout(PanelFormat);
    // Every button gets PanelFormat as its parent, and Qt radio buttons are auto-exclusive by
    // default, so checking one of them unchecks the others.
    auto knopf = [&](const char* name, const char* text) {
        auto* k = Benannt(new QRadioButton(AnsiZuQString(text), PanelFormat), name);
        panelLayout->addWidget(k);
        return k;
    };
    RadioButtonWindowsText = knopf("RadioButtonWindowsText", "&Windows-Text");
    RadioButtonMSDOSText = knopf("RadioButtonMSDOSText", "MS &DOS-Text");
    RadioButtonCSV = knopf("RadioButtonCSV", "&CSV");
    RadioButtonHTMLFragment = knopf("RadioButtonHTMLFragment", "HTML-&Fragment");
    RadioButtonHTMLDokument = knopf("RadioButtonHTMLDokument", "&HTML-Dokument");
    RadioButtonSpezHTMLDokument = knopf("RadioButtonSpezHTMLDokument", "HTML-&Online-Fahrplan");
    RadioButtonSpezHTMLDokumentNeu = knopf("RadioButtonSpezHTMLDokumentNeu", "HTML-Online-Fahrplan (neu)");
    bevelLayout->addWidget(PanelFormat);
    bevelLayout->addWidget(Benannt(
        new QLabel(AnsiZuQString("Der Fahrplan wird in jedem Fall als Text in die Zwischenablage"), bevel),
        "Label2"));
    bevelLayout->addWidget(Benannt(
        new QLabel(AnsiZuQString("kopiert und kann danach in anderen Anwendungen (z. B. E-Mails) mit"),
                   bevel),
        "Label3"));
    bevelLayout->addWidget(Benannt(
        new QLabel(AnsiZuQString("Bearbeiten/Einfügen in den laufenden Text eingefügt werden."), bevel),
        "Label4"));
    layout->addWidget(bevel);
    // OK does not accept the dialog directly. It first runs ButtonOKClick to store the chosen
    // code, while Abbrechen only rejects and leaves the data as it was.
    layout->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // This comes last, after every control exists, and creates the data object that FormShow and
    // Daten dereference.
    FormCreate();
}

TBuchplanFormatDialog::~TBuchplanFormatDialog() {
    FormDestroy();
}

void TBuchplanFormatDialog::FormCreate() {
    setProperty("HilfeKontext", BuchFormatHilfeKontext);
    // If FormCreate is called a second time, the existing data object and its code are kept.
    if (!FDaten) FDaten = std::make_unique<TBuchplanFormatData>();
}

void TBuchplanFormatDialog::FormDestroy() {
    FDaten.reset();
}

void TBuchplanFormatDialog::FormShow() {
    // Windows text is the fallback, so code 1 and any code not listed below (such as 7) select it.
    QRadioButton* knopf = RadioButtonWindowsText;
    switch (FDaten->Format) {
        case 2:
            knopf = RadioButtonMSDOSText;
            break;
        case 8:
            knopf = RadioButtonCSV;
            break;
        case 3:
            knopf = RadioButtonHTMLFragment;
            break;
        case 4:
            knopf = RadioButtonHTMLDokument;
            break;
        case 5:
            knopf = RadioButtonSpezHTMLDokument;
            break;
        case 10:
            knopf = RadioButtonSpezHTMLDokumentNeu;
            break;
        default:
            break;
    }
    knopf->setChecked(true);
}

void TBuchplanFormatDialog::ButtonOKClick() {
    // Windows text is left out of this table because code 1 is the preset value below.
    const std::pair<QRadioButton*, int> knoepfe[] = {
        {RadioButtonMSDOSText, 2},        {RadioButtonCSV, 8},
        {RadioButtonHTMLFragment, 3},     {RadioButtonHTMLDokument, 4},
        {RadioButtonSpezHTMLDokument, 5}, {RadioButtonSpezHTMLDokumentNeu, 10}};
    // If none of the listed buttons is checked, the stored code stays 1 (Windows text).
    FDaten->Format = 1;
    for (const auto& [knopf, code] : knoepfe)
        if (knopf->isChecked()) {
            FDaten->Format = code;
            break;
        }
    accept();
}

bool BuchplanFormatAbfragen(QWidget* owner, int& format) {
    const auto daten = std::make_unique<TBuchplanFormatData>();
    daten->Format = format;
    TBuchplanFormatDialog dialog(owner);
    // The dialog is sized before it is positioned, so the placement uses its final size.
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    *dialog.Daten() = *daten;
    dialog.FormShow();
    // On cancel, format keeps the value the caller passed in.
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    *daten = *dialog.Daten();
    // For example, checking "CSV" makes format 8.
    format = daten->Format;
    return true;
}
