// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ProjectFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "storage/LoopDomains.h"

namespace kelvara {

std::size_t TProjectData::Index(int offset) {
    if (offset < 8 || offset > 96 || offset % 8 != 0)
        throw std::out_of_range("project record: no double at offset " + std::to_string(offset));
    return static_cast<std::size_t>(offset / 8 - 1);
}

// Each double is split into its eight bytes lowest first, so the record reads the same on any
// host; Values[k] lands at offset 8 + 8k, for example Values[11] at bytes 96 to 103.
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

// Reverses EncodeProject byte for byte, so the seven padding bytes come back as they were read and
// a decoded record encodes to the same 104 bytes.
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

constexpr std::array<std::uint8_t, 4> kSectionMagic = {'K', 'V', 'X', 'S'};
// The section header is 4 bytes of magic, 2 of version and 4 of length, so the fields start at
// byte 10 of the section.
constexpr std::size_t kSectionHeader = 4 + 2 + 4;

// These numbers are what files hold, so renumbering a tag makes files already written read as
// other fields.
enum class Tag : std::uint16_t { Colonne = 1, Recup = 2, QEvap = 3, Plates = 4, Loops = 5, Machine = 6 };

// Three loops of three doubles each, plus the arrangement byte: 72 + 1 = 73 bytes.
constexpr std::size_t kLoopsSize = 3 * 3 * 8 + 1;
// 1 cycle byte + 16 head doubles (128) + 73 loop bytes + 17 tail doubles (136) = 338 bytes; it
// must match MachineHead, PutLoops and MachineTail.
constexpr std::size_t kMachineSize = 1 + 16 * 8 + kLoopsSize + 17 * 8;

// Writes the low `bytes` bytes of v, lowest first; higher bytes of v are dropped, so a size passed
// for 2 bytes keeps only its value modulo 65536.
void PutLE(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int j = 0; j < bytes; ++j) out.push_back(static_cast<std::uint8_t>(v >> (8 * j)));
}

// No bounds check beyond the span's own indexing: callers first make sure that at + bytes lies
// within b.
std::uint64_t GetLE(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int j = 0; j < bytes; ++j) v |= std::uint64_t{b[at + static_cast<std::size_t>(j)]} << (8 * j);
    return v;
}

// A field is its tag (2 bytes), its size (2 bytes), then its payload, which is the low `size`
// bytes of payload.
void PutField(std::vector<std::uint8_t>& out, Tag tag, std::uint64_t payload, int size) {
    PutLE(out, static_cast<std::uint16_t>(tag), 2);
    PutLE(out, static_cast<std::uint64_t>(size), 2);
    PutLE(out, payload, size);
}

void PutDouble(std::vector<std::uint8_t>& out, double v) { PutLE(out, std::bit_cast<std::uint64_t>(v), 8); }

// A field's bytes read in order.
struct Reader {
    std::span<const std::uint8_t> b;
    std::size_t at = 0;
    double Double() {
        const double v = std::bit_cast<double>(GetLE(b, at, 8));
        at += 8;
        return v;
    }
    std::uint8_t Byte() { return b[at++]; }
};

// The doubles of a machine in the order a file keeps them, before and after
// its design loops.
template <typename M>
auto MachineHead(M& m) {
    // This list fixes the file order of the machine's doubles; adding, removing or reordering
    // entries changes kMachineSize and the meaning of every machine field already written. Being a
    // template, it gives const pointers for writing and mutable ones for reading.
    return std::array{&m.UA[0],  &m.UA[1],          &m.UA[2],        &m.UA[3],     &m.UA[4],   &m.UAEch,
                      &m.UAEch_HP, &m.pumpFlow,     &m.Eff,          &m.RdtPompe,  &m.Eff_HP,  &m.RdtPompe_HP,
                      &m.ToleranceBilan, &m.splitHP, &m.bilan,       &m.coolingToAbsorber};
}
template <typename M>
auto MachineTail(M& m) {
    auto& t = m.designTemps;
    auto& d = m.designDuties;
    return std::array{&t.TEvap, &t.TCond,  &t.TAbs,     &t.TDes, &t.TCond_HP, &t.TDes_HP,
                      &d.QEvap, &d.QCond,  &d.QAbs,     &d.QDes, &d.QDes_HP,  &d.QCond_HP,
                      &d.QHX,   &d.QHX_HP, &d.Wp,       &d.Wp_HP, &m.designCOP};
}

