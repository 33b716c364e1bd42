/*
 * Keeps the desktop program's settings: connection search, calendar export, timetable editor,
 * graphic views, line sketch, tariff information and window placements. It sets their defaults,
 * copies them and stores them. Scalar values sit in key tables that WerteSchreiben and WerteLesen
 * walk, and lists, mode flags and window records get their own calls placed between those tables
 * in a fixed order. The registry gets one subkey per group through TRegistryAbschnitt and also
 * holds the window records and the registry-only values. The options file gets a flat subset
 * without sections, and window records are read back only when the stored dialog base units match
 * the current screen's.
 */
#include "settings/DesktopEinstellungen.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>

#include "foundation/Fehler.h"
#include "settings/EinstellungsWerte.h"
#include "settings/Programmstart.h"
#include "timetable/TextVerschleierung.h"

namespace {

using D = TDesktopEinstellungen;

// Dialog base units without a screen: an 8-pixel average width and a 16-pixel height.
constexpr std::int32_t StandardDialogBaseUnits = (16 << 16) | 8;

// Edition-specific defaults. The association's edition is the one with ZMKAusgabe; the two regional
// editions of the association's tariff area (QKB, ZOLA) draw its tariff-zone plan too.
bool TarifzonenplanWieVerbund(const TVersionsdaten& v) {
    return v.ZMKAusgabe || v.QKBAusgabe || v.ZOLAAusgabe;
}
// The line shown first in the timetable window, by edition flag in this order.
std::string EditorLinieDerAusgabe(const TVersionsdaten& v) {
    // The first flag that is set in this order decides. An object with several edition flags
    // therefore gets the earliest one's line, and one with none set gets "1H".
    if (v.ZMKAusgabe) return "U1H";
    if (v.QKBAusgabe) return "510H";
    if (v.ZOLAAusgabe) return "610H";
    if (v.TelviraAusgabe) return "T1H";
    if (v.VelmtalAusgabe) return "V1H";
    if (v.OberkarstAusgabe) return "K1H";
    if (v.DrevenstadtAusgabe) return "D1H";
    return "1H";
}

// Entries with false as their third field are registry-only: the options-file overloads of
// WerteSchreiben and WerteLesen skip them.
const TEinstellungsWert<D> kFahrtwunsch[] = {
    {"Integritatsflag", &D::Integritatsflag, false},   {"FensterInTaskLeiste", &D::FensterInTaskLeiste},
    {"QdServCount", &D::QdServCount, false},           {"StartObjektNummer", &D::StartObjektNummer, false},
    {"ZielObjektNummer", &D::ZielObjektNummer, false}, {"StartKategorie", &D::StartKategorie, false},
    {"ZielKategorie", &D::ZielKategorie, false},
};
// After "MitVMittel" and "SperrLinien".
const TEinstellungsWert<D> kFahrtwunsch2[] = {
    {"MitAnrufAngeboten", &D::MitAnrufAngeboten},
    {"UmstZeitProzent", &D::UmstZeitProzent},
    {"SicherheitProzent", &D::SicherheitProzent},
    {"NurUSARAmAnfang", &D::NurUSARAmAnfang},
    {"KeinUmstiegInEigeneRuckrichtungBusSchiff", &D::KeinUmstiegInEigeneRuckrichtungBusSchiff},
    {"KeinUmstiegInnerhalbBusSchiff", &D::KeinUmstiegInnerhalbBusSchiff},
    {"KeineASternRuckwartssuche", &D::KeineASternRuckwartssuche},
};
// After "NichtUmsteigenHSt".
const TEinstellungsWert<D> kFahrtwunsch3[] = {
    {"ASternVerwenden", &D::ASternVerwenden},
    {"QdAlgorithmusVerwenden", &D::QdAlgorithmusVerwenden},
    {"FOTErstellt", &D::FOTErstellt, false},
};
// Without "ICalEMailHistory", which follows "ICalEMailAnrede".
const TEinstellungsWert<D> kICalExport[] = {
    {"ICalVorlaufMin", &D::ICalVorlaufMin}, {"ICalOrdner", &D::ICalOrdner},
    {"ICalAktion", &D::ICalAktion},         {"ICalEMailAnrede", &D::ICalEMailAnrede},
    {"ICalAlarm", &D::ICalAlarm},           {"ICalAlarmMinuten", &D::ICalAlarmMinuten},
    {"ICalAlarmText", &D::ICalAlarmText},   {"ICalAlarmAkustisch", &D::ICalAlarmAkustisch},
    {"ICalAlarmMehr", &D::ICalAlarmMehr},
};
// Without "KursAussetzerUnsichtbareBtrhf", which precedes "KursFahrtenCSVPath".
const TEinstellungsWert<D> kFahrplaneditor[] = {
    {"EditorLinie", &D::EditorLinie, false},
    {"EditorVTag", &D::EditorVTag, false},
    {"EditorX", &D::EditorX, false},
    {"EditorY", &D::EditorY, false},
    {"EditorHeutigeFahrtenKennzeichnen", &D::EditorHeutigeFahrtenKennzeichnen, false},
    {"LinieOffnenViewStyle", &D::LinieOffnenViewStyle, false},
    {"LinieOffnenLinWidth", &D::LinieOffnenLinWidth, false},
    {"LinieOffnenVerlWidth", &D::LinieOffnenVerlWidth, false},
    {"TunnelAcrReadNichtMehrZeigen", &D::TunnelAcrReadNichtMehrZeigen, false},
    {"HStPlanFormPapierfarbe", &D::HStPlanFormPapierfarbe},
    {"HStPlanMit0UhrBeginnenHinweisZeigen", &D::HStPlanMit0UhrBeginnenHinweisZeigen, false},
    {"HStPlanHStAlsFussnoteHinweisZeigen", &D::HStPlanHStAlsFussnoteHinweisZeigen, false},
    {"KursSuchenArt", &D::KursSuchenArt, false},
    {"KursHStUberSortArt", &D::KursHStUberSortArt, false},
    {"KursFahrtenCSVPath", &D::KursFahrtenCSVPath, false},
};
const TEinstellungsWert<D> kBildfahrplan[] = {
    {"BildplanSymbolleiste", &D::BildplanSymbolleiste},
    {"BildplanStatusleiste", &D::BildplanStatusleiste},
};
// After the nine line-sketch values; without "TarifzonenplanVMittel", which follows.
const TEinstellungsWert<D> kLinienskizze[] = {
    {"TarifzonenplanZonen", &D::TarifzonenplanZonen},
};
const TEinstellungsWert<D> kTarifauskunft[] = {
    {"TarifFarben", &D::TarifFarben},
    {"PreisbereichUbersichtStandortHSt", &D::PreisbereichUbersichtStandortHSt},
    {"PreisbereichUbersichtZentraleHStInRingA", &D::PreisbereichUbersichtZentraleHStInRingA},
    {"PreisbereichUbersichtZielOrdner", &D::PreisbereichUbersichtZielOrdner},
    {"PreisbereichUbersichtNurSektor1Ziele", &D::PreisbereichUbersichtNurSektor1Ziele},
};
// Read only when the stored base units match the screen's.
const TEinstellungsWert<D> kFenster[] = {
    {"USAPlanHPos", &D::USAPlanHPos, false},
    {"USAPlanVPos", &D::USAPlanVPos, false},
};

// The named window records in storage order; the info-graphic records follow the tenth.
constexpr int InfoGrafikNach = 10;
// This table lists 44 window records and sets both the save and load order and the order
// FensterRecords returns. Index InfoGrafikNach, USAPlanForm, is where the save and load loops
// handle the info-graphic records, right after LSkizzenForm.
const std::pair<const char*, TWindowData D::*> kFenster44[D::FensterAnzahl] = {
    {"MainForm", &D::MainForm},
    {"FahrtenAusgabeForm", &D::FahrtenAusgabeForm},
    {"FahrplanForm", &D::FahrplanForm},
    {"LinieOffnenForm", &D::LinieOffnenForm},
    {"VerbindungSuchenForm", &D::VerbindungSuchenForm},
    {"FWunschEingabeDlgForm", &D::FWunschEingabeDlgForm},
    {"RuckWeiterEingabeDlgForm", &D::RuckWeiterEingabeDlgForm},
    {"HStInfoForm", &D::HStInfoForm},
    {"HStPlanForm", &D::HStPlanForm},
    {"LSkizzenForm", &D::LSkizzenForm},
    {"USAPlanForm", &D::USAPlanForm},
    {"NBusNetzForm", &D::NBusNetzForm},
    {"SBusNetzForm", &D::SBusNetzForm},
    {"FahrNetzForm", &D::FahrNetzForm},
    {"RingplanForm", &D::RingplanForm},
    {"ZgPlanForm", &D::ZgPlanForm},
    {"EinrichtungenAnsichtForm", &D::EinrichtungenAnsichtForm},
    {"TarifForm", &D::TarifForm},
    {"AutomatForm", &D::AutomatForm},
    {"HStAusLinieForm", &D::HStAusLinieForm},
    {"DruckboxForm", &D::DruckboxForm},
    {"VorschauForm", &D::VorschauForm},
    {"AbAnPlanForm", &D::AbAnPlanForm},
    {"TarifpunkteDlgForm", &D::TarifpunkteDlgForm},
    {"UpdateDialogFormData", &D::UpdateDialogFormData},
    {"BPVJoblisteErstellenFormData", &D::BPVJoblisteErstellenFormData},
    {"BPVStatistikFormData", &D::BPVStatistikFormData},
    {"BPVSelektiveStatistikFormData", &D::BPVSelektiveStatistikFormData},
    {"BPVGruppenEditorFormData", &D::BPVGruppenEditorFormData},
    {"BPVGruppenDialogFormData", &D::BPVGruppenDialogFormData},
    {"BPVSchulenEditorFormData", &D::BPVSchulenEditorFormData},
    {"BPVSchulenDialogFormData", &D::BPVSchulenDialogFormData},
    {"BPVSchulerEditorFormData", &D::BPVSchulerEditorFormData},
    {"BPVSchulerDialogFormData", &D::BPVSchulerDialogFormData},
    {"DINOHStVorgabenEditorFormData", &D::DINOHStVorgabenEditorFormData},
    {"DINOHStVorgabeDialogFormData", &D::DINOHStVorgabeDialogFormData},
    {"DINOLinienVorgabenEditorFormData", &D::DINOLinienVorgabenEditorFormData},
    {"DINOLinienVorgabeDialogFormData", &D::DINOLinienVorgabeDialogFormData},
    {"DINOFahrzeugKapazitatenEditorFormData", &D::DINOFahrzeugKapazitatenEditorFormData},
    {"DINOFahrzeugKapazitatenDialogFormData", &D::DINOFahrzeugKapazitatenDialogFormData},
    {"DINOUmstZeitVorgabenEditorFormData", &D::DINOUmstZeitVorgabenEditorFormData},
    {"DINOUmstZeitVorgabeDialogFormData", &D::DINOUmstZeitVorgabeDialogFormData},
    {"KalenderBearbeitenFormData", &D::KalenderBearbeitenFormData},
    {"UpdateFormData", &D::UpdateFormData},
};

// Info-graphic record k is stored under prefix + "InfoGrafikFormData_" + k, for example
// InfoGrafikFormData_0. Their number is stored under the same stem + "Count".
constexpr const char* kInfoGrafik = "InfoGrafikFormData_";

// Options-file key of one mode flag: code 3 gives "MitVMittel_3". The save and load loops use
// codes 0 to VerkehrsmittelAnzahl - 1.
std::string MitVMittelKey(int code) {
    return "MitVMittel_" + std::to_string(code);
}

}  // namespace

