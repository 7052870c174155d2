#include "engine/storage/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

constexpr auto kFileName = "settings.json";
constexpr int kIndent = 4;

bool holdsOnlyTexts(const json& document)
{
    return document.is_object() &&
           std::all_of(document.begin(), document.end(), [](const json& value) { return value.is_string(); });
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

    const json document = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!holdsOnlyTexts(document))
        return files::moveAside(path_);
    document.get_to(values_);
    return true;
}

void Settings::save() const
{
    if (mayReplaceFile_)
        files::writeAtomically(path_, json(values_).dump(kIndent, ' ', false, json::error_handler_t::replace) + '\n');
    else
        logError("%s: is not saved over, because it could not be read", path_.c_str());
}

} // namespace engine
