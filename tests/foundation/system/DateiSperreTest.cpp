// The lock of shared files: who finds it held waits, shows the notice after a second and a half and gives
// up after 30 seconds with the caller's message; nested brackets of one holder hold it once; a killed
// holder leaves it free; a folder can be locked without creating anything in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/system/DateiSperre.h"
#include "foundation/system/Fehler.h"
#include "tests/common/GesperrtWarten.h"
#include "tests/common/KindProzess.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"

namespace fs = std::filesystem;

namespace {

const TDateiSperre::TTexte kSperrTexte{"Ein anderes Programm speichert gerade. Bitte warten …",
                                       "Ein anderes Programm speichert seit mehr als 30 Sekunden."};

// True when another holder takes the lock at once (and lets it go again).
bool SofortFrei(const fs::path& datei, bool anlegen = true) {
    TDateiSperre probe;
    probe.DateiSetzen(datei, anlegen);
    probe.GrenzeMs = 0;
    try {
        TDateiSperrBereich bereich(probe, kSperrTexte);
    } catch (const EInOutError&) {
        return false;
    }
    return true;
}

// How long the other holder keeps the lock, in the time waited; -1: longer than anybody waits.
struct TGehalten {
    const char* Name;
    int FreiNachMs;
    std::vector<std::string> Hinweise;
};

void PrintTo(const TGehalten& fall, std::ostream* os) {
    *os << fall.Name;
}

const std::vector<TGehalten> kGehalten = {
    {"niemand haelt sie", 0, {}},
    {"kurz gehalten", 500, {}},
    {"laenger gehalten", 5000, {kSperrTexte.Hinweis, ""}},
    {"zu lange gehalten", -1, {kSperrTexte.Hinweis, ""}},
};

class DateiSperreGehalten : public ::testing::TestWithParam<TGehalten> {};

}  // namespace

TEST_P(DateiSperreGehalten, WartetMitHinweisUndGibtNachDreissigSekundenAuf) {
    const TGehalten& fall = GetParam();
    TempOrdner ordner{TempOrdner::ImSpeicher{}};
    const fs::path datei = ordner.Pfad() / "X.LCK";
    TDateiSperre anderer;
    anderer.DateiSetzen(datei);
    if (fall.FreiNachMs != 0) anderer.Sperren(kSperrTexte);
    GesperrtWarten warten;
    if (fall.FreiNachMs > 0) warten.Bei(fall.FreiNachMs, [&] { anderer.Freigeben(); });

    TDateiSperre sperre;
    sperre.DateiSetzen(datei);
    if (fall.FreiNachMs >= 0) {
        sperre.Sperren(kSperrTexte);
        EXPECT_TRUE(sperre.Gehalten());
        EXPECT_EQ(warten.Gewartet, fall.FreiNachMs);
        EXPECT_FALSE(SofortFrei(datei));
        sperre.Freigeben();
    } else {
        try {
            sperre.Sperren(kSperrTexte);
            ADD_FAILURE() << "nicht aufgegeben";
        } catch (const EInOutError& fehler) {
            EXPECT_EQ(fehler.Message, kSperrTexte.Aufgegeben);
        }
        EXPECT_FALSE(sperre.Gehalten());
        EXPECT_EQ(warten.Gewartet, 30000);
        anderer.Freigeben();
    }
    EXPECT_EQ(warten.Hinweise, fall.Hinweise);
    EXPECT_TRUE(SofortFrei(datei));
    EXPECT_EQ(fs::file_size(datei), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DateiSperreGehalten, ::testing::ValuesIn(kGehalten),
                         [](const ::testing::TestParamInfo<TGehalten>& info) {
                             return TestFallName(info.index, info.param.Name);
                         });

TEST(DateiSperre, VerschachtelteKlammernHaltenSieBisZurAeussersten) {
    TempOrdner ordner{TempOrdner::ImSpeicher{}};
    const fs::path datei = ordner.Pfad() / "X.LCK";
    TDateiSperre sperre;
    sperre.DateiSetzen(datei);
    {
        TDateiSperrBereich aussen(sperre, kSperrTexte);
        {
            TDateiSperrBereich innen(sperre, kSperrTexte);
            EXPECT_FALSE(SofortFrei(datei));
        }
        EXPECT_TRUE(sperre.Gehalten());
        EXPECT_FALSE(SofortFrei(datei));
    }
    EXPECT_FALSE(sperre.Gehalten());
    EXPECT_TRUE(SofortFrei(datei));
}

TEST(DateiSperre, EinGetoeteterHalterGibtSieFrei) {
    TempOrdner ordner{TempOrdner::ImSpeicher{}};
    const fs::path datei = ordner.Pfad() / "X.LCK";
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = KindStarten([&] {
        TDateiSperre sperre;
        sperre.DateiSetzen(datei);
        sperre.Sperren(kSperrTexte);
        const char zeichen = 'g';
        if (write(rohr[1], &zeichen, 1) != 1) return 1;
        for (;;) pause();
    });
    char zeichen = 0;
    ASSERT_EQ(read(rohr[0], &zeichen, 1), 1);
    close(rohr[0]);
    close(rohr[1]);
    EXPECT_FALSE(SofortFrei(datei));
    kill(kind, SIGKILL);
    EXPECT_EQ(KindWarten(kind), 128 + SIGKILL);

    GesperrtWarten warten;
    TDateiSperre sperre;
    sperre.DateiSetzen(datei);
    sperre.Sperren(kSperrTexte);
    EXPECT_EQ(warten.Gewartet, 0);
    sperre.Freigeben();
}

TEST(DateiSperre, OrdnerSperreLegtNichtsAn) {
    TempOrdner ordner{TempOrdner::ImSpeicher{}};
    TDateiSperre sperre;
    sperre.DateiSetzen(ordner.Pfad(), false);
    sperre.Sperren(kSperrTexte);
    EXPECT_FALSE(SofortFrei(ordner.Pfad(), false));
    sperre.Freigeben();
    EXPECT_TRUE(SofortFrei(ordner.Pfad(), false));
    EXPECT_TRUE(fs::is_empty(ordner.Pfad()));

    // Where there is nothing to lock, the work goes on without the lock, and nothing is created.
    const fs::path fehlt = ordner.Pfad() / "fehlt";
    sperre.DateiSetzen(fehlt, false);
    sperre.Sperren(kSperrTexte);
    EXPECT_TRUE(sperre.Gehalten());
    sperre.Freigeben();
    EXPECT_FALSE(fs::exists(fehlt));
}
