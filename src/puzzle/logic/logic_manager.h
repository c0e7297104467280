// The stage being played: its words, its tiles and answer slots, the verdict on a dragged word and what
// follows the last one. It lives for the whole run, so the screens also leave notes for each other here.
//
// Entering a stage: SetStage, SetStoryStage or setDailyPuzzle; then SetAllWordList and DrawGameMap; then the
// answer table lays out its rows. Each section below has a file of its own in puzzle/logic/.
#pragma once

#include <map>
#include <optional>

#include "core/coroutine_control.h"
#include "core/tables/stage_tables.h"
#include "core/time/date_time.h"
#include "engine/anim/ease.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "puzzle/board/game_slot_pref.h"
#include "puzzle/rules/word_search.h"
#include "puzzle/stage/stage.h"
#include "puzzle/wheel/wheel_state.h"

namespace palvoro {

class KXAnswerSlotGrid;
class KXAnswerSlotPref;
class KXGameTableGroup;
class QFStartingPoint;

using AnswerSlots = std::vector<Handle<KXAnswerSlotPref>>;

enum class Verdict { Wrong, NewAnswer, NewBonus, AnswerAgain, BonusAgain };

class LogicManager : public CoroutineControl, public Singleton<LogicManager> {
 public:
  enum class MainGameOpenType { Invaild, Lobby, StageList };
  enum class LobbyOpenType { Invalid, MainGame, Calendar, StageList, Skin, GameResult, Popup };

  void OnCreate() override { BecomeInstance(); }
  void Init();

  // ---- Which stage is played

  bool StoryMode = true;
  std::vector<Stage> CurrentStageWordList;
  std::vector<std::string> AllAnswerList;  // as written; shortest first once the answer rows are laid out
  const StageRow* CurrentStageInfoData = nullptr;
  const GroupRow* CurrentGroupData = nullptr;  // none in the story
  int oldStage = 0;                            // the stage that dictionary look-ups name

  // The key of the stage's records in the save: -1 for a daily puzzle, the normal stage's number in the
  // story.
  int CurStage() const;
  void SetStage(int stage);
  void SetStoryStage(int stage);
  void SetAllWordList(const std::vector<Stage>& inStageList);

  // A missing or malformed file gives no rows.
  static std::vector<Stage> GetStageData(int inStageIDX);
  std::vector<Stage> GetStoryStageData() const;
  // Bonus rows count too. While StoryMode is set it is the story's stage of that number.
  int GetAnswerCount(int inStageIDX, E_PuzzleLanguage lang = E_PuzzleLanguage::None) const;

  // ---- Daily puzzles

  std::string IsDailyChooseDay;  // "20260307"
  E_DailyPuzzleDifficulty DailyChooseDifficulty{};
  std::string nowDateForDailyPuzzle;  // the day on which the puzzle was started
  int curDailyStageDay = 0;
  DateTime dailyPuzzleClearTime;

  bool DailyPuzzle() const { return m_dailyPuzzle; }
  // Day and difficulty must have been chosen.
  void setDailyPuzzle(bool setDaily);
  // Drawn once for a day and difficulty, and from then on read from the save.
  std::vector<Stage> GetStageData_DailyPuzzle() const;

  // ---- The board

  TileList SlotList;
  std::vector<Handle<KXGameTableGroup>> tableGroupList;  // in the order they drop in
  std::map<int, Handle<Node>> shadowDictList;            // by column
  BoardSize boardSize;
  Rect tileBounds;  // around the positions of the tiles as they were built
  float gameSlotSize = 1;
  bool canTouchGameSlotPref = false;
  bool shufflePlaying = false;
  std::vector<SelectableWord> selectableWords;

  static void TouchGameControl(bool on);
  // Builds the tiles of the unfound answers, still hidden, and sends SetSlotSize and SetupGrid.
  void DrawGameMap(const std::vector<Stage>& inStageList, QFStartingPoint& inStartPoint);
  // When every answer has been found, the stage starts over with all of them.
  std::vector<std::string> GetWordList(const std::vector<Stage>& inStageList, int currentStage);
  // The board between its generation and the placing of its tiles; none at other times.
  const std::optional<BoardData>& GetBoardData() const { return curBoardData; }
  // A new layout of the unfound answers, for a shuffle.
  const BoardData& UpdateBoardData();
  void BoardDataReset() { curBoardData.reset(); }
  bool isSameBoard(const TileList& tiles) const;
  bool CheckCurBoardDataIsCorrect() const;

