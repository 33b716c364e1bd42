/*
 * Default, copy and persist the program's desktop state: journey-request options, iCal export,
 * timetable editor, picture timetable, line sketch, tariff information and window placements.
 * Scalar values are listed in key tables and handled by the generic WerteSchreiben, WerteLesen and
 * WerteKopieren. Lists, the mode flags and window records are handled by hand between the tables,
 * in an order that save and load share. In the registry each group has its own section, and window
 * placements are read only when the stored dialog base units match the screen's. The options-file
 * form leaves out the window data, ICalEMailHistory and KursAussetzerUnsichtbareBtrhf.
 */
#include "settings/programm/DesktopEinstellungen.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>

#include "foundation/system/Fehler.h"
#include "foundation/text/TextVerschleierung.h"
#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/TarifzonenplanWieVerbund.h"

namespace {

using Desk = TDesktopEinstellungen;

// Dialog base units without a screen: an 8-pixel average width and a 16-pixel height.
constexpr std::int32_t StandardDialogBaseUnits = (16 << 16) | 8;

}  // namespace

// Edition-specific defaults. The association's edition is the one with ZMKAusgabe; the two regional
// editions of the association's tariff area (QKB, ZOLA) draw its tariff-zone plan too.
bool TarifzonenplanWieVerbund(const TVersionsdaten& v) {
    // Only these three edition flags count. SetDefaults uses the result to give
    // TarifzonenplanZonen a zone list instead of an empty string.
    return v.ZMKAusgabe || v.QKBAusgabe || v.ZOLAAusgabe;
}

