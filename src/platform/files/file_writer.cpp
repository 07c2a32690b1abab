#include "platform/files/file_writer.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/log.h"
#include "platform/system/thread_priority.h"

struct FileWriter::Line {
    struct Job {
        std::uint64_t Number = 0;
        std::string Path;
        std::string Bytes;
        ::Writers Writers = Writers::One;
        std::vector<Done> Told;
        std::vector<Result*> Results;
    };

    struct Over {
        std::vector<Done> Told;
        bool IsWritten = false;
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
            Wake.wait(lock, [this] { return IsStopping || !Waiting.empty(); });
            if (Waiting.empty()) return;
            Current = std::move(Waiting.front());
            Waiting.pop_front();

            // Only this thread changes the job being written, so it reads it unlocked.
            // The log is the main thread's, so a failure is logged when it is told of.
            lock.unlock();
            std::string error;
            const bool isWritten =
                WriteFileAtomically(Current->Path, Current->Bytes, Current->Writers, error);
            lock.lock();

            // A failure is logged once: by whoever waits for the write, or else when it is told.
            for (Result* result : Current->Results) *result = {isWritten, error};
            if (!Current->Results.empty()) error.clear();
            if (!Current->Told.empty() || !error.empty())
                Finished.push_back({std::move(Current->Told), isWritten, std::move(error)});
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

std::uint64_t FileWriter::queue(std::string path, std::string bytes, Writers writers, Done done,
                                Result* result) {
    Line& line = this->line();
    const std::scoped_lock lock(line.Mutex);
    if (line.Waiting.empty() || line.Waiting.back().Path != path)
        line.Waiting.push_back({.Path = std::move(path)});
    Line::Job& job = line.Waiting.back();
    job.Number = ++line.Handed;
    job.Bytes = std::move(bytes);
    job.Writers = writers;
    if (done) job.Told.push_back(std::move(done));
    if (result) job.Results.push_back(result);
    if (!line.Thread.joinable()) line.Thread = std::thread(&Line::Run, &line);
    line.Wake.notify_one();
    return job.Number;
}

void FileWriter::Queue(std::string path, std::string bytes, Writers writers, Done done) {
    queue(std::move(path), std::move(bytes), writers, std::move(done), nullptr);
}

bool FileWriter::Write(std::string path, std::string bytes, Writers writers) {
    Result result;
    const std::uint64_t number = queue(std::move(path), std::move(bytes), writers, {}, &result);
    Line& line = this->line();
    std::unique_lock lock(line.Mutex);
    line.Progress.wait(lock, [&line, number] { return line.Written >= number; });
    if (!result.IsWritten) Log::Error("{}", result.Error);
    return result.IsWritten;
}

std::optional<std::string> FileWriter::Pending(const std::string& path) const {
    const Line& line = this->line();
    const std::scoped_lock lock(line.Mutex);
    for (auto job = line.Waiting.rbegin(); job != line.Waiting.rend(); ++job) {
        if (job->Path == path) return job->Bytes;
    }
    if (line.Current && line.Current->Path == path) return line.Current->Bytes;
    return std::nullopt;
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
        for (Done& done : over.Told) done(over.IsWritten);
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
