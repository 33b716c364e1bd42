// The input lock of the main window: an element disabled before the lock stays disabled after it.
#include <gtest/gtest.h>

#include <map>

#include "shell/anfrage/EingabeSperre.h"

TEST(EingabeSperre, FreigabeAktiviertNurWasVorherAktivWar) {
    std::map<std::string, bool> aktiv{{"BitBtnSuchen", true}, {"ButtonLinienvorgabe", false}, {"ActionTag", true}};
    TEingabeSperre sperre;
    for (auto& [name, wert] : aktiv) {
        bool* w = &wert;
        sperre.Hinzufuegen(name, [w] { return *w; }, [w](bool a) { *w = a; });
    }
    int fokus = 0;
    sperre.NachFreigabe = [&] { ++fokus; };

    sperre.Sperren();
    EXPECT_TRUE(sperre.Gesperrt());
    for (const auto& [name, wert] : aktiv) EXPECT_FALSE(wert) << name;
    EXPECT_EQ(sperre.Markierte(), (std::vector<std::string>{"ActionTag", "BitBtnSuchen"}));

    // A second lock (a dialog inside a locked command) keeps the marks of the first.
    sperre.Sperren();
    EXPECT_EQ(sperre.Markierte().size(), 2u);

    sperre.Freigeben();
    EXPECT_FALSE(sperre.Gesperrt());
    EXPECT_TRUE(aktiv["BitBtnSuchen"]);
    EXPECT_TRUE(aktiv["ActionTag"]);
    EXPECT_FALSE(aktiv["ButtonLinienvorgabe"]);
    EXPECT_TRUE(sperre.Markierte().empty());
    EXPECT_EQ(fokus, 1);
}
