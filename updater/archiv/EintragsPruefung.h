#pragma once
// Whether an entry of an update archive may be unpacked into the target folder: its name must stay inside
// the folder ("\" counts as a separator as "/" does; absolute names, drive letters and ".." are refused),
// only files, folders and links that stay inside the folder are taken, hard links and special files
// (devices, pipes, sockets) never.
#include <string>
#include <vector>

enum class TEintragsArt { Datei, Ordner, Verknuepfung, HarteVerknuepfung, Sonder };

struct TEintragsPruefung {
    // Empty when the entry is taken; else the reason it is refused (a German message).
    std::string Grund;
    // The components of the entry's name as system texts (Windows-1252), without "." and empty ones.
    std::vector<std::string> Teile;
};

// name and linkZiel (for a link: what it points to) as the archive stores them, in UTF-8.
TEintragsPruefung EintragPruefen(const std::string& name, TEintragsArt art, const std::string& linkZiel = {});

// The reason given for an entry whose path leads through a link (of the archive or of the target folder).
extern const char* const GrundHinterVerknuepfung;