  Node* CreateShadowPop(int col);
  Node* OpenShadowPop(int col);
  void CloseShadowPop(int col);
  // Leaves a shadow under each column that shows a tile, and under no other.
  void UpdateShadowPosition();

  // Nearest first.
  TileList GetSortedSlotListByDisPoint(const Node& basePoint) const;
  std::map<int, TileList> GetSameColSlotList() const;
  // The tiles that name the word as theirs, in the order of its letters.
  TileList GetGameSlotPrefs(const std::string& inWord) const;

  // ---- Answers

  std::vector<std::string> AnswerList;  // the letters being dragged
  TileList SelectedSlotPrefList;        // the tiles of the last judged drag, in its order
  Handle<KXAnswerSlotGrid> lastAnswerGrid;

  const std::string& Answer() const { return m_answer; }
  // Sends UpdateAnswer.
  void SetAnswer(std::string word);
  void ClearAnswer();
  // Judges Answer, records and announces the verdict, and empties Answer.
  Verdict CheckAnswer();
  // In upper case, in the order of the word list.
  std::vector<std::string> UnfoundAnswers() const;
  std::vector<std::string> GetOpenedAnswer(int findStage, bool dictionary) const;
  bool WordIsOpened(const std::string& word) const;
  void CheckIsCoinAnswer(const std::string& word) const;
  void SaveGameSlotPref();
  void ClearStageSlotList(bool isDailyPuzzle, bool allClear = false, bool isResult = false);
  static void SaveStageSlot(int stage, int idx, bool opened);

  // ---- Answer slots, by upper-case word

  // The skin that marks formable answers in daily puzzles.
  static constexpr int kDailyGuideSkin = 24;

  std::map<std::string, AnswerSlots> answerSlotListForLogic;
  std::map<std::string, AnswerSlots> wordSlotDict;  // keeps a word's first slots for good
  std::map<std::string, Handle<KXAnswerSlotGrid>> answerSlotGrids;
  std::vector<std::string> hintWordList;  // the words that can be formed now
  float answerSlotSize = 1;

  // Builds the lines of rows under `parent`. Only with `addList` do they become the stage's own slots.
  void MakeAnswerSlotList(Node& parent, Node& sizeScaler, bool allOpenForResult, bool addList);
  // Has the rows of formable words marked, if the stage or the player's skin grants that help.
  void Call_AnswerSlotGridLine() const;
  bool IsCorrectSkin() const;

  // ---- Clearing a stage

  bool WaitUntilAnimEnd = false;  // holds the result back
  bool SlotLastWordAnim = false;
  bool StopSameWordAnimForResult = false;
  bool GameQuit = false;
  std::map<int, bool> CanUfo;

  bool GameClear() const { return m_clear; }
  void ResetGameClear() { m_clear = false; }
  // Called for every letter that lands in a slot.
  void SlotAllOpened();
  void ClearCanUfoExceptCurStage();
  static void CloseSubPopup();
  // Starts the advertisement between two stages if one is due, and tells whether it was.
  static bool IsShowInterstitial(bool isStory);
  static void ShowInterstitial(const std::string& result);
  static void OpenDailyPuzzleLobby();

  // ---- The theme

  std::string stageTileColorText;      // the picture of a tile
  std::string stageTileHintColorText;  // of a hinted one
  std::string stageTileDragImgText;    // and of a dragged one
  std::string stageTileDragColorText;  // "#rrggbb"
  std::string stageTileBGColor;
  static constexpr Color TextColor = kWhite;

  void SetTheme();
  // Takes up the current theme's colours and sends ChangeUIColor.
  void SetUiColorByNewTheme(bool smooth);
  // These four keep the old theme's colour until SetUiColorByNewTheme.
  Color GetUIColorByTheme();
  Color GetBgColorByTheme();
  Color GetSlotColorByTheme();
  Color GetPopupColorByTheme();
  static Color GetDragColorByTheme();
  static Color GetAnswerColorByTheme();
  std::string TileBGColor() const { return m_dailyPuzzle ? "" : stageTileBGColor; }

  static std::string GetMonthSpriteNameByInt(int month);
  static std::string GetItemSpriteNameByType(E_ItemType inType);

