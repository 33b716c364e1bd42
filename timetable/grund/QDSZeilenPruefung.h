#pragma once
// Loading a QDS table whose record class checks its own lines. The plain table load gives every value
// that does not convert its field's default; for the transfer tables such a line would silently become a
// wrong rule (stop 0, 0 minutes). Their record classes therefore note while reading why a line is unusable
// (`Lesefehler`, empty for a good line). The load below keeps the good lines in file order, takes the bad
// ones out and then raises one EInOutError naming the file that lists every bad line with its line number,
// so the loader reports it while the good lines stay in force.
//
// The tables give their own LoadFromFile (hiding the base's, which is not virtual), so call it on the
// table's own type; TQDSTabelle::LoadFromFileRetry and AppendFromFile read without the line check.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/tabellen/QDSTabelle.h"

// The 1-based line numbers of the record lines of a table file's text (the lines that the table reading
// turns into records: not empty and not beginning with '%' after the optional DOS conversion, and not the
// first such line, the header), in file order.
std::vector<int> QDSDatensatzZeilen(const std::string& inhalt, bool dosKonvertierung);

// Takes every record whose reason (from `grund`) is not empty out of the table (freed), keeps the rest in
// order, and raises EInOutError naming the file: one line "Zeile <n>: <reason>" per bad record, joined by
// carriage returns. Does nothing when every record is good. The file is read again only for the numbers.
void QDSFehlerhafteZeilenEntfernen(TQDSTabelle& tabelle, const std::string& dateiName,
                                   std::string (*grund)(const TQDSRec& rec));

// For tables whose records stay useful (and must survive a save) even when one value of their line was
// bad: the same report, but every record stays in the table.
void QDSLesefehlerMelden(TQDSTabelle& tabelle, const std::string& dateiName,
                         std::string (*grund)(const TQDSRec& rec));

// The reason of a record of class R (its member Lesefehler); empty for a record of another class.
template <class R>
std::string QDSLesefehlerVon(const TQDSRec& rec) {
    const auto* r = dynamic_cast<const R*>(&rec);
    return r ? r->Lesefehler : std::string();
}

// QDSLesefehlerMelden with the reason R::Lesefehler.
template <class R>
void QDSLesefehlerMelden(TQDSTabelle& tabelle, const std::string& dateiName) {
    QDSLesefehlerMelden(tabelle, dateiName, &QDSLesefehlerVon<R>);
}

// TQDSTabelle::LoadFromFile, then QDSFehlerhafteZeilenEntfernen with the reason R::Lesefehler. Returns the
// file age when every line is good.
template <class R>
std::int32_t QDSTabelleZeilengeprueftLaden(TQDSTabelle& tabelle, const std::string& dateiName) {
    const std::int32_t alter = tabelle.TQDSTabelle::LoadFromFile(dateiName);
    QDSFehlerhafteZeilenEntfernen(tabelle, dateiName, &QDSLesefehlerVon<R>);
    return alter;
}

// The reason for a value that should be a whole number: "<column> '<text>' ist keine ganze Zahl".
std::string KeineGanzeZahl(const char* spalte, const std::string& text);

// Reads an integer column value into `feld` when it is one; otherwise leaves the field alone and, unless a
// reason is already noted, notes KeineGanzeZahl in `lesefehler`. Only for columns present in the line.
void GanzzahlSpalteLesen(const char* spalte, const std::string& text, std::int32_t& feld,
                         std::string& lesefehler);

// Notes one more reason in `lesefehler`, after "; " when one is already noted.
void LesefehlerAnhaengen(std::string& lesefehler, const std::string& grund);

// For integer columns that the writer leaves empty at their default: an empty value keeps the field
// silently; a value that is no whole number keeps it and appends KeineGanzeZahl to `lesefehler`.
void OptionaleGanzzahlSpalteLesen(const char* spalte, const std::string& text, std::int32_t& feld,
                                  std::string& lesefehler);

// Reads a blank-separated integer list column (TIntegerList::SetSpaceText); when an item is no whole
// number the list stays empty and "<column>: <reason>" is appended to `lesefehler`.
void GanzzahllisteSpalteLesen(const char* spalte, const std::string& text, TIntegerList& feld,
                              std::string& lesefehler);

// The same, but the reason is noted only when none is noted yet, as GanzzahlSpalteLesen does.
void GanzzahllisteSpalteErsterGrundLesen(const char* spalte, const std::string& text, TIntegerList& feld,
                                         std::string& lesefehler);

// The same four as readers of a column in a record's field table (TQDSFeld), for record classes with a
// Lesefehler field: {"HST", &R::HST, &GanzzahlSpalte<&R::HST>}.
template <auto Feld, class R>
void GanzzahlSpalte(R& rec, const char* spalte, const std::string& text) {
    GanzzahlSpalteLesen(spalte, text, rec.*Feld, rec.Lesefehler);
}

template <auto Feld, class R>
void OptionaleGanzzahlSpalte(R& rec, const char* spalte, const std::string& text) {
    OptionaleGanzzahlSpalteLesen(spalte, text, rec.*Feld, rec.Lesefehler);
}

template <auto Feld, class R>
void GanzzahllisteSpalte(R& rec, const char* spalte, const std::string& text) {
    GanzzahllisteSpalteLesen(spalte, text, rec.*Feld, rec.Lesefehler);
}

template <auto Feld, class R>
void GanzzahllisteSpalteErsterGrund(R& rec, const char* spalte, const std::string& text) {
    GanzzahllisteSpalteErsterGrundLesen(spalte, text, rec.*Feld, rec.Lesefehler);
}
