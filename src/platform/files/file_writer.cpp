#include "platform/files/file_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/log.h"
#include "platform/system/thread_priority.h"

struct FileWriter::Job {
    enum class Kind { Replace, Append, Remove, Work };

    Kind What = Kind::Replace;
    std::string Path;
    std::string Bytes;
    ::Writers Writers = Writers::One;
    std::function<void()> Work;
    std::uint64_t Number = 0;
    std::vector<Done> Told;
    std::vector<Result*> Results;

    bool IsForFile() const { return What != Kind::Work; }

    // Carried out on the writer's thread; `errno` tells the cause of a failure.
    bool CarryOut(std::string& error) const {
        switch (What) {
            case Kind::Replace: return WriteFileAtomically(Path, Bytes, Writers, error);
            case Kind::Append: return AppendToFile(Path, Bytes, error);
            case Kind::Remove: return RemoveFile(Path, error);
            case Kind::Work: Work(); return true;
        }
        return false;
    }
};

struct FileWriter::Line {
    struct Over {
        std::vector<Done> Told;
        bool IsWritten = false;
        int ErrorNumber = 0;
        std::string Error;
    };

    Line() = default;
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    ~Line() {
        {
            const std::scoped_lock lock(Mutex);
            IsStopping = true;
        }
        Wake.notify_one();
        if (Thread.joinable()) Thread.join();
    }

    void Run() {
        RunBelowTheMainThread();
        std::unique_lock lock(Mutex);
        while (true) {
            IsIdle = true;
            Wake.wait(lock, [this] { return IsStopping || !Waiting.empty(); });
            IsIdle = false;
            if (Waiting.empty()) return;
            Current = std::move(Waiting.front());
            Waiting.pop_front();

            // Only this thread changes the job being written, so it reads it unlocked.
            // The log is the main thread's, so a failure is logged when it is told of.
            lock.unlock();
            std::string error;
            const bool isWritten = Current->CarryOut(error);
            const int errorNumber = isWritten ? 0 : errno;
            lock.lock();

            // A failure is logged once: by whoever waits for the write, or else when it is told.
            for (Result* result : Current->Results) *result = {isWritten, error};
            if (!Current->Results.empty()) error.clear();
            if (!Current->Told.empty() || !error.empty())
                Finished.push_back({std::move(Current->Told), isWritten, errorNumber, std::move(error)});
            Written = Current->Number;
            Current.reset();
            Progress.notify_all();
        }
    }

    mutable std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Progress;
    std::deque<Job> Waiting;
    std::optional<Job> Current;
    std::vector<Over> Finished;
    std::uint64_t Handed = 0;
    std::uint64_t Written = 0;
    bool IsStopping = false;
    bool IsIdle = false;  // waiting to be woken
    std::thread Thread;
};

FileWriter::FileWriter() : _line(std::make_unique<Line>()), _owner(getpid()) {}

FileWriter::~FileWriter() {
    // A child of a fork has no thread to wait for.
    if (_owner != getpid()) static_cast<void>(_line.release());
}

// The thread of the parent does not live on in a child, and the line's locks may be in any state there: the
// child leaves the parent's line alone.
FileWriter::Line& FileWriter::line() const {
    if (_owner != getpid()) {
        static_cast<void>(_line.release());
        _line = std::make_unique<Line>();
        _owner = getpid();
    }
    return *_line;
}

// The last waiting job of a file takes in a newer one, which keeps the order of the line: a replacement or a
// removal makes what came before it for that file no matter, and an append adds to what is there. What is
// appended after a removal stays a plain append, which needs no sync.
std::uint64_t FileWriter::queue(Job job, Done done, Result* result) {
    Line& line = this->line();
    std::unique_lock lock(line.Mutex);
    const bool isTakenIn = !line.Waiting.empty() && job.IsForFile() && line.Waiting.back().IsForFile() &&
                           line.Waiting.back().Path == job.Path &&
                           !(job.What == Job::Kind::Append && line.Waiting.back().What == Job::Kind::Remove);
    if (!isTakenIn) {
        line.Waiting.push_back(std::move(job));
    } else if (Job& last = line.Waiting.back(); job.What == Job::Kind::Append) {
        last.Bytes += job.Bytes;
    } else {
        last.What = job.What;
        last.Bytes = std::move(job.Bytes);
        last.Writers = job.Writers;
    }
    Job& queued = line.Waiting.back();
    queued.Number = ++line.Handed;
    if (done) queued.Told.push_back(std::move(done));
    if (result) queued.Results.push_back(result);
    if (!line.Thread.joinable()) line.Thread = std::thread(&Line::Run, &line);
    const std::uint64_t number = queued.Number;
    // A writer at work finds the job by itself, and one woken outside the lock need not wait for it.
    const bool isIdle = line.IsIdle;
    lock.unlock();
    if (isIdle) line.Wake.notify_one();
    return number;
}