// The order hot, cooling, chilled, then Tin, flow, cp within each loop, is the file layout that
// GetLoops reads back.
void PutLoops(std::vector<std::uint8_t>& out, const TLoops& l) {
    for (const TLoop* loop : {&l.hot, &l.cooling, &l.chilled}) {
        PutDouble(out, loop->Tin);
        PutDouble(out, loop->flow);
        PutDouble(out, loop->cp);
    }
    out.push_back(static_cast<std::uint8_t>(l.arrangement));
}

// False when the arrangement byte is none this reader knows.
bool GetLoops(Reader& r, TLoops& l) {
    for (TLoop* loop : {&l.hot, &l.cooling, &l.chilled}) {
        loop->Tin = r.Double();
        loop->flow = r.Double();
        loop->cp = r.Double();
    }
    const std::uint8_t arrangement = r.Byte();
    // Byte values up to Parallel's are accepted as arrangements; anything larger is refused.
    if (arrangement > static_cast<std::uint8_t>(TCoolingArrangement::Parallel)) return false;
    l.arrangement = static_cast<TCoolingArrangement>(arrangement);
    return true;
}

// The result is kMachineSize bytes long: the cycle byte, the head doubles, the design loops, then
// the tail doubles.
std::vector<std::uint8_t> MachineBytes(const TMachine& m) {
    std::vector<std::uint8_t> out;
    out.push_back(static_cast<std::uint8_t>(m.cycle));
    for (const double* v : MachineHead(m)) PutDouble(out, *v);
    PutLoops(out, m.design);
    for (const double* v : MachineTail(m)) PutDouble(out, *v);
    return out;
}

std::vector<std::uint8_t> LoopsBytes(const TLoops& l) {
    std::vector<std::uint8_t> out;
    PutLoops(out, l);
    return out;
}

// The size goes into 2 bytes; both payloads written here (73 and 338 bytes) fit.
void PutBytes(std::vector<std::uint8_t>& out, Tag tag, const std::vector<std::uint8_t>& payload) {
    PutLE(out, static_cast<std::uint16_t>(tag), 2);
    PutLE(out, payload.size(), 2);
    out.insert(out.end(), payload.begin(), payload.end());
}

bool Finite(const TLoops& l) {
    for (const TLoop* loop : {&l.hot, &l.cooling, &l.chilled})
        if (!std::isfinite(loop->Tin) || !std::isfinite(loop->flow) || !std::isfinite(loop->cp)) return false;
    return true;
}

std::string SizeText(std::size_t got, std::size_t expected) {
    return std::to_string(got) + " octets au lieu de " + std::to_string(expected);
}

// How a message names a field of the section; nullptr for a tag this reader
// does not know.
const char* TagName(Tag tag) {
    switch (tag) {
        case Tag::Colonne: return "Colonne de rectification";
        case Tag::Recup: return "Récup Qrectification";
        case Tag::QEvap: return "puissance évaporateur";
        case Tag::Plates: return "nombre de plateaux";
        case Tag::Loops: return "boucles d'eau";
        case Tag::Machine: return "machine dimensionnée";
    }
    return nullptr;
}

std::size_t TagSize(Tag tag) {
    switch (tag) {
        case Tag::Colonne:
        case Tag::Recup: return 1;
        case Tag::QEvap: return 8;
        case Tag::Plates: return 4;
        case Tag::Loops: return kLoopsSize;
        case Tag::Machine: return kMachineSize;
    }
    return 0;
}

}  // namespace

