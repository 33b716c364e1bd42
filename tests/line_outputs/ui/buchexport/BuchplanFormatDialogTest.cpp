// "Textformat für Linienfahrplan" offscreen (the code's button selected, the chosen code on OK, nothing on
// cancel), and the timetable window on the sample: the clipboard command enabled once the line outputs
// are registered, CSV to the clipboard with its notice, and the export to a file in the format of the file
// type chosen in the real save dialog.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "foundation/system/Dateien.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "line_outputs/ui/LinienausgabenAnmelden.h"
#include "line_outputs/ui/buchexport/BuchplanFormatDialog.h"
#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/EchterDateidialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TestOrdner.h"
#include "tests/line_outputs/HtmlPruefen.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

std::string FormatText(const QAbstractButton* k) {
    return QStringZuAnsi(k->text());
}

// A click on the radio button's indicator (the button is as wide as its panel, the label is not).
void RadioKlicken(QRadioButton* k) {
    ASSERT_NE(k, nullptr);
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
}

// Runs the chooser with the code; the answer function sees the shown dialog.
bool FormatAbfragen(int& format, const std::function<int(TBuchplanFormatDialog&)>& antwort) {
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TBuchplanFormatDialog*>(a.Dialog);
        EXPECT_NE(d, nullptr);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        return antwort(*d);
    });
    return BuchplanFormatAbfragen(nullptr, format);
}

TEST(BuchplanFormatDialog, KnopfDesCodesUndOK) {
    int format = 10;
    bool gesehen = false;
    EXPECT_FALSE(FormatAbfragen(format, [&](TBuchplanFormatDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Textformat für Linienfahrplan");
        EXPECT_TRUE(d.RadioButtonSpezHTMLDokumentNeu->isChecked());
        EXPECT_EQ(FormatText(d.RadioButtonSpezHTMLDokumentNeu), "HTML-Online-Fahrplan (neu)");
        EXPECT_EQ(d.PanelFormat->property("HilfeKontext").toInt(), 1130);
        d.show();
        NichtsAbgeschnitten(&d, "BuchplanFormatDialog");
        const QImage bild = Bildschirmfoto(d, "BuchplanFormatDialog");
        EXPECT_GT(BildFarben(bild), 2);
        gesehen = true;
        QTest::mouseClick(d.ButtonAbbrechen, Qt::LeftButton);
        return d.result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    }));
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(format, 10);

    format = 7;
    EXPECT_TRUE(FormatAbfragen(format, [](TBuchplanFormatDialog& d) {
        EXPECT_TRUE(d.RadioButtonWindowsText->isChecked());
        EXPECT_EQ(FormatText(d.RadioButtonWindowsText), "&Windows-Text");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        return d.result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    }));
    EXPECT_EQ(format, 1);

    const std::pair<const char*, int> faelle[] = {{"RadioButtonCSV", 8},
                                                  {"RadioButtonMSDOSText", 2},
                                                  {"RadioButtonHTMLFragment", 3},
                                                  {"RadioButtonHTMLDokument", 4},
                                                  {"RadioButtonSpezHTMLDokument", 5}};
    for (const auto& [name, code] : faelle) {
        format = 1;
        EXPECT_TRUE(FormatAbfragen(format, [&](TBuchplanFormatDialog& d) {
            auto* k = d.findChild<QRadioButton*>(QString::fromLatin1(name));
            EXPECT_NE(k, nullptr) << name;
            if (k) RadioKlicken(k);
            QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
            return d.result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
        }));
        EXPECT_EQ(format, code) << name;
    }
    EXPECT_EQ(FormatText(qobject_cast<QAbstractButton*>(TBuchplanFormatDialog().RadioButtonCSV)), "&CSV");
}

// ---- the timetable window on the sample ----

class BuchplanExportFenster : public ::testing::Test {
protected:
    BuchplanExportFenster() : beispiel(BeispielOrdner()) {
        EditorEinstellungen->BuchplanNurLinie.clear();
        EditorEinstellungen->BuchplanClipboardFormat = 1;
        DesktopEinstellungen->EditorLinie = "510H";
        DesktopEinstellungen->EditorVTag = 1;
        FahrplanAusgabeDienste() = {};
    }
    ~BuchplanExportFenster() override { FahrplanAusgabeDienste() = {}; }

