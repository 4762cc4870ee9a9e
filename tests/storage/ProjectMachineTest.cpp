// SPDX-License-Identifier: GPL-3.0-or-later
// The sized machine and the external loops a project keeps: round trip,
// earlier readers, damaged fields, and what choosing a cycle does to them.

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>

#include <unistd.h>

#include <gtest/gtest.h>

#include "mainwindow/FlowFixture.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using test::StartedFlow;

// The section reader as the first version with a section shipped it,
// word for word: what every copy of the program in users' hands does with a
// file written now.
namespace v1 {
constexpr std::array<std::uint8_t, 4> kSectionMagic = {'K', 'V', 'X', 'S'};
constexpr std::size_t kSectionHeader = 4 + 2 + 4;
enum class Tag : std::uint16_t { Colonne = 1, Recup = 2, QEvap = 3, Plates = 4 };
std::uint64_t GetLE(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int j = 0; j < bytes; ++j) v |= std::uint64_t{b[at + static_cast<std::size_t>(j)]} << (8 * j);
    return v;
}
struct Extras {
    std::optional<bool> colonne, recup;
    std::optional<double> qevap;
    std::optional<int> plates;
};
std::optional<std::string> DecodeSection(std::span<const std::uint8_t> b, Extras& extras, TProjectSectionInfo& info) {
    info = {};
    if (b.size() < kSectionMagic.size() || !std::equal(kSectionMagic.begin(), kSectionMagic.end(), b.begin()))
        return std::nullopt;
    info.present = true;
    if (b.size() < kSectionHeader) return std::string("en-tête de section tronqué");
    info.version = static_cast<std::uint16_t>(GetLE(b, 4, 2));
    const std::uint64_t length = GetLE(b, 6, 4);
    const bool cut = length > b.size() - kSectionHeader;
    const std::span<const std::uint8_t> fields =
        b.subspan(kSectionHeader, cut ? b.size() - kSectionHeader : static_cast<std::size_t>(length));
    const std::optional<std::string> truncated =
        cut ? std::optional<std::string>("section tronquée") : std::nullopt;
    std::size_t at = 0;
    while (at < fields.size()) {
        if (fields.size() - at < 4) return truncated.value_or("champ de section tronqué");
        const auto tag = static_cast<Tag>(GetLE(fields, at, 2));
        const std::size_t size = static_cast<std::size_t>(GetLE(fields, at + 2, 2));
        at += 4;
        if (size > fields.size() - at) return truncated.value_or("champ de section tronqué");
        bool known = true;
        switch (tag) {
            case Tag::Colonne:
            case Tag::Recup:
                if (size == 1) {
                    const bool on = fields[at] != 0;
                    (tag == Tag::Colonne ? extras.colonne : extras.recup) = on;
                } else {
                    known = false;
                }
                break;
            case Tag::QEvap:
                if (size == 8)
                    extras.qevap = std::bit_cast<double>(GetLE(fields, at, 8));
                else
                    known = false;
                break;
            case Tag::Plates:
                if (size == 4)
                    extras.plates = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLE(fields, at, 4)));
                else
                    known = false;
                break;
            default: known = false;
        }
        if (!known) ++info.skipped;
        at += size;
    }
    return truncated;
}
}  // namespace v1

// Numbers with every bit of their mantissa in use, so that a field written
// or read through anything narrower than a double shows.
TLoops SampleLoops() {
    TLoops l;
    l.hot = {90.1 + 1.0 / 3, 2.0 / 3, 4.2 - 1e-13};
    l.cooling = {29.0 + 1.0 / 7, 5.0 / 3, 4.18};
    l.chilled = {12.0 + 1.0 / 9, 4.0 / 3, 4.19};
    l.arrangement = TCoolingArrangement::Parallel;
    return l;
}

