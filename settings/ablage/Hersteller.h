#pragma once
// The maker and the program version: build constants of both programs (quorada and the updater), kept
// in this one place.

// The program files' version: major, minor, release, build.
constexpr int ProgrammVersionHaupt = 5;
constexpr int ProgrammVersionNeben = 4;
constexpr int ProgrammVersionRelease = 0;
constexpr int ProgrammVersionBuild = 0;
// The version as the printouts and the title bar name it.
constexpr const char* ProgrammVersionText = "5.4s";

// The maker: the holder and year of the rights line, the notice and web address of the splash window.
extern const char* const HerstellerName;
extern const char* const HerstellerJahr;
extern const char* const HerstellerHinweis;
extern const char* const HerstellerWebAdresse;
