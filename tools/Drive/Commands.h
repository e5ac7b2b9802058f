#pragma once

#include "Drive/Monkey.h"

#include <iosfwd>

namespace YmoGames::Mivora::Drive {

// Acts on each line as it comes, until the script or the game ends. Blank lines and those that start with "#" are
// skipped. A command that fails throws Error with its line number.
void RunScript(Driver& driver, std::istream& script, std::ostream& output, Monkey& monkey);

// One line for each command.
std::string DescribeCommands();

}
