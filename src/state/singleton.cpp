/*
 * Boots the game state and keeps the values derived from it. The tables are built from code at
 * each start, the saved flags arrive in separate lists, and mergeSavedFlags lays them over the
 * rows. Shop effects and unlocking depend on the merged flags, so they follow, and the first scene
 * is requested after that. Lookups return pointers into the tables, or null, and addDiamonds
 * changes the balance without saving it.
 */
#include "state/singleton.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/analytics_tracker.h"
#include "platform/screen.h"

namespace zorbel {
namespace {

constexpr int kHighGraphics = 2;

/// Calls `copy` for every saved record and table row that share a key; the later record wins.
template <class Saved, class Row, class Key, class Copy>
void mergeByKey(const std::vector<Saved>& records, Key Saved::*savedKey, std::vector<Row>& rows,
                Key Row::*rowKey, Copy copy) {
    // A record whose key has left the table is dropped, and a row without a record keeps the value
    // it was built with.
    for (const Saved& record : records) {
        const auto row = std::ranges::find(rows, record.*savedKey, rowKey);
        if (row != rows.end()) copy(record, *row);
    }
}

}  // namespace

int saturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in long long because int overflow is undefined: 2147483647 + 1 becomes
    // 2147483648 there and is clamped back to 2147483647.
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}

singleton::singleton(const Settings& buildSettings)
    : settings(buildSettings), gameWebSiteRootPage(buildSettings.gameWebSiteRootPage) {}

void singleton::onCreate() {
    // A second instance leaves before it touches anything. As `single` still names the first,
    // onDestroy does not let the duplicate save its defaults over the real progress.
    if (single) return node().destroy();
    single = this;
    node().keepAcrossScenes();
    // Nothing is collected until the stored consent is known.
    platform().analytics->setEnabled(false);
    platform().analytics->setDeviceStatisticsEnabled(false);

    // Defaults come before Load, which would otherwise have its values overwritten by them.
    doTheVariabInitialization();
    Load();
    applyAnalyticsConsent();
    // Needs both the built tables and the loaded lists, and must precede owns(), which reads the
    // merged purchase flags.
    mergeSavedFlags();
    // Worked out again from the purchases, so this replaces any value that loading left in the two
    // effects.
    halfPriceSlow = owns(items::kHalfSlowPrice) ? 0.5f : 1.0f;
    doubleDiamondsEndOfLevel = owns(items::kDoubleDiamonds) ? 2 : 1;
    // Runs after the merge because the rules search for completed levels, which a freshly built
    // table does not have.
    if (evaluateLevelsandModesLater) reapplyUnlockingRules();

    if (beforeFirstScene) beforeFirstScene();
    world().loadScene(firstScene());
    calculateScreenEdges(Camera::main(world()));
    evaluateGraphics();
}

void singleton::onStart() {
    thisLevelReflections = 0;
    pauseAfterRedoLast5 = false;
    interstialProbability = initialInterstialProbability;
}

void singleton::onDestroy() {
    if (single.get() == this) Save();
}

void singleton::doTheVariabInitialization() {
    levelsList = buildLevelTable(releasePhase);
    modesList = buildModeTable();
    shopList = buildShopTable();
    // A copy, since loading writes the saved level over it.
    detachedLevel_ = levelsList.front();
    dateOfLastGiftProcessing = firstDayWhenGamePlayed = kNeverSet;
}

void singleton::mergeSavedFlags() {
    // Only flags are copied, so names, prices and needed skins come from the code even with an old
    // save. A saved false also replaces a true that the table started with.
    mergeByKey(levelsListDisk, &levelsDisk::levelName, levelsList, &levels::levelName,
               [](const levelsDisk& saved, levels& row) {
                   row.levelUnlocked = saved.levelUnlocked;
                   row.levelCompleted = saved.levelCompleted;
               });
    mergeByKey(modesListDisk, &modesDisk::modeNumber, modesList, &modes::modeNumber,
               [](const modesDisk& saved, modes& row) { row.modeUnlocked = saved.modeUnlocked; });
    mergeByKey(shopListDisk, &shopItemsDisk::itemNr, shopList, &shopItems::itemNr,
               [](const shopItemsDisk& saved, shopItems& row) { row.itemPurchased = saved.itemPurchased; });
}

