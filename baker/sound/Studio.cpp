#include "sound/Studio.h"

#include "core/Files.h"
#include "core/Program.h"
#include "sound/Voices.h"

#include <memory>
#include <sstream>

namespace baker::sound {
namespace {

const std::string kSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
const std::string kRate = std::to_string(Clip::kRate);
/// -R makes noise and dither the same in every run.
const std::string kSox = "sox -R ";
const std::string kRawFormat = "-t f32 -r " + kRate + " -c " + std::to_string(Clip::kChannels);

/// The peak at which sound enters sox's effects, which clip at full scale.
constexpr double kHeadroom = -18;
constexpr double kLongestEcho = 2;

/// Words that the voice's dictionary lacks and that it would guess wrongly.
const std::string kPronunciations = "(lex.add.entry '(\"squamae\" n (((s k w ey) 1) ((m iy) 0))))\n";

bool isComplaint(const std::string& output)
{
    return output.find("Error") != std::string::npos || output.find("Warning") != std::string::npos ||
           output.find("clipped") != std::string::npos;
}

} // namespace

Studio::Studio(fs::path folder) : folder_(std::move(folder))
{
    fs::create_directories(folder_);
}

Studio::~Studio()
{
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

Clip Studio::synthesise(const std::string& arguments) const
{
    return record("-r " + kRate + " -c 1 -n", "synth " + arguments);
}

Clip Studio::perform(const std::string& abc) const
{
    writeFile(folder_ / "tune.abc", abc);
    run("abc2midi tune.abc -o tune.mid");
    // With only the drum kit chosen beforehand, instruments that the tune does not play are never unpacked.
    writeFile(folder_ / "setup.txt", "load " + kSoundfont + " 0\nprog 9 0\n");
    run("fluidsynth -niq -f setup.txt -o synth.default-soundfont= -o synth.dynamic-sample-loading=1"
        " -o player.reset-synth=0 -R 0 -C 0 -O float -T raw -F out.raw -r " +
        kRate + " tune.mid");
    return Clip::load(folder_ / "out.raw");
}

Clip Studio::speak(const std::string& text, double pace) const
{
    writeFile(folder_ / "line.txt", text);
    speakLine("(voice_cmu_us_slt_arctic_hts)\n" + kPronunciations,
              "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" " + std::to_string(pace) + "))))",
              folder_ / "line.txt", folder_ / "line.wav");
    return record("line.wav", "gain -6");
}

Clip Studio::process(Clip clip, const std::string& effects) const
{
    clip.amplify(kHeadroom - clip.peak());
    clip.resize(clip.duration() + kLongestEcho);
    clip.save(folder_ / "in.raw");
    return record(kRawFormat + " in.raw", effects);
}

void Studio::encode(const Clip& clip, const fs::path& file) const
{
    clip.save(folder_ / "in.raw");
    // Only at a variable bit rate does sox write the header that tells a decoder how much padding to drop.
    run(kSox + kRawFormat + " in.raw -C -5.5 out.mp3");
    fs::rename(folder_ / "out.mp3", file);
}

Clip Studio::record(const std::string& input, const std::string& effects) const
{
    run(kSox + input + ' ' + kRawFormat + " out.raw " + effects);
    return Clip::load(folder_ / "out.raw");
}

/// The command's words go straight to the program: no shell reads them.
void Studio::run(const std::string& command) const
{
    std::istringstream line(command);
    std::vector<std::string> words;
    for (std::string word; line >> word;)
        words.push_back(word);
    const ProgramResult result = runProgram(words, folder_);
    if (result.status != 0 || isComplaint(result.output))
        throw std::runtime_error(words.front() + " says: " + result.output);
}

} // namespace baker::sound
