#include "engine/graphics/pictures.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphics/bitmap_filters.h"
#include "platform/files/resources.h"
#include "platform/graphics/rasterizer.h"
#include "platform/system/log.h"
#include "platform/system/thread_priority.h"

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

// Of each frame, what drawing small things at once may take at most.
constexpr double IN_PLACE_SECONDS = 0.001;

// An upload of more rows than make this many texels is split over several frames.
constexpr std::int64_t TEXELS_PER_SLICE = 1 << 17;

std::int64_t texelsOf(const Bitmap& pixels) {
    return std::int64_t{pixels.Width} * pixels.Height;
}

constexpr int MOST_WORKERS = 4;
constexpr int THREADS_FOR_AHEAD = 1;

}  // namespace

Pictures& Pictures::Get() {
    return Engine::Get().Pictures();
}

Pictures::Pictures(const Resources& resources, Rasterizer& rasterizer, Atlas& atlas, int workers)
    : _resources(resources), _rasterizer(rasterizer), _atlas(atlas) {
    // The workers keep the main thread's priority, unlike the game's other helpers: a frame waits for what
    // they draw, and on a busy machine a lowered thread gets a tenth of a core, and stalls the frames
    // whenever the system takes the core from it in the middle of handing pixels over. Only where they are
    // as many as the cores do they run below the main thread, so as never to take its core.
    const bool isCoreSpare = workers < static_cast<int>(std::thread::hardware_concurrency());
    for (int i = 0; i < workers; ++i) {
        _workers.emplace_back([this, isCoreSpare] {
            if (!isCoreSpare) RunBelowTheMainThread();
            work();
        });
    }
}

Pictures::~Pictures() {
    {
        const std::scoped_lock hold(_lock);
        _stopping = true;
    }
    _wanted.notify_all();
    _workers.clear();
}

int Pictures::DefaultWorkers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, MOST_WORKERS);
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

Pictures::Key Pictures::keyOf(const Picture& picture, float scale, bool grey, PixelSize& size) const {
    const Vec2 exact = picture.Size * rasterScale(picture.Size, scale);
    size = {std::max(1, static_cast<int>(std::lround(exact.X))),
            std::max(1, static_cast<int>(std::lround(exact.Y)))};
    return {&picture, size.Width, grey};
}

Region Pictures::Raster(const Picture& picture, float scale, bool grey) {
    forgetOldGeneration();
    PixelSize size;
    const Key key = keyOf(picture, scale, grey, size);
    const auto [entry, isNew] = _rasters.try_emplace(key);
    if (isNew && _workers.empty()) {
        entry->second.Pixels = _atlas.Add(rasterised(key, size));
    } else if (isNew) {
        askForRough(key, size);
        requestPicture(key, size, true);
    } else if (entry->second.Coming && !_atlas.Holds(entry->second.Pixels)) {
        if (!entry->second.Coming->IsUrgent) askForRough(key, size);
        hurry(entry->second.Coming);
        if (!_isForAwaitedScreen && entry->second.Coming->IsAwaited) {
            const std::scoped_lock hold(_lock);
            entry->second.Coming->IsAwaited = false;
        }
    } else if (!entry->second.Coming && !_atlas.IsCurrent(entry->second.Pixels)) {
        // The atlas gave its page to other pixels, or takes no more into it, to free it once what it shows
        // has moved. Such pixels are the very ones to show, and they do until the new ones are there:
        // drawing them anew waits behind what a frame lacks.
        const bool standsIn = _atlas.Holds(entry->second.Pixels);
        if (!standsIn) entry->second = {};
        if (_workers.empty()) {
            entry->second.Pixels = _atlas.Add(rasterised(key, size));
        } else {
            if (!standsIn) askForRough(key, size);
            requestPicture(key, size, !standsIn);
        }
    }
    const Entry& found = _rasters.at(key);
    const Region pixels = found.Coming && !_atlas.Holds(found.Pixels) ? Region{} : found.Pixels;
    if (!IsPending(pixels) || !found.Rough) return pixels;
    const auto rough = _rasters.find(*found.Rough);
    if (rough == _rasters.end() || !_atlas.IsCurrent(rough->second.Pixels)) return pixels;
    Region standIn = rough->second.Pixels;
    standIn.IsRough = true;
    return standIn;
}

