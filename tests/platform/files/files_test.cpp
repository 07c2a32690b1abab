/*
 * Tests how the data folder keeps files whole and in order while the disk is slow, failing or
 * gone. Writes go either straight to the disk or through a queue with its own writer, whose
 * callbacks tell the outcome once the game asks for it. Faults can be injected at a chosen step of
 * a write, and a held sync stops the writer midway so that the waiting line can be examined.
 * Settings sit on top of the same folder and queue.
 */
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "platform/files/data_folder.h"
#include "platform/files/settings.h"
#include "platform/files/temporary_folder.h"
#include "support/checked_log.h"
#include "support/held_sync.h"

namespace {

class Files : public testing::Test {
protected:
    // Counts every entry, so a temporary file left behind by a write would show.
    long FileCount() const { return std::distance(std::filesystem::directory_iterator(Data.Path()), {}); }

    CheckedLog Logged;
    // Declared before the data folder and therefore destroyed after it, so the folder on disk
    // outlives the object working in it.
    TemporaryFolder Folder;
    // None of these three levels exists yet, so opening the folder has to create them all.
    DataFolder Data{Folder.PathOf("not/yet/there")};
};

}  // namespace

TEST_F(Files, AWriteReplacesTheWholeFileAndIsPrivate) {
    const std::string bytes = std::string(40000, '\0') + "end";
    // The first write is twice as long, so a tail left over from it would show in the comparison.
    // The zero bytes catch any code that treats the content as a C string.
    ASSERT_TRUE(Data.Write("save", bytes + bytes));
    ASSERT_TRUE(Data.Write("save", bytes));
    EXPECT_EQ(Data.Read("save"), bytes);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(Data.PathOf("save")).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    Logged.ExpectError("No space left");
    Data.Write("save", "old");
    for (FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        // Returning true makes that step fail. The object lives for one round of the loop, so the
        // next round starts with only its own fault.
        const FileFaults faults([failing](FileStep step, const std::string&) { return step == failing; });
        EXPECT_FALSE(Data.Write("save", "new"));
        EXPECT_EQ(Data.Read("save"), "old");
        EXPECT_EQ(FileCount(), 1);
    }
}

