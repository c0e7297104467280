// Saves damaged at random, in their JSON or in their stored bytes, now and then with a switch of the wrong
// type beside them. Whatever the damage, the game loads, plays a little and saves again without crashing; a
// text that could not be read in full is kept under a backup key; and what the game then saves reads back
// whole.
//
// PALVORO_SOAK_SEED is the first round's seed and PALVORO_SOAK_MUTATIONS the number of rounds.
#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>

#include "player/player_fixture.h"

namespace palvoro {
namespace {

using Json = nlohmann::ordered_json;

int Knob(const char* name, int shortForm) {
  const char* value = std::getenv(fmt::format("PALVORO_SOAK_{}", name).c_str());
  return value ? std::stoi(value) : shortForm;
}

class MutatedSaves : public PlayerFixture {
 protected:
  // A player with something of everything in the record.
  void PlayABit() {
    StartIn(E_PuzzleLanguage::English);
    Player().AgreeTos();
    for (int stage = 1; stage < 12; ++stage) {
      Player().SetClearStageList(stage);
      Player().AddBrilliancePoint(40 * stage, stage);
      Player().SetStarCount(stage % 4, stage);
    }
    Player().SetLastStage(12);
    Player().setStage(12);
    Player().AddCorrectAnswer(12, "HOUSE");
    Player().AddBonusWord(12, "SEA");
    Player().SetStageHintDataSave(12, 1.5f, -2);
    Player().GetCoinWordIdx(12);
    Player().AddItemType(E_ItemType::Gold, 900, false, false);
    Player().SetReceivedShareGift(3, true);
    Player().SetAlreadyPurchasedItem(1, 101);
    Player().SetCurDailyPuzzleStageList({{.CurStage = -1, .Word = "RIVER"}});
    Player().DailyDataReset();
    Player().OpenLimitedItem(1);
    Player().SetCurStoryStage(1, 3, true);
    Player().OnApplicationQuit();
  }

  // A day of the game's own calls on whatever was loaded.
  void PlayOn() {
    Pass(26 * 3600);
    Player().DailyDataReset();
    Player().CheckQuestDataAllSet();
    Player().CheckGetSkinByStar();
    Player().CheckPetRewardResetTime();
    Player().CheckSetStoryStage();
    Player().TryRefreshStoryRemainTime();
    for (const E_SkinState kind : {E_SkinState::CharOne, E_SkinState::CharTwo, E_SkinState::Pet}) {
      Player().GetSelectedSkin(kind);
      Player().GetSelectedSpineName(kind);
    }
    const int stage = Player().CurrentStage();
    Player().GetCoinWordIdx(stage);
    Player().GetStageHintDataPos(stage);
    Player().GetCorrectAnswerList(stage);
    Player().AddCorrectAnswer(stage, "WORD");
    Player().GetDailyStar();
    Player().BPLevel();
    Player().CurLvBpPoint();
    Player().RemainBoneTime();
    Player().GetClearDailyStageCount();
    Player().CurDailyPuzzlePlayingDay();
    Player().IsOpenLimitedProduct();
    Player().AddItemType(E_ItemType::Gold, 5, false, true);
    Player().SpendItemType(E_ItemType::Gold, 3);
    Player().LoadOtherPuzzleLanguageData(E_PuzzleLanguage::French);
    Player().LoadOtherPuzzleLanguageData(E_PuzzleLanguage::English);
    Player().OnApplicationQuit();
  }

  int BackupsOf(const std::string& key) {
    int count = 0;
    while (Store().Has(BackupKey(key, count + 1))) ++count;
    return count;
  }

  std::mt19937 random;
  int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }

  Json SomeValue() {
    switch (Roll(12)) {
      case 0: return nullptr;
      case 1: return Json::array();
      case 2: return Json::object();
      case 3: return "x";
      case 4: return -1;
      case 5: return 2147483648LL;
      case 6: return -2147483649LL;
      case 7: return 1.5;
      case 8: return true;
      case 9: return "2026-13-45T99:00:00";
      case 10: return Json::array({1, "a", nullptr});
      default: return Roll(100000) - 50000;
    }
  }