void FileWriter::Queue(std::string path, std::string bytes, Writers writers, Done done) {
    queue({.Path = std::move(path), .Bytes = std::move(bytes), .Writers = writers}, std::move(done), nullptr);
}

void FileWriter::Append(std::string path, std::string bytes) {
    queue({.What = Job::Kind::Append, .Path = std::move(path), .Bytes = std::move(bytes)}, {}, nullptr);
}

void FileWriter::Remove(std::string path, Done done) {
    queue({.What = Job::Kind::Remove, .Path = std::move(path)}, std::move(done), nullptr);
}

void FileWriter::Run(std::function<void()> work) {
    queue({.What = Job::Kind::Work, .Work = std::move(work)}, {}, nullptr);
}

bool FileWriter::Write(std::string path, std::string bytes, Writers writers) {
    Result result;
    const std::uint64_t number =
        queue({.Path = std::move(path), .Bytes = std::move(bytes), .Writers = writers}, {}, &result);
    Line& line = this->line();
    std::unique_lock lock(line.Mutex);
    line.Progress.wait(lock, [&line, number] { return line.Written >= number; });
    if (!result.IsWritten) Log::Error("{}", result.Error);
    return result.IsWritten;
}

// Appends that follow no replacement or removal are not known here: the disk shows them in time.
std::optional<FileWriter::Outcome> FileWriter::Pending(const std::string& path) const {
    const Line& line = this->line();
    const std::scoped_lock lock(line.Mutex);
    std::string added;
    const auto base = [&](const Job& job) -> std::optional<Outcome> {
        if (!job.IsForFile() || job.Path != path) return std::nullopt;
        if (job.What == Job::Kind::Append) {
            added.insert(0, job.Bytes);
            return std::nullopt;
        }
        if (job.What == Job::Kind::Remove) return Outcome{!added.empty(), std::move(added)};
        return Outcome{true, job.Bytes + added};
    };
    for (auto job = line.Waiting.rbegin(); job != line.Waiting.rend(); ++job) {
        if (auto outcome = base(*job)) return outcome;
    }
    if (line.Current) return base(*line.Current);
    return std::nullopt;
}

bool FileWriter::HasWorkFor(std::string_view pathPrefix) const {
    const Line& line = this->line();
    const std::scoped_lock lock(line.Mutex);
    const auto isFor = [pathPrefix](const Job& job) {
        return job.IsForFile() && job.Path.starts_with(pathPrefix);
    };
    return (line.Current && isFor(*line.Current)) || std::ranges::any_of(line.Waiting, isFor);
}

std::vector<std::string> FileWriter::Replacements(const std::string& path) const {
    const Line& line = this->line();
    const std::scoped_lock lock(line.Mutex);
    std::vector<std::string> replacements;
    const auto add = [&](const Job& job) {
        if (job.What == Job::Kind::Replace && job.Path == path) replacements.push_back(job.Bytes);
    };
    if (line.Current) add(*line.Current);
    for (const Job& job : line.Waiting) add(job);
    return replacements;
}

void FileWriter::TellFinished() {
    std::vector<Line::Over> finished;
    {
        Line& line = this->line();
        const std::scoped_lock lock(line.Mutex);
        finished.swap(line.Finished);
    }
    for (Line::Over& over : finished) {
        if (!over.Error.empty()) Log::Error("{}", over.Error);
        _toldError = over.ErrorNumber;
        for (Done& done : over.Told) done(over.IsWritten);
        _toldError = 0;
    }
}

void FileWriter::Wait() {
    Line& line = this->line();
    std::unique_lock lock(line.Mutex);
    line.Progress.wait(lock, [&line] { return line.Written == line.Handed; });
}

// What is told of may write again, as a save that is on the disk lets a purchase be confirmed.
void FileWriter::Finish() {
    while (true) {
        Wait();
        {
            Line& line = this->line();
            const std::scoped_lock lock(line.Mutex);
            if (line.Finished.empty()) return;
        }
        TellFinished();
    }
}
