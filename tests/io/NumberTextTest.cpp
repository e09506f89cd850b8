// Floating-point text in both directions, the same in every locale and on every C library.
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/NumberText.h"

// ShortestFloat and FormatFixed turn numbers into text and ReadDecimal turns text back, reporting
// the value, how many characters it used and whether the value was out of range. The first test
// joins both directions by reading its expected text back to the same float; the tables after it
// are independent rows. The last test converts under a locale with a decimal comma and goes back
// to "C" before it compares, because the locale belongs to the whole process.
TEST(NumberText, ShortestFloatPicksTheFewestDigitsAndTheShorterNotation) {
    const struct {
        float value;
        const char *text;
    } cases[] = {
        {0.1f, "0.1"},
        {0.015625f, "0.015625"},
        {-12.5f, "-12.5"},
        {123456.0f, "123456"},
        {100000.0f, "1e+05"},            // shorter than 100000
        {0.001f, "0.001"},
        {0.0001f, "1e-04"},              // shorter than 0.0001
        {1e30f, "1e+30"},
        {123456792.0f, "123456792"},     // a whole number prints its exact digits
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.4e-45f, "1e-45"},
        {std::ldexp(1.0f, -96), "1.2621775e-29"},   // at a power of two the nearest 8 digits read back wrong
        {std::ldexp(1.0f, 87), "1.5474251e+26"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortestFloat(c.value), c.text);
        // Infinity and NaN are checked as text alone; a NaN would not even equal itself. For -0.0
        // the comparison of values cannot see the sign, so the text "-0" above is what proves it.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(static_cast<float>(ReadDecimal(c.text).value), c.value);
        }
    }
}

TEST(NumberText, FormatFixedAsPrintfInTheCLocale) {
    EXPECT_EQ(FormatFixed(0.015625, 6), "0.015625");
    EXPECT_EQ(FormatFixed(-0.03125, 6), "-0.031250");
    EXPECT_EQ(FormatFixed(2.675, 2), "2.67");   // the double just below 2.675
    EXPECT_EQ(FormatFixed(0.5, 0), "0");        // ties to even
    EXPECT_EQ(FormatFixed(-0.0, 3), "-0.000");
    // 1e300 has 301 digits before the point; the point and one decimal make 303.
    EXPECT_EQ(FormatFixed(1e300, 1).size(), 303u);   // longer than any small buffer
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "inf");
}

TEST(NumberText, ReadDecimalSaysHowMuchItReadAndWhenTheValueIsOutOfRange) {
    const struct {
        const char *text;
        double value;
        size_t length;
        bool outOfRange;
    } cases[] = {
        {"3.5e0junk", 3.5, 5, false}, {"-.5", -0.5, 3, false}, {"12,5", 12.0, 2, false},
        {"abc", 0.0, 0, false},       {"1e999", HUGE_VAL, 5, true}, {"-1e999", -HUGE_VAL, 6, true},
        {"1e-999", 0.0, 6, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const DecimalText read = ReadDecimal(c.text);
        // HUGE_VAL is infinity, which equals itself, so the overflowing rows need no special case.
        // Too small a value gives 0 and still sets outOfRange.
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.length, c.length);
        EXPECT_EQ(read.outOfRange, c.outOfRange);
    }
}

TEST(NumberText, ADecimalCommaLocaleChangesNothing) {
    const char *withDecimalComma = UseDecimalCommaLocale();
    if (!withDecimalComma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string fixed = FormatFixed(12.5, 3), shortest = ShortestFloat(0.015625f);
    const DecimalText read = ReadDecimal("12.5");
    // Another thread of the same process keeps its own locale state.
    std::string other;
    std::thread([&] { other = FormatFixed(-1.25, 2); }).join();
    // The other thread is joined by now, so the change cannot race with its formatting.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(fixed, "12.500") << withDecimalComma;
    EXPECT_EQ(shortest, "0.015625");
    EXPECT_EQ(read.value, 12.5);
    EXPECT_EQ(read.length, 4u);
    EXPECT_EQ(other, "-1.25");
}
