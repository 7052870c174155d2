/*
 * Pins down how values look on disk and how they are read back, from the Base64 text through the
 * two stores up to the saved game. Encoded values pass through Base64 into the settings, or into
 * the XML store when the last argument is true, and SavedGame builds progress, scores and gems on
 * them. Tests of a second run close the first harness in a block of its own, so the values must
 * come from the file. Expected texts are written out literally, because a changed format or key
 * would lose what players have already saved.
 */
#include "DataHelper.h"
#include "EncodedStorage.h"
#include "SavedGame.h"
#include "StoredKeys.h"
#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "libs/vrk_extends/Base64.h"
#include "support/Harness.h"

#include <climits>
#include <gmock/gmock.h>

using namespace engine;
using namespace namespaceKW;
using namespace std::string_literals;

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const std::string kEmptyStore = kDeclaration + "<KWUserDefaultRoot/>\n";

TEST(Base64Test, EncodesAndDecodesAnyBytes)
{
    // The lengths cover two, one and no padding characters. The s suffix keeps the leading zero
    // byte, which would otherwise end the string at once.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"20000", "MjAwMDA="}, {"\0\xfb\xff"s, "APv/"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes.data(), bytes.size()), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
}

TEST(Base64Test, DecodingStopsAtTheFirstForeignCharacter)
{
    // Missing padding is accepted, and the first padding sign ends the text. In Zm9vY the last
    // character carries only 6 bits, too few for a byte, so it is dropped and foo remains.
    const std::pair<std::string, std::string> cases[] = {
        {"MjAwMDA", "20000"}, {" MjAwMDA=", ""},  {"Zg==Zg==", "f"},
        {"Zm9vY", "foo"},     {"Zm9v-Zg", "foo"}, {"Zm8\xe9Zg", "fo"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(base64_decode(text), bytes) << text;
}

class XmlStoreTest : public testing::Test {
protected:
    // Must come first: the path below asks for the writable folder, which belongs to the running
    // harness.
    Harness game;
    DataHelper& data = *DataHelper::getInstance();
    const std::string path = files::writableFolder() + "KWUserDefault.xml";
};

TEST_F(XmlStoreTest, TheFileAppearsEmptyAtTheFirstCallAndAfterAReset)
{
    // Even a read creates the file, though the fallback itself is not stored in it.
    EXPECT_EQ(data.getFloat("KWKMOLUME", 1), 1);
    EXPECT_EQ(files::read(path), kEmptyStore);

    data.setInt("count", 3);
    data.reset();
    EXPECT_FALSE(files::exists(path));
    // The fallback shows that reset also cleared the value from memory, not just the file.
    EXPECT_EQ(data.getInt("count", 9), 9);
    EXPECT_EQ(files::read(path), kEmptyStore);
}

TEST_F(XmlStoreTest, EachKindOfValueHasItsText)
{
    // Setting the same key again replaces its element, so 0.5 is the only volume in the file.
    data.setFloat("volume", 2);
    data.setData("volume", 0.5f);
    data.setData("real", 0.1234567);
    data.setData("_count-1.a", -12);
    data.setData("flag", true);
    data.setData("text", "<a> & b"s);
    // An empty value writes no element at all.
    data.setData("nothing", {});

    EXPECT_EQ(files::read(path), kDeclaration + "<KWUserDefaultRoot>\n"
                                                "    <volume>0.500000</volume>\n"
                                                "    <real>0.123457</real>\n"
                                                "    <_count-1.a>-12</_count-1.a>\n"
                                                "    <flag>true</flag>\n"
                                                "    <text>&lt;a&gt; &amp; b</text>\n"
                                                "</KWUserDefaultRoot>\n");
    EXPECT_EQ(data.getFloat("volume", 1), 0.5f);
    // Six decimals are stored, so 0.1234567 comes back as 0.123457.
    EXPECT_EQ(data.getDouble("real", 1), 0.123457);
    EXPECT_EQ(data.getInt("_count-1.a", 1), -12);
    EXPECT_TRUE(data.getBool("flag", false));
    EXPECT_EQ(data.getString("text", ""), "<a> & b");

    // An empty text counts as absent, so the reader gets the fallback.
    data.setString("text", "");
    EXPECT_EQ(data.getString("text", "absent"), "absent");
}

TEST_F(XmlStoreTest, AHandEditedFileReadsAsFarAsItMakesSense)
{
    // The first of two equal keys counts. A number is read up to the first foreign character, so
    // 12abc gives 12, and text without digits gives 0 rather than the fallback.
    files::writeAtomically(path, "<KWUserDefaultRoot><a>12abc</a><b>TRUE</b><a>7</a></KWUserDefaultRoot>");
    EXPECT_EQ(data.getInt("a", 1), 12);
    EXPECT_EQ(data.getInt("b", 1), 0);
    EXPECT_EQ(data.getDouble("b", 1), 0);
    // The key is there but its text is not exactly true, so the result is false. Key names are
    // case-sensitive too, so B is absent and gives the fallback.
    EXPECT_FALSE(data.getBool("b", true));
    EXPECT_TRUE(data.getBool("B", true));

    // Only the first element changes; the duplicate stays as it was.
    data.setInt("a", 5);
    EXPECT_THAT(*files::read(path), testing::ContainsRegex("<a>5</a>.*<a>7</a>"));
}

TEST_F(XmlStoreTest, AKeyThatIsNoXmlNameIsRefused)
{
    // Empty, starting with a digit or a hyphen, holding a space or markup, and holding a byte
    // beyond ASCII. Written as they are, such names would make the whole file unreadable as XML.
    for (const char* key : {"", "1st", "-a", "two words", "a/><b", "caf\xe9"}) {
        data.setInt(key, 1);
        EXPECT_EQ(game.takeErrors().size(), 1u) << key;
        EXPECT_EQ(files::read(path), kEmptyStore) << key;
    }
}

TEST(EncodedStorageTest, ValuesGoAsBase64ToTheChosenStore)
{
    Harness game;
    EXPECT_EQ(getEncodedIntegerForKey("gems", 0), "0");
    EXPECT_EQ(getEncodedStringForKey("marker", "none"), "none");

    // The same key may hold different values in the two stores, as neither looks into the other.
    EXPECT_TRUE(setEncodedIntegerForKey("gems", 20000));
    EXPECT_TRUE(setEncodedIntegerForKey("gems", -1, true));
    EXPECT_EQ(Settings::get().getString("gems"), "MjAwMDA=");
    EXPECT_EQ(DataHelper::getInstance()->getString("gems", ""), "LTE=");
    EXPECT_EQ(getEncodedIntegerForKey("gems", 0), "20000");
    EXPECT_EQ(getEncodedIntegerForKey("gems", 0, true), "-1");

    EXPECT_TRUE(setEncodedStringForKey("marker", "seen"));
    // An empty text is refused and the earlier one stays.
    EXPECT_FALSE(setEncodedStringForKey("marker", ""));
    EXPECT_EQ(getEncodedStringForKey("marker", "none"), "seen");
}

TEST(SavedGameTest, ReplayingAnEarlyLevelKeepsTheLaterOnesOpenInTheNextRun)
{
    const TemporaryFolder folder;
    {
        Harness game({.dataFolder = folder.path()});
        EXPECT_EQ(SavedGame::progress(), 0);
        SavedGame::recordFinishedLevel(4);
        // Progress is the highest level finished, so 1 after 4 changes nothing.
        SavedGame::recordFinishedLevel(1);
    }
    Harness game({.dataFolder = folder.path()});
    EXPECT_EQ(SavedGame::progress(), 4);
    // The key is spelled out here, so a change to it fails this test instead of silently resetting
    // progress. The value is the Base64 text of 4.
    EXPECT_EQ(Settings::get().getString("916f080ece4c287bcdd7296ad5bd347bad1e0fd5"), "NA==");
}

TEST(SavedGameTest, AValueOfAnotherKindInTheFileFallsBackAloneAndTheFileIsKeptAside)
{
    const TemporaryFolder folder;
    {
        Harness game({.dataFolder = folder.path()});
        SavedGame::recordFinishedLevel(4);
        SavedGame::recordScore(1, 30);
    }
    std::string damaged = *files::read(folder.path() + "settings.json");
    // The file stays valid JSON, but the gem balance is now a number instead of a text. Only that
    // entry may fall back to 0.
    damaged.insert(damaged.find('{') + 1, "\""s + storedKeys::kGemBalance + "\": 40,");
    folder.write("settings.json", damaged);
    {
        Harness game({.dataFolder = folder.path()});
        EXPECT_EQ(SavedGame::progress(), 4);
        EXPECT_EQ(SavedGame::highScore(1), 30);
        EXPECT_EQ(SavedGame::gemBalance(), 0);
        SavedGame::addGems(5);
        EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr("is damaged and was moved to")));
    }
    Harness game({.dataFolder = folder.path()});
    EXPECT_EQ(SavedGame::progress(), 4);
    EXPECT_EQ(SavedGame::gemBalance(), 5);
    // The copy kept aside holds the exact bytes, including the entry that could not be used.
    EXPECT_EQ(files::read(folder.path() + "settings.json.damaged"), damaged);
}

