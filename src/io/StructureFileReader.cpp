// The word-based reader of the data file: whitespace-separated words, line structure ignored.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "io/StructureFile.h"
#include "model/Materials.h"
#include "model/MemberGeometry.h"
#include "model/ModelReset.h"
#include "model/Totals.h"

namespace {

struct Word {
    std::string_view text;
    int line = 0;
};

// The C library's white space: space, tab, line feed, vertical tab, form feed, carriage return.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

class WordReader {
public:
    explicit WordReader(std::string_view text) : text_(text) {}

    std::optional<Word> Next() {
        while (position_ < text_.size() && IsSpace(text_[position_])) {
            const char c = text_[position_++];
            // LF, CR LF and a lone CR each end one line.
            if (c == '\n' || (c == '\r' && (position_ >= text_.size() || text_[position_] != '\n'))) ++line_;
        }
        if (position_ >= text_.size()) return std::nullopt;
        const size_t start = position_;
        while (position_ < text_.size() && !IsSpace(text_[position_])) ++position_;
        return Word{text_.substr(start, position_ - start), line_};
    }

private:
    std::string_view text_;
    size_t position_ = 0;
    int line_ = 1;
};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::string Quoted(std::string_view word) {
    // Long or binary words are shortened and made printable for the message.
    std::string shown;
    for (char c : word.substr(0, 40)) shown += (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) ? '?' : c;
    if (word.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

// A rejection: where in the file and what was wrong.
struct Rejection {
    std::string reason;
};

class StructureParser {
public:
    explicit StructureParser(std::string_view text) : words_(text) {}

    Word NextWord(const std::string &what) {
        std::optional<Word> word = words_.Next();
        if (!word) throw Rejection{"the file ends before " + what};
        return *word;
    }

    [[noreturn]] static void Reject(const Word &word, const std::string &what) {
        throw Rejection{"line " + std::to_string(word.line) + ", " + Quoted(word.text) + ": " + what};
    }

    // Leading-number conversion as atoi does it: an optional sign and digits; a word
    // that does not start with a number gives 0. Values outside int16 are refused.
    int16_t Integer(const std::string &what, Word *read = nullptr) {
        const Word word = NextWord(what);
        if (read) *read = word;
        std::string_view text = word.text;
        bool negative = false;
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
            negative = text[0] == '-';
            text.remove_prefix(1);
        }
        long value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') break;
            value = value * 10 + (c - '0');
            if (value > 32768) Reject(word, what + " is outside -32768..32767");
        }
        if (negative) value = -value;
        if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
            Reject(word, what + " is outside -32768..32767");
        }
        return static_cast<int16_t>(value);
    }

