// The number rules of the data file's words, as pure functions of one word.
#include "io/StructureFileNumbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "io/NumberText.h"

namespace {

// Reads the number at the front of one word as an int16 or a float, and tells whether a word that
// was cut short could still grow into a wanted value. The two readers take off a sign, take in the
// leading number and return a status beside the value, which stays 0 unless the status is Read.
// The two CouldBecome functions work on the characters alone and serve to tell a cut-off word from
// a wrong one. No state is kept between calls.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Lower-cases text but not prefix, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The length of the longest prefix of `text` that is an unsigned decimal number: digits,
// an optional point and digits (at least one digit in all), then an optional exponent.
size_t DecimalLength(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const size_t leadingDigits = end;
    if (end < text.size() && text[end] == '.') {
        size_t after = end + 1;
        while (after < text.size() && IsDigit(text[after])) ++after;
        // A point needs a digit on at least one side: "5." and ".5" are numbers, "." alone gives
        // 0.
        if (leadingDigits + (after - end - 1) == 0) return 0;
        end = after;
    }
    if (end == 0) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t after = end + 1;
        if (after < text.size() && (text[after] == '+' || text[after] == '-')) ++after;
        const size_t exponentDigits = after;
        while (after < text.size() && IsDigit(text[after])) ++after;
        // An exponent counts only if it has digits: "3e+" has length 1, "3.5e0junk" has length 5.
        if (after > exponentDigits) end = after;
    }
    return end;
}

}  // namespace

IntegerWord ReadIntegerWord(std::string_view word) {
    bool negative = false;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        negative = word[0] == '-';
        word.remove_prefix(1);
    }
    if (word.empty() || !IsDigit(word[0])) return {WordNumber::NotANumber, 0};
    long value = 0;
    for (char c : word) {
        if (!IsDigit(c)) break;
        value = value * 10 + (c - '0');
        // 32768 passes here because "-32768" is valid; without the minus the range test below
        // refuses it. Stopping at the first larger value also keeps a long run of digits from
        // overflowing.
        if (value > 32768) return {WordNumber::OutOfRange, 0};
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        return {WordNumber::OutOfRange, 0};
    }
    return {WordNumber::Read, static_cast<int16_t>(value)};
}

RealWord ReadRealWord(std::string_view word) {
    std::string_view unsigned_ = word;
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) unsigned_.remove_prefix(1);
    // Tested before the digits are measured, because "0x1F" would otherwise read as 0.
    if (StartsWithNoCase(unsigned_, "inf") || StartsWithNoCase(unsigned_, "nan") || StartsWithNoCase(unsigned_, "0x")) {
        return {WordNumber::NotDecimal, 0.0f};
    }
    const std::string_view number = unsigned_.substr(0, DecimalLength(unsigned_));
    if (number.empty()) return {WordNumber::NotANumber, 0.0f};
    // Beyond a double: too small reads as 0, too large comes out infinite and is refused.
    const double value = ReadDecimal(number).value;
    const float real = static_cast<float>(negative ? -value : value);
    // 1e39 fits a double but becomes infinite as a float, so it ends here as OutOfRange.
    if (!std::isfinite(real)) return {WordNumber::OutOfRange, 0.0f};
    return {WordNumber::Read, real};
}

bool IntegerWordCouldBecome(std::string_view word, int16_t value) {
    const bool negative = !word.empty() && word[0] == '-';
    const bool anySign = word.empty();
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
    for (char c : word) {
        if (!IsDigit(c)) return false;   // the number has ended: more characters change nothing
    }
    if (!anySign && (negative ? value > 0 : value < 0)) return false;
    // Leading zeros do not change the value: "07" leaves "7", and "00" leaves nothing, which is
    // the start of any magnitude.
    word.remove_prefix(std::min(word.find_first_not_of('0'), word.size()));
    // Widened before the sign is turned, since 32768 does not fit an int16.
    const std::string magnitude = std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
    return magnitude.compare(0, word.size(), word) == 0 && magnitude.size() >= word.size();
}

bool RealWordCouldBecomeAny(std::string_view word, bool positive) {
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
    // No characters added after a minus can make the number positive.
    if (positive && negative) return false;
    const size_t point = word.find('.');
    if (point != std::string_view::npos && word.find('.', point + 1) != std::string_view::npos) return false;
    return word.find_first_not_of("0.") == std::string_view::npos;
}