// Packs the application font's line height into the upper 16 bits and its average character width
// into the lower 16, each masked to 16 bits. A font 16 pixels high and 8 wide gives (16 << 16) | 8
// = 1048584, the same value as StandardDialogBaseUnits. Without a QGuiApplication the fixed value
// is returned, because QGuiApplication::font needs a GUI application. This includes the case with
// no application object at all, since qobject_cast of a null pointer yields null.
std::int32_t DialogBaseUnits() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return StandardDialogBaseUnits;
    const QFontMetrics metrik(QGuiApplication::font());
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(metrik.height() & 0xFFFF) << 16) |
                                     static_cast<std::uint32_t>(metrik.averageCharWidth() & 0xFFFF));
}

// Returns name and member-pointer pairs in kFenster44 order. The pointers point into this object
// and are valid only as long as it lives, and the info-graphic records are not in the list.
std::vector<std::pair<std::string, TWindowData*>> TDesktopEinstellungen::FensterRecords() {
    std::vector<std::pair<std::string, TWindowData*>> records;
    records.reserve(FensterAnzahl);
    for (const auto& [name, feld] : kFenster44) records.emplace_back(name, &(this->*feld));
    return records;
}

void TDesktopEinstellungen::SetDefaults() {
    // When Versionsdaten is null, a default-constructed TVersionsdaten is used instead, so the
    // edition-dependent values then follow that type's default flags.
    const TVersionsdaten standard;
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;

    Integritatsflag = 1;
    FensterInTaskLeiste = false;
    QdServCount = 0;
    // Only the ZMK edition gets its own start and destination objects and the two blocked lines
    // below. Every other edition starts with 1 and 2 and an empty block list.
    StartObjektNummer = v.ZMKAusgabe ? 2292 : 1;
    ZielObjektNummer = v.ZMKAusgabe ? 24 : 2;
    StartKategorie = 1;
    ZielKategorie = 1;
    // Every mode starts switched on, that is, flag value 1.
    MitVMittel.fill(1);
    SperrLinien.Clear();
    if (v.ZMKAusgabe) {
        SperrLinien.Add("ATG");
        SperrLinien.Add("LSF");
    }
    MitAnrufAngeboten = true;
    UmstZeitProzent = 100;
    SicherheitProzent = 50;
    NurUSARAmAnfang = false;
    KeinUmstiegInEigeneRuckrichtungBusSchiff = false;
    KeinUmstiegInnerhalbBusSchiff = false;
    KeineASternRuckwartssuche = false;
    NichtUmsteigenHSt.Clear();
    ASternVerwenden = true;
    QdAlgorithmusVerwenden = true;
    FOTErstellt = false;

    ICalVorlaufMin = 0;
    ICalOrdner.clear();
    ICalAktion = 0;
    ICalEMailAnrede = "Lieber Fahrgast";
    ICalEMailHistory.Clear();
    ICalAlarm = true;
    ICalAlarmMinuten = 20;
    ICalAlarmText = "Um $ZEIT Uhr von $START nach $ZIEL";
    ICalAlarmAkustisch = true;
    ICalAlarmMehr = false;

    EditorLinie = EditorLinieDerAusgabe(v);
    EditorVTag = 1;
    EditorX = 1;
    EditorY = 1;
    EditorHeutigeFahrtenKennzeichnen = true;
    LinieOffnenViewStyle = 3;
    LinieOffnenLinWidth = 80;
    LinieOffnenVerlWidth = 300;
    TunnelAcrReadNichtMehrZeigen = false;
    HStPlanFormPapierfarbe = 0xFFFFFF;
    HStPlanMit0UhrBeginnenHinweisZeigen = false;
    HStPlanHStAlsFussnoteHinweisZeigen = true;
    KursSuchenArt = 0;
    KursHStUberSortArt = 0;
    KursAussetzerUnsichtbareBtrhf.Clear();
    KursFahrtenCSVPath.clear();

    BildplanSymbolleiste = true;
    BildplanStatusleiste = true;

    LinienskizzenEigenschaften.SetDefaults();
    // The zone string is set only for the editions for which TarifzonenplanWieVerbund holds; all
    // other editions get an empty string.
    TarifzonenplanZonen = TarifzonenplanWieVerbund(v) ? "000,101,103,105" : "";
    TarifzonenplanVMittel.Clear();
    // The list is cleared first, so the mode codes set here replace whatever it held.
    TarifzonenplanVMittel.AddModes({1, 2, 3, 4, 5, 6, 8, 9, 11});

    TarifFarben = true;
    PreisbereichUbersichtStandortHSt = 0;
    PreisbereichUbersichtZentraleHStInRingA = 0;
    PreisbereichUbersichtZielOrdner.clear();
    PreisbereichUbersichtNurSektor1Ziele = false;

    // BaseUnits takes the current screen's units, so the window records stored later match the
    // screen they were saved on.
    BaseUnits = DialogBaseUnits();
    USAPlanHPos = 0;
    USAPlanVPos = 0;
    for (const auto& [name, feld] : kFenster44) (this->*feld).Clear();
    InfoGrafikFormData.Clear();
}

