// Ready-made, hidden instances of the board's pieces, so that building a board creates next to nothing. The
// pool belongs to the main scene. Pieces are destroyed with their board, and the pool is topped up between
// stages.
#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

// The instances of one template.
struct PooledObject {
  // Creates instances until poolCount of them are free.
  void Initialize(Node& parent);
  Node& CreateItem(Node& parent) const;
  Node& PopFromPool(Node& parent);
  void PushToPool(Node& item, Node& parent);
  int PoolListCount() const { return static_cast<int>(poolList.size()); }

  std::string poolItemName;
  Builder itemTemplate;
  int poolCount = 0;
  std::deque<Handle<Node>> poolList;  // oldest first
};

class ObjectPool : public Component, public Singleton<ObjectPool> {
 public:
  ObjectPool() { BecomeInstance(); }

  std::vector<PooledObject> objectPool;

  void InitObjectPool();
  // A hidden instance under `parent`, made on the spot if none is free. Null when no pool has that name.
  Node* PopFromPool(const std::string& itemName, Node& parent);
  // Without a parent the item goes under the pool's own object.
  bool PushToPool(const std::string& itemName, Node& item, Node* parent = nullptr);
  // Tops a pool up to its full count. A name that no pool has stands for the first.
  void PushingWhileDestroy(const std::string& itemName);
  // Adds a pool that holds nothing in advance, unless there is one of that name.
  void AddToPool(const std::string& itemName, Builder itemTemplate);

 private:
  PooledObject* Find(const std::string& itemName);
};

}  // namespace palvoro
