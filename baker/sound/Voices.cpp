#include "sound/Voices.h"

#include "core/Program.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace baker::sound {
namespace {

namespace fs = std::filesystem;

/// What a festival prints when it has done what it was asked, failed or not, and the command that prints it.
constexpr std::string_view kDone = "coral-done\n";
constexpr const char* kSayDone = "(format stderr \"coral-done\\n\")\n";

/// Each utterance of a line is appended to one WAV file, whose header is written again at the end with their length.
/// The engine's settings go back to the voice's own before each line.
constexpr const char* kReader = R"(
(define coral-voice-settings hts_engine_params)
(define coral-wave nil)
(define coral-samples 0)
(define coral-last nil)
(define (coral-keep utterance)
  (if (eq? coral-samples 0)
      (wave.save.header coral-wave (utt.wave utterance) 'riff nil (list (list "numsamples" 0))))
  (set! coral-samples (+ coral-samples (get_param 'num_samples (wave.info (utt.wave utterance)) 0)))
  (wave.save.data.fp (utt.wave utterance) coral-wave 'riff nil)
  (set! coral-last utterance))
(set! tts_hooks (list utt.synth coral-keep))
(define (coral-say text wave)
  (set! coral-wave (fopen wave "wb"))
  (set! coral-samples 0)
  (tts_file text (tts_find_text_mode text auto-text-mode-alist))
  (fseek coral-wave 0 0)
  (wave.save.header coral-wave (utt.wave coral-last) 'riff nil (list (list "numsamples" coral-samples)))
  (fclose coral-wave))
)";

std::string schemeString(const fs::path& path)
{
    std::string quoted = "\"";
    for (const char c : path.string()) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

bool isComplaint(const std::string& output)
{
    for (const char* word : {"ERROR", "Error", "Warning"})
        if (output.find(word) != std::string::npos)
            return true;
    return false;
}

/// Festivals that are not speaking, by their voice, and how many there are in all.
class Choir {
public:
    std::unique_ptr<Conversation> take(const std::string& voice)
    {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return count_ < most_ || anyIdle(); });
        if (!idle_[voice].empty())
            return takeIdle(voice);
        // When there are as many as there may be, one that has another voice makes room.
        std::unique_ptr<Conversation> unwanted;
        if (count_ < most_)
            ++count_;
        else
            unwanted =
                takeIdle(std::ranges::find_if(idle_, [](const auto& entry) { return !entry.second.empty(); })->first);
        lock.unlock();
        unwanted.reset();
        try {
            auto festival = std::make_unique<Conversation>(std::vector<std::string>{"festival", "--pipe"}, "/");
            const std::string said = festival->ask(voice + kReader + kSayDone, kDone);
            if (isComplaint(said))
                throw std::runtime_error("festival says: " + said);
            return festival;
        } catch (...) {
            retire(nullptr);
            throw;
        }
    }

    void give(const std::string& voice, std::unique_ptr<Conversation> festival)
    {
        const std::scoped_lock lock(mutex_);
        idle_[voice].push_back(std::move(festival));
        freed_.notify_one();
    }

    void retire(std::unique_ptr<Conversation> festival)
    {
        festival.reset();
        const std::scoped_lock lock(mutex_);
        --count_;
        freed_.notify_one();
    }

private:
    bool anyIdle() const
    {
        return std::ranges::any_of(idle_, [](const auto& entry) { return !entry.second.empty(); });
    }

    std::unique_ptr<Conversation> takeIdle(const std::string& voice)
    {
        std::unique_ptr<Conversation> festival = std::move(idle_[voice].back());
        idle_[voice].pop_back();
        return festival;
    }

    /// Each festival holds its voice in a third of a gigabyte, and half the cores keep up with the lines.
    const int most_ = static_cast<int>(std::max(2U, std::thread::hardware_concurrency() / 2));

    std::mutex mutex_;
    std::condition_variable freed_;
    std::map<std::string, std::vector<std::unique_ptr<Conversation>>> idle_;
    int count_ = 0;
};

} // namespace

void speakLine(const std::string& voice, const std::string& line, const fs::path& text, const fs::path& wave)
{
    static Choir choir;
    std::unique_ptr<Conversation> festival = choir.take(voice);
    try {
        const std::string said = festival->ask("(set! hts_engine_params coral-voice-settings)\n" + line +
                                                   "\n(coral-say " + schemeString(fs::absolute(text)) + ' ' +
                                                   schemeString(fs::absolute(wave)) + ")\n" + kSayDone,
                                               kDone);
        if (isComplaint(said))
            throw std::runtime_error("festival says: " + said);
    } catch (...) {
        // What went wrong may have left it in the middle of something.
        choir.retire(std::move(festival));
        throw;
    }
    choir.give(voice, std::move(festival));
}

} // namespace baker::sound
