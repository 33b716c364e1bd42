#pragma once
// Every modal interaction of the system passes through this seam: message boxes, modal dialogs and
// the open, save, print, font, colour and folder dialogs. The program installs a handler that shows the
// real window (foundation/ui/ModalSeamUi.h); a test installs an answer function instead, so that no
// test ever blocks on a window. The clock and waits that logic reads go through here too.
#include <cstdint>
#include <functional>
#include <string>

class QObject;
class TSpecialCharacters;

// Dialog kinds of the message box (one byte).
enum TMeldungsArt : std::uint8_t {
    mdWarnung = 0,
    mdFehler = 1,
    mdInformation = 2,
    mdBestaetigung = 3,
    mdOhneSymbol = 4,
};

// Button identifiers: bit numbers of the 16-bit button set, also the order from left to right.
enum TMeldungsKnopf : std::uint8_t {
    mbJa = 0,
    mbNein = 1,
    mbOK = 2,
    mbAbbrechen = 3,   // "Abbrechen" (Cancel)
    mbAbbruch = 4,     // "&Abbrechen" (Abort)
    mbWiederholen = 5,
    mbIgnorieren = 6,
    mbAlle = 7,
    mbAlleNein = 8,
    mbAlleJa = 9,
    mbHilfe = 10,
    mbAendern = 11,
    mbAuswaehlen = 12,
};

constexpr std::uint16_t Knopf(TMeldungsKnopf k) { return static_cast<std::uint16_t>(1u << k); }

// Results of a modal interaction (the result of the pressed button).
enum TModalErgebnis : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrChange = 11,
    mrSelect = 12,
};

// Result of a button.
int KnopfErgebnis(TMeldungsKnopf k);

enum class TModalArt {
    Meldung,          // the program's message box (text with mark-up)
    EinfacheMeldung,  // the platform's plain message dialog (text shown as it stands)
    Dialog,           // a modal dialog object; Dialog points to it
    DateiOeffnen,
    DateiSpeichern,
    Drucken,
    Schrift,
    Farbe,
    VerzeichnisWaehlen,
};

struct TModalAnfrage {
    TModalArt Art = TModalArt::Meldung;

    // Message boxes
    std::string Text;
    std::string Titel;  // caption; empty: the caption of the kind
    TMeldungsArt MeldungsArt = mdInformation;
    std::uint16_t Knoepfe = Knopf(mbOK);
    int HilfeKontext = 0;
    TMeldungsKnopf FokusKnopf = mbOK;
    int X = -1;
    int Y = -1;
    std::string CheckBoxText;       // empty: no check box
    bool CheckBoxHaken = false;     // in: initial state; out: state when the box closed
    TSpecialCharacters* Sonderzeichen = nullptr;  // symbol table for mark-up, not owned
    std::string HilfeDatei;  // help file of the Help button; empty: the program's

    // Modal dialogs: the dialog object (a QDialog in the program)
    QObject* Dialog = nullptr;

    // File, folder, print, font and colour dialogs
    std::string Filter;       // "Beschreibung|*.ext|..."
    int FilterIndex = 1;      // in: the filter the dialog opens on (from 1); out: the filter chosen
    std::string DateiName;    // in: preset; out: the choice
    std::string Verzeichnis;  // start folder
    std::string StandardEndung;  // saving: for a name typed without extension under a filter without one
    std::uint32_t Farbe = 0;  // colour dialog: in preset, out choice
    void* Daten = nullptr;    // print and font dialogs: the object they edit, not owned (the print dialog
                              // proposes the printer's document name as the name of a PDF file)
};

using TModalHandler = std::function<int(TModalAnfrage&)>;

// Installs a handler and returns the one it replaces.
TModalHandler ModalHandlerSetzen(TModalHandler handler);

// Runs one modal interaction through the installed handler and returns its result. Without a handler
// (a logic test that did not expect a window) it reports the request on stderr and answers mrCancel.
int ModalAusfuehren(TModalAnfrage& anfrage);

// The plain box of the platform: caption by kind ("Fehler", "Warnung", ...), text as it stands.
int EinfacheMeldung(const std::string& text, TMeldungsArt art, std::uint16_t knoepfe = Knopf(mbOK),
                    const std::string& titel = {});

// The clock that logic reads: days since 30.12.1899 with the time of day as fraction.
using TUhrFunktion = std::function<double()>;
TUhrFunktion UhrSetzen(TUhrFunktion uhr);  // empty function: the real clock
double JetztDatumZeit();

// Checks a window starts by itself on a timer (the main window's update check, which may ask a question
// and reach the network). On in the program; the test entry point turns them off, so that no test meets a
// question or a request it did not cause; a test of such a check calls its step directly.
bool ZeitgesteuerteAbfragenAn();
void ZeitgesteuerteAbfragenSetzen(bool an);

// Waits the given milliseconds while the user interface keeps running; a test replaces it.
using TWarteFunktion = std::function<void(int)>;
TWarteFunktion WartenSetzen(TWarteFunktion warten);
void Warten(int millisekunden);
// Waits like Warten, but the user's input waits too: windows repaint and timers run, while nothing the
// user clicks or types is handled before the wait ends. For waits inside work that must not be entered
// again meanwhile (a save waiting for another program's). A test's wait function (WartenSetzen) serves
// both.
void WartenOhneBedienung(int millisekunden);

// A notice that logic shows while it waits for something outside the program (another program saving
// the same files); an empty text takes it away. The program shows it as the short notice over the active
// window; a test installs a recorder; without a handler a text goes to stderr (a console tool) and the
// empty text nowhere.
using THinweisFunktion = std::function<void(const std::string&)>;
THinweisFunktion HinweisSetzen(THinweisFunktion hinweis);
void HinweisZeigen(const std::string& text);

// Lets the user interface handle its pending events during long work (paint, the cancel button). The
// program pumps the Qt event queue; a test or a headless run installs its own hook (a no-op or a counter).
using TPumpFunktion = std::function<void()>;
TPumpFunktion EreignisPumpeSetzen(TPumpFunktion pumpe);  // empty function: Qt's queue when an application runs
void EreignissePumpen();

// The random source that logic reads: a whole number 0 <= n < bereich (0 for a range below 2). A test
// installs a seeded source, so that two identical runs draw identical numbers.
using TZufallsFunktion = std::function<int(int)>;
TZufallsFunktion ZufallSetzen(TZufallsFunktion zufall);  // empty function: the program's own generator
int Zufallszahl(int bereich);

// Plays a sound of the desktop by its event name (".Default" for the default beep) without waiting. The
// program's window layer installs the real sound; a test installs a recorder; without one nothing sounds.
using TKlangFunktion = std::function<void(const std::string&)>;
TKlangFunktion KlangSetzen(TKlangFunktion klang);
void KlangAbspielen(const std::string& name);
