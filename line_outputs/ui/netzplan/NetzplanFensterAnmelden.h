#pragma once
// The plan viewer offers itself to the shell's windows: the program calls NetzplanFensterAnmelden once at
// its start; from then on the info-graphics commands of the main, ticket-machine and timetable windows
// open it, and the stop windows show their station plans in it (shell/ui/dienste/LinienausgabeDienste.h).
void NetzplanFensterAnmelden();
