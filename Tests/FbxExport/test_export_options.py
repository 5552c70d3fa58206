"""The options chosen in the export dialog reach the written files, read back with assimp."""

import pathlib
import re
import subprocess

import pytest

from conftest import LABELS, accept_into, fbx_nodes, read_fbx

ASCII, LOD, FRONT_X = LABELS[0], LABELS[1], LABELS[4]


def axis_system(path):
    """{setting: value} of the file's axis system, as assimp reads it (written out again as ASCII FBX)."""
    out = pathlib.Path(str(path) + ".ascii.fbx")
    subprocess.run(["assimp", "export", str(path), str(out), "-ffbxa"], check=True, capture_output=True)
    try:
        text = out.read_text(encoding="utf-8", errors="replace")
    finally:
        out.unlink()
    return {name: int(value) for name, value in re.findall(r'P: "((?:Up|Front|Coord)Axis(?:Sign)?)", "int", "Integer", "", (-?\d+)', text)}


@pytest.mark.parametrize("ticks, ascii, front, lods", [
    ((), False, (1, -1), False),
    ((ASCII,), True, (1, -1), False),
    ((FRONT_X,), False, (0, 1), False),
    ((LOD,), False, (1, -1), True),
    ((ASCII, FRONT_X, LOD), True, (0, 1), True),
], ids=["defaults", "ascii", "front-x", "lods", "all-three"])
def test_the_dialogs_options_are_in_the_file(ue, zel_actor, answer, tool_dir, tmp_path, world, ticks, ascii, front, lods):
    mesh = ue.make_box_mesh("SM_TwoLods", [-50, -50, 0], [50, 50, 100], lods=2, asset=False)
    world.select_actors([world.spawn(mesh, "Crate")])
    out = tmp_path / "out"
    answer(accept_into(out, *ticks))
    assert zel_actor.LoopExportSelectedActorsFbx() == (1, [])

    path = out / "Crate.fbx"
    head = path.read_bytes()[:32]
    assert head.startswith(b"; FBX 7.5.0 project file" if ascii else b"Kaydara FBX Binary  \x00")
    axes = axis_system(path)
    assert (axes["UpAxis"], axes["UpAxisSign"]) == (2, 1)
    assert (axes["FrontAxis"], axes["FrontAxisSign"]) == front
    nodes = fbx_nodes(path)
    assert list(nodes) == ["Crate"]
    assert nodes["Crate"][1] == (16 if lods else 8)
    [crate] = read_fbx(path)["rootnode"]["children"]
    assert [child["name"] for child in crate.get("children", []) if "_LOD" in child["name"]] == (
        ["Crate_LOD0", "Crate_LOD1"] if lods else [])
