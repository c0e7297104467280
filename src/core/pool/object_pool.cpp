#include "core/pool/object_pool.h"

#include "platform/log.h"

namespace palvoro {
namespace {

constexpr char kNoSuchPool[] = "[ObjecyPool]There's no matched pool list.";

}  // namespace

void PooledObject::Initialize(Node& parent) {
  while (PoolListCount() < poolCount) poolList.push_back(CreateItem(parent));
}

Node& PooledObject::CreateItem(Node& parent) const {
  Node& item = parent.Instantiate(poolItemName, itemTemplate);
  item.SetActive(false);
  return item;
}

Node& PooledObject::PopFromPool(Node& parent) {
  // An item that was pushed under another parent may have gone with it.
  std::erase_if(poolList, [](const Node* item) { return !item || item->IsDestroyed(); });
  if (poolList.empty()) return CreateItem(parent);
  Node& item = *poolList.front();
  poolList.pop_front();
  item.SetParentKeepingLocal(parent);
  return item;
}

void PooledObject::PushToPool(Node& item, Node& parent) {
  item.SetActive(false);
  item.SetParentKeepingLocal(parent);
  poolList.push_back(item);
}

void ObjectPool::InitObjectPool() {
  for (PooledObject& pool : objectPool) pool.Initialize(*this);
}

Node* ObjectPool::PopFromPool(const std::string& itemName, Node& parent) {
  PooledObject* pool = Find(itemName);
  if (!pool) {
    LogWarning(kNoSuchPool);
    return nullptr;
  }
  // Made here rather than under `parent`, which may be hidden, so that its creation callbacks have run.
  if (pool->poolList.empty()) pool->poolList.push_back(pool->CreateItem(*this));
  return &pool->PopFromPool(parent);
}

bool ObjectPool::PushToPool(const std::string& itemName, Node& item, Node* parent) {
  PooledObject* pool = Find(itemName);
  if (pool)
    pool->PushToPool(item, parent ? *parent : GetNode());
  else
    LogWarning(kNoSuchPool);
  return pool != nullptr;
}

void ObjectPool::PushingWhileDestroy(const std::string& itemName) {
  // The play screen also asks when it goes with the whole scene.
  if (objectPool.empty() || GetNode().IsDestroyed()) return;
  PooledObject* pool = Find(itemName);
  (pool ? *pool : objectPool.front()).Initialize(*this);
}

void ObjectPool::AddToPool(const std::string& itemName, Builder itemTemplate) {
  if (Find(itemName)) return LogDebug("[ObjectPool]Pool Already Had a this Item : " + itemName);
  objectPool.push_back({itemName, std::move(itemTemplate)});
}

PooledObject* ObjectPool::Find(const std::string& itemName) {
  const auto found = std::ranges::find(objectPool, itemName, &PooledObject::poolItemName);
  return found == objectPool.end() ? nullptr : &*found;
}

}  // namespace palvoro
