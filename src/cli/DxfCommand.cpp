// gantrywork-cli dxf FILE -o OUT: writes the DXF export of a structure file.
#include <memory>

#include "cli/CliCommands.h"
#include "cli/Outputs.h"
#include "io/DxfExport.h"
#include "io/FileExtension.h"
#include "model/Model.h"

// Exports one structure file as DXF, to standard output or to a file whose name is given the dxf
// extension. The output name is checked before the structure is read; a refused name ends with
// status 2, a failed read or write with 1.
void AddDxfCommand(CLI::App &app) {
    auto file = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    CLI::App *command = app.add_subcommand("dxf", "Write the member outlines of a structure file as a DXF drawing "
                                                  "(LINE entities on layer MODEL, inches or centimetres).");
    command->add_option("FILE", *file, "structure data file (.gwd)")->required();
    command->add_option("-o,--output", *out,
                        "the DXF file to write; its name gets the extension .dxf (frame and frame.txt give frame.dxf); - for standard output")
        ->required();
    command->callback([file, out] {
        const std::string path = IsStandardOutput(*out) ? *out : ApplyExtension(*out, "dxf");
        // The name as typed is checked first, since adding the extension could hide an empty name
        // or a folder. The input is compared with the final path, the one that gets written.
        if (!CheckOutputFile(*out, {}) || !CheckOutputFile(path, {*file})) throw CLI::RuntimeError(2);
        auto model = std::make_unique<Model>();
        if (!LoadStructureForCli(*file, *model)) throw CLI::RuntimeError(1);
        if (IsStandardOutput(path)) {
            if (!WriteOutput(path, DxfText(*model))) throw CLI::RuntimeError(1);
            return;
        }
        std::string error;
        if (WriteDxfFile(*model, path, &error) != 0) {
            ReportFileError(path, error);
            throw CLI::RuntimeError(1);
        }
    });
}
