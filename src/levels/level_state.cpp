/*
 * Sets up the state of the level being played. The create hook finds the level's catalogue entry,
 * copies its settings into this object and adapts them to the player's purchases and progress. The
 * start hook then scales the slow price left by that step, and the first frame records the
 * starting speed. The remaining methods serve the level in play, from typing out texts to pausing
 * the glow.
 */
#include "levels/level_state.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "levels/level_catalogue.h"
#include "platform/device.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

constexpr float kSecondsBeforeTyping = 0.5f;
constexpr float kSecondsPerCharacter = 0.02f;

/// What the aids cost on the first levels, in diamonds, until the player has unlocked this level.
constexpr int kBeginnerAidPrice = 2;
constexpr int kLevelThatEndsBeginnerPrices = 10;

void logAdvertisingId(const AdvertisingId& id) {
    debugLog("advertisingId {} {} {}", id.identifier, trueOrFalse(id.trackingEnabled), id.error);
}

// A name that the settings do not list serves as the id itself.
std::string achievementId(const std::string& name) {
    const auto& ids = game().settings.achievementIDs;
    const auto listed = ids.find(name);
    return listed == ids.end() ? name : listed->second;
}

/// The particles of an object that is there and showing, or null.
ParticleSystem* shownParticles(const Ref<Node>& object) {
    return object && object->active() ? object->find<ParticleSystem>() : nullptr;
}

}  // namespace

void LvlVarHolder::onCreate() {
    game().applyFrameRate();
    varHolder = this;
    theresSomething(false);
    debugLog("Loading the level:{}", game().theLevel);
    doTheInitialization();
}

void LvlVarHolder::onStart() {
    startTime = now();
    lvlInterstitialProbability = game().theLevel == kFirstLevel ? -1 : game().interstialProbability;
    initialSlowPrice *= game().halfPriceSlow;
}

void LvlVarHolder::onFrame() {
    // The mirror controller writes the speed when it starts, which is after this object's start.
    if (iGrabbedZeSpeed) return;
    iGrabbedZeSpeed = true;
    // Text that holds no number gives 0, and as the flag is already set there is no second
    // attempt.
    lvlStartingZeSpeed = parseInt(zeSpeedTextBox->text).value_or(0);
}

void LvlVarHolder::doTheInitialization() {
    platform().device->requestAdvertisingId(logAdvertisingId);
    slowAndGarbageShouldPulsate = random().unit() <= 0.5f;
    timeOfTheMostRecentDiamondCollection = now();
    game().applyAnalyticsConsent();

    const auto& shop = game().shopList;
    const auto tips = std::ranges::find(shop, items::kBrightIdeas, &ShopRow::itemNr);
    if (tips != shop.end()) indexOfShopTipsItem = static_cast<int>(tips - shop.begin());

    if (const LevelEntry* entry = findLevelEntry(game().theLevel)) {
        apply(*entry);
        return;
    }
    log("Going with the default branch in the LvlVarHolder, which shouldn't really happen.");
    log("Can't figure out the value of totalProgress for this level");
    log("Can't figure out the value of thisLvlMissionStatement for this level");
    LevelConfig::operator=(fallbackLevelConfig());
}

void LvlVarHolder::apply(const LevelEntry& entry) {
    // This replaces all the inherited settings at once, so it has to come before the achievement
    // id and the shop tip, which it would otherwise wipe out. Both change only this copy, never
    // the catalogue.
    LevelConfig::operator=(entry.config);
    grantAchievementID = achievementId(entry.achievement);
    if (!entry.shopTip.empty() && game().shopList[indexOfShopTipsItem].itemPurchased)
        introText.push_back({entry.shopTip});

    if (entry.cheapAids && !game().findLevel(levelKey(1, kLevelThatEndsBeginnerPrices))->levelUnlocked) {
        // The start hook halves it once more, so a beginner with the shop's discount pays a quarter.
        initialSlowPrice = kBeginnerAidPrice * game().halfPriceSlow;
        initialGarbagePrice = kBeginnerAidPrice;
    }
}

void LvlVarHolder::setThereIsAPanelOnTheScreen(bool covered) {
    panelOnScreen_ = covered;
    theresSomething(covered);
}

void LvlVarHolder::theresSomething(bool covered) {
    if (greyAidButtons) greyAidButtons(covered);
}

// The text is taken by value because the routine still reads it after waiting, when the caller's
// string may be gone.
Routine LvlVarHolder::printCharByChar(std::string myWholeString) {
    const int clicksAtStart = clicksOnZorbel;
    co_await seconds(kSecondsBeforeTyping);
    // The bound is inclusive: "abc" goes through "", "a", "ab" and "abc". A changed click count
    // ends the typing and leaves the box as it stands.
    for (std::size_t shown = 0; shown <= myWholeString.size() && clicksOnZorbel == clicksAtStart; ++shown) {
        missionStatementTextBox->text = myWholeString.substr(0, shown);
        co_await seconds(kSecondsPerCharacter);
    }
}

void LvlVarHolder::turnAllOutlinesOnForMissionStatementTextBox() {
    missionStatementTextBox->outlined = true;
}

void LvlVarHolder::turnAllOutlinesOffForMissionStatementTextBox() {
    missionStatementTextBox->outlined = false;
}

bool LvlVarHolder::thisIsNotTheLastLevelInThisMode() const {
    const auto& rows = game().levelsList;
    const auto current = std::ranges::find(rows, game().theLevel, &LevelRow::levelName);
    // Comparing numbers means the rows need not be sorted. The highest level of a mode gives false
    // even if another mode follows, and so does a level that is not listed.
    return current != rows.end() && std::ranges::any_of(rows, [&](const LevelRow& row) {
               return row.modeNumber == current->modeNumber && row.levelNumber > current->levelNumber;
           });
}

void LvlVarHolder::pauseComfort() {
    ParticleSystem* glow = shownParticles(ComfortObject);
    if (glow && glow->isPlaying()) glow->pause();
}

// Resumes only a glow that is paused, so one that was stopped for another reason is not started
// here.
void LvlVarHolder::unPauseComfort() {
    ParticleSystem* glow = shownParticles(ComfortObject);
    if (glow && glow->isPaused()) glow->play();
}

}  // namespace zorbel
