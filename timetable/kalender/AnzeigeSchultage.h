#pragma once
// Which special days mark school days of which federal state (SCHULTG.TXT in the data folder), for the
// day choosers.
#include <cstdint>
#include <string>

#include "timetable/grund/QDSRecordTypen.h"

class TAnzeigeSchultage : public TQDSAnzeigeSchultage {
public:
    explicit TAnzeigeSchultage(std::int32_t tag = 0);
    void Load(const std::string& dateiName) override;
    TQDSAnzeigeSchultag* Items(int index) const;
};
