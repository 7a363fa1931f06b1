// The extras menu's locus over R, L or C: the circuit 1 to 6, the component that varies, the
// fixed values of the others (the component entries), the fixed frequency and the range, a hint
// on how much of the curve the plane shows, the speed choice; then the Z locus over the component
// and, on "y", its Y locus ("z" back). RETURN or Esc there, or at the choices, returns to the
// extras menu.
#pragma once

#include "program/program.h"

namespace ok {

void RunComponentLocus(Program& p);

}  // namespace ok
