"""copy_tree, install (swap by two renames, roll-back, in-place overwrite with locked files) and the
stale-source clean-up on real folders of a temporary project, with a fault injected at every file
operation of the install."""

import json
import os
import shutil

import pytest

from conftest import python_lines

OLD = {"zelToolsUe.uplugin": json.dumps({"VersionName": "1.2.0"}),
       "Binaries/Win64/UnrealEditor.modules": "old modules",
       "Binaries/Win64/UnrealEditor-zelToolsUe.dll": "old dll",
       "Content/Python/init_unreal.py": "old init",
       "Content/Python/zelTool.py": "old source of a module that is compiled now",
       "Content/Python/Lib/keep.py": "library"}
NEW = {"zelToolsUe.uplugin": json.dumps({"VersionName": "1.3.0"}),
       "Binaries/Win64/UnrealEditor.modules": "new modules",
       "Binaries/Win64/UnrealEditor-zelToolsUe.dll": "new dll",
       "Content/Python/init_unreal.py": "new init",
       "Content/Python/zelTool.pyd": "compiled",
       "Content/Python/ui/panel.py": "new ui",
       "Resources/Icon128.png": "icon"}
# What the swap leaves: the new tree, and the old plug-in's Lib (not in the package) is gone with the old folder.
SWAPPED = NEW
# What the in-place overwrite leaves: the new files over the old ones; old files the package lacks stay, except the stale source.
IN_PLACE = {**{k: v for k, v in OLD.items() if k != "Content/Python/zelTool.py"}, **NEW}


def write_tree(root, files):
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def read_tree(root):
    if not root.is_dir():
        return None
    return {str(p.relative_to(root)).replace(os.sep, "/"): p.read_text(encoding="utf-8")
            for p in root.rglob("*") if p.is_file()}


@pytest.fixture
def layout(tmp_path):
    """A project with the old plug-in installed and the new package extracted beside it."""
    proj = tmp_path / "Proj"
    proj.mkdir()
    (proj / "Proj.uproject").write_text("{}")
    root = proj / "Plugins" / "zelToolsUe"
    write_tree(root, OLD)
    pkg = tmp_path / "package"
    write_tree(pkg, NEW)
    work = proj / "Saved" / "zelToolsUeUpdate"
    return {"root": root, "pkg": pkg, "work": work}


@pytest.fixture
def run(make_run):
    return make_run()


def install(run, layout, version="release-1.3.0"):
    return run.install(str(layout["root"]), str(layout["pkg"]), version)


def leftovers(layout):
    work = layout["work"]
    return sorted(p.name for p in work.iterdir()) if work.is_dir() else []


class Faults:
    """Wraps the file operations the install uses; fails the chosen calls with OSError."""

    NAMES = [(os, "rename"), (os, "makedirs"), (os, "remove"), (os, "unlink"), (os, "rmdir"), (shutil, "copy2")]

    def __init__(self, monkeypatch, fail=lambda index, name, args: False):
        self.calls = []
        for module, name in self.NAMES:
            monkeypatch.setattr(module, name, self._wrap(name, getattr(module, name), fail))

    def _wrap(self, name, real, fail):
        def call(*args, **kwargs):
            index = len(self.calls)
            self.calls.append((name, args))
            if fail(index, name, args):
                raise OSError(13, f"injected failure of {name}", str(args[0]))
            return real(*args, **kwargs)
        return call


def test_copy_tree_copies_with_progress_and_metadata(run, ue, tmp_path):
    src = tmp_path / "src"
    write_tree(src, {"a.txt": "a", "d/b.txt": "b"})
    (src / "empty").mkdir()
    os.utime(src / "a.txt", (1_000_000, 1_000_000))
    assert run.copy_tree(str(src), str(tmp_path / "dst"), "准备新插件") == str(tmp_path / "dst")
    assert read_tree(tmp_path / "dst") == {"a.txt": "a", "d/b.txt": "b"}
    assert (tmp_path / "dst" / "empty").is_dir()
    assert os.stat(tmp_path / "dst" / "a.txt").st_mtime == 1_000_000
    window, = ue.slow_task_windows()
    assert window["title"] == "准备新插件（2 个文件）" and window["frames"][-1] == "准备新插件 2/2"


