#include "foundation/ui/ModalSeamUi.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <map>
#include <memory>
#include <vector>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "foundation/ui/MyMessageForm.h"

namespace {

QString TitelDerArt(TMeldungsArt art) {
    const std::string titel = MeldungsTitel(art);
    return titel.empty() ? QApplication::applicationDisplayName() : AnsiZuQString(titel);
}

QMessageBox::Icon SymbolDerArt(TMeldungsArt art) {
    switch (art) {
        case mdWarnung: return QMessageBox::Warning;
        case mdFehler: return QMessageBox::Critical;
        case mdInformation: return QMessageBox::Information;
        case mdBestaetigung: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
    }
}

int EinfacheBox(TModalAnfrage& a) {
    QMessageBox box(SymbolDerArt(a.MeldungsArt), a.Titel.empty() ? TitelDerArt(a.MeldungsArt) : AnsiZuQString(a.Titel),
                    AnsiZuQString(a.Text), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, int> ergebnis;
    for (int k = mbJa; k <= mbAuswaehlen; ++k) {
        if (!(a.Knoepfe & (1u << k)) || k == mbHilfe) continue;
        auto* knopf =
            box.addButton(AnsiZuQString(KnopfBeschriftung(static_cast<TMeldungsKnopf>(k))), QMessageBox::AcceptRole);
        ergebnis[knopf] = KnopfErgebnis(static_cast<TMeldungsKnopf>(k));
        if (k == a.FokusKnopf) box.setDefaultButton(knopf);
    }
    box.exec();
    auto it = ergebnis.find(box.clickedButton());
    return it == ergebnis.end() ? mrCancel : it->second;
}

// The program's message box: the window of MyMessageDlg with mark-up, icon, button row and check box.
int MeldungsBox(TModalAnfrage& a) {
    TMyMessageDlgInfo info;
    info.FocusButton = a.FokusKnopf;
    info.SpecialCharacters = a.Sonderzeichen;
    info.CheckBoxCaption = a.CheckBoxText;
    info.CheckBoxChecked = a.CheckBoxHaken;
    const std::unique_ptr<TMyMessageForm> form = CreateMyMessageDialog(a.Text, a.MeldungsArt, a.Knoepfe, &info);
    form->HelpContext = a.HilfeKontext;
    form->HelpFile = a.HilfeDatei;
    if (a.X >= 0) form->move(a.X, form->y());
    if (a.Y >= 0) form->move(form->x(), a.Y);
    const int ergebnis = form->exec();
    if (form->CheckBox) a.CheckBoxHaken = form->CheckBox->isChecked();
    return ergebnis;
}

// One filter of a file dialog as Qt shows it: "Beschreibung (*.ext)", with the pattern once, and the
// extension a name typed without one gets under it (empty for a pattern such as "*.*").
struct TDateiFilter {
    QString Text;
    QString Endung;
};

// "Beschreibung|*.ext|..." to Qt's filters. A description that already ends with its pattern in
// parentheses (the usual "Textdateien (*.txt)|*.txt") keeps it; any other gets it appended. Several
// patterns ("*.htm;*.html") are separated by blanks for Qt.
std::vector<TDateiFilter> DateiFilterListe(const std::string& filter) {
    std::vector<TDateiFilter> liste;
    std::size_t pos = 0;
    while (pos < filter.size()) {
        const std::size_t bar = filter.find('|', pos);
        if (bar == std::string::npos) break;
        std::size_t ende = filter.find('|', bar + 1);
        if (ende == std::string::npos) ende = filter.size();
        const std::string muster = filter.substr(bar + 1, ende - bar - 1);
        std::string qtMuster = muster;
        for (char& c : qtMuster)
            if (c == ';') c = ' ';
        std::string text = filter.substr(pos, bar - pos);
        for (const std::string& klammer : {"(" + muster + ")", "(" + qtMuster + ")"}) {
            if (text.size() >= klammer.size() &&
                text.compare(text.size() - klammer.size(), klammer.size(), klammer) == 0) {
                text.erase(text.size() - klammer.size());
                break;
            }
        }
        if (!text.empty() && text.back() != ' ') text += ' ';
        TDateiFilter f;
        f.Text = AnsiZuQString(text + "(" + qtMuster + ")");
        const std::string erstes = muster.substr(0, muster.find(';'));
        if (erstes.size() > 2 && erstes.compare(0, 2, "*.") == 0 &&
            erstes.find_first_of("*?", 2) == std::string::npos)
            f.Endung = AnsiZuQString(erstes.substr(2));
        liste.push_back(std::move(f));
        pos = ende + 1;
    }
    return liste;
}

// The open or save dialog; the chosen file into DateiName. It opens on the filter at position FilterIndex
// (from 1; the first when out of range) and puts the position of the filter chosen back into FilterIndex.
// A name typed without an extension gets, when saving, the extension of the chosen filter, or
// StandardEndung under a filter without one.
int DateiDialog(TModalAnfrage& a, QWidget* eltern) {
    const std::vector<TDateiFilter> filter = DateiFilterListe(a.Filter);
    QStringList texte;
    for (const TDateiFilter& f : filter) texte << f.Text;
    QFileDialog dialog(eltern, AnsiZuQString(a.Titel), QString::fromStdString(DateiPfad(a.Verzeichnis).string()));
    const bool speichern = a.Art == TModalArt::DateiSpeichern;
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setNameFilters(texte);
    const QString standardEndung = AnsiZuQString(a.StandardEndung);
    auto endungZu = [&](const QString& text) {
        const qsizetype i = texte.indexOf(text);
        return speichern && i >= 0 && !filter[static_cast<std::size_t>(i)].Endung.isEmpty()
                   ? filter[static_cast<std::size_t>(i)].Endung
                   : standardEndung;
    };
    if (!texte.isEmpty()) {
        const bool gueltig = a.FilterIndex >= 1 && a.FilterIndex <= texte.size();
        dialog.selectNameFilter(texte[gueltig ? a.FilterIndex - 1 : 0]);
    }
    dialog.setDefaultSuffix(endungZu(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& text) { dialog.setDefaultSuffix(endungZu(text)); });
    if (!a.DateiName.empty()) dialog.selectFile(AnsiZuQString(a.DateiName));
    // An open dialog with a string list in Daten selects several files and fills the list with them.
    auto* mehrere = a.Art == TModalArt::DateiOeffnen ? static_cast<TMyStringList*>(a.Daten) : nullptr;
    if (mehrere) dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return mrCancel;
    a.DateiName = Utf8ZuAnsi(dialog.selectedFiles().first().toStdString());
    if (const qsizetype i = texte.indexOf(dialog.selectedNameFilter()); i >= 0)
        a.FilterIndex = static_cast<int>(i) + 1;
    if (mehrere) {
        mehrere->Clear();
        for (const QString& datei : dialog.selectedFiles()) mehrere->Add(Utf8ZuAnsi(datei.toStdString()));
    }
    return mrOk;
}

// The folder choice; the chosen folder into Verzeichnis.
int VerzeichnisDialog(TModalAnfrage& a, QWidget* eltern) {
    const QString ordner = QFileDialog::getExistingDirectory(
        eltern, AnsiZuQString(a.Titel), QString::fromStdString(DateiPfad(a.Verzeichnis).string()));
    if (ordner.isEmpty()) return mrCancel;
    a.Verzeichnis = Utf8ZuAnsi(ordner.toStdString());
    return mrOk;
}

// The print folder of the run, and the setting it is kept in while one is bound.
struct TDruckordnerAblage {
    QString Lauf;
    std::string* Einstellung = nullptr;
};

TDruckordnerAblage& DruckordnerAblage() {
    static TDruckordnerAblage ablage;
    return ablage;
}

QString Druckordner() {
    const TDruckordnerAblage& a = DruckordnerAblage();
    if (!a.Einstellung) return a.Lauf;
    return a.Einstellung->empty() ? QString() : QString::fromStdString(DateiPfad(*a.Einstellung).string());
}

void DruckordnerMerken(const QString& ordner) {
    TDruckordnerAblage& a = DruckordnerAblage();
    if (a.Einstellung)
        *a.Einstellung = Utf8ZuAnsi(ordner.toStdString());
    else
        a.Lauf = ordner;
}

// The name of a PDF file for a job's title: characters no file name may hold become "_".
QString PdfNameFuer(QString titel) {
    for (QChar& c : titel)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    titel = titel.trimmed();
    if (!titel.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) titel += QStringLiteral(".pdf");
    return titel;
}

// The file the print dialog proposes for printing into a PDF file: the job's title (the printer's document
// name, which the job sets before its dialog) in the folder of the file last chosen in this run. Qt's own
// proposal fills what is missing: its folder before the first file, its name for a job without a title.
// A file the caller set on the printer stays as it is.
void DruckdateiVorschlagen(QPrintDialog& dialog, const QPrinter& drucker) {
    if (!drucker.outputFileName().isEmpty()) return;
    auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!feld) return;
    const QString qt = feld->text();
    const bool nurOrdner = qt.isEmpty() || qt.endsWith(QLatin1Char('/'));
    const QString ordner = !Druckordner().isEmpty() ? Druckordner() : nurOrdner ? qt : QFileInfo(qt).path();
    const QString name = !drucker.docName().isEmpty() ? PdfNameFuer(drucker.docName())
                         : nurOrdner                  ? QString()
                                                      : QFileInfo(qt).fileName();
    feld->setText(name.isEmpty() ? ordner : QDir(ordner).filePath(name));
}

// The print dialog on the printer in Daten; a PDF file chosen in it makes its folder the one of the next
// proposal.
int DruckDialog(TModalAnfrage& a, QWidget* eltern) {
    auto* drucker = static_cast<QPrinter*>(a.Daten);
    if (!drucker) return mrCancel;
    QPrintDialog dialog(drucker, eltern);
    DruckdateiVorschlagen(dialog, *drucker);
    if (dialog.exec() != QDialog::Accepted) return mrCancel;
    if (drucker->outputFormat() == QPrinter::PdfFormat && !drucker->outputFileName().isEmpty())
        DruckordnerMerken(QFileInfo(drucker->outputFileName()).absolutePath());
    return mrOk;
}

// The font dialog on the font in Daten.
int SchriftDialog(TModalAnfrage& a, QWidget* eltern) {
    auto* schrift = static_cast<QFont*>(a.Daten);
    if (!schrift) return mrCancel;
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, *schrift, eltern);
    if (!ok) return mrCancel;
    *schrift = neu;
    return mrOk;
}

