#pragma once
// Web addresses that the settings use as defaults: the product's page, the fare association's page (it
// replaces a QR text whose check value does not match) and the pages of the regional operators that the
// regional editions print as QR codes. Kept in this one place.
constexpr const char* ProduktWebAdresse = "www.quorada.example";
constexpr const char* VerbundWebAdresse = "https://www.zmk-verbund.example/";
constexpr const char* QKBWebAdresse = "https://www.qkb-regionalbus.example/fahrplan";
constexpr const char* ZOLAWebAdresse = "https://www.zola-verkehr.example/fahrplan";
