#pragma once
// THaltestellenfahrplan: one stop timetable, the departures of one line and direction at one stop (one
// row of the line timetable, or every row of the same stop or post) for the day types 1, 2 and 3, with
// the route column, the route text, hints, footnotes and validity. Aufbauen builds it from the
// whole-timetable store; the screen view, the batch printing and the drawing read its fields.
//
// A build works on data of its own (the three line timetables, the selected rows, the trips' letters and
// the trip types) that live only during Aufbauen and are released also when an exception passes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/druck/Rechteck.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "stop_timetables/modell/AbZeitTabellen.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "stop_timetables/modell/IhrBusAbfahrten.h"
#include "stop_timetables/modell/Kolonne.h"
#include "stop_timetables/modell/VerlaufTeile.h"

class TEnhCanvas;
class TQuoradaKalender;

class THaltestellenfahrplan {
public:
    // Build results besides 0.
    static constexpr int ZuvieleLinienwege = 1;
    static constexpr int FahrplanVerschwunden = 2;
    static constexpr int ZuvieleFahrttypen = 4;

    THaltestellenfahrplan();
    virtual ~THaltestellenfahrplan();
    THaltestellenfahrplan(const THaltestellenfahrplan&) = delete;
    THaltestellenfahrplan& operator=(const THaltestellenfahrplan&) = delete;

    // Resets every field; the tables keep their day types.
    void Clear();
    // Builds the timetable of the line key (with direction letter) at the row (1-based) of the line
    // timetable of the day type. 0 when built, else the error code (see FehlerMelden).
    int Aufbauen(const THStPlanDaten& einstellungen, const std::string& linie, TQuoradaKalender& kalender,
                 std::int32_t hstPosition, std::int32_t vtag);

    // The message of a build's error code, and its display as an error message.
    static std::string FehlerText(int code);
    static void FehlerMelden(int code);

    // The fingerprint that differential printing compares.
    std::string Kennung() const;
    // The QR text of the stop.
    std::string QRCodeText() const;

    bool HatDoppelteHaltestelle() const;
    bool HatWiederkehrendeKennung() const;

    // Draws the timetable on the canvas in the area given (cm); ausgabe: the output kind.
    void Zeichnen(TEnhCanvas& canvas, bool bildschirm, double offsetOben, double offsetLinks, double breite,
                  double hoehe, int32_t ausgabe);
    // Draws the timetable as a printed page (output kind 1) on a sheet whose printable area is
    // blattBreite × blattHoehe cm (portrait values): the canvas set to the drawing's units, black on white;
    // the page is the sheet less half a millimetre in width and the top margin and a tenth of a centimetre
    // in height, turned on a landscape sheet. Margins and paper come from rand (a print job takes those of
    // its first timetable for every page).
    void SeiteDrucken(TEnhCanvas& canvas, const THStPlanDaten& rand, double blattBreite, double blattHoehe);

    THStPlanDaten Einstellungen;
    std::string Linie;
    std::string LinieMitRichtung;
    std::string ExtLinie;
    std::uint8_t VMittel = 0;
    TMyStringList Aliasnamen;
    std::int32_t HStNummer = 0;
    std::int32_t HStFlags = 0;
    char Haltepunkt = 0;
    std::int32_t HStAttribut = 0;
    std::int32_t VTag = 0;
    std::int32_t HStPosition = 0;
    TIntegerList Ziele;
    std::string ZielText;
    // The text of the QR code the drawing printed last (empty before and when none was printed).
    std::string GedruckterQRCodeText;
    TVerlaufTeile Verlauf{true, true};
    std::string Gultigkeit;
    double GultigVon = 0;
    double GultigBis = 0;
    bool NachtBus = false;
    TAbZeitTabellen Tabellen;
    TIhrBusAbfahrten IhrBusAbfahrten;
    TWeiter0UhrHinweise Weiter0UhrHinweise;
    TIntegerList Fussnoten;
    TIntegerList FussnotenBuchstaben;
    char LetzterBuchstabe = 'A';
    TKolonne Kolonne;
    TMyStringList KHinweise;
    TMyStringList FHinweise;
    TMyStringList AHinweise;
    TMyList<TRechteck> AHinweisRechtecke;
    TMyStringList BHinweise;
    TMyList<TRechteck> BHinweisRechtecke;
    std::int32_t KHinweisImKopf = 0;
    TIntegerList WeitereHaltestellen;
    std::int32_t TarifzonenAnzahl = 0;
    std::array<std::int32_t, 4> Tarifzonen{-1, -1, -1, -1};
    std::int32_t TarifringeAnzahl = 0;
    std::array<std::int32_t, 4> Tarifringe{-1, -1, -1, -1};
    bool MehrereHaltepunkte = false;
    bool Preisstufenunterschiede = false;
    bool HatBedarfshaltestelle = false;
    std::string HaltepunktText;
    TFahrtAttrLinien AttrLinien;
    bool HatEigeneLinie = false;
    bool HatDeaktivierte = false;
    bool HatFurAushangDeaktivierte = false;
    std::int32_t NurFussnotenArt = 0;
    std::int32_t NichtFussnotenArt = 0;
    std::array<bool, 4> PlanGeladen{};  // index 1..3

private:
    struct TArbeitsdaten;
    friend struct TArbeitsdaten;
};
