/*
 * Holds the adjustable wishes of a journey request. Clear sets the defaults and blocks every
 * special line of the stored source. Assign copies another object field by field, including that
 * source. AusEinstellungenLaden resets to the defaults and then takes the stored desktop values
 * over them. The transfer-time setting is kept as a factor: it is divided by 100 on load and
 * turned back into a rounded percentage on read.
 */
#include "planner/anfrage/Sonderwunsche.h"

#include "foundation/system/Runden.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"

// Clear runs after FSonderlinien is set, so a new object already starts with every special line
// blocked.
TSonderwunsche::TSonderwunsche(const TSonderlinien* sonderlinien) : FSonderlinien(sonderlinien) { Clear(); }

void TSonderwunsche::Clear() {
    MitVMittel.fill(true);
    MitAnrufAngeboten = true;
    SperrLinien.Clear();
    if (FSonderlinien) {
        for (int i = 0; i < FSonderlinien->Count(); ++i) SperrLinien.Add(FSonderlinien->Items(i)->Linie);
    }
    UmstZeitFaktor = 1.0;
    SicherheitProzent = 50;
    ExplizitUmsteigen = true;
    MaxAuslassen = 3;
    AnkunftOptimieren = true;
    AbfahrtOptimieren = true;
    NichtUmsteigenHSt.Clear();
    NurUSARAmAnfang = false;
    KeinUmstiegInEigeneRuckrichtungBusSchiff = false;
    KeinUmstiegInnerhalbBusSchiff = false;
    KeineASternRuckwartssuche = false;
}

void TSonderwunsche::Assign(const TSonderwunsche& quelle) {
    // Returning early on self-assignment keeps the lists from being assigned onto themselves.
    if (&quelle == this) return;
    FSonderlinien = quelle.FSonderlinien;
    MitVMittel = quelle.MitVMittel;
    MitAnrufAngeboten = quelle.MitAnrufAngeboten;
    SperrLinien.Assign(&quelle.SperrLinien);
    UmstZeitFaktor = quelle.UmstZeitFaktor;
    SicherheitProzent = quelle.SicherheitProzent;
    ExplizitUmsteigen = quelle.ExplizitUmsteigen;
    MaxAuslassen = quelle.MaxAuslassen;
    AnkunftOptimieren = quelle.AnkunftOptimieren;
    AbfahrtOptimieren = quelle.AbfahrtOptimieren;
    NichtUmsteigenHSt.Assign(quelle.NichtUmsteigenHSt);
    NurUSARAmAnfang = quelle.NurUSARAmAnfang;
    KeinUmstiegInEigeneRuckrichtungBusSchiff = quelle.KeinUmstiegInEigeneRuckrichtungBusSchiff;
    KeinUmstiegInnerhalbBusSchiff = quelle.KeinUmstiegInnerhalbBusSchiff;
    KeineASternRuckwartssuche = quelle.KeineASternRuckwartssuche;
}

void TSonderwunsche::AusEinstellungenLaden(const TDesktopEinstellungen& e) {
    // Clear first gives the fields the settings do not carry (ExplizitUmsteigen, MaxAuslassen,
    // both optimisations) their defaults. The blocked lines Clear fills are then replaced by the
    // stored ones.
    Clear();
    // Only the modes both sides hold are read. Modes the settings lack stay allowed from Clear,
    // surplus entries are ignored, and any nonzero entry counts as allowed.
    for (int i = 0; i < VerkehrsmittelAnzahl && i < static_cast<int>(e.MitVMittel.size()); ++i)
        MitVMittel[static_cast<std::size_t>(i)] = e.MitVMittel[static_cast<std::size_t>(i)] != 0;
    SperrLinien.Assign(&e.SperrLinien);
    MitAnrufAngeboten = e.MitAnrufAngeboten;
    NichtUmsteigenHSt.Assign(e.NichtUmsteigenHSt);
    // A stored 150 becomes the factor 1.5, and GetUmstZeitProzent gives 150 back.
    UmstZeitFaktor = e.UmstZeitProzent / 100.0;
    SicherheitProzent = e.SicherheitProzent;
    NurUSARAmAnfang = e.NurUSARAmAnfang;
    KeinUmstiegInEigeneRuckrichtungBusSchiff = e.KeinUmstiegInEigeneRuckrichtungBusSchiff;
    KeinUmstiegInnerhalbBusSchiff = e.KeinUmstiegInnerhalbBusSchiff;
    KeineASternRuckwartssuche = e.KeineASternRuckwartssuche;
}

int TSonderwunsche::GetUmstZeitProzent() const { return RundenInt(UmstZeitFaktor * 100.0); }
