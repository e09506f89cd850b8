// What analyze and report share: a batch's inputs and options, the assignment it is graded
// against, the analysis of one input, the parallel runs and the look-alikes.
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "analysis/AnalysisRun.h"
#include "analysis/FrameSolver.h"
#include "cli/AnalysisOutput.h"
#include "model/AssignmentRules.h"
#include "model/Model.h"

struct BatchOptions {
    bool noMaximum = false;
    bool noSelfWeight = false;
    bool recursive = false;
    std::optional<float> requiredLoadLbs, requiredLoadNewtons;
    unsigned jobs = 0;   // 0: one per core
    std::string rulesFile;
    std::vector<std::string> inputs;
};

// --no-maximum, --no-self-weight, --recursive, --required-load(-n), --rules, --jobs and INPUT.
void AddBatchOptions(CLI::App &command, BatchOptions &options);

// An input file, or a folder that could not be listed (its reason kept for the row).
struct Input {
    std::string file;
    std::string listingError;
};

// Files stay as named, "-" included; a folder gives its .gwd files sorted by path. What is
// wrong with a folder is appended to `notes`.
std::vector<Input> ExpandInputs(const BatchOptions &options, std::string &notes);

// The required load and the rules of the options, the rules file read. Not to be copied:
// the grading points at the rules it holds.
struct Assignment {
    Assignment() = default;
    Assignment(const Assignment &) = delete;
    Assignment &operator=(const Assignment &) = delete;
    Grading grading;
    std::optional<AssignmentRules> rules;
};
// False, with the reason on standard error, when the rules file cannot be read: a usage error.
bool LoadAssignment(const BatchOptions &options, Assignment &assignment);

// One input read and analysed at the program's start settings and the options' two switches.
struct AnalysedInput {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    bool read = true;
    std::string reason;   // why it could not be read
    std::string err;      // what goes to standard error before its output
    AnalysisResult result;
};
AnalysedInput ReadAndAnalyse(const BatchOptions &options, const Input &input, SolverWorkspace &workspace);

unsigned JobCount(const BatchOptions &options);

// Runs work(index, workspace) for inputs first..first+count-1 on up to one thread per workspace.
template <typename Work>
void RunParallel(size_t first, size_t count, std::vector<SolverWorkspace> &workspaces, const Work &work) {
    std::atomic<size_t> next{0};
    const auto worker = [&](SolverWorkspace &workspace) {
        for (size_t i; (i = next++) < count;) work(first + i, workspace);
    };
    std::vector<std::thread> threads;
    try {
        for (size_t j = 1; j < std::min(workspaces.size(), count); ++j) threads.emplace_back(worker, std::ref(workspaces[j]));
    } catch (const std::system_error &) {
        // No more threads to be had (a build without them): this one takes what is left.
    }
    worker(workspaces[0]);
    for (std::thread &thread : threads) thread.join();
}

// The inputs in groups of look-alikes (structure renumbered, moved or mirrored), and for each
// input its group or none; standard input, read once, and unreadable files have none. Only
// signature hashes are kept, and each group once, so memory grows with the inputs only.
struct LookAlikes {
    std::vector<std::vector<size_t>> groups;
    std::vector<std::optional<size_t>> groupOf;
    // The other inputs of input i's group, by name.
    std::vector<std::string> SameAs(const std::vector<Input> &inputs, size_t i) const;
};
LookAlikes FindLookAlikes(const std::vector<Input> &inputs, std::vector<SolverWorkspace> &workspaces);
