#pragma once
// The transport operators of the timetable system and what hangs on them:
//   - VUNTERN.LST (list folder, DOS code page): each operator's contact data, keyed by a short code VU;
//   - LINVU.LST (list folder, DOS code page): which operator codes run a line; the line list reads it to
//     fill its operator lists, and its own list editor edits it;
//   - HSTPVULIN.TXT (data folder, optional): per group of lines the logos and the header and footer texts
//     of printed stop timetables.
//
// The plausibility checks report each finding as one message; the overload with a record list gives, for
// each message, the record it concerns (the later one of a pair).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "timetable/grund/QDSRecordTypen.h"

// ---- Operators ----

// One operator: the operator record of the foundation, unchanged.
using TVerkehrsunternehmen = TQDSVerkehrsunternehmen;

class TVerkehrsunternehmenListe : public TQDSVerkehrsunternehmenListe {
public:
    // Empty table, DOS switch on, one index by VU.
    TVerkehrsunternehmenListe();

    // LoadFromFile, then the table itself sorted by VU (with its index). File errors pass on.
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;
    // Warnings (2) for an operator without code and for each later operator that repeats a code; 0 when
    // nothing is found. With datensaetze, the record of each message at the same position.
    int Check(TMyStringList* meldungen) override;
    int Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze);

    // The operator at a position (the position must exist).
    TVerkehrsunternehmen* GetVU(int index) const { return static_cast<TVerkehrsunternehmen*>(Items(index)); }
    // Position by binary search on the VU index (no allocation), -1 when none.
    int IndexOfVU(std::string_view vu) const;
    TVerkehrsunternehmen* FindVU(std::string_view vu) const;

    // The contact blocks of all operators in table order, joined by two carriage returns.
    std::string KontaktTexte() const;
    // All ABK values in table order, joined by single blanks.
    std::string AbkurzungenText() const;
    // Empties the target (its records freed) and appends a copy of the operator of each code, in the
    // order of the codes; codes without an operator are skipped. A nil target does nothing.
    void AuswahlKopieren(const TMyStringList& codes, TQDSTabelle* ziel) const;

    static int VUVergleich(const TVerkehrsunternehmen* a, const TVerkehrsunternehmen* b);
};

// ---- Line-operator assignment ----

// One row of LINVU.LST: a line and the operator codes that run it (a list text: several codes per row).
class TLinienVerkehrsunternehmen : public TQDSFelderRec<TLinienVerkehrsunternehmen> {
public:
    explicit TLinienVerkehrsunternehmen(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    std::string DisplayText() const override;
    void Clear() override;

    std::string LINIE;
    TMyStringList VU;

    static const std::array<TQDSFeld<TLinienVerkehrsunternehmen>, 2> Felder;
};

class TLinienVerkehrsunternehmenListe : public TQDSTabelle {
public:
    // Empty table with its header, DOS switch on.
    TLinienVerkehrsunternehmenListe();

    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;
    // Warnings (2) for each later row that repeats a line; 0 when nothing is found.
    int Check(TMyStringList* meldungen) override;
    int Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze);

    // The row at a position; a position past the end gives the first row (nullptr for an empty table).
    TLinienVerkehrsunternehmen* Items(int index) const;

    // Order of two rows by their lines' order in the global line list (VergleicheNachNummer); 0 while
    // there is no line list.
    static int LinienVUVergleich(const TLinienVerkehrsunternehmen* a, const TLinienVerkehrsunternehmen* b);
};

// ---- Operator lines of stop timetables ----

// One row of HSTPVULIN.TXT: the lines of a group and the logos and texts of their stop timetables.
class THStPlanVULinie : public TQDSFelderRec<THStPlanVULinie> {
public:
    explicit THStPlanVULinie(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    std::string DisplayText() const override;
    void Clear() override;

    TMyStringList LINIEN;
    std::string LOGOLINKS;
    std::string LOGORECHTS;
    std::string LOGOINFO;
    std::string TEXTOBEN;
    std::string TEXTUNTEN;

    static const std::array<TQDSFeld<THStPlanVULinie>, 6> Felder;
};

class THStPlanVULinien : public TQDSTabelle {
public:
    THStPlanVULinien();

    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;

    // The row at a position; a position past the end gives the first row (nullptr for an empty table).
    THStPlanVULinie* Items(int index) const;
    // The first row whose LINIEN holds exactly the name (linear), -1 when none.
    int IndexOfLinie(std::string_view linie) const;
    THStPlanVULinie* ZeileZurLinie(std::string_view linie) const;
};
