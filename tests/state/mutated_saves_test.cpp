/*
 * Feeds the game damaged saves by the hundred and checks that it starts, can be clicked through
 * and quits. The fixture has the game write one sound save; each round then changes either its
 * enciphered bytes or the record inside, empties the folder and plays from the result. Changed
 * bytes meet the deciphering first, whereas a changed record is enciphered afresh and so reaches
 * the reading of the fields.
 */
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/scene/random.h"
#include "host/desktop/openssl_cipher.h"
#include "support/menu_test.h"

namespace zorbel {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSave = "qeb.qeb";

/// How many saves each test tries; ZORBEL_MUTATED_SAVES asks for another number.
int saveCount() {
    const char* wanted = std::getenv("ZORBEL_MUTATED_SAVES");
    // Text that does not start with a number counts as 0, and the loops then try no save.
    return wanted ? std::atoi(wanted) : 100;
}

class MutatedSaves : public GameTest {
protected:
    MutatedSaves() {
        options.host.screen = {.size = {270, 480}, .dpi = 120, .safeArea = {{}, {270, 480}}};
        startInMenu([](singleton& state) {
            reachLevel(state, 12);
            state.diamonds = 700;
        });
        // Quitting writes the save, so it has to come before the read.
        quit();
        bytes = folder.read(kSave);
        text = cipher.decrypt(bytes, options.settings.saveKey, options.settings.saveIv);
    }

    int below(std::size_t limit) { return random.integer(0, static_cast<int>(limit)); }

    /// Overwrites, cuts, drops or repeats a stretch of it.
    std::string mangled(std::string data, std::string_view alphabet = {}) {
        const std::size_t at = below(data.size()), length = 1 + below(40);
        switch (below(6)) {
            // Half of the cuts fall on a multiple of 16, the cipher's block size: a cut at 45
            // becomes one at 32, which leaves whole blocks.
            case 0: return data.substr(0, below(2) ? at : at / 16 * 16);
            // Dropping or repeating exactly 16 bytes keeps the size a multiple of 16, unless the
            // end of the data cuts the stretch short.
            case 1: return data.erase(at, below(2) ? length : 16);
            case 2: return data.insert(at, data.substr(below(data.size()), below(2) ? length : 16));
        }
        if (data.empty()) return data;
        data[at] = alphabet.empty() ? static_cast<char>(below(256)) : alphabet[below(alphabet.size())];
        return data;
    }

    /// Mostly of the right type, since one of another ends the reading at once.
    Json oddValueFor(const Json& value) {
        static const Json numbers = Json::parse("[0, 1, -1, 2, 3, 7, 11, 84, 85, 2147483647, -2147483648]");
        static const Json strings = Json::parse(
            R"(["", " ", "#", "#^*", "####", "{}", "é\u0000", "red", "Red", "All", "Level", "0101", "0167 x",
                "0201 Mode02 Level01", "0204 Mode02 Level04", "0180 Mode01 Level80", "01120 Mode01 Level120",
                "31 Dec 9999", "29 Feb 2023", "#2^True", "#10^False#9^True", "#0101 Mode01 Level01^False*False"])");
        static const Json others = Json::parse("[null, [], [[1]], {}, 0.5, -1e38, 1e300, 99999999999, true]");
        const auto oneOf = [&](const Json& choices) { return choices[below(choices.size())]; };
        if (below(10) == 0) return oneOf(others);
        if (value.is_boolean()) return !value.get<bool>();
        if (!value.is_string()) return oneOf(numbers);
        return below(2) ? oneOf(strings) : Json(mangled(value, "#^*-0129 TF"));
    }

    std::string mutatedRecord() {
        // One record in five is damaged as text and may no longer parse. The others stay valid
        // JSON with one to five changes, of which two may hit the same field.
        if (below(5) == 0) return mangled(text, "{}[]\":,\\-e.0 \xff");
        Json record = Json::parse(text);
        for (int changes = 1 + below(5); changes > 0; --changes) {
            const auto field = std::next(record.begin(), below(record.size()));
            if (below(8) == 0) {
                record.erase(field);
            } else {
                *field = oddValueFor(*field);
            }
        }
        // One change can put in "é" and a later one split its two bytes. The default handler would
        // throw on such text, so broken bytes are replaced.
        return record.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    /// Starts from that save, tries whatever uses its contents, and quits.
    void playFrom(const std::string& save) {
        for (const auto& file : std::filesystem::directory_iterator{folder.path()})
            std::filesystem::remove(file);
        folder.write(kSave, save);
        play.emplace(options);
        play->frameSeconds = 0.1f;
        play->waitUntil([&] { return play->world().splashFinished(); });
        ASSERT_NE(play->world().sceneName(), scenes::kStartUp);

        if (play->world().sceneName() == scenes::kMainMenu) {
            play->wait(1.5f);
            for (const char* button :
                 {"takeGiftBtn", "playerAgePanelYesBtn", "iAgreeWithPrivacy", "mainMenuShopButton",
                  "ShopButton3", "shopHouseBtnScript", "mainMenuModesBtn", "ModesButton1",
                  "levelsHouseButton", "modesHouseBtn", "tapAnywhereButton"}) {
                // A button that does not show is passed over, as the save decides what appears.
                if (play->tapItem(button)) play->wait(0.5f);
            }
            play->wait(1);
        }
        ++arrivals[play->world().sceneName()];
        ASSERT_GE(game().diamonds, 0);
        quit();
    }

    void TearDown() override {
        for (const auto& [scene, count] : arrivals) RecordProperty(scene, count);
    }

    OpenSslCipher cipher;
    // Each test has a fixture of its own, so its draws start from this seed again.
    Random random{1};
    /// A sound save, and its record.
    std::string bytes, text;
    /// How many runs ended in each scene.
    std::map<std::string, int> arrivals;
};

TEST_F(MutatedSaves, NoChangeToTheBytesCrashesTheGame) {
    // An ASSERT inside playFrom returns from that method alone; this wrapper is what ends the loop
    // at the first failure.
    for (int i = 0; i < saveCount(); ++i) ASSERT_NO_FATAL_FAILURE(playFrom(mangled(bytes))) << "save " << i;
}

TEST_F(MutatedSaves, NoChangeToTheRecordCrashesTheGame) {
    for (int i = 0; i < saveCount(); ++i) {
        const std::string record = mutatedRecord();
        ASSERT_NO_FATAL_FAILURE(
            playFrom(cipher.encrypt(record, options.settings.saveKey, options.settings.saveIv)))
            << record;
    }
    // With 100 saves, at least 26 must end in a level. Otherwise the test would say little beyond
    // how records are turned down.
    EXPECT_GT(arrivals[std::string{scenes::kLevel}], saveCount() / 4) << "too few get past the reading";
}

}  // namespace
}  // namespace zorbel
