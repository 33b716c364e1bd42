#pragma once
// The line list LINIEN.LST (list folder): the master list of the lines of the timetable system. For each
// line (its name without direction letter) it holds the public line number, alias names, the transport
// mode, whether the line is active, a short route text, the colours and shape of its line symbol and the
// operator codes that run it (filled from LINVU.LST).
//
// Three sorted indexes are kept beside the file order: by name (every lookup by name is a binary search
// over it, without allocating), by order number and by the configured line order (LinienSortierung of the
// basic settings: 1 numeric, 2 alphabetic, anything else the standard file order).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

class TIntegerList;

// One line of the line list. Keeps the Assign and Equals of TQDSRec (the list is only read).
class TLinienlisteRec : public TQDSSpaltenRec<TLinienlisteRec> {
public:
    // Transport mode of a line the list does not know, and the highest valid mode code.
    static constexpr std::uint8_t StandardVerkehrsmittel = vmStadtBus;
    static constexpr std::uint8_t MaxVerkehrsmittel = vmFussweg;

    explicit TLinienlisteRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    std::int32_t Nr;                    // position in the file after loading: the standard line order
    std::string LINIE;                  // line name without direction letter; the key (case-sensitive)
    std::string EXTLIN;                 // public line number; after loading never empty
    TMyStringList ALIASLIN;             // further names of the line (blank form in the file)
    std::uint8_t VMITTEL;               // transport mode 0..14 (11 city bus, 12 night bus, 14 footpath)
    bool Aktiv;                         // column DEAK inverted
    std::string KURZVERL;               // short route text (ANSI in memory, DOS code page in the file)
    TMyStringList Verkehrsunternehmen;  // operator codes of the line, from LINVU.LST
    std::int32_t FARBE;                 // colour id of the symbol's background
    std::int32_t FARBE2;                // colour id of the symbol's text
    std::int32_t FORM;                  // shape of the line symbol
    std::int32_t SPECSYMB;              // special-character symbol shown instead, -1 none
    // Why the line's numeric columns could not all be read (empty for a good line); the column keeps
    // its default and the line stays in the list.
    std::string Lesefehler;

    // The ten columns. A numeric column (FARBE, FARBE2, FORM, SPECSYMB, VMITTEL, DEAK) whose text is no
    // whole number keeps its field and is noted in Lesefehler; an empty one keeps it silently.
    static const std::array<TQDSFeld<TLinienlisteRec>, 10> Felder;
};

class TLinienliste : public TQDSTabelle {
public:
    // The values of the configured line order (basic setting LinienSortierung).
    static constexpr int SortierungStandard = 0;
    static constexpr int SortierungNumerisch = 1;
    static constexpr int SortierungAlphabetisch = 2;

    // Empty list with its header and the three indexes (configured order: standard).
    TLinienliste();

    // Frees all records, reads the file, numbers the records in file order, fills empty EXTLIN with
    // LINIE, converts KURZVERL from the DOS code page and builds the indexes. File errors pass on. A line
    // whose numeric columns cannot all be read stays in the list with defaults for them; once the whole
    // list is loaded, one EInOutError names the file and every such line.
    void Load(const std::string& dateiName) override;
    // Reads LINVU.LST and gives every line the operator codes of its (last) row there.
    void LinienVUEinlesen(const std::string& dateiName);

    // The configured line order; a change rebuilds the third index.
    int LinienSortierung() const { return FSortierung; }
    void SetLinienSortierung(int sortierung);

    // The record at a position (the position must exist).
    TLinienlisteRec* GetLinie(int index) const { return static_cast<TLinienlisteRec*>(Items(index)); }

    // Lookups by the stored line name (without direction letter); the search itself never allocates.
    int IndexOf(std::string_view linie) const;
    int IndexOfLinear(std::string_view linie) const;
    TLinienlisteRec* FindLinie(std::string_view linie) const;
    bool Contains(std::string_view linie) const { return IndexOf(linie) >= 0; }
    // VMITTEL; 11 for a line not in the list.
    int Verkehrsmittel(std::string_view linie) const;
    bool IstNachtbus(std::string_view linie) const { return Verkehrsmittel(linie) == vmNachtBus; }
    bool IstFussweg(std::string_view linie) const { return Verkehrsmittel(linie) == vmFussweg; }
    // KURZVERL; empty for a line not in the list.
    std::string Kurzverlauf(std::string_view linie) const;
    // EXTLIN; the name itself for a line not in the list.
    std::string ExterneLinie(std::string_view linie) const;
    // The line's operator codes (owned by the record); nullptr for a line not in the list.
    const TMyStringList* VerkehrsunternehmenDerLinie(std::string_view linie) const;
    // The highest Nr, -1 for an empty list.
    std::int32_t MaxNummer() const;

    // Adds the record and keeps the indexes in order; returns its position.
    int LinieHinzufugen(std::unique_ptr<TLinienlisteRec> rec);
    // Removes and frees the record with that name; nothing when there is none.
    void LinieEntfernen(std::string_view linie);
    // Creates (or resets) the temporary footpath line of a journey search ("F998", "F999").
    TLinienlisteRec* TemporarenFusswegAnlegen(const std::string& linie);

    // Comparisons of two line names (direction letters are stripped): lines in the list by Nr or by the
    // configured order; a line not in the list sorts after every line in it; two unknown lines are equal.
    int VergleicheNachNummer(const std::string& linie1, const std::string& linie2) const;
    int VergleicheNachSortierung(const std::string& linie1, const std::string& linie2) const;
    // Sorts the line names in place by VergleicheNachNummer.
    void LinienSortieren(TMyStringList& linien) const;

    // The line name without its direction letter, as LinieOhneRichtung gives it, without copying.
    static std::string_view OhneRichtung(std::string_view linie);

    // The list positions in the configured line order.
    const TIntegerList* SortierIndex() const;

    // The record compare functions of the indexes and the configured orders.
    static int NameVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b);
    static int NummerVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b);
    static int StandardVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b);
    static int NumerischVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b);
    static int AlphabetischVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b);

private:
    using TLinienVergleich = int (*)(const TLinienlisteRec*, const TLinienlisteRec*);
    void IndizesAnlegen();
    int Vergleiche(const std::string& linie1, const std::string& linie2, TLinienVergleich vergleich) const;

    int FSortierung = SortierungStandard;
    TLinienVergleich FSortierVergleich = &StandardVergleich;
};

// The line list of the loaded timetable system. Not owned here: the creation routine of the global
// objects sets it and resets it to nullptr when it frees the list. While it is nullptr every line counts
// as unknown.
extern TLinienliste* Linienliste;
