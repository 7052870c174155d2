#include "engine/storage/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

constexpr auto kFileName = "settings.json";
constexpr int kIndent = 4;

/// Takes every text of the document's object into `values`. False when anything else is there, or no object.
bool takeTexts(const json& document, std::map<std::string, std::string>& values)
{
    if (!document.is_object())
        return false;
    bool onlyTexts = true;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            onlyTexts = false;
    }
    return onlyTexts;
}

} // namespace

Settings::Settings() : path_(files::writableFolder() + kFileName), mayReplaceFile_(load()) {}

std::string Settings::getString(const std::string& key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Settings::setString(const std::string& key, const std::string& value)
{
    values_[key] = value;
    if (batches_ > 0)
        unsaved_ = true;
    else
        save();
}

Settings::Batch::~Batch()
{
    Settings& settings = get();
    if (--settings.batches_ == 0 && std::exchange(settings.unsaved_, false))
        settings.save();
}

bool Settings::load()
{
    if (!files::exists(path_))
        return true;
    const auto text = files::read(path_);
    if (!text)
        return false;

    // A value that cannot be read falls back alone, and the file is kept aside so that nothing of it is lost.
    const json document = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    return takeTexts(document, values_) || files::moveAside(path_);
}

void Settings::save() const
{
    if (mayReplaceFile_)
        files::writeAtomically(path_, json(values_).dump(kIndent, ' ', false, json::error_handler_t::replace) + '\n');
    else
        logError("%s: is not saved over, because it could not be read", path_.c_str());
}

} // namespace engine
