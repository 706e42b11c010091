/*
 * Checks each frame's change of the balance against what the game could have charged or paid. An
 * audit first adds back what was bought, then notes completions and undos, which open claims, and
 * last looks for open claims that add up to what remains. The claims point at flags in the visit,
 * or at the gift's flag, so settling one closes it for good until something opens it again. The
 * order matters: a completion must be noted before its payment is settled, and the visit is
 * replaced only once the stage is gone.
 */
#include "monkey/ledger.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "flow/diamond_gain.h"
#include "harness/harness.h"
#include "host/local/local_services.h"
#include "levels/level_state.h"
#include "menu/daily_gift.h"
#include "monkey/findings.h"
#include "monkey/stage.h"
#include "play/aid_buttons.h"
#include "play/mirror_controller.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// A video that covered the game for less than this was closed early.
constexpr float kVideoSeconds = 4.8f;

std::vector<bool> purchases() {
    std::vector<bool> flags;
    for (const ShopRow& row : game().shopList) flags.push_back(row.itemPurchased);
    return flags;
}

// The position of a flag is its identity between frames: first the shop, then the modes, then two
// flags for each level. With 5 shop rows and 3 modes, flag 8 is the first level's unlock and flag
// 9 its completion.
std::vector<bool> possessions() {
    std::vector<bool> flags = purchases();
    for (const ModeRow& row : game().modesList) flags.push_back(row.modeUnlocked);
    for (const LevelRow& row : game().levelsList) {
        flags.push_back(row.levelUnlocked);
        flags.push_back(row.levelCompleted);
    }
    return flags;
}

/// True when a flag goes up; `known` follows it.
bool rises(bool& known, bool now) {
    // `known` also follows a flag down, so a second rise counts again.
    return !std::exchange(known, now) && now;
}

}  // namespace

Ledger::Ledger(Findings& findings)
    : findings_(findings),
      balance_(game().diamonds),
      possessions_(possessions()),
      purchases_(purchases()),
      visit_{.openingBalance = balance_} {}

void Ledger::audit(Harness& play, const Stage& stage, float seconds) {
    require(game().diamonds >= 0, "the balance is {}", game().diamonds);
    auditPossessions();

    for (const nlohmann::json& call : play.host().services().calls().take()) {
        const std::string name = call.at("call");
        // A new video starts from zero, before this frame's seconds are added below.
        if (name == "showRewarded") visit_.videoDue = true, visit_.secondsWatched = 0;
        if (name == "showRewarded" || name == "showInterstitial") findings_.count(name);
    }
    if (play.host().platform().systemUi->coversGame()) visit_.secondsWatched += seconds;
    if (const DateTime day = game().dateOfLastGiftProcessing; !giftDay_ || !sameDay(*giftDay_, day)) {
        giftDay_ = day;
        giftDue_ = true;
    }

    // Charges are added back, so a purchase cancels out: from 100 to 70 diamonds with an item of
    // 30 leaves a payment of 0. From here on `balance_` holds the new balance, which the undo's
    // check relies on.
    int payment = game().diamonds - std::exchange(balance_, game().diamonds) + shopCharges();
    if (!stage.gone()) noteCompletion(stage);
    if (stage.isLevel() && !stage.gone()) {
        const bool undone = auditUndo();
        // This runs in an undo's frame too, though without a click, so that the known prices
        // follow the buttons without a charge.
        const int charges = levelCharges(stage, play.world().input.released && !undone);
        payment = undone ? 0 : payment + charges;
    }
    // A run without a reflection is paid with nothing.
    if (payment != 0 || visit_.gainDue) settle(payment, claims(stage));

    if (!stage.gone()) return;
    require(!visit_.gainDue && !(visit_.introGainDue && visit_.introPanelShown),
            "a completed run was never paid for");
    visit_ = {.openingBalance = balance_};
}

void Ledger::auditRestart() {
    auditPossessions();
    require(game().diamonds == balance_, "a restart turned {} diamonds into {}", balance_, game().diamonds);
    // Claims still open in the old visit are dropped with it.
    visit_ = {.openingBalance = balance_};
}

void Ledger::auditPossessions() {
    const std::vector<bool> before = std::exchange(possessions_, possessions());
    for (std::size_t i = 0; i < before.size(); ++i)
        require(possessions_[i] || !before[i], "an unlock or a purchase was lost (flag {})", i);
}

int Ledger::shopCharges() {
    const std::vector<bool> before = std::exchange(purchases_, purchases());
    int charges = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A change can only be a purchase here, since a flag that went down has already failed in
        // `auditPossessions`.
        if (purchases_[i] == before[i]) continue;
        charges += static_cast<int>(game().shopList[i].itemPrice);
        findings_.count("bought an item");
    }
    return charges;
}

