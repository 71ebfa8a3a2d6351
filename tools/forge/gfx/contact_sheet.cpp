// Placeholder until contact sheets are written.
#include "forge.h"

namespace forge {

int WriteContactSheets(const Options&, const std::filesystem::path&) {
    return 0;
}

}  // namespace forge
