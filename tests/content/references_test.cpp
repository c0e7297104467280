// Whatever a table or the code names must exist: captions, pictures, colours, skeletons and sounds.
#include <regex>

#include "content/content_fixture.h"
#include "core/sound/sound_ids.h"
#include "core/tables/caption_table.h"
#include "core/tables/daily_puzzle_tables.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/progress_tables.h"
#include "core/tables/shop_table.h"
#include "core/tables/skin_table.h"
#include "core/tables/sound_table.h"
#include "core/tables/stage_tables.h"
#include "core/tables/theme_table.h"
#include "engine/anim/skeleton_data.h"

namespace palvoro {
namespace {

using Names = std::initializer_list<std::string>;

// A cell may say that it names nothing in two ways, empty or "0", so neither is looked up as the
// name of a caption or picture.
bool IsSet(const std::string& name) { return !name.empty() && name != "0"; }

// Caption answers "" for an id it cannot serve, so a row whose text is empty fails just like a
// missing one. EXPECT rather than ASSERT lets one run report each bad id.
void ExpectCaptions(Names ids) {
  for (const auto& id : ids) EXPECT_NE(Caption(id), "") << "no caption \"" << id << '"';
}

void ExpectPictures(Names names) {
  for (const auto& name : names) EXPECT_TRUE(FindPicture(name)) << "no picture \"" << name << '"';
}

// The tables keep colours without the leading '#' that the parser is given here.
void ExpectColours(Names colours) {
  for (const auto& colour : colours)
    EXPECT_TRUE(Color::Parse("#" + colour)) << "no colour: \"" << colour << '"';
}

// For optional columns. Each name that is set goes to the check as a list of its own, so {"", "0",
// "a"} leads to a single call with {"a"}.
void WhereSet(void (*expect)(Names), Names names) {
  for (const auto& name : names)
    if (IsSet(name)) expect({name});
}

// Collects the first capture group of each match, so a pattern passed in needs one. The
// default-made iterator marks the end, and the set drops repeats.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
    found.insert(match->str(1));
  return found;
}

TEST_F(ContentTest, TheJourneysCaptionsAndPicturesExist) {
  for (const std::string puzzle : kPuzzles) {
    ForEachRow<CategoryRow>("DT_KX_StageList", "category_" + puzzle,
                            [](const auto& row) { WhereSet(ExpectCaptions, {row.caption_category}); });
    ForEachRow<GroupRow>("DT_KX_StageList", "group_" + puzzle, [](const auto& row) {
      ExpectCaptions({row.caption_group});
      ExpectPictures({row.group_icon});
      WhereSet(ExpectPictures, {row.bg});
      WhereSet(ExpectColours, {row.textcolor, row.tilecolor, row.subtextcolor, row.tilebgcolor});
    });
    // A stage's hint is optional in this sheet but required in DT_KX_Storymode below. The
    // chapter's caption is needed only on the first stage of a group.
    ForEachRow<StageRow>("DT_KX_StageList", "stageinfo_" + puzzle, [](const auto& row) {
      ExpectCaptions({row.question});
      WhereSet(ExpectCaptions, {row.result_hint});
      if (row.sub_order_idx == 1) ExpectCaptions({row.chapter_caption});
    });
    ForEachRow<StageRow>("DT_KX_Storymode", "stageinfo_" + puzzle,
                         [](const auto& row) { ExpectCaptions({row.result_hint}); });
  }
  // This sheet is not split by puzzle, so it is read once, outside the loop.
  ForEachRow<PhotoRow>("DT_KX_Photostory", "reward", [](const auto& row) {
    ExpectCaptions({row.caption_idx});
    ExpectPictures({row.img_name});
  });
}

TEST_F(ContentTest, TheOtherTablesCaptionsAndPicturesExist) {
  // Generic, because the three row types it serves are different structs that have a caption_id
  // each.
  const auto hasCaption = [](const auto& row) { ExpectCaptions({row.caption_id}); };
  ForEachRow<GuideRow>("DT_KX_Guide", "guide", hasCaption);
  ForEachRow<QuestStepRow>("DT_KX_Quest", "Achievement", hasCaption);
  ForEachRow<DailyQuestRow>("DT_KX_Quest", "dailyquest", hasCaption);
  ForEachRow<LevelRow>("DT_KX_Level", "level", [](const auto& row) { ExpectCaptions({row.tier_name}); });
  ForEachRow<PushRow>("DT_KX_Push", "push", [](const auto& row) {
    ExpectCaptions({row.caption_name, row.caption_desc});
  });
  ForEachRow<MilestoneRow>("DT_KX_DailyPuzzle", "reward_list",
                           [](const auto& row) { ExpectPictures({row.reward_pic}); });
  ForEachRow<ProductRow>("DT_KX_Shop", "shopiapitem", [](const auto& row) {
    ExpectCaptions({row.name_cap});
    ExpectPictures({row.product_img});
    ExpectColours({row.bg_color});
    WhereSet(ExpectCaptions, {row.desc_cap});
    WhereSet(ExpectPictures, {row.product_bg_img, row.additional_img, row.frame});
  });
  ForEachRow<ThemeRow>("DT_KX_Themes", "reward", [](const auto& row) {
    ExpectCaptions({row.caption_themes});
    // A theme's picture needs a companion: for "x" both "x" and "x_blur" must exist. The two tile
    // colours and item_color are names of pictures despite the word, so they belong here and not
    // among the colours below.
    ExpectPictures({row.img_name, row.img_name + "_blur", row.thum_name, row.tile_color, row.tile_drag_color,
                    row.item_color});
    ExpectColours({row.answer_color, row.s_answer_color, row.drag_color, row.icon_color, row.bg_color,
                   row.slot_color, row.popup_color});
  });
}

TEST_F(ContentTest, EverySkinCanBeShown) {
  std::set<std::string> sounds;
  for (const SoundRow* row : DT_KX_Sound::GetAllSoundData()) sounds.insert(row->soundIdx);
  const std::vector<std::string> moods = {"idle", "bad", "good1", "good2", "good3", "wink"};
  const std::vector<std::string> petMoods = {"idle1", "idle2", "idle3", "alarm"};
  // One word serves as the name of the skeleton and of the sheet in DT_KX_Skin, so the two must be
  // renamed together.
  for (const std::string wearer : {"devoz", "zuzuvu", "pet"}) {
    const auto skeleton = SkeletonData::Load(wearer);
    // The lines below look inside the skeleton, so the test has to stop here if it did not load.
    ASSERT_TRUE(skeleton) << wearer;
    int soundEvents = 0;
    for (const auto& mood : wearer == "pet" ? petMoods : moods) {
      const auto animation = skeleton->animations.find(mood);
      if (animation == skeleton->animations.end()) {
        ADD_FAILURE() << "skeletons/" << wearer << ".json has no animation " << mood;
        // Goes on to the next mood, since there are no events to read in an animation that was not
        // found.
        continue;
      }
      // The sound is named by what follows "sound_".
      for (const auto& event : animation->second.events)
        if (event.value.starts_with("sound_")) {
          ++soundEvents;
          // Six is the length of "sound_", so an event "sound_hello" needs a sound row "hello".
          EXPECT_TRUE(sounds.contains(event.value.substr(6)))
              << wearer << ", " << mood << ": " << event.value;
        }
    }
    // Without this count the sound check would pass unnoticed if no event began with "sound_" any
    // more.
    EXPECT_GT(soundEvents, 0) << wearer << " makes no sound";
    ForEachRow<SkinRow>("DT_KX_Skin", wearer, [&](const auto& row) {
      EXPECT_TRUE(skeleton->skins.contains(row.skin_name)) << "no skin " << row.skin_name;
      ExpectCaptions({row.caption_id});
      ExpectPictures({row.thumb_name, row.char_thumbnail, row.quest_img});
      // The last picture depends on the wearer: pets are checked for popup_thumb, the two
      // travellers for flag_name.
      ExpectPictures({wearer == "pet" ? row.popup_thumb : row.flag_name});
    });
  }
}

TEST_F(ContentTest, EverySoundHasARowAndAFile) {
  std::set<std::string> ids;
  ForEachRow<SoundRow>("DT_KX_Sound", "sound", [&](const auto& row) {
    // insert reports false for an id that is already there, which exposes duplicates. It also
    // fills the set that the second half of the test searches, so this pass must come first.
    EXPECT_TRUE(ids.insert(row.soundIdx).second) << "listed twice";
    // Only the category "BGM" has its own folder; any other value leads to "SE". A BGM row with
    // the filename "x" needs Sound/BGM/x.ogg.
    const auto file =
        device.paths.assets / "Sound" / (row.category == "BGM" ? "BGM" : "SE") / (row.filename + ".ogg");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  });

  std::vector<std::string> wanted = {"chapter_01"};
  // The enumerators' names double as row ids, so adding or renaming one calls for the same change
  // in the table. Music's None stands for no row and is left out below.
  for (auto sound : EnumValues<E_SESound>()) wanted.push_back(EnumName(sound));
  for (auto sound : EnumValues<E_TileSound>()) wanted.push_back(EnumName(sound));
  for (auto music : EnumValues<E_BGMSound>())
    if (music != E_BGMSound::None) wanted.push_back(EnumName(music));
  for (const auto& id : wanted) EXPECT_TRUE(ids.contains(id)) << "DT_KX_Sound.sound has no row " << id;
}

TEST_F(ContentTest, CaptionsThatTheCodeNamesExist) {
  // The first alternative takes a literal that is the whole first argument of Caption( and so
  // skips Caption("a" + x), where no comma or bracket follows the quote. The second takes literals
  // such as "caption12" or "caption_tutorial3" anywhere. Both look ahead without consuming the
  // literal, so one capture group serves both. The delimiter "re" is needed because the pattern
  // itself contains )".
  const std::regex named(R"re((?:Caption\((?="[^"]+"[,)])|(?="caption(?:_tutorial)?\d))"([^"]+)")re");
  for (const auto& source : std::filesystem::recursive_directory_iterator(ProjectFolder() / "src")) {
    if (source.path().extension() != ".cpp") continue;
    SCOPED_TRACE(source.path());
    // Searching for "aption" finds both spellings of the first letter and spares the other lines
    // the slower regex. Matching goes line by line, so a Caption( call and its literal must share
    // a line for the first alternative to see them.
    for (const auto& line : Split(platform::ReadFile(source).value(), '\n'))
      if (line.find("aption") != line.npos)
        for (const auto& id : Matches(line, named)) ExpectCaptions({id});
  }
}

}  // namespace
}  // namespace palvoro
