// SPDX-License-Identifier: GPL-3.0-or-later
// Why a map's cell is not valid: one reason from what the flow knows of it.

#include <gtest/gtest.h>

#include "cycles/NH3Cycle.h"
#include "runs/Map.h"

namespace kelvara {
namespace {

// Starts from a default TCellFacts and sets only the pair and the listed panel levels, each at the
// slot PanelIndex gives its control; if a control is listed twice, the later level overwrites the
// earlier one.
TCellFacts Facts(TWorkingPair pair, std::initializer_list<std::pair<C, Level>> levels = {}) {
    TCellFacts f;
    f.pair = pair;
    for (const auto& [c, level] : levels) f.levels[PanelIndex(c)] = level;
    return f;
}

// The cases fix the order of precedence. A valid cell gives None even with a warning. A refusal
// comes before any flag, and Titre replaces Domaine when the purity was refused. A solver failure
// comes before an unbalance. A ratio error comes before a crystallisation error. For LiBr a
// warning on LEditDT1 still counts as crystallisation, but one on LEditRC falls through to Autre.
// For NH3 the same DT1 and DT2 controls mean a pinch.
TEST(MapReason, DecidedFromTheFlowsFacts) {
    constexpr auto LiBr = TWorkingPair::H2OLiBr, NH3 = TWorkingPair::NH3H2O;
    constexpr auto E = Level::Error, W = Level::Warning;
    // Copies the facts, lets the lambda change the copy and returns it, so a case can set fields
    // that Facts does not take, such as valide, refused or failure.
    auto with = [](TCellFacts f, auto change) {
        change(f);
        return f;
    };
    // Each case carries its name in what, so a failing comparison says which row broke.
    const struct {
        const char* what;
        TCellFacts facts;
        TMapReason reason;
    } cases[] = {
        {"valid, even flagged", with(Facts(LiBr, {{C::LEditDT1, W}}), [](auto& f) { f.valide = true; }),
         TMapReason::None},
        {"input refused", with(Facts(LiBr), [](auto& f) { f.refused = true; }), TMapReason::Domaine},
        {"purity refused", with(Facts(NH3), [](auto& f) { f.refused = f.purityRefused = true; }),
         TMapReason::Titre},
        // A refusal comes before the flags the last check left.
        {"refused over flags", with(Facts(LiBr, {{C::LEditDT1, E}}), [](auto& f) { f.refused = true; }),
         TMapReason::Domaine},
        {"unbalanced", with(Facts(LiBr), [](auto& f) { f.unbalanced = true; }), TMapReason::Bilan},
        {"balance message", with(Facts(LiBr), [](auto& f) { f.failure = MessageTopic::Balance; }),
         TMapReason::Bilan},
        {"solver failure over the unbalance",
         with(Facts(LiBr), [](auto& f) { f.unbalanced = true, f.failure = MessageTopic::Solver; }),
         TMapReason::Solveur},
        {"state out of range", with(Facts(NH3), [](auto& f) { f.failure = MessageTopic::Domain; }),
         TMapReason::Domaine},
        {"purity failure", with(Facts(NH3), [](auto& f) { f.failure = MessageTopic::Purity; }),
         TMapReason::Titre},
        {"unknown failure",
         with(Facts(NH3, {{C::LEditDT1, E}}), [](auto& f) { f.failure = MessageTopic::Other; }),
         TMapReason::Autre},
        {"crystallised", Facts(LiBr, {{C::LEditDT1, E}}), TMapReason::Cristallisation},
        {"HP crystallised", Facts(LiBr, {{C::LEditDT2, E}}), TMapReason::Cristallisation},
        {"margin under the double effect's 0.01 K", Facts(LiBr, {{C::LEditDT1, W}}),
         TMapReason::Cristallisation},
        {"ratio", Facts(LiBr, {{C::LEditRC, E}}), TMapReason::Recirculation},
        {"HP ratio", Facts(LiBr, {{C::LEditRC_HP, E}}), TMapReason::Recirculation},
        {"ratio before crystallisation", Facts(LiBr, {{C::LEditRC, E}, {C::LEditDT1, E}}),
         TMapReason::Recirculation},
        {"HP condenser under the LP desorber", Facts(LiBr, {{C::LEditPinchAbs_Cond, E}}),
         TMapReason::Pincement},
        // The ammonia-water panel does not flag a negative ratio: its number says it.
        {"NH3 ratio", with(Facts(NH3), [](auto& f) { f.negativeRatio = true; }), TMapReason::Recirculation},
        {"rectifier pinch", Facts(NH3, {{C::LEditDT1, E}}), TMapReason::Pincement},
        {"GAX pinch", Facts(NH3, {{C::LEditDT2, E}}), TMapReason::Pincement},
        {"purity corrected", with(Facts(NH3), [](auto& f) { f.purityCorrected = f.negativeRatio = true; }),
         TMapReason::Titre},
        {"nothing flagged", Facts(LiBr, {{C::LEditRC, W}}), TMapReason::Autre},
    };
    // DecideReason sees only the facts, so each row is checked on its own, with no state carried
    // between rows.
    for (const auto& c : cases) EXPECT_EQ(DecideReason(c.facts), c.reason) << c.what;
}

// The codes are lower-case words, and None has the empty one. The topics show how message texts
// map to the four failure kinds that DecideReason reads.
TEST(MapReason, CodesAndMessageTopics) {
    const std::pair<TMapReason, const char*> codes[] = {
        {TMapReason::None, ""},
        {TMapReason::Cristallisation, "cristallisation"},
        {TMapReason::Recirculation, "recirculation"},
        {TMapReason::Pincement, "pincement"},
        {TMapReason::Bilan, "bilan"},
        {TMapReason::Titre, "titre"},
        {TMapReason::Solveur, "solveur"},
        {TMapReason::Domaine, "domaine"},
        {TMapReason::Autre, "autre"},
    };
    for (const auto& [reason, code] : codes) EXPECT_EQ(ReasonCode(reason), code);

    // Shows that a leading space and an embedded carriage return still classify as Purity, and
    // that a text matching nothing falls back to Other.
    const std::pair<const char*, MessageTopic> topics[] = {
        {"Residual tolerance not met in 6 iterations", MessageTopic::Solver},
        {"Ajustement du reflux interrompu : 3 plateaux", MessageTopic::Solver},
        {"T < TNH3", MessageTopic::Domain},
        {kMessageTitreHorsBornes, MessageTopic::Purity},
        {" Rectifieur inutile\rtitre vapeur", MessageTopic::Purity},
        {"Bilan Récupération 3.0 % au-delà de la tolérance", MessageTopic::Balance},
        {"Something nobody classified", MessageTopic::Other},
    };
    for (const auto& [text, topic] : topics) EXPECT_EQ(TopicOfMessage(text), topic) << text;
}

}  // namespace
}  // namespace kelvara
