#include "locus/plot_frame.h"

namespace ok {

void DrawPlotFrame(Program& p) {
    (void)p;
}
void DrawSpeedLegend(Program& p) {
    (void)p;
}

}  // namespace ok
