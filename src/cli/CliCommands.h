// The subcommands of gantrywork-cli; each lives in its own file and adds itself to the app.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

struct Model;

// A subcommand's callback ends with throw CLI::RuntimeError(1) when a file could not be
// read or written; main turns that into the exit status after the other files are done.
void AddAnalyzeCommand(CLI::App &app);
void AddDataCommand(CLI::App &app);
void AddDxfCommand(CLI::App &app);
void AddAnimateCommand(CLI::App &app);
void AddRenderCommand(CLI::App &app);
void AddPrintCommand(CLI::App &app);
void AddCutListCommand(CLI::App &app);
void AddReportCommand(CLI::App &app);

// "gantrywork-cli: FILE: reason" and a line end; ReportFileError prints it on standard error.
std::string FileErrorLine(const std::string &file, const std::string &reason);
// Prints "gantrywork-cli: FILE: reason" on standard error.
void ReportFileError(const std::string &file, const std::string &reason);

// Reads a structure file into a model holding the program's start settings.
// On failure reports the reason and returns false.
bool LoadStructureForCli(const std::string &file, Model &model);

// LoadStructureForCli without printing: what it would print is appended to `notes`, and
// `reason` says why a file could not be read. Safe to run on several threads at once.
bool ReadStructureForCli(const std::string &file, Model &model, std::string &notes, std::string &reason);
