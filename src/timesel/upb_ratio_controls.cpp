// The caption labels of frm2_UP: a click on any of them reveals the
// apparent ages until the window is built again.

#include "timesel/frm2_up.h"

namespace tarvik {

void frm2_UP::lblRizsa_Click(int /*index*/) {
    lblAge06_38.set_visible(true);
    lblAge07_35.set_visible(true);
}

}  // namespace tarvik
