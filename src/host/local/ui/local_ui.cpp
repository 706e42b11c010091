/*
 * Holds three things above the game: a banner, a notice and a queue of pages. The first two share
 * the strip at the top of the safe area, and the notice is drawn over the banner. Only the front
 * page gets time and input, and while one is open it is drawn last and items lists nothing else.
 */
#include "host/local/ui/local_ui.h"

#include <algorithm>
#include <array>

#include "platform/ad_network.h"
#include "platform/screen.h"

namespace zorbel {
namespace {

struct BannerMessage {
    const char* title;
    const char* text;
    Color color;
};

constexpr std::array kBannerMessages{
    BannerMessage{"A gift every day", "Come back for free diamonds", palette::kCyan},
    BannerMessage{"Find your glow", "New Zorbels wait in the shop", palette::kPurple},
    BannerMessage{"Twice the sparkle", "Double your diamonds in the shop", palette::kGold},
};

/// The message of the `count`th showing, from 1.
const BannerMessage& bannerMessage(std::size_t count) {
    // `count` must be at least 1. Showings 1, 2 and 3 take the messages in order, and 4 starts
    // again with the first.
    return kBannerMessages[(count - 1) % kBannerMessages.size()];
}

constexpr Rect kAdTag{{120, -9}, {28, 18}};
constexpr float kNoticeSeconds = 2.5f;
constexpr float kNoticeFadeSeconds = 0.25f;

}  // namespace

void LocalUi::showBanner() {
    // Counted here and not while drawing, so the message stays the same for as long as the banner
    // is shown.
    ++bannersShown_;
    bannerShown_ = true;
}

float LocalUi::bannerScale() const {
    // The level reserves the banner's band by the density rounded to a whole number.
    return std::min(std::nearbyint(screen_.pixelsPerDp()), screen_.safeArea.size.x / kStandardBannerSize.x);
}

Affine LocalUi::topStrip() const {
    const Rect& safe = screen_.safeArea;
    const float scale = bannerScale();
    // The centre lies half a banner's height below the safe area's top, so the banner touches that
    // edge.
    return Affine::from({safe.center().x, safe.top() - scale * kStandardBannerSize.y / 2}, 0, Vec2{scale});
}

void LocalUi::notify(std::string picture, std::string text) {
    notice_ = Notice{std::move(picture), std::move(text)};
}

void LocalUi::update(float seconds, const InputState& input) {
    // The notice ages even beneath a page, and may run out there unseen.
    if (notice_ && (notice_->age += seconds) >= kNoticeSeconds) notice_.reset();

    if (pages_.empty()) return;
    // Pages that wait do not age, so their fade-in or video starts only when they come to the
    // front.
    pages_.front()->update(seconds, input);
    // Removed only after its update has returned, because onClosed runs inside it. A page opened
    // by that callback joins the back of the queue.
    if (pages_.front()->closed()) pages_.pop_front();
}

std::vector<Caption> LocalUi::bannerCaptions() const {
    const BannerMessage& message = bannerMessage(bannersShown_);
    return {
        {"bannerTitle", message.title, {{-108, -1}, {220, 18}}, oneLine(14, Font::Bold, align::kLeft)},
        {"bannerText",
         message.text,
         {{-108, -17}, {220, 16}},
         oneLine(12, Font::Regular, align::kLeft),
         palette::kQuietText},
        {"bannerTag", "Ad", kAdTag, oneLine(12, Font::Bold), palette::kQuietText},
    };
}

void LocalUi::drawBanner(Painter& painter) const {
    const Brush brush{painter, topStrip()};
    const Color color = bannerMessage(bannersShown_).color;
    brush.glass(Rect::around({}, kStandardBannerSize - Vec2{0, 6}), 12, color.faded(0.3f));
    brush.orb({-134, 0}, 4.5f, color);
    brush.box(
        {.fill = kClear, .cornerRadius = 5, .borderWidth = 1, .border = palette::kQuietText.faded(0.5f)},
        kAdTag);
    for (const Caption& caption : bannerCaptions()) brush.caption(caption);
}

Caption LocalUi::noticeCaption() const {
    // Needs a notice; both callers check for one first.
    return {"notice", notice_->text, {{-84, -16}, {196, 24}}, oneLine(15, Font::Bold)};
}

void LocalUi::drawNotice(Painter& painter) const {
    // The nearer end of the notice's life sets the fade, in and out alike: 0.125 seconds from
    // either end it is half shown. The strip also slides down 12 units as it appears and back up
    // as it goes.
    const float shown =
        glm::smoothstep(0.0f, kNoticeFadeSeconds, std::min(notice_->age, kNoticeSeconds - notice_->age));
    const Brush brush{painter, topStrip() * Affine::from({0, 12 * (1 - shown)}), shown};
    brush.glass(Rect::around({0, -4}, {256, 40}), 20, palette::kCyan.faded(0.6f));
    brush.picture(notice_->picture, {-102, -4}, 24);
    brush.caption(noticeCaption());
}

void LocalUi::draw(Painter& painter) {
    if (bannerShown_) drawBanner(painter);
    if (notice_) drawNotice(painter);
    if (!pages_.empty()) pages_.front()->draw(painter);
}

std::vector<UiItem> LocalUi::items() const {
    if (!pages_.empty()) return pages_.front()->items();
    std::vector<UiItem> items;
    if (bannerShown_) {
        for (const Caption& caption : bannerCaptions()) items.push_back(caption.item(topStrip()));
    }
    if (notice_) items.push_back(noticeCaption().item(topStrip()));
    return items;
}

}  // namespace zorbel
