#include "services/link_buttons.h"

#include <gmock/gmock.h>

#include "host/local/local_services.h"
#include "platform/phone_bridge.h"
#include "support/game_test.h"

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each call as a line of code.
class FakePhone final : public PhoneBridge {
public:
    std::vector<std::string> calls;
    bool broken = false;

    Handle findClass(std::string_view name) override { return handle(std::string{name}); }
    Handle construct(std::string_view name) override {
        calls.push_back(fmt::format("intent = new {}", name));
        return handle("intent");
    }
    Handle playerClass() override { return handle("Player"); }
    Handle staticObject(Handle owner, std::string_view field) override {
        return handle(staticString(owner, field));
    }
    std::string staticString(Handle owner, std::string_view field) override {
        return fmt::format("{}.{}", nameOf(owner), field);
    }
    void call(Handle object, std::string_view method, const std::vector<Argument>& arguments) override {
        std::string line = staticString(object, method);
        for (const Argument& argument : arguments)
            line += " " + std::visit([this](const auto& value) { return nameOf(value); }, argument);
        calls.push_back(line);
    }

private:
    Handle handle(std::string name) {
        if (broken) throw std::runtime_error("the bridge is down");
        names_.push_back(std::move(name));
        return static_cast<Handle>(names_.size());
    }
    std::string nameOf(Handle object) const { return names_.at(static_cast<std::size_t>(object) - 1); }
    std::string nameOf(const std::string& text) const { return text; }

    std::vector<std::string> names_;
};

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
    for (int attempt = 0; attempt < 2; ++attempt) {
        button<shareGame>().shareBtnPressed();
        button<rateButton>().rateButtonPressed();
        play->wait(1.5f);
    }
    button<open_website>().openTheWebsiteEULA();

    EXPECT_THAT(opened, ElementsAre(options.settings.androidRateURL, "https://site.example/eula"));
    EXPECT_THAT(copied, ElementsAre(recommendation));
    EXPECT_TRUE(play->item("notice"));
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
    hooks.adjustPlatform = [&](Platform& platform) { platform.phone = &phone; };
    start();
    const auto share = [&] {
        button<shareGame>().shareBtnPressed();
        return std::exchange(phone.calls, {});
    };

    phone.broken = true;
    EXPECT_THAT(share(), IsEmpty());
    EXPECT_EQ(logged("the bridge is down"), 1);

    phone.broken = false;
    const std::vector<std::string> first = share();
    EXPECT_THAT(first,
                ElementsAre("intent = new android.content.Intent",
                            "intent.setAction android.content.Intent.ACTION_SEND",
                            "intent.putExtra android.content.Intent.EXTRA_TEXT " + recommendation,
                            "intent.setType text/plain", "Player.currentActivity.startActivity intent"));
    EXPECT_THAT(share(), testing::ElementsAreArray(first.begin() + 1, first.end()));
}

}  // namespace
}  // namespace zorbel
