#include "support/programs.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "harness/temp_folder.h"

namespace zorbel {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class Programs : public testing::Test {
protected:
    /// The driver's answers to a script.
    std::vector<Json> drive(const std::string& options, const std::string& script) {
        folder.write("script", script);
        std::istringstream output{
            shell(folder.path(), program("zorbel-drive") + " " + options + " <script 2>log").output};
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    TempFolder folder;
};

TEST_F(Programs, ABadOptionOrSettingGetsOneLineAndTouchesNothing) {
    folder.write("short.json", R"({"saveKey": "hush-hush"})");
    folder.write("typed.json", R"({"saveIv": 16})");
    folder.write("unknown.json", R"({"saveKye": "hush-hush"})");
    folder.write("broken.json", R"({"saveKey": "hush-hush)");
    for (const char* options :
         {"--what", "--fullscreen", "--screen 1080", "--screen 0x0", "--dpi fine", "--seed x", "--seed -1",
          "--audio-out no/mix.wav", "--audio-out .", "--safe-area 0,0,1081,100", "--now 2026-02-30T00:00:00",
          "--settings missing.json", "--settings short.json", "--settings typed.json",
          "--settings unknown.json", "--settings broken.json", "--settings ."}) {
        const ShellResult result = shell(
            folder.path(), fmt::format("{} --data-dir data {} </dev/null", program("zorbel-drive"), options));
        EXPECT_EQ(result.status, 2) << options;
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_THAT(result.output, Not(HasSubstr("hush")));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << options;
    }
}

TEST_F(Programs, OnlyWebAndStoreAddressesAreTakenAsLinks) {
    const struct {
        const char* settings;
        bool taken;
    } cases[] = {
        {R"({"gameWebSiteRootPage": "http://zorbel.example:8080", "androidRateURL": "HTTPS://store.example/z"})",
         true},
        {R"({"androidRateURL": "market://details?id=example.zorbel"})", true},
        {R"({"androidRateURL": "file:///etc/passwd"})", false},
        {R"({"androidRateURL": "/etc/passwd"})", false},
        {R"({"androidRateURL": "-a"})", false},
        {R"({"androidRateURL": "javascript:void"})", false},
        {R"({"gameWebSiteRootPage": "--help"})", false},
        {R"({"gameWebSiteRootPage": "market://details?id=example.zorbel"})", false},
        {R"({"gameWebSiteRootPage": "https:///etc/passwd"})", false},
        {R"({"gameWebSiteRootPage": "https://zorbel.example\n--help"})", false},
    };
    for (const auto& [settings, taken] : cases) {
        SCOPED_TRACE(settings);
        folder.write("links.json", settings);
        const ShellResult result = shell(
            folder.path(), program("zorbel-drive") + " --data-dir data --settings links.json </dev/null");
        if (taken) {
            EXPECT_EQ(result.status, 0) << result.output;
            std::filesystem::remove_all(folder.path() / "data");
            continue;
        }
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.output, HasSubstr("must be a web address"));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
    }
}

TEST_F(Programs, WithoutADisplayTheGameSaysSo) {
    const ShellResult result =
        shell(folder.path(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " +
                                 program("zorbel") + " --data-dir data");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::StartsWith("zorbel: cannot open a display"));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
}

TEST_F(Programs, TheDriverAnswersEveryLineAndGoesOnAfterAFaultyOne) {
    const std::vector<Json> answers =
        drive("--data-dir data --screen 540x960",
              "step x\nstep 1 nan\nup 3\n\nshot no/such/folder.png\nstep 30 0.05\nstate\n");
    ASSERT_EQ(answers.size(), 7u);
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i]["ok"], i >= 5) << answers[i];
    const Json& state = answers.back();
    EXPECT_EQ(state["scene"], "firstIntroductoryScene");
    EXPECT_NEAR(state["time"].get<double>(), 1.5, 1e-4);
    EXPECT_EQ(state["pixelsPerUnit"], 96);
    EXPECT_NEAR(state["game"]["p1"][0].get<double>(), -2.8125 + 0.2, 1e-4);
    EXPECT_NEAR(state["game"]["p3"][1].get<double>(), 4, 1e-4);
    EXPECT_TRUE(state["level"].is_null());
}

TEST_F(Programs, TheSameSeedAndInputGiveTheSameRunDrawnOrNot) {
    const auto run = [&](const std::string& name, int seed, const char* between) {
        std::string script = "level 0143 Mode01 Level43\nstep 150\n";
        for (int tap = 0; tap < 2; ++tap) script += fmt::format("down 270 480\nup\nstep 40\n{}\n", between);
        return drive(fmt::format("--data-dir {} --seed {} --screen 540x960 --dpi 240", name, seed),
                     script + "step 40\nstate\n")
            .back();
    };
    const Json undrawn = run("a", 5, "ui");
    EXPECT_EQ(run("b", 5, "shot frame.png"), undrawn);
}

}  // namespace
}  // namespace zorbel
