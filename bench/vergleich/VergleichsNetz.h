#pragma once
// The timetable systems of the planner benchmark, each in a temporary folder (removed when the object
// goes): a generated network (the sample generator's --gross, --bahn or --tram network of a number of
// lines) or a GTFS feed
// imported, both with their node files built afresh (the build is timed: the preprocessing of method A)
// and exported again as a GTFS feed of the benchmark day for the reference router, so that both routers
// see exactly the same trips.
#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/zeit/DatumZeit.h"

// The shapes of the generated networks: the generator's bus network (--gross), its rail-feed shape
// (--bahn, seed 1) and its city tram network (--tram).
enum class TNetzForm { Bus, Bahn, Tram };

class TVergleichsNetz {
public:
    // The generated network of `linien` lines of that shape for the calendar year jahr.
    static std::unique_ptr<TVergleichsNetz> Erzeugen(int linien, int jahr, TDateTime tag,
                                                     TNetzForm form = TNetzForm::Bus);
    // The same kept in the folder `ordner` instead of a temporary one: made there
    // when the folder holds no finished network of the same shape, lines, year and day (the file netz.txt,
    // written last, names them), used as it is when it does. The build's time is then 0.
    static std::unique_ptr<TVergleichsNetz> ErzeugenIn(const std::filesystem::path& ordner, int linien,
                                                       int jahr, TDateTime tag,
                                                       TNetzForm form = TNetzForm::Bus);
    // The feed (a system text path) imported.
    static std::unique_ptr<TVergleichsNetz> Importieren(const std::string& feed, TDateTime tag);

    std::string Name;
    std::string System;  // the timetable-system folder (system text)
    std::string Feed;    // the export of the benchmark day (system text)
    TDateTime Tag = 0;
    int Knoten = 0;
    double MatrixSekunden = 0;  // the node files' build

private:
    explicit TVergleichsNetz(std::filesystem::path ordner = {});
    void Generieren(int linien, int jahr, TNetzForm form);
    void KnotenUndExport();
    QString Pfad(const QString& name) const;

    std::unique_ptr<QTemporaryDir> FOrdner;  // the temporary folder, or none when a folder is kept
    std::filesystem::path FFesterOrdner;     // the kept folder
};
