#include "tests/Workshop.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace baker {
namespace {

using Baking = Workshop;
using testing::HasSubstr;

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsGone)
{
    const auto writeLibrary = [&](const std::string& used, const std::string& unused) {
        writeSvg("library/l.svg", "<rect id='used' width='4' height='4' fill='" + used + "'/><g id='" + unused + "'/>");
    };
    writeLibrary("red", "x");
    writeSvg("home/a.svg", "<picture file='a.png'><use href='#used'/></picture>");
    writeSvg("home/b.svg", "<picture file='old/b.png'><circle r='4'/></picture>");
    ASSERT_EQ(tryBake(), "");

    writeLibrary("red", "y");
    fs::remove(resources / "a.png");
    ASSERT_EQ(tryBake(), "");
    EXPECT_EQ(jobsDone, 0);
    EXPECT_EQ(baked("a.png").pixel(1, 1), kRed);

    writeLibrary("blue", "y");
    ASSERT_EQ(tryBake(), "");
    EXPECT_EQ(jobsDone, 1);
    EXPECT_EQ(baked("a.png").pixel(1, 1), kBlue);

    writeLibrary("red", "y");
    fs::remove(assets / "home/b.svg");
    ASSERT_EQ(tryBake(), "");
    EXPECT_EQ(baked("a.png").pixel(1, 1), kRed) << "an older result replaces a newer one";
    EXPECT_FALSE(fs::exists(resources / "old"));
}

TEST_F(Baking, SharesItsCacheWithOtherBakers)
{
    writeSvg("home/a.svg", "<picture each='r=1..20' frame='${r}.png' sheet='s.plist'><circle r='${r}'/></picture>");
    {
        std::vector<std::jthread> bakers;
        for (const char* name : {"a", "b", "c"})
            bakers.emplace_back([=, this] {
                Bakery bakery(cache);
                bake(assets, folder / name, bakery);
                EXPECT_THAT(bakery.errors(), testing::IsEmpty());
            });
    }
    EXPECT_EQ(readFile(folder / "a/s.png"), readFile(folder / "c/s.png"));
}

TEST_F(Baking, MakesAPreparationOnceForAllThatWaitForIt)
{
    std::atomic<int> made = 0;
    const Job shared = {"shared", "aa-shared", [&](const fs::path& into) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(50));
                            writeFile(into / "part", std::to_string(++made));
                        }};
    Bakery bakery(cache);
    bakery.prepare(shared);
    for (const std::string name : {"a", "b", "c", "d"})
        bakery.add({name, "bb-" + name, [&, name](const fs::path& into) {
                        writeFile(into / name, readFile(bakery.fetch(shared) / "part"));
                    }});
    bakery.run(resources);
    EXPECT_THAT(bakery.errors(), testing::IsEmpty());
    EXPECT_EQ(made, 1);
    for (const char* name : {"a", "d"})
        EXPECT_EQ(readFile(resources / name), "1");
}

TEST_F(Baking, CopiesDataWhosePicturesExist)
{
    const std::string layout = "// a comment\n[{\"a\": \"ui/a.png\"}, \"a.png\", \"frame.png\"]";
    writeSvg("home/a.svg", "<picture file='ui/a.png' frame='frame.png' sheet='s.plist'><circle r='4'/></picture>");
    writeFile(assets / "home/files/ui/home.ExportJson", layout);
    ASSERT_EQ(tryBake(), "");
    EXPECT_EQ(readFile(resources / "ui/home.ExportJson"), layout);

    for (const auto& [name, content, reason] :
         {std::tuple("a.json", R"({"a": ["no.png"]})", "unknown picture \"no.png\""),
          {"a.tmx", "<map><image source='no.jpg'/></map>", "unknown picture"},
          {"a.csv", "id,picture\r\n1,no.png\r\n", "unknown picture"},
          {"a.json", "{", "parse error"},
          {"a.plist", "<a>", "XML_ERROR"}}) {
        const fs::path file = assets / "map/files" / name;
        writeFile(file, content);
        EXPECT_THAT(tryBake(), testing::AllOf(HasSubstr(file), HasSubstr(reason)));
        fs::remove(file);
    }
}

TEST_F(Baking, RefusesFaultsByFileLineAndReason)
{
    const auto picture = [](const std::string& art) { return "<picture file='a.png'>" + art + "</picture>"; };
    const auto armature = [](const std::string& content) {
        return "<armature name='a' file='a.ExportJson'><bone name='b' box='0 0 9 9'/>" + content + "</armature>";
    };
    const auto movement = [&](const std::string& content) {
        return armature("<movement name='m' frames='9'>" + content + "</movement>");
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<g><a></g>", "XML_ERROR"},
        {picture("<use href='#no'/>"), "unknown id \"no\""},
        {"<g id='x'/><g id='x'/>" + picture("<use href='#x'/>"), "ambiguous"},
        {"<g id='taken'/>", "already defined"},
        {picture("<g each='no'/>"), "unknown table"},
        {picture("<circle r='${no}'/>"), "unknown variable"},
        {"<template id='t'><include href='#t'/></template><include href='#t'/>", "includes itself"},
        {"<filter id='f'><feDropShadow/></filter>" + picture("<circle r='4' filter='url(#f)'/>"), "feDropShadow"},
        {picture("<circle r='4' style='fill: var(--a)'/>"), "var()"},
        {picture("<g/>"), "renders empty"},
        {"<picture file='a.png' box='9 9 5 5'><circle r='4'/></picture>", "renders empty"},
        {"<picture file='../a.png'><circle r='4'/></picture>", "not a path inside"},
        {picture("<circle r='4'/>") + picture("<circle r='5'/>"), "also made by"},
        {"<picture frame='a.png'><circle r='4'/></picture>", "in no sheet"},
        {"<picture each='r=4,5' frame='a.png' sheet='${r}.plist'><circle r='${r}'/></picture>", "a different picture"},
        {"<picture frame='a.png' sheet='s.plist'><path d='M-1100 0h2200v1H-1100'/></picture>", "over 4096"},
        {"<picture each='r=520,521' frame='${r}.png' sheet='s.plist'><circle r='${r}'/></picture>", "over 4096"},
        {armature("<bone name='c' parent='no'/>"), "unknown bone \"no\""},
        {armature("<bone name='c' parent='c'/>"), "its own ancestor"},
        {armature("<bone name='b'/>"), "two bones"},
        {armature("<bone name='c'><circle r='4'/><display box='0 0 9 9'/></bone>"), "outside its displays"},
        {movement("<track bones='no'>0: x=1</track>"), "unknown bone \"no\""},
        {movement("<track bones='b'>0: display=1</track>"), "no display 1"},
        {movement("<track bones='b'>0: z=1</track>"), "sets no channel"},
        {movement("<track bones='b'>0 wobbly: x=1</track>"), "unknown ease"},
        {movement("<event frame='10' name='e'/>"), "after the last frame"},
    };
    writeSvg("library/a.svg", "<g id='taken'/><picture file='sound.png'><circle r='4'/></picture>");
    for (const auto& [content, reason] : cases) {
        writeSvg("library/faulty.svg", "\n\n" + content);
        EXPECT_THAT(tryBake(), testing::AllOf(HasSubstr("faulty.svg:3: "), HasSubstr(reason))) << content;
    }
    EXPECT_TRUE(fs::exists(resources / "sound.png")) << "what is sound is baked all the same";
}

} // namespace
} // namespace baker
