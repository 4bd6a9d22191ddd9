"""scripts/check-layers on copies of the sources: the tree as it is, and with one include that breaks a layer."""
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

TREE = Path(__file__).resolve().parents[2]


def other_than_sources(folder, names):
    return [name for name in names if Path(name).suffix not in (".cpp", ".h") and not (Path(folder) / name).is_dir()]


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.copy_the_tree()

    def copy_the_tree(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.copy = Path(scratch.name)
        for top in ("controller", "pendant", "rpc"):
            shutil.copytree(TREE / top, self.copy / top, ignore=other_than_sources)
        (self.copy / "scripts").mkdir()
        shutil.copy2(TREE / "scripts" / "check-layers", self.copy / "scripts")

    def check(self):
        run = subprocess.run([self.copy / "scripts" / "check-layers"], capture_output=True, text=True, check=False)
        return run.returncode, run.stdout.splitlines()

    def test_the_tree_keeps_its_layers(self):
        self.assertEqual(self.check(), (0, []))

    def test_an_include_from_its_own_row_or_one_above_is_named(self):
        rows = [
            # The two cycles inside folders, each put back at the include that closed it.
            ("controller/devices/ethercat/ecat_latch.cpp", "controller/devices/plc/plc.h"),
            ("controller/motion/profile/point_limits.h", "controller/motion/planner/move_error.h"),
            # Sub-folders of one row, and the top rows.
            ("controller/devices/plc/plc.cpp", "controller/devices/servo/servo.h"),
            ("controller/script/instructions/base/io.cpp", "controller/script/instructions/motion/se_move.h"),
            ("controller/core/log.cpp", "controller/motion/mot_common.h"),
            # The pendant's cycles, put back the same way: the combo box among the widgets again, opening the list
            # of the dialogs that build on the widgets; and the editor of one frame among the frames again, which open
            # the calibrations that open it.
            ("pendant/kit/widgets/combo.cpp", "pendant/kit/dialogs/combo_dialog.h"),
            ("pendant/setup/calibration/ext_coords_form.cpp", "pendant/setup/frames/frame_form.h"),
            # Rows of the pendant's folders: one row, a row above, and a folder whose sub-folders share one row.
            ("pendant/kit/keyboard/keyboard.cpp", "pendant/kit/pages/view_controller.h"),
            ("pendant/kit/widgets/table_widget.cpp", "pendant/kit/forms/live_table.h"),
            ("pendant/program/forms/point_form.cpp", "pendant/program/editor/program_form.h"),
            ("pendant/setup/robot/arm_form.cpp", "pendant/setup/frames/tools_form.h"),
            ("pendant/iocomm/common/iocomm_widgets.cpp", "pendant/iocomm/io/io_form.h"),
            ("pendant/maintenance/jobs/backup_job.cpp", "pendant/maintenance/files/backup_forms.h"),
            ("pendant/frame/menus/menu.cpp", "pendant/frame/authority/password_dialog.h"),
        ]
        for source, header in rows:
            with self.subTest(source=source):
                self.copy_the_tree()
                with open(self.copy / source, "a", encoding="utf-8") as file:
                    file.write(f'#include "{header}"\n')
                self.assertEqual(self.check(), (1, [f"{source}: must not include {header}"]))

    def test_a_new_sub_folder_needs_a_row(self):
        for folder in ("controller/motion/tracks", "pendant/kit/themes"):
            with self.subTest(folder=folder):
                self.copy_the_tree()
                (self.copy / folder).mkdir()
                (self.copy / folder / "part.h").write_text("#pragma once\n", encoding="utf-8")
                fault = f"{folder}/: has no row among the layers of {Path(folder).parent}/"
                self.assertEqual(self.check(), (1, [fault]))


if __name__ == "__main__":
    unittest.main()
