/*
 * Hold and store the city-map address template and its online-notice flag, guarded by a check
 * value. Every save writes TextPruefsumme of the address beside it. Every load reads both back and
 * resets all settings to their defaults when they do not match. Only the registry form carries
 * OnlineHinweisZeigen.
 */
#include "settings/module/StadtplanEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/TextPruefsumme.h"

std::string AdressenHostName(const std::string& adresse) {
    const std::size_t schema = adresse.find("://");
    const std::size_t anfang = schema == std::string::npos ? 0 : schema + 3;
    const std::size_t ende = adresse.find('/', anfang);
    const std::string host = adresse.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    return host.empty() ? adresse : host;
}

void TStadtplanEinstellungen::SetDefaults() {
    Adresse = StandardAdresse;
    OnlineHinweisZeigen = true;
}

void TStadtplanEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    reg.WriteString(prefix + "_Adresse", Adresse);
    reg.WriteInteger(prefix + "_Adresse" + TextPruefsummeSuffix, TextPruefsumme(Adresse));
    reg.WriteBool(prefix + "_OnlineHinweisZeigen", OnlineHinweisZeigen);
}

void TStadtplanEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Adresse = reg.ReadStringDef(prefix + "_Adresse", Adresse);
    // A missing check value reads as 0, so an address stored without one survives only if its own
    // check value is 0.
    const std::int32_t pruefsumme = reg.ReadIntegerDef(prefix + "_Adresse" + TextPruefsummeSuffix, 0);
    if (pruefsumme == TextPruefsumme(Adresse))
        OnlineHinweisZeigen = reg.ReadBoolDef(prefix + "_OnlineHinweisZeigen", OnlineHinweisZeigen);
    else
        SetDefaults();
}

void TStadtplanEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    datei.WriteString(prefix + "_Adresse", Adresse);
    datei.WriteInteger(prefix + "_Adresse" + TextPruefsummeSuffix, TextPruefsumme(Adresse));
}

void TStadtplanEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Adresse = datei.ReadString(prefix + "_Adresse", Adresse);
    const std::int32_t pruefsumme = datei.ReadInteger(prefix + "_Adresse" + TextPruefsummeSuffix, 0);
    // OnlineHinweisZeigen is not in the options file; it keeps its value unless the check fails
    // and SetDefaults turns it back on.
    if (pruefsumme != TextPruefsumme(Adresse)) SetDefaults();
}
