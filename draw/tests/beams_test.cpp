// The fixtures are what their names promise.
#include "beams.h"

namespace velmora {
namespace {

TEST(FigureBeams, PretensionedBeamCracksUnderTheFrequentCombination) {
    const TBeam beam = PretensionedCrackingBeam();
    EXPECT_TRUE(beam.Input.Mode);
    EXPECT_TRUE(beam.Results.Crack.Cracked);
}

} // namespace
} // namespace velmora
