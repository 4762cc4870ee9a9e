// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening a project: the record from the fields, the section of
// what the record cannot hold, and a cycle selection that takes the file's
// values instead of the defaults. Also what a person expects of a document:
// its name and modified mark, undo and redo, live steps of an input.

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "column/Colonne.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "mainwindow/DriverFactory.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "storage/LoopDomains.h"

namespace kelvara {

namespace {
const char* const kFileError = "File handling error occurred. Details: ";

std::string Quoted(const std::filesystem::path& file) { return "« " + file.filename().string() + " »"; }

// The step of an input field: kelvins for temperatures and the glide,
// hundredths for efficiencies and for the purity in per cent.
double StepOf(const TInputField& f) {
    using namespace offset;
    switch (f.offset) {
        case Eff:
        case RdtPompe:
        case Eff_HP:
        case RdtPompe_HP:
        case WRef: return 0.01;
        default: return 0.1;
    }
}
}  // namespace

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
    TProjectExtras extras;
    double duty = 0;
    if (TryFieldValue(C::LEditQEvap, Text(C::LEditQEvap), duty)) extras.qevap = duty;
    if (Fluide() == TWorkingPair::NH3H2O) {
        extras.colonne = checkGroup1_[0].checked;
        extras.recup = checkGroup1_[1].checked;
        extras.plates = driver_ ? driver_->PlateCount() : 0;
    }
    // The rating's data only when there is some: a project without it reads
    // in earlier versions exactly as they wrote it. Loops never typed (no
    // flow, beside a machine from a file without loops) are none to keep.
    if (!LoopsOutsideDomains(loops_)) extras.loops = loops_;
    extras.machine = machine_;
    projectData_ = record;
    if (auto why = WriteProjectFile(file, projectData_, &extras)) {
        ShowWriteFailure(file.string(), *why);
        return false;
    }
    projectPath_ = file;
    saved_ = Inputs();
    savedMachine_ = machine_;
    savedLoops_ = loops_;
    return true;
}

bool TMainFlow::MenuOpenClick(const std::filesystem::path& file) {
    TProjectData record;
    TProjectExtras extras;
    TProjectSectionInfo section;
    std::optional<std::string> sectionError;
    if (auto why = ReadProjectFile(file, record, &extras, &section, &sectionError)) {
        // A file too short for the record is no project; the other reasons are
        // the file layer's own.
        if (*why == "Read past end of file") {
            std::error_code ec;
            const auto size = std::filesystem::file_size(file, ec);
            ShowMessage(Quoted(file) + " n'est pas un projet Kelvara : " + (ec ? std::string("?") : std::to_string(size)) +
                        " octets, un projet en compte au moins " + std::to_string(kProjectRecordSize) + ".");
        } else {
            ShowMessage(kFileError + *why);
        }
        return false;
    }
    const std::optional<TCycleKind> cycle = CycleFromIndex(record.CycleIndex);
    if (!cycle) {
        ShowMessage(Quoted(file) + " n'est pas un projet Kelvara : cycle " + std::to_string(record.CycleIndex) +
                    " inconnu (0 à 5).");
        return false;
    }
    if (!CycleAvailable(*cycle)) {
        ShowMessage("Cycle non disponible dans cette version : " + std::string(CycleInfo(*cycle).caption));
        return false;
    }
    // A machine of another cycle than the record's (a file put together by
    // hand) cannot be rated on this one: left out, and said; so are a duty and
    // a plate count that no field would take.
    std::vector<std::string> ignored = section.ignored;
    if (extras.qevap) {
        if (const std::optional<std::string> refusal = CheckQEvap(*extras.qevap)) {
            ignored.push_back(*refusal + " : ignorée");
            extras.qevap.reset();
        }
    }
    // No plate between the top and the bottom stage is a column the track bar can give: 0 is one.
    if (extras.plates && (*extras.plates < 0 || *extras.plates > TColonne::kNpMax)) {
        ignored.push_back("nombre de plateaux " + std::to_string(*extras.plates) + " hors du domaine (0 à " +
                          std::to_string(TColonne::kNpMax) + ") : ignoré");
        extras.plates.reset();
    }
    if (extras.machine && extras.machine->cycle != *cycle) {
        ignored.push_back("machine dimensionnée pour le cycle " + std::to_string(CycleIndex(extras.machine->cycle)) +
                          ", pas pour celui du projet : ignorée");
        extras.machine.reset();
    }
    projectData_ = record;
    openingExtras_ = extras;
    opening_ = true;
    Guard([&] { DoSelect(*cycle); });
    opening_ = false;
    openingExtras_.reset();
    projectPath_ = file;
    // Said after the cycle is shown: the project opened, with what it could read.
    if (sectionError)
        ShowMessage(Quoted(file) + " : réglages après les entrées illisibles (" + *sectionError +
                    ") ; le cycle et ses entrées ont été lus, les réglages lus avant le défaut aussi.");
    else if (section.version > kProjectSectionVersion)
        ShowMessage(Quoted(file) + " vient d'une version plus récente de Kelvara (réglages version " +
                    std::to_string(section.version) + ") : les réglages connus ont été lus, " +
                    std::to_string(section.skipped) + " autre(s) ignoré(s).");
    for (const std::string& why : ignored)
        ShowMessage(Quoted(file) + " : " + why + " ; le reste du projet a été lu.");
    return true;
}

