/*
 * Keeps the place chooser's list model. Entries of every loaded category sit in one array,
 * FEintraege, in load order; FGeladen marks the categories whose entries are in it and FAngezeigt
 * those that are shown. Each change of the shown categories or of the search text rebuilds
 * FZeilen, the grid rows as indexes into that array. FAktZeile (1-based, 0 = none) and FTopZeile
 * are then set from those rows. Stops are category 1 and stay in the array once loaded; file
 * categories 2..9 are appended by KategorieLaden and can be dropped again by KategorieEntfernen.
 */
#include "shell/auswahl/HStWahlListe.h"

#include <algorithm>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/Suchtext.h"
#include "shell/auswahl/StrassenEditData.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

void Fehlermeldung(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
}

std::string ZuvieleText() {
    return "Zuviele Objekte für die Liste (" + std::to_string(HStWahlMaxEintraege) + ").";
}

}  // namespace

void THStWahlListe::HaltestellenLaden(const THaltestellen& haltestellen) {
    // A second call changes nothing, not even whether stops are shown; HaltestellenZeigen does
    // that.
    if (FGeladen[1]) return;
    const TIntegerList* index = haltestellen.SortnameIndex();
    // Without a sort-name index the stops are taken in the stop list's own order.
    const int anzahl = index ? index->Count() : haltestellen.Count();
    for (int i = 0; i < anzahl; ++i) {
        const THaltestelle* h = haltestellen.Items(index ? index->Get(i) : i);
        if (!h || !(FModus == 4 || h->IstEchteHaltestelle())) continue;
        // The start and destination points of a street search are internal: never offered, in no mode.
        if (h->Nummer == THaltestellen::StartpunktNummer || h->Nummer == THaltestellen::ZielpunktNummer)
            continue;
        // The room is checked before each stop is added. The stops added so far stay, and stops
        // still count as loaded and are shown.
        if (EintragAnzahl() + 1 > HStWahlMaxEintraege) {
            Fehlermeldung(ZuvieleText());
            break;
        }
        // Category 1, with the stop number narrowed to 16 bits as the entry's number.
        THStWahlEintrag eintrag{
            h->GetLangname().substr(0, HStWahlMaxSuchtext), 1, static_cast<std::int16_t>(h->Nummer), {}};
        // An extra name is kept only when it is non-empty, differs from Name and is not listed
        // yet. So a destination name equal to the short name is stored once.
        for (const std::string& name : {h->GetNameOhneSteuerzeichen(), h->Zielname}) {
            if (name.empty() || name == eintrag.Name) continue;
            if (std::find(eintrag.WeitereNamen.begin(), eintrag.WeitereNamen.end(), name) ==
                eintrag.WeitereNamen.end())
                eintrag.WeitereNamen.push_back(name);
        }
        FEintraege.push_back(std::move(eintrag));
    }
    FGeladen[1] = true;
    FAngezeigt[1] = true;
    ListeAufbauen(1);
}

void THStWahlListe::HaltestellenZeigen() {
    FAngezeigt[1] = true;
    ListeAufbauen(1);
}

void THStWahlListe::KategorieLaden(int kategorie) {
    // Category 1 and anything outside 2..9 are ignored here.
    if (kategorie < 2 || kategorie > 9) return;
    const auto k = static_cast<std::size_t>(kategorie);
    // Already loaded: the file is not read again, the category is only shown.
    if (FGeladen[k]) {
        FAngezeigt[k] = true;
        ListeAufbauen(kategorie);
        return;
    }
    const std::string datei = KategorieDateiName(kategorie);
    // Returns before FGeladen is set, so the next call looks for the file again.
    if (datei.empty() || !DateiExistiert(datei)) {
        Fehlermeldung("Datei " + PfadFuerAnzeige(datei) + " nicht gefunden.");
        return;
    }
    try {
        TStrDatei str(datei);
        if (str.Anzahl() > 0) {
            std::string kennung;
            try {
                // An unreadable format text is reported as "unbekannt" in the message below.
                kennung = str.FormatText();
            } catch (const EInOutError&) {
                kennung = "unbekannt";
            }
            if (kennung != StrFormatKennung) {
                Fehlermeldung(
                    "Ungültiges Dateiformat #BBB" + TextMitHex(kennung) + "#bbb der Datei " +
                    PfadFuerAnzeige(datei) + ", erwartet wird #BBB" + StrFormatKennung +
                    "#bbb.\r\rDieser Fehler kann z. B. auftreten, wenn Sie die angegebene Datei aus "
                    "einer alten Quorada-Ausgabe in diese Quorada-Ausgabe kopiert haben oder die "
                    "Datei defekt ist.");
            } else if (EintragAnzahl() + str.Anzahl() - 1 > HStWahlMaxEintraege) {
                // Record numbers beyond the room would not fit the entries' 16-bit numbers.
                Fehlermeldung("Zuviele Objekte für die Liste.\r\rDie Datei " + PfadFuerAnzeige(datei) +
                              " enthält " + std::to_string(str.Anzahl() - 1) +
                              " Einträge; die Liste kann insgesamt höchstens " +
                              std::to_string(HStWahlMaxEintraege) + " aufnehmen.");
            } else {
                // Record 0 is never an entry: record n becomes entry number n. For example,
                // Anzahl() 5 yields records 1 to 4, which matches the count of Anzahl() - 1
                // checked above.
                for (std::int32_t n = 1; n < str.Anzahl(); ++n) {
                    const std::string name = OemZuAnsi(str.Name(n));
                    // A '[' in the name splits the file: category 2 keeps names without one,
                    // category 3 only names with one, and other categories keep all names.
                    const bool umland = name.find('[') != std::string::npos;
                    if (kategorie == 2 && umland) continue;
                    if (kategorie == 3 && !umland) continue;
                    FEintraege.push_back({name.substr(0, StrNamenLaenge),
                                          static_cast<std::uint8_t>(kategorie),
                                          static_cast<std::int16_t>(n),
                                          {}});
                }
            }
        }
    } catch (const EInOutError& e) {
        // Entries read before the error stay, and the category below still counts as loaded.
        Fehlermeldung(e.Message);
    }
    FGeladen[k] = true;
    FAngezeigt[k] = true;
    ListeAufbauen(kategorie);
}

