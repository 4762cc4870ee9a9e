// Saving and opening a project: the record from the fields, and a cycle
// selection that takes the file's values instead of the defaults.

#include <exception>
#include <utility>

#include "common/NumberText.h"
#include "mainwindow/DriverFactory.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

namespace kelvara {

namespace {
const char* const kFileError = "File handling error occurred. Details: ";
}

bool TMainFlow::MenuEnregistrerClick(const std::filesystem::path& file) {
    // The values are converted before the file is touched: a field that is not
    // a number stops the save with nothing written.
    TProjectData record = projectData_;
    try {
        record.CycleIndex = static_cast<std::uint8_t>(CycleIndex(cycle_));
        using namespace offset;
        if (Fluide() == TWorkingPair::NH3H2O) {
            const std::pair<int, C> fields[] = {{TEvap, C::LeditTEvap1}, {TCond, C::LeditTCond1},
                                                {TAbs, C::LeditTAbs1},   {TDes, C::LeditTDes1},
                                                {Eff, C::LeditEff_LV},   {RdtPompe, C::LeditRdtPompe1}};
            for (const auto& [o, c] : fields) record.At(o) = Field(c);
            // The HP places of the record repeat values of this pair; no field reads them.
            record.At(TCond_HP) = record.At(TCond);
            record.At(TDes_HP) = record.At(TDes);
            record.At(Eff_HP) = Field(C::LeditEff_Sol);
            record.At(RdtPompe_HP) = record.At(RdtPompe);
            record.At(WRef) = Field(C::LeditWRef1) / 100;
            record.At(Glissement) = Field(C::LeditDTEvap);
        } else {
            const std::pair<int, C> fields[] = {
                {TEvap, C::LeditTEvap},       {TCond, C::LeditTCond},       {TAbs, C::LeditTAbs},
                {TDes, C::LeditTDes},         {Eff, C::LeditEff},           {RdtPompe, C::LeditRdtPompe},
                {TCond_HP, C::LeditTCond_HP}, {TDes_HP, C::LeditTDes_HP},   {Eff_HP, C::LeditEff_HP},
                {RdtPompe_HP, C::LeditRdtPompe_HP}};
            for (const auto& [o, c] : fields) record.At(o) = Field(c);
            record.At(WRef) = 0;
            record.At(Glissement) = 0;
        }
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return false;
    }
    projectData_ = record;
    if (auto why = WriteProjectFile(file, projectData_)) {
        ShowWriteFailure(file.string(), *why);
        return false;
    }
    return true;
}

bool TMainFlow::MenuOpenClick(const std::filesystem::path& file) {
    TProjectData record;
    if (auto why = ReadProjectFile(file, record)) {
        ShowMessage(kFileError + *why);
        return false;
    }
    const std::optional<TCycleKind> cycle = CycleFromIndex(record.CycleIndex);
    if (cycle && !CycleAvailable(*cycle)) {
        ShowMessage("Cycle non disponible dans cette version : " + std::string(CycleInfo(*cycle).caption));
        return false;
    }
    // The record is taken as read; a cycle index that names no cycle selects
    // nothing, and the window keeps the cycle it had.
    projectData_ = record;
    if (!cycle) return true;
    opening_ = true;
    Guard([&] { DoSelect(*cycle); });
    opening_ = false;
    return true;
}

}  // namespace kelvara
