#pragma once
// TQdVDVTabelle: one table file of a VDV 452 export (".x10") with its header values and its records, and
// TQdVDVFelderTabelle, the base of the table classes that read their records through the column list of
// their record class.
//
// The file as the reader takes it: lines of fields (TQdVDVDokument); the first field names the row's
// kind, compared exactly (lower case). Header rows (mod, src, chs, ver, dve, fft, tbl, atr, frm) count
// only before the first `rec` row and the first row of blanks; a later row of a kind overwrites the
// earlier value, `atr` and `frm` rows add up. Records come from every `rec` row of the file. The
// attribute at position k of `Attribute` is field k + 1 of every `rec` row.
//
// A table is read completely or not at all: every fault of a file (unreadable, an unsupported or wrong
// character set, a value that is no number of its column, a `rec` row with fewer fields than attributes,
// `rec` rows without an attribute row, an `end` count that differs from the records) raises, and the
// table is left empty with the state Fehlerhaft.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "survey/vdv/QdVDVDokument.h"
#include "survey/vdv/QdVDVRec.h"

class TQdVDVSystem;

// What became of a table's file.
enum class TQdVDVZustand {
    NichtGelesen,  // created or emptied, no file read since
    Gelesen,       // the file was read completely
    Fehlt,         // there is no file
    Fehlerhaft,    // the file could not be read; the table is empty
};

// The state as a German word ("gelesen", "fehlt", "fehlerhaft", "nicht gelesen").
const char* ZustandText(TQdVDVZustand zustand);

class TQdVDVTabelle : public TMyList<TQdVDVRec> {
public:
    // sollName: the table's name in the standard (its file is that name in lower case + ".x10").
    TQdVDVTabelle(TQdVDVSystem* system, std::string sollName);

    // Frees all records, sets the header values to their defaults and empties Attribute and Formate; the
    // state becomes NichtGelesen.
    virtual void Leeren();
    // The header scan of the document's rows.
    virtual void KopfLesen(const TQdVDVDokument& dokument);
    // Reads the records of the document; the base reads none.
    virtual void DatensaetzeLesen(const TQdVDVDokument& dokument);

    // The position of the name in Attribute (exact, the first occurrence); EInOutError "Attribut #BBB"
    // name "#bbb fehlt in Tabelle #BBB" Tabellenname "#bbb." when it is absent.
    int AttributIndex(const std::string& name) const;
    // AttributIndex; for an absent name -1 and, while MeldungAttributZeigen is on, its warning.
    int AttributSuchen(const std::string& name) const;

    // Reads one file (see the class): a missing file leaves the table empty (state Fehlt) and, while
    // MeldungDateiZeigen is on, shows "Datei #BBB" path "#bbb nicht gefunden."; any fault of the file
    // raises an EQdException (the table is then empty and Fehlerhaft).
    void DateiLesen(const std::string& dateiName);
    // DateiLesen; a fault shows "Fehler beim Lesen der Datei " path ":\r" message with Retry and Ignore:
    // Retry reads again, anything else leaves the table empty and Fehlerhaft.
    void DateiLesenMitWiederholung(const std::string& dateiName);

    const std::string& SollName() const { return FSollName; }
    TQdVDVZustand Zustand() const { return FZustand; }
    // The file of the last reading (empty before the first).
    const std::string& Dateiname() const { return FDateiname; }

    TQdVDVSystem* System;  // not owned

    std::string Tabellenname;
    std::string DatumsFormat;
    std::string ZeitFormat;
    std::string FreiFormat;
    std::string Quelle;
    std::string QuellDatum;
    std::string QuellZeit;
    std::string Zeichensatz;
    std::string FormatVersion;
    std::string DatenVersion;
    std::string DateiFormat;
    TMyStringList Attribute;
    TMyStringList Formate;

protected:
    // The message of a value that is no number of its column.
    static std::string WertFehlerText(int zeile, const char* spalte, const std::string& wert);

private:
    void KopfLeeren();
    void DokumentPruefenUndLesen(TQdVDVDokument& dokument, const std::string& dateiName);

    std::string FSollName;
    std::string FDateiname;
    TQdVDVZustand FZustand = TQdVDVZustand::NichtGelesen;
};

// The table class of the record class R: reads its records through R::Felder.
template <class R>
class TQdVDVFelderTabelle : public TQdVDVTabelle {
public:
    using TQdVDVTabelle::TQdVDVTabelle;

    R* Rec(int index) const { return static_cast<R*>(Items(index)); }

    void DatensaetzeLesen(const TQdVDVDokument& dokument) override {
        constexpr std::size_t n = std::tuple_size_v<decltype(R::Felder)>;
        std::array<int, n> positionen{};
        for (std::size_t i = 0; i < n; ++i) positionen[i] = AttributSuchen(R::Felder[i].Name) + 1;
        SetCapacity(dokument.Count());
        for (int z = 0; z < dokument.Count(); ++z) {
            const TMyStringList& felder = *dokument.Rows(z);
            if (felder.Count() == 0 || felder[0] != "rec") continue;
            auto rec = std::make_unique<R>(System, this);
            for (std::size_t i = 0; i < n; ++i) {
                if (!R::Felder[i].Lesen(*rec, felder, positionen[i]))
                    throw EConvertError(
                        WertFehlerText(dokument.Zeilennummer(z), R::Felder[i].Name, felder[positionen[i]]));
            }
            Add(std::move(rec));
        }
        NachDemLesen();
    }

protected:
    // Builds the table's sort order after the records are read.
    virtual void NachDemLesen() {}
};
