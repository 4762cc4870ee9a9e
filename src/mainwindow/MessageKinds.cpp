// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MessageKinds.h"

#include <array>

#include "column/Colonne.h"
#include "cycles/NH3Cycle.h"

namespace kelvara {

namespace {

struct TKnownMessage {
    std::string_view start;  // the text, or the fixed start of a text with numbers in it
    MessageKind kind;
    MessageTopic topic;
};

// Every message the models, the column and the main window show, by its fixed start.
constexpr std::array kKnownMessages = {
    // Newton-Raphson: the system was not solved, the unknowns are wherever the
    // iterations stopped.
    TKnownMessage{"Jacobian invverse calc failed", MessageKind::Failure, MessageTopic::Solver},
    TKnownMessage{"Singular matrix prevents finding solution", MessageKind::Failure, MessageTopic::Solver},
    TKnownMessage{"Residual tolerance not met in", MessageKind::Failure, MessageTopic::Solver},
    // Ammonia-water states asked outside the temperature range of the mixture:
    // the property returned is not that of the state.
    TKnownMessage{"T < TNH3", MessageKind::Failure, MessageTopic::Domain},
    TKnownMessage{"T > TH2O", MessageKind::Failure, MessageTopic::Domain},
    // The reflux of the column was not found: the plates kept are not those of the cycle.
    TKnownMessage{"Ajustement du reflux interrompu", MessageKind::Failure, MessageTopic::Solver},
    // A property function the water-lithium bromide model does not have.
    TKnownMessage{"Fonction non disponible", MessageKind::Failure, MessageTopic::Domain},
    // Inputs refused before any calculation.
    TKnownMessage{kMessageTitreHorsBornes, MessageKind::Failure, MessageTopic::Purity},
    // A double effect whose HP condenser does not cover the LP desorber: its COP is false
    // until the cycle is balanced.
    TKnownMessage{"Bilan Récupération", MessageKind::Failure, MessageTopic::Balance},
    // The check corrected the purity to one the single stage can give: the
    // cycle is computed (or refused by its check) with the corrected value.
    TKnownMessage{"titre réfrigérant trop élevé sans colonne de rectification", MessageKind::Warning,
                  MessageTopic::Purity},
    TKnownMessage{" Rectifieur inutile", MessageKind::Warning, MessageTopic::Purity},
    // Operations of the window that compute nothing.
    TKnownMessage{kMessageColonneNonCalculee, MessageKind::Warning, MessageTopic::Other},
    // The column window: a plate count at its limit.
    TKnownMessage{"Reflux trop faible, augmenter k", MessageKind::Warning, MessageTopic::Other},
    TKnownMessage{"Cycle non disponible dans cette version", MessageKind::Warning, MessageTopic::Other},
    TKnownMessage{"Unable to write file", MessageKind::Warning, MessageTopic::Other},
};

}  // namespace

MessageKind KindOfMessage(std::string_view text) {
    for (const TKnownMessage& m : kKnownMessages)
        if (text.starts_with(m.start)) return m.kind;
    return MessageKind::Failure;
}

MessageTopic TopicOfMessage(std::string_view text) {
    for (const TKnownMessage& m : kKnownMessages)
        if (text.starts_with(m.start)) return m.topic;
    return MessageTopic::Other;
}

}  // namespace kelvara
