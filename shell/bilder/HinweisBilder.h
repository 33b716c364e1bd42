#pragma once
// The picture files that the line hint file TEXLINFO.TXT places on stop timetables ("\BHINWEIS"). A
// picture's name is a path below the data folder; absolute names and names that leave the folder with
// ".." are refused, so a hint file cannot make a stop timetable read any file of the machine. A missing
// file is passed over silently; a damaged one is reported with its name and passed over, and the page
// (and a batch of pages) goes on.
#include <QtGui/QImage>
#include <string>

class TRechteck;

// The picture of one hint: Bild is null when nothing is drawn; Fehler is the message for the user that
// names the file (empty when the picture was loaded, the name is empty or the file does not exist).
struct THinweisBild {
    QImage Bild;
    std::string Fehler;
};

// ProgrammVerzeichnis + datPfad + name ("\" or "/" separate); empty when the name is empty, absolute
// (a leading separator or a drive letter) or has a ".." component.
std::string HinweisBildPfad(const std::string& datPfad, const std::string& name);

// The picture of a hint name of the data folder datPfad (DATPath of the extended settings).
THinweisBild HinweisBildLaden(const std::string& datPfad, const std::string& name);

// The sticker rectangle of a picture keeps its width and takes the height of the picture's aspect:
// picture height x width / picture width. A null picture leaves it as it is.
void BildRechteckAnpassen(TRechteck& rechteck, const QImage& bild);
