/*
 * Holds the spelling scenes in English and Korean, in playing order, and hands out the table for
 * the chosen language. The position in the table is the scene number that the prologue counts.
 */
#include "lobby/prologue/spelling_script.h"

namespace palvoro {
namespace {

// clang-format off
constexpr SpellingScene kEnglishScript[] = {
    {E_Direction::Down, true, "caption211", "caption_tutorial013",
     "DEVOZ", {"Hello,", "I'm", "Are you traveling alone here?"}, {-133, 58}, 250, {-138, 78}},
    {E_Direction::Up, false, "caption212", "caption_tutorial014",
     "ZUZUVU", {"Hello,", "I'm", "Times Square, isn't it beautiful?"}, {-105, 58}, 300, {-138, 78}},
    {E_Direction::Right, true, "caption213", "caption_tutorial015",
     "LUMA", {"It's beautiful...and I can't", "think of another", "to describe it better."},
     {42, 58}, 198, {63, 80}, "prologue_luma"},
    {E_Direction::Left, false, "caption214", "caption_tutorial016",
     "VESK", {"As you go on your", "you will discover", "the greater beauty of the world."},
     {62, 102}, 192, {85, 122}, "prologue_vesk"}};

// The wide blanks keep room for the missing word, so they belong together with wordPosition,
// wordWidth and slotsPosition. No glossId is given, which hides the gloss label.
constexpr SpellingScene kKoreanScript[] = {
    {E_Direction::Down, true, "caption211", "caption_tutorial013",
     "배낭여행", {"안녕! 나는 데보즈라고 해요.", "혼자　　　　　　　중", "이신가요?"}, {-160, 58}, 200, {-138, 78}},
    {E_Direction::Up, false, "caption212", "caption_tutorial014",
     "타임스퀘어", {"안녕! 나는 주주부라고 해요.", "　　　　　　　　,", "너무 예쁘지 않아요?"}, {-208, 58}, 250, {-209, 78}},
    {E_Direction::Right, true, "caption213", "caption_tutorial015",
     "낭만적인", {"예쁘죠... 이 아름다움을", "표현할 수 있는 다른 ", "단어가 떠오르지 않네요."}, {42, 58}, 198, {63, 80}},
    {E_Direction::Left, false, "caption214", "caption_tutorial016",
     "아름다움", {"여행을 계속해 나가면서, 당신은", "세상의 더 큰 　　　　　  　을", "발견하게 될 거에요."},
     {-58, 60}, 192, {-35, 80}}};
// clang-format on

}  // namespace

// The span points at static data and stays valid. Both tables need the same length, or the
// conditional would yield a bare pointer that cannot become a span.
std::span<const SpellingScene> SpellingScript(bool korean) { return korean ? kKoreanScript : kEnglishScript; }

}  // namespace palvoro