// The checks run in order and the first one that fails gives the message, so a machine with a
// non-finite number is never asked about its conductances.
std::optional<std::string> MachineDefect(const TMachine& m) {
    if (static_cast<int>(m.cycle) > static_cast<int>(TCycleKind::LiBrDoubleSeriesMPHP))
        return "cycle " + std::to_string(static_cast<int>(m.cycle)) + " sans machine (0 à 3)";
    for (const double* v : MachineHead(m))
        if (!std::isfinite(*v)) return std::string("valeur non finie");
    for (const double* v : MachineTail(m))
        if (!std::isfinite(*v)) return std::string("valeur non finie");
    if (!Finite(m.design)) return std::string("valeur non finie");
    // Only the cycles other than single effect need the recuperator, so only for them must its UA
    // be positive.
    const bool dbl = m.cycle != TCycleKind::LiBrSingleEffect;
    constexpr const char* kNames[] = {"l'absorbeur", "le condenseur", "le désorbeur", "l'évaporateur",
                                      "le récupérateur"};
    for (TExchanger e : kExchangers)
        if ((e != TExchanger::Recuperateur || dbl) && !(m.UAOf(e) > 0))
            return std::string("conductance UA de ") + kNames[static_cast<std::size_t>(e)] + " non positive";
    if (!(m.pumpFlow > 0)) return std::string("débit de pompe non positif");
    // Both ranges include 1; the effectiveness may be 0, the pump efficiency may not.
    if (!(m.Eff >= 0 && m.Eff <= 1) || !(m.RdtPompe > 0 && m.RdtPompe <= 1))
        return std::string("efficacité ou rendement hors de 0 à 1");
    if (!(m.coolingToAbsorber > 0 && m.coolingToAbsorber <= 1))
        return std::string("part de l'eau de refroidissement à l'absorbeur hors de 0 à 1");
    if (const auto outside = LoopsOutsideDomains(m.design))
        return "boucles d'eau de dimensionnement hors du domaine (" + *outside + ")";
    return std::nullopt;
}

// Only the extras that are set are written, in tag order; extras with nothing set still give a
// 10-byte header with length 0.
std::vector<std::uint8_t> EncodeSection(const TProjectExtras& extras) {
    std::vector<std::uint8_t> fields;
    if (extras.colonne) PutField(fields, Tag::Colonne, *extras.colonne ? 1 : 0, 1);
    if (extras.recup) PutField(fields, Tag::Recup, *extras.recup ? 1 : 0, 1);
    if (extras.qevap) PutField(fields, Tag::QEvap, std::bit_cast<std::uint64_t>(*extras.qevap), 8);
    if (extras.plates)
        PutField(fields, Tag::Plates, static_cast<std::uint32_t>(static_cast<std::int32_t>(*extras.plates)), 4);
    if (extras.loops) PutBytes(fields, Tag::Loops, LoopsBytes(*extras.loops));
    if (extras.machine) PutBytes(fields, Tag::Machine, MachineBytes(*extras.machine));
    // The header is built after the fields because its length is the size of the fields.
    std::vector<std::uint8_t> out(kSectionMagic.begin(), kSectionMagic.end());
    PutLE(out, kProjectSectionVersion, 2);
    PutLE(out, fields.size(), 4);
    out.insert(out.end(), fields.begin(), fields.end());
    return out;
}