  // ---- Flights of rewards

  struct GoldAnimationController {
    int goldCount_gAnim = 5;
    float duration_gAnim = 0.5f;
    float waitTimeBetweenGold_gAnim = 0.1f;
    float minScale_gAnim = 0.5f;
    Ease transformEase_gAnim = Ease::InCubic;
    Ease scaleEase_gAnim = Ease::InCubic;
  } goldAnimController;

  Handle<Node> GoldIconTransform;
  Handle<Node> BonusWordStartTrans;
  Handle<Node> BonusWordEndTrans;
  Handle<Node> BonusMagnifieParentTrans;
  Handle<Node> ToTransform;  // where the butterfly goes
  Handle<Node> butterFlyObj;
  Handle<GameSlotPref> butterFlySlot;
  TileList canSlotStayList;
  int savedButterFlySlotIDX = -1;

  // Without a parent the coins or stars go under the start object. A new flight ends the one before.
  void MovingCurveGold(Node* startObj, Node* parent, int coinCount, bool hideStartObject);
  void MovingCurveStar(Node* startObj, Node* destObj, Node* parent, int coinCount, bool hideStartObject);
  float GetMoveCurveTime(int count) const;
  void MovingBonuisMagnifier(Node* startObj, Node* endObj);
  void MovingBonusWord(const std::string& text);
  void StartMovingButterFly(GameSlotPref& fromPref);

  // ---- The letter wheel

  WheelState wheel;

  // The fewest letters that spell every word of the stage.
  std::vector<std::string> WordAnswer(int inStageIDX) const;
  static std::vector<std::string> CutWords(const std::string& word);
  void RefreshBtnWord() const;

  // ---- Notes between screens

  MainGameOpenType InGameOpenType = MainGameOpenType::Invaild;
  LobbyOpenType InLobbyOpenType = LobbyOpenType::Invalid;
  Handle<Node> mainGameObj;
  bool isReadyToChapter = false;
  bool shopAlreadyLoaded = false;
  bool petAlarmForNewClear = false;
  bool ArrowON = false;
  bool ArrowHintForGold = false;
  bool PlayingUfo = false;
  int StarPrefCount = 0;
  int curPetShopIdx = 0;

  void SetPetShopIdx(int setId) { curPetShopIdx = setId; }

  // ---- Odds and ends

  // From `min` up to but without `max`; none when every such number is excepted.
  static std::optional<int> RandomInt(int min, int max, const std::vector<int>& exceptList = {});
  // The length of the longest word, and of all of them together.
  static std::pair<int, int> GetMaxWordLength(const std::vector<std::string>& words);
  static Routine WaitTime();
  // Counts the polls of a dictionary request, and throws once there have been too many.
  void ServerResponseStop();

 private:
  const BoardData& Generate(std::vector<std::string> words, std::optional<BoardSize> oldSize,
                            bool isAnnoying);
  bool IsAnoyyingStage(size_t wordCount) const;
  void SlotMakerToUse(QFStartingPoint& inStartPoint);
  void AddTile(const BoardChar& cell, KXGameTableGroup& group);

  Verdict Record(const std::string& word);
  void Announce(const std::string& word, Verdict verdict);
  bool IsCoinWord(const std::string& word) const;

  Routine OpenResultPref(bool dailyPuzzle);
  void EndDailyPuzzle();
  Routine EndStoryStage();
  Routine EndNormalStage(int stage, bool isNewClear);
  Routine GiveMissionReward();
  void ForgetClearedStage(int stageKey, bool dailyPuzzle);

  bool m_dailyPuzzle = false;
  bool m_clear = false;
  std::string m_answer;
  std::optional<BoardData> curBoardData;
  int Tile_Forward_rate = -1;
  Handle<Node> ShadowParent;
  std::map<int, TileList> m_curStageSlotList;
  int correctAnswerCount = 1;
  int disCorrectAnswerCount = 1;
  int timeCountResonse = 0;
  Color uiColorByTheme = kBlack;
  Color bgColorByTheme = kBlack;
  Color slotColorByTheme = kBlack;
  Color popupColorByTheme = kBlack;
};

// Short for LogicManager::Instance().
inline LogicManager& Logic() { return LogicManager::Instance(); }

}  // namespace palvoro