TEST(SavedGameTest, EachMiniGameKeepsItsOwnBestScore)
{
    Harness game;
    SavedGame::recordScore(0, 30);
    SavedGame::recordScore(3, 10);
    SavedGame::recordScore(0, 20);
    // The index of the mini-game ends the key: 0 gives 6600 and 3 gives 6603. The later score of
    // 20 does not replace 30.
    EXPECT_EQ(getEncodedIntegerForKey("fae1fa5b6600", 0), "30");
    EXPECT_EQ(getEncodedIntegerForKey("fae1fa5b6603", 0), "10");
    EXPECT_EQ(SavedGame::highScore(0), 30);
    EXPECT_EQ(SavedGame::highScore(1), 0);
}

TEST(SavedGameTest, AnyStoredBalanceReadsAndGrowsSafely)
{
    Harness game;
    const struct {
        const char* stored;
        // Trailing letters are ignored, a negative balance counts as 0, and a number too large for
        // an int becomes INT_MAX, where adding 5 must not overflow.
        int balance, afterWinning;
    } cases[] = {{"12abc", 12, 17}, {"abc", 0, 5}, {"-3", 0, 5}, {"99999999999999999999999", INT_MAX, INT_MAX}};

    for (const auto& [stored, balance, afterWinning] : cases) {
        setEncodedStringForKey(storedKeys::kGemBalance, stored);
        // A negative amount is ignored, so the balance below is still the one read from the stored
        // text.
        SavedGame::addGems(-1);
        EXPECT_EQ(SavedGame::gemBalance(), balance) << stored;
        SavedGame::addGems(5);
        EXPECT_EQ(SavedGame::gemBalance(), afterWinning) << stored;
    }
}

} // namespace
