#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/graphics/atlas.h"
#include "platform/graphics/rasterizer.h"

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
//
// Rasterising is slow, so it happens on worker threads and never holds up a frame: `Raster` gives a
// region that `IsPending` until the pixels are there, and asks for them again in a later frame. The main
// thread moves what the workers have finished into the atlas a slice at a time, within a budget of each
// frame (`Upload`). What the game is likely to show soon can be asked for ahead (`RasterAhead`); that waits
// behind whatever a frame has asked for. The game's logic never sees any of this: only what is drawn does.
class Pictures {
public:
    static Pictures& Get();

    // `workers` threads rasterise; with none, `Raster` rasterises at once, on the calling thread.
    Pictures(const Resources& resources, Rasterizer& rasterizer, Atlas& atlas,
             int workers = DefaultWorkers());
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    ~Pictures();

    // As many as the machine has cores to spare, up to four: a few large pictures set the pace, and more
    // threads only get in each other's way.
    static int DefaultWorkers();

    // A name that no picture bears logs an error, once, and gives one that shows nothing.
    const Picture& Find(std::string_view name);

    // Lets one drawing go by a second name.
    void Alias(std::string alias, std::string name);

    // Adds a picture that was drawn by code.
    bool IsDefined(std::string_view name) const { return _pictures.contains(name); }
    const Picture& Define(std::string_view name, std::string svg);

    // Its pixels for showing it `scale` screen pixels to each of its own units. A pending region is only
    // good for this frame, and nobody may keep it.
    //
    // A picture larger than a page that a screen waiting for its pictures needs comes first at half its
    // scale, which takes a quarter of the time, as rough pixels that stand in until its own are there.
    Region Raster(const Picture& picture, float scale, bool grey);

    // Whether the pictures asked for now are for a screen that appears only once all of them are there,
    // while what was there before is shown. What the screen shown lacks is drawn before them.
    void ForAwaitedScreen(bool isAwaited) { _isForAwaitedScreen = isAwaited; }
    bool IsForAwaitedScreen() const { return _isForAwaitedScreen; }
    // Whether such a screen's large pictures come first at half their scale. Not in the start, before
    // anything is shown that the screen would keep waiting: it draws no picture twice.
    void DrawRoughFirst(bool isRoughFirst) { _isRoughFirst = isRoughFirst; }
    static bool IsPending(const Region& pixels) { return pixels.Texture == 0; }

    // Asks for pixels that no frame needs yet. Those of something switched off, which may never be shown,
    // only while the atlas has room for them; those of something there but unseen, such as a button that
    // slides in with the scene, even past the budget, as far as the pages shown lately may go, and they are
    // never dropped, so that nothing is rasterised twice.
    void RasterAhead(const Picture& picture, float scale, bool grey, bool isSwitchedOff = true);

    // Moves finished pixels into the atlas for about that many seconds of the calling thread's time, and at
    // least one slice if any is ready. It begins a frame: small drawings may take as long again in it.
    void Upload(double seconds);

    // Waits for everything asked for and moves it all into the atlas, as a screenshot needs.
    void Finish();

    // Has `draw` run on a worker, one such at a time, and `deliver` called on this thread once its pixels
    // are in the atlas, with where they lie and their offset and size, unless the atlas has started afresh
    // by then. It waits behind the pictures that a frame asked for before it, and goes before those asked
    // for ahead. With no workers, both happen at once.
    //
    // One that `isSmall`, such as a glyph of a usual size, is drawn at once while the frame has time for it,
    // up to a millisecond's worth of them, so that a text that changes shows in the same frame.
    using Delivery = std::function<void(const Region& pixels, Vec2 offset, PixelSize size)>;
    void DrawAside(std::function<GlyphBitmap()> draw, Delivery deliver, bool isSmall = false);

    // Whether every picture asked for has its pixels.
    bool IsSettled() const { return _requests.empty(); }

    // Whether no picture that a frame asked for is still to come, so that pictures may be asked for ahead.
    bool IsIdle() const { return !hasUrgent(); }

private:
    struct Key {
        const Picture* Source;
        int Width;
        bool Grey;

        auto operator<=>(const Key&) const = default;
    };

    // Pixels on their way: a worker draws them, and the main thread uploads and delivers them.
    struct Request {
        std::function<GlyphBitmap()> Draw;
        Delivery Deliver;
        int Generation;
        bool IsUrgent;
        bool IsOneAtATime;
        // Only a screen that waits for its pictures before it appears needs them, so what the screen shown
        // lacks goes first.
        bool IsAwaited = false;
        bool MayBeDropped = false;   // asked for ahead, for something switched off
        std::optional<Key> Picture;  // unless it is a glyph
        bool IsDone = false;
        PixelSize RasterSize;  // as they came from `Draw`, which may have failed
        Vec2 Offset;
        Bitmap Pixels;  // as `Atlas::Prepared` gives them
        Atlas::Space Space{};
        int RowsUploaded = -1;  // none before its space is reserved
    };

    struct Entry {
        Region Pixels;
        std::shared_ptr<Request> Coming;
        std::optional<Key> Rough;  // what stands in meanwhile
    };

    Key keyOf(const Picture& picture, float scale, bool grey, PixelSize& size) const;
    void forgetOldGeneration();
    std::shared_ptr<Request> request(Request wanted);
    void hurry(const std::shared_ptr<Request>& ahead);
    void requestPicture(const Key& key, PixelSize size, bool isUrgent, bool mayBeDropped = false);
    void askForRough(const Key& key, PixelSize size);
    void countWaiting();
    void deliver(Request& request);
    bool hasUrgent() const;
    bool uploadSlice(Request& request);
    void work();
    Bitmap rasterised(const Key& wanted, PixelSize size) const;

    const Resources& _resources;
    Rasterizer& _rasterizer;
    Atlas& _atlas;
    std::map<std::string, Picture, std::less<>> _pictures;
    std::map<std::string, std::string, std::less<>> _aliases;
    std::map<Key, Entry> _rasters;
    int _generation = 0;
    double _inPlaceSecondsLeft = 0;  // of this frame
    bool _isForAwaitedScreen = false;
    bool _isRoughFirst = true;

    // In the order they were asked for; only the main thread changes the list.
    std::deque<std::shared_ptr<Request>> _requests;

    // Shared with the workers.
    std::mutex _lock;
    std::mutex _oneAtATime;
    std::condition_variable _wanted;
    std::condition_variable _done;
    std::deque<std::shared_ptr<Request>> _urgent;
    std::deque<std::shared_ptr<Request>> _soon;  // asked for ahead, for what a scene holds unseen
    std::deque<std::shared_ptr<Request>> _ahead;
    int _currentGeneration = 0;
    int _drawingAhead = 0;
    int _drawingSoon = 0;
    // The finished pixels that wait for a place in the atlas, and how many a worker may leave waiting
    // before it waits too, for the frames to move them in.
    std::int64_t _waitingTexels = 0;
    std::int64_t _waitingShare = 0;
    bool _isFinishing = false;  // for a screenshot, which takes all as it comes
    bool _stopping = false;
    std::vector<std::jthread> _workers;
};
