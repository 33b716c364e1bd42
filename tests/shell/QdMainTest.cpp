// Start and end of the settings, the integrity check and the speed calibration.
#include <gtest/gtest.h>

#include "settings/DesktopEinstellungen.h"
#include "shell/Programmwerte.h"
#include "shell/QdMain.h"
#include "tests/common/ModalAntworter.h"

namespace {

struct TZaehler {
    int Defaults = 0, Laden = 0, Sichern = 0;
    TDesktopEinstellungen Desktop;
    TQdMainEinstellungen Bindung() {
        TQdMainEinstellungen b;
        b.Desktop = &Desktop;
        b.SetDefaults = [this] {
            ++Defaults;
            Desktop.SetDefaults();
        };
        b.LoadFromRegistry = [this] { ++Laden; };
        b.SaveToRegistry = [this] { ++Sichern; };
        return b;
    }
};

TEST(QdMain, StartSetztStandardwerteUndLiest) {
    TZaehler z;
    QdMainStart(z.Bindung());
    EXPECT_EQ(z.Defaults, 1);
    EXPECT_EQ(z.Laden, 1);
}

TEST(QdMain, EndeSichertNurOhneSperre) {
    TZaehler z;
    EinstellungenNichtSichern = true;
    QdMainEnde(z.Bindung());
    EXPECT_EQ(z.Sichern, 0);
    EinstellungenNichtSichern = false;
    QdMainEnde(z.Bindung());
    EXPECT_EQ(z.Sichern, 1);
    EinstellungenNichtSichern = true;
}

TEST(QdMain, IntegritaetsflagUngleichEinsSetztEinmalZurueck) {
    TZaehler z;
    z.Desktop.SetDefaults();
    z.Desktop.Integritatsflag = 0;
    ModalAntworter antworter(mrOk);
    EXPECT_TRUE(EinstellungenIntegritaetPruefen(z.Bindung()));
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Irgendwas scheint hier schiefgelaufen zu sein!\rDie Registrierungseinträge enthalten unsinnige "
              "Werte.\rAlle Quorada-Einstellungen werden jetzt auf die Standardwerte gesetzt.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[1].Text, "Starten Sie Quorada neu, damit alle\rEinstellungen wirksam werden.");
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdWarnung);
    EXPECT_EQ(z.Defaults, 1);
    EXPECT_EQ(z.Desktop.Integritatsflag, 1);
    // The reset settings pass the next check without a message.
    EXPECT_FALSE(EinstellungenIntegritaetPruefen(z.Bindung()));
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
}

TEST(Geschwindigkeit, ZaehltDurchlaeufeIn200Millisekunden) {
    // A clock that advances 0.125 ms per reading: after the start reading, readings 1..1599 lie below 200 ms.
    double t = 0;
    const double faktor = GeschwindigkeitKalibrieren([&t] {
        const double jetzt = t;
        t += 0.125;
        return jetzt;
    });
    EXPECT_DOUBLE_EQ(faktor, 1599.0 / 1900.0);
    // A clock that jumps past 200 ms at once counts no pass: the factor of one pass.
    double s = 0;
    EXPECT_DOUBLE_EQ(GeschwindigkeitKalibrieren([&s] { return s += 500; }), 1.0 / 1900.0);
}

}  // namespace