std::optional<std::string> DecodeSection(std::span<const std::uint8_t> b, TProjectExtras& extras,
                                         TProjectSectionInfo& info) {
    // info starts cleared on each call, so present, version, skipped and ignored describe these
    // bytes alone.
    info = {};
    // No bytes after the record: no section, present stays false and nothing is reported.
    if (b.empty()) return std::nullopt;
    if (b.size() < kSectionMagic.size() || !std::equal(kSectionMagic.begin(), kSectionMagic.end(), b.begin())) {
        // Not written by any version of the program: the record alone was.
        info.ignored.push_back(std::to_string(b.size()) + " octets après les entrées, sans en-tête de réglages : ignorés");
        return std::nullopt;
    }
    info.present = true;
    if (b.size() < kSectionHeader) return std::string("en-tête de section tronqué");
    info.version = static_cast<std::uint16_t>(GetLE(b, 4, 2));
    if (info.version == 0) {
        // No version was ever numbered 0: the layout of its fields is unknown.
        info.ignored.push_back("réglages version 0 inconnue : ignorés");
        return std::nullopt;
    }
    // A later version may lay out a field this reader knows otherwise: such
    // fields and the unknown ones are counted, the user told of a newer
    // version. In this version or an earlier one each is a fault, said by name.
    const bool newer = info.version > kProjectSectionVersion;
    // The length is trusted only as far as the bytes go: for 20 bytes after the record, a length
    // of 30 leaves 10 field bytes, so cut is true and the return is "section tronquée".
    const std::uint64_t length = GetLE(b, 6, 4);
    // A section cut short (a copy interrupted) still gives the fields before the cut.
    const bool cut = length > b.size() - kSectionHeader;
    const std::span<const std::uint8_t> fields =
        b.subspan(kSectionHeader, cut ? b.size() - kSectionHeader : static_cast<std::size_t>(length));
    const std::optional<std::string> truncated =
        cut ? std::optional<std::string>("section tronquée") : std::nullopt;
    if (fields.empty() && !cut) info.ignored.push_back("section de réglages vide");
    // Indexed by the raw tag; only known tags (1 to 6) reach it, so 7 entries suffice.
    std::array<bool, 7> seen{};
    std::size_t at = 0;
    while (at < fields.size()) {
        // Fewer than 4 bytes cannot hold a field's tag and size; a cut section reports the cut
        // rather than the field.
        if (fields.size() - at < 4) return truncated.value_or("champ de section tronqué");
        const auto rawTag = static_cast<std::uint16_t>(GetLE(fields, at, 2));
        const auto tag = static_cast<Tag>(rawTag);
        const std::size_t size = static_cast<std::size_t>(GetLE(fields, at + 2, 2));
        at += 4;
        // A field whose size runs past the field bytes ends the reading; fields read before it
        // stay in extras.
        if (size > fields.size() - at) return truncated.value_or("champ de section tronqué");
        const std::span<const std::uint8_t> field = fields.subspan(at, size);
        at += size;
        const char* name = TagName(tag);
        if (!name) {
            // A later version's unknown tag is only counted; in this version or an earlier one it
            // is named, with its tag and size.
            if (newer)
                ++info.skipped;
            else
                info.ignored.push_back("réglage inconnu (étiquette " + std::to_string(rawTag) + ", " +
                                       std::to_string(size) + " octets) : ignoré");
            continue;
        }
        // The first occurrence wins: later copies are reported and not read, whatever their
        // content.
        if (seen[rawTag]) {
            info.ignored.push_back(std::string("réglage « ") + name + " » en double : le premier est gardé");
            continue;
        }
        seen[rawTag] = true;
        switch (tag) {
            case Tag::Colonne:
            case Tag::Recup:
            case Tag::QEvap:
            case Tag::Plates:
                // A wrong size for a fixed-size field is counted for a newer version, named
                // otherwise, and the field is left unset.
                if (size != TagSize(tag)) {
                    if (newer)
                        ++info.skipped;
                    else
                        info.ignored.push_back(std::string("réglage « ") + name + " » de " +
                                               SizeText(size, TagSize(tag)) + " : ignoré");
                } else if (tag == Tag::QEvap) {
                    extras.qevap = std::bit_cast<double>(GetLE(field, 0, 8));
                } else if (tag == Tag::Plates) {
                    extras.plates = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLE(field, 0, 4)));
                } else if (field[0] > 1) {
                    info.ignored.push_back(std::string("option « ") + name + " » : octet " +
                                           std::to_string(field[0]) + " au lieu de 0 ou 1 : ignorée");
                } else {
                    (tag == Tag::Colonne ? extras.colonne : extras.recup) = field[0] == 1;
                }
                break;
            case Tag::Loops: {
                TLoops loops;
                Reader r{field};
                // The loops are kept only when the size, the arrangement byte, finiteness and the
                // domains all pass; otherwise the first failing reason is reported.
                if (size != kLoopsSize)
                    info.ignored.push_back("boucles d'eau illisibles (" + SizeText(size, kLoopsSize) + ") : ignorées");
                else if (!GetLoops(r, loops) || !Finite(loops))
                    info.ignored.push_back("boucles d'eau illisibles (valeur non finie ou montage inconnu) : ignorées");
                else if (const auto outside = LoopsOutsideDomains(loops))
                    info.ignored.push_back("boucles d'eau hors du domaine (" + *outside + ") : ignorées");
                else
                    extras.loops = loops;
                break;
            }
            case Tag::Machine: {
                TMachine m;
                Reader r{field};
                std::optional<std::string> defect;
                // A machine is assigned to extras only if it passes MachineDefect; otherwise only
                // the reason is reported.
                if (size != kMachineSize) {
                    defect = SizeText(size, kMachineSize);
                } else {
                    const std::uint8_t cycle = r.Byte();
                    m.cycle = static_cast<TCycleKind>(cycle);
                    for (double* v : MachineHead(m)) *v = r.Double();
                    // The tail is still read after an unknown arrangement, and the result picks
                    // the reason "montage inconnu" over MachineDefect.
                    const bool arrangement = GetLoops(r, m.design);
                    for (double* v : MachineTail(m)) *v = r.Double();
                    defect = arrangement ? MachineDefect(m) : std::optional<std::string>("montage inconnu");
                }
                if (defect)
                    info.ignored.push_back("machine dimensionnée illisible (" + *defect + ") : ignorée");
                else
                    extras.machine = m;
                break;
            }
        }
    }
    // When the stated length is shorter than what follows the header, the surplus bytes are
    // reported and never read.
    if (!cut && fields.size() < b.size() - kSectionHeader)
        info.ignored.push_back(std::to_string(b.size() - kSectionHeader - fields.size()) +
                               " octets après la section de réglages : ignorés");
    // Empty unless the section was cut short; otherwise "section tronquée", even when every field
    // before the cut was read.
    return truncated;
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

