/*
 * Lists levels as chains of Level calls: numbers 81 to 119 of the first mode, then one level of
 * the second. Each first-mode level starts from draft(), which supplies a placeholder for every
 * kind of text, and its chain then sets the pace, objects and limits and replaces the texts that
 * are already written. What is returned are Levels still under design: launch rules and values in
 * braces are settled only when entry() is called on them.
 */
#include "levels/table/chapters.h"

namespace zorbel::table {
namespace {

/// A level whose texts are not written yet.
Level draft(int number, Target target) {
    // The intro placeholder takes index 0 and the mission index 1. A later mission() overwrites
    // index 1 in place, while say() and freeTip() append: level 81 ends up with the placeholder,
    // its mission, its hint about long mirrors and its free tip, in that order. A later tip()
    // replaces the bought tip, and freeTip() removes it. The chain ends in a reference to a
    // temporary Level, which is copied into the return value before the temporary dies, so the
    // return type must stay Level and not become a reference.
    return Level(number, target)
        .say("Intro placeholder")
        .mission("mission placeholder {target} {kind}")
        .tip("Placeholder")
        .story("ZorbelStory placeholder");
}

}  // namespace

// Values are best changed in the calls, since texts with braces follow them: level 87 reads "Burn
// 1000 mirror points in 120 seconds" from usePoints(1000) and timeLimit(120). Some settings follow
// from others. Level 83 starts at 40 and names no launch, so it goes up or down; level 99 starts
// at 45 but keeps its launchUp(); level 88 has a black hole, so it goes up with background 0.
// Level 89 has a gate life of 30 and a total progress of 31. The last entry calls Level directly
// because draft() takes no mode, and its list position is 9.
std::vector<Level> unreleased() {
    // clang-format off
    return {
        // Using up mirror points.
        draft(81, usePoints(1800)).timeLimit(120).backdrop(RedPurpleNebula).teaches({kUsingPoints})
            .mission("Time to be wasteful! Use up\n{target} mirror points before\nthe clock runs down")
            .say("The longer the mirror,\nthe more points it burns")
            .freeTip("Scribble to and fro\nbehind the part of the mirror\nthat I am going to hit"),
        draft(82, usePoints(850)).timeLimit(120).ripples(0.2f, 0.7f)
            .tip("Melted mirrors count\ntoo. Feed the ripples a long\none, then draw the real one"),
        draft(83, reflections(100)).pace(40, 4).lowerCrystal().fast(30, 25).pointLimit(450),
        draft(84, survive(90)).pace(40, 3).upperCrystal().fast(40, 20).hiddenFrame().idleDiamondTimer()
            .achievement("blind_faith"),
        draft(85, diamonds(5)).pace(60, 10).cascade().collectAll().timeLimit(15).backdrop(WhiteWarp),
        draft(86, reachSpeed(12)).pace(40, 3).lowerCrystal().fast(15, 30).idleDiamondTimer(),
        draft(87, usePoints(1000)).timeLimit(120).fast(30, 20).backdrop(BlueNebula)
            .mission("Burn {target} mirror points in\n{time} seconds, FAST or not")
            .tip("Draw your longest\nmirrors during the slow flights"),
        draft(88, reflections(80)).pace(40, 3).blackHole().comfortZone().pointLimit(400)
            .achievement("edge_of_comfort"),
        draft(89, breakGate(30)).pace(40, 2).ripples(0.3f, 1).timeLimit(200),
        draft(90, survive(50)).blackHole(-0.8f).fast(20, 15).noSkip().achievement("slingshot"),

        draft(91, reflections(30)).pace(30, 20).bothCrystals().comfortZone(),
        draft(92, usePoints(1200)).timeLimit(180).upperCrystal().hiddenFrame(),
        draft(93, diamonds(14)).pace(40, 4).timedDiamonds(3).lowComfortZone().ripples(0.035f, 1.5f),
        draft(94, breakGate(30)).pace(40, 2).blackHole().fast(30, 15).mirrorLimit(100),
        draft(95, reflections(290)).pace(45, 2).bothCrystals().comfortZone().fast(20, 20).idleDiamondTimer()
            .backdrop(RainbowNebula).achievement("marathon"),
        draft(96, usePoints(1400)).pace(30, 3).timeLimit(180).ripples(0.05f, 0.6f).hiddenFrame(),
        draft(97, survive(100)).pace(40, 3).timedDiamonds(30).fast(25, 30).hiddenFrame().mirrorLimit(100),
        draft(98, diamonds(8)).pace(30, 3).droppedDiamonds(3).blackHole(-0.3f),
        draft(99, reflections(60)).pace(45, 4).launchUp().lowerCrystal().ripples(0.1f, 1).hiddenFrame()
            .idleDiamondTimer(),
        draft(100, usePoints(2500)).pace(30, 2).timeLimit(200).backdrop(AsteroidBelt).noSkip()
            .achievement("big_spender"),

        // Using up mirrors.
        draft(101, useMirrors(200)).timeLimit(120).backdrop(AsteroidStorm).teaches({kBottomPanel})
            .mission("Get through {target} mirrors\nbefore time runs out.\nEven a tap uses one up"),
        draft(102, diamonds(15)).pace(60, 2).belts(1).collectAll().fast(20, 15).timeLimit(60).hiddenFrame(),
        draft(103, survive(60)).pace(40, 3).launchUp().lowerCrystal().ripples(0.2f, 1.3f).fast(30, 20)
            .idleDiamondTimer(),
        draft(104, useMirrors(150)).timeLimit(120).ripples(0.2f, 0.7f).achievement("seven_years"),
        draft(105, reflections(30)).pace(30, 18).lowComfortZone().hiddenFrame(),
        draft(106, survive(45)).pace(30, 2).blackHole(-1.3f).pointLimit(250),
        draft(107, useMirrors(180)).timeLimit(180).upperCrystal().fast(25, 20)
            .tip("Tap empty space while\nI fly, and draw the real\nmirror just in time"),
        draft(108, breakGate(30)).pace(40, 3).upperCrystal().ripples(0.1f, 1.2f).fast(20, 20)
            .achievement("locksmith"),
        draft(109, diamonds(4)).pace(30, 2).droppedDiamonds(2).collectAll().ripples(0.08f, 0.8f)
            .mirrorLimit(100),
        draft(110, reflections(50)).pace(35, 3).blackHole(-1.3f).comfortZone().hiddenFrame().noSkip(),

        draft(111, useMirrors(220)).pace(30, 3).timeLimit(180).ripples(0.3f, 0.6f).hiddenFrame()
            .tip("Draw into the ripples\non purpose. Every mirror\nthey melt is one more used"),
        draft(112, reachSpeed(10)).pace(30, 2).upperCrystal().fast(15, 60).mirrorLimit(100).idleDiamondTimer()
            .backdrop(RedBlueNebula).achievement("bolt_from_the_blue"),
        draft(113, reflections(40)).pace(40, 3).blackHole(-1.6f).mirrorLimit(60),
        draft(114, useMirrors(240)).timeLimit(200).blackHole().fast(20, 15),
        draft(115, reflections(130)).pace(40, 4).launchUp().lowComfortZone().ripples(0.15f, 1.4f)
            .fast(35, 20),
        draft(116, useMirrors(300)).pace(30, 2).timeLimit(200).fast(20, 15).hiddenFrame()
            .achievement("hall_of_mirrors"),
        draft(117, survive(40)).pace(35, 2).blackHole(-2),
        draft(118, reflections(120)).pace(40, 5).upperCrystal().ripples(0.12f, 1.2f).fast(25, 15)
            .idleDiamondTimer(),
        draft(119, reflections(60)).pace(40, 3).timeLimit(90).blackHole(-1.3f).ripples(0.1f, 1.2f)
            .hiddenFrame().noSkip().achievement("last_light"),

        // A first sketch of the second mode. It has no diamonds yet, so it cannot be won.
        Level(1, diamonds(10), 2).pace(20, 2).launchStraightDown().refraction()
            .say("0201Placeholder: level intro")
            .mission("Placeholder, mission {target} {kind}")
            .tip("tip placeholder"),
    };
    // clang-format on
}

}  // namespace zorbel::table
