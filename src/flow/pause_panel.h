#pragma once

#include "flow/level_panel.h"

namespace zorbel {

/// The level's pause panel. Whoever shows it also stops the game's time.
class Pause_Panel final : public LevelPanel {
private:
    void onEnable() override;
    void onDisable() override;
};

/// The second introduction's, which only silences a stroke.
class Pause_Panel2IntroLvl final : public Script {
private:
    void onEnable() override;
};

/// The button that ends a pause.
class keep_playing_btn : public Script {
public:
    Ref<Node> pausePanel;

    virtual void continueGame();
};

/// The second introduction's, which also clicks.
class keep_playing_btn2IntroLvl final : public keep_playing_btn {
public:
    void continueGame() override;
};

}  // namespace zorbel
