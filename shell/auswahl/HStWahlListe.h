#pragma once
// What the place chooser lists: the entries of the stop list and of the street and facility files of the
// ticked categories, the rows of the grid, the current row and the incremental search. The dialog window
// shows this model and forwards clicks and keys to it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class THaltestellen;

// Room of the entry array (entries are numbered from 1; record numbers are signed 16-bit values).
constexpr int HStWahlMaxEintraege = 32700;
// Longest search text and longest entry name.
constexpr int HStWahlMaxSuchtext = 60;

struct THStWahlEintrag {
    std::string Name;            // at most 60 characters (names from files: 40)
    std::uint8_t Kategorie = 0;  // 1 stop, 2..9 the file categories
    std::int16_t Nummer = 0;     // stop number, or record number in the category's file
    // A stop's other names as timetables and displays print them (its short name, its destination name),
    // when they differ from Name: typing any of them finds the stop.
    std::vector<std::string> WeitereNamen;
};

class THStWahlListe {
public:
    // Mode of the dialog: 0 plain, 2 wizard, 3 view only, 4 editor (lists every stop).
    explicit THStWahlListe(int modus = 0) : FModus(modus) {}

    // Loads the stops once, in sort-name order: real stops only, in mode 4 every stop; long name cut to
    // 60; the pseudo stops of street start and destination points never. Then stops are shown and the
    // list is rebuilt with the first stop selected.
    void HaltestellenLaden(const THaltestellen& haltestellen);
    // Loads (when not yet loaded) and shows a file category 2..9. A missing file: message, nothing shown.
    // A wrong format text: message with the text in hex, the category counts as loaded with no entries.
    // More records than the array has room for: message, nothing of the file is added.
    void KategorieLaden(int kategorie);
    // Shows stops again (they are loaded with the dialog).
    void HaltestellenZeigen();
    // Hides a category; without behalten its entries are removed and it must be loaded again.
    void KategorieEntfernen(int kategorie, bool behalten);
    // Lists every entry of a shown category in array order, selects the first row of category k (row 1
    // without one), empties the search text.
    void ListeAufbauen(int k);

    // One typed character of the incremental search ('\b' = Backspace). The typed text is kept as typed.
    // False when no entry matches it: the default sound plays, the list is empty and nothing is selected,
    // so a name that is no stop, street or facility never turns into one. An empty text lists every entry
    // and selects none.
    bool Taste(char zeichen);
    // No current row (the input field shows nothing; OK takes nothing over).
    void AuswahlAufheben();

    // Selects the first listed entry of the category with that number; false (no selection) when none.
    bool OrtMarkieren(int kategorie, std::int32_t nummer);
    // Makes a grid row (0-based) current; rows outside the list select nothing.
    void ZeileWaehlen(int gridZeile);

    // The listed rows (entry indexes, 0-based) and the current row (1-based, 0 = none).
    int ZeilenAnzahl() const { return static_cast<int>(FZeilen.size()); }
    const THStWahlEintrag& Zeile(int gridZeile) const {
        return FEintraege[FZeilen.at(static_cast<std::size_t>(gridZeile))];
    }
    int AktZeile() const { return FAktZeile; }
    // The current entry, nullptr without one.
    const THStWahlEintrag* AktEintrag() const;
    // The first row shown at the top of the grid.
    int TopZeile() const { return FTopZeile; }

    const std::string& Suchtext() const { return FSuchtext; }
    // 1-based position of the normalised search text in the normalised name; 0 when it does not occur or
    // no text is typed.
    int TrefferPosition(const std::string& name) const;

    // What the chooser tells the user under the input field: that the typed text matches nothing; empty
    // while it matches or nothing is typed.
    std::string Hinweis() const;
    // The note when OK is pressed with nothing selected.
    static std::string KeineAuswahlHinweis();

    // The label of the input field: the caller's text when given; else the shown kinds joined by "/", ":"
    // and "&" before the first 't'; "Keine Kategorie aktiviert!" when nothing is shown.
    std::string EingabeBeschriftung(const std::string& vorgabe = {}) const;

    int EintragAnzahl() const { return static_cast<int>(FEintraege.size()); }
    bool Geladen(int k) const { return FGeladen.at(static_cast<std::size_t>(k)); }
    bool Angezeigt(int k) const { return FAngezeigt.at(static_cast<std::size_t>(k)); }
    int Modus() const { return FModus; }

private:
    void ZeileSetzen(int zeile);
    // Whether the entry is a hit for the normalised text, and whether one of its names begins with it.
    static bool Trifft(const THStWahlEintrag& e, const std::string& such, bool& amAnfang);
    // The singular kinds of the shown categories: "Haltestelle", "Straße", "Einrichtung".
    std::vector<std::string> AngezeigteArten() const;

    int FModus;
    std::vector<THStWahlEintrag> FEintraege;
    std::vector<int> FZeilen;  // entry index per grid row
    std::array<bool, 10> FGeladen{};
    std::array<bool, 10> FAngezeigt{};
    int FAktZeile = 0;
    int FTopZeile = 0;
    std::string FSuchtext;
};