TMachine SampleMachine(TCycleKind cycle) {
    TMachine m;
    m.cycle = cycle;
    for (std::size_t k = 0; k < m.UA.size(); ++k) m.UA[k] = 10.0 + k + 1.0 / 3;
    m.UAEch = 3.0 / 7;
    m.UAEch_HP = 2.0 / 7;
    m.pumpFlow = 0.344 + 1e-12;
    m.Eff = 0.8;
    m.RdtPompe = 0.6;
    m.Eff_HP = 0.75;
    m.RdtPompe_HP = 0.65;
    m.ToleranceBilan = 0.01;
    m.splitHP = 0.5 + 1.0 / 11;
    m.bilan = -1.0 / 13;
    m.coolingToAbsorber = 0.55 + 1.0 / 17;
    m.design = SampleLoops();
    m.designTemps = {275.15 + 1.0 / 3, 307.15, 306.15, 362.25, 0, 0};
    m.designDuties = {100.0 / 3, 110.1, 150.2, 160.3, 0, 0, 40.4, 0, 0.01, 0};
    m.designCOP = 0.7 + 1.0 / 19;
    return m;
}

class ProjectMachine : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("kelvara-machine-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path File(const std::string& name) const { return dir_ / name; }
    static std::vector<std::uint8_t> Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path dir_;
};

TEST_F(ProjectMachine, MachineAndLoopsComeBackBitForBitAndCountAsChanges) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    const TMachine m = SampleMachine(TCycleKind::LiBrDoubleParallel);
    TLoops loops = SampleLoops();
    loops.hot.Tin += 5;  // the loops on show need not be those the machine was sized with
    s.flow.SetLoops(loops);
    EXPECT_TRUE(s.flow.Modified());
    EXPECT_TRUE(s.flow.WindowTitle().ends_with(" *"));
    s.flow.SetMachine(m);
    const fs::path f = File("machine.kvx");
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(f));
    EXPECT_FALSE(s.flow.Modified());

    const std::vector<std::uint8_t> bytes = Bytes(f);
    TProjectExtras extras;
    TProjectSectionInfo info;
    EXPECT_EQ(DecodeSection(std::span(bytes).subspan(kProjectRecordSize), extras, info), std::nullopt);
    EXPECT_EQ(info.skipped, 0);
    EXPECT_TRUE(info.ignored.empty());
    ASSERT_TRUE(extras.machine && extras.loops);
    EXPECT_EQ(EncodeSection(extras), std::vector<std::uint8_t>(bytes.begin() + kProjectRecordSize, bytes.end()));

    StartedFlow t;
    ASSERT_TRUE(t.flow.MenuOpenClick(f));
    ASSERT_TRUE(t.flow.Machine());
    EXPECT_EQ(*t.flow.Machine(), m);
    EXPECT_EQ(t.flow.Loops(), loops);
    // Bit for bit: the doubles' representations, not only their values.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(t.flow.Machine()->pumpFlow), std::bit_cast<std::uint64_t>(m.pumpFlow));
    EXPECT_FALSE(t.flow.Modified());
    EXPECT_TRUE(t.messages.texts.empty());
    ASSERT_TRUE(t.flow.MenuEnregistrerClick(File("again.kvx")));
    EXPECT_EQ(Bytes(File("again.kvx")), bytes);

    // A change of either is a change of the project; putting it back is not.
    t.flow.SetMachine(std::nullopt);
    EXPECT_TRUE(t.flow.Modified());
    t.flow.SetMachine(m);
    EXPECT_FALSE(t.flow.Modified());
    TLoops other = loops;
    other.chilled.flow *= 2;
    t.flow.SetLoops(other);
    EXPECT_TRUE(t.flow.Modified());
}

