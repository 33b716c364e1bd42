// The window handler of the seam, driven without blocking: a timer answers the real box, file dialog and
// print dialog as a user does.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "foundation/ui/ModalSeamUi.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/EchterDateidialog.h"
#include "tests/common/EchterDruckdialog.h"

TEST(ModalSeamUi, EinfacheBoxZeigtDieKnoepfeUndLiefertDasErgebnis) {
    QStringList texte;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (auto* b : box->buttons()) texte << b->text();
        for (auto* b : box->buttons())
            if (b->text() == AnsiZuQString("&Nein")) b->click();
    });
    TModalAnfrage a;
    a.Art = TModalArt::EinfacheMeldung;
    a.Text = "Weiter?";
    a.MeldungsArt = mdBestaetigung;
    a.Knoepfe = Knopf(mbJa) | Knopf(mbNein);
    EXPECT_EQ(ModalMitFenster(a), mrNo);
    EXPECT_EQ(texte.size(), 2);
    EXPECT_TRUE(texte.contains(AnsiZuQString("&Ja")));
}

// ---- the file dialogs: the filter chosen ----

namespace {

const char* const FormatFilter =
    "Windows-Textdatei (*.txt)|*.txt|Excel-CSV-Datei (*.csv)|*.csv|HTML-Dokument (*.htm)|*.htm|"
    "Alle Dateien (*.*)|*.*";
const char* const UpdateFilter =
    "Setup-Dateien (*.exe)|*.exe|Update-Dateien (*.7z)|*.7z|Alle Dateien (*.*)|*.*";

struct DateiDialogFall {
    const char* Name;
    const char* Filter;
    int FilterIndex;
    const char* Typ;  // the file type the user chooses; empty: the one the dialog opens on
    const char* Getippt;
    const char* StandardEndung;
    const char* Erwartet;  // the file chosen, in the dialog's folder
    int ErwarteterIndex;
};

void PrintTo(const DateiDialogFall& fall, std::ostream* aus) {
    *aus << fall.Name;
}

class DateiDialogFilter : public ::testing::TestWithParam<DateiDialogFall> {};

TEST_P(DateiDialogFilter, OeffnetAufDemFilterUndGibtDenGewaehltenZurueck) {
    const DateiDialogFall& fall = GetParam();
    QTemporaryDir ordner;
    TModalAnfrage a;
    a.Art = TModalArt::DateiSpeichern;
    a.Titel = "Fahrplan exportieren";
    a.Filter = fall.Filter;
    a.FilterIndex = fall.FilterIndex;
    a.StandardEndung = fall.StandardEndung;
    a.Verzeichnis = QStringZuAnsi(ordner.path());
    TDateiDialogGesehen gesehen;
    ASSERT_EQ(EchterDateidialog(a, AnsiZuQString(fall.Typ), AnsiZuQString(fall.Getippt), gesehen), mrOk);
    const int start =
        fall.FilterIndex >= 1 && fall.FilterIndex <= gesehen.Typen.size() ? fall.FilterIndex : 1;
    EXPECT_EQ(gesehen.Gewaehlt.toStdString(), gesehen.Typen.value(start - 1).toStdString())
        << "the dialog opens on the stored filter";
    EXPECT_EQ(a.DateiName, QStringZuAnsi(ordner.filePath(AnsiZuQString(fall.Erwartet))));
    EXPECT_EQ(a.FilterIndex, fall.ErwarteterIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DateiDialogFilter,
    ::testing::Values(
        DateiDialogFall{"GespeicherterFilter", FormatFilter, 3, "", "1H-1", "", "1H-1.htm", 3},
        DateiDialogFall{"AndererFilterGibtSeineEndung", FormatFilter, 1, "Excel-CSV-Datei (*.csv)", "1H-1",
                        "", "1H-1.csv", 2},
        DateiDialogFall{"EigeneEndungBleibt", FormatFilter, 3, "", "plan.txt", "", "plan.txt", 3},
        DateiDialogFall{"UngueltigerIndexNimmtDenErsten", FormatFilter, 0, "", "liste", "", "liste.txt", 1},
        DateiDialogFall{"FilterEndungVorStandardEndung", UpdateFilter, 2, "", "update", "EXE", "update.7z",
                        2},
        DateiDialogFall{"OhneEndungImFilterDieStandardEndung", UpdateFilter, 2, "Alle Dateien (*.*)",
                        "update", "EXE", "update.EXE", 3}),
    [](const ::testing::TestParamInfo<DateiDialogFall>& i) { return std::string(i.param.Name); });

}  // namespace

// Each filter shows its pattern once, also with several patterns; a description without one gets it.
TEST(ModalSeamUi, DateifilterZeigenIhrMusterEinmal) {
    QTemporaryDir ordner;
    TModalAnfrage a;
    a.Art = TModalArt::DateiSpeichern;
    a.Titel = "Fahrplan exportieren";
    a.Filter = std::string(FormatFilter) + "|Webseiten (*.htm;*.html)|*.htm;*.html|Bilder|*.png;*.jpg";
    a.FilterIndex = 2;
    a.Verzeichnis = QStringZuAnsi(ordner.path());
    TDateiDialogGesehen gesehen;
    ASSERT_EQ(EchterDateidialog(a, {}, QStringLiteral("tabelle"), gesehen, "Dateidialog_Exportfilter"), mrOk);
    EXPECT_EQ(
        gesehen.Typen.join(QStringLiteral(" | ")).toStdString(),
        "Windows-Textdatei (*.txt) | Excel-CSV-Datei (*.csv) | HTML-Dokument (*.htm) | Alle Dateien (*.*) | "
        "Webseiten (*.htm *.html) | Bilder (*.png *.jpg)");
    EXPECT_FALSE(gesehen.Bild.isNull());
    EXPECT_EQ(a.DateiName, QStringZuAnsi(ordner.filePath(QStringLiteral("tabelle.csv"))));
}

// ---- the print dialog: the job's file ----

namespace {

// Sets the folder of the print dialog's proposals for a test and back afterwards.
class DruckordnerGesetzt {
public:
    explicit DruckordnerGesetzt(const QString& ordner) : alt_(LetzterDruckordner()) {
        LetzterDruckordnerSetzen(ordner);
    }
    ~DruckordnerGesetzt() { LetzterDruckordnerSetzen(alt_); }
    DruckordnerGesetzt(const DruckordnerGesetzt&) = delete;
    DruckordnerGesetzt& operator=(const DruckordnerGesetzt&) = delete;

private:
    QString alt_;
};

}  // namespace

// The job's title as the PDF file's name (characters a file name cannot hold replaced) in the folder last
// used; the folder of the file chosen becomes the next proposal's.
TEST(ModalSeamUi, DruckdialogSchlaegtDenTitelImZuletztBenutztenOrdnerVor) {
    QTemporaryDir vorher;
    QTemporaryDir gewaehlt;
    const DruckordnerGesetzt ordner(vorher.path());
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setDocName(AnsiZuQString("Ankunftplan_1_Rabenwald_Hbf: Gleis 1/2"));
    TModalAnfrage a;
    a.Art = TModalArt::Drucken;
    a.Daten = &drucker;
    QString vorschlag;
    const QString datei = gewaehlt.filePath(QStringLiteral("eigener Name.pdf"));
    ASSERT_EQ(EchterDruckdialog(a, vorschlag, datei, "Druckdialog_Dateivorschlag"), mrOk);
    EXPECT_EQ(vorschlag.toStdString(),
              vorher.filePath(QStringLiteral("Ankunftplan_1_Rabenwald_Hbf_ Gleis 1_2.pdf")).toStdString());
    EXPECT_EQ(drucker.outputFileName().toStdString(), datei.toStdString());
    EXPECT_EQ(LetzterDruckordner().toStdString(), gewaehlt.path().toStdString());

    // The next job: its own title in that folder; a title that is a PDF file's name keeps its extension.
    drucker.setOutputFileName(QString());
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setDocName(QStringLiteral("Bildfahrplan.pdf"));
    ASSERT_EQ(EchterDruckdialog(a, vorschlag), mrOk);
    EXPECT_EQ(vorschlag.toStdString(), gewaehlt.filePath(QStringLiteral("Bildfahrplan.pdf")).toStdString());
    EXPECT_EQ(drucker.outputFileName().toStdString(), vorschlag.toStdString());
}

// A file the caller set on the printer stays the dialog's choice; without a title the folder last used
// still holds Qt's own proposal.
TEST(ModalSeamUi, DruckdialogBehaeltEineGesetzteDateiUndOhneTitelQtsNamen) {
    QTemporaryDir vorher;
    const DruckordnerGesetzt ordner(vorher.path());
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setDocName(QStringLiteral("Fahrplanbuchseite"));
    const QString gesetzt = vorher.filePath(QStringLiteral("gesetzt.pdf"));
    drucker.setOutputFileName(gesetzt);
    TModalAnfrage a;
    a.Art = TModalArt::Drucken;
    a.Daten = &drucker;
    QString vorschlag;
    ASSERT_EQ(EchterDruckdialog(a, vorschlag), mrOk);
    EXPECT_EQ(vorschlag.toStdString(), gesetzt.toStdString());

    drucker.setOutputFileName(QString());
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setDocName(QString());
    QTemporaryDir anderer;
    LetzterDruckordnerSetzen(anderer.path());
    ASSERT_EQ(EchterDruckdialog(a, vorschlag, anderer.filePath(QStringLiteral("ohne.pdf"))), mrOk);
    EXPECT_TRUE(vorschlag.startsWith(anderer.path())) << vorschlag.toStdString();
    EXPECT_FALSE(vorschlag.contains(QStringLiteral("Fahrplanbuchseite"))) << vorschlag.toStdString();
}

// Bound to a setting, the folder outlasts the run: the dialog proposes the job's file in the folder the
// setting holds (a path in Windows-1252, as the settings keep it), and the folder of the file chosen is
// written into the setting.
TEST(ModalSeamUi, DruckordnerBleibtInDerEinstellung) {
    QTemporaryDir basis;
    ASSERT_TRUE(QDir(basis.path()).mkpath(AnsiZuQString("Fahrpläne")));
    ASSERT_TRUE(QDir(basis.path()).mkpath(QStringLiteral("gewaehlt")));
    const QString gespeichert = QDir(basis.path()).filePath(AnsiZuQString("Fahrpläne"));
    const QString gewaehlt = QDir(basis.path()).filePath(QStringLiteral("gewaehlt"));
    const DruckordnerGesetzt lauf{QString()};
    std::string einstellung = QStringZuAnsi(gespeichert);
    DruckordnerBinden(&einstellung);
    struct TLoesen {
        ~TLoesen() { DruckordnerBinden(nullptr); }
    } loesen;
    EXPECT_EQ(LetzterDruckordner().toStdString(), gespeichert.toStdString());

    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setDocName(QStringLiteral("Abfahrtplan_2_Rabenwald_Marktplatz"));
    TModalAnfrage a;
    a.Art = TModalArt::Drucken;
    a.Daten = &drucker;
    QString vorschlag;
    const QString datei = QDir(gewaehlt).filePath(QStringLiteral("plan.pdf"));
    ASSERT_EQ(EchterDruckdialog(a, vorschlag, datei), mrOk);
    EXPECT_EQ(
        vorschlag.toStdString(),
        QDir(gespeichert).filePath(QStringLiteral("Abfahrtplan_2_Rabenwald_Marktplatz.pdf")).toStdString());
    EXPECT_EQ(einstellung, QStringZuAnsi(gewaehlt));

    // Unbound, the run's own folder serves again and the setting stays as it was.
    DruckordnerBinden(nullptr);
    EXPECT_EQ(LetzterDruckordner().toStdString(), "");
    LetzterDruckordnerSetzen(basis.path());
    EXPECT_EQ(einstellung, QStringZuAnsi(gewaehlt));
}
