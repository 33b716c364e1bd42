#pragma once
// Fills in the platform of every data row of an empty platform file as a person would by hand: the platform
// is the last field of each row below the two header rows.
#include <string>

inline std::string GleiseAusfuellen(std::string text, const std::string& gleis) {
    std::size_t zeile = 0;
    for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos;
         pos += 2 + (zeile++ >= 2 ? gleis.size() : 0))
        if (zeile >= 2) text.insert(pos, gleis);
    return text;
}
