// The help at the request of the user: a missing help file is named at every request, with its path as
// the system writes it; a present file goes to the shell, and a shell that cannot open it is reported.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "settings/ablage/Programmstart.h"
#include "shell/start/Hilfe.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

class HilfeTest : public ::testing::Test {
protected:
    HilfeTest() : alterOrdner(ProgrammVerzeichnis) { ProgrammVerzeichnis = ordner.Text(); }
    ~HilfeTest() override { ProgrammVerzeichnis = alterOrdner; }
    // The help file's path as the system writes it.
    std::string SystemPfad() const { return (ordner.Pfad() / "HILFE" / "quorada.chm").string(); }
    TempOrdner ordner;
    std::string alterOrdner;
};

}  // namespace

TEST_F(HilfeTest, FehlendeDateiWirdBeiJederAnfrageGenannt) {
    ShellAntworter shell;
    ModalAntworter antworter(mrOk);
    for (int i = 0; i < 3; ++i) HilfeZeigen(1009);
    ASSERT_EQ(antworter.Anfragen.size(), 3u);
    for (const TModalAnfrage& a : antworter.Anfragen)
        EXPECT_EQ(a.Text, "Die Hilfedatei \"" + SystemPfad() +
                              "\" ist nicht vorhanden. Die Hilfe kann nicht angezeigt werden.");
    EXPECT_TRUE(shell.Anfragen.empty());
}

TEST_F(HilfeTest, VorhandeneDateiOeffnetOderMeldetDenFehler) {
    ordner.Schreiben("HILFE/quorada.chm", "ITSF");
    {
        ShellAntworter shell;
        ModalAntworter antworter(mrOk);
        HilfeZeigen(1010);
        ASSERT_EQ(shell.Anfragen.size(), 1u);
        EXPECT_EQ(shell.Anfragen[0].Operation, "open");
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    // No program can show it: the user is told, every time, which file could not be opened.
    ShellAntworter shell(SE_ERR_NOASSOC);
    ModalAntworter antworter(mrOk);
    HilfeZeigen(1010);
    HilfeZeigen(1002);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    for (const TModalAnfrage& a : antworter.Anfragen) {
        EXPECT_EQ(a.MeldungsArt, mdFehler);
        EXPECT_EQ(a.Text.rfind("Die Hilfedatei konnte nicht geöffnet werden:\r\r" + SystemPfad() + "\r\r", 0),
                  0u)
            << a.Text;
    }
}
