#include "common/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/record_line.h"
#include "common/text/fit_number.h"
#include "common/text/number_reading.h"

namespace common {
namespace {

struct RealCase {
  float value;
  const char* text;
};

TEST(NumberText, SingleRealsTakeSevenDigitsInFixedOrExponentForm) {
  const RealCase cases[] = {
      {12, " 12"},
      {10.5f, " 10.5"},
      {1200, " 1200"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {0.0012345f, " .0012345"},
      {0.00012345f, " 1.2345E-04"},
      {0.0000001f, " .0000001"},
      {0.00000001f, " 1E-08"},
      {1234567, " 1234567"},
      {12345678, " 1.234568E+07"},
      {12345675, " 1.234568E+07"},
      {10000000, " 1E+07"},
      {0, " 0"},
      {-0.0f, " 0"},
      {2.1e11f, " 2.1E+11"},
      {-1.5e-30f, "-1.5E-30"},
      {1e38f, " 1E+38"},
      {9999999.5f, " 1E+07"},
      {0.1f, " .1"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {100, " 100"},
      {7850, " 7850"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, RoundsTheExactSingleValueHalfUp) {
  EXPECT_EQ(number_text(1.2345675f), " 1.234568");  // exact value 1.23456752300262451171875
  EXPECT_EQ(number_text(1.2345665f), " 1.234566");  // exact value 1.2345664501190185546875
  EXPECT_EQ(number_text(8.5f), " 8.5");
  // An exact tie: the dropped 5 rounds up, where printf's ties-to-even would keep the 8.
  EXPECT_EQ(number_text(12345685.0f), " 1.234569E+07");
  EXPECT_EQ(number_text(0.125f), " .125");
}

TEST(NumberText, WholeNumbersHaveASignPosition) {
  EXPECT_EQ(number_text(5), " 5");
  EXPECT_EQ(number_text(-5), "-5");
  EXPECT_EQ(number_text(0), " 0");
  EXPECT_EQ(number_text(128), " 128");
  EXPECT_EQ(number_text(-32768), "-32768");
}

TEST(PlainPrint, HasATrailingBlank) {
  EXPECT_EQ(plain_print(12), " 12 ");
  EXPECT_EQ(plain_print(0), " 0 ");
  EXPECT_EQ(plain_print(-3), "-3 ");
}

TEST(PicturePrint, FillsEachRunRightJustified) {
  EXPECT_EQ(picture_print("###", {7}), "  7");
  EXPECT_EQ(picture_print("###", {128}), "128");
  EXPECT_EQ(picture_print("###", {1234}), "%1234");
  EXPECT_EQ(picture_print("##", {-5}), "-5");
  EXPECT_EQ(picture_print("Record ### - Member NOT Valid!", {12}),
            "Record  12 - Member NOT Valid!");
  EXPECT_EQ(picture_print("Checking record    out of ## PROP Records", {3}),
            "Checking record    out of  3 PROP Records");
  EXPECT_EQ(picture_print("out of ### LOAD node Records, Load Case #", {17, 2}),
            "out of  17 LOAD node Records, Load Case 2");
}

struct ReadCase {
  const char* text;
  double value;
};

TEST(NumberReading, SkipsBlanksEverywhereAndStopsWhereTheNumberEnds) {
  const ReadCase cases[] = {
      {"  12", 12},
      {"1 2", 12},
      {"7A", 7},
      {"   ", 0},
      {"", 0},
      {"-.5E1", -5},
      {"1D2", 100},
      {"1d2", 100},
      {"+3", 3},
      {"1.5.5", 1.5},
      {"&H1F", 31},
      {"&O17", 15},
      {"1E", 1},
      {"-", 0},
      {".", 0},
      {"1\t2", 12},
      {"  -  4 .5", -4.5},
      {"abc", 0},
      {"2.1E+11", 2.1e11},
      {"1e-3", 0.001},
      {"1,5", 1},
  };
  for (const ReadCase& c : cases) EXPECT_DOUBLE_EQ(read_number(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(read_number("1E999")));
  EXPECT_EQ(read_number("1E-999"), 0);
}

TEST(NumberReading, RoundsHalvesToEven) {
  EXPECT_EQ(round_half_even(2.5), 2);
  EXPECT_EQ(round_half_even(3.5), 4);
  EXPECT_EQ(round_half_even(-2.5), -2);
  EXPECT_EQ(round_half_even(2.4), 2);
  EXPECT_EQ(round_half_even(-0.6), -1);
}

TEST(NumberReading, TellsALoneNumberFromOtherText) {
  EXPECT_TRUE(is_lone_number("  12"));
  EXPECT_TRUE(is_lone_number("-.5 "));
  EXPECT_TRUE(is_lone_number("1.5E+07"));
  EXPECT_FALSE(is_lone_number("1 0"));
  EXPECT_FALSE(is_lone_number("7A"));
  EXPECT_FALSE(is_lone_number("   "));
  EXPECT_FALSE(is_lone_number("."));
}

struct FieldPutCase {
  std::string value;
  int width;
  bool numeric;
  std::string field;
};

TEST(FieldPut, JustifiesNumbersRightAndTextsLeft) {
  const FieldPutCase cases[] = {
      {number_text(128), 3, true, "128"},      {number_text(7), 3, true, "  7"},
      {number_text(-5), 3, true, " -5"},       {number_text(10.5f), 8, true, "    10.5"},
      {number_text(0), 8, true, "       0"},   {"  BEAM", 9, false, "BEAM     "},
      {"TWELVELETTER", 9, false, "TWELVELET"}, {"12   ", 4, true, "  12"},
  };
  for (const FieldPutCase& c : cases) {
    RecordLine line = blank_line();
    field_put(line, c.value, 10, c.width, c.numeric);
    EXPECT_EQ(field_get(line, 10, c.width), c.field) << c.value;
    EXPECT_EQ(line[8], ' ');
    EXPECT_EQ(line[static_cast<std::size_t>(9 + c.width)], ' ');
  }
}

TEST(FieldPut, WritesNothingPastColumnEighty) {
  RecordLine line = blank_line();
  field_put(line, "ABCDEF", 78, 6, false);
  EXPECT_EQ(std::string(line_text(line).substr(77)), "ABC");
  field_put(line, "12345", 77, 6, true);  // " 12345" from column 77
  EXPECT_EQ(std::string(line_text(line).substr(75)), "  123");
}

struct FitCase {
  double value;
  int width;
  const char* text;
  bool changed;
};

TEST(FitNumber, KeepsTheValueInTheMostExactTextThatFits) {
  const FitCase cases[] = {
      {10.5, 8, " 10.5", false},
      {123456.7, 8, " 123456.7", false},  // fits: field put drops the sign blank
      {12345678, 8, "12345678", false},   // all eight digits fit, no exponent needed
      {12345678, 7, " 1.2E+07", true},
      {2.1e11, 8, " 2.1E+11", false},
      {1.23456789e11, 8, " 1.23E+11", true},
      {1.5e-10, 7, " 1.5E-10", false},
      {-12345.67, 8, "-12345.7", true},
      {123.456, 6, " 123.46", true},
      {1e10, 6, " 1E+10", false},
      {1e10, 3, "999", true},
      {1e-10, 3, "0", true},
      {-1e10, 4, "-999", true},
      {1e39, 10, " 3.4028E+38", true},
      {8.35696e-05, 10, "8.35696E-5", false},  // kept whole in the shortest exponent form
      {8.356966e-05, 10, " 8.357E-05", true},  // its own number text, so it files back alike
      {1.2e-5, 6, "1.2E-5", false},
      {-1.5e9, 6, "-1.5E9", false},
      {2.9716113e15, 10, "29716114E8", false},  // 2971611367997440 to eight digits
      {-1.25e-30, 6, "-1E-30", true},           // no form of its three digits fits
  };
  for (const FitCase& c : cases) {
    FittedNumber fitted = fit_real(c.value, c.width);
    EXPECT_EQ(fitted.text, c.text) << c.value << " in " << c.width;
    EXPECT_EQ(fitted.changed, c.changed) << c.value << " in " << c.width;
  }
}

TEST(FitNumber, ClampsWholeNumbersToTheirWidth) {
  EXPECT_EQ(fit_whole(128, 3).text, "128");
  EXPECT_FALSE(fit_whole(128, 3).changed);
  EXPECT_EQ(fit_whole(2.5, 3).text, "2");
  EXPECT_EQ(fit_whole(-99, 3).text, "-99");
  EXPECT_EQ(fit_whole(1234, 3).text, "999");
  EXPECT_TRUE(fit_whole(1234, 3).changed);
  EXPECT_EQ(fit_whole(-5, 1).text, "0");
  EXPECT_TRUE(fit_whole(-5, 1).changed);
  EXPECT_EQ(fit_whole(40000, 3).text, "999");
}

TEST(FitNumber, AKeyThatDoesNotFitBecomesZeroNeverTheNearestNumber) {
  struct Case {
    double value;
    std::string text;
    bool changed;
  };
  const Case cases[] = {{999, "999", false}, {-99, "-99", false}, {7.5, "8", false},
                        {1000, "0", true},   {999.5, "0", true},  {-100, "0", true},
                        {1e30, "0", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(fit_key(c.value, 3).text, c.text) << c.value;
    EXPECT_EQ(fit_key(c.value, 3).changed, c.changed) << c.value;
  }
}

}  // namespace
}  // namespace common
