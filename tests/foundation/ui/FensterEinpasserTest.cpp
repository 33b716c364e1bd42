// Every window and dialog of the application opens whole inside the available area of its screen, whoever
// placed it: a stored record, a move beyond an edge, the centring helper, Qt's default, a dialog's exec; a
// window larger than the area becomes smaller, never below its minimum size; a window without a frame is
// fitted without one. What the user does with a window once it is shown stays as the user left it, and the
// fitted place is what a window's record keeps. Offscreen, whose windows carry a small frame of their own.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/system/Text1252.h"
#include "foundation/ui/FensterEinpasser.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/QuoradaAnwendung.h"
#include "tests/common/FensterPlatz.h"

namespace {

QRect EinpassBereich() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window whose layout needs at least 240 x 160 pixels, with a button at its bottom.
std::unique_ptr<QWidget> EinpassFensterMitLayout(const char* name, QWidget* neu = nullptr) {
    std::unique_ptr<QWidget> fenster(neu ? neu : new QWidget);
    fenster->setObjectName(QString::fromLatin1(name));
    fenster->setWindowTitle(AnsiZuQString("Fenster"));
    auto* spalte = new QVBoxLayout(fenster.get());
    auto* knopf = new QPushButton(AnsiZuQString("Schließen"), fenster.get());
    knopf->setMinimumSize(240, 160);
    spalte->addWidget(knopf);
    return fenster;
}

// As in the program, where the main window is framed before any other window is placed.
std::unique_ptr<QWidget> EinpassErstesFenster() {
    auto erstes = std::make_unique<QWidget>();
    erstes->setGeometry(300, 300, 50, 50);
    erstes->show();
    QApplication::processEvents();
    return erstes;
}

struct TPlatzQuelle {
    const char* Fall;
    // Makes the window and places it as its opener does (the area given); the window is not shown yet.
    std::function<std::unique_ptr<QWidget>(const QRect& bereich)> Anlegen;
};

const TPlatzQuelle kPlatzQuellen[] = {
    // A stored record near the bottom, then the window grows to what its contents need (as the departure
    // plan window sets its width after its record).
    {"GespeichertUndDanachGewachsen",
     [](const QRect& b) {
         auto f = EinpassFensterMitLayout("Gewachsen");
         FormGrenzenSetzen(f.get(), {100, b.bottom() - 300, 100 + 400, b.bottom() - 300 + 250}, 0, false);
         f->resize(f->width(), 420);
         return f;
     }},
    {"UeberDenUnterenRandVerschoben",
     [](const QRect& b) {
         auto f = EinpassFensterMitLayout("Unten");
         f->resize(400, 300);
         f->move(100, b.bottom() - 100);
         return f;
     }},
    {"RechtsAusserhalbDesBildschirms",
     [](const QRect& b) {
         auto f = EinpassFensterMitLayout("Rechts");
         f->resize(400, 300);
         f->move(b.right() + 500, 100);
         return f;
     }},
    {"LinksObenNegativ",
     [](const QRect&) {
         auto f = EinpassFensterMitLayout("Negativ");
         f->resize(400, 300);
         f->move(-300, -200);
         return f;
     }},
    {"MittigUndGroesserAlsDerBildschirm",
     [](const QRect& b) {
         auto f = EinpassFensterMitLayout("Mittig");
         f->resize(b.width() + 200, b.height() + 100);
         FormBildschirmMitte(f.get());
         return f;
     }},
    {"OhnePlatzUndBreiterAlsDerBildschirm",
     [](const QRect& b) {
         auto f = EinpassFensterMitLayout("Ohne");
         f->resize(b.width() + 300, 300);
         return f;
     }},
    {"MindestbreiteGroesserAlsDerBildschirm",
     [](const QRect& b) {
         auto f = EinpassFensterMitLayout("Mindest");
         f->setMinimumSize(b.width() + 100, 200);
         f->resize(b.width() + 100, 300);
         f->move(50, 60);
         return f;
     }},
    {"DialogUeberDemRand",
     [](const QRect& b) {
         auto f = EinpassFensterMitLayout("Dialog", new QDialog);
         f->resize(300, 200);
         f->move(b.right() - 100, b.bottom() - 50);
         return f;
     }},
    {"OhneRahmenUnterDemRand",
     [](const QRect& b) {
         auto f = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
         f->setObjectName(QStringLiteral("OhneRahmen"));
         f->resize(300, 80);
         f->move(200, b.bottom() - 20);
         return f;
     }},
};

void PrintTo(const TPlatzQuelle& quelle, std::ostream* aus) {
    *aus << quelle.Fall;
}

class FensterEinpasserQuellen : public ::testing::TestWithParam<TPlatzQuelle> {};

TEST_P(FensterEinpasserQuellen, FensterLiegtGanzImVerfuegbarenBereich) {
    ASSERT_NE(dynamic_cast<TQuoradaAnwendung*>(QCoreApplication::instance()), nullptr);
    const auto erstes = EinpassErstesFenster();
    const QRect bereich = EinpassBereich();
    std::unique_ptr<QWidget> fenster = GetParam().Anlegen(bereich);
    const QSize minimum = fenster->minimumSize().expandedTo(fenster->minimumSizeHint());
    const QSize vorher = fenster->size();
    QRect gezeigt;
    if (auto* dialog = qobject_cast<QDialog*>(fenster.get())) {
        // A dialog runs modally; it is looked at while it is shown.
        QTimer::singleShot(0, dialog, [&] {
            FensterPlatzAbwarten(dialog);
            gezeigt = dialog->frameGeometry();
            dialog->accept();
        });
        dialog->exec();
    } else {
        fenster->show();
        FensterPlatzAbwarten(fenster.get());
        gezeigt = fenster->frameGeometry();
    }
    const std::string wo = FensterPlatzText(gezeigt) + " in " + FensterPlatzText(bereich);
    EXPECT_GE(fenster->width(), minimum.width()) << wo;
    EXPECT_GE(fenster->height(), minimum.height()) << wo;
    if (minimum.width() + gezeigt.width() - fenster->width() > bereich.width()) {
        // Not even its minimum fits: it keeps its minimum and its left edge stands on the area's.
        EXPECT_EQ(fenster->width(), minimum.width()) << wo;
        EXPECT_EQ(gezeigt.left(), bereich.left()) << wo;
        EXPECT_TRUE(gezeigt.top() >= bereich.top() && gezeigt.bottom() <= bereich.bottom()) << wo;
        return;
    }
    EXPECT_TRUE(bereich.contains(gezeigt)) << wo;
    // A window that fitted keeps its size; a larger one just fits.
    if (vorher.width() + gezeigt.width() - fenster->width() <= bereich.width())
        EXPECT_EQ(fenster->width(), vorher.width()) << wo;
    else
        EXPECT_EQ(gezeigt.width(), bereich.width()) << wo;
    if (vorher.height() + gezeigt.height() - fenster->height() <= bereich.height())
        EXPECT_EQ(fenster->height(), vorher.height()) << wo;
    else
        EXPECT_EQ(gezeigt.height(), bereich.height()) << wo;
}

INSTANTIATE_TEST_SUITE_P(Quellen, FensterEinpasserQuellen, ::testing::ValuesIn(kPlatzQuellen),
                         [](const ::testing::TestParamInfo<TPlatzQuelle>& info) {
                             return std::string(info.param.Fall);
                         });

// Below the bottom edge it moves up just so far that its frame ends at the bottom, keeping its left edge;
// a window without a frame ends there with its client area.
TEST(FensterEinpasser, UnterDemRandGeradeSoWeitHoch) {
    const auto erstes = EinpassErstesFenster();
    const QRect bereich = EinpassBereich();
    for (const bool mitRahmen : {true, false}) {
        auto fenster = mitRahmen ? EinpassFensterMitLayout("Unten")
                                 : std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        fenster->resize(300, 200);
        fenster->move(120, bereich.bottom() - 50);
        fenster->show();
        FensterPlatzAbwarten(fenster.get());
        const QRect gezeigt = fenster->frameGeometry();
        EXPECT_EQ(gezeigt.bottom(), bereich.bottom()) << mitRahmen << " " << FensterPlatzText(gezeigt);
        EXPECT_EQ(gezeigt.left(), 120) << mitRahmen;
        EXPECT_EQ(fenster->size(), QSize(300, 200)) << mitRahmen;
        if (!mitRahmen) {
            EXPECT_EQ(gezeigt, fenster->geometry());
        }
    }
}

// What the user does with a shown window stays: moved partly beyond the edge, it is not pulled back.
TEST(FensterEinpasser, DerBenutzerDarfEsHinausschieben) {
    const auto erstes = EinpassErstesFenster();
    const QRect bereich = EinpassBereich();
    auto fenster = EinpassFensterMitLayout("Benutzer");
    fenster->resize(300, 200);
    fenster->move(100, 100);
    fenster->show();
    FensterPlatzAbwarten(fenster.get());
    const QPoint draussen(bereich.right() - 100, bereich.bottom() - 80);
    fenster->move(draussen);
    FensterPlatzAbwarten(fenster.get());
    EXPECT_EQ(fenster->pos(), draussen);
    EXPECT_EQ(fenster->size(), QSize(300, 200));
}

// The record a window stores as it closes holds the fitted place, not the one it was opened from.
TEST(FensterEinpasser, GespeichertWirdDerEingepasstePlatz) {
    const auto erstes = EinpassErstesFenster();
    const QRect bereich = EinpassBereich();
    auto fenster = EinpassFensterMitLayout("Gespeichert");
    fenster->resize(400, 300);
    fenster->move(bereich.right() - 150, bereich.bottom() - 60);
    fenster->show();
    FensterPlatzAbwarten(fenster.get());
    const TFormRechteck gespeichert = FormGrenzenLesen(fenster.get());
    const QRect rahmen = fenster->frameGeometry();
    EXPECT_EQ(QPoint(gespeichert.Left, gespeichert.Top), rahmen.topLeft());
    EXPECT_EQ(QSize(gespeichert.Right - gespeichert.Left, gespeichert.Bottom - gespeichert.Top),
              QSize(400, 300));
    EXPECT_TRUE(bereich.contains(rahmen)) << FensterPlatzText(rahmen);
    // Opened again from that record, it stands on the same pixel.
    fenster->close();
    auto wieder = EinpassFensterMitLayout("Gespeichert");
    FormGrenzenSetzen(wieder.get(), gespeichert, 0, false);
    wieder->show();
    FensterPlatzAbwarten(wieder.get());
    EXPECT_EQ(wieder->frameGeometry(), rahmen) << FensterPlatzText(wieder->frameGeometry());
}

}  // namespace
