#include "foundation/ui/ModalSeamUi.h"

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
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <map>
#include <memory>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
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

std::string DateiFilter(const std::string& filter) {
    // "Beschreibung|*.ext|..." to Qt's "Beschreibung (*.ext);;..."
    std::string result;
    std::size_t pos = 0;
    while (pos < filter.size()) {
        std::size_t bar = filter.find('|', pos);
        if (bar == std::string::npos) break;
        std::size_t ende = filter.find('|', bar + 1);
        if (ende == std::string::npos) ende = filter.size();
        std::string muster = filter.substr(bar + 1, ende - bar - 1);
        for (char& c : muster)
            if (c == ';') c = ' ';
        if (!result.empty()) result += ";;";
        result += filter.substr(pos, bar - pos) + " (" + muster + ")";
        pos = ende + 1;
    }
    return result;
}

// The open or save dialog; the chosen file into DateiName.
int DateiDialog(TModalAnfrage& a, QWidget* eltern) {
    QFileDialog dialog(eltern, AnsiZuQString(a.Titel),
                       QString::fromStdString(DateiPfad(a.Verzeichnis).string()),
                       AnsiZuQString(DateiFilter(a.Filter)));
    dialog.setAcceptMode(a.Art == TModalArt::DateiOeffnen ? QFileDialog::AcceptOpen
                                                          : QFileDialog::AcceptSave);
    if (!a.StandardEndung.empty()) dialog.setDefaultSuffix(AnsiZuQString(a.StandardEndung));
    if (!a.DateiName.empty()) dialog.selectFile(AnsiZuQString(a.DateiName));
    // An open dialog with a string list in Daten selects several files and fills the list with them.
    auto* mehrere = a.Art == TModalArt::DateiOeffnen ? static_cast<TMyStringList*>(a.Daten) : nullptr;
    if (mehrere) dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return mrCancel;
    a.DateiName = Utf8ZuAnsi(dialog.selectedFiles().first().toStdString());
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

// The print dialog on the printer in Daten.
int DruckDialog(TModalAnfrage& a, QWidget* eltern) {
    auto* drucker = static_cast<QPrinter*>(a.Daten);
    if (!drucker) return mrCancel;
    QPrintDialog dialog(drucker, eltern);
    return dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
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

void ModalSeamUiInstallieren() {
    ModalHandlerSetzen(&ModalMitFenster);
    KlangSetzen([](const std::string&) { QApplication::beep(); });
}