    // The export as the window builds it: the line (Monday to Friday) with the options the dialog leaves.
    static std::string Erwartet(int format, const std::string& linie = "510H") {
        TBuchfahrplan buch;
        const TEditorEinstellungen& e = *EditorEinstellungen;
        EXPECT_EQ(
            buch.Laden(linie, 1, {}, {}, e.BuchplanDeaktivierteFahrten, e.BuchplanNurLinie,
                       &e.BuchplanNurFussnoten, &e.BuchplanNichtFussnoten, e.BuchplanVon, e.BuchplanBis),
            0);
        return buch.AlsText(format).GetText();
    }

    // Answers the options dialog with OK, the format chooser with the button, the save dialog with the
    // file and filter position.
    int Antwort(TModalAnfrage& a, const char* knopf, const std::string& datei, int filter) {
        if (a.Art == TModalArt::DateiSpeichern) {
            a.DateiName = datei;
            a.FilterIndex = filter;
            return mrOk;
        }
        if (auto* d = qobject_cast<TBuchplanFormatDialog*>(a.Dialog)) {
            d->show();
            RadioKlicken(d->findChild<QRadioButton*>(QString::fromLatin1(knopf)));
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
        }
        if (qobject_cast<TBuchplanDialog*>(a.Dialog)) return mrOk;
        ADD_FAILURE() << "unerwartet: " << a.Text;
        return mrCancel;
    }

    BeispielGlobaleObjekte beispiel;
};

