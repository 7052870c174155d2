// Picture files as they come from outside the game: damaged, or claiming sizes that they do not hold.

#include "engine/core/Files.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PictureReading : public testing::Test, public Harness {
protected:
    /// Loads the bytes as a file of that name, and expects nothing from it but one error naming it.
    void expectRefused(const std::string& name, const std::string& bytes, const char* reason = "")
    {
        // The file is written under the given name first, because the error has to contain its
        // full path.
        const std::string file = fixture(name, bytes);
        EXPECT_EQ(Image::load(file), std::nullopt) << name;
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason)))) << name;
    }
};

TEST_F(PictureReading, EveryFlippedByteOfABakedPictureIsRefused)
{
    const std::string baked = *files::read("point.png");
    // The undamaged picture must load, or the refusals below would prove nothing about the flipped
    // bytes.
    ASSERT_TRUE(Image::load("point.png"));
    for (std::size_t at = 0; at < baked.size(); ++at) {
        std::string damaged = baked;
        // Inverting all eight bits changes the byte whatever its value was.
        damaged[at] = static_cast<char>(~damaged[at]);
        expectRefused("point-" + std::to_string(at) + ".png", damaged);
    }
}

TEST_F(PictureReading, ASizeIsCheckedBeforeItsPixelsAreMade)
{
    const std::string png = *files::read(pictureFixture(*this, "small.png", fourColors(8)));
    const std::string jpeg = *files::read(pictureFixture(*this, "small.jpg", fourColors(8)));
    // A frame's segment begins with its marker, its length, the precision, the height and the width.
    const std::string hugeFrame("\xff\xc0\x00\x11\x08\xff\xdc\xff\xdc\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
    const std::size_t frame = jpeg.find("\xff\xc0");
    // The length field counts itself but not the two bytes of the marker. A segment of length 17
    // thus ends 19 bytes after its start.
    const std::size_t afterFrame = frame + 2 + (static_cast<unsigned char>(jpeg[frame + 2]) << 8 | jpeg[frame + 3]);
    // In "wrapping-rows", the erased 25 bytes after the signature of 8 are one whole header chunk:
    // 4 + 4 + 13 + 4. The header that is left claims 2^30 pixels a row, whose 2^32 bytes are 0 in
    // 32 bits. In "huge-frame", height and width begin 5 bytes into the segment, after marker,
    // length and precision, and 0xffdc is 65500.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } kCases[] = {
        // 65536 x 65536 pixels are 0 in 32 bits.
        {"second-header.jpg", withSecondHeader(png, {1 << 16, 1 << 16}), ""},
        {"second-small-header.png", withSecondHeader(png, {1, 1}), ""},
        {"wrapping-rows.png", withSecondHeader(png, {1 << 30, 4}).erase(8, 25), ""},
        {"second-frame.jpg", std::string(jpeg).insert(afterFrame, hugeFrame), ""},
        {"huge-frame.jpg", std::string(jpeg).replace(frame + 5, 4, "\xff\xdc\xff\xdc"), "is 65500 x 65500 pixels"},
    };
    for (const auto& [name, bytes, reason] : kCases)
        expectRefused(name, bytes, reason);
}

TEST_F(PictureReading, APictureInBandsIsReadAsOneAndABadBandIsRefusedByName)
{
    const std::string top = pictureFixture(*this, "sea-band1.png", Image(6, 3, kRed));
    const std::string bottom = pictureFixture(*this, "sea-band2.png", Image(6, 2, kBlue));
    // No file of this name is written: the picture exists only as its two bands, and its path is
    // derived from the first one.
    const std::string sea = top.substr(0, top.rfind('/') + 1) + "sea.png";
    EXPECT_EQ(Image::measure(sea), (PixelSize{6, 5}));
    const auto whole = Image::load(sea);
    ASSERT_TRUE(whole);
    // These two pixels lie on either side of the seam: row 2 is the last of the 3 red rows, and
    // row 3 the first blue one.
    EXPECT_EQ(whole->at(5, 2), kRed);
    EXPECT_EQ(whole->at(0, 3), kBlue);

    std::string damaged = *files::read(bottom);
    damaged[damaged.size() / 2] = static_cast<char>(~damaged[damaged.size() / 2]);
    fixture("sea-band2.png", damaged);
    EXPECT_EQ(Image::load(sea), std::nullopt);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(bottom)));

    // The band is whole again but 5 pixels wide instead of 6, so only the widths can be at fault.
    pictureFixture(*this, "sea-band2.png", Image(5, 2, kBlue));
    EXPECT_EQ(Image::measure(sea), std::nullopt);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(sea + ": its bands are not all as wide")));
}

} // namespace
