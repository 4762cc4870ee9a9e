// SPDX-License-Identifier: GPL-3.0-or-later
// The project record and file, and the open and save handlers.

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>

#include <unistd.h>

#include <gtest/gtest.h>

#include "column/Colonne.h"
#include "common/NumberText.h"
#include "mainwindow/FlowFixture.h"
#include "messages/MessageText.h"
#include "storage/RecentFiles.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using test::StartedFlow;

// Writes each pair into the record through At, so an offset it does not accept throws
// std::out_of_range (as At(12) does below) instead of landing silently in the wrong field.
void SetValues(TProjectData& d, std::initializer_list<std::pair<int, double>> values) {
    for (const auto& [o, v] : values) d.At(o) = v;
}

// A folder of its own for each test, removed afterwards.
class ProjectFiles : public ::testing::Test {
protected:
    // Each test gets a folder named from the process id and the test's name, so concurrent runs
    // and separate tests never share files; remove_all first clears anything a crashed earlier run
    // left under the same name.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("kelvara-project-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Removing the folder after each test keeps the next test's folder empty, which the directory
    // count at the end of SaveFailuresTouchNoFile relies on.
    void TearDown() override { fs::remove_all(dir_); }
    fs::path File(const std::string& name) const { return dir_ / name; }

    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector,
    // because both iterators then compare equal at once.
    static std::vector<std::uint8_t> Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Truncates the file and writes the bytes unchanged, which is how the hand-built, cut or
    // damaged projects below are planted.
    static void Write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Rebuilds a double from eight little-endian bytes, lowest first: the bytes
    // {0,0,0,0,0,0,0,0x40} make 0x4000000000000000, which is 2.0. at() throws if the offset runs
    // past the end instead of reading beyond the buffer.
    static double DoubleAt(const std::vector<std::uint8_t>& b, std::size_t offset) {
        std::uint64_t bits = 0;
        for (std::size_t j = 0; j < 8; ++j) bits |= std::uint64_t{b.at(offset + j)} << (8 * j);
        return std::bit_cast<double>(bits);
    }
    // Only the fixed record, with no section after it: the shape of a project written before the
    // section existed.
    static std::vector<std::uint8_t> Record(const TProjectData& d) {
        const TProjectBytes b = EncodeProject(d);
        return {b.begin(), b.end()};
    }

    // Set in SetUp and removed in TearDown; every File() path lies inside it.
    fs::path dir_;
};

// The record is the cycle index in byte 0, seven padding bytes kept as they are, then twelve
// doubles in little-endian order from byte 8: 8 + 12 × 8 = 104 bytes.
TEST(ProjectRecord, LayoutIsLittleEndianWithTheIndexInByteZero) {
    TProjectData d;
    d.CycleIndex = 5;
    d.Padding = {1, 2, 3, 4, 5, 6, 7};
    d.At(offset::TEvap) = 2.0;
    d.At(offset::WRef) = 0.995;
    d.At(offset::Glissement) = -5.0;
    const TProjectBytes b = EncodeProject(d);
    ASSERT_EQ(b.size(), 104u);
    EXPECT_EQ(b[0], 5);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(b[static_cast<std::size_t>(i)], i);
    // 2.0 is 0x4000000000000000: seven zero bytes, then 0x40.
    const std::uint8_t two[8] = {0, 0, 0, 0, 0, 0, 0, 0x40};
    EXPECT_EQ(std::memcmp(&b[8], two, 8), 0);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(0.995);
    // Each byte of WRef's double, from byte 88 upward, must be the next eight bits of its
    // representation, lowest first.
    for (std::size_t j = 0; j < 8; ++j) EXPECT_EQ(b[88 + j], static_cast<std::uint8_t>(bits >> (8 * j)));
    // -5.0 is 0xC014000000000000, so its highest byte, 0xC0, is the record's last byte: Glissement
    // is the double that ends at byte 103.
    EXPECT_EQ(b[103], 0xC0);  // sign and exponent of -5.0 in the last byte
    // The decode must give back every field, padding included, not only the doubles.
    EXPECT_EQ(DecodeProject(b), d);
    // The record holds twelve doubles, and At rejects 12.
    EXPECT_THROW(d.At(12), std::out_of_range);
}

