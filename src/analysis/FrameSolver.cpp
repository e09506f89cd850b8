// Direct stiffness analysis of the plane frame. Units: inches, pounds, radians; x right,
// y up, rotations counter-clockwise. Every joint has three degrees of freedom (x, y, rotation).
#include "analysis/FrameSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "analysis/GaussJordan.h"

namespace {

constexpr double NewtonsPerPound = 4.448222;   // the load unit of SI drawings is the newton
constexpr float DisplacementLimit = 30.0f;     // inches
constexpr double RotationLimit = 6.28;         // radians
// A pivot this small against the largest diagonal entry is round-off standing for a zero: a
// mechanism that the load does not excite. Real structures stay far above it (the examples at
// 2e-3, a cantilever of 108 stubby members at 4e-7).
constexpr double MechanismPivotRatio = 1e-9;

// Room for every joint the JointTable can hold, so a run in the second before the limit
// check trims an extra joint still fits. Equation and degree-of-freedom numbers are 1-based.
constexpr int MaxDof = 3 * JointCapacity;
constexpr int KSize = MaxDof + 3;

}  // namespace

struct SolverStorage {
    int16_t code[MaxDof + 1];               // -1 restrained, else the equation number
    float P[MaxDof + 1];                    // joint loads: x force, y force, moment
    double K[KSize + 1][KSize + 1];         // global stiffness, full square storage
    double R[MaxDof * MaxDof];              // reduced matrix, n x n, 0-based, stride n
    double A[MaxDof * MaxDof];              // its inverse
    float F[MaxDof + 1];                    // reduced loads
    float U[MaxDof + 1];                    // all displacements, 0 where restrained
    GaussJordanWork elimination;
};

SolverWorkspace::SolverWorkspace() : storage(std::make_unique<SolverStorage>()) {}
SolverWorkspace::~SolverWorkspace() = default;
SolverWorkspace::SolverWorkspace(SolverWorkspace &&) noexcept = default;
SolverWorkspace &SolverWorkspace::operator=(SolverWorkspace &&) noexcept = default;

