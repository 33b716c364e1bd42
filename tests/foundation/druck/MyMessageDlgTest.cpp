// The message box as logic sees it: the request that goes through the seam, the check-box state that
// comes back, and the geometry of the box.
#include <gtest/gtest.h>

#include "foundation/druck/MyMessageDlg.h"
#include "tests/common/MeldungsKnoepfe.h"
#include "tests/common/ModalAntworter.h"

TEST(MyMessageDlg, FuelltDieAnfrageUndLiefertDasErgebnis) {
    // The responder answers every request with mrNo and records each one in Anfragen, and the box
    // returns that answer unchanged.
    ModalAntworter antworter(mrNo);
    const int r =
        MyMessageDlg("Soll #BBBalles#bbb gelöscht werden?", mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 123);
    EXPECT_EQ(r, mrNo);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.Art, TModalArt::Meldung);
    EXPECT_EQ(a.Text, "Soll #BBBalles#bbb gelöscht werden?");
    EXPECT_EQ(a.MeldungsArt, mdBestaetigung);
    // The Yes bit is 1 and the No bit is 2, so the set Yes and No arrives as 3.
    EXPECT_EQ(a.Knoepfe, 3);
    EXPECT_EQ(a.HilfeKontext, 123);
    // With no position given, the request carries -1 for both X and Y.
    EXPECT_EQ(a.X, -1);
    EXPECT_EQ(a.Y, -1);
    EXPECT_EQ(a.FokusKnopf, mbJa);  // without options the first button keeps the focus
    EXPECT_TRUE(a.CheckBoxText.empty());
    EXPECT_EQ(a.Sonderzeichen, nullptr);
    EXPECT_TRUE(a.HilfeDatei.empty());
}

TEST(MyMessageDlg, PositionHilfedateiUndNurDreizehnKnopfBits) {
    ModalAntworter antworter(mrOk);
    MyMessageDlgPosHelp("Text", mdFehler, 0xFFFF, 7, 100, 200, "HILFE\\extra.chm");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.X, 100);
    EXPECT_EQ(a.Y, 200);
    EXPECT_EQ(a.HilfeDatei, "HILFE\\extra.chm");
    // Only the low 13 button bits pass through, so 0xFFFF arrives as 0x1FFF.
    EXPECT_EQ(a.Knoepfe, 0x1FFF);
    EXPECT_EQ(a.MeldungsArt, mdFehler);
}

TEST(MyMessageDlg, CheckBoxZustandKommtZurueck) {
    // This callback responder checks the request as it arrives, then ticks the box and answers
    // Yes, and the tick is copied back into info.
    ModalAntworter antworter([](TModalAnfrage& a) {
        EXPECT_EQ(a.CheckBoxText, "Diesen Hinweis nicht mehr zeigen");
        EXPECT_FALSE(a.CheckBoxHaken);
        EXPECT_EQ(a.FokusKnopf, mbNein);
        a.CheckBoxHaken = true;
        return static_cast<int>(mrYes);
    });
    TMyMessageDlgInfo info;
    info.FocusButton = mbNein;
    info.CheckBoxCaption = "Diesen Hinweis nicht mehr zeigen";
    EXPECT_EQ(MyMessageDlg("Weiter?", mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0, &info), mrYes);
    EXPECT_TRUE(info.CheckBoxChecked);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
}

TEST(MyMessageDlg, CheckBoxStartetMitDemHakenDesAufrufersUndGibtDenEndzustand) {
    // All four start and end combinations are run: the box opens with the caller's tick and hands
    // back whatever state it ends in.
    for (bool vorher : {false, true})
        for (bool nachher : {false, true}) {
            ModalAntworter antworter([&](TModalAnfrage& a) {
                EXPECT_EQ(a.CheckBoxHaken, vorher);
                a.CheckBoxHaken = nachher;
                return static_cast<int>(mrOk);
            });
            TMyMessageDlgInfo info;
            info.CheckBoxCaption = "Weitere Fehler nicht anzeigen";
            info.CheckBoxChecked = vorher;
            EXPECT_EQ(MyMessageDlg("Fehler", mdFehler, Knopf(mbOK), 0, &info), mrOk);
            EXPECT_EQ(info.CheckBoxChecked, nachher) << vorher;
        }
}

TEST(MyMessageDlg, OhneCheckBoxBleibtDerHakenUnberuehrt) {
    // With no caption there is no check box, so the false written by the responder must not reach
    // info.
    ModalAntworter antworter([](TModalAnfrage& a) {
        a.CheckBoxHaken = false;
        return static_cast<int>(mrOk);
    });
    TMyMessageDlgInfo info;
    info.CheckBoxChecked = true;
    MyMessageDlg("Text", mdInformation, Knopf(mbOK), 0, &info);
    EXPECT_TRUE(info.CheckBoxChecked);
}