namespace {

// The line shown first in the timetable window, by edition flag in this order.
std::string EditorLinieDerAusgabe(const TVersionsdaten& v) {
    // The first flag that is set wins, so with both QKBAusgabe and ZOLAAusgabe set the result is
    // "510H"; with no flag set it is "1H".
    if (v.ZMKAusgabe) return "U1H";
    if (v.QKBAusgabe) return "510H";
    if (v.ZOLAAusgabe) return "610H";
    if (v.TelviraAusgabe) return "T1H";
    if (v.VelmtalAusgabe) return "V1H";
    if (v.OberkarstAusgabe) return "K1H";
    if (v.DrevenstadtAusgabe) return "D1H";
    return "1H";
}

// Each table pairs a key name with a member. The tables are written and read in this file's order,
// with the hand-handled values placed between them, so moving an entry or a table changes the
// stored order in both forms.
const TEinstellungsWert<Desk> kFahrtwunsch[] = {
    {"Integritatsflag", &Desk::Integritatsflag, false},
    {"FensterInTaskLeiste", &Desk::FensterInTaskLeiste},
    {"QdServCount", &Desk::QdServCount, false},
    {"StartObjektNummer", &Desk::StartObjektNummer, false},
    {"ZielObjektNummer", &Desk::ZielObjektNummer, false},
    {"StartKategorie", &Desk::StartKategorie, false},
    {"ZielKategorie", &Desk::ZielKategorie, false},
};
// After "MitVMittel" and "SperrLinien".
const TEinstellungsWert<Desk> kFahrtwunsch2[] = {
    {"MitAnrufAngeboten", &Desk::MitAnrufAngeboten},
    {"UmstZeitProzent", &Desk::UmstZeitProzent},
    {"SicherheitProzent", &Desk::SicherheitProzent},
    {"NurUSARAmAnfang", &Desk::NurUSARAmAnfang},
    {"KeinUmstiegInEigeneRuckrichtungBusSchiff", &Desk::KeinUmstiegInEigeneRuckrichtungBusSchiff},
    {"KeinUmstiegInnerhalbBusSchiff", &Desk::KeinUmstiegInnerhalbBusSchiff},
    {"KeineASternRuckwartssuche", &Desk::KeineASternRuckwartssuche},
};
// After "NichtUmsteigenHSt".
const TEinstellungsWert<Desk> kFahrtwunsch3[] = {
    {"ASternVerwenden", &Desk::ASternVerwenden},
    {"QdAlgorithmusVerwenden", &Desk::QdAlgorithmusVerwenden},
    {"FOTErstellt", &Desk::FOTErstellt, false},
};
// Without "ICalEMailHistory", which follows "ICalEMailAnrede".
const TEinstellungsWert<Desk> kICalExport[] = {
    {"ICalVorlaufMin", &Desk::ICalVorlaufMin}, {"ICalOrdner", &Desk::ICalOrdner},
    {"ICalAktion", &Desk::ICalAktion},         {"ICalEMailAnrede", &Desk::ICalEMailAnrede},
    {"ICalAlarm", &Desk::ICalAlarm},           {"ICalAlarmMinuten", &Desk::ICalAlarmMinuten},
    {"ICalAlarmText", &Desk::ICalAlarmText},   {"ICalAlarmAkustisch", &Desk::ICalAlarmAkustisch},
    {"ICalAlarmMehr", &Desk::ICalAlarmMehr},
};
// Without "KursAussetzerUnsichtbareBtrhf", which precedes "KursFahrtenCSVPath".
const TEinstellungsWert<Desk> kFahrplaneditor[] = {
    {"EditorLinie", &Desk::EditorLinie, false},
    {"EditorVTag", &Desk::EditorVTag, false},
    {"EditorX", &Desk::EditorX, false},
    {"EditorY", &Desk::EditorY, false},
    {"EditorHeutigeFahrtenKennzeichnen", &Desk::EditorHeutigeFahrtenKennzeichnen, false},
    {"LinieOffnenViewStyle", &Desk::LinieOffnenViewStyle, false},
    {"LinieOffnenLinWidth", &Desk::LinieOffnenLinWidth, false},
    {"LinieOffnenVerlWidth", &Desk::LinieOffnenVerlWidth, false},
    {"TunnelAcrReadNichtMehrZeigen", &Desk::TunnelAcrReadNichtMehrZeigen, false},
    {"HStPlanFormPapierfarbe", &Desk::HStPlanFormPapierfarbe},
    {"HStPlanMit0UhrBeginnenHinweisZeigen", &Desk::HStPlanMit0UhrBeginnenHinweisZeigen, false},
    {"HStPlanHStAlsFussnoteHinweisZeigen", &Desk::HStPlanHStAlsFussnoteHinweisZeigen, false},
    {"KursSuchenArt", &Desk::KursSuchenArt, false},
    {"KursHStUberSortArt", &Desk::KursHStUberSortArt, false},
    {"KursFahrtenCSVPath", &Desk::KursFahrtenCSVPath, false},
};
const TEinstellungsWert<Desk> kBildfahrplan[] = {
    {"BildplanSymbolleiste", &Desk::BildplanSymbolleiste},
    {"BildplanStatusleiste", &Desk::BildplanStatusleiste},
};
// After the nine line-sketch values; without "TarifzonenplanVMittel", which follows.
const TEinstellungsWert<Desk> kLinienskizze[] = {
    {"TarifzonenplanZonen", &Desk::TarifzonenplanZonen},
};
const TEinstellungsWert<Desk> kTarifauskunft[] = {
    {"TarifFarben", &Desk::TarifFarben},
    {"PreisbereichUbersichtStandortHSt", &Desk::PreisbereichUbersichtStandortHSt},
    {"PreisbereichUbersichtZentraleHStInRingA", &Desk::PreisbereichUbersichtZentraleHStInRingA},
    {"PreisbereichUbersichtZielOrdner", &Desk::PreisbereichUbersichtZielOrdner},
    {"PreisbereichUbersichtNurSektor1Ziele", &Desk::PreisbereichUbersichtNurSektor1Ziele},
};
// Read only when the stored base units match the screen's.
const TEinstellungsWert<Desk> kFenster[] = {
    {"USAPlanHPos", &Desk::USAPlanHPos, false},
    {"USAPlanVPos", &Desk::USAPlanVPos, false},
};

// The named window records in storage order; the info-graphic records follow the tenth.
constexpr int InfoGrafikNach = 10;
// Name and member of each named window record, in storage order. FensterRecords, SetDefaults,
// Assign and both registry paths walk this array, so its entries and FensterAnzahl must agree when
// a window is added.
const std::pair<const char*, TWindowData Desk::*> kFenster44[Desk::FensterAnzahl] = {
    {"MainForm", &Desk::MainForm},
    {"FahrtenAusgabeForm", &Desk::FahrtenAusgabeForm},
    {"FahrplanForm", &Desk::FahrplanForm},
    {"LinieOffnenForm", &Desk::LinieOffnenForm},
    {"VerbindungSuchenForm", &Desk::VerbindungSuchenForm},
    {"FWunschEingabeDlgForm", &Desk::FWunschEingabeDlgForm},
    {"RuckWeiterEingabeDlgForm", &Desk::RuckWeiterEingabeDlgForm},
    {"HStInfoForm", &Desk::HStInfoForm},
    {"HStPlanForm", &Desk::HStPlanForm},
    {"LSkizzenForm", &Desk::LSkizzenForm},
    {"USAPlanForm", &Desk::USAPlanForm},
    {"NBusNetzForm", &Desk::NBusNetzForm},
    {"SBusNetzForm", &Desk::SBusNetzForm},
    {"FahrNetzForm", &Desk::FahrNetzForm},
    {"RingplanForm", &Desk::RingplanForm},
    {"ZgPlanForm", &Desk::ZgPlanForm},
    {"EinrichtungenAnsichtForm", &Desk::EinrichtungenAnsichtForm},
    {"TarifForm", &Desk::TarifForm},
    {"AutomatForm", &Desk::AutomatForm},
    {"HStAusLinieForm", &Desk::HStAusLinieForm},
    {"DruckboxForm", &Desk::DruckboxForm},
    {"VorschauForm", &Desk::VorschauForm},
    {"AbAnPlanForm", &Desk::AbAnPlanForm},
    {"TarifpunkteDlgForm", &Desk::TarifpunkteDlgForm},
    {"UpdateDialogFormData", &Desk::UpdateDialogFormData},
    {"BPVJoblisteErstellenFormData", &Desk::BPVJoblisteErstellenFormData},
    {"BPVStatistikFormData", &Desk::BPVStatistikFormData},
    {"BPVSelektiveStatistikFormData", &Desk::BPVSelektiveStatistikFormData},
    {"BPVGruppenEditorFormData", &Desk::BPVGruppenEditorFormData},
    {"BPVGruppenDialogFormData", &Desk::BPVGruppenDialogFormData},
    {"BPVSchulenEditorFormData", &Desk::BPVSchulenEditorFormData},
    {"BPVSchulenDialogFormData", &Desk::BPVSchulenDialogFormData},
    {"BPVSchulerEditorFormData", &Desk::BPVSchulerEditorFormData},
    {"BPVSchulerDialogFormData", &Desk::BPVSchulerDialogFormData},
    {"DINOHStVorgabenEditorFormData", &Desk::DINOHStVorgabenEditorFormData},
    {"DINOHStVorgabeDialogFormData", &Desk::DINOHStVorgabeDialogFormData},
    {"DINOLinienVorgabenEditorFormData", &Desk::DINOLinienVorgabenEditorFormData},
    {"DINOLinienVorgabeDialogFormData", &Desk::DINOLinienVorgabeDialogFormData},
    {"DINOFahrzeugKapazitatenEditorFormData", &Desk::DINOFahrzeugKapazitatenEditorFormData},
    {"DINOFahrzeugKapazitatenDialogFormData", &Desk::DINOFahrzeugKapazitatenDialogFormData},
    {"DINOUmstZeitVorgabenEditorFormData", &Desk::DINOUmstZeitVorgabenEditorFormData},
    {"DINOUmstZeitVorgabeDialogFormData", &Desk::DINOUmstZeitVorgabeDialogFormData},
    {"KalenderBearbeitenFormData", &Desk::KalenderBearbeitenFormData},
    {"UpdateFormData", &Desk::UpdateFormData},
};

// Key stem of the info-graphic records: prefix + stem + "Count" holds how many records there are,
// and prefix + stem + index holds each record, e.g. "InfoGrafikFormData_0".
constexpr const char* kInfoGrafik = "InfoGrafikFormData_";

// Options-file key of one transport-mode flag; code 3, for example, gives "MitVMittel_3".
std::string MitVMittelKey(int code) {
    return "MitVMittel_" + std::to_string(code);
}

}  // namespace

