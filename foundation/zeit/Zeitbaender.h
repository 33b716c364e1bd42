#pragma once
// The time bands of departures, as the headway columns of the transfer tables divide the day:
// 0 peak (HVZ), 1 off-peak (NVZ), 2 late (SVZ), 3 night (AVZ).
constexpr int ZeitbandHVZ = 0;
constexpr int ZeitbandNVZ = 1;
constexpr int ZeitbandSVZ = 2;
constexpr int ZeitbandAVZ = 3;

// The band of an hhmm time, the bounds inclusive and compared as plain integers: 600-899 and 1600-1899
// peak; 2300-2499 and 0-99 late; 2500-2929 and 100-529 night; every other value off-peak.
int Verkehrszeitband(int hhmm);
