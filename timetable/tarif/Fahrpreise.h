#pragma once
// TFahrpreise: the fare table FPREISE.LST of the list folder: per fare period the price, the
// ticket-machine key and the name of each fare level of the association, and in the level "Stand" the
// date text of the price list. Only the rows of one tariff system are kept.
//
// A level expression names one or more levels joined by "+" (a ticket made of a base level and a
// supplement, "A+B"). Level names are compared exactly; the first matching row in file order counts.
#include <cstdint>
#include <string>

#include "timetable/grund/QDSRecordTypen.h"

class TIntegerList;

class TFahrpreise : public TQDSFahrpreise {
public:
    // The file name in the list folder.
    static constexpr const char* DateiName = "FPREISE.LST";
    // The tariff system whose rows the program loads.
    static constexpr const char* Tarifsystem = "ZMK";
    // The level whose NAME holds the price list's date text.
    static constexpr const char* StandStufe = "Stand";

    // Empty table with the fare columns; the rows are kept in the DOS code page.
    TFahrpreise();

    using TQDSFahrpreise::IndexOf;
    using TQDSFahrpreise::LoadFromFile;

    // Reads the file (file errors raise EInOutError naming it); when the tariff system is not empty, every
    // row of another tariff system is dropped.
    void LoadFromFile(const std::string& dateiName, const std::string& tarifsystem);
    // LoadFromFile of FPREISE.LST in the list folder with the tariff system "ZMK".
    void AusListenordnerLaden(const std::string& listenOrdner);

    // Position of the first row of the level in the period, -1 if none.
    int IndexOf(const std::string& stufe, std::int32_t periode) const;
    TQDSFahrpreis* Find(const std::string& stufe, std::int32_t periode) const;

    // NAME of the period's "Stand" row, "???" if there is none.
    std::string StandText(std::int32_t periode) const;
    // The sum of the prices of the expression's levels; -1 when a level has no row or the sum is 0.
    double Preis(const std::string& stufen, std::int32_t periode) const;
    // TASTE of the level's row, empty without a row.
    std::string Taste(const std::string& stufe, std::int32_t periode) const;
    // The keys of the expression's levels joined by "+"; empty when one of them has no key.
    std::string TastenFolge(const std::string& stufen, std::int32_t periode) const;
    // Each key as "[ key ]", joined by "+"; empty when one of them has no key.
    std::string TastenText(const std::string& stufen, std::int32_t periode) const;
    // Empties the list and fills it with the distinct periods of all rows, ascending; nil does nothing.
    void Perioden(TIntegerList* perioden) const;
};