// A fresh window saved at once gives the start-up cycle's record: index 0, zero padding and the
// defaults at their offsets, followed by a section starting with its four-byte magic.
TEST_F(ProjectFiles, SavingTheStartUpCycleWritesItsFieldsAsARecord) {
    StartedFlow s;
    const fs::path f = File("start.kvx");
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(f));
    const auto b = Bytes(f);
    // The record, then the section (what the record cannot hold).
    ASSERT_GT(b.size(), 104u);
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 104, b.begin() + 108),
              (std::vector<std::uint8_t>{'K', 'V', 'X', 'S'}));
    EXPECT_EQ(b[0], 0);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(b[static_cast<std::size_t>(i)], 0);
    // Hidden fields the start-up cycle does not use are written as 0.0; the comparisons are exact,
    // so each default must be stored as the double it parses to.
    const std::pair<std::size_t, double> values[] = {{8, 2.0},  {16, 34.0}, {24, 34.0}, {32, 89.1},
                                                     {40, 0.8}, {48, 0.6},  {56, 0.8},  {64, 0.0},
                                                     {72, 0.0}, {80, 0.0},  {88, 0.0},  {96, 0.0}};
    for (auto [o, v] : values) EXPECT_EQ(DoubleAt(b, o), v) << "offset " << o;
    EXPECT_TRUE(s.messages.texts.empty());
}

TEST_F(ProjectFiles, SavedProjectsOpenWithTheirCycleAndFields) {
    // Covers the four cycles whose fields are the H2O-LiBr input set; each one is saved and then
    // opened in a second window.
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        StartedFlow s;
        s.flow.SelectCycle(index);
        s.Enter(C::LeditTEvap, "3.5");
        s.flow.SetFieldText(C::LeditTAbs, "33.25");  // typed, not confirmed: saved as typed
        // (Built by appending: GCC 12 warns of a false overlap in "p" + std::to_string(i).)
        std::string name = "p";
        name += std::to_string(index);
        name += ".kvx";
        const fs::path f = File(name);
        ASSERT_TRUE(s.flow.MenuEnregistrerClick(f));
        // The field at byte 24 holds the typed 33.25 exactly, although the field would show it
        // rounded.
        EXPECT_DOUBLE_EQ(DoubleAt(Bytes(f), 24), 33.25);
        std::vector<std::string> texts;
        // Captures each input field's text as saved, to compare with what the reopened window
        // shows.
        for (const auto& field : InputFields(TWorkingPair::H2OLiBr)) texts.push_back(s.Text(field.control));

        StartedFlow t;
        // The opening window starts on another cycle (1, or 0 when the saved one is 1), so a
        // passing check proves the cycle came from the file.
        t.flow.SelectCycle(index == 1 ? 0 : 1);
        ASSERT_TRUE(t.flow.MenuOpenClick(f));
        // No opening state may linger once the open has finished.
        EXPECT_FALSE(t.flow.Opening());
        EXPECT_EQ(CycleIndex(t.flow.CycleKind()), index);
        EXPECT_EQ(t.flow.Caption(), CycleInfo(*CycleFromIndex(index)).caption);
        const auto fields = InputFields(TWorkingPair::H2OLiBr);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A series project is balanced on opening: its moved temperature may differ.
            const bool moved = (index == 2 && fields[i].control == C::LeditTDes_HP) ||
                               (index == 3 && fields[i].control == C::LeditTDes);
            // The reopened field shows the saved text reformatted to that field's decimals, not
            // the raw text that was typed.
            const std::string expected = FloatToStrF(StrToFloat(texts[i]), fields[i].decimals);
            if (!moved) {
                EXPECT_EQ(t.Text(fields[i].control), expected) << fields[i].key;
            }
        }
        EXPECT_EQ(t.Text(C::LeditTAbs), "33.2");  // %.1f of 33.25
        EXPECT_TRUE(t.Valide());
        EXPECT_TRUE(t.messages.texts.empty());
    }
}

// A series record whose temperatures cannot balance: opening must show the file's values as they
// are, with the cycle invalid and the COP shown as N/A.
TEST_F(ProjectFiles, OpeningKeepsTheFileValuesAndDoesNotBalanceAnInfeasibleSeriesProject) {
    TProjectData d;
    d.CycleIndex = 2;
    SetValues(d, {{offset::TEvap, 2.0}, {offset::TCond, 34.0}, {offset::TAbs, 60.0},
                        {offset::TDes, 89.1}, {offset::Eff, 0.8}, {offset::RdtPompe, 0.6},
                        {offset::Eff_HP, 0.8}, {offset::RdtPompe_HP, 0.6}, {offset::TCond_HP, 94.1},
                        {offset::TDes_HP, 150.0}});
    const fs::path f = File("bad.kvx");
    Write(f, Record(d));
    StartedFlow s;
    ASSERT_TRUE(s.flow.MenuOpenClick(f));
    EXPECT_EQ(s.flow.CycleKind(), TCycleKind::LiBrDoubleSeriesHPMP);
    EXPECT_EQ(s.Text(C::LeditTAbs), "60.0");
    EXPECT_EQ(s.Text(C::LeditTDes_HP), "150.0");
    EXPECT_FALSE(s.Valide());
    EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
    // The record read back is exactly what was written, so opening did not move any temperature to
    // balance this project.
    EXPECT_EQ(s.flow.ProjectData(), d);
}

