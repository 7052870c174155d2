#pragma once

#include <filesystem>
#include <string>

namespace baker::sound {

/// Speaks the words of the file `text` into the WAV file `wave`, in a festival that evaluated the Scheme `voice` once,
/// when it started, and evaluates `line` before these words. A few festivals stay up for as long as the baker, since
/// loading a voice is most of the time and memory that a line takes. Throws what festival complained of. Thread-safe.
void speakLine(const std::string& voice, const std::string& line, const std::filesystem::path& text,
               const std::filesystem::path& wave);

} // namespace baker::sound
