#pragma once
// The data of the sample's line sketches: the area labels LSkBESCHR.TXT, the boundary file MARLBECK.TXT (a
// city boundary around Rabenwald and a larger area around the region), two support points with their
// route on line 510 (StutzPkt.dat) and the track-side point of Rabenwald Hbf for the railway, appended to
// HStKoor.dat. Called after the side files are written.
#include <string>

struct TBeispielZiel;
struct TBeispielNetz;

void LinienskizzenDatenSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz);
