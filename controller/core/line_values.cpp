#include "controller/core/line_values.h"

#include <algorithm>

#include "controller/core/format.h"
#include "controller/core/main_messages.h"
#include "controller/platform/trial_read.h"

namespace tesmar {

double LineValues::real(std::string_view key, std::string_view text, double fallback, yaml::Range range) {
  const yaml::Reading<double> reading = yaml::read_real(text, fallback, range);
  if (reading.verdict) report(key, text, *reading.verdict, reading.bent_to, range);
  return reading.value;
}

std::string LineValues::place() const { return file_ + ", line " + std::to_string(line_); }

void LineValues::damage(std::string_view what) {
  if (named(false)) kMainMessages.error(MainMessage::LineDamaged, file_, line_, what);
}

bool LineValues::damage_if_control(std::string_view line, std::string_view consequence) {
  const auto found = std::ranges::find_if(line, is_control_character);
  if (found == line.end()) return false;
  damage(format_text<96>("the control character 0x%02X stands in it; %s", static_cast<unsigned char>(*found),
                         consequence));
  return true;
}

void LineValues::cut(std::string_view what, std::size_t length, std::size_t kept) {
  damage(format_text<128>("%s holds %zu bytes, more than the %zu that it keeps; it is cut", cut_text(what, 40), length,
                          kept));
}

platform::KeptFile read_line_file(std::string_view path) {
  platform::KeptFile file = platform::read_kept_file(path, platform::kLineFileBound);
  report_unreadable(path, file);
  return file;
}

void report_unreadable(std::string_view path, const platform::KeptFile& file) {
  if (file.status != platform::KeptFile::Status::Unreadable) return;
  kMainMessages.error(file.set_aside ? MainMessage::FileSetAside : MainMessage::FileUnreadable, path, file.reason);
}

bool keep_unless_whole(std::string_view path, const platform::KeptFile& file, bool whole) {
  if (whole) return true;
  const bool kept = platform::keep_bad_copy(path, file);
  // On trial nothing is kept, and the refusal of the whole file says the rest.
  if (platform::on_trial()) return true;
  if (kept) {
    kMainMessages.error(MainMessage::FileNotWhole, path);
    return true;
  }
  kMainMessages.error(MainMessage::FileNotKept, path, "some of it is not used");
  return false;
}

std::optional<std::string> text_refusal(std::string_view text, std::size_t kept, std::string_view what) {
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    return std::string(what) + " holds a line break, which would end it there";
  }
  if (text.find('\0') != std::string_view::npos) return std::string(what) + " holds a NUL, which would end it there";
  if (text.size() > kept) {
    return std::string(
        format_text<128>("%s holds %zu bytes, more than the %zu that it keeps", cut_text(what, 40), text.size(), kept));
  }
  return std::nullopt;
}

void report_set_refused(std::string_view path, std::string_view reason) {
  kMainMessages.error(MainMessage::SetRefused, path, reason);
}

void report_unread_placed(std::string_view path, const platform::KeptFile& file) {
  report_set_refused(path, file.status == platform::KeptFile::Status::Ended
                               ? "the controller was told to stop while it read it"
                               : "it cannot be read, as said above");
}

void report_damaged(std::string_view path, const platform::KeptFile& file, std::string_view what) {
  const bool kept = platform::keep_bad_copy(path, file);
  if (platform::on_trial()) return kMainMessages.error(MainMessage::FileUnreadable, path, what);
  kMainMessages.error(kept ? MainMessage::FileMalformed : MainMessage::FileNotKept, path, what);
}

void report_held(std::string_view path) { kMainMessages.error(MainMessage::FileHeld, path); }

bool LineValues::named(bool used) {
  ++reported_;
  if (!used) ++unused_;
  if (reported_ == yaml::kNamedRefusals + 1)
    kMainMessages.error(MainMessage::FaultsUnnamed, file_, yaml::kNamedRefusals);
  return reported_ <= yaml::kNamedRefusals;
}

void LineValues::report(std::string_view key, std::string_view text, yaml::Verdict verdict, std::string_view bent_to,
                        yaml::Range range) {
  if (verdict == yaml::Verdict::Bent) ++bent_;
  if (!named(verdict == yaml::Verdict::Bent)) return;
  const std::string place = this->place();
  yaml::report_refusal({place, key, text, verdict, bent_to, range});
}

}  // namespace tesmar
