#pragma once
// The reference list of differential printing ("HStPDiffDruck.txt"): one row per printed stop timetable
// with its line, stop, post, the stop's identifier text, the time it was printed and its fingerprint. A
// run that prints only changed timetables drops those whose fingerprint equals their row's; a run that
// records updates the rows of the timetables it printed.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class THaltestellenfahrplan;

// One row of the list. Its columns are described once, in Felder: DAT and UHR both carry Zeitpunkt (the
// date and the time of day), QDMAST only a post letter 'A'..'Z'.
class THStPlanDiffDruckListeRec : public TQDSFelderRec<THStPlanDiffDruckListeRec> {
public:
    // Starts cleared: the initial values below are the cleared record.
    explicit THStPlanDiffDruckListeRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // Texts empty, numbers 0: every field of Felder copied from a new record.
    void Clear() override;

    std::string Linie;
    std::int32_t HStNummer = 0;
    char Mast = 0;  // 0 none
    std::string VUHST;
    double Zeitpunkt = 0;
    std::string DDS;

    // By column name: LIN, QDHST, QDMAST, VUHST, DAT, UHR, DDS; a column of another name is read as
    // nothing and written empty. A bad QDHST reads as 0. DAT and UHR set the date and time parts of
    // Zeitpunkt; an invalid text keeps that part. QDMAST gives its first character when it is 'A'..'Z'.
    static const std::array<TQDSFeld<THStPlanDiffDruckListeRec>, 7> Felder;
};

class THStPlanDiffDruckListe : public TQDSTabelle {
public:
    static constexpr const char* Kopfzeile = "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS";

    THStPlanDiffDruckListe();

    THStPlanDiffDruckListeRec* Items(int index) const;

    // The first row of the line key with the stop number and post (exact comparison), or -1 / none.
    int IndexOfHStMast(const std::string& linie, std::int32_t hst, char mast) const;
    THStPlanDiffDruckListeRec* FindHStMast(const std::string& linie, std::int32_t hst, char mast) const;
    // The first row of the line key with the stop's identifier text, or -1 / none.
    int IndexOfVUHSt(const std::string& linie, const std::string& vuhst) const;
    THStPlanDiffDruckListeRec* FindVUHSt(const std::string& linie, const std::string& vuhst) const;

    // The row of a built timetable: by line and identifier text when its stop has one in the stop list,
    // else by line, number and post.
    THStPlanDiffDruckListeRec* Referenzzeile(const THaltestellenfahrplan& plan) const;
};
