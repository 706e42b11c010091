#pragma once

#include "engine/scene/world.h"

namespace zorbel {

class Slider;
class Text;

/// The level scene under construction: the objects that more than one of its builders needs. Every builder
/// first makes its own things; when all have, each wires its scripts to whatever they refer to.
struct LevelScene {
    World& world;

    // Blank at first. They are made in this order, which is the order in which their hooks run.
    Node& levelState = world.addNode("levelState");
    Node& screenLayout = world.addNode("screenLayout");
    Node& objectManager = world.addNode("objectManager");
    Node& zorbel = world.addNode("Zorbel");
    /// Carries the mirror controller.
    Node& pen = world.addNode("pen");
    /// The play frame and its collider.
    Node& screenEdges = world.addNode("screenEdges");
    Node& particleCatcher = world.addNode("particleCatcher");
    Node& fastIndicator = world.addNode("FAST");
    Node& mirrorCounter = world.addNode("mirrorCounter");
    Node& vertexCounter = world.addNode("vertexCounter");
    Node& stopWatch = world.addNode("stopWatch");
    Node& diamondSpawner = world.addNode("diamondSpawner");
    Node& gate = world.addNode("gate");
    Node& comfortZone = world.addNode("comfortZone");
    Node& blackHole = world.addNode("blackHole");
    /// The six backdrops, each hidden until the level asks for it.
    Node& asteroidBelt = world.addNode("asteroidBelt");
    Node& randomStars = world.addNode("randomStars");
    Node& asteroidStormOblique = world.addNode("asteroidStormOblique");
    Node& asteroidZoomColor = world.addNode("asteroidZoomColor");
    Node& asteroidZoomWhite = world.addNode("asteroidZoomWhite");
    Node& nebula = world.addNode("nebula");
    /// Carries the scene fader and the end-of-level dimmer.
    Node& fader = world.addNode("fader");

    // From buildHud.
    /// The readouts of the score band, shown at the launch.
    Ref<Node> scorePanel;
    /// The band of the play area, and the one below it.
    Ref<Node> playPanel, bottomPanel;
    Ref<Node> maskPanelUp, maskPanelDown;
    /// Covers the screen, above the dim, the bands and their masks, and below the panels.
    Ref<Node> hintLayer;
    Ref<Text> speedText, reflectionsText, diamondsText;
    /// Where the intro texts and the story are typed.
    Ref<Text> missionText;
    /// Its node carries the progress bar.
    Ref<Slider> progressSlider;
    /// The icon beside the speed readout.
    Ref<Node> speedSymbol;
    Ref<Node> pauseButton;
    /// These carry the diamond converter and the reward adder.
    Ref<Node> diamondConverter, rewardAdder;
    /// Hidden, and blank until buildPanels fills them.
    Ref<Node> pausePanel, retryPanel, completePanel;

    // From buildPanels.
    /// The retry panel's buttons.
    Ref<Node> replayLast5Btn, retryMainMenuBtn, retryBtn;

    // From buildAids.
    Ref<Node> slowButton, garbageButton;

    // From buildBottomSymbol.
    Ref<Node> bottomPanelSymbol, bigStopWatchDial;
    Ref<Text> timeText, mirrorCountText, vertexCountText;

    // From buildObjects.
    Ref<Node> hexagonUp, hexagonDown, planet, ripples;

    // From buildTutorials.
    Ref<Node> firstLevelInstructions, consumeVerticesInstructions, mirrorBetweenRipplesInstructions;
    Ref<Node> blueRippleTutorial, bottomPanelTutorial;
    /// The hint bubble, inside a parent of its own, and the panel on bounces that count more than once.
    Ref<Node> hintBubble, multipleReflectionsPanel;
    /// The aids' bubbles. The first image in each is its symbol.
    Ref<Node> slowBubble, garbageBubble;
};

}  // namespace zorbel
