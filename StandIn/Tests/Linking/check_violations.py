"""Builds the rule-breaking module and checks that its link fails on each forbidden symbol."""

import subprocess
import sys

EXPECTED = (
    "undefined reference to `FLayerViewModel::GetFName() const'",
    "undefined reference to `LevelEditorTabIds::LevelEditorLayerBrowser'",
)


def main(cmake, build_dir, target):
    completed = subprocess.run([cmake, "--build", build_dir, "--target", target],
                               capture_output=True, text=True)
    output = completed.stdout + completed.stderr
    missing = [line for line in EXPECTED if line not in output]
    if completed.returncode == 0 or missing:
        print(output)
        print("expected the link to fail with: %s" % (missing or list(EXPECTED)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