    // Leading-number conversion of a decimal real (digits, point, exponent); a word that
    // does not start with a number gives 0. "nan", "inf", hexadecimal forms and values
    // beyond a float's range are refused: the program never writes them.
    float Real(const std::string &what) {
        const Word word = NextWord(what);
        std::string_view text = word.text;
        std::string_view unsigned_ = text;
        if (!unsigned_.empty() && (unsigned_[0] == '+' || unsigned_[0] == '-')) unsigned_.remove_prefix(1);
        if (StartsWithNoCase(unsigned_, "inf") || StartsWithNoCase(unsigned_, "nan") || StartsWithNoCase(unsigned_, "0x")) {
            Reject(word, what + " is not a decimal number");
        }
        // The longest prefix that is a decimal number.
        size_t end = text.size() - unsigned_.size();
        const size_t digitsStart = end;
        size_t leadingDigits = 0;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
            ++leadingDigits;
        }
        size_t fractionDigits = 0;
        if (end < text.size() && text[end] == '.') {
            size_t after = end + 1;
            while (after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]))) {
                ++after;
                ++fractionDigits;
            }
            if (leadingDigits + fractionDigits > 0) end = after;
        }
        if (leadingDigits + fractionDigits == 0) return 0.0f;
        if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
            size_t after = end + 1;
            if (after < text.size() && (text[after] == '+' || text[after] == '-')) ++after;
            const size_t exponentDigits = after;
            while (after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]))) ++after;
            if (after > exponentDigits) end = after;
        }
        double value = 0;
        const std::string_view number = text.substr(digitsStart, end - digitsStart);
        const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                                   std::chars_format::general);
        if (error == std::errc::result_out_of_range) {
            // Beyond a double: too small reads as 0, too large is refused below.
            value = DecimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        } else if (error != std::errc() || stop != number.data() + number.size()) {
            Reject(word, what + " is not a decimal number");
        }
        if (text.size() > unsigned_.size() && text[0] == '-') value = -value;
        const float real = static_cast<float>(value);
        if (!std::isfinite(real)) Reject(word, what + " is beyond the range of the program's numbers");
        return real;
    }

    // Roughly the power of ten of a decimal number: positive for 1 and above.
    static long DecimalMagnitude(std::string_view number) {
        long exponent = 0;
        const size_t e = number.find_first_of("eE");
        if (e != std::string_view::npos) {
            size_t i = e + 1;
            const bool negative = i < number.size() && number[i] == '-';
            if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
            for (; i < number.size() && exponent < 100000; ++i) exponent = exponent * 10 + (number[i] - '0');
            if (negative) exponent = -exponent;
        }
        const std::string_view mantissa = number.substr(0, e);
        const size_t point = std::min(mantissa.find('.'), mantissa.size());
        const size_t firstSignificant = mantissa.find_first_of("123456789");
        if (firstSignificant == std::string_view::npos) return -100000;   // zero
        if (firstSignificant < point) return static_cast<long>(point - firstSignificant) + exponent;
        return exponent - static_cast<long>(firstSignificant - point - 1);
    }

    void Parse(Model &model) {
        const std::optional<Word> header = words_.Next();
        if (!header) throw Rejection{"the file is empty"};
        // Only the first seven characters count: "GANTRYW" or "Gantryw".
        if (!StartsWith(header->text, std::string_view("GANTRYWORK").substr(0, 7)) &&
            !StartsWith(header->text, std::string_view("Gantrywork").substr(0, 7))) {
            Reject(*header, "not a Gantrywork data file (the first word must begin with GANTRYW or Gantryw)");
        }
        for (;;) {
            const Word word = NextWord("the word FILE of the header");
            if (StartsWith(word.text, "FILE")) break;
        }

        Settings &settings = model.settings;
        settings.EditMode = 119;
        ClearTablesForRead(model);
        model.JointCount = 0;
        model.MemberCount = 0;
        for (JointLoad &load : model.LoadTable.entries) load = JointLoad{};

        Word countWord;
        const int16_t memberCount = Integer("the member count", &countWord);
        if (memberCount < 0 || memberCount > MemberCapacity) {
            Reject(countWord, "the member count must be 0.." + std::to_string(MemberCapacity));
        }
        const int16_t jointCount = Integer("the joint count", &countWord);
        if (jointCount < 0 || jointCount > JointCapacity) {
            Reject(countWord, "the joint count must be 0.." + std::to_string(JointCapacity));
        }
        Integer("the third value of the counts line");
        const int16_t effectiveLengthFlag = Integer("the effective-length flag");
        const int16_t drawingSizeCode = Integer("the drawing size code");
        model.MemberCount = memberCount;
        model.JointCount = jointCount;
        settings.DrawingSizeCode = drawingSizeCode;
        model.KeepFileEffectiveLengths = effectiveLengthFlag == 1 ? 1 : 0;
        ApplyDrawingSize(settings);

        for (int16_t j = 1; j <= jointCount; ++j) ReadJoint(model, j);
        for (int16_t m = 1; m <= memberCount; ++m) ReadMember(model, m);
        model.KeepFileEffectiveLengths = 0;
        for (int16_t j = 1; j <= jointCount; ++j) ReadLoad(model, j);
        // The reports print the totals of the loads, summed as ComputeLoadTotals sums them.
        float vertical = 0, horizontal = 0;
        for (int16_t j = 1; j <= jointCount; ++j) {
            vertical += std::fabs(model.LoadTable[j].fy);
            horizontal += std::fabs(model.LoadTable[j].fx);
        }
        if (!std::isfinite(vertical) || !std::isfinite(horizontal)) {
            throw Rejection{"the loads add up beyond the range of the program's numbers"};
        }
    }