// Seven 0xAB padding bytes must survive an open and a save, and bytes after the record that do not
// begin a section are skipped with a message.
TEST_F(ProjectFiles, PaddingReadIsWrittenBackAndBytesBeyondTheRecordThatAreNoSectionAreIgnoredAndSaid) {
    TProjectData d;
    d.CycleIndex = 0;
    d.Padding = {0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB};
    SetValues(d, {{offset::TEvap, 2.0}, {offset::TCond, 34.0}, {offset::TAbs, 34.0},
                        {offset::TDes, 89.1}, {offset::Eff, 0.8}, {offset::RdtPompe, 0.6}});
    auto bytes = Record(d);
    // Pads the 104-byte record to 130 with 0x55: 26 bytes that do not begin with the section
    // magic, hence "26 octets" in the message.
    bytes.resize(130, 0x55);
    const fs::path in = File("in.kvx"), out = File("out.kvx");
    Write(in, bytes);
    StartedFlow s;
    ASSERT_TRUE(s.flow.MenuOpenClick(in));
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(out));
    const auto saved = Bytes(out);
    ASSERT_GT(saved.size(), 104u);
    // The padding bytes 1 to 7 of the new file are those that were read, not zeros.
    for (int i = 1; i < 8; ++i) EXPECT_EQ(saved[static_cast<std::size_t>(i)], 0xAB);
    EXPECT_EQ(s.messages.texts, std::vector<std::string>{"« in.kvx » : 26 octets après les entrées, sans en-tête de "
                                                         "réglages : ignorés ; le reste du projet a été lu."});
}

// A file that is no project is refused, naming the file and why (a file too
// short for the record, a cycle byte that names no cycle: the latter used to
// be read as a record selecting nothing); the window keeps what it had.
TEST_F(ProjectFiles, FilesThatCannotBeUsedLeaveTheWindowAsItWas) {
    // Index 9 lies outside the known cycles 0 to 5, so a full-length record is still refused.
    TProjectData nine;
    nine.CycleIndex = 9;
    nine.Padding = {1, 2, 3, 4, 5, 6, 7};
    // Fifty bytes are fewer than the 104 a record needs.
    Write(File("short.kvx"), std::vector<std::uint8_t>(50, 0));
    Write(File("nine.kvx"), Record(nine));
    // A folder bearing a project's name makes the open fail with the system's own reason.
    fs::create_directories(File("folder.kvx"));
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"missing.kvx", "File handling error occurred. Details: File not found"},
        {"short.kvx", "« short.kvx » n'est pas un projet Kelvara : 50 octets, un projet en compte au moins 104."},
        {"nine.kvx", "« nine.kvx » n'est pas un projet Kelvara : cycle 9 inconnu (0 à 5)."},
        {"folder.kvx", "File handling error occurred. Details: Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        StartedFlow s;
        // The window is put in a known non-default state (cycle 3, an edited field) so that any
        // change made by the failed open shows.
        s.flow.SelectCycle(3);
        s.flow.SetFieldText(C::LeditTEvap, "4.5");
        const TProjectData before = s.flow.ProjectData();
        const std::string cop = s.Text(C::LEditCOP);
        // Each of these opens fails, gives exactly one message, and leaves cycle, field text,
        // result and record as they were.
        EXPECT_FALSE(s.flow.MenuOpenClick(File(c.file)));
        ASSERT_EQ(s.messages.texts.size(), 1u);
        EXPECT_EQ(s.messages.texts[0], c.message);
        EXPECT_EQ(s.flow.CycleKind(), TCycleKind::LiBrDoubleSeriesMPHP);
        EXPECT_EQ(s.Text(C::LeditTEvap), "4.5");
        EXPECT_EQ(s.Text(C::LEditCOP), cop);
        EXPECT_EQ(s.flow.ProjectData(), before);
        EXPECT_FALSE(s.flow.Opening());
        // A refused file is not adopted as the project's path.
        EXPECT_TRUE(s.flow.ProjectPath().empty());
    }
}

