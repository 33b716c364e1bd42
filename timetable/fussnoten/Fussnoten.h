#pragma once
// The footnotes of the timetable system, FUSSNOTE.LST in the list folder. A line timetable refers to
// footnotes by number on the whole plan, on trips and on stops of a trip; a footnote carries the letter
// and text that timetables print, a colour, a period, up to two restricted sections of a trip each with
// its own operating-day expression over the special days, and the footnotes that a late trip takes on
// when it moves to another traffic day.
//
// A text beginning with "@" is a day list instead of a remark ("@1.-5.,8.6.2024"): the trip runs only on
// the listed days, and on those the operating-day expressions are evaluated as usual.
//
// Reading never stops at a bad line: a footnote whose day list cannot be parsed, or a number column that
// holds no whole number, is kept as read (its day list empty, so its trips run on no day; the number at
// its default) and noted in Lesefehler; Load raises one EInOutError naming the file and each such line
// after the whole file has been read and indexed, so the loader reports it while the good footnotes
// stay in force.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "timetable/kalender/DatumsListe.h"

// ---- Operating-day expressions in text form ----

// Reads the text form ("~1&(2!3)"): operators get blanks around them, the text is split as a list text;
// "&", "(", ")", "!" become their tokens, "~" sets the negation flag, a whole number is taken as it is,
// anything else is ignored. Tokens and flag are replaced.
void BetriebstageTextLesen(const std::string& text, TIntegerList& tokens, bool& negation);
// The file form: the tokens as a list text, with "~" in front when negated ("~ 1 & ( 2 ! 3 )").
std::string BetriebstageTextSchreiben(const TIntegerList& tokens, bool negation);
// The display form: "& ", "(", ") ", "!", n + " ", en dash + n + " " for -n; trimmed; a negated
// expression is enclosed in en dash + "[" and "]" ("–[1 & (2 !3 )]").
std::string BetriebstageAnzeigeText(const TIntegerList& tokens, bool negation);

// ---- One footnote ----

class TFussnote : public TQDSFelderRec<TFussnote> {
public:
    // Defaults of the number columns written only when they differ.
    static constexpr std::int32_t StandardFarbe = 15;
    static constexpr std::int32_t KeinUebertrag = -2;

    explicit TFussnote(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    ~TFussnote() override;

    // FN in decimal.
    std::string DisplayText() const override;
    void Clear() override;
    // Copies every field of Felder. The day list is not copied: it belongs to a record read from a file;
    // the target's own one is dropped, as it no longer matches the copied text.
    void Assign(const TQDSRec& quelle) override;
    // Reads the columns, then the day list of an "@" text.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;

    // The sixteen columns and the two negation flags, which ST1 and ST2 carry. TEXT and SPECTEXT are held
    // in the DOS code page in the file; BU takes only "A" to "Z" (the first character after trimming);
    // the number columns but FN are written empty at their default.
    static const std::array<TQDSFeld<TFussnote>, 18> Felder;

    // TEXT without a leading "@".
    std::string GetText() const;
    // SPECTEXT when not empty, else TEXT as stored.
    std::string GetSpecTextOderText() const;
    std::string ST1Text() const { return BetriebstageAnzeigeText(ST1, Negation1); }
    std::string ST2Text() const { return BetriebstageAnzeigeText(ST2, Negation2); }
    // The footnote a late trip carried over to a day of the traffic-day type takes: FMF (1), FSA (2),
    // FSO (3), -2 for any other type.
    std::int32_t UbertragFussnote(int verkehrstag) const;

    // True when TEXT begins with "@": the footnote is a day list.
    bool IstDatumsliste() const { return !TEXT.empty() && TEXT.front() == '@'; }
    // The days of an "@" text as read from the file; nullptr for a footnote that is no day list or
    // whose list was not read from a file (a copy).
    const TDateList* Datumsliste() const { return FDatumsliste.get(); }

    std::int32_t FN;
    char BU;  // 'A'..'Z', 0 for none
    std::string TEXT;
    std::string SPECTEXT;
    std::int32_t VH1;
    std::int32_t BH1;
    bool Negation1;
    TIntegerList ST1;
    std::int32_t VH2;
    std::int32_t BH2;
    bool Negation2;
    TIntegerList ST2;
    std::int32_t FARBEFG;
    std::int32_t FMF;
    std::int32_t FSA;
    std::int32_t FSO;
    std::int32_t FFF;
    std::int32_t PER;

    // Why the record's line was not read as written (day list not parsed, a number column without a
    // whole number); empty for a good line. Not a column.
    std::string Lesefehler;

private:
    std::unique_ptr<TDateList> FDatumsliste;
};

// ---- The footnote table ----

class TFussnoten : public TQDSTabelle {
public:
    // The file name in the list folder.
    static constexpr const char* Dateiname = "FUSSNOTE.LST";

    // Empty table with its header, the index by FN and the built-in default footnote.
    TFussnoten();

    // LoadFromFile, then the index is rebuilt; bad lines are reported afterwards (see above). File
    // errors pass on.
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;
    // Warnings (2) for open section ends, sections without operating days and repeated numbers; 0 when
    // nothing is found. With datensaetze, the record of each message at the same position.
    int Check(TMyStringList* meldungen) override;
    int Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze);

    // Rebuilds the index by FN; whoever changes numbers or the list outside Load calls it.
    void IndexNeuAufbauen();

    // The footnote at a position; the first one for a position outside the list (nullptr when empty).
    TFussnote* GetFussnote(int index) const;
    // Position by binary search on the FN index, -1 if none.
    int IndexOf(std::int32_t fn) const;
    TFussnote* FindFussnote(std::int32_t fn) const;
    // The footnote or the built-in default footnote (FN 0, colour 15, no expressions); never nullptr.
    const TFussnote* FussnoteOderStandard(std::int32_t fn) const;
    // Its letter, 0 when there is none or no such footnote.
    char Buchstabe(std::int32_t fn) const;
    // FN of the first footnote in file order whose FFF is n; ERangeError when there is none.
    std::int32_t FussnoteMitFruhFunktion(std::int32_t n) const;

    static int FNVergleich(const TFussnote* a, const TFussnote* b);

private:
    TFussnote FStandard;
};
