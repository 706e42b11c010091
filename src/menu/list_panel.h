#pragma once

#include <vector>

#include "engine/scene/script.h"

namespace zorbel {

class Scrollbar;
class Text;
class UiRect;

/// The bool of a list panel's animator that plays its slide-out, which ends in "Idle".
inline constexpr std::string_view kSlideOut = "slideOut";

/// What the modes, levels and shop panels share: a list that is built anew each time the panel is shown.
class ListPanel : public Script {
public:
    /// Builds one row.
    Template buttonTemplate;
    /// Carries the scroll view whose content holds the rows. Its width decides their size.
    Ref<UiRect> viewPort;
    Ref<Scrollbar> myScrollBar;
    Ref<Text> diamondsTextBox;
    /// Hidden while the panel is open. A panel that opens on top of another has none, and leaves the
    /// menu's panel flag to that one.
    Ref<Node> tapAnywhereButton;

    /// Shows the player's balance.
    void showDiamonds();
    /// Builds the rows of a hidden list that has none, so that what they draw can be made before it shows.
    /// They are built anew when it shows.
    void buildAhead();

protected:
    /// Adds the rows to the emptied list.
    virtual void buildRows() = 0;

    Node& addRow(std::string_view name);
    const std::vector<Ref<Node>>& rows() const { return rows_; }
    /// The size of a row that spans the list, given its height as a fraction of its width.
    Vec2 wideRowSize(float aspect) const;
    void scrollToTop();
    /// The same, if one of the menu's first-time flags is set, which it clears.
    void scrollToTopOnce(bool& firstTime);

private:
    void onEnable() override;
    void onDisable() override;

    std::vector<Ref<Node>> rows_;
};

/// Has hidden lists build their rows ahead, one list a frame, once the menu has settled.
class ListsAhead final : public Script {
public:
    std::vector<Ref<ListPanel>> lists;

private:
    void onFrame() override;

    int framesSeen_ = 0;
};

/// A list panel's back button, which the back key presses too. It slides the panel out and then hides it.
class HouseButton : public Script {
public:
    Ref<Node> panel;
    /// The back key belongs to these panels while one is open. They come later in the scene, so one that
    /// hides in this frame still counts as open.
    std::vector<Ref<Node>> panelsAbove;

protected:
    void slideOut();

private:
    void onEnable() override { iStartedSlidingOut = false; }
    void onFrame() override;
    void onOverlay(Overlay& overlay) override;

    bool iStartedSlidingOut = false;
};

}  // namespace zorbel
