#include "controller/core/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "controller/core/format.h"
#include "controller/core/numbers.h"

namespace tesmar {
namespace {

TEST(Text, IsCutOnlyBetweenCharacters) {
  EXPECT_EQ(cut_text("ab机器", 4), "ab");
  EXPECT_EQ(cut_text("ab机器", 5), "ab机");
  EXPECT_EQ(cut_text("\x80\x80\x80\x80\x80\x80", 5).size(), 5U) << "bytes that are no UTF-8 are kept";

  FixedText<6> text("ab");
  EXPECT_FALSE(text.append("机器"));
  EXPECT_EQ(text, "ab机");
}

TEST(Text, AFieldWithoutTerminatorIsNotReadBeyond) {
  const char fields[] = "abcdefgh";
  EXPECT_EQ(field_text(std::span(fields, 4)), "abcd");
}

TEST(Format, FollowsPrintf) {
  EXPECT_EQ(format_text("%d %lld %05.1f %s 0x%04X %c 100%%", -3, std::int64_t{1} << 40, 2.55F, "axis", 0xBEEF, 'x'),
            "-3 1099511627776 002.5 axis 0xBEEF x 100%");
  EXPECT_EQ(format_text("%x %u %-4s|", -1, UINT64_MAX, "ab"), "ffffffff 18446744073709551615 ab  |");
  EXPECT_EQ(format_text<8>("%s!", "机器人"), "机器");
}

TEST(Format, ShowsAHugeRealAsANumberAndNotAsItsHundredsOfDigits) {
  EXPECT_EQ(format_text("J5: %s puts the joint at %.4f", "1e308", -1.2345e306),
            "J5: 1e308 puts the joint at -1.2345e+306");
  EXPECT_EQ(format_text("%f %.2f %f", 1e15, 999999999999999.0, -HUGE_VAL), "1e+15 999999999999999.00 -inf");
}

TEST(Format, SurvivesATextThatDoesNotMatchItsArguments) {
  EXPECT_EQ(format_text("%s %d %f", 7, "seven", 7), "7 seven 7.000000");
  EXPECT_EQ(format_text("%n %s %d %", "one"), "%n one %d %");
}

TEST(Numbers, SaturateWhereACastWouldBeUndefined) {
  EXPECT_EQ(saturate<std::int32_t>(NAN), 0);
  EXPECT_EQ(saturate<std::int32_t>(-2.9), -2);
  EXPECT_EQ(saturate<std::int32_t>(1e300), INT32_MAX);
  EXPECT_EQ(saturate<std::int64_t>(0x1p63), INT64_MAX);
  EXPECT_EQ(saturate<std::uint8_t>(-1), 0);
  EXPECT_FALSE(valid_range(INT32_MAX, INT32_MAX, 1000));
}

TEST(Numbers, AnEntryIsNamedFromOneByAPlainNumberInItsTable) {
  EXPECT_EQ(index_from_one(1, 16U), 0U);
  EXPECT_EQ(index_from_one(std::int64_t{16}, 16), 15U);
  for (const std::int64_t outside : {std::int64_t{0}, std::int64_t{17}, std::int64_t{INT32_MIN}, INT64_MIN}) {
    EXPECT_EQ(index_from_one(outside, 16), std::nullopt) << outside;
  }
  EXPECT_EQ(index_from_one("1", 16), 0U);
  EXPECT_EQ(index_from_one("16", 16), 15U);
  for (const std::string_view written :
       {"", "0", "17", "01", "+1", "-1", "-2147483648", "1.0", "1e1", " 1", "1 ", "99999999999999999999999"}) {
    EXPECT_EQ(index_from_one(written, 16), std::nullopt) << written;
  }
}

}  // namespace
}  // namespace tesmar
