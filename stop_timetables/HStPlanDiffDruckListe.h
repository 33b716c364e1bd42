#pragma once
// The reference list of differential printing ("HStPDiffDruck.txt"): one row per printed stop timetable
// with its line, stop, post, the stop's identifier text, the time it was printed and its fingerprint. A
// run that prints only changed timetables drops those whose fingerprint equals their row's; a run that
// records updates the rows of the timetables it printed.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/QDSRec.h"
#include "foundation/QDSTabelle.h"

class THaltestellenfahrplan;

class THStPlanDiffDruckListeRec : public TQDSExemplarRec<THStPlanDiffDruckListeRec> {
public:
    explicit THStPlanDiffDruckListeRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // Texts empty, numbers 0.
    void Clear() override;
    // All six fields, only from a record of this class.
    void Assign(const TQDSRec& quelle) override;
    // By column name: LIN, QDHST, QDMAST, VUHST, DAT, UHR, DDS. DAT and UHR set the date and time parts of
    // Zeitpunkt; an invalid text keeps that part. QDMAST gives its first character when it is 'A'..'Z'.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;
    // Columns this record does not know are written empty.
    void WriteFields(TMyStringList& werte, const TMyStringList& kopf) const override;

    std::string Linie;
    std::int32_t HStNummer = 0;
    char Mast = 0;  // 0 none
    std::string VUHST;
    double Zeitpunkt = 0;
    std::string DDS;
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
