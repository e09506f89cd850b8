// The command table.
#include "app/Commands.h"

#include "app/App.h"

void RunCommand(App &, int16_t) {}
