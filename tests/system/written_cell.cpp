// usage: written_cell FOLDER
// Starts the example cell in simulated time, has the controller write every file that it writes, and copies the cell's
// config/, local/, plc/ and prog/ folders into FOLDER.
#include <filesystem>
#include <iostream>

#include "controller/script/engine/data.h"
#include "tests/support/every_save.h"
#include "tests/support/sim_cell.h"

int main(int argc, char** argv) {
  using namespace tesmar;
  using namespace tesmar::test;
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::cerr << "usage: written_cell FOLDER\n";
    return EXIT_FAILURE;
  }
  const fs::path target = fs::absolute(argv[1]);
  SimCell cell;
  // An entry in every table of the data files, as an operator's cell has them.
  const rpc_se_point point{.robot_values = {700, 150, 900, 170, 10, 160}};
  const bool filled = se_data_set_B(1, true) && se_data_set_I(1, 1000) && se_data_set_D(1, 2.5) &&
                      se_data_set_S(1, "glue") && se_data_set_CLOCK(1, 1.5) && se_data_set_P(1, point) &&
                      se_data_set_TOOL(1, {.pose = {.z = 0.1}});
  if (!filled) std::cerr << "cannot fill the data files\n";
  for (const std::string& failed : save_every_file()) std::cerr << "cannot save " << failed << '\n';
  // The simulated drives keep their counts once they have stood still a moment.
  cell.run_for(1);
  for (const char* folder : {"config", "local", "plc", "prog"}) {
    fs::create_directories(target / folder);
    fs::copy(cell.files().path(folder), target / folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  return EXIT_SUCCESS;
}
