/*
 * Presses the share, rate and website buttons and checks where their links and texts end up. For a
 * desktop the two outlets are swapped for functions that record or fail, and for a phone a fake
 * records the calls to its bridge. Each press uses a newly spawned button, so whatever carries
 * over between presses does not live in the component.
 */
#include "services/link_buttons.h"

#include <gmock/gmock.h>

#include "host/local/local_services.h"
#include "support/fake_phone.h"
#include "support/game_test.h"

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinkButtons : public GameTest {
protected:
    LinkButtons() { options.settings.gameWebSiteRootPage = "https://site.example"; }

    template <class T>
    T& button() {
        return play->world().spawn([](Node& node) { node.add<T>(); }).template get<T>();
    }

    const std::string recommendation = "This game is awesome! \nhttps://site.example";
};

TEST_F(LinkButtons, OnADesktopTheyReachTheBrowserAndTheClipboardOnceTheSplashIsOver) {
    std::vector<std::string> opened, copied;
    play.emplace(options);
    play->host().services().setOutlets({[&](const std::string& url) { opened.push_back(url); },
                                        [&](const std::string& text) { copied.push_back(text); }});
    // The first round falls into the splash and does nothing; 1.5 s later the second one reaches
    // both outlets.
    for (int attempt = 0; attempt < 2; ++attempt) {
        button<shareGame>().shareBtnPressed();
        button<rateButton>().rateButtonPressed();
        play->wait(1.5f);
    }
    button<open_website>().openTheWebsiteEULA();

    EXPECT_THAT(opened, ElementsAre(options.settings.androidRateURL, "https://site.example/eula"));
    EXPECT_THAT(copied, ElementsAre(recommendation));
    EXPECT_TRUE(play->item("notice"));
    // The notice is still up 1.5 s after the second round and gone by 3.5 s.
    play->wait(2);
    EXPECT_FALSE(play->item("notice"));
}

TEST_F(LinkButtons, AFailureIsLoggedAndNotAnnouncedAsSuccess) {
    start();
    const auto fail = [](const std::string&) { throw std::runtime_error("nothing takes it"); };
    play->host().services().setOutlets({fail, fail});
    button<shareGame>().shareBtnPressed();
    button<rateButton>().rateButtonPressed();
    EXPECT_EQ(logged("nothing takes it"), 2);
    EXPECT_FALSE(play->item("notice"));
}

TEST_F(LinkButtons, OnAPhoneOneSendIntentServesEveryShare) {
    FakePhone phone;
    // Has to be in place before the start, which is when the platform is adjusted.
    hooks.adjustPlatform = [&](Platform& platform) { platform.phone = &phone; };
    start();
    const auto share = [&] {
        button<shareGame>().shareBtnPressed();
        // Empties the record while returning it, so each share yields its own calls.
        return std::exchange(phone.calls, {});
    };

    phone.broken = true;
    EXPECT_THAT(share(), IsEmpty());
    EXPECT_EQ(logged("the bridge is down"), 1);

    phone.broken = false;
    // Although the share before it failed, this one makes the intent from the beginning.
    const std::vector<std::string> first = share();
    EXPECT_THAT(first, ElementsAre("made = new android.content.Intent",
                                   "made.setAction android.content.Intent.ACTION_SEND",
                                   "made.putExtra android.content.Intent.EXTRA_TEXT " + recommendation,
                                   "made.setType text/plain", "Player.currentActivity.startActivity made"));
    // The same calls without the first one, since the intent already made is filled and sent
    // again.
    EXPECT_THAT(share(), testing::ElementsAreArray(first.begin() + 1, first.end()));
}

}  // namespace
}  // namespace zorbel
