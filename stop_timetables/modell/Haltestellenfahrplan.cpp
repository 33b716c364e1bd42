/*
 * Resets a stop timetable to its defaults and derives from its built fields the texts that other
 * code compares, prints or shows. The reset clears the day-type tables in place rather than
 * replacing them. The fingerprint chains the line key, the departures in one of two forms and the
 * route column. The error texts turn a build's result code into a message, and two queries scan
 * the route column for repeating entries.
 */
#include "stop_timetables/modell/Haltestellenfahrplan.h"

#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"
#include "shell/haltestelle/HStLinks.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

THaltestellenfahrplan::THaltestellenfahrplan() {
    // The constructor relies on Clear, so the defaults are set in one place only.
    Clear();
}

THaltestellenfahrplan::~THaltestellenfahrplan() = default;

void THaltestellenfahrplan::Clear() {
    Einstellungen.SetDefaults();
    Linie.clear();
    LinieMitRichtung.clear();
    ExtLinie.clear();
    VMittel = 0;
    Aliasnamen.Clear();
    HStNummer = 0;
    HStFlags = 0;
    Haltepunkt = 0;
    HStAttribut = 0;
    VTag = 0;
    HStPosition = 0;
    Ziele.Clear();
    ZielText.clear();
    GedruckterQRCodeText.clear();
    Verlauf.Clear();
    Gultigkeit.clear();
    GultigVon = 0;
    GultigBis = 0;
    NachtBus = false;
    // The three tables are kept and each is cleared with its own day type, so Tabelle(t) still
    // finds them afterwards.
    for (int t = 1; t <= 3; ++t) Tabellen.Tabelle(t)->Clear(t);
    Tabellen.Stunden.Clear();
    IhrBusAbfahrten.Clear();
    Weiter0UhrHinweise.Clear();
    Fussnoten.Clear();
    FussnotenBuchstaben.Clear();
    LetzterBuchstabe = 'A';
    Kolonne.Clear();
    KHinweise.Clear();
    FHinweise.Clear();
    AHinweise.Clear();
    AHinweisRechtecke.Clear();
    BHinweise.Clear();
    BHinweisRechtecke.Clear();
    KHinweisImKopf = 0;
    WeitereHaltestellen.Clear();
    TarifzonenAnzahl = 0;
    // -1 marks an empty slot, as in the member initialisers.
    Tarifzonen = {-1, -1, -1, -1};
    TarifringeAnzahl = 0;
    Tarifringe = {-1, -1, -1, -1};
    MehrereHaltepunkte = false;
    Preisstufenunterschiede = false;
    HatBedarfshaltestelle = false;
    HaltepunktText.clear();
    AttrLinien.Clear();
    HatEigeneLinie = false;
    HatDeaktivierte = false;
    HatFurAushangDeaktivierte = false;
    NurFussnotenArt = 0;
    NichtFussnotenArt = 0;
    // Resets all four loaded flags to false.
    PlanGeladen = {};
}

// Any code other than the three named ones, 0 included, gives the unknown-error text.
std::string THaltestellenfahrplan::FehlerText(int code) {
    switch (code) {
        case ZuvieleLinienwege:
            return TKolonne::ZuvieleLinienwegeText;
        case FahrplanVerschwunden:
            return "Fahrplan verschwunden.";
        case ZuvieleFahrttypen:
            return "Zuviele verschiedene Fahrttypen.";
        default:
            return "Unbekannter Haltestellenfahrplanfehler.";
    }
}

void THaltestellenfahrplan::FehlerMelden(int code) {
    // Shows a modal error box with OK only; the button result is not used.
    MyMessageDlg(FehlerText(code), mdFehler, Knopf(mbOK), 0);
}

std::string THaltestellenfahrplan::Kennung() const {
    // Negative padding counts are clamped to 0, so a key longer than 4 or 10 characters gets no
    // zeros. Example: ExtLinie "42" gives "HSTP" + "00" + "42" + ZweiStellig(VMittel) + "00000000"
    // + "42".
    auto nullen = [](int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), '0'); };
    const int laenge = static_cast<int>(ExtLinie.size());
    std::string k =
        "HSTP" + nullen(4 - laenge) + ExtLinie + ZweiStellig(VMittel) + nullen(10 - laenge) + ExtLinie;
    // Layout 5 fingerprints the IhrBus departures instead of the tables, so only the form actually
    // printed affects the comparison.
    k += Einstellungen.Layout == 5 ? IhrBusAbfahrten.Kennung() : Tabellen.Kennung();
    return k + Kolonne.Kennung(Haltestellen);
}

std::string THaltestellenfahrplan::QRCodeText() const {
    // Without a stop store the text is empty and the QR helper is not called.
    if (!Haltestellen) return std::string();
    return HStPlanQRCodeText(HStNummer, Haltepunkt, Linie, VMittel, ExtLinie, Einstellungen, *Haltestellen,
                             Linienliste);
}

bool THaltestellenfahrplan::HatDoppelteHaltestelle() const {
    // Stops at the first position whose stop follows again later in the column.
    for (int i = 0; i < Kolonne.Count(); ++i)
        if (Kolonne.HStFolgtNochmals(i)) return true;
    return false;
}

bool THaltestellenfahrplan::HatWiederkehrendeKennung() const {
    // Same scan as above, for a fingerprint that recurs in the column.
    for (int i = 0; i < Kolonne.Count(); ++i)
        if (Kolonne.KennungKehrtWieder(i)) return true;
    return false;
}
