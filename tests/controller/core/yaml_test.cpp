#include <gmock/gmock.h>

#include <cmath>

#include "controller/core/real_text.h"
#include "controller/core/yaml_fields.h"
#include "tests/support/log_watcher.h"
#include "tests/support/temp_cell.h"

namespace tesmar {
namespace {

struct Zone {
  double max = 0;
  bool enable = false;
  bool operator==(const Zone&) const = default;
};

struct Sample {
  std::string name;
  int count = 0;
  float ratio = 0;
  std::array<int, 2> pins{};
  std::array<Zone, 2> zones;
  bool operator==(const Sample&) const = default;
};

constexpr auto kZoneFields = yaml::fields(yaml::field("max", &Zone::max, 9.0), yaml::field("enable", &Zone::enable));
constexpr auto kFields = yaml::fields(
    yaml::field("name", &Sample::name),
    yaml::group("basic", yaml::fields(yaml::field("count", &Sample::count), yaml::field("ratio", &Sample::ratio))),
    yaml::field("pins", &Sample::pins), yaml::numbered("zones", &Sample::zones, kZoneFields, yaml::Style::Block));

Sample parse(std::string_view text) {
  Sample sample;
  yaml::read(yaml::Document::parse(text).root(), sample, kFields);
  return sample;
}

TEST(Yaml, ARecordIsWrittenReadablyAndReadBackExactly) {
  const test::TempCell cell;
  const Sample sample{"arm", -4, 0.1F, {1, 2}, {{{1.0 / 3, true}, {1e-300, false}}}};
  ASSERT_TRUE(yaml::save("../config/a.yml", sample, kFields));
  EXPECT_EQ(cell.read("config/a.yml"), R"(---
name: "arm"
basic:
  count: -4
  ratio: 0.1
pins: [1, 2]
zones:
  - id: 1
    max: 0.3333333333333333
    enable: 1
  - id: 2
    max: 1e-300
    enable: 0
)");
  EXPECT_EQ(parse(cell.read("config/a.yml")), sample);
}

TEST(Yaml, NoTextCanBreakOutOfItsQuotes) {
  for (const std::string text :
       {"", "\"\ncount: 5", "a\\", "{'a':1,}", " 机器人 # \t\r\x01\x7f", "\u2028\u0085\ufeff"}) {
    EXPECT_EQ(parse("name: " + yaml::quote(text)).name, text);
  }
  EXPECT_EQ(parse("name: " + yaml::quote("caf\xe9 \xed\xa0\x80")).name, "caf\u00e9 \u00ed\u00a0\u0080");
}

TEST(Yaml, OddValuesAndIdsAreForgiven) {
  EXPECT_EQ(parse("basic: {count: 12.5}").count, 12);
  EXPECT_EQ(parse("basic: {count: many}").count, 0);
  EXPECT_EQ(parse("basic: {count: 99999999999999999999}").count, INT32_MAX);
  EXPECT_EQ(parse("basic: [1]\nname: {a: b}").name, "");

  const Sample sample = parse("zones: [{id: 2, max: 1}, {id: 3, max: 2}, {id: -2147483648}, {max: 3}]");
  EXPECT_EQ(sample.zones[0].max, 9.0);
  EXPECT_EQ(sample.zones[1].max, 1.0);
}

struct Limits {
  double pos_max = 2;
  double timeout = 5;
  std::int32_t port = 502;
  std::uint8_t mode = 1;
  std::array<double, 2> gains{7, 7};
};

constexpr auto kLimitFields =
    yaml::fields(yaml::field("pos_max", &Limits::pos_max, 2.0).within(-10, 10),
                 yaml::field("timeout", &Limits::timeout, 5.0).within(0, HUGE_VAL, yaml::kInfinite),
                 yaml::field("port", &Limits::port, 502).within(1, 65535), yaml::field("mode", &Limits::mode),
                 yaml::field("gains", &Limits::gains));

TEST(YamlValues, ThoseNotOfTheirKeyAreReportedAndKeepTheirDefault) {
  struct Case {
    std::string_view text;
    double pos_max;     ///< Read with a range of +-10 and a default of 2.
    double real;        ///< Read without a range, with a fallback of 7.
    std::int32_t port;  ///< Read with a range of 1 to 65535 and a default of 502.
    int messages;       ///< Of each of the three reads.
    int bent;           ///< Of those, read leniently rather than refused.
  };
  const double kHuge = 1e308;
  const Case kCases[] = {
      {"abc", 2, 7, 502, 3, 0},       {".nan", 2, 7, 502, 3, 0},   {"nan", 2, 7, 502, 3, 0},
      {".inf", 2, 7, 502, 3, 0},      {"-.inf", 2, 7, 502, 3, 0},  {"1e999", 2, 7, 502, 3, 0},
      {"70000", 2, 70000, 502, 2, 0}, {"12.5", 2, 12.5, 12, 2, 1}, {"3 mm", 3, 3, 3, 3, 3},
      {"1e308", 2, kHuge, 502, 2, 0}, {"-3", -3, -3, 502, 1, 0},   {"", 2, 7, 502, 3, 0},
      {"nanny", 2, 7, 502, 3, 0},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.text);
    test::LogWatcher log;
    const yaml::Document plain =
        yaml::Document::parse("pos_max: " + std::string(each.text) + "\nreal: " + std::string(each.text) +
                                  "\nport: " + std::string(each.text),
                              "../config/x.yml");
    Limits limits;
    yaml::read(plain.root(), limits, kLimitFields);
    EXPECT_EQ(limits.pos_max, each.pos_max);
    EXPECT_EQ(plain["real"].to_double(7), each.real);
    EXPECT_EQ(limits.port, each.port);
    EXPECT_EQ(log.count(201116) + log.count(201117) + log.count(201118) + log.count(201123), each.messages)
        << log.dump();
    EXPECT_EQ(log.count(201118), each.bent) << log.dump();
    EXPECT_EQ(plain.refused(), each.messages != 0);
  }
}

TEST(YamlValues, AMessageNamesTheFileTheKeyWithItsRecordAndTheValueOnce) {
  test::LogWatcher log;
  const yaml::Document document = yaml::Document::parse(
      "robot:\n  joints:\n  - {id: 1, pos_max: 1}\n  - {id: 5, pos_max: .nan}\n  gains: [1, abc]\n"
      "timeout: .inf\nport: 0\nmode: 300\n",
      "../config/motion.yml");
  const yaml::Node joint = document["robot"]["joints"].items()[1];
  EXPECT_EQ(joint["pos_max"].to_double(2), 2);
  EXPECT_EQ(joint["pos_max"].to_double(2), 2);
  EXPECT_EQ(log.count(201116), 1);
  EXPECT_EQ(log.text_of(201116),
            "File ../config/motion.yml: robot.joints[5].pos_max holds \".nan\", which is not a value for it; it is "
            "not used");
  EXPECT_TRUE(joint.refused());
  EXPECT_EQ(yaml::Document::parse("a: [{id: 1}, {id: x}]")["a"].items()[1]["id"].path(), "a[2].id");
  EXPECT_FALSE(document["robot"]["joints"].items()[0].refused());

  Limits limits;
  yaml::read(document["robot"], limits, kLimitFields);
  EXPECT_EQ(limits.gains, (std::array<double, 2>{1, 7}));
  EXPECT_THAT(log.text_of(201116), testing::HasSubstr("robot.gains[2] holds \"abc\""));

  yaml::read(document.root(), limits, kLimitFields);
  EXPECT_EQ(limits.timeout, HUGE_VAL);
  EXPECT_EQ(limits.port, 502);
  EXPECT_EQ(log.text_of(201117), "File ../config/motion.yml: port holds \"0\", outside 1 to 65535; it is not used");
  EXPECT_EQ(limits.mode, 255);
  EXPECT_THAT(log.text_of(201118), testing::HasSubstr("mode holds \"300\", which is not a value for it; it is read "
                                                      "as 255"));
  EXPECT_EQ(document.refusals(), 4U);
}

TEST(YamlValues, AFileFullOfThemNamesTheFirstFewAndCountsAll) {
  test::LogWatcher log;
  std::string text = "items:\n";
  for (int i = 0; i < 1000; ++i) text += "- {id: x, max: abc}\n";
  const yaml::Document document = yaml::Document::parse(text, "../config/x.yml");
  for (const yaml::Node item : document["items"].items()) item["max"].to_double();
  EXPECT_EQ(document.refusals(), 1000U);
  EXPECT_EQ(log.count(201116), 10);
  EXPECT_EQ(log.text_of(201119),
            "File ../config/x.yml holds further values that are not values for their keys, beyond "
            "the 10 named");
}

TEST(YamlValues, WhatTheWriterWritesReadsBackWithoutAWord) {
  test::LogWatcher log;
  const Limits limits{-9.5, HUGE_VAL, 65535, 0, {4.9e-324, -0.0}};
  yaml::Writer writer;
  kLimitFields.write(writer, limits);
  Limits read{};
  const yaml::Document document = yaml::Document::parse(writer.text(), "../config/x.yml");
  yaml::read(document.root(), read, kLimitFields);
  EXPECT_EQ(std::tuple(read.pos_max, read.timeout, read.port, read.mode, read.gains),
            std::tuple(limits.pos_max, limits.timeout, limits.port, limits.mode, limits.gains));
  EXPECT_FALSE(document.refused());
  EXPECT_EQ(log.dump(), "");
}

TEST(Yaml, AKeptRealHasItsFilesDecimalsWhereTheyHoldItAndEveryFigureItNeedsElsewhere) {
  struct Row {
    double value;
    int decimals;
    const char* text;
  };
  const Row rows[] = {
      {0.5, 6, "0.500000"},
      {-1.5, 6, "-1.500000"},
      {-0.0, 6, "-0.000000"},
      {1e-5, 9, "0.000010000"},
      {1e20, 6, "100000000000000000000.000000"},
      {0.1234567, 6, "0.1234567"},
      {2.0000005, 6, "2.0000005"},
      {1.2345678912e-05, 9, "1.2345678912e-05"},
      {5e-324, 6, "5e-324"},
      {0.12345678901234566, 3, "0.12345678901234566"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(real_text(row.value, row.decimals), row.text) << row.value;
    const yaml::Reading<double> read = yaml::read_real(row.text, 0, {});
    EXPECT_FALSE(read.verdict) << row.text;
    EXPECT_EQ(std::signbit(read.value), std::signbit(row.value)) << row.text;
    EXPECT_EQ(read.value, row.value) << row.text;
  }
  EXPECT_EQ(real_text(0.1F, 6), "0.100000");
  EXPECT_EQ(real_text(0.12345679F, 6), "0.12345679");
  // What a file written with its decimals alone holds still reads as it did.
  EXPECT_EQ(yaml::read_real("0.123457", 0, {}).value, 0.123457);
}

TEST(Yaml, ASetWhoseFileWouldGiveBackAnotherValueIsRefusedAndSaid) {
  const test::TempCell cell;
  test::LogWatcher log;
  Sample sample{"arm", 1, 0.25F, {}, {}};
  EXPECT_TRUE(yaml::record_reads_back("../config/a.yml", sample, kFields));
  EXPECT_EQ(log.errors(), "");
  // Bytes that are not UTF-8 would come back as other characters.
  sample.name = "\xFF\xFE";
  EXPECT_FALSE(yaml::record_reads_back("../config/a.yml", sample, kFields));
  EXPECT_THAT(log.text_of(201'145), testing::HasSubstr("would not read back as it is set"));
  EXPECT_FALSE(yaml::save("../config/a.yml", sample, kFields));
  EXPECT_FALSE(cell.exists("config/a.yml"));
}

TEST(YamlDocument, NestingBeyondTheBoundIsDamageAndCostsNoTime) {
  const auto nested = [](int depth) { return "a: " + std::string(depth, '[') + std::string(depth, ']') + "\n"; };
  EXPECT_TRUE(yaml::Document::parse(nested(yaml::Document::kMaxDepth - 1)));
  const yaml::Document deep = yaml::Document::parse(nested(yaml::Document::kMaxDepth));
  EXPECT_EQ(deep.status(), yaml::Document::Status::Malformed);
  EXPECT_EQ(deep.error(), "line 1: it is nested deeper than 64 levels");
  // Were the cost quadratic, this would not end within the test's time-out.
  EXPECT_FALSE(yaml::Document::parse(nested(2'000'000)));
  EXPECT_FALSE(yaml::Document::parse("a: " + std::string(2'000'000, '{')));
}

TEST(YamlDocument, AliasesReadAsBeforeAndARepeatedKeyIsRefusedThroughThem) {
  const yaml::Document document = yaml::Document::parse("a: &x {b: 1, b: 2}\nc: *x\nd: *y\n");
  EXPECT_FALSE(document);
  const yaml::Document aliased = yaml::Document::parse("a: &x {b: 1, e: 2}\nc: [*x]\n");
  EXPECT_EQ(aliased["c"].items()[0]["e"].to_int(), 2);
  const yaml::Document repeated = yaml::Document::parse("a: &x {b: 1, b: 2}\nc: [*x]\n");
  EXPECT_EQ(repeated["c"].items()[0]["b"].to_int(-1), -1);
  EXPECT_TRUE(repeated["a"].unused());
}

TEST(Yaml, ADamagedFileIsReportedAndKept) {
  const test::TempCell cell;
  test::LogWatcher log;
  EXPECT_EQ(yaml::load("../config/a.yml").status(), yaml::Document::Status::Missing);
  EXPECT_EQ(log.dump(), "");

  cell.write("config/a.yml", "count: 1\nname: [");
  EXPECT_EQ(yaml::load("../config/a.yml").status(), yaml::Document::Status::Malformed);
  EXPECT_THAT(log.errors(), testing::HasSubstr("../config/a.yml"));
  EXPECT_EQ(cell.read("config/a.yml.bad"), "count: 1\nname: [");

  for (const std::string_view cut : {"", "---\n# A comment cut sh", "word"}) {
    log.clear();
    cell.write("config/a.yml", cut);
    EXPECT_EQ(yaml::load("../config/a.yml").status(), yaml::Document::Status::Malformed);
    EXPECT_THAT(log.errors(), testing::HasSubstr("File ../config/a.yml is damaged (it holds no keys)"));
  }
}

TEST(YamlShape, AWrongShapeANullARepeatedOrAnUnknownKeyIsNamedByItsPathAndTheDefaultStands) {
  constexpr auto kClosed = yaml::fields(yaml::closed(kFields));
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  const Case kCases[] = {
      {"basic: [1, 2]", "201122 File ../config/x.yml: basic holds a list where a map belongs; it is not used"},
      {"basic: {count: {a: 1}}", "201122 File ../config/x.yml: basic.count holds a map where a value belongs"},
      {"pins: 5", "201122 File ../config/x.yml: pins holds a value where a list belongs"},
      {"pins: [1, [2]]", "201122 File ../config/x.yml: pins[2] holds a list where a value belongs"},
      {"zones: {id: 1}", "201122 File ../config/x.yml: zones holds a map where a list belongs"},
      {"zones:\n- 7\n- {id: 2, max: 1}", "201122 File ../config/x.yml: zones[1] holds a value where a map belongs"},
      {"basic: {count: }",
       "201123 File ../config/x.yml: basic.count holds nothing where a value belongs; it is not "
       "used"},
      {"basic: ~", "201123 File ../config/x.yml: basic holds nothing where a map belongs"},
      {"zones:\n- {id: 1, max: null}", "201123 File ../config/x.yml: zones[1].max holds nothing where a value"},
      {"basic: {count: 1, ratio: 1,\n  count: 2}",
       "201124 File ../config/x.yml: basic.count is written twice (lines 1 and 2); neither is used"},
      {"basic: {count: 5}\nbasic: {ratio: 1}", "201124 File ../config/x.yml: basic is written twice (lines 1 and 2)"},
      {"zones:\n- {id: 2, max: 1, max: 3}", "201124 File ../config/x.yml: zones[2].max is written twice"},
      {"Name: arm", "201125 File ../config/x.yml: Name is not one of its keys; it is not used"},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.text);
    test::LogWatcher log;
    const yaml::Document document = yaml::Document::parse(std::string(each.text) + "\n", "../config/x.yml");
    Sample sample;
    yaml::read(document.root(), sample, kClosed);
    EXPECT_THAT(log.errors(), testing::HasSubstr(each.message));
    EXPECT_EQ(log.count(201122) + log.count(201123) + log.count(201124) + log.count(201125), 1) << log.dump();
    EXPECT_TRUE(document.unused());
    EXPECT_TRUE(kClosed.unused(document.root()));
    // What was refused keeps its default; what stands beside it is read.
    EXPECT_EQ(sample.count, 0);
    EXPECT_EQ(sample.pins, (std::array<int, 2>{each.text == "pins: [1, [2]]" ? 1 : 0, 0}));
    EXPECT_EQ(sample.zones[0].max, 9.0);
    EXPECT_EQ(sample.zones[1].max, each.text.starts_with("zones:\n- 7") ? 1.0 : 9.0);
  }
}

TEST(YamlShape, AnEmptyTextAndAnIncidentalPartLeaveTheRecordSound) {
  test::LogWatcher log;
  constexpr auto kSound =
      yaml::fields(yaml::field("name", &Sample::name), yaml::incidental(yaml::field("pins", &Sample::pins)));
  const yaml::Document document = yaml::Document::parse("name:\npins: {a: 1}\n", "../config/x.yml");
  Sample sample{.name = "before"};
  yaml::read(document.root(), sample, kSound);
  EXPECT_EQ(sample.name, "");
  EXPECT_EQ(log.count(201122), 1);
  EXPECT_TRUE(document.unused());
  EXPECT_FALSE(kSound.unused(document.root()));
}

TEST(YamlShape, AFileOfNoneOfItsKeysIsAnotherFilesContentNamedAndKept) {
  const test::TempCell cell;
  const struct {
    std::string_view text;
    bool foreign;
  } kCases[] = {
      {"inputs: {count: 4}\noutputs: [1, 2]\n", true},
      {"name: arm\noutputs: [1, 2]\n", false},  // one key of its own: unknown ones beside it are passed over
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.text);
    cell.remove("config/x.yml.bad");
    cell.write("config/x.yml", each.text);
    test::LogWatcher log;
    const yaml::Document document = yaml::load("../config/x.yml");
    Sample sample{.count = 7};
    yaml::read_document(document, sample, kFields);
    EXPECT_EQ(yaml::keep_unless_whole(document), each.foreign);
    EXPECT_EQ(log.count(201142), each.foreign ? 1 : 0) << log.dump();
    EXPECT_EQ(cell.exists("config/x.yml.bad"), each.foreign);
    if (each.foreign) {
      EXPECT_EQ(log.text_of(201142),
                "File ../config/x.yml: none of its keys is one that this file holds; it is not used");
      EXPECT_EQ(cell.read("config/x.yml.bad"), each.text);
      // Read as empty: each member has its default, or stays as it was.
      EXPECT_EQ(sample.count, 7);
      EXPECT_EQ(sample.zones[0].max, 9.0);
      EXPECT_FALSE(document["inputs"]);
    } else {
      EXPECT_EQ(sample.name, "arm");
      EXPECT_EQ(log.dump(), "");
    }
  }
}

TEST(YamlShape, AFileDeclaresWhatItsTopHolds) {
  const auto error_of = [](std::string_view text, yaml::Kind top) {
    return yaml::Document::parse_file(text, "x", top).error();
  };
  EXPECT_EQ(error_of("- 1\n- 2\n", yaml::Kind::Map), "it holds a list where keys belong");
  EXPECT_EQ(error_of("a: 1\n", yaml::Kind::List), "it holds keys where a list belongs");
  EXPECT_EQ(error_of("- 1\n", yaml::Kind::List), "");
  EXPECT_EQ(error_of("a: 1\n", yaml::Kind::Map), "");
  EXPECT_EQ(error_of("7\n", yaml::Kind::List), "it holds no list");
}

TEST(YamlShape, ASecondDocumentBeforeOrAfterTheRealOneIsDamageNamedByTheLineWhereItBegins) {
  const test::TempCell cell;
  const struct {
    std::string_view text;
    std::string_view error;  ///< Empty: it is one document.
  } kCases[] = {
      {"J5: 0\n---\nJ1: 1\nJ5: 2\n", "line 2: a second document begins"},
      {"---\nJ1: 1\nJ5: 2\n...\n# The old zero.\n---\nJ5: 0\n", "line 6: a second document begins"},
      {"J1: 1\n...\nJ5: 0\n", "line 3: did not find expected <document start>"},
      {"J1: 1\n---\n", "line 2: a second document begins"},
      {"---\nJ1: 1\n...\n", ""},
      {"# Zeros.\n---\nJ1: 1\n", ""},
  };
  for (const auto& [text, error] : kCases) {
    SCOPED_TRACE(text);
    test::LogWatcher log;
    cell.write("config/a.yml", text);
    const yaml::Document document = yaml::load("../config/a.yml");
    EXPECT_EQ(document.error(), error);
    if (error.empty()) {
      EXPECT_EQ(document["J1"].to_int(), 1);
      EXPECT_EQ(log.dump(), "");
      continue;
    }
    EXPECT_FALSE(document);
    EXPECT_EQ(log.text_of(201003),
              "File ../config/a.yml is damaged (" + std::string(error) + "); it is kept with the ending .bad");
    EXPECT_EQ(cell.read("config/a.yml.bad"), text);
    cell.remove("config/a.yml.bad");
  }
}

TEST(YamlShape, AByteThatIsNotUtf8IsNamedByItsOwnLine) {
  for (const std::string_view text : {"a: 1\nb: 2\nc: \xff\n", "a: 1\r\nb: \"x\"\r\n# \xc3\x28\r\n",
                                      "a: 1\rb: 2\rc: \xff\r", "a: 1\nb: |\n  x\n  \xe2\x82\n"}) {
    SCOPED_TRACE(text);
    const yaml::Document document = yaml::Document::parse(text);
    EXPECT_EQ(document.status(), yaml::Document::Status::Malformed);
    EXPECT_THAT(document.error(), testing::StartsWith(text.ends_with("\x82\n") ? "line 4: " : "line 3: "));
  }
}

TEST(YamlValues, ATextIsNoNumberWhateverItSpells) {
  struct Case {
    std::string_view text;
    std::string_view shown;  ///< Empty: it is a number.
  };
  const Case kCases[] = {
      {"!!str -127.2345", "(!!str \"-127.2345\")"},
      {"!<tag:yaml.org,2002:str> 5", "(!!str \"5\")"},
      {"! 5", "(! \"5\")"},
      {"|\n  -127.2345\n", "(| \"-127.2345\")"},
      {"|-\n  -127.2345\n  5\n", "(| \"-127.2345 5\")"},
      {">\n  12\n", "(> \"12\")"},
      {"!!float -127", ""},
      {"!!int 12", ""},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.text);
    test::LogWatcher log;
    const yaml::Document document = yaml::Document::parse(
        "J5: " + std::string(each.text) + "\nJ6: " + std::string(each.text) + "\nname: " + std::string(each.text),
        "../config/motor_zero.conf");
    const double real = document["J5"].to_double(7);
    const std::int32_t integer = document["J6"].to_int(7);
    std::string name;
    yaml::read_value(document["name"], name);
    EXPECT_EQ(name, document["J5"].text()) << "a text field takes it as written";
    if (each.shown.empty()) {
      EXPECT_NE(real, 7);
      EXPECT_NE(integer, 7);
      EXPECT_EQ(log.dump(), "");
      continue;
    }
    EXPECT_EQ(std::tuple(real, integer), std::tuple(7.0, 7));
    EXPECT_EQ(log.count(201140), 2) << log.dump();
    EXPECT_THAT(log.errors(),
                testing::HasSubstr("201140 File ../config/motor_zero.conf: J5 holds a text where a number "
                                   "belongs " +
                                   std::string(each.shown) + "; it is not used"));
    EXPECT_TRUE(document.unused());
  }
}

TEST(YamlValues, ADocumentDemandedExactRefusesWhatWouldBeReadLeniently) {
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact);
    test::LogWatcher log;
    const yaml::Document document = yaml::Document::parse("a: {b: 12.5, c: 3}\nd: 1 mm\n", "../config/x.yml");
    if (exact) document.demand_exact();
    EXPECT_EQ(document["a"]["b"].to_int(7), exact ? 7 : 12);
    EXPECT_EQ(document["a"]["c"].to_int(7), 3);
    EXPECT_EQ(document["a"].unused(), exact);
    EXPECT_FALSE(document["a"]["c"].unused());
    EXPECT_EQ(document["d"].to_double(7), exact ? 7 : 1);
    EXPECT_EQ(document.unused(), exact);
    EXPECT_EQ(document.refusals(), 2U);
    EXPECT_EQ(log.count(exact ? 201116 : 201118), 2) << log.dump();
    if (exact) {
      EXPECT_EQ(log.text_of(201116),
                "File ../config/x.yml: d holds \"1 mm\", which is not a value for it; it is not used");
    }
  }
}

}  // namespace
}  // namespace tesmar
