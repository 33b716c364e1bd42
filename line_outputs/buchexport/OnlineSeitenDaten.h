#pragma once
// TOnlineSeitenDaten: the data of the timetable web site that the online pages of the book-form timetable
// link to: start, sources and imprint pages, the title picture, the edition clauses and publisher's notice
// of the footer, and the line names with a symbol picture of their own. One object with named defaults;
// tests set their own values.
#include <cstdint>
#include <string>
#include <vector>

class TVersionsdaten;

struct TOnlineSeitenDaten {
    std::string StartSeite = "../index.htm";
    std::string TitelBild = "../symbols/Titel.png";
    std::string TitelAlt = "Fahrplanauskunft";
    std::string TitelTitel = "Zur Startseite der Fahrplanauskunft";
    std::string QuellenSeite = "../quellen.htm";
    std::string ImpressumSeite = "../impressum.htm";
    // Appended after the date of the footer.
    std::string HerausgeberHinweis = " im Auftrag des Zweckverbands Mittelkreis";
    // Per regional edition: the footer's clause " oder für den ..." naming its information line.
    std::string TelviraKlausel = " oder für den Telvira-Bereich an das Servicetelefon 0800 1234560";
    std::string VelmtalKlausel = " oder für den Kreis Velmtal an das Bürgertelefon 0800 1234561";
    std::string OberkarstKlausel = " oder für den Oberkarst an die Mobilitätszentrale 0800 1234562";
    std::string DrevenstadtKlausel = " oder für den Raum Drevenstadt an das Infotelefon 0800 1234563";
    // The lines with their own symbol picture (compared case-sensitively, without direction letter).
    std::vector<std::string> LinienMitSymbol = StandardLinienMitSymbol();

    // The clauses of the editions switched on, in a fixed order; empty without version data.
    std::string AusgabeKlausel(const TVersionsdaten* version) const;

    static std::vector<std::string> StandardLinienMitSymbol();
};

// The site data the online pages use.
TOnlineSeitenDaten& OnlineSeitenDaten();
