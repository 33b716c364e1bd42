/*
 * Turns a fare code into the text a route-column row shows: the full overload builds the level
 * text with the line's supplements and then picks the output by kind, the short overload supplies
 * the global fare table, period and version data, and KolonnenPreisText wraps it as the callback
 * that TKolonnenTarifDaten::PreisText expects.
 */
#include "stop_timetables/modell/PreisangabeText.h"

#include "fares/TarifPunkte.h"
#include "foundation/text/Zahltexte.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/tarif/Fahrpreise.h"
#include "timetable/tarif/Preisstufen.h"

std::string PreisangabeText(int preisstufe, std::int32_t preisangabe, const std::string& linie,
                            const TFahrpreise& fahrpreise, std::int32_t tarifperiode,
                            const TVersionsdaten& versionsdaten) {
    std::string stufen = PreisstufeText(preisstufe, tarifperiode);
    // Without a level no kind has anything to show, so supplements and kinds are skipped.
    if (stufen.empty()) return {};
    if (IstSchnellbusLinie(linie)) {
        const std::string zuschlag = PreisstufeZuschlagText(preisstufe);
        if (!zuschlag.empty()) stufen += "+" + zuschlag;
    }
    // Both supplement checks run, so a line with both gets level+express+A15 in that order.
    if (IstA15ZuschlagLinie(linie)) {
        const std::string zuschlag = A15Text(preisstufe);
        if (!zuschlag.empty()) stufen += "+" + zuschlag;
    }
    switch (preisangabe) {
        case PreisangabePreisbereiche:
            return fahrpreise.TastenFolge(stufen, tarifperiode);
        case PreisangabeFahrpreise: {
            const double preis = fahrpreise.Preis(stufen, tarifperiode);
            return preis < 0 ? std::string() : GleitkommaZuText2(preis);
        }
        case PreisangabePreisstufe:
            return stufen;
        case PreisangabeTarifgebiet:
            return versionsdaten.RURAusgabe || versionsdaten.QKBAusgabe || versionsdaten.ZOLAAusgabe
                       ? std::string("RUR")
                       : std::string();
        default:
            return {};
    }
}

std::string PreisangabeText(int preisstufe, std::int32_t preisangabe, const std::string& linie) {
    // Function-local statics stand in when the globals are null, so the reference passed on stays
    // valid.
    static const TFahrpreise keineFahrpreise;
    static const TVersionsdaten standardVersionsdaten;
    return PreisangabeText(preisstufe, preisangabe, linie, Fahrpreise ? *Fahrpreise : keineFahrpreise,
                           GrundEinstellungen ? GrundEinstellungen->TarifPeriode : -1,
                           Versionsdaten ? *Versionsdaten : standardVersionsdaten);
}

std::function<std::string(const TTarifPunkte& punkte)> KolonnenPreisText(std::int32_t preisangabe,
                                                                         const std::string& linie) {
    // The line is captured by value, so the callback outlives the caller's string; the globals are
    // read at each call.
    return [preisangabe, linie](const TTarifPunkte& punkte) {
        int regel = 0;
        std::string stufe;
        // Only the rule code is passed on; the level text filled into stufe is not used here.
        punkte.PreisstufeErmitteln(regel, stufe);
        return PreisangabeText(regel, preisangabe, linie);
    };
}
