#pragma once
// The link templates of a stop: placeholders for stop, mast, line, mode of transport and operators, as
// the QR code on stop timetables and the stop links use them.
#include <cstdint>
#include <string>

class THaltestellen;
class TLinienliste;

// The template with, ignoring case and in this order: $MID (the stop's master id; when the template holds
// $MID and the stop has none, the whole result is empty), $HST (stop number), $MAST (the mast character,
// empty for none), $LIN (line without direction letter), $RI ("2" for direction letter R, else "1"), $XLIN
// (the external line text), $VM (mode code: 1 "U" ... 14 "F", 0 empty), $VU (the line's operators as comma
// text, blanks as "_"; left in place for a line not in the line list), $CR, $LF, $FF, $TAB.
std::string HStPlanVorlageErsetzen(const std::string& vorlage, std::int32_t hst, char mast,
                                   const std::string& linie, int verkehrsmittel,
                                   const std::string& externeLinie, const THaltestellen& haltestellen,
                                   const TLinienliste* linienliste);