namespace {

using Matrix6 = double[6][6];

// Turns global end displacements (x, y, rotation at the start, then the end) into local ones
// (axial, transverse, rotation).
void Transformation(const Member &m, Matrix6 &T) {
    const double C = m.cosine, S = m.sine;
    for (auto &row : T)
        for (double &t : row) t = 0.0;
    for (int b = 0; b < 6; b += 3) {
        T[b][b] = C;
        T[b][b + 1] = S;
        T[b + 1][b] = -S;
        T[b + 1][b + 1] = C;
        T[b + 2][b + 2] = 1.0;
    }
}

// Local stiffness in the order u1, t1, r1, u2, t2, r2; a pinned end has no bending rows.
void LocalStiffness(const Member &m, Matrix6 &k) {
    for (auto &row : k)
        for (double &t : row) t = 0.0;
    const long double E = m.modulus, A = m.area, I = m.inertia, L = m.length;
    const double a = static_cast<double>(E * A / L);
    k[0][0] = a;
    k[0][3] = -a;
    k[3][0] = -a;
    k[3][3] = a;
    if (m.fixity == FixityFF) {
        const double b = static_cast<double>(12 * E * I / (L * L * L));
        const double c = static_cast<double>(6 * E * I / (L * L));
        const double d = static_cast<double>(E * I / L);
        const double row1[6] = {0, b, c, 0, -b, c};
        const double row2[6] = {0, c, 4 * d, 0, -c, 2 * d};
        const double row4[6] = {0, -b, -c, 0, b, -c};
        const double row5[6] = {0, c, 2 * d, 0, -c, 4 * d};
        for (int j = 0; j < 6; ++j) {
            k[1][j] = row1[j];
            k[2][j] = row2[j];
            k[4][j] = row4[j];
            k[5][j] = row5[j];
        }
    } else if (m.fixity == FixityPF || m.fixity == FixityFP) {
        const double b = static_cast<double>(3 * E * I / (L * L * L));
        const double c = static_cast<double>(3 * E * I / (L * L));
        const double d = static_cast<double>(E * I / L);
        if (m.fixity == FixityPF) {   // start pinned: r1 row and column stay zero
            const double row1[6] = {0, b, 0, 0, -b, c};
            const double row4[6] = {0, -b, 0, 0, b, -c};
            const double row5[6] = {0, c, 0, 0, -c, 3 * d};
            for (int j = 0; j < 6; ++j) {
                k[1][j] = row1[j];
                k[4][j] = row4[j];
                k[5][j] = row5[j];
            }
        } else {                      // end pinned: r2 row and column stay zero
            const double row1[6] = {0, b, c, 0, -b, 0};
            const double row2[6] = {0, c, 3 * d, 0, -c, 0};
            const double row4[6] = {0, -b, -c, 0, b, 0};
            for (int j = 0; j < 6; ++j) {
                k[1][j] = row1[j];
                k[2][j] = row2[j];
                k[4][j] = row4[j];
            }
        }
    }
}

// Global index (1-based) of local degree of freedom i of member m.
int GlobalDof(const Member &m, int i) {
    const int joint = i < 3 ? m.startJoint : m.endJoint;
    return 3 * joint - 2 + i % 3;
}

float Sign(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

void BuildLoadVector(const Model &model, int N, int M, SolverStorage &storage) {
    const Settings &settings = model.settings;
    for (int j = 1; j <= N; ++j) {
        const JointLoad &load = model.LoadTable[j];
        float *P = storage.P + 3 * j - 2;
        if (settings.CalculateMaximum == 1) {
            // Every drawn load becomes one pound in its direction; scaling finds the breaking load.
            P[0] = Sign(load.fx);
            P[1] = Sign(load.fy);
        } else if (settings.EnglishUnits == 1) {
            P[0] = load.fx;
            P[1] = load.fy;
        } else {
            P[0] = static_cast<float>(load.fx / NewtonsPerPound);
            P[1] = static_cast<float>(load.fy / NewtonsPerPound);
        }
        P[2] = load.moment;
    }
    if (settings.IncludeMemberWeight == 1) {
        // Each member hangs half its weight, in pounds, on each end joint.
        for (int j = 1; j <= N; ++j)
            for (int m = 1; m <= M; ++m) {
                const Member &member = model.MemberTable[m];
                if (member.startJoint == j || member.endJoint == j)
                    storage.P[3 * j - 1] -= member.weight / 2;
            }
    }
}

int NumberDegreesOfFreedom(const Model &model, int N, SolverStorage &storage) {
    for (int i = 1; i <= 3 * N; ++i) storage.code[i] = -1;
    int16_t counter = 1;
    for (int j = 1; j <= N; ++j) {
        const Joint &joint = model.JointTable[j];
        if (joint.restrainX == 0) storage.code[3 * j - 2] = counter++;
        if (joint.restrainY == 0) storage.code[3 * j - 1] = counter++;
        if (joint.restrainRot == 0) storage.code[3 * j] = counter++;
    }
    return counter - 1;
}

void Assemble(const Model &model, int N, int M, SolverStorage &storage) {
    for (int i = 1; i <= 3 * N + 3; ++i)
        for (int j = 1; j <= 3 * N + 3; ++j) storage.K[i][j] = 0.0;
    for (int m = 1; m <= M; ++m) {
        const Member &member = model.MemberTable[m];
        Matrix6 T, k, TtK, G;
        Transformation(member, T);
        LocalStiffness(member, k);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                double sum = 0.0;
                for (int l = 0; l < 6; ++l) sum += T[l][i] * k[l][j];
                TtK[i][j] = sum;
            }
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                double sum = 0.0;
                for (int l = 0; l < 6; ++l) sum += TtK[i][l] * T[l][j];
                G[i][j] = sum;
            }
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) storage.K[GlobalDof(member, i)][GlobalDof(member, j)] += G[i][j];
    }
}

