#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/atlas.h"

class Rasterizer;
class Resources;

// A vector picture. One whose root element has `data-slice="x y"` is drawn in nine slices: borders that
// wide keep their shape while the middle stretches.
struct Picture {
    std::string Name;
    std::string Svg;
    Vec2 Size;
    Vec2 Slice;

    bool IsSliced() const { return Slice != Vec2{}; }
};

// The pictures by name, read from the resources and rasterised at the screen's real scale on first use.
class Pictures {
public:
    static Pictures& Get();

    Pictures(const Resources& resources, Rasterizer& rasterizer, Atlas& atlas)
        : _resources(resources), _rasterizer(rasterizer), _atlas(atlas) {}

    // A name that no picture bears logs an error, once, and gives one that shows nothing.
    const Picture& Find(std::string_view name);

    // Lets one drawing go by a second name.
    void Alias(std::string alias, std::string name);

    // Adds a picture that was drawn by code.
    bool IsDefined(std::string_view name) const { return _pictures.contains(name); }
    const Picture& Define(std::string_view name, std::string svg);

    // Its pixels for showing it `scale` screen pixels to each of its own units.
    Region Raster(const Picture& picture, float scale, bool grey);

    // Between these two, a picture without pixels is only noted, and `Raster` gives a region that
    // `IsPending`, which nobody may keep. `RasterNoted` then rasterises all of them at once, on several
    // threads, and says whether any were, so that what was painted with them must be painted again.
    void NoteMissing() { _noting = true; }
    bool RasterNoted();
    static bool IsPending(const Region& pixels) { return pixels.Texture == 0; }

    // Whether every picture asked for has its pixels.
    bool IsSettled() const { return _missing.empty(); }

private:
    struct Key {
        const Picture* Source;
        int Width;
        bool Grey;

        auto operator<=>(const Key&) const = default;
    };

    struct Missing {
        Key Wanted;
        PixelSize Size;
    };

    Bitmap rasterised(const Missing& missing);

    const Resources& _resources;
    Rasterizer& _rasterizer;
    Atlas& _atlas;
    std::map<std::string, Picture, std::less<>> _pictures;
    std::map<std::string, std::string, std::less<>> _aliases;
    std::map<Key, Region> _rasters;
    std::vector<Missing> _missing;
    int _generation = 0;
    bool _noting = false;
};
