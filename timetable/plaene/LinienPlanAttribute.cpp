/*
 * Implements the trip attribute records and their 1-based list. Reads outside 1..Count fall back
 * to a static empty record or to a zeroed default buffer of the record size. Writes and swaps
 * outside 1..Count are ignored, and each stored record has its texts cut to the file widths.
 */
#include "timetable/plaene/LinienPlanAttribute.h"

#include <utility>

bool TFahrtattribut::IstLeer() const {
    return VMittel == 0 && Linie.empty() && Zug.empty() && Kurs.empty() && Kapazitat == 0 && FussnoteFA == 0;
}

void TFahrtattribut::Kuerzen() {
    if (Linie.size() > LinieLaenge) Linie.resize(LinieLaenge);
    if (Zug.size() > ZugLaenge) Zug.resize(ZugLaenge);
    if (Kurs.size() > KursLaenge) Kurs.resize(KursLaenge);
}

const TFahrtattribut& TFahrtAttribute::GetAttribut(int fahrt) const {
    static const TFahrtattribut leer;
    if (fahrt < 1 || fahrt > Count()) return leer;
    return FRecords[static_cast<std::size_t>(fahrt - 1)];
}

void TFahrtAttribute::SetAttribut(int fahrt, const TFahrtattribut& record) {
    if (fahrt < 1 || fahrt > Count()) return;
    TFahrtattribut& ziel = FRecords[static_cast<std::size_t>(fahrt - 1)];
    ziel = record;
    // Cutting after the copy keeps the stored texts within their widths even when the caller's
    // record holds longer ones.
    ziel.Kuerzen();
}

void TFahrtAttribute::Exchange(int a, int b) {
    if (a < 1 || a > Count() || b < 1 || b > Count()) return;
    std::swap(FRecords[static_cast<std::size_t>(a - 1)], FRecords[static_cast<std::size_t>(b - 1)]);
}

TKNSpezDatenListe::TKNSpezDatenListe(int recordGroesse)
    : TMemList(recordGroesse), FStandard(static_cast<std::size_t>(recordGroesse), 0) {}

const std::uint8_t* TKNSpezDatenListe::GetDaten(int fahrt) const {
    if (fahrt >= 1 && fahrt <= Count()) return Items(fahrt - 1);
    return FStandard.data();
}