void THStWahlListe::KategorieEntfernen(int kategorie, bool behalten) {
    if (kategorie < 1 || kategorie > 9) return;
    const auto k = static_cast<std::size_t>(kategorie);
    FAngezeigt[k] = false;
    // Stops are only hidden, never removed.
    if (!behalten && kategorie != 1) {
        // Removal shifts the remaining entries, so the old row indexes in FZeilen are stale until
        // the rebuild below.
        std::erase_if(FEintraege, [kategorie](const THStWahlEintrag& e) { return e.Kategorie == kategorie; });
        FGeladen[k] = false;
    }
    // No entry has category 0, so the first row becomes current.
    ListeAufbauen(0);
}

void THStWahlListe::ListeAufbauen(int k) {
    FZeilen.clear();
    int gemerkt = -1;
    for (std::size_t i = 0; i < FEintraege.size(); ++i) {
        if (!FAngezeigt[FEintraege[i].Kategorie]) continue;
        // Remembers the first grid row of category k, so a category just loaded or shown becomes
        // current.
        if (gemerkt < 0 && FEintraege[i].Kategorie == k) gemerkt = static_cast<int>(FZeilen.size());
        FZeilen.push_back(static_cast<int>(i));
    }
    FSuchtext.clear();
    if (FZeilen.empty()) {
        FAktZeile = 0;
        FTopZeile = 0;
        return;
    }
    ZeileSetzen(gemerkt < 0 ? 0 : gemerkt);
    // Leaves three rows above the current one. For example, grid row 10 gives FAktZeile 11 and
    // FTopZeile 11 - 1 - 3 = 7; grid row 0 gives 0.
    FTopZeile = std::max(0, FAktZeile - 1 - 3);
}

void THStWahlListe::ZeileSetzen(int gridZeile) {
    // Converts a 0-based grid row to the 1-based current row. With 5 rows, grid row 4 gives 5, and
    // grid row 5 or -1 gives 0.
    FAktZeile = gridZeile >= 0 && gridZeile < ZeilenAnzahl() ? gridZeile + 1 : 0;
}

void THStWahlListe::ZeileWaehlen(int gridZeile) {
    ZeileSetzen(gridZeile);
}

const THStWahlEintrag* THStWahlListe::AktEintrag() const {
    if (FAktZeile < 1 || FAktZeile > ZeilenAnzahl()) return nullptr;
    return &FEintraege[static_cast<std::size_t>(FZeilen[static_cast<std::size_t>(FAktZeile - 1)])];
}

bool THStWahlListe::Trifft(const THStWahlEintrag& e, const std::string& such, bool& amAnfang) {
    bool treffer = false;
    amAnfang = false;
    // The entry is a hit when any of its names contains the text anywhere. amAnfang is set when
    // any name, cleaned by HaltestellenNameBereinigen and normalised, begins with the text.
    auto pruefen = [&](const std::string& name) {
        if (SuchtextNormalisieren(name).find(such) == std::string::npos) return;
        treffer = true;
        if (SuchtextNormalisieren(HaltestellenNameBereinigen(name, 2)).rfind(such, 0) == 0) amAnfang = true;
    };
    pruefen(e.Name);
    for (const std::string& name : e.WeitereNamen) pruefen(name);
    return treffer;
}

