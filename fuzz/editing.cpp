// Random sequences of editing operations: no write beyond a table, no member left pointing
// at a missing joint, whatever the positions and numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/Editing.h"
#include "model/ModelReset.h"

namespace {

// The operations need a host for redraws and sound; doing nothing here keeps each run to the
// changes in the model.
class SilentHost : public EditorHost {
public:
    void AreaRedraw() override {}
    void FullRedraw() override {}
    void PlayWrench() override {}
};

// Turns the fuzzer's bytes into operands. Past the end Next gives 0, so an operation that runs out
// of bytes still completes, with zeros.
class Bytes {
public:
    Bytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    int16_t Wide() { return static_cast<int16_t>(Next() | Next() << 8); }
    Point NextPoint() {
        // Mostly inside the drawing, sometimes anywhere in the int16 range.
        if (Next() % 8 == 0) return {Wide(), Wide()};
        // x runs from 27 to 537 and y from 10 to 392. The braces fix the order of reading, x
        // before y.
        return {static_cast<int16_t>(27 + Next() * 2), static_cast<int16_t>(10 + Next() * 3 / 2)};
    }
    // Table entries count from 1, so 0 stands for no joint. With 5 joints a byte of 7 gives 1 + 7
    // % 5 = 3.
    int16_t Joint(const Model &model) { return model.JointCount == 0 ? 0 : static_cast<int16_t>(1 + Next() % model.JointCount); }
    int16_t Member(const Model &model) { return model.MemberCount == 0 ? 0 : static_cast<int16_t>(1 + Next() % model.MemberCount); }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

// Aborts on a broken rule, which the fuzzer reports as a crash. The counts are tested first
// because the loop below trusts MemberCount as its bound.
void Check(const Model &model) {
    if (model.JointCount < 0 || model.JointCount > JointCapacity) std::abort();
    if (model.MemberCount < 0 || model.MemberCount > MemberCapacity) std::abort();
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (member.startJoint < 1 || member.startJoint > model.JointCount) std::abort();
        if (member.endJoint < 1 || member.endJoint > model.JointCount) std::abort();
    }
    // 0 means that no member is open; otherwise it must name a member in the table.
    if (model.OpenMember < 0 || model.OpenMember > model.MemberCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The model outlives each call, so structure and settings are both put back; otherwise a
    // finding could depend on earlier inputs and not replay alone.
    static Model model;   // large; reset for every input
    ClearStructure(model);
    model.settings = Settings{};
    SilentHost host;
    Bytes in(data, size);
    // Case 15 picks with % 14, which must match the number of entries here.
    const int16_t sections[] = {260, 261, 257, 296, 297, 298, 265, 266, 267, 262, 279, 136, 280, 7};
    while (!in.Empty()) {
        const uint8_t op = in.Next();
        switch (op % 20) {
        // There is no test for a full table, so an input can keep adding joints up to
        // JointCapacity and beyond; Check stops on a count above it.
        case 0: AddJoint(model, in.NextPoint(), static_cast<int16_t>(in.Next() % 2 ? 119 : 159)); break;
        case 1: if (model.JointCount > 0 && model.OpenMember == 0) StartMember(model, in.Joint(model)); break;
        // OpenMember is not tested here, so finishing is also tried when no member was started.
        case 2: if (model.JointCount > 0) FinishMember(model, host, in.Joint(model), in.Next() % 2); break;
        case 3: if (model.MemberCount > 0) SplitMember(model, host, in.Member(model), in.NextPoint()); break;
        case 4: if (model.JointCount > 0) MoveJointTo(model, in.Joint(model), in.NextPoint()); break;
        case 5:
            if (model.JointCount > 1) {
                const int16_t k = in.Joint(model), r = in.Joint(model);
                // Merging needs two different joints; equal picks use up their bytes and change
                // nothing.
                if (k != r) MergeJoints(model, host, k, r);
            }
            break;
        case 6: MoveStructure(model, in.Wide(), in.Wide()); break;
        case 7: if (model.JointCount > 0) DeleteJoint(model, host, in.Joint(model)); break;
        case 8: if (model.MemberCount > 0) DeleteMember(model, host, in.Member(model)); break;
        case 9: RemoveZeroLengthMembers(model, host); break;
        case 10: RemoveDuplicateMembers(model, host); break;
        // Passes any 16-bit number as the support, not only the kinds the model knows.
        case 11: if (model.JointCount > 0) PlaceSupport(model, in.Joint(model), static_cast<int16_t>(in.Wide())); break;
        case 12: if (model.JointCount > 0) RemoveSupport(model, host, in.Joint(model)); break;
        case 13: if (model.JointCount > 0) PlaceLoad(model, in.Joint(model), static_cast<int16_t>(195 + in.Next() % 4)); break;
        case 14: if (model.JointCount > 0) RemoveLoad(model, host, in.Joint(model)); break;
        case 15:
            // SetMemberSection is given no section, so the settings must be written first. They
            // also stay in force for later operations, even when there is no member yet.
            model.settings.DefaultMaterial = sections[in.Next() % 14];
            model.settings.UseDoubleMember = in.Next() % 2;
            if (model.MemberCount > 0) SetMemberSection(model, in.Member(model));
            break;
        case 16: if (model.MemberCount > 0) SetMemberFixity(model, in.Member(model)); break;
        case 17: if (model.MemberCount > 0) PinMemberEnd(model, in.Member(model), static_cast<int16_t>(in.Next() % 3)); break;
        case 18: if (model.MemberCount > 0) GlueMemberEnd(model, in.Member(model), static_cast<int16_t>(in.Next() % 3)); break;
        case 19:
            model.settings.DrawingSizeFactor = static_cast<int16_t>(in.Next() % 3);   // 0 as from a bad file
            model.settings.EnglishUnits = in.Next() % 2;
            break;
        }
        // Checking after every operation makes the abort point to the one that broke the rule.
        Check(model);
    }
    return 0;
}