// Opening restores what the file says, or the documented default, never the
// window's state before: a record without a section (an older project, or
// one cut after its record) opens at 100 kW; a GAX project saved at 250 kW
// opens with every duty at 250 kW, whether or not its cycle computes.
TEST_F(ProjectFiles, OpeningSetsTheDutyOfTheFile) {
    // Each block builds and saves one project, and its flow is gone before the next block starts.
    TProjectData gax;
    {
        StartedFlow s;
        s.flow.SelectCycle(5);
        s.flow.ButtonEqClick();  // the defaults' profiles cross
        ASSERT_TRUE(s.flow.TypeQEvap("250"));
        ASSERT_TRUE(s.flow.MenuEnregistrerClick(File("gax250.kvx")));
        gax = s.flow.ProjectData();
    }
    {
        StartedFlow s;
        s.flow.SelectCycle(1);
        ASSERT_TRUE(s.flow.MenuEnregistrerClick(File("parallel.kvx")));
    }
    // The GAX record at 250 kW without its section: the duty must fall back to 100 kW, not stay at
    // 250.
    Write(File("record-only.kvx"), Record(gax));  // the 104 bytes alone
    struct Case {
        const char* file;
        const char* duty;
    };
    // Each file is opened from a window on cycle 4 with 175 kW typed, so a duty of 175 would show
    // that it was kept from the window.
    for (const Case& c : {Case{"record-only.kvx", "100.0"}, Case{"gax250.kvx", "250.0"}, Case{"parallel.kvx", "100.0"}}) {
        SCOPED_TRACE(c.file);
        StartedFlow s;
        s.flow.SelectCycle(4);
        ASSERT_TRUE(s.flow.TypeQEvap("175"));
        ASSERT_TRUE(s.flow.MenuOpenClick(File(c.file)));
        EXPECT_EQ(s.Text(C::LEditQEvap), c.duty);
        // The cycle computes its duties at its own QEvap; the fields show them scaled to the
        // chosen duty.
        const TSingleEffect& cycle = *s.flow.CurrentCycle();
        ASSERT_TRUE(cycle.Valide);
        const double duty = StrToFloat(c.duty);
        // The desorber's shown duty is QDes × duty / QEvap, rounded to one decimal: with a cycle
        // QEvap of 100 and a duty of 250, QDes is multiplied by 2.5.
        EXPECT_EQ(s.Text(C::LEditQdes), FloatToStrF(cycle.QDes * duty / cycle.QEvap, 1));
        EXPECT_EQ(s.Text(C::LEditQAbs), FloatToStrF(cycle.QAbs * duty / cycle.QEvap, 1));
    }
}

// A GAX design saved after "Ajuster GAX" with both options, a duty and a
// plate count comes back whole, even when the options were unticked since; a
// reader of the record alone finds the same record in the file.
TEST_F(ProjectFiles, TheSectionBringsTheOptionsTheDutyAndThePlatesBack) {
    // A GAX project with both options ticked, 6 plates, balanced and set to 250 kW: each of these
    // is carried by the section, not by the record.
    StartedFlow s;
    s.flow.SelectCycle(5);
    s.flow.CheckGroup1ItemClick(0, true);
    s.flow.CheckGroup1ItemClick(1, true);
    s.flow.Colonne()->SetNp(6);
    s.flow.ButtonEqClick();
    ASSERT_TRUE(s.Valide());
    ASSERT_TRUE(s.flow.TypeQEvap("250"));
    // The shown results are captured before the save, to compare with what the reopened window
    // computes.
    const std::string cop = s.Text(C::LEditCOP), eff = s.Text(C::LeditEff_Sol), qdes = s.Text(C::LEditQdes);
    const fs::path f = File("gax.kvx");
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(f));
    // A successful save clears the change mark and adopts the file as the project's path.
    EXPECT_FALSE(s.flow.Modified());
    EXPECT_EQ(s.flow.ProjectPath(), f);

    const auto bytes = Bytes(f);
    // The first 104 bytes decode to the window's record, so adding the section changed nothing a
    // record-only reader sees.
    TProjectBytes record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    EXPECT_EQ(DecodeProject(record), s.flow.ProjectData());
    TProjectExtras extras;
    TProjectSectionInfo info;
    // The section that follows parses with no error and carries the current section version with
    // all four settings.
    EXPECT_EQ(DecodeSection(std::span(bytes).subspan(104), extras, info), std::nullopt);
    EXPECT_EQ(info.version, kProjectSectionVersion);
    EXPECT_EQ(extras.colonne, true);
    EXPECT_EQ(extras.recup, true);
    EXPECT_EQ(extras.qevap, 250.0);
    EXPECT_EQ(extras.plates, 6);

    StartedFlow t;
    t.flow.SelectCycle(5);  // options unticked, 4 plates
    ASSERT_TRUE(t.flow.MenuOpenClick(f));
    // Both options and the plate count come from the file, overriding the unticked state and the 4
    // plates the window had.
    EXPECT_TRUE(t.flow.CheckGroup1()[0].checked);
    EXPECT_TRUE(t.flow.CheckGroup1()[1].checked);
    EXPECT_EQ(t.flow.Colonne()->Np, 6);
    EXPECT_TRUE(t.Valide());
    EXPECT_EQ(t.Text(C::LeditEff_Sol), eff);
    EXPECT_EQ(t.Text(C::LEditCOP), cop);
    EXPECT_EQ(t.Text(C::LEditQEvap), "250.0");
    // The efficiency comes back as its field wrote it (three decimals).
    EXPECT_NEAR(StrToFloat(t.Text(C::LEditQdes)), StrToFloat(qdes), 0.25);
    EXPECT_EQ(t.flow.Picture(), CycleInfo(TCycleKind::NH3GAX).Picture(true));
    EXPECT_TRUE(t.flow.EffectiveEnabled(C::BtnCol));
    EXPECT_FALSE(t.flow.Modified());
    EXPECT_TRUE(t.messages.texts.empty());

    // The same record alone (as an earlier version wrote it) opens as before:
    // the options unticked, the cycle's duty.
    Write(File("old.kvx"), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 104));
    // The record alone opens with the options unticked and the default duty of 100 kW, as it did
    // before the section.
    StartedFlow u;
    ASSERT_TRUE(u.flow.MenuOpenClick(File("old.kvx")));
    EXPECT_FALSE(u.flow.CheckGroup1()[0].checked);
    EXPECT_FALSE(u.flow.CheckGroup1()[1].checked);
    EXPECT_EQ(u.Text(C::LEditQEvap), "100.0");
}

