#include "mainwindow/CycleDriver.h"

#include "common/NumberText.h"
#include "mainwindow/LiBrDrivers.h"
#include "mainwindow/MainFlow.h"
#include "mainwindow/NH3Driver.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"

namespace kelvara {

TControlState& TCycleDriver::Ctl(TMainFlow& flow, C c) { return flow.Ctl(c); }

double TCycleDriver::Field(TMainFlow& flow, C c) { return flow.Field(c); }

void TCycleDriver::Put(TMainFlow& flow, C c, double value, int decimals) { flow.Put(c, value, decimals); }

void TCycleDriver::SetLevel(TMainFlow& flow, C c, Level level) { flow.SetLevel(c, level); }

TCheckItem& TCycleDriver::CheckItem(TMainFlow& flow, int item) {
    return flow.checkGroup1_.at(static_cast<std::size_t>(item));
}

bool CycleAvailable(int index) { return index >= 0 && index <= 5; }

std::unique_ptr<TCycleDriver> MakeCycleDriver(int index) {
    switch (index) {
        case 0: return std::make_unique<TSingleEffectDriver>();
        case 1:
        case 2:
        case 3: return std::make_unique<TDoubleEffectDriver>(static_cast<std::uint8_t>(index));
        case 4: return std::make_unique<TNH3Driver>(kNH3SimpleEffet);
        case 5: return std::make_unique<TNH3Driver>(kNH3GAX);
        default: return nullptr;
    }
}

std::unique_ptr<TMixture> MakeFluidModel(std::uint8_t fluide) {
    if (fluide == kFluideH2OLiBr) return std::make_unique<TH2OLiBr>();
    if (fluide == kFluideNH3H2O) return std::make_unique<TNH3H2O>();
    return nullptr;
}

void ListSingleEffectFields(const TSingleEffect& c, std::vector<TNamedValue>& out) {
    out.insert(out.end(), {{"WRef", c.WRef},
                           {"TDes", c.TDes},
                           {"TAbs", c.TAbs},
                           {"TCond", c.TCond},
                           {"TEvap", c.TEvap},
                           {"Eff", c.Eff},
                           {"RdtPompe", c.RdtPompe},
                           {"PCond", c.PCond},
                           {"PEvap", c.PEvap},
                           {"XPauvre", c.XPauvre},
                           {"XRiche", c.XRiche},
                           {"QDes", c.QDes},
                           {"QAbs", c.QAbs},
                           {"QEvap", c.QEvap},
                           {"QCond", c.QCond},
                           {"QHX", c.QHX},
                           {"Wp", c.Wp},
                           {"FlowPauvre", c.FlowPauvre},
                           {"FlowRiche", c.FlowRiche},
                           {"DTCrist", c.DTCrist},
                           {"RC", c.RC},
                           {"COP", c.COP}});
}

}  // namespace kelvara