def test_copy_tree_of_an_empty_tree_and_cancel(run, ue, tmp_path):
    (tmp_path / "src" / "sub").mkdir(parents=True)
    run.copy_tree(str(tmp_path / "src"), str(tmp_path / "dst"), "复制")
    assert (tmp_path / "dst" / "sub").is_dir()
    assert ue.slow_task_windows()[0]["title"] == "复制（1 个文件）" and ue.slow_task_windows()[0]["frames"] == []
    write_tree(tmp_path / "many", {f"f{i}.txt": "x" for i in range(4)})
    ue.reset()
    ue.cancel_slow_task(at_frame=2)
    with pytest.raises(run.Cancelled, match="^用户取消复制（已复制 2 个文件）$"):
        run.copy_tree(str(tmp_path / "many"), str(tmp_path / "out"), "复制")
    assert len(list((tmp_path / "out").iterdir())) == 2


def test_swap_installs_the_new_version_whole(run, ue, layout):
    layout["root"].joinpath("Binaries/Win64/UnrealEditor-zelToolsUe.dll").chmod(0o444)
    assert install(run, layout) is True
    assert read_tree(layout["root"]) == SWAPPED
    assert leftovers(layout) == []
    lines = python_lines(ue)
    assert "[zelUeVersionUpdate] 插件目录已整体替换" in lines and "[zelUeVersionUpdate] 插件已更新到版本 release-1.3.0" in lines
    # the restart was declined (the box closed), so the user is told to restart by hand
    confirm, closing = ue.message_boxes()
    assert (confirm["title"], confirm["message"], confirm["type"]) == ("Confirmation Dialog", "是否重启项目并保存所有未保存资产?", "OK_CANCEL")
    assert closing["message"] == "插件已更新到版本 release-1.3.0，请手动重启编辑器生效。"


def test_leftovers_of_an_earlier_run_are_removed_first(run, layout):
    write_tree(layout["work"] / "zelToolsUe_new", {"half.txt": "half"})
    write_tree(layout["work"] / "zelToolsUe_bak", {"old.txt": "old"})
    assert install(run, layout) is True
    assert read_tree(layout["root"]) == SWAPPED and leftovers(layout) == []


@pytest.mark.parametrize("package_change, message", [
    (lambda pkg: (pkg / "Content/Python/init_unreal.py").unlink(), "发布包不完整，缺少: Content/Python/init_unreal.py"),
    (lambda pkg: (pkg / "zelToolsUe.uplugin").write_text(json.dumps({"VersionName": "1.2.9"})), "临时目录版本 1.2.9 与发布版本 release-1.3.0 不一致"),
])
def test_a_bad_staged_copy_changes_nothing(run, ue, layout, package_change, message):
    package_change(layout["pkg"])
    assert install(run, layout) is False
    assert read_tree(layout["root"]) == OLD and leftovers(layout) == []
    box, = ue.message_boxes()
    assert box["message"] == "准备新插件失败，本地插件未做任何改动。\n\n" + message and box["category"] == "ERROR"


def test_cancelled_staging_changes_nothing(run, ue, layout):
    ue.cancel_slow_task(at_frame=3)
    assert install(run, layout) is False
    assert read_tree(layout["root"]) == OLD and leftovers(layout) == []
    assert "[zelUeVersionUpdate] 用户取消准备新插件（已复制 3 个文件），本地插件未做任何改动" in python_lines(ue)
    assert ue.message_boxes() == []


def test_failed_second_rename_rolls_back(run, ue, layout, monkeypatch):
    root = str(layout["root"])
    Faults(monkeypatch, lambda i, name, args: name == "rename" and args[1] == root and "_new" in args[0])
    assert install(run, layout) is False
    assert read_tree(layout["root"]) == OLD and leftovers(layout) == []
    assert ue.message_boxes()[0]["message"].startswith("新插件就位失败，已回滚到旧版本。\n\n")


