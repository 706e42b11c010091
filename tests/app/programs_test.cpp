/*
 * Runs the built `zorbel` and `zorbel-drive` through a shell and judges them from outside, by exit
 * status, output and the files they leave. Status 2 stands for a refused option, setting or data
 * folder, and status 1 for a missing display. The driver's tests feed it a script on standard
 * input and read one JSON answer per line. One test plays a game inside the test process instead,
 * so that its data folder is taken while other processes ask for it.
 */
#include "support/programs.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "harness/harness.h"
#include "harness/temp_folder.h"
#include "platform/cipher.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so every test has a folder of its own and can use
// names such as `data` freely.
class Programs : public testing::Test {
protected:
    /// The driver's answers to a script.
    std::vector<Json> drive(const std::string& options, const std::string& script) {
        folder.write("script", script);
        // Standard error goes to a file, so that only the answers reach the parser. `Json::parse`
        // throws on a line that is not JSON, which fails the test.
        std::istringstream output{
            shell(folder.path(), program("zorbel-drive") + " " + options + " <script 2>log").output};
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    TempFolder folder;
};

TEST_F(Programs, ABadOptionOrSettingGetsOneLineAndTouchesNothing) {
    // The four files fail in different ways: a key of nine characters, a number where text
    // belongs, a misspelt name and a string that is not closed. Three of them contain "hush",
    // which the loop below looks for in the message.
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
        // A rejected settings value may be a key, so the message must not quote it.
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
            // Removes what the accepted run left, or the check that a later refused case made no
            // folder would fail.
            std::filesystem::remove_all(folder.path() / "data");
            continue;
        }
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.output, HasSubstr("must be a web address"));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
    }
}

TEST_F(Programs, ADataFolderThatCannotBeUsedIsRefusedBeforeAnyPlay) {
    namespace fs = std::filesystem;
    folder.write("plain", "");
    fs::create_directory(folder.path() / "sealed");
    // Without the write permission the folder can be listed and entered, but nothing can be
    // created in it.
    fs::permissions(folder.path() / "sealed", fs::perms::owner_read | fs::perms::owner_exec);
    // `plain` is a file, so it can neither be the folder nor hold one. `/proc` takes no new
    // entries, and 300 characters are more than the 255 that common file systems allow in a name.
    std::vector<std::string> folders{"plain", "plain/data", "/proc", "/proc/zorbel", std::string(300, 'n')};
    // Permissions do not stop root.
    if (geteuid() != 0) folders.insert(folders.end(), {"sealed", "sealed/data"});

    for (const std::string& data : folders) {
        // Without a display the game would stop at its window, with status 1.
        for (const char* name : {"zorbel-drive", "zorbel"}) {
            const ShellResult result = shell(
                folder.path(), fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} --data-dir '{}' </dev/null",
                                           program(name), data));
            EXPECT_EQ(result.status, 2) << name << " " << data << ": " << result.output;
            EXPECT_THAT(result.output, HasSubstr(" the data folder "));
            EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        }
    }
    // The two entries are `plain` and `sealed`, made above.
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.path()}, {}), 2) << "nothing made";
    EXPECT_TRUE(fs::is_empty(folder.path() / "sealed"));
}

TEST_F(Programs, ASecondCopyOnTheSameFolderIsRefusedAndTheFirstPlaysOn) {
    Options options;
    options.host.dataDir = folder.path() / "data";
    // Lives in this process and keeps the folder in use while the shell starts the other copies.
    Harness first{options};
    first.step(10);
    game().addDiamonds(30);
    game().Save();
    // Maps each file's name to its bytes, so one comparison notices a file that was added, removed
    // or changed.
    const auto contents = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator{options.host.dataDir}) {
            const std::string name = entry.path().filename();
            files[name] = folder.read("data/" + name);
        }
        return files;
    };
    const auto before = contents();

    for (const char* name : {"zorbel-drive", "zorbel"}) {
        const ShellResult second = shell(folder.path(), program(name) + " --data-dir data </dev/null");
        EXPECT_NE(second.status, 0);
        EXPECT_THAT(second.output, HasSubstr("data is in use by another copy of the game"));
        EXPECT_EQ(std::ranges::count(second.output, '\n'), 1) << second.output;
    }
    EXPECT_EQ(contents(), before);

    first.step(10);
    game().addDiamonds(5);
    game().Save();
    const Platform& platform = first.host().platform();
    const std::string text = platform.cipher->decrypt(folder.read("data/qeb.qeb"), options.settings.saveKey,
                                                      options.settings.saveIv);
    // The save held 30 before the other copies were tried, and 5 came after. 35 shows that the
    // first game kept its state and could still write.
    EXPECT_EQ(Json::parse(text)["diamonds"], 35);
}

TEST_F(Programs, AGameThatWasKilledLeavesItsFolderFree) {
    // Opening a pipe waits for the other end, so the driver starts in the background. Descriptor 3
    // then holds the writing end open, or the driver would meet the end of its input after one
    // command. The first answer shows that it is up and running. SIGKILL leaves it no chance to
    // tidy up, and `wait` makes sure that it is gone before the second one starts. The last line
    // is printed only if that one ends with status 0.
    const ShellResult result = shell(folder.path(), fmt::format(R"(
        mkfifo commands
        {0} --data-dir data <commands >answers 2>log &
        first=$!
        exec 3>commands
        echo step 1 >&3
        timeout 60 sh -c 'until [ -s answers ]; do sleep 0.05; done'
        kill -KILL $first
        wait $first
        {0} --data-dir data </dev/null 2>/dev/null && echo "second: started")",
                                                                program("zorbel-drive")));
    EXPECT_THAT(result.output, HasSubstr("second: started"));
}

TEST_F(Programs, WithoutADisplayTheGameSaysSo) {
    // If the game hung instead of giving up, `timeout` would end it with status 124 and the check
    // for 1 would fail.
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
    // The script has seven lines, and the empty one is answered too. The first five answers report
    // a failure; only `step 30 0.05` and `state`, at 5 and 6, succeed.
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i]["ok"], i >= 5) << answers[i];
    const Json& state = answers.back();
    EXPECT_EQ(state["scene"], "firstIntroductoryScene");
    // 30 frames of 0.05 seconds make 1.5, so the two faulty steps added no time.
    EXPECT_NEAR(state["time"].get<double>(), 1.5, 1e-4);
    EXPECT_EQ(state["pixelsPerUnit"], 96);
    // At 96 pixels per unit the 540 pixels are 5.625 units wide. Half of that is 2.8125, and `p1`
    // lies 0.2 further in.
    EXPECT_NEAR(state["game"]["p1"][0].get<double>(), -2.8125 + 0.2, 1e-4);
    EXPECT_NEAR(state["game"]["p3"][1].get<double>(), 4, 1e-4);
    EXPECT_TRUE(state["level"].is_null());
}

TEST_F(Programs, TheSameSeedAndInputGiveTheSameRunDrawnOrNot) {
    // Each run has its own data folder, so the second cannot start from the first one's save.
    // `between` goes in after each tap, and only the answer to the closing `state` is compared.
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
