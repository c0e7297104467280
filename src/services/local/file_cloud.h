// The built-in cloud: a file in the data folder, or one that several installations share. Its users are the
// local profiles.
#pragma once

#include "platform/shared_store.h"
#include "services/cloud/cloud.h"

namespace palvoro {

class FileCloud final : public Cloud {
 public:
  explicit FileCloud(std::shared_ptr<platform::SharedStore> store) : store(std::move(store)) {}

  Task<std::optional<CloudUser>> SignIn(std::string accessToken) override;
  std::optional<CloudUser> CurrentUser() const override;
  Task<std::optional<Children>> Read(Path path) override;
  Task<bool> Write(Path path, std::string text) override;

 private:
  std::shared_ptr<platform::SharedStore> store;
};

}  // namespace palvoro
