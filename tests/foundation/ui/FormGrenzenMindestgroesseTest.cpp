// Restoring stored bounds never makes a form smaller than its layout needs: such a size (another dialog's
// size in a shared record, a size stored while the form was cut) is not taken, the position still is.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"

namespace {

// A dialog whose layout needs at least 300 x 200 pixels.
std::unique_ptr<QDialog> DialogMitLayout() {
    auto dialog = std::make_unique<QDialog>();
    auto* spalte = new QVBoxLayout(dialog.get());
    auto* knopf = new QPushButton(AnsiZuQString("Abbrechen"), dialog.get());
    knopf->setMinimumSize(300, 200);
    spalte->addWidget(knopf);
    return dialog;
}

struct TGroessenFall {
    const char* Fall;
    int Breite, Hoehe;
    bool Genommen;
};

class FormGrenzenMindestgroesse : public ::testing::TestWithParam<TGroessenFall> {};

TEST_P(FormGrenzenMindestgroesse, KleinereGroesseWirdNichtGenommen) {
    const TGroessenFall& fall = GetParam();
    // As in the program, a window is framed before a dialog is placed, so the frames are known.
    QWidget erstes;
    erstes.setGeometry(300, 300, 50, 50);
    erstes.show();
    QApplication::processEvents();
    auto dialog = DialogMitLayout();
    dialog->resize(500, 400);
    const QSize minimum = dialog->minimumSizeHint();
    ASSERT_GE(minimum.width(), 300);
    ASSERT_GE(minimum.height(), 200);
    ASSERT_TRUE(FormGrenzenSetzen(dialog.get(), {40, 50, 40 + fall.Breite, 50 + fall.Hoehe}, 0, false));
    EXPECT_EQ(dialog->size(), fall.Genommen ? QSize(fall.Breite, fall.Hoehe) : QSize(500, 400));
    dialog->show();
    QApplication::processEvents();
    EXPECT_EQ(dialog->frameGeometry().topLeft(), QPoint(40, 50));  // the place is taken in every case
    EXPECT_GE(dialog->width(), minimum.width());
    EXPECT_GE(dialog->height(), minimum.height());
}

INSTANTIATE_TEST_SUITE_P(
    Groessen, FormGrenzenMindestgroesse,
    ::testing::Values(TGroessenFall{"SchmalerAlsDasLayout", 200, 400, false},
                      TGroessenFall{"NiedrigerAlsDasLayout", 500, 100, false},
                      TGroessenFall{"BeidesKleiner", 120, 90, false},
                      TGroessenFall{"GroesserAlsDasLayout", 420, 320, true}),
    [](const ::testing::TestParamInfo<TGroessenFall>& info) { return std::string(info.param.Fall); });

}  // namespace
