#pragma once
// The records of one street or facility file as the street editors work on them: TStrassenEditData is one
// record with its texts in the Windows code page, TStrassenEditDataList the records of a file in file
// order. Reading and writing go through the record codec of timetable/haltestellen/Strassen.h, so the format has one
// reader and one writer.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

// A file has at most this many records behind the header: record numbers are signed 16-bit values in the
// place chooser.
constexpr int StrMaxDatensaetze = 32700;

class TStrassenEditData {
public:
    TStrassenEditData() { Clear(); }
    // Texts empty, X = Y = 0, no districts, stops and minutes 0.
    void Clear();
    void Assign(const TStrassenEditData& andere);

    std::string Name;
    std::string Anschrift;
    std::string Polizei;
    std::string PLZ;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    TIntegerList Stadtteile;  // district numbers (lines of STTEILE.TXT)
    std::array<std::int32_t, 6> HSt{};
    std::array<std::int32_t, 6> Minuten{};
};

class TStrassenEditDataList : public TMyList<TStrassenEditData> {
public:
    TStrassenEditData* GetItem(int index) const { return Items(index); }
    // Deep copy of the other list; nullptr just clears.
    void Assign(const TStrassenEditDataList* andere);

    // Writes the header record and every record in list order. On an error the user may retry (Retry) or
    // give up (Cancel, false). A list of more than StrMaxDatensaetze records is refused with a message.
    bool SaveToFile(const std::string& dateiName);
    // Empties the list and reads the file. On an error the user may retry, give up (Cancel, false) or go on
    // with what was read (Ignore, true); Unvollstaendig then tells that the list is not the file's content.
    bool LoadFromFile(const std::string& dateiName);
    // Reads without asking: raises EInOutError on any error, after the records read so far are in the list.
    void Lesen(const std::string& dateiName);
    // Writes without asking: raises EInOutError on any error.
    void Schreiben(const std::string& dateiName) const;

    // Set by LoadFromFile after Ignore: the list holds only what was read before the error.
    bool Unvollstaendig = false;
};

// The category's file: street folder + stem + ".STR" (see StrassenUmgebung); empty for a category without
// a file.
std::string KategorieDateiName(std::int32_t kategorie);

// Edits the file of a category: loads it, lets the editor change the list (true = confirmed), saves it and
// shows the saved notice. When the list was read incompletely (Ignore after a read error) saving asks first,
// so that a damaged file is not replaced by what little could be read. True when the file was saved.
using TStrassenListeEditor =
    std::function<bool(TStrassenEditDataList& liste, const std::string& kategorieName)>;
bool OrtsartDateiBearbeiten(std::int32_t kategorie, const TStrassenListeEditor& editor);

// The notice after saving a category file.
std::string StrassenGespeichertText(const std::string& dateiName);
