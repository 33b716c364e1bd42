// The timetable window's book-form commands once the line outputs are registered: disabled before, enabled
// after; line 12H through the dialog into the print tray and from there into a PDF file.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "line_outputs/ui/LinienausgabenAnmelden.h"
#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

// One window run: the commands are disabled with no services and enabled after registration, then
// 12H goes through the tray into a PDF, and the window is closed.
TEST(BuchfahrplanFenster, BefehleUndDruckablageInsPdf) {
    BuchplanTestSystem system;
    system.Linie12Speichern();
    EditorEinstellungen->BuchplanNurLinie.clear();
    DesktopEinstellungen->EditorLinie = "12H";
    DesktopEinstellungen->EditorVTag = 1;
    // With the services cleared, the three commands start disabled.
    FahrplanAusgabeDienste() = {};
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->AktuelleHStSetzen(1);
    f->MenuZustandeSetzen(0);
    // The three book-form commands, checked before and after registration.
    const char* const befehle[] = {"MenuItemBuchfahrplanDrucken", "MenuItemBuchfahrplanNachDruckBox",
                                   "MenuItemFTDDrucken"};
    for (const char* name : befehle) {
        ASSERT_NE(f->Aktion(name), nullptr) << name;
        EXPECT_FALSE(f->Aktion(name)->isEnabled()) << name;
    }
    // The caption is compared after conversion to ANSI text.
    EXPECT_EQ(QStringZuAnsi(f->Aktion("MenuItemBuchfahrplanNachDruckBox")->text()),
              "&Linienfahrplan  -->  Druckablage...");
    LinienausgabenAnmelden();
    // Enabled states change only when MenuZustandeSetzen runs again after the registration.
    f->MenuZustandeSetzen(0);
    for (const char* name : befehle) EXPECT_TRUE(f->Aktion(name)->isEnabled()) << name;

    auto tray = TestDruckablage();
    {
        ModalAntworter antworter(mrOk);
        f->Aktion("MenuItemBuchfahrplanNachDruckBox")->trigger();
    }
    ASSERT_EQ(tray->Objekte->Count(), 1);
    QTemporaryDir ordner;
    // The printer is redirected after the tray holds the object and before it is printed.
    const QString pdf = DruckerAufPdf(ordner);
    {
        ModalAntworter antworter(mrOk);
        tray->Drucken(false, "Linienfahrplan");
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    // Here the title is only searched for anywhere in the pdfinfo output.
    EXPECT_NE(info.find("Linienfahrplan"), std::string::npos) << info;
    const std::string text = Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* teil : {"Haltestellen", "Montag bis Freitag", "alle", "Min"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    {
        // Closing works like the other fixtures' TearDown: questions are answered mrNo, deferred
        // deletions are delivered, and the services are cleared for later tests.
        ModalAntworter nein(mrNo);
        f->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FahrplanAusgabeDienste() = {};
}

}  // namespace
