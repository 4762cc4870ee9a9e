// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project file (".kvx"): the project record, then a section of what the
// record cannot hold.
//
// The record: the chosen cycle and its inputs, 104 bytes, as every version of
// the program has written it and as other readers expect it. Byte 0 is the
// cycle index, bytes 1-7 padding, then twelve little-endian IEEE 754 doubles
// at offsets 8, 16, ..., 96 whose meaning depends on the working pair of the
// cycle (see CycleTable.h, offset). A reader of the record alone ignores what
// follows it.
//
// The section, after the record (all little-endian):
//   "KVXS"          4 bytes, magic
//   version         uint16 (kProjectSectionVersion)
//   length          uint32, the bytes of fields that follow
//   fields          each: tag uint16, size uint16, then size bytes
// Tags of version 1: 1 "Colonne de rectification" (1 byte, 0/1), 2 "Récup
// Qrectification" (1 byte), 3 the evaporator duty (double, kW), 4 the column's
// plate count (int32). A reader skips the fields it does not know by their
// size, so later versions add tags without breaking earlier readers (which
// open such a file, read what they know and say that some settings were
// skipped). Tags added since: 5 the external water loops (73 bytes: for hot,
// cooling and chilled water in turn Tin, flow and cp as doubles, then the
// cooling arrangement, 1 byte), 6 the sized machine (338 bytes: its cycle
// index, 1 byte, then 16 doubles from UA to coolingToAbsorber, its design
// loops laid out as tag 5, 17 doubles from designTemps to designCOP; the
// order is MachineHead and MachineTail in ProjectFile.cpp). A machine or loops
// field of another size, with a number that is not finite, loops outside the
// loops' domains (LoopDomains.h) or a machine that cannot be rated
// (MachineDefect) is left out and said (ignored). Both are written only when
// there is something to keep: a project without rating data reads in earlier
// versions exactly as they wrote it.
//
// Whatever else the bytes after the record hold is said too, field by field,
// and never read as a setting: bytes without the magic, a version 0, an empty
// section, bytes after the section's length, a field given twice (the first
// is kept), an option byte other than 0 or 1, and, in a section of this
// version or an earlier one, a field of the wrong size or with a tag this
// reader does not know (only a later version's are counted in skipped).

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "storage/Machine.h"

namespace kelvara {

inline constexpr std::size_t kProjectRecordSize = 104;

struct TProjectData {
    std::uint8_t CycleIndex = 0;
    std::array<std::uint8_t, 7> Padding{};  // never set by the program; kept as read
    std::array<double, 12> Values{};        // offsets 8 .. 96

    // The double at a record offset (8, 16, ..., 96).
    double& At(int offset) { return Values.at(Index(offset)); }
    double At(int offset) const { return Values.at(Index(offset)); }

    bool operator==(const TProjectData&) const = default;

private:
    static std::size_t Index(int offset);
};

using TProjectBytes = std::array<std::uint8_t, kProjectRecordSize>;

inline constexpr std::uint16_t kProjectSectionVersion = 1;

// What the section holds; a field the file did not hold is empty.
struct TProjectExtras {
    std::optional<bool> colonne;  // "Colonne de rectification" ticked
    std::optional<bool> recup;    // "Récup Qrectification" ticked
    std::optional<double> qevap;  // evaporator duty, kW
    std::optional<int> plates;    // the column's plate count
    std::optional<TLoops> loops;      // the external water loops typed for the rating
    std::optional<TMachine> machine;  // the machine sized ("Dimensionner")

    bool operator==(const TProjectExtras&) const = default;
};

// The section as read: whether the file had one, its version, and how many
// fields of a later version this reader did not know (or found with a size it
// does not expect).
struct TProjectSectionInfo {
    bool present = false;
    std::uint16_t version = 0;
    int skipped = 0;
    // What this reader left out of the extras (a damaged machine or loops,
    // an option byte that is neither 0 nor 1, a field given twice, bytes that
    // are no section ...), each said in French ("machine dimensionnée
    // illisible (...) : ignorée").
    std::vector<std::string> ignored;
};

// Why a machine read from a file cannot be used (French), or nothing: its
// cycle must be a water-lithium bromide one, every number finite, the
// conductances and the pump flow positive, its design loops in their domains.
std::optional<std::string> MachineDefect(const TMachine& machine);

// The record as stored: little-endian whatever the machine.
TProjectBytes EncodeProject(const TProjectData& data);
TProjectData DecodeProject(std::span<const std::uint8_t, kProjectRecordSize> bytes);

// The section's bytes (header and fields) for what extras holds.
std::vector<std::uint8_t> EncodeSection(const TProjectExtras& extras);
// Reads a section from the bytes that follow the record. Bytes that do not
// start with the magic are no section (present false, nothing read, said in
// ignored). Returns
// the reason when the section is cut short or its fields overrun it; extras
// then holds the fields read before the fault.
std::optional<std::string> DecodeSection(std::span<const std::uint8_t> bytes, TProjectExtras& extras,
                                         TProjectSectionInfo& info);

// Reads a project file: the record, and the section when extras is given. On
// failure returns the reason in the words of the file layer ("File not found",
// "Read past end of file", ...) and leaves data untouched. A section that
// cannot be read does not fail the record: its reason goes to
// sectionError and extras holds what was read before the fault.
std::optional<std::string> ReadProjectFile(const std::filesystem::path& path, TProjectData& data,
                                           TProjectExtras* extras = nullptr, TProjectSectionInfo* info = nullptr,
                                           std::optional<std::string>* sectionError = nullptr);

// Writes the record, then the section when extras is given. The bytes go to a
// temporary file beside the target, which then replaces it: a failed write
// leaves any previous file whole. On failure returns the reason.
std::optional<std::string> WriteProjectFile(const std::filesystem::path& path, const TProjectData& data,
                                            const TProjectExtras* extras = nullptr);

}  // namespace kelvara
