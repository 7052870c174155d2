#pragma once

#include "sound/Clip.h"

#include <string>

namespace baker::sound {

/// Makes sound with sox, abc2midi, fluidsynth and festival. An operation throws what its program complained of.
class Studio {
public:
    /// The programs work in `folder`, which lasts as long as the studio.
    explicit Studio(std::filesystem::path folder);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// The result of sox's `synth` with these arguments.
    Clip synthesise(const std::string& arguments) const;

    /// A tune in ABC notation, played on the soundfont's instruments.
    Clip perform(const std::string& abc) const;

    /// The words in the narrator's voice; a `pace` below 1 speaks them more slowly.
    Clip speak(const std::string& text, double pace = 1) const;

    /// `clip` after sox's `effects`, with any echo that they add. Its level is not kept.
    Clip process(Clip clip, const std::string& effects) const;

    /// Writes an MP3 file that decodes to exactly the clip's length, so that it can loop.
    void encode(const Clip& clip, const std::filesystem::path& file) const;

private:
    void run(const std::string& command) const;
    Clip record(const std::string& input, const std::string& effects) const;

    std::filesystem::path folder_;
};

} // namespace baker::sound
