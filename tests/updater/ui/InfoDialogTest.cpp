// The updater's about box: opened from "Info" with the updater's names, the version and the rights line;
// the rights line without a year; Esc leaving the caller's data alone, OK copying the box's data back; the
// links through the shell; a screenshot.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "settings/ablage/Hersteller.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/ShellAntworter.h"
#include "tests/updater/ui/UpdaterFensterTest.h"
#include "updater/info/InfoData.h"
#include "updater/ui/InfoDialog.h"

namespace {

// Converts the label's Qt text to the ANSI string form, so it can be compared with the plain
// string literals below.
std::string InfoText(const QLabel* l) {
    return QStringZuAnsi(l->text());
}

// The sample data. Later tests compare against these exact values, such as the rights line "© 2026
// Rabenwalder Verkehrsdaten" built from RechteJahr and RechteInhaber.
TInfoData Beispiel() {
    TInfoData d;
    d.KurzName = "Quorada-Updater";
    d.LangName = "Quorada-Dateien aktualisieren";
    d.Version = "5.4.0.0";
    d.RechteJahr = "2026";
    d.RechteInhaber = "Rabenwalder Verkehrsdaten";
    d.Homepage = "www.quorada.example";
    return d;
}

TEST_F(UpdaterFensterTest, InfoZeigtNamenVersionUndRechte) {
    auto form = Fenster();
    form->show();
    std::string kurz, lang, version, rechte, homepage;
    ModalAntworter antwort([&](TModalAnfrage& a) {
        auto* d = qobject_cast<TInfoDialog*>(a.Dialog);
        // Any other modal request is answered with Cancel and skips the checks. The count check
        // below then shows that only the info box came up.
        if (!d) return static_cast<int>(mrCancel);
        // Shown so that the clipped-text check and the screenshot work on a visible window.
        d->show();
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Info");
        kurz = InfoText(d->LabelNameKurz);
        lang = InfoText(d->LabelNameLang);
        version = InfoText(d->LabelVersion);
        rechte = InfoText(d->LabelCopyright);
        homepage = InfoText(d->LabelHomepage);
        NichtsAbgeschnitten(d, "Info");
        Bildschirmfoto(*d, "UpdaterInfo");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        // OK has set the dialog's result, and that result becomes the modal answer.
        return d->result();
    });
    QTest::mouseClick(form->ButtonInfo, Qt::LeftButton);
    ASSERT_EQ(antwort.Anfragen.size(), 1u);
    EXPECT_EQ(kurz, "Quorada-Updater");
    EXPECT_EQ(lang, "Quorada-Dateien aktualisieren");
    EXPECT_EQ(version, "Version " + DateiversionLesen());
    // The expected rights line comes from the maker's settings, not from Beispiel, because the
    // window fills the box itself.
    EXPECT_EQ(rechte, std::string("© ") + HerstellerJahr + " " + HerstellerName);
    EXPECT_EQ(homepage, "www.quorada.example");
}

TEST(UpdaterInfo, VersionAusVierZahlen) {
    const std::string v = DateiversionLesen();
    int zahlen = 0;
    std::size_t pos = 0;
    // The loop uses <= so that an empty part after a final dot, as in "5.4.", is still checked and
    // fails.
    while (pos <= v.size()) {
        const std::size_t ende = std::min(v.find('.', pos), v.size());
        const std::string teil = v.substr(pos, ende - pos);
        EXPECT_FALSE(teil.empty()) << v;
        EXPECT_EQ(teil.find_first_not_of("0123456789"), std::string::npos) << v;
        ++zahlen;
        pos = ende + 1;
    }
    EXPECT_EQ(zahlen, 4) << v;
}

TEST(UpdaterInfo, RechteZeileOhneJahrNurDerInhaber) {
    TInfoData d = Beispiel();
    EXPECT_EQ(InfoRechteZeile(d), "© 2026 Rabenwalder Verkehrsdaten");
    // Without a year, both the "© " and the space after the year go away.
    d.RechteJahr.clear();
    EXPECT_EQ(InfoRechteZeile(d), "Rabenwalder Verkehrsdaten");
    d.Clear();
    // The joined text is empty only if Clear emptied all six fields.
    EXPECT_EQ(d.KurzName + d.LangName + d.Version + d.RechteJahr + d.RechteInhaber + d.Homepage, "");
}

TEST(UpdaterInfo, LeereVersionLaesstDasLabelLeer) {
    TInfoDialog dialog;
    TInfoData d = Beispiel();
    d.Version.clear();
    d.RechteJahr.clear();
    dialog.DatenAnzeigen(d);
    // An empty version leaves the label empty, with no "Version " prefix.
    EXPECT_EQ(InfoText(dialog.LabelVersion), "");
    EXPECT_EQ(InfoText(dialog.LabelCopyright), "Rabenwalder Verkehrsdaten");
}

TEST(UpdaterInfo, EscLaesstDieDatenUnveraendertOkUebernimmtSie) {
    TInfoData daten = Beispiel();
    {
        ModalAntworter antwort([](TModalAnfrage& a) {
            auto* d = qobject_cast<TInfoDialog*>(a.Dialog);
            // The change is made on the dialog's own copy. It reaches daten only when the box ends
            // with OK.
            d->Daten().KurzName = "geändert";
            d->show();
            QTest::keyClick(d, Qt::Key_Escape);
            return d->result();
        });
        EXPECT_FALSE(InfoDialogZeigen(nullptr, daten));
    }
    EXPECT_EQ(daten.KurzName, "Quorada-Updater");
    {
        ModalAntworter antwort([](TModalAnfrage& a) {
            auto* d = qobject_cast<TInfoDialog*>(a.Dialog);
            d->Daten().KurzName = "geändert";
            d->show();
            // Space on the focused OK button clicks it, like a keyboard user would.
            QTest::keyClick(d->ButtonOK, Qt::Key_Space);
            return d->result();
        });
        EXPECT_TRUE(InfoDialogZeigen(nullptr, daten));
    }
    EXPECT_EQ(daten.KurzName, "geändert");
}

TEST(UpdaterInfo, LinksOeffnenDieSeitenUeberDieShell) {
    TInfoDialog dialog;
    dialog.Daten().Assign(Beispiel());
    // Fills the labels from the dialog's own data, the same data the link actions read.
    dialog.DatenAnzeigen(dialog.Daten());
    dialog.show();
    ShellAntworter shell;
    QTest::mouseClick(dialog.LabelHomepage, Qt::LeftButton);
    QTest::mouseClick(dialog.LabelLibarchiveURL, Qt::LeftButton);
    ASSERT_EQ(shell.Anfragen.size(), 2u);
    EXPECT_EQ(shell.Anfragen[0].Datei, "http://www.quorada.example");
    EXPECT_EQ(shell.Anfragen[1].Datei, "http://www.libarchive.org");
    // Without a home page the link does nothing.
    dialog.Daten().Homepage.clear();
    dialog.ActionHomepageExecute();
    // The request count stays at two, so no empty address was sent to the shell.
    EXPECT_EQ(shell.Anfragen.size(), 2u);
}

// A link that no browser opens is named in a German message.
TEST(UpdaterInfo, LinkOhneBrowserWirdGemeldet) {
    TInfoDialog dialog;
    dialog.Daten().Assign(Beispiel());
    dialog.DatenAnzeigen(dialog.Daten());
    dialog.show();
    // The shell answers with the "no associated program" code, and the error box is answered with
    // OK.
    ShellAntworter shell(SE_ERR_NOASSOC);
    ModalAntworter antworter(mrOk);
    QTest::mouseClick(dialog.LabelHomepage, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // rfind at position 0 checks only the start of the message, so further text may follow the
    // address.
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Die Homepage konnte nicht geöffnet werden:\r\rhttp://www.quorada.example", 0), 0u)
        << antworter.Anfragen[0].Text;
    // The failed link leaves the box open.
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
