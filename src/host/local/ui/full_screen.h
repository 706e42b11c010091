#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/local/ui/brush.h"

namespace zorbel {

struct Screen;

/// A page that covers the game until its button or the back key closes it. It is laid out in 360 x 640
/// units around (0, 0), which are fitted into the safe area; space fills the rest of the screen.
class FullScreen {
public:
    virtual ~FullScreen() = default;

    /// Called once, when it closes.
    std::function<void()> onClosed;

    bool closed() const { return closed_; }
    void update(float seconds, const InputState& input);
    void draw(Painter& painter) const;
    std::vector<UiItem> items() const;

protected:
    /// With a label the close button is a pill at the foot of the page; without, a cross in the corner.
    FullScreen(const Screen& screen, std::string closeName, std::string closeLabel = "");

    /// Real seconds since it opened.
    float age() const { return age_; }
    /// The centre of a round control in the safe area's top-left (-1) or top-right (1) corner.
    Vec2 corner(float side) const;
    /// The label that marks a page as an ad, between those corners.
    Caption adNotice() const;
    void close();

    virtual void onUpdate() {}
    /// Draws what lies beneath the captions.
    virtual void paint(const Brush& brush) const = 0;
    virtual std::vector<Caption> captions() const = 0;

private:
    /// It has faded in, and stood a moment: a tap or a back meant for the game beneath, as it arrives, does
    /// not close it.
    bool arrived() const;
    Affine toScreen() const;
    Rect closeButton() const;
    void paintCloseButton(const Brush& brush) const;

    const Screen& screen_;
    std::string closeName_;
    std::string closeLabel_;
    float age_ = 0;
    /// The press in progress began on the close button.
    bool pressingClose_ = false;
    bool closed_ = false;
};

}  // namespace zorbel