// --- the document --------------------------------------------------------------

TMainFlow::TInputState TMainFlow::Inputs() const {
    TInputState state;
    for (const TInputField& f : InputFields(Fluide())) state.texts.push_back(Text(f.control));
    state.options = {checkGroup1_[0].checked, checkGroup1_[1].checked};
    state.qevap = Text(C::LEditQEvap);
    state.plates = driver_ ? driver_->PlateCount() : 0;
    return state;
}

std::string TMainFlow::WindowTitle() const {
    std::string title = caption_;
    if (!projectPath_.empty()) title += " — " + projectPath_.filename().string();
    if (Modified()) title += " *";
    return title;
}

void TMainFlow::StartHistory() {
    undo_.clear();
    redo_.clear();
    committed_ = saved_ = Inputs();
    savedMachine_ = machine_;
    savedLoops_ = loops_;
}

void TMainFlow::Commit() {
    const TInputState now = Inputs();
    if (now == committed_) return;
    undo_.push_back(std::move(committed_));
    redo_.clear();
    committed_ = now;
}

void TMainFlow::ApplyInputs(const TInputState& state) {
    const std::span<const TInputField> fields = InputFields(Fluide());
    for (std::size_t i = 0; i < fields.size() && i < state.texts.size(); ++i)
        SetFieldText(fields[i].control, state.texts[i]);
    if (Fluide() == TWorkingPair::NH3H2O) {
        checkGroup1_[0].checked = state.options[0];
        checkGroup1_[1].checked = state.options[1];
        if (TColonne* column = driver_->Colonne())
            column->SetNp(static_cast<std::int8_t>(std::clamp(state.plates, 0, TColonne::kNpMax)));
    }
    // The duty first: every duty shown follows it, whether or not the cycle computes.
    double duty = 0;
    if (TryFieldValue(C::LEditQEvap, state.qevap, duty) && !CheckQEvap(duty)) Ctl(C::LEditQEvap).text = state.qevap;
    // As Enter in the purity field (its line on the diagram follows), with
    // the options' button and schematic following the boxes.
    FluidInit();
    Process_Init();
    ShowOptions();
    TracerCycle();
    if (driver_->Cycle().Valide) CalculProcess();
    UpdateForm();
}

void TMainFlow::Undo() {
    if (undo_.empty() || !driver_) return;
    Guard([&] {
        TInputState back = std::move(undo_.back());
        undo_.pop_back();
        redo_.push_back(Inputs());
        ApplyInputs(back);
        committed_ = Inputs();
    });
}

void TMainFlow::Redo() {
    if (redo_.empty() || !driver_) return;
    Guard([&] {
        TInputState next = std::move(redo_.back());
        redo_.pop_back();
        undo_.push_back(Inputs());
        ApplyInputs(next);
        committed_ = Inputs();
    });
}

void TMainFlow::MenuDefaultsClick() {
    if (!driver_) return;
    Guard([&] {
        TProjectData defaults = projectData_;
        for (const TDefault& d : CycleInfo(cycle_).defaults) defaults.At(d.offset) = d.value;
        TInputState state = Inputs();
        const std::span<const TInputField> fields = InputFields(Fluide());
        for (std::size_t i = 0; i < fields.size(); ++i)
            state.texts[i] = FieldText(fields[i].control, defaults.At(fields[i].offset) * fields[i].scale,
                                       fields[i].decimals);
        state.options = {false, false};
        state.plates = 4;
        state.qevap = FieldText(C::LEditQEvap, kDefaultQEvap, 1);
        ApplyInputs(state);
        // A series arrangement is shown balanced at its defaults, as when chosen.
        if (CycleInfo(cycle_).series && (driver_->Cycle().Valide || BalanceIsTheWayOut())) DoButtonEq();
        Commit();
    });
}

