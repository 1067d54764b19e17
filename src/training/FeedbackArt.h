#pragma once
// The pictures of the training verdict: a woman and a man at eight levels of
// contentment, drawn as SVG documents of 100 × 100 units.
#include <string>

namespace miraku {

enum class Person { Woman, Man };

/// The picture of `person` at `level` 0-7 (0 for a score of 0, 4 for 90, and
/// 5, 6 and 7 the three perfect-score variants); levels outside are clamped.
std::string FeedbackPictureSvg(Person person, int level);

} // namespace miraku