// A file written now opens in the versions before the machine: their reader
// skips the two new fields by their size and reads the others.
TEST_F(ProjectMachine, EarlierReadersSkipTheNewFields) {
    StartedFlow s;
    s.flow.SetLoops(SampleLoops());
    s.flow.SetMachine(SampleMachine(TCycleKind::LiBrSingleEffect));
    ASSERT_TRUE(s.flow.TypeQEvap("250"));
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(File("new.kvx")));
    const std::vector<std::uint8_t> bytes = Bytes(File("new.kvx"));

    v1::Extras old;
    TProjectSectionInfo info;
    EXPECT_EQ(v1::DecodeSection(std::span(bytes).subspan(kProjectRecordSize), old, info), std::nullopt);
    EXPECT_TRUE(info.present);
    EXPECT_EQ(info.version, 1);  // no newer version: the earlier reader has no reason to warn of one
    EXPECT_EQ(info.skipped, 2);
    EXPECT_EQ(old.qevap, 250.0);
    // The record is what it always was.
    TProjectBytes record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    EXPECT_EQ(DecodeProject(record), s.flow.ProjectData());

    // Without a machine or loops, nothing new is written: earlier readers
    // see exactly the section they wrote.
    StartedFlow plain;
    ASSERT_TRUE(plain.flow.MenuEnregistrerClick(File("plain.kvx")));
    const std::vector<std::uint8_t> p = Bytes(File("plain.kvx"));
    EXPECT_EQ(v1::DecodeSection(std::span(p).subspan(kProjectRecordSize), old, info), std::nullopt);
    EXPECT_EQ(info.skipped, 0);
}

// What the program writes it reads back without a word: loops never typed
// (no flow) beside a machine are not written.
TEST_F(ProjectMachine, AMachineWithoutLoopsOpensWithoutAWord) {
    StartedFlow s;
    s.flow.SetMachine(SampleMachine(TCycleKind::LiBrSingleEffect));
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(File("machine.kvx")));
    TProjectExtras extras;
    TProjectSectionInfo info;
    const std::vector<std::uint8_t> bytes = Bytes(File("machine.kvx"));
    EXPECT_EQ(DecodeSection(std::span(bytes).subspan(kProjectRecordSize), extras, info), std::nullopt);
    EXPECT_TRUE(extras.machine);
    EXPECT_FALSE(extras.loops);

    StartedFlow t;
    ASSERT_TRUE(t.flow.MenuOpenClick(File("machine.kvx")));
    EXPECT_TRUE(t.messages.texts.empty()) << t.messages.texts.front();
    EXPECT_TRUE(t.flow.Machine());
    EXPECT_EQ(t.flow.Loops(), TLoops{});
}

// A file from before the machine: no machine, the loops as a new project has
// them, whatever the window held.
TEST_F(ProjectMachine, EarlierFilesOpenWithoutMachine) {
    TProjectExtras earlier;
    earlier.qevap = 120.0;
    StartedFlow s;
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(File("plain.kvx")));
    std::vector<std::uint8_t> bytes = Bytes(File("plain.kvx"));
    bytes.resize(kProjectRecordSize);
    const std::vector<std::uint8_t> section = EncodeSection(earlier);
    bytes.insert(bytes.end(), section.begin(), section.end());
    Write(File("earlier.kvx"), bytes);

    StartedFlow t;
    t.flow.SetLoops(SampleLoops());
    t.flow.SetMachine(SampleMachine(TCycleKind::LiBrSingleEffect));
    ASSERT_TRUE(t.flow.MenuOpenClick(File("earlier.kvx")));
    EXPECT_FALSE(t.flow.Machine());
    EXPECT_EQ(t.flow.Loops(), TLoops{});
    EXPECT_FALSE(t.flow.Modified());
    EXPECT_TRUE(t.messages.texts.empty());
}