bool TMainFlow::StepField(C field, int steps, bool large) {
    const TInputField* f = InputFieldOf(field);
    if (!driver_ || !f || steps == 0 || !Control(field).visible) return false;
    const auto used = CheckedInputs(cycle_);
    if (std::find(used.begin(), used.end(), field) == used.end()) return false;
    double value = 0;
    if (!TryStrToFloat(Text(field), value)) return false;
    // The step is in the units shown: 0.1 °F for a temperature typed in IP.
    const double step = StepOf(*f) * (large ? 10 : 1);
    // Written with the step's decimals: no float noise accumulates.
    const double moved = value + steps * step;
    const int decimals = std::max(Decimals(PanelQuantity(field), UnitSystemInUse(), f->decimals), step < 0.05 ? 2 : 1);
    const std::string text = FloatToStrF(moved, decimals);
    if (text == Text(field)) return false;
    TInputValues values = InputValues();
    values[static_cast<std::size_t>(field)] = FieldValue(field, text);
    TEditStamps stamps = edited_;
    stamps[static_cast<std::size_t>(field)] = editClock_ + 1;
    if (CheckInputs(cycle_, values, stamps)) return false;
    SetFieldText(field, text);
    if (field == C::LeditWRef1)
        LeditWRef1KeyPress('\r');
    else
        LeditKeyPress(field, '\r');
    return true;
}

// --- language and units ------------------------------------------------------------

void TMainFlow::ChangeUnits(TUnitSystem to) {
    const TUnitSystem from = UnitSystemInUse();
    if (from != to) {
        // Every state the history and the project's "modified" mark compare
        // with is written in the new system too.
        const auto convert = [&](TInputState& state) {
            const std::span<const TInputField> fields = InputFields(Fluide());
            for (std::size_t i = 0; i < fields.size() && i < state.texts.size(); ++i)
                state.texts[i] = ConvertFieldText(fields[i].control, state.texts[i], from, to, fields[i].decimals);
            state.qevap = ConvertFieldText(C::LEditQEvap, state.qevap, from, to, 1);
        };
        // The other pair's fields are written from the project record when
        // its cycle is chosen.
        for (const TInputField& f : InputFields(Fluide()))
            Ctl(f.control).text = ConvertFieldText(f.control, Text(f.control), from, to, f.decimals);
        Ctl(C::LEditQEvap).text = ConvertFieldText(C::LEditQEvap, Text(C::LEditQEvap), from, to, 1);
        if (fluide_) {
            convert(saved_);
            convert(committed_);
            for (auto* list : {&undo_, &redo_})
                for (TInputState& state : *list) convert(state);
        }
        SetUnitSystemInUse(to);
    }
    RefreshTexts();
}

void TMainFlow::RefreshTexts() {
    Guard([&] {
        ShowCaptions();
        if (!driver_) return;
        // An input refused says why in the units and language now in use: the
        // fields are read and checked again, nothing is computed.
        if (inputsRefused_) {
            ClearInputMarks();
            try {
                CheckInputDomains();
            } catch (const std::exception& e) {
                why_ = e.what();
            }
        }
        // The panels, the hints and the points table from what the cycle holds,
        // scaled by the duty typed (rounded to what the units in use show, as
        // after any calculation). The inputs keep what was typed since (the
        // panels write back the purity the cycle used).
        std::vector<std::string> typed;
        for (const TInputField& f : InputFields(Fluide())) typed.push_back(Text(f.control));
        UpdateForm();
        for (std::size_t i = 0; const TInputField& f : InputFields(Fluide())) Ctl(f.control).text = typed[i++];
        pointsTable_.Caption = pointsTable_.Visible ? caption_ : translate("PointsTable", TPointsTable::kTitle);
        // The diagram's background and cycle in the units in use.
        oldham_.SetExtent(diagram_.Left, diagram_.Bottom, diagram_.Right, diagram_.Top);
        if (DrawDiagram && fluidModel_) {
            oldham_.ConstruireOldham(*fluidModel_, Fluide(), diagram_);
            if (Hooks.ConstruireOldham) Hooks.ConstruireOldham();
        }
        TracerCycle();
    });
}

}  // namespace kelvara
