// Folding quick presses into the once-a-frame key snapshot.
#include "input/key_taps.h"

#include <algorithm>

namespace quillane {

void FoldKeyTaps(KeyTaps& taps, uint8_t state[256], const uint8_t presses[256]) {
    for (size_t k = 0; k < 256; ++k) {
        uint8_t& owed = taps.owed[k];
        owed = static_cast<uint8_t>(std::min<int>(owed + presses[k], kMostOwedPresses));
        const bool was_down = taps.shown[k] == 0x80;
        bool down = state[k] == 0x80;
        if (was_down && owed > 0) {
            // Let go and pressed again since: this snapshot shows the release, the next the press.
            down = false;
        } else if (!was_down && owed > 0) {
            down = true;
            --owed;
        }
        if (down != (state[k] == 0x80)) state[k] = down ? 0x80 : 0;
        taps.shown[k] = down ? 0x80 : 0;
    }
}

}  // namespace quillane
