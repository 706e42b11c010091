#pragma once

#include <string_view>

#include "engine/scene/script.h"

namespace zorbel {

class Text;

/// The second introduction's five texts, each fading in and out. They wait for `secondSceneTextCanStart`,
/// and set `iFinishedWithTheText` while the last one shows.
class IntroLessons : public Script {
public:
    // Set by the scene.
    /// Transparent at first.
    Ref<Text> myTextBox;
    /// May be empty.
    Ref<Node> pausePanel;
    /// Hidden at the start; the launch shows it.
    Ref<Node> scorePanel;
    /// The picture of the second text, whose opacity it follows.
    Ref<Node> instructions;

protected:
    explicit IntroLessons(std::string_view lastText) : lastText_(lastText) {}

    void onStart() override;
    /// The text of that number, from 1 to 5, begins.
    virtual void showPicturesOf(int /*text*/) {}

private:
    void onFrame() override;
    void fadeText();
    void hold();
    void startNextText();

    std::string_view lastText_;
    /// The number of the text that shows; 0 before the first.
    int current_ = 0;
    /// The text fades: 1 is in and -1 is out.
    bool iAmFading = false;
    int fadeDir = 1;
    /// Seconds since the text began.
    float timer = 0;
    /// No text is being held.
    bool timerDone = true;
};

/// The texts with all their pictures. It also takes the menu's music away.
class secondIntroSceneTextHandle2IntroLvl final : public IntroLessons {
public:
    secondIntroSceneTextHandle2IntroLvl() : IntroLessons("If I reach the edges, it's over, I'm free!") {}

    /// Shown with the second, the third and the fourth text.
    Ref<Node> hand, no2Mirrors, notTooCloseToZorbel;

private:
    void onCreate() override;
    void onStart() override;
    void showPicturesOf(int text) override;
};

/// The texts with the second one's picture alone.
class secondIntroSceneTextHandle final : public IntroLessons {
public:
    secondIntroSceneTextHandle() : IntroLessons("If I reach the edges, it's over, I'm free.") {}
};

}  // namespace zorbel
