// The legend window "Zeichenerklärung": its rows with the drawn pictures and the arrows of the marks
// font, placement at the timetable window's bottom right corner (the same window each time), and its
// popup menu.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QRawFont>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/TmpFont.h"
#include "settings/ablage/Programmstart.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/fenster/FahrplanBilder.h"
#include "timetable_window/ui/fenster/LegendeForm.h"

namespace {

class LegendeFormTest : public EditorDialogBeispiel {
protected:
    // Every test installs the program fonts from the program directory first, because the arrow
    // rows are checked against the marks font.
    void SetUp() override {
        ASSERT_EQ(ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false),
                  "");
    }

    // Looks a label up by object name anywhere below the panel; it gives nullptr for an unknown
    // name, which the check past the last row relies on.
    QLabel* Label(const TLegendeForm& legende, const QString& name) {
        return legende.Panel->findChild<QLabel*>(name);
    }
};

TEST_F(LegendeFormTest, ZeilenMitBildernUndPfeilen) {
    QWidget fahrplan;
    // The legend has the timetable widget as parent and must still be a top-level window of its
    // own.
    TLegendeForm legende(&fahrplan);
    EXPECT_EQ(legende.windowTitle(), AnsiZuQString("Zeichenerklärung"));
    EXPECT_TRUE(legende.isWindow());
    EXPECT_TRUE(legende.windowFlags() & Qt::WindowStaysOnTopHint);
    // Equal minimum and maximum sizes keep the window at one fixed size.
    EXPECT_EQ(legende.minimumSize(), legende.maximumSize());
    EXPECT_EQ(legende.Panel->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(legende.Panel->autoFillBackground());

    // Row number and expected explanation; the number is the suffix of the label's object name,
    // "Erklaerung1" for row 1.
    const std::pair<int, const char*> texte[] = {
        {1, "normale Haltestelle"},
        {8, "Ausgewählte Haltestelle"},
        {15, "Bedarfshaltestelle (hält nur auf Verlangen)"},
        {21, "Fußnote zur Fahrt, Erklärung per Maus oder in Fußzeile"},
        {34, "besondere zeitliche Gültigkeit, z. B. Umleitungen"},
        {35, "besondere Fahrtzielangabe gilt für diese Fahrt"}};
    for (const auto& [zeile, text] : texte) {
        QLabel* l = Label(legende, QStringLiteral("Erklaerung%1").arg(zeile));
        ASSERT_TRUE(l) << zeile;
        EXPECT_EQ(l->text(), AnsiZuQString(text));
    }
    // No explanation label exists after row ZeilenAnzahl.
    EXPECT_FALSE(Label(legende, QStringLiteral("Erklaerung%1").arg(TLegendeForm::ZeilenAnzahl + 1)));
    EXPECT_EQ(Label(legende, QStringLiteral("LabelFussnote"))->text(),
              AnsiZuQString("Die mit * gekennzeichneten Angaben und Merkmale werden überwiegend aus\n"
                            "programmtechnischen Gründen verwendet."));

    // The six pictures, drawn by the program, in rows 15 to 20.
    for (int i = 0; i < 6; ++i) {
        // Rows 15 to 20 are compared pixel for pixel, after conversion to premultiplied ARGB32,
        // with the images FahrplanBild builds from FahrplanBildNamen in the same order.
        QLabel* bild = Label(legende, QStringLiteral("Muster%1").arg(15 + i));
        ASSERT_TRUE(bild);
        EXPECT_EQ(bild->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  FahrplanBild(FahrplanBildNamen[static_cast<std::size_t>(i)]))
            << FahrplanBildNamen[static_cast<std::size_t>(i)];
    }
    // The arrows are the right arrow of "Wingdings", drawn with the program's marks font, in their colours.
    const QColor farben[] = {legende.palette().color(QPalette::Highlight), QColor(0xB2, 0xDD, 0xFA),
                             QColor(0xFF, 0xCB, 0xDC), QColor(0xB2, 0xDF, 0xA7), QColor(0xE5, 0xE5, 0xE5)};
    // Rows 8 to 12 hold the arrows; the first takes the palette's highlight colour, the other four
    // fixed colours.
    for (int i = 0; i < 5; ++i) {
        QLabel* pfeil = Label(legende, QStringLiteral("Muster%1").arg(8 + i));
        ASSERT_TRUE(pfeil);
        EXPECT_EQ(pfeil->font().family(), AnsiZuQString(ZeichenSchriftName));
        EXPECT_TRUE(pfeil->font().bold());
        // Each arrow is one character, and the raw font check shows that the marks font can draw
        // it.
        ASSERT_EQ(pfeil->text().size(), 1);
        EXPECT_TRUE(QRawFont::fromFont(pfeil->font()).supportsCharacter(pfeil->text().at(0)));
        EXPECT_EQ(pfeil->palette().color(QPalette::WindowText), farben[i]);
    }
    // The two footnote samples are opaque: white and yellow on black.
    for (const auto& [zeile, schrift] :
         {std::pair{21, QColor(Qt::white)}, std::pair{22, QColor(Qt::yellow)}}) {
        // Rows 21 and 22 need autoFillBackground so that the black window colour is painted behind
        // the text.
        QLabel* fussnote = Label(legende, QStringLiteral("Muster%1").arg(zeile));
        EXPECT_TRUE(fussnote->autoFillBackground());
        EXPECT_EQ(fussnote->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(fussnote->palette().color(QPalette::WindowText), schrift);
    }
    legende.show();
    // Lets the window be laid out and painted before the screenshot.
    QApplication::processEvents();
    Fotografieren(&legende, "LegendeForm");
}

TEST_F(LegendeFormTest, ZweimalGezeigtNurVerschobenUndGezeigt) {
    QWidget fahrplan;
    // A shown parent with a known geometry gives a frame whose corner the legend can be compared
    // with.
    fahrplan.setGeometry(60, 40, 1000, 900);
    fahrplan.show();
    // Created on the heap with the timetable widget as Qt parent, which deletes it when the parent
    // goes.
    auto* legende = new TLegendeForm(&fahrplan);
    legende->Zeigen(&fahrplan);
    QApplication::processEvents();
    EXPECT_TRUE(legende->isVisible());
    // Zeigen lines the legend's frame up with the bottom right corner of the window passed in.
    EXPECT_EQ(legende->frameGeometry().bottomRight(), fahrplan.frameGeometry().bottomRight());
    fahrplan.move(100, 20);
    QApplication::processEvents();
    // After the window moved, a second Zeigen moves the same legend to the new corner; the single
    // child found below shows that no second legend was made.
    legende->Zeigen(&fahrplan);
    QApplication::processEvents();
    EXPECT_EQ(legende->frameGeometry().bottomRight(), fahrplan.frameGeometry().bottomRight());
    EXPECT_EQ(fahrplan.findChildren<TLegendeForm*>().size(), 1);
    // "Schließen" of the popup menu hides the legend; it is shown again at once.
    EXPECT_EQ(legende->ActionSchliessen->text(), AnsiZuQString("S&chließen"));
    // The action only hides the legend; the object stays, so Zeigen can show it again.
    legende->ActionSchliessen->trigger();
    EXPECT_FALSE(legende->isVisible());
    legende->Zeigen(&fahrplan);
    EXPECT_TRUE(legende->isVisible());
}

TEST_F(LegendeFormTest, FenstermenueMitTasten) {
    // Built without a parent, since only the menus and actions are checked here.
    TLegendeForm legende;
    EXPECT_EQ(legende.MenuFenster->title(), QStringLiteral("&Fenster"));
    // Each window menu action with its expected text and shortcut; each must also be in
    // MenuFenster.
    const std::tuple<QAction*, const char*, QKeySequence> aktionen[] = {
        {legende.ActionNaechstes, "&Nächstes", QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        {legende.ActionVoriges, "&Voriges", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
        {legende.ActionListe, "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {legende.ActionHauptfenster, "&Hauptfenster", QKeySequence(Qt::Key_F12)}};
    for (const auto& [aktion, text, taste] : aktionen) {
        EXPECT_EQ(aktion->text(), AnsiZuQString(text));
        EXPECT_EQ(aktion->shortcut(), taste) << text;
        EXPECT_TRUE(legende.MenuFenster->actions().contains(aktion)) << text;
    }
    EXPECT_TRUE(legende.PopupMenu->actions().contains(legende.ActionSchliessen));
    // With Qt::CustomContextMenu the widget emits customContextMenuRequested instead of showing a
    // default menu.
    EXPECT_EQ(legende.contextMenuPolicy(), Qt::CustomContextMenu);
}

}  // namespace
