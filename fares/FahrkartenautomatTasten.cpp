/*
 * Fixed data and period rules for the ticket-machine key panel. A constant table pairs each key's
 * picture control with its level code. The period number alone decides, through plain threshold
 * comparisons, which panel parts are shown and which wording the captions use. Fare lookup and the
 * missing-level message support the keys.
 */
#include "fares/FahrkartenautomatTasten.h"

#include "timetable/tarif/Fahrpreise.h"

// The size 53 must equal the number of entries; with fewer entries, the trailing elements would
// hold null pointers.
const std::array<TAutomatTaste, 53> AutomatTasten{{
    // "Kurze Strecken innerhalb Varnholm AB"
    {"ImageKurz", "9"},
    {"ImageKSB", "1"},
    {"ImageNah", "2"},
    // "Kurze Strecken in den Ringen CDEF"
    {"ImageSV", "3"},
    {"Image1Zo", "4"},
    {"Image2Zo", "5"},
    {"ImageCity", "8"},
    // "Mittel- und Langstrecken"
    {"Image2Ri", "10"},
    {"Image3Ri", "13"},
    {"Image4Ri", "14"},
    {"Image5Ri", "15"},
    {"Image6Ri", "16"},
    {"ImageK2Ri", "K10"},
    {"ImageK5Ri", "K15"},
    {"ImageK6Ri", "K16"},
    {"ImageT2Ri", "T10"},
    {"ImageT3Ri", "T13"},
    {"ImageT4Ri", "T14"},
    {"ImageT5Ri", "T15"},
    {"ImageT6Ri", "T16"},
    {"ImageG2Ri", "G10"},
    {"ImageG3Ri", "G13"},
    {"ImageG4Ri", "G14"},
    {"ImageG5Ri", "G15"},
    {"ImageG6Ri", "G16"},
    {"ImageF2Ri", "F10"},
    {"ImageF3Ri", "F13"},
    {"ImageF4Ri", "F14"},
    {"ImageF5Ri", "F15"},
    {"ImageF6Ri", "F16"},
    {"ImageTK2Ri", "U10"},
    {"ImageTK5Ri", "U15"},
    {"ImageTK6Ri", "U16"},
    // "Zuschlag- und Ergänzungskarten"
    {"ImageZ", "Z15"},
    {"ImageGZ", "C15"},
    {"ImageE2Ri", "E10"},
    {"ImageE3Ri", "E13"},
    {"ImageE5Ri", "E15"},
    {"ImageE6Ri", "E16"},
    {"ImageEK5Ri", "R15"},
    {"ImageEK6Ri", "R16"},
    // "Sonstige Karten"
    {"ImageEC1", "HE1"},
    {"ImageEC2", "HE2"},
    {"ImageEC3", "HE3"},
    {"ImageEC4", "HE4"},
    {"ImageEC5", "HE5"},
    {"ImageGC1", "HG1"},
    {"ImageGC2", "HG2"},
    {"ImageGC3", "HG3"},
    {"ImageGC4", "HG4"},
    {"ImageGC5", "HG5"},
    {"ImageB", "B"},
    {"ImageFahrrad", "F"},
}};

// Each flag is a single threshold on the period. Example: p = 19 gives KSB false, Ergaenzung
// false, NeunUhrTageskarten true, ZweiTarifzonen true, TagesZuschlag false, Bahnsteigkarte false
// and CityCard2und4 true.
TAutomatSichtbarkeit AutomatSichtbarkeit(int p) {
    TAutomatSichtbarkeit s;
    s.KSB = p < 16;
    s.Ergaenzung = p < 19;
    s.NeunUhrTageskarten = p < 20;
    s.ZweiTarifzonen = p < 21;
    // The tests p > 19 and p < 20 are complementary, so exactly one of TagesZuschlag and
    // NeunUhrTageskarten holds for every period.
    s.TagesZuschlag = p > 19;
    s.Bahnsteigkarte = p < 19;
    s.CityCard2und4 = p > 8;
    return s;
}

TAutomatBeschriftungen AutomatBeschriftungen(int p) {
    TAutomatBeschriftungen b;
    // Periods above 20 take the "Upgrade"/"ticket" wording. Period 20 has its own wording in some
    // captions, and lower periods take the rest.
    const bool neu = p > 20;
    b.ZuschlagFahrt = neu ? "Upgrade 1. Klasse, 1 Fahrt:"
                          : (p == 20 ? "Zuschlag 1. Klasse, 1 Fahrt:" : "Zuschlag 1. Klasse:");
    b.ZuschlagTag = neu ? "Upgrade 1. Klasse, 1 Tag:" : "Zuschlag 1. Klasse, 1 Tag:";
    b.Ergaenzung = neu ? "Upgrade Geltungsbereich:" : "Ergänzungskarten für Zeitkarten:";
    b.ErgaenzungKind = neu ? "Upgrade Geltungsbereich Kind:" : "Kinder-Ergänzungskarten für Zeitkarten:";
    b.Einzel = neu ? "Einzeltickets:" : "Einzelkarten:";
    b.EinzelKind = neu ? "Kinder-Einzeltickets:" : "Kinder-Einzelkarten:";
    b.GruppeZuschlag = neu ? "Upgrades" : "Zuschlag- und Ergänzungskarten";
    b.GruppeSonstige = neu ? "Sonstige Tickets" : "Sonstige Karten";
    b.Fahrrad = neu ? "Fahrradticket" : "Fahrradkarte";
    b.TageskartenGueltig = neu ? "Tagestickets gültig bis" : "Tageskarten gültig bis";
    b.Ganztages = neu ? "Tagestickets:" : (p == 20 ? "Tageskarten:" : "Ganztageskarten:");
    b.Gruppen = neu ? "Gruppentickets:" : (p == 20 ? "Gruppenkarten:" : "9-Uhr-Gruppenkarten:");
    // This caption switches at 20 inclusive, so periods 20 and up share the short text.
    b.GruppenErklaerung = p >= 20 ? "5 Personen" : "5 Personen, Mo–Fr nicht zw. 6 u. 9 Uhr";
    // Example: p = 17 falls in the second range and gives "Kinder-Ganztageskarten:".
    if (p < 15)
        b.KinderTages = "9-Uhr-Tageskarten Kind:";
    else if (p < 20)
        b.KinderTages = "Kinder-Ganztageskarten:";
    else if (p == 20)
        b.KinderTages = "Kinder-Tageskarten:";
    else
        b.KinderTages = "Kinder-Tagestickets:";
    return b;
}

const TQDSFahrpreis* AutomatFahrpreis(const TFahrpreise& preise, const std::string& stufe, int periode) {
    return preise.Find(stufe, periode);
}

std::string PreisstufeFehlt(const std::string& stufe) {
    // The two carriage returns separate the heading line from the explanation.
    return "Preisstufe " + stufe + " nicht gefunden. \r\r" +
           "Diese Preisstufe ist für die gewählte Tarifperiode nicht verfügbar.";
}
