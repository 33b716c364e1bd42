#pragma once
// The choices of the calendar-entry dialog "Verbindung als Termin für Kalender speichern": file name and
// folder of the .ics file, what happens after saving (only saved, opened, sent by e-mail), recipient and
// salutation of the mail with the recently used recipients, and the reminder. The fields that are kept
// between runs carry the names of the desktop settings of section "iCalExport" where they are stored.
#include <cstdint>
#include <string>

#include "foundation/listen/MyStringList.h"

class TICalExportDaten {
public:
    // What happens after saving (ICalAktion).
    static constexpr std::int32_t AktionSpeichern = 0;
    static constexpr std::int32_t AktionAusfuehren = 1;
    static constexpr std::int32_t AktionVersenden = 2;

    TICalExportDaten() { Clear(); }

    // The defaults: the proposed folder (ICalVorschlagsOrdner), salutation "Lieber Fahrgast", reminder 20
    // minutes before with sound, everything else empty, off or 0.
    void Clear();
    // Copies every field, the recipient history too.
    void Assign(const TICalExportDaten& quelle);

    std::int32_t ICalVorlaufMin = 0;  // lead time of the entry in minutes; carried through unchanged
    std::string Dateiname;            // without extension
    std::string ICalOrdner;           // target folder (text path)
    std::int32_t ICalAktion = AktionSpeichern;
    std::string EMailAdresse;        // recipient
    std::string ICalEMailAnrede;     // salutation
    TMyStringList ICalEMailHistory;  // recently used recipients, newest first
    bool ICalAlarm = true;
    std::int32_t ICalAlarmMinuten = 20;  // 0 to 720
    std::string ICalAlarmText;           // may hold $ZEIT, $START and $ZIEL
    bool ICalAlarmAkustisch = true;
    bool ICalAlarmMehr = false;  // the panel with the further reminder options is open
};

// The folder the dialog proposes, always one that exists: the stored folder, else the user's documents
// folder, else the program folder that holds the timetable system; empty only when none of them exists.
std::string ICalVorschlagsOrdner(const std::string& gespeichert);
