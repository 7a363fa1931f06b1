// The Wien network: fo, the output at fo, its phase and the output voltage text.
#include "wien/wien_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e.h"
#include "platform/number_text.h"
#include "screen_rig.h"
#include "wien/pass_band.h"
#include "wien/wien_design.h"
#include "wien/wien_locus.h"
#include "wien_run.h"

namespace ok {
namespace {

// --- computations ---------------------------------------------------------------------------

TEST(WienNetwork, FoAndTheOutputAtFo) {
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    EXPECT_NEAR(w.fo, 1591.549f, 0.01f);
    // Equal parts pass a third of U1 at fo, with no phase shift.
    for (float U1 : {0.3f, 6.0f, 9.0f, 200.0f}) {
        EXPECT_NEAR(WienOutputAtFo(w, U1), U1 / 3, U1 * 1e-6f) << U1;
        EXPECT_NEAR(WienAt(w, U1, w.fo).psi, 0, 1e-6f) << U1;
    }
    // Unequal parts move fo; U2 still peaks there, in phase with U1.
    const WienValues u = Network(1000, 1e-7f, 22000, 4.7e-9f);
    EXPECT_NEAR(u.fo, 1 / (2 * 3.1415927f * std::sqrt(1000 * 1e-7f * 22000 * 4.7e-9f)), 0.01f);
    const float top = WienAt(u, 10, u.fo).U2;
    EXPECT_NEAR(WienAt(u, 10, u.fo).psi, 0, 1e-5f);
    for (float k : {0.9f, 1.1f}) EXPECT_LT(WienAt(u, 10, u.fo * k).U2, top) << k;
}

TEST(WienNetwork, PhaseLeadsBelowFoAndLagsAbove) {
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    EXPECT_GT(WienAt(w, 6, 10).psi, 1.5f);  // near +90° at 10 Hz
    EXPECT_GT(WienAt(w, 6, 1000).psi, 0);
    EXPECT_LT(WienAt(w, 6, 2000).psi, 0);
    EXPECT_LT(WienAt(w, 6, 100000).psi, -1.5f);  // near -90° at 100 kHz
}

TEST(WienNetwork, OutputVoltageText) {
    struct Case {
        float U2o;
        const char* text;
    } cases[] = {{2.0f, "2.00Vss"},
                 {0.5f, "0.50Vss"},
                 {9.99f, "9.99Vss"},
                 {10, "10.0Vss"},
                 {66.6f, "66.6Vss"}};
    for (const Case& c : cases) EXPECT_EQ(U2oText(c.U2o), c.text) << c.U2o;
}

}  // namespace
}  // namespace ok
