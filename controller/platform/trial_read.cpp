#include "controller/platform/trial_read.h"

#include "controller/platform/paths.h"

namespace tesmar::platform {
namespace {

struct Trial {
  bool running = false;
  bool refused = false;
  bool ended = false;
  std::string_view path;  ///< Where the bytes of the file tried stand.
  std::string_view name;  ///< What it is put in place as.
};

thread_local Trial t_trial;
thread_local int t_whole_reads = 0;

/// Whether `path` names the file tried, by its spelling or by where it leads.
bool is_tried(std::string_view path) {
  return path == t_trial.path || resolved_path(path) == resolved_path(t_trial.path);
}

}  // namespace

TrialRead::TrialRead(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {
  t_trial = {.running = true, .path = path_, .name = name_.empty() ? path_ : name_};
}

TrialRead::~TrialRead() { t_trial = {}; }

bool TrialRead::refused() const { return t_trial.refused; }

bool TrialRead::ended() const { return t_trial.ended; }

bool on_trial() { return t_trial.running; }

void note_trial_refusal(std::string_view path) {
  if (t_trial.running && is_tried(path)) t_trial.refused = true;
}

void note_trial_ended() {
  if (t_trial.running) t_trial.ended = true;
}

std::string_view named_in_messages(std::string_view path) {
  // Looked at by every message of the thread, the real-time cycles' too: only the spelling, which asks nothing of the
  // system, and a name of a cycle is never tried.
  return t_trial.running && path == t_trial.path ? t_trial.name : path;
}

WholeReads::WholeReads() { ++t_whole_reads; }

WholeReads::~WholeReads() { --t_whole_reads; }

bool reads_whole() { return t_whole_reads > 0; }

}  // namespace tesmar::platform