// A section from a later version: what this reader knows is read, the rest
// skipped by its size, and the user told; a section cut short keeps the
// record and the fields read before the cut.
TEST_F(ProjectFiles, NewerOrDamagedSectionsOpenWhatTheyCan) {
    // An NH3 single-effect record (cycle 4), the one these section tests attach their bytes to.
    TProjectData d;
    d.CycleIndex = 4;
    SetValues(d, {{offset::TEvap, -10.0}, {offset::TCond, 30.0}, {offset::TAbs, 30.0}, {offset::TDes, 140.0},
                  {offset::Eff, 0.8}, {offset::RdtPompe, 0.6}, {offset::Eff_HP, 0.8}, {offset::WRef, 0.995},
                  {offset::Glissement, 10.0}});
    TProjectExtras extras;
    extras.colonne = true;
    extras.plates = 7;
    // An ordinary section holding the column option and 7 plates, which is then altered to look
    // like one from a later version.
    std::vector<std::uint8_t> section = EncodeSection(extras);
    // Version 2, with an unknown field (tag 90, 3 bytes) before the known ones.
    section[4] = 2;
    // Tag 90 written low byte first, a size of 3, then three payload bytes: 7 bytes in all.
    const std::vector<std::uint8_t> unknown = {90, 0, 3, 0, 1, 2, 3};
    // Byte 10 is just past the ten-byte header (magic 4, version 2, length 4), so the unknown
    // field is read first and must be skipped by its size.
    section.insert(section.begin() + 10, unknown.begin(), unknown.end());
    // Only the length's low byte is raised by 7, which holds while the new length stays below 256.
    section[6] = static_cast<std::uint8_t>(section[6] + unknown.size());
    auto bytes = Record(d);
    bytes.insert(bytes.end(), section.begin(), section.end());
    Write(File("newer.kvx"), bytes);

    StartedFlow s;
    ASSERT_TRUE(s.flow.MenuOpenClick(File("newer.kvx")));
    EXPECT_EQ(s.flow.CycleKind(), TCycleKind::NH3SingleEffect);
    EXPECT_TRUE(s.flow.CheckGroup1()[0].checked);
    EXPECT_EQ(s.flow.Colonne()->Np, 7);
    ASSERT_FALSE(s.messages.texts.empty());
    // The message gives the section version and the count of fields it skipped.
    EXPECT_EQ(s.messages.texts.back(),
              "« newer.kvx » vient d'une version plus récente de Kelvara (réglages version 2) : les réglages "
              "connus ont été lus, 1 autre(s) ignoré(s).");

    // Cut inside the plate count's field.
    bytes.resize(bytes.size() - 2);
    Write(File("cut.kvx"), bytes);
    StartedFlow t;
    // The record and the option read before the cut are kept; only the field that was cut is lost.
    ASSERT_TRUE(t.flow.MenuOpenClick(File("cut.kvx")));
    EXPECT_EQ(t.flow.CycleKind(), TCycleKind::NH3SingleEffect);
    EXPECT_TRUE(t.flow.CheckGroup1()[0].checked);
    EXPECT_EQ(t.Text(C::LeditTDes1), "140.0");
    ASSERT_FALSE(t.messages.texts.empty());
    EXPECT_TRUE(t.messages.texts.back().starts_with("« cut.kvx » : réglages après les entrées illisibles (section tronquée)"))
        << t.messages.texts.back();
}