// Packs the application font's line height into the high 16 bits and its average character width
// into the low 16. Example: height 20 and width 9 give 20 * 65536 + 9 = 1310729. Without a GUI
// application no font metrics exist, so the fixed 16 and 8 are returned, which is 1048584.
std::int32_t DialogBaseUnits() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return StandardDialogBaseUnits;
    const QFontMetrics metrik(QGuiApplication::font());
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(metrik.height() & 0xFFFF) << 16) |
                                     static_cast<std::uint32_t>(metrik.averageCharWidth() & 0xFFFF));
}

// The vector holds pointers into this object, which are valid only while this object lives; the
// vector does not own the records.
std::vector<std::pair<std::string, TWindowData*>> TDesktopEinstellungen::FensterRecords() {
    std::vector<std::pair<std::string, TWindowData*>> records;
    records.reserve(FensterAnzahl);
    for (const auto& [name, feld] : kFenster44) records.emplace_back(name, &(this->*feld));
    return records;
}

void TDesktopEinstellungen::SetDefaults() {
    const TVersionsdaten standard;
    // Several defaults below depend on edition flags; a null Versionsdaten means a
    // default-constructed TVersionsdaten decides them.
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;

    Integritatsflag = 1;
    FensterInTaskLeiste = false;
    QdServCount = 0;
    StartObjektNummer = v.ZMKAusgabe ? 2292 : 1;
    ZielObjektNummer = v.ZMKAusgabe ? 24 : 2;
    StartKategorie = 1;
    ZielKategorie = 1;
    // Every transport mode starts switched on.
    MitVMittel.fill(1);
    SperrLinien.Clear();
    // The ZMKAusgabe edition starts with two blocked lines; every other edition starts with none.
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

    // The line-sketch properties set their own defaults, and the tariff-zone modes are rebuilt
    // from an empty list.
    LinienskizzenEigenschaften.SetDefaults();
    TarifzonenplanZonen = TarifzonenplanWieVerbund(v) ? "000,101,103,105" : "";
    TarifzonenplanVMittel.Clear();
    TarifzonenplanVMittel.AddModes({1, 2, 3, 4, 5, 6, 8, 9, 11});

    TarifFarben = true;
    PreisbereichUbersichtStandortHSt = 0;
    PreisbereichUbersichtZentraleHStInRingA = 0;
    PreisbereichUbersichtZielOrdner.clear();
    PreisbereichUbersichtNurSektor1Ziele = false;

    // Starts from the current screen's base units, so a fresh object matches the screen until
    // stored values replace them.
    BaseUnits = DialogBaseUnits();
    USAPlanHPos = 0;
    USAPlanVPos = 0;
    // Every named window record and the info-graphic list start empty.
    for (const auto& [name, feld] : kFenster44) (this->*feld).Clear();
    InfoGrafikFormData.Clear();
}