TEST(MyMessageDlg, ResetSetztNurFokusUndSonderzeichen) {
    TMyMessageDlgInfo info;
    EXPECT_EQ(info.FocusButton, mbOK);
    EXPECT_EQ(info.SpecialCharacters, nullptr);
    EXPECT_FALSE(info.CheckBoxChecked);
    info.FocusButton = mbAbbrechen;
    // Any non-null address serves here, because the test only compares this pointer with nullptr.
    info.SpecialCharacters = reinterpret_cast<TSpecialCharacters*>(&info);
    info.CheckBoxCaption = "Weitere Fehler nicht anzeigen";
    info.CheckBoxChecked = true;
    // Reset restores the focus button and the special characters, but the caption and the tick
    // survive it.
    info.Reset();
    EXPECT_EQ(info.FocusButton, mbOK);
    EXPECT_EQ(info.SpecialCharacters, nullptr);
    EXPECT_EQ(info.CheckBoxCaption, "Weitere Fehler nicht anzeigen");
    EXPECT_TRUE(info.CheckBoxChecked);
}

TEST(MyMessageDlg, KnopfTabelle) {
    // ErwarteteKnoepfe lists the name, caption and modal result expected for each button.
    for (const TErwarteterKnopf& f : ErwarteteKnoepfe) {
        EXPECT_STREQ(KnopfName(f.Knopf), f.Name);
        EXPECT_STREQ(KnopfBeschriftung(f.Knopf), f.Text);
        EXPECT_EQ(KnopfErgebnis(f.Knopf), f.Ergebnis) << f.Name;
    }
    EXPECT_EQ(MeldungsTitel(mdWarnung), "Warnung");
    EXPECT_EQ(MeldungsTitel(mdFehler), "Fehler");
    EXPECT_EQ(MeldungsTitel(mdInformation), "Informationen");
    EXPECT_EQ(MeldungsTitel(mdBestaetigung), "Bestätigung");
    // A box without an icon has an empty title.
    EXPECT_EQ(MeldungsTitel(mdOhneSymbol), "");
}

TEST(MyMessageDlg, StandardUndAbbruchKnopfJeSatz) {
    struct Fall {
        std::uint16_t Satz;
        int Standard;
        int Abbruch;
    };
    // The bit values are Yes 1, No 2, OK 4, Cancel 8, Abort 16, Retry 32, Ignore 64, Change 2048
    // and Select 4096, so 80 is Abort plus Ignore, for example.
    const Fall faelle[] = {
        {4, mbOK, mbOK},                   // OK
        {12, mbOK, mbAbbrechen},           // OK, Cancel
        {3, mbJa, mbNein},                 // Yes, No
        {11, mbJa, mbAbbrechen},           // Yes, No, Cancel
        {80, -1, -1},                      // Abort, Ignore
        {72, -1, mbAbbrechen},             // Cancel, Ignore
        {40, mbWiederholen, mbAbbrechen},  // Cancel, Retry
        {96, mbWiederholen, -1},           // Retry, Ignore
        {104, mbWiederholen, mbAbbrechen}, // Cancel, Retry, Ignore
        {76, mbOK, mbAbbrechen},           // OK, Cancel, Ignore
        {2060, mbOK, mbAbbrechen},         // OK, Cancel, Change
        {4108, mbOK, mbAbbrechen},         // OK, Cancel, Select
        {2, -1, mbNein},                   // No alone: no default, No cancels
        {1, mbJa, -1},                     // Yes alone
        {0, -1, -1},
    };
    // -1 means no such button: neither Abort nor Ignore ever becomes the default or the cancel
    // button in these sets.
    for (const Fall& f : faelle) {
        EXPECT_EQ(StandardKnopf(f.Satz), f.Standard) << f.Satz;
        EXPECT_EQ(AbbruchKnopf(f.Satz), f.Abbruch) << f.Satz;
    }
}

TEST(MyMessageDlgLayout, MasseAusZeichenbreiteUndHoehe) {
    // For a character width of 6, HS = 10 * 6 / 4 = 15.
    const TMyMessageMasse m = MyMessageMasse(6, 13);
    EXPECT_EQ(m.HM, 12);
    EXPECT_EQ(m.VM, 13);
    EXPECT_EQ(m.HS, 15);
    EXPECT_EQ(m.VS, 16);
    EXPECT_EQ(m.BW, 75);
    EXPECT_EQ(m.BH, 23);
    EXPECT_EQ(m.BS, 6);
    // MulDiv rounds halves away from zero: 10 * 5 / 4 = 12.5 gives 13
    EXPECT_EQ(MyMessageMasse(5, 12).HS, 13);
    // -10 * 5 / 4 = -12.5 rounds away from zero to -13, and 7 * 3 / 2 = 10.5 rounds to 11.
    EXPECT_EQ(MulDivRunden(-10, 5, 4), -13);
    EXPECT_EQ(MulDivRunden(7, 3, 2), 11);
}