void TDesktopEinstellungen::Assign(const TDesktopEinstellungen& andere) {
    // The self-check matters: without it, InfoGrafikFormData.Clear() would empty the source list
    // before its records were copied.
    if (&andere == this) return;
    using TWerte = std::span<const TEinstellungsWert<D>>;
    // All nine scalar tables go through WerteKopieren; the values outside those tables are copied
    // one by one below.
    for (TWerte werte : {TWerte(kFahrtwunsch), TWerte(kFahrtwunsch2), TWerte(kFahrtwunsch3),
                         TWerte(kICalExport), TWerte(kFahrplaneditor), TWerte(kBildfahrplan),
                         TWerte(kLinienskizze), TWerte(kTarifauskunft), TWerte(kFenster)})
        WerteKopieren<D>(*this, andere, werte);
    MitVMittel = andere.MitVMittel;
    SperrLinien.Assign(&andere.SperrLinien);
    NichtUmsteigenHSt.Assign(andere.NichtUmsteigenHSt);
    ICalEMailHistory.Assign(andere.ICalEMailHistory);
    KursAussetzerUnsichtbareBtrhf.Assign(andere.KursAussetzerUnsichtbareBtrhf);
    LinienskizzenEigenschaften.Assign(andere.LinienskizzenEigenschaften);
    TarifzonenplanVMittel.Assign(andere.TarifzonenplanVMittel);
    // BaseUnits is copied, not recomputed, so the copy keeps the screen units its window records
    // were made for.
    BaseUnits = andere.BaseUnits;
    for (const auto& [name, feld] : kFenster44) (this->*feld).Assign(andere.*feld);
    InfoGrafikFormData.Clear();
    // Each info-graphic record is rebuilt as a new object owned by this list. A null source entry
    // becomes an empty record, so both lists have the same count and numbering.
    for (int i = 0; i < andere.InfoGrafikFormData.Count(); ++i) {
        auto record = std::make_unique<TWindowData>();
        if (const TWindowData* quelle = andere.InfoGrafikFormData.Items(i)) record->Assign(*quelle);
        InfoGrafikFormData.Add(std::move(record));
    }
}

