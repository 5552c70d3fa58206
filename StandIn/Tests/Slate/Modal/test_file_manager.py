import os
import shutil
import uuid
from pathlib import Path

import pytest


@pytest.fixture
def relative_root(ue):
    name = f"RelativeDirs_{uuid.uuid4().hex[:8]}"
    yield name
    shutil.rmtree(Path(os.environ["UE_BINARIES_DIR"]) / name, ignore_errors=True)


def test_the_working_directory_is_the_base_directory_relative_paths_resolve_against(ue):
    assert Path(os.getcwd()).resolve() == Path(os.environ["UE_BINARIES_DIR"]).resolve()


def test_a_relative_tree_lands_in_the_base_directory_even_after_the_working_directory_moved(ue, dialog, relative_root, tmp_path, monkeypatch):
    base = Path(os.environ["UE_BINARIES_DIR"])
    assert dialog.make_directory(f"{relative_root}/A/B", True)
    assert (base / relative_root / "A" / "B").is_dir()
    assert dialog.directory_exists(f"{relative_root}/A/B")
    # A relative write from Python lands in the folder the file manager made.
    (Path(relative_root) / "A" / "B" / "python.txt").write_text("x")
    monkeypatch.chdir(tmp_path)
    assert dialog.save_string_to_file("y", f"{relative_root}/A/B/engine.txt")
    assert sorted(p.name for p in (base / relative_root / "A" / "B").iterdir()) == ["engine.txt", "python.txt"]
    assert not (tmp_path / relative_root).exists()


@pytest.mark.parametrize("make, tree, expected", [
    ("New/Deep/Er", True, True),
    ("New/Deep/Er", False, False),
    ("Existing", False, True),
    ("AFile", True, False),
    ("AFile/Below", True, False),
    ("Bad|Name", True, False),
    ("Bad?/Deeper", True, False),
    ("Question\"Mark", False, False),
    ("", True, False),
])
def test_make_directory(ue, dialog, tmp_path, make, tree, expected):
    (tmp_path / "Existing").mkdir()
    (tmp_path / "AFile").write_text("in the way")
    target = f"{tmp_path.as_posix()}/{make}" if make else ""
    assert dialog.make_directory(target, tree) is expected
    assert dialog.directory_exists(target) is (expected and bool(make))
