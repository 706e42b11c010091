#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// The share button: it passes on a short recommendation with the game's address.
class shareGame final : public Script {
public:
    void shareBtnPressed();
};

/// The rate button: it opens the game's page in the store.
class rateButton final : public Script {
public:
    void rateButtonPressed();
};

/// The privacy panel's link to the licence terms.
class open_website final : public Script {
public:
    void openTheWebsiteEULA();
};

}  // namespace zorbel
