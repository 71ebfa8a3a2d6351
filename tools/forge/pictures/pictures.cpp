// The forge's picture family: paints the 21 level pictures and writes them as Picture1..21.jpg and
// as the source file that links them into the game.
#include "pictures/pictures.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

#include "forge.h"
#include "pictures/embed.h"
#include "pictures/jpeg_writer.h"
#include "pictures/scenes.h"

namespace forge {
namespace pictures {

Canvas PaintPicture(int number) {
    const Scene& scene = Scenes()[static_cast<size_t>(number - 1)];
    Canvas canvas(kPictureWidth, kPictureHeight);
    scene.paint(canvas, scene.seed);
    canvas.Clip();
    return canvas;
}

bool WritePicture(int number, const std::filesystem::path& dir, std::string& error) {
    Canvas canvas = PaintPicture(number);
    return WriteJpeg(canvas, dir / ("Picture" + std::to_string(number) + ".jpg"), 90, error);
}

}  // namespace pictures

int ForgePictures(const Options& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.pictures, ec);
    if (ec || !std::filesystem::is_directory(options.pictures)) {
        std::fprintf(stderr, "forge: cannot create %s\n", options.pictures.string().c_str());
        return 1;
    }
    // Each picture depends on its own seed only, so the workers may take them in any order. The
    // other families run beside this one, hence the small cap.
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::atomic<int> next{1};
    std::vector<std::string> errors(pictures::kPictureCount + 1);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back([&] {
            for (int n = next++; n <= pictures::kPictureCount; n = next++) {
                std::string error;
                if (!pictures::WritePicture(n, options.pictures, error)) errors[n] = error;
            }
        });
    for (std::thread& t : threads) t.join();
    int result = 0;
    for (int n = 1; n <= pictures::kPictureCount; ++n)
        if (!errors[n].empty()) {
            std::fprintf(stderr, "forge: picture %d: %s\n", n, errors[n].c_str());
            result = 1;
        }
    std::string error;
    if (result == 0 && !pictures::WriteEmbeddedPictures(options.pictures, pictures::kPictureCount, error)) {
        std::fprintf(stderr, "forge: %s\n", error.c_str());
        result = 1;
    }
    return result;
}

}  // namespace forge
