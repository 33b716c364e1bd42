/*
 * Reads one VDV 452 table file into a table: header rows first, then a check of the record rows
 * against the attribute row and the end count, then the records. DateiLesen clears the table,
 * reports a missing file as a warning that can be switched off, and on any failure empties the
 * table again, marks it faulty and rethrows; DateiLesenMitWiederholung turns that rethrow into a
 * retry or ignore box. The table's state records which of these paths was taken.
 */
#include "survey/vdv/QdVDVTabelle.h"

#include <exception>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "survey/vdv/QdVDVMeldungen.h"

namespace {

// The number of fields a header row of the kind needs; 0 for a kind that is no header kind.
int KopfFelder(const std::string& art) {
    // Counts include the kind itself, so a "mod" row with fewer than three values is skipped.
    if (art == "mod" || art == "src") return 4;
    if (art == "chs" || art == "ver" || art == "dve" || art == "fft" || art == "tbl" || art == "atr" ||
        art == "frm")
        return 2;
    return 0;
}

// The character sets read as they are, and those converted from UTF-8 (compared in capitals).
bool IstAnsiZeichensatz(const std::string& name) {
    return name == "ISO8859-1" || name == "ISO-8859-1" || name == "ASCII";
}
bool IstUtf8Zeichensatz(const std::string& name) {
    return name == "UTF8" || name == "UTF-8";
}

void Warnung(const std::string& text) {
    MyMessageDlg(text, mdWarnung, Knopf(mbOK), 0);
}

}  // namespace

// NichtGelesen, like any value outside the enum, falls through to "nicht gelesen".
const char* ZustandText(TQdVDVZustand zustand) {
    switch (zustand) {
        case TQdVDVZustand::Gelesen:
            return "gelesen";
        case TQdVDVZustand::Fehlt:
            return "fehlt";
        case TQdVDVZustand::Fehlerhaft:
            return "fehlerhaft";
        case TQdVDVZustand::NichtGelesen:
            break;
    }
    return "nicht gelesen";
}

TQdVDVTabelle::TQdVDVTabelle(TQdVDVSystem* system, std::string sollName)
    : System(system), FSollName(std::move(sollName)) {
    KopfLeeren();
}

void TQdVDVTabelle::KopfLeeren() {
    Tabellenname.clear();
    DatumsFormat = "DD.MM.YYYY";
    ZeitFormat = "HH:MM:SS";
    FreiFormat = "free";
    Quelle.clear();
    QuellDatum = "00.00.0000";
    QuellZeit = "00:00:00";
    Zeichensatz = "ISO8859-1";
    FormatVersion.clear();
    DatenVersion.clear();
    DateiFormat.clear();
    Attribute.Clear();
    Formate.Clear();
}

void TQdVDVTabelle::Leeren() {
    Clear();
    KopfLeeren();
    FZustand = TQdVDVZustand::NichtGelesen;
}

// Reading stops at the first empty row or the first "rec" row, so header rows after a record are
// ignored; rows of unknown kind or with too few fields are skipped, and a repeated kind overwrites
// the earlier value.
void TQdVDVTabelle::KopfLesen(const TQdVDVDokument& dokument) {
    for (const TMyStringList* row : dokument) {
        const TMyStringList& f = *row;
        if (f.Count() == 0 || f[0] == "rec") return;
        const std::string& art = f[0];
        const int noetig = KopfFelder(art);
        if (noetig == 0 || f.Count() < noetig) continue;
        if (art == "mod") {
            DatumsFormat = f[1];
            ZeitFormat = f[2];
            FreiFormat = f[3];
        } else if (art == "src") {
            Quelle = f[1];
            QuellDatum = f[2];
            QuellZeit = f[3];
        } else if (art == "chs") {
            Zeichensatz = f[1];
        } else if (art == "ver") {
            FormatVersion = f[1];
        } else if (art == "dve") {
            DatenVersion = f[1];
        } else if (art == "fft") {
            DateiFormat = f[1];
        } else if (art == "tbl") {
            Tabellenname = f[1];
        } else {
            // Only "atr" and "frm" reach here; their values are appended, so several such rows
            // join into one list.
            TMyStringList& liste = art == "atr" ? Attribute : Formate;
            for (int i = 1; i < f.Count(); ++i) liste.Add(f[i]);
        }
    }
}

void TQdVDVTabelle::DatensaetzeLesen(const TQdVDVDokument&) {}

// Throws EInOutError with the file name when the column is absent; AttributSuchen is the
// non-throwing form.
int TQdVDVTabelle::AttributIndex(const std::string& name) const {
    const int index = Attribute.IndexOf(name);
    if (index < 0)
        throw EInOutError(FDateiname,
                          "Attribut #BBB" + name + "#bbb fehlt in Tabelle #BBB" + Tabellenname + "#bbb.");
    return index;
}

int TQdVDVTabelle::AttributSuchen(const std::string& name) const {
    try {
        return AttributIndex(name);
    } catch (const EInOutError& e) {
        // The warning can be switched off through MeldungAttributZeigen; -1 tells the caller the
        // column is absent.
        AbschaltbareWarnungZeigen(e.Grund, MeldungAttributZeigen);
        return -1;
    }
}

