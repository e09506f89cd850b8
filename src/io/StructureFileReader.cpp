// The grammar of the data file: whitespace-separated words, line structure ignored.
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "io/StructureFile.h"
#include "io/StructureFileNumbers.h"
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

std::string Quoted(std::string_view word) {
    // Long or binary words are shortened and made printable for the message.
    std::string shown;
    for (char c : word.substr(0, 40)) shown += (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) ? '?' : c;
    if (word.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

// Every method that can refuse returns false and leaves the reason in reason_; the first
// refusal ends the parse.
class StructureParser {
public:
    explicit StructureParser(std::string_view text) : words_(text) {}

    // The reason the text is refused, or nothing when `model` holds the whole structure.
    std::optional<std::string> Parse(Model &model) {
        if (ParseStructure(model)) return std::nullopt;
        return reason_;
    }

private:
    bool Fail(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

    bool Reject(const Word &word, const std::string &what) {
        return Fail("line " + std::to_string(word.line) + ", " + Quoted(word.text) + ": " + what);
    }

    bool Next(const std::string &what, Word &word) {
        const std::optional<Word> next = words_.Next();
        if (!next) return Fail("the file ends before " + what);
        word = *next;
        return true;
    }

    bool Integer(const std::string &what, int16_t &value, Word *read = nullptr) {
        Word word;
        if (!Next(what, word)) return false;
        if (read) *read = word;
        const IntegerWord number = ReadIntegerWord(word.text);
        if (number.status == WordNumber::OutOfRange) return Reject(word, what + " is outside -32768..32767");
        value = number.value;   // a word that is not a number reads as 0
        return true;
    }

    bool Real(const std::string &what, float &value) {
        Word word;
        if (!Next(what, word)) return false;
        const RealWord number = ReadRealWord(word.text);
        if (number.status == WordNumber::NotDecimal) return Reject(word, what + " is not a decimal number");
        if (number.status == WordNumber::OutOfRange) {
            return Reject(word, what + " is beyond the range of the program's numbers");
        }
        value = number.value;
        return true;
    }

    bool Flag(const std::string &what, int16_t &value) {
        Word word;
        if (!Integer(what, value, &word)) return false;
        if (value != 0 && value != 1) return Reject(word, what + " must be 0 or 1");
        return true;
    }

    bool Count(const std::string &what, int16_t capacity, int16_t &value) {
        Word word;
        if (!Integer(what, value, &word)) return false;
        if (value < 0 || value > capacity) return Reject(word, what + " must be 0.." + std::to_string(capacity));
        return true;
    }

    bool ParseStructure(Model &model) {
        const std::optional<Word> header = words_.Next();
        if (!header) return Fail("the file is empty");
        // Only the first seven characters count: "GANTRYW" or "Gantryw".
        if (!StartsWith(header->text, std::string_view("GANTRYWORK").substr(0, 7)) &&
            !StartsWith(header->text, std::string_view("Gantrywork").substr(0, 7))) {
            return Reject(*header, "not a Gantrywork data file (the first word must begin with GANTRYW or Gantryw)");
        }
        for (Word word; !StartsWith(word.text, "FILE");) {
            if (!Next("the word FILE of the header", word)) return false;
        }

        model.settings.EditMode = 119;
        ClearTablesForRead(model);
        model.JointCount = 0;
        model.MemberCount = 0;
        for (JointLoad &load : model.LoadTable.entries) load = JointLoad{};

        int16_t memberCount = 0, jointCount = 0, ignored = 0, effectiveLengthFlag = 0, drawingSizeCode = 0;
        if (!Count("the member count", MemberCapacity, memberCount) ||
            !Count("the joint count", JointCapacity, jointCount) ||
            !Integer("the third value of the counts line", ignored) ||
            !Integer("the effective-length flag", effectiveLengthFlag) ||
            !Integer("the drawing size code", drawingSizeCode)) {
            return false;
        }
        model.MemberCount = memberCount;
        model.JointCount = jointCount;
        model.settings.DrawingSizeCode = drawingSizeCode;
        model.KeepFileEffectiveLengths = effectiveLengthFlag == 1 ? 1 : 0;
        ApplyDrawingSize(model.settings);

        for (int16_t j = 1; j <= jointCount; ++j) {
            if (!ReadJoint(model, j)) return false;
        }
        for (int16_t m = 1; m <= memberCount; ++m) {
            if (!ReadMember(model, m)) return false;
        }
        model.KeepFileEffectiveLengths = 0;
        for (int16_t j = 1; j <= jointCount; ++j) {
            if (!ReadLoad(model, j)) return false;
        }
        // The reports print the totals of the loads, summed as ComputeLoadTotals sums them.
        float vertical = 0, horizontal = 0;
        for (int16_t j = 1; j <= jointCount; ++j) {
            vertical += std::fabs(model.LoadTable[j].fy);
            horizontal += std::fabs(model.LoadTable[j].fx);
        }
        if (!std::isfinite(vertical) || !std::isfinite(horizontal)) {
            return Fail("the loads add up beyond the range of the program's numbers");
        }
        return true;
    }

    static void ApplyDrawingSize(Settings &settings) {
        switch (settings.DrawingSizeCode) {
        case 117: settings.DrawingSizeFactor = 1; settings.EnglishUnits = 1; settings.SnapSpacing = 10; break;
        case 118: settings.DrawingSizeFactor = 2; settings.EnglishUnits = 1; settings.SnapSpacing = 10; break;
        case 156: settings.DrawingSizeFactor = 1; settings.EnglishUnits = 0; settings.SnapSpacing = 8; break;
        case 157: settings.DrawingSizeFactor = 2; settings.EnglishUnits = 0; settings.SnapSpacing = 8; break;
        default: break;   // kept as read; the other settings stay as they were
        }
    }

    static int16_t SupportFromFlags(int16_t rot, int16_t y, int16_t x) {
        if (rot == 0 && y == 0 && x == 0) return SupportNone;
        if (rot == 0 && y == 1 && x == 1) return SupportHinge;
        if (rot == 0 && y == 1 && x == 0) return SupportHorizontalRoller;
        if (rot == 0 && y == 0 && x == 1) return SupportVerticalRoller;
        if (rot == 1 && y == 1 && x == 1) return SupportFixed;
        return 0;
    }

    bool ReadJoint(Model &model, int16_t j) {
        const std::string name = "joint line " + std::to_string(j);
        Joint &joint = model.JointTable[j];
        if (!Integer("the number of " + name, joint.number) || !Integer("x of " + name, joint.x) ||
            !Integer("y of " + name, joint.y) || !Flag("the rotation restraint of " + name, joint.restrainRot) ||
            !Flag("the vertical restraint of " + name, joint.restrainY) ||
            !Flag("the horizontal restraint of " + name, joint.restrainX)) {
            return false;
        }
        joint.support = SupportFromFlags(joint.restrainRot, joint.restrainY, joint.restrainX);
        return true;
    }

    bool JointReference(const Model &model, const std::string &what, int16_t &joint, Word &read) {
        if (!Integer(what, joint, &read)) return false;
        if (joint < 1 || joint > model.JointCount) {
            return Reject(read, what + " is not a joint (1.." + std::to_string(model.JointCount) + ")");
        }
        return true;
    }

    bool ReadMember(Model &model, int16_t m) {
        const std::string name = "member line " + std::to_string(m);
        Member &member = model.MemberTable[m];
        member.number = m;
        int16_t fileNumber = 0;
        Word startWord, endWord;
        if (!Integer("the number of " + name, fileNumber) ||
            !JointReference(model, "the start joint of " + name, member.startJoint, startWord) ||
            !JointReference(model, "the end joint of " + name, member.endJoint, endWord)) {
            return false;
        }
        const Joint &start = model.JointTable[member.startJoint];
        const Joint &end = model.JointTable[member.endJoint];
        if (member.startJoint == member.endJoint) return Reject(endWord, name + " has both ends on the same joint");
        if (start.x == end.x && start.y == end.y) {
            return Reject(endWord, name + " joins joints " + std::to_string(member.startJoint) + " and " +
                                       std::to_string(member.endJoint) + ", which lie on the same point");
        }
        Word fixityWord, sectionWord;
        float area = 0;
        if (!Integer("the fixity of " + name, member.fixity, &fixityWord)) return false;
        if (member.fixity < 0 || member.fixity > 3) return Reject(fixityWord, "the fixity of " + name + " must be 0..3");
        if (!Real("the area of " + name, area) || !Real("the effective length of " + name, member.effectiveLength) ||
            !Integer("the section of " + name, member.materialId, &sectionWord)) {
            return false;
        }
        if (!FindMaterial(member.materialId)) {
            return Reject(sectionWord, "the section of " + name + " is not in the catalogue");
        }
        // A double member is written with a negative area; the catalogue gives the value.
        member.isDouble = area < 0 ? 1 : 0;
        member.area = std::fabs(area);
        DeriveMember(model, m);
        ComputeCapacities(model, m);
        return true;
    }

    bool ReadLoad(Model &model, int16_t j) {
        const std::string name = "load line " + std::to_string(j);
        int16_t tag = 0, joint = 0;
        JointLoad &load = model.LoadTable[j];
        load.joint = j;
        return Integer("the tag of " + name, tag) && Integer("the joint of " + name, joint) &&
               Real("the moment of " + name, load.moment) && Real("the vertical force of " + name, load.fy) &&
               Real("the horizontal force of " + name, load.fx);
    }

    WordReader words_;
    std::string reason_;
};

}  // namespace

int16_t ReadStructureText(Model &model, const std::string &text, std::string *reason) {
    // The structure on screen stays until the whole file is accepted.
    auto read = std::make_unique<Model>(model);
    if (const std::optional<std::string> rejection = StructureParser(text).Parse(*read)) {
        if (reason) *reason = *rejection;
        return 1;
    }
    read->settings.SavedFlag = 1;
    read->settings.ResultsValid = 0;
    read->settings.DisplacementsValid = 0;
    model = *read;
    return 0;
}
