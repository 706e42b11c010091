/*
 * Turns the save record into JSON and back, and packs the mode, level and shop tables into the
 * strings that the record carries. One field list, forEachField, drives both directions, so a
 * field added there is written and read alike. Unknown JSON keys are ignored, while a wrong type
 * or a malformed packed record throws.
 */
#include "state/player_data.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "state/text.h"

namespace zorbel {
namespace {

using Json = nlohmann::ordered_json;

/// Calls `visit` with the key and the value of each member, in the file's order.
template <class Record, class Visit>
void forEachField(Record& data, Visit visit) {
// The member's own name becomes the JSON key, so renaming a member makes existing saves lose that
// value. A member left out of this list is neither written nor read.
#define FIELD(name) visit(#name, data.name)
    FIELD(firstIntroSceneCompleted), FIELD(secondIntroSceneCompleted), FIELD(soundIsOn), FIELD(soundFXIsOn);
    FIELD(diamonds), FIELD(lastLevelPlayedlevelNumber), FIELD(lastLevelPlayedlevelMode);
    FIELD(lastLevelPlayedlevelName), FIELD(lastLevelPlayedlevelUnlocked),
        FIELD(lastLevelPlayedlevelCompleted);
    FIELD(dateOfLastGiftProcessing), FIELD(firstDayWhenGamePlayed);
    FIELD(modesDisk), FIELD(levelsDisk), FIELD(shopDisk);
    FIELD(doubleDiamondsEndOfLevel), FIELD(halfPriceSlow), FIELD(activeSkin), FIELD(zorbelProgress);
    FIELD(heAgreedWithPrivacy), FIELD(graphicsQuality), FIELD(releasePhase);
    FIELD(personalizedAds), FIELD(collectAnalytics), FIELD(playerIsBelowAge16);
#undef FIELD
}

// The second parameter's value is not used: its type picks the overload that matches the field.
bool holds(const Json& value, bool) {
    return value.is_boolean();
}

bool holds(const Json& value, const std::string&) {
    return value.is_string();
}

// The range is tested in double, before the value is narrowed: 1e300 does not fit a float.
bool holds(const Json& value, float) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// 3.0 is refused, as JSON holds it as a floating-point number. The comparison runs in double,
// which holds both int limits exactly, so 3000000000 is refused instead of being cut down.
bool holds(const Json& value, int) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

[[noreturn]] void failMalformed() {
    throw std::runtime_error("a packed record is malformed");
}

/// Takes the text before `separator`, and the separator, off the front of `record`.
std::string_view takeUntil(std::string_view& record, char separator) {
    const std::size_t end = record.find(separator);
    if (end == std::string_view::npos) failMalformed();
    // With "1^True" and '^' this returns "1" and leaves "True" in `record`: exchange hands back
    // the old view, which is then cut at the separator.
    return std::exchange(record, record.substr(end + 1)).substr(0, end);
}

bool parseFlag(std::string_view text) {
    const std::string word = toLower(text);
    if (word != "true" && word != "false") failMalformed();
    return word == "true";
}

/// Calls `read` with the text of each record, without its "#".
template <class Read>
void forEachRecord(std::string_view packed, Read read) {
    // An empty text ends the loop without an error, and so does a rest that is shorter than four
    // characters or lacks the leading "#".
    while (packed.size() >= 4 && packed.front() == '#') {
        // In "#1^True#2^False" the next "#" is at 7, so `read` gets "1^True"; the last record
        // finds none and runs to the end. The search starts at 1 to pass the record's own "#".
        const std::size_t end = std::min(packed.find('#', 1), packed.size());
        read(packed.substr(1, end - 1));
        packed.remove_prefix(end);
    }
}

template <class Record>
void unpackNumbered(std::string_view packed, std::vector<Record>& records) {
    forEachRecord(packed, [&](std::string_view record) {
        const std::optional<int> number = parseInt(takeUntil(record, '^'));
        if (!number) failMalformed();
        records.push_back({*number, parseFlag(record)});
    });
}

}  // namespace

std::string PlayerData::toJson() const {
    Json json;
    forEachField(*this, [&](const char* key, const auto& value) { json[key] = value; });
    return json.dump();
}

PlayerData PlayerData::fromJson(std::string_view text) {
    // The record is flat, so whatever is nested is dropped unread, however deep it goes.
    const Json json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) { return depth <= 1; });
    if (!json.is_object()) throw std::runtime_error("the save record is not an object");

    PlayerData data;
    forEachField(data, [&](const char* key, auto& field) {
        const auto value = json.find(key);
        if (value == json.end()) return;
        // Checked first, because get_to would quietly convert between booleans and numbers. A JSON
        // null counts as a wrong type, not as a missing key.
        if (!holds(*value, field)) throw std::runtime_error(fmt::format("{} has the wrong type", key));
        value->get_to(field);
    });
    return data;
}

std::string pack(const std::vector<ModeRow>& rows) {
    std::string packed;
    for (const ModeRow& row : rows)
        packed += fmt::format("#{}^{}", row.modeNumber, trueOrFalse(row.modeUnlocked));
    return packed;
}

std::string pack(const std::vector<LevelRow>& rows) {
    std::string packed;
    for (const LevelRow& row : rows) {
        // One row gives, say, "#0101 Mode01 Level01^True*False". A name must not contain "#" or
        // "^", since unpack would cut it there.
        packed += fmt::format("#{}^{}*{}", row.levelName, trueOrFalse(row.levelUnlocked),
                              trueOrFalse(row.levelCompleted));
    }
    return packed;
}

std::string pack(const std::vector<ShopRow>& rows) {
    std::string packed;
    for (const ShopRow& row : rows)
        packed += fmt::format("#{}^{}", row.itemNr, trueOrFalse(row.itemPurchased));
    return packed;
}

void unpack(std::string_view packed, std::vector<SavedMode>& records) {
    unpackNumbered(packed, records);
}

void unpack(std::string_view packed, std::vector<SavedShopItem>& records) {
    unpackNumbered(packed, records);
}

void unpack(std::string_view packed, std::vector<SavedLevel>& records) {
    forEachRecord(packed, [&](std::string_view record) {
        const std::string_view name = takeUntil(record, '^');
        const bool unlocked = parseFlag(takeUntil(record, '*'));
        const bool completed = parseFlag(record);
        records.push_back({std::string{name}, unlocked, completed});
    });
}

}  // namespace zorbel
