// Test entry point: runs without a display and without any modal window.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <cstdlib>
#include <clocale>

#ifdef QD_TEST_WIDGETS
#include "foundation/ui/QuoradaAnwendung.h"
// The program's application object, with its last line of defence against exceptions from slots.
using TestApp = TQuoradaAnwendung;
#else
#include <QtGui/QGuiApplication>
using TestApp = QGuiApplication;
#endif

#include "foundation/system/KonsolenText.h"
#include "foundation/system/ModalSeam.h"

namespace {

// Objects a test let go with deleteLater (a window closed with WA_DeleteOnClose) are deleted when the
// test ends, as the program's event loop would delete them: several suites share one process, and a
// window of one must not appear in the next one's list of windows.
class TAufgeschobenLoeschen : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // gtest_discover_tests runs this binary at build time, outside ctest's environment.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TestApp app(argc, argv);
    std::setlocale(LC_ALL, "");  // whatever the machine's locale is, formats must stay German
    // A modal interaction that no test answers is a failure, never a window.
    ModalHandlerSetzen([](TModalAnfrage& anfrage) {
        ADD_FAILURE() << KonsolenText("Unerwartete modale Anfrage: " + anfrage.Text);
        return static_cast<int>(mrCancel);
    });
    // Nor a check that a window's timer starts on its own (the update check).
    ZeitgesteuerteAbfragenSetzen(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TAufgeschobenLoeschen);
    return RUN_ALL_TESTS();
}
