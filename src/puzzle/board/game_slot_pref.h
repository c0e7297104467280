// One letter tile. It knows its letter, its cell and whether it is selected or hinted, and shows that; what
// it means for the game is up to the board that it stands on. Its object sits at the middle of its upper
// edge.
#pragma once

#include <string>
#include <vector>

#include "core/effects/anim_states.h"
#include "engine/scene/node.h"
#include "puzzle/generator/board_data.h"

namespace palvoro {

class Animator;
class Label;
class Sprite;

enum class E_SlotSelect { none, selected, hint };

class GameSlotPref : public Component {
 public:
  Handle<Node> gameSlotObj;      // all that is seen, around the tile's centre
  Handle<Node> slotObjForTween;  // the part of it that shakes and twists
  Handle<Sprite> slot_FrontObj;
  Handle<Sprite> slot_ClickObj;  // covers the face while the tile is selected
  Handle<Label> wordLabel;
  Handle<Label> clickLabel;  // the letter on that cover
  Handle<Node> hintParticleObj;
  Handle<Animator> animator;

  int Idx = 0;  // its place in LogicManager::SlotList
  int xPos = -1;
  int CallCount = -1;
  E_SlotSelect SlotSelectState = E_SlotSelect::none;
  bool animationPlaying = false;  // it looks selected
  bool cantDragOver = false;
  bool isHintShow = false;  // it belongs to a word that can be formed now
  bool isHintOpen = false;  // it has the hint colour
  bool IsHintDisplayed = false;

  // Only the UFO and the last-word alarm look at these.
  std::vector<std::string> SlotWordList;
  bool IsBonusGold = false;
  int BonusGoldAmount = 0;
  bool Opened() const { return m_opened; }
  void SetOpened(bool opened);

  char32_t word() const { return m_word; }
  // The letter in upper case.
  const std::string& Word() const;
  // Also shows the tile.
  void SetWord(char32_t letter);

  int yPos() const { return m_row; }
  // A higher tile draws over a lower one.
  void SetYPos(int row);
  BoardPosition Cell() const { return {xPos, m_row}; }
  void SetTileDebug(const BoardChar& cell);
  void SetTileDepth(int depth);

  bool isActive() const { return gameSlotObj->ActiveInHierarchy(); }
  // Its word has been found.
  bool IsBlank() const { return m_isBlank; }
  bool IsUsable() const { return isActive() && !m_isBlank; }
  // Off, the tile is blank and takes no touches.
  void SlotObjectOnOff(bool on);
  // Hides or shows it without making it blank.
  void gameSlotAcitve(bool on) { gameSlotObj->SetActive(on); }
  void SetTileActive();
  void Remove() { SetActive(false); }

  void SetBaseTileBG();
  void SetHintTileBG();
  // With the dragged picture of the theme that this face belongs to.
  void SetTileBG(const std::string& spriteName);
  void UpdateUIBySelect();
  // Adds the letter to the word being dragged, or takes the last one off it.
  void UpdateAnswer(bool input) const;

  void StartSlotPrefAnim(E_Anim anim);
  // Holds the stage's result back for that long.
  void StartSlotPrefAnimWithWait(E_Anim anim, float time);
  void ShowHint(bool animate);
  void HideHint() { IsHintDisplayed = false; }
  // Lights up after the delay, if it belongs to a formable word and is not lit yet. Tells whether it will.
  bool EnableHintOpen(float delay);
  void CallBackAnim();
  // Puts the face of every tile on the board back on the lowest depth.
  static void StopSlotTweenAnim();

  // `finished` runs exactly once: at the end, or when another move takes over.
  void Move(Vec2 from, Vec2 to, Callback finished, bool moveOnlyX);
  void Shake(bool isHorizontal);
  void Twist();

  // For a board that is dragged through its tiles' colliders.
  void OnDragStart_SlotPref();
  void OnDragOver_SlotPref();
  void OnDragEnd_SlotPref();

 private:
  Routine OpenHint(float delay);

  char32_t m_word = 0;
  int m_row = -1;
  bool m_isBlank = false;
  bool m_opened = false;
};

using TileList = std::vector<Handle<GameSlotPref>>;

// Scales the tile's particles by LogicManager::gameSlotSize.
class GameSlotPref_ParticleScale : public Component {
 public:
  void OnStart() override;
};

void BuildGameSlotPref(Node& root);

}  // namespace palvoro
