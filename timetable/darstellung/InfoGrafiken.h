#pragma once
// Information graphics (GRAFINFO.TXT in the data folder): network and access plans offered in menus and
// windows, found by function number.
#include <cstdint>
#include <string>

#include "timetable/grund/QDSRecordTypen.h"

class TInfoGrafiken : public TQDSInfoGrafiken {
public:
    explicit TInfoGrafiken(std::int32_t tag = 0);
    void Load(const std::string& dateiName) override;
    TQDSInfoGrafik* Items(int index) const;
    // Position of the first row with that FKT, -1 if none.
    int IndexOfFkt(std::int32_t fkt) const;
};
