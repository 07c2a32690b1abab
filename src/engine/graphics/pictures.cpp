#include "engine/graphics/pictures.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <thread>

#include "engine/engine.h"
#include "engine/graphics/bitmap_filters.h"
#include "platform/files/resources.h"
#include "platform/graphics/rasterizer.h"
#include "platform/system/log.h"

namespace {

// The one or two numbers of an attribute of the root element.
Vec2 rootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t place = root.find(opening);
    if (place == std::string_view::npos) return {};

    Vec2 numbers;
    const char* end = root.data() + root.size();
    const char* next = std::from_chars(root.data() + place + opening.size(), end, numbers.X).ptr;
    numbers.Y = numbers.X;
    if (next != end && *next == ' ') std::from_chars(next + 1, end, numbers.Y);
    return numbers;
}

// Pictures lie between pixels and swell as they move, which softens them. Small ones, where that shows
// most, get up to twice the pixels, in steps that let near sizes share one raster.
float rasterScale(Vec2 size, float scale) {
    constexpr float OVERSAMPLED_SIDE = 300;
    constexpr float LARGEST_SIDE = 4000;
    constexpr float STEPS_PER_OCTAVE = 4;
    const float side = std::max(size.X, size.Y);
    if (side * scale >= OVERSAMPLED_SIDE) return std::min(scale, LARGEST_SIDE / side);
    const float wanted = std::min(2 * scale, OVERSAMPLED_SIDE / side);
    return std::exp2(std::round(std::log2(wanted) * STEPS_PER_OCTAVE) / STEPS_PER_OCTAVE);
}

}  // namespace

Pictures& Pictures::Get() {
    return Engine::Get().Pictures();
}

const Picture& Pictures::Find(std::string_view name) {
    if (const auto alias = _aliases.find(name); alias != _aliases.end()) name = alias->second;
    if (const auto known = _pictures.find(name); known != _pictures.end()) return known->second;

    std::optional<std::string> svg = _resources.Load(fmt::format("art/{}.svg", name));
    if (!svg) Log::Error("There is no picture \"{}\".", name);
    return Define(name, std::move(svg).value_or(""));
}

void Pictures::Alias(std::string alias, std::string name) {
    _aliases[std::move(alias)] = std::move(name);
}

const Picture& Pictures::Define(std::string_view name, std::string svg) {
    const Vec2 size{std::max(1.F, rootAttribute(svg, "width").X),
                    std::max(1.F, rootAttribute(svg, "height").X)};
    const Vec2 slice = rootAttribute(svg, "data-slice");
    return _pictures.emplace(name, Picture{std::string(name), std::move(svg), size, slice}).first->second;
}

Region Pictures::Raster(const Picture& picture, float scale, bool grey) {
    if (std::exchange(_generation, _atlas.Generation()) != _atlas.Generation()) _rasters.clear();

    const Vec2 exact = picture.Size * rasterScale(picture.Size, scale);
    const PixelSize size{std::max(1, static_cast<int>(std::lround(exact.X))),
                         std::max(1, static_cast<int>(std::lround(exact.Y)))};
    const Key key{&picture, size.Width, grey};
    const auto [entry, isNew] = _rasters.try_emplace(key);
    if (isNew && _noting) {
        _missing.push_back({key, size});
    } else if (isNew) {
        entry->second = _atlas.Add(rasterised({key, size}));
    }
    return entry->second;
}

bool Pictures::RasterNoted() {
    _noting = false;
    if (_missing.empty()) return false;

    // Each picture is rasterised on its own, so the threads share nothing but the count of those taken.
    std::vector<Bitmap> pixels(_missing.size());
    {
        std::atomic<std::size_t> taken = 0;
        const auto work = [&] {
            for (std::size_t i = taken++; i < _missing.size(); i = taken++)
                pixels[i] = rasterised(_missing[i]);
        };
        // A few large pictures set the pace; more than four threads only get in each other's way.
        constexpr std::size_t MOST_THREADS = 4;
        const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
        const std::size_t helpers = std::min({_missing.size(), cores, MOST_THREADS}) - 1;
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
        work();
    }

    // In the order they were asked for, so that the atlas is laid out alike every time.
    for (std::size_t i = 0; i < _missing.size(); ++i) _rasters[_missing[i].Wanted] = _atlas.Add(pixels[i]);
    _missing.clear();
    return true;
}

Bitmap Pictures::rasterised(const Missing& missing) {
    const Picture& picture = *missing.Wanted.Source;
    Bitmap pixels = picture.Svg.empty() ? Bitmap() : _rasterizer.Picture(picture.Svg, missing.Size);
    if (missing.Wanted.Grey) TurnGrey(pixels);
    return pixels;
}