// Each group goes into its own subkey below the key that is open on entry, and the subkey is
// created if needed. A group whose subkey cannot be opened is skipped, and the abschnitt
// destructor reopens the entry key when the method returns.
void TDesktopEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) {
    TRegistryAbschnitt abschnitt(reg, true);
    if (abschnitt.Oeffnen("Fahrtwunsch")) {
        WerteSchreiben<D>(reg, prefix, *this, kFahrtwunsch);
        // In the registry the mode flags are one binary value with one byte per mode. The options
        // file instead uses one key per mode that is off.
        reg.WriteBinaryData(prefix + "MitVMittel", MitVMittel.data(), VerkehrsmittelAnzahl);
        reg.WriteString(prefix + "SperrLinien", SperrLinien.CommaText());
        WerteSchreiben<D>(reg, prefix, *this, kFahrtwunsch2);
        reg.WriteIntegerList(prefix + "NichtUmsteigenHSt", &NichtUmsteigenHSt);
        WerteSchreiben<D>(reg, prefix, *this, kFahrtwunsch3);
    }
    if (abschnitt.Oeffnen("iCalExport")) {
        WerteSchreiben<D>(reg, prefix, *this, kICalExport);
        TMyStringList verschleiert;
        // Each address is passed through TextVerschleiern before it is written, and
        // LoadFromRegistry reverses this with TextEntschleiern. The two calls must be changed
        // together.
        for (const std::string& adresse : ICalEMailHistory) verschleiert.Add(TextVerschleiern(adresse));
        reg.WriteStringList(prefix + "ICalEMailHistory", &verschleiert);
    }
    if (abschnitt.Oeffnen("Fahrplaneditor")) {
        WerteSchreiben<D>(reg, prefix, *this, kFahrplaneditor);
        reg.WriteStringList(prefix + "KursAussetzerUnsichtbareBtrhf", &KursAussetzerUnsichtbareBtrhf);
    }
    if (abschnitt.Oeffnen("Bildfahrplan")) WerteSchreiben<D>(reg, prefix, *this, kBildfahrplan);
    if (abschnitt.Oeffnen("Linienskizze")) {
        LinienskizzenEigenschaften.SaveToRegistry(reg, prefix);
        WerteSchreiben<D>(reg, prefix, *this, kLinienskizze);
        reg.WriteIntegerList(prefix + "TarifzonenplanVMittel", &TarifzonenplanVMittel);
    }
    if (abschnitt.Oeffnen("Tarifauskunft")) WerteSchreiben<D>(reg, prefix, *this, kTarifauskunft);
    if (abschnitt.Oeffnen("Fenster")) {
        // BaseUnits is refreshed from the current screen before it is written, so the stored units
        // describe the screen the window records come from.
        BaseUnits = DialogBaseUnits();
        reg.WriteInteger(prefix + "BaseUnits", BaseUnits);
        WerteSchreiben<D>(reg, prefix, *this, kFenster);
        // Records are written in kFenster44 order, with the info-graphic block inserted when i
        // reaches InfoGrafikNach. A null info-graphic entry is written as an empty record, so the
        // numbers 0 to Count - 1 have no gap. LoadFromRegistry depends on this, because it stops
        // at the first missing number.
        for (int i = 0; i < FensterAnzahl; ++i) {
            if (i == InfoGrafikNach) {
                reg.WriteInteger(prefix + kInfoGrafik + "Count", InfoGrafikFormData.Count());
                for (int k = 0; k < InfoGrafikFormData.Count(); ++k) {
                    TWindowData leer;
                    TWindowData* record = InfoGrafikFormData.Items(k);
                    (record ? record : &leer)
                        ->WriteBinaryToRegistry(reg, prefix + kInfoGrafik + std::to_string(k));
                }
            }
            (this->*kFenster44[i].second).WriteBinaryToRegistry(reg, prefix + kFenster44[i].first);
        }
    }
}

