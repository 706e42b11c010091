/*
 * Builds the rows for levels 26 to 53 as plain data, one chained expression a level, with no state
 * kept between calls. A row starts from its number and its goal, the chain adds pace, obstacles
 * and at most one limit (mirrors, mirror points or time), and the texts come last. The texts quote
 * the same row through {target}, {mirrors}, {points} and {time}, so a tuned number carries into
 * the mission by itself, while numbers written in words do not. A placeholder needs its call in
 * the chain: {mirrors} goes with mirrorLimit, {points} with pointLimit, {time} with timeLimit.
 */
#include "levels/table/chapters.h"

namespace zorbel::table {

// Each call returns a new vector. Level 39 starts at displayed speed 1, so speed 9 takes eight
// steps, the last on bounce 8 * 8 = 64, and 80 mirrors leave 16 to waste; a target of 10 would
// take 81, one more than it has. Level 53 climbs 13 a step: 40 plain bounces mean six steps, 30 +
// 78 = 108, but doubled in the zone 20 do, four steps, 82. Level 50 needs its crystal and zone:
// 200 seconds at 1.5 a bounce give 133 of 170.
std::vector<Level> deepSpace() {
    // clang-format off
    return {
        // What was taught alone comes back in pairs.
        Level(26, breakGate(20)).pace(30, 3)
            .backdrop(WhiteBlueNebula).noSkip()
            .mission("A thinner gate, a slower me.\nCrack it open and fetch\nthe diamond")
            .tip("Once the gate is gone,\nline me up level with the\ndiamond and send me across")
            .story("I was not on the guest list,\nso I did some\nlight gatecrashing"),

        Level(27, reachSpeed(8)).ripples(0.15f, 0.9f)
            .teaches({kBetweenRipples}).noSkip().keepPlaying().achievement("wave_rider")
            .mission("The ripples have learned to\nhurry. So can we:\nreach speed {target}")
            .say("Remember: wait for the gap,\nthen draw")
            .tip("Quick ripples are soon\ngone. Count to one after each\nbounce before you draw")
            .story("I waved at the ripples.\nThey waved back.\nThey never stop, actually"),

        Level(28, reflections(90)).pace(40, 4).upperCrystal().comfortZone().pointLimit(450)
            .backdrop(RainbowNebula).noSkip().keepPlaying()
            .mission("Crystal above, comfort below.\nScore {target} reflections with\n{points} mirror points")
            .tip("From the zone to the\ncrystal and back is worth\nfive reflections a mirror")
            .story("I went through a crystal\nand came out with\nflying colours"),

        Level(29, survive(60)).upperCrystal().ripples(0.2f, 0.5f)
            .noSkip()
            .mission("Slow ripples, sharp crystal.\nKeep me shining for\n{target} seconds")
            .tip("Slow ripples linger.\nDraw late, a little way\nahead of me")
            .story("Feeling blue is nothing.\nIt is only a\nshorter wavelength"),

        Level(30, reflections(50)).pace(40, 4).fast(40, 25).timeLimit(90)
            .backdrop(AsteroidStorm).teaches({kBottomPanel}).noSkip().keepPlaying().achievement("rush_hour")
            .mission("Rush hour! {target} reflections\nin {time} seconds")
            .tip("Keep the plain flights\nshort, and give the FAST\nones the whole field")
            .story("I am never late. Nothing\nhas happened until\nI get there"),

        Level(31, survive(30)).pace(30, 2).mirrorLimit(25)
            .backdrop(WhitePurpleNebula).noSkip()
            .mission("A quiet little stroll:\n{target} seconds, {mirrors} mirrors")
            .tip("Corner to corner is the\nlongest flight there is")
            .story("That was my idea of a\nholiday. I even did\nsome light reading"),

        Level(32, diamonds(15)).pace(50, 2).belts(1).collectAll().timeLimit(60)
            .backdrop(BlueNebula).noSkip()
            .mission("The belt is back, and now\nI speed up. Clear every\ndiamond in {time} seconds")
            .tip("Take the four still\ndiamonds first, while I am\neasy to aim")
            .story("I love a conveyor belt.\nIt is like sushi,\nonly crunchier"),

        Level(33, breakGate(20)).blackHole()
            .mission("Break the gate and take its\ndiamond, without feeding\nme to the black hole")
            .tip("Aim at the gate's upper\nface. It throws me up,\naway from the hole")
            .story("A locked door and a\nbottomless pit. Worst\nhotel I ever lit"),

        Level(34, reflections(70)).pace(40, 3).lowerCrystal().fast(30, 20).mirrorLimit(75)
            .backdrop(RedBlueNebula).keepPlaying()
            .mission("Pinball time! Rack up\n{target} reflections with\n{mirrors} mirrors")
            .tip("A crystal hit takes the\nkick out of a FAST flight,\nand scores three as well")
            .story("Ding ding ding! Sorry.\nI light up when\nI am winning"),

        Level(35, survive(75)).pace(35, 5).timedDiamonds(6).fast(20, 30)
            .backdrop(AsteroidBelt).achievement("temptation")
            .mission("Just survive {target} seconds.\nNever mind the diamonds.\nThe lovely, lovely diamonds")
            .tip("Go for diamonds early\non, and never on a\nFAST bounce")
            .story("I can resist anything.\nAnything that does\nnot twinkle"),

        // The hidden frame.
        Level(36, reflections(45)).hiddenFrame()
            .backdrop(Stars).keepPlaying()
            .say("Hey, who switched off\nthe frame?")
            .say("It is still there, right\nwhere it always was.\nAnd it still bites")
            .mission("Make {target} reflections\nwithout seeing the edge")
            .tip("Turn me round a little\nsooner than usual. The\nmiddle is always safe")
            .story("They can't prove a thing.\nFor once, I was\nnot framed"),

        Level(37, diamonds(3)).pace(30, 6).timedDiamonds(15).ripples(0.1f, 0.6f)
            .backdrop(PurpleNebula)
            .mission("Rare gems take their time.\nWait out the ripples and\ncollect {target} diamonds")
            .tip("Every bounce spent\nwaiting makes me faster.\nStretch each flight")
            .story("All that waiting! It felt\nlike a light year. Yes,\nI know it's a distance"),

        Level(38, breakGate(30)).pace(40, 2).fast(25, 20)
            .backdrop(RedNebula)
            .mission("Use me as a battering ram:\nsmash the thick gate\nand grab the diamond")
            .tip("Spend FAST bounces on\nthe gate. I come back from\nit at my normal speed")
            .story("I hit that gate so hard,\nI saw stars. More than\nusual, I mean"),

        Level(39, reachSpeed(9)).blackHole().mirrorLimit(80)
            .keepPlaying()
            .mission("Escape velocity is speed {target}.\nYou have {mirrors} mirrors\nto get me there")
            .tip("It takes 64 bounces,\nso few mirrors can go to\nwaste. Don't tap idly")
            .story("The black hole says I am\ndistant. Yes. That is\nthe whole plan"),

        Level(40, reflections(90)).pace(40, 4).bothCrystals().ripples(0.06f, 1.3f)
            .backdrop(BluePurpleNebula).keepPlaying().achievement("halfway_to_dawn")
            .mission("A storm in the crystal cave!\nFight through to\n{target} reflections")
            .tip("Crystals stir up no\nripples. Every crystal hit\nbuys you calm space")
            .story("Halfway there! I can see the\nlight at the end of the\ntunnel. Oh. It's a mirror"),

        // Diamonds that the Zorbel drops.
        Level(41, diamonds(4)).pace(30, 2).droppedDiamonds(2).collectAll()
            .backdrop(WhiteNebula)
            .say("My pockets have holes.\nEvery second bounce, I drop\na diamond at the mirror")
            .mission("Tidy up after me until\nno diamond is left")
            .tip("Bounce me straight back\nand I will pass over what\nI dropped")
            .story("Cleaning up is easy.\nMany hands make\nlight work"),

        Level(42, survive(30)).pace(30, 15)
            .backdrop(WhiteWarp)
            .mission("Only {target} seconds. But I have\nhad a LOT of coffee")
            .tip("Every bounce is costly\nhere. Use the full height\nfrom the very first one")
            .story("From now on I am sticking\nto the light roast"),

        Level(43, diamonds(20)).pace(40, 5).timedDiamonds(4, 0.2f).fast(60, 40).timeLimit(120)
            .backdrop(Stars)
            .mission("A diamond rush! Collect\n{target} of them before\nthe clock runs down")
            .tip("They all appear near\nthe middle. Cross it on every\nflight, and waste no time")
            .story("Twenty diamonds, and not one\nas brilliant as me"),

        Level(44, breakGate(20)).pace(30, 3).ripples(0.06f, 1.1f)
            .backdrop(WhiteBlueNebula).achievement("safecracker")
            .mission("This gate has a moat.\nBreak through the ripples\nand take the diamond")
            .tip("Start your runs from\nthe far left. The ripples\npass while I am away")
            .story("Burglary is hard when you\nglow in the dark"),

        Level(45, reflections(80)).pace(35, 8).blackHole().lowComfortZone()
            .keepPlaying()
            .mission("My comfort zone has a new\nneighbour. Dare to make\n{target} reflections")
            .tip("Double points end this\nbefore I get wild. Use the\nzone's rim, away from the core")
            .story("Lovely spot, very quiet.\nThe neighbour has eaten\nall the noise"),

        Level(46, survive(30)).pace(30, 2).pointLimit(75).hiddenFrame()
            .backdrop(WhiteRedNebula).teaches({kBottomPanel})
            .mission("Less is more: no frame,\n{points} mirror points,\n{target} seconds")
            .tip("Three points make a\nfine mirror. Flick, don't\nsweep")
            .story("I have gone minimalist.\nI gave away all\nof my mass"),

        Level(47, reachSpeed(10)).pace(40, 3).upperCrystal().fast(35, 20).timeLimit(180)
            .backdrop(ColorWarp).keepPlaying()
            .mission("Time trial! Take me to\nspeed {target} within\n{time} seconds")
            .tip("Crystal bounces build\nspeed too, and you don't\nhave to draw them")
            .story("I raced my own shadow.\nIt is still\nhiding behind things"),

        Level(48, survive(60)).timedDiamonds(8).hiddenFrame()
            .backdrop(RainbowNebula).achievement("stargazer")
            .mission("No frame to spoil the view.\nEnjoy it for {target} seconds")
            .tip("Diamonds always lie\ninside the frame. They show\nyou how far is safe")
            .story("I grew up in a nebula\nlike this. I was a\nvery bright child"),

        Level(49, diamonds(15)).pace(45, 3).cascade().collectAll().timeLimit(60)
            .backdrop(AsteroidStorm)
            .mission("It's raining diamonds!\nCatch them all in\n{time} seconds")
            .tip("Each diamond keeps its\nown height. For the last ones,\nfly level and meet them")
            .story("Today's forecast: bright,\nwith light showers"),

        Level(50, reflections(170)).pace(40, 3).upperCrystal().comfortZone().fast(20, 25).timeLimit(200)
            .backdrop(RedPurpleNebula).keepPlaying().achievement("light_show")
            .mission("The big light show!\n{target} reflections in\n{time} seconds")
            .tip("Plain bounces are too\nslow for this. Live on the\nzone and the crystal")
            .story("Thank you, thank you!\nThe reviews are in, and\nthey are glowing"),

        Level(51, breakGate(20)).mirrorLimit(65)
            .backdrop(AsteroidBelt)
            .mission("Pick this lock with only\n{mirrors} mirrors, and bring\nme its diamond")
            .tip("Make every other\nmirror a hit, and save five\nor so for the diamond")
            .story("Who needs a key? I can\nget in under any door"),

        Level(52, survive(60)).pace(40, 4).blackHole().fast(30, 20).pointLimit(300)
            .mission("FAST kicks by a black hole.\nLast {target} seconds on\n{points} mirror points")
            .tip("When FAST shows, aim\nwell wide of the hole. There is\nno time to change your mind")
            .story("My whole life flashed before\nmy eyes. To be fair,\nit was a flash"),

        Level(53, reflections(40)).pace(30, 13).comfortZone()
            .backdrop(WhiteWarp).keepPlaying()
            .mission("A short fuse! Get {target}\nreflections before I am\ntoo quick to catch")
            .tip("Stay in the zone and it\nis over in twenty bounces")
            .story("I don't have a temper.\nI just flare up\nnow and then"),
    };
    // clang-format on
}

}  // namespace zorbel::table
