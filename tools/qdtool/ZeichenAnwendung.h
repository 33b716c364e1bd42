#pragma once
// Drawing needs a GUI application (fonts, PDF writer); a command-line run of qdtool gets one without a
// display (the offscreen platform unless QT_QPA_PLATFORM says otherwise).
#include <QtGui/QGuiApplication>

#include <memory>
#include <string>

class TDruckObjekt;

// A GUI application for this run, or nullptr when one exists already.
std::unique_ptr<QGuiApplication> QdToolZeichenAnwendung();

// Installs the program's fonts from the loaded folder's "SYSTEM\" for this run, as the program's start does,
// so that a page printed into a file shows and embeds the symbols the program prints; a font file that
// cannot be used is named on stderr. Needs the GUI application.
void ProgrammSchriftenLaden();

// Prints one object alone into a PDF file, as the print tray prints one object: its head with the title,
// then the object, with the program's fonts installed (ProgrammSchriftenLaden).
void DruckObjektAlsPdf(std::unique_ptr<TDruckObjekt> objekt, const std::string& datei, const std::string& titel);
