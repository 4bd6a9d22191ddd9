/// Named strings and texts that the pendant keeps on the controller, in `tpu.yml`; the controller never reads into
/// them.
///
/// Any thread but the real-time ones: one mutex guards the store and is held while the file is written. An unknown key
/// reads as empty. A setter refuses an empty or overlong key or value, a new key in a full store, and a failed save.
#pragma once

#include <string>
#include <string_view>

namespace tesmar {

void load_pendant_store(std::string_view path);
/// Whether a store at `path` would be read whole by the start, putting nothing of it in force.
bool pendant_store_reads_whole(std::string_view path);

/// At most 1024, of up to 256 bytes each.
std::string main_get_tpu_string(std::string_view key);
bool main_set_tpu_string(std::string_view key, std::string_view value);

/// At most 256, of up to 4096 bytes each.
std::string main_get_tpu_text(std::string_view key);
bool main_set_tpu_text(std::string_view key, std::string_view text);

}  // namespace tesmar
