// The copies of the save that go to the cloud while the player is signed in and linked.
#pragma once

#include <memory>
#include <string>

namespace palvoro {

// While one of these exists, saves stay on the device. Keep one from the start of a sign-in to the end of its
// restore, or a save made meanwhile would overwrite the very copy that is being fetched.
class CloudUploadHold {
 public:
  CloudUploadHold();
  ~CloudUploadHold();
  CloudUploadHold(const CloudUploadHold&) = delete;
  CloudUploadHold& operator=(const CloudUploadHold&) = delete;

 private:
  std::shared_ptr<const int> token;
};

// Signed in, linked and not on hold.
bool CloudCopiesWanted();
// Writes one child of the signed-in user's node, without waiting. Nothing is sent without a sound user id.
void UploadCloudCopy(const std::string& child, const std::string& text);

}  // namespace palvoro