TEST_F(BuchplanExportFenster, ZwischenablageUndExport) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->MenuZustandeSetzen(0);
    QAction* kopieren = f->Aktion("MenuItemLinienfahrplanNachZwischenablageKopieren");
    ASSERT_NE(kopieren, nullptr);
    EXPECT_EQ(QStringZuAnsi(kopieren->text()), "Linienfahrplan --> Z&wischenablage...");
    EXPECT_FALSE(kopieren->isEnabled());
    LinienausgabenAnmelden();
    f->MenuZustandeSetzen(0);
    EXPECT_TRUE(kopieren->isEnabled());

    std::string meldung;
    const TWarteFunktion altesWarten = WartenSetzen([&](int) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TKurzMeldungForm*>(w); m && m->isVisible())
                meldung = QStringZuAnsi(m->LabelMeldung->text());
        for (auto* m : f->findChildren<TKurzMeldungForm*>())
            if (m->isVisible()) meldung = QStringZuAnsi(m->LabelMeldung->text());
    });
    {
        ModalAntworter antworter([&](TModalAnfrage& a) { return Antwort(a, "RadioButtonCSV", "", 1); });
        kopieren->trigger();
    }
    WartenSetzen(altesWarten);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AnsiZuQString(Erwartet(8)));
    EXPECT_EQ(meldung, "Linienfahrplan wurde in die Zwischenablage kopiert.");
    EXPECT_EQ(EditorEinstellungen->BuchplanClipboardFormat, 8);

    QTemporaryDir ordner;
    const std::string datei = QStringZuAnsi(ordner.filePath(QStringLiteral("510H.txt")));
    {
        ModalAntworter antworter([&](TModalAnfrage& a) { return Antwort(a, "", datei, 1); });
        f->Aktion("MenuItemBuchfahrplanExportieren")->trigger();
    }
    EXPECT_EQ(GanzeDateiLesen(datei), Erwartet(1));
    {
        ModalAntworter nein(mrNo);
        f->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The export as a user runs it on line 1H: Drucken > Exportieren... > OK, then in the real dialog "Fahrplan
// exportieren" a file type chosen and the name typed without an extension. The file gets the type's
// extension and holds its format; the next export opens on the type chosen last, in the folder used last.
TEST_F(BuchplanExportFenster, DerGewaehlteDateitypBestimmtDasFormat) {
    DesktopEinstellungen->EditorLinie = "1H";
    LinienausgabenAnmelden();
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->MenuZustandeSetzen(0);
    QTemporaryDir ordner;
    EditorEinstellungen->ExportFilterIndex = 1;
    EditorEinstellungen->ExportInitialDir = QStringZuAnsi(ordner.path());
    const std::string text = Erwartet(1, "1H");
    TDateiDialogGesehen gesehen;
    auto exportieren = [&](const char* typ, const char* bild) {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art == TModalArt::DateiSpeichern)
                return EchterDateidialog(a, AnsiZuQString(typ), QStringLiteral("1H-1"), gesehen, bild);
            if (qobject_cast<TBuchplanDialog*>(a.Dialog)) return static_cast<int>(mrOk);
            ADD_FAILURE() << "unerwartet: " << a.Text;
            return static_cast<int>(mrCancel);
        });
        f->Aktion("MenuItemBuchfahrplanExportieren")->trigger();
        EXPECT_TRUE(gesehen.Rueckfrage.isEmpty()) << gesehen.Rueckfrage.toStdString();
    };

    exportieren("HTML-Dokument (*.htm)", "Fahrplan_exportieren");
    EXPECT_EQ(QStringZuAnsi(gesehen.Titel), "Fahrplan exportieren");
    EXPECT_EQ(QStringZuAnsi(gesehen.Gewaehlt), "Windows-Textdatei (*.txt)");
    ASSERT_EQ(gesehen.Typen.size(), 11);
    EXPECT_EQ(QStringZuAnsi(gesehen.Typen[8]), "CSV-Datei für Re-Import (*.csv)");
    const std::string htm = QStringZuAnsi(ordner.filePath(QStringLiteral("1H-1.htm")));
    const std::string html = GanzeDateiLesen(htm);
    EXPECT_EQ(html, Erwartet(4, "1H"));
    EXPECT_NE(html, text);
    const std::string bericht = HtmlPruefen(htm);
    EXPECT_NE(bericht.find("\nOK\n"), std::string::npos) << bericht;
    for (const char* element : {"\nhtml 1\n", "\nbody 1\n", "\nhead 1\n", "\ntitle 1\n", "\npre "})
        EXPECT_NE(bericht.find(element), std::string::npos) << element << "\n" << bericht;
    EXPECT_EQ(EditorEinstellungen->ExportFilterIndex, 5);

    // The next export opens on "HTML-Dokument"; the user takes the CSV file.
    exportieren("Excel-CSV-Datei (*.csv)", "");
    EXPECT_EQ(QStringZuAnsi(gesehen.Gewaehlt), "HTML-Dokument (*.htm)");
    const std::string csv = GanzeDateiLesen(QStringZuAnsi(ordner.filePath(QStringLiteral("1H-1.csv"))));
    EXPECT_EQ(csv, Erwartet(8, "1H"));
    // Its stop rows: the stop, the role and a field per trip with a time "5:10".
    bool hbf = false;
    std::size_t pos = 0;
    while (pos < csv.size()) {
        const std::size_t ende = csv.find("\r\n", pos);
        const std::string zeile = csv.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
        pos = ende == std::string::npos ? csv.size() : ende + 2;
        std::vector<std::string> felder;
        std::size_t a = 0;
        for (std::size_t b; (b = zeile.find(';', a)) != std::string::npos; a = b + 1)
            felder.push_back(zeile.substr(a, b - a));
        felder.push_back(zeile.substr(a));
        // A stop row: the role field keeps one trailing blank ("ab ").
        if (felder.size() < 3 || felder[0] != "Rabenwald Hbf" || felder[1].empty() || felder[1].back() != ' ')
            continue;
        hbf = true;
        EXPECT_EQ(felder[1], "ab ") << zeile;
        EXPECT_EQ(felder[2], "5:10") << zeile;
    }
    EXPECT_TRUE(hbf) << csv;
    EXPECT_EQ(EditorEinstellungen->ExportFilterIndex, 3);
    EXPECT_EQ(EditorEinstellungen->ExportInitialDir, QStringZuAnsi(ordner.path()) + "/");
    {
        ModalAntworter nein(mrNo);
        f->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
