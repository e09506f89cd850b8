// Random valid structures through the analysis, both reports and the DXF export: every text
// is finite (no "nan" or "inf"), and the analysis leaves no NaN or infinity in the model.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "analysis/AnalysisRun.h"
#include "io/DataReport.h"
#include "io/DxfExport.h"
#include "io/ResultsReport.h"
#include "io/StructureFile.h"
#include "model/Materials.h"
#include "model/Totals.h"

namespace {

class Bytes {
public:
    Bytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    int Wide() { return Next() | Next() << 8; }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

// A load: mostly whole pounds, sometimes a value at the edge of a float's range.
std::string Load(Bytes &in) {
    const uint8_t kind = in.Next();
    if (kind < 200) return std::to_string(static_cast<int>(kind % 21) - 10);
    static const char *const extremes[] = {"3.4e38", "-3.4e38", "1e-38", "-1e30", "65504", "0.000001"};
    return extremes[kind % 6];
}

// A structure file that the reader accepts: joints on distinct pixels, members between two of them.
std::string StructureFromBytes(Bytes &in) {
    const int joints = 2 + in.Next() % 98;
    const int members = in.Next() % 201;
    static const int sizes[] = {117, 118, 156, 157};
    std::string text = "GANTRYWORK DATA FILE\r\n" + std::to_string(members) + " " + std::to_string(joints) + " 1 " +
                       std::to_string(in.Next() % 2) + " " + std::to_string(sizes[in.Next() % 4]) + "\r\n";
    static const int supports[][3] = {{0, 0, 0}, {0, 1, 1}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}};
    for (int j = 1; j <= joints; ++j) {
        // Column j keeps the pixels distinct; the byte moves the joint about the drawing.
        const int x = 27 + (j * 6) % 600, y = 10 + in.Next() * 400 / 255;
        const int *s = supports[in.Next() % 7];
        text += std::to_string(j) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(s[0]) +
                " " + std::to_string(s[1]) + " " + std::to_string(s[2]) + "\r\n";
    }
    const auto &catalogue = MaterialCatalogue();
    for (int m = 1; m <= members; ++m) {
        const int start = 1 + in.Next() % joints;
        int end = 1 + in.Next() % joints;
        if (end == start) end = start % joints + 1;
        const int16_t section = catalogue[in.Next() % catalogue.size()].id;
        const char *area = in.Next() % 4 == 0 ? "-1" : "1";
        const int length = in.Next();
        text += std::to_string(m) + " " + std::to_string(start) + " " + std::to_string(end) + " " +
                std::to_string(in.Next() % 4) + " " + area + " " + std::to_string(length) + ".5 " +
                std::to_string(section) + "\r\n";
    }
    for (int j = 1; j <= joints; ++j) {
        const bool loaded = in.Next() % 3 == 0;
        text += "3 " + std::to_string(j) + " 0 " + (loaded ? Load(in) : "0") + " " + (loaded ? Load(in) : "0") + "\r\n";
    }
    return text + "4";
}

// Prints the text of a finding on standard error.
bool Finite(const std::string &text) {
    for (const char *word : {"nan", "NAN", "inf", "INF", "NaN", "Inf"}) {
        if (text.find(word) != std::string::npos) return std::fprintf(stderr, "%s\n", text.c_str()) < 0;
    }
    return true;
}

// Names the first value that is not finite (on standard error), for the replay of a finding.
// Results count only when rated: loads near a float's limit may move a joint further than a
// float holds, which the large-displacement test reports instead.
bool FiniteModel(const Model &model, bool rated) {
    for (int j = 1; j <= model.JointCount; ++j) {
        const Joint &p = model.JointTable[j];
        const float values[] = {p.worldX, p.worldY, p.dispX, p.dispY, p.dispRot};
        for (int i = 0; i < (rated ? 5 : 2); ++i) {
            if (!std::isfinite(values[i])) return std::fprintf(stderr, "joint %d value %d: %g\n", j, i, values[i]) < 0;
        }
    }
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &b = model.MemberTable[m];
        const double values[] = {b.length, b.pixelLength, b.weight, b.axialForce, b.maxMoment, b.ratio};
        for (int i = 0; i < (rated ? 6 : 3); ++i) {
            if (!std::isfinite(values[i])) return std::fprintf(stderr, "member %d value %d: %g\n", m, i, values[i]) < 0;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Bytes in(data, size);
    const std::string file = StructureFromBytes(in);
    auto model = std::make_unique<Model>();
    model->settings.CalculateMaximum = in.Next() % 2;
    model->settings.IncludeMemberWeight = in.Next() % 2;
    std::string reason;
    // Every file made here is valid, unless its loads add up beyond a float.
    if (ReadStructureText(*model, file, &reason) != 0) {
        if (reason != "the loads add up beyond the range of the program's numbers") std::abort();
        return 0;
    }
    static SolverWorkspace workspace;   // made once: the runs share it one after the other
    const AnalysisResult result = RunAnalysis(*model, workspace);
    if (result.outcome != AnalysisOutcome::Refused && !FiniteModel(*model, result.outcome == AnalysisOutcome::Analysed)) {
        std::fprintf(stderr, "outcome %d, load factor %g, file:\n%s\n", static_cast<int>(result.outcome),
                     model->LoadFactor, file.c_str());
        std::abort();
    }
    ComputeMaterialTotals(*model);
    std::tm time{};
    time.tm_year = 100;
    time.tm_mday = 1;
    if (!Finite(DxfText(*model)) || !Finite(BuildDataReport(*model, "bridge.gwd", 1, time))) std::abort();
    if (result.outcome == AnalysisOutcome::Analysed && !Finite(BuildResultsReport(*model, time))) std::abort();
    return 0;
}
