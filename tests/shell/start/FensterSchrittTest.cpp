// Stepping through the window list and the captions of "Fenster anzeigen".
#include <gtest/gtest.h>

#include "shell/start/FensterSchritt.h"

namespace {

// Visibility true, false, true: forward from 0 skips hidden entry 1 and lands on 2, forward from 2
// wraps to 0, and backward from 0 wraps to 2.
TEST(FensterSchritt, VersteckteWerdenUebersprungen) {
    const std::vector<bool> sichtbar{true, false, true};
    EXPECT_EQ(FensterWeiterschalten(sichtbar, 0, +1, true), 2);
    EXPECT_EQ(FensterWeiterschalten(sichtbar, 2, +1, true), 0);
    EXPECT_EQ(FensterWeiterschalten(sichtbar, 0, -1, true), 2);
    // Visibility that does not matter: the hidden one is next.
    EXPECT_EQ(FensterWeiterschalten(sichtbar, 0, +1, false), 1);
}

// When the start entry is the only visible one, a step in either direction comes back to that
// entry, index 1.
TEST(FensterSchritt, AlleAnderenVersteckt) {
    const std::vector<bool> sichtbar{false, true, false};
    EXPECT_EQ(FensterWeiterschalten(sichtbar, 1, +1, true), 1);
    EXPECT_EQ(FensterWeiterschalten(sichtbar, 1, -1, true), 1);
}

// An empty list gives -1. A start of -1 lies outside the list: forward reaches the first visible
// entry (1), backward reaches the last (2). A list with nothing visible gives -1.
TEST(FensterSchritt, LeerUndNichtInDerListe) {
    EXPECT_EQ(FensterWeiterschalten({}, 0, +1, true), -1);
    const std::vector<bool> sichtbar{false, true, true};
    EXPECT_EQ(FensterWeiterschalten(sichtbar, -1, +1, true), 1);
    EXPECT_EQ(FensterWeiterschalten(sichtbar, -1, -1, true), 2);
    EXPECT_EQ(FensterWeiterschalten({false, false}, -1, +1, true), -1);
}

// The " - Quorada" ending is cut only after a real title. A caption that is nothing but the ending
// is kept whole.
TEST(FensterSchritt, TitelOhneQuoradaEndung) {
    EXPECT_EQ(FensterTitelFuerListe("Linie 510 - Quorada"), "Linie 510");
    EXPECT_EQ(FensterTitelFuerListe(" - Quorada"), " - Quorada");
    EXPECT_EQ(FensterTitelFuerListe("Hauptfenster"), "Hauptfenster");
}

}  // namespace