// Asked for before the picture's own pixels, or before they are hurried, so that it comes first.
void Pictures::askForRough(const Key& key, PixelSize size) {
    if (!_isForAwaitedScreen || !_isRoughFirst || !Atlas::TakesATextureOfItsOwn(size)) return;
    const PixelSize half{(size.Width + 1) / 2, (size.Height + 1) / 2};
    const Key rough{key.Source, half.Width, key.Grey};
    if (const auto [standIn, isNew] = _rasters.try_emplace(rough); isNew) {
        requestPicture(rough, half, true);
    } else if (standIn->second.Coming) {
        hurry(standIn->second.Coming);
    }
    _rasters[key].Rough = rough;
}

// Asked for ahead, and now needed: it goes before whatever else was.
void Pictures::hurry(const std::shared_ptr<Request>& ahead) {
    if (ahead->IsUrgent) return;
    const std::scoped_lock hold(_lock);
    ahead->IsUrgent = true;
    ahead->IsAwaited = _isForAwaitedScreen;
    for (std::deque<std::shared_ptr<Request>>* queue : {&_soon, &_ahead}) {
        if (const auto waiting = std::ranges::find(*queue, ahead); waiting != queue->end()) {
            queue->erase(waiting);
            _urgent.push_back(ahead);
        }
    }
    // A worker may be idle only because those asked for ahead wait for the one that draws ahead.
    _wanted.notify_one();
}

void Pictures::RasterAhead(const Picture& picture, float scale, bool grey, bool isSwitchedOff) {
    forgetOldGeneration();
    PixelSize size;
    const Key key = keyOf(picture, scale, grey, size);
    if (_workers.empty()) return;
    if (const auto known = _rasters.find(key);
        known != _rasters.end() && (known->second.Coming || _atlas.IsCurrent(known->second.Pixels)))
        return;
    if (isSwitchedOff ? !_atlas.HasRoomFor(size) : !_atlas.HasRoomPastTheBudgetFor(size)) return;
    _rasters[key] = {};
    requestPicture(key, size, false, isSwitchedOff);
}

void Pictures::forgetOldGeneration() {
    if (_generation == _atlas.Generation()) return;
    _generation = _atlas.Generation();
    _rasters.clear();
    _requests.clear();
    const std::scoped_lock hold(_lock);
    _currentGeneration = _generation;
    _urgent.clear();
    _soon.clear();
    _ahead.clear();
}

void Pictures::requestPicture(const Key& key, PixelSize size, bool isUrgent, bool mayBeDropped) {
    _rasters[key].Coming =
        request({.Draw =
                     [this, key, size] {
                         return GlyphBitmap{rasterised(key, size), {}};
                     },
                 .Deliver =
                     [this, key](const Region& pixels, Vec2 /*offset*/, PixelSize /*size*/) {
                         _rasters[key] = {pixels, nullptr};
                     },
                 .Generation = _generation,
                 .IsUrgent = isUrgent,
                 .IsOneAtATime = false,
                 .MayBeDropped = mayBeDropped,
                 .Picture = key});
}

void Pictures::DrawAside(std::function<GlyphBitmap()> draw, Delivery deliver, bool isSmall) {
    forgetOldGeneration();
    if (_workers.empty()) {
        const GlyphBitmap drawn = draw();
        return deliver(_atlas.Add(drawn.Pixels), drawn.Offset, {drawn.Pixels.Width, drawn.Pixels.Height});
    }
    // Unless a worker is drawing one, which may be large.
    std::unique_lock alone(_oneAtATime, std::defer_lock);
    if (isSmall && _inPlaceSecondsLeft > 0 && alone.try_lock()) {
        const auto begun = std::chrono::steady_clock::now();
        const GlyphBitmap drawn = draw();
        alone.unlock();
        deliver(_atlas.Add(drawn.Pixels), drawn.Offset, {drawn.Pixels.Width, drawn.Pixels.Height});
        _inPlaceSecondsLeft -=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();

        return;
    }
    request({.Draw = std::move(draw),
             .Deliver = std::move(deliver),
             .Generation = _generation,
             .IsUrgent = true,
             .IsOneAtATime = true});
}