void Reduce(int N, int n, SolverStorage &storage) {
    for (int i = 1; i <= 3 * N; ++i) {
        const int row = storage.code[i];
        if (row == -1) continue;
        storage.F[row] = storage.P[i];
        for (int j = 1; j <= 3 * N; ++j) {
            const int column = storage.code[j];
            if (column != -1) storage.R[(row - 1) * n + (column - 1)] = storage.K[i][j];
        }
    }
}

void ComputeDisplacements(int N, int n, SolverStorage &storage) {
    int next = 0;
    for (int i = 1; i <= 3 * N; ++i) {
        if (storage.code[i] == -1) {
            storage.U[i] = 0.0f;
            continue;
        }
        const double *row = storage.A + static_cast<long>(next) * n;
        double D = 0.0;
        for (int j = 0; j < n; ++j) D += static_cast<double>(storage.F[j + 1]) * row[j];
        storage.U[i] = static_cast<float>(D);
        ++next;
    }
}

double LargestDiagonal(const double *R, int n) {
    double largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::fabs(R[static_cast<long>(i) * n + i]));
    return largest;
}

double SmallestPivotRatio(const GaussJordanWork &elimination, int n, double largestDiagonal) {
    double smallest = std::numeric_limits<double>::infinity();
    for (int p = 0; p < n; ++p) smallest = std::min(smallest, std::fabs(elimination.pivot[p]));
    return n == 0 ? smallest : smallest / largestDiagonal;
}

// First pivot of the smallest magnitude, the one SmallestPivotRatio divides; -1 without equations.
int SmallestPivotRow(const GaussJordanWork &elimination, int n) {
    int row = -1;
    for (int p = 0; p < n; ++p)
        if (row < 0 || std::fabs(elimination.pivot[p]) < std::fabs(elimination.pivot[row])) row = p;
    return row;
}

// Names the degree of freedom of reduced equation `row` (0-based) for the messages.
void NoteWeakestPivot(SolverWorkspace &workspace, int N, int row) {
    const SolverStorage &storage = *workspace.storage;
    for (int i = 1; i <= 3 * N; ++i)
        if (row >= 0 && storage.code[i] == row + 1) {
            workspace.weakestPivotJoint = static_cast<int16_t>((i + 2) / 3);
            workspace.weakestPivotFreedom = static_cast<JointFreedom>((i - 1) % 3);
            return;
        }
}

// A non-finite displacement is as large as any: it must not pass for a held structure.
bool Beyond(float value, double limit) { return !std::isfinite(value) || std::fabs(value) > limit; }

int16_t FirstLargeDisplacement(int N, const SolverStorage &storage) {
    for (int j = 1; j <= N; ++j) {
        const float *u = storage.U + 3 * j - 2;
        if (Beyond(u[0], DisplacementLimit) || Beyond(u[1], DisplacementLimit) || Beyond(u[2], RotationLimit))
            return static_cast<int16_t>(j);
    }
    return 0;
}

// d = T u, then f = k d; every product is rounded to single precision before it is summed.
void RecoverEndForces(Model &model, int M, const SolverStorage &storage) {
    for (int m = 1; m <= M; ++m) {
        const Member &member = model.MemberTable[m];
        Matrix6 T, k;
        Transformation(member, T);
        LocalStiffness(member, k);
        double u[6], d[6], f[6];
        for (int i = 0; i < 6; ++i) u[i] = storage.U[GlobalDof(member, i)];
        for (int i = 0; i < 6; ++i) {
            double sum = 0.0;
            for (int j = 0; j < 6; ++j) sum += static_cast<float>(T[i][j] * u[j]);
            d[i] = sum;
        }
        for (int i = 0; i < 6; ++i) {
            double sum = 0.0;
            for (int j = 0; j < 6; ++j) sum += static_cast<float>(k[i][j] * d[j]);
            f[i] = sum;
        }
        EndForces &forces = model.EndForceTable[m];
        forces.A1 = static_cast<float>(f[0]);
        forces.V1 = static_cast<float>(f[1]);
        forces.M1 = static_cast<float>(f[2]);
        forces.A2 = static_cast<float>(f[3]);
        forces.V2 = static_cast<float>(f[4]);
        forces.M2 = static_cast<float>(f[5]);
    }
}

}  // namespace

