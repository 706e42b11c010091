#pragma once

#include <string>

#include "engine/scene/script.h"

namespace zorbel {

class Image;
class Text;

/// What the SLOW and delete buttons share: a price tag, a greyed look,
/// and a pulse on later levels. Its node carries the button and the animator of that pulse.
class AidButton : public Script {
public:
    // Set by the scene.
    Ref<Text> displayedPrice;
    Ref<Image> diamondSymbol;
    /// Carries the mirror controller.
    Ref<Node> swipeTrailObject;

protected:
    void onStart() override;
    void setGreyed(bool greyed);
};

/// Takes the Zorbel down by a few speed steps, for a price that doubles with every use.
class slowBtn final : public AidButton {
public:
    void slowBtnPressed();
    /// As shown, fraction and all; a use charges it rounded up.
    float gimmeCurrentSlowPrice() const { return currentSlowPrice; }
    void setThisSlowPriceAsCurrent(float newSlowPrice) { setPrice(newSlowPrice); }
    /// True greys the button, false restores it.
    void enableDisableSlow(bool value) { setGreyed(value); }

private:
    void onStart() override;
    void setPrice(float price);

    /// The shop's discount can make it a fraction.
    float currentSlowPrice = 0;
};

/// Removes the mirror that is on the screen, for a price that doubles with every use.
class garbageBtn final : public AidButton {
public:
    // Set by the scene.
    Ref<Text> myDiamondsTextBox;
    /// The button's bubble, the object above its symbol, and that symbol's picture in a refusal.
    Ref<Node> garbageTutorial, garbageTutorialSymbol;
    std::string garbageTutorialSprite;

    void garbageBtnPressed();
    bool isThereMirrorOnTheScreen() const;
    int gimmeCurrentGarbagePrice() const { return currentGarbagePrice; }
    void setThisGarbagePriceAsCurrent(int newGarbagePrice);
    /// True greys the button, false restores it.
    void enableDisableGarbage(bool value) { setGreyed(value); }

private:
    void onStart() override;

    int currentGarbagePrice = 0;
};

/// Greys the buttons on these two objects, or restores them.
void greyAids(Node& slowButton, Node& garbageButton, bool greyed);

/// The Zorbel waits for its launch, or for the undo's countdown: nothing can be drawn or bought.
bool zorbelIsWaiting();

}  // namespace zorbel
