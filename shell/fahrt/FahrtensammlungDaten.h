#pragma once
// TFahrtensammlungDaten: the choice of the collection dialog "Fahrtensammlung": whether the printed
// journey collection shows a departure time for every line.
class TFahrtensammlungDaten {
public:
    void Clear() { MitAbfahrtszeiten = false; }
    void Assign(const TFahrtensammlungDaten& quelle) { MitAbfahrtszeiten = quelle.MitAbfahrtszeiten; }

    bool MitAbfahrtszeiten = false;
};
