/*
 * Supplies the operator list's editor model and the helpers that its record dialog and copy
 * commands use. The model creates a TVerkehrsunternehmenListe as its table and reads grid cells
 * from its records by column. It leaves the plausibility check to that list and re-sorts the
 * list's index after each change. The free functions carry the dialog fields to and from a record,
 * normalise and check the short code, and put contact data on the clipboard.
 */
#include "timetable_window/listen/VerkehrsunternehmenEditorModell.h"

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "timetable/linien/Betreiber.h"

namespace {

int VerkehrsunternehmenVergleich(const TQDSRec* a, const TQDSRec* b) {
    // Adapts the list's comparison to the record-pointer signature of Sortierfunktion. The static
    // casts rely on every record in the table being a TVerkehrsunternehmen.
    return TVerkehrsunternehmenListe::VUVergleich(static_cast<const TVerkehrsunternehmen*>(a),
                                                  static_cast<const TVerkehrsunternehmen*>(b));
}

bool KuerzelZeichenErlaubt(char c) {
    // Lower-case letters need no test here, because VerkehrsunternehmenKuerzel has already raised
    // a-z. Blanks inside the code, umlauts and other signs fail.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

TVerkehrsunternehmenEditorModell::TVerkehrsunternehmenEditorModell(TListenEditorEinstellungen* gemeinsam)
    : TListenEditorModell("Verkehrsunternehmen", "VUNTERN", &QDSRecErzeugen<TVerkehrsunternehmen>, gemeinsam,
                          nullptr) {
    TabelleAnlegen();
    Sortierfunktion = &VerkehrsunternehmenVergleich;
    FetteSpalten = {2};
    LeerSpalte = 1;
    // The leading ";" leaves column 0 without a heading. Headings 1 to 9 follow the cases in
    // ZellenText.
    SpaltenUeberschriftenSetzen(";Internes Kürzel;Abkürzung;Name;Straße;Ort;Telefon;Telefax;E-Mail;Homepage");
}

std::unique_ptr<TQDSTabelle> TVerkehrsunternehmenEditorModell::TabelleErzeugen() const {
    return std::make_unique<TVerkehrsunternehmenListe>();
}

std::string TVerkehrsunternehmenEditorModell::ZellenText(int spalte, int index) const {
    // Rows outside the table, as in an empty list, take the base model's text for that column.
    if (index < 0 || index >= Tabelle->Count()) return AusserhalbText(spalte);
    const auto* vu = dynamic_cast<const TVerkehrsunternehmen*>(Tabelle->Items(index));
    // A record of any other type yields an empty cell.
    if (!vu) return {};
    switch (spalte) {
        case 1:
            return vu->VU;
        case 2:
            return vu->ABK;
        case 3:
            return vu->NAME;
        case 4:
            return vu->STRASSE;
        case 5:
            return vu->ORT;
        case 6:
            return vu->TEL;
        case 7:
            return vu->FAX;
        case 8:
            return vu->EMAIL;
        case 9:
            return vu->WWW;
        default:
            return {};
    }
}

int TVerkehrsunternehmenEditorModell::TabellePruefen(TMyStringList& meldungen,
                                                     std::vector<TQDSRec*>& datensaetze) {
    // The static cast relies on Tabelle being the list that TabelleErzeugen creates. The list's
    // Check fills the messages and the records concerned and returns its result unchanged.
    return static_cast<TVerkehrsunternehmenListe&>(*Tabelle).Check(&meldungen, &datensaetze);
}

void TVerkehrsunternehmenEditorModell::NachAenderung() {
    // The table's index by VU follows the records.
    static_cast<TVerkehrsunternehmenListe&>(*Tabelle).IdxSortAll();
}

std::string VerkehrsunternehmenDateipfad(const std::string& programmordner, const std::string& lstPfad) {
    return programmordner + lstPfad + "VUNTERN.LST";
}

TVerkehrsunternehmenEingabe VerkehrsunternehmenEingabeAnzeigen(const TQDSVerkehrsunternehmen& vu) {
    // Aggregate order follows the struct, so NAME goes second and ABK third, unlike the grid's
    // columns.
    return {vu.VU, vu.NAME, vu.ABK, vu.STRASSE, vu.ORT, vu.TEL, vu.FAX, vu.WWW, vu.EMAIL};
}

std::string VerkehrsunternehmenKuerzel(const std::string& eingabe) {
    const std::size_t anfang = eingabe.find_first_not_of(' ');
    // An empty or all-blank input gives an empty code.
    if (anfang == std::string::npos) return {};
    // Example: "  ab_1 " has its first non-blank at 2 and its last at 5, so the substring "ab_1"
    // is raised to "AB_1". Only blanks are trimmed; tabs stay.
    std::string kuerzel = eingabe.substr(anfang, eingabe.find_last_not_of(' ') - anfang + 1);
    for (char& c : kuerzel)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return kuerzel;
}

bool VerkehrsunternehmenEingabeUebernehmen(const TVerkehrsunternehmenEingabe& e,
                                           TQDSVerkehrsunternehmen& vu) {
    const std::string kuerzel = VerkehrsunternehmenKuerzel(e.VU);
    for (const char c : kuerzel) {
        if (KuerzelZeichenErlaubt(c)) continue;
        MyMessageDlg(
            "Das Kürzel enthält nicht erlaubte Zeichen.\r\rDas Kürzel darf nur die Buchstaben A bis Z, die "
            "Ziffern 0 bis 9 und Unterstriche enthalten.",
            mdFehler, Knopf(mbOK), 0);
        // The function returns before any field is assigned, so a rejected code leaves the whole
        // record as it was.
        return false;
    }
    // The normalised code is stored, not the typed text.
    vu.VU = kuerzel;
    vu.NAME = e.Name;
    vu.ABK = e.Abk;
    vu.STRASSE = e.Strasse;
    vu.ORT = e.Ort;
    vu.TEL = e.Telefon;
    vu.FAX = e.Telefax;
    vu.WWW = e.Internet;
    vu.EMAIL = e.EMail;
    return true;
}

std::string TelefonnummerZiffern(const std::string& telefon) {
    std::string ziffern;
    for (const char c : telefon)
        if (c == '+' || (c >= '0' && c <= '9')) ziffern.push_back(c);
    return ziffern;
}

bool VerkehrsunternehmenAngabeKopieren(const TQDSVerkehrsunternehmen& vu, TVerkehrsunternehmenAngabe angabe) {
    std::string text;
    const char* fehlt = "";
    switch (angabe) {
        case TVerkehrsunternehmenAngabe::EMail:
            text = vu.EMAIL;
            fehlt = "keine E-Mail-Adresse";
            break;
        case TVerkehrsunternehmenAngabe::Homepage:
            text = vu.WWW;
            fehlt = "keine Homepage";
            break;
        case TVerkehrsunternehmenAngabe::Telefon:
            // Nothing left of the number counts as no number.
            text = TelefonnummerZiffern(vu.TEL);
            fehlt = "keine Telefonnummer";
            break;
    }
    if (text.empty()) {
        // The missing item is set between "#BBB" and "#bbb", the same mark-up that the search uses
        // for found text.
        MyMessageDlg(std::string("Für dieses Verkehrsunternehmen ist #BBB") + fehlt + "#bbb eingetragen.",
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // The e-mail and homepage texts go to the clipboard exactly as stored, without trimming.
    CopyTextToClipboard(text);
    return true;
}
