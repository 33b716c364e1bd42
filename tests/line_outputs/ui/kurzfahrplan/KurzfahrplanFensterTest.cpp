// The timetable window on the sample once the line outputs are registered: the short-timetable and booklet
// commands disabled before, enabled after; the short timetable of 510 at Rabenwald Hbf into the print tray
// under its caption and printed at once into a PDF file; the booklet of 510 (510H and 510R) on one PDF
// page; the short timetable at Rabenwald Marktplatz, where 510H boards only. The pages are kept as
// pictures.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <functional>

#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "line_outputs/ui/LinienausgabenAnmelden.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/line_outputs/ui/DruckdateiImDialog.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

void KurzSeiteAlsBild(const QString& pdf, const std::string& name) {
    Ausfuehren(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                            QStringLiteral("-singlefile"), pdf, BildDatei(name)});
}

// The first row of the plan of 510H, Monday to Friday, at the stop; 0 when there is none.
int Zeile510H(const char* halt) {
    const std::int32_t nummer = Haltestellen->NummerVonNameOhneSteuerzeichen(halt);
    TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
    const TLinienPlan* plan = klammer.Holen("510H", 1);
    if (nummer <= 0 || plan == nullptr) return 0;
    for (int r = 1; r <= plan->GetHStAnz(); ++r)
        if (plan->ZugeordneteHStNummer[static_cast<std::size_t>(r)] == nummer) return r;
    return 0;
}

// The timetable window on 510H, Monday to Friday, at the row, with the line outputs registered.
TFahrplanForm* Fenster510HMitAusgaben(int zeile) {
    DesktopEinstellungen->EditorLinie = "510H";
    DesktopEinstellungen->EditorVTag = 1;
    FahrplanAusgabeDienste() = {};
    LinienausgabenAnmelden();
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    if (!f) return nullptr;
    f->AktuelleHStSetzen(zeile);
    f->MenuZustandeSetzen(0);
    return f;
}

// Closes the window without saving and takes the line outputs' registration back.
void KurzFensterSchliessen(TFahrplanForm* f) {
    {
        ModalAntworter nein(mrNo);
        f->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FahrplanAusgabeDienste() = {};
}

TEST(KurzfahrplanFenster, BeispielKurzfahrplanUndFahrzeitheft) {
    BeispielGlobaleObjekte beispiel(BeispielOrdner());
    const int zeile = Zeile510H("Rabenwald Hbf");
    ASSERT_GT(zeile, 0);
    DesktopEinstellungen->EditorLinie = "510H";
    DesktopEinstellungen->EditorVTag = 1;
    FahrplanAusgabeDienste() = {};
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->AktuelleHStSetzen(zeile);
    f->MenuZustandeSetzen(0);
    const std::pair<const char*, const char*> befehle[] = {
        {"MenuItemKurzfahrplan", "K&urzfahrplan drucken..."},
        {"MenuItemKurzPlanNachDruckbox", "&Kurzfahrplan  -->  Druckablage"},
        {"MenuItemFahrzeitHeft", "Fahr&zeitheft drucken..."}};
    for (const auto& [name, text] : befehle) {
        ASSERT_NE(f->Aktion(name), nullptr) << name;
        EXPECT_EQ(QStringZuAnsi(f->Aktion(name)->text()), text);
        EXPECT_FALSE(f->Aktion(name)->isEnabled()) << name;
    }
    LinienausgabenAnmelden();
    f->MenuZustandeSetzen(0);
    for (const auto& [name, text] : befehle) EXPECT_TRUE(f->Aktion(name)->isEnabled()) << name;

    auto tray = TestDruckablage();
    {
        ModalAntworter antworter(mrOk);
        f->Aktion("MenuItemKurzPlanNachDruckbox")->trigger();
    }
    ASSERT_EQ(tray->Liste->count(), 1);
    EXPECT_EQ(QStringZuAnsi(tray->Liste->item(0)->text()), "Kurzfahrplan: 510 ab Rabenwald Hbf, Montag bis Freitag");

    QTemporaryDir ordner;
    const QString kurzPdf = DruckerAufPdf(ordner, QStringLiteral("kurz.pdf"));
    {
        ModalAntworter antworter(mrOk);
        f->Aktion("MenuItemKurzfahrplan")->trigger();
    }
    EXPECT_EQ(PdfFeld(AusfuehrenAnsi(QStringLiteral("pdfinfo"), {kurzPdf}), "Title"), "Kurzfahrplan");
    const std::string kurz = AusfuehrenAnsi(QStringLiteral("pdftotext"), {kurzPdf, QStringLiteral("-")});
    // The stop under its long name; 510 leaves at 5.35 and every hour, with extra trips at 6.05; the trips run to
    // Mühlweiler Sägewerk.
    for (const char* teil : {"510", "Rabenwald, Hauptbahnhof", "Montag bis Freitag", "535", "605", "635", "2035",
                             "Mühlweiler Sägewerk"})
        EXPECT_NE(kurz.find(teil), std::string::npos) << teil << "\n" << kurz;
    KurzSeiteAlsBild(kurzPdf, "Kurzfahrplan_510_Seite1");

    const QString heftPdf = DruckerAufPdf(ordner, QStringLiteral("heft.pdf"));
    std::string titel;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (auto* dialog = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
                titel = QStringZuAnsi(dialog->windowTitle());
                dialog->EditLinie->setText(QStringLiteral("510"));
                dialog->ButtonOKClick();
            }
            return static_cast<int>(mrOk);
        });
        f->Aktion("MenuItemFahrzeitHeft")->trigger();
        for (const auto& a : antworter.Anfragen)
            EXPECT_NE(a.MeldungsArt, mdFehler) << a.Text;
    }
    EXPECT_EQ(titel, "Linien für Fahrzeitheft wählen");
    const std::string info = AusfuehrenAnsi(QStringLiteral("pdfinfo"), {heftPdf});
    EXPECT_EQ(PdfFeld(info, "Title"), "Fahrtzeitheft") << info;
    EXPECT_EQ(PdfFeld(info, "Pages"), "1") << info;
    const std::string heft = AusfuehrenAnsi(QStringLiteral("pdftotext"), {heftPdf, QStringLiteral("-")});
    for (const char* teil : {"Ri. 1", "Ri. 2", "Rabenwald Hbf", "Mühlweiler Sägewerk",
                             "Erstellt mit Quorada 5.4s"})
        EXPECT_NE(heft.find(teil), std::string::npos) << teil << "\n" << heft;
    EXPECT_LT(heft.find("Ri. 1"), heft.find("Ri. 2"));
    KurzSeiteAlsBild(heftPdf, "Fahrzeitheft_510_Seite1");

    KurzFensterSchliessen(f);
}

