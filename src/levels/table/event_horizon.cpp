/*
 * Sets out levels 54 to 80 as a list of values: goal, pace, obstacles, limit, texts. No row with a
 * diamonds goal has a crystal or a black hole, which could cover one, and no survive row has a
 * timeLimit, since its goal is already a clock. Rows with breakGate or collectAll leave {target}
 * out of their texts, because the player is asked for the gate's diamond or for every diamond, not
 * for a number: level 77 gives diamonds(500) yet says to collect them all. Keep these pairings
 * when moving an obstacle from one row to another.
 */
#include "levels/table/chapters.h"

namespace zorbel::table {

std::vector<Level> eventHorizon() {
    // clang-format off
    return {
        Level(54, diamonds(12)).pace(40, 3).timedDiamonds(5).hiddenFrame()
            .backdrop(BlueNebula)
            .mission("A treasure hunt without\na map. Find {target} diamonds,\nand not the edge")
            .tip("Take an outer diamond\nflying along the edge,\nnever straight at it")
            .story("X marks the spot. My\ncousin X-ray saw\nright through that"),

        Level(55, survive(60)).pace(60, -0.5f).bothCrystals()
            .backdrop(ColorWarp).achievement("cool_head")
            .mission("I am coming in hot! Keep\nme among the crystals for\n{target} seconds while I cool")
            .tip("The lanes at the sides\nare free of crystals. Move me\ninto one and stay there")
            .story("I am not slowing down.\nI am mood lighting"),

        Level(56, reachSpeed(9)).pace(40, 4).ripples(0.2f, 1).timeLimit(120)
            .keepPlaying()
            .mission("Surf's up! Ride the ripples\nto speed {target} in\n{time} seconds")
            .tip("Keep an even beat of\nbounces, and the gaps will\ncome on the beat too")
            .story("Of course I can surf.\nI am half wave, on\nmy mother's side"),

        Level(57, breakGate(30)).pace(40, 2).blackHole()
            .mission("The thickest gate, beside\nthe deepest hole. Get me\nthat diamond")
            .tip("If the gate throws me\ndownwards, save me first.\nThe next hit can wait")
            .story("Between a rock and a\ndark place, I'll take\nthe rock"),

        Level(58, diamonds(4)).pace(30, 3).droppedDiamonds(2).collectAll().fast(25, 15)
            .backdrop(WhitePurpleNebula)
            .mission("Hiccups! I keep dropping\ndiamonds. Pick up\nevery last one")
            .tip("Bounce me just behind\na diamond, so what I drop\nstays in one small patch")
            .story("Hic! Pardon me. That is\nhow a pulsar\ngets started"),

        Level(59, reflections(70)).pace(40, 3).lowComfortZone().pointLimit(350)
            .backdrop(RedNebula)
            .mission("Cosy up by the fire:\n{target} reflections from\n{points} mirror points")
            .tip("Make every lower bounce\ninside the zone. That saves\na third of your mirrors")
            .story("I dozed off down there.\nLuckily I am\na light sleeper"),

        Level(60, survive(100)).pace(40, 4).ripples(0.15f, 1).fast(30, 25).timedDiamonds(10)
            .backdrop(AsteroidStorm).achievement("lighthouse")
            .mission("Storm warning! Ripples,\ngusts and {target} seconds\nto stay afloat")
            .tip("A FAST flight can outrun\nthe ripples. Send it the long\nway and draw at the last moment")
            .story("After a night like that,\nI am buying\na lighthouse"),

        Level(61, diamonds(4)).collectAll().timeLimit(12)
            .backdrop(WhiteWarp)
            .mission("Smash and grab! All the\ndiamonds in {time} seconds")
            .tip("They lie below the middle\nin a cross. One pass down and\none across takes all four")
            .story("The witnesses all said\nthe same thing:\nit was a blur"),

        Level(62, breakGate(30)).pace(40, 3).upperCrystal().timeLimit(180)
            .backdrop(RedBlueNebula)
            .mission("The gate has hired a guard.\nBreak in and take the\ndiamond in {time} seconds")
            .tip("If I touch the crystal\nfirst, the gate won't crack.\nCome at it from below")
            .story("The guard saw nothing.\nI may have dazzled him\nwith my charm"),

        Level(63, reflections(100)).pace(45, 4).lowComfortZone().hiddenFrame().mirrorLimit(100)
            .backdrop(BluePurpleNebula).keepPlaying().achievement("night_light")
            .mission("Only a night light to go by.\nMake {target} reflections\nwith {mirrors} mirrors")
            .tip("The zone lies close to\nthe bottom edge. Catch me\nin its upper half")
            .story("Afraid of the dark? Me?\nWe have never\neven met"),

        // A black hole that pulls.
        Level(64, survive(40)).pace(30, 2).blackHole(-0.8f)
            .say("This hole is a hungry one.\nIt pulls, and my path\nwill bend towards it")
            .mission("Resist its pull for\n{target} seconds")
            .tip("The pull fades with\ndistance. Keep me high up,\nand draw longer mirrors")
            .story("I did not grasp the gravity\nof the situation.\nIt grasped me"),

        // Two rich levels pay for the red skin, which the next thirteen need.
        Level(65, diamonds(15)).pace(55, -0.5f).belts(1).collectAll().ripples(0.05f, 0.8f)
            .backdrop(Stars)
            .mission("Pearl diving! Fish every\ndiamond out of the ripples")
            .tip("There is no clock. Cross\nthe belt in long flights and\nlet the ripples clear")
            .story("I went diving once.\nCame up all bent.\nRefraction, said the doctor"),

        Level(66, reflections(150)).pace(35, 4).comfortZone().timedDiamonds(4).fast(15, 40)
            .backdrop(RainbowNebula).keepPlaying().achievement("payday")
            .mission("Payday! Make {target} reflections\nand fill your pockets.\nI need a red outfit next")
            .tip("Every ten reflections\npay a diamond. Keep playing\nafterwards to earn more")
            .story("Off to the shop! I feel\na redshift coming on"),

        Level(67, survive(60)).fast(90, 20).hiddenFrame()
            .backdrop(RedNebula)
            .mission("Red ones go faster! Almost\nevery bounce is FAST.\nLast {target} seconds")
            .tip("Treat FAST as normal.\nIt is the rare slow flight\nthat will fool you")
            .story("Does this colour make my\nwavelength look long?"),

        Level(68, reflections(60)).pace(40, 3).blackHole().ripples(0.1f, 0.9f).mirrorLimit(90)
            .mission("A whirlpool! Make {target}\nreflections before your\n{mirrors} mirrors melt away")
            .tip("A melted mirror is a\nspent mirror. Draw once,\nand draw late")
            .story("Round and round the drain.\nI am feeling\na bit dim"),

        Level(69, diamonds(4)).pace(30, 2).droppedDiamonds(2).collectAll().hiddenFrame()
            .backdrop(RedPurpleNebula)
            .mission("Leave no trace: collect\nall the diamonds, with\nthe frame switched off")
            .tip("Bounce me well inside,\nor you will have to fetch\ndiamonds from the very edge")
            .story("No prints, no clues. And\nstill they caught me\nred-handed"),

        Level(70, breakGate(20)).pace(40, 2).ripples(0.08f, 1.4f).fast(20, 20)
            .backdrop(AsteroidBelt).achievement("siege_breaker")
            .mission("Lay siege to the gate! Brave\nripples and FAST kicks\nto win its diamond")
            .tip("When ripples crowd the\ngate, take one long flight\nand start the attack afresh")
            .story("History will call it the\nCharge of the\nLight Brigade"),

        Level(71, diamonds(12)).pace(40, 4).timedDiamonds(3, 0.2f).comfortZone().fast(30, 25).timeLimit(90)
            .backdrop(WhiteRedNebula)
            .mission("Happy hour! {target} diamonds\nin {time} seconds, and two\nfor one in the zone")
            .tip("Fly through the zone\nwhile you wait. The next one\nis never far from it")
            .story("The waiter asked what I\nwould have. Something\nsparkling, I said"),

        Level(72, reachSpeed(11)).pace(45, 3).lowerCrystal().hiddenFrame()
            .backdrop(ColorWarp).keepPlaying()
            .mission("Open road, no guard rails.\nTurn me up to speed {target}")
            .tip("The crystal stands on\nthe bottom edge. Use its foot\nto judge where that is")
            .story("Somebody shouted: stop,\nred light! I took it\nas a compliment"),

        Level(73, reflections(45)).pace(30, 3).blackHole(-0.8f)
            .keepPlaying()
            .mission("Curve balls! Make {target}\nreflections while the\nhole tugs at me")
            .tip("I drift towards the\nhole, so shift each mirror\na little that way too")
            .story("I always go straight.\nIt is space that\nis crooked"),

        Level(74, survive(75)).bothCrystals().ripples(0.25f, 1.1f)
            .backdrop(PurpleNebula).achievement("between_the_teeth")
            .mission("Into the jaws! Two crystals,\nthick ripples, and\n{target} seconds to last")
            .tip("Thick ripples leave thin\ngaps. A short mirror fits\nwhere a long one melts")
            .story("It chewed me up and spat\nme out. Too light\na meal, I suppose"),

        Level(75, breakGate(20)).pace(50, 2).pointLimit(350)
            .backdrop(WhiteNebula)
            .mission("Laser surgery: cut the gate\nopen and lift the diamond\nwith {points} mirror points")
            .tip("Find one spot that hits\nthe gate, and keep bringing\nme back with short mirrors")
            .story("People say I ramble. But as\na laser, I am\nperfectly coherent"),

        Level(76, survive(70)).blackHole().upperCrystal().mirrorLimit(65)
            .mission("A spike above, a pit below.\nHold out for {target} seconds\nwith {mirrors} mirrors")
            .tip("Both dangers sit on the\ncentre line. Keep me to\none side of it")
            .story("I have had my ups and downs.\nAbout fifty of them,\njust now"),

        // The last climb.
        Level(77, diamonds(500)).pace(45, 8).droppedDiamonds(3).collectAll()
            .backdrop(WhiteWarp).achievement("spotless")
            .mission("I drop a diamond on every\nthird bounce. Collect them\nall, while you still can")
            .tip("I only get faster.\nGo for the first four at\nonce, two in each pass")
            .story("Not a speck left. You may\nnow admire my\nspotless spotlight"),

        Level(78, reflections(130)).pace(40, 3).upperCrystal().comfortZone().ripples(0.1f, 1.1f)
            .timeLimit(180).backdrop(RainbowNebula)
            .mission("The final exam: {target}\nreflections in {time} seconds.\nUse all you have learned")
            .tip("Shoot from the zone at\nthe crystal. The ripples clear\nwhile I am on my way back")
            .story("Top of the class! They gave\nme a degree. Six thousand\nof them, in fact"),

        Level(79, breakGate(30)).pace(40, 3).fast(50, 25).timeLimit(200)
            .backdrop(AsteroidStorm)
            .mission("One last gate. Bring it down\nand seize the diamond\nin {time} seconds")
            .tip("Don't go for the diamond\non a FAST bounce. Wait for\na plain one, and aim")
            .story("That was the last gate.\nBut why has it gone\nso dark out there?"),

        Level(80, survive(60)).blackHole(-0.8f)
            .noSkip().achievement("let_there_be_light")
            .mission("This is it: the hole that\nate the stars. Keep me out\nof it for one whole minute")
            .say("Whatever happens, you have\nbeen a brilliant friend.\nAnd I know brilliant")
            .tip("Stay high and play me\nfrom side to side, always\naiming a little upwards")
            .story("They say not even light can\nescape a black hole. They\nhave not met the two of us"),
    };
    // clang-format on
}

}  // namespace zorbel::table