def test_failed_roll_back_keeps_the_backup_and_names_it_then_the_next_run_restores_it(run, ue, layout, monkeypatch):
    root = str(layout["root"])
    faults = Faults(monkeypatch, lambda i, name, args: name == "rename" and args[1] == root)
    assert install(run, layout) is False
    backup = layout["work"] / "zelToolsUe_bak"
    assert read_tree(backup) == OLD and not layout["root"].exists()
    message = ue.message_boxes()[0]["message"]
    # without the plug-in folder no update runs, so the box says where the backup goes, not that an update restores it
    assert f"旧版本完好地保存在: {backup}\n请关闭编辑器，把这个文件夹移回并命名为: {root}\n" in message
    assert "下次更新" not in message
    monkeypatch.undo()
    ue.reset()
    assert install(run, layout) is True
    assert read_tree(layout["root"]) == SWAPPED and leftovers(layout) == []
    assert f"[zelUeVersionUpdate] 已从上次中断的更新恢复插件目录: {root}" in python_lines(ue)
    assert faults.calls


def test_a_crash_between_the_two_renames_is_mended_by_the_next_run(run, layout, monkeypatch):
    root = str(layout["root"])

    class Crash(BaseException):
        pass

    real = os.rename

    def rename(src, dst):
        if dst == root:
            raise Crash()
        real(src, dst)

    monkeypatch.setattr(os, "rename", rename)
    with pytest.raises(Crash):
        install(run, layout)
    monkeypatch.undo()
    assert not layout["root"].exists()
    assert install(run, layout) is True
    assert read_tree(layout["root"]) == SWAPPED and leftovers(layout) == []


def test_a_backup_that_cannot_be_removed_is_logged_and_the_run_goes_on(run, ue, layout, monkeypatch):
    import shutil as shutil_module

    real = shutil_module.rmtree

    def rmtree(path, *args, **kwargs):
        if str(path).endswith("_bak"):
            raise OSError(16, "busy", str(path))
        return real(path, *args, **kwargs)

    monkeypatch.setattr(shutil_module, "rmtree", rmtree)
    assert install(run, layout) is True
    assert read_tree(layout["root"]) == SWAPPED
    assert any(line.startswith("[zelUeVersionUpdate] 临时目录删除失败（下次更新会再删）") and "_bak" in line for line in python_lines(ue, "Error"))
    monkeypatch.undo()
    # the next run removes it before anything else
    layout["pkg"].joinpath("zelToolsUe.uplugin").write_text(json.dumps({"VersionName": "1.3.0"}))
    assert install(run, layout) is True and leftovers(layout) == []


def _locked_folder(root):
    return lambda i, name, args: name == "rename" and args[0] == root and args[1].endswith("_bak")


def test_in_place_overwrite_renames_locked_files_aside(run, ue, layout, monkeypatch):
    root = str(layout["root"])
    dll = str(layout["root"] / "Binaries/Win64/UnrealEditor-zelToolsUe.dll")
    lock = _locked_folder(root)
    # a loaded library: it cannot be written or deleted, only renamed
    faults = Faults(monkeypatch, lambda i, name, args: lock(i, name, args)
                    or (name in ("copy2",) and args[1] == dll and os.path.exists(dll))
                    or (name in ("remove", "unlink") and str(args[0]) == dll + ".zelupdate-old"))
    assert install(run, layout) is True
    # the descriptor is written last, so an interrupted overwrite still reads as the old version
    written = [args[1] for name, args in faults.calls if name == "copy2" and str(args[1]).startswith(root + os.sep)]
    assert len(written) == len(NEW) and written[-1] == os.path.join(root, "zelToolsUe.uplugin")
    tree = read_tree(layout["root"])
    assert tree == {**IN_PLACE, "Binaries/Win64/UnrealEditor-zelToolsUe.dll.zelupdate-old": "old dll"}
    assert leftovers(layout) == []
    assert any(line.startswith("[zelUeVersionUpdate] 插件目录被占用，改为原地覆盖: ") for line in python_lines(ue))
    assert ue.message_boxes()[-1]["message"].startswith("插件已更新到版本 release-1.3.0，请手动重启编辑器生效。\n\n有 ")
    monkeypatch.undo()
    # the next run removes what was set aside
    assert install(run, layout) is True
    assert not any(name.endswith(".zelupdate-old") for name in read_tree(layout["root"]))


