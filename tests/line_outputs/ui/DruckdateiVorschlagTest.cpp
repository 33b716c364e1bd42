// Print jobs one after another from the timetable window of line 1H, as a user prints them into PDF files:
// the timetable-book page, the departure plan, the arrival plan and the graphical timetable. Each real print
// dialog proposes the job's own title as the file's name, in the folder of the file chosen before.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/ModalSeamUi.h"
#include "line_outputs/ui/LinienausgabenAnmelden.h"
#include "line_outputs/ui/abanplan/AbAnPlanFensterAnmelden.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanDruckenDialog.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanFensterAnmelden.h"
#include "line_outputs/ui/bildfahrplan/BildplanForm.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/EchterDruckdialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

class DruckdateiVorschlag : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopEinstellungen->EditorLinie = "1H";
        DesktopEinstellungen->EditorVTag = 1;
        FahrplanAusgabeDienste() = {};
        LinienausgabenAnmelden();
        AbAnPlanFensterAnmelden();
        BildfahrplanFensterAnmelden();
        // The printer as in a fresh run: no file, no title, no folder used yet.
        EnhPrinter().Printer->setOutputFileName(QString());
        EnhPrinter().Printer->setDocName(QString());
        LetzterDruckordnerSetzen(QString());
        f = FahrplanfensterNeu(nullptr);
        ASSERT_NE(f, nullptr);
        f->AktuelleHStSetzen(1);
        f->MenuZustandeSetzen(0);
    }
    void TearDown() override {
        if (f) {
            ModalAntworter nein(mrNo);
            f->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FahrplanAusgabeDienste() = {};
        LetzterDruckordnerSetzen(altDruckordner);
    }

    // Answers the requests of one command: the print dialog as a user (in it, the file datei typed when
    // given), the graphical timetable's window printing once with its print options as they come, OK to
    // every other question and dialog (the departure/arrival dialog, the day's properties).
    int Antwort(TModalAnfrage& a, const QString& datei, const std::string& bild) {
        if (a.Art == TModalArt::Drucken) {
            QString vorschlag;
            const int ergebnis = EchterDruckdialog(a, vorschlag, datei, bild);
            Vorschlaege.push_back(vorschlag.toStdString());
            return ergebnis;
        }
        if (auto* optionen = qobject_cast<TBildfahrplanDruckenDialog*>(a.Dialog)) {
            optionen->show();
            QTest::mouseClick(optionen->ButtonOK, Qt::LeftButton);
            return optionen->result();
        }
        if (auto* form = qobject_cast<TBildplanForm*>(a.Dialog)) {
            form->show();
            form->MenuItemDrucken->trigger();
            QTest::keyClick(form, Qt::Key_Escape);
            return form->result();
        }
        return mrOk;
    }

    // Runs a command of the window with its requests answered.
    void Drucken(const std::function<void()>& befehl, const QString& datei = {},
                 const std::string& bild = {}) {
        ModalAntworter antworter([&](TModalAnfrage& a) { return Antwort(a, datei, bild); });
        befehl();
        for (const TModalAnfrage& a : antworter.Anfragen) EXPECT_NE(a.MeldungsArt, mdFehler) << a.Text;
    }
    void Menue(const char* name, const QString& datei = {}, const std::string& bild = {}) {
        QAction* aktion = f->Aktion(name);
        ASSERT_NE(aktion, nullptr) << name;
        Drucken([aktion] { aktion->trigger(); }, datei, bild);
    }

    // The title pdfinfo reads from a printed file.
    static std::string PdfTitel(const QString& pdf) {
        return PdfFeld(AusfuehrenAnsi(QStringLiteral("pdfinfo"), {pdf}), "Title");
    }

    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    std::unique_ptr<TDruckboxForm> tray = TestDruckablage();
    TFahrplanForm* f = nullptr;
    QString altDruckordner = LetzterDruckordner();
    std::vector<std::string> Vorschlaege;  // the file each print dialog proposed, in order
};

TEST_F(DruckdateiVorschlag, JederDruckSchlaegtSeinenTitelImZuletztBenutztenOrdnerVor) {
    QTemporaryDir ordner;
    const QDir a(ordner.path());

    // The timetable-book page: its title in the dialog's own folder; the user picks another folder.
    Menue("MenuItemFTDDrucken", a.filePath(QStringLiteral("Fahrplanbuchseite.pdf")));
    ASSERT_EQ(Vorschlaege.size(), 1u);
    EXPECT_EQ(QFileInfo(QString::fromStdString(Vorschlaege[0])).fileName().toStdString(),
              "Fahrplanbuchseite.pdf");
    EXPECT_EQ(PdfTitel(a.filePath(QStringLiteral("Fahrplanbuchseite.pdf"))), "Fahrplanbuchseite");

    // The departure plan of the current row, then the arrival plan: each its own name in that folder,
    // printed there as proposed.
    Menue("MenuItemAbfahrtplanDrucken", {}, "Druckdialog_Abfahrtplan");
    ASSERT_EQ(Vorschlaege.size(), 2u);
    EXPECT_EQ(Vorschlaege[1], a.filePath(QStringLiteral("Abfahrtplan_1_Rabenwald_Hbf.pdf")).toStdString());
    EXPECT_EQ(PdfTitel(a.filePath(QStringLiteral("Abfahrtplan_1_Rabenwald_Hbf.pdf"))),
              "Abfahrtplan_1_Rabenwald_Hbf");
    Menue("MenuItemAnkunftplanDrucken");
    ASSERT_EQ(Vorschlaege.size(), 3u);
    EXPECT_EQ(Vorschlaege[2], a.filePath(QStringLiteral("Ankunftplan_1_Rabenwald_Hbf.pdf")).toStdString());
    EXPECT_EQ(PdfTitel(a.filePath(QStringLiteral("Ankunftplan_1_Rabenwald_Hbf.pdf"))),
              "Ankunftplan_1_Rabenwald_Hbf");

    // The graphical timetable from its tool button, printed from its window.
    auto* knopf = f->findChild<QToolButton*>(QStringLiteral("SpeedButtonBildfahrplan"));
    ASSERT_NE(knopf, nullptr);
    Drucken([knopf] { QTest::mouseClick(knopf, Qt::LeftButton); });
    ASSERT_EQ(Vorschlaege.size(), 4u);
    EXPECT_EQ(Vorschlaege[3], a.filePath(QStringLiteral("Bildfahrplan.pdf")).toStdString());
    EXPECT_EQ(PdfTitel(a.filePath(QStringLiteral("Bildfahrplan.pdf"))), "Bildfahrplan");

    // After the jobs the printer keeps neither a file nor a title for the next one.
    EXPECT_TRUE(EnhPrinter().Printer->outputFileName().isEmpty());
    EXPECT_TRUE(EnhPrinter().Printer->docName().isEmpty());
}

}  // namespace