// Follows SaveToRegistry section by section but never creates a subkey. A missing section leaves
// its members unchanged, and every value read takes the current member as its default.
void TDesktopEinstellungen::LoadFromRegistry(TMyRegistry& reg, const std::string& prefix) {
    TRegistryAbschnitt abschnitt(reg, false);
    if (abschnitt.Oeffnen("Fahrtwunsch")) {
        WerteLesen<D>(reg, prefix, *this, kFahrtwunsch);
        // The default is a temporary copy of the flags that lives until the call ends. So even
        // though the same array is the target, a missing value leaves MitVMittel as it was.
        reg.ReadBinaryDataDef(prefix + "MitVMittel", MitVMittel.data(), VerkehrsmittelAnzahl,
                              std::array(MitVMittel).data());
        // A missing SperrLinien value reads back the current comma text, which leaves the list
        // unchanged.
        SperrLinien.SetCommaText(reg.ReadStringDef(prefix + "SperrLinien", SperrLinien.CommaText()));
        WerteLesen<D>(reg, prefix, *this, kFahrtwunsch2);
        IntegerListeLesen(reg, prefix + "NichtUmsteigenHSt", NichtUmsteigenHSt);
        WerteLesen<D>(reg, prefix, *this, kFahrtwunsch3);
    }
    if (abschnitt.Oeffnen("iCalExport")) {
        WerteLesen<D>(reg, prefix, *this, kICalExport);
        // The history is read into an empty list: a missing value gives an empty history.
        TMyStringList verschleiert;
        const TMyStringList leer;
        reg.ReadStringListDef(prefix + "ICalEMailHistory", &verschleiert, &leer);
        ICalEMailHistory.Clear();
        for (const std::string& adresse : verschleiert) ICalEMailHistory.Add(TextEntschleiern(adresse));
    }
    if (abschnitt.Oeffnen("Fahrplaneditor")) {
        WerteLesen<D>(reg, prefix, *this, kFahrplaneditor);
        TMyStringList liste;
        // The list is read into a separate list, with the current one as the default, and then
        // assigned. This way the target and the default are never the same object.
        reg.ReadStringListDef(prefix + "KursAussetzerUnsichtbareBtrhf", &liste,
                              &KursAussetzerUnsichtbareBtrhf);
        KursAussetzerUnsichtbareBtrhf.Assign(liste);
    }
    if (abschnitt.Oeffnen("Bildfahrplan")) WerteLesen<D>(reg, prefix, *this, kBildfahrplan);
    if (abschnitt.Oeffnen("Linienskizze")) {
        LinienskizzenEigenschaften.LoadFromRegistry(reg, prefix);
        WerteLesen<D>(reg, prefix, *this, kLinienskizze);
        IntegerListeLesen(reg, prefix + "TarifzonenplanVMittel", TarifzonenplanVMittel);
    }
    if (abschnitt.Oeffnen("Tarifauskunft")) WerteLesen<D>(reg, prefix, *this, kTarifauskunft);
    if (abschnitt.Oeffnen("Fenster")) {
        // The stored units replace BaseUnits even when they differ from the screen's.
        // SaveToRegistry later writes the current screen's units again.
        BaseUnits = reg.ReadIntegerDef(prefix + "BaseUnits", BaseUnits);
        // Placements of another screen font size would put the windows in the wrong places.
        if (BaseUnits != DialogBaseUnits()) return;
        WerteLesen<D>(reg, prefix, *this, kFenster);
        for (int i = 0; i < FensterAnzahl; ++i) {
            if (i == InfoGrafikNach) {
                InfoGrafikFormData.Clear();
                // The count defaults to 0, so with no stored count the info-graphic list, cleared
                // just before, stays empty.
                const std::int32_t anzahl = reg.ReadIntegerDef(prefix + kInfoGrafik + "Count", 0);
                for (std::int32_t k = 0; k < anzahl; ++k) {
                    const std::string name = prefix + kInfoGrafik + std::to_string(k);
                    // A damaged count cannot add more records than are stored.
                    if (!reg.ValueExists(name)) break;
                    auto record = std::make_unique<TWindowData>();
                    record->ReadBinaryFromRegistry(reg, name);
                    InfoGrafikFormData.Add(std::move(record));
                }
            }
            (this->*kFenster44[i].second).ReadBinaryFromRegistry(reg, prefix + kFenster44[i].first);
        }
    }
}

