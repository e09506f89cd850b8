// The number rules of the data file's words, one word at a time.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "io/StructureFileNumbers.h"

// ReadIntegerWord and ReadRealWord turn one word into a status and a value, and the value is 0
// whenever the status is not Read. Both take the leading number and ignore what follows it.
// IntegerWordCouldBecome and RealWordCouldBecomeAny answer a different question, about a word the
// end of the file may have cut: whether more characters could still turn it into an acceptable
// one. The tables hold the boundary words of these rules.
TEST(StructureFileNumbers, IntegerWords) {
    const struct {
        const char *word;
        WordNumber status;
        int16_t value;
    } cases[] = {
        {"0", WordNumber::Read, 0},
        {"187", WordNumber::Read, 187},
        {"-12", WordNumber::Read, -12},
        {"+7", WordNumber::Read, 7},
        {"187xyz", WordNumber::Read, 187},       // the leading number counts
        {"1.5", WordNumber::Read, 1},
        {"0x10", WordNumber::Read, 0},
        {"00000000000000000000260", WordNumber::Read, 260},
        {"32767", WordNumber::Read, 32767},
        {"-32768", WordNumber::Read, -32768},
        {"32768", WordNumber::OutOfRange, 0},
        {"-32769", WordNumber::OutOfRange, 0},
        {"99999999999999999999", WordNumber::OutOfRange, 0},
        {"abc", WordNumber::NotANumber, 0},
        {"nan", WordNumber::NotANumber, 0},
        {"+", WordNumber::NotANumber, 0},
        {"-", WordNumber::NotANumber, 0},
        {"", WordNumber::NotANumber, 0},
        {"--1", WordNumber::NotANumber, 0},
        {".5", WordNumber::NotANumber, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        // The conversion stops at the first character that does not fit, so "0x10" is the 0 before
        // the x and "1.5" is 1. The range is judged by value and not by length: 21 zeros before
        // 260 do no harm, while 32768 is one too many for 16 bits.
        const IntegerWord read = ReadIntegerWord(c.word);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.value, c.value);
    }
}

TEST(StructureFileNumbers, RealWords) {
    const struct {
        const char *word;
        WordNumber status;
        float value;
    } cases[] = {
        {"0.015625", WordNumber::Read, 0.015625f},
        {"-0.031250", WordNumber::Read, -0.03125f},
        {"12.500000", WordNumber::Read, 12.5f},
        {"3.5e0junk", WordNumber::Read, 3.5f},
        {"-.5", WordNumber::Read, -0.5f},
        {"1.", WordNumber::Read, 1.0f},
        {"+2", WordNumber::Read, 2.0f},
        {"2e", WordNumber::Read, 2.0f},           // an exponent needs digits
        {"2e+", WordNumber::Read, 2.0f},
        {"1E3", WordNumber::Read, 1000.0f},
        {"1e-999", WordNumber::Read, 0.0f},       // too small for a double: 0
        {"1e-50", WordNumber::Read, 0.0f},        // too small for a float: 0
        {"3.4e38", WordNumber::Read, 3.4e38f},
        {"1e39", WordNumber::OutOfRange, 0.0f},
        {"-1e39", WordNumber::OutOfRange, 0.0f},
        {"1e999999", WordNumber::OutOfRange, 0.0f},
        {"nan", WordNumber::NotDecimal, 0.0f},
        {"-INF", WordNumber::NotDecimal, 0.0f},
        {"Infinity", WordNumber::NotDecimal, 0.0f},
        {"0x1p3", WordNumber::NotDecimal, 0.0f},
        {"abc", WordNumber::NotANumber, 0.0f},
        {".", WordNumber::NotANumber, 0.0f},
        {"+", WordNumber::NotANumber, 0.0f},
        {"-e5", WordNumber::NotANumber, 0.0f},
        {"", WordNumber::NotANumber, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        // Too large and too small are treated differently: 1e39 is refused, 1e-50 becomes 0.
        // NotDecimal is for words that a C number parser would accept but the data file does not,
        // such as nan, Infinity and hexadecimal; here 0x1p3 is refused whole, where the integer
        // rule would have read its 0.
        const RealWord read = ReadRealWord(c.word);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.value, c.value);
    }
}

// From 2^24 to 2^25 floats are 2 apart, so 16777219 lies exactly between 16777218 and 16777220.
// The tie goes to the even significand, which is 16777220; cutting off would give 16777218.
TEST(StructureFileNumbers, RealsRoundToTheNearestFloatOnce) {
    // 16777217 lies between two floats: the decimal value is rounded, not truncated.
    EXPECT_EQ(ReadRealWord("16777219").value, 16777220.0f);
    EXPECT_EQ(ReadRealWord("0.1").value, 0.1f);
    // A thousand digits still read as their value.
    EXPECT_EQ(ReadRealWord("1." + std::string(1000, '0') + "1").value, 1.0f);
    // The digits alone are 1e-1001 and the exponent alone is 1e1001, both beyond a double, yet
    // together they make 1. The range can be judged only after the two are combined.
    EXPECT_EQ(ReadRealWord("0." + std::string(1000, '0') + "1e1001").value, 1.0f);
    // -0 equals 0 in a comparison, so the sign bit is looked at directly.
    EXPECT_TRUE(std::signbit(ReadRealWord("-0").value));
}

// The last word of a file cut short may be the start of a longer one.
TEST(StructureFileNumbers, WhatACutWordCouldHaveBeen) {
    const struct {
        const char *word;
        int16_t value;
        bool could;
    } integers[] = {
        {"2", 260, true},     {"26", 260, true},  {"260", 260, true}, {"27", 260, false}, {"2", 2, true},
        {"0", 7, true},       {"007", 70, true},  {"", -5, true},     {"-", -5, true},    {"-", 5, false},
        {"+", 5, true},       {"-1", -12, true},  {"1", -1, false},   {"2x", 260, false}, {"7", 3, false},
        {"3", 32767, true},   {"33", 32767, false},
    };
    for (const auto &c : integers) {
        SCOPED_TRACE(std::string(c.word) + " -> " + std::to_string(c.value));
        // "26" can grow into 260 and "27" cannot. Leading zeros do not count, so "007" can become
        // 0070, which is 70. A sign must come first: "1" cannot turn into -1. After the x of "2x"
        // further digits change nothing.
        EXPECT_EQ(IntegerWordCouldBecome(c.word, c.value), c.could);
    }
    const struct {
        const char *word;
        bool any, positive;
    } reals[] = {
        {"", true, true},      {"-", true, false},    {"+", true, true},    {".", true, true},
        {"0", true, true},     {"0.00", true, true},  {"-0.0", true, false}, {"1", false, false},
        {"0.01", false, false}, {"0e", false, false}, {"0..", false, false},
    };
    for (const auto &c : reals) {
        SCOPED_TRACE(c.word);
        // A word stays open while it holds no more than a sign, zeros and one point: "0.0" can
        // still go on to 0.03e2, which is 3. A digit other than 0, an e or a second point closes
        // it. With true as the second argument the result must be positive, so a minus closes it
        // as well.
        EXPECT_EQ(RealWordCouldBecomeAny(c.word, false), c.any);
        EXPECT_EQ(RealWordCouldBecomeAny(c.word, true), c.positive);
    }
}
