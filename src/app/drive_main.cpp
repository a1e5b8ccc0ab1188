/*
 * Runs the game under text commands: a driver made from the options carries out the lines of
 * standard input and answers on standard output.
 */
#include <iostream>

#include "app/driver/driver.h"
#include "app/driver/protocol.h"
#include "app/run_program.h"

namespace pellora {
namespace {

void Drive(const Options& options) {
  Driver driver(options);
  ServeCommands(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace pellora

int main(int argc, char** argv) {
  return pellora::RunProgram(pellora::Program::Driver, argc, argv, pellora::Drive);
}
