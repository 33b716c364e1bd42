#include "updater/archiv/EintragsPruefung.h"

#include "foundation/system/Text1252.h"

const char* const GrundHinterVerknuepfung = "Eintrag hinter einer Verknüpfung abgelehnt";

namespace {

// The pieces of a name separated by "/" or "\", without empty pieces and ".".
std::vector<std::string> NamensTeile(const std::string& name) {
    std::vector<std::string> teile;
    std::string teil;
    auto ablegen = [&] {
        if (!teil.empty() && teil != ".") teile.push_back(teil);
        teil.clear();
    };
    for (char c : name) {
        if (c == '/' || c == '\\')
            ablegen();
        else
            teil += c;
    }
    ablegen();
    return teile;
}

bool IstAbsolut(const std::string& name) {
    return !name.empty() && (name[0] == '/' || name[0] == '\\');
}

// "C:" or "C:x": a drive letter.
bool HatLaufwerk(const std::string& name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// Whether a link in the folder of the given depth, pointing to ziel, stays inside the target folder:
// "..", only at its beginning, climbs at most to the target folder; after the first name none may follow
// (a ".." behind a link of the archive would climb from where that link points).
bool LinkBleibtInnen(std::size_t tiefe, const std::string& ziel) {
    if (ziel.empty() || IstAbsolut(ziel) || HatLaufwerk(ziel)) return false;
    bool nameGesehen = false;
    std::size_t hoch = 0;
    for (const std::string& teil : NamensTeile(ziel)) {
        if (teil == "..") {
            if (nameGesehen) return false;
            ++hoch;
        } else {
            nameGesehen = true;
        }
    }
    return hoch <= tiefe;
}

}  // namespace

TEintragsPruefung EintragPruefen(const std::string& name, TEintragsArt art, const std::string& linkZiel) {
    TEintragsPruefung p;
    if (art == TEintragsArt::HarteVerknuepfung) {
        p.Grund = "Harte Verknüpfung abgelehnt";
        return p;
    }
    if (art == TEintragsArt::Sonder) {
        p.Grund = "Sondereintrag (Gerät, Pipe oder Socket) abgelehnt";
        return p;
    }
    if (IstAbsolut(name)) {
        p.Grund = "Eintrag mit absolutem Pfad abgelehnt";
        return p;
    }
    if (HatLaufwerk(name)) {
        p.Grund = "Eintrag mit Laufwerksangabe abgelehnt";
        return p;
    }
    const std::vector<std::string> teile = NamensTeile(name);
    if (teile.empty()) {
        p.Grund = "Eintrag ohne Namen abgelehnt";
        return p;
    }
    for (const std::string& teil : teile) {
        if (teil == "..") {
            p.Grund = "Eintrag mit \"..\" abgelehnt";
            p.Teile.clear();
            return p;
        }
        // The system's texts are Windows-1252: a name it cannot hold would be written under another name.
        const std::string text = Utf8ZuAnsi(teil);
        if (AnsiZuUtf8(text) != teil) {
            p.Grund = "Eintrag mit nicht darstellbarem Namen abgelehnt";
            p.Teile.clear();
            return p;
        }
        p.Teile.push_back(text);
    }
    if (art == TEintragsArt::Verknuepfung && !LinkBleibtInnen(teile.size() - 1, linkZiel)) {
        p.Grund = "Verknüpfung aus dem Zielordner heraus abgelehnt";
        p.Teile.clear();
    }
    return p;
}
