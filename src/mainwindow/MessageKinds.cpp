#include "mainwindow/MessageKinds.h"

#include <array>

#include "column/Colonne.h"
#include "cycles/NH3Cycle.h"

namespace kelvara {

namespace {

struct TKnownMessage {
    std::string_view start;  // the text, or the fixed start of a text with numbers in it
    MessageKind kind;
};

// Every message the models, the column and the main window show, by its fixed start.
constexpr std::array kKnownMessages = {
    // Newton-Raphson: the system was not solved, the unknowns are wherever the
    // iterations stopped.
    TKnownMessage{"Jacobian invverse calc failed", MessageKind::Failure},
    TKnownMessage{"Singular matrix prevents finding solution", MessageKind::Failure},
    TKnownMessage{"Residual tolerance not met in", MessageKind::Failure},
    // Ammonia-water states asked outside the temperature range of the mixture:
    // the property returned is not that of the state.
    TKnownMessage{"T < TNH3", MessageKind::Failure},
    TKnownMessage{"T > TH2O", MessageKind::Failure},
    // The reflux of the column was not found: the plates kept are not those of the cycle.
    TKnownMessage{"Ajustement du reflux interrompu", MessageKind::Failure},
    // A property function the water-lithium bromide model does not have.
    TKnownMessage{"Fonction non disponible", MessageKind::Failure},
    // Inputs refused before any calculation.
    TKnownMessage{kMessageTitreHorsBornes, MessageKind::Failure},
    // A double effect whose HP condenser does not cover the LP desorber: its COP is false
    // until the cycle is balanced.
    TKnownMessage{"Bilan Récupération", MessageKind::Failure},
    // The check corrected the purity to one the single stage can give: the
    // cycle is computed (or refused by its check) with the corrected value.
    TKnownMessage{"titre réfrigérant trop élevé sans colonne de rectification", MessageKind::Warning},
    TKnownMessage{" Rectifieur inutile", MessageKind::Warning},
    // Operations of the window that compute nothing.
    TKnownMessage{kMessageColonneNonCalculee, MessageKind::Warning},
    // The column window: a plate count at its limit.
    TKnownMessage{"Reflux trop faible, augmenter k", MessageKind::Warning},
    TKnownMessage{"Cycle non disponible dans cette version", MessageKind::Warning},
    TKnownMessage{"Unable to write file", MessageKind::Warning},
};

}  // namespace

MessageKind KindOfMessage(std::string_view text) {
    for (const TKnownMessage& m : kKnownMessages)
        if (text.starts_with(m.start)) return m.kind;
    return MessageKind::Failure;
}

}  // namespace kelvara
