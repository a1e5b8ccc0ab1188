#pragma once

#include "app/options.h"

namespace pellora {

/// The frame of both programs: reads the command line, calls `run`, and gives the exit status.
/// Whatever goes wrong becomes one line on standard error.
int RunProgram(Program program, int argc, char** argv, void (*run)(const Options&));

}  // namespace pellora
