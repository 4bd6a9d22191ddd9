/// What a camera says: cutting its byte stream into telegrams, and reading one. No sockets and no locks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/packages/vision/vision.h"

namespace tesmar {

/// What ends a telegram, in both directions; may be empty.
std::string_view terminator_of(const VisionPara& camera);

/// Collects bytes until the terminator or a zero byte comes, however the network has cut or joined them.
///
/// A telegram is also complete at `kLongest` characters, less a number that this would cut in two. With a terminator
/// its remainder is dropped, since those numbers would read as a telegram of their own.
class TelegramSplitter {
 public:
  static constexpr std::size_t kLongest = 2048;

  /// The telegram that this byte completes, without its end.
  std::optional<std::string> take(char byte, std::string_view terminator);

 private:
  std::optional<std::string> finish();
  std::string cut_overlong(bool drop_remainder);

  std::string text_;
  bool dropping_ = false;
};

/// In the camera's own units, and degrees.
struct SeenObject {
  double x = 0;
  double y = 0;
  double angle = 0;

  bool operator==(const SeenObject&) const = default;
};

struct Telegram {
  std::optional<int> result;
  std::vector<SeenObject> objects;

  bool operator==(const Telegram&) const = default;
};

/// As much as can be read before the first thing that does not fit the camera's grammar:
///
///   [result,]count,x,y,angle,x,y,angle...                  with the configured separator
///   n#n@n&0002,result&n,x,y,z,angle&n,x,y,z,angle...;n#    from a Gram camera
Telegram parse_telegram(std::string_view text, const VisionPara& camera);

}  // namespace tesmar
