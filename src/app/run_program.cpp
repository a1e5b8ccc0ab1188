#include "app/run_program.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace pellora {
namespace {

constexpr int kBadUsage = 2;

int Fail(Program program, std::string reason, int status) {
  std::ranges::replace(reason, '\n', ' ');
  std::fprintf(stderr, "%s: %s\n", NameOf(program), reason.c_str());
  return status;
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, void (*run)(const Options&)) {
  // A reader or a server that goes away must not end the game before it has quit properly.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    const CommandLine line = ParseCommandLine(program, {argv + 1, argv + argc});
    if (line.printout.empty()) {
      run(line.options);
    } else {
      std::fputs(line.printout.c_str(), stdout);
    }
    return EXIT_SUCCESS;
  } catch (const OptionError& error) {
    return Fail(program, error.what(), kBadUsage);
  } catch (const std::exception& error) {
    return Fail(program, error.what(), EXIT_FAILURE);
  }
}

}  // namespace pellora
