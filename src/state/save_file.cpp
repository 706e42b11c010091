// How the game state gets into the save file and back.

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"
#include "state/player_data.h"
#include "state/rijndael.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

// Also the start of each copy's name, to which a time stamp is added.
constexpr std::string_view kSaveFile = "qeb.qeb";

// Turns a failed parse into an exception, so that Load takes its error path. An empty text fails
// too, as it lacks the eleven characters of "01 Jan 2018".
DateTime readDate(const std::string& text) {
    const std::optional<DateTime> date = parseShortDayText(text);
    if (!date) throw std::runtime_error("a date is malformed");
    return *date;
}

}  // namespace

void singleton::Save() {
    Files& files = *platform().files;
    debugLog("Saving to the path: {}", files.folder());
    // After a failed load whose copy failed as well, the copy is tried again here. If it fails
    // once more nothing is written, since the write would replace the file that could not be
    // loaded.
    if (saveFileNeedsCopy_ && !makeCopyOfSaveFile()) return;
    saveFileNeedsCopy_ = false;

    try {
        const std::string bytes =
            Rijndael{platform(), settings.saveIv}.Encrypt(toRecord().toJson(), settings.saveKey);
        // Encrypt reports a failure as an empty result. Throwing here keeps that from being
        // written over the save, and joins the error path below.
        if (bytes.empty()) throw std::runtime_error("the record could not be enciphered");
        files.write(kSaveFile, bytes);
    } catch (const std::exception& failure) {
        log("The game could not be saved: {}", failure.what());
        makeCopyOfSaveFile();
    }
}

// A missing file is no error and returns at once, as does a successful restore. An empty result
// from Decrypt and a std::exception both lead to the last line, which copies the file aside before
// a later Save can overwrite it.
void singleton::Load() {
    Files& files = *platform().files;
    try {
        if (!files.exists(kSaveFile)) return;
        const std::string text =
            Rijndael{platform(), settings.saveIv}.Decrypt(files.read(kSaveFile), settings.saveKey);
        // fromJson checks the whole record before restore changes a member, so a wrong type leaves
        // the state as it was.
        if (!text.empty()) return restore(PlayerData::fromJson(text));
        log("Cannot read from the save file. \nPossible cause: unauthorized tempering with the save data "
            "file. \nRe-initializing all the game variables to default.");
    } catch (const std::exception& failure) {
        // Cut to 200 characters, since a JSON parse error can quote the input it stopped at.
        log("The save file could not be loaded: {:.200}", failure.what());
    }
    saveFileNeedsCopy_ = !makeCopyOfSaveFile();
}

bool singleton::makeCopyOfSaveFile() {
    Files& files = *platform().files;
    const std::string copy = fmt::format("{}{}", kSaveFile, fileStampText(platform().clock->now()));
    log("Important error: an error was encountered during save or load; making a copy of the save file, with "
        "name {}/{}",
        files.folder(), copy);
    try {
        // No save file means nothing to preserve, which counts as success.
        if (files.exists(kSaveFile)) files.copy(kSaveFile, copy);
        return true;
    } catch (const std::exception& failure) {
        log("The copy could not be made: {}", failure.what());
        return false;
    }
}

// Needs lastLevelPlayed to be set, as it is read without a test. A graphicsQuality of 0 is written
// as 2. The tables are packed from modesList, levelsList and shopList, whereas restore fills the
// separate Disk lists.
PlayerData singleton::toRecord() const {
    return {
        .firstIntroSceneCompleted = firstIntroSceneCompleted,
        .secondIntroSceneCompleted = secondIntroSceneCompleted,
        .soundIsOn = soundIsOn,
        .soundFXIsOn = soundFXIsOn,
        .diamonds = diamonds,
        .lastLevelPlayedlevelNumber = lastLevelPlayed->levelNumber,
        .lastLevelPlayedlevelMode = lastLevelPlayed->levelMode,
        .lastLevelPlayedlevelName = lastLevelPlayed->levelName,
        .lastLevelPlayedlevelUnlocked = lastLevelPlayed->levelUnlocked,
        .lastLevelPlayedlevelCompleted = lastLevelPlayed->levelCompleted,
        .dateOfLastGiftProcessing = shortDayText(dateOfLastGiftProcessing),
        .firstDayWhenGamePlayed = shortDayText(firstDayWhenGamePlayed),
        .modesDisk = pack(modesList),
        .levelsDisk = pack(levelsList),
        .shopDisk = pack(shopList),
        .doubleDiamondsEndOfLevel = doubleDiamondsEndOfLevel,
        .halfPriceSlow = halfPriceSlow,
        .activeSkin = activeSkin,
        .zorbelProgress = zorbelProgress,
        .heAgreedWithPrivacy = heAgreedWithPrivacy,
        .graphicsQuality = graphicsQuality == 0 ? 2 : graphicsQuality,
        .releasePhase = releasePhase,
        .personalizedAds = personalizedAds,
        .collectAnalytics = collectAnalytics,
        .playerIsBelowAge16 = playerIsBelowAge16,
    };
}

// A malformed date or packed record throws part-way: what was restored before it stays.
void singleton::restore(const PlayerData& data) {
    firstIntroSceneCompleted = data.firstIntroSceneCompleted;
    secondIntroSceneCompleted = data.secondIntroSceneCompleted;
    soundIsOn = data.soundIsOn;
    soundFXIsOn = data.soundFXIsOn;
    // A negative balance in the file, say -5, is raised to 0.
    diamonds = std::max(data.diamonds, 0);
    lastLevelPlayed->levelNumber = data.lastLevelPlayedlevelNumber;
    lastLevelPlayed->levelMode = data.lastLevelPlayedlevelMode;
    lastLevelPlayed->levelName = data.lastLevelPlayedlevelName;
    lastLevelPlayed->levelUnlocked = data.lastLevelPlayedlevelUnlocked;
    lastLevelPlayed->levelCompleted = data.lastLevelPlayedlevelCompleted;
    dateOfLastGiftProcessing = readDate(data.dateOfLastGiftProcessing);
    firstDayWhenGamePlayed = readDate(data.firstDayWhenGamePlayed);

    // Unpacking appends, so records already in these lists stay and the file's are added behind
    // them.
    unpack(data.modesDisk, modesListDisk);
    unpack(data.levelsDisk, levelsListDisk);
    unpack(data.shopDisk, shopListDisk);

    doubleDiamondsEndOfLevel = data.doubleDiamondsEndOfLevel;
    halfPriceSlow = data.halfPriceSlow;
    activeSkin = data.activeSkin;
    zorbelProgress = data.zorbelProgress;
    heAgreedWithPrivacy = data.heAgreedWithPrivacy;
    graphicsQuality = data.graphicsQuality;
    personalizedAds = data.personalizedAds;
    collectAnalytics = data.collectAnalytics;
    playerIsBelowAge16 = data.playerIsBelowAge16;
    debugLog("singleton Load:I loaded graphicsQuality={}", graphicsQuality);

    // Loading can only raise the phase: a file at 2 lifts a game at 1 to 2. With a file at 1 and a
    // game at 2, the game keeps 2 and sets the flag instead; equal phases do neither. A malformed
    // date or table above throws before this point, so the phase is then not compared.
    if (data.releasePhase > releasePhase) {
        releasePhase = data.releasePhase;
        debugLog("singleton: releasePhase < data.releasePhase, so I loaded the releasPhase from the file");
    } else if (data.releasePhase < releasePhase) {
        evaluateLevelsandModesLater = true;
    }
    debugLog("The singleton loaded the values of the variables");
}

}  // namespace zorbel