// Whatever follows the record that is no sound setting is left out and said,
// naming the file and the field; the settings beside it are read.
TEST_F(ProjectFiles, SectionFaultsAreSaidNamingTheFileAndTheField) {
    using Bytes_ = std::vector<std::uint8_t>;
    // Writes v as n bytes, lowest first: le(90, 2) gives {90, 0}.
    const auto le = [](std::uint64_t v, int n) {
        Bytes_ b;
        for (int j = 0; j < n; ++j) b.push_back(static_cast<std::uint8_t>(v >> (8 * j)));
        return b;
    };
    const auto cat = [](std::initializer_list<Bytes_> parts) {
        Bytes_ out;
        for (const Bytes_& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // A field is its tag in 2 bytes, its payload size in 2 bytes, then the payload, the same
    // framing the reader walks.
    const auto field = [&](std::uint16_t tag, const Bytes_& payload) {
        return cat({le(tag, 2), le(payload.size(), 2), payload});
    };
    // The section's length counts only the field bytes after its ten-byte header.
    const auto section = [&](std::uint16_t version, const Bytes_& fields) {
        return cat({{'K', 'V', 'X', 'S'}, le(version, 2), le(fields.size(), 4), fields});
    };
    // The duty field: tag 3 with the double's 8 bytes, 12 bytes in all.
    const auto duty = [&](double kw) { return field(3, le(std::bit_cast<std::uint64_t>(kw), 8)); };
    // Placed beside each damaged field, so reading 120 kW proves that parsing went on past the
    // damage.
    const Bytes_ sound = duty(120);  // read whatever the faults beside it
    // 10 header bytes plus the 12-byte duty field make 22 bytes; replacing the magic's last letter
    // makes the whole block unrecognized, hence "22 octets".
    Bytes_ wrongMagic = section(1, sound);
    wrongMagic[3] = 'Z';
    const double inf = std::numeric_limits<double>::infinity();
    const std::string range = " kW hors du domaine (0.1 à 1000000000 kW) : ignorée";
    // Worked cases: -3 is written as the unsigned 0xFFFFFFFD and must read back as -3; 73 zero
    // bytes under tag 5 are loops with no flow; a duty field of 4 bytes is dropped while the plate
    // field after it is still read, so plates become 6 and the duty stays at 100.
    const struct {
        const char* why;
        Bytes_ after;        // the bytes after the record
        std::string message;  // between "« odd.kvx » : " and " ; le reste du projet a été lu."
        bool soundRead;       // the duty of 120 kW is in force
        int plates = 4;       // the column's
    } cases[] = {
        {"no duty", section(1, duty(std::numeric_limits<double>::quiet_NaN())),
         "Puissance évaporateur : NaN" + range, false},
        {"infinite duty", section(1, duty(inf)), "Puissance évaporateur : Inf" + range, false},
        {"negative infinite duty", section(1, duty(-inf)), "Puissance évaporateur : -Inf" + range, false},
        {"zero duty", section(1, duty(0)), "Puissance évaporateur : 0" + range, false},
        {"negative duty", section(1, duty(-5)), "Puissance évaporateur : -5" + range, false},
        {"negative plates", section(1, cat({field(4, le(static_cast<std::uint32_t>(-3), 4)), sound})),
         "nombre de plateaux -3 hors du domaine (0 à 100) : ignoré", true},
        {"plates beyond the column's limit", section(1, cat({field(4, le(101, 4)), sound})),
         "nombre de plateaux 101 hors du domaine (0 à 100) : ignoré", true},
        {"zero loops", section(1, cat({field(5, Bytes_(73, 0)), sound})),
         "boucles d'eau hors du domaine (Eau chaude : débit 0 kg/s hors du domaine (positif, au plus 1e+05 "
         "kg/s).) : ignorées",
         true},
        {"option byte 2", section(1, cat({field(1, {2}), sound})),
         "option « Colonne de rectification » : octet 2 au lieu de 0 ou 1 : ignorée", true},
        {"option byte 255", section(1, cat({field(2, {255}), sound})),
         "option « Récup Qrectification » : octet 255 au lieu de 0 ou 1 : ignorée", true},
        {"wrong magic", wrongMagic,
         "22 octets après les entrées, sans en-tête de réglages : ignorés", false},
        {"bytes after the record", {1, 2, 3}, "3 octets après les entrées, sans en-tête de réglages : ignorés", false},
        {"bytes after the section", cat({section(1, sound), {9, 9}}),
         "2 octets après la section de réglages : ignorés", true},
        {"length 0", section(1, {}), "section de réglages vide", false},
        {"version 0", section(0, sound), "réglages version 0 inconnue : ignorés", false},
        {"a field twice", section(1, cat({sound, duty(130)})),
         "réglage « puissance évaporateur » en double : le premier est gardé", true},
        {"unknown tag, this version", section(1, cat({field(90, {1, 2, 3}), sound})),
         "réglage inconnu (étiquette 90, 3 octets) : ignoré", true},
        {"known tag of another size, this version", section(1, cat({field(3, le(0, 4)), field(4, le(6, 4))})),
         "réglage « puissance évaporateur » de 4 octets au lieu de 8 : ignoré", false, 6},
    };
    // The same NH3 record is used in every case, so its values double as a check that the record
    // survives whatever follows it.
    TProjectData d;
    d.CycleIndex = 4;
    SetValues(d, {{offset::TEvap, -10.0}, {offset::TCond, 30.0}, {offset::TAbs, 30.0}, {offset::TDes, 140.0},
                  {offset::Eff, 0.8}, {offset::RdtPompe, 0.6}, {offset::Eff_HP, 0.8}, {offset::WRef, 0.995},
                  {offset::Glissement, 10.0}});
    // For each case the project still opens with the record's values and exactly one message,
    // wrapped in the file name and the closing clause.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes_ bytes = Record(d);
        bytes.insert(bytes.end(), c.after.begin(), c.after.end());
        Write(File("odd.kvx"), bytes);
        StartedFlow s;
        ASSERT_TRUE(s.flow.MenuOpenClick(File("odd.kvx")));
        EXPECT_EQ(s.flow.CycleKind(), TCycleKind::NH3SingleEffect);
        EXPECT_EQ(s.Text(C::LeditTDes1), "140.0");
        ASSERT_TRUE(s.Valide());
        ASSERT_EQ(s.messages.texts.size(), 1u);
        EXPECT_EQ(s.messages.texts[0], "« odd.kvx » : " + c.message + " ; le reste du projet a été lu.");
        // 120 kW only where the sound field was read, otherwise the default of 100 kW.
        EXPECT_EQ(s.Text(C::LEditQEvap), c.soundRead ? "120.0" : "100.0");
        EXPECT_EQ(s.flow.Colonne()->Np, c.plates);
        // No case sets an option validly, so both stay unticked; a bad option byte must not tick
        // one.
        EXPECT_FALSE(s.flow.CheckGroup1()[0].checked);
        EXPECT_FALSE(s.flow.CheckGroup1()[1].checked);
        EXPECT_EQ(s.flow.Loops(), TLoops{});
    }

    // In English, every part of such a message is.
    SetTextLanguage(TTextLanguage::English);
    // The quoted field and option names inside a message are translated too, so no accented French
    // letter is left in the English text.
    for (const std::string& text :
         {std::string("« odd.kvx » : option « Colonne de rectification » : octet 2 au lieu de 0 ou 1 : ignorée ; le "
                      "reste du projet a été lu."),
          std::string("« odd.kvx » : réglage « puissance évaporateur » en double : le premier est gardé ; le reste "
                      "du projet a été lu.")}) {
        const std::string english = MessageText(text);
        EXPECT_EQ(english.find("é"), std::string::npos) << english;
    }
    // The language is global, so it is set back for the tests that compare French messages.
    SetTextLanguage(TTextLanguage::Source);
}

// The window's title names the project and marks changes since it was saved.
TEST_F(ProjectFiles, TheTitleNamesTheProjectAndMarksChanges) {
    StartedFlow s;
    // A new project's title is the cycle's caption alone: no file name, no change mark.
    EXPECT_EQ(s.flow.WindowTitle(), "H20-LiBr, Simple Effet");
    s.flow.SetFieldText(C::LeditTEvap, "3");
    EXPECT_TRUE(s.flow.Modified());
    EXPECT_EQ(s.flow.WindowTitle(), "H20-LiBr, Simple Effet *");
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(File("essai.kvx")));
    // Saving adds the file name after a dash and clears the mark.
    EXPECT_EQ(s.flow.WindowTitle(), "H20-LiBr, Simple Effet — essai.kvx");
    s.Enter(C::LeditTCond, "35");
    // A confirmed entry after the save brings the mark back.
    EXPECT_EQ(s.flow.WindowTitle(), "H20-LiBr, Simple Effet — essai.kvx *");
    // Another cycle from the menu starts a new project.
    s.flow.SelectCycle(1);
    // Choosing another cycle starts a new project, so the file name and the mark both go.
    EXPECT_EQ(s.flow.WindowTitle(), "H20-LiBr, Double Effet parallèle");
    ASSERT_TRUE(s.flow.MenuOpenClick(File("essai.kvx")));
    // Opening the saved file brings its cycle and name back, unmarked.
    EXPECT_EQ(s.flow.WindowTitle(), "H20-LiBr, Simple Effet — essai.kvx");
}