std::shared_ptr<Pictures::Request> Pictures::request(Request wanted) {
    auto coming = std::make_shared<Request>(std::move(wanted));
    coming->IsAwaited = coming->IsUrgent && _isForAwaitedScreen;
    _requests.push_back(coming);
    {
        const std::scoped_lock hold(_lock);
        (coming->IsUrgent ? _urgent : coming->MayBeDropped ? _ahead : _soon).push_back(coming);
    }
    _wanted.notify_one();
    return coming;
}

void Pictures::deliver(Request& request) {
    request.Deliver(request.Space.Pixels, request.Offset, request.RasterSize);
}

bool Pictures::hasUrgent() const {
    return std::ranges::any_of(_requests, &Request::IsUrgent);
}

// What the workers have finished and no frame has yet given a place in the atlas counts in its budget.
void Pictures::countWaiting() {
    std::int64_t waiting = 0;
    {
        const std::scoped_lock hold(_lock);
        for (const auto& coming : _requests) {
            if (coming->IsDone && coming->RowsUploaded < 0)
                waiting += std::int64_t{coming->Pixels.Width} * coming->Pixels.Height;
        }
        const bool wasFull = _waitingTexels > _waitingShare;
        _waitingTexels = waiting;
        _waitingShare = _atlas.WaitingShare();
        if (wasFull && waiting <= _waitingShare) _wanted.notify_all();
    }
    _atlas.Waiting(waiting);
}

void Pictures::Upload(double seconds) {
    forgetOldGeneration();
    _inPlaceSecondsLeft = std::min(IN_PLACE_SECONDS, seconds);
    countWaiting();

    using Clock = std::chrono::steady_clock;
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    bool uploaded = false;
    // Those that a frame asked for go first, in the order they were asked for, past any still being drawn:
    // a large picture must not hold up the small ones behind it. What the screen shown lacks goes before
    // what a screen waiting for its pictures needs. Those asked for ahead take what time is left, so that a
    // large one never holds up what a frame is waiting for.
    enum class Pass { Shown, Awaited, Ahead };
    for (const Pass pass : {Pass::Shown, Pass::Awaited, Pass::Ahead}) {
        const bool urgent = pass != Pass::Ahead;
        for (auto next = _requests.begin(); next != _requests.end() && (!uploaded || Clock::now() < until);) {
            bool isDone = false;
            bool isAwaited = false;
            {
                const std::scoped_lock hold(_lock);
                isDone = (*next)->IsDone;
                isAwaited = (*next)->IsAwaited;
            }
            if ((*next)->IsUrgent != urgent || (urgent && isAwaited != (pass == Pass::Awaited))) {
                ++next;
                continue;
            }
            if (!isDone) {
                ++next;
                continue;
            }
            // The pages may have filled since it was asked for. What no frame needs yet must not make them
            // outgrow the budget, but what is drawn already is kept in the pages there, within what they
            // may take past the budget, rather than drawn again when it is needed; a new page for it would
            // hold up the frame. Beyond that, it is asked for again later.
            if (!urgent && (*next)->MayBeDropped && (*next)->Picture && (*next)->RowsUploaded < 0 &&
                !_atlas.HasRoomFor((*next)->RasterSize, texelsOf((*next)->Pixels)) &&
                !(_atlas.FitsInThePagesThere((*next)->RasterSize) &&
                  _atlas.HasRoomPastTheBudgetFor((*next)->RasterSize, texelsOf((*next)->Pixels)))) {
                _rasters.erase(*(*next)->Picture);
                next = _requests.erase(next);
                continue;
            }
            // A screen that has just closed still holds its pages for this frame.
            if ((*next)->RowsUploaded < 0 && _atlas.ShouldWaitToReserve((*next)->RasterSize)) {
                ++next;
                continue;
            }
            uploaded = true;
            if (!uploadSlice(**next)) continue;
            const std::shared_ptr<Request> done = *next;
            next = _requests.erase(next);
            deliver(*done);
        }
    }
    countWaiting();
}

// The pixels' place in the atlas is taken with their first slice, and they show once their last is there.
bool Pictures::uploadSlice(Request& request) {
    if (request.RowsUploaded < 0) {
        // Its pixels no longer wait: they take a place in the pages.
        _atlas.Waiting(std::max<std::int64_t>(0, _atlas.WaitingTexels() - texelsOf(request.Pixels)));
        request.Space = _atlas.Reserve(request.RasterSize, !request.MayBeDropped);
        request.RowsUploaded = 0;
    }
    const Bitmap& pixels = request.Pixels;
    const auto rows =
        static_cast<int>(std::max<std::int64_t>(1, TEXELS_PER_SLICE / std::max(1, pixels.Width)));
    _atlas.Fill(request.Space, pixels, request.RowsUploaded, rows);
    request.RowsUploaded += rows;
    if (request.RowsUploaded < Atlas::RowsOf(pixels)) return false;
    request.Pixels = {};
    return true;
}

