#pragma once
// Web addresses that the settings use as defaults: the product's page, the fare association's page (it
// replaces a QR text whose check value does not match) and the pages of the regional operators that the
// regional editions print as QR codes. Kept in this one place.
constexpr const char* ProduktWebAdresse = "www.quorada.example";
constexpr const char* VerbundWebAdresse = "https://www.zmk-verbund.example/";
constexpr const char* QKBWebAdresse = "https://www.qkb-regionalbus.example/fahrplan";
constexpr const char* ZOLAWebAdresse = "https://www.zola-verkehr.example/fahrplan";

// The maker's update server: scheme and host of every history and download address.
constexpr const char* UpdateServerAdresse = "https://update.quorada.example";
// The maker's address as the update texts name it.
constexpr const char* UpdateWebAdresse = "www.quorada.example";
// The download page of the maker's web site, opened in the browser.
constexpr const char* UpdateDownloadSeite = "https://www.quorada.example/qd5down.htm";
// The edition's version history and its two downloads (setup program and update archive).
constexpr const char* UpdateHistoryDatei = "history2026.txt";
constexpr const char* UpdateSetupDatei = "QuoradaSetup2026.exe";
constexpr const char* UpdateArchivDatei = "QuoradaUpdate2026.7z";
// The updater program and the main program in the program folder.
constexpr const char* UpdaterProgramm = "QuoradaUpdater";
constexpr const char* QuoradaProgramm = "quorada";
// The maker's homepage, opened in the browser.
constexpr const char* ProduktHomepage = "https://www.quorada.example";
// The product's page on the social network X.
constexpr const char* ProduktXAdresse = "https://x.com/quorada_example";
// The district's page that stop timetables posted in the Fennmark district carry as their QR code.
constexpr const char* FennmarkWebAdresse = "https://www.fennmark-kreis.example/fahrplan";
// The maker's test page for QR codes of stop timetables, with every placeholder of the QR text.
constexpr const char* QRTestseiteAdresse =
    "https://www.quorada.example/qr.php?mid=$MID&hst=$HST&lin=$LIN&ri=$RI&mast=$MAST&vm=$VM&xlin=$XLIN&vu=$VU";