// Reading sees a write at once, and the disk gets it later, in the order of the writes.
TEST_F(Files, TheWriterKeepsTheOrderAndOnlyTheLastWaitingWriteGivesWay) {
    std::vector<std::string> created;
    const FileFaults watch([&created](FileStep step, const std::string& path) {
        if (step == FileStep::Create) created.push_back(path.substr(path.rfind('/') + 1));
        // Never fails a step: this hook only notes the file names in the order in which the writer
        // creates them.
        return false;
    });
    std::vector<std::string> told;
    const auto tell = [&told](std::string write) {
        // Keeps its own copy of the text, because the callback runs long after this function has
        // returned.
        return [&told, write](bool written) { told.push_back(write + (written ? "" : " failed")); };
    };

    HeldSync held;
    Data.Queue("a", "a1", tell("a1"));
    // The writer is now busy with a1, which therefore can no longer be replaced by a later write
    // to the same file.
    ASSERT_TRUE(held.Reached(1));
    for (const char* write : {"b1", "b2", "a2", "a3"})
        Data.Queue(std::string(1, write[0]), write, tell(write));
    // The newest queued bytes are visible although the disk has not seen them yet.
    EXPECT_EQ(Data.Read("a"), "a3");
    EXPECT_EQ(Data.Read("b"), "b2");
    EXPECT_FALSE(FileExists(Data.PathOf("b")));
    Data.Writer().TellFinished();
    EXPECT_TRUE(told.empty());

    held.Release();
    Data.Writer().Finish();
    // Five writes need three files: b2 takes the place of the waiting b1, and a3 that of a2. All
    // five callbacks still come, in the order of queuing, and the replaced writes count as
    // written.
    EXPECT_EQ(created, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(told, (std::vector<std::string>{"a1", "b1", "b2", "a2", "a3"}));
    EXPECT_EQ(ReadFile(Data.PathOf("a")), "a3");
    EXPECT_EQ(ReadFile(Data.PathOf("b")), "b2");
}

TEST_F(Files, APipeOrAHugeFileIsNotRead) {
    // Opening a pipe that has no writer would block the game, so the read has to turn it down
    // first.
    mkfifo(Data.PathOf("pipe").c_str(), S_IRWXU);
    Data.Write("huge", "");
    std::filesystem::resize_file(Data.PathOf("huge"), LARGEST_FILE + 1);
    for (const char* name : {"pipe", "huge"}) {
        EXPECT_TRUE(Data.Exists(name));
        EXPECT_FALSE(Data.Read(name)) << name;
    }
    // A caller that asks for only the first bytes still gets them, whatever the size of the file.
    EXPECT_EQ(ReadFile(Data.PathOf("huge"), 3), std::string(3, '\0'));
}

TEST_F(Files, MovingAsideOverwritesNothing) {
    for (const char* bytes : {"first", "second"}) {
        Data.Write("save", bytes);
        EXPECT_TRUE(Data.MoveAside("save"));
    }
    EXPECT_FALSE(Data.Exists("save"));
    EXPECT_EQ(Data.Read("save.unreadable"), "first");
    EXPECT_EQ(Data.Read("save.unreadable.2"), "second");
}

TEST_F(Files, AFolderServesOneGameAtATime) {
    const std::string path = Folder.PathOf("contested");
    {
        const DataFolder first(path);
        EXPECT_THROW(DataFolder{path}, std::runtime_error);
        // The same folder in another spelling, so comparing path texts would not be enough to
        // notice it.
        EXPECT_THROW(DataFolder{path + "/."}, std::runtime_error) << "a refusal must not lift the lock";
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(Files, SettingsLastOnceFlushedAndAFailedFlushIsRepeated) {
    Logged.ExpectError("settings.ini");
    Settings settings(Data);
    settings.SetInt("locale", 30);
    {
        const FileFaults faults([](FileStep, const std::string&) { return true; });
        settings.Flush();
        // Waits inside the block, so that the queued write meets the faults before they are
        // lifted.
        Data.Writer().Finish();
    }
    EXPECT_FALSE(Settings(Data).GetInt("locale"));
    // No value is set again here, so the settings must have remembered that their last flush did
    // not reach the disk.
    settings.Flush();
    Data.Writer().Finish();
    EXPECT_EQ(Settings(Data).GetInt("locale"), 30);
}

TEST_F(Files, ADamagedSettingCostsOnlyItself) {
    // The lines lack an equals sign, exceed an int, end in a stray letter or hold no value. The
    // good line stands last, so reading has to go on past all of them.
    Data.Write("settings.ini", "junk\nhuge=99999999999\nhalf=1x\nempty=\nlocale=-4");
    const Settings settings(Data);
    EXPECT_EQ(settings.GetInt("locale"), -4);
    for (const char* name : {"junk", "huge", "half", "empty"}) EXPECT_FALSE(settings.GetInt(name)) << name;
}

// A folder that is removed while the game runs is made again by the next write, with all of its parents.
TEST_F(Files, AWriteMakesAFolderThatHasGoneAgain) {
    Data.Write("save", "old");
    std::filesystem::remove_all(Folder.PathOf("not"));
    Data.Queue("save", "new");
    Data.Writer().Append(Data.PathOf("journal"), "line\n");
    Data.Writer().Finish();
    EXPECT_EQ(ReadFile(Data.PathOf("save")), "new");
    EXPECT_EQ(ReadFile(Data.PathOf("journal")), "line\n");
}

// The bytes are in place after the rename, but only a synced folder keeps them through a power cut.
TEST_F(Files, AFolderThatCannotBeSyncedFailsTheWriteUnlessItSyncsNoFolders) {
    Logged.AllowErrors();
    // EINVAL is how a file system says that it cannot sync a folder at all, so the write counts as
    // done. EIO is a real failure and must be reported.
    for (const int error : {EIO, EINVAL}) {
        const FileFaults faults(
            [](FileStep step, const std::string&) { return step == FileStep::FolderSync; }, error);
        EXPECT_EQ(Data.Write("save", "new"), error == EINVAL) << std::strerror(error);
    }
}

// Whoever hears of a failed write also hears its cause, which the player may be told.
TEST_F(Files, AFailedWriteTellsItsCause) {
    Logged.AllowErrors();
    std::vector<int> causes;
    for (const int error : {ENOSPC, EROFS}) {
        const FileFaults faults([](FileStep step, const std::string&) { return step == FileStep::Create; },
                                error);
        Data.Queue("save", "new",
                   [&](bool written) { causes.push_back(written ? 0 : Data.Writer().ToldError()); });
        Data.Writer().Finish();
    }
    Data.Queue("save", "new",
               [&](bool written) { causes.push_back(written ? 0 : Data.Writer().ToldError()); });
    Data.Writer().Finish();
    EXPECT_EQ(causes, (std::vector<int>{ENOSPC, EROFS, 0}));
}

// Removing, appending and moving aside keep their place in the line, and a frame waits for none of it.
TEST_F(Files, RemovalsAndAppendsWaitForNoDiskAndKeepTheOrder) {
    Data.Write("gone", "old");
    Data.Write("aside", "first");
    ASSERT_TRUE(Data.MoveAside("aside"));
    {
        HeldSync held;
        Data.Queue("gone", "newer");
        // The write of newer is under way, so the removal and the append have to queue behind it.
        ASSERT_TRUE(held.Reached(1));
        Data.Remove("gone");
        EXPECT_FALSE(Data.Exists("gone"));
        EXPECT_FALSE(Data.Read("gone"));
        Data.Writer().Append(Data.PathOf("gone"), "added");
        // Reading applies the waiting steps in order: the removal drops newer, and the append then
        // starts from an empty file.
        EXPECT_EQ(Data.Read("gone"), "added");
        held.Release();
        Data.Writer().Finish();
    }
    EXPECT_EQ(ReadFile(Data.PathOf("gone")), "added");

    // Moving aside waits for the removal of an earlier file moved aside, which would otherwise take it.
    Data.Write("aside", "second");
    Data.Remove("aside.unreadable");
    ASSERT_TRUE(Data.MoveAside("aside"));
    Data.Writer().Finish();
    // The first name has been given up, so the file takes it again instead of a numbered one.
    EXPECT_EQ(ReadFile(Data.PathOf("aside.unreadable")), "second");
}