// Row 12, column ORT_NR and value "x" give "Zeile 12, Spalte ORT_NR: 'x' ist keine gültige Zahl.".
std::string TQdVDVTabelle::WertFehlerText(int zeile, const char* spalte, const std::string& wert) {
    return "Zeile " + std::to_string(zeile) + ", Spalte " + spalte + ": '" + wert +
           "' ist keine gültige Zahl.";
}

void TQdVDVTabelle::DateiLesen(const std::string& dateiName) {
    Leeren();
    FDateiname = dateiName;
    // A missing file raises nothing: the table stays empty with state Fehlt, so no retry box
    // appears for it.
    if (!DateiExistiert(dateiName)) {
        AbschaltbareWarnungZeigen("Datei #BBB" + PfadFuerAnzeige(dateiName) + "#bbb nicht gefunden.",
                                  MeldungDateiZeigen);
        FZustand = TQdVDVZustand::Fehlt;
        return;
    }
    try {
        TQdVDVDokument dokument;
        dokument.Laden(dateiName);
        DokumentPruefenUndLesen(dokument, dateiName);
    } catch (...) {
        // Emptying again drops records read before the failure, while the file name and the state
        // Fehlerhaft stay for the caller.
        Leeren();
        FDateiname = dateiName;
        FZustand = TQdVDVZustand::Fehlerhaft;
        throw;
    }
    FZustand = TQdVDVZustand::Gelesen;
}

void TQdVDVTabelle::DokumentPruefenUndLesen(TQdVDVDokument& dokument, const std::string& dateiName) {
    KopfLesen(dokument);
    // Upper-cased once, so "utf-8" and "UTF-8" match alike.
    const std::string zeichensatz = AnsiGrossbuchstaben(Zeichensatz);
    if (IstUtf8Zeichensatz(zeichensatz)) {
        // After the conversion the header is cleared and read again, so its strings come from the
        // converted text; without the clear, the appended attribute and format lists would hold
        // every name twice.
        dokument.Utf8Umwandeln();
        KopfLeeren();
        KopfLesen(dokument);
    } else if (!IstAnsiZeichensatz(zeichensatz)) {
        throw EConvertError("Zeichensatz " + Zeichensatz + " wird nicht unterstützt.");
    }

    // The `rec` rows against the attribute row, and the `end` row.
    const int attribute = Attribute.Count();
    int datensaetze = 0;
    const TMyStringList* ende = nullptr;
    for (int z = 0; z < dokument.Count(); ++z) {
        const TMyStringList& f = *dokument.Rows(z);
        if (f.Count() == 0) continue;
        if (f[0] == "rec") {
            if (attribute == 0) throw EConvertError("Die Datei hat keine Attributzeile (atr).");
            // Extra values are allowed, too few are not: with three attributes, a "rec" row with
            // two values fails as "2 statt 3 Felder".
            if (f.Count() - 1 < attribute)
                throw EConvertError("Zeile " + std::to_string(dokument.Zeilennummer(z)) + ": " +
                                    std::to_string(f.Count() - 1) + " statt " + std::to_string(attribute) +
                                    " Felder.");
            ++datensaetze;
        } else if (f[0] == "end" && !ende) {
            ende = &f;
        }
    }
    int sollDatensaetze = 0;
    // The count is checked only when the first "end" row has a non-empty second field that reads
    // as a number; five "rec" rows against an "end" count of 6 fail as "5 statt 6".
    if (ende && ende->Count() >= 2 && FeldLesen(*ende, 1, sollDatensaetze) && !(*ende)[1].empty() &&
        sollDatensaetze != datensaetze)
        throw EConvertError("Die Datei ist unvollständig: " + std::to_string(datensaetze) + " statt " +
                            std::to_string(sollDatensaetze) + " Datensätze.");

    const std::string anzeige = PfadFuerAnzeige(dateiName);
    // A file without a "tbl" row is read as the expected table, with a warning.
    if (Tabellenname.empty()) {
        Tabellenname = FSollName;
        Warnung("Die Datei #BBB" + anzeige + "#bbb hat keine Tabellenzeile (tbl); sie wird als Tabelle #BBB" +
                FSollName + "#bbb gelesen.");
    }
    // Records are read only after every check has passed, so a rejected file adds none.
    DatensaetzeLesen(dokument);
    // A missing end row only warns, and only after the records are in.
    if (!ende)
        Warnung("Die Datei #BBB" + anzeige +
                "#bbb hat keine Endezeile (end); sie ist vielleicht unvollständig.");
}

void TQdVDVTabelle::DateiLesenMitWiederholung(const std::string& dateiName) {
    for (;;) {
        std::string meldung;
        try {
            DateiLesen(dateiName);
            return;
        } catch (const EInOutError& e) {
            meldung = e.Grund;  // the box names the file already
        } catch (...) {
            meldung = AusnahmeText(std::current_exception());
        }
        const int antwort =
            MyMessageDlg("Fehler beim Lesen der Datei " + PfadFuerAnzeige(dateiName) + ":\r" + meldung,
                         mdFehler, Knopf(mbWiederholen) | Knopf(mbIgnorieren), 0);
        EreignissePumpen();
        // Any answer but retry ends the loop with the table as DateiLesen left it, empty and
        // Fehlerhaft; retry reads the file again from the start.
        if (antwort != mrRetry) return;
    }
}
