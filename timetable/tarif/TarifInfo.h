#pragma once
// The tariff information file TARIFINF.LST of the list folder: a text file of letter-tagged lines that
// carries the special rules of the journey search and the fare logic. Several holders read it, each
// keeping the lines of its own tags:
//   A E K S T V Z  TBesondereLinien (timetable/tarif/TarifInfoBesondereLinien.h)
//   B              TSonderlinien (timetable/tarif/TarifInfoSonderlinien.h)
//   D              TDeaktivierbareUmsteigeHaltestellen (timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h)
//   F              TTarifzonenErganzungen (timetable/tarif/TarifInfoTarifzonenErganzungen.h)
//   I N            TTeilstreckenSonderregelungsStrecken, TNahbereichsSonderregelungsStrecken
//                  (timetable/tarif/TarifInfoSonderregelungsStrecken.h)
//   M              TLinienMerkmale (timetable/tarif/TarifInfoLinienMerkmale.h)
//
// The tag is the first character of a line (case-sensitive), the second character a separator that the
// readers drop; lines of other tags, comments and empty lines are ignored. The file is read without any
// code-page conversion.
//
// A line that breaks the rules of its tag is skipped and every other line is read: when the read is
// through, one EInOutError naming the file lists each bad line as "Zeile <n>: <reason>" (n counted from
// 1), one per carriage-return-separated line. The holder keeps all good lines.
#include <string>

#include "foundation/listen/MyStringList.h"

// The file name in the list folder.
inline constexpr const char* TarifInfoDateiName = "TARIFINF.LST";

// The path of TARIFINF.LST in the given list folder.
std::string TarifInfoDateiPfad(const std::string& listenOrdner);

// The lines of the file for one reader, and the errors of the lines that reader rejects.
class TTarifInfoDatei {
public:
    // Reads the whole file; a file error raises EInOutError naming the file.
    explicit TTarifInfoDatei(const std::string& dateiName);

    int Count() const { return FZeilen.Count(); }
    const std::string& Zeile(int index) const { return FZeilen[index]; }

    // Notes the reason why the line at the 0-based position was skipped.
    void FehlerMelden(int index, const std::string& grund);
    // Raises the EInOutError listing every noted line; nothing when none was noted.
    void FehlerAusloesen() const;

private:
    std::string FDateiName;
    TMyStringList FZeilen;
    std::string FFehler;
};
