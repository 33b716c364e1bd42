/*
 * Implements the fare data of a journey: clearing, copying and presence tests for the single fare
 * and the two advice parts, the identity sums the advice parts compute as print objects, and their
 * printing. TTarifDaten hands each of Clear, Assign and Vorhanden on to its three parts. Printing
 * an advice runs KopfDrucken, then its lines, then the closing rule. The season-ticket lines come
 * from DruckZeilen, which draws on Geltungsbereiche.
 */
#include "planner/fahrt/TarifDaten.h"

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

// Room the heading of an advice needs on the page, in lines.
constexpr int kMindestZeilen = 9;

// Identities are sums that wrap at 32 bits.
std::uint32_t Wort(std::int64_t wert) {
    // The cast keeps the low 32 bits, so a sum computed in 64 bits wraps instead of overflowing;
    // 2^32 + 5 becomes 5.
    return static_cast<std::uint32_t>(wert);
}

// Adds, for every combination a and every zone z at position b in it, 3 z + a b.
std::uint32_t KombinationenKennung(std::uint32_t id, const TTarifzonenKombinationen& kombinationen) {
    for (int a = 0; a < kombinationen.Count(); ++a) {
        const TTarifzonenKombination& k = *kombinationen.Items(a);
        // Example: a list whose only combination (a = 0) holds zones 5 and 7 adds 3·5 + 0 + 3·7 +
        // 0 = 36. The a·b term makes the same zone count differently in a later combination or
        // position.
        for (int b = 0; b < k.Count(); ++b) id += Wort(3 * static_cast<std::int64_t>(k.Get(b))) + Wort(a * b);
    }
    return id;
}

// Heading of an advice: a new page when fewer than nine lines are left, then the title in bold.
void KopfDrucken(TPrintData& d, const std::string& titel) {
    d.CurCanvas->SetTextAlign(TA_BASELINE);
    // With a line height of 12, nine lines need 108, so a page with only 100 left below Y moves
    // the heading to a new page instead of starting it near the foot.
    if (d.FrameBottom - d.Y < kMindestZeilen * d.LineHeight) d.NewPage();
    TEnhCanvas& c = *d.CurCanvas;
    c.SetFont(d.Druckschrift(), fsBold, 10);
    c.TextOut(d.X, d.Y, titel);
    d.NewLine();
    // Back to regular style after the title's line, so the lines printed below the heading are not
    // bold.
    d.CurCanvas->Font().Style = 0;
}

}  // namespace

// ---- single fare ----

void TEinzelTarifDaten::Clear() {
    PreisEUR = 0.0;
    Tasten.clear();
    Meldung.clear();
    QDPreisstufen.clear();
    Preisbereich = 0;
}

void TEinzelTarifDaten::Assign(const TEinzelTarifDaten* quelle) {
    if (!quelle) {
        Clear();
        return;
    }
    PreisEUR = quelle->PreisEUR;
    Tasten = quelle->Tasten;
    Meldung = quelle->Meldung;
    QDPreisstufen = quelle->QDPreisstufen;
    Preisbereich = quelle->Preisbereich;
}

bool TEinzelTarifDaten::Vorhanden() const {
    // A message alone counts as present, so a failure text set by TarifZustandSetzen also marks
    // the fare as found.
    return PreisEUR > 0 || !Meldung.empty();
}

// ---- season-ticket advice ----

void TZeitTarifDaten::Clear() {
    Meldung.clear();
    TarifzonenAnzahl = 0;
    TarifzonenKombinationen.Clear();
    Zuschlagpflichtig = false;
    InCCSperrzeit = false;
    InFFSperrzeit = false;
}

void TZeitTarifDaten::Assign(const TZeitTarifDaten* quelle) {
    if (!quelle) {
        Clear();
        return;
    }
    // Assigning an object to itself returns early, before the combinations would be assigned from
    // themselves.
    if (quelle == this) return;
    Meldung = quelle->Meldung;
    TarifzonenAnzahl = quelle->TarifzonenAnzahl;
    TarifzonenKombinationen.Assign(&quelle->TarifzonenKombinationen);
    Zuschlagpflichtig = quelle->Zuschlagpflichtig;
    InCCSperrzeit = quelle->InCCSperrzeit;
    InFFSperrzeit = quelle->InFFSperrzeit;
}

bool TZeitTarifDaten::Vorhanden() const {
    return TarifzonenAnzahl != 0 || !Meldung.empty();
}

std::vector<std::string> TZeitTarifDaten::Geltungsbereiche() const {
    std::vector<std::string> texte;
    std::vector<QString> vergleich;
    for (int i = 0; i < TarifzonenKombinationen.Count(); ++i) {
        std::string text = TarifzonenKombinationen.Items(i)->GeltungsbereichText();
        // Each text is compared as a QString so that Qt's case-insensitive compare applies, while
        // the list keeps the original text. Example: "zone a" after "Zone A" is dropped and the
        // first spelling stays.
        const QString q = AnsiZuQString(text);
        bool schonDa = false;
        for (const QString& v : vergleich)
            if (v.compare(q, Qt::CaseInsensitive) == 0) schonDa = true;
        if (schonDa) continue;
        vergleich.push_back(q);
        texte.push_back(std::move(text));
    }
    return texte;
}

