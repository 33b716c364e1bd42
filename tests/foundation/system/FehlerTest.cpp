#include "foundation/system/Fehler.h"

#include <gtest/gtest.h>

namespace {

std::exception_ptr Gefangen(void (*werfen)()) {
    try {
        werfen();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(AusnahmeText, NenntDieMeldungJederArtVonAusnahme) {
    // The system's own exceptions give their German message, a file error names the file as this system
    // writes paths.
    EXPECT_EQ(AusnahmeText(Gefangen([] { throw EConvertError("Kein gültiger Wert."); })), "Kein gültiger Wert.");
    EXPECT_EQ(AusnahmeText(Gefangen([] { throw EInOutError("LISTEN\\LINIEN.TAB", "zu kurz"); })),
              "Fehler in Datei \"LISTEN/LINIEN.TAB\": zu kurz");
    // A library's exception gives its what(), anything else a fixed text.
    EXPECT_EQ(AusnahmeText(Gefangen([] { throw std::runtime_error("bad_alloc"); })), "bad_alloc");
    EXPECT_EQ(AusnahmeText(Gefangen([] { throw 42; })), "Unbekannter Fehler.");
}

}  // namespace
