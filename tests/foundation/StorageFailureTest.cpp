/*
 * Checks that the JSON settings and the XML store keep their last good value on disk when loading
 * or saving goes wrong. The parameterised tests share a fixture that saves gems as 1; several then
 * try to save 2 under an obstacle, start again and expect 1. Starting again replaces the harness
 * over the same folder, so later reads come from the file and not from memory. The other tests
 * damage the file, put a pipe in its place, kill a writing process, leave unfinished files behind
 * or offer no usable folder.
 */
#include "DataHelper.h"
#include "EncodedStorage.h"
#include "FrontEnd/AlbumScene.h"
#include "SavedGame.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/Harness.h"
#include "support/OrdinaryUser.h"
#include "support/WriteLimit.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// A write fails after a file's first few bytes.
class FullDisk : public WriteLimit {
public:
    FullDisk() : WriteLimit(10) {}
};

/// Runs once on the stored settings and once on the XML store.
class StorageFailureTest : public testing::TestWithParam<bool> {
protected:
    // emplace destroys the old harness before it builds the next, so two never run over the folder
    // at once.
    void relaunch() { game.emplace(Harness::Options{.dataFolder = folder.path()}); }
    void set(const std::string& key, int value) { setEncodedIntegerForKey(key, value, GetParam()); }
    int get(const std::string& key) { return std::stoi(getEncodedIntegerForKey(key, 0, GetParam())); }

    /// Sets a value that cannot be saved, and checks that the log says so and the earlier value is still on file.
    template <class Obstacle>
    void expectSetToFailUnder()
    {
        {
            // The game starts under the obstacle, so loading meets it as well as saving. The block
            // ends the obstacle before the file is checked.
            const Obstacle obstacle;
            relaunch();
            set("gems", 2);
        }
        errorsOfFailedSet = game->takeErrors();
        EXPECT_THAT(errorsOfFailedSet, Contains(HasSubstr(GetParam() ? "xml" : "json")));
        // Modes that a test took away are given back first; otherwise the file might stay
        // unreadable and get would return its fallback 0 instead of 1.
        fs::permissions(folder.path(), fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_all);
        relaunch();
        EXPECT_EQ(get("gems"), 1);
        // The one entry allowed is the store's own file, so a leftover from the failed save is
        // caught too.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "a stray file was left";
    }

    void SetUp() override
    {
        relaunch();
        set("gems", 1);
    }

    // Declared before the harness, so the folder outlives the game that uses it. The name and path
    // below are built in this order as well.
    const TemporaryFolder folder;
    const std::string name = GetParam() ? "KWUserDefault.xml" : "settings.json";
    const std::string path = folder.path() + name;
    std::optional<Harness> game;
    // The helper has already taken the errors out of the harness, so a test that looks for a
    // further message finds them here.
    std::vector<std::string> errorsOfFailedSet;
};

INSTANTIATE_TEST_SUITE_P(BothStores, StorageFailureTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Xml" : "Settings"; });

TEST_P(StorageFailureTest, EveryDamagedFileIsKeptAsideAndAFreshOneTakesTheValue)
{
    const std::string whole = *files::read(path);
    // In turn: the end cut off, the first line alone, an empty file, and JSON whose value is a
    // number where the settings hold text. The last is no XML at all for the other store.
    const std::pair<std::string, const char*> cases[] = {{whole.substr(0, whole.size() - 12), ".damaged"},
                                                         {whole.substr(0, whole.find('\n')), ".damaged2"},
                                                         {"", ".damaged3"},
                                                         {R"({"gems": 5})", ".damaged4"}};
    for (const auto& [damaged, suffix] : cases) {
        folder.write(name, damaged);
        relaunch();
        EXPECT_EQ(get("gems"), 0);
        set("gems", 2);
        EXPECT_THAT(game->takeErrors(), Contains(HasSubstr("is damaged")));
        relaunch();
        EXPECT_EQ(get("gems"), 2);
    }
    // Compared only after the last round, to prove that a later damaged file never replaced an
    // earlier copy.
    for (const auto& [damaged, suffix] : cases)
        EXPECT_EQ(files::read(path + suffix), damaged);
}

TEST_P(StorageFailureTest, AFileThatCannotBeReadIsNotOverwritten)
{
    // The folder is open to everyone, so a new file could be put in place of the old one. Only the
    // store's refusal to replace what it could not read keeps the value.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(path, fs::perms::none);
    expectSetToFailUnder<OrdinaryUser>();
}

TEST_P(StorageFailureTest, AFolderThatCannotBeReadIsReportedSoAndNothingIsSavedInIt)
{
    fs::permissions(folder.path(), fs::perms::none);
    expectSetToFailUnder<OrdinaryUser>();
    EXPECT_THAT(errorsOfFailedSet, Contains(HasSubstr("the data folder cannot be read: Permission denied")));
}

TEST_P(StorageFailureTest, APipeInPlaceOfTheFileIsRefusedAndKept)
{
    fs::remove(path);
    // Opening a pipe for reading normally blocks until a writer comes, so a store that did not
    // look at the file type first could hang here.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    relaunch();
    EXPECT_EQ(get("gems"), 0);
    set("gems", 2);
    EXPECT_THAT(game->takeErrors(), Contains(HasSubstr(name + ": cannot be read, as it is not a regular file")));
    // A save that renamed a new file over the path would have left a regular file.
    EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
}

TEST_P(StorageFailureTest, AReadOnlyFolderIsLoggedAndLosesNothing)
{
    // Reading and entering the folder still work, so loading succeeds and only the save fails.
    fs::permissions(folder.path(), fs::perms(0555));
    fs::permissions(path, fs::perms(0444));
    expectSetToFailUnder<OrdinaryUser>();
}

TEST_P(StorageFailureTest, AFullDiskIsLoggedAndLosesNothing)
{
    expectSetToFailUnder<FullDisk>();
}

TEST_P(StorageFailureTest, AProcessKilledWhileItWritesLeavesEachKeyOldOrNew)
{
    constexpr int kKills = 60;
    constexpr int kLongestLifeMicroseconds = 4000;
    // Ends a child whose parent stopped at a failed assertion, as its loop has no end of its own.
    constexpr int kOrphanLifeSeconds = 30;
    const std::array keys{"a", "b", "c"};

    // The child counts through the keys in turn, and notes here the last number whose set has returned.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // The mapping is shared, so the child's stores reach the parent; an ordinary variable would be
    // copied at the fork.
    std::atomic<int>& lastSet = *std::construct_at(static_cast<std::atomic<int>*>(shared));
    std::mt19937 random;
    // Gives each key a value before the first kill: b is 1, c is 2 and a is 3.
    while (lastSet < std::ssize(keys)) {
        ++lastSet;
        set(keys[lastSet % keys.size()], lastSet);
    }

    for (int round = 0; round < kKills; ++round) {
        const int before = lastSet;
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            alarm(kOrphanLifeSeconds);
            // The number is noted only after its set has returned, so the file may be one step
            // ahead of lastSet but never behind it.
            for (int number = before + 1;; lastSet = number++)
                set(keys[number % keys.size()], number);
        }

        // Waits for at least one finished set, so that every round makes progress. A result of 0
        // from waitpid means that the child still runs.
        while (lastSet == before) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the writer died by itself";
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestLifeMicroseconds));
        kill(child, SIGKILL);
        // Waits until the child is gone, so nothing writes while the parent reads.
        waitpid(child, nullptr, 0);

        relaunch();
        const int last = lastSet;
        ASSERT_EQ(get("gems"), 1);
        ASSERT_EQ(get(keys[last % keys.size()]), last);
        ASSERT_EQ(get(keys[(last - 1) % keys.size()]), last - 1);
        // This key was next in turn. With last at 7, b holds 7 and a holds 6, while c holds 5, or
        // 8 if the kill came after the save but before the note.
        ASSERT_THAT(get(keys[(last + 1) % keys.size()]), testing::AnyOf(last - 2, last + 1));
    }
    munmap(shared, sizeof lastSet);
}