void TZeitTarifDaten::KennungBerechnen() {
    // Example: no message, zone code 2 and one combination with zones 5 and 7 give 0 + 42 + 2 +
    // 101 = 145, then 145 + 36 = 181. The three flags do not enter the sum.
    std::uint32_t id = Wort(static_cast<std::int64_t>(Meldung.size()) + 21 * TarifzonenAnzahl +
                            2 * static_cast<std::int64_t>(TarifzonenKombinationen.Count()) + 101);
    id = KombinationenKennung(id, TarifzonenKombinationen);
    // The wrapped unsigned sum is stored as a signed 32-bit value.
    Kennung = static_cast<std::int32_t>(id);
}

std::vector<std::string> TZeitTarifDaten::DruckZeilen() const {
    std::vector<std::string> bereiche = Geltungsbereiche();
    std::vector<std::string> zeilen{
        "Für die Verbindung, zu der diese Zeitkartenauskunft gehört, benötigen Sie eine",
        bereiche.size() == 1 ? "Zeitkarte, die folgenden örtlichen Geltungsbereich einschließt:"
                             : "Zeitkarte, die einen der folgenden örtlichen Geltungsbereiche einschließt:"};
    for (std::string& bereich : bereiche) zeilen.push_back(std::move(bereich));
    return zeilen;
}

void TZeitTarifDaten::Drucken(TPrintData& d, bool istLetztes) {
    KopfDrucken(d, "Zeitkartenauskunft");
    for (const std::string& zeile : DruckZeilen()) {
        d.CurCanvas->TextOut(d.X, d.Y, zeile);
        d.NewLine();
    }
    d.AbschlussLinie(istLetztes);
}

// ---- pupil-ticket advice ----

void TSchulerTarifDaten::Clear() {
    Meldung.clear();
    SchulerkartenArt = 0;
    TarifzonenKombinationen.Clear();
    Kreise.Clear();
    Zuschlagpflichtig = false;
}

void TSchulerTarifDaten::Assign(const TSchulerTarifDaten* quelle) {
    if (!quelle) {
        Clear();
        return;
    }
    if (quelle == this) return;
    Meldung = quelle->Meldung;
    SchulerkartenArt = quelle->SchulerkartenArt;
    TarifzonenKombinationen.Assign(&quelle->TarifzonenKombinationen);
    Kreise = quelle->Kreise;
    Zuschlagpflichtig = quelle->Zuschlagpflichtig;
}

bool TSchulerTarifDaten::Vorhanden() const {
    return SchulerkartenArt != 0 || !Meldung.empty();
}

void TSchulerTarifDaten::KennungBerechnen() {
    // Example: empty message, kind 1, districts 3 and 4, no combinations: 0 + 17 + 2 + 0 + 124 =
    // 143. The district loop then adds 3·5 + 4·6 = 39, giving 182.
    std::uint32_t id = Wort(static_cast<std::int64_t>(Meldung.size()) + 17 * SchulerkartenArt +
                            Kreise.Count() + 3 * static_cast<std::int64_t>(TarifzonenKombinationen.Count()) +
                            124);
    for (int i = 0; i < Kreise.Count(); ++i) id += Wort(static_cast<std::int64_t>(Kreise.Get(i)) * (i + 5));
    id = KombinationenKennung(id, TarifzonenKombinationen);
    Kennung = static_cast<std::int32_t>(id);
}

void TSchulerTarifDaten::Drucken(TPrintData& d, bool istLetztes) {
    KopfDrucken(d, "Schülerkartenauskunft");
    MyMessageDlg("Schülerkartenauskunft.Print noch nicht implementiert.", mdInformation, Knopf(mbOK), 0);
    d.AbschlussLinie(istLetztes);
}

// ---- the whole ----

void TTarifDaten::Clear() {
    EinzelTarifDaten.Clear();
    ZeitTarifDaten.Clear();
    SchulerTarifDaten.Clear();
}

void TTarifDaten::Assign(const TTarifDaten* quelle) {
    if (!quelle) {
        Clear();
        return;
    }
    // Each part's Assign takes the matching part of the source. The two advice parts return early
    // when the source is the object itself.
    EinzelTarifDaten.Assign(&quelle->EinzelTarifDaten);
    ZeitTarifDaten.Assign(&quelle->ZeitTarifDaten);
    SchulerTarifDaten.Assign(&quelle->SchulerTarifDaten);
}

bool TTarifDaten::Vorhanden() const {
    // Stops at the first part that is present, in the order single fare, season ticket, pupil
    // ticket.
    return EinzelTarifDaten.Vorhanden() || ZeitTarifDaten.Vorhanden() || SchulerTarifDaten.Vorhanden();
}

std::string EinzelkartenZeile(const TEinzelTarifDaten& e) {
    constexpr int waehrungSymbol = 244;
    // With QDPreisstufen empty nothing follows the currency symbol; otherwise ", " and that text
    // are appended.
    return "Einzelkarte: " + GleitkommaZuText(e.PreisEUR, 2, true) + " " + SonderzeichenText(waehrungSymbol) +
           (e.QDPreisstufen.empty() ? std::string() : ", " + e.QDPreisstufen);
}
