#pragma once
// TStichUndSchleifenfahrtenEinstellungen: the analysis of spur and loop trips keeps no values. Its
// section exists in the registry but stays empty; every operation does nothing.
class TStichUndSchleifenfahrtenEinstellungen {
public:
    void SetDefaults() {}
    void Assign(const TStichUndSchleifenfahrtenEinstellungen&) {}
    void SaveToRegistry() const {}
    void LoadFromRegistry() {}
    void SaveToOptionsFile() const {}
    void LoadFromOptionsFile() {}
};
