// The stop-timetable logo and footer dialog: the choice lists, "<kein Logo>" stores an empty logo and shows
// the blank picture, an unknown name shows " Logo unbekannt" and is stored as typed, "INFOLINE" shows its
// coloured logo at the preview's height; view-only mode; a screenshot on the sample's record.
#include <gtest/gtest.h>

#include <QtGui/QPixmap>

#include "foundation/druck/LogoRessourcen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/DatensatzDialogHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/listen/LogoVorschau.h"
#include "timetable_window/ui/listen/ListenEditorHStPlanVULinienDialog.h"

namespace {

// Window title that ModusPruefen compares in both the editable and the view-only test of the logo
// dialog.
constexpr const char* LogoTitel = "Linienbezogene Logo- und Textvorgaben für Haltestellenfahrpläne";

// Collects a combo box's item texts in order as ANSI strings, so a whole choice list compares with
// one EXPECT_EQ against HStPlanSeitenlogoListe or a literal list.
std::vector<std::string> LogoEintraege(const QComboBox* box) {
    std::vector<std::string> e;
    for (int i = 0; i < box->count(); ++i) e.push_back(QStringZuAnsi(box->itemText(i)));
    return e;
}

// Turns the preview label's pixmap into RGB32 so it compares pixel for pixel with images from
// LogoRessourceLaden and LogoVorschauBild, whatever format each was built in.
QImage Vorschau(const QLabel* bild) {
    return bild->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(HStPlanVULinienDialog, LogosUndIhreVorschau) {
    THStPlanVULinie zeile;
    // The lines are given with a comma; the dialog shows them blank-separated as "1 2", and after
    // OK the record reads back the same way.
    zeile.LINIEN.SetSpaceText("1,2");
    zeile.LOGOLINKS = "RVB";
    zeile.TEXTOBEN = "oben";
    DatensatzDialogAntwort<TListenEditorHStPlanVULinienDialog> antwort([](TListenEditorHStPlanVULinienDialog&
                                                                              d) {
        ModusPruefen(d, LogoTitel, false);
        EXPECT_FALSE(d.ButtonVoriger->isVisibleTo(&d));
        EXPECT_EQ(LogoEintraege(d.ComboBoxLogoLinks), HStPlanSeitenlogoListe());
        EXPECT_EQ(LogoEintraege(d.ComboBoxLogoLinks).front(), "<kein Logo>");
        for (const char* name : {"Quorada", "Bus", "RVB"})
            EXPECT_TRUE(d.ComboBoxLogoLinks->findText(AnsiZuQString(name)) >= 0) << name;
        EXPECT_EQ(LogoEintraege(d.ComboBoxLogoRechts), LogoEintraege(d.ComboBoxLogoLinks));
        EXPECT_EQ(LogoEintraege(d.ComboBoxLogoInfo), (std::vector<std::string>{"<kein Logo>", "INFOLINE"}));
        EXPECT_EQ(FeldText(d.EditLinien), "1 2");
        EXPECT_EQ(QStringZuAnsi(d.ImageLogoInfo->toolTip()), "Vorschau Info-Logo");
        // The left preview's height is the reference: every known logo's preview width is derived
        // from its image at this height with LogoVorschauBreite.
        const int hoehe = d.ImageLogoLinks->height();
        EXPECT_EQ(Vorschau(d.ImageLogoLinks), LogoRessourceLaden("RVBLOGOFARBIG"));
        EXPECT_EQ(d.ImageLogoLinks->width(), LogoVorschauBreite(LogoRessourceLaden("RVBLOGOFARBIG"), hoehe));
        // Empty logos show blank pictures.
        EXPECT_EQ(QStringZuAnsi(d.ComboBoxLogoRechts->currentText()), "");
        // The right logo starts empty, so its preview is the blank picture as wide as its combo
        // box and as high as the reference.
        EXPECT_EQ(Vorschau(d.ImageLogoRechts), LogoVorschauBild("", d.ComboBoxLogoRechts->width(), hoehe));

        // Index 0 is "<kein Logo>": the preview turns blank, and after OK LOGOLINKS is stored as
        // an empty string rather than the marker text.
        d.ComboBoxLogoLinks->setCurrentIndex(0);
        EXPECT_EQ(Vorschau(d.ImageLogoLinks), LogoVorschauBild("", d.ComboBoxLogoLinks->width(), hoehe));
        // A name missing from the list is taken as typed; its preview is LogoVorschauBild for that
        // text and must not equal the blank picture.
        FeldTippen(d.ComboBoxLogoRechts, "Stadtwerke");
        EXPECT_EQ(Vorschau(d.ImageLogoRechts),
                  LogoVorschauBild("Stadtwerke", d.ComboBoxLogoRechts->width(), hoehe));
        EXPECT_NE(Vorschau(d.ImageLogoRechts), LogoVorschauBild("", d.ComboBoxLogoRechts->width(), hoehe));
        // Index 1 of the info list is "INFOLINE", whose preview is its coloured resource scaled to
        // the common height.
        d.ComboBoxLogoInfo->setCurrentIndex(1);
        EXPECT_EQ(Vorschau(d.ImageLogoInfo), LogoRessourceLaden("INFOLINELOGOFARBIG"));
        EXPECT_EQ(d.ImageLogoInfo->width(),
                  LogoVorschauBreite(LogoRessourceLaden("INFOLINELOGOFARBIG"), hoehe));
        EXPECT_EQ(d.ImageLogoInfo->height(), hoehe);
        FeldTippen(d.EditTextUnten, "unten");
        d.ButtonOK->click();
        return d.result();
    });
    int navigation = -1;
    // With no editor, editable and closed by OK, the call returns true and the record holds the
    // choices; TEXTOBEN stays "oben" as it was never touched.
    EXPECT_TRUE(HStPlanVULinieDatensatzBearbeiten(nullptr, &zeile, false, navigation, false));
    EXPECT_EQ(zeile.LOGOLINKS, "");
    EXPECT_EQ(zeile.LOGORECHTS, "Stadtwerke");
    EXPECT_EQ(zeile.LOGOINFO, "INFOLINE");
    EXPECT_EQ(zeile.TEXTOBEN, "oben");
    EXPECT_EQ(zeile.TEXTUNTEN, "unten");
    EXPECT_EQ(zeile.LINIEN.GetSpaceText(), "1 2");
}

// View-only: changing the info choice must leave the record's LOGOINFO as it was.
TEST(HStPlanVULinienDialog, NurAnsicht) {
    THStPlanVULinie zeile;
    zeile.LOGOINFO = "INFOLINE";
    DatensatzDialogAntwort<TListenEditorHStPlanVULinienDialog> antwort(
        [](TListenEditorHStPlanVULinienDialog& d) {
            ModusPruefen(d, LogoTitel, true);
            d.ComboBoxLogoInfo->setCurrentIndex(0);
            // NurAnsichtWeiter steps onward, which the caller reports as navigation 2 while
            // returning false.
            return NurAnsichtWeiter(d);
        });
    int navigation = -1;
    EXPECT_FALSE(HStPlanVULinieDatensatzBearbeiten(nullptr, &zeile, true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_EQ(zeile.LOGOINFO, "INFOLINE");
}

// The sample's two records use its operators' logos and the info logo; the first one drawn.
TEST(HStPlanVULinienDialogBeispiel, Bildschirmfoto) {
    ListenEditorBeispiel beispiel;
    // The sample has exactly two records; each left logo name must map via LogoRessourcenName to a
    // resource that loads.
    ASSERT_EQ(HStPlanVULinien->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const THStPlanVULinie* zeile = HStPlanVULinien->Items(i);
        EXPECT_FALSE(LogoRessourceLaden(LogoRessourcenName(zeile->LOGOLINKS, true)).isNull());
        EXPECT_EQ(zeile->LOGOINFO, "INFOLINE");
        EXPECT_FALSE(zeile->LINIEN.IsEmpty());
    }
    THStPlanVULinie zeile;
    // A copy of the second record is edited, so the sample's table stays as loaded even if
    // something were taken over.
    zeile.Assign(*HStPlanVULinien->Items(1));
    DatensatzDialogAntwort<TListenEditorHStPlanVULinienDialog> antwort(
        [](TListenEditorHStPlanVULinienDialog& d) {
            EXPECT_EQ(QStringZuAnsi(d.ComboBoxLogoLinks->currentText()), "KBG");
            EXPECT_EQ(QStringZuAnsi(d.ComboBoxLogoRechts->currentText()), "RVB");
            d.show();
            NichtsAbgeschnitten(&d, "Logos");
            EXPECT_GT(BildFarben(Bildschirmfoto(d, "ListenEditorHStPlanVULinienDialog")), 8);
            d.ButtonAbbrechen->click();
            return d.result();
        });
    int navigation = 0;
    // Cancel returns false, and Aufrufe shows the dialog was answered exactly once.
    EXPECT_FALSE(HStPlanVULinieDatensatzBearbeiten(nullptr, &zeile, false, navigation, true));
    EXPECT_EQ(antwort.Aufrufe, 1);
}
