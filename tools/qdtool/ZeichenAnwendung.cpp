/*
 * Gives command-line runs the pieces drawing needs: a GUI application without a display, the
 * program's fonts and a PDF print of one object.
 */
#include "tools/qdtool/ZeichenAnwendung.h"

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/PdfDateiDrucker.h"
#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/KonsolenText.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"

std::unique_ptr<QGuiApplication> QdToolZeichenAnwendung() {
    // Returns nullptr when an application already exists, so the caller's pointer never owns and
    // destroys one it did not make.
    if (QGuiApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QGuiApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "qdtool";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

void ProgrammSchriftenLaden() {
    const std::string meldung =
        ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    if (!meldung.empty()) KonsolenZeileAusgeben(meldung, true);
}

// The application is held in anwendung until return. Since it is declared first, it outlives the
// printer and the print objects declared after it.
void DruckObjektAlsPdf(std::unique_ptr<TDruckObjekt> objekt, const std::string& datei, const std::string& titel) {
    const auto anwendung = QdToolZeichenAnwendung();
    ProgrammSchriftenLaden();
    TDruckObjekte objekte(DruckKopfEinstellungenBinden(*GrundEinstellungen, *ErweiterteEinstellungen));
    objekt->Ausgewaehlt = true;
    objekte.Add(std::move(objekt));
    // The title is set before BeginDoc, and the print data is tied to the started document's
    // canvas, page height and width and to the printer before the head and the selected object are
    // printed.
    TPdfDateiDrucker drucker(datei, 600, SpecialCharacters);
    drucker.SetTitle(titel);
    drucker.BeginDoc();
    drucker.DruckCanvas().SetMapMode(MM_TEXT);
    TPrintData& d = *objekte.PrintData;
    d.Init(drucker.DruckCanvas(), drucker.PageHeight(), drucker.PageWidth());
    d.Drucker = &drucker;
    objekte.KopfDrucken(titel);
    objekte.AusgewaehlteDrucken();
    drucker.EndDoc();
}