// The colour dialog on Farbe (0x00BBGGRR).
int FarbDialog(TModalAnfrage& a, QWidget* eltern) {
    const QColor start(a.Farbe & 0xFF, (a.Farbe >> 8) & 0xFF, (a.Farbe >> 16) & 0xFF);
    const QColor neu = QColorDialog::getColor(start, eltern);
    if (!neu.isValid()) return mrCancel;
    a.Farbe = static_cast<std::uint32_t>(neu.red()) | (static_cast<std::uint32_t>(neu.green()) << 8) |
              (static_cast<std::uint32_t>(neu.blue()) << 16);
    return mrOk;
}

}  // namespace

int ModalMitFenster(TModalAnfrage& a) {
    QWidget* eltern = QApplication::activeWindow();
    switch (a.Art) {
        case TModalArt::Meldung: return MeldungsBox(a);
        case TModalArt::EinfacheMeldung: return EinfacheBox(a);
        case TModalArt::Dialog: {
            auto* dialog = qobject_cast<QDialog*>(a.Dialog);
            return dialog ? dialog->exec() : mrCancel;
        }
        case TModalArt::DateiOeffnen:
        case TModalArt::DateiSpeichern: return DateiDialog(a, eltern);
        case TModalArt::VerzeichnisWaehlen: return VerzeichnisDialog(a, eltern);
        case TModalArt::Drucken: return DruckDialog(a, eltern);
        case TModalArt::Schrift: return SchriftDialog(a, eltern);
        case TModalArt::Farbe: return FarbDialog(a, eltern);
    }
    return mrCancel;
}

QString LetzterDruckordner() {
    return Druckordner();
}

void LetzterDruckordnerSetzen(const QString& ordner) {
    DruckordnerMerken(ordner);
}

void DruckordnerBinden(std::string* einstellung) {
    DruckordnerAblage().Einstellung = einstellung;
}

void HinweisMitFenster(const std::string& text) {
    if (text.empty())
        KurzMeldungSchliessen(QEventLoop::ExcludeUserInputEvents);
    else
        KurzMeldungZeigen(QApplication::activeWindow(), text, QEventLoop::ExcludeUserInputEvents);
}

void ModalSeamUiInstallieren() {
    ModalHandlerSetzen(&ModalMitFenster);
    KlangSetzen([](const std::string&) { QApplication::beep(); });
    HinweisSetzen(&HinweisMitFenster);
}