// Writes a flat subset without sections. The registry-only entries, kFenster, BaseUnits, the
// window records, ICalEMailHistory and KursAussetzerUnsichtbareBtrhf are not written, and the
// groups come in a different order than in the registry.
void TDesktopEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<D>(datei, prefix, *this, kFahrtwunsch);
    // A mode that is on has no key; a key left in the file by an earlier save, when the mode was off,
    // goes, or loading the file would switch the mode off again.
    for (int code = 0; code < VerkehrsmittelAnzahl; ++code) {
        if (!MitVMittel[static_cast<std::size_t>(code)])
            datei.WriteBool(prefix + MitVMittelKey(code), 0);
        else
            datei.DeleteKey(prefix + MitVMittelKey(code));
    }
    datei.WriteString(prefix + "SperrLinien", SperrLinien.CommaText());
    WerteSchreiben<D>(datei, prefix, *this, kFahrtwunsch2);
    datei.WriteIntegerList(prefix + "NichtUmsteigenHSt", &NichtUmsteigenHSt);
    WerteSchreiben<D>(datei, prefix, *this, kFahrtwunsch3);
    WerteSchreiben<D>(datei, prefix, *this, kBildfahrplan);
    LinienskizzenEigenschaften.SaveToOptionsFile(datei, prefix);
    WerteSchreiben<D>(datei, prefix, *this, kFahrplaneditor);
    WerteSchreiben<D>(datei, prefix, *this, kLinienskizze);
    datei.WriteIntegerList(prefix + "TarifzonenplanVMittel", &TarifzonenplanVMittel);
    WerteSchreiben<D>(datei, prefix, *this, kTarifauskunft);
    WerteSchreiben<D>(datei, prefix, *this, kICalExport);
}