// Damaged fields: the project opens, the field is left out and the user told.
TEST_F(ProjectMachine, DamagedFieldsAreIgnoredWithAMessage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* why;
        int record;                                    // the record's cycle
        std::function<void(TProjectExtras&)> damage;   // on the extras before encoding
        std::function<void(std::vector<std::uint8_t>&)> bytes;  // on the section's bytes after
        const char* message;                           // what the user reads
        bool loopsKept;  // else the machine is (only one field is damaged)
    };
    const Case cases[] = {
        {"UA not a number", 0, [&](TProjectExtras& e) { e.machine->UA[2] = nan; }, nullptr,
         "machine dimensionnée illisible (valeur non finie) : ignorée", true},
        {"no conductance", 0, [&](TProjectExtras& e) { e.machine->UA[0] = 0; }, nullptr,
         "machine dimensionnée illisible (conductance UA de l'absorbeur non positive) : ignorée", true},
        {"cycle without a machine", 4, [&](TProjectExtras& e) { e.machine->cycle = TCycleKind::NH3GAX; }, nullptr,
         "machine dimensionnée illisible (cycle 5 sans machine (0 à 3)) : ignorée", true},
        {"another cycle's machine", 1, nullptr, nullptr,
         "machine dimensionnée pour le cycle 0, pas pour celui du projet : ignorée", true},
        {"machine field of another size", 0, nullptr,
         [](std::vector<std::uint8_t>& b) {
             // The machine's field is last: shorten it by 8 bytes, size and section length too.
             const std::size_t at = b.size() - 338 - 2;
             b[at] = static_cast<std::uint8_t>((338 - 8) & 0xff);
             b[at + 1] = static_cast<std::uint8_t>((338 - 8) >> 8);
             b.resize(b.size() - 8);
             b[6] = static_cast<std::uint8_t>(b[6] - 8);
         },
         "machine dimensionnée illisible (330 octets au lieu de 338) : ignorée", true},
        {"loops not numbers", 0, [&](TProjectExtras& e) { e.loops->cooling.flow = nan; }, nullptr,
         "boucles d'eau illisibles (valeur non finie ou montage inconnu) : ignorées", false},
        {"loops outside their domains", 0, [&](TProjectExtras& e) { e.loops->cooling.cp = 1e308; }, nullptr,
         "boucles d'eau hors du domaine (Eau de refroidissement : chaleur massique 1e+308 kJ/(kg·K) hors du "
         "domaine (positive, au plus 20).) : ignorées",
         false},
        {"machine sized with loops outside their domains", 0,
         [&](TProjectExtras& e) { e.machine->design.hot.flow = 1e308; }, nullptr,
         "machine dimensionnée illisible (boucles d'eau de dimensionnement hors du domaine (Eau chaude : débit "
         "1e+308 kg/s hors du domaine (positif, au plus 1e+05 kg/s).)) : ignorée",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartedFlow s;
        s.flow.SelectCycle(c.record);
        ASSERT_TRUE(s.flow.MenuEnregistrerClick(File("base.kvx")));
        std::vector<std::uint8_t> bytes = Bytes(File("base.kvx"));
        bytes.resize(kProjectRecordSize);
        TProjectExtras extras;
        extras.loops = SampleLoops();
        extras.machine = SampleMachine(TCycleKind::LiBrSingleEffect);
        if (c.damage) c.damage(extras);
        std::vector<std::uint8_t> section = EncodeSection(extras);
        if (c.bytes) c.bytes(section);
        bytes.insert(bytes.end(), section.begin(), section.end());
        Write(File("damaged.kvx"), bytes);

        StartedFlow t;
        ASSERT_TRUE(t.flow.MenuOpenClick(File("damaged.kvx")));
        EXPECT_EQ(CycleIndex(t.flow.CycleKind()), c.record);
        EXPECT_EQ(t.flow.Machine().has_value(), !c.loopsKept);
        EXPECT_EQ(t.flow.Loops(), c.loopsKept ? SampleLoops() : TLoops{});
        ASSERT_EQ(t.messages.texts.size(), 1u);
        EXPECT_EQ(t.messages.texts[0],
                  std::string("« damaged.kvx » : ") + c.message + " ; le reste du projet a été lu.");
    }
}

// A cycle chosen from the menu starts a new project with the cycle's
// defaults: the machine sized at the design point it replaces goes, the
// loops stay; nothing is marked as changed.
TEST_F(ProjectMachine, ChoosingACycleDropsTheMachineAndKeepsTheLoops) {
    StartedFlow s;
    s.flow.SetLoops(SampleLoops());
    s.flow.SetMachine(SampleMachine(TCycleKind::LiBrSingleEffect));
    for (int cycle : {1, 0}) {
        SCOPED_TRACE(cycle);
        s.flow.SelectCycle(cycle);
        EXPECT_FALSE(s.flow.Machine());
        EXPECT_EQ(s.flow.Loops(), SampleLoops());
        EXPECT_FALSE(s.flow.Modified());
        s.flow.SetMachine(SampleMachine(TCycleKind::LiBrDoubleParallel));
    }
}

}  // namespace
}  // namespace kelvara
