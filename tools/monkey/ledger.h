#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace zorbel {

class Harness;
struct Findings;
struct Stage;

/// Keeps one player's books beside the game's: every change of the balance needs a reason, no reason counts
/// twice, and nothing that was unlocked or bought is ever lost. It throws a Fault where the two differ.
class Ledger {
public:
    /// Opens the books on the game state as it stands.
    explicit Ledger(Findings& findings);

    /// Accounts for a frame of that many seconds in which `stage` was played. It may have just been replaced.
    void audit(Harness& play, const Stage& stage, float seconds);
    /// The game has started anew from the player's save file.
    void auditRestart();

private:
    /// Diamonds that the game may pay, once.
    struct Claim {
        std::string_view reason;
        int amount;
        bool* open;
    };

    /// What is known of one load of a scene.
    struct Visit {
        int openingBalance = 0;
        int collectedAndPaid = 0;
        float slowPrice = 0, garbagePrice = 0;
        bool completed = false, skipped = false, undoing = false;
        bool gainDue = false, bonusDue = false, introGainDue = false, videoDue = false;
        /// The second introduction's complete panel has shown. Only then is its reward sure to come: a
        /// completed run that is left through the pause may go without it.
        bool introPanelShown = false;
        /// Of the last rewarded video.
        float secondsWatched = 0;
    };

    void auditPossessions();
    /// What was bought in this frame costs that much.
    int shopCharges();
    int levelCharges(const Stage& stage, bool clicked);
    void noteCompletion(const Stage& stage);
    /// True in the frame in which an undo begins, which gives back what the aids have cost.
    bool auditUndo();
    bool videoWasWatched() const;
    std::vector<Claim> claims(const Stage& stage);
    /// Closes the claims that add up to a payment.
    void settle(int payment, const std::vector<Claim>& claims);

    Findings& findings_;
    int balance_;
    /// Every flag of an unlock, a completion or a purchase, and the last of these by themselves.
    std::vector<bool> possessions_, purchases_;
    std::optional<DateTime> giftDay_;
    bool giftDue_ = true;
    Visit visit_;
};

}  // namespace zorbel
