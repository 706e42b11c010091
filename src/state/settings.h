#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorbel {

/// The ad network's id for each of the three kinds of ad.
struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

/// The keys, ids and addresses of a build. Each can be overridden in the settings file.
struct Settings {
    /// The save cipher's key, 32 characters, and vector, 16. They are never logged.
    std::string saveKey = "zorbel-travels-light-0123456789!";
    std::string saveIv = "mirror,mirror...";
    /// Without a trailing slash.
    std::string gameWebSiteRootPage = "https://zorbel.example";
    /// The game's page in the store.
    std::string androidRateURL = "market://details?id=example.zorbel";
    std::string myLeaderBoardID = "games.zorbel.example/leaderboard/diamonds";
    /// The game services' id for each achievement that the level table names. One that is not listed goes by
    /// its name.
    std::map<std::string, std::string> achievementIDs;

    /// The app's id in the ad account.
    std::string AndroidGMobileAppID = "ads.zorbel.example/app";
    AdUnits adUnits{"ads.zorbel.example/banner", "ads.zorbel.example/interstitial",
                    "ads.zorbel.example/rewarded"};
    /// The network's public units, used on test devices and in testing mode.
    AdUnits sampleAdUnits{"ads.example/sample/banner", "ads.example/sample/interstitial",
                          "ads.example/sample/rewarded"};
    /// The test devices, by the ids that the ad network knows and by those that the devices report.
    std::vector<std::string> testDeviceIDs;
    std::vector<std::string> testDeviceEngineIDs;
};

}  // namespace zorbel