// Lets FilePtr close the file on every early return; fclose's result is dropped here.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<std::string> ReadProjectFile(const std::filesystem::path& path, TProjectData& data,
                                           TProjectExtras* extras, TProjectSectionInfo* info,
                                           std::optional<std::string>* sectionError) {
    std::error_code ec;
    // A directory is reported as "Is a directory" before any attempt to open it.
    if (std::filesystem::is_directory(path, ec)) return Reason(EISDIR);
    // errno is cleared so that the value Reason receives comes from this fopen.
    errno = 0;
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) return Reason(errno);
    TProjectBytes bytes{};
    errno = 0;
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f.get());
    // A short read is an error if ferror says so, otherwise the file is shorter than a record;
    // data is not yet touched either way.
    if (n < bytes.size()) {
        if (std::ferror(f.get())) return Reason(errno);
        return std::string("Read past end of file");
    }
    // The section is small: what a later version may add stays within a
    // size worth reading whole; beyond it the file is no project of ours.
    constexpr std::size_t kSectionMax = 1 << 20;
    std::vector<std::uint8_t> rest;
    if (extras) {
        std::array<std::uint8_t, 4096> chunk{};
        std::size_t got = 0;
        while ((got = std::fread(chunk.data(), 1, chunk.size(), f.get())) > 0 && rest.size() < kSectionMax)
            rest.insert(rest.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        if (std::ferror(f.get())) return Reason(errno);
    }
    // data is assigned only after every read has succeeded, so each earlier failure leaves it as
    // the caller had it.
    data = DecodeProject(bytes);
    if (extras) {
        // The section is decoded into locals and then copied, so extras always ends up holding
        // exactly this file's fields, and is never a blend with its previous content.
        TProjectExtras read;
        TProjectSectionInfo readInfo;
        std::optional<std::string> why = DecodeSection(rest, read, readInfo);
        *extras = read;
        if (info) *info = readInfo;
        if (sectionError) *sectionError = std::move(why);
    }
    return std::nullopt;
}

std::optional<std::string> WriteProjectFile(const std::filesystem::path& path, const TProjectData& data,
                                            const TProjectExtras* extras) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Reason(EISDIR);
    // A bare file name has no parent path, so its folder is the current directory.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(dir, ec)) return Reason(ENOTDIR);  // no such folder: "Path not found"

    // The temporary file sits beside the target, in the same folder, and the rename replaces the
    // target with it.
    std::filesystem::path tmp = path;
    tmp += ".tmp~";
    const TProjectBytes record = EncodeProject(data);
    std::vector<std::uint8_t> bytes(record.begin(), record.end());
    if (extras) {
        const std::vector<std::uint8_t> section = EncodeSection(*extras);
        bytes.insert(bytes.end(), section.begin(), section.end());
    }
    {
        errno = 0;
        FilePtr f(std::fopen(tmp.c_str(), "wb"));
        if (!f) return Reason(errno);
        errno = 0;
        // fflush is part of the check so that data still buffered and refused shows up here and
        // not only at close.
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size() &&
                             std::fflush(f.get()) == 0;
        // errno is taken before fclose, which may overwrite it.
        const int err = errno;
        // Released so that fclose runs once, here, and its result is checked, which FileCloser
        // does not do.
        std::FILE* raw = f.release();
        const bool closed = std::fclose(raw) == 0;
        if (!written || !closed) {
            // The write's error is preferred, then the close's, then EIO when neither set errno.
            const int why = err != 0 ? err : errno;
            std::filesystem::remove(tmp, ec);
            return Reason(why != 0 ? why : EIO);
        }
    }
    // A failed rename removes the temporary file, and the target keeps whatever it held before.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return Reason(ec.value());
    }
    return std::nullopt;
}

}  // namespace kelvara