// In the order they were asked for, each as soon as it is there, since the workers wait while too much of
// what they finished waits.
void Pictures::Finish() {
    forgetOldGeneration();
    {
        // The one asked for first may not have been begun yet.
        const std::scoped_lock hold(_lock);
        _isFinishing = true;
    }
    _wanted.notify_all();
    while (!_requests.empty()) {
        const std::shared_ptr<Request> next = _requests.front();
        {
            std::unique_lock hold(_lock);
            _done.wait(hold, [&next] { return next->IsDone; });
        }
        while (!uploadSlice(*next)) {
        }
        _requests.pop_front();
        deliver(*next);
    }
    const std::scoped_lock hold(_lock);
    _isFinishing = false;
}

// Each picture is rasterised on its own, so the threads share nothing but the lists of what is wanted. The
// fonts serve one thread at a time, so glyphs are drawn one at a time.
void Pictures::work() {
    for (;;) {
        std::shared_ptr<Request> next;
        bool isAhead = false;
        bool isSoon = false;
        {
            std::unique_lock hold(_lock);
            // Pictures asked for ahead may be large, and keep one thread at most, so that what a frame asks
            // for finds the others free and the frame's own thread is left alone. What a scene holds unseen
            // is sure to be needed, often as the scene becomes active, and may keep all threads but one.
            const auto mayDrawSoon = [this] {
                return !_soon.empty() &&
                       _drawingSoon < std::max<int>(1, static_cast<int>(_workers.size()) - 1);
            };
            const auto mayDrawAhead = [&] {
                return mayDrawSoon() || (!_ahead.empty() && _drawingAhead < THREADS_FOR_AHEAD);
            };
            // Finished pixels past their share wait for the frames to move them into the atlas first.
            const auto hasRoom = [this] {
                return _waitingTexels <= _waitingShare || _waitingShare == 0 || _isFinishing;
            };
            _wanted.wait(hold,
                         [&] { return _stopping || ((!_urgent.empty() || mayDrawAhead()) && hasRoom()); });
            if (_stopping) return;
            std::deque<std::shared_ptr<Request>>& from = !_urgent.empty() ? _urgent
                                                         : mayDrawSoon()  ? _soon
                                                                          : _ahead;
            auto taken = std::ranges::find_if(from, [](const auto& request) { return !request->IsAwaited; });
            if (taken == from.end()) taken = from.begin();
            next = std::move(*taken);
            from.erase(taken);
            if (next->Generation != _currentGeneration) continue;
            isAhead = !next->IsUrgent;
            isSoon = isAhead && !next->MayBeDropped;
            (isSoon ? _drawingSoon : _drawingAhead) += isAhead ? 1 : 0;
        }
        GlyphBitmap drawn;
        if (next->IsOneAtATime) {
            const std::scoped_lock alone(_oneAtATime);
            drawn = next->Draw();
        } else {
            drawn = next->Draw();
        }
        const PixelSize size{drawn.Pixels.Width, drawn.Pixels.Height};
        Bitmap pixels = Atlas::Prepared(std::move(drawn.Pixels));
        drawn.Pixels = {};
        {
            const std::scoped_lock hold(_lock);
            next->RasterSize = size;
            next->Offset = drawn.Offset;
            _waitingTexels += texelsOf(pixels);
            next->Pixels = std::move(pixels);
            next->IsDone = true;
            (isSoon ? _drawingSoon : _drawingAhead) -= isAhead ? 1 : 0;
        }
        _done.notify_all();
        if (isAhead) _wanted.notify_one();
    }
}

Bitmap Pictures::rasterised(const Key& wanted, PixelSize size) const {
    const Picture& picture = *wanted.Source;
    Bitmap pixels = picture.Svg.empty() ? Bitmap() : _rasterizer.Picture(picture.Svg, size);
    if (wanted.Grey) TurnGrey(pixels);
    return pixels;
}
