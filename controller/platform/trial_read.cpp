#include "controller/platform/trial_read.h"

namespace tesmar::platform {
namespace {

struct Trial {
  bool running = false;
  bool refused = false;
  bool ended = false;
};

thread_local Trial t_trial;
thread_local int t_whole_reads = 0;

}  // namespace

TrialRead::TrialRead() { t_trial = {.running = true}; }

TrialRead::~TrialRead() { t_trial = {}; }

bool TrialRead::refused() const { return t_trial.refused; }

bool TrialRead::ended() const { return t_trial.ended; }

bool on_trial() { return t_trial.running; }

void note_trial_refusal() {
  if (t_trial.running) t_trial.refused = true;
}

void note_trial_ended() {
  if (t_trial.running) t_trial.ended = true;
}

WholeReads::WholeReads() { ++t_whole_reads; }

WholeReads::~WholeReads() { --t_whole_reads; }

bool reads_whole() { return t_whole_reads > 0; }

}  // namespace tesmar::platform
