/*
 * Stores the SVG unchanged and draws it anew for each size, so that no PNG is scaled from another.
 * The one for 48 goes to "48x48/apps" under the theme.
 */
#include "pack/pack_icon.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "platform/graphics/png.h"
#include "platform/graphics/sdl_rasterizer.h"

namespace {

constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

void PackIcon(const ContentFile& picture, const std::string& icon) {
    const std::filesystem::path theme = std::filesystem::path(icon).parent_path();
    const std::string name = std::filesystem::path(icon).filename();
    // The suffix is appended, not exchanged, since a name with a dot in it would lose its last
    // part.
    WriteResource(theme / "scalable/apps" / (name + ".svg"), picture.Bytes);
    for (const int size : ICON_SIZES) {
        const Bitmap pixels = RasterizeSvg(picture.Bytes, {size, size});
        if (pixels.Pixels.empty()) throw std::runtime_error(fmt::format("{} is no picture", picture.Path));
        const std::filesystem::path folder = theme / fmt::format("{0}x{0}/apps", size);
        // WriteResource makes its own folder, but the PNGs do not go through it.
        std::filesystem::create_directories(folder);
        if (!WritePng(folder / (name + ".png"), pixels))
            throw std::runtime_error(fmt::format("cannot write the icon of {0}x{0}", size));
    }
}
