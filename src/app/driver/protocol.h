#pragma once

#include <iosfwd>

namespace pellora {

class Driver;

/// Carries out one command for each line of `input`, and answers each with one flushed line of
/// JSON, until the input ends or the game quits. A command that fails is answered and the next one
/// read; a fault in the game is answered too, and then thrown on.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace pellora