TEST(MyMessageDlgLayout, KurzerTextUnterSymbol) {
    const TMyMessageMasse m = MyMessageMasse(6, 13);
    // The 32 pixel icon sits at HM, VM, and the text starts at 12 + 32 + 15 = 59. The width is 100
    // + 32 + 15 + 2 * 12 = 171, the height is max(13, 32) + 23 + 16 + 2 * 13 = 97, and the button
    // is centred at (171 - 75) / 2 = 48.
    const auto l = MyMessageLayoutBerechnen(m, 100, 13, mdInformation, Knopf(mbOK), 0, 0);
    EXPECT_TRUE(l.MitSymbol);
    EXPECT_EQ(l.Symbol, (TRect{12, 13, 44, 45}));
    EXPECT_EQ(l.TextRect, (TRect{12 + 32 + 15, 13, 12 + 32 + 15 + 100, 26}));
    // the icon makes the block 32 high: the buttons start at VM + 32 + VS
    ASSERT_EQ(l.Knoepfe.size(), 1u);
    EXPECT_EQ(l.Knoepfe[0].Rechteck.Top, 13 + 32 + 16);
    EXPECT_EQ(l.ClientBreite, 100 + 32 + 15 + 24);
    EXPECT_EQ(l.ClientHoehe, 32 + 23 + 16 + 26);
    EXPECT_EQ(l.Knoepfe[0].Rechteck.Left, (l.ClientBreite - 75) / 2);
    EXPECT_EQ(l.Knoepfe[0].Rechteck.Width(), 75);
    EXPECT_EQ(l.Knoepfe[0].Rechteck.Height(), 23);
}

TEST(MyMessageDlgLayout, OhneSymbolBeginntDerTextAmRand) {
    // Without an icon the block is only as high as the 13 pixels of text, so the buttons start at
    // 13 + 13 + 16.
    const auto l = MyMessageLayoutBerechnen(MyMessageMasse(6, 13), 100, 13, mdOhneSymbol, Knopf(mbOK), 0, 0);
    EXPECT_FALSE(l.MitSymbol);
    EXPECT_EQ(l.TextRect, (TRect{12, 13, 112, 26}));
    EXPECT_EQ(l.Knoepfe[0].Rechteck.Top, 13 + 13 + 16);
}

TEST(MyMessageDlgLayout, KnopfreiheInBitfolgeUndBreiteReihe) {
    const TMyMessageMasse m = MyMessageMasse(6, 13);
    const std::uint16_t satz = Knopf(mbAuswaehlen) | Knopf(mbOK) | Knopf(mbAbbrechen);  // 4108
    // Buttons are laid out by ascending bit value (OK 4, Cancel 8, Select 4096), not in the order
    // they are written. Each button starts 75 + 6 = 81 after the previous one, beginning at HM.
    const auto l = MyMessageLayoutBerechnen(m, 50, 13, mdBestaetigung, satz, 0, 0);
    ASSERT_EQ(l.Knoepfe.size(), 3u);
    EXPECT_EQ(l.Knoepfe[0].Knopf, mbOK);
    EXPECT_EQ(l.Knoepfe[1].Knopf, mbAbbrechen);
    EXPECT_EQ(l.Knoepfe[2].Knopf, mbAuswaehlen);
    // the row (3 * 75 + 2 * 6 = 237) is wider than the block (50 + 47): it sets the width
    EXPECT_EQ(l.ClientBreite, 237 + 24);
    EXPECT_EQ(l.Knoepfe[0].Rechteck.Left, 12);
    EXPECT_EQ(l.Knoepfe[1].Rechteck.Left, 12 + 81);
    EXPECT_EQ(l.Knoepfe[2].Rechteck.Right, 12 + 237);
}

TEST(MyMessageDlgLayout, LeererKnopfsatz) {
    // An empty set still reserves BH for the row, and the 39 pixel text, taller than the icon,
    // sets the block height.
    const auto l = MyMessageLayoutBerechnen(MyMessageMasse(6, 13), 300, 39, mdWarnung, 0, 0, 0);
    EXPECT_TRUE(l.Knoepfe.empty());
    EXPECT_EQ(l.ClientBreite, 300 + 32 + 15 + 24);
    EXPECT_EQ(l.ClientHoehe, 39 + 23 + 16 + 26);
}

TEST(MyMessageDlgLayout, BreiteCheckBoxVerbreitertDieTextspalte) {
    const TMyMessageMasse m = MyMessageMasse(6, 13);
    // The 200 wide check box widens the text column from 80 to 200. It sits VS below the 26 pixel
    // text at the text's left edge of 59, so the block is 26 + 16 + 17 high.
    const auto l = MyMessageLayoutBerechnen(m, 80, 26, mdWarnung, Knopf(mbOK), 200, 17);
    ASSERT_TRUE(l.MitCheckBox);
    EXPECT_EQ(l.TextRect, (TRect{12 + 47, 13, 12 + 47 + 200, 13 + 26}));
    EXPECT_EQ(l.CheckBox, (TRect{59, 39 + 16, 59 + 200, 39 + 16 + 17}));
    EXPECT_EQ(l.ClientBreite, 200 + 47 + 24);
    // the block holds text, spacing and check box
    EXPECT_EQ(l.Knoepfe[0].Rechteck.Top, 13 + (26 + 17 + 16) + 16);
}
