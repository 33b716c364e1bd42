#pragma once
// The program's help: the two help files below the program folder, opened at a topic number through
// the shell. The help files are not part of every installation: every request without them tells the
// user so, naming the file as the system writes its path; a file that cannot be opened is named too.
#include <string>

// "HILFE\quorada.chm" and "HILFE\service.chm", relative to the program folder.
extern const char* const HilfeDateiName;
extern const char* const ServiceHilfeDateiName;

// Opens the main help file at the topic (context number).
void HilfeZeigen(int kontext);
// Opens "service.chm" at the topic.
void ServiceHilfeZeigen(int kontext);

// The message shown when a help file is missing: names the file.
std::string HilfeFehltText(const std::string& pfad);
