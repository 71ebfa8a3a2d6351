// Placeholder until this family is forged.
#include "forge.h"

namespace forge {

int ForgeGraphics(const Options&) {
    return 0;
}

}  // namespace forge
