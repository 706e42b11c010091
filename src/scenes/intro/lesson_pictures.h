#pragma once

namespace zorbel {

class secondIntroSceneTextHandle2IntroLvl;

/// Builds the pictures that go with the second introduction's texts, below the handler's node, and hands them
/// to it.
void addLessonPictures(secondIntroSceneTextHandle2IntroLvl& lessons);

}  // namespace zorbel