std::string_view singleton::firstScene() const {
    // An unfinished first introduction wins, whatever the second flag says.
    if (!firstIntroSceneCompleted) return scenes::kFirstIntro;
    return secondIntroSceneCompleted ? scenes::kMainMenu : scenes::kSecondIntro;
}

void singleton::addDiamonds(int amount) {
    // A charge above the balance empties it instead of failing: 50 with -80 gives -30, then 0.
    // Code that sells something must compare the price with the balance first.
    diamonds = std::max(saturatingSum(diamonds, amount), 0);
}

void singleton::playClick() {
    if (effectsAreOn() && clickSoundPrefab) world().spawn(clickSoundPrefab);
}

void singleton::applyAnalyticsConsent() {
    platform().analytics->setEnabled(collectAnalytics);
    platform().analytics->setDeviceStatisticsEnabled(false);
    enableDisableAllAnalyticsComponents();
}

void singleton::enableDisableAllAnalyticsComponents() {
    // Reaches the trackers that exist at this moment; those created later are not touched by this
    // call.
    for (AnalyticsTracker* tracker : world().findComponents<AnalyticsTracker>())
        tracker->setEnabled(collectAnalytics);
}

void singleton::applyFrameRate() {
    // Quality 0, not yet chosen, also counts as below high here and gets the 2.
    platform().screen->vsyncCount = graphicsQuality < kHighGraphics ? 2 : 1;
}

void singleton::calculateZorbelProgress() {
    const auto completed =
        static_cast<std::size_t>(std::ranges::count_if(levelsList, &levels::levelCompleted));
    // The share of completed levels goes to the log line only; the stored value follows the
    // graphics quality. The division is evaluated even while logging is off, so the level table
    // must be filled before this is called.
    debugLog("I calculated the Zorbel progress. It is now: {}", completed * 10 / levelsList.size());
    zorbelProgress = graphicsQuality >= kHighGraphics ? 10 : 0;
}

void singleton::calculateScreenEdges(const Camera& camera) {
    // Viewport coordinates run from 0 to 1 across the view. The insets are in world units and
    // point inwards: a bottom-left corner at (-5, -9) becomes (-4.8, -7.5, 0).
    const auto corner = [&](Vec2 viewport, Vec2 inset) {
        return Vec3{camera.viewportToWorld(viewport) + inset, 0};
    };
    p1 = corner({0, 0}, {0.2f, 1.5f});
    p2 = corner({1, 0}, {-0.2f, 1.5f});
    p3 = corner({1, 1}, {-0.2f, -1.0f});
    p4 = corner({0, 1}, {0.2f, -1.0f});
}

void singleton::evaluateGraphics() {
    if (graphicsQuality != 0) return;
    graphicsQuality = kHighGraphics;
    Save();
}

singleton::levels* singleton::findLevel(std::string_view key) {
    // Both keys are cut to their prefix, so keys that differ only after it find the same row. The
    // unlocking rules compare whole keys instead.
    const auto row = std::ranges::find(levelsList, keyPrefix(key),
                                       [](const levels& level) { return keyPrefix(level.levelName); });
    return row == levelsList.end() ? nullptr : &*row;
}

singleton::shopItems* singleton::findShopItem(int itemNr) {
    const auto row = std::ranges::find(shopList, itemNr, &shopItems::itemNr);
    return row == shopList.end() ? nullptr : &*row;
}

bool singleton::owns(int itemNr) {
    const shopItems* item = findShopItem(itemNr);
    // An unknown item number counts as not owned.
    return item && item->itemPurchased;
}

}  // namespace zorbel
