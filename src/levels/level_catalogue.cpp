/*
 * Gathers the chapters' level designs into one list on first use and finds entries in it by key.
 */
#include "levels/level_catalogue.h"

#include <unordered_map>

#include "levels/table/chapters.h"

namespace zorbel {

const std::vector<LevelEntry>& levelCatalogue() {
    static const std::vector<LevelEntry> catalogue = [] {
        using namespace table;
        std::vector<LevelEntry> entries;
        for (const auto chapter : {firstLight, deepSpace, eventHorizon, unreleased}) {
            for (const Level& design : chapter()) entries.push_back(design.entry());
        }
        return entries;
    }();
    return catalogue;
}

const LevelEntry* findLevelEntry(std::string_view key) {
    static const auto byKey = [] {
        std::unordered_map<std::string_view, const LevelEntry*> map;
        // Keys and pointers refer into the catalogue itself, which holds because that vector is
        // const and lives as long as the program. If two entries share a key, the first one wins.
        for (const LevelEntry& entry : levelCatalogue()) map.emplace(entry.key, &entry);
        return map;
    }();
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

LevelConfig fallbackLevelConfig() {
    return {.speedAtLvlStart = table::kUsualSpeed, .speedUpBy = table::kUsualStep};
}

}  // namespace zorbel
