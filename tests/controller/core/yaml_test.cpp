#include <gmock/gmock.h>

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

TEST(Yaml, ADamagedFileIsReportedAndKept) {
  const test::TempCell cell;
  test::LogWatcher log;
  EXPECT_EQ(yaml::load("../config/a.yml").status(), yaml::Document::Status::Missing);
  EXPECT_EQ(log.dump(), "");

  cell.write("config/a.yml", "count: 1\nname: [");
  EXPECT_EQ(yaml::load("../config/a.yml").status(), yaml::Document::Status::Malformed);
  EXPECT_THAT(log.errors(), testing::HasSubstr("../config/a.yml"));
  EXPECT_EQ(cell.read("config/a.yml.bad"), "count: 1\nname: [");
}

}  // namespace
}  // namespace tesmar