void TDesktopEinstellungen::Assign(const TDesktopEinstellungen& andere) {
    // Self-assignment would clear InfoGrafikFormData before copying from it, so it returns at
    // once.
    if (&andere == this) return;
    using TWerte = std::span<const TEinstellungsWert<Desk>>;
    // One loop copies the values of all nine key tables; everything not in a table is copied by
    // hand below.
    for (TWerte werte : {TWerte(kFahrtwunsch), TWerte(kFahrtwunsch2), TWerte(kFahrtwunsch3),
                         TWerte(kICalExport), TWerte(kFahrplaneditor), TWerte(kBildfahrplan),
                         TWerte(kLinienskizze), TWerte(kTarifauskunft), TWerte(kFenster)})
        WerteKopieren<Desk>(*this, andere, werte);
    MitVMittel = andere.MitVMittel;
    SperrLinien.Assign(&andere.SperrLinien);
    NichtUmsteigenHSt.Assign(andere.NichtUmsteigenHSt);
    ICalEMailHistory.Assign(andere.ICalEMailHistory);
    KursAussetzerUnsichtbareBtrhf.Assign(andere.KursAussetzerUnsichtbareBtrhf);
    LinienskizzenEigenschaften.Assign(andere.LinienskizzenEigenschaften);
    TarifzonenplanVMittel.Assign(andere.TarifzonenplanVMittel);
    BaseUnits = andere.BaseUnits;
    for (const auto& [name, feld] : kFenster44) (this->*feld).Assign(andere.*feld);
    InfoGrafikFormData.Clear();
    // Info-graphic records are copied one by one into new objects; a null source entry becomes a
    // default record, so the count matches the source.
    for (int i = 0; i < andere.InfoGrafikFormData.Count(); ++i) {
        auto record = std::make_unique<TWindowData>();
        if (const TWindowData* quelle = andere.InfoGrafikFormData.Items(i)) record->Assign(*quelle);
        InfoGrafikFormData.Add(std::move(record));
    }
}

void TDesktopEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) {
    // Each block below runs only when Oeffnen returns true for its section name; a section that
    // does not open is skipped.
    TRegistryAbschnitt abschnitt(reg, true);
    if (abschnitt.Oeffnen("Fahrtwunsch")) {
        WerteSchreiben<Desk>(reg, prefix, *this, kFahrtwunsch);
        // The mode flags go in as one binary value of VerkehrsmittelAnzahl bytes, one byte per
        // mode code.
        reg.WriteBinaryData(prefix + "MitVMittel", MitVMittel.data(), VerkehrsmittelAnzahl);
        reg.WriteString(prefix + "SperrLinien", SperrLinien.CommaText());
        WerteSchreiben<Desk>(reg, prefix, *this, kFahrtwunsch2);
        reg.WriteIntegerList(prefix + "NichtUmsteigenHSt", &NichtUmsteigenHSt);
        WerteSchreiben<Desk>(reg, prefix, *this, kFahrtwunsch3);
    }
    if (abschnitt.Oeffnen("iCalExport")) {
        WerteSchreiben<Desk>(reg, prefix, *this, kICalExport);
        TMyStringList verschleiert;
        // Each history entry is stored through TextVerschleiern and read back through
        // TextEntschleiern, so save and load must keep this pair together.
        for (const std::string& adresse : ICalEMailHistory) verschleiert.Add(TextVerschleiern(adresse));
        reg.WriteStringList(prefix + "ICalEMailHistory", &verschleiert);
    }
    if (abschnitt.Oeffnen("Fahrplaneditor")) {
        WerteSchreiben<Desk>(reg, prefix, *this, kFahrplaneditor);
        reg.WriteStringList(prefix + "KursAussetzerUnsichtbareBtrhf", &KursAussetzerUnsichtbareBtrhf);
    }
    if (abschnitt.Oeffnen("Bildfahrplan")) WerteSchreiben<Desk>(reg, prefix, *this, kBildfahrplan);
    if (abschnitt.Oeffnen("Linienskizze")) {
        LinienskizzenEigenschaften.SaveToRegistry(reg, prefix);
        WerteSchreiben<Desk>(reg, prefix, *this, kLinienskizze);
        reg.WriteIntegerList(prefix + "TarifzonenplanVMittel", &TarifzonenplanVMittel);
    }
    if (abschnitt.Oeffnen("Tarifauskunft")) WerteSchreiben<Desk>(reg, prefix, *this, kTarifauskunft);
    if (abschnitt.Oeffnen("Fenster")) {
        // BaseUnits is refreshed from the screen before writing, so the stored value describes the
        // placements saved now; LoadFromRegistry compares it with its own screen.
        BaseUnits = DialogBaseUnits();
        reg.WriteInteger(prefix + "BaseUnits", BaseUnits);
        WerteSchreiben<Desk>(reg, prefix, *this, kFenster);
        for (int i = 0; i < FensterAnzahl; ++i) {
            // The info-graphic count and records go in before the record at index InfoGrafikNach,
            // after the first ten named records. Example with two records: Count 2, then the keys
            // ending in "_0" and "_1", then USAPlanForm.
            if (i == InfoGrafikNach) {
                reg.WriteInteger(prefix + kInfoGrafik + "Count", InfoGrafikFormData.Count());
                for (int k = 0; k < InfoGrafikFormData.Count(); ++k) {
                    TWindowData leer;
                    // A null list entry is written as an empty record, so the stored indices stay
                    // contiguous and match the count.
                    TWindowData* record = InfoGrafikFormData.Items(k);
                    (record ? record : &leer)
                        ->WriteBinaryToRegistry(reg, prefix + kInfoGrafik + std::to_string(k));
                }
            }
            (this->*kFenster44[i].second).WriteBinaryToRegistry(reg, prefix + kFenster44[i].first);
        }
    }
}

