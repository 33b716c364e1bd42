/*
 * Gives a footnote's field text, so that footnote 0 shows as an empty field.
 */
#include "timetable_window/editor/FussnoteEingebenDaten.h"

std::string FussnoteFeldText(int fussnote) {
    return fussnote == 0 ? std::string() : std::to_string(fussnote);
}
