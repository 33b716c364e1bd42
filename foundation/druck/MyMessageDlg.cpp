#include "foundation/druck/MyMessageDlg.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

void TMyMessageDlgInfo::Reset() {
    FocusButton = mbOK;
    SpecialCharacters = nullptr;
}

int MyMessageDlg(const std::string& Text, TMeldungsArt Kind, std::uint16_t Buttons, int HelpContext,
                 TMyMessageDlgInfo* Info) {
    return MyMessageDlgPosHelp(Text, Kind, Buttons, HelpContext, -1, -1, std::string(), Info);
}

int MyMessageDlgPosHelp(const std::string& Text, TMeldungsArt Kind, std::uint16_t Buttons, int HelpContext,
                        int X, int Y, const std::string& HelpFile, TMyMessageDlgInfo* Info) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Meldung;
    anfrage.Text = Text;
    anfrage.MeldungsArt = Kind <= mdOhneSymbol ? Kind : mdOhneSymbol;
    anfrage.Knoepfe = static_cast<std::uint16_t>(Buttons & kAlleKnoepfe);
    anfrage.HilfeKontext = HelpContext;
    anfrage.X = X;
    anfrage.Y = Y;
    anfrage.HilfeDatei = HelpFile;
    if (Info) {
        anfrage.FokusKnopf = Info->FocusButton;
        anfrage.Sonderzeichen = Info->SpecialCharacters;
        anfrage.CheckBoxText = Info->CheckBoxCaption;
        anfrage.CheckBoxHaken = Info->CheckBoxChecked;
    } else if (anfrage.Knoepfe != 0) {
        // Without options the tab order stays: the first button has the focus.
        anfrage.FokusKnopf =
            static_cast<TMeldungsKnopf>(std::countr_zero(static_cast<unsigned>(anfrage.Knoepfe)));
    }
    const int ergebnis = ModalAusfuehren(anfrage);
    if (Info && !Info->CheckBoxCaption.empty()) Info->CheckBoxChecked = anfrage.CheckBoxHaken;
    return ergebnis;
}

std::string MeldungsTitel(TMeldungsArt Kind) {
    switch (Kind) {
        case mdWarnung:
            return "Warnung";
        case mdFehler:
            return "Fehler";
        case mdInformation:
            return "Informationen";
        case mdBestaetigung:
            return "Bestätigung";
        default:
            return {};
    }
}

const char* KnopfName(TMeldungsKnopf Knopf) {
    static const char* const kNamen[] = {"Yes", "No",      "OK",       "Cancel", "Abort",  "Retry", "Ignore",
                                         "All", "NoToAll", "YesToAll", "Help",   "Change", "Select"};
    return Knopf <= mbAuswaehlen ? kNamen[Knopf] : "";
}

const char* KnopfBeschriftung(TMeldungsKnopf Knopf) {
    static const char* const kTexte[] = {
        "&Ja",   "&Nein",      "OK",       "Abbrechen", "&Abbrechen", "&Wiederholen", "&Ignorieren",
        "&Alle", "&Alle Nein", "A&lle Ja", "&Hilfe",    "Ändern...",  "Auswählen..."};
    return Knopf <= mbAuswaehlen ? kTexte[Knopf] : "";
}

namespace {

bool InSet(std::uint16_t buttons, TMeldungsKnopf k) {
    return (buttons & Knopf(k)) != 0;
}

}  // namespace

int StandardKnopf(std::uint16_t Buttons) {
    if (InSet(Buttons, mbOK)) return mbOK;
    if (InSet(Buttons, mbJa)) return mbJa;
    if (InSet(Buttons, mbWiederholen)) return mbWiederholen;
    return -1;
}

int AbbruchKnopf(std::uint16_t Buttons) {
    if (InSet(Buttons, mbAbbrechen)) return mbAbbrechen;
    if (InSet(Buttons, mbNein)) return mbNein;
    if (InSet(Buttons, mbOK)) return mbOK;
    return -1;
}

int MulDivRunden(int a, int b, int c) {
    if (c == 0) return -1;  // no quotient
    const long long produkt = static_cast<long long>(a) * b;
    const long long betrag = (std::llabs(produkt) + std::llabs(static_cast<long long>(c)) / 2) /
                             std::llabs(static_cast<long long>(c));
    return static_cast<int>(((produkt < 0) != (c < 0)) ? -betrag : betrag);
}

TMyMessageMasse MyMessageMasse(int Zeichenbreite, int Zeichenhoehe) {
    TMyMessageMasse m;
    m.HM = MulDivRunden(8, Zeichenbreite, 4);
    m.VM = MulDivRunden(8, Zeichenhoehe, 8);
    m.HS = MulDivRunden(10, Zeichenbreite, 4);
    m.VS = MulDivRunden(10, Zeichenhoehe, 8);
    m.BW = MulDivRunden(50, Zeichenbreite, 4);
    m.BH = MulDivRunden(14, Zeichenhoehe, 8);
    m.BS = MulDivRunden(4, Zeichenbreite, 4);
    return m;
}

TMyMessageLayout MyMessageLayoutBerechnen(const TMyMessageMasse& Masse, int TW, int TH, TMeldungsArt Kind,
                                          std::uint16_t Buttons, int CheckBoxBreite, int CheckBoxHoehe) {
    TMyMessageLayout l;
    l.Masse = Masse;
    const auto& m = Masse;
    Buttons &= kAlleKnoepfe;

    l.MitCheckBox = CheckBoxBreite > 0;
    if (l.MitCheckBox) TW = std::max(TW, CheckBoxBreite);

    int w = TW;
    int h = TH;
    if (l.MitCheckBox) h += CheckBoxHoehe + m.VS;
    l.MitSymbol = Kind < mdOhneSymbol;
    if (l.MitSymbol) {
        w += 32 + m.HS;
        h = std::max(h, 32);
    }

    const int n = std::popcount(static_cast<unsigned>(Buttons));
    const int rw = n > 0 ? m.BW * n + m.BS * (n - 1) : 0;

    l.ClientBreite = std::max(w, rw) + 2 * m.HM;
    l.ClientHoehe = h + m.BH + m.VS + 2 * m.VM;

    if (l.MitSymbol) l.Symbol = {m.HM, m.VM, m.HM + 32, m.VM + 32};
    l.TextRect = {m.HM + w - TW, m.VM, m.HM + w, m.VM + TH};
    if (l.MitCheckBox) {
        const int top = l.TextRect.Bottom + m.VS;
        l.CheckBox = {l.TextRect.Left, top, l.TextRect.Left + CheckBoxBreite, top + CheckBoxHoehe};
    }

    int x = (l.ClientBreite - rw) / 2;
    const int y = h + m.VM + m.VS;
    for (int k = mbJa; k <= mbAuswaehlen; ++k) {
        if (!(Buttons & (1u << k))) continue;
        l.Knoepfe.push_back({static_cast<TMeldungsKnopf>(k), {x, y, x + m.BW, y + m.BH}});
        x += m.BW + m.BS;
    }
    return l;
}
