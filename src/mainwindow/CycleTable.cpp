// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/CycleTable.h"

#include <array>

#include "common/Translate.h"
#include "cycles/DoubleEffect.h"
#include "cycles/NH3Cycle.h"

namespace kelvara {

namespace {

using namespace offset;

// Defaults per cycle as offset and value pairs. The single effect also carries an HP exchanger
// efficiency of 0.8.
constexpr TDefault kSingle[] = {{TEvap, 2.0}, {TCond, 34.0}, {TAbs, 34.0}, {TDes, 89.1},
                                {Eff, 0.8},   {RdtPompe, 0.6}, {Eff_HP, 0.8}};
constexpr TDefault kParallel[] = {{TEvap, 2.0},    {TCond, 34.0},       {TAbs, 34.0},
                                  {TDes, 89.1},    {Eff, 0.8},          {RdtPompe, 0.6},
                                  {Eff_HP, 0.8},   {RdtPompe_HP, 0.6},  {TCond_HP, 94.1},
                                  {TDes_HP, 168.0}};
constexpr TDefault kSerieHPMP[] = {{TEvap, 2.0},   {TCond, 34.0},      {TAbs, 34.0},
                                   {TDes, 89.1},   {Eff, 0.8},         {RdtPompe, 0.6},
                                   {Eff_HP, 0.8},  {RdtPompe_HP, 0.6}, {TCond_HP, 94.1},
                                   {TDes_HP, 149.2}};
// The HP pump of the series MP-HP arrangement defaults to 0.8, unlike the others.
constexpr TDefault kSerieMPHP[] = {{TEvap, 2.0},   {TCond, 34.0},      {TAbs, 34.0},
                                   {TDes, 77.9},   {Eff, 0.8},         {RdtPompe, 0.6},
                                   {Eff_HP, 0.8},  {RdtPompe_HP, 0.8}, {TCond_HP, 82.9},
                                   {TDes_HP, 146.8}};
constexpr TDefault kNH3Single[] = {{TEvap, -10.0}, {TCond, 30.0},  {TAbs, 30.0},   {TDes, 140.0},
                                   {Eff, 0.8},     {RdtPompe, 0.6}, {Eff_HP, 0.8}, {WRef, 0.995},
                                   {Glissement, 10.0}};
constexpr TDefault kGAXDefaults[] = {{TEvap, 2.0},  {TCond, 30.0}, {TAbs, 30.0},
                                     {TDes, 160.0}, {Eff, 0.8},    {RdtPompe, 0.6},
                                     {Eff_HP, 0.8}, {WRef, 0.995}, {Glissement, 5.0}};

using enum TCycleKind;
using enum TWorkingPair;
// Columns: cycle, caption, pair, arrangement code, double effect, series, GAX,
// schematics without and with returned rectifier heat, rows of the points table
// and the absent ones, defaults. The H2O-LiBr captions write "H20" with a zero:
// that is the program's text. Series HP-MP has no points 1', 2' (no HP pump),
// series MP-HP no points 4 and 6'.
// clang-format off
constexpr std::array<TCycleInfo, kCycleCount> kCycles = {{
    {LiBrSingleEffect,     QT_TRANSLATE_NOOP("CycleTable", "H20-LiBr, Simple Effet"),               H2OLiBr, 0,
     false, false, false, 0, 0, 10, {},       kSingle},
    {LiBrDoubleParallel,   QT_TRANSLATE_NOOP("CycleTable", "H20-LiBr, Double Effet parallèle"),     H2OLiBr, kDoubleEffectParallel,
     true,  false, false, 1, 1, 19, {},       kParallel},
    {LiBrDoubleSeriesHPMP, QT_TRANSLATE_NOOP("CycleTable", "H20-LiBr, Double Effet Serie HP-->MP"), H2OLiBr, kDoubleEffectSerieHP,
     true,  true,  false, 2, 2, 19, {11, 12}, kSerieHPMP},
    {LiBrDoubleSeriesMPHP, QT_TRANSLATE_NOOP("CycleTable", "H20-LiBr, Double Effet Serie MP-->HP"), H2OLiBr, kDoubleEffectSerieBP,
     true,  true,  false, 3, 3, 19, {4, 16},  kSerieMPHP},
    {NH3SingleEffect,      QT_TRANSLATE_NOOP("CycleTable", "NH3-H2O, Simple Effet"),                NH3H2O,  kNH3SimpleEffet,
     false, false, false, 4, 5, 15, {},       kNH3Single},
    {NH3GAX,               QT_TRANSLATE_NOOP("CycleTable", "NH3-H2O, GAX"),                         NH3H2O,  kNH3GAX,
     false, false, true,  6, 7, 15, {},       kGAXDefaults},
}};
// clang-format on
static_assert(
    [] {
        // Checked at compile time: row i must be the cycle whose CycleIndex is i. This lets
        // CycleInfo index kCycles by that index, and the visibility bits below follow the same
        // order.
        for (int i = 0; i < kCycleCount; ++i)
            if (CycleIndex(kCycles[static_cast<std::size_t>(i)].cycle) != i) return false;
        return true;
    }(),
    "kCycles is in the menu's order");

// Fields of the water-lithium bromide panel with their keys, captions, default texts and the
// offset each value goes to. The four HP fields have no caption of their own.
constexpr TInputField kH2OFields[] = {
    {C::LeditTEvap, "TEvap", QT_TRANSLATE_NOOP("CycleTable", "Température d'évaporation (%1)"), "5", TEvap, 1, 1},
    {C::LeditTCond, "TCond", QT_TRANSLATE_NOOP("CycleTable", "Température de condensation (%1)"), "30", TCond, 1, 1},
    {C::LeditTAbs, "TAbs", QT_TRANSLATE_NOOP("CycleTable", "Température sortie absorbeur (%1)"), "30", TAbs, 1, 1},
    {C::LeditTDes, "TDes", QT_TRANSLATE_NOOP("CycleTable", "Température sortie désorbeur (%1)"), "65", TDes, 1, 1},
    {C::LeditEff, "Eff", QT_TRANSLATE_NOOP("CycleTable", "Efficacité échangeur [0..1]"), "0.8", Eff, 1, 1},
    {C::LeditRdtPompe, "RdtPompe", QT_TRANSLATE_NOOP("CycleTable", "Rendement pompe [0..1]"), "0.6", RdtPompe, 2, 1},
    {C::LeditTCond_HP, "TCond_HP", "", "130", TCond_HP, 1, 1},
    {C::LeditTDes_HP, "TDes_HP", "", "130", TDes_HP, 1, 1},
    {C::LeditEff_HP, "Eff_HP", "", "0.8", Eff_HP, 1, 1},
    {C::LeditRdtPompe_HP, "RdtPompe_HP", "", "0.6", RdtPompe_HP, 2, 1},
};

// The ammonia-water panel reuses the same offsets: the liquid/vapour efficiency goes to Eff, the
// solution efficiency to Eff_HP, and the refrigerant title field to WRef.
constexpr TInputField kNH3Fields[] = {
    {C::LeditTEvap1, "TEvap", QT_TRANSLATE_NOOP("CycleTable", "Sortie évaporateur"), "-10", TEvap, 1, 1},
    {C::LeditDTEvap, QT_TRANSLATE_NOOP("CycleTable", "Glissement"), "Glissement", "10", Glissement, 1, 1},
    {C::LeditTCond1, "TCond", QT_TRANSLATE_NOOP("CycleTable", "Sortie condenseur"), "30", TCond, 1, 1},
    {C::LeditTAbs1, "TAbs", QT_TRANSLATE_NOOP("CycleTable", "Sortie absorbeur"), "30", TAbs, 1, 1},
    {C::LeditTDes1, "TDes", QT_TRANSLATE_NOOP("CycleTable", "Sortie désorbeur"), "140", TDes, 1, 1},
    {C::LeditEff_LV, "Eff_LV", QT_TRANSLATE_NOOP("CycleTable", "Liquide/Vapeur"), "0.8", Eff, 2, 1},
    {C::LeditEff_Sol, "Eff_Sol", QT_TRANSLATE_NOOP("CycleTable", "Solution"), "0.8", Eff_HP, 3, 1},
    {C::LeditRdtPompe1, "RdtPompe", QT_TRANSLATE_NOOP("CycleTable", "Rendement Pompe"), "0.6", RdtPompe, 2, 1},
    {C::LeditWRef1, "WRef", QT_TRANSLATE_NOOP("CycleTable", "Titre Réfrigérant (% NH3)"), "99.5", WRef, 3, 100},
};

// Cycles showing a control, one bit per cycle index (bit 0: cycle 0).
struct TVisibility {
    C control;
    unsigned cycles;
};
// Cycles 0 to 3 are water-lithium bromide, 4 and 5 are ammonia-water, and 1 to 3 are the double
// effects, so kDouble is kLiBr without bit 0.
constexpr unsigned kLiBr = 0b001111, kNH3 = 0b110000, kDouble = 0b001110;
// Only the first row for a control counts. LEditQDes_HP, 0b111110, shows for every cycle except
// the single effect, index 0. LEditDT2, 0b100010, shows only for the parallel double effect (1)
// and GAX (5). ButtonEq, 0b101100, shows for both series arrangements and GAX.
constexpr TVisibility kVisibility[] = {
    {C::PanelCycleH2O, kLiBr},         {C::PanelCycleNH3, kNH3},
    {C::Label4, kDouble},              {C::LeditTCond_HP, kDouble},
    {C::LeditTDes_HP, kDouble},        {C::LeditEff_HP, kDouble},
    {C::LEditRC_HP, kDouble},          {C::LEditPinchAbs_Cond, kDouble},
    {C::LEditBilan, kDouble},          {C::LEditQCond_HP, kDouble},
    {C::LEditQDes_HP, 0b111110},       {C::LEditQHX_HP, 0b111110},
    {C::LEditFlowRef_BP, 0b101110},    {C::LEditFlowRef_HP, 0b101110},
    {C::LeditRdtPompe_HP, 0b001010},   {C::LEditWp_HP, 0b001010},
    {C::LEditFlowRiche_HP, 0b001010},  {C::LEditFlowPauvre_HP, 0b000110},
    {C::LEditDT2, 0b100010},           {C::ButtonEq, 0b101100},
    {C::BtnGAX, 0b100000},             {C::BtnCol, kNH3},
    {C::LEditReflux, kNH3},
};

// Labels of the ammonia-water panels. The dt1 and dt2 captions carry %1 for the margin unit.
constexpr TPairLabels kNH3Labels = {QT_TRANSLATE_NOOP("CycleTable", "Pincement Rectif./Abs. (%1)"),
                                    QT_TRANSLATE_NOOP("CycleTable", "Pincement GAX (%1)"),
                                    QT_TRANSLATE_NOOP("CycleTable", "Rectifieur"),
                                    QT_TRANSLATE_NOOP("CycleTable", "L/V"),
                                    QT_TRANSLATE_NOOP("CycleTable", "Réfrigérant (Evaporateur)"),
                                    "(GAX)",
                                    QT_TRANSLATE_NOOP("CycleTable", "Ajuster GAX"),
                                    true,
                                    QT_TRANSLATE_NOOP("CycleTable", "Réfrigérant (Rosée)"),
                                    QT_TRANSLATE_NOOP("CycleTable", "Réfrigérant (Bulle)")};
// The water-lithium bromide set leaves dt2 and several other labels empty, and CycleText returns
// those empties untranslated.
constexpr TPairLabels kH2OLabels = {QT_TRANSLATE_NOOP("CycleTable", "Ecart à la cristallisation(%1)"),
                                    "",
                                    "",
                                    "",
                                    QT_TRANSLATE_NOOP("CycleTable", "Réfrigérant (par étage)"),
                                    "",
                                    QT_TRANSLATE_NOOP("CycleTable", "Equilibrer"),
                                    false,
                                    QT_TRANSLATE_NOOP("CycleTable", "Cristallisation"),
                                    QT_TRANSLATE_NOOP("CycleTable", "Eau ")};

}  // namespace

// kCycles.at throws std::out_of_range if CycleIndex gives an index outside the table.
const TCycleInfo& CycleInfo(TCycleKind cycle) {
    return kCycles.at(static_cast<std::size_t>(CycleIndex(cycle)));
}

// Any pair other than NH3H2O gets the water-lithium bromide fields.
std::span<const TInputField> InputFields(TWorkingPair pair) {
    return pair == TWorkingPair::NH3H2O ? std::span<const TInputField>(kNH3Fields)
                                        : std::span<const TInputField>(kH2OFields);
}

// Returns the first field whose key matches exactly, or nullptr when the pair has none, so a key
// that belongs only to the other pair is not found.
const TInputField* InputFieldByKey(TWorkingPair pair, std::string_view key) {
    for (const auto& f : InputFields(pair))
        if (f.key == key) return &f;
    return nullptr;
}

// Searches both pairs. Each control appears in only one table, so the order of the search does not
// change the result.
const TInputField* InputFieldOf(C control) {
    for (TWorkingPair pair : {TWorkingPair::H2OLiBr, TWorkingPair::NH3H2O})
        for (const auto& f : InputFields(pair))
            if (f.control == control) return &f;
    return nullptr;
}

// Returns nullopt for a control absent from kVisibility, whose visibility this table does not
// decide. Otherwise returns the bit at the cycle's index.
std::optional<bool> VisibleForCycle(C c, TCycleKind cycle) {
    for (const auto& v : kVisibility)
        if (v.control == c) return ((v.cycles >> CycleIndex(cycle)) & 1u) != 0;
    return std::nullopt;
}

const TPairLabels& PairLabels(TWorkingPair pair) {
    return pair == TWorkingPair::NH3H2O ? kNH3Labels : kH2OLabels;
}

// An empty text comes back empty without a call to translate. Any other text goes through the
// CycleTable context, which is the context its QT_TRANSLATE_NOOP marks use.
std::string CycleText(std::string_view text) {
    if (text.empty()) return {};
    return translate("CycleTable", std::string(text).c_str());
}

// The field's translated caption with %1 replaced by the unit of its control in the system in use,
// as in Température d'évaporation (°C).
std::string InputCaption(const TInputField& f) {
    return Arg(CycleText(f.caption), {PanelUnit(f.control)});
}

// Only LEditDT1 and LEditDT2 have a pair-dependent caption; any other control gets an empty
// string.
std::string MarginCaption(TWorkingPair pair, C c) {
    const TPairLabels& labels = PairLabels(pair);
    if (c == C::LEditDT1) return Arg(CycleText(labels.dt1), {PanelUnit(c)});
    if (c == C::LEditDT2) return Arg(CycleText(labels.dt2), {PanelUnit(c)});
    return {};
}

}  // namespace kelvara
