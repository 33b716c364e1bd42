#pragma once
// The file of the kept journey list "Ewige Liste": read when the result window opens, written whenever
// the list changes and when the window closes. A known file is never written in place: the list goes
// into a temporary file beside it, which replaces the file only when it was written whole, so that a
// crash or a failed save leaves the last good list.
#include <functional>
#include <iosfwd>
#include <string>

class TFahrten;

// Writes through a temporary file beside the target ("<name>.tmp") and renames it over the target when
// the writer returned true and the stream is good. On a failure the temporary file is removed, the target
// stays as it was and fehler holds the cause (German, naming the file).
bool DateiSicherSchreiben(const std::string& name, const std::function<bool(std::ostream&)>& schreiben,
                          std::string& fehler);

// Saves the kept list as a journey box under the name: the name written to, empty when nothing was
// written (failures are reported in a message box).
std::string EwigeListeSpeichern(const TFahrten& fahrten, const std::string& name);
