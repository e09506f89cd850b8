// The structure tables, their records and codes, the counts and the model-wide result state.
#pragma once

#include <array>
#include <cstdint>

#include "model/Require.h"
#include "model/Settings.h"

// A colour as the model stores it: red in bits 0-7, green 8-15, blue 16-23; bits 24-31 hold
// 0x02 for a palette-relative colour (sections, stress levels) and 0 for a plain one.
using Colour = uint32_t;
constexpr Colour PaletteRgb(int r, int g, int b) {
    return 0x02000000u | static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16;
}
constexpr Colour PlainRgb(int r, int g, int b) {
    return static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16;
}

constexpr int16_t MaxJoints = 99;
constexpr int16_t MaxMembers = 200;
// Room past the limits: one gesture may add two joints and three members before the
// one-second tick trims them, and a file saved in that second holds 100 joints or 201 members.
constexpr int16_t JointMargin = 10;
constexpr int16_t MemberMargin = 10;
constexpr int JointSlots = MaxJoints + 1 + JointMargin;     // entries 0..109
constexpr int MemberSlots = MaxMembers + 1 + MemberMargin;  // entries 0..210
constexpr int16_t JointCapacity = JointSlots - 1;           // highest usable joint number
constexpr int16_t MemberCapacity = MemberSlots - 1;

// SupportKind: the menu command ids of the Supports menu, 119 for none.
enum SupportKind : int16_t {
    SupportNone = 119,
    SupportHinge = 159,
    SupportHorizontalRoller = 160,  // moves along x
    SupportVerticalRoller = 335,    // moves along y
    SupportFixed = 133,
};

// End fixity: bit 0 set = start pinned, bit 1 set = end pinned.
enum FixityCode : int16_t { FixityFF = 0, FixityPF = 1, FixityFP = 2, FixityPP = 3 };
const char *FixityLabel(int16_t fixity);   // "F--F", "P--F", "F--P", "P--P"; "" for other codes

struct Joint {
    int16_t number = 0;     // position in the data file it was read from; informational
    int16_t x = 0;          // client pixels, right
    int16_t y = 0;          // client pixels, down
    float worldX = 0;       // inches; displayed x in pixels while results are shown
    float worldY = 0;       // inches, up; displayed y in pixels (down) while results are shown
    float dispX = 0;        // inches, right
    float dispY = 0;        // inches, up
    float dispRot = 0;      // radians, counter-clockwise
    int16_t attachedCount = 0;
    int16_t support = 0;    // SupportKind, 0 in a cleared entry
    int16_t restrainRot = 0;
    int16_t restrainY = 0;
    int16_t restrainX = 0;
};

struct JointLoad {
    int16_t joint = 0;
    float moment = 0;       // inch-pounds in both unit systems
    float fy = 0;           // pounds or newtons, up
    float fx = 0;           // pounds or newtons, right
};

struct PixelPoint {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const PixelPoint &, const PixelPoint &) = default;
};

struct Member {
    Colour colour = 0;
    char materialName[8] = {};
    Colour stressColour = 0;
    int16_t materialNumber = 0;
    int16_t number = 0;     // position in the data file it was read from; informational
    int16_t startJoint = 0;
    int16_t endJoint = 0;
    int16_t drawStart = 0;
    int16_t drawEnd = 0;
    int16_t startRigid = 0;
    int16_t endRigid = 0;
    float startBend = 0;    // radians
    float endBend = 0;
    float drawExtension = 0;  // pixels at size factor 1
    float drawWidth = 0;      // pixels at size factor 1
    PixelPoint pixelStart{};
    PixelPoint pixelEnd{};
    PixelPoint outline[4]{};
    double pixelLength = 0;
    float effectiveLength = 0;  // inches
    float weight = 0;           // pounds
    float density = 0;          // pounds per cubic inch
    double angle = 0;           // radians, up positive
    int16_t fixity = 0;
    int16_t materialId = 0;
    float area = 0;             // square inches
    float inertia = 0;          // inches^4
    float halfDepth = 0;        // inches
    float modulus = 0;          // psi
    double length = 0;          // inches, from the analysis coordinates
    double cosine = 0;
    double sine = 0;
    float Tu = 0;               // pounds
    float Cu = 0;               // pounds
    float Mu = 0;               // inch-pounds
    float tensileStrength = 0;  // psi
    float bendingStrength = 0;
    float compressiveStrength = 0;
    float crushLength = 0;      // inches
    float axialForce = 0;       // pounds, tension positive
    float maxMoment = 0;        // inch-pounds
    float axialRatio = 0;
    float ratio = 0;
    int16_t isDouble = 0;
};

// Local-axis end forces of one member: pounds and inch-pounds, A2 positive in tension.
struct EndForces {
    float A1 = 0, V1 = 0, M1 = 0;
    float A2 = 0, V2 = 0, M2 = 0;
};

// Joints and members are numbered from 1; entry 0 exists and stays empty.
template <typename Record, int Size>
struct Table {
    std::array<Record, Size> entries{};
    static constexpr int Slots = Size;
    Record &operator[](int n) {
        Require(n >= 0 && n < Size, "table index");
        return entries[static_cast<size_t>(n)];
    }
    const Record &operator[](int n) const {
        Require(n >= 0 && n < Size, "table index");
        return entries[static_cast<size_t>(n)];
    }
};

constexpr int SectionCount = 13;

struct Model {
    Table<Joint, JointSlots> JointTable;
    Table<Member, MemberSlots> MemberTable;
    Table<JointLoad, JointSlots> LoadTable;
    Table<EndForces, MemberSlots> EndForceTable;   // same room as the MemberTable
    int16_t JointCount = 0;
    int16_t MemberCount = 0;

    Settings settings;

    // Model-wide state of the file reader and of the last analysis
    int16_t KeepFileEffectiveLengths = 0;
    int16_t Unstable = 0;
    int16_t LargeDisplacementJoint = 0;

    // Analysis preparation
    int16_t InadequateSupport = 0;
    int16_t RestraintCount = 0;
    int16_t LoadComponentCount = 0;
    float TotalWeight = 0;                       // pounds
    std::array<float, SectionCount> SectionLength{};   // inches of stick per section, legend order
    float TotalVerticalLoad = 0;                 // load unit
    float TotalHorizontalLoad = 0;
    int16_t SolverJointCount = 0;                // the counts the analysis steps share
    int16_t SolverMemberCount = 0;

    // Strength evaluation and the analysis run
    int16_t StructureFailed = 0;
    float LoadFactor = 1.0f;                     // 0 when no member carries any force
    int16_t BreakingLoadFound = 0;               // 1 = results scaled to the breaking load
    float MaxDisplacement = 0;                   // inches
    float LoadFraction = 0.1f;                   // share of the load a result frame shows
    float CollapseScale = 1.0f;                  // displacement multiplier of the collapse

    // Editing: the member begun by StartMember and not yet finished (while DrawingMember is 1)
    int16_t OpenMember = 0;
    // Grows whenever members are removed or renumbered (removals, clearing, reading a file): a
    // member number taken earlier still names the same member only while this is unchanged.
    uint32_t MemberRenumberings = 0;
};

// WorldScale, inches per pixel, in single precision: factor / 40 (English) or / 40.64 (SI).
float WorldScale(const Settings &settings);
