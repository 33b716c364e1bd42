/*
 * Moves a line preset between the editor's leg texts and the TLinienvorgabe, in both directions.
 * It chooses which stored preset the editor opens, and applies the editor's close answer to the
 * request. The legs are numbered from 1. The texts run through the fixed editor length of 30
 * characters, and the line names are cut to 5 characters. The night-line flag is derived from the
 * entered lines. It also assembles the help text on the search methods.
 */
#include "shell/anfrage/LinienvorgabeBearbeitung.h"

#include <algorithm>
#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Zeichenklassen.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/Linienvorgabe.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

std::string AbschnittText(const TLinienvorgabe& vorgabe, int abschnitt) {
    std::string text;
    // The count is capped at MaxLinien, whatever GetLinienAnzahl reports.
    const int n = std::min(vorgabe.GetLinienAnzahl(abschnitt), TLinienvorgabe::MaxLinien);
    for (int k = 1; k <= n; ++k) {
        const std::string linie = vorgabe.GetLinie(abschnitt, k);
        // Empty entries are skipped, so no double blanks appear.
        if (!linie.empty()) text += (text.empty() ? "" : " ") + linie;
    }
    // The cut may split the last line name. A text of 30 characters or fewer is returned whole.
    return text.substr(0, LinienvorgabeEditLaenge);
}

void AbschnitteUebernehmen(TLinienvorgabe& vorgabe, const std::array<std::string, 10>& texte) {
    // Only the bytes before NameOffset are zeroed, so the stored name and the bytes after it
    // survive.
    std::fill(vorgabe.Vorgabe.begin(), vorgabe.Vorgabe.begin() + TLinienvorgabe::NameOffset, std::uint8_t{0});
    // The flag is cleared first, so it reflects only the lines entered now.
    vorgabe.SetNachtlinie(false);
    for (int a = 1; a <= TLinienvorgabe::MaxAbschnitte; ++a) {
        // Leg a reads texte[a - 1], so the array index is shifted from the 1-based leg.
        std::string text = AsciiGrossText(texte[static_cast<std::size_t>(a - 1)].substr(0, LinienvorgabeEditLaenge));
        // Commas and semicolons become blanks before the text is split.
        std::replace(text.begin(), text.end(), ',', ' ');
        std::replace(text.begin(), text.end(), ';', ' ');
        TMyStringList teile;
        teile.SetCommaText(text);
        TMyStringList linien;
        // Items beyond EditorMaxLinien are dropped without notice.
        for (int k = 0; k < teile.Count() && linien.Count() < TLinienvorgabe::EditorMaxLinien; ++k) {
            const std::string linie = teile[k].substr(0, 5);
            // A single night-bus item sets the flag for the whole preset.
            if (IstNachtbusLinie(linie)) vorgabe.SetNachtlinie(true);
            linien.Add(linie);
        }
        vorgabe.SetLinien(a, linien);
    }
}

void LinienvorgabeOeffnen(TLinienvorgabe& vorgabe, std::int32_t start, std::int32_t ziel,
                          const TLinienvorgabe& uebergeben, std::int32_t uber) {
    // The stops are stored in every case, including a copied preset.
    vorgabe.StartHSt = start;
    vorgabe.ZielHSt = ziel;
    vorgabe.UberHSt = uber;
    vorgabe.LINPath = uebergeben.LINPath;
    // The current preset is copied byte for byte instead of being loaded by name.
    if (uebergeben.GetName() == TLinienvorgabe::AktuellName) {
        vorgabe.Vorgabe = uebergeben.Vorgabe;
        return;
    }
    const std::unique_ptr<TMyStringList> namen = vorgabe.NamenListe();
    const std::string gesucht = uebergeben.GetName().empty() ? std::string("Standard") : uebergeben.GetName();
    // With an empty name list, the preset keeps whatever it held.
    if (namen->Contains(gesucht))
        vorgabe.LoadByName(gesucht);
    else if (namen->Count() > 0)
        vorgabe.LoadByName(namen->Last());
}

void LinienvorgabeAntwortUebernehmen(TFahrtwunsch& wunsch, const TLinienvorgabe& editor, int modalErgebnis) {
    // Any result other than mrNo or mrOk returns before Assign, so the request keeps its old
    // preset.
    if (modalErgebnis == mrNo)
        wunsch.OhneLinienvorgabe = true;
    else if (modalErgebnis == mrOk)
        wunsch.OhneLinienvorgabe = false;
    else
        return;
    wunsch.Linienvorgabe.Assign(editor);
}

std::string SuchverfahrenText() {
    static const char* const absaetze[] = {
        "Quorada bietet drei unterschiedliche Verfahren für die Verbindungssuche: Die Verfahren #BBBA#bbb und "
        "#BBBB#bbb sowie die Linienvorgabe (#BBBLV#bbb). Die Verfahren A und B können Sie je nach Bedarf "
        "einzeln oder gemeinsam aktivieren:",
        "#UUUSuchverfahren A:#uuu",
        "Findet immer die günstigste Verbindung, auch bei weiten Entfernungen und häufigem Umsteigen. Die "
        "erste gefundene Verbindung ist auch die beste, so dass kein Weitersuchen nötig ist. Muss verwendet "
        "werden für Suche mit #IIIüber#iii-Haltestelle. Benötigt bei kurzen Strecken mehr Rechenzeit als "
        "Verfahren B. Findet keine echten Alternativen zur günstigsten Verbindung. ",
        "#UUUSuchverfahren B:#uuu",
        "Ist schneller bei kurzen Strecken, findet aber bei komplizierteren Anfragen nicht immer die beste "
        "Verbindung. Erkennt eine gefundene Verbindung nicht als \"die beste\" und sucht oft noch längere "
        "Zeit nach besseren Lösungen. Findet dafür jedoch meist sehr viele Alternativen.",
        "Sie können beide Suchverfahren aktivieren, so dass Sie immer die günstigste Verbindung plus "
        "Alternativen erhalten. Sie sollten Verfahren A nicht verwenden, wenn die Rechenzeit auf langsamen "
        "Computern zu lang ist. ",
        "#UUULinienvorgabe LV:#uuu",
        "Mit der Linienvorgabe können Sie die einzelnen Linien, die bei der Verbindungssuche berücksichtigt "
        "werden sollen, selbst vorgeben. Dies können Sie verwenden, wenn die beiden automatischen Verfahren "
        "A und B eine spezielle, von Ihnen gewünschte Alternative nicht finden. Die Suche mit Linienvorgabe "
        "ist sehr schnell und eignet sich besonders für Zeitraumfahrpläne."};
    std::string text;
    // The paragraphs are separated by "\r\r"; the #-sequences are passed on unchanged.
    for (const char* absatz : absaetze) text += (text.empty() ? "" : "\r\r") + std::string(absatz);
    return text;
}