int Ledger::levelCharges(const Stage& stage, bool clicked) {
    int charges = 0;
    // An aid's price goes up exactly when it is used, and half a diamond costs a whole one.
    const auto chargeAid = [&](std::string_view event, float& known, const Node& button) {
        const float price = std::strtof(button.get<AidButton>().displayedPrice->text.c_str(), nullptr);
        const float shown = std::exchange(known, price);
        // The known price is 0 in a new visit, so the first look only learns it. The charge is the
        // price before the rise: going from 1.5 to 2 costs 2 diamonds.
        if (!clicked || shown == 0 || price <= shown) return;
        charges += static_cast<int>(std::ceil(shown));
        findings_.count(event);
    };
    chargeAid("bought SLOW", visit_.slowPrice, *stage.slowButton);
    chargeAid("bought delete", visit_.garbagePrice, *stage.garbageButton);

    if (rises(visit_.skipped, level().skipLevelButtonWasPressedOnThisLevel)) {
        charges += level().diamondPriceOfSkipLevel;
        findings_.count("bought a skip");
    }
    return charges;
}

void Ledger::noteCompletion(const Stage& stage) {
    if (stage.scene == scenes::kSecondIntro) {
        // The edge completes the run that it stops after more than one reflection, and the reward may come
        // from then on: a pause can hold the complete panel back for good. The saved flag of the completion
        // is no help, since a run retried from the pause starts with it up.
        if (!visit_.completed && game().thisLevelReflections > 1 && stage.velocity() == Vec2{})
            visit_.completed = visit_.introGainDue = true;
        // Once seen, the panel stays noted even after it closes.
        visit_.introPanelShown |= shows(stage.completePanel);
        return;
    }
    // `rises` comes first so that `completed` follows the panel in every other scene. When the
    // panel closes and shows again in the same visit, that is a new completion.
    if (!rises(visit_.completed, shows(stage.completePanel)) || !stage.isLevel()) return;
    visit_.gainDue = true;
    visit_.bonusDue = level().keepPlayingThisLvlBtnPressed;
    findings_.levelsCompleted.insert(game().theLevel);
}

bool Ledger::auditUndo() {
    if (!rises(visit_.undoing, game().pauseAfterRedoLast5 && !level().canClickOnZorbel)) return false;
    // The undo uses up the video, which then cannot also be claimed as a paid one.
    require(videoWasWatched() && std::exchange(visit_.videoDue, false), "an undo came without its video");
    require(balance_ <= visit_.openingBalance, "an undo gave back more than was spent");
    findings_.count("undo");
    return true;
}

bool Ledger::videoWasWatched() const {
    return visit_.secondsWatched >= kVideoSeconds;
}

std::vector<Ledger::Claim> Ledger::claims(const Stage& stage) {
    const int reflections = game().thisLevelReflections;
    if (stage.scene == scenes::kMainMenu) return {{"paid the gift", giftPanel::dailyReward, &giftDue_}};
    if (stage.scene == scenes::kSecondIntro)
        return {{"paid the introduction", reflectionBlocks(reflections), &visit_.introGainDue}};
    if (!stage.isLevel() || stage.gone()) return {};

    const int speed = stage.zorbel->world().find(tags::kPen)->get<MirrorController>().zeSpeed;
    const int gain =
        diamondGain(reflections, speed - level().lvlStartingZeSpeed, game().doubleDiamondsEndOfLevel);
    // Diamonds collected before an earlier payment in this visit are taken off: with 3 paid and 5
    // collected by now, only 2 come on top of the gain.
    std::vector<Claim> all{
        {"paid a level", gain + level().diamondsCollectedThisLevel - visit_.collectedAndPaid,
         &visit_.gainDue},
        {"paid a bonus", keepPlayingBonus(gain), &visit_.bonusDue}};
    if (videoWasWatched()) all.push_back({"paid a video", level().endOfLevelAdReward, &visit_.videoDue});
    return all;
}

void Ledger::settle(int payment, const std::vector<Claim>& claims) {
    // Each bit of `subset` picks one claim, so three claims are tried as 1 to 7. For amounts of 4,
    // 2 and 10, a payment of 14 is met by 5, the first and the third. Without claims the loop does
    // not run, and any payment is a fault.
    for (unsigned subset = 1; subset < 1u << claims.size(); ++subset) {
        std::vector<Claim> chosen;
        int sum = 0;
        for (std::size_t i = 0; i < claims.size(); ++i) {
            if ((subset >> i & 1) && *claims[i].open) sum += chosen.emplace_back(claims[i]).amount;
        }
        // A payment of 0 can still close a claim whose amount is 0.
        if (chosen.empty() || sum != payment) continue;
        for (const Claim& claim : chosen) {
            *claim.open = false;
            findings_.count(claim.reason);
            if (claim.open == &visit_.gainDue) visit_.collectedAndPaid = level().diamondsCollectedThisLevel;
        }
        return;
    }
    // No payment yet is no fault: the claims stay open for a later frame.
    require(payment == 0, "the balance changed by {:+} for no reason", payment);
}

}  // namespace zorbel
