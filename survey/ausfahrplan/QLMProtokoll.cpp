/*
 * Collects the texts of a kept log's lines in order, dropping their kinds.
 */
#include "survey/ausfahrplan/QLMProtokoll.h"

std::vector<std::string> TQLMProtokollListe::Texte() const {
    std::vector<std::string> texte;
    texte.reserve(Zeilen.size());
    for (const auto& [art, text] : Zeilen) texte.push_back(text);
    return texte;
}
