#pragma once

#include <string>

namespace zorbel {

/// Hands the player the achievement of a completed level, and hides the banner, whose place its notice
/// takes. It needs the network and a player who is signed in; otherwise it starts a sign-in if it can.
void grantAchievement(const std::string& id);

}  // namespace zorbel
