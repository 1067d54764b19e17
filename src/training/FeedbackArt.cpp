/*
 * Builds a 100×100 SVG face as one string for a person and a level of contentment. The level picks
 * a Mood: background colours, brows, eyes, mouth, cheek blush and a sign around the head. The
 * person picks a Look: hair behind and in front, clothes, an accessory and the brow colour.
 * FeedbackPictureSvg appends the pieces in drawing order, since later SVG elements paint over
 * earlier ones: background, hair behind, clothes, neck, ears and face, hair in front, accessory,
 * brows, eyes, cheeks, nose, mouth and sign.
 */
#include "training/FeedbackArt.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace miraku {
namespace {

/// What changes from one level of contentment to the next.
struct Mood {
    // sky and ground are bare colour values placed inside stop-color attributes, not elements.
    std::string_view sky;    ///< background, top
    std::string_view ground; ///< background, bottom
    // Unlike eyes, mouth and extra, brows is only path data: it goes into a d attribute, and one
    // path strokes both brows in the Look's colour.
    std::string_view brows;  ///< path data of both brows
    std::string_view eyes;   ///< SVG elements of both eyes
    std::string_view mouth;  ///< SVG elements of the mouth
    // Zero leaves out the cheek group altogether; otherwise its first four characters become the
    // opacity.
    double blush;            ///< opacity of the cheeks
    // Empty for a mood with no sign; appending it then adds nothing.
    std::string_view extra;  ///< a sign of the mood around the head
};

// Shared by levels 1-4; kHappyEyes, closed arcs, serve levels 5-7.
constexpr std::string_view kDotEyes =
    R"(<ellipse cx="40" cy="53" rx="2.6" ry="3.2" fill="#2b2320"/>)"
    R"(<ellipse cx="60" cy="53" rx="2.6" ry="3.2" fill="#2b2320"/>)"
    R"(<circle cx="40.9" cy="52" r="0.9" fill="#fff"/><circle cx="60.9" cy="52" r="0.9" fill="#fff"/>)";
constexpr std::string_view kHappyEyes =
    R"(<path d="M35.5 54 Q40 48.5 44.5 54 M55.5 54 Q60 48.5 64.5 54" stroke="#2b2320" )"
    R"(stroke-width="2.2" fill="none" stroke-linecap="round"/>)";

// Indexed by level, 0 the most cross up to 7; levels below 0 or above 7 are clamped to the ends.
const std::array<Mood, 8> kMoods{{
    // 0: cross, a throbbing vein by the head
    {"#8d9bb0", "#6c7a90", "M34 45 L45 48.5 M66 45 L55 48.5",
     R"(<path d="M36 53 L44 53 M56 53 L64 53" stroke="#2b2320" stroke-width="2.4" stroke-linecap="round"/>)",
     R"(<path d="M42 69 Q50 62 58 69" stroke="#7a3b2e" stroke-width="2.4" fill="none" stroke-linecap="round"/>)",
     0.0,
     R"(<g stroke="#d8312a" stroke-width="2.6" stroke-linecap="round" fill="none">)"
     R"(<path d="M77 20 Q80 24 84 21 M80 17 Q83 21 80 25 M86 24 Q82 27 85 31 M78 28 Q82 26 84 30"/></g>)"},
    // 1: let down, a drop of sweat
    {"#a9b7cb", "#8897ad", "M35 47 L44 45 M65 47 L56 45", kDotEyes,
     R"(<path d="M43 68 Q50 64 57 68" stroke="#7a3b2e" stroke-width="2.2" fill="none" stroke-linecap="round"/>)",
     0.0,
     R"(<path d="M76 38 Q80 44 80 47 A4 4 0 0 1 72 47 Q72 44 76 38 Z" fill="#7cc3f0" stroke="#3f8fc7" stroke-width="1"/>)"},
    // 2: thoughtful
    {"#c4d8e4", "#a6c1d2", "M35 46 L44 46 M56 46 L65 46", kDotEyes,
     R"(<path d="M44 67 L56 67" stroke="#7a3b2e" stroke-width="2.2" stroke-linecap="round"/>)",
     0.15,
     R"(<g fill="#ffffff" opacity="0.8"><circle cx="78" cy="30" r="2"/><circle cx="83" cy="23" r="3"/>)"
     R"(<circle cx="88" cy="14" r="4.5"/></g>)"},
    // 3: content
    {"#cfe9cf", "#a9d6ad", "M35 46 Q39.5 44 44 46 M56 46 Q60.5 44 65 46", kDotEyes,
     R"(<path d="M43 66 Q50 71 57 66" stroke="#7a3b2e" stroke-width="2.2" fill="none" stroke-linecap="round"/>)",
     0.3, ""},
    // 4: pleased, almost there
    {"#f7efbf", "#eadb8a", "M35 45 Q39.5 42.5 44 45 M56 45 Q60.5 42.5 65 45", kDotEyes,
     R"(<path d="M41 65 Q50 74 59 65" stroke="#7a3b2e" stroke-width="2.4" fill="none" stroke-linecap="round"/>)",
     0.45,
     R"(<path d="M82 18 l2 5 5 2 -5 2 -2 5 -2 -5 -5 -2 5 -2 Z" fill="#ffffff" opacity="0.9"/>)"},
    // 5: perfect, sparkles
    {"#ffe2a0", "#ffc766", "M34 44 Q39.5 40 45 44 M55 44 Q60.5 40 66 44", kHappyEyes,
     R"(<path d="M40 64 Q50 64 60 64 Q58 75 50 75 Q42 75 40 64 Z" fill="#8a3a2c"/>)"
     R"(<path d="M42 64.5 L58 64.5 L57 67 L43 67 Z" fill="#fff"/>)",
     0.6,
     R"(<g fill="#fff7c2" stroke="#e8a317" stroke-width="0.8">)"
     R"(<path d="M14 18 l2.5 6 6 2.5 -6 2.5 -2.5 6 -2.5 -6 -6 -2.5 6 -2.5 Z"/>)"
     R"(<path d="M84 14 l2 4.5 4.5 2 -4.5 2 -2 4.5 -2 -4.5 -4.5 -2 4.5 -2 Z"/>)"
     R"(<path d="M88 40 l1.5 3.5 3.5 1.5 -3.5 1.5 -1.5 3.5 -1.5 -3.5 -3.5 -1.5 3.5 -1.5 Z"/></g>)"},
    // 6: perfect, hearts
    {"#ffd6de", "#ffb0c0", "M34 44 Q39.5 40 45 44 M55 44 Q60.5 40 66 44", kHappyEyes,
     R"(<path d="M40 64 Q50 64 60 64 Q58 75 50 75 Q42 75 40 64 Z" fill="#8a3a2c"/>)"
     R"(<path d="M45 71 Q50 68 55 71 Q53 75 50 75 Q47 75 45 71 Z" fill="#ef7d8c"/>)",
     0.7,
     R"(<g fill="#f0506e">)"
     R"(<path d="M16 22 C16 17 22 16 23 20 C24 16 30 17 30 22 C30 27 23 30 23 32 C23 30 16 27 16 22 Z"/>)"
     R"(<path d="M78 14 C78 10.5 82.5 10 83 13 C83.5 10 88 10.5 88 14 C88 17.5 83 20 83 21.5 C83 20 78 17.5 78 14 Z"/>)"
     R"(<path d="M82 34 C82 31.5 85 31 85.5 33 C86 31 89 31.5 89 34 C89 36.5 85.5 38 85.5 39 C85.5 38 82 36.5 82 34 Z"/></g>)"},
    // 7: perfect, a crown and confetti
    {"#d9ccff", "#b3a1f5", "M34 43 Q39.5 39 45 43 M55 43 Q60.5 39 66 43", kHappyEyes,
     R"(<path d="M38 63 Q50 62 62 63 Q60 78 50 78 Q40 78 38 63 Z" fill="#8a3a2c"/>)"
     R"(<path d="M40 63.5 L60 63.5 L59 66.5 L41 66.5 Z" fill="#fff"/>)"
     R"(<path d="M44 74 Q50 70 56 74 Q53 78 50 78 Q47 78 44 74 Z" fill="#ef7d8c"/>)",
     0.75,
     R"(<path d="M38 22 L41 12 L46 19 L50 9 L54 19 L59 12 L62 22 Z" fill="#ffd23f" stroke="#c98a00" stroke-width="1.2" stroke-linejoin="round"/>)"
     R"(<circle cx="50" cy="16" r="1.8" fill="#e8475f"/>)"
     R"(<g><rect x="12" y="14" width="4" height="7" rx="1" fill="#ff6b6b" transform='rotate(-25 14 17)'/>)"
     R"(<rect x="84" y="12" width="4" height="7" rx="1" fill="#4ecdc4" transform='rotate(30 86 15)'/>)"
     R"(<rect x="18" y="38" width="3.5" height="6" rx="1" fill="#ffe66d" transform='rotate(15 20 41)'/>)"
     R"(<rect x="80" y="38" width="3.5" height="6" rx="1" fill="#ff9f1c" transform='rotate(-20 82 41)'/>)"
     R"(<circle cx="22" cy="28" r="1.8" fill="#4ecdc4"/><circle cx="79" cy="27" r="1.8" fill="#ff6b6b"/></g>)"},
}};

/// Hair behind the head, the clothes, the hair in front, and an accessory.
struct Look {
    // Every field is appended as given, so an empty one, as in kMan, draws nothing.
    std::string_view back;
    std::string_view body;
    std::string_view front;
    std::string_view accessory;
    // A colour value for the brows' stroke attribute, not an element.
    std::string_view browColour;
};

// The long hair behind reaches below the chin, so it must be drawn before the clothes and face.
constexpr Look kWoman{
    R"(<path d="M22 56 Q20 26 50 24 Q80 26 78 56 L80 84 Q66 90 50 88 Q34 90 20 84 Z" fill="#6b3f26"/>)",
    R"(<path d="M20 100 Q22 82 40 79 L60 79 Q78 82 80 100 Z" fill="#e8707a"/>)"
    R"(<path d="M42 79 Q50 87 58 79" fill="#f4d0b4"/>)",
    R"(<path d="M25 50 Q26 27 50 27 Q74 27 75 50 Q68 36 54 35 Q46 42 30 45 Q27 47 25 50 Z" fill="#7d4a2d"/>)",
    R"(<g transform='translate(70 36)'><circle cx="0" cy="-3.5" r="3" fill="#ffd1dc"/>)"
    R"(<circle cx="3.5" cy="0" r="3" fill="#ffd1dc"/><circle cx="0" cy="3.5" r="3" fill="#ffd1dc"/>)"
    R"(<circle cx="-3.5" cy="0" r="3" fill="#ffd1dc"/><circle r="2.2" fill="#f7b500"/></g>)",
    "#5a3420"};

// No hair behind and no accessory; the short hair is all in front.
constexpr Look kMan{
    "",
    R"(<path d="M18 100 Q20 81 40 78 L60 78 Q80 81 82 100 Z" fill="#3f7f9a"/>)"
    R"(<path d="M43 78 L50 88 L57 78 Z" fill="#f4f4f4"/><path d="M48.5 84 L51.5 84 L52.5 100 L47.5 100 Z" fill="#24506a"/>)",
    R"(<path d="M24 50 Q22 24 50 24 Q78 24 76 50 Q74 38 66 36 Q56 41 42 37 Q32 36 27 42 Q25 45 24 50 Z" fill="#2e2a28"/>)",
    "", "#2e2a28"};

} // namespace

std::string FeedbackPictureSvg(Person person, int level) {
    // std::clamp keeps any int in 0-7, so a level of 9 draws mood 7 and -3 draws mood 0.
    const Mood& mood = kMoods[static_cast<size_t>(std::clamp(level, 0, 7))];
    const Look& look = person == Person::Woman ? kWoman : kMan;
    std::string svg;
    // Reserved up front so the appends need fewer reallocations.
    svg.reserve(4096);
    const auto add = [&svg](std::string_view piece) { svg.append(piece); };
    add(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)");
    // The gradient runs top to bottom, from sky to ground, and the rounded rect refers to it by
    // the id bg.
    add(R"(<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color=")");
    add(mood.sky);
    add(R"("/><stop offset="1" stop-color=")");
    add(mood.ground);
    add(R"("/></linearGradient></defs><rect x="1" y="1" width="98" height="98" rx="14" fill='url(#bg)'/>)");
    // Hair behind goes first so the face drawn after covers its middle.
    add(look.back);
    add(look.body);
    // Neck, ears and face.
    add(R"(<rect x="44" y="70" width="12" height="10" fill="#efc3a0"/>)"
        R"(<ellipse cx="25" cy="55" rx="4" ry="6" fill="#f1c8a8"/><ellipse cx="75" cy="55" rx="4" ry="6" fill="#f1c8a8"/>)"
        R"(<ellipse cx="50" cy="54" rx="24" ry="25" fill="#f7d9bf"/>)");
    // The front hair and the accessory come after the face so they lie over its top.
    add(look.front);
    add(look.accessory);
    add(R"(<path d=")");
    add(mood.brows);
    add(R"(" stroke=")");
    add(look.browColour);
    // The man's brows are drawn thicker than the woman's: 2.8 against 1.8.
    add(person == Person::Man ? R"(" stroke-width="2.8")" : R"(" stroke-width="1.8")");
    add(R"( fill="none" stroke-linecap="round"/>)");
    add(mood.eyes);
    if (mood.blush > 0) {
        // std::to_string gives six decimals and the cut keeps four characters: 0.15 gives
        // "0.150000", so "0.15", and 0.6 gives "0.60".
        const std::string opacity = std::to_string(mood.blush).substr(0, 4);
        add(R"(<g fill="#f59a9a" opacity=")");
        add(opacity);
        add(R"("><ellipse cx="34" cy="62" rx="4.5" ry="2.6"/><ellipse cx="66" cy="62" rx="4.5" ry="2.6"/></g>)");
    }
    // The nose is the same for every mood and person.
    add(R"(<path d="M49 58 Q50 61 51.5 59.5" stroke="#d9a484" stroke-width="1.3" fill="none" stroke-linecap="round"/>)");
    add(mood.mouth);
    // The sign is drawn last, over everything else.
    add(mood.extra);
    add("</svg>");
    return svg;
}

} // namespace miraku