TEST_F(ProjectFiles, NonFiniteAndAbsurdValuesOpenWithoutCrashing) {
    struct Case {
        int offset;
        double value;
        const char* fieldText;  // what the field shows, or nullptr
        const char* message;    // the one message, or nullptr for "whatever the cycle says"
    };
    const double inf = std::numeric_limits<double>::infinity();
    // NaN and the infinities are shown in their fields and refused with one message each; huge or
    // tiny finite values open and leave the outcome to the cycle.
    const Case cases[] = {
        {offset::TEvap, std::numeric_limits<double>::quiet_NaN(), "NaN", "'NaN' is an invalid float"},
        {offset::TDes, inf, "Inf", "'Inf' is an invalid float"},
        {offset::TCond, -inf, "-Inf", "'-Inf' is an invalid float"},
        {offset::TDes, 1e300, nullptr, nullptr},
        {offset::TEvap, -1e300, nullptr, nullptr},
        {offset::Eff, 1e12, nullptr, nullptr},
        {offset::RdtPompe, 1e-300, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " = " + std::to_string(c.value));
        TProjectData d;
        d.CycleIndex = 0;
        SetValues(d, {{offset::TEvap, 2.0}, {offset::TCond, 34.0}, {offset::TAbs, 34.0},
                            {offset::TDes, 89.1}, {offset::Eff, 0.8}, {offset::RdtPompe, 0.6}});
        d.At(c.offset) = c.value;
        const fs::path f = File("odd.kvx");
        Write(f, Record(d));
        StartedFlow s;
        // The window starts on cycle 1, so cycle 0 must come from the file.
        s.flow.SelectCycle(1);
        EXPECT_TRUE(s.flow.MenuOpenClick(f));
        EXPECT_EQ(s.flow.CycleKind(), TCycleKind::LiBrSingleEffect);
        if (c.fieldText) {
            const TInputField* field = nullptr;
            // Finds the input field stored at the damaged offset, to read what that field shows.
            for (const auto& fd : InputFields(TWorkingPair::H2OLiBr))
                if (fd.offset == c.offset) field = &fd;
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(s.Text(field->control), c.fieldText);
        }
        if (c.message) {
            ASSERT_EQ(s.messages.texts.size(), 1u);
            EXPECT_EQ(s.messages.texts[0], c.message);
            EXPECT_FALSE(s.Valide());
            EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
        }
        // Whatever the outcome, the window shows a consistent state, and the
        // duty field still holds a duty.
        double duty = 0;
        // Even after a value that cannot be used, the duty field still holds a number that parses.
        EXPECT_TRUE(TryStrToFloat(s.Text(C::LEditQEvap), duty)) << s.Text(C::LEditQEvap);
        if (!s.Valide()) {
            EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
        }
        EXPECT_FALSE(s.flow.Opening());
        // ... and a later correction works.
        s.flow.MenuItemLiBrSEClick();
        EXPECT_TRUE(s.Valide());
    }
}

