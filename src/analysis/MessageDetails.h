// The second line of a refusal or instability message: the joint, member or support that
// caused it, and the joints to ring on the drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/FrameSolver.h"
#include "model/Model.h"

// Every text of the second lines, in one place so a language can give its own. A line longer
// than 73 characters runs past the drawing area.
struct MessageDetailTexts {
    const char *isolatedMember;     // member, joint, joint
    const char *isolatedMembers;    // member list
    const char *rollersOnly;        // joint list, then one of the three ways below
    const char *slideHorizontally, *slideVertically, *turn;
    const char *zeroLength;         // member, joint, joint
    const char *freeToMove;         // joint, then one of the three freedoms below
    const char *moveHorizontally, *moveVertically, *rotate;
    const char *largeDisplacement;  // joint, horizontal, vertical (each with its unit), rotation
    const char *inches, *centimetres, *radians, *unbounded;
    const char *leftOutOne;         // joint
    const char *leftOutMany;        // joint list
    const char *jointWord, *jointsWord, *andWord;
};

extern const MessageDetailTexts EnglishMessageDetails;

struct MessageDetail {
    std::string text;               // empty when there is nothing more to say
    std::vector<int16_t> joints;    // numbered as the drawing now shows them
};

// After CheckStructure: why RestraintCount, InadequateSupport or Unstable stopped the run.
MessageDetail RefusalDetail(const Model &model, const MessageDetailTexts &texts = EnglishMessageDetails);
// After RunFrameAnalysis: the member without a length, the joint whose pivot failed, or the
// joint that moved too far.
MessageDetail SolverDetail(const Model &model, const SolverWorkspace &workspace,
                           const MessageDetailTexts &texts = EnglishMessageDetails);
// Loaded joints CheckStructure removed, by the numbers they had before; empty for none.
std::string LeftOutDetail(const std::vector<int16_t> &removedLoadedJoints,
                          const MessageDetailTexts &texts = EnglishMessageDetails);
