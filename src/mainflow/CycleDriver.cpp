/*
 * Connects cycle drivers to the main flow: a driver's field, control and check-item accessors
 * forward to TMainFlow, and two factories build a driver from a cycle menu index and a mixture
 * model from a fluid code.
 */
#include "mainflow/CycleDriver.h"

#include "common/NumberText.h"
#include "mainflow/LiBrDrivers.h"
#include "mainflow/MainFlow.h"
#include "properties/uH2OLiBr.h"

namespace kelvara {

TControlState& TCycleDriver::Ctl(TMainFlow& flow, C c) { return flow.Ctl(c); }

double TCycleDriver::Field(TMainFlow& flow, C c) { return flow.Field(c); }

void TCycleDriver::Put(TMainFlow& flow, C c, double value, int decimals) { flow.Put(c, value, decimals); }

void TCycleDriver::SetLevel(TMainFlow& flow, C c, Level level) { flow.SetLevel(c, level); }

TCheckItem& TCycleDriver::CheckItem(TMainFlow& flow, int item) {
    return flow.checkGroup1_.at(static_cast<std::size_t>(item));
}

// The ammonia-water cycles (4, 5) join here with their driver and model.
bool CycleAvailable(int index) { return index >= 0 && index <= 3; }

// Index 0 gets the single-effect driver, and 1 to 3 get the double-effect driver told its index.
// Any other index gives nullptr.
std::unique_ptr<TCycleDriver> MakeCycleDriver(int index) {
    switch (index) {
        case 0: return std::make_unique<TSingleEffectDriver>();
        case 1:
        case 2:
        case 3: return std::make_unique<TDoubleEffectDriver>(static_cast<std::uint8_t>(index));
        default: return nullptr;
    }
}

// Only H2O-LiBr has a model here; any other fluid code gives nullptr.
std::unique_ptr<TMixture> MakeFluidModel(std::uint8_t fluide) {
    if (fluide == kFluideH2OLiBr) return std::make_unique<TH2OLiBr>();
    return nullptr;
}

}  // namespace kelvara