// A save that cannot complete must leave any existing file byte for byte as it was and create no
// new one.
TEST_F(ProjectFiles, SaveFailuresTouchNoFile) {
    StartedFlow s;
    const fs::path f = File("keep.kvx");
    // A 200-byte file of 0x11 stands for an earlier save that must survive the failures below.
    const std::vector<std::uint8_t> old(200, 0x11);
    Write(f, old);

    // The text cannot be parsed, so encoding fails before anything is written.
    s.flow.SetFieldText(C::LeditTCond_HP, "chaud");  // hidden for this cycle, but saved all the same
    EXPECT_FALSE(s.flow.MenuEnregistrerClick(f));
    ASSERT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(s.messages.texts[0], "'chaud' is an invalid float");
    EXPECT_EQ(Bytes(f), old);
    EXPECT_FALSE(s.flow.MenuEnregistrerClick(File("new.kvx")));
    EXPECT_FALSE(fs::exists(File("new.kvx")));

    s.flow.SetFieldText(C::LeditTCond_HP, "0");
    const fs::path nowhere = File("no/such/folder/p.kvx");
    EXPECT_FALSE(s.flow.MenuEnregistrerClick(nowhere));
    // Two invalid-number messages from the earlier saves, then the one for the missing folder.
    ASSERT_EQ(s.messages.texts.size(), 3u);
    EXPECT_EQ(s.messages.texts[2], "Unable to write file \"" + nowhere.string() + "\": Path not found");

    // A good save replaces the old file whole and leaves no temporary behind.
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(f));
    // Byte 0 now holds the start-up cycle's index, 0, in place of 0x11.
    EXPECT_EQ(Bytes(f)[0], 0);
    EXPECT_NE(Bytes(f), old);
    // Only keep.kvx remains: neither new.kvx nor a temporary file was left by any of the saves.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST(RecentFiles, NewestFirstOnceAndAtMostEight) {
    // Empty names and repeats are dropped, the first occurrence kept: {b, "", a, b} becomes {b,
    // a}.
    TRecentFiles recent({"b.kvx", "", "a.kvx", "b.kvx"});
    EXPECT_EQ(recent.Files(), (std::vector<std::string>{"b.kvx", "a.kvx"}));
    // Adding a name already listed moves it to the front instead of listing it twice.
    recent.Add("a.kvx");
    EXPECT_EQ(recent.Files(), (std::vector<std::string>{"a.kvx", "b.kvx"}));
    // After the ten additions the list would hold p9 down to p0, then a and b; capped at kMax it
    // ends at p2, so kMax is 8.
    for (int i = 0; i < 10; ++i) recent.Add(std::string("p").append(std::to_string(i)).append(".kvx"));
    ASSERT_EQ(recent.Files().size(), TRecentFiles::kMax);
    EXPECT_EQ(recent.Files().front(), "p9.kvx");
    EXPECT_EQ(recent.Files().back(), "p2.kvx");
    // Removing a listed name shortens the list by one.
    recent.Remove("p5.kvx");
    EXPECT_EQ(recent.Files().size(), TRecentFiles::kMax - 1);
}

}  // namespace
}  // namespace kelvara
