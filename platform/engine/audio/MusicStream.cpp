#include "engine/audio/MusicStream.h"

#include "engine/audio/Mix.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <mpg123.h>

namespace engine {
namespace {

/// Opening a file only names it: what it holds shows once its first frame is read.
bool hasFirstFrame(mpg123_handle* decoder)
{
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    return mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK;
}

} // namespace

std::unique_ptr<MusicStream> MusicStream::open(const std::string& file, bool loop)
{
    int error = MPG123_OK;
    mpg123_handle* decoder = mpg123_new(nullptr, &error);
    // Every track is decoded to the mixer's own rate and layout, so that nothing is converted while it plays.
    if (decoder && mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0) == MPG123_OK &&
        mpg123_format_none(decoder) == MPG123_OK &&
        mpg123_format(decoder, Mix::kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
        mpg123_open(decoder, files::resolve(file).c_str()) == MPG123_OK && hasFirstFrame(decoder))
        return std::unique_ptr<MusicStream>(new MusicStream(decoder, loop));

    logError("%s: cannot be played: %s", file.c_str(),
             decoder ? mpg123_strerror(decoder) : mpg123_plain_strerror(error));
    mpg123_delete(decoder);
    return nullptr;
}

MusicStream::~MusicStream()
{
    mpg123_close(decoder_);
    mpg123_delete(decoder_);
}

std::size_t MusicStream::read(std::span<float> stereo)
{
    std::array<std::int16_t, 2048> decoded;
    std::size_t filled = 0;
    bool readSinceStart = true;
    while (filled < stereo.size()) {
        const std::size_t wanted = std::min(decoded.size(), stereo.size() - filled);
        std::size_t bytes = 0;
        const int status = mpg123_read(decoder_, decoded.data(), wanted * sizeof decoded[0], &bytes);
        for (std::size_t i = 0; i < bytes / sizeof decoded[0]; ++i)
            stereo[filled++] = decoded[i] / 32768.0f;
        readSinceStart |= bytes > 0;
        if (status == MPG123_DONE) {
            // A track that gave nothing since its start would loop for ever in this one call.
            if (!loop_ || !readSinceStart || mpg123_seek(decoder_, 0, SEEK_SET) < 0)
                break;
            readSinceStart = false;
        } else if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            break;
        }
    }
    return filled / 2;
}

} // namespace engine
