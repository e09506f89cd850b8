// Runs the built gantrywork-cli as a program in a scratch folder: exit status and output.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "support/TestSupport.h"

struct CliRun {
    int status = -1;   // the exit status; -1 when the program died of a signal
    std::string out, err;
};

inline std::string Quoted(const std::string &word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the program with the arguments, in the scratch folder, after the shell commands of `setup`.
inline CliRun Cli(const ScratchDir &dir, const std::vector<std::string> &arguments, const std::string &setup = "") {
    std::string command = "cd " + Quoted(dir.Path().string()) + " && " + setup + Quoted(BinaryPath("bin/gantrywork-cli").string());
    for (const std::string &argument : arguments) command.append(" ").append(Quoted(argument));
    command += " >cli.out 2>cli.err";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFileBytes(dir / "cli.out");
    run.err = ReadFileBytes(dir / "cli.err");
    std::filesystem::remove(dir / "cli.out");
    std::filesystem::remove(dir / "cli.err");
    return run;
}
