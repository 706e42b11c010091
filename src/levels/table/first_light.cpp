/*
 * Defines levels 1 to 25 in teaching order: drawing, then limits on drawing, diamonds, FAST
 * bounces, ripples, crystals and the gate, the comfort zone and the black hole. The order carries
 * the lesson, so moving a row can put a mechanism before the texts that explain it. Numbers run on
 * without a gap, and a row's place matches its number. cheapAids stops after level 5, while noSkip
 * stays on for all 25 rows. Each row has one hint, given by tip or, in levels 7 and 16, by
 * freeTip.
 */
#include "levels/table/chapters.h"

namespace zorbel::table {

// Level 22 asks 140 reflections of 100 mirrors, so at least 40 bounces must count double: 40 * 2 +
// 60 = 140. Level 21 needs 8 * 8 = 64 bounces for speed 9, about 7 of its 450 points each. Level
// 13 ends at 12 steps, 50 + 12 * 6 = 122, well into the hard range. Levels 11, 12 and 20 have a
// negative step, so bouncing slows the Zorbel. Literals split over two lines in levels 1, 6 and 15
// join into one text; only their \n breaks it.
std::vector<Level> firstLight() {
    // clang-format off
    return {
        // Drawing mirrors.
        Level(1, reflections(30)).pace(30, 3).launchStraightDown()
            .teaches({kDrawing}).cheapAids().noSkip().keepPlaying()
            .mission("All right, let's play!\nOn this level, try to\ncomplete {target} reflections")
            .say("To create a reflexion, draw\na mirror in the right place,\nat the right time and at\n"
                 "a proper angle")
            .tip("Keep it predictable by\ndrawing well spaced and flat\nmirrors")
            .story("It was my birthday the\nother day. All day long I\nfelt light headed"),

        Level(2, reachSpeed(8)).pace(30, 2)
            .teaches({kDrawing}).cheapAids().noSkip().keepPlaying()
            .say("Every mirror is a string\nof shiny mirror points")
            .say("The two points nearest to\nthe hit decide which way\nI bounce. Watch them glow")
            .mission("On this level try to\nreach speed {target}")
            .tip("Speed comes from bounces.\nKeep your mirrors close\ntogether to get there sooner")
            .story("The porter asked about my\nluggage. None, I said.\nI travel light"),

        Level(3, reflections(40))
            .backdrop(Stars).teaches({kDrawing}).cheapAids().noSkip().keepPlaying()
            .mission("Give me some room and\nmake it {target} reflections")
            .tip("Draw where I am going,\nnot where I am. A mirror that\ncomes too close is cut short")
            .story("I have had some time to\nreflect. Turns out it is\nall I ever do"),

        Level(4, reachSpeed(9)).pace(30, 3)
            .backdrop(BlueNebula).teaches({kDrawing}).cheapAids().noSkip().keepPlaying()
            .achievement("warming_up")
            .mission("I am just warming up.\nTake me to speed {target}")
            .tip("Play me up and down.\nThe long way gives you the\nmost time to draw")
            .story("Got pulled over for speeding.\nOfficer, I said, I AM\nthe speed limit"),

        // The stopwatch, and the two limits on drawing.
        Level(5, survive(180)).pace(30, 2)
            .backdrop(AsteroidBelt).teaches({kDrawing, kBottomPanel, kAids}).cheapAids().noSkip()
            .mission("No hurry this time.\nKeep me inside the frame\nfor {target} seconds")
            .say("In a tight spot, the buttons\nbelow slow me down or\ndelete a bad mirror")
            .tip("Only the clock counts.\nLet me fly far: fewer bounces\nkeep me slow")
            .story("Three whole minutes! From\nthe Sun, that is nearly\nas far as Mercury"),

        Level(6, survive(90)).pace(30, 6).mirrorLimit(90)
            .backdrop(WhiteRedNebula).teaches({kDrawing, kBottomPanel}).noSkip()
            .mission("On this level you can only\ncreate {mirrors} mirrors. Try to\n"
                     "survive for  {target}  seconds")
            .say("The counter below shows\nhow many mirrors are left")
            .say("Even a stray tap costs one,\nso mind your fingers")
            .tip("Catch me near the top\nand near the bottom. Long\nflights need few mirrors")
            .story("Seven years of bad luck\nper mirror? Good thing\nI don't age"),

        Level(7, survive(120)).pointLimit(400)
            .backdrop(WhiteBlueNebula).teaches({kDrawing, kBottomPanel}).noSkip()
            .achievement("to_the_point")
            .mission("Last for {target} seconds with\nonly {points} mirror points")
            .freeTip("Long mirrors eat points.\nA short swipe right on my\npath is all it takes")
            .story("I would tell you a longer\njoke, but we are\nrunning out of points"),

        // Diamonds.
        Level(8, diamonds(15)).pace(40, 6).timedDiamonds(4)
            .backdrop(WhitePurpleNebula).teaches({kDrawing}).noSkip()
            .mission("Ooh, shiny! Steer me\nthrough {target} diamonds")
            .tip("A new diamond appears\n{interval} seconds after the last.\nWait with long, calm flights")
            .story("Diamonds only sparkle\nbecause of me. Do I get\nany credit? No"),

        Level(9, reflections(50)).timedDiamonds(4)
            .backdrop(PurpleNebula).teaches({kDrawing}).noSkip().keepPlaying()
            .mission("Make {target} reflections.\nAny diamonds you pick up\nare yours to keep")
            .tip("The diamonds are extra.\nLet one wait if it lies\ntoo close to the frame")
            .story("I only had a few diamonds\nfor lunch. Just a\nlight snack"),

        Level(10, diamonds(8)).pace(30, 3).timedDiamonds(3).timeLimit(90)
            .backdrop(ColorWarp).teaches({kDrawing, kBottomPanel}).noSkip().achievement("magpie")
            .mission("The jeweller closes soon!\nGrab {target} diamonds\nin {time} seconds")
            .tip("Tilt a mirror a little\nand I turn twice as much.\nAim with small tilts")
            .story("In and out in a flash.\nThey are calling it\ndaylight robbery"),

        Level(11, diamonds(5)).pace(60, -0.6f).belts(1).collectAll()
            .backdrop(WhiteWarp).teaches({kDrawing}).noSkip()
            .mission("Collect all the diamonds!")
            .tip("The belt comes round\nagain. Keep crossing it and\nthe diamonds will find me")
            .story("Orion called. He wants\nhis belt back"),

        Level(12, diamonds(200)).pace(60, -0.6f).belts(2).collectAll().timeLimit(20)
            .backdrop(WhiteNebula).teaches({kDrawing, kBottomPanel}).noSkip()
            .mission("Two belts, one stopwatch.\nCollect every diamond\nbefore time runs out!")
            .tip("Send me along the belts,\nagainst their flow, to\nswallow a row at once")
            .story("Two belts in one day.\nThat makes me the\nlightweight champion"),

        // FAST bounces.
        Level(13, reflections(150)).pace(50, 6).fast(50, 30)
            .backdrop(AsteroidBelt).noSkip().keepPlaying()
            .mission("Green mirrors kick me\naway FAST! Hold on for\n{target} reflections")
            .tip("When FAST shows, bounce\nme the long way and have\nyour finger ready there")
            .story("Was that too fast for you?\nI was still in\nlow beam"),

        Level(14, survive(45)).fast(30, 20)
            .backdrop(RedNebula).teaches({kDrawing, kBottomPanel, kAids}).noSkip()
            .mission("Catch your breath. A few\nFAST bounces, and only\n{target} seconds to last")
            .tip("FAST lasts for one\nflight. The next plain mirror\ncalms me down again")
            .story("I never stop for green.\nSome of my best friends\nare traffic lights"),

        // Ripples.
        Level(15, reflections(60)).ripples(0.2f, 0.7f)
            .teaches({kRipples}).noSkip().keepPlaying().achievement("good_vibes")
            .mission("Each bounce stirs up blue\nripples that melt mirrors.\n"
                     "Make {target} reflections anyway")
            .tip("Don't draw at once.\nLet the ripples pass, then\nput your mirror behind them")
            .story("Am I a wave or a particle?\nDepends on who is\nlooking"),

        Level(16, survive(45)).pace(30, 3).ripples(0.1f, 0.7f)
            .teaches({kDrawing, kBetweenRipples}).noSkip()
            .mission("More bad vibes. Ride them\nout for {target} seconds")
            .say("There is calm space\nbetween two ripples.\nA mirror is safe there")
            .freeTip("If a mirror melts, lift\nyour finger and draw again.\nThere is often time")
            .story("Those ripples and I are\njust not on the\nsame wavelength"),

        Level(17, reachSpeed(8)).fast(25, 20)
            .backdrop(ColorWarp).teaches({kDrawing}).noSkip().keepPlaying()
            .mission("Clear skies, and a kick now\nand then. Reach speed {target}")
            .tip("FAST kicks don't raise\nthe speed number. Only\nsteady bouncing does")
            .story("I tried slowing down once.\nIt took a whole\nglass of water"),

        // Crystals and the gate.
        Level(18, reflections(80)).pace(40, 2).bothCrystals()
            .backdrop(RedBlueNebula).teaches({kMultipliers}).noSkip().keepPlaying()
            .say("Reflections from the\ncrystals count for 3 regular\nreflexions")
            .mission("{target} mirror collisions -\nthat's the end goal!")
            .tip("Only the first crystal\nhit after a mirror scores.\nTake turns: mirror, crystal")
            .story("Bad light ends up in prism.\nDon't worry, it is\na light sentence"),

        Level(19, survive(60)).lowerCrystal().mirrorLimit(55)
            .backdrop(WhiteNebula).teaches({kDrawing, kBottomPanel}).noSkip().achievement("crystal_clear")
            .mission("One crystal, {mirrors} mirrors.\nMake them last for\n{target} seconds")
            .tip("The crystal's flat sides\nare free mirrors. Its tip is\nharder to predict")
            .story("I asked the crystal about\nmy future. Bright,\napparently"),

        Level(20, breakGate(30)).pace(55, -0.6f)
            .backdrop(AsteroidBelt).teaches({kMultipliers}).noSkip()
            .mission("Hit the crystal gate until\nit breaks, then take the\ndiamond behind it")
            .tip("The gate cracks once per\nmirror. Catch me as I come\nback, and aim at it again")
            .story("Knock knock. Who's there?\nMe. Thirty times.\nYou could have opened"),

        Level(21, reachSpeed(9)).pace(40, 2).pointLimit(450)
            .backdrop(BluePurpleNebula).teaches({kDrawing, kBottomPanel}).noSkip()
            .mission("Save some fuel: speed {target}\non {points} mirror points")
            .tip("Four or five points a\nmirror will get you there\nwith plenty to spare")
            .story("Same glow, half the bill.\nI have always been an\nenergy saver"),

        // The comfort zone.
        Level(22, reflections(140)).pace(40, 5).comfortZone().mirrorLimit(100)
            .backdrop(Stars).teaches({kMultipliers}).noSkip().keepPlaying()
            .mission("{target} reflections from just\n{mirrors} mirrors. Impossible?")
            .say("Not in my comfort zone!\nBounces inside the glow\ncount double")
            .tip("Bounce me in the zone\nwhile I am slow. Later you\nwill want the room")
            .story("They say I should leave my\ncomfort zone. They have\nnot felt the glow"),

        Level(23, diamonds(14)).timedDiamonds(4).comfortZone()
            .backdrop(RedPurpleNebula).noSkip().keepPlaying().achievement("creature_comforts")
            .mission("Collect {target} diamonds.\nThose taken in the comfort\nzone count double")
            .tip("Bring me back to the\nmiddle between diamonds. From\nthere all of them are near")
            .story("A warm glow and a pile of\ngems. I could get used\nto the limelight"),

        // The black hole.
        Level(24, survive(90)).pace(40, 5).blackHole()
            .teaches({kBottomPanel}).noSkip()
            .say("Do you hear that rumble?\nA planet is drifting in,\nand it sounds unstable")
            .say("If it leaves a black hole,\nkeep me out of it. Not even\nI can come back from there")
            .mission("Stay clear of the hole\nfor {target} seconds")
            .tip("Pick a lane beside the\nhole and play me up and\ndown in it")
            .story("I looked into a black hole.\nI really don't see\nthe attraction"),

        Level(25, reflections(40)).blackHole()
            .noSkip().keepPlaying()
            .mission("There goes another planet.\nMake {target} reflections around\nwhat is left of it")
            .tip("Only the dark core is\ndeadly. A mirror above it\nworks like a lid")
            .story("That black hole invited me\nto dinner. I think\nI was the dinner"),
    };
    // clang-format on
}

}  // namespace zorbel::table
