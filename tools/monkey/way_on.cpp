#include "monkey/way_on.h"

#include "monkey/hand.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// The real seconds that it may take to leave one scene. The introductions talk for a long time.
constexpr double kPatience = 20;
constexpr double kPatienceWithIntroductions = 90;
/// The second introduction, the menu and a level, with room for what was already under way.
constexpr int kMostLoads = 6;

bool menuAsksForASkin(WatchedGame& game) {
    const std::optional<UiItem> line = game.play().item("tapToStart");
    return line && line->text.find("needed") != std::string::npos && game.play().item("tapAnywhereButton");
}

void takeOneStep(WatchedGame& game, Hand& hand, bool inNewScene) {
    const Stage& stage = game.stage();
    if (game.underSystemUi()) {
        hand.back();
    } else if (hand.pressFirstOf({"takeGiftBtn", "playerAgePanelYesBtn", "iAgreeWithPrivacy", "nextLvlBtn",
                                  "mainMenuBtn", "levelsHouseButton", "modesHouseBtn", "shopHouseBtnScript",
                                  "tapAnywhereButton", "keep_playing_btn"})) {
        // That was the step.
    } else if (stage.awaitsATap()) {
        hand.tapZorbel();
    } else if (stage.inFlight() && !inNewScene) {
        hand.back();
    }
    hand.wait(0.4f);
}

}  // namespace

void findWayOn(WatchedGame& game, Hand& hand) {
    game.note("looking for a way on");
    game.pace = {0.05f, 0.05f};
    hand.clumsiness = 0;

    const int firstLoad = game.loads();
    int load = firstLoad;
    double arrival = game.seconds();
    // The monkey's last press may still end the game.
    while (!game.hasQuit() && !menuAsksForASkin(game)) {
        const Stage& stage = game.stage();
        if (load != firstLoad && stage.isLevel() && stage.inFlight()) return;
        takeOneStep(game, hand, load != firstLoad);

        if (load != game.loads()) arrival = game.seconds();
        load = game.loads();
        const bool intro = stage.scene == scenes::kFirstIntro || stage.scene == scenes::kSecondIntro;
        require(game.seconds() - arrival < (intro ? kPatienceWithIntroductions : kPatience) &&
                    load - firstLoad <= kMostLoads,
                "there is no way on");
    }
}

}  // namespace zorbel
