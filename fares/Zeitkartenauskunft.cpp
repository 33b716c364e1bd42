/*
 * Builds the season-ticket answer for a connection and its entry in the print tray. Ausfuellen
 * empties the state with Leeren, then gathers zone lines with their rings, distinct validity
 * areas, the supplement column and the validity codes from the zone combinations. For each base
 * key it then adds the first ticket the fare period prices, adds pupils' tickets when they are
 * requested, and switches headings to the singular for single entries. The text methods join the
 * gathered lines with "\r\n" for display. The print list prints ticket names with right-aligned
 * prices under a heading and a note.
 */
#include "fares/Zeitkartenauskunft.h"

#include <algorithm>
#include <array>

#include "fares/TarifzonenKombination.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/tarif/Preisstufen.h"

namespace {

// A base key of the season tickets with its SchnellBus supplements for routes of 1 to 3 rings (column 98)
// and for the others (column 99); 0 means no supplement.
struct TZeitkartenBasis {
    int Basis;
    int Zuschlag98;
    int Zuschlag99;
    bool NurBisPeriode6;
};

// Table order is the order of the ticket rows in the answer.
constexpr std::array<TZeitkartenBasis, 12> kZeitkartenBasen{{
    {700, 798, 799, false},
    {100, 198, 199, false},
    {1100, 1198, 1199, false},
    {600, 0, 0, false},
    {1600, 0, 0, false},
    {400, 198, 199, false},
    {1400, 1198, 1199, false},
    {500, 598, 599, false},
    {1500, 1598, 1599, false},
    {800, 0, 0, false},
    {900, 198, 199, true},
    {1900, 1198, 1199, true},
}};

// Each pupils' base is tried only with the pupils' code, never with the validity codes.
constexpr std::array<TZeitkartenBasis, 4> kSchuelerBasen{{
    {200, 198, 199, false},
    {1200, 1198, 1199, false},
    {300, 198, 199, false},
    {1300, 1198, 1199, false},
}};

// Any column other than 98 selects Zuschlag99.
int ZuschlagDerSpalte(const TZeitkartenBasis& b, int spalte) {
    return spalte == 98 ? b.Zuschlag98 : b.Zuschlag99;
}

// Every line, the last one included, ends in "\r\n".
std::string ZeilenText(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

}  // namespace

std::string TZeitkartenZeile::PreisText() const {
    return GleitkommaZuText2(Preis);
}

void TZeitkartenauskunft::Leeren() {
    Tarifzonen.clear();
    Geltungsbereiche.clear();
    // Column 99 is the default until ZonenErfassen picks one from the rings.
    ZuschlagSpalte = 99;
    Codes.Clear();
    Fahrkarten.clear();
    TeilzeitSperrzeit.clear();
    KreisText.clear();
    KreisFreigegeben = false;
    GeltungsbereichKopf1 =
        "Für die angezeigte Verbindung benötigen Sie eine Zeitkarte, die einen der folgenden";
    GeltungsbereichKopf2 = "örtlichen Geltungsbereiche einschließt:";
    TarifzonenKopf1 = "Die Verbindung führt durch folgende Tarifzonen. Auf einigen Abschnitten kann";
    TarifzonenKopf2 = "zwischen zwei Zonen gewählt werden, so dass es mehrere Möglichkeiten gibt:";
}

void TZeitkartenauskunft::ZeileHinzufuegen(const TFahrpreise& preise, int periode, int schluessel,
                                           int zuschlag, bool zuschlagpflichtig) {
    // A ticket missing from the period adds no row.
    const TQDSFahrpreis* karte = preise.Find(std::to_string(schluessel), periode);
    if (!karte) return;
    TZeitkartenZeile zeile{karte->NAME, karte->PREIS};
    // The supplement needs both the flag and a non-zero key; a missing supplement row leaves the
    // ticket unsupplemented. Example: "X" at 50 plus supplement "Y" at 10 becomes "X (inkl. Y)" at
    // 60.
    if (zuschlagpflichtig && zuschlag != 0) {
        if (const TQDSFahrpreis* z = preise.Find(std::to_string(zuschlag), periode)) {
            zeile.Name += " (inkl. " + z->NAME + ")";
            zeile.Preis += z->PREIS;
        }
    }
    Fahrkarten.push_back(std::move(zeile));
}

namespace {

// A combination's zones with its rings: " 101 102 (2 Ringe: A B)".
std::string ZonenZeile(const TTarifzonenKombination& k, int& ringAnzahl) {
    std::string zonen;
    for (int z = 0; z < k.Count(); ++z) zonen += " " + TarifzoneText(k.Get(z));
    TMyStringList ringe;
    // Tarifringe both returns the ring count, which drives the supplement column, and fills the
    // ring letters.
    ringAnzahl = k.Tarifringe(&ringe);
    std::string buchstaben;
    for (int j = 0; j < ringe.Count(); ++j) buchstaben += (j > 0 ? " " : "") + ringe.Get(j);
    return zonen + " (" + std::to_string(ringAnzahl) + (ringAnzahl == 1 ? " Ring: " : " Ringe: ") +
           buchstaben + ")";
}

// The validity-area codes in the order a base key tries them: ascending, except that before fare period 1
// the bases 400 and 1400 try code 5 where code 4 stands and 4 where 5 stands.
std::vector<int> CodeFolge(const TZeitkartenBasis& b, std::vector<int> folge, int tarifperiode) {
    // The swap needs both 4 and 5 in the list. Example: for base 400 before period 1, the order
    // [2, 4, 5, 7] becomes [2, 5, 4, 7].
    if (tarifperiode < 1 && (b.Basis == 400 || b.Basis == 1400)) {
        const auto vier = std::find(folge.begin(), folge.end(), 4);
        const auto fuenf = std::find(folge.begin(), folge.end(), 5);
        if (vier != folge.end() && fuenf != folge.end()) std::iter_swap(vier, fuenf);
    }
    return folge;
}

}  // namespace

// 1. Zones with their rings, validity areas, and the supplement column from the fewest rings.
void TZeitkartenauskunft::ZonenErfassen(const TTarifzonenKombinationen& kombinationen) {
    // With no combinations the value stays 1000 and RingAnzahlKlasse decides the column from it.
    int wenigsteRinge = 1000;
    for (int i = 0; i < kombinationen.Count(); ++i) {
        const TTarifzonenKombination& k = *kombinationen.Items(i);
        int r = 0;
        Tarifzonen.push_back(ZonenZeile(k, r));
        const std::string bereich = k.GeltungsbereichText();
        // Areas are kept once each, in order of first appearance.
        if (std::find(Geltungsbereiche.begin(), Geltungsbereiche.end(), bereich) == Geltungsbereiche.end())
            Geltungsbereiche.push_back(bereich);
        wenigsteRinge = std::min(wenigsteRinge, r);
    }
    // The fewest rings over all combinations decide; anything RingAnzahlKlasse does not class as
    // 98 gives column 99.
    ZuschlagSpalte = RingAnzahlKlasse(wenigsteRinge) == 98 ? 98 : 99;
    // 2. Every validity-area code that covers a combination, each once.
    for (int i = 0; i < kombinationen.Count(); ++i) {
        TIntegerList arten;
        kombinationen.Items(i)->Zeitkartenarten(arten);
        for (int j = 0; j < arten.Count(); ++j) Codes.AddUnique(arten.Get(j));
    }
}

// 4. Per base key the first code (ascending) whose ticket the period has; the part-time tickets not during
// their blocked hours, which the row then names.
void TZeitkartenauskunft::ZeitkartenSuchen(const TZeitkartenEingabe& zeit, const TFahrpreise& preise,
                                           int tarifperiode) {
    std::vector<int> sortiert;
    for (int i = 0; i < Codes.Count(); ++i) sortiert.push_back(Codes.Get(i));
    // Sorting makes the first hit the smallest code that has a ticket.
    std::sort(sortiert.begin(), sortiert.end());
    for (const TZeitkartenBasis& b : kZeitkartenBasen) {
        if (b.NurBisPeriode6 && tarifperiode > 6) continue;
        for (const int code : CodeFolge(b, sortiert, tarifperiode)) {
            const int schluessel = b.Basis + ZeitkartenTarifSchluessel(code, tarifperiode);
            // Codes without a priced key are passed over for the next one.
            if (preise.IndexOf(std::to_string(schluessel), tarifperiode) < 0) continue;
            // During the blocked hours every code of the part-time bases is skipped, so they add
            // no row, only the note.
            if ((b.Basis == 600 || b.Basis == 1600) && zeit.InTeilzeitSperrzeit) {
                TeilzeitSperrzeit = SperrzeitText;
                continue;
            }
            ZeileHinzufuegen(preise, tarifperiode, schluessel, ZuschlagDerSpalte(b, ZuschlagSpalte),
                             zeit.Zuschlagpflichtig);
            // Only one row per base key.
            break;
        }
    }
}

// 5. The pupils' tickets of the pupils' code, and the districts of a district ticket.
void TZeitkartenauskunft::SchuelerkartenHinzufuegen(const TSchuelerkartenEingabe& schuler,
                                                    const TFahrpreise& preise, int tarifperiode) {
    // Keys missing from the period drop out in ZeileHinzufuegen.
    for (const TZeitkartenBasis& b : kSchuelerBasen) {
        const int schluessel =
            b.Basis + SchuelerkartenTarifSchluessel(schuler.SchuelerkartenCode, tarifperiode);
        ZeileHinzufuegen(preise, tarifperiode, schluessel, ZuschlagDerSpalte(b, ZuschlagSpalte),
                         schuler.Zuschlagpflichtig);
    }
    // Districts are listed and shown only for pupils' code 3.
    if (schuler.SchuelerkartenCode != 3) return;
    KreisFreigegeben = true;
    for (int i = 0; i < schuler.Kreise.Count(); ++i)
        KreisText += (i > 0 ? " oder " : "") + KreisName(schuler.Kreise.Get(i));
}

void TZeitkartenauskunft::Ausfuellen(const TZeitkartenEingabe& zeit, const TSchuelerkartenEingabe& schuler,
                                     const TFahrpreise& preise, int tarifperiode) {
    // Clearing first keeps repeated calls from piling up rows; without combinations the answer
    // stays empty with plural headings.
    Leeren();
    if (!zeit.Kombinationen) return;
    ZonenErfassen(*zeit.Kombinationen);
    ZeitkartenSuchen(zeit, preise, tarifperiode);
    // Pupils' rows come after all season-ticket rows.
    if (schuler.Vorhanden) SchuelerkartenHinzufuegen(schuler, preise, tarifperiode);

    // 6. Singular headings for a single line.
    if (Geltungsbereiche.size() == 1) {
        GeltungsbereichKopf1 =
            "Für die angezeigte Verbindung benötigen Sie eine Zeitkarte, die den folgenden";
        GeltungsbereichKopf2 = "örtlichen Geltungsbereich einschließt:";
    }
    // With one zone line the second heading is emptied, yet TarifzonenText still emits it as a
    // blank line.
    if (Tarifzonen.size() == 1) {
        TarifzonenKopf1 = "Die Verbindung führt durch folgende Tarifzonen:";
        TarifzonenKopf2.clear();
    }
}

std::string TZeitkartenauskunft::GeltungsbereichText() const {
    // Two headings, a blank line, then the areas.
    std::vector<std::string> z{GeltungsbereichKopf1, GeltungsbereichKopf2, ""};
    z.insert(z.end(), Geltungsbereiche.begin(), Geltungsbereiche.end());
    return ZeilenText(z);
}

std::string TZeitkartenauskunft::FahrkartenText() const {
    std::vector<std::string> z{"Folgende Fahrkarten wären zum Beispiel für diese Verbindung geeignet:", ""};
    // Only rows that hold a ticket: no ticket found gives no ticket lines.
    for (const TZeitkartenZeile& f : Fahrkarten) z.push_back(f.Name + ": " + f.PreisText() + " EUR");
    // A blank line always follows the tickets; of the notes after it only non-empty ones appear.
    z.emplace_back();
    for (const std::string& s :
         {TeilzeitSperrzeit, std::string(TarifzonenLegende), std::string(VarnholmABLegende)})
        if (!s.empty()) z.push_back(s);
    return ZeilenText(z);
}

std::string TZeitkartenauskunft::TarifzonenText() const {
    std::vector<std::string> z{TarifzonenKopf1, TarifzonenKopf2, ""};
    z.insert(z.end(), Tarifzonen.begin(), Tarifzonen.end());
    // The district line appears only after SchuelerkartenHinzufuegen has seen code 3.
    if (KreisFreigegeben) {
        z.emplace_back();
        std::string kreis = KreisBeschriftung;
        kreis += ' ';
        kreis += KreisText;
        z.push_back(std::move(kreis));
    }
    return ZeilenText(z);
}

// ---- the ticket list in the print tray ----

void TZeitkartenDruckListe::KennungBerechnen() {
    // Five per ticket plus 426, then for each name three times its length plus its index. Example:
    // names "Abc" and "De" give 436 + 9 + 7 = 452.
    std::int64_t k = 5 * static_cast<std::int64_t>(Fahrkarten.size()) + 426;
    for (std::size_t i = 0; i < Fahrkarten.size(); ++i)
        k += 3 * static_cast<std::int64_t>(Fahrkarten[i].size()) + static_cast<std::int64_t>(i);
    Kennung = static_cast<std::int32_t>(k);
}

void TZeitkartenDruckListe::Drucken(TPrintData& d, bool istLetztes) {
    d.CurCanvas->SetTextAlign(TA_BASELINE);
    // The block moves to a new page unless the tickets and three more lines fit.
    if (d.FrameBottom - d.Y < (static_cast<int>(Fahrkarten.size()) + 3) * d.LineHeight) d.NewPage();
    TEnhCanvas& c = *d.CurCanvas;
    const std::string schrift = d.Druckschrift();
    const int u = d.HUnit;
    c.SetFont(schrift, fsBold, 10);
    c.TextOut(d.X, d.Y, "Fahrkartenauskunft");
    d.NewLine();
    c.SetFont(schrift, 0, 10);
    c.TextOut(
        d.X, d.Y,
        "Für die Verbindung, zu der diese Fahrkartenauskunft gehört, können Sie z. B. folgende Fahrkarten "
        "erwerben:");
    d.NewLine();
    d.NewLine();
    c.SetFont(schrift, 0, 8);
    int breitesterName = 0, breitesterPreis = 0;
    // Widths are measured in the 8-point font the rows use.
    for (const std::string& n : Fahrkarten) breitesterName = std::max(breitesterName, c.EnhTextWidth(n));
    for (const std::string& p : Preise) breitesterPreis = std::max(breitesterPreis, c.EnhTextWidth(p));
    // Prices end at the left margin plus the widest name, the widest price and three units, so
    // they line up on the right.
    const int preisEnde = d.X + breitesterName + breitesterPreis + 3 * u;
    for (std::size_t i = 0; i < Fahrkarten.size(); ++i) {
        c.EnhTextOut(d.X, d.Y, Fahrkarten[i]);
        // A name without a matching price prints alone.
        if (i < Preise.size()) c.EnhTextOut(preisEnde - c.EnhTextWidth(Preise[i]), d.Y, Preise[i]);
        d.NewLine();
    }
    d.NewLine();
    c.TextOut(d.X, d.Y, "Angaben ohne Gewähr");
    const std::string legende = "AB = Varnholm AB, Tz = Tarifzone";
    // The legend ends three units inside the right frame on the same line as the note.
    c.TextOut(d.FrameRight - 3 * u - c.TextWidth(legende), d.Y, legende);
    d.NewLine();
    d.AbschlussLinie(istLetztes);
}
