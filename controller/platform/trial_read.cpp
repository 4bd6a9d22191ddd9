#include "controller/platform/trial_read.h"

namespace tesmar::platform {
namespace {

struct Trial {
  bool running = false;
  bool refused = false;
};

thread_local Trial t_trial;

}  // namespace

TrialRead::TrialRead() { t_trial = {.running = true, .refused = false}; }

TrialRead::~TrialRead() { t_trial = {}; }

bool TrialRead::refused() const { return t_trial.refused; }

bool on_trial() { return t_trial.running; }

void note_trial_refusal() {
  if (t_trial.running) t_trial.refused = true;
}

}  // namespace tesmar::platform
