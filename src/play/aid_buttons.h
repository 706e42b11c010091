#pragma once

#include <string>

#include "engine/scene/script.h"

namespace zorbel {

class Image;
class Text;

/// What the SLOW and delete buttons share: a price in diamonds that doubles with every use, a greyed look,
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
    float price() const { return price_; }
    void setPrice(float newPrice);
    /// Saves the game, and raises the price for the next use.
    void concludePurchase();

private:
    float price_ = 10;
};

/// Takes the Zorbel down by a few speed steps.
class slowBtn final : public AidButton {
public:
    void slowBtnPressed();
    /// Rounded up to a whole number.
    float gimmeCurrentSlowPrice() const { return std::ceil(price()); }
    void setThisSlowPriceAsCurrent(int newSlowPrice) { setPrice(static_cast<float>(newSlowPrice)); }
    /// True greys the button, false restores it.
    void enableDisableSlow(bool value) { setGreyed(value); }

private:
    void onStart() override;
};

/// Removes the mirror that is on the screen.
class garbageBtn final : public AidButton {
public:
    // Set by the scene.
    Ref<Text> myDiamondsTextBox;
    /// The button's bubble, the object above its symbol, and that symbol's picture in a refusal.
    Ref<Node> garbageTutorial, garbageTutorialSymbol;
    std::string garbageTutorialSprite;

    void garbageBtnPressed();
    bool isThereMirrorOnTheScreen() const;
    int gimmeCurrentGarbagePrice() const { return static_cast<int>(price()); }
    void setThisGarbagePriceAsCurrent(int newGarbagePrice) { setPrice(static_cast<float>(newGarbagePrice)); }
    /// True greys the button, false restores it.
    void enableDisableGarbage(bool value) { setGreyed(value); }

private:
    void onStart() override;
};

/// Greys the buttons on these two objects, or restores them.
void greyAids(Node& slowButton, Node& garbageButton, bool greyed);

/// The Zorbel waits for its launch, or for the undo's countdown: nothing can be drawn or bought.
bool zorbelIsWaiting();

}  // namespace zorbel
