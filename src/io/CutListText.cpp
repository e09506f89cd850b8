// Writing the cut list and reading the lengths of its options.
#include "io/CutListText.h"

#include <cctype>
#include <cmath>

#include "io/SectionName.h"
#include "io/TextFormat.h"
#include "model/Materials.h"

namespace {

// Turns a finished CutList into a printed text or a CSV, and reads lengths such as "36in" into the
// unit a cut list works in. Both writers walk the sections and their pieces; the text also lists
// the sticks, whose entries are indices into the section's pieces. Lengths arrive already in
// cuts.unit and are only formatted here. ParseCutLength goes the other way through ParseQuantity
// and ParseNumber, which refuse text they cannot read to its end.
constexpr double MillimetresPerInch = 25.4;
constexpr size_t TextWidth = 78;   // characters a line holds before it wraps
// Four entries of 18 characters and the lead of 3 make 75, which stays within TextWidth.
constexpr int PiecesPerLine = 4;

// "1.5000" -> "1.5", "2.00" -> "2".
std::string TrimmedDecimal(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Without a decimal point the zeros at the end count: "100" would otherwise be cut to "1".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // When all decimals were zeros the point is left over, as in "2.".
    if (text.back() == '.') text.pop_back();
    return text;
}

// Copy 0 marks a member that is not doubled and gives "7"; copies 1 and 2 of a doubled member give
// "7a" and "7b".
std::string PieceName(const CutPiece &piece) {
    const std::string number = std::to_string(piece.member);
    return piece.copy == 0 ? number : number + (piece.copy == 1 ? "a" : "b");
}

std::string Plural(size_t count, const std::string &one, const std::string &many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The words joined by ", ", wrapped to the text width with the lead's width as indent.
void AppendWrapped(std::string &text, const std::string &lead, const std::vector<std::string> &words) {
    std::string line = lead;
    bool first = true;
    for (const std::string &word : words) {
        const std::string next = first ? word : ", " + word;
        // The extra 1 is for the comma that ends a line when it wraps. A line of 73 characters
        // with ", 12b" to add would need 79, so it wraps. The first word always stays beside the
        // lead, however long it is.
        if (!first && line.size() + next.size() + 1 > TextWidth) {
            AppendLine(text, line + ",");
            // The new line starts with the word alone, as its comma has already ended the line
            // before.
            line = std::string(lead.size(), ' ') + word;
        } else {
            line += next;
        }
        first = false;
    }
    AppendLine(text, line);
}

std::optional<double> ParseNumber(std::string_view text) {
    // Plain decimal text only: no sign, no white space, no hexadecimal.
    if (text.empty() || text.front() == '-' || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos) {
        return std::nullopt;
    }
    const DecimalText read = ReadDecimal(text);
    // Text after the number makes the length differ, so "1.5x" is refused and not read as 1.5.
    if (read.outOfRange || read.length != text.size()) return std::nullopt;
    return read.value;
}

// "12", "1.5", "1/32", "1-1/2".
std::optional<double> ParseQuantity(std::string_view text) {
    const size_t slash = text.find('/');
    // Without a slash the text must be a plain number; a dash has a meaning only in front of a
    // fraction.
    if (slash == std::string_view::npos) return ParseNumber(text);
    double whole = 0;
    std::string_view fraction = text;
    // Only a dash before the slash parts the whole number from the fraction: "1-1/2" gives whole 1
    // and "1/2", together 1.5. In "1/-2" the dash stays in the denominator, which ParseNumber then
    // refuses for its sign.
    if (const size_t dash = text.find('-'); dash != std::string_view::npos && dash < slash) {
        const auto wholePart = ParseNumber(text.substr(0, dash));
        if (!wholePart) return std::nullopt;
        whole = *wholePart;
        fraction = text.substr(dash + 1);
    }
    // Searched again because the fraction may start later than the text, which would make the
    // first position wrong. There is always a slash to find here.
    const size_t bar = fraction.find('/');
    const auto numerator = ParseNumber(fraction.substr(0, bar));
    const auto denominator = ParseNumber(fraction.substr(bar + 1));
    if (!numerator || !denominator || *denominator == 0) return std::nullopt;
    return whole + *numerator / *denominator;
}

}  // namespace

// Round figures in each unit and not conversions of one another: 36 in would be 914.4 mm.
double DefaultStockLength(CutUnit unit) { return unit == CutUnit::Inch ? 36.0 : 914.0; }
double DefaultKerf(CutUnit unit) { return unit == CutUnit::Inch ? 1.0 / 32 : 1.0; }

const char *CutUnitName(CutUnit unit) { return unit == CutUnit::Inch ? "in" : "mm"; }

// Millimetres are written as a decimal with at most two places. Inches become a whole number and a
// reduced fraction when the length is a multiple of 1/64, and otherwise a decimal with at most
// three places.
std::string FormatCutLength(double length, CutUnit unit) {
    if (unit == CutUnit::Millimetre) return TrimmedDecimal(length, 2);
    // 12.375 in is 792 sixty-fourths: 12 whole inches and 24/64, which the loop halves to 3/8,
    // giving "12 3/8".
    const double sixtyFourths = length * 64;
    const double whole64 = std::round(sixtyFourths);
    // The tolerance forgives floating-point error, while a third of an inch (21.33 sixty-fourths)
    // goes to "0.333". The upper limit keeps the conversion to long long in range.
    if (std::fabs(sixtyFourths - whole64) > 1e-6 || whole64 > 1e15) return TrimmedDecimal(length, 3);
    const long long n = static_cast<long long>(whole64);
    long long numerator = n % 64, denominator = 64;
    // The denominator is a power of two, so 2 is the only factor the two can share, and halving
    // until the numerator is odd reduces the fraction fully. Zero has to be excluded, as it stays
    // even for ever.
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    const std::string whole = std::to_string(n / 64);
    if (numerator == 0) return whole;
    const std::string fraction = std::to_string(numerator) + "/" + std::to_string(denominator);
    // Below one inch the whole part is left out: "1/32" and not "0 1/32".
    return n < 64 ? fraction : whole + " " + fraction;
}

// The unit at the end of the text is required, and the result is converted to `unit`, whichever
// one was written. Zero is accepted. On failure the result is empty and `reason`, which may be
// null, receives a message; on success `reason` is left alone.
std::optional<double> ParseCutLength(const std::string &text, CutUnit unit, std::string *reason) {
    struct UnitWord {
        const char *word;
        double millimetres;
    };
    // No word here is the ending of another, so at most one can match and their order does not
    // matter.
    static constexpr UnitWord Units[] = {{"mm", 1.0}, {"cm", 10.0}, {"in", MillimetresPerInch}, {"\"", MillimetresPerInch}};
    for (const UnitWord &u : Units) {
        const std::string word = u.word;
        // Text no longer than the unit word has no number in it; the size test also keeps the
        // subtraction after it from wrapping below zero.
        if (text.size() <= word.size() || text.compare(text.size() - word.size(), word.size(), word) != 0) continue;
        std::string_view number(text.data(), text.size() - word.size());
        while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
        const std::optional<double> quantity = ParseQuantity(number);
        // Leaves the loop for the general message below. The finite test catches a quotient that
        // overflows.
        if (!quantity || !std::isfinite(*quantity)) break;
        const double millimetres = *quantity * u.millimetres;
        if (millimetres > 1e6) {
            if (reason) *reason = "\"" + text + "\" is longer than a kilometre";
            return std::nullopt;
        }
        // "1-1/2in" is 38.1 mm on the way, and is returned as 38.1 or as about 1.5.
        return unit == CutUnit::Millimetre ? millimetres : millimetres / MillimetresPerInch;
    }
    if (reason) *reason = "\"" + text + "\" is not a length with its unit (36in, 1/32in, 914mm, 91.4cm)";
    return std::nullopt;
}

std::string CutListText(const Model &model, const CutList &cuts, const std::string &filePath) {
    const CutUnit unit = cuts.unit;
    const std::string unitName = CutUnitName(unit);
    // The section totals follow the model's unit setting, while piece and stick lengths follow
    // cuts.unit, so one list can show both systems.
    const bool english = model.settings.EnglishUnits == 1;
    std::string text;
    AppendLine(text, "Gantrywork - Cut List");
    AppendBlankLine(text);
    AppendLine(text, "File Path  - " + filePath);
    AppendBlankLine(text);
    AppendLine(text, "Stock sticks " + FormatCutLength(cuts.stockLength, unit) + " " + unitName + " long, " +
                         FormatCutLength(cuts.kerf, unit) + " " + unitName + " kerf between cuts.");
    AppendLine(text, std::string("Cut lengths between joint centres, to the nearest ") +
                         (unit == CutUnit::Inch ? "1/16 in." : "1 mm."));
    AppendLine(text, "A doubled member is two pieces, a and b.");
    if (cuts.sections.empty()) {
        AppendBlankLine(text);
        AppendLine(text, "No members: nothing to cut.");
    }
    std::vector<std::string> toBuy;
    size_t stickCount = 0;
    for (const SectionCuts &section : cuts.sections) {
        // Legend numbers start at 1, the catalogue and SectionLength at 0.
        const MaterialSpec &spec = MaterialCatalogue()[static_cast<size_t>(section.legendNumber - 1)];
        const std::string description = SectionDescription(spec.name);
        // The bill of materials' total, in its unit: inches, or centimetres in SI.
        const float total = model.SectionLength[static_cast<size_t>(section.legendNumber - 1)] * (english ? 1.0f : 2.5f);
        AppendBlankLine(text);
        AppendLine(text, description + " (" + spec.name + "): " + Plural(section.pieces.size(), "piece", "pieces") +
                              " totalling " + FormatFixed(total, 2) + (english ? " in" : " cm") + ", " +
                              Plural(section.sticks.size(), "stick", "sticks"));
        AppendLine(text, "  Pieces, member: cut length (" + unitName + ")");
        for (size_t i = 0; i < section.pieces.size(); i += PiecesPerLine) {
            std::string line = "   ";
            for (size_t k = i; k < std::min(section.pieces.size(), i + PiecesPerLine); ++k) {
                const CutPiece &piece = section.pieces[k];
                std::string entry = RightAligned(PieceName(piece), 5) + ": " + FormatCutLength(piece.length, unit);
                // The star marks a piece that is on no stick; its meaning is printed after the
                // section's sticks.
                if (piece.stick < 0) entry += " *";
                // Pads each entry to 18 characters so that the columns line up; a longer one still
                // gets one blank to part it from the next.
                line += entry + std::string(entry.size() < 18 ? 18 - entry.size() : 1, ' ');
            }
            while (line.back() == ' ') line.pop_back();
            AppendLine(text, line);
        }
        for (size_t s = 0; s < section.sticks.size(); ++s) {
            const StockStick &stick = section.sticks[s];
            std::vector<std::string> names;
            // stick.pieces holds positions in section.pieces and not member numbers.
            for (int p : stick.pieces) names.push_back(PieceName(section.pieces[static_cast<size_t>(p)]));
            // Held at zero so that a used length above the stock length does not print as a
            // negative remainder.
            const double left = std::max(0.0, cuts.stockLength - stick.used);
            AppendWrapped(text, "  Stick " + std::to_string(s + 1) + " (" + FormatCutLength(left, unit) + " " + unitName + " left): ",
                          names);
        }
        if (section.tooLong > 0) {
            AppendLine(text, "  * longer than a stock stick: " + Plural(static_cast<size_t>(section.tooLong), "piece", "pieces") +
                                 " on no stick, to be joined or bought longer");
        }
        stickCount += section.sticks.size();
        // Gathered over all sections for the closing line, which reads like "To buy: 5 sticks: 3
        // ..., 2 ...".
        toBuy.push_back(std::to_string(section.sticks.size()) + " " + spec.name);
    }
    if (!cuts.sections.empty()) {
        AppendBlankLine(text);
        AppendWrapped(text, "To buy: " + Plural(stickCount, "stick", "sticks") + ": ", toBuy);
    }
    return text;
}

// Writes a line for each piece, so a doubled member has two lines with the same member number.
// Lengths are decimals here even in inches, unlike the fractions of the text.
std::string CutListCsv(const Model &model, const CutList &cuts) {
    std::string csv = "section,member,doubled,piece,cut_length,unit,stick,too_long\n";
    for (const SectionCuts &section : cuts.sections) {
        for (const CutPiece &piece : section.pieces) {
            const Member &member = model.MemberTable[piece.member];
            // The fields must keep the order of the heading line. Copies 0, 1 and 2 give "0,1",
            // "1,1" and "1,2" for doubled and piece. Four decimals hold a sixteenth of an inch
            // exactly (0.0625). A piece on no stick has an empty stick field and too_long 1; other
            // sticks are numbered from 1, as in the text.
            csv += MaterialName(member) + "," + std::to_string(piece.member) + "," + (piece.copy == 0 ? "0" : "1") + "," +
                   std::to_string(piece.copy == 0 ? 1 : piece.copy) + "," +
                   TrimmedDecimal(piece.length, cuts.unit == CutUnit::Inch ? 4 : 2) + "," + CutUnitName(cuts.unit) + "," +
                   (piece.stick < 0 ? "" : std::to_string(piece.stick + 1)) + "," + (piece.stick < 0 ? "1" : "0") + "\n";
        }
    }
    return csv;
}
