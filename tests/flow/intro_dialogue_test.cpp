/*
 * Runs the first introduction in simulated time and checks how the Zorbel answers taps: which
 * message comes up, how it pulses and sounds, and how the scene gives way to the second
 * introduction. The fixture starts the game in its constructor, so a test begins with the scene's
 * opening and then advances time through `play`, reading text, opacity and scale from named nodes.
 * The order of taps and waits matters, because the answer to a tap depends on the messages heard
 * before it and on how far the present one has faded. The last test wires the dialogue into a
 * scene built by hand.
 */
#include "flow/intro_dialogue.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "flow/scene_fader.h"
#include "scenes/space.h"
#include "scenes/widgets.h"
#include "support/intro_test.h"

namespace zorbel {
namespace {

constexpr std::string_view kFirstMessage = "Yes, I've noticed you tapped me";
constexpr std::string_view kSecondMessage = "I don't need you to do this again";
constexpr std::string_view kLastMessage = "OK, that's it, I'm out of here!";

class FirstIntro : public IntroTest {
protected:
    FirstIntro() { start(); }

    float speechAlpha() { return nodeNamed("speech").get<Text>().color.a; }
    bool invites() { return nodeNamed("tapCaption").opacity > 0.5f; }
    bool pulseSounds() { return zorbel().get<AudioSource>().isPlaying(); }
    /// Draws out that many messages, each as soon as the one before is fully there.
    void hear(int messages) {
        // Tapping before the wait lets the loop end with the last message at full strength, so a
        // caller can time its fading from there.
        for (int i = 0; i < messages; ++i) {
            tapZorbel();
            play->waitUntil([&] { return speechAlpha() >= 1; });
        }
    }
};

TEST_F(FirstIntro, TheZorbelGrowsWithinSecondsInvitesATapAndPulsesBackToItsSize) {
    EXPECT_LT(zorbel().get<CircleCollider>().worldRadius(), 0.15f);
    EXPECT_FALSE(invites());
    ASSERT_TRUE(play->waitUntil([&] { return invites(); }, 5));

    play->tap(play->toScreen({1, -1}));
    EXPECT_EQ(textOf("speech"), kFirstMessage) << "a tap in its glow counts";
    EXPECT_TRUE(pulseSounds());
    // Twelve steps in, the scale is more than half again the resting 0.3, and twelve more bring it
    // back to exactly 0.3 although another tap fell in between.
    play->step(12);
    EXPECT_GT(zorbelScale(), 0.45f);
    EXPECT_NEAR(nodeNamed("halo").transform().localScale.x, 3.328571f * zorbelScale(), 1e-5);
    tapZorbel();
    EXPECT_EQ(textOf("speech"), kSecondMessage) << "the second message need not wait";
    play->step(12);
    EXPECT_EQ(zorbelScale(), 0.3f) << "a tap does not restart a pulse";
    EXPECT_FALSE(invites());
}

TEST_F(FirstIntro, TapsDuringTheGrowthAreAnsweredAndLeaveItToFinish) {
    // Once the scene is light enough for the Zorbel to be seen, it still grows for a while.
    ASSERT_TRUE(play->waitUntil([&] { return play->pressable(play->toScreen(zorbelPosition())); }, 5));
    tapZorbel();
    EXPECT_EQ(textOf("speech"), kFirstMessage);
    // During the growth a tap draws out a message but no pulse, so the growth can still end at
    // exactly 0.3.
    EXPECT_FALSE(pulseSounds());
    EXPECT_LT(zorbelScale(), 0.29f);

    ASSERT_TRUE(play->waitUntil([&] { return zorbelScale() == 0.3f; }, 5));
    // With effects switched off the pulse must still show in the scale while its sound stays away.
    game().soundFXIsOn = false;
    tapZorbel();
    EXPECT_GT(zorbelScale(), 0.3f);
    EXPECT_FALSE(pulseSounds());
}

TEST_F(FirstIntro, ATapOnAFadingMessageOnlyBringsItBackAndTheLastShowsAfterASilence) {
    play->wait(5);
    hear(2);
    // The second message is about half gone here. The next tap must bring it back without moving
    // on to the third and without a pulse.
    play->wait(4.8f);
    EXPECT_NEAR(speechAlpha(), 0.45f, 0.1f);
    tapZorbel();
    EXPECT_EQ(textOf("speech"), kSecondMessage);
    EXPECT_EQ(zorbelScale(), 0.3f);
    play->wait(1);

    // Two messages were heard above and the tap on the fading one did not count, so these make
    // thirteen and the tap after the silence draws the fourteenth, the last.
    hear(11);
    play->wait(7);
    EXPECT_EQ(speechAlpha(), 0);
    EXPECT_TRUE(invites());
    tapZorbel();
    play->wait(1.4f);
    EXPECT_EQ(textOf("speech"), kLastMessage);
    EXPECT_GT(speechAlpha(), 0.8f);
}

TEST_F(FirstIntro, APauseHoldsTheFarewellAndCannotInterruptTheFade) {
    play->wait(8);
    // The fade-in has already set this flag, so the scene check further down shows that the flag
    // is not mistaken for the end of the fade-out.
    ASSERT_TRUE(game().finishedFadingLevel);
    hear(14);
    play->back();
    play->wait(5);
    EXPECT_EQ(play->world().time.scale, 0);
    press("keep_playing_btn");

    play->wait(2);
    // By now the farewell's fade is running, so this press must open no pause panel, and the scene
    // still changes within the following second.
    play->back();
    play->wait(0.5f);
    EXPECT_FALSE(play->item("keep_playing_btn"));
    EXPECT_EQ(play->world().sceneName(), scenes::kFirstIntro) << "the fade-in's end is not the fade-out's";
    play->wait(0.5f);
    EXPECT_EQ(play->world().sceneName(), scenes::kSecondIntro);
    EXPECT_EQ(play->world().time.scale, 1);
}

TEST_F(FirstIntro, TheBareDialogueCompletesItWithTheLevelsFader) {
    play->world().registerScene("bare", [](World& world) {
        addCamera(world);
        world.addNode("levelState").add<LvlVarHolder>().setEnabled(false);
        Node& zorbel = world.addNode("Zorbel");
        zorbel.setTag(tags::kZorbel);
        zorbel.transform().localScale *= 0.3f;
        zorbel.add<CircleCollider>(1.0f);
        // No scene builder connects the dialogue here, so it gets its text box and its fader by
        // hand.
        auto& dialogue = zorbel.add<tapOnZorbelIntroduction2IntroLvl>();
        dialogue.myTextBox = addText(addCanvas(world, "canvas"), "speech", "", {}, kClear);
        dialogue.myFader = world.addNode("fader").add<Fading>().node();
    });
    play->world().loadScene("bare");
    play->step(2);

    // This direct call draws the first message, and the thirteen that follow reach the fourteenth
    // and last.
    zorbel().get<IntroDialogue>().OnTouchDown();
    hear(13);
    EXPECT_EQ(textOf("speech"), kLastMessage);
    EXPECT_GT(zorbelScale(), 0.3f);
    EXPECT_TRUE(reaches(scenes::kSecondIntro));
    EXPECT_TRUE(game().firstIntroSceneCompleted);
}

}  // namespace
}  // namespace zorbel
