#pragma once
// The small pictures of the timetable grid and its legend, drawn by the program: BEDHST9 (on-demand
// stop, a raised hand), NURAUS (alighting only, an arrow leaving the door), NUREIN (boarding only, an
// arrow entering it), KEINEINAUS (neither, a barred circle), ZWISCHENZIELFAHRT9 and ZWISCHENZIELLINIE9
// (intermediate destination of trip and of line destination displays, a green and a blue pennant).
#include <QtGui/QImage>
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 6> FahrplanBildNamen = {
    "BEDHST9", "NURAUS", "NUREIN", "KEINEINAUS", "ZWISCHENZIELFAHRT9", "ZWISCHENZIELLINIE9"};

// Side length of the pictures in pixels.
inline constexpr int FahrplanBildGroesse = 14;

// The picture of that name on a transparent ground; a null image for an unknown name.
QImage FahrplanBild(std::string_view name);
