// Start and end of the settings, the integrity check and the speed calibration.
#include <gtest/gtest.h>

#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/start/Programmwerte.h"
#include "shell/start/QdMain.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

// The whole settings in a registry of their own.
struct TEinstellungenImTempOrdner {
    RegistryImTempOrdner Registry;
    TQuoradaEinstellungen Einstellungen;
    // What a fresh run reads from the store.
    std::int32_t Gespeichert() {
        TQuoradaEinstellungen neu;
        neu.LoadFromRegistry(ProgrammTitel);
        return neu.Desktop().UmstZeitProzent;
    }
};

TEST(QdMain, StartSetztStandardwerteUndLiest) {
    TEinstellungenImTempOrdner z;
    z.Einstellungen.Desktop().UmstZeitProzent = 140;
    z.Einstellungen.SaveToRegistry(ProgrammTitel);
    z.Einstellungen.Desktop().UmstZeitProzent = 70;
    z.Einstellungen.Desktop().SicherheitProzent = 10;
    QdMainStart(z.Einstellungen);
    EXPECT_EQ(z.Einstellungen.Desktop().UmstZeitProzent, 140);  // read from the store
    EXPECT_EQ(z.Einstellungen.Desktop().SicherheitProzent, 50);  // stored at its default
}

TEST(QdMain, EndeSichertNurOhneSperre) {
    TEinstellungenImTempOrdner z;
    z.Einstellungen.Desktop().UmstZeitProzent = 140;
    EinstellungenNichtSichern = true;
    QdMainEnde(z.Einstellungen);
    EXPECT_EQ(z.Gespeichert(), 100);
    EinstellungenNichtSichern = false;
    QdMainEnde(z.Einstellungen);
    EXPECT_EQ(z.Gespeichert(), 140);
    EinstellungenNichtSichern = true;
}

TEST(QdMain, IntegritaetsflagUngleichEinsSetztEinmalZurueck) {
    TEinstellungenImTempOrdner z;
    z.Einstellungen.Desktop().Integritatsflag = 0;
    z.Einstellungen.Desktop().UmstZeitProzent = 140;
    ModalAntworter antworter(mrOk);
    EXPECT_TRUE(EinstellungenIntegritaetPruefen(z.Einstellungen));
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Irgendwas scheint hier schiefgelaufen zu sein!\rDie Registrierungseinträge enthalten unsinnige "
              "Werte.\rAlle Quorada-Einstellungen werden jetzt auf die Standardwerte gesetzt.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[1].Text, "Starten Sie Quorada neu, damit alle\rEinstellungen wirksam werden.");
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdWarnung);
    EXPECT_EQ(z.Einstellungen.Desktop().UmstZeitProzent, 100);  // reset to its default
    EXPECT_EQ(z.Einstellungen.Desktop().Integritatsflag, 1);
    // The reset settings pass the next check without a message.
    EXPECT_FALSE(EinstellungenIntegritaetPruefen(z.Einstellungen));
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