TEST(UnfinishedWriteTest, OnlyWhatTheGamesOwnKilledSavesLeftIsGoneAtTheNextStartAndNoAlbumShowsIt)
{
    const TemporaryFolder folder;
    // The user has given the game a folder of his own, through a link.
    const std::string link = folder.path() + "link";
    fs::create_directory(folder.path() + "mine");
    fs::create_directory_symlink(folder.path() + "mine", link);
    std::optional<Harness> game(Harness::Options{.dataFolder = link});
    SavedGame::addGems(3);
    DataHelper::getInstance()->setInt("count", 4);
    Image(8, 12).save(files::writableFolder() + "2_Kept.jpg");
    const std::string photo = *files::read(files::writableFolder() + "2_Kept.jpg");
    // The first three also exist as finished files. The fourth has only an unfinished one, so
    // nothing of it may remain.
    const std::vector<std::string> games = {"settings.json", "KWUserDefault.xml", "2_Kept.jpg", "3_Cut.jpg"};
    for (const std::string& name : games)
        folder.write("mine/." + name + ".coral-clinic-unfinished", photo.substr(0, 40));
    const std::vector<std::string> users = {"report.tmp", ".viminfo.tmp", "settings.json.tmp", "4_Mine.jpg.tmp"};
    for (const std::string& name : users)
        folder.write("mine/" + name, "the user's own");
    // The leftovers still lie in the folder at this point, so the album itself has to pass them
    // over.
    AlbumScene::listPhotos();
    EXPECT_THAT(AlbumScene::s_Photo, testing::ElementsAre("2_Kept.jpg"));

    game.emplace(Harness::Options{.dataFolder = link});
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path() + "mine"))
        left.push_back(entry.path().filename());
    std::vector<std::string> expected = users;
    expected.insert(expected.end(), games.begin(), games.begin() + 3);
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(SavedGame::gemBalance(), 3);
    EXPECT_EQ(DataHelper::getInstance()->getInt("count", 0), 4);
    EXPECT_EQ(files::read(folder.path() + "mine/2_Kept.jpg"), photo);
    EXPECT_THAT(game->takeErrors(), testing::IsEmpty());
}

TEST(NoDataFolderTest, TheGameGoesOnAndKeepsItsProgressForThisRun)
{
    const TemporaryFolder folder;
    Harness game({.dataFolder = folder.write("a file", "")});
    SavedGame::recordFinishedLevel(2);
    DataHelper::getInstance()->setInt("count", 3);

    EXPECT_EQ(SavedGame::progress(), 2);
    // Progress lives on in memory, while the XML store gives the fallback 9 and not the 3 just
    // set.
    EXPECT_EQ(DataHelper::getInstance()->getInt("count", 9), 9);
    EXPECT_THAT(game.takeErrors(), Contains(HasSubstr("the data folder cannot be read: Not a directory")));
}

} // namespace
