// The grammar of the data file: whitespace-separated words, line structure ignored.
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "io/StructureFile.h"
#include "io/StructureFileNumbers.h"
#include "model/DrawingSizes.h"
#include "model/EditModes.h"
#include "model/Materials.h"
#include "model/MemberGeometry.h"
#include "model/ModelReset.h"
#include "model/Supports.h"
#include "model/Totals.h"

namespace {

// Parses the text of a data file into a model, word by word, and either accepts it whole or gives
// one reason for refusing it. WordReader cuts the text into views with line numbers, and
// StructureParser asks for them in a fixed order: header, counts, joints, members, loads. Members
// look up joints, so the joints and their count must be in the model first. A refusal stores its
// text in reason_ and returns false up through the callers. ReadStructureText lets the parser fill
// a copy and replaces the caller's model only after success.
struct Word {
    std::string_view text;
    int line = 0;
    bool atEnd = false;   // runs to the last byte of the text: perhaps cut short
};

// The C library's white space: space, tab, line feed, vertical tab, form feed, carriage return.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Hands out words from front to back. They are views into the text given to the constructor, so
// that text must outlive them.
class WordReader {
public:
    explicit WordReader(std::string_view text) : text_(text) {}

    std::optional<Word> Next() {
        while (position_ < text_.size() && IsSpace(text_[position_])) {
            // position_ already stands on the following character when the line end is tested, so
            // the CR of a CR LF is passed over and its LF counts the line once.
            const char c = text_[position_++];
            // LF, CR LF and a lone CR each end one line.
            if (c == '\n' || (c == '\r' && (position_ >= text_.size() || text_[position_] != '\n'))) ++line_;
        }
        if (position_ >= text_.size()) return std::nullopt;
        const size_t start = position_;
        while (position_ < text_.size() && !IsSpace(text_[position_])) ++position_;
        // The last field is true only if no byte follows the word; a single line feed after it is
        // enough to make it false.
        return Word{text_.substr(start, position_ - start), line_, position_ == text_.size()};
    }

private:
    std::string_view text_;
    size_t position_ = 0;
    int line_ = 1;
};

// substr stops at the end of a shorter text, so "FIL" simply compares unequal to "FILE".
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string Quoted(std::string_view word) {
    // Long or binary words are shortened and made printable for the message.
    std::string shown;
    for (char c : word.substr(0, 40)) shown += (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) ? '?' : c;
    if (word.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

// The words of each kind of record, named as the refusals name them ("x of joint line 3").
constexpr const char *JointFields[] = {"the number of",  "x of", "y of", "the rotation restraint of",
                                       "the vertical restraint of", "the horizontal restraint of"};
// The entries stand in the order of the words on the line and are picked by index in the Read
// methods, so a change to a record's words must be made in both places.
constexpr const char *MemberFields[] = {"the number of", "the start joint of", "the end joint of",
                                        "the fixity of", "the area of", "the effective length of",
                                        "the section of"};
constexpr const char *LoadFields[] = {"the tag of", "the joint of", "the moment of", "the vertical force of",
                                      "the horizontal force of"};

template <size_t Size> std::string FieldName(const char *const (&fields)[Size], size_t field, const char *record, long line) {
    return std::string(fields[field]) + " " + record + " line " + std::to_string(line);
}

// Every method that can refuse returns false and leaves the reason in reason_; the first
// refusal ends the parse.
class StructureParser {
public:
    explicit StructureParser(std::string_view text) : words_(SkipByteOrderMark(text)) {}

    // The reason the text is refused, or nothing when `model` holds the whole structure.
    std::optional<std::string> Parse(Model &model) {
        // A refused text leaves model partly filled, so the caller must pass one that it can throw
        // away.
        if (ParseStructure(model)) return std::nullopt;
        return reason_;
    }

private:
    // Windows editors put a UTF-8 byte-order mark before the first word.
    static std::string_view SkipByteOrderMark(std::string_view text) {
        return StartsWith(text, "\xEF\xBB\xBF") ? text.substr(3) : text;
    }

    // Returns false so that a caller can store the reason and give up in one return statement.
    bool Fail(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

    bool Reject(const Word &word, const std::string &what) {
        return Fail("line " + std::to_string(word.line) + ", " + Quoted(word.text) + ": " + what);
    }

    // A word cut off by the end of the file is refused only when no word beginning with it would
    // do; otherwise the file ends early.
    template <typename Accepts> bool RefuseInteger(const Word &word, const std::string &field, const std::string &what,
                                                   Accepts accepts) {
        // Suppose the text ends in "2" as the end joint of a member that starts at joint 2. With
        // 25 joints the word could have become 20, so the file is said to end too early, provided
        // joint 20 lies elsewhere; with 5 joints no longer word would do and "2" itself is
        // rejected.
        if (word.atEnd) {
            // The counter is an int because an int16_t could not pass 32767 to end the loop.
            for (int value = std::numeric_limits<int16_t>::min(); value <= std::numeric_limits<int16_t>::max(); ++value) {
                const auto v = static_cast<int16_t>(value);
                if (IntegerWordCouldBecome(word.text, v) && accepts(v)) return Fail("the file ends inside " + field);
            }
        }
        return Reject(word, what);
    }

    bool RefuseReal(const Word &word, const std::string &field, const std::string &what, bool positive) {
        // Pass positive when only values above 0 would do: then a final "0.0" may still be a
        // cut-off 0.05, but a final "-" is rejected.
        if (word.atEnd && RealWordCouldBecomeAny(word.text, positive)) return Fail("the file ends inside " + field);
        return Reject(word, what);
    }

    bool Next(const std::string &what, Word &word) {
        const std::optional<Word> next = words_.Next();
        if (!next) return Fail("the file ends before " + what);
        word = *next;
        return true;
    }

    // The word is copied to read before its number is checked, so that a caller with a narrower
    // rule can quote it in its own refusal. value is written only on success.
    bool Integer(const std::string &what, int16_t &value, Word *read = nullptr) {
        Word word;
        if (!Next(what, word)) return false;
        if (read) *read = word;
        const IntegerWord number = ReadIntegerWord(word.text);
        // Rejected even at the end of the text, since further digits only take the number further
        // out of range.
        if (number.status == WordNumber::OutOfRange) return Reject(word, what + " is outside -32768..32767");
        if (number.status != WordNumber::Read) {
            // Any value is acceptable here, so a final "-" counts as cut off, while a final "x"
            // can never become a number and is rejected.
            return RefuseInteger(word, what, what + " is not a number", [](int16_t) { return true; });
        }
        value = number.value;
        return true;
    }

    bool Real(const std::string &what, float &value, Word *read = nullptr) {
        Word word;
        if (!Next(what, word)) return false;
        if (read) *read = word;
        const RealWord number = ReadRealWord(word.text);
        if (number.status == WordNumber::NotDecimal) return Reject(word, what + " is not a decimal number");
        if (number.status == WordNumber::OutOfRange) {
            return Reject(word, what + " is beyond the range of the program's numbers");
        }
        if (number.status != WordNumber::Read) return RefuseReal(word, what, what + " is not a number", false);
        value = number.value;
        return true;
    }

    // The value is stored before it is tested; this does no harm because a refusal ends the parse.
    bool Flag(const std::string &what, int16_t &value) {
        Word word;
        if (!Integer(what, value, &word)) return false;
        auto isFlag = [](int16_t v) { return v == 0 || v == 1; };
        if (!isFlag(value)) return RefuseInteger(word, what, what + " must be 0 or 1", isFlag);
        return true;
    }

    bool Count(const std::string &what, int16_t capacity, int16_t &value) {
        Word word;
        if (!Integer(what, value, &word)) return false;
        // No cut-off case is needed: more digits after a count that is too large or negative
        // cannot bring it back into the range.
        if (value < 0 || value > capacity) return Reject(word, what + " must be 0.." + std::to_string(capacity));
        return true;
    }

    bool ParseStructure(Model &model) {
        // Read directly and not through the method Next, so that an empty text gets a message of
        // its own.
        const std::optional<Word> header = words_.Next();
        if (!header) return Fail("the file is empty");
        // Only the first seven characters count: "GANTRYW" or "Gantryw".
        if (!StartsWith(header->text, std::string_view("GANTRYWORK").substr(0, 7)) &&
            !StartsWith(header->text, std::string_view("Gantrywork").substr(0, 7))) {
            return Reject(*header, "not a Gantrywork data file (the first word must begin with GANTRYW or Gantryw)");
        }
        // word starts out empty, so at least one word is read. Everything up to the first word
        // beginning with FILE is skipped.
        for (Word word; !StartsWith(word.text, "FILE");) {
            if (!Next("the word FILE of the header", word)) return false;
        }

        model.settings.EditMode = ModeAdd;
        ClearTablesForRead(model);
        model.JointCount = 0;
        model.MemberCount = 0;
        // ReadLoad fills only the entries 1 to jointCount, so the entries beyond them must be
        // blanked here.
        for (JointLoad &load : model.LoadTable.entries) load = JointLoad{};

        int16_t memberCount = 0, jointCount = 0, ignored = 0, effectiveLengthFlag = 0, drawingSizeCode = 0;
        // The member count comes before the joint count in the file. The third value is dropped
        // but must still be a number.
        if (!Count("the member count", MemberCapacity, memberCount) ||
            !Count("the joint count", JointCapacity, jointCount) ||
            !Integer("the third value of the counts line", ignored) ||
            !Integer("the effective-length flag", effectiveLengthFlag) ||
            !Integer("the drawing size code", drawingSizeCode)) {
            return false;
        }
        // The counts go into the model before the records, because JointReference checks joint
        // references against model.JointCount.
        model.MemberCount = memberCount;
        model.JointCount = jointCount;
        model.settings.DrawingSizeCode = drawingSizeCode;
        // Only exactly 1 keeps the file's lengths; any other number counts as 0.
        model.KeepFileEffectiveLengths = effectiveLengthFlag == 1 ? 1 : 0;
        ApplyDrawingSize(model.settings);

        // Joints come before members because ReadMember compares the coordinates of a member's two
        // joints.
        for (int16_t j = 1; j <= jointCount; ++j) {
            if (!ReadJoint(model, j)) return false;
        }
        for (int16_t m = 1; m <= memberCount; ++m) {
            if (!ReadMember(model, m)) return false;
        }
        // The flag applies to the member lines alone, so an accepted model leaves here with 0.
        model.KeepFileEffectiveLengths = 0;
        for (int16_t j = 1; j <= jointCount; ++j) {
            if (!ReadLoad(model, j)) return false;
        }
        // The reports print the totals of the loads, summed as ComputeLoadTotals sums them.
        float vertical = 0, horizontal = 0;
        // Loads that are finite one by one can still have an infinite sum: 3e38 and 3e38 exceed
        // the largest float, about 3.4e38.
        for (int16_t j = 1; j <= jointCount; ++j) {
            vertical += std::fabs(model.LoadTable[j].fy);
            horizontal += std::fabs(model.LoadTable[j].fx);
        }
        if (!std::isfinite(vertical) || !std::isfinite(horizontal)) {
            return Fail("the loads add up beyond the range of the program's numbers");
        }
        // Words after the last load line are not looked at.
        return true;
    }

    static void ApplyDrawingSize(Settings &settings) {
        // An unknown code is kept as read; the other settings stay as they were.
        if (const DrawingSize *size = FindDrawingSize(settings.DrawingSizeCode)) SetDrawingSize(settings, *size);
    }

    // The joint's number is kept as the file gives it, but members refer to joints by their place
    // in the table, j.
    bool ReadJoint(Model &model, int16_t j) {
        auto field = [j](size_t f) { return FieldName(JointFields, f, "joint", j); };
        Joint &joint = model.JointTable[j];
        if (!Integer(field(0), joint.number) || !Integer(field(1), joint.x) || !Integer(field(2), joint.y) ||
            !Flag(field(3), joint.restrainRot) || !Flag(field(4), joint.restrainY) || !Flag(field(5), joint.restrainX)) {
            return false;
        }
        // The support kind is not in the file; it follows from the three restraints, passed in the
        // order rotation, vertical, horizontal.
        joint.support = SupportOfRestraints({joint.restrainRot, joint.restrainY, joint.restrainX});
        return true;
    }

    // Hands the word back through read, because ReadMember may still refuse a joint that exists.
    // With a joint count of 0 no reference passes.
    bool JointReference(const Model &model, const std::string &what, int16_t &joint, Word &read) {
        if (!Integer(what, joint, &read)) return false;
        auto isJoint = [&](int16_t j) { return j >= 1 && j <= model.JointCount; };
        if (!isJoint(joint)) {
            return RefuseInteger(read, what, what + " is not a joint (1.." + std::to_string(model.JointCount) + ")", isJoint);
        }
        return true;
    }

    bool ReadMember(Model &model, int16_t m) {
        const std::string name = "member line " + std::to_string(m);
        auto field = [m](size_t f) { return FieldName(MemberFields, f, "member", m); };
        Member &member = model.MemberTable[m];
        member.number = m;
        // The number in the file is read to keep the words in step and then dropped; the member is
        // numbered by its line.
        int16_t fileNumber = 0;
        Word startWord, endWord;
        if (!Integer(field(0), fileNumber) || !JointReference(model, field(1), member.startJoint, startWord) ||
            !JointReference(model, field(2), member.endJoint, endWord)) {
            return false;
        }
        const Joint &start = model.JointTable[member.startJoint];
        // Indexes the joint table with j, so the acceptance tests below check the range 1 to
        // JointCount before they call it.
        auto endUsable = [&](int16_t j) {
            const Joint &other = model.JointTable[j];
            return j != member.startJoint && (other.x != start.x || other.y != start.y);
        };
        // endUsable would refuse this case too; it is tested first to give a message of its own.
        if (member.startJoint == member.endJoint) {
            return RefuseInteger(endWord, field(2), name + " has both ends on the same joint", [&](int16_t j) {
                return j >= 1 && j <= model.JointCount && endUsable(j);
            });
        }
        if (!endUsable(member.endJoint)) {
            return RefuseInteger(endWord, field(2),
                                 name + " joins joints " + std::to_string(member.startJoint) + " and " +
                                     std::to_string(member.endJoint) + ", which lie on the same point",
                                 [&](int16_t j) { return j >= 1 && j <= model.JointCount && endUsable(j); });
        }
        Word fixityWord, lengthWord, sectionWord;
        float area = 0;
        if (!Integer(field(3), member.fixity, &fixityWord)) return false;
        auto isFixity = [](int16_t v) { return v >= 0 && v <= 3; };
        if (!isFixity(member.fixity)) return RefuseInteger(fixityWord, field(3), field(3) + " must be 0..3", isFixity);
        if (!Real(field(4), area) || !Real(field(5), member.effectiveLength, &lengthWord)) return false;
        // A kept length is one the Member Properties dialog could have stored; without the
        // counts line's flag the drawn length replaces it anyway.
        const bool lengthAllowed =
            member.effectiveLength >= ShortestEffectiveLength && member.effectiveLength <= EffectiveLengthCap;
        if (model.KeepFileEffectiveLengths == 1 && !lengthAllowed) {
            // The last argument asks for a value above 0, so a length cut off as "0.0" is reported
            // as an early end of the file.
            return RefuseReal(lengthWord, field(5),
                              field(5) + " must be at least 0.000001 and at most " + std::to_string(static_cast<int>(EffectiveLengthCap)),
                              true);
        }
        if (!Integer(field(6), member.materialId, &sectionWord)) return false;
        auto isSection = [](int16_t id) { return FindMaterial(id) != nullptr; };
        if (!isSection(member.materialId)) {
            return RefuseInteger(sectionWord, field(6), field(6) + " is not in the catalogue", isSection);
        }
        // A double member is written with a negative area; the catalogue gives the value.
        member.isDouble = area < 0 ? 1 : 0;
        // An area of -1.5 has set isDouble to 1 above and is stored as 1.5.
        member.area = std::fabs(area);
        // Both calls get only the model and the index, so the values read from the line must be in
        // the table before them.
        DeriveMember(model, m);
        ComputeCapacities(model, m);
        return true;
    }

    // The tag and joint number in the file are read and dropped: the line's position decides which
    // joint the load belongs to. The vertical force comes before the horizontal one.
    bool ReadLoad(Model &model, int16_t j) {
        auto field = [j](size_t f) { return FieldName(LoadFields, f, "load", j); };
        int16_t tag = 0, joint = 0;
        JointLoad &load = model.LoadTable[j];
        load.joint = j;
        return Integer(field(0), tag) && Integer(field(1), joint) && Real(field(2), load.moment) &&
               Real(field(3), load.fy) && Real(field(4), load.fx);
    }

    WordReader words_;
    std::string reason_;
};

}  // namespace

// Returns 0 when the text is accepted and 1 when it is refused. reason may be null and is left as
// it was on success.
int16_t ReadStructureText(Model &model, const std::string &text, std::string *reason) {
    // The structure on screen stays until the whole file is accepted.
    auto read = std::make_unique<Model>(model);
    if (const std::optional<std::string> rejection = StructureParser(text).Parse(*read)) {
        if (reason) *reason = *rejection;
        return 1;
    }
    // Set on the copy after the parse, so a refused file leaves the caller's flags alone too.
    // Results worked out for the former structure do not belong to the new one.
    read->settings.SavedFlag = 1;
    read->settings.ResultsValid = 0;
    read->settings.DisplacementsValid = 0;
    model = *read;
    return 0;
}
