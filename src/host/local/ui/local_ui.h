#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "host/local/ui/full_screen.h"

namespace zorbel {

/// All that the local services show above the game: the house banner, a brief notice, full-screen pages.
class LocalUi final : public SystemUi {
public:
    explicit LocalUi(const Screen& screen) : screen_(screen) {}

    /// Shows the banner at the top of the safe area, with the next of its messages.
    void showBanner();
    void hideBanner() { bannerShown_ = false; }
    /// Logical pixels to one of the banner's units.
    float bannerScale() const;
    /// Shows a line beside a small picture for a few seconds, in place of any earlier one.
    void notify(std::string picture, std::string text);
    /// Shows a page, as soon as those opened before it are closed.
    void open(std::unique_ptr<FullScreen> page) { pages_.push_back(std::move(page)); }

    bool coversGame() const override { return !pages_.empty(); }
    void update(float seconds, const InputState& input) override;
    void draw(Painter& painter) override;
    std::vector<UiItem> items() const override;

private:
    struct Notice {
        std::string picture;
        std::string text;
        float age = 0;
    };

    /// The map from the banner's units, with (0, 0) at its centre, to the screen. Notices use it too.
    Affine topStrip() const;
    std::vector<Caption> bannerCaptions() const;
    Caption noticeCaption() const;
    void drawBanner(Painter& painter) const;
    void drawNotice(Painter& painter) const;

    const Screen& screen_;
    bool bannerShown_ = false;
    std::size_t bannersShown_ = 0;
    std::optional<Notice> notice_;
    std::deque<std::unique_ptr<FullScreen>> pages_;
};

}  // namespace zorbel
