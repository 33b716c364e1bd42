#include "shell/anfrage/TagWeiterschalten.h"

#include "planner/anfrage/Fahrttag.h"

void TagesartWeiterschalten(TFahrttag& tag, bool vorwaerts) {
    int neu = 1;
    int folgenacht = 1;
    if (vorwaerts) {
        if (tag.VTag == 1) {
            neu = 2;
            folgenacht = 3;
        } else if (tag.VTag == 2) {
            neu = 3;
        }
    } else {
        if (tag.VTag == 1) {
            neu = 3;
        } else if (tag.VTag == 3) {
            neu = 2;
            folgenacht = 3;
        }
    }
    tag.VTag = neu;
    tag.VTagFolgenacht = folgenacht;
    tag.VTagVornacht = neu;
    for (TSondertagesatz& s : tag.Sondertage) s.AlleUndefiniert();
}

bool DatumWeiterschalten(TFahrttag& tag, int tage, const TPlanerUmgebung& umgebung) {
    tag.Datum += tage;
    tag.FolgeDatum = tag.Datum + 1;
    tag.VTagVornacht = tag.VTag = tag.VTagFolgenacht = 0;
    tag.Geltungszeit.clear();
    // A date the calendar does not know keeps only the day types of its weekday, as a day without date:
    // the next step then steps the day type, and no special-day or timetable-period hint is derived
    // from the date.
    const bool bekannt = tag.AusKalenderLaden(umgebung);
    tag.NurTagesart = !bekannt;
    return bekannt;
}

bool TagWeiterschalten(TFahrttag& tag, int tage, const TPlanerUmgebung& umgebung) {
    bool bekannt = true;
    if (tag.NurTagesart)
        TagesartWeiterschalten(tag, tage > 0);
    else
        bekannt = DatumWeiterschalten(tag, tage, umgebung);
    tag.AntwortenLeeren();
    return bekannt;
}
