// gantrywork-cli print in the browser build: the PDF device is the desktop build's, so the
// command is there to say where printing is found instead of being an unknown word.
#include <iostream>

#include "cli/CliCommands.h"

void AddPrintCommand(CLI::App &app) {
    CLI::App *command = app.add_subcommand("print", "Not in this build: print from the page, or use the desktop build's companion");
    command->allow_extras();
    command->callback([] {
        std::cerr << "gantrywork-cli: print needs the desktop build; the page prints through the browser\n";
        throw CLI::RuntimeError(2);
    });
}