// Reads the same keys in the same order as SaveToOptionsFile, and every value missing from the
// file keeps its current member value.
void TDesktopEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<D>(datei, prefix, *this, kFahrtwunsch);
    // The mode flags change only when the file holds at least one of their keys; a mode without a key is
    // then on.
    bool vorhanden = false;
    std::array<std::uint8_t, VerkehrsmittelAnzahl> flags{};
    for (int code = 0; code < VerkehrsmittelAnzahl; ++code) {
        const std::string key = prefix + MitVMittelKey(code);
        vorhanden = vorhanden || datei.KeyExists(key);
        // Suppose the file holds only the key for code 3, set to 0. Then vorhanden becomes true
        // and every flag is set to 1 except flag 3, which is set to 0.
        flags[static_cast<std::size_t>(code)] = datei.ReadBool(key, 1) != 0 ? 1 : 0;
    }
    if (vorhanden) MitVMittel = flags;
    SperrLinien.SetCommaText(datei.ReadString(prefix + "SperrLinien", SperrLinien.CommaText()));
    WerteLesen<D>(datei, prefix, *this, kFahrtwunsch2);
    IntegerListeLesen(datei, prefix + "NichtUmsteigenHSt", NichtUmsteigenHSt);
    WerteLesen<D>(datei, prefix, *this, kFahrtwunsch3);
    WerteLesen<D>(datei, prefix, *this, kBildfahrplan);
    LinienskizzenEigenschaften.LoadFromOptionsFile(datei, prefix);
    WerteLesen<D>(datei, prefix, *this, kFahrplaneditor);
    WerteLesen<D>(datei, prefix, *this, kLinienskizze);
    IntegerListeLesen(datei, prefix + "TarifzonenplanVMittel", TarifzonenplanVMittel);
    WerteLesen<D>(datei, prefix, *this, kTarifauskunft);
    WerteLesen<D>(datei, prefix, *this, kICalExport);
}
