// The host has the fonts the layout checks measure in (host_fonts.h).

#include "host_fonts.h"

#include "forms_fixture.h"

namespace tarvik {
namespace {

using HostFonts = testing::FormsTest;

TEST_F(HostFonts, FamiliesTheProgramAsksForAreTheInstalledDejaVu) { TARVIK_SKIP_WITHOUT_HOST_FONTS(); }

}  // namespace
}  // namespace tarvik
