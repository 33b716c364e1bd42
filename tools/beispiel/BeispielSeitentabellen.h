#pragma once
// The side tables of the sample that stop information, journey results, printouts and the calendar editor
// read, derived from the network so that both sizes get them:
//   LISTEN\EINSTEIG.LST   boarding hints: at the end of the first train line (front of the train, mirrored
//                         for passengers who boarded before its reversal stop), at its second stop for its
//                         mode towards the city buses, and an inactive hint
//   LISTEN\EINHUMDR.LST   the first train line reverses at the middle stop of its route
//   LISTEN\ABBER.LST      departure areas A, B, ... at the first stop of the train line, one per line
//                         serving it
//   LISTEN\SHORTCUT.LST   a route shortcut over the first three lines
//   LISTEN\LININFO.LST    two line information texts for the train line, one in a box placed by its position
//                         and size
//   DATA\GLDAT.TXT        names DATA\GLEISE.CSV, valid for the sample's two calendar years
//   DATA\GLEISE.CSV       platforms of the train line at its stops, by departure window and weekdays
//   DATA\FARBSYS.TXT      system colours of the transport modes, the day-colour schemes, the footnote
//                         colours 220 to 229 and the tariff classes
//   DATA\FARBUSR.TXT      the user's colour for R-Bahn lines, overriding the system colour
//   DATA\HSTPNBUSNETZ.TXT night-bus network pictures of the night line: one for its outward direction, one
//                         for any direction
//   DATA\GRAFINFO.TXT     the network plan as an information graphic
//   DATA\SCHULTG.TXT      the school-day special day of the region's federal state
//   DATA\FahrtTs.dat      a trip part-route of the first city bus line
//   DATA\AUSSPRACHE.TXT   pronunciations of "Hbf" and "Bf."
//   DATA\HSTEIGEN.TXT     stop equipment of the main station (all lines) and of the train line's end
//   DATA\FEIERTAG.fts     the region's holiday scheme (fixed dates, Easter and Advent rules, a market day on
//                         the last Monday in May)
#include <string>

struct TBeispielNetz;

// Colour ids of the sample's colour tables that the checks rely on.
constexpr int BeispielBenutzerFarbId = 154;  // R-Bahn: in both tables, the user's colour wins
constexpr int BeispielPeriodenFarbId = 400;  // the background of the school period's trips

// Writes the files (list and data folder: system text paths ending with "\"); jahr is the first calendar
// year of the sample.
void SeitentabellenSchreiben(const std::string& listenOrdner, const std::string& datenOrdner,
                             const TBeispielNetz& netz, int jahr);
