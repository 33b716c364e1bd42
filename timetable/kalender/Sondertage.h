#pragma once
// The special days of the timetable system (SONDERTG.LST in the list folder, DOS code page): number and
// name of each special day. The calendar, its editor and the day choosers name special days by it.
#include <cstdint>
#include <string>
#include <vector>

#include "timetable/grund/QDSRecordTypen.h"

class TMyStringList;

class TSondertag : public TQDSExemplarRec<TSondertag, TQDSSondertag> {
public:
    explicit TSondertag(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
};

// By STAG, then by NAME (ordinal); the special-day list editor sorts with it.
int SondertagVergleich(const TQDSRec* a, const TQDSRec* b);

class TSondertage : public TQDSSondertage {
public:
    // DOS switch on.
    explicit TSondertage(std::int32_t tag = 0);
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;
    // One warning per pair of rows with the same number; 2 when there is any, else 0. With datensaetze,
    // the record of each message (the later one of the pair) at the same position.
    int Check(TMyStringList* meldungen) override;
    int Check(TMyStringList* meldungen, std::vector<TQDSRec*>* datensaetze);

    TQDSSondertag* Items(int index) const;
    // Position of the first row with that STAG, -1 if none.
    int IndexOf(std::int32_t stag) const;
    // Its NAME, or "<Sondertag n>" when there is none.
    std::string Name(std::int32_t stag) const;
};
