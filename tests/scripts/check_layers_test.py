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
        ]
        for source, header in rows:
            with self.subTest(source=source):
                self.copy_the_tree()
                with open(self.copy / source, "a", encoding="utf-8") as file:
                    file.write(f'#include "{header}"\n')
                self.assertEqual(self.check(), (1, [f"{source}: must not include {header}"]))

    def test_a_new_sub_folder_needs_a_row(self):
        (self.copy / "controller/motion/tracks").mkdir()
        (self.copy / "controller/motion/tracks/track.h").write_text("#pragma once\n", encoding="utf-8")
        fault = "controller/motion/tracks/: has no row among the layers of controller/motion/"
        self.assertEqual(self.check(), (1, [fault]))


if __name__ == "__main__":
    unittest.main()