void ComputeMemberAxes(Model &model) {
    for (int m = 1; m <= model.SolverMemberCount; ++m) {
        Member &member = model.MemberTable[m];
        const Joint &s = model.JointTable[member.startJoint];
        const Joint &e = model.JointTable[member.endJoint];
        const double dx = static_cast<double>(e.worldX) - static_cast<double>(s.worldX);
        const double dy = static_cast<double>(e.worldY) - static_cast<double>(s.worldY);
        member.length = std::sqrt(dx * dx + dy * dy);
        if (member.length > 0) {
            member.cosine = dx / member.length;
            member.sine = dy / member.length;
        } else {   // no direction; the solver refuses such a member
            member.cosine = 1.0;
            member.sine = 0.0;
        }
    }
}

int16_t RunFrameAnalysis(Model &model, SolverWorkspace &workspace) {
    SolverStorage &storage = *workspace.storage;
    model.Unstable = 0;
    model.LargeDisplacementJoint = 0;
    workspace.weakestPivotJoint = 0;
    workspace.weakestPivotFreedom = JointFreedom::Horizontal;
    const int N = model.SolverJointCount, M = model.SolverMemberCount;
    Require(N >= 0 && N <= JointCapacity && M >= 0 && M < MemberSlots, "solver counts");
    for (int m = 1; m <= M; ++m) {
        const Member &member = model.MemberTable[m];
        Require(member.startJoint >= 1 && member.startJoint <= N && member.endJoint >= 1 &&
                    member.endJoint <= N, "member joints");
        Require(member.fixity >= FixityFF && member.fixity <= FixityPP, "fixity code");
    }

    BuildLoadVector(model, N, M, storage);
    const int n = NumberDegreesOfFreedom(model, N, storage);
    ComputeMemberAxes(model);
    for (int m = 1; m <= M; ++m) {
        const double L = model.MemberTable[m].length;
        if (!(L > 0) || !std::isfinite(L)) {   // stiffness without a length is infinite
            model.Unstable = 1;
            return 0;
        }
    }
    Assemble(model, N, M, storage);
    Reduce(N, n, storage);
    const double largestDiagonal = LargestDiagonal(storage.R, n);   // before the inversion uses R up
    workspace.smallestPivotRatio = 0;
    if (InvertGaussJordan(storage.R, storage.A, n, n, storage.elimination) == 0) {
        NoteWeakestPivot(workspace, N, storage.elimination.emptyPivot);
        model.Unstable = 1;
        return 0;
    }
    workspace.smallestPivotRatio = SmallestPivotRatio(storage.elimination, n, largestDiagonal);
    NoteWeakestPivot(workspace, N, SmallestPivotRow(storage.elimination, n));
    ComputeDisplacements(N, n, storage);
    model.LargeDisplacementJoint = FirstLargeDisplacement(N, storage);
    if (model.LargeDisplacementJoint == 0 && workspace.smallestPivotRatio <= MechanismPivotRatio) {
        model.Unstable = 1;
        return 0;
    }
    RecoverEndForces(model, M, storage);
    for (int j = 1; j <= N; ++j) {
        Joint &joint = model.JointTable[j];
        joint.dispX = storage.U[3 * j - 2];
        joint.dispY = storage.U[3 * j - 1];
        joint.dispRot = storage.U[3 * j];
    }
    return 1;
}
