#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "controller/core/compression.h"
#include "controller/devices/plc/plc_probe.h"
#include "controller/devices/plc/plc_program.h"
#include "controller/x86/target.h"
#include "tests/controller/devices/device_rig.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {
namespace {

using testing::ElementsAre;

class Plc : public testing::Test {
 protected:
  Plc() { rig_.configure_io("sys_io: {enable: 1}\nboards: [{comm_type: 2, dic: 256, doc: 256, doa: 16}]"); }

  /// Semicolons stand for line ends. The next scan is the program's first.
  bool load(std::string program) {
    std::ranges::replace(program, ';', '\n');
    rig_.files.write("plc/plc_prg.lst", program);
    const bool loaded = plc_reopen();
    plc_loop();
    return loaded;
  }

  /// A scan for each digit, which gives X0 to X2 as its bits; the answer has Y0 to Y2 likewise.
  static std::string scan(std::string_view inputs) {
    std::string outputs;
    for (const char digit : inputs) {
      io_write_ext_gi(0, digit - '0');
      plc_loop();
      outputs += static_cast<char>('0' + io_read_ext_go(0));
    }
    return outputs;
  }

  DeviceRig rig_;
};

TEST_F(Plc, EveryInstructionDoesItsPart) {
  const struct {
    const char *program, *inputs, *outputs;
  } cases[] = {
      {"LD X0;AND X1;OUT Y0;LD X0;ANI X1;OUT Y1", "0123", "0201"},
      {"LDI X0;OR X1;OUT Y0;LD X0;ORI X1;OUT Y1", "0123", "3213"},
      {"LD X0;LD X1;LD X2;ANB;ORB;OUT Y0", "01234567", "01010111"},
      {"LD X0;MPS;AND X1;OUT Y0;MRD;AND X2;OUT Y1;MPP;INV;OUT Y2", "01357", "40123"},
      {"LD X0;MPS;AND X1;MPS;NOT;OUT Y0;MPP;OUT Y1;MPP;OUT Y2", "013", "156"},
      {"LDP X0;OUT Y0;LDF X0;OUT Y1", "01100", "01020"},
      {"LD X1;ANDP X0;OUT Y0;LD X1;ANDF X0;OUT Y1", "103322", "001020"},
      {"LD X1;ORP X0;OUT Y0;LD X1;ORF X0;OUT Y1", "11002", "10203"},
      {"LD X0;SET Y0;SET M300;LD X1;RST Y0;LD X2;RST M300;LD M300;OUT Y1", "010204", "033220"},
      {"LD X0;OUT M5;NOP;END;LDP M5;OUT Y0", "0110", "0100"},
      // 100 ms are seven cycles of 16: 96 ms is the nearest to the set time.
      {"LD X0;TMR T0 K10;LD T0;OUT Y0", "111011111111011", "000000000011000"},
      {"LD X0;TMR T10 K10;LD X1;RST T10;LD T10;OUT Y0", "1110011110021", "0000000011100"},
      {"LD X0;TMR T20 K1;TMR T70 K9;LD T20;OUT Y0;LD T70;OUT Y1", "01111111", "02222223"},
      {"LD X1;RST C0;LD X0;CNT C0 K3;LD C0;OUT Y0", "11101010130101", "00000011100000"},
  };
  for (const auto& each : cases) {
    plc_init(kPlcFolder);
    sys_reg_init();
    ASSERT_TRUE(load(each.program)) << each.program;
    EXPECT_EQ(scan(each.inputs), each.outputs) << each.program;
  }
}

TEST_F(Plc, CompilesToItsByteCode) {
  EXPECT_THAT(plc_compile("LD X10\r\n  ANI  SM300 ignored\n\nOUT M300\nTMR\tT3 \t K250\r\nLD\tX7\nEND").value(),
              ElementsAre(0x24, 8, 0x5E, 44, 0xC9, 44, 0xC6, 3, 0xFA, 0, 0x24, 7, 0xFF, 0x55));
  EXPECT_EQ(rig_.log.text_of(103025), "Progam warning: enter is null, current line is 3");
}

TEST_F(Plc, EveryFaultyLineIsNamedAndStopsTheProgram) {
  const struct {
    std::string line;
    int message;
    std::string text = "";
  } faults[] = {
      {"ld X0", 103010},
      {"LD", 103011},
      {"LD SM512", 103012},
      {"LD X400", 103013, "Progam error: index of X is over limit [line=3] [limit=255]"},
      {"OUT Y400", 103014},
      {"LD T90", 103015},
      {"LD C64", 103016},
      {"LD M-1", 103017},
      {"LD M99999999999999999999999", 103017},
      {"LD Z1", 103018},
      {"OUT T5", 103019},
      {"OUT X1", 103020},
      {"OUT SM1", 103020},
      {"SET T1", 103022},
      {"SET SM4", 103022},
      {"RST SM10", 103023},
      // Numbers that are not what their place holds are refused, not read as far as they go.
      {"OUT Y8", 201116,
       "File ../plc/plc_prg.lst, line 3: the element of OUT holds \"Y8\", which is not a value for it; it is not used"},
      {"LD X18", 201116},
      {"LD M", 201116},
      {"LD M1x", 201116},
      {"TMR T9 Knanny", 201116,
       "File ../plc/plc_prg.lst, line 3: the set value of T9 holds \"Knanny\", which is not a value for it; it is not "
       "used"},
      {"TMR T9 Knan", 201116},
      {"TMR T9 K1e999", 201116},
      {"TMR T9 K-99999999999", 201117},
      {"CNT C5 K65536", 201117,
       "File ../plc/plc_prg.lst, line 3: the set value of C5 holds \"K65536\", outside 0 to 65535; it is not used"},
      {std::string("LD X0\0 K1", 9), 201132,
       "File ../plc/plc_prg.lst, line 3: the control character 0x00 stands in it; the PLC program does not run"},
      {"OUT\x01Y0", 201132,
       "File ../plc/plc_prg.lst, line 3: the control character 0x01 stands in it; the PLC program does not run"},
  };
  for (const auto& [line, message, text] : faults) {
    ASSERT_TRUE(load("LDI X0;OUT Y0"));
    rig_.log.clear();
    EXPECT_FALSE(load("LDI X0;OUT Y0;" + line + ";END")) << line;
    const std::string errors = rig_.log.errors();
    EXPECT_EQ(rig_.log.count(message), 1) << line << "\n" << errors;
    EXPECT_THAT(rig_.log.text_of(message),
                testing::AnyOf(testing::HasSubstr("[line=3]"), testing::HasSubstr("../plc/plc_prg.lst, line 3")))
        << line;
    if (!text.empty()) {
      EXPECT_EQ(rig_.log.text_of(message), text);
    }
    EXPECT_EQ(scan("00"), "00") << line << ": the earlier program stops too";
  }
  EXPECT_TRUE(plc_open()) << "the controller still starts";
}

TEST_F(Plc, NamesTheFirstFaultsOfAFloodAndCountsTheRest) {
  const struct {
    const char* what;
    std::string text;
  } floods[] = {
      {"a long line", std::string(1 << 20, 'A')},
      {"NULs", std::string(1 << 20, '\0')},
      {"faulty lines",
       [] {
         std::string text;
         for (int i = 0; i < 10'000; ++i) text += "LD X9\n";
         return text;
       }()},
      {"blank lines", std::string(1 << 20, ' ')},
  };
  for (const auto& [what, text] : floods) {
    rig_.log.clear();
    rig_.files.write("plc/plc_prg.lst", text);
    plc_reopen();
    EXPECT_LE(rig_.log.records().size(), 12U) << what << "\n" << rig_.log.dump();
    if (std::string_view(what) != "blank lines") {
      EXPECT_EQ(rig_.log.text_of(201133), "File ../plc/plc_prg.lst holds further faults, beyond the 10 named") << what;
    }
  }
}

TEST_F(Plc, AFileThatIsNoneIsNamedAFaultyOneKeptAndABomSkipped) {
  using enum TempCell::Impostor;
  // A file whose bytes could not be read is set aside as it stands, as is a link out of the cell; what holds none
  // stays.
  for (const TempCell::Impostor impostor : {Fifo, Directory, LinkToZeros, LinkToRandom, Oversized}) {
    const bool set_aside = impostor == Oversized || impostor == LinkToZeros || impostor == LinkToRandom;
    rig_.files.put("plc/plc_prg.lst", impostor);
    rig_.log.clear();
    EXPECT_FALSE(plc_reopen());
    EXPECT_THAT(rig_.log.text_of(set_aside ? 201137 : 201120),
                testing::HasSubstr("File ../plc/plc_prg.lst cannot be read"));
    EXPECT_EQ(rig_.files.exists("plc/plc_prg.lst.bad"), set_aside);
    std::filesystem::remove_all(rig_.files.path("plc/plc_prg.lst"));
    rig_.files.remove("plc/plc_prg.lst.bad");
  }
  EXPECT_FALSE(load("LD X0;OUT Y8"));
  EXPECT_EQ(rig_.files.read("plc/plc_prg.lst.bad"), "LD X0\nOUT Y8");
  EXPECT_EQ(rig_.log.text_of(201128), "File ../plc/plc_prg.lst is not used whole; it is kept with the ending .bad");

  rig_.log.clear();
  ASSERT_TRUE(load("\xEF\xBB\xBFLD X0;OUT Y0"));
  EXPECT_EQ(rig_.log.dump(LogLevel::Warning), "");
  EXPECT_EQ(scan("01"), "01");
}

TEST_F(Plc, AnEmptyFileIsNamed) {
  rig_.log.clear();
  EXPECT_TRUE(load(""));
  EXPECT_EQ(rig_.log.text_of(201134), "File ../plc/plc_prg.lst is empty");
}

TEST_F(Plc, HoldsTwentyThousandStepsAndIdlesWithoutAFile) {
  EXPECT_TRUE(plc_reopen());
  EXPECT_TRUE(rig_.log.has(103008));
  std::string program;
  for (int i = 0; i < 20'000; ++i) program += "NOP;";
  EXPECT_TRUE(load(program));
  EXPECT_FALSE(load(program + "NOP;NOP"));
  EXPECT_THAT(rig_.log.text_of(103024), testing::HasSubstr("[line=20001]"));
}

TEST_F(Plc, SurvivesAnyBytesAndRunsWhateverCompiles) {
  const std::string pieces[] = {"LD ",
                                "OUT ",
                                "RST ",
                                "ORB",
                                "MPP",
                                "SM",
                                "T",
                                "C",
                                "Y",
                                "M",
                                " K",
                                "7",
                                "89",
                                "511",
                                "-",
                                " ",
                                "\n",
                                "\n",
                                "\r",
                                {'\0'},
                                "\xFF",
                                "%s",
                                std::string(70, ' ')};
  std::mt19937 random(1);
  std::string accepted;
  for (int round = 0; round < 20'000; ++round) {
    std::string text;
    for (unsigned count = random() % 7; count > 0; --count) text += pieces[random() % std::size(pieces)];
    text += '\n';
    if (plc_compile(text)) accepted += text;
  }
  EXPECT_TRUE(load(accepted));
  scan("0101");
}

TEST_F(Plc, StartsWithoutAnEdgeKeepsItsRelaysAndLeavesOtherOutputsAlone) {
  io_write_ext_di(0, true);
  io_write_ext_do(2, true);
  ASSERT_TRUE(load("LDP X0;SET M1;LD M1;OUT Y0;LD SM300;OUT Y1"));
  EXPECT_EQ(scan("1101"), "4445");
  EXPECT_EQ(rig_.log.count(103004), 1);
  EXPECT_EQ(rig_.log.count(103006), 1);

  ASSERT_TRUE(load("LD M1;AND SM300;OUT Y1"));
  plc_get_sm_buffer()[300] = true;
  io_write_ext_do(0, false);
  EXPECT_EQ(scan("0"), "6");
}

TEST_F(Plc, TheProbeImageShowsEveryAreaAndIsRecorded) {
  ASSERT_TRUE(load("LD X10;OUT Y377;TMR T63 K0;TMR T70 K0;CNT C32 K1;OUT M511"));
  plc_get_sm_buffer()[256] = true;
  io_write_ext_di(8, true);
  plc_loop();
  PlcProbeImage expected{};
  expected[0] = 0x100;
  expected[15] = expected[17] = expected[51] = 0x80000000;
  expected[19] = expected[28] = 1;
  EXPECT_EQ(plc_get_probe(), expected);
  EXPECT_TRUE(plc_get_t(70) && plc_get_c(32) && plc_get_m(511) && plc_get_sm(256));
  EXPECT_FALSE(plc_get_t(90) || plc_get_c(-1) || plc_get_m(512) || plc_get_sm(512));

  plc_close();
  plc_loop();
  ASSERT_TRUE(PLC_PbSave("../temp/plc.log"));
  const std::string block = rig_.files.read("temp/plc.log");
  std::vector<float> saved(58 * kPlcProbeSamples);
  ASSERT_EQ(sys_decompress(std::as_bytes(std::span(block)), std::as_writable_bytes(std::span(saved))), 27'840'000U);
  EXPECT_THAT(std::span(saved).subspan(28 * kPlcProbeSamples, 3), ElementsAre(0, 1, 0));
}

TEST(ExamplePlc, SwitchesItsOutputHalfASecondAfterStartOnEitherTarget) {
  for (const Target& target : {kArmTarget, kX86Target}) {
    SimCell cell({.target = target});
    const double pressed = cell.seconds();
    io_write_ext_di(240, true);
    cell.run_for(0.1);
    io_write_ext_di(240, false);
    ASSERT_TRUE(cell.run_until([] { return io_read_ext_do(240); }, 1));
    EXPECT_NEAR(cell.seconds() - pressed, 0.5, 0.02);
    io_write_ext_di(241, true);
    EXPECT_TRUE(cell.run_until([] { return !io_read_ext_do(240); }, 0.02));
  }
}

}  // namespace
}  // namespace tesmar::test
