// Floating-point text through snprintf and strtod under a "C" locale of this thread's own.
#include "io/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Switches this thread to the "C" locale while it lives, so the user's decimal comma
// never reaches a file; other threads keep theirs.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    static locale_t CLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

// printf with the "C" locale into a string of the needed length.
template <typename... Values> std::string Printed(const char *format, Values... values) {
    const CLocaleScope c;
    char small[64];
    const int length = std::snprintf(small, sizeof small, format, values...);
    if (length < 0) return std::string();
    if (static_cast<size_t>(length) < sizeof small) return std::string(small, static_cast<size_t>(length));
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(static_cast<size_t>(length));
    return text;
}

float ReadFloat(const std::string &text) {
    const CLocaleScope c;
    return std::strtof(text.c_str(), nullptr);
}

// The decimal digits and exponent of "%.*e" text: "1.25e+02" gives "125" and 2.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits SplitScientific(const std::string &scientific) {
    Digits split;
    const size_t e = scientific.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.') split.digits += scientific[i];
    }
    split.exponent = std::atoi(scientific.c_str() + e + 1);
    return split;
}

std::string Scientific(const Digits &d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

// Fixed notation of the digits; a whole number prints every digit of its exact value.
std::string Fixed(const Digits &d, float value) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 >= count) return Printed("%.0f", static_cast<double>(value));
    return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." + d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

// The fewest significant digits that read back as `value` (positive, finite, not 0), the
// one nearest to it when more than one candidate of that length reads back.
Digits ShortestDigits(float value) {
    for (int precision = 1; precision < 9; ++precision) {
        const std::string nearest = Printed("%.*e", precision - 1, static_cast<double>(value));
        if (ReadFloat(nearest) == value) return SplitScientific(nearest);
        // Just below a power of two the float's neighbours are closer below than above, so
        // the next candidate up can read back where the nearest one does not.
        Digits split = SplitScientific(nearest);
        const double step = std::pow(10.0, split.exponent - (precision - 1));
        const double nearestValue = std::strtod(nearest.c_str(), nullptr);
        for (const double candidate : {nearestValue + step, nearestValue - step}) {
            const std::string text = Printed("%.*e", precision - 1, candidate);
            if (ReadFloat(text) == value) return SplitScientific(text);
        }
    }
    return SplitScientific(Printed("%.8e", static_cast<double>(value)));
}

}  // namespace

std::string FormatFixed(double value, int decimals) { return Printed("%.*f", decimals, value); }

std::string ShortestFloat(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const Digits digits = ShortestDigits(std::fabs(value));
    const std::string fixed = Fixed(digits, std::fabs(value)), scientific = Scientific(digits);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

DecimalText ReadDecimal(std::string_view text) {
    const std::string terminated(text);
    const CLocaleScope c;
    char *end = nullptr;
    errno = 0;
    DecimalText read;
    read.value = std::strtod(terminated.c_str(), &end);
    read.outOfRange = errno == ERANGE;
    read.length = static_cast<size_t>(end - terminated.c_str());
    return read;
}
