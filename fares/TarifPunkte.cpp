#include "fares/TarifPunkte.h"

#include <memory>

void TTarifPunktLinie::Assign(const TTarifPunktLinie& quelle) {
    Linie = quelle.Linie;
    AnzeigeLinie = quelle.AnzeigeLinie;
    Verkehrsmittel = quelle.Verkehrsmittel;
    FahrtNummer = quelle.FahrtNummer;
    ErsterPunkt = quelle.ErsterPunkt;
}

void TTarifPunktLinien::Assign(const TTarifPunktLinien& quelle) {
    Clear();
    for (int i = 0; i < quelle.Count(); ++i) {
        auto linie = std::make_unique<TTarifPunktLinie>();
        linie->Assign(*quelle.Items(i));
        Add(std::move(linie));
    }
}

TTarifPunkte::TTarifPunkte() {
    KopfLeeren();
}

void TTarifPunkte::Clear() {
    TMyList<TTarifPunkt>::Clear();
    Linien.Clear();
    KopfLeeren();
}

void TTarifPunkte::Assign(const TTarifPunkte& quelle) {
    if (&quelle == this) return;
    Clear();
    for (int i = 0; i < quelle.Count(); ++i) {
        auto punkt = std::make_unique<TTarifPunkt>();
        punkt->Assign(*quelle.Items(i));
        Add(std::move(punkt));
    }
    Linien.Assign(quelle.Linien);
    Tarifart = quelle.Tarifart;
    Abfahrtszeit = quelle.Abfahrtszeit;
    Ankunftszeit = quelle.Ankunftszeit;
    Verkehrstagart = quelle.Verkehrstagart;
    Fahrplanperiode = quelle.Fahrplanperiode;
    Besitzerfenster = quelle.Besitzerfenster;
}

void TTarifPunkte::SpaltenAusrichten() {
    for (int i = 1; i < Count(); ++i) {
        const TTarifPunkt& vorher = *Items(i - 1);
        TTarifPunkt& punkt = *Items(i);
        GruppeAusrichten(punkt.Tarifzonen, vorher.Tarifzonen);
        GruppeAusrichten(punkt.Tarifringe, vorher.Tarifringe);
        GruppeAusrichten(punkt.Kreise, vorher.Kreise);
    }
}

void TTarifPunkte::GruppeAusrichten(TWerteGruppe& gruppe, const TWerteGruppe& vorher) {
    const auto alt = gruppe.Werte;
    const TSlotOrdnung* gewaehlt = &SlotOrdnungen.back();
    for (const TSlotOrdnung& ordnung : SlotOrdnungen) {
        bool passt = true;
        for (std::size_t slot = 0; slot < 4 && passt; ++slot) {
            const std::int32_t wert = alt[ordnung[slot]];
            if (wert == -1) continue;
            for (std::size_t v = 0; v < 4 && passt; ++v)
                if (vorher.Werte[v] == wert && v != slot) passt = false;
        }
        if (passt) {
            gewaehlt = &ordnung;
            break;
        }
    }
    for (std::size_t slot = 0; slot < 4; ++slot) gruppe.Werte[slot] = alt[(*gewaehlt)[slot]];
    for (int slot = 3; slot >= 0; --slot)
        if (gruppe.Werte[static_cast<std::size_t>(slot)] != -1) {
            gruppe.Anzahl = slot + 1;
            break;
        }
}

void TTarifPunkte::KopfLeeren() {
    Tarifart = 0;
    Abfahrtszeit = -1;
    Ankunftszeit = -1;
    Verkehrstagart = 0;
    Fahrplanperiode.clear();
    Besitzerfenster = nullptr;
}

TTarifPunkte* TTarifPunkteListe::Last() const {
    return Count() > 0 ? Items(Count() - 1) : nullptr;
}
