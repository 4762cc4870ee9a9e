#include "storage/ProjectFile.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace kelvara {

std::size_t TProjectData::Index(int offset) {
    if (offset < 8 || offset > 96 || offset % 8 != 0)
        throw std::out_of_range("project record: no double at offset " + std::to_string(offset));
    return static_cast<std::size_t>(offset / 8 - 1);
}

TProjectBytes EncodeProject(const TProjectData& data) {
    TProjectBytes b{};
    b[0] = data.CycleIndex;
    for (std::size_t i = 0; i < data.Padding.size(); ++i) b[1 + i] = data.Padding[i];
    for (std::size_t k = 0; k < data.Values.size(); ++k) {
        const auto bits = std::bit_cast<std::uint64_t>(data.Values[k]);
        for (std::size_t j = 0; j < 8; ++j) b[8 + 8 * k + j] = static_cast<std::uint8_t>(bits >> (8 * j));
    }
    return b;
}

TProjectData DecodeProject(std::span<const std::uint8_t, kProjectRecordSize> b) {
    TProjectData data;
    data.CycleIndex = b[0];
    for (std::size_t i = 0; i < data.Padding.size(); ++i) data.Padding[i] = b[1 + i];
    for (std::size_t k = 0; k < data.Values.size(); ++k) {
        std::uint64_t bits = 0;
        for (std::size_t j = 0; j < 8; ++j) bits |= std::uint64_t{b[8 + 8 * k + j]} << (8 * j);
        data.Values[k] = std::bit_cast<double>(bits);
    }
    return data;
}

namespace {

// The reasons shown after "File handling error occurred. Details: ".
std::string Reason(int err) {
    switch (err) {
        case ENOENT: return "File not found";
        case ENOTDIR: return "Path not found";
        case EACCES:
        case EPERM:
        case EROFS: return "Access denied";
        case EISDIR: return "Is a directory";
        case ENOSPC:
        case EDQUOT: return "Disk full";
        default: return "I/O error " + std::to_string(err);
    }
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<std::string> ReadProjectFile(const std::filesystem::path& path, TProjectData& data) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Reason(EISDIR);
    errno = 0;
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) return Reason(errno);
    TProjectBytes bytes{};
    errno = 0;
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f.get());
    if (n < bytes.size()) {
        if (std::ferror(f.get())) return Reason(errno);
        return std::string("Read past end of file");
    }
    data = DecodeProject(bytes);
    return std::nullopt;
}

std::optional<std::string> WriteProjectFile(const std::filesystem::path& path, const TProjectData& data) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Reason(EISDIR);
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(dir, ec)) return Reason(ENOTDIR);  // no such folder: "Path not found"

    std::filesystem::path tmp = path;
    tmp += ".tmp~";
    const TProjectBytes bytes = EncodeProject(data);
    {
        errno = 0;
        FilePtr f(std::fopen(tmp.c_str(), "wb"));
        if (!f) return Reason(errno);
        errno = 0;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size() &&
                             std::fflush(f.get()) == 0;
        const int err = errno;
        std::FILE* raw = f.release();
        const bool closed = std::fclose(raw) == 0;
        if (!written || !closed) {
            const int why = err != 0 ? err : errno;
            std::filesystem::remove(tmp, ec);
            return Reason(why != 0 ? why : EIO);
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return Reason(ec.value());
    }
    return std::nullopt;
}

}  // namespace kelvara
