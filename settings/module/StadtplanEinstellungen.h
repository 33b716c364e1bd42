#pragma once
// TStadtplanEinstellungen: the online city map that the program opens for a stop: a web-address template
// in which "$LAT" and "$LON" stand for the stop's latitude and longitude, and whether the notice before
// going online is shown.
//
// Stored form: prefix + "_Adresse", then prefix + "_Adresse_CS" (the check value TextPruefsumme of the
// address), then prefix + "_OnlineHinweisZeigen" (registry only). An address whose stored check value
// does not match brings back every default, so an address changed outside the program is never opened.
#include <string>

class TMyRegistry;
class TOptionsFile;

// The host part of a web address: behind "://" (or from the first character when there is none) up to
// the next "/" or the end; the whole address when that part is empty.
std::string AdressenHostName(const std::string& adresse);

class TStadtplanEinstellungen {
public:
    // The map centred on the point at zoom level 17.
    static constexpr const char* StandardAdresse =
        "https://www.openstreetmap.org/?mlat=$LAT&mlon=$LON#map=17/$LAT/$LON";

    TStadtplanEinstellungen() { SetDefaults(); }

    std::string Adresse;
    bool OnlineHinweisZeigen = true;

    void SetDefaults();
    void Assign(const TStadtplanEinstellungen& andere) { *this = andere; }
    // The host of the address, for captions "Link zu" + host.
    std::string HostName() const { return AdressenHostName(Adresse); }

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
