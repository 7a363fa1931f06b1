// The Wien network's whole sequence.
#pragma once

#include "program/program.h"

namespace ok {

void RunWienSequence(Program& p);

}  // namespace ok