def test_in_place_overwrite_with_a_file_that_cannot_be_replaced_restores_the_old_version(run, ue, layout, monkeypatch):
    root = str(layout["root"])
    modules = str(layout["root"] / "Binaries/Win64/UnrealEditor.modules")
    lock = _locked_folder(root)
    Faults(monkeypatch, lambda i, name, args: lock(i, name, args) or (name == "rename" and args[0] == modules))
    assert install(run, layout) is False
    assert read_tree(layout["root"]) == OLD and leftovers(layout) == []
    box = ue.message_boxes()[-1]
    assert box["message"].startswith("有 1 个文件无法替换，已恢复旧版本，插件未更新。") and box["category"] == "ERROR"
    assert "[zelUeVersionUpdate] 未能替换的文件: Binaries/Win64/UnrealEditor.modules" in python_lines(ue, "Error")


def test_in_place_overwrite_whose_undo_fails_names_the_old_files_not_put_back(run, ue, layout, monkeypatch):
    root = str(layout["root"])
    modules = str(layout["root"] / "Binaries/Win64/UnrealEditor.modules")
    dll = str(layout["root"] / "Binaries/Win64/UnrealEditor-zelToolsUe.dll")
    lock = _locked_folder(root)
    # the modules file cannot be set aside, and the old dll cannot be renamed back afterwards
    Faults(monkeypatch, lambda i, name, args: lock(i, name, args) or (name == "rename" and args[0] == modules)
           or (name == "rename" and args[1] == dll and args[0].endswith(".zelupdate-old")))
    assert install(run, layout) is False
    tree = read_tree(layout["root"])
    assert tree["Binaries/Win64/UnrealEditor-zelToolsUe.dll.zelupdate-old"] == OLD["Binaries/Win64/UnrealEditor-zelToolsUe.dll"]
    box = ue.message_boxes()[-1]
    assert box["category"] == "ERROR" and "已恢复旧版本" not in box["message"]
    assert box["message"].startswith("有 1 个文件无法替换，插件未更新；恢复旧版本时有 1 个旧文件未能放回，插件目录现在新旧混杂:\n"
                                     f"  {os.path.join('Binaries', 'Win64', 'UnrealEditor-zelToolsUe.dll')}（旧文件现在是 {dll}.zelupdate-old）\n")


def _fault_matrix(run, ue, tmp_path, monkeypatch, base_fault):
    """Runs the install once per file operation, failing that one; returns the outcomes."""
    def fresh(index):
        case = tmp_path / f"case{index}"
        proj = case / "Proj"
        proj.mkdir(parents=True)
        (proj / "Proj.uproject").write_text("{}")
        write_tree(proj / "Plugins" / "zelToolsUe", OLD)
        write_tree(case / "package", NEW)
        return {"root": proj / "Plugins" / "zelToolsUe", "pkg": case / "package", "work": proj / "Saved" / "zelToolsUeUpdate"}

    layout = fresh("count")
    counting = Faults(monkeypatch, lambda i, name, args: base_fault(str(layout["root"]))(i, name, args))
    assert install(run, layout) is True
    monkeypatch.undo()
    total = len(counting.calls)
    outcomes = []
    for index in range(total):
        layout = fresh(index)
        root = str(layout["root"])
        ue.reset()
        Faults(monkeypatch, lambda i, name, args, index=index: i == index or base_fault(root)(i, name, args))
        try:
            result = install(run, layout)
        except OSError:
            result = None
        monkeypatch.undo()
        tree = read_tree(layout["root"])
        tree = {k: v for k, v in (tree or {}).items() if not k.endswith(".zelupdate-old")} if tree else tree
        # in place, a stale source that could not be removed may stay beside its compiled module (logged)
        stale = {"Content/Python/zelTool.py": OLD["Content/Python/zelTool.py"]}
        whole = "new" if tree in (SWAPPED, IN_PLACE, {**IN_PLACE, **stale}) else "old" if tree == OLD else "broken"
        outcomes.append((index, counting.calls[index][0], result, whole, leftovers(layout)))
    return outcomes