private:
    static void ApplyDrawingSize(Settings &settings) {
        switch (settings.DrawingSizeCode) {
        case 117: settings.DrawingSizeFactor = 1; settings.EnglishUnits = 1; settings.SnapSpacing = 10; break;
        case 118: settings.DrawingSizeFactor = 2; settings.EnglishUnits = 1; settings.SnapSpacing = 10; break;
        case 156: settings.DrawingSizeFactor = 1; settings.EnglishUnits = 0; settings.SnapSpacing = 8; break;
        case 157: settings.DrawingSizeFactor = 2; settings.EnglishUnits = 0; settings.SnapSpacing = 8; break;
        default: break;   // kept as read; the other settings stay as they were
        }
    }

    int16_t Flag(const std::string &what) {
        Word word;
        const int16_t value = Integer(what, &word);
        if (value != 0 && value != 1) Reject(word, what + " must be 0 or 1");
        return value;
    }

    void ReadJoint(Model &model, int16_t j) {
        const std::string name = "joint line " + std::to_string(j);
        Joint &joint = model.JointTable[j];
        joint.number = Integer("the number of " + name);
        joint.x = Integer("x of " + name);
        joint.y = Integer("y of " + name);
        joint.restrainRot = Flag("the rotation restraint of " + name);
        joint.restrainY = Flag("the vertical restraint of " + name);
        joint.restrainX = Flag("the horizontal restraint of " + name);
        joint.support = SupportFromFlags(joint.restrainRot, joint.restrainY, joint.restrainX);
    }

    static int16_t SupportFromFlags(int16_t rot, int16_t y, int16_t x) {
        if (rot == 0 && y == 0 && x == 0) return SupportNone;
        if (rot == 0 && y == 1 && x == 1) return SupportHinge;
        if (rot == 0 && y == 1 && x == 0) return SupportHorizontalRoller;
        if (rot == 0 && y == 0 && x == 1) return SupportVerticalRoller;
        if (rot == 1 && y == 1 && x == 1) return SupportFixed;
        return 0;
    }

    int16_t JointReference(const Model &model, const std::string &what, Word *read) {
        const int16_t joint = Integer(what, read);
        if (joint < 1 || joint > model.JointCount) {
            Reject(*read, what + " is not a joint (1.." + std::to_string(model.JointCount) + ")");
        }
        return joint;
    }

    void ReadMember(Model &model, int16_t m) {
        const std::string name = "member line " + std::to_string(m);
        Member &member = model.MemberTable[m];
        member.number = m;
        Integer("the number of " + name);
        Word startWord, endWord;
        member.startJoint = JointReference(model, "the start joint of " + name, &startWord);
        member.endJoint = JointReference(model, "the end joint of " + name, &endWord);
        const Joint &start = model.JointTable[member.startJoint];
        const Joint &end = model.JointTable[member.endJoint];
        if (member.startJoint == member.endJoint) Reject(endWord, name + " has both ends on the same joint");
        if (start.x == end.x && start.y == end.y) {
            Reject(endWord, name + " joins joints " + std::to_string(member.startJoint) + " and " +
                                std::to_string(member.endJoint) + ", which lie on the same point");
        }
        Word fixityWord;
        member.fixity = Integer("the fixity of " + name, &fixityWord);
        if (member.fixity < 0 || member.fixity > 3) Reject(fixityWord, "the fixity of " + name + " must be 0..3");
        const float area = Real("the area of " + name);
        member.effectiveLength = Real("the effective length of " + name);
        Word sectionWord;
        member.materialId = Integer("the section of " + name, &sectionWord);
        if (!FindMaterial(member.materialId)) Reject(sectionWord, "the section of " + name + " is not in the catalogue");
        // A double member is written with a negative area; the catalogue gives the value.
        member.isDouble = area < 0 ? 1 : 0;
        member.area = std::fabs(area);
        DeriveMember(model, m);
        ComputeCapacities(model, m);
    }

    void ReadLoad(Model &model, int16_t j) {
        const std::string name = "load line " + std::to_string(j);
        Integer("the tag of " + name);
        Integer("the joint of " + name);
        JointLoad &load = model.LoadTable[j];
        load.joint = j;
        load.moment = Real("the moment of " + name);
        load.fy = Real("the vertical force of " + name);
        load.fx = Real("the horizontal force of " + name);
    }

    WordReader words_;
};

}  // namespace

int16_t ReadStructureText(Model &model, const std::string &text, std::string *reason) {
    // The structure on screen stays until the whole file is accepted.
    auto read = std::make_unique<Model>(model);
    try {
        StructureParser(text).Parse(*read);
    } catch (const Rejection &rejection) {
        if (reason) *reason = rejection.reason;
        return 1;
    }
    read->settings.SavedFlag = 1;
    read->settings.ResultsValid = 0;
    read->settings.DisplacementsValid = 0;
    model = *read;
    return 0;
}
