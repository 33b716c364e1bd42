#pragma once
// The transfer-time commands of the result window ("Mehr Umsteigezeit", "Mehr Umsteigezeit (gleiche
// Linien)", "Normale Umsteigezeit", "Keine Umsteigezeit (0 min)") without any widget: from the selected
// transfer (arrival point A, departure point D of the shown journey) the stop concerned, the available
// and the applied minimum transfer time and the increase; the explanation shown before the increase; the
// change of the run's increase table; and the journey's route, by which the window finds the same
// connection again in the result of the following search.
#include <cstdint>
#include <string>

class TFahrt;
class TFahrtPunkt;
class THaltestellen;
class TMehrUmstZeitStrecke;
class TUmstZeitErhohungen;

enum class TUmstZeitBefehl {
    Mehr,               // "Mehr Umsteigezeit"
    MehrGleicheLinien,  // "Mehr Umsteigezeit (gleiche Linien)"
    Normal,             // "Normale Umsteigezeit"
    Keine,              // "Keine Umsteigezeit (0 min)"
};

// The help topic of "Hilfe zu Mehr Umsteigezeit".
inline constexpr int MehrUmstZeitHilfeKontext = 112;
// The check box of the explanation.
inline constexpr const char* MehrUmstZeitHinweisCheckBox = "Diesen Hinweis nicht mehr zeigen";

// What "Mehr Umsteigezeit" computes at one transfer.
struct TUmstZeitWerte {
    std::int32_t HSt = 0;         // the stop concerned: D's transfer node
    std::int32_t Verfuegbar = 0;  // minutes between A's arrival and D's departure
    std::int32_t Mindest = 0;     // the minimum transfer time that applied (D's leg)
    std::int32_t Bisher = 0;      // the stop's recorded increase (KeineUmsteigezeit: no transfer time)
    std::int32_t Erhoehung = 0;   // the increase that makes this connection no longer fit; 0 after "no
                                  // transfer time"
};

// The values at the transfer from A to D with the table's recorded increase. The increase is at least one
// minute, so that "more" never lowers the stop's minimum (a minimum above the available time cannot come
// from the search, only from data changed since).
TUmstZeitWerte UmstZeitWerteBerechnen(const TFahrtPunkt& an, const TFahrtPunkt& ab,
                                      const TUmstZeitErhohungen& tabelle);

// The explanation with its mark-up: the stop's long name, the available time, the two lines with their
// direction letters in grey, the minimum that applied and the increase.
std::string MehrUmstZeitHinweisText(const std::string& hstName, const TFahrtPunkt& an, const TFahrtPunkt& ab,
                                    const TUmstZeitWerte& werte);

// The stop's long name as the explanation and the table row name it (the number as text without a stop list).
std::string UmstZeitHStName(const THaltestellen* haltestellen, std::int32_t hst);

// Carries out the command at the transfer from A to D of the journey: for "more" the explanation (while
// hinweisZeigen is on; Cancel ends the command and changes nothing, OK sets hinweisZeigen to the opposite
// of the check box), then the table's row of the stop (the increase added, -999 set, or the row removed)
// and the journey's route into strecke (transfer stops always compared, lines only for "gleiche Linien").
// False when the user cancelled.
bool UmsteigezeitAendern(TUmstZeitBefehl befehl, const TFahrt& fahrt, const TFahrtPunkt& an, const TFahrtPunkt& ab,
                         TUmstZeitErhohungen& tabelle, const THaltestellen* haltestellen, bool& hinweisZeigen,
                         TMehrUmstZeitStrecke& strecke);