  // Changes, removes or adds one value somewhere in the tree.
  void MutateJson(Json& root) {
    Json* node = &root;
    for (int depth = 0; depth < 8 && (node->is_object() || node->is_array()) && !node->empty(); ++depth) {
      const size_t pick = Roll(static_cast<int>(node->size()));
      Json& child = node->is_object() ? std::next(node->begin(), pick).value() : (*node)[pick];
      if (Roll(4) == 0 || !(child.is_object() || child.is_array()) || child.empty()) {
        switch (Roll(3)) {
          case 0: child = SomeValue(); break;
          case 1:
            if (node->is_object())
              node->erase(std::next(node->begin(), pick).key());
            else
              node->erase(pick);
            break;
          default:
            if (node->is_object())
              (*node)[fmt::format("extra{}", Roll(9))] = SomeValue();
            else
              node->push_back(child);
        }
        return;
      }
      node = &child;
    }
    *node = SomeValue();
  }

  std::string MutateBytes(std::string text) {
    if (text.empty()) return "?";
    const size_t at = Roll(static_cast<int>(text.size()));
    switch (Roll(5)) {
      case 0: text[at] ^= static_cast<char>(1 << Roll(8)); break;
      case 1: text.resize(at); break;
      case 2: text.erase(at, 1 + Roll(40)); break;
      case 3: text.insert(at, text.substr(Roll(static_cast<int>(text.size())), 1 + Roll(40))); break;
      default: text.insert(at, 1, static_cast<char>(Roll(256)));
    }
    return text;
  }

  // A switch stored as a number becomes a text, and the other way round.
  void RetypeASetting() {
    static constexpr const char* kSettings[] = {"CurrentUserID", "Language", "BGM_Status", "SE_Status",
                                                "VOICE_Status"};
    const char* setting = kSettings[Roll(std::size(kSettings))];
    if (Store().GetInt(setting))
      Store().SetString(setting, Roll(2) ? "x" : "");
    else
      Store().SetInt(setting, Roll(2) ? -1 : 2147483647);
  }

  // The stored text with damage of one kind or another; the game reads plain JSON too.
  std::string Mutate(const std::string& stored) {
    const std::string json = DecodeSaveText(stored);
    if (Roll(2) == 0) return MutateBytes(Roll(3) == 0 ? json : stored);
    Json tree = Json::parse(json);
    for (int times = 1 + Roll(4); times > 0; --times) MutateJson(tree);
    return Roll(3) == 0 ? tree.dump() : EncodeSaveText(tree.dump());
  }
};

TEST_F(MutatedSaves, NeverCrashAndAreKeptAndWhatFollowsReadsWhole) {
  PlayABit();
  const std::pair<std::string, std::string> sound[] = {
      {kProgressKey, Store().GetString(kProgressKey).value()},
      {kSharedKey, Store().GetString(kSharedKey).value()}};
  const int first = Knob("SEED", 1), rounds = Knob("MUTATIONS", 40);
  for (int seed = first; seed < first + rounds; ++seed) {
    // A crash shows the seed of its round last.
    fmt::print("Seed {}\n", seed);
    std::fflush(stdout);
    SCOPED_TRACE(fmt::format("seed {}", seed));
    random.seed(seed);
    engine.reset();
    device.preferences = std::make_unique<Disk>();
    engine.emplace(device, 1);
    for (const auto& [key, text] : sound) Store().SetString(key, text);
    const auto& [key, text] = sound[Roll(2)];
    const std::string damaged = Mutate(text);
    Store().SetString(key, damaged);
    if (Roll(3) == 0) RetypeASetting();

    Start();
    PlayOn();
    const bool readable = key == kProgressKey ? ParseContainer(DecodeSaveText(damaged)).intact
                                              : ParseSharedData(DecodeSaveText(damaged)).intact;
    if (!readable && !damaged.empty()) {  // an empty text has nothing to keep
      ASSERT_GE(BackupsOf(key), 1) << damaged;
      EXPECT_EQ(Store().GetString(BackupKey(key, 1)), damaged);
    }
    const int backups = BackupsOf(kProgressKey) + BackupsOf(kSharedKey);
    EXPECT_TRUE(ParseContainer(StoredJson(kProgressKey)).intact);
    EXPECT_TRUE(ParseSharedData(StoredJson(kSharedKey)).intact);
    Start();
    EXPECT_EQ(BackupsOf(kProgressKey) + BackupsOf(kSharedKey), backups)
        << "the game's own save was unreadable";
  }
}

}  // namespace
}  // namespace palvoro