void TDesktopEinstellungen::LoadFromRegistry(TMyRegistry& reg, const std::string& prefix) {
    TRegistryAbschnitt abschnitt(reg, false);
    if (abschnitt.Oeffnen("Fahrtwunsch")) {
        WerteLesen<Desk>(reg, prefix, *this, kFahrtwunsch);
        // The default passed is a temporary copy of the current flags, not the target buffer
        // itself.
        reg.ReadBinaryDataDef(prefix + "MitVMittel", MitVMittel.data(), VerkehrsmittelAnzahl,
                              std::array(MitVMittel).data());
        // The current comma text is the default, so a missing value leaves the blocked lines as
        // they are.
        SperrLinien.SetCommaText(reg.ReadStringDef(prefix + "SperrLinien", SperrLinien.CommaText()));
        WerteLesen<Desk>(reg, prefix, *this, kFahrtwunsch2);
        IntegerListeLesen(reg, prefix + "NichtUmsteigenHSt", NichtUmsteigenHSt);
        WerteLesen<Desk>(reg, prefix, *this, kFahrtwunsch3);
    }
    if (abschnitt.Oeffnen("iCalExport")) {
        WerteLesen<Desk>(reg, prefix, *this, kICalExport);
        // The history is read into an empty list: a missing value gives an empty history.
        TMyStringList verschleiert;
        const TMyStringList leer;
        reg.ReadStringListDef(prefix + "ICalEMailHistory", &verschleiert, &leer);
        ICalEMailHistory.Clear();
        for (const std::string& adresse : verschleiert) ICalEMailHistory.Add(TextEntschleiern(adresse));
    }
    if (abschnitt.Oeffnen("Fahrplaneditor")) {
        WerteLesen<Desk>(reg, prefix, *this, kFahrplaneditor);
        TMyStringList liste;
        // The list is read into a separate list with the current one as the default, then
        // assigned.
        reg.ReadStringListDef(prefix + "KursAussetzerUnsichtbareBtrhf", &liste,
                              &KursAussetzerUnsichtbareBtrhf);
        KursAussetzerUnsichtbareBtrhf.Assign(liste);
    }
    if (abschnitt.Oeffnen("Bildfahrplan")) WerteLesen<Desk>(reg, prefix, *this, kBildfahrplan);
    if (abschnitt.Oeffnen("Linienskizze")) {
        LinienskizzenEigenschaften.LoadFromRegistry(reg, prefix);
        WerteLesen<Desk>(reg, prefix, *this, kLinienskizze);
        IntegerListeLesen(reg, prefix + "TarifzonenplanVMittel", TarifzonenplanVMittel);
    }
    if (abschnitt.Oeffnen("Tarifauskunft")) WerteLesen<Desk>(reg, prefix, *this, kTarifauskunft);
    if (abschnitt.Oeffnen("Fenster")) {
        // The stored base units replace BaseUnits before the comparison. On a mismatch the rest of
        // the section, including window positions and records, is skipped and keeps its current
        // values.
        BaseUnits = reg.ReadIntegerDef(prefix + "BaseUnits", BaseUnits);
        // Placements of another screen font size would put the windows in the wrong places.
        if (BaseUnits != DialogBaseUnits()) return;
        WerteLesen<Desk>(reg, prefix, *this, kFenster);
        for (int i = 0; i < FensterAnzahl; ++i) {
            if (i == InfoGrafikNach) {
                InfoGrafikFormData.Clear();
                // A missing count reads as 0 and leaves the list empty, since it was cleared just
                // before.
                const std::int32_t anzahl = reg.ReadIntegerDef(prefix + kInfoGrafik + "Count", 0);
                // Example: a count of 5 with only the records ending in "_0" and "_1" stored stops
                // at index 2 and yields two records.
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

// The options-file form has no sections and its table order differs from the registry form;
// LoadFromOptionsFile reads in exactly this order.
void TDesktopEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<Desk>(datei, prefix, *this, kFahrtwunsch);
    // A mode that is on has no key; a key left in the file by an earlier save, when the mode was off,
    // goes, or loading the file would switch the mode off again.
    for (int code = 0; code < VerkehrsmittelAnzahl; ++code) {
        // Example: with only mode 3 off, the file holds just MitVMittel_3 as false, and every
        // other mode key is deleted.
        if (!MitVMittel[static_cast<std::size_t>(code)])
            datei.WriteBool(prefix + MitVMittelKey(code), 0);
        else
            datei.DeleteKey(prefix + MitVMittelKey(code));
    }
    datei.WriteString(prefix + "SperrLinien", SperrLinien.CommaText());
    WerteSchreiben<Desk>(datei, prefix, *this, kFahrtwunsch2);
    datei.WriteIntegerList(prefix + "NichtUmsteigenHSt", &NichtUmsteigenHSt);
    WerteSchreiben<Desk>(datei, prefix, *this, kFahrtwunsch3);
    // Here the Bildfahrplan values and the line-sketch properties come before the editor values,
    // unlike in the registry form.
    WerteSchreiben<Desk>(datei, prefix, *this, kBildfahrplan);
    LinienskizzenEigenschaften.SaveToOptionsFile(datei, prefix);
    WerteSchreiben<Desk>(datei, prefix, *this, kFahrplaneditor);
    WerteSchreiben<Desk>(datei, prefix, *this, kLinienskizze);
    datei.WriteIntegerList(prefix + "TarifzonenplanVMittel", &TarifzonenplanVMittel);
    WerteSchreiben<Desk>(datei, prefix, *this, kTarifauskunft);
    WerteSchreiben<Desk>(datei, prefix, *this, kICalExport);
}

void TDesktopEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<Desk>(datei, prefix, *this, kFahrtwunsch);
    // The mode flags change only when the file holds at least one of their keys; a mode without a key is
    // then on.
    bool vorhanden = false;
    std::array<std::uint8_t, VerkehrsmittelAnzahl> flags{};
    for (int code = 0; code < VerkehrsmittelAnzahl; ++code) {
        const std::string key = prefix + MitVMittelKey(code);
        vorhanden = vorhanden || datei.KeyExists(key);
        // Each flag defaults to on. Example: a file holding only MitVMittel_3 as false yields all
        // modes on except 3, while a file holding none of the keys leaves MitVMittel untouched.
        flags[static_cast<std::size_t>(code)] = datei.ReadBool(key, 1) != 0 ? 1 : 0;
    }
    if (vorhanden) MitVMittel = flags;
    // A missing SperrLinien key keeps the current comma text.
    SperrLinien.SetCommaText(datei.ReadString(prefix + "SperrLinien", SperrLinien.CommaText()));
    WerteLesen<Desk>(datei, prefix, *this, kFahrtwunsch2);
    IntegerListeLesen(datei, prefix + "NichtUmsteigenHSt", NichtUmsteigenHSt);
    WerteLesen<Desk>(datei, prefix, *this, kFahrtwunsch3);
    WerteLesen<Desk>(datei, prefix, *this, kBildfahrplan);
    LinienskizzenEigenschaften.LoadFromOptionsFile(datei, prefix);
    WerteLesen<Desk>(datei, prefix, *this, kFahrplaneditor);
    WerteLesen<Desk>(datei, prefix, *this, kLinienskizze);
    IntegerListeLesen(datei, prefix + "TarifzonenplanVMittel", TarifzonenplanVMittel);
    WerteLesen<Desk>(datei, prefix, *this, kTarifauskunft);
    WerteLesen<Desk>(datei, prefix, *this, kICalExport);
}
