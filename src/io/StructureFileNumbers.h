// The number rules of the data file's words: what a word reads as, or why it is refused.
#pragma once

#include <cstdint>
#include <string_view>

enum class WordNumber {
    Read,         // the word starts with a number; the value is that leading number
    NotANumber,   // the word does not start with a number; the value is 0
    NotDecimal,   // "nan", "inf" or a hexadecimal real, which the program never writes
    OutOfRange,   // beyond an int16 for an integer, beyond a float for a real
};

struct IntegerWord {
    WordNumber status = WordNumber::Read;
    int16_t value = 0;
};

struct RealWord {
    WordNumber status = WordNumber::Read;
    float value = 0.0f;
};

// The leading integer as atoi reads it: an optional sign, then digits ("187xyz" is 187).
IntegerWord ReadIntegerWord(std::string_view word);

// The leading decimal real: sign, digits, point, digits, exponent ("3.5e0junk" is 3.5).
// A value too small for a float reads as 0.
RealWord ReadRealWord(std::string_view word);

// Whether more characters after `word` could make it read as `value`: "2" could become
// 260, "-" any negative number, "0" any number ("07" reads as 7).
bool IntegerWordCouldBecome(std::string_view word, int16_t value);

// Whether more characters after `word` could make it read as any real (with `positive`, any
// real above 0): it holds no digit but zeros, and no exponent yet ("", "-", "0.0").
bool RealWordCouldBecomeAny(std::string_view word, bool positive);