@pytest.mark.parametrize("base_fault", [lambda root: (lambda i, name, args: False), _locked_folder],
                         ids=["swap", "in-place"])
def test_fault_matrix_leaves_the_old_or_the_new_version_whole(run, ue, tmp_path, monkeypatch, base_fault):
    outcomes = _fault_matrix(run, ue, tmp_path, monkeypatch, base_fault)
    assert len(outcomes) > 20
    for index, operation, result, whole, left in outcomes:
        assert (result, whole) in ((True, "new"), (False, "old"), (None, "old"), (None, "new")), (index, operation, result, whole)
        # a leftover staging or backup folder is only ever beside a whole plug-in, and removed by the next run
        assert set(left) <= {"zelToolsUe_new", "zelToolsUe_bak"}, (index, operation, left)
    print(f"fault matrix: {len(outcomes)} cases, outcomes "
          f"{sorted(set((r, w) for _, _, r, w, _ in outcomes), key=str)}")


@pytest.mark.parametrize("files, package, removed", [
    ({"Tool.py": "s", "Tool.pyd": "c"}, {"Tool.pyd": "c"}, ["Tool.py"]),
    ({"Tool.PY": "s", "Tool.pyd": "c"}, {"Tool.pyd": "c"}, ["Tool.PY"]),
    ({"init_unreal.py": "s", "init_unreal.pyd": "c"}, {"init_unreal.pyd": "c"}, []),
    ({"Lib/a.py": "s", "Lib/a.pyd": "c", "ui/x/b.py": "s", "ui/x/b.pyd": "c"}, {"Lib/a.pyd": "c", "ui/x/b.pyd": "c"}, []),
    ({"lib/a.py": "s", "lib/a.pyd": "c", "sub/c.py": "s", "sub/c.pyd": "c"}, {"lib/a.pyd": "c", "sub/c.pyd": "c"}, ["lib/a.py", "sub/c.py"]),
    ({"a.pyc": "s", "a.pyw": "s", "a.bak": "s", "a.pyd": "c"}, {"a.pyd": "c"}, []),
    # the new version ships the source: an old compiled module left beside it decides nothing
    ({"New.py": "s", "New.pyd": "old c"}, {"New.py": "s"}, []),
    ({"Dir.py": "s", "Dir.pyd/x": "c"}, {"Dir.pyd/x": "c"}, []),
])
def test_stale_sources_are_removed_from_the_packages_own_list(run, ue, tmp_path, files, package, removed):
    root, pkg = tmp_path / "root", tmp_path / "pkg"
    write_tree(root / "Content" / "Python", files)
    write_tree(pkg / "Content" / "Python", package)
    run.cleanup_stale_py(str(root), str(pkg))
    assert sorted(set(files) - set(read_tree(root / "Content" / "Python"))) == sorted(removed)
    counted = [line for line in python_lines(ue) if "与新 pyd 同名的 .py" in line]
    assert counted == ([f"[zelUeVersionUpdate] 已清理 {len(removed)} 个与新 pyd 同名的 .py"] if removed else [])


def test_a_stale_source_that_cannot_be_removed_is_not_counted(run, ue, tmp_path, monkeypatch):
    root, pkg = tmp_path / "root", tmp_path / "pkg"
    write_tree(root / "Content" / "Python", {"Tool.py": "s", "Tool.pyd": "c"})
    write_tree(pkg / "Content" / "Python", {"Tool.pyd": "c"})
    Faults(monkeypatch, lambda i, name, args: name in ("remove", "unlink"))
    run.cleanup_stale_py(str(root), str(pkg))
    assert (root / "Content" / "Python" / "Tool.py").exists()
    assert not [line for line in python_lines(ue) if "已清理" in line]
    assert any("无法删除过时的 .py" in line for line in python_lines(ue, "Error"))
