#pragma once
// The project record: the chosen cycle and its inputs, 104 bytes, stored as is
// in a project file (".kvx"). Byte 0 is the cycle index, bytes 1-7 padding,
// then twelve little-endian IEEE 754 doubles at offsets 8, 16, ..., 96 whose
// meaning depends on the working pair of the cycle (see CycleTable.h, offset).

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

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

// The record as stored: little-endian whatever the machine.
TProjectBytes EncodeProject(const TProjectData& data);
TProjectData DecodeProject(std::span<const std::uint8_t, kProjectRecordSize> bytes);

// Reads the first 104 bytes of a file. On failure returns the reason in the
// words of the file layer ("File not found", "Read past end of file", ...) and
// leaves data untouched.
std::optional<std::string> ReadProjectFile(const std::filesystem::path& path, TProjectData& data);

// Writes the record as a 104-byte file. The bytes go to a temporary file beside
// the target, which then replaces it: a failed write leaves any previous file
// whole. On failure returns the reason.
std::optional<std::string> WriteProjectFile(const std::filesystem::path& path, const TProjectData& data);

}  // namespace kelvara