bool THStWahlListe::Taste(char zeichen) {
    std::string neu = FSuchtext;
    if (zeichen == '\b') {
        // Backspace on an empty text changes nothing.
        if (neu.empty()) return true;
        neu.pop_back();
    } else {
        // At 60 characters further keys are ignored but still reported as handled.
        if (static_cast<int>(neu.size()) >= HStWahlMaxSuchtext) return true;
        neu += zeichen;
    }
    const std::string such = SuchtextNormalisieren(neu);
    // ListeAufbauen also empties FSuchtext, so a text that normalises to nothing is not kept.
    if (such.empty()) {
        ListeAufbauen(0);
        AuswahlAufheben();
        return true;
    }
    std::vector<int> treffer;
    int gewaehlt = -1;
    for (std::size_t i = 0; i < FEintraege.size(); ++i) {
        const THStWahlEintrag& e = FEintraege[i];
        if (!FAngezeigt[e.Kategorie]) continue;
        bool amAnfang = false;
        if (!Trifft(e, such, amAnfang)) continue;
        // Hits stay in array order. The current row is the first hit where a name begins with the
        // text, otherwise the first hit.
        if (gewaehlt < 0 && amAnfang) gewaehlt = static_cast<int>(treffer.size());
        treffer.push_back(static_cast<int>(i));
    }
    // The text stays as typed, hit or not: the list shows what matches it, which may be nothing.
    FSuchtext = neu;
    FZeilen = std::move(treffer);
    if (FZeilen.empty()) {
        KlangAbspielen(".Default");
        AuswahlAufheben();
        return false;
    }
    const int zeile = gewaehlt < 0 ? 0 : gewaehlt;
    ZeileSetzen(zeile);
    // When the chosen row sits at the top, it scrolls so three rows stay above it. A top row
    // beyond the shorter list is pulled back. For example, top 15 with 4 new hits and hit 2 chosen
    // gives top 0.
    if (zeile == FTopZeile && zeile != 0) FTopZeile = std::max(0, zeile - 3);
    if (FTopZeile >= ZeilenAnzahl()) FTopZeile = std::max(0, zeile - 3);
    return true;
}

void THStWahlListe::AuswahlAufheben() {
    FAktZeile = 0;
    FTopZeile = 0;
}

std::string THStWahlListe::Hinweis() const {
    // The note appears only when text is typed and nothing matches.
    if (FSuchtext.empty() || !FZeilen.empty()) return {};
    const std::vector<std::string> arten = AngezeigteArten();
    std::string liste;
    for (std::size_t i = 0; i < arten.size(); ++i)
        liste += (i == 0 ? "" : i + 1 == arten.size() ? " oder " : ", ") + arten[i];
    if (liste.empty()) return "\"" + FSuchtext + "\" wurde nicht gefunden: keine Kategorie aktiviert.";
    return "\"" + FSuchtext + "\" wurde nicht gefunden: keine " + liste + " dieses Namens.";
}

std::string THStWahlListe::KeineAuswahlHinweis() {
    return "Bitte geben Sie einen Namen ein oder wählen Sie einen Eintrag aus der Liste.";
}

bool THStWahlListe::OrtMarkieren(int kategorie, std::int32_t nummer) {
    // Showing or loading a hidden category rebuilds the list and clears the search.
    if (kategorie == 1 && !FAngezeigt[1]) HaltestellenZeigen();
    if (kategorie >= 2 && kategorie <= 9 && !FAngezeigt[static_cast<std::size_t>(kategorie)])
        KategorieLaden(kategorie);
    // Searches only the current rows, so an already shown entry that is filtered out by the typed
    // text is not found.
    for (int r = 0; r < ZeilenAnzahl(); ++r) {
        const THStWahlEintrag& e = Zeile(r);
        if (e.Kategorie == kategorie && e.Nummer == nummer) {
            ZeileSetzen(r);
            FTopZeile = std::max(0, r - 3);
            return true;
        }
    }
    // Only the selection is cleared here; FTopZeile stays.
    FAktZeile = 0;
    return false;
}

int THStWahlListe::TrefferPosition(const std::string& name) const {
    const std::string such = SuchtextNormalisieren(FSuchtext);
    if (such.empty()) return 0;
    const std::size_t p = SuchtextNormalisieren(name).find(such);
    // If the normalised name were "hauptbahnhof" and the text "bahn", find gives 4 and the result
    // is 5.
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::vector<std::string> THStWahlListe::AngezeigteArten() const {
    std::vector<std::string> worte;
    if (FAngezeigt[1]) worte.emplace_back("Haltestelle");
    // Categories 2 and 3 are both streets, and 4 to 9 are facilities; flag 0 is never looked at.
    if (FAngezeigt[2] || FAngezeigt[3]) worte.emplace_back("Straße");
    if (std::any_of(FAngezeigt.begin() + 4, FAngezeigt.end(), [](bool b) { return b; }))
        worte.emplace_back("Einrichtung");
    return worte;
}

std::string THStWahlListe::EingabeBeschriftung(const std::string& vorgabe) const {
    if (!vorgabe.empty()) return vorgabe;
    const std::vector<std::string> worte = AngezeigteArten();
    if (worte.empty()) return "Keine Kategorie aktiviert!";
    std::string text;
    for (const std::string& w : worte) text += (text.empty() ? "" : "/") + w;
    text += ":";
    // The & goes before the first 't': "Haltestelle/Straße:" becomes "Hal&testelle/Straße:", and
    // "Einrichtung:" becomes "Einrich&tung:".
    const std::size_t t = text.find('t');
    if (t != std::string::npos) text.insert(t, "&");
    return text;
}
