// "Textformat für Linienfahrplan" offscreen (the code's button selected, the chosen code on OK, nothing on
// cancel), and the timetable window on the sample: the clipboard command enabled once the line outputs
// are registered, CSV to the clipboard with its notice, and the export to a file.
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
#include "line_outputs/ui/buchexport/BuchplanFormatDialog.h"
#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"
#include "line_outputs/ui/buchfahrplan/LinienausgabenAnmelden.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TestOrdner.h"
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

    // The export as the window builds it: 510H with the options the dialog leaves.
    static std::string Erwartet(int format) {
        TBuchfahrplan buch;
        const TEditorEinstellungen& e = *EditorEinstellungen;
        EXPECT_EQ(
            buch.Laden("510H", 1, {}, {}, e.BuchplanDeaktivierteFahrten, e.BuchplanNurLinie,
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

}  // namespace
