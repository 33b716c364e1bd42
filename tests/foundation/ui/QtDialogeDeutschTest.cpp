// Qt's own dialogs (print, file) as the seam shows them to the user: their texts come from Qt's German
// translation, which the application object loads at start.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

#include "foundation/ui/ModalSeamUi.h"
#include "foundation/ui/QuoradaAnwendung.h"
#include "tests/common/Bildschirmfoto.h"

namespace {

// The visible texts of a dialog: its caption, labels, group boxes, buttons and tabs, without the "&".
QStringList SichtbareTexte(QWidget& dialog) {
    QStringList texte{dialog.windowTitle()};
    for (auto* l : dialog.findChildren<QLabel*>()) texte << l->text();
    for (auto* g : dialog.findChildren<QGroupBox*>()) texte << g->title();
    for (auto* b : dialog.findChildren<QAbstractButton*>()) texte << b->text();
    for (auto* t : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) texte << t->tabText(i);
    for (QString& t : texte) t.remove(QLatin1Char('&'));
    texte.removeAll(QString());
    return texte;
}

// Runs one request through the program's window handler; a timer collects the texts of the dialog that
// opens, keeps its picture and closes it again as "Abbrechen" would.
template <class TDialog>
QStringList TexteDesDialogs(TModalAnfrage& anfrage, const std::string& bildName, QImage& bild) {
    QStringList texte;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        texte = SichtbareTexte(*dialog);
        bild = Bildschirmfoto(*dialog, bildName);
        dialog->reject();
    });
    EXPECT_EQ(ModalMitFenster(anfrage), mrCancel);
    return texte;
}

}  // namespace

TEST(QtDialogeDeutsch, DerDruckdialogSprichtDeutsch) {
    QTemporaryDir ordner;
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("ausgabe.pdf")));
    TModalAnfrage a;
    a.Art = TModalArt::Drucken;
    a.Daten = &drucker;
    QImage bild;
    const QStringList texte = TexteDesDialogs<QPrintDialog>(a, "QtDruckdialogDeutsch", bild);
    EXPECT_FALSE(bild.isNull());
    EXPECT_EQ(texte.value(0), QStringLiteral("Drucken")) << texte.join(QLatin1Char('|')).toStdString();
    for (const char* deutsch : {"Drucker", "Abbrechen", "Eigenschaften"})
        EXPECT_TRUE(texte.contains(QString::fromLatin1(deutsch)))
            << deutsch << ": " << texte.join(QLatin1Char('|')).toStdString();
    for (const char* englisch : {"Print", "Printer", "Cancel", "Output file:", "Properties", "Options"})
        EXPECT_FALSE(texte.contains(QString::fromLatin1(englisch))) << englisch;
}

TEST(QtDialogeDeutsch, DerDateidialogSprichtDeutsch) {
    QTemporaryDir ordner;
    TModalAnfrage a;
    a.Art = TModalArt::DateiSpeichern;
    a.Titel = "Verbindung speichern";
    a.Filter = "Textdatei (*.txt)|*.txt";
    a.Verzeichnis = ordner.path().toStdString();
    QImage bild;
    const QStringList texte = TexteDesDialogs<QFileDialog>(a, "QtDateidialogDeutsch", bild);
    EXPECT_FALSE(bild.isNull());
    for (const char* deutsch : {"Speichern", "Abbrechen"})
        EXPECT_TRUE(texte.contains(QString::fromLatin1(deutsch)))
            << deutsch << ": " << texte.join(QLatin1Char('|')).toStdString();
    for (const char* englisch : {"Save", "Cancel", "Look in:", "File name:", "Files of type:"})
        EXPECT_FALSE(texte.contains(QString::fromLatin1(englisch))) << englisch;
}

// Without Qt's translation files the program goes on in English and says nothing.
TEST(QtDialogeDeutsch, OhneUebersetzungsdateiBleibtQtStillEnglisch) {
    QTemporaryDir leer;
    QTranslator uebersetzung;
    EXPECT_FALSE(QtUebersetzungLaden(uebersetzung, leer.path()));
    EXPECT_TRUE(uebersetzung.isEmpty());
    EXPECT_FALSE(QtUebersetzungLaden(uebersetzung, leer.filePath(QStringLiteral("gibt-es-nicht"))));
}
