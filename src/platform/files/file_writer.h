#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

// Writes files atomically on a thread of its own, so that no frame waits for the disk. Writes reach the
// disk in the order in which they were handed over: whenever the game or the machine stops, the files hold
// what some first part of that order made of them. So a file that tells of another, written after it, is
// never on the disk before it. A write that waits last in the line gives way to a newer one of the same
// file, which keeps that order.
//
// Its methods are for one thread, the main one. The child of a fork starts with an empty line.
class FileWriter {
public:
    // Whether the bytes reached the disk. A write that gave way hears how its successor went.
    using Done = std::function<void(bool written)>;

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    // Finishes every write handed over, and tells no one.
    ~FileWriter();

    // `done` is called by `TellFinished`, on the main thread, once the write is over. A failure is logged
    // then too, since the log is the main thread's.
    void Queue(std::string path, std::string bytes, Writers writers = Writers::One, Done done = {});

    // Adds the bytes to the end of the file, in the same line as the rest, so no frame waits for them.
    void Append(std::string path, std::string bytes);

    // Removes the file, in the same line; `done` hears whether it is gone.
    void Remove(std::string path, Done done = {});

    // Runs `work` on the writer's thread, in its turn: for disks that are not the game's own folder.
    void Run(std::function<void()> work);

    // Waits for this write, and for all before it; false when it failed.
    bool Write(std::string path, std::string bytes, Writers writers = Writers::One);

    // What the file will hold once the writes handed over are done, when one of them replaces or removes
    // it.
    struct Outcome {
        bool Exists = false;
        std::string Bytes;
    };
    std::optional<Outcome> Pending(const std::string& path) const;

    // Whether a job for a file whose path begins so is still in the line.
    bool HasWorkFor(std::string_view pathPrefix) const;

    // The bytes of every replacement of the file still in the line, the one being written among them,
    // oldest first: any of them may yet be what the disk holds.
    std::vector<std::string> Replacements(const std::string& path) const;

    // Calls the `done` of every write that is over, in the order of the writes. Each frame does this.
    void TellFinished();

    // While a `done` is being called: the system's error number of a write that failed, else 0.
    int ToldError() const { return _toldError; }

    // Waits until every write handed over is on the disk, then tells of them.
    void Finish();

    // The same without telling anyone, for a caller that is in the middle of something.
    void Wait();

private:
    struct Line;
    struct Job;
    struct Result {
        bool IsWritten = false;
        std::string Error;
    };

    Line& line() const;
    std::uint64_t queue(Job job, Done done, Result* result);

    mutable std::unique_ptr<Line> _line;
    mutable pid_t _owner;
    int _toldError = 0;
};
