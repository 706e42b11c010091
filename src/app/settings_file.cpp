/*
 * Lays the JSON object in a file over the default settings. Reader removes a setting from the
 * object as it is taken, so finish can refuse what is left as unknown. The length, address and
 * achievement checks then run on the merged result, so defaults must pass them as well as
 * overrides.
 */
#include "app/settings_file.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "levels/level_catalogue.h"
#include "platform/links.h"

namespace zorbel {
namespace {

using Json = nlohmann::json;

/// Takes settings out of a JSON object, one by one, so that whatever is left over is unknown.
class Reader {
public:
    explicit Reader(Json object) : object_(std::move(object)) {}

    template <class T>
    void take(const char* name, T& setting) {
        const auto value = object_.find(name);
        // An absent name leaves the default in place.
        if (value == object_.end()) return;
        try {
            // The library's exceptions are not std::runtime_error, so without this translation
            // they would slip past a caller that catches only that type.
            value->get_to(setting);
        } catch (const Json::exception&) {
            throw std::runtime_error(fmt::format("the setting {} has the wrong type", name));
        }
        object_.erase(value);
    }

    void finish() const {
        // Only the first leftover is named. Dumping it as JSON quotes and escapes it, which keeps
        // the message on one line.
        if (!object_.empty())
            throw std::runtime_error(
                fmt::format("there is no setting {}", Json(object_.begin().key()).dump()));
    }

private:
    Json object_;
};

void requireLength(const char* name, const std::string& setting, std::size_t length) {
    // The parameter is unsigned because a plain char may be signed, and bytes above 127 would then
    // pass as negative numbers. With ASCII ensured, the size in bytes is also the number of
    // characters.
    const bool ascii = std::ranges::all_of(setting, [](unsigned char c) { return c < 128; });
    if (setting.size() != length || !ascii) {
        throw std::runtime_error(fmt::format("the setting {} must be {} ASCII characters", name, length));
    }
}

/// A link is handed to the system's opener, which must not take it for a local file or an option.
void requireAddress(const char* name, bool valid, std::string_view what) {
    if (!valid) throw std::runtime_error(fmt::format("the setting {} must be {}", name, what));
}

void requireKnownAchievements(const Settings& settings) {
    for (const auto& [name, id] : settings.achievementIDs) {
        // An empty name is refused separately, since it would match a level entry whose
        // achievement is empty.
        if (name.empty() || std::ranges::count(levelCatalogue(), name, &LevelEntry::achievement) == 0)
            throw std::runtime_error(fmt::format("there is no achievement {}", Json(name).dump()));
    }
}

}  // namespace

Settings readSettingsFile(const std::filesystem::path& file) {
    std::ifstream stream{file};
    // On Linux a folder can be opened as a stream and fails only when read, so it is tested for by
    // itself.
    if (!stream || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot read " + file.string());
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    Json object = Json::parse(stream, nullptr, false);
    if (!object.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");

    Settings settings;
    Reader reader{std::move(object)};
    reader.take("saveKey", settings.saveKey);
    reader.take("saveIv", settings.saveIv);
    reader.take("gameWebSiteRootPage", settings.gameWebSiteRootPage);
    reader.take("androidRateURL", settings.androidRateURL);
    reader.take("myLeaderBoardID", settings.myLeaderBoardID);
    reader.take("AndroidGMobileAppID", settings.AndroidGMobileAppID);
    // The key in the file and the field can differ in name and case; the key is matched exactly.
    reader.take("AndroidbannerAdId", settings.adUnits.banner);
    reader.take("AndroidinterstitialAdId", settings.adUnits.interstitial);
    reader.take("AndroidrewardedAdID", settings.adUnits.rewarded);
    reader.take("sampleBannerAdId", settings.sampleAdUnits.banner);
    reader.take("sampleInterstitialAdId", settings.sampleAdUnits.interstitial);
    reader.take("sampleRewardedAdID", settings.sampleAdUnits.rewarded);
    reader.take("testDeviceIDs", settings.testDeviceIDs);
    reader.take("testDeviceEngineIDs", settings.testDeviceEngineIDs);
    reader.take("achievementIDs", settings.achievementIDs);
    reader.finish();

    requireLength("saveKey", settings.saveKey, 32);
    requireLength("saveIv", settings.saveIv, 16);
    requireAddress("gameWebSiteRootPage", isWebAddress(settings.gameWebSiteRootPage),
                   "a web address (http or https)");
    requireAddress("androidRateURL",
                   isWebAddress(settings.androidRateURL) || isStoreAddress(settings.androidRateURL),
                   "a web address (http or https) or a store address (market://)");
    requireKnownAchievements(settings);
    return settings;
}

}  // namespace zorbel
