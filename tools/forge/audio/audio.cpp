// Placeholder until this family is forged.
#include "forge.h"

namespace forge {

int ForgeAudio(const Options&) {
    return 0;
}

}  // namespace forge