// 510H serves Rabenwald Marktplatz for boarding only: its short timetable there lists every trip's
// departure, as the departure plan of the stop does, not just its header.
TEST(KurzfahrplanFenster, NurEinstiegsZeitenSindAbfahrten) {
    BeispielGlobaleObjekte beispiel(BeispielOrdner());
    const int zeile = Zeile510H("Rabenwald Marktplatz");
    ASSERT_EQ(zeile, 2);
    TFahrplanForm* f = Fenster510HMitAusgaben(zeile);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Aktion("MenuItemKurzfahrplan")->isEnabled());
    auto tray = TestDruckablage();
    QTemporaryDir ordner;
    const QString pdf = DruckerAufPdf(ordner, QStringLiteral("kurz.pdf"));
    {
        ModalAntworter antworter(mrOk);
        f->Aktion("MenuItemKurzfahrplan")->trigger();
        for (const auto& a : antworter.Anfragen) EXPECT_NE(a.MeldungsArt, mdFehler) << a.Text;
    }
    EXPECT_EQ(PdfFeld(AusfuehrenAnsi(QStringLiteral("pdfinfo"), {pdf}), "Title"), "Kurzfahrplan");
    const std::string kurz = AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Three minutes after Rabenwald Hbf: 5.38, then every hour (6.08 extra) to 23.38; the destination.
    for (const char* teil : {"510", "Marktplatz", "Montag bis Freitag", "538", "608", "638", "1438", "2038", "2338",
                             "Mühlweiler Sägewerk"})
        EXPECT_NE(kurz.find(teil), std::string::npos) << teil << "\n" << kurz;
    KurzSeiteAlsBild(pdf, "Kurzfahrplan_510_Marktplatz_Seite1");
    KurzFensterSchliessen(f);
}

// The booklet printed into a PDF file chosen in its print dialog: the file serves that print only. The
// booklet printed again, its dialog changing nothing, goes to the printer's earlier target and leaves the
// first file as it is.
TEST(KurzfahrplanFenster, FahrzeitheftDateiGiltNurFuerDiesenDruck) {
    BeispielGlobaleObjekte beispiel(BeispielOrdner());
    const int zeile = Zeile510H("Rabenwald Hbf");
    ASSERT_GT(zeile, 0);
    TFahrplanForm* f = Fenster510HMitAusgaben(zeile);
    ASSERT_NE(f, nullptr);
    QTemporaryDir ordner;
    const QString vorher = DruckerAufPdf(ordner, QStringLiteral("vorher.pdf"));
    const QString heft = ordner.filePath(QStringLiteral("heft.pdf"));
    // Prints the booklet of 510; the print dialog gets druckdialog's answer.
    const auto heftDrucken = [&](const std::function<int(TModalAnfrage&)>& druckdialog) {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (auto* dialog = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
                dialog->EditLinie->setText(QStringLiteral("510"));
                dialog->ButtonOKClick();
                return static_cast<int>(mrOk);
            }
            EXPECT_NE(a.MeldungsArt, mdFehler) << a.Text;
            return druckdialog(a);
        });
        f->Aktion("MenuItemFahrzeitHeft")->trigger();
    };
    heftDrucken([&](TModalAnfrage& a) { return DruckdialogInDatei(a, heft); });
    EXPECT_EQ(PdfFeld(AusfuehrenAnsi(QStringLiteral("pdfinfo"), {heft}), "Title"), "Fahrtzeitheft");
    ASSERT_TRUE(PdfDurchMarkeErsetzen(heft, "Fahrzeitheft"));
    EXPECT_FALSE(QFile::exists(vorher));
    EXPECT_EQ(EnhPrinter().Printer->outputFileName().toStdString(), vorher.toStdString());
    heftDrucken([](TModalAnfrage&) { return static_cast<int>(mrOk); });
    EXPECT_TRUE(DateiInhalt(heft) == QByteArray("Fahrzeitheft")) << "the first file was overwritten";
    EXPECT_EQ(PdfFeld(AusfuehrenAnsi(QStringLiteral("pdfinfo"), {vorher}), "Title"), "Fahrtzeitheft");
    KurzFensterSchliessen(f);
}

}  // namespace
